// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalWatcher.h"
#include "TestFiles.h"
#include "WindowFixture.h"
#include "rules/Placement.h"
#include "rules/SeenCounts.h"
#include "windows/MessageBar.h"
#include "windows/MessageBarGroup.h"
#include "windows/OptionsWindow.h"
#include "windows/SeenChart.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The messenger of the fixture with its options and sentences files in the temporary folder.
struct OptionsFixture : WindowFixture {
    OptionsFixture()
    {
        messenger.preferences().load(optionsPath);
        messenger.startUp();
    }
    // The sentence each of the next count flashes shows.
    QStringList flashes(int count)
    {
        QStringList shown;
        for (int i = 0; i < count; ++i) {
            scheduler().dueTick();
            shown.append(bar().isVisible() ? messageLabel()->text() : QString());
            scheduler().pacer().hideNow();
        }
        return shown;
    }
    OptionsWindow& openOptions()
    {
        messenger.preferences().showWindow();
        return *messenger.preferences().window();
    }
    template <typename T>
    T* control(const char* name)
    {
        return childNamed<T>(&openOptions(), name);
    }

    QString optionsPath = dir.filePath("tavrinel-messenger.conf");
    QString sentencesPath = dir.filePath("tavrinel-sentences.txt");
};

} // namespace

class TestOptionsWindow : public QObject {
    Q_OBJECT
private slots:
    // From the settings window (also by Alt+O), the badge's menu and the tray's.
    void reachable()
    {
        OptionsFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QPushButton* button = childNamed<QPushButton>(&f.window, "optionsButton");
        QCOMPARE(button->geometry(), QRect(448, 6, 55, 28));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        // A mnemonic presses its button as if animated, a moment later.
        QTRY_VERIFY(f.messenger.preferences().window() && f.messenger.preferences().window()->isVisible());
        f.messenger.preferences().window()->close();
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(f.messenger.preferences().window()->isVisible());
        f.messenger.preferences().window()->close();
        QAction* fromMenus = nullptr;
        for (QAction* action : f.messenger.pauseMenu().actions())
            if (action->objectName() == QLatin1String("optionsAction"))
                fromMenus = action;
        QVERIFY(fromMenus && fromMenus->isEnabled()); // also while stopped
        fromMenus->trigger();
        QTRY_VERIFY(f.messenger.preferences().window()->isVisible());
    }

    // A change applies at once and is written, keys the program does not know kept; the
    // settings file is not touched.
    void appliesAtOnceAndWrites()
    {
        OptionsFixture f;
        writeFile(f.optionsPath, "[later]\nkey=kept\n");
        f.control<QComboBox>("showOnList")->setCurrentIndex(2);
        QCOMPARE(f.messenger.preferences().options().showOn, ShowOn::All);
        QCOMPARE(f.messenger.messageBars().showOn(), ShowOn::All);
        f.control<QCheckBox>("saturdayBox")->setChecked(false);
        f.control<QCheckBox>("sundayBox")->setChecked(false);
        f.control<QCheckBox>("pauseFullScreenBox")->setChecked(true);
        const QByteArray written = readFile(f.optionsPath);
        QVERIFY2(written.contains("show-on=all"), written.constData());
        QVERIFY2(written.contains("days=mon, tue, wed, thu, fri") || written.contains("days=mon,tue,wed,thu,fri"),
            written.constData());
        QVERIFY(written.contains("fullscreen=true"));
        QVERIFY(written.contains("key=kept"));
        QCOMPARE(OptionsFile::read(f.optionsPath), f.messenger.preferences().options());
        QVERIFY(!f.fileExists());
        // The menus' full-screen option and the window's box are one.
        QVERIFY(f.messenger.pauseMenu().actions()[5]->isChecked());
        f.messenger.pauseMenu().actions()[5]->trigger();
        QVERIFY(!f.control<QCheckBox>("pauseFullScreenBox")->isChecked());
    }

    void theLastDayStays()
    {
        OptionsFixture f;
        const char* const boxes[]
            = {"mondayBox", "tuesdayBox", "wednesdayBox", "thursdayBox", "fridayBox", "saturdayBox", "sundayBox"};
        for (const char* name : boxes)
            f.control<QCheckBox>(name)->setChecked(false);
        QVERIFY(f.control<QCheckBox>("sundayBox")->isChecked());
        QCOMPARE(f.messenger.preferences().options().days, Weekdays::Mask(0x40));
    }

    // The list in turn, followed when it changes, without a restart; a list that cannot be used is
    // said once, and the single sentence flashes meanwhile.
    void sentencesFromTheList()
    {
        OptionsFixture f;
        writeFile(f.sentencesPath, "# mine\nFirst\n\nSecond\r\n");
        f.toggle(2);
        QCOMPARE(f.flashes(2), (QStringList{"Tavrinel Messages Are Helpful", "Tavrinel Messages Are Helpful"}));
        ModalWatcher problems;
        f.control<QRadioButton>("sentenceListOption")->setChecked(true);
        QCOMPARE(f.flashes(3), (QStringList{"First", "Second", "First"}));
        const auto listState
            = [&f] { return childNamed<QLabel>(f.messenger.preferences().window(), "listStateLabel")->text(); };
        QVERIFY(listState().contains("2 sentences"));
        // What goes wrong with the file later is said in a box while the options window is closed.
        f.openOptions().hide();

        writeFile(f.sentencesPath, "First\n" + QByteArray(81, 'x') + "\n");
        QTRY_VERIFY(!f.messenger.sentences().list().usable());
        QTRY_COMPARE(problems.texts.size(), 1);
        QVERIFY(problems.texts[0].contains("line 2 is longer than 80 characters"));
        QCOMPARE(f.flashes(2), (QStringList{"Tavrinel Messages Are Helpful", "Tavrinel Messages Are Helpful"}));
        QVERIFY(listState().contains("Not used"));
        QCOMPARE(readFile(f.sentencesPath).size(), 6 + 82); // left as it was

        // An editor's way: a new file put in place of the old one.
        const QString spare = f.dir.filePath("spare.txt");
        writeFile(spare, "Third\nFourth\n");
        QFile::remove(f.sentencesPath);
        QVERIFY(QFile::rename(spare, f.sentencesPath));
        QTRY_VERIFY(f.messenger.sentences().list().usable());
        QCOMPARE(f.flashes(2), (QStringList{"Third", "Fourth"}));
        QCOMPARE(problems.texts.size(), 1); // said once, not at every tick

        QFile::remove(f.sentencesPath);
        QTRY_VERIFY(!f.messenger.sentences().list().usable());
        QTRY_COMPARE(problems.texts.size(), 2);
        QVERIFY(problems.texts[1].contains("missing"));
        f.scheduler().tick();
        QCOMPARE(problems.texts.size(), 2);

        // Chosen in the options window (an arrow key passing over the choice) while the file is
        // missing: said in the window, in place, with no box over it.
        f.control<QRadioButton>("singleSentenceOption")->setChecked(true);
        f.control<QRadioButton>("sentenceListOption")->setChecked(true);
        QTRY_VERIFY(listState().contains("missing"));
        QTest::qWait(50);
        QCOMPARE(problems.texts.size(), 2);
    }

    void shuffledCoversTheListEachRound()
    {
        OptionsFixture f;
        writeFile(f.sentencesPath, "a\nb\nc\nd\n");
        Options options = f.messenger.preferences().options();
        options.sentenceSource = SentenceSource::List;
        options.sentenceOrder = SentenceOrdering::Shuffle;
        f.messenger.preferences().set(options);
        f.toggle(2);
        QStringList round = f.flashes(4);
        round.sort();
        QCOMPARE(round, (QStringList{"a", "b", "c", "d"}));
    }

    // The editor writes the same file; a list that could not be used is not written.
    void theEditorSavesTheFile()
    {
        OptionsFixture f;
        writeFile(f.sentencesPath, "Old\n");
        f.control<QRadioButton>("sentenceListOption")->setChecked(true);
        auto* editor = f.control<QPlainTextEdit>("listEditor");
        QCOMPARE(editor->toPlainText(), QStringLiteral("Old\n"));
        editor->setPlainText("New one\n" + QString(81, 'y'));
        QTest::mouseClick(f.control<QPushButton>("saveListButton"), Qt::LeftButton);
        QVERIFY(f.control<QLabel>("listStateLabel")->text().contains("Not saved: line 2"));
        QCOMPARE(readFile(f.sentencesPath), QByteArray("Old\n"));
        editor->setPlainText(QString::fromUtf8("New one\n# a note\nÜber\n"));
        QTest::mouseClick(f.control<QPushButton>("saveListButton"), Qt::LeftButton);
        QCOMPARE(readFile(f.sentencesPath), QString::fromUtf8("New one\n# a note\nÜber\n").toUtf8());
        QCOMPARE(f.messenger.sentences().list().sentences, (QStringList{"New one", QString::fromUtf8("Über")}));
    }

    // Bad values in the file: the default for each, said; the file is kept as it was until an
    // option is changed.
    void badValuesMeanTheDefault()
    {
        WindowFixture f;
        const QString path = f.dir.filePath("tavrinel-messenger.conf");
        writeFile(path, "[screens]\nshow-on=left\n[sentences]\nsource=all\n");
        ModalWatcher problems;
        f.messenger.preferences().load(path);
        QCOMPARE(f.messenger.preferences().options(), Options());
        QTRY_COMPARE(problems.texts.size(), 1);
        QVERIFY(problems.texts[0].contains("show-on"));
        QVERIFY(problems.texts[0].contains("source"));
    }

    // From the keyboard: Tab leaves the list editor, Esc and Ctrl+W close the window, the
    // mnemonics do not clash, and the pauses are in a menu of the window's own.
    void keyboardOnly()
    {
        OptionsFixture f;
        OptionsWindow& window = f.openOptions();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* editor = f.control<QPlainTextEdit>("listEditor");
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Tab);
        QVERIFY(window.focusWidget() != editor);
        QStringList mnemonics;
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            const qsizetype at = button->text().indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < button->text().size())
                mnemonics.append(button->text().mid(at + 1, 1).toLower());
        }
        QCOMPARE(QSet<QString>(mnemonics.begin(), mnemonics.end()).size(), mnemonics.size());
        auto* pause = f.control<QPushButton>("pauseButton");
        QVERIFY(pause->isVisible());
        // Tab goes down the window and through the buttons at the bottom, Close and Help too,
        // before it comes round to the top again.
        f.control<QCheckBox>("startAtLoginBox")->setFocus();
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            visited.append(window.focusWidget()->objectName());
        }
        QCOMPARE(visited.mid(0, 3), (QStringList{"helpButton", "pauseButton", "closeButton"}));
        QVERIFY(window.focusWidget() != f.control<QCheckBox>("startAtLoginBox"));
        QCOMPARE(pause->menu()->actions().size(), 4);
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!window.isVisible());
        f.openOptions();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!window.isVisible());
    }

    // Tab walks the whole window and comes round: every control that takes Tab is reached once
    // (of a group of option buttons, the chosen one), and Shift+Tab walks back the same way.
    void tabWalksEveryControl()
    {
        OptionsFixture f;
        OptionsWindow& window = f.openOptions();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto reachable = [&window](QWidget* w) {
            const auto* option = qobject_cast<QRadioButton*>(w);
            return w->window() == &window && w->isVisibleTo(&window) && w->isEnabled() && !w->focusProxy()
                && (w->focusPolicy() & Qt::TabFocus) && (!option || !option->autoExclusive() || option->isChecked());
        };
        QSet<QWidget*> expected;
        for (QWidget* w : window.findChildren<QWidget*>())
            if (reachable(w))
                expected.insert(w);
        const auto walk = [&window](Qt::Key key) {
            QList<QWidget*> visited{window.focusWidget()};
            for (int i = 0; i < 100; ++i) {
                QTest::keyClick(window.focusWidget(), key);
                if (window.focusWidget() == visited.first())
                    return visited;
                visited.append(window.focusWidget());
            }
            return QList<QWidget*>{};
        };
        const QList<QWidget*> forward = walk(Qt::Key_Tab);
        QVERIFY2(!forward.isEmpty(), "Tab never came round");
        QCOMPARE(QSet<QWidget*>(forward.begin(), forward.end()).size(), forward.size());
        QStringList missing;
        for (QWidget* w : expected)
            if (!forward.contains(w))
                missing.append(w->objectName() + QLatin1Char(' ') + QString::fromLatin1(w->metaObject()->className()));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
        QList<QWidget*> backward = walk(Qt::Key_Backtab);
        std::reverse(backward.begin() + 1, backward.end());
        QCOMPARE(backward, forward);
    }

    // The settings window from the keyboard: Enter in the sentence box starts (and stops) as the
    // Start button does; on a focused button it presses that one. Esc minimizes it.
    void settingsWindowKeys()
    {
        OptionsFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.helpButton->setFocus();
        {
            ModalWatcher boxes;
            QTest::keyClick(f.helpButton, Qt::Key_Return);
            QTRY_COMPARE(boxes.texts.size(), 1); // Help, not Start
        }
        QVERIFY(!f.messenger.isRunning());
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.sentenceEdit->setFocus();
        QTest::keyClick(f.sentenceEdit, Qt::Key_Return);
        QTRY_VERIFY(f.messenger.isRunning());
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.sentenceEdit->setFocus();
        QTest::keyClick(f.sentenceEdit, Qt::Key_Enter);
        QTRY_VERIFY(!f.messenger.isRunning());

        // Esc closes an open list and nothing more; with the list closed it minimizes the window.
        f.intervalList->setFocus();
        f.intervalList->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!f.window.isMinimized());
        QTest::keyClick(f.intervalList, Qt::Key_Escape);
        QTRY_VERIFY(f.window.isMinimized());
    }

    // Help from the keyboard: its letter and F1.
    void helpFromTheKeyboard()
    {
        OptionsWindow window;
        QSignalSpy help(&window, &OptionsWindow::helpRequested);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(help.count(), 1); // a mnemonic presses the button as a click would, a moment later
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTRY_COMPARE(help.count(), 2);
    }

    // The "Seen" page: today's count in words, a bar a day in proportion to its count (today's
    // in the highlight), nothing drawn for a day without a flash, the most shown sentence first.
    void seenPage()
    {
        OptionsWindow window;
        SeenCounts counts;
        const QDate today(2026, 12, 26);
        for (int i = 0; i < 4; ++i)
            counts.add(today, QStringLiteral("Calm"));
        counts.add(today.addDays(-1), QStringLiteral("Bright"));
        counts.add(today.addDays(-1), QStringLiteral("Bright"));
        window.resize(600, 600);
        window.show();
        window.findChild<QTabWidget*>(QStringLiteral("optionsPages"))->setCurrentIndex(1);
        window.showSeen(counts, today);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("seenTodayLabel"))->text(),
            QStringLiteral("Seen today: 4 flashes"));
        auto* list = window.findChild<QTreeWidget*>(QStringLiteral("mostShownList"));
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Calm"));
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("4"));
        auto* chart = window.findChild<SeenChart*>(QStringLiteral("seenChart"));
        QVERIFY(chart->accessibleDescription().endsWith(QStringLiteral(": 4")));
        const QImage image = chart->grab().toImage();
        const auto barHeight = [&image, chart](int slot, QColor color) {
            const int x = static_cast<int>((slot + 0.5) * image.width() / chart->days().size());
            int height = 0;
            for (int y = 0; y < image.height(); ++y)
                height += image.pixelColor(x, y) == color;
            return height;
        };
        const QColor highlight = chart->barColor(true);
        const QColor mid = chart->barColor(false);
        QVERIFY(mid != chart->palette().color(QPalette::Window));
        const int todays = barHeight(OptionsWindow::SeenDays - 1, highlight);
        const int yesterdays = barHeight(OptionsWindow::SeenDays - 2, mid);
        QVERIFY2(todays > 20 && std::abs(todays - 2 * yesterdays) <= 2,
            qPrintable(QStringLiteral("%1 %2").arg(todays).arg(yesterdays)));
        QCOMPARE(barHeight(0, mid), 0);
        // Next to a day of twelve hours at "3 sec" (12,345 flashes), today's few and a day of one
        // still show, today's in its highlight.
        for (int i = 0; i < 12345; ++i)
            counts.add(today.addDays(-3), QStringLiteral("Calm"));
        counts.add(today.addDays(-5), QStringLiteral("Calm"));
        window.showSeen(counts, today);
        const QImage tall = chart->grab().toImage();
        const auto heightIn = [&tall, chart](int slot, QColor color) {
            const int x = static_cast<int>((slot + 0.5) * tall.width() / chart->days().size());
            int height = 0;
            for (int y = 0; y < tall.height(); ++y)
                height += tall.pixelColor(x, y) == color;
            return height;
        };
        QVERIFY(heightIn(OptionsWindow::SeenDays - 1, highlight) >= SeenChart::MinBarHeight);
        QVERIFY(heightIn(OptionsWindow::SeenDays - 6, mid) >= SeenChart::MinBarHeight);
        QCOMPARE(SeenChart::barHeight(1, 12345, 200), SeenChart::MinBarHeight);
        QCOMPARE(SeenChart::barHeight(12345, 12345, 200), 200);
        QCOMPARE(SeenChart::barHeight(0, 12345, 200), 0);
        auto* problem = window.findChild<QLabel*>(QStringLiteral("seenProblemLabel"));
        QCOMPARE(problem->isVisible(), false);
        // Which file, why, and what to do.
        window.showSeen(counts, today,
            {QStringLiteral("/home/me/.local/state/seen.txt"), QStringLiteral("no space left on the device"), false});
        QVERIFY(problem->isVisible());
        for (const QString& said : {QDir::toNativeSeparators(QStringLiteral("/home/me/.local/state/seen.txt")),
                 QStringLiteral("no space left"), QStringLiteral("free some space")})
            QVERIFY2(problem->text().contains(said), qPrintable(problem->text()));
        window.showSeen(counts, today, {QStringLiteral("/home/me/seen.txt"), QStringLiteral("not text"), true});
        QVERIFY2(problem->text().contains(QLatin1String("Move that file away")), qPrintable(problem->text()));
        window.showSeen(counts, today);
        QVERIFY(!problem->isVisible());
    }

    // Counts from none to a million a day across a month's change: every count is drawn whole
    // inside its own day's slot, none over a neighbour's, and a picture of each is left in the
    // tests' folder to be looked at.
    void seenChartAtAnyCount()
    {
        const QList<int> counts{0, 1, 15, 12345, 999999};
        for (const int most : counts) {
            SeenChart chart;
            chart.resize(560, 220);
            QList<SeenCounts::DayCount> days;
            const QDate last(2027, 1, 4);
            for (int i = 13; i >= 0; --i)
                days.append({last.addDays(-i), std::min(counts[i % counts.size()], most)});
            days.last().count = most;
            chart.setDays(days);
            const QImage image = chart.grab().toImage();
            // Beside the test program, wherever it is run from.
            const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/seen-chart"));
            QVERIFY(pictures.mkpath(QStringLiteral(".")));
            const QString picture = pictures.filePath(QStringLiteral("most-%1.png").arg(most));
            QVERIFY(image.save(picture));
            qInfo("the chart with up to %d a day: %s", most, qPrintable(picture));
            const QColor ground = chart.palette().color(QPalette::Window);
            const double slot = static_cast<double>(image.width()) / static_cast<double>(days.size());
            const auto inked = [&image, ground](int x) {
                for (int y = 0; y < image.height(); ++y)
                    if (image.pixelColor(x, y) != ground)
                        return true;
                return false;
            };
            for (qsizetype i = 0; i < days.size(); ++i) {
                const int left = static_cast<int>(slot * static_cast<double>(i));
                QVERIFY2(!inked(left),
                    qPrintable(QStringLiteral("ink on the edge of day %1 (%2 flashes)").arg(i).arg(days[i].count)));
                int ink = 0;
                for (int x = left + 1; x < static_cast<int>(slot * static_cast<double>(i + 1)); ++x)
                    ink += inked(x);
                QVERIFY2(ink > 0, qPrintable(QStringLiteral("nothing drawn for day %1").arg(i)));
            }
        }
    }

    // Every control that takes the focus has a name for a screen reader, without stray blanks,
    // in the settings window and in the options window.
    void everyControlHasAName()
    {
        OptionsFixture f;
        for (QWidget* window : std::initializer_list<QWidget*>{&f.window, &f.openOptions()}) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(window)
                    || control->inherits("QScrollBar") || control->parentWidget()->inherits("QAbstractScrollArea"))
                    continue;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
                QVERIFY(accessible);
                const QString name = accessible->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
                QVERIFY2(name == name.trimmed(), qPrintable(control->objectName() + ": '" + name + "'"));
                // A list, which a screen reader names by the choice it shows, is labelled by the
                // label beside it, or described where no label stands beside it.
                if (qobject_cast<QComboBox*>(control))
                    QVERIFY2(!accessible->relations(QAccessible::Label).isEmpty()
                            || !accessible->text(QAccessible::Description).isEmpty(),
                        qPrintable(control->objectName()));
            }
        }
    }

    // What a screen reader reads of a line and of a list: the whole line, one run of text
    // attributes from its first character to its last, wherever it asks (a run ending where it
    // begins loses the last character); and a list's choice, as its text, following the choice.
    void aScreenReaderReadsLinesAndChoices()
    {
        OptionsFixture f;
        f.sentenceEdit->setText(QStringLiteral("Tavrinel Messages Are Helpful"));
        f.sentenceEdit->setCursorPosition(10);
        QAccessibleTextInterface* line = QAccessible::queryAccessibleInterface(f.sentenceEdit)->textInterface();
        QVERIFY(line);
        const int count = line->characterCount();
        QCOMPARE(count, 29);
        QCOMPARE(line->text(0, count), f.sentenceEdit->text());
        for (int offset : {0, 5, 28, 29}) {
            int start = -1, end = -1;
            line->attributes(offset, &start, &end);
            QVERIFY2(
                start == 0 && end == count, qPrintable(QStringLiteral("at %1: %2-%3").arg(offset).arg(start).arg(end)));
        }
        int start = -1, end = -1;
        QCOMPARE(line->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), QStringLiteral("Messages"));
        QCOMPARE(line->cursorPosition(), 10);
        f.sentenceEdit->setSelection(9, 8);
        QCOMPARE(line->selectionCount(), 1);
        line->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(9, 17));
        QAccessibleEditableTextInterface* editable
            = QAccessible::queryAccessibleInterface(f.sentenceEdit)->editableTextInterface();
        QVERIFY(editable);
        editable->replaceText(22, 29, QStringLiteral("Kind"));
        QCOMPARE(f.sentenceEdit->text(), QStringLiteral("Tavrinel Messages Are Kind"));

        auto* showOn = f.openOptions().findChild<QComboBox*>(QStringLiteral("showOnList"));
        // Where a reader's caret stands in the file's name, a change elsewhere leaves it.
        auto* fileEdit = f.openOptions().findChild<QLineEdit*>(QStringLiteral("sentencesFileEdit"));
        fileEdit->setCursorPosition(3);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(showOn);
        QVERIFY(list->textInterface());
        for (int index : {0, 2, 1}) {
            showOn->setCurrentIndex(index);
            QCOMPARE(list->textInterface()->text(0, list->textInterface()->characterCount()), showOn->currentText());
            QCOMPARE(list->text(QAccessible::Value), showOn->currentText());
        }
        QCOMPARE(fileEdit->cursorPosition(), 3);
        // Still a list with its items, which opens from a screen reader's action.
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QCOMPARE(list->childCount(), 1);
        QCOMPARE(list->child(0)->object(), showOn->view());
        QCOMPARE(list->indexOfChild(list->child(0)), 0);
        list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(showOn->view()->isVisible());
        list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(!showOn->view()->isVisible());
    }

    // Every screen at once: one bar a screen, shown and hidden together (one screen offscreen).
    void everyScreenShowsTogether()
    {
        OptionsFixture f;
        Options options;
        options.showOn = ShowOn::All;
        f.messenger.preferences().set(options);
        f.toggle(2);
        f.scheduler().dueTick();
        QVERIFY(f.bar().isVisible());
        QCOMPARE(f.messenger.messageBars().furtherBars().size(), size_t(QGuiApplication::screens().size() - 1));
        f.scheduler().pacer().hideNow();
        QVERIFY(!f.bar().isVisible());
    }

    // The bar keeps its usual size and cuts a long sentence; with the option, it grows to hold
    // it all, wrapped at word boundaries, and stays on the screen.
    void theBarFitsItsSentence()
    {
        OptionsFixture f;
        // 80 characters, the most a sentence holds, in a large font: two lines or more on the test's screen.
        const QString longSentence = QStringLiteral("Every day, in every way, I am getting better and better "
                                                    "at what matters to me...");
        QCOMPARE(longSentence.size(), 80);
        QFont large = MessageBar::initialFont();
        large.setPointSize(26);
        f.bar().setMessageFont(large, MessageBar::initialColor());
        const QSize usual(MessageBar::Width, MessageBar::Height);
        const auto flash = [&f](const QString& text) {
            f.sentenceEdit->setText(text);
            f.toggle(2);
            f.scheduler().dueTick();
            const QSize shown = f.bar().size();
            f.scheduler().pacer().hideNow();
            f.toggle(2);
            return shown;
        };
        QCOMPARE(flash(longSentence), usual);

        f.control<QCheckBox>("barFitBox")->setChecked(true);
        QVERIFY(readFile(f.optionsPath).contains("fit=true"));
        const QSize fitted = flash(longSentence);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(fitted.width() > usual.width() && fitted.height() > usual.height());
        QVERIFY(fitted.width() <= screen.width() - 2 * BarFit::ScreenMargin);
        QVERIFY(f.bar().geometry().intersects(screen) && screen.contains(f.bar().geometry()));
        // The label holds the wrapped text whole.
        QLabel* label = f.messageLabel();
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->width(), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, label->text());
        QCOMPARE(label->text(), longSentence);
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
            qPrintable(QStringLiteral("%1x%2 in %3x%4")
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(label->width())
                           .arg(label->height())));
        // A short sentence keeps the usual width; the height still holds the large font.
        const QSize calm = flash(QStringLiteral("Calm"));
        QCOMPARE(calm.width(), usual.width());
        QVERIFY(calm.height() >= QFontMetrics(large).height() + BarFit::LeadingMargin + BarFit::TrailingMargin);

        f.control<QCheckBox>("barFitBox")->setChecked(false);
        QCOMPARE(flash(longSentence), usual);
    }
};

QTEST_MAIN(TestOptionsWindow)
#include "test_optionswindow.moc"
