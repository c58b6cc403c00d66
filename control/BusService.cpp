// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusService.h"

#include "BusPublish.h"
#include "RemoteControl.h"
#include "rules/Clock.h"
#include "rules/MessengerControl.h"
#include "rules/SeenRecord.h"
#include "rules/SeenReport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace {

const QString ServiceName = QStringLiteral("org.tavrinel.Messenger");
const QString ObjectPath = QStringLiteral("/org/tavrinel/Messenger");
const QString InterfaceName = QStringLiteral("org.tavrinel.Messenger1");

} // namespace

BusService::BusService(QObject* holder, MessengerControl& messenger, RemoteControl& control, const SeenRecord& seen)
    : QDBusAbstractAdaptor(holder)
    , m_messenger(messenger)
    , m_control(control)
    , m_seen(seen)
{
    m_announced = properties();
    connect(&messenger, &MessengerControl::stateChanged, this, &BusService::announceChanges);
}

bool BusService::publish(
    QObject* holder, MessengerControl& messenger, RemoteControl& control, const SeenRecord& seen, QString* error)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // No bus is no fault: the error stays empty.
    if (!bus.isConnected())
        return false;
    new BusService(holder, messenger, control, seen);
    if (!bus.registerObject(ObjectPath, holder)) {
        *error = bus.lastError().message();
        return false;
    }
    if (!bus.registerService(ServiceName)) {
        *error = QStringLiteral("the name %1 is taken: %2").arg(ServiceName, bus.lastError().message());
        bus.unregisterObject(ObjectPath);
        return false;
    }
    return true;
}

bool BusService::running() const
{
    return m_messenger.isRunning();
}

bool BusService::paused() const
{
    return m_messenger.status().paused();
}

QString BusService::pausedUntil() const
{
    return m_messenger.status().pausedUntilText();
}

QString BusService::pauseReason() const
{
    return m_messenger.status().pauseReasonText();
}

void BusService::Start(const QDBusMessage& message)
{
    act({ControlAction::Start, 0}, message);
}

void BusService::Stop(const QDBusMessage& message)
{
    act({ControlAction::Stop, 0}, message);
}

void BusService::Toggle(const QDBusMessage& message)
{
    act({ControlAction::Toggle, 0}, message);
}

void BusService::Pause(uint seconds, const QDBusMessage& message)
{
    if (seconds < 1 || seconds > ControlProtocol::MaxPauseSeconds) {
        message.setDelayedReply(true);
        QDBusConnection::sessionBus().send(message.createErrorReply(QDBusError::InvalidArgs,
            QStringLiteral("a pause lasts 1 to %1 seconds").arg(ControlProtocol::MaxPauseSeconds)));
        return;
    }
    act({ControlAction::Pause, seconds}, message);
}

void BusService::Resume(const QDBusMessage& message)
{
    act({ControlAction::Resume, 0}, message);
}

QString BusService::Stats(uint days, const QDBusMessage& message)
{
    if (days < 1 || days > static_cast<uint>(SeenCounts::KeptDays)) {
        message.setDelayedReply(true);
        QDBusConnection::sessionBus().send(message.createErrorReply(
            QDBusError::InvalidArgs, QStringLiteral("from 1 to %1 days").arg(SeenCounts::KeptDays)));
        return {};
    }
    return QString::fromUtf8(SeenReport::json(m_seen.counts(), m_seen.clock().today(), static_cast<int>(days)));
}

void BusService::act(const ControlRequest& request, const QDBusMessage& message)
{
    const ControlReply reply = m_control.handle(request);
    if (reply.result == ControlResult::Done)
        return;
    const QString name = reply.result == ControlResult::Nothing ? InterfaceName + QStringLiteral(".Error.NothingToDo")
                                                                : InterfaceName + QStringLiteral(".Error.Failed");
    message.setDelayedReply(true);
    QDBusConnection::sessionBus().send(message.createErrorReply(name, reply.message));
}

QVariantMap BusService::properties() const
{
    const MessengerStatus status = m_messenger.status();
    return {{QStringLiteral("Running"), status.running}, {QStringLiteral("Paused"), status.paused()},
        {QStringLiteral("PausedUntil"), status.pausedUntilText()},
        {QStringLiteral("PauseReason"), status.pauseReasonText()}};
}

void BusService::announceChanges()
{
    const QVariantMap now = properties();
    QVariantMap changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (m_announced.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    m_announced = now;
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    signal << InterfaceName << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

bool publishOnSessionBus(
    QObject* holder, MessengerControl& messenger, RemoteControl& control, const SeenRecord& seen, QString* error)
{
    return BusService::publish(holder, messenger, control, seen, error);
}
