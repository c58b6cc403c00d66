// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/ControlProtocol.h"

#include <QObject>

class MessengerControl;

// Carries out what a command line, a script or the session bus asks of the messenger, as the
// badge would, and says how it went.
class RemoteControl final : public QObject {
    Q_OBJECT
public:
    explicit RemoteControl(MessengerControl& messenger, QObject* parent = nullptr);

    ControlReply handle(const ControlRequest& request);

signals:
    void showRequested();

private:
    MessengerControl& m_messenger;
};
