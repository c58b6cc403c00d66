// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionScreenSaver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

struct Saver {
    const char* service;
    const char* path;
    const char* interface;
};

constexpr Saver Savers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
};

} // namespace

SessionScreenSaver::SessionScreenSaver(QObject* parent)
    : QObject(parent)
{
    // Without a session bus the program has told D-Bus not to start one (choosePlatform).
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    for (const Saver& saver : Savers) {
        const QString service = QString::fromLatin1(saver.service);
        const QString path = QString::fromLatin1(saver.path);
        const QString interface = QString::fromLatin1(saver.interface);
        bus.connect(service, path, interface, QStringLiteral("ActiveChanged"), this, SLOT(activeChanged(bool)));
        ask(service, path, interface);
    }
}

void SessionScreenSaver::ask(const QString& service, const QString& path, const QString& interface)
{
    // Asked without waiting: a bus without such a service answers with an error, which is no lock.
    // Never started by the asking: a bus where a desktop's files are installed would start that
    // desktop's screen saver just to answer.
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetActive"));
    call.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<bool> reply = *finished;
        if (reply.isValid() && reply.value())
            m_active = true;
        finished->deleteLater();
    });
}

void SessionScreenSaver::activeChanged(bool active)
{
    m_active = active;
}
