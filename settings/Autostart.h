#pragma once

#include "settings/SettingsFile.h"

#include <QString>

// Start at login through an XDG autostart entry; whether it is on is whether the entry exists,
// so no setting of its own is needed.
namespace Autostart {

bool IsEnabled(const QString& entryPath);
SettingsFile::Result Enable(const QString& entryPath, const QString& executable);
SettingsFile::Result Disable(const QString& entryPath);

// The entry's text, with the executable quoted for the Exec key.
QByteArray Entry(const QString& executable);
QString ExecQuoted(const QString& program);

} // namespace Autostart
