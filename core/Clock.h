#pragma once

#include <QDate>
#include <QTime>

// The scheduler and the toggle read the local time only through this, so tests can set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QTime TimeOfDay() const = 0;
    virtual QDate Today() const = 0;
};

class SystemClock final : public Clock {
public:
    QTime TimeOfDay() const override { return QTime::currentTime(); }
    QDate Today() const override { return QDate::currentDate(); }
};
