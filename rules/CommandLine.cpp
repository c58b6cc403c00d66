// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <algorithm>

// Turns the argument list into one CommandLine value and leaves acting on it to the caller; it
// prints nothing and ends nothing itself. After the syntax check the cases are taken in a fixed
// order: help, version, stats, then at most one command for the running messenger, else a plain
// run. Each case returns as soon as it is settled, so an earlier one hides conflicts with later
// ones. ControlProtocol reads the length of a pause. A refusal comes back as BadUsage with its
// reason in error.
CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Flashes your positive sentence for a moment, above all windows.\n"
                       "With an option, acts on the messenger that runs (starting it first for --start and --toggle).\n"
                       "Exit status: 0 done, 1 failed, 2 bad usage, 3 no messenger runs or nothing to act on."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version and ends."));
    const QCommandLineOption start(QStringLiteral("start"), QStringLiteral("Starts the flashes."));
    const QCommandLineOption stop(QStringLiteral("stop"), QStringLiteral("Stops the flashes."));
    const QCommandLineOption toggle(QStringLiteral("toggle"), QStringLiteral("Starts or stops the flashes."));
    const QCommandLineOption pause(QStringLiteral("pause"),
        QStringLiteral("Pauses the flashes for DURATION: 90s, 15m, 1h; a bare number is minutes."),
        QStringLiteral("DURATION"));
    const QCommandLineOption resume(QStringLiteral("resume"), QStringLiteral("Ends a pause."));
    const QCommandLineOption status(QStringLiteral("status"), QStringLiteral("Says whether and how it runs."));
    const QCommandLineOption json(
        QStringLiteral("json"), QStringLiteral("With --status or --stats: as one JSON object."));
    const QCommandLineOption stats(QStringLiteral("stats"),
        QStringLiteral("Says how many flashes were seen: today, each of the last days, the most shown sentences."));
    const QCommandLineOption days(QStringLiteral("days"),
        QStringLiteral("With --stats: the last N days (1 to 366; 14 unless told)."), QStringLiteral("N"));
    const QCommandLineOption minimized(
        QStringLiteral("minimized"), QStringLiteral("Starts with the settings window minimized."));
    parser.addOptions({help, version, start, stop, toggle, pause, resume, status, stats, days, json, minimized});

    // The help text is filled in before the first return, so every result carries it, bad usage
    // included.
    CommandLine line;
    // The usage names the program as installed, however it was called.
    line.helpText = parser.helpText();
    line.helpText.replace(
        0, line.helpText.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: tavrinel-messenger [options]"));
    // Changes line in place and returns a copy; fields set before the refusal, such as json or
    // statsDays, keep their values.
    const auto bad = [&line](const QString& why) {
        line.kind = Kind::BadUsage;
        line.error = why;
        return line;
    };
    // parse() only reports an error; process() would print it and end the program here.
    if (!parser.parse(arguments))
        return bad(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return bad(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()));
    // Help wins over the conflicts checked below: "--help --start --stop" is still Help.
    if (parser.isSet(help)) {
        line.kind = Kind::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.kind = Kind::Version;
        return line;
    }

    // Read from the file, whether a messenger runs or not.
    if (parser.isSet(stats)) {
        // --json and --days are left out of this list, as they only shape the report.
        for (const QCommandLineOption* other : {&start, &stop, &toggle, &pause, &resume, &status, &minimized}) {
            if (parser.isSet(*other))
                return bad(QStringLiteral("--stats goes alone, or with --json and --days."));
        }
        line.json = parser.isSet(json);
        if (parser.isSet(days)) {
            // A plain number: " 5" or "+5" is no count of days a user typed meaning it.
            const QString given = parser.value(days);
            // The test for empty is needed because all_of is true of an empty range.
            bool ok = !given.isEmpty() && std::all_of(given.begin(), given.end(), [](QChar c) {
                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
            });
            // toInt clears ok on overflow, so 99999999999 is refused just as 0 and 367 are, while
            // 007 passes as 7.
            line.statsDays = ok ? given.toInt(&ok) : 0;
            if (!ok || line.statsDays < 1 || line.statsDays > 366)
                return bad(QStringLiteral("Not a number of days from 1 to 366: %1").arg(parser.value(days)));
        }
        line.kind = Kind::Stats;
        return line;
    }
    if (parser.isSet(days))
        return bad(QStringLiteral("--days goes with --stats."));

    const std::pair<const QCommandLineOption*, ControlAction> actions[]
        = {{&start, ControlAction::Start}, {&stop, ControlAction::Stop}, {&toggle, ControlAction::Toggle},
            {&pause, ControlAction::Pause}, {&resume, ControlAction::Resume}, {&status, ControlAction::Status}};
    // Counts on past the first match, so that "--start --stop" gives 2 and is refused rather than
    // one of them winning.
    int chosen = 0;
    for (const auto& [option, action] : actions) {
        if (parser.isSet(*option)) {
            ++chosen;
            line.request.action = action;
        }
    }
    if (chosen > 1)
        return bad(QStringLiteral("Give one of --start, --stop, --toggle, --pause, --resume and --status."));
    line.json = parser.isSet(json);
    line.minimized = parser.isSet(minimized);
    // Without a command, request.action still has its default, Status, so the count must be tested
    // too; otherwise a lone --json would pass.
    if (line.json && !(chosen == 1 && line.request.action == ControlAction::Status))
        return bad(QStringLiteral("--json goes with --status or --stats."));
    if (chosen == 1 && line.minimized)
        return bad(QStringLiteral("--minimized starts the program; it takes no command."));
    // Only a pause fills pauseSeconds, here with 900 for "15m"; for the other actions it stays 0.
    if (chosen == 1 && line.request.action == ControlAction::Pause) {
        const std::optional<qint64> seconds = ControlProtocol::parseDuration(parser.value(pause));
        if (!seconds)
            return bad(QStringLiteral("Not a duration of 1 second to 7 days: %1 (try 90s, 15m or 1h).")
                           .arg(parser.value(pause)));
        line.request.pauseSeconds = *seconds;
    }
    // chosen is 0 or 1 by now; with 0 the request means nothing and the program itself runs.
    line.kind = chosen == 1 ? Kind::Command : Kind::Run;
    return line;
}
