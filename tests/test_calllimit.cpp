// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CallLimit.h"

#include <QtTest>

// A caller that floods is turned away after its burst and let in again at the steady rate; the
// others are not held back by it; a newcomer is let in however many came before.
class TestCallLimit : public QObject {
    Q_OBJECT
private slots:
    void aFloodIsTurnedAway()
    {
        CallLimit limit;
        const auto admitted = [&limit](const QString& caller, int calls, qint64 atMs) {
            int taken = 0;
            for (int i = 0; i < calls; ++i)
                taken += limit.admit(caller, atMs) ? 1 : 0;
            return taken;
        };
        QCOMPARE(admitted(":1.7", 10'000, 1000), CallLimit::Burst);
        QCOMPARE(admitted(":1.8", 3, 1000), 3);
        // A second on, the steady rate's worth; then nothing more at that moment.
        QCOMPARE(admitted(":1.7", 10'000, 2000), CallLimit::PerSecond);
        // A caller that calls at the steady rate is never turned away.
        int taken = 0;
        for (qint64 ms = 10'000; ms < 20'000; ms += 1000 / CallLimit::PerSecond)
            taken += limit.admit(":1.9", ms) ? 1 : 0;
        QCOMPARE(taken, 10 * CallLimit::PerSecond);
        // A clock that goes back gives nothing back.
        QCOMPARE(admitted(":1.7", 100, 500), 0);
    }

    void aNewcomerIsLetIn()
    {
        CallLimit limit;
        // Callers that come and go, each once, more than are remembered: a newcomer is always let
        // in, those quiet long enough being forgotten.
        for (int i = 0; i < 10 * CallLimit::MaxCallers; ++i)
            QVERIFY(limit.admit(QStringLiteral(":1.%1").arg(i), 1000 + 100 * i));
    }
};

QTEST_GUILESS_MAIN(TestCallLimit)
#include "test_calllimit.moc"
