// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

// The program's texts and Qt's own (OK, Cancel, Close) in the user's language, where a
// translation is there; English otherwise. The settings file is never translated.
void installTranslations(const QLocale& locale = QLocale());
