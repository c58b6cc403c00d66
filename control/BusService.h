// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/CallLimit.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QVariantMap>
#include <functional>

class MessengerControl;
class RemoteControl;
class SeenRecord;

// The messenger on the session bus: org.tavrinel.Messenger at /org/tavrinel/Messenger. Methods
// go through the same remote control as the command line.
class BusService final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tavrinel.Messenger1")
    Q_PROPERTY(bool Running READ running)
    Q_PROPERTY(bool Paused READ paused)
    Q_PROPERTY(QString PausedUntil READ pausedUntil)
    Q_PROPERTY(QString PauseReason READ pauseReason)
public:
    // Registers on the session bus; false when there is none, or (with the reason in *error) when
    // the name is taken.
    static bool publish(QObject* holder, MessengerControl& messenger, RemoteControl& control, const SeenRecord& seen,
        QString* error, std::function<void(const QString&)> nameState);

    bool running() const;
    bool paused() const;
    QString pausedUntil() const; // ISO 8601 with its offset; empty when not paused on request
    QString pauseReason() const; // "request", "locked", "fullscreen" or empty

public slots:
    void Start(const QDBusMessage& message);
    void Stop(const QDBusMessage& message);
    void Toggle(const QDBusMessage& message);
    void Pause(uint seconds, const QDBusMessage& message);
    void Resume(const QDBusMessage& message);
    // The flashes seen over the last `days` days (1 to 366), as --stats --json gives them.
    QString Stats(uint days, const QDBusMessage& message);

private:
    BusService(QObject* holder, MessengerControl& messenger, RemoteControl& control, const SeenRecord& seen);
    void act(const struct ControlRequest& request, const QDBusMessage& message);
    QVariantMap properties() const;
    void announceChanges();
    // Turns a call away when its caller calls too often; true when it did.
    bool refused(const QDBusMessage& message);

    MessengerControl& m_messenger;
    RemoteControl& m_control;
    const SeenRecord& m_seen;
    QVariantMap m_announced;
    CallLimit m_limit;
    QElapsedTimer m_steady;
    QHash<uint, QString> m_stats;
    QDate m_statsDay;
};
