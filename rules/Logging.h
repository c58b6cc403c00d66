// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Quiet but for warnings; QT_LOGGING_RULES="tavrinel.*.debug=true" tells what happened, for a
// user to send.
Q_DECLARE_LOGGING_CATEGORY(lcFlash)
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcControl)
Q_DECLARE_LOGGING_CATEGORY(lcPause)
Q_DECLARE_LOGGING_CATEGORY(lcSentences)
