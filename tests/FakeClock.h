#pragma once

#include "rules/Clock.h"

class FakeClock final : public Clock {
public:
    QTime timeOfDay() const override { return time; }
    QDate today() const override { return date; }

    QTime time{12, 0, 0};
    QDate date{2026, 12, 22};
};
