// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalWatcher.h"
#include "Version.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QtTest>

// Checks the settings window's look and behaviour on real widgets, from construction through
// start-up, applying and saving. Every test builds its own WindowFixture, with or without a
// settings file in place, and so starts from a fresh window. The tests keep three stages apart:
// what the controls show, what apply() copies into the messenger's settings, and what save()
// writes to the file. A ModalWatcher collects the message boxes raised while it lives, so it has
// to be created before the step whose warnings are counted.
class TestSettingsWindow : public QObject {
    Q_OBJECT
private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Compared with QWidget::geometry(), which is relative to the parent. Giving a control
        // another parent therefore changes its numbers even if it stays in the same place on the
        // screen.
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        // Positions inside the window, or inside the frame that holds the control.
        QTest::newRow("titleLabel") << "titleLabel"
                                    << "Tavrinel Messenger" << QRect(86, 16, 337, 41) << 24.0 << true;
        QTest::newRow("subtitleLabel") << "subtitleLabel"
                                       << "Helping you make a gradual change" << QRect(94, 56, 321, 25) << 13.5
                                       << false;
        QTest::newRow("helpButton") << "helpButton"
                                    << "Help" << QRect(6, 6, 55, 28) << 8.25 << false;
        // The blank at the end is part of the title and is compared with it, as in "Settings ",
        // "Show every " and "For ".
        QTest::newRow("sentenceFrame") << "sentenceFrame"
                                       << "Your Autosuggestion " << QRect(54, 96, 401, 73) << 8.25 << false;
        // Relative to sentenceFrame, which starts at (54, 96): in the window the button is at
        // (366, 144).
        QTest::newRow("fontButton") << "fontButton"
                                    << "Set Font" << QRect(312, 48, 73, 17) << 8.25 << false;
        QTest::newRow("readySentenceButton")
            << "readySentenceButton"
            << "Randomly generate positive suggestions" << QRect(16, 48, 289, 17) << 8.25 << false;
        QTest::newRow("sentenceEdit") << "sentenceEdit"
                                      << "Tavrinel Messages Are Helpful" << QRect(70, 112, 369, 28) << 12.0 << true;
        QTest::newRow("scheduleFrame") << "scheduleFrame"
                                       << "Settings " << QRect(56, 200, 401, 241) << 8.25 << false;
        QTest::newRow("intervalLabel") << "intervalLabel"
                                       << "Show every " << QRect(32, 24, 73, 17) << 9.75 << false;
        QTest::newRow("displayTimeLabel") << "displayTimeLabel"
                                          << "For " << QRect(208, 24, 25, 17) << 9.75 << false;
        QTest::newRow("toLabel") << "toLabel"
                                 << "To" << QRect(208, 72, 25, 25) << 9.75 << false;
        QTest::newRow("positionLabel") << "positionLabel"
                                       << "Message position" << QRect(32, 112, 121, 25) << 9.75 << false;
        QTest::newRow("keepMinimizedBox")
            << "keepMinimizedBox"
            << "Keep this window minimized when active" << QRect(30, 162, 333, 28) << 9.75 << false;
        QTest::newRow("defaultsButton") << "defaultsButton"
                                        << "Set Defaults" << QRect(112, 208, 81, 25) << 8.25 << false;
        QTest::newRow("applyButton") << "applyButton"
                                     << "Apply Changes" << QRect(200, 208, 81, 25) << 8.25 << false;
        // The lists lie over scheduleFrame but are children of the window, so these are window
        // positions: 171 here is 115 from the frame's left edge at 56. The text is empty because
        // controls() reads none from a combo box.
        QTest::newRow("intervalList") << "intervalList"
                                      << "" << QRect(171, 224, 81, 21) << 8.25 << false;
        QTest::newRow("displayTimeList") << "displayTimeList"
                                         << "" << QRect(288, 224, 81, 21) << 8.25 << false;
        QTest::newRow("wholeDayOption") << "wholeDayOption"
                                        << "Throughout the whole day" << QRect(88, 256, 209, 17) << 9.75 << false;
        QTest::newRow("hourWindowOption") << "hourWindowOption"
                                          << "From" << QRect(88, 272, 81, 25) << 9.75 << false;
        QTest::newRow("fromHourList") << "fromHourList"
                                      << "" << QRect(171, 272, 81, 21) << 8.25 << false;
        QTest::newRow("toHourList") << "toHourList"
                                    << "" << QRect(288, 272, 81, 21) << 8.25 << false;
        QTest::newRow("positionList") << "positionList"
                                      << "" << QRect(208, 312, 201, 21) << 8.25 << false;
        QTest::newRow("restartNextDayBox")
            << "restartNextDayBox"
            << "Automatically restart on the next day" << QRect(87, 345, 281, 17) << 9.75 << false;
        QTest::newRow("launchCaption") << "launchCaption"
                                       << "" << QRect(170, 448, 169, 17) << 9.75 << true;
        QTest::newRow("startStopButton") << "startStopButton"
                                         << "Start" << QRect(214, 472, 81, 33) << 9.75 << true;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        QFETCH(double, points);
        QFETCH(bool, bold);
        WindowFixture f;
        // The table's fonts are those after fillLists(), which also styles the sentence box: its
        // text is blue in window(), where the lists are not filled, and red in
        // initListsLeavesNoSelection().
        f.window.fillLists();
        // Looks the control up by object name through all levels, so controls inside the frames
        // are found too. Renaming an object breaks its row.
        auto* w = f.window.findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
        // pointSizeF() keeps sizes such as 8.25 and 9.75, which pointSize() would round to whole
        // points.
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
        QString shown;
        // The casts sort the control by the class that holds its text. QAbstractButton covers push
        // buttons, option buttons and check boxes alike.
        if (auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            shown = edit->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            shown = frame->title();
        // For a list, shown is still a null string here; QString treats null and empty as equal,
        // so it matches "".
        QCOMPARE(shown, text);
    }

    void window()
    {
        // Neither fillLists() nor startUp() is called, so the checks below see the window as
        // constructed: blue text and "From" selected, not the default of the whole day.
        WindowFixture f;
        QWidget& form = f.window;
        QCOMPARE(form.windowTitle(), QStringLiteral("Tavrinel Messenger v") + QLatin1String(ProgramVersion));
        QCOMPARE(form.size(), QSize(509, 513));
        // Equal minimum and maximum sizes keep the user from resizing the window, which the fixed
        // positions rely on.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(f.subtitleLabel->font().italic(), true);
        QCOMPARE(f.sentenceEdit->maxLength(), 80);
        QCOMPARE(f.sentenceEdit->toolTip(), QStringLiteral("Your autosuggestion here"));
        QCOMPARE(f.sentenceEdit->palette().color(QPalette::Text), QColor(0, 0, 255));
        QVERIFY(f.hourWindowOption->isChecked());
        QVERIFY(!f.wholeDayOption->isChecked());
        QVERIFY(f.restartNextDayBox->isChecked());
        QVERIFY(!f.keepMinimizedBox->isChecked());
        for (QComboBox* list : {f.intervalList, f.displayTimeList, f.fromHourList, f.toHourList, f.positionList})
            QVERIFY(!list->isEditable());
        // The frame's controls belong to the frame, the lists and options to the window.
        QCOMPARE(f.fontButton->parentWidget(), f.sentenceFrame);
        QCOMPARE(f.applyButton->parentWidget(), f.scheduleFrame);
        QCOMPARE(f.wholeDayOption->parentWidget(), &form);
        QCOMPARE(f.toHourList->parentWidget(), &form);
    }

    void optionButtonsAreOneGroup()
    {
        WindowFixture f;
        // "From" is selected at first, so this click makes a real change; the second click then
        // tests the other direction.
        f.wholeDayOption->click();
        QVERIFY(!f.hourWindowOption->isChecked());
        f.hourWindowOption->click();
        QVERIFY(!f.wholeDayOption->isChecked());
    }

    void keyboardOrderAndFirstFocus()
    {
        WindowFixture f;
        QWidget& form = f.window;
        // With no file, start-up selects the whole day. Tab stops at the selected button of an
        // option group, which is why the list below names wholeDayOption and not hourWindowOption.
        f.messenger.startUp();
        form.show();
        // Key presses are sent to the focus widget, and there is none until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), f.sentenceEdit);
        // The order begins after the sentence box, which has the first focus, and ends with it
        // again: fifteen presses make one full round.
        const QList<QWidget*> expected{f.intervalList, f.displayTimeList, f.fromHourList, f.toHourList, f.positionList,
            f.startStopButton, f.restartNextDayBox, f.wholeDayOption, f.keepMinimizedBox, f.defaultsButton,
            f.applyButton, f.readySentenceButton, f.fontButton, f.helpButton, f.sentenceEdit};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // With "From" selected, that button takes the option buttons' place in the order.
        f.hourWindowOption->setChecked(true);
        // Starts from the control just before the option buttons, so that one Tab shows which of
        // them takes the place.
        f.restartNextDayBox->setFocus();
        QTest::keyClick(f.restartNextDayBox, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.hourWindowOption);
    }

    void initListsLeavesNoSelection()
    {
        WindowFixture f;
        ModalWatcher boxes;
        f.window.fillLists();
        QCOMPARE(f.intervalList->count(), 26);
        QCOMPARE(f.displayTimeList->count(), 16);
        QCOMPARE(f.fromHourList->count(), 24);
        QCOMPARE(f.toHourList->count(), 24);
        QCOMPARE(f.positionList->count(), 6);
        // Qt selects the first entry when items are added to an empty combo box, so fillLists()
        // has to clear the selection again afterwards.
        for (QComboBox* list : {f.intervalList, f.displayTimeList, f.fromHourList, f.toHourList, f.positionList})
            QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(f.intervalList->itemText(8), QStringLiteral("1.5 min"));
        QCOMPARE(f.fromHourList->itemText(2), QStringLiteral("02:00 H"));
        // The initial styles: bold red text box, 14 pt bold red on white message.
        QCOMPARE(f.sentenceEdit->palette().color(QPalette::Text), QColor(255, 0, 0));
        QVERIFY(f.sentenceEdit->font().bold());
        f.bar().applyInitialStyle();
        QLabel* message = f.messageLabel();
        QCOMPARE(message->font().pointSize(), 14);
        QVERIFY(message->font().bold());
        // family() returns the requested name, so this holds even where the font is not installed.
        QCOMPARE(message->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(message->palette().color(QPalette::Window), QColor(255, 255, 255));
        // Styling the message must not bring it onto the screen.
        QVERIFY(!f.bar().isVisible());
        QVERIFY(boxes.texts.isEmpty());
    }

    void setDefaultsNeverWarnsNorApplies()
    {
        WindowFixture f;
        ModalWatcher boxes;
        f.window.fillLists();
        // setDefaults() changes the controls alone. The comparison with this copy fails if it also
        // applies them, and the check for a file fails if it saves.
        const AppliedSettings before = f.messenger.settings();
        f.window.setDefaults();
        QCOMPARE(f.intervalList->currentText(), QStringLiteral("5 sec"));
        QCOMPARE(f.displayTimeList->currentText(), QStringLiteral("50 ms"));
        QVERIFY(f.wholeDayOption->isChecked());
        QVERIFY(!f.hourWindowOption->isChecked());
        QCOMPARE(f.fromHourList->currentText(), QStringLiteral("08:00 H"));
        QCOMPARE(f.toHourList->currentText(), QStringLiteral("18:00 H"));
        QCOMPARE(f.positionList->currentText(), QStringLiteral("Screen Center"));
        QVERIFY(f.restartNextDayBox->isChecked());
        QVERIFY(!f.keepMinimizedBox->isChecked());
        QVERIFY(f.messenger.settings() == before);
        QVERIFY(!f.fileExists());
        // From a state where From lies after To, too.
        f.fromHourList->setCurrentIndex(0);
        f.toHourList->setCurrentIndex(5);
        f.fromHourList->setCurrentIndex(20);
        // From stands at 20 and the default To is 18. Setting To while From is still at 20 would
        // warn, so setDefaults() has to avoid that state on its way to 8 and 18.
        f.window.setDefaults();
        QVERIFY(boxes.texts.isEmpty());
    }

    void applySettings()
    {
        WindowFixture f;
        f.window.fillLists();
        f.window.setDefaults();
        f.intervalList->setCurrentIndex(25);
        f.displayTimeList->setCurrentIndex(15);
        f.keepMinimizedBox->setChecked(true);
        f.restartNextDayBox->setChecked(false);
        QVERIFY(f.messenger.apply());
        // The settings hold both the chosen index and the value looked up for it: entry 25 is 600
        // seconds, entry 15 of the other list is 750 ms.
        QCOMPARE(f.messenger.settings().intervalSeconds, qint16(600));
        QCOMPARE(f.messenger.settings().displayTimeMs, qint16(750));
        QCOMPARE(f.messenger.settings().intervalIndex, qint16(25));
        QVERIFY(f.messenger.settings().wholeDay);
        QVERIFY(!f.messenger.settings().hourWindow);
        QCOMPARE(f.messenger.settings().toHourIndex, qint16(18));
        QVERIFY(f.messenger.settings().keepMinimized);
        QVERIFY(!f.messenger.settings().restartNextDay);

        // Without a selection, the fields are copied and the looked-up values stay as they were.
        f.displayTimeList->setCurrentIndex(-1);
        f.intervalList->setCurrentIndex(0);
        // A failed apply() is not undone: the delay becomes entry 0 with its 3 seconds, although
        // the display time has no selection and keeps its 750 ms.
        QVERIFY(!f.messenger.apply());
        QCOMPARE(f.messenger.settings().intervalIndex, qint16(0));
        QCOMPARE(f.messenger.settings().intervalSeconds, qint16(3));
        QCOMPARE(f.messenger.settings().displayTimeIndex, qint16(-1));
        QCOMPARE(f.messenger.settings().displayTimeMs, qint16(750));
        f.intervalList->setCurrentIndex(-1);
        QVERIFY(!f.messenger.apply());
        // Still 3, from the apply() before: with no delay selected there is nothing to look up.
        QCOMPARE(f.messenger.settings().intervalSeconds, qint16(3));
    }

    void endTimeCheckOnArrowKeys()
    {
        WindowFixture f;
        f.window.fillLists();
        f.fromHourList->setCurrentIndex(20);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        {
            // This watcher ends with the block, so the warning for the first choice, 0 against a
            // start of 20, is not counted in the loop below.
            ModalWatcher boxes;
            f.toHourList->setCurrentIndex(0);
            QCOMPARE(boxes.texts.size(), 1);
        }
        ModalWatcher boxes;
        for (int step = 1; step <= 22; ++step) {
            // An open message box takes the focus, so the list gets it back before every key
            // press.
            f.toHourList->setFocus();
            QTest::keyClick(f.toHourList, Qt::Key_Down);
            QCOMPARE(f.toHourList->currentIndex(), step);
            // The end hour must be later than the start hour of 20. Steps 1 to 20 each add a
            // warning, steps 21 and 22 add none, so the count stops at 20.
            QCOMPARE(boxes.texts.size(), std::min(step, 20));
        }
        QCOMPARE(boxes.texts.first(), QStringLiteral("Ending time can not be earlier than start time"));
        QCOMPARE(boxes.titles.first(), QStringLiteral("Tavrinel Messenger"));
        QCOMPARE(boxes.buttonCounts.first(), 1);
        QCOMPARE(boxes.icons.first(), QMessageBox::NoIcon);
        // The choice stays; a change of the start hour runs no check.
        f.fromHourList->setCurrentIndex(23);
        QCOMPARE(boxes.texts.size(), 20);
        QCOMPARE(f.toHourList->currentIndex(), 22);
    }

    void endTimeCheckSameHour()
    {
        WindowFixture f;
        f.window.fillLists();
        f.fromHourList->setCurrentIndex(8);
        ModalWatcher boxes;
        // The same hour already counts as too early: 8 against 8 warns, 9 against 8 does not.
        f.toHourList->setCurrentIndex(8);
        QCOMPARE(boxes.texts.size(), 1);
        f.toHourList->setCurrentIndex(9);
        QCOMPARE(boxes.texts.size(), 1);
    }

    void keepMinimizedRule()
    {
        WindowFixture f;
        f.messenger.startUp();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.window.minimizeIfKeptMinimized();
        QVERIFY(!f.window.isMinimized());
        // The box itself counts, applied or not, also when no message may show.
        f.keepMinimizedBox->setChecked(true);
        {
            ModalWatcher boxes; // the end-time warning
            // A window from 0 to 0 leaves no hour in which a message may show. The end-time check
            // warns about it, but apply() still accepts it.
            f.hourWindowOption->setChecked(true);
            f.fromHourList->setCurrentIndex(0);
            f.toHourList->setCurrentIndex(0);
            QVERIFY(f.messenger.apply());
        }
        // Called directly, so the test need not wait for the delay to pass. The window is
        // minimized although the bar stays hidden.
        f.scheduler().dueTick();
        QVERIFY(f.window.isMinimized());
        QVERIFY(!f.bar().isVisible());
    }

    void startUp_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Tells a missing file from an empty one. Both are first runs, but start-up must not
        // create the first nor fill the second.
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("lists"); // delay, ms, from, to, pos
        QTest::addColumn<bool>("wholeDay");
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<int>("warnings");

        const QList<int> defaults{1, 1, 8, 18, 0};
        // The state fillLists() leaves; it remains when no value from the file reaches the lists.
        const QList<int> none{-1, -1, -1, -1, -1};
        QTest::newRow("no file") << QByteArray() << false << "Tavrinel Messages Are Helpful" << defaults << true << true
                                 << 0;
        QTest::newRow("empty file") << QByteArray() << true << "Tavrinel Messages Are Helpful" << defaults << true
                                    << true << 0;
        QTest::newRow("valid file") << QByteArray(
            "\"Be calm, be kind\"\r\n7\r\n3\r\n#FALSE#\r\n#TRUE#\r\n9\r\n17\r\n4\r\n"
            "#FALSE#\r\n#TRUE#\r\n") << true
                                    << "Be calm, be kind" << QList<int>{7, 3, 9, 17, 4} << false << false << 0;
        // None of the three values before the cut is shown: the text stays at the initial sentence
        // and the lists stay without a selection. A file has to be well formed to its tenth value
        // before its settings reach the window.
        QTest::newRow("cut after line 3") << QByteArray("\"x\"\r\n7\r\n3\r\n") << true
                                          << "Tavrinel Messages Are Helpful" << none << false << false << 0;
        // The end hour equals the start hour, so the usual check warns once, yet both hours are
        // kept as read.
        QTest::newRow("end hour not after start")
            << QByteArray("\"x\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n12\r\n12\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << true
            << "x" << QList<int>{1, 1, 12, 12, 0} << true << false << 1;
        QTest::newRow("minus one is accepted")
            << QByteArray("\"x\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n-1\r\n#TRUE#\r\n#FALSE#\r\n") << true
            << "x" << QList<int>{1, 1, 8, 18, -1} << true << false << 0;
        // This file is well formed, but 40 is past the 16 display times. The text and the delay
        // before it are taken; the hours after it are not, and whole day stays false although the
        // file says #TRUE#.
        QTest::newRow("position past the list stops there")
            << QByteArray("\"x\"\r\n1\r\n40\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << true
            << "x" << QList<int>{1, -1, -1, -1, -1} << false << false << 0;
        // Whole day and the hours come before the bad value and are kept. The position list shows
        // -1 because nothing was selected in it, not because -2 was accepted.
        QTest::newRow("position below -1 stops there")
            << QByteArray("\"x\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n-2\r\n#TRUE#\r\n#FALSE#\r\n") << true
            << "x" << QList<int>{1, 1, 8, 18, -1} << true << false << 0;
        // The length 15 is needed because the data begins with a zero byte. Without it the array
        // would end there and pass for an empty file, which is a first run.
        QTest::newRow("garbage") << QByteArray("\x00\x01\xff garbage\r\n\r\n", 15) << true
                                 << "Tavrinel Messages Are Helpful" << none << false << false << 0;
    }
    // A file cut short or not as the program writes it is named with its line once the window is
    // up; what was read before it stands.
    void aFileCutShortIsNamedWithItsLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("said");
        QTest::newRow("nine lines") << QByteArray("\"x\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n")
                                    << QStringLiteral("stops at line 10");
        QTest::newRow("cut after line 3") << QByteArray("\"x\"\r\n7\r\n3\r\n") << QStringLiteral("stops at line 4");
        // The first line passes as unquoted text. The second is empty where a number belongs, so
        // reading stops there.
        QTest::newRow("garbage") << QByteArray("\x00\x01\xff garbage\r\n\r\n", 15) << QStringLiteral("stops at line 2");
    }
    void aFileCutShortIsNamedWithItsLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, said);
        WindowFixture f(&file);
        ModalWatcher boxes;
        f.messenger.startUp();
        // The box comes up only after startUp() has returned, so the check has to wait while
        // events are handled. The startUp() test counts 0 warnings for such files right after the
        // call.
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(said), qPrintable(boxes.texts.first()));
        QVERIFY2(boxes.texts.first().contains(QStringLiteral("tavrinel.txt")), qPrintable(boxes.texts.first()));
    }

    void startUp()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, exists);
        QFETCH(QString, text);
        QFETCH(QList<int>, lists);
        QFETCH(bool, wholeDay);
        QFETCH(bool, firstRun);
        QFETCH(int, warnings);
        // A null pointer means no file at all, while a pointer to an empty array puts an empty
        // file in place.
        WindowFixture f(exists ? &file : nullptr);
        ModalWatcher boxes;
        f.messenger.startUp();
        QVERIFY(!f.window.isVisible()); // any warning came before the window
        QCOMPARE(boxes.texts.size(), warnings);
        QCOMPARE(f.sentenceEdit->text(), text);
        const QList<int> shown{f.intervalList->currentIndex(), f.displayTimeList->currentIndex(),
            f.fromHourList->currentIndex(), f.toHourList->currentIndex(), f.positionList->currentIndex()};
        QCOMPARE(shown, lists);
        QCOMPARE(f.wholeDayOption->isChecked(), wholeDay);
        QCOMPARE(f.hourWindowOption->isChecked(), !wholeDay);
        QCOMPARE(f.messenger.isFirstRun(), firstRun);
        QVERIFY(!f.messenger.isRunning());
        QCOMPARE(f.scheduler().tickCount(), qint16(0));
        QVERIFY(!f.scheduler().isStarted());
        QVERIFY(!f.scheduler().pacer().isFlashing());
        QCOMPARE(f.startStopButton->text(), QStringLiteral("Start"));
        // What is shown is in force.
        QCOMPARE(f.messenger.settings().intervalIndex, lists[0]);
        QCOMPARE(f.messenger.settings().positionIndex, lists[4]);
        // Start-up writes nothing.
        QCOMPARE(f.fileExists(), exists);
        // The bytes must be unchanged even for a damaged file, so the user's data is still there
        // after start-up.
        if (exists)
            QCOMPARE(f.fileBytes(), file);
    }

    void startUpReadsFlagsBack()
    {
        // Neither option flag is set. The window must still end up with one of the two selected,
        // and that is "From".
        const QByteArray file = "\"x\"\r\n1\r\n1\r\n#FALSE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#FALSE#\r\n#TRUE#\r\n";
        WindowFixture f(&file);
        f.messenger.startUp();
        QVERIFY(f.hourWindowOption->isChecked());
        QVERIFY(!f.restartNextDayBox->isChecked());
        QVERIFY(f.keepMinimizedBox->isChecked());
        QVERIFY(f.messenger.settings().keepMinimized);
        // Entry 1 is 5 seconds, a value the file does not hold: loading has to look it up as
        // apply() does.
        QCOMPARE(f.messenger.settings().intervalSeconds, qint16(5));
    }

    void stoppedLoadReleasesTheFile()
    {
        // Reading stops at the second line. If the file were still held open after that, replacing
        // it could fail on Windows.
        const QByteArray file = "\"x\"\r\nbroken\r\n";
        WindowFixture f(&file);
        f.messenger.startUp();
        f.window.setDefaults();
        QVERIFY(f.messenger.apply().ok);
        QVERIFY(f.messenger.save().ok);
        // The sentence is the default one as well, because the "x" from the stopped load never
        // reached the text box.
        QCOMPARE(f.fileBytes(), DefaultFileBytes);
    }

    void saveWritesTheAppliedValuesAndTheCurrentText()
    {
        WindowFixture f;
        f.messenger.startUp();
        // Nothing was applied by hand: on a first run, start-up has already put the defaults in
        // force.
        QVERIFY(f.messenger.save().ok);
        QCOMPARE(f.fileBytes(), DefaultFileBytes);
        f.intervalList->setCurrentIndex(9); // not applied, so not saved
        f.sentenceEdit->setText(QStringLiteral("Now, \"quoted\""));
        QVERIFY(f.messenger.save().ok);
        // The text is taken from the box at the time of saving, with its quotes doubled. The other
        // nine lines keep the applied values, so the delay is still 1 and not the 9 selected
        // above.
        QCOMPARE(f.fileBytes(),
            QByteArray(DefaultFileBytes).replace("\"Tavrinel Messages Are Helpful\"", "\"Now, \"\"quoted\"\"\""));
    }
};

// Widgets need a QApplication, and the focus test also needs a platform that can activate a
// window.
QTEST_MAIN(TestSettingsWindow)
#include "test_settingswindow.moc"
