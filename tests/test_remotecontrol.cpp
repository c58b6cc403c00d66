// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/RemoteControl.h"
#include "rules/MessengerControl.h"

#include <QtTest>

namespace {

// A messenger as control from outside sees it.
class FakeMessenger final : public MessengerControl {
public:
    bool isRunning() const override { return running; }
    // A refused start returns before running is set, so the messenger stays stopped and the text
    // in startProblem travels back in the Result. An empty startProblem means the start succeeds.
    Result startNow() override
    {
        if (!startProblem.isEmpty())
            return Result::failure(startProblem);
        running = true;
        return Result::success();
    }
    // Stopping also drops the pause, which the row "stop ends a pause" relies on when it expects
    // no reason afterwards.
    void stop() override
    {
        running = false;
        reason = PauseReason::None;
    }
    // Only records the request: no timer runs, and a stopped messenger would take the pause too.
    // The row "pause, stopped" therefore fails if RemoteControl lets the call through.
    void pauseFor(qint64 seconds) override
    {
        pausedFor = seconds;
        reason = PauseReason::Request;
    }
    // Clears whatever reason is set, Locked included. That makes a wrongly forwarded resume
    // visible in the row "resume over a locked screen", where Locked has to survive.
    void resume() override { reason = PauseReason::None; }
    // Built afresh from the fields at each call, so a status taken before a request would not show
    // what the request changed.
    MessengerStatus status() const override
    {
        MessengerStatus status;
        status.running = running;
        status.pauseReason = reason;
        return status;
    }

    bool running = false;
    PauseReason reason = PauseReason::None;
    QString startProblem;
    qint64 pausedFor = 0;
};

} // namespace

// Each test gives a new FakeMessenger to a new RemoteControl, sends one request through handle(),
// then compares the reply with the fake's own fields. No state passes from one row to the next.
class TestRemoteControl : public QObject {
    Q_OBJECT
private slots:
    // Each request in each state: the reply, and the state it leaves.
    void requestTimesState_data()
    {
        // The enums travel as int columns and are cast back at the call; plain string literals in
        // the rows arrive as QString.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("state"); // stopped, running, paused, locked, refusing
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("runningAfter");
        QTest::addColumn<int>("reasonAfter");
        const int done = int(ControlResult::Done);
        const int nothing = int(ControlResult::Nothing);
        const int failed = int(ControlResult::Failed);
        const int none = int(PauseReason::None);
        const int request = int(PauseReason::Request);
        const int locked = int(PauseReason::Locked);
        const int start = int(ControlAction::Start);
        const int stop = int(ControlAction::Stop);
        const int toggle = int(ControlAction::Toggle);
        const int pause = int(ControlAction::Pause);
        const int resume = int(ControlAction::Resume);
        const int status = int(ControlAction::Status);
        QTest::newRow("start, stopped") << start << "stopped" << done << "" << true << none;
        // Starting twice counts as Done, while stopping a stopped messenger below is Nothing and
        // carries a message.
        QTest::newRow("start, running: done already") << start << "running" << done << "" << true << none;
        QTest::newRow("start that cannot be made")
            << start << "refusing" << failed << "Please enter your autosuggestion" << false << none;
        QTest::newRow("stop, running") << stop << "running" << done << "" << false << none;
        QTest::newRow("stop, stopped") << stop << "stopped" << nothing << "the messenger is stopped" << false << none;
        QTest::newRow("stop ends a pause") << stop << "paused" << done << "" << false << none;
        QTest::newRow("toggle, stopped") << toggle << "stopped" << done << "" << true << none;
        QTest::newRow("toggle, running") << toggle << "running" << done << "" << false << none;
        // Toggle on a stopped messenger is a start, so it fails with the same message as a refused
        // start.
        QTest::newRow("toggle that cannot start")
            << toggle << "refusing" << failed << "Please enter your autosuggestion" << false << none;
        QTest::newRow("pause, running") << pause << "running" << done << "" << true << request;
        QTest::newRow("pause, stopped") << pause << "stopped" << nothing << "the messenger is stopped" << false << none;
        QTest::newRow("resume, paused") << resume << "paused" << done << "" << true << none;
        QTest::newRow("resume, not paused")
            << resume << "running" << nothing << "the messenger is not paused on request" << true << none;
        QTest::newRow("resume over a locked screen")
            << resume << "locked" << nothing << "the messenger is not paused on request" << true << locked;
        // Neither running nor paused: the message about being stopped takes precedence over the
        // one about the pause.
        QTest::newRow("resume, stopped") << resume << "stopped" << nothing << "the messenger is stopped" << false
                                         << none;
        QTest::newRow("status changes nothing") << status << "paused" << done << "" << true << request;
    }
    void requestTimesState()
    {
        QFETCH(int, action);
        QFETCH(QString, state);
        QFETCH(int, result);
        QFETCH(QString, message);
        QFETCH(bool, runningAfter);
        QFETCH(int, reasonAfter);
        FakeMessenger messenger;
        // "refusing" is a stopped messenger too; it differs only in the startProblem set below.
        // The other states are running.
        messenger.running = state != QLatin1String("stopped") && state != QLatin1String("refusing");
        if (state == QLatin1String("paused"))
            messenger.reason = PauseReason::Request;
        if (state == QLatin1String("locked"))
            messenger.reason = PauseReason::Locked;
        if (state == QLatin1String("refusing"))
            messenger.startProblem = QStringLiteral("Please enter your autosuggestion");
        RemoteControl control(messenger);
        // Every action is sent with 900 seconds, but only a pause that is Done has the number
        // checked, at the end.
        const ControlReply reply = control.handle({static_cast<ControlAction>(action), 900});
        QCOMPARE(int(reply.result), result);
        QCOMPARE(reply.message, message);
        QCOMPARE(messenger.running, runningAfter);
        // Read from the fake itself, so a reply that merely claims the right state is not enough.
        QCOMPARE(int(messenger.reason), reasonAfter);
        // The reply carries the state as it is after the request.
        QCOMPARE(reply.status.running, runningAfter);
        if (action == int(ControlAction::Pause) && result == int(ControlResult::Done))
            QCOMPARE(messenger.pausedFor, qint64(900));
    }

    // Show reaches the outside as a signal and is Done even though this messenger is stopped.
    void showIsPassedOn()
    {
        FakeMessenger messenger;
        RemoteControl control(messenger);
        // The spy has to exist before handle() is called, since it counts only signals emitted
        // after its creation.
        QSignalSpy shown(&control, &RemoteControl::showRequested);
        QCOMPARE(control.handle({ControlAction::Show, 0}).result, ControlResult::Done);
        QCOMPARE(shown.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRemoteControl)
#include "test_remotecontrol.moc"
