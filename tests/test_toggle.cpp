/*
 * Drives ToggleMessenger through a real settings form and checks every visible effect: the running
 * state, the button, the timer, the saved file, message boxes and the indicator. Mode 1 is the
 * start from the button, which plays the launch messages; mode 2 is the start from the badge,
 * which skips them. Each test builds its own FormFixture and calls StartUp before the first
 * toggle, so no state passes from one test to the next. ModalWatcher and CaptionRecorder must
 * exist before the call they observe, since they record only what happens after that.
 */
#include "FormFixture.h"
#include "ModalWatcher.h"
#include "core/Toggle.h"
#include "indicator/frmStop.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// Records the launch-message line each time it is painted: the only way it reaches the screen.
class CaptionRecorder : public QObject {
public:
    explicit CaptionRecorder(QLabel* label)
        : m_label(label)
    {
        label->installEventFilter(this);
    }
    QStringList captions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Repeated paints of the same text count once, so the list holds the changes of the
        // caption, not the number of repaints. A text that is set and replaced between two paints
        // never appears here.
        if (watched == m_label && event->type() == QEvent::Paint
            && (captions.isEmpty() || captions.last() != m_label->text()))
            captions << m_label->text();
        // False passes the event on, so the label still paints itself.
        return false;
    }

private:
    QLabel* m_label;
};

// WindowText is the palette role a QLabel draws its text with.
QColor TextColor(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestToggle : public QObject {
    Q_OBJECT
private slots:
    void stateTable_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("runningAfter");
        QTest::addColumn<QString>("box");
        QTest::newRow("stopped, empty, mode 1") << false << 1 << "" << false << "Please enter your autosuggestion";
        QTest::newRow("stopped, empty, mode 2") << false << 2 << "" << false << "Please enter your autosuggestion";
        // Only a text of length zero is refused; three blanks start the messenger without a box.
        QTest::newRow("stopped, blanks are a text") << false << 2 << "   " << true << "";
        QTest::newRow("stopped, mode 1") << false << 1 << "Go" << true << "";
        QTest::newRow("stopped, mode 2") << false << 2 << "Go" << true << "";
        QTest::newRow("running, mode 1") << true << 1 << "Go" << false << "";
        QTest::newRow("running, mode 2") << true << 2 << "Go" << false << "";
        // The check for an empty text guards the start only, so a running messenger can be stopped
        // whatever the field holds.
        QTest::newRow("running, empty text still stops") << true << 1 << "" << false << "";
    }
    void stateTable()
    {
        QFETCH(bool, running);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(bool, runningAfter);
        QFETCH(QString, box);
        FormFixture f;
        f.form.StartUp();
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        // The running rows are started in mode 2 with the text StartUp left in the field. The file
        // that start saved is removed, so that a file found later can come only from the toggle
        // under test.
        if (running) {
            f.form.Toggler().ToggleMessenger(2);
            QFile::remove(f.path);
        }
        // An arbitrary mark: neither a start nor a stop may reset the tick count, so it must still
        // be 3 below.
        f.core.state.TickCount = 3;
        f.form.AutoSuggestion->setText(text);
        ModalWatcher boxes;
        CaptionRecorder launch(f.form.lblMsg);
        f.form.Toggler().ToggleMessenger(mode);

        QCOMPARE(f.core.state.Running, runningAfter);
        // The button names what the next press does, so it reads "Stop" while running.
        QCOMPARE(f.form.Action->text(), runningAfter ? QStringLiteral("Stop") : QStringLiteral("Start"));
        QCOMPARE(f.form.Timers().Timer1.isActive(), runningAfter);
        QCOMPARE(f.core.state.TickCount, qint16(3));
        QCOMPARE(boxes.texts, box.isEmpty() ? QStringList() : QStringList{box});
        // True only for a change from stopped to running. "stopped, mode 1" gives true, so a file
        // and the launch caption are expected; "running, mode 1" gives false, so a stop must
        // neither save nor play the messages.
        const bool started = !running && runningAfter;
        QCOMPARE(f.FileExists(), started);
        QCOMPARE(launch.captions.contains(QStringLiteral("Messenger Launched")), started && mode == 1);

        frmStop* indicator = f.form.Toggler().Indicator();
        QVERIFY(indicator); // the first use creates it, even when the start is refused
        if (box.isEmpty()) {
            QCOMPARE(indicator->lblStop->text(), runningAfter ? QStringLiteral("  STOP") : QStringLiteral("  START"));
            QCOMPARE(TextColor(indicator->lblStop), runningAfter ? QColor(255, 0, 0) : QColor(0, 255, 0));
            QVERIFY(indicator->isVisible());
        } else {
            // A refused start leaves the indicator created but hidden, still with its stopped
            // caption.
            QCOMPARE(indicator->lblStop->text(), QStringLiteral("  START"));
            QVERIFY(!indicator->isVisible());
        }
    }

    void startCopiesTheTextOnlyAtStart()
    {
        FormFixture f;
        f.form.StartUp();
        f.form.AutoSuggestion->setText(QStringLiteral("First"));
        f.form.Toggler().ToggleMessenger(2);
        // The message window has its own label, filled from the form's field at the moment of a
        // start.
        QLabel* message = f.form.MessageWindow().AutoSuggestion;
        QCOMPARE(message->text(), QStringLiteral("First"));
        QVERIFY(!f.form.MessageWindow().isEnabled());
        QCOMPARE(f.core.state.StartDate, f.clock.date);
        // An edit while running must not reach the message on show; it waits for the next start.
        f.form.AutoSuggestion->setText(QStringLiteral("Second"));
        QCOMPARE(message->text(), QStringLiteral("First"));
        f.form.Toggler().ToggleMessenger(2);
        // The clock moves three days while stopped, so the last comparison holds only if the
        // second start takes the date anew.
        f.clock.date = f.clock.date.addDays(3);
        f.form.Toggler().ToggleMessenger(2);
        QCOMPARE(message->text(), QStringLiteral("Second"));
        QCOMPARE(f.core.state.StartDate, f.clock.date);
    }

    void firstRunAppliesOnce()
    {
        FormFixture f; // no settings file
        f.form.StartUp();
        QVERIFY(f.core.state.FirstRun);
        // A choice in the combo box alone changes nothing that is applied. The first toggle of a
        // first run applies it, which turns index 0 into 3 seconds.
        f.form.ComboDelay->setCurrentIndex(0); // "3 sec", not applied
        f.form.Toggler().ToggleMessenger(2);
        QVERIFY(!f.core.state.FirstRun);
        QCOMPARE(f.core.applied.DelaySeconds, qint16(3));
        // The expected bytes are the defaults with one index changed from 1 to 0. The replacement
        // works on a copy, so DefaultFileBytes stays intact for the second comparison.
        QCOMPARE(f.FileBytes(), QByteArray(DefaultFileBytes).replace("\r\n1\r\n1\r\n", "\r\n0\r\n1\r\n"));

        f.form.Toggler().ToggleMessenger(2);
        // FirstRun is now cleared, so this choice stays unapplied through another start: the delay
        // remains 3 and the saved file still has index 0.
        f.form.ComboDelay->setCurrentIndex(25);
        f.form.Toggler().ToggleMessenger(2);
        QCOMPARE(f.core.applied.DelaySeconds, qint16(3));
        QCOMPARE(f.FileBytes(), QByteArray(DefaultFileBytes).replace("\r\n1\r\n1\r\n", "\r\n0\r\n1\r\n"));
    }

    void firstRunApplyHappensEvenWhenRefused()
    {
        FormFixture f;
        f.form.StartUp();
        f.form.ComboMs->setCurrentIndex(15);
        f.form.AutoSuggestion->clear();
        // The first-run apply comes before the check for an empty text, and the save after it.
        // That is why the refused start still sets 750 ms and clears FirstRun but writes no file.
        ModalWatcher boxes;
        f.form.Toggler().ToggleMessenger(1);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(!f.core.state.FirstRun);
        QCOMPARE(f.core.applied.DurationMs, qint16(750));
        QVERIFY(!f.FileExists());
    }

    void launchMessages()
    {
        FormFixture f;
        f.form.StartUp();
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        CaptionRecorder launch(f.form.lblMsg);
        int ticks = 0;
        QTimer probe;
        // With an event loop running, this timer would fire many times in the more than two
        // seconds of the launch. A count of 0 shows that the call blocks, so the captions must be
        // painted directly from within it.
        probe.setInterval(10);
        QObject::connect(&probe, &QTimer::timeout, [&] { ++ticks; });
        probe.start();
        QElapsedTimer clock;
        clock.start();
        f.form.Toggler().PlayLaunchMessages();
        const qint64 took = clock.elapsed();
        QCOMPARE(launch.captions,
            (QStringList{"Launching Messenger", "Launching Messenger.", "Launching Messenger..",
                "Launching Messenger...", "Messenger Launched", ""}));
        QCOMPARE(ticks, 0); // nothing else ran meanwhile
        // The lower bound proves that the pauses are really kept; the upper one leaves room for a
        // slow machine.
        QVERIFY2(took >= 2390 && took < 4000, qPrintable(QString::number(took)));
    }

    void pressesDuringTheLaunchAreDropped()
    {
        FormFixture f;
        f.form.StartUp();
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        f.form.Action->setFocus();
        // Queued now, handled only once the start has returned: as presses made during the launch.
        const QPoint centre = f.form.Action->rect().center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The event queue takes ownership of a posted event, hence the new. The buttons
            // argument is the state after the event: left held for the press, none for the
            // release.
            QCoreApplication::postEvent(f.form.Action,
                new QMouseEvent(type, QPointF(centre), f.form.Action->mapToGlobal(QPointF(centre)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
        }
        // The click runs the whole start before it returns, with the two posted events still
        // queued. If they were delivered to the button as usual afterwards, they would stop the
        // messenger again.
        f.form.Action->click();
        QCoreApplication::processEvents();
        QVERIFY(f.core.state.Running);
        QCOMPARE(f.form.Action->text(), QStringLiteral("Stop"));
        QVERIFY(f.form.Action->isEnabled());
        // Disabling a widget takes the focus from it, so the focus is checked as well as the
        // enabled state.
        QCOMPARE(f.form.focusWidget(), f.form.Action);
        // Afterwards a press stops it as usual.
        QTest::mouseClick(f.form.Action, Qt::LeftButton);
        QVERIFY(!f.core.state.Running);
    }

    void failedSaveStillStartsAndSaysSo()
    {
        FormFixture f;
        // A file where the settings folder should be: no folder can be made, whoever runs the test.
        QFile blocker(f.dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MessengerCore& core = f.core;
        // A second form on the same core, because the fixture's own form saves to a path that
        // works.
        SettingsForm form(core, f.dir.filePath("blocker/tavrinel.txt"));
        form.StartUp();
        ModalWatcher boxes;
        form.Toggler().ToggleMessenger(2);
        // A failed save is reported but does not undo the start.
        QVERIFY(core.state.Running);
        QVERIFY(form.Timers().Timer1.isActive());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith(QStringLiteral("The settings could not be saved to ")));
        QVERIFY(boxes.texts.first().contains(QDir::toNativeSeparators(f.dir.filePath("blocker/tavrinel.txt"))));
        QCOMPARE(boxes.titles.first(), QStringLiteral("Tavrinel Messenger"));
    }

    void unusableTimingIsRefused()
    {
        // The two -1 lines select no entry, which leaves the applied delay at 0, a value no start
        // can use.
        const QByteArray damaged = "\"x\"\r\n-1\r\n-1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n";
        FormFixture f(&damaged);
        f.form.StartUp();
        QCOMPARE(f.core.applied.DelaySeconds, qint16(0));
        ModalWatcher boxes;
        f.form.Toggler().ToggleMessenger(1);
        QVERIFY(!f.core.state.Running);
        QVERIFY(!f.form.Timers().Timer1.isActive());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains(QStringLiteral("Apply Changes")));
        // The refusal must not write over the damaged file.
        QCOMPARE(f.FileBytes(), damaged);
    }

    void keepMinimizedAfterStart_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("from the button") << 1;
        QTest::newRow("from the badge") << 2;
    }
    void keepMinimizedAfterStart()
    {
        QFETCH(int, mode);
        FormFixture f;
        f.form.StartUp();
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        f.form.CheckClose->setChecked(true);
        f.form.Toggler().ToggleMessenger(mode);
        QVERIFY(f.form.isMinimized());
    }

    void runningFlashesAtTheInterval()
    {
        FormFixture f;
        f.form.StartUp();
        f.form.ComboDelay->setCurrentIndex(0);
        f.form.Toggler().ToggleMessenger(2);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(f.form.MessageWindow().isVisible(), 10000);
        const qint64 first = clock.elapsed();
        // The message must also disappear by itself, without a further toggle.
        QTRY_VERIFY_WITH_TIMEOUT(!f.form.MessageWindow().isVisible(), 2000);
        // 4 ticks of 910 ms; generous for a loaded machine, exact figures are for the benchmark.
        QVERIFY2(first >= 3600 && first < 6000, qPrintable(QString::number(first)));
        f.form.Toggler().ToggleMessenger(2);
        QVERIFY(!f.form.Timers().Timer1.isActive());
    }
};

// The generated moc code is included below because the class with Q_OBJECT is defined in this
// source file.
QTEST_MAIN(TestToggle)
#include "test_toggle.moc"
