// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdio>

struct CommandLine;

// The command-line side: sends one request to the running messenger and prints its answer.
namespace CommandClient {

enum ExitStatus { Done = 0, Failed = 1, BadUsage = 2, NothingToActOn = 3 };

// How long a launched messenger may take before it listens, and a request before it is answered.
inline constexpr int LaunchTimeoutMs = 15000;
inline constexpr int AnswerTimeoutMs = 2000;

// program: this executable, launched (detached, its window minimized) for --start and --toggle
// when no messenger runs. Returns the exit status.
int run(const CommandLine& line, const QString& runtimeFolder, const QString& program, FILE* out, FILE* err);

} // namespace CommandClient
