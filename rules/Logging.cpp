// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Logging.h"

// Defines the named log categories, each with warning as its lowest default level, so debug
// messages such as PauseState's need a rule.
Q_LOGGING_CATEGORY(lcFlash, "tavrinel.flash", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFiles, "tavrinel.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcControl, "tavrinel.control", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPause, "tavrinel.pause", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSentences, "tavrinel.sentences", QtWarningMsg)
