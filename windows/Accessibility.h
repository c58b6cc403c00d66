// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told the program's own windows are: the settings and options windows
// as windows (not anonymous panes), the badge as a button whose press starts or stops the
// messenger. Installed once, before the windows are made.
void installAccessibility();
