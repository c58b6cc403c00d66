// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Result.h"

#include <QString>

// Start at login through an XDG autostart entry; whether it is on is whether the entry exists,
// so no setting of its own is needed.
namespace Autostart {

bool isEnabled(const QString& entryPath);
Result enable(const QString& entryPath, const QString& executable);
Result disable(const QString& entryPath);

// The entry's text, with the executable quoted for the Exec key.
QByteArray entry(const QString& executable);
QString execQuoted(const QString& program);

} // namespace Autostart
