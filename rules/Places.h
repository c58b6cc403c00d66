// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the settings file lives on this system. Chosen once, at start; everything else takes
// the path as a parameter.
QString defaultSettingsPath();

// Where other programs of its kind keep the settings file for every user (on Windows,
// "C:\\tavrinel.txt"); empty where there is none.
QString sharedSettingsPath();
// The file to read the settings from at start: the user's own where it exists, else a shared one
// that exists (read, never written). The program writes only to its own.
QString settingsPathToLoad(const QString& own, const QString& shared);
// The options beyond the settings file.
QString defaultOptionsPath();

// The user's own list of sentences, unless the options name another file.
QString defaultSentencesPath();

// The count of the flashes seen, in the user's state folder (XDG_STATE_HOME).
QString defaultSeenPath();

// The XDG autostart entry that starts the program at login.
QString defaultAutostartEntryPath();

// Where the single-instance lock and socket live: a folder that only this user owns and can
// enter. Empty when no such folder can be had.
QString defaultRuntimeFolder();

// A folder of this user's, not a link, that nobody else can enter.
bool isPrivateFolder(const QString& path);
