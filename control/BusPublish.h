// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MessengerControl;
class QObject;
class QString;
class RemoteControl;
class SeenRecord;

// Offers the messenger on the session bus, where the system has one; false when there is none,
// or (with the reason in *error) when the name is taken.
bool publishOnSessionBus(
    QObject* holder, MessengerControl& messenger, RemoteControl& control, const SeenRecord& seen, QString* error);
