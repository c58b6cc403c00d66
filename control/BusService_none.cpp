// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusPublish.h"

// No session bus where the system has none (Windows): the socket or pipe alone takes requests.
bool publishOnSessionBus(QObject*, MessengerControl&, RemoteControl&, const SeenRecord&, QString*,
    std::function<void(const QString&)> nameState)
{
    nameState(QStringLiteral("none"));
    return false;
}
