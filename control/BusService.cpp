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
#include <QDBusReply>
#include <cstdio>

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
    m_steady.start();
    connect(&messenger, &MessengerControl::stateChanged, this, &BusService::announceChanges);
    connect(&seen, &SeenRecord::changed, this, [this] { m_stats.clear(); });
}

bool BusService::publish(QObject* holder, MessengerControl& messenger, RemoteControl& control, const SeenRecord& seen,
    QString* error, std::function<void(const QString&)> nameState)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // No bus is no fault: the error stays empty.
    if (!bus.isConnected() || !bus.interface()) {
        nameState(QStringLiteral("none"));
        return false;
    }
    new BusService(holder, messenger, control, seen);
    if (!bus.registerObject(ObjectPath, holder)) {
        *error = bus.lastError().message();
        nameState(QStringLiteral("none"));
        return false;
    }
    QDBusConnectionInterface* names = bus.interface();
    // Asked for in turn where another program holds it: taken when that one lets it go.
    QObject::connect(names, &QDBusConnectionInterface::serviceRegistered, holder, [nameState](const QString& name) {
        if (name != ServiceName)
            return;
        std::fprintf(stderr, "tavrinel-messenger: on the session bus as %s now that its holder let it go\n",
            qPrintable(ServiceName));
        nameState(QStringLiteral("owned"));
    });
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = names->registerService(ServiceName, QDBusConnectionInterface::QueueService);
    if (!reply.isValid() || reply.value() == QDBusConnectionInterface::ServiceNotRegistered) {
        const QString why = reply.isValid() ? QStringLiteral("refused") : reply.error().message();
        *error = QStringLiteral("the name %1 could not be had: %2")
                     .arg(ServiceName, why.isEmpty() ? QStringLiteral("no reason given") : why);
        bus.unregisterObject(ObjectPath);
        nameState(QStringLiteral("none"));
        return false;
    }
    if (reply.value() == QDBusConnectionInterface::ServiceQueued) {
        *error = QStringLiteral("another program holds the name %1; it is taken when that one lets it go")
                     .arg(ServiceName);
        nameState(QStringLiteral("queued"));
        return false;
    }
    nameState(QStringLiteral("owned"));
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

bool BusService::refused(const QDBusMessage& message)
{
    if (m_limit.admit(message.service(), m_steady.elapsed()))
        return false;
    message.setDelayedReply(true);
    // A caller that asked for no answer gets none, the cheapest refusal.
    if (message.isReplyRequired())
        QDBusConnection::sessionBus().send(
            message.createErrorReply(InterfaceName + QStringLiteral(".Error.TooManyCalls"),
                QStringLiteral("too many calls; try again in a moment")));
    return true;
}

void BusService::Start(const QDBusMessage& message)
{
    if (!refused(message))
        act({ControlAction::Start, 0}, message);
}

void BusService::Stop(const QDBusMessage& message)
{
    if (!refused(message))
        act({ControlAction::Stop, 0}, message);
}

void BusService::Toggle(const QDBusMessage& message)
{
    if (!refused(message))
        act({ControlAction::Toggle, 0}, message);
}

void BusService::Pause(uint seconds, const QDBusMessage& message)
{
    if (refused(message))
        return;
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
    if (!refused(message))
        act({ControlAction::Resume, 0}, message);
}

QString BusService::Stats(uint days, const QDBusMessage& message)
{
    if (refused(message))
        return {};
    if (days < 1 || days > static_cast<uint>(SeenCounts::KeptDays)) {
        message.setDelayedReply(true);
        QDBusConnection::sessionBus().send(message.createErrorReply(
            QDBusError::InvalidArgs, QStringLiteral("from 1 to %1 days").arg(SeenCounts::KeptDays)));
        return {};
    }
    // Made again only once a flash or a new day changed it: a caller asking often costs a lookup.
    const QDate today = m_seen.clock().today();
    if (today != m_statsDay) {
        m_stats.clear();
        m_statsDay = today;
    }
    auto found = m_stats.find(days);
    if (found == m_stats.end())
        found
            = m_stats.insert(days, QString::fromUtf8(SeenReport::json(m_seen.counts(), today, static_cast<int>(days))));
    return *found;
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

bool publishOnSessionBus(QObject* holder, MessengerControl& messenger, RemoteControl& control, const SeenRecord& seen,
    QString* error, std::function<void(const QString&)> nameState)
{
    return BusService::publish(holder, messenger, control, seen, error, std::move(nameState));
}
