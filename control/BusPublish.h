// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class MessengerControl;
class QObject;
class RemoteControl;
class SeenRecord;

// Offers the messenger on the session bus, where the system has one; false when there is none,
// or (with the reason in *error) when the name cannot be had. Where another program holds the
// name, it is asked for in turn, and taken when that one lets it go: `nameState` is told
// "owned", "queued" or "none" at each change.
bool publishOnSessionBus(QObject* holder, MessengerControl& messenger, RemoteControl& control, const SeenRecord& seen,
    QString* error, std::function<void(const QString&)> nameState);
