// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

class QWidget;

// The program's texts and Qt's own (OK, Cancel, Close) in the user's language, where a
// translation is there; English otherwise. The settings file is never translated.
void installTranslations(const QLocale& locale = QLocale());
// Whether the windows' texts are in a language other than English.
bool windowsAreTranslated();
// Texts of a window's labels and buttons that are longer than their fixed places are set a little
// smaller, down to four fifths of their size, rather than cut.
void shrinkTextsToFit(QWidget* window);
