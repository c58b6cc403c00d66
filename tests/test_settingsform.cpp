/*
 * Drives the settings form through its widgets and compares the results with the values in force
 * and the bytes on disk. Settings travel from the file through StartUp into the controls, from the
 * controls through ApplySettings into core.applied, and from there through SaveSettings back to
 * the file; the suggestion text skips the applied step and is saved straight from its box. Each
 * test builds its own FormFixture, so no state passes between tests. Lists are empty until
 * InitLists or StartUp fills them, so one of these runs before a test picks a position. A
 * ModalWatcher must exist before the action whose message boxes it records.
 */
#include "FormFixture.h"
#include "ModalWatcher.h"

#include <QGroupBox>
#include <QtTest>

class TestSettingsForm : public QObject {
    Q_OBJECT
private slots:
    // Each row names a widget by its object name and gives the look it must have once InitLists
    // has run. A renamed or moved control fails its own row and leaves the others readable.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        // Positions inside the window, or inside the frame that holds the control.
        QTest::newRow("Label1") << "Label1"
                                << "Tavrinel Messenger" << QRect(86, 16, 337, 41) << 24.0 << true;
        QTest::newRow("Label2") << "Label2"
                                << "Helping you make a gradual change" << QRect(94, 56, 321, 25) << 13.5 << false;
        QTest::newRow("cmdHelp") << "cmdHelp"
                                 << "Help" << QRect(6, 6, 55, 28) << 8.25 << false;
        QTest::newRow("Frame1") << "Frame1"
                                << "Your Autosuggestion " << QRect(54, 96, 401, 73) << 8.25 << false;
        // Geometry is relative to the parent. Frame1 starts at (54, 96), so this button at (312,
        // 48) appears at (366, 144) in the window. AutoSuggestion lies over the same frame but is
        // given in window coordinates.
        QTest::newRow("cmdFont") << "cmdFont"
                                 << "Set Font" << QRect(312, 48, 73, 17) << 8.25 << false;
        QTest::newRow("CommandRandom") << "CommandRandom"
                                       << "Randomly generate positive suggestions" << QRect(16, 48, 289, 17) << 8.25
                                       << false;
        QTest::newRow("AutoSuggestion") << "AutoSuggestion"
                                        << "Tavrinel Messages Are Helpful" << QRect(70, 112, 369, 28) << 12.0 << true;
        QTest::newRow("Frame2") << "Frame2"
                                << "Settings " << QRect(56, 200, 401, 241) << 8.25 << false;
        QTest::newRow("Label3") << "Label3"
                                << "Show every " << QRect(32, 24, 73, 17) << 9.75 << false;
        QTest::newRow("Label4") << "Label4"
                                << "For " << QRect(208, 24, 25, 17) << 9.75 << false;
        QTest::newRow("Label6") << "Label6"
                                << "To" << QRect(208, 72, 25, 25) << 9.75 << false;
        QTest::newRow("Label7") << "Label7"
                                << "Message position" << QRect(32, 112, 121, 25) << 9.75 << false;
        QTest::newRow("CheckClose") << "CheckClose"
                                    << "Keep this window minimized when active" << QRect(30, 162, 333, 28) << 9.75
                                    << false;
        QTest::newRow("CommandSetDef") << "CommandSetDef"
                                       << "Set Defaults" << QRect(112, 208, 81, 25) << 8.25 << false;
        QTest::newRow("CommandApply") << "CommandApply"
                                      << "Apply Changes" << QRect(200, 208, 81, 25) << 8.25 << false;
        // The list boxes expect an empty text because controls() reads text from labels, buttons,
        // line edits and group boxes and leaves it empty for other widgets. Their contents are
        // checked in initListsLeavesNoSelection.
        QTest::newRow("ComboDelay") << "ComboDelay"
                                    << "" << QRect(171, 224, 81, 21) << 8.25 << false;
        QTest::newRow("ComboMs") << "ComboMs"
                                 << "" << QRect(288, 224, 81, 21) << 8.25 << false;
        QTest::newRow("OptionWholeDay") << "OptionWholeDay"
                                        << "Throughout the whole day" << QRect(88, 256, 209, 17) << 9.75 << false;
        QTest::newRow("OptionTimely") << "OptionTimely"
                                      << "From" << QRect(88, 272, 81, 25) << 9.75 << false;
        QTest::newRow("ComboFrom") << "ComboFrom"
                                   << "" << QRect(171, 272, 81, 21) << 8.25 << false;
        QTest::newRow("ComboTo") << "ComboTo"
                                 << "" << QRect(288, 272, 81, 21) << 8.25 << false;
        QTest::newRow("ComboPos") << "ComboPos"
                                  << "" << QRect(208, 312, 201, 21) << 8.25 << false;
        QTest::newRow("CheckAutoRestart")
            << "CheckAutoRestart"
            << "Automatically restart on the next day" << QRect(87, 345, 281, 17) << 9.75 << false;
        QTest::newRow("lblMsg") << "lblMsg"
                                << "" << QRect(170, 448, 169, 17) << 9.75 << true;
        QTest::newRow("Action") << "Action"
                                << "Start" << QRect(214, 472, 81, 33) << 9.75 << true;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        QFETCH(double, points);
        QFETCH(bool, bold);
        FormFixture f;
        f.form.InitLists();
        auto* w = f.form.findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
        // pointSizeF is needed because sizes such as 8.25 and 13.5 would be rounded by the
        // whole-number pointSize.
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            shown = edit->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            shown = frame->title();
        QCOMPARE(shown, text);
    }

    // Looks at the form as its constructor leaves it, before InitLists or StartUp. That is why the
    // text is blue here and red after InitLists, and why "From" is the selected option although
    // the defaults choose the whole day.
    void window()
    {
        FormFixture f;
        SettingsForm& form = f.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Tavrinel Messenger v1.0.0"));
        QCOMPARE(form.size(), QSize(509, 513));
        // Equal minimum and maximum sizes keep the user from resizing the window, which the fixed
        // positions of the controls rely on.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(form.Label2->font().italic(), true);
        QCOMPARE(form.AutoSuggestion->maxLength(), 80);
        QCOMPARE(form.AutoSuggestion->toolTip(), QStringLiteral("Your autosuggestion here"));
        QCOMPARE(form.AutoSuggestion->palette().color(QPalette::Text), QColor(0, 0, 255));
        QVERIFY(form.OptionTimely->isChecked());
        QVERIFY(!form.OptionWholeDay->isChecked());
        QVERIFY(form.CheckAutoRestart->isChecked());
        QVERIFY(!form.CheckClose->isChecked());
        for (QComboBox* list : {form.ComboDelay, form.ComboMs, form.ComboFrom, form.ComboTo, form.ComboPos})
            QVERIFY(!list->isEditable());
        // The frame's controls belong to the frame, the lists and options to the window.
        QCOMPARE(form.cmdFont->parentWidget(), form.Frame1);
        QCOMPARE(form.CommandApply->parentWidget(), form.Frame2);
        QCOMPARE(form.OptionWholeDay->parentWidget(), &form);
        QCOMPARE(form.ComboTo->parentWidget(), &form);
    }

    void optionButtonsAreOneGroup()
    {
        FormFixture f;
        // "From" is selected in a new form, so this first click must also switch the other button
        // off. The second click tests the opposite direction.
        f.form.OptionWholeDay->click();
        QVERIFY(!f.form.OptionTimely->isChecked());
        f.form.OptionTimely->click();
        QVERIFY(!f.form.OptionWholeDay->isChecked());
    }

    void keyboardOrderAndFirstFocus()
    {
        FormFixture f;
        SettingsForm& form = f.form;
        // With no settings file, StartUp selects the whole day. A group of option buttons is one
        // stop in the Tab order, at its checked button, so the list below has OptionWholeDay and
        // not OptionTimely.
        form.StartUp();
        form.show();
        // No widget has the keyboard focus until the window is active, so focusWidget would be
        // null without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), form.AutoSuggestion);
        // The full circle of 15 stops. It starts after AutoSuggestion, which has the first focus,
        // and ends there again, so a control that is left out or visited twice breaks the
        // sequence.
        const QList<QWidget*> expected{form.ComboDelay, form.ComboMs, form.ComboFrom, form.ComboTo, form.ComboPos,
            form.Action, form.CheckAutoRestart, form.OptionWholeDay, form.CheckClose, form.CommandSetDef,
            form.CommandApply, form.CommandRandom, form.cmdFont, form.cmdHelp, form.AutoSuggestion};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // With "From" selected, that button takes the option buttons' place in the order.
        form.OptionTimely->setChecked(true);
        form.CheckAutoRestart->setFocus();
        QTest::keyClick(form.CheckAutoRestart, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.OptionTimely);
    }

    void initListsLeavesNoSelection()
    {
        FormFixture f;
        // Created before InitLists because a change of ComboTo can raise the end time warning, and
        // filling the lists must not do so.
        ModalWatcher boxes;
        f.form.InitLists();
        QCOMPARE(f.form.ComboDelay->count(), 26);
        QCOMPARE(f.form.ComboMs->count(), 16);
        QCOMPARE(f.form.ComboFrom->count(), 24);
        QCOMPARE(f.form.ComboTo->count(), 24);
        QCOMPARE(f.form.ComboPos->count(), 6);
        // A QComboBox selects its first item when one is added to an empty list, so InitLists has
        // to clear the selection again. Otherwise position 0 would look like a choice the user
        // made.
        for (QComboBox* list : {f.form.ComboDelay, f.form.ComboMs, f.form.ComboFrom, f.form.ComboTo, f.form.ComboPos})
            QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(f.form.ComboDelay->itemText(8), QStringLiteral("1.5 min"));
        // For the hour lists the position is the hour itself, 0 to 23, so positions 8 and 18
        // elsewhere mean 08:00 and 18:00.
        QCOMPARE(f.form.ComboFrom->itemText(2), QStringLiteral("02:00 H"));
        // The initial styles: bold red text box, 14 pt bold red on white message.
        QCOMPARE(f.form.AutoSuggestion->palette().color(QPalette::Text), QColor(255, 0, 0));
        QVERIFY(f.form.AutoSuggestion->font().bold());
        QLabel* message = f.form.MessageWindow().AutoSuggestion;
        QCOMPARE(message->font().pointSize(), 14);
        QVERIFY(message->font().bold());
        QCOMPARE(message->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(message->palette().color(QPalette::Window), QColor(255, 255, 255));
        QVERIFY(!f.form.MessageWindow().isVisible());
        QVERIFY(boxes.texts.isEmpty());
    }

    // SetDefaults changes the controls and nothing else. The values in force and the file stay as
    // they are until ApplySettings and SaveSettings are called.
    void setDefaultsNeverWarnsNorApplies()
    {
        FormFixture f;
        ModalWatcher boxes;
        f.form.InitLists();
        const AppliedSettings before = f.core.applied;
        f.form.SetDefaults();
        QCOMPARE(f.form.ComboDelay->currentText(), QStringLiteral("5 sec"));
        QCOMPARE(f.form.ComboMs->currentText(), QStringLiteral("50 ms"));
        QVERIFY(f.form.OptionWholeDay->isChecked());
        QVERIFY(!f.form.OptionTimely->isChecked());
        QCOMPARE(f.form.ComboFrom->currentText(), QStringLiteral("08:00 H"));
        QCOMPARE(f.form.ComboTo->currentText(), QStringLiteral("18:00 H"));
        QCOMPARE(f.form.ComboPos->currentText(), QStringLiteral("Screen Center"));
        QVERIFY(f.form.CheckAutoRestart->isChecked());
        QVERIFY(!f.form.CheckClose->isChecked());
        QVERIFY(f.core.applied == before);
        QVERIFY(!f.FileExists());
        // From a state where From lies after To, too.
        f.form.ComboFrom->setCurrentIndex(0);
        f.form.ComboTo->setCurrentIndex(5);
        f.form.ComboFrom->setCurrentIndex(20);
        f.form.SetDefaults();
        QVERIFY(boxes.texts.isEmpty());
    }

    void applySettings()
    {
        FormFixture f;
        f.form.InitLists();
        f.form.SetDefaults();
        // The last positions of both lists: 25 stands for 600 seconds and 15 for 750 ms. Applied
        // settings hold both the position and the value looked up from it.
        f.form.ComboDelay->setCurrentIndex(25);
        f.form.ComboMs->setCurrentIndex(15);
        f.form.CheckClose->setChecked(true);
        f.form.CheckAutoRestart->setChecked(false);
        QVERIFY(f.form.ApplySettings());
        QCOMPARE(f.core.applied.DelaySeconds, qint16(600));
        QCOMPARE(f.core.applied.DurationMs, qint16(750));
        QCOMPARE(f.core.applied.DelayIndex, qint16(25));
        QVERIFY(f.core.applied.WholeDay);
        QVERIFY(!f.core.applied.Timely);
        QCOMPARE(f.core.applied.ToIndex, qint16(18));
        QVERIFY(f.core.applied.KeepMinimized);
        QVERIFY(!f.core.applied.AutoRestart);

        // Without a selection, the fields are copied and the looked-up values stay as they were.
        f.form.ComboMs->setCurrentIndex(-1);
        // The two lookups are independent. Position 0 gives 3 seconds although the duration has no
        // selection and ApplySettings returns false; the duration keeps its earlier 750 ms.
        f.form.ComboDelay->setCurrentIndex(0);
        QVERIFY(!f.form.ApplySettings());
        QCOMPARE(f.core.applied.DelayIndex, qint16(0));
        QCOMPARE(f.core.applied.DelaySeconds, qint16(3));
        QCOMPARE(f.core.applied.DurationIndex, qint16(-1));
        QCOMPARE(f.core.applied.DurationMs, qint16(750));
        f.form.ComboDelay->setCurrentIndex(-1);
        QVERIFY(!f.form.ApplySettings());
        QCOMPARE(f.core.applied.DelaySeconds, qint16(3));
    }

    void endTimeCheckOnArrowKeys()
    {
        FormFixture f;
        f.form.InitLists();
        f.form.ComboFrom->setCurrentIndex(20);
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        {
            // This watcher lives in its own block so that its one message, for hour 0, is not
            // counted by the second watcher below.
            ModalWatcher boxes;
            f.form.ComboTo->setCurrentIndex(0);
            QCOMPARE(boxes.texts.size(), 1);
        }
        ModalWatcher boxes;
        for (int step = 1; step <= 22; ++step) {
            f.form.ComboTo->setFocus();
            QTest::keyClick(f.form.ComboTo, Qt::Key_Down);
            QCOMPARE(f.form.ComboTo->currentIndex(), step);
            // With From at 20, the steps to hours 1 to 20 warn, the equal hour included, and 21
            // and 22 do not. The count therefore grows with the step and stays at 20. Focus is set
            // again on each pass because a message box can take it away.
            QCOMPARE(boxes.texts.size(), std::min(step, 20));
        }
        QCOMPARE(boxes.texts.first(), QStringLiteral("Ending time can not be earlier than start time"));
        QCOMPARE(boxes.titles.first(), QStringLiteral("Tavrinel Messenger"));
        QCOMPARE(boxes.buttonCounts.first(), 1);
        QCOMPARE(boxes.icons.first(), QMessageBox::NoIcon);
        // The choice stays; a change of the start hour runs no check.
        f.form.ComboFrom->setCurrentIndex(23);
        QCOMPARE(boxes.texts.size(), 20);
        QCOMPARE(f.form.ComboTo->currentIndex(), 22);
    }

    void endTimeCheckSameHour()
    {
        FormFixture f;
        f.form.InitLists();
        f.form.ComboFrom->setCurrentIndex(8);
        ModalWatcher boxes;
        // Equal hours count as too early, so 8 against 8 warns and 9 adds nothing. The form is
        // never shown here, so the check also runs for a change made by code in a hidden window.
        f.form.ComboTo->setCurrentIndex(8);
        QCOMPARE(boxes.texts.size(), 1);
        f.form.ComboTo->setCurrentIndex(9);
        QCOMPARE(boxes.texts.size(), 1);
    }

    void keepMinimizedRule()
    {
        FormFixture f;
        f.form.StartUp();
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        f.form.Timers().DueTickHook();
        QVERIFY(!f.form.isMinimized());
        // The box itself counts, applied or not, also when no message may show.
        f.form.CheckClose->setChecked(true);
        f.core.applied.WholeDay = false;
        f.core.applied.FromIndex = 0;
        f.core.applied.ToIndex = 0;
        f.form.Timers().CheckAndShowMessage();
        QVERIFY(f.form.isMinimized());
        QVERIFY(!f.form.MessageWindow().isVisible());
    }

    // Rows are files that StartUp may find, with the state the form must reach. A separate exists
    // column is needed because a missing and an empty file have the same bytes.
    void startUp_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("lists"); // delay, ms, from, to, pos
        QTest::addColumn<bool>("wholeDay");
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<int>("warnings");

        const QList<int> defaults{1, 1, 8, 18, 0};
        const QList<int> none{-1, -1, -1, -1, -1};
        // A missing file and an empty one both count as a first run and bring up the full
        // defaults. Any other content, even an unusable one, clears FirstRun.
        QTest::newRow("no file") << QByteArray() << false << "Tavrinel Messages Are Helpful" << defaults << true << true
                                 << 0;
        QTest::newRow("empty file") << QByteArray() << true << "Tavrinel Messages Are Helpful" << defaults << true
                                    << true << 0;
        QTest::newRow("valid file") << QByteArray(
            "\"Be calm, be kind\"\r\n7\r\n3\r\n#FALSE#\r\n#TRUE#\r\n9\r\n17\r\n4\r\n"
            "#FALSE#\r\n#TRUE#\r\n") << true
                                    << "Be calm, be kind" << QList<int>{7, 3, 9, 17, 4} << false << false << 0;
        // An incomplete file is dropped as a whole: even its text "x" and the valid 7 and 3 are
        // not used. The lists stay without a selection and the defaults are not filled in.
        QTest::newRow("cut after line 3") << QByteArray("\"x\"\r\n7\r\n3\r\n") << true
                                          << "Tavrinel Messages Are Helpful" << none << false << false << 0;
        // Equal hours in the file raise the usual warning once, but the values are still taken
        // over.
        QTest::newRow("end hour not after start")
            << QByteArray("\"x\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n12\r\n12\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << true
            << "x" << QList<int>{1, 1, 12, 12, 0} << true << false << 1;
        QTest::newRow("minus one is accepted")
            << QByteArray("\"x\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n-1\r\n#TRUE#\r\n#FALSE#\r\n") << true
            << "x" << QList<int>{1, 1, 8, 18, -1} << true << false << 0;
        // All ten values are well formed, so loading begins and the text and delay are taken.
        // ComboMs has 16 entries, 0 to 15, so 40 stops the load there and the later controls keep
        // their state from before it.
        QTest::newRow("position past the list stops there")
            << QByteArray("\"x\"\r\n1\r\n40\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n") << true
            << "x" << QList<int>{1, -1, -1, -1, -1} << false << false << 0;
        // -1 means no selection and is the lowest position allowed. -2 stops the load at the last
        // list, after the text, both hours and the whole-day option have been set.
        QTest::newRow("position below -1 stops there")
            << QByteArray("\"x\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n-2\r\n#TRUE#\r\n#FALSE#\r\n") << true
            << "x" << QList<int>{1, 1, 8, 18, -1} << true << false << 0;
        // The length is given because the data starts with a zero byte. Without it QByteArray
        // would stop there and be empty, which would test the empty-file case instead.
        QTest::newRow("garbage") << QByteArray("\x00\x01\xff garbage\r\n\r\n", 15) << true
                                 << "Tavrinel Messages Are Helpful" << none << false << false << 0;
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
        // A null pointer makes the fixture start without a file; a pointer to empty bytes gives it
        // an empty file.
        FormFixture f(exists ? &file : nullptr);
        ModalWatcher boxes;
        f.form.StartUp();
        QVERIFY(!f.form.isVisible()); // any warning came before the window
        QCOMPARE(boxes.texts.size(), warnings);
        QCOMPARE(f.form.AutoSuggestion->text(), text);
        const QList<int> shown{f.form.ComboDelay->currentIndex(), f.form.ComboMs->currentIndex(),
            f.form.ComboFrom->currentIndex(), f.form.ComboTo->currentIndex(), f.form.ComboPos->currentIndex()};
        QCOMPARE(shown, lists);
        QCOMPARE(f.form.OptionWholeDay->isChecked(), wholeDay);
        QCOMPARE(f.form.OptionTimely->isChecked(), !wholeDay);
        QCOMPARE(f.core.state.FirstRun, firstRun);
        QVERIFY(!f.core.state.Running);
        QCOMPARE(f.core.state.TickCount, qint16(0));
        QVERIFY(!f.form.Timers().Timer1.isActive());
        QVERIFY(!f.form.Timers().Timer2.isActive());
        QCOMPARE(f.form.Action->text(), QStringLiteral("Start"));
        // What is shown is in force.
        QCOMPARE(f.core.applied.DelayIndex, lists[0]);
        QCOMPARE(f.core.applied.PositionIndex, lists[4]);
        // Start-up writes nothing.
        QCOMPARE(f.FileExists(), exists);
        if (exists)
            QCOMPARE(f.FileBytes(), file);
    }

    void startUpReadsFlagsBack()
    {
        // The file differs from the state of a new form in both check boxes, so each must really
        // be set. With both option flags false, "From" remains selected. Delay position 1 is
        // looked up as 5 seconds.
        const QByteArray file = "\"x\"\r\n1\r\n1\r\n#FALSE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#FALSE#\r\n#TRUE#\r\n";
        FormFixture f(&file);
        f.form.StartUp();
        QVERIFY(f.form.OptionTimely->isChecked());
        QVERIFY(!f.form.CheckAutoRestart->isChecked());
        QVERIFY(f.form.CheckClose->isChecked());
        QVERIFY(f.core.applied.KeepMinimized);
        QCOMPARE(f.core.applied.DelaySeconds, qint16(5));
    }

    void stoppedLoadReleasesTheFile()
    {
        // The second value is no number, so loading stops partway through. A file left open or
        // locked at that point could make the later save fail. The text "x" is not taken over, so
        // the saved bytes equal the default file.
        const QByteArray file = "\"x\"\r\nbroken\r\n";
        FormFixture f(&file);
        f.form.StartUp();
        f.form.SetDefaults();
        f.form.ApplySettings();
        QVERIFY(f.form.SaveSettings().ok);
        QCOMPARE(f.FileBytes(), DefaultFileBytes);
    }

    void saveWritesTheAppliedValuesAndTheCurrentText()
    {
        FormFixture f;
        f.form.StartUp();
        // StartUp has put the defaults in force without writing, so this first save creates the
        // file.
        QVERIFY(f.form.SaveSettings().ok);
        QCOMPARE(f.FileBytes(), DefaultFileBytes);
        f.form.ComboDelay->setCurrentIndex(9); // not applied, so not saved
        f.form.AutoSuggestion->setText(QStringLiteral("Now, \"quoted\""));
        QVERIFY(f.form.SaveSettings().ok);
        // The delay line still holds 1, not 9, while the new text is saved at once. Each quote
        // inside the text is doubled, so the one after "quoted" and the closing quote end up as
        // three in a row.
        QCOMPARE(f.FileBytes(),
            QByteArray(DefaultFileBytes).replace("\"Tavrinel Messages Are Helpful\"", "\"Now, \"\"quoted\"\"\""));
    }
};

QTEST_MAIN(TestSettingsForm)
#include "test_settingsform.moc"
