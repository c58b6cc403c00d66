#pragma once

#include "core/Clock.h"

class FakeClock final : public Clock {
public:
    QTime TimeOfDay() const override { return time; }
    QDate Today() const override { return date; }

    QTime time{12, 0, 0};
    QDate date{2026, 12, 22};
};
