#pragma once

#include <QDate>
#include <QObject>
#include <QTimer>
#include <functional>

class Clock;
class MessageDisplay;
struct AppliedSettings;
struct ChoiceTables;

// Decides when the message flashes and for how long: a tick every 910 ms while running, and a
// flash on every due tick that the time-of-day and next-day rules allow.
class Scheduler : public QObject {
    Q_OBJECT
public:
    static constexpr int TickMs = 910;

    Scheduler(
        const AppliedSettings& settings, const ChoiceTables& tables, const Clock& clock, QObject* parent = nullptr);

    void setDisplay(MessageDisplay* display);
    // Run first on every due tick that is not held.
    void setDueTickHook(std::function<void()> hook) { m_dueTickHook = std::move(hook); }

    void start() { m_tickTimer.start(); }
    void stop() { m_tickTimer.stop(); }
    bool isTicking() const { return m_tickTimer.isActive(); }

    // The next-day rule counts from this date.
    void setStartDate(const QDate& date) { m_startDate = date; }
    QDate startDate() const { return m_startDate; }

    // While held (the font dialog is open) due ticks pass without a flash.
    void setHeld(bool held) { m_held = held; }
    bool isHeld() const { return m_held; }

    qint16 tickCount() const { return m_tickCount; }
    void setTickCount(qint16 count) { m_tickCount = count; }

    void tick();
    void dueTick();
    void hideMessage();

    QTimer& tickTimer() { return m_tickTimer; }
    QTimer& hideTimer() { return m_hideTimer; }

private:
    void messageDrawn();

    const AppliedSettings& m_settings;
    const ChoiceTables& m_tables;
    const Clock& m_clock;
    MessageDisplay* m_display = nullptr;
    std::function<void()> m_dueTickHook;
    QTimer m_tickTimer;
    QTimer m_hideTimer;
    QDate m_startDate;
    qint16 m_tickCount = 0;
    bool m_held = false;
};
