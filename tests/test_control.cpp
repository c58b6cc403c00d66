// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CommandLine.h"
#include "rules/ControlProtocol.h"

#include <QtTest>

// Checks the text forms through which the messenger is steered: durations, one-line requests,
// one-line JSON replies, the status sentence and the command line. Qt Test runs the function
// ending in _data first, then the slot of the same name once for each row; replyLine has no rows
// and runs once. The tests call ControlProtocol and CommandLine directly, with no socket or
// running messenger, and share no state. Declaring the two enums as metatypes lets them be used as
// column types and fetched again.
Q_DECLARE_METATYPE(ControlAction)
Q_DECLARE_METATYPE(CommandLine::Kind)

class TestControl : public QObject {
    Q_OBJECT
private slots:
    void duration_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds"); // -1: not a duration
        // The streamed value must have exactly the column's type, hence qint64(90): a plain int
        // would stop the run. A string literal is stored as a QString, which suits the text
        // column.
        QTest::newRow("seconds") << "90s" << qint64(90);
        QTest::newRow("minutes") << "15m" << qint64(900);
        QTest::newRow("hours") << "1h" << qint64(3600);
        QTest::newRow("a bare number is minutes") << "5" << qint64(300);
        // The upper bound is inclusive and the same in each unit: 168 x 3600 and 7 x 86400 both
        // give 604800 seconds and pass, while one second more is refused.
        QTest::newRow("a week is the most") << "168h" << qint64(604800);
        QTest::newRow("past a week") << "604801s" << qint64(-1);
        QTest::newRow("zero") << "0m" << qint64(-1);
        QTest::newRow("negative") << "-5m" << qint64(-1);
        QTest::newRow("days") << "3d" << qint64(3 * 86400);
        QTest::newRow("a week of days") << "7d" << qint64(604800);
        QTest::newRow("past a week of days") << "8d" << qint64(-1);
        QTest::newRow("unknown unit") << "2w" << qint64(-1);
        QTest::newRow("words") << "soon" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        // Twenty digits exceed what 64 bits hold, so the number has to be refused rather than
        // wrapped into some accepted duration.
        QTest::newRow("too many digits to overflow") << "99999999999999999999" << qint64(-1);
        QTest::newRow("fraction") << "1.5h" << qint64(-1);
    }
    void duration()
    {
        QFETCH(QString, text);
        QFETCH(qint64, seconds);
        // An empty optional is folded into -1. That cannot hide a parsed value, since the rows
        // demand that zero and negative durations are refused as well.
        QCOMPARE(ControlProtocol::parseDuration(text).value_or(-1), seconds);
    }

    // Every request survives the line, and nothing else passes for one.
    void requestLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("valid");
        // The rows wrap their text in QByteArray because a bare literal would be stored as a
        // QString and not match the column.
        QTest::newRow("the old hand-over") << QByteArray("show\n") << true;
        QTest::newRow("pause") << QByteArray("pause 90\n") << true;
        QTest::newRow("pause without seconds") << QByteArray("pause\n") << false;
        // This number still fits in a qint64, so a check for 64-bit overflow alone would let it
        // through; the length of the pause has to be bounded too.
        QTest::newRow("pause for ever") << QByteArray("pause 99999999999\n") << false;
        QTest::newRow("pause of nothing") << QByteArray("pause 0\n") << false;
        QTest::newRow("pause in words") << QByteArray("pause soon\n") << false;
        QTest::newRow("a word too many") << QByteArray("start now\n") << false;
        QTest::newRow("unknown") << QByteArray("quit\n") << false;
        QTest::newRow("empty") << QByteArray("\n") << false;
        // The length is given because the constructor would otherwise stop at the zero byte and
        // leave just "st". With it, all seven bytes reach the decoder, newline included.
        QTest::newRow("binary") << QByteArray("st\0art\n", 7) << false;
        QTest::newRow("too long") << QByteArray("status" + QByteArray(300, ' ') + "\n") << false;
    }
    void requestLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        const std::optional<ControlRequest> request = ControlProtocol::decodeRequest(line);
        QCOMPARE(request.has_value(), valid);
        // A valid line must come back byte for byte, so the accepted form is also the one the
        // encoder writes. The comparison above leaves the test on a mismatch, so the optional is
        // dereferenced only when it holds a request.
        if (valid)
            QCOMPARE(ControlProtocol::encodeRequest(*request), line);
        // This loop doesn't depend on the row. The actions are listed by hand, so a new one is
        // covered only once it is added here.
        for (ControlAction action : {ControlAction::Show, ControlAction::Start, ControlAction::Stop,
                 ControlAction::Toggle, ControlAction::Pause, ControlAction::Resume, ControlAction::Status}) {
            // Pause needs a length above zero, as "pause 0" is refused; the other actions carry 0.
            const ControlRequest each{action, action == ControlAction::Pause ? 600 : 0};
            QCOMPARE(ControlProtocol::decodeRequest(ControlProtocol::encodeRequest(each)), each);
        }
    }

    void replyLine()
    {
        // A fixed offset of one hour keeps the result independent of the machine's time zone.
        const QDateTime until(QDate(2026, 12, 22), QTime(14, 30), QTimeZone(3600));
        ControlReply reply{ControlResult::Nothing, QStringLiteral("not paused"), {}};
        reply.status.running = true;
        reply.status.pauseReason = PauseReason::Request;
        reply.status.pausedUntil = until;
        // Quotes, non-ASCII letters and a line break inside the text try the escaping: a raw line
        // break would split the reply in two, as a reply ends at its newline.
        reply.status.lastSentence = QStringLiteral("Ünïcode \"quoted\"\nsecond line");
        const QByteArray line = ControlProtocol::encodeReply(reply);
        QVERIFY(line.endsWith('\n'));
        QCOMPARE(line.count('\n'), 1);
        const std::optional<ControlReply> back = ControlProtocol::decodeReply(line);
        QVERIFY(back);
        QCOMPARE(back->result, ControlResult::Nothing);
        QCOMPARE(back->message, reply.message);
        QCOMPARE(back->status.pausedUntil, until);
        QCOMPARE(back->status.pauseReason, PauseReason::Request);
        QCOMPARE(back->status.lastSentence, reply.status.lastSentence);
        // Comparing two QDateTime values compares instants, so the check above would pass even if
        // the offset were lost. The text shows that the local time and its +01:00 are kept.
        QVERIFY(ControlProtocol::statusJson(reply.status).contains("\"pausedUntil\":\"2026-12-22T14:30:00+01:00\""));
        // The newer reasons and what the window system can tell of the user's input come back too.
        for (PauseReason reason : {PauseReason::Away, PauseReason::DoNotDisturb, PauseReason::KeptAwake}) {
            ControlReply other{ControlResult::Done, {}, {}};
            other.status.running = true;
            other.status.pauseReason = reason;
            other.status.awayTold = false;
            const auto decoded = ControlProtocol::decodeReply(ControlProtocol::encodeReply(other));
            QVERIFY(decoded);
            QCOMPARE(decoded->status.pauseReason, reason);
            // False must stay distinct from unset: were it left out of the line as a default, it
            // would come back as an empty optional.
            QCOMPARE(decoded->status.awayTold, std::optional<bool>(false));
        }
        // Unlike the statuses in the loop, this one never had awayTold set, and its JSON must then
        // have no idleKnown key.
        QVERIFY(!ControlProtocol::statusJson(reply.status).contains("idleKnown"));
        // A refusal tells no status: it was not acted on, and knows none.
        const QByteArray refusal
            = ControlProtocol::encodeReply({ControlResult::Refused, QStringLiteral("request too long"), {}});
        QVERIFY2(!refusal.contains("\"status\"") && !refusal.contains("running"), refusal.constData());
        QCOMPARE(ControlProtocol::decodeReply(refusal)->result, ControlResult::Refused);
        // An unknown result word makes the whole reply unreadable instead of falling back to some
        // default result.
        QVERIFY(!ControlProtocol::decodeReply("{\"result\":\"maybe\"}\n"));
        QVERIFY(!ControlProtocol::decodeReply("not json\n"));
        // Numbers no messenger gives are no time at all, not a cast out of range.
        for (const char* next : {"1e300", "-5", "1e19"}) {
            // Only the odd number is dropped; the reply around it still decodes. 1e19 is just past
            // the largest qint64, about 9.2e18, and converting such a double to an integer is
            // undefined in C++.
            const auto odd = ControlProtocol::decodeReply(
                QByteArray("{\"result\":\"done\",\"status\":{\"running\":true,\"nextFlashInSeconds\":") + next
                + "}}\n");
            QVERIFY(odd);
            QVERIFY2(!odd->status.nextFlashMs, next);
        }
    }

    void statusText_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("reason");
        QTest::addColumn<qint64>("nextMs"); // -1: none coming
        QTest::addColumn<QString>("text");
        QTest::newRow("stopped") << false << int(PauseReason::None) << qint64(-1) << "stopped";
        QTest::newRow("a pause left from a run is no pause")
            << false << int(PauseReason::Request) << qint64(-1) << "stopped";
        // 1200 ms is 1.2 s and reads as 2 s; rounding up keeps a flash still to come from being
        // announced as 0 s away.
        QTest::newRow("running, seconds rounded up")
            << true << int(PauseReason::None) << qint64(1200) << "running, next flash in 2 s";
        QTest::newRow("outside the hours")
            << true << int(PauseReason::None) << qint64(-1) << "running, no flash at this time of day";
        QTest::newRow("paused today") << true << int(PauseReason::Request) << qint64(-1) << "paused until 14:30";
        QTest::newRow("locked") << true << int(PauseReason::Locked) << qint64(-1)
                                << "paused while the screen is locked";
        QTest::newRow("full screen") << true << int(PauseReason::FullScreen) << qint64(-1)
                                     << "paused over a full-screen window";
        QTest::newRow("away") << true << int(PauseReason::Away) << qint64(-1) << "paused while you are away";
        QTest::newRow("do not disturb") << true << int(PauseReason::DoNotDisturb) << qint64(-1)
                                        << "paused while do not disturb is on";
    }
    void statusText()
    {
        QFETCH(bool, running);
        QFETCH(int, reason);
        QFETCH(qint64, nextMs);
        QFETCH(QString, text);
        // The present moment is passed in, so the wording doesn't depend on when the test runs.
        const QDateTime now(QDate(2026, 12, 22), QTime(13, 0));
        MessengerStatus status;
        status.running = running;
        status.pauseReason = PauseReason(reason);
        // Set for every row, even the stopped and locked ones, which shows that the end time is
        // told only for a running messenger paused by request.
        status.pausedUntil = QDateTime(now.date(), QTime(14, 30));
        if (nextMs >= 0)
            status.nextFlashMs = nextMs;
        QCOMPARE(ControlProtocol::statusText(status, now), text);
        // Midnight is already the next day, so the text must name the date; an end on the same
        // day, such as 14:30, is told by its time alone.
        status.pausedUntil = QDateTime(now.date().addDays(1), QTime(0, 0));
        if (running && PauseReason(reason) == PauseReason::Request)
            QCOMPARE(ControlProtocol::statusText(status, now), QStringLiteral("paused until 2026-12-23 00:00"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Kind>("kind");
        QTest::addColumn<ControlAction>("action");
        QTest::addColumn<qint64>("pauseSeconds"); // the days for --stats
        using K = CommandLine::Kind;
        // Values are streamed in the order of the columns. Rows that give no action or seconds
        // keep the defaults, which the test doesn't compare for kinds such as BadUsage.
        const auto row = [](const char* name, QStringList args, K kind, ControlAction action = ControlAction::Status,
                             qint64 seconds = 0) { QTest::newRow(name) << args << kind << action << seconds; };
        row("nothing: the program", {}, K::Run);
        row("minimized: the program", {"--minimized"}, K::Run);
        row("start", {"--start"}, K::Command, ControlAction::Start);
        row("stop", {"--stop"}, K::Command, ControlAction::Stop);
        row("toggle", {"--toggle"}, K::Command, ControlAction::Toggle);
        row("pause", {"--pause", "90s"}, K::Command, ControlAction::Pause, 90);
        // A bare number counts as minutes here as well: 2 becomes 120 seconds.
        row("pause=", {"--pause=2"}, K::Command, ControlAction::Pause, 120);
        row("resume", {"--resume"}, K::Command, ControlAction::Resume);
        row("status as JSON", {"--status", "--json"}, K::Command, ControlAction::Status);
        row("help", {"--help"}, K::Help);
        row("version", {"--version"}, K::Version);
        row("two commands", {"--start", "--stop"}, K::BadUsage);
        row("pause without a duration", {"--pause"}, K::BadUsage);
        row("pause with a bad one", {"--pause", "later"}, K::BadUsage);
        row("json alone", {"--json"}, K::BadUsage);
        row("json with another command", {"--stop", "--json"}, K::BadUsage);
        row("a stray word", {"--toggle", "now"}, K::BadUsage);
        row("unknown", {"--quit"}, K::BadUsage);
        row("minimized with a command", {"--minimized", "--start"}, K::BadUsage);
        // Without --days the statistics cover 14 days; given, the number may run from 1 to 366,
        // both ends included in the rule the rows below test.
        row("stats: two weeks", {"--stats"}, K::Stats, ControlAction::Status, 14);
        row("stats of days as JSON", {"--stats", "--json", "--days", "3"}, K::Stats, ControlAction::Status, 3);
        row("stats of a year", {"--stats", "--days=366"}, K::Stats, ControlAction::Status, 366);
        row("stats of no day", {"--stats", "--days", "0"}, K::BadUsage);
        row("stats past a year", {"--stats", "--days", "367"}, K::BadUsage);
        row("stats of days in words", {"--stats", "--days", "week"}, K::BadUsage);
        // Qt's own number conversion accepts a leading space and a plus sign, so the parser has to
        // be stricter than a plain toInt for this row and the next.
        row("stats of days with a space", {"--stats", "--days", " 5"}, K::BadUsage);
        row("stats of days with a sign", {"--stats", "--days", "+5"}, K::BadUsage);
        row("days without stats", {"--status", "--days", "3"}, K::BadUsage);
        row("stats with a command", {"--stats", "--stop"}, K::BadUsage);
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Kind, kind);
        QFETCH(ControlAction, action);
        QFETCH(qint64, pauseSeconds);
        // The program's name goes first, as in argv, so that the row's arguments begin at the
        // second place.
        const CommandLine line = CommandLine::parse(QStringList{QStringLiteral("tavrinel-messenger")} + arguments);
        QCOMPARE(line.kind, kind);
        // The usage text has to be there whatever the kind, bad usage included.
        QVERIFY(line.helpText.startsWith(QStringLiteral("Usage: tavrinel-messenger")));
        if (kind == CommandLine::Kind::BadUsage)
            QVERIFY(!line.error.isEmpty());
        // The kind decides which fields mean something, so days and json are compared for Stats,
        // and the request for Command.
        if (kind == CommandLine::Kind::Stats) {
            QCOMPARE(line.statsDays, pauseSeconds);
            QCOMPARE(line.json, arguments.contains(QStringLiteral("--json")));
        }
        if (kind == CommandLine::Kind::Command) {
            QCOMPARE(line.request.action, action);
            QCOMPARE(line.request.pauseSeconds, pauseSeconds);
        }
    }
};

// No window is opened here, so an application object without a GUI is enough. The moc file is
// included below because a Q_OBJECT class defined in a .cpp needs its generated code in the same
// unit.
QTEST_GUILESS_MAIN(TestControl)
#include "test_control.moc"
