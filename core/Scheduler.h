#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class MessageDisplay;
struct MessengerCore;

class Scheduler : public QObject {
    Q_OBJECT
public:
    static constexpr int TickMs = 910;

    explicit Scheduler(MessengerCore& core, QObject* parent = nullptr);

    void SetDisplay(MessageDisplay* display);

    void OnTick();
    void CheckAndShowMessage();
    void OnHideTimer();

    // Run first on every due tick that is not skipped for the font dialog.
    std::function<void()> DueTickHook;

    QTimer Timer1;
    QTimer Timer2;

private:
    void MessageOnScreen();

    MessengerCore& m_core;
    MessageDisplay* m_display = nullptr;
};
