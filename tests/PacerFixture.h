// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A flash pacer with a refresh clock and a display that the test drives.
#pragma once

#include "rules/FlashPacer.h"
#include "rules/MessageDisplay.h"
#include "rules/RefreshClock.h"

#include <QElapsedTimer>
#include <QtTest>

namespace PacerTest {

// Answers only when the test says so, on a time base the test sets.
class FakeRefreshClock final : public RefreshClock {
public:
    void requestRefresh(quint64 count) override { requests << count; }
    qint64 nowUs() const override { return now; }
    bool isSteady() const override { return steady; }
    bool answersAfterRefresh() const override { return afterRefresh; }
    void answer(quint64 count, qint64 timeUs) { emit refreshed(count, timeUs); }

    QList<quint64> requests;
    qint64 now = 1'000'000'000;
    bool steady = true;
    bool afterRefresh = false;
};

class FakeDisplay final : public MessageDisplay {
public:
    void showMessage() override
    {
        visible = true;
        ++shows;
    }
    void hideMessage() override { visible = false; }
    double refreshRate() const override { return rate; }
    std::optional<RefreshStamp> drawingStamp() const override { return stamp; }
    bool visible = false;
    std::optional<RefreshStamp> stamp;
    int shows = 0;
    double rate = 60;
};

constexpr qint64 Period60Us = 16667;

struct Fixture {
    Fixture()
    {
        pacer.setDisplay(&display);
        pacer.setRefreshClock(&clock);
    }
    // The clock answers the first request with a past refresh, then the next one as it happens.
    void startOnRefresh(quint64 count)
    {
        const qint64 previous = clock.now - 5000;
        clock.answer(count - 1, previous);
        QCOMPARE(clock.requests.last(), count);
        clock.now = previous + Period60Us;
        clock.answer(count, clock.now);
    }
    // A flash whose start is asked for and answered as it happens, on refreshes `periodUs` apart
    // from `originUs`; the flash is asked for `leadUs` after the refresh before its start.
    void flashAskedAt(quint64 start, int displayMs, qint64 originUs, qint64 periodUs = Period60Us, qint64 leadUs = 1000)
    {
        clock.now = originUs + static_cast<qint64>(start - 1) * periodUs + leadUs;
        pacer.flash(displayMs);
        if (clock.requests.last() == 0)
            clock.answer(start - 1, clock.now);
        QCOMPARE(clock.requests.last(), start);
        clock.now = originUs + static_cast<qint64>(start) * periodUs;
        clock.answer(start, clock.now);
        QTRY_VERIFY(display.visible);
    }
    // Whether the pacer hid the bar no sooner than earliestMs after `since`, and before a timer of
    // latestMs started now fired: a loaded machine delays both alike, and timers fire in the order
    // they are due, so this holds however late the event loop runs.
    bool hiddenBetween(const QElapsedTimer& since, qint64 earliestMs, int latestMs)
    {
        qint64 at = -1;
        bool late = false;
        QEventLoop loop;
        QTimer reference;
        reference.setSingleShot(true);
        reference.setTimerType(Qt::PreciseTimer);
        QObject::connect(&reference, &QTimer::timeout, &loop, [&] {
            late = at < 0;
            loop.quit();
        });
        QObject::connect(&pacer, &FlashPacer::hidden, &loop, [&] {
            at = since.elapsed();
            loop.quit();
        });
        reference.start(static_cast<int>(std::max<qint64>(0, latestMs - since.elapsed())));
        loop.exec();
        if (late || at < earliestMs)
            qWarning("hidden at %lld ms, wanted %lld to %d", static_cast<long long>(at),
                static_cast<long long>(earliestMs), latestMs);
        return !late && at >= earliestMs;
    }
    // Whether the bar is shown before a timer of `ms` started now fires (due later, it fires
    // later, however late the event loop runs).
    bool shownWithin(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        return display.visible;
    }
    FakeRefreshClock clock;
    FakeDisplay display;
    FlashPacer pacer;
};

} // namespace PacerTest
