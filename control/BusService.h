// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/CallLimit.h"
#include "rules/SeenCounts.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QVariantMap>
#include <functional>
#include <memory>

class Clock;
struct ControlRequest;

// What the bus's answers are made of, kept up to date by the main thread and read by the bus's
// own: a caller of the bus never waits on the flashes, nor they on it.
struct BusShared {
    QMutex mutex;
    QVariantMap properties;
    SeenCounts counts;
    quint64 countsVersion = 0;
};

// The messenger on the session bus: org.tavrinel.Messenger at /org/tavrinel/Messenger, answered
// in a thread of its own. Requests go to the main thread, to the same remote control as the
// command line.
class BusService final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tavrinel.Messenger1")
    Q_PROPERTY(bool Running READ running)
    Q_PROPERTY(bool Paused READ paused)
    Q_PROPERTY(QString PausedUntil READ pausedUntil)
    Q_PROPERTY(QString PauseReason READ pauseReason)
public:
    // `act` carries out a request in the main thread and answers it there.
    BusService(QObject* door, std::shared_ptr<BusShared> shared, const Clock& clock,
        std::function<void(const ControlRequest&, const QDBusMessage&)> act);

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
    QVariant property(const QString& name) const;
    void act(const ControlRequest& request, const QDBusMessage& message);
    // Turns a call away when its caller calls too often; true when it did.
    bool refused(const QDBusMessage& message);

    std::shared_ptr<BusShared> m_shared;
    const Clock& m_clock;
    std::function<void(const ControlRequest&, const QDBusMessage&)> m_act;
    CallLimit m_limit;
    QElapsedTimer m_steady;
    QHash<uint, QString> m_stats;
    QDate m_statsDay;
    quint64 m_statsVersion = 0;
};
