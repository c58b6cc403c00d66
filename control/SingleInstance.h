// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LocalSocket.h"
#include "rules/ControlProtocol.h"
#include "rules/Result.h"

#include <QLockFile>
#include <QObject>
#include <functional>
#include <memory>

// One messenger per user: two would double the flashes and race on the settings file. The first
// instance holds a lock and listens on a socket only its user can reach; a later launch, a
// command or a script sends it one request a line and gets one reply a line.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: where the lock and the socket live (the user's runtime folder).
    explicit SingleInstance(const QString& folder);
    ~SingleInstance() override;

    // True when this is the first instance, which then listens.
    bool becomeFirst();
    // Asks the running instance to show its window; false when none answered.
    bool askRunningToShow();

    using Handler = std::function<ControlReply(const ControlRequest&)>;
    void setRequestHandler(Handler handler) { m_handler = std::move(handler); }

    // What came of a request on the client side.
    struct Delivery {
        Result result; // failed: why no answer came
        bool noneRuns = false; // no messenger runs at all
        ControlReply reply; // when the result is ok
    };
    static Delivery send(const QString& folder, const ControlRequest& request, int timeoutMs);

private:
    void serve(LocalSocket::Peer* peer);

    QString m_folder;
    QLockFile m_lock;
    std::unique_ptr<LocalSocket::Server> m_server;
    Handler m_handler;
};
