// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Result.h"

#include <QString>

// Start at login through an XDG autostart entry; whether it is on is whether the entry exists,
// so no setting of its own is needed.
namespace Autostart {

bool isEnabled(const QString& entryPath);
Result enable(const QString& entryPath);
Result disable(const QString& entryPath);
// An entry that an older version wrote (another command) is brought up to date; nothing else.
Result renew(const QString& entryPath);

// The entry's text: the installed program by name, minimized and flashing at once, and only
// while it is installed (TryExec), so that a removed program leaves no entry that fails.
QByteArray entry();
#ifdef Q_OS_WIN
// The command the Run key holds for the program at `program`.
QString command(const QString& program);
#endif

} // namespace Autostart
