// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// How often one caller may call: a burst, then a steady rate; a caller that calls faster is turned
// away at once, so that a flood from one costs a refusal a call and never holds back the flashes
// or the others. Callers quiet for a while are forgotten.
class CallLimit {
public:
    static constexpr int Burst = 50;
    static constexpr int PerSecond = 20;
    // Callers remembered at most; beyond, those that have had their fill again are forgotten.
    static constexpr int MaxCallers = 256;

    // Whether this call of `caller` at `nowMs` (a steady clock's milliseconds) is taken.
    bool admit(const QString& caller, qint64 nowMs);

private:
    struct Bucket {
        double calls = Burst;
        qint64 atMs = 0;
    };
    QHash<QString, Bucket> m_callers;
};
