// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptAwake.h"

#include "rules/Logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace {

const QString Manager = QStringLiteral("org.gnome.SessionManager");
const QString ManagerPath = QStringLiteral("/org/gnome/SessionManager");
// The session manager's flag for "do not count the session as idle".
constexpr uint IdleFlag = 8;

} // namespace

KeptAwake::KeptAwake(QObject* parent)
    : QObject(parent)
{ }

KeptAwake::~KeptAwake() = default;

void KeptAwake::watch()
{
    if (m_watching)
        return;
    m_watching = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    for (const char* signal : {"InhibitorAdded", "InhibitorRemoved"})
        bus.connect(Manager, ManagerPath, Manager, QString::fromLatin1(signal), this, SLOT(inhibitorsChanged()));
    auto* managers = new QDBusServiceWatcher(Manager, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(managers, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString&, const QString& owner) {
            if (owner.isEmpty())
                set(false);
            else
                inhibitorsChanged();
        });
    inhibitorsChanged();
}

void KeptAwake::inhibitorsChanged()
{
    // Which inhibitor came or went matters less than whether any still keeps the session awake.
    QDBusMessage call = QDBusMessage::createMethodCall(Manager, ManagerPath, Manager, QStringLiteral("IsInhibited"));
    call << IdleFlag;
    // Never started by the asking: a session without one keeps nothing awake.
    call.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<bool> reply = *finished;
        if (reply.isValid())
            set(reply.value());
        finished->deleteLater();
    });
}

void KeptAwake::set(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    qCDebug(lcPause) << "kept awake by an application:" << on;
    emit changed(on);
}
