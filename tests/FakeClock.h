// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Clock.h"

class FakeClock final : public Clock {
public:
    QTime timeOfDay() const override { return time; }
    QDate today() const override { return date; }

    // Tests assign these directly; the clock stands still at noon until a test moves it.
    QTime time{12, 0, 0};
    QDate date{2026, 12, 22};
};
