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
#include <QMutexLocker>
#include <QThread>
#include <cstdio>

namespace {

// Runs the messenger's D-Bus side across two threads. publishOnSessionBus, called in the main
// thread, builds a BusPublication, registers its door object and then asks for the bus name.
// Property reads and Stats are answered in the bus's thread from BusShared, under its mutex.
// Control requests are queued to the main thread, where RemoteControl handles them and the reply
// is sent. State and count changes travel the other way: the main thread refreshes BusShared, and
// for state also sends PropertiesChanged.
const QString ServiceName = QStringLiteral("org.tavrinel.Messenger");
const QString ObjectPath = QStringLiteral("/org/tavrinel/Messenger");
// Must match the adaptor's "D-Bus Interface" class info: PropertiesChanged names this interface,
// and the error names are built from it, such as org.tavrinel.Messenger1.Error.Failed.
const QString InterfaceName = QStringLiteral("org.tavrinel.Messenger1");

} // namespace

BusService::BusService(QObject* door, std::shared_ptr<BusShared> shared, const Clock& clock,
    std::function<void(const ControlRequest&, const QDBusMessage&)> act)
    : QDBusAbstractAdaptor(door)
    , m_shared(std::move(shared))
    , m_clock(clock)
    , m_act(std::move(act))
{
    // elapsed() has no defined value before start(), and refused() reads it on each call.
    m_steady.start();
}

namespace {

// The keys must stay equal to the Q_PROPERTY names and to those the getters look up; a key that
// differs would read as an invalid QVariant, so false or an empty string.
QVariantMap propertiesOf(const MessengerControl& messenger)
{
    const MessengerStatus status = messenger.status();
    return {{QStringLiteral("Running"), status.running}, {QStringLiteral("Paused"), status.paused()},
        {QStringLiteral("PausedUntil"), status.pausedUntilText()},
        {QStringLiteral("PauseReason"), status.pauseReasonText()}};
}

// The main thread's side: keeps what the bus's thread answers from, carries out its requests,
// and tells of changes. The bus's thread and the object it answers for are this one's alone: they
// go when it goes, the thread ended first, whatever calls are still queued.
class BusPublication final : public QObject {
public:
    BusPublication(QObject* holder, MessengerControl& messenger, RemoteControl& control, const SeenRecord& seen)
        : QObject(holder)
        , m_messenger(messenger)
        , m_control(control)
        , m_seen(seen)
        , m_shared(std::make_shared<BusShared>())
    {
        m_announced = propertiesOf(messenger);
        // Filled in without the mutex: the bus's thread is not started until the end of this
        // constructor.
        m_shared->properties = m_announced;
        m_shared->counts = seen.counts();
        connect(&messenger, &MessengerControl::stateChanged, this, &BusPublication::announceChanges);
        connect(&seen, &SeenRecord::changed, this, [this] {
            // Counts and version change under one lock, so a reader that finds a new version also
            // finds the counts belonging to it.
            const QMutexLocker locker(&m_shared->mutex);
            m_shared->counts = m_seen.counts();
            ++m_shared->countsVersion;
        });
        m_thread.setObjectName(QStringLiteral("session bus"));
        // Made without a parent, since Qt does not move an object that has one to another thread;
        // the destructor therefore deletes it by hand.
        m_door = new QObject;
        // A child of the door: it moves to the thread and is deleted along with it.
        new BusService(
            m_door, m_shared, seen.clock(), [this](const ControlRequest& request, const QDBusMessage& message) {
                // Called in the bus's thread. The queued call copies request and message and runs
                // act() in the thread this object lives in.
                QMetaObject::invokeMethod(
                    this, [this, request, message] { act(request, message); }, Qt::QueuedConnection);
            });
        m_door->moveToThread(&m_thread);
        m_thread.start();
    }
    ~BusPublication() override
    {
        // Off the bus first, so that no new call is handed to the door while its thread is ending.
        QDBusConnection::sessionBus().unregisterObject(ObjectPath);
        m_thread.quit();
        // Waits for a slot still running to return; the door and its adaptor must not be deleted
        // beneath it.
        m_thread.wait();
        // Its thread has ended: what it had queued goes with it.
        delete m_door;
    }
    QObject* door() const { return m_door; }

private:
    void act(const ControlRequest& request, const QDBusMessage& message)
    {
        // A request that changes the state can emit stateChanged in here, so PropertiesChanged may
        // go out before the reply.
        const ControlReply reply = m_control.handle(request);
        if (reply.result == ControlResult::Done) {
            QDBusConnection::sessionBus().send(message.createReply());
            return;
        }
        const QString name = reply.result == ControlResult::Nothing
            ? InterfaceName + QStringLiteral(".Error.NothingToDo")
            : InterfaceName + QStringLiteral(".Error.Failed");
        QDBusConnection::sessionBus().send(message.createErrorReply(name, reply.message));
    }

    void announceChanges()
    {
        const QVariantMap now = propertiesOf(m_messenger);
        {
            const QMutexLocker locker(&m_shared->mutex);
            // Stored before the signal is sent, so a client that reads a property on hearing the
            // signal gets the new value.
            m_shared->properties = now;
        }
        // Carries just what differs from the last announcement: a pause on request while running
        // sends Paused, PausedUntil and PauseReason, but not Running.
        QVariantMap changed;
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (m_announced.value(it.key()) != it.value())
                changed.insert(it.key(), it.value());
        m_announced = now;
        if (changed.isEmpty())
            return;
        QDBusMessage signal = QDBusMessage::createSignal(
            ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        // The last argument lists properties invalidated without a value; it is empty because the
        // new values are sent along.
        signal << InterfaceName << changed << QStringList();
        QDBusConnection::sessionBus().send(signal);
    }

    MessengerControl& m_messenger;
    RemoteControl& m_control;
    const SeenRecord& m_seen;
    std::shared_ptr<BusShared> m_shared;
    // What the bus was last told, kept for comparison; used in the main thread alone, so without
    // the mutex.
    QVariantMap m_announced;
    QThread m_thread;
    QObject* m_door = nullptr;
};

} // namespace

bool publishOnSessionBus(QObject* holder, MessengerControl& messenger, RemoteControl& control, const SeenRecord& seen,
    QString* error, std::function<void(const QString&)> nameState)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // No bus is no fault: the error stays empty.
    if (!bus.isConnected() || !bus.interface()) {
        nameState(QStringLiteral("none"));
        return false;
    }
    auto* publication = new BusPublication(holder, messenger, control, seen);
    // The object is registered before the name is asked for, so whoever sees the name appear finds
    // the object behind it.
    if (!bus.registerObject(ObjectPath, publication->door())) {
        *error = bus.lastError().message();
        nameState(QStringLiteral("none"));
        delete publication;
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
        delete publication;
        nameState(QStringLiteral("none"));
        return false;
    }
    // The publication is kept although false is returned: the object stays registered and serves
    // under the name once it is gained. The holder owns it from here.
    if (reply.value() == QDBusConnectionInterface::ServiceQueued) {
        *error = QStringLiteral("another program holds the name %1; it is taken when that one lets it go")
                     .arg(ServiceName);
        nameState(QStringLiteral("queued"));
        return false;
    }
    nameState(QStringLiteral("owned"));
    return true;
}

QVariant BusService::property(const QString& name) const
{
    const QMutexLocker locker(&m_shared->mutex);
    return m_shared->properties.value(name);
}

bool BusService::running() const
{
    return property(QStringLiteral("Running")).toBool();
}

bool BusService::paused() const
{
    return property(QStringLiteral("Paused")).toBool();
}

QString BusService::pausedUntil() const
{
    return property(QStringLiteral("PausedUntil")).toString();
}

QString BusService::pauseReason() const
{
    return property(QStringLiteral("PauseReason")).toString();
}

bool BusService::refused(const QDBusMessage& message)
{
    // Counted by the caller's bus name against steady time, which a change of the wall clock does
    // not move.
    if (m_limit.admit(message.service(), m_steady.elapsed()))
        return false;
    // Stops Qt from sending its own reply when the slot returns.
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
    // Checked before the range, so calls with a bad duration count towards the limit too.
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
        // Not sent to the caller: the reply was marked delayed and the error has already gone out.
        return {};
    }
    // Made again only once a flash or a new day changed it: a caller asking often costs a lookup.
    const QDate today = m_clock.today();
    quint64 version = 0;
    {
        const QMutexLocker locker(&m_shared->mutex);
        version = m_shared->countsVersion;
    }
    // One text is kept per number of days, so asking for 7 and then 30 builds two. A new day or
    // version drops them together, as each depends on both.
    if (today != m_statsDay || version != m_statsVersion) {
        m_stats.clear();
        m_statsDay = today;
        m_statsVersion = version;
    }
    auto found = m_stats.find(days);
    if (found == m_stats.end()) {
        SeenCounts counts;
        {
            const QMutexLocker locker(&m_shared->mutex);
            // Copied under the lock and turned into JSON outside it, so the main thread is not
            // held up. A flash recorded since the version was read does no harm: counts of version
            // 5 kept under 4 are rebuilt at the next call, as 5 differs from 4.
            counts = m_shared->counts;
        }
        found = m_stats.insert(days, QString::fromUtf8(SeenReport::json(counts, today, static_cast<int>(days))));
    }
    return *found;
}

void BusService::act(const ControlRequest& request, const QDBusMessage& message)
{
    // Answered from the main thread once it is carried out.
    message.setDelayedReply(true);
    m_act(request, message);
}
