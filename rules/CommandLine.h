// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlProtocol.h"

#include <QStringList>

// What the program was asked on its command line.
struct CommandLine {
    enum class Kind {
        Run, // the program itself, as with no arguments
        Command, // a request for the running messenger
        Stats, // the count of the flashes seen, read from its file
        Help,
        Version,
        BadUsage,
    };
    Kind kind = Kind::Run;
    ControlRequest request;
    bool json = false; // --status --json, --stats --json
    int statsDays = 14; // --stats --days N
    bool minimized = false; // the settings window starts minimized
    QString error; // for BadUsage
    QString helpText;

    // arguments: as the program got them, its own name first.
    static CommandLine parse(const QStringList& arguments);
};
