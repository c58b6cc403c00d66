// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Options.h"
#include "Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The options file: INI sections and keys. The program rewrites only the lines of the keys it
// sets; comments, blank lines, other keys and lines it cannot read stay as they were.
namespace OptionsFile {

// Larger files are read only this far.
inline constexpr qint64 MaxReadBytes = 256 * 1024;

// A missing file means the defaults; a bad value means the default for that key, with a message
// for each.
Options read(const QString& path, QStringList* problems = nullptr);
Options parse(const QByteArray& bytes, QStringList* problems = nullptr);

// The file's bytes with these options set in them.
QByteArray update(const QByteArray& bytes, const Options& options);

// Rewrites the file in one step, keeping what it does not know.
Result write(const QString& path, const Options& options);

} // namespace OptionsFile
