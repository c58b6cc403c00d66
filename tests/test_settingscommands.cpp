// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalWatcher.h"
#include "WindowFixture.h"
#include "windows/FontDialog.h"
#include "windows/Messenger.h"

#include <QFontComboBox>
#include <QListWidget>
#include <QtTest>

namespace {

// Works the settings window's controls and its font dialog from code, then checks the bar, the
// sentence box, the scheduler and the settings file. Clicking a button that opens a dialog does
// not return until the dialog closes, so a ModalWatcher is set up before the click and its
// function fills in and ends the dialog meanwhile. Where timing counts, the scheduler is stopped
// and ticked by hand, which makes the number of ticks to a flash exact.
void pick(QListWidget* list, const QString& text)
{
    const auto items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    list->setCurrentItem(items.first());
}

// Runs ticks by hand until the bar shows; how many it took, or -1.
int ticksToFlash(WindowFixture& f, int limit = 100)
{
    // The bar is looked at after each tick, so one still showing from an earlier flash would end
    // the count at 1. Hide it before counting again.
    for (int i = 1; i <= limit; ++i) {
        f.scheduler().tick();
        if (f.bar().isVisible())
            return i;
    }
    return -1;
}

} // namespace

class TestSettingsCommands : public QObject {
    Q_OBJECT
private slots:
    void setFontAppliesEverything()
    {
        WindowFixture f;
        f.messenger.startUp();
        bool openDuring = false;
        ModalWatcher dialogs([&](QDialog* dialog) {
            auto* fonts = qobject_cast<FontDialog*>(dialog);
            QVERIFY(fonts);
            // Read while the dialog is open and checked after the click, because the hold is gone
            // again by then.
            openDuring = f.scheduler().isHeld();
            childNamed<QFontComboBox>(fonts, "faceList")->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
            pick(childNamed<QListWidget>(fonts, "styleList"), QStringLiteral("Bold Italic"));
            pick(childNamed<QListWidget>(fonts, "sizeList"), QStringLiteral("20"));
            childNamed<QCheckBox>(fonts, "strikeoutBox")->setChecked(true);
            childNamed<QCheckBox>(fonts, "underlineBox")->setChecked(true);
            const int blue = childNamed<QComboBox>(fonts, "colorList")->findText(QStringLiteral("Blue"));
            childNamed<QComboBox>(fonts, "colorList")->setCurrentIndex(blue);
            // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
            // user, so the signal is sent by hand to complete the choice of colour.
            emit childNamed<QComboBox>(fonts, "colorList")->activated(blue);
            QCOMPARE(childNamed<QLabel>(fonts, "sample")->font().family(), QStringLiteral("DejaVu Serif"));
            dialog->accept();
        });
        f.fontButton->click();
        QVERIFY(openDuring);
        QVERIFY(!f.scheduler().isHeld());

        QLabel* message = f.messageLabel();
        for (const QFont& font : {message->font(), f.sentenceEdit->font()}) {
            QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(font.pointSize(), 20);
            QVERIFY(font.bold());
            QVERIFY(font.italic());
            QVERIFY(font.strikeOut());
            QVERIFY(font.underline());
        }
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(message->palette().color(QPalette::Window), QColor(255, 255, 255));
        // A line edit draws its text with the Text role, where a label uses WindowText, so the one
        // colour has to reach two palette roles.
        QCOMPARE(f.sentenceEdit->palette().color(QPalette::Text), QColor(0, 0, 255));
        // Fonts are not part of the settings file.
        QVERIFY(!f.fileExists());
    }

    void setFontCancelChangesNothing()
    {
        WindowFixture f;
        f.messenger.startUp();
        QLabel* message = f.messageLabel();
        const QFont labelFont = message->font();
        const QFont boxFont = f.sentenceEdit->font();
        const QPalette labelPalette = message->palette();
        ModalWatcher dialogs([](QDialog* dialog) {
            auto* fonts = qobject_cast<FontDialog*>(dialog);
            // Two settings are changed before the dialog is rejected, so that there is something
            // for Cancel to drop.
            childNamed<QCheckBox>(fonts, "underlineBox")->setChecked(true);
            pick(childNamed<QListWidget>(fonts, "sizeList"), QStringLiteral("36"));
            dialog->reject();
        });
        f.fontButton->click();
        QCOMPARE(message->font(), labelFont);
        QCOMPARE(f.sentenceEdit->font(), boxFont);
        QCOMPARE(message->palette(), labelPalette);
        QVERIFY(!f.scheduler().isHeld());
    }

    void fontDialogOffersTheBasicColoursAndACustomOne()
    {
        FontDialog dialog;
        QCOMPARE(childNamed<QComboBox>(&dialog, "colorList")->count(), 17);
        QCOMPARE(childNamed<QComboBox>(&dialog, "colorList")->itemText(16), QStringLiteral("Custom..."));
        // This colour is none of the sixteen listed ones, so the list moves to its last entry,
        // index 16, while selectedColor() still gives the exact value.
        dialog.setCurrent(QFont(QStringLiteral("DejaVu Sans"), 14), QColor(1, 2, 3));
        QCOMPARE(dialog.selectedColor(), QColor(1, 2, 3));
        QCOMPARE(childNamed<QComboBox>(&dialog, "colorList")->currentIndex(), 16);
        QCOMPARE(dialog.selectedFont().pointSize(), 14);
        // A label shows its & literally unless it has a buddy to give the focus to.
        int shortcuts = 0;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text().contains(QLatin1Char('&'))) {
                QVERIFY2(label->buddy(), qPrintable(label->text()));
                ++shortcuts;
            }
        }
        // The exact number keeps the loop from passing just because it met no label with a
        // shortcut.
        QCOMPARE(shortcuts, 4);
    }

    void noFlashWhileTheFontDialogIsOpen()
    {
        WindowFixture f;
        f.messenger.startUp();
        f.toggle(2);
        f.scheduler().stop(); // ticks are run by hand
        f.scheduler().setTickCount(0);
        int shownDuring = 0;
        ModalWatcher dialogs([&](QDialog* dialog) {
            // With this interval every sixth tick is due. Of the 14 ticks, numbers 6 and 12 are
            // due and start the count over without a flash, and the last two leave it at 2.
            for (int i = 0; i < 6 * 2 + 2; ++i) { // two due ticks and two more
                f.scheduler().tick();
                shownDuring += f.bar().isVisible() ? 1 : 0;
            }
            dialog->reject();
        });
        f.fontButton->click();
        QCOMPARE(shownDuring, 0);
        QCOMPARE(f.scheduler().tickCount(), qint16(2));
        // The count stands at 2, so four more ticks make the six of an interval. A flash missed
        // during the hold is not made up for when the dialog closes.
        QCOMPARE(ticksToFlash(f), 4); // a full interval after the last due tick
    }

    void help()
    {
        const QStringList lines = SettingsWindow::helpText().split(QLatin1Char('\n'));
        // Checked first, because the lines up to index 4 are read below.
        QVERIFY(lines.size() >= 5);
        QCOMPARE(lines[0], QStringLiteral("        There is no \"HELP\" "));
        // The spaces count as well: 8 in front, 18 characters of text and one space at the end
        // make 27.
        QCOMPARE(lines[0].size(), 27);
        QCOMPARE(lines[1], QStringLiteral("    and there will never be."));
        QCOMPARE(lines[1].size(), 28);
        QCOMPARE(lines[2], QString());
        QVERIFY(lines[3].contains(QStringLiteral("Tavrinel Messenger")));
        QVERIFY(lines[4].contains(QStringLiteral("2026")));

        WindowFixture f;
        ModalWatcher boxes;
        f.helpButton->click();
        QCOMPARE(boxes.texts, QStringList{SettingsWindow::helpText()});
        QCOMPARE(boxes.titles.first(), QStringLiteral("Tavrinel Messenger"));
        QCOMPARE(boxes.icons.first(), QMessageBox::NoIcon);
        QCOMPARE(boxes.buttonCounts.first(), 1);
    }

    void randomSuggestionReachesAllTwelve()
    {
        WindowFixture f;
        f.messenger.startUp();
        const AppliedSettings before = f.messenger.settings();
        QSet<QString> seen;
        // Stops as soon as twelve different sentences were seen. The limit of 2000 clicks only
        // ends a run that never finds them all; with equal chances, missing one that long is
        // practically impossible.
        for (int i = 0; i < 2000 && seen.size() < 12; ++i) {
            f.readySentenceButton->click();
            seen.insert(f.sentenceEdit->text());
        }
        QCOMPARE(seen.size(), 12);
        QVERIFY(seen.contains(QStringLiteral("I'LL LOOSE WEIGHT")));
        // The button fills the sentence box and nothing else: the settings in use, the file and
        // the bar's label stay as they were.
        QVERIFY(f.messenger.settings() == before);
        QVERIFY(!f.fileExists());
        QCOMPARE(f.messageLabel()->text(), QString());
    }

    void applyWhileRunningTakesTheNewInterval()
    {
        WindowFixture f;
        f.messenger.startUp();
        f.intervalList->setCurrentIndex(2); // 10 sec
        f.applyButton->click();
        f.toggle(2);
        f.scheduler().stop();
        f.scheduler().setTickCount(0);
        // These two ticks count towards the 10 seconds and are kept when the interval changes.
        // With 3 seconds the fourth tick is the first past it, so two more are enough.
        f.scheduler().tick();
        f.scheduler().tick();
        f.intervalList->setCurrentIndex(0); // 3 sec
        f.displayTimeList->setCurrentIndex(0);
        f.applyButton->click();
        QCOMPARE(ticksToFlash(f), 2); // the count goes on: due once it passes 3
        QTRY_COMPARE(f.scheduler().pacer().frames(), 1); // 10 ms at 60 Hz
        // Hidden by hand so that the next count starts without a bar and measures a whole
        // interval: four ticks for 3 seconds.
        f.scheduler().pacer().hideNow();
        QCOMPARE(ticksToFlash(f), 4);
        // The file holds list indexes, not seconds: interval and display time stand on
        // neighbouring lines, and both go from 1 to 0. The rest must stay byte for byte.
        QCOMPARE(f.fileBytes(), QByteArray(DefaultFileBytes).replace("\r\n1\r\n1\r\n", "\r\n0\r\n0\r\n"));
    }

    void applyWhileTheBarShowsLetsThatFlashEnd()
    {
        WindowFixture f;
        f.messenger.startUp();
        f.displayTimeList->setCurrentIndex(4); // 200 ms
        f.applyButton->click();
        f.toggle(2);
        f.scheduler().dueTick();
        QVERIFY(f.bar().isVisible());
        const QPoint shownAt = f.bar().pos();
        // Both values are changed while the bar is up. The running flash keeps its place and its
        // 12 frames (200 ms x 60 / 1000).
        f.displayTimeList->setCurrentIndex(15);
        f.positionList->setCurrentIndex(1);
        f.applyButton->click();
        QCOMPARE(f.bar().pos(), shownAt);
        QTRY_COMPARE(f.scheduler().pacer().frames(), 12); // 200 ms at 60 Hz
        QTRY_VERIFY_WITH_TIMEOUT(!f.bar().isVisible(), 2000);
        // The file has the new display time and position already, although the bar did not follow
        // them during the flash.
        QCOMPARE(f.fileBytes(),
            QByteArray(DefaultFileBytes)
                .replace("\r\n1\r\n1\r\n#TRUE#", "\r\n1\r\n15\r\n#TRUE#")
                .replace("\r\n18\r\n0\r\n", "\r\n18\r\n1\r\n"));
        // The next flash takes the new values.
        f.scheduler().dueTick();
        QCOMPARE(f.bar().pos(), QPoint(0, 0));
        // At 60 Hz, 45 frames are 750 ms, the display time applied during the flash before.
        QTRY_COMPARE(f.scheduler().pacer().frames(), 45);
    }

    void applyWithoutASelectionExplainsAndChangesNothing()
    {
        const QByteArray damaged = "\"x\"\r\n-1\r\n3\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n";
        WindowFixture f(&damaged);
        f.messenger.startUp();
        // A valid change waiting in the window, which the refused Apply must not take over on its
        // own.
        f.positionList->setCurrentIndex(4);
        const AppliedSettings before = f.messenger.settings();
        ModalWatcher boxes;
        f.applyButton->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains(QStringLiteral("Show every")));
        QVERIFY(boxes.texts.first().contains(QStringLiteral("For")));
        QVERIFY(f.messenger.settings() == before);
        // Neither starting up with the damaged file nor the refused Apply may rewrite it.
        QCOMPARE(f.fileBytes(), damaged);
    }

    void applyReportsAFailedSave()
    {
        WindowFixture f(nullptr, "blocker/tavrinel.txt");
        // Made before startUp(). A folder cannot be created where a plain file has its name, so
        // saving fails for any user, root included, which taking away permissions would not
        // ensure.
        QFile blocker(f.dir.filePath("blocker")); // a file where the settings folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.messenger.startUp();
        ModalWatcher boxes;
        f.applyButton->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith(QStringLiteral("The settings could not be saved to ")));
    }

    void setDefaultsButtonOnlySetsTheControls()
    {
        // The interval here is 7, so finding index 1 in the list afterwards shows that the button
        // moved it. Only Apply would carry that on to the settings and the file.
        const QByteArray file = "\"x\"\r\n7\r\n3\r\n#FALSE#\r\n#TRUE#\r\n9\r\n17\r\n4\r\n#FALSE#\r\n#TRUE#\r\n";
        WindowFixture f(&file);
        f.messenger.startUp();
        const AppliedSettings before = f.messenger.settings();
        f.defaultsButton->click();
        QCOMPARE(f.intervalList->currentIndex(), 1);
        QVERIFY(f.wholeDayOption->isChecked());
        QVERIFY(f.messenger.settings() == before);
        QCOMPARE(f.fileBytes(), file);
    }
};

QTEST_MAIN(TestSettingsCommands)
#include "test_settingscommands.moc"
