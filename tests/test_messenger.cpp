// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalWatcher.h"
#include "WindowFixture.h"
#include "control/RemoteControl.h"
#include "rules/SeenRecord.h"
#include "windows/Badge.h"
#include "windows/Messenger.h"
#include "windows/OptionsWindow.h"
#include "windows/SeenChart.h"

#include <QAction>
#include <QElapsedTimer>
#include <QtTest>
#include <cmath>

namespace {

// Records the launch-message line each time it is painted: the only way it reaches the screen.
class CaptionRecorder : public QObject {
public:
    // The label is borrowed and must outlive the calls that read it. The filter stays on until the
    // recorder is destroyed, when Qt takes it off, so a recorder made on the stack sees only the
    // paints that come after its own line.
    explicit CaptionRecorder(QLabel* label)
        : m_label(label)
    {
        label->installEventFilter(this);
    }
    // In the order painted, with neighbouring repeats merged. The same text can appear again later
    // if another came between.
    QStringList captions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A repaint with unchanged text, such as after an expose, adds nothing. An empty text is
        // recorded like any other, and a text replaced before a paint comes is never recorded.
        if (watched == m_label && event->type() == QEvent::Paint
            && (captions.isEmpty() || captions.last() != m_label->text()))
            captions << m_label->text();
        // Passing the event on lets the label still paint itself; true would swallow it and leave
        // the label blank.
        return false;
    }

private:
    QLabel* m_label;
};

// The WCAG contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        // Undoes the sRGB gamma, with a straight line near black and a power curve above it,
        // because luminance has to be summed from linear light.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the lighter one as numerator makes the order of arguments irrelevant and the result
    // at least 1. Black on white gives (1 + 0.05) / (0 + 0.05) = 21; the 0.05 also keeps black
    // from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textColor(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

// Each test, and each row of a table, builds its own WindowFixture, so no state passes between
// them. Mode 1 of toggle is the start from the button, with launch messages; mode 2 is the start
// from the badge, without them. Most timing is driven by setting the fixture's clock and calling
// dueTick by hand, so few tests have to wait in real time.
class TestMessenger : public QObject {
    Q_OBJECT
private slots:
    // The values in a row follow the order of the columns, and stateTable fetches them by these
    // names and types. An empty box means that no message box may appear.
    void stateTable_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("runningAfter");
        QTest::addColumn<QString>("box");
        QTest::newRow("stopped, empty, mode 1") << false << 1 << "" << false << "Please enter your autosuggestion";
        QTest::newRow("stopped, empty, mode 2") << false << 2 << "" << false << "Please enter your autosuggestion";
        // Only a text of no characters at all is refused; it is not trimmed first.
        QTest::newRow("stopped, blanks are a text") << false << 2 << "   " << true << "";
        QTest::newRow("stopped, mode 1") << false << 1 << "Go" << true << "";
        QTest::newRow("stopped, mode 2") << false << 2 << "Go" << true << "";
        QTest::newRow("running, mode 1") << true << 1 << "Go" << false << "";
        QTest::newRow("running, mode 2") << true << 2 << "Go" << false << "";
        // The check for an empty text belongs to starting, so it must not keep a running messenger
        // from being stopped.
        QTest::newRow("running, empty text still stops") << true << 1 << "" << false << "";
    }
    void stateTable()
    {
        QFETCH(bool, running);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(bool, runningAfter);
        QFETCH(QString, box);
        WindowFixture f;
        f.messenger.startUp();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Gets to the running state through a real start, which writes the settings file. Removing
        // that file lets the later check tell whether the toggle under test wrote one.
        if (running) {
            f.toggle(2);
            QFile::remove(f.path);
        }
        // An arbitrary mark: neither starting, stopping nor a refused start may reset the count,
        // so 3 must still be there afterwards.
        f.scheduler().setTickCount(3);
        f.sentenceEdit->setText(text);
        // The watcher and the recorder are made after the preparing toggle, so they hold only what
        // the tested one causes.
        ModalWatcher boxes;
        CaptionRecorder launch(f.launchCaption);
        f.toggle(mode);

        QCOMPARE(f.messenger.isRunning(), runningAfter);
        QCOMPARE(f.startStopButton->text(), runningAfter ? QStringLiteral("Stop") : QStringLiteral("Start"));
        QCOMPARE(f.scheduler().isStarted(), runningAfter);
        QCOMPARE(f.scheduler().tickCount(), qint16(3));
        QCOMPARE(boxes.texts, box.isEmpty() ? QStringList() : QStringList{box});
        // True only for the change from stopped to running. A stop or a refused start must leave
        // no file and show no launch message.
        const bool started = !running && runningAfter;
        QCOMPARE(f.fileExists(), started);
        QCOMPARE(launch.captions.contains(QStringLiteral("Messenger Launched")), started && mode == 1);

        Badge* indicator = f.messenger.badge();
        QVERIFY(indicator); // the first use creates it, even when the start is refused
        if (box.isEmpty()) {
            QCOMPARE(indicator->findChild<QLabel*>("badgeCaption")->text(),
                runningAfter ? QStringLiteral("  STOP") : QStringLiteral("  START"));
            QCOMPARE(textColor(indicator->findChild<QLabel*>("badgeCaption")),
                runningAfter ? QColor(255, 0, 0) : QColor(0, 255, 0));
            QVERIFY(indicator->isVisible());
        } else {
            // A refused start leaves the badge made but hidden, still with its stopped caption.
            QCOMPARE(indicator->findChild<QLabel*>("badgeCaption")->text(), QStringLiteral("  START"));
            QVERIFY(!indicator->isVisible());
        }
    }

    void aLongSentenceFromTheFileStaysWhole()
    {
        // The 80-character limit is for typing; a sentence written longer elsewhere is not cut.
        const QString longSentence = QString(100, QLatin1Char('x'));
        // Ten lines ending in CRLF, with the sentence in quotes on the first. The same bytes are
        // compared again after the start, so the layout has to match exactly what the program
        // writes.
        const QByteArray file = "\"" + longSentence.toLatin1()
            + "\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n";
        WindowFixture f(&file);
        f.messenger.startUp();
        QCOMPARE(f.sentenceEdit->text(), longSentence);
        f.sentenceEdit->setFocus();
        f.sentenceEdit->end(false);
        QTest::keyClick(f.sentenceEdit, Qt::Key_Y);
        QCOMPARE(f.sentenceEdit->text(), longSentence); // no typing past it
        f.toggle(2);
        QCOMPARE(f.messageLabel()->text(), longSentence);
        QCOMPARE(f.fileBytes(), file);
        // Once shortened, it cannot grow back past the typing limit.
        f.sentenceEdit->setSelection(0, 30);
        // The 30 selected characters go at once, leaving 100 - 30 = 70. Of the 20 typed next only
        // 10 fit, which ends at 80.
        QTest::keyClick(f.sentenceEdit, Qt::Key_Backspace);
        QCOMPARE(f.sentenceEdit->text().size(), 70);
        QTest::keyClicks(f.sentenceEdit, QString(20, QLatin1Char('y')));
        QCOMPARE(f.sentenceEdit->text().size(), 80);
    }

    void aPauseOnRequestHoldsFlashesAndStopEndsIt()
    {
        WindowFixture f;
        f.messenger.startUp();
        QList<QAction*> actions = f.messenger.pauseMenu().actions();
        QVERIFY(!actions.first()->isEnabled()); // nothing to pause while stopped
        f.toggle(2);
        QVERIFY(actions.first()->isEnabled());
        actions.first()->trigger(); // for 15 minutes
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::Request);
        // The end is worked out from the fixture's clock, not the system's: 12:00 plus 15 * 60
        // seconds is 12:15.
        QCOMPARE(f.messenger.status().pausedUntil, QDateTime(f.clock.date, f.clock.time.addSecs(15 * 60)));
        QCOMPARE(f.messenger.pause().text(), QStringLiteral("paused until 12:15"));
        // Paused is said in words too, and its dark amber stands out from the face (3:1 at least).
        const QColor amber = f.badgeCaption()->palette().color(QPalette::WindowText);
        QCOMPARE(amber, QColor(176, 96, 0));
        QVERIFY(contrast(amber, f.messenger.badge()->palette().color(QPalette::Window)) >= 3.0);
        // The tooltip and the accessible description give the time in the user's locale, while the
        // pause's own text above is fixed as 12:15.
        const QString until = QLocale().toString(QTime(12, 15), QLocale::ShortFormat);
        QVERIFY(f.messenger.badge()->toolTip().contains(QStringLiteral("paused until ") + until));
        QCOMPARE(f.messenger.badge()->accessibleName(), QStringLiteral("Stop the flashes"));
        QCOMPARE(
            f.messenger.badge()->accessibleDescription(), QStringLiteral("Tavrinel Messenger: paused until ") + until);
        f.scheduler().dueTick();
        QVERIFY(!f.bar().isVisible());
        // Its time comes: the next due tick flashes again.
        f.clock.time = f.clock.time.addSecs(15 * 60);
        // The clock now stands exactly at the end of the pause, so this also checks that the end
        // itself no longer counts as paused.
        f.scheduler().dueTick();
        QVERIFY(f.bar().isVisible());
        QCOMPARE(f.messenger.status().pauseReason, PauseReason::None);
        // Takes the flash off the screen, so that a visible bar further down can only come from a
        // new one.
        f.scheduler().pacer().hideNow();
        f.messenger.pause().pauseUntilTomorrow();
        QCOMPARE(f.messenger.pause().text(),
            QStringLiteral("paused until %1 00:00").arg(f.clock.date.addDays(1).toString(Qt::ISODate)));
        f.toggle(2); // Stop ends the pause
        QCOMPARE(f.messenger.pause().reason(), PauseReason::None);
        // The clock has not moved on to tomorrow, so the flash after this start shows that the
        // pause was dropped and did not just run out.
        f.toggle(2);
        f.scheduler().dueTick();
        QVERIFY(f.bar().isVisible());
    }

    // Each flash on screen is counted once, in its file at once, and the options window's page
    // says it; a flash held back by a pause is not counted.
    void flashesSeenAreCounted()
    {
        WindowFixture f;
        // Kept in the fixture's temporary folder and on its clock, so the day counted is the one
        // the test asks about.
        SeenRecord record(f.dir.filePath(QStringLiteral("state/seen.txt")), f.clock);
        record.load();
        f.messenger.setSeenRecord(&record);
        f.messenger.startUp();
        f.toggle(2);
        for (int flash = 1; flash <= 2; ++flash) {
            f.scheduler().dueTick();
            QVERIFY(f.bar().isVisible() && !f.bar().text().isEmpty());
            // Retried because the count may arrive only once the event loop runs. The flash is
            // hidden afterwards so that the next round begins with an empty screen.
            QTRY_COMPARE(record.counts().countOn(f.clock.date), flash);
            f.scheduler().pacer().hideNow();
        }
        f.messenger.pause().pauseFor(60);
        f.scheduler().dueTick();
        QVERIFY(!f.bar().isVisible());
        // Gives a wrongly made count time to arrive; compared at once, 2 would pass even if a
        // third were on its way.
        QTest::qWait(50);
        QCOMPARE(record.counts().countOn(f.clock.date), 2);
        // Read afresh from the file, apart from the record in memory, to show that the counts are
        // written while the program runs and not only at its end.
        const SeenCounts onDisk = SeenRecord::read(record.path());
        QCOMPARE(onDisk.countOn(f.clock.date), 2);
        QCOMPARE(onDisk.mostShown(f.clock.date, 1, 1).value(0).sentence, f.bar().text());

        f.messenger.preferences().showWindow();
        OptionsWindow* window = f.messenger.preferences().window();
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("seenTodayLabel"))->text(),
            QStringLiteral("Seen today: 2 flashes"));
        const auto* chart = window->findChild<SeenChart*>(QStringLiteral("seenChart"));
        QCOMPARE(chart->days().size(), OptionsWindow::SeenDays);
        QCOMPARE(chart->days().last().count, 2);
        // The options window stays open here: its chart has to go from 2 to 3 by itself, without
        // being shown again.
        f.messenger.pause().resume();
        f.scheduler().dueTick();
        QTRY_COMPARE(chart->days().last().count, 3);
        f.scheduler().pacer().hideNow();
    }

    void startCopiesTheTextOnlyAtStart()
    {
        WindowFixture f;
        f.messenger.startUp();
        f.sentenceEdit->setText(QStringLiteral("First"));
        f.toggle(2);
        QLabel* message = f.messageLabel();
        QCOMPARE(message->text(), QStringLiteral("First"));
        QVERIFY(!f.bar().isEnabled());
        QCOMPARE(f.scheduler().startDate(), f.clock.date);
        f.sentenceEdit->setText(QStringLiteral("Second"));
        // The running message keeps the text it was started with; the edit is picked up by the
        // next start, together with that day's date.
        QCOMPARE(message->text(), QStringLiteral("First"));
        f.toggle(2);
        f.clock.date = f.clock.date.addDays(3);
        f.toggle(2);
        QCOMPARE(message->text(), QStringLiteral("Second"));
        QCOMPARE(f.scheduler().startDate(), f.clock.date);
    }

    void firstRunAppliesOnce()
    {
        WindowFixture f; // no settings file
        f.messenger.startUp();
        QVERIFY(f.messenger.isFirstRun());
        f.intervalList->setCurrentIndex(0); // "3 sec", not applied
        f.toggle(2);
        QVERIFY(!f.messenger.isFirstRun());
        QCOMPARE(f.messenger.settings().intervalSeconds, qint16(3));
        // The file holds the position in the list, 0, while the settings hold the 3 seconds it
        // stands for. The other lines keep their defaults.
        QCOMPARE(f.fileBytes(), QByteArray(DefaultFileBytes).replace("\r\n1\r\n1\r\n", "\r\n0\r\n1\r\n"));

        f.toggle(2);
        // No longer the first run, so a choice that was not applied is ignored: the start keeps 3
        // seconds and the file stays the same.
        f.intervalList->setCurrentIndex(25);
        f.toggle(2);
        QCOMPARE(f.messenger.settings().intervalSeconds, qint16(3));
        QCOMPARE(f.fileBytes(), QByteArray(DefaultFileBytes).replace("\r\n1\r\n1\r\n", "\r\n0\r\n1\r\n"));
    }

    void firstRunApplyHappensEvenWhenRefused()
    {
        WindowFixture f;
        f.messenger.startUp();
        f.displayTimeList->setCurrentIndex(15);
        // Makes the start fail on the empty sentence. The choice is still taken into the settings
        // in memory and the first run is over, but nothing is written to disk.
        f.sentenceEdit->clear();
        ModalWatcher boxes;
        f.toggle(1);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(!f.messenger.isFirstRun());
        QCOMPARE(f.messenger.settings().displayTimeMs, qint16(750));
        QVERIFY(!f.fileExists());
    }

    void launchMessages()
    {
        WindowFixture f;
        f.messenger.startUp();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        CaptionRecorder launch(f.launchCaption);
        // Stands for requests from outside: they are answered during the launch, while the
        // scheduler's tick cannot come.
        int answered = 0;
        bool tickCould = false;
        RemoteControl control(f.messenger);
        QTimer probe;
        probe.setInterval(10);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (control.handle({ControlAction::Status, 0}).result == ControlResult::Done)
                ++answered;
            // Once true it stays true, so even a single moment of running during the launch is
            // caught.
            tickCould = tickCould || f.scheduler().isStarted() || f.messenger.isRunning();
        });
        // The timer can fire during the launch only if playLaunchMessages lets events through
        // while it waits. At 10 ms over about 2400 ms some 240 answers are possible; asking for
        // more than 100 leaves room for a slow machine.
        probe.start();
        QElapsedTimer clock;
        clock.start();
        f.messenger.playLaunchMessages();
        const qint64 took = clock.elapsed();
        QCOMPARE(launch.captions,
            (QStringList{"Launching Messenger", "Launching Messenger.", "Launching Messenger..",
                "Launching Messenger...", "Messenger Launched", ""}));
        QVERIFY2(answered > 100, qPrintable(QString::number(answered)));
        QVERIFY(!tickCould);
        QVERIFY2(took >= 2390 && took < 4000, qPrintable(QString::number(took)));
    }

    void pressesDuringTheLaunchAreDropped()
    {
        WindowFixture f;
        f.messenger.startUp();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.startStopButton->setFocus();
        // Queued now, handled only once the start has returned: as presses made during the launch.
        const QPoint centre = f.startStopButton->rect().center();
        // Qt's event queue takes ownership of posted events, hence the bare new. A release carries
        // the buttons still held, which is none.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(f.startStopButton,
                new QMouseEvent(type, QPointF(centre), f.startStopButton->mapToGlobal(QPointF(centre)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
        }
        // Returns only after the whole launch. If the queued press and release were still to reach
        // the button after that, they would stop the messenger again, and the check that it is
        // running would fail.
        f.startStopButton->click();
        QCoreApplication::processEvents();
        QVERIFY(f.messenger.isRunning());
        QCOMPARE(f.startStopButton->text(), QStringLiteral("Stop"));
        QVERIFY(f.startStopButton->isEnabled());
        QCOMPARE(f.window.focusWidget(), f.startStopButton);
        // Afterwards a press stops it as usual.
        QTest::mouseClick(f.startStopButton, Qt::LeftButton);
        QVERIFY(!f.messenger.isRunning());
    }

    void failedSaveStillStartsAndSaysSo()
    {
        WindowFixture f(nullptr, "blocker/tavrinel.txt");
        // A file where the settings folder should be: no folder can be made, whoever runs the test.
        QFile blocker(f.dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.messenger.startUp();
        ModalWatcher boxes;
        f.toggle(2);
        // A failed save is reported in one box but does not hold back the start.
        QVERIFY(f.messenger.isRunning());
        QVERIFY(f.scheduler().isStarted());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith(QStringLiteral("The settings could not be saved to ")));
        QVERIFY(boxes.texts.first().contains(QDir::toNativeSeparators(f.dir.filePath("blocker/tavrinel.txt"))));
        QCOMPARE(boxes.titles.first(), QStringLiteral("Tavrinel Messenger"));
    }

    void unusableTimingIsRefused()
    {
        const QByteArray damaged = "\"x\"\r\n-1\r\n-1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n";
        WindowFixture f(&damaged);
        f.messenger.startUp();
        // The -1 in the file is read as an interval of 0, which the start then refuses. The file
        // is left as it was, so the damage is not overwritten with other values.
        QCOMPARE(f.messenger.settings().intervalSeconds, qint16(0));
        ModalWatcher boxes;
        f.toggle(1);
        QVERIFY(!f.messenger.isRunning());
        QVERIFY(!f.scheduler().isStarted());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains(QStringLiteral("Apply Changes")));
        QCOMPARE(f.fileBytes(), damaged);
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
        WindowFixture f;
        f.messenger.startUp();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Ticked before the toggle because it is the start that minimizes the window. The window
        // has to be on screen first for the change to mean anything.
        f.keepMinimizedBox->setChecked(true);
        f.toggle(mode);
        QVERIFY(f.window.isMinimized());
    }

    void runningFlashesAtTheInterval()
    {
        WindowFixture f;
        f.messenger.startUp();
        // Position 0 is 3 seconds. It need not be applied, because the first start of a first run
        // takes over what the lists show.
        f.intervalList->setCurrentIndex(0);
        f.toggle(2);
        QElapsedTimer clock;
        clock.start();
        // Real time and the real timer here. Three ticks make 2730 ms, short of the 3 seconds; the
        // fourth comes at 3640 ms, just above the lower bound of 3600.
        QTRY_VERIFY_WITH_TIMEOUT(f.bar().isVisible(), 10000);
        const qint64 first = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(!f.bar().isVisible(), 2000);
        // 4 ticks of 910 ms; generous for a loaded machine, exact figures are for the benchmark.
        QVERIFY2(first >= 3600 && first < 6000, qPrintable(QString::number(first)));
        f.toggle(2);
        QVERIFY(!f.scheduler().isStarted());
    }
};

// These tests show widgets, so they need a full application object with a display platform, not
// the GUI-less main.
QTEST_MAIN(TestMessenger)
#include "test_messenger.moc"
