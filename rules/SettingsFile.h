// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

struct AppliedSettings;

namespace SettingsFile {

inline constexpr int ValueCount = 10;
// More than any file the program writes; a larger file is read only this far.
inline constexpr qint64 MaxReadBytes = 64 * 1024;

// The ten CR LF lines: the text in quotes, then list positions and flags.
QByteArray encode(const QString& text, const AppliedSettings& settings);

// Reads the values in line order, storing each as it is read. Returns how many were read:
// fewer than ValueCount means the file ended early or the next value had the wrong form.
int decode(const QByteArray& bytes, QString& text, AppliedSettings& settings);

// Reads at most MaxReadBytes of a regular file.
Result read(const QString& path, QByteArray& bytes);

// Replaces the file in one step, creating its folder when missing, so a failed write
// leaves the previous file whole.
Result write(const QString& path, const QByteArray& bytes);

// True when there is nothing to load: no file, or one of length 0.
bool isMissingOrEmpty(const QString& path);

} // namespace SettingsFile
