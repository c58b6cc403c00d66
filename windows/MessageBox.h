// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

inline constexpr auto ApplicationTitle = "Tavrinel Messenger";

// The program's one kind of message: the application's title, one OK button, no icon.
void showMessageBox(QWidget* parent, const QString& text);
