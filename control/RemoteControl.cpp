// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemoteControl.h"

#include "rules/Logging.h"
#include "rules/MessengerControl.h"

// Carries out a ControlRequest on the messenger and describes the outcome in a ControlReply. Bus
// calls and requests from the command line both end in handle(), so they follow the same rules.
// The reply starts as Done and is changed when there is nothing to act on or a start or toggle
// fails.
RemoteControl::RemoteControl(MessengerControl& messenger, QObject* parent)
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
    const QString stopped = QStringLiteral("the messenger is stopped");
    // Leaves the reply at Done when the result is ok, so it can wrap the call directly.
    const auto fail = [&reply](const Result& result) {
        if (!result.ok) {
            reply.result = ControlResult::Failed;
            reply.message = result.error;
        }
    };
    switch (request.action) {
    case ControlAction::Show:
        emit showRequested();
        break;
    case ControlAction::Start:
        fail(m_messenger.startNow());
        break;
    case ControlAction::Toggle:
        fail(m_messenger.toggle());
        break;
    case ControlAction::Stop:
        if (m_messenger.isRunning())
            m_messenger.stop();
        else
            nothing(stopped);
        break;
    case ControlAction::Pause:
        if (m_messenger.isRunning())
            m_messenger.pauseFor(request.pauseSeconds);
        else
            nothing(stopped);
        break;
    case ControlAction::Resume:
        if (!m_messenger.isRunning())
            nothing(stopped);
        else if (m_messenger.status().pauseReason != PauseReason::Request)
            nothing(QStringLiteral("the messenger is not paused on request"));
        else
            m_messenger.resume();
        break;
    case ControlAction::Status:
        break;
    }
    qCDebug(lcControl) << "request" << ControlProtocol::encodeRequest(request).trimmed() << "->"
                       << static_cast<int>(reply.result) << reply.message;
    // Read after the action, so the reply carries the new state, and filled in for failures too.
    reply.status = m_messenger.status();
    return reply;
}
