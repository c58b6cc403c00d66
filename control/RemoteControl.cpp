#include "RemoteControl.h"

#include "windows/Messenger.h"

RemoteControl::RemoteControl(Messenger& messenger, QObject* parent)
    : QObject(parent)
    , m_messenger(messenger)
{ }

ControlReply RemoteControl::handle(const ControlRequest& request)
{
    ControlReply reply{ControlResult::Done, {}, {}};
    const auto nothing = [&reply](const QString& why) {
        reply.result = ControlResult::Nothing;
        reply.message = why;
    };
    const QString notRunning = QStringLiteral("the messenger is not running");
    switch (request.action) {
    case ControlAction::Show:
        emit showRequested();
        break;
    case ControlAction::Start:
    case ControlAction::Toggle:
        if (request.action == ControlAction::Toggle && m_messenger.isRunning())
            m_messenger.stop();
        else if (!m_messenger.start(Messenger::Start::AtOnce, &reply.message))
            reply.result = ControlResult::Failed;
        break;
    case ControlAction::Stop:
        if (m_messenger.isRunning())
            m_messenger.stop();
        else
            nothing(notRunning);
        break;
    case ControlAction::Pause:
        if (m_messenger.isRunning())
            m_messenger.pauseForSeconds(request.pauseSeconds);
        else
            nothing(notRunning);
        break;
    case ControlAction::Resume:
        if (!m_messenger.isRunning())
            nothing(notRunning);
        else if (m_messenger.pauseReason() != PauseReason::Request)
            nothing(QStringLiteral("the messenger is not paused on request"));
        else
            m_messenger.resume();
        break;
    case ControlAction::Status:
        break;
    }
    reply.status = m_messenger.status();
    return reply;
}
