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
#include <algorithm>
#include <csignal>
#include <tuple>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

// Gathers several desktops' do-not-disturb switches into one yes or no. watch() subscribes to the
// notifications server and Xfce's store on the session bus and asks both for their present values,
// then starts gsettings processes for the settings keys. Answers come back later through the event
// loop, each landing in a flag of its own. isOn() combines the flags, and set() compares that
// combined answer before and after a write to decide whether to emit changed(). Until watch() is
// called nothing is asked.
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
// Each desktop's key, and the value that means quiet.
struct QuietKey {
    const char* schema;
    const char* key;
    // The value that counts as quiet differs by key: show-banners is quiet when false,
    // do-not-disturb when true.
    bool quietWhen;
};
// A row's position is also its index in m_keysQuiet, so that array needs a slot for each row here.
constexpr QuietKey QuietKeys[] = {
    {"org.gnome.desktop.notifications", "show-banners", false},
    {"org.mate.NotificationDaemon", "do-not-disturb", true},
    {"org.cinnamon.desktop.notifications", "display-notifications", false},
};
// mako's modes, on its own object; the mode its manual names for the purpose.
const QString MakoPath = QStringLiteral("/fr/emersion/Mako");
const QString MakoInterface = QStringLiteral("fr.emersion.Mako");
const QString MakoQuietMode = QStringLiteral("do-not-disturb");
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
    // Each process gets up to a second to be reaped after the kill, so that no monitor outlives
    // the object.
    for (QProcess* monitor : m_monitors) {
        monitor->kill();
        monitor->waitForFinished(1000);
    }
}

bool DoNotDisturb::isOn() const
{
    // One quiet source is enough, so switching one off does not end the quiet while another is
    // still on.
    return m_inhibited || m_dunstPaused || m_xfceQuiet || (m_makoServer && m_makoQuiet)
        || std::any_of(std::begin(m_keysQuiet), std::end(m_keysQuiet), [](bool quiet) { return quiet; });
}

void DoNotDisturb::watch()
{
    // A second call would double the subscriptions and start a second set of monitor processes.
    if (m_watching)
        return;
    m_watching = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the settings keys are still read below, since they go through a
    // separate tool.
    if (bus.isConnected()) {
        // The slot is matched by its text at run time, so a changed name or parameter list
        // compiles and then simply receives nothing.
        bus.connect(Service, Path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"), this, SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        // A notifications server that comes (or comes back) later is asked then.
        auto* servers = new QDBusServiceWatcher(Service, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(servers, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                // An empty owner means the name has left the bus. A server that is gone reports no
                // further change, so its flags are cleared here instead of keeping their last
                // values.
                if (owner.isEmpty()) {
                    set(m_inhibited, false);
                    set(m_dunstPaused, false);
                    m_makoServer = false;
                    set(m_makoQuiet, false);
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
                // When the store leaves the bus its last value stands; it is asked afresh once an
                // owner is back.
                if (!owner.isEmpty())
                    askXfce();
            });
        askXfce();
    }
    readKeys();
}

// The reply is written to source after this function has returned, so source must be a member and
// not a local. The watcher is a child of this object, so no reply is handled once the object is
// gone. An error, a timeout after 2 s or a reply of another type leaves source as it was.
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
    // The signal covers other channels and properties too; without this test an unrelated setting
    // would be read as the switch.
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
    askMako();
}

// The code subscribes to no signal for mako's modes, so they are asked for again here. The answer
// arrives later: isOn() called straight afterwards still gives the earlier state.
void DoNotDisturb::askAhead()
{
    if (m_watching && m_makoServer)
        askMako();
}

void DoNotDisturb::askMako()
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, MakoPath, MakoInterface, QStringLiteral("ListModes"));
    call.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        // ask() does not fit here: this reply is a list of mode names, not a single variant, and a
        // failed reply carries meaning of its own.
        const QDBusPendingReply<QStringList> reply = *finished;
        // Any other server has no such object: then mako is not asked again until a server comes.
        m_makoServer = reply.isValid();
        set(m_makoQuiet, m_makoServer && reply.value().contains(MakoQuietMode));
        finished->deleteLater();
    });
}

void DoNotDisturb::propertiesChanged(
    const QString& interface, const QVariantMap& changed, const QStringList& invalidated)
{
    // A change signal carries either the new value or, under invalidated, only the property's
    // name; in the second case the value has to be fetched.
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
    // With dunst paused and a settings key quiet as well, resuming dunst leaves isOn() true both
    // before and after, so nothing is emitted.
    const bool was = isOn();
    source = on;
    if (isOn() != was) {
        qCDebug(lcPause) << "do not disturb:" << isOn();
        emit changed(isOn());
    }
}

void DoNotDisturb::readKeys()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (tool.isEmpty())
        return;
    const QStringList folders = QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("glib-2.0/schemas"), QStandardPaths::LocateDirectory);
    for (std::size_t i = 0; i < std::size(QuietKeys); ++i) {
        const QString schema = QString::fromLatin1(QuietKeys[i].schema);
        const QString key = QString::fromLatin1(QuietKeys[i].key);
        // For show-banners this is "false", so the line "show-banners: false" ends with it and
        // sets the flag; "show-banners: true" clears it.
        const QByteArray quiet = QuietKeys[i].quietWhen ? "true" : "false";
        bool& source = m_keysQuiet[i];
        // Schemas that are not installed are passed over, so no processes are started for a
        // desktop that is absent.
        if (std::none_of(folders.cbegin(), folders.cend(), [&schema](const QString& folder) {
                return QFile::exists(folder + QStringLiteral("/") + schema + QStringLiteral(".gschema.xml"));
            }))
            continue;
        // The tool says every change ("show-banners: false"); the value now is asked apart.
        auto* monitor = new QProcess(this);
        m_monitors.push_back(monitor);
        monitor->setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef __linux__
        // Ends with the program, however the program ends: a kill -9 left it watching for ever.
        const pid_t parent = ::getpid();
        monitor->setChildProcessModifier([parent] {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            // The death signal is sent only for a parent that dies after the request. If it died
            // between the fork and the request, the child already has another parent and leaves by
            // itself.
            if (::getppid() != parent)
                ::_exit(0);
        });
#endif
        connect(monitor, &QProcess::readyReadStandardOutput, this, [this, monitor, &source, quiet] {
            // Output can arrive in pieces; an unfinished line stays buffered until its end comes.
            while (monitor->canReadLine()) {
                const QByteArray line = monitor->readLine().trimmed();
                if (line.endsWith("false") || line.endsWith("true"))
                    set(source, line.endsWith(quiet));
            }
        });
        auto* first = new QProcess(this);
        connect(first, &QProcess::finished, this, [this, first, &source, quiet](int code, QProcess::ExitStatus status) {
            // The output counts only after a clean exit; otherwise the flag keeps its value.
            if (status == QProcess::NormalExit && code == 0)
                set(source, first->readAllStandardOutput().trimmed() == quiet);
            first->deleteLater();
        });
        first->start(tool, {QStringLiteral("get"), schema, key});
        monitor->start(tool, {QStringLiteral("monitor"), schema, key});
    }
}
