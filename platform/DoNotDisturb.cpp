// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoNotDisturb.h"

#include "rules/Logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <tuple>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Schema = QStringLiteral("org.gnome.desktop.notifications");
const QString Key = QStringLiteral("show-banners");
// dunst's own pause, on the notifications server's object.
const QString DunstInterface = QStringLiteral("org.dunstproject.cmd0");
const QString DunstPaused = QStringLiteral("paused");
// Xfce's notifications server keeps its switch in Xfce's settings store.
const QString Xfconf = QStringLiteral("org.xfce.Xfconf");
const QString XfconfPath = QStringLiteral("/org/xfce/Xfconf");
const QString XfceChannel = QStringLiteral("xfce4-notifyd");
const QString XfceDoNotDisturb = QStringLiteral("/do-not-disturb");

} // namespace

DoNotDisturb::DoNotDisturb(QObject* parent)
    : QObject(parent)
{ }

DoNotDisturb::~DoNotDisturb()
{
    if (m_monitor) {
        m_monitor->kill();
        m_monitor->waitForFinished(1000);
    }
}

bool DoNotDisturb::isOn() const
{
    return m_inhibited || m_dunstPaused || m_xfceQuiet || m_bannersOff;
}

void DoNotDisturb::watch()
{
    if (m_watching)
        return;
    m_watching = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.connect(Service, Path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"), this, SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        // A notifications server that comes (or comes back) later is asked then.
        auto* servers = new QDBusServiceWatcher(Service, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(servers, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                if (owner.isEmpty()) {
                    set(m_inhibited, false);
                    set(m_dunstPaused, false);
                } else {
                    askInhibited();
                }
            });
        askInhibited();
        bus.connect(Xfconf, XfconfPath, Xfconf, QStringLiteral("PropertyChanged"), this,
            SLOT(xfconfChanged(QString, QString, QDBusVariant)));
        auto* settings = new QDBusServiceWatcher(Xfconf, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(settings, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                if (!owner.isEmpty())
                    askXfce();
            });
        askXfce();
    }
    readBanners();
}

void DoNotDisturb::ask(QDBusMessage call, bool& source)
{
    // Never started by the asking: a desktop without one has no do-not-disturb to tell.
    call.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, &source](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (reply.isValid())
            set(source, reply.value().variant().toBool());
        finished->deleteLater();
    });
}

void DoNotDisturb::askXfce()
{
    QDBusMessage call = QDBusMessage::createMethodCall(Xfconf, XfconfPath, Xfconf, QStringLiteral("GetProperty"));
    call << XfceChannel << XfceDoNotDisturb;
    ask(call, m_xfceQuiet);
}

void DoNotDisturb::xfconfChanged(const QString& channel, const QString& property, const QDBusVariant& value)
{
    if (channel == XfceChannel && property == XfceDoNotDisturb)
        set(m_xfceQuiet, value.variant().toBool());
}

void DoNotDisturb::askInhibited()
{
    // The server's Inhibited (Plasma's), and dunst's paused: each server answers only its own.
    for (const auto& [interface, property, source] : {std::tuple{Service, QStringLiteral("Inhibited"), &m_inhibited},
             std::tuple{DunstInterface, DunstPaused, &m_dunstPaused}}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            Service, Path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << interface << property;
        ask(call, *source);
    }
}

void DoNotDisturb::propertiesChanged(
    const QString& interface, const QVariantMap& changed, const QStringList& invalidated)
{
    if (interface == DunstInterface) {
        if (changed.contains(DunstPaused))
            set(m_dunstPaused, changed.value(DunstPaused).toBool());
        else if (invalidated.contains(DunstPaused))
            askInhibited();
        return;
    }
    if (interface != Service)
        return;
    if (changed.contains(QStringLiteral("Inhibited")))
        set(m_inhibited, changed.value(QStringLiteral("Inhibited")).toBool());
    else if (invalidated.contains(QStringLiteral("Inhibited")))
        askInhibited();
}

void DoNotDisturb::set(bool& source, bool on)
{
    const bool was = isOn();
    source = on;
    if (isOn() != was) {
        qCDebug(lcPause) << "do not disturb:" << isOn();
        emit changed(isOn());
    }
}

void DoNotDisturb::readBanners()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    bool schema = false;
    for (const QString& folder : QStandardPaths::locateAll(
             QStandardPaths::GenericDataLocation, QStringLiteral("glib-2.0/schemas"), QStandardPaths::LocateDirectory))
        schema |= QFile::exists(folder + QStringLiteral("/") + Schema + QStringLiteral(".gschema.xml"));
    if (tool.isEmpty() || !schema)
        return;
    // The tool says the value at once, then every change: "show-banners: false".
    m_monitor = new QProcess(this);
    m_monitor->setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef __linux__
    // Ends with the program, however the program ends: a kill -9 left it watching for ever.
    const pid_t parent = ::getpid();
    m_monitor->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(0);
    });
#endif
    connect(m_monitor, &QProcess::readyReadStandardOutput, this, [this] {
        while (m_monitor->canReadLine()) {
            const QByteArray line = m_monitor->readLine().trimmed();
            if (line.endsWith("false") || line.endsWith("true"))
                set(m_bannersOff, line.endsWith("false"));
        }
    });
    auto* first = new QProcess(this);
    connect(first, &QProcess::finished, this, [this, first](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code == 0)
            set(m_bannersOff, first->readAllStandardOutput().trimmed() == "false");
        first->deleteLater();
    });
    first->start(tool, {QStringLiteral("get"), Schema, Key});
    m_monitor->start(tool, {QStringLiteral("monitor"), Schema, Key});
}
