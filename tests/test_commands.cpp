/*
 * Works the settings window through its buttons and lists, then checks how far each command
 * reaches: the controls, the applied settings, the message window and the file. Commands that open
 * a box block until it closes, so a ModalWatcher is set up before the click and answers from its
 * timer. Where ticks are counted, Timer1 is stopped and OnTick() called by hand, which keeps the
 * counts free of real time.
 */
#include "FormFixture.h"
#include "ModalWatcher.h"
#include "core/Toggle.h"
#include "settings/FontDialog.h"

#include <QFontComboBox>
#include <QListWidget>
#include <QtTest>

namespace {

// A failed check here returns from this helper only: the failure is recorded, but the calling test
// goes on with the old selection.
void Pick(QListWidget* list, const QString& text)
{
    const auto items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    list->setCurrentItem(items.first());
}

// Runs ticks by hand until the bar shows; how many it took, or -1.
int TicksToFlash(FormFixture& f, int limit = 100)
{
    // The bar must be hidden beforehand, or the first tick already counts as a flash and the
    // result is 1. The limit ends the loop when no flash comes.
    for (int i = 1; i <= limit; ++i) {
        f.form.Timers().OnTick();
        if (f.form.MessageWindow().isVisible())
            return i;
    }
    return -1;
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT
private slots:
    void setFontAppliesEverything()
    {
        FormFixture f;
        f.form.StartUp();
        bool openDuring = false;
        ModalWatcher dialogs([&](QDialog* dialog) {
            auto* fonts = qobject_cast<FontDialog*>(dialog);
            QVERIFY(fonts);
            openDuring = f.core.state.FontDialogOpen;
            fonts->faceList->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
            Pick(fonts->styleList, QStringLiteral("Bold Italic"));
            Pick(fonts->sizeList, QStringLiteral("20"));
            fonts->strikeoutBox->setChecked(true);
            fonts->underlineBox->setChecked(true);
            const int blue = fonts->colorList->findText(QStringLiteral("Blue"));
            fonts->colorList->setCurrentIndex(blue);
            // setCurrentIndex() does not emit activated, which Qt keeps for a user's choice, so
            // the test sends it itself.
            emit fonts->colorList->activated(blue);
            // The sample has to follow the choices while the dialog is still open, before anything
            // is accepted.
            QCOMPARE(fonts->sample->font().family(), QStringLiteral("DejaVu Serif"));
            dialog->accept();
        });
        f.form.cmdFont->click();
        QVERIFY(openDuring);
        QVERIFY(!f.core.state.FontDialogOpen);

        QLabel* message = f.form.MessageWindow().AutoSuggestion;
        // One choice goes to two places: the label of the message window and the box where the
        // sentence is typed.
        for (const QFont& font : {message->font(), f.form.AutoSuggestion->font()}) {
            QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(font.pointSize(), 20);
            QVERIFY(font.bold());
            QVERIFY(font.italic());
            QVERIFY(font.strikeOut());
            QVERIFY(font.underline());
        }
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(message->palette().color(QPalette::Window), QColor(255, 255, 255));
        // A line edit draws its text with the Text role, a label with WindowText; the same blue
        // has to be set under both.
        QCOMPARE(f.form.AutoSuggestion->palette().color(QPalette::Text), QColor(0, 0, 255));
        // Fonts are not part of the settings file.
        QVERIFY(!f.FileExists());
    }

    void setFontCancelChangesNothing()
    {
        FormFixture f;
        f.form.StartUp();
        QLabel* message = f.form.MessageWindow().AutoSuggestion;
        const QFont labelFont = message->font();
        const QFont boxFont = f.form.AutoSuggestion->font();
        const QPalette labelPalette = message->palette();
        ModalWatcher dialogs([](QDialog* dialog) {
            auto* fonts = qobject_cast<FontDialog*>(dialog);
            fonts->underlineBox->setChecked(true);
            Pick(fonts->sizeList, QStringLiteral("36"));
            dialog->reject();
        });
        f.form.cmdFont->click();
        QCOMPARE(message->font(), labelFont);
        QCOMPARE(f.form.AutoSuggestion->font(), boxFont);
        QCOMPARE(message->palette(), labelPalette);
        QVERIFY(!f.core.state.FontDialogOpen);
    }

    void fontDialogOffersTheBasicColoursAndACustomOne()
    {
        FontDialog dialog;
        // Sixteen basic colours and the custom entry, which comes last at index 16.
        QCOMPARE(dialog.colorList->count(), 17);
        QCOMPARE(dialog.colorList->itemText(16), QStringLiteral("Custom..."));
        dialog.SetCurrent(QFont(QStringLiteral("DejaVu Sans"), 14), QColor(1, 2, 3));
        QCOMPARE(dialog.SelectedColor(), QColor(1, 2, 3));
        // (1, 2, 3) is none of the basic colours, so the dialog selects the custom entry and still
        // gives back the exact colour.
        QCOMPARE(dialog.colorList->currentIndex(), 16);
        QCOMPARE(dialog.SelectedFont().pointSize(), 14);
    }

    void noFlashWhileTheFontDialogIsOpen()
    {
        FormFixture f;
        f.form.StartUp();
        f.form.Toggler().ToggleMessenger(2);
        f.form.Timers().Timer1.stop(); // ticks are run by hand
        // Clears whatever was counted since the start, so the sums below begin at 0.
        f.core.state.TickCount = 0;
        int shownDuring = 0;
        ModalWatcher dialogs([&](QDialog* dialog) {
            for (int i = 0; i < 6 * 2 + 2; ++i) { // two due ticks and two more
                f.form.Timers().OnTick();
                shownDuring += f.form.MessageWindow().isVisible() ? 1 : 0;
            }
            dialog->reject();
        });
        f.form.cmdFont->click();
        QCOMPARE(shownDuring, 0);
        // With the default interval every sixth tick is due. Ticks 6 and 12 fall due while the
        // dialog is open and restart the count without showing the bar; ticks 13 and 14 bring it
        // to 2, so four more are needed for a flash.
        QCOMPARE(f.core.state.TickCount, qint16(2));
        QCOMPARE(TicksToFlash(f), 4); // a full interval after the last due tick
    }

    void help()
    {
        const QStringList lines = SettingsForm::HelpText().split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 5);
        QCOMPARE(lines[0], QStringLiteral("        There is no \"HELP\" "));
        // The length pins the leading blanks and the one trailing blank, which are easily lost in
        // an edit.
        QCOMPARE(lines[0].size(), 27);
        QCOMPARE(lines[1], QStringLiteral("    and there will never be."));
        QCOMPARE(lines[1].size(), 28);
        QCOMPARE(lines[2], QString());
        QVERIFY(lines[3].contains(QStringLiteral("Tavrinel Messenger")));
        QVERIFY(lines[4].contains(QStringLiteral("2026")));

        // StartUp() is left out: the help button does not depend on loaded settings.
        FormFixture f;
        ModalWatcher boxes;
        f.form.cmdHelp->click();
        QCOMPARE(boxes.texts, QStringList{SettingsForm::HelpText()});
        QCOMPARE(boxes.titles.first(), QStringLiteral("Tavrinel Messenger"));
        QCOMPARE(boxes.icons.first(), QMessageBox::NoIcon);
        QCOMPARE(boxes.buttonCounts.first(), 1);
    }

    void randomSuggestionReachesAllTwelve()
    {
        FormFixture f;
        f.form.StartUp();
        const AppliedSettings before = f.core.applied;
        QSet<QString> seen;
        // Stops as soon as all twelve have come up; 2000 is only a cap. With equal odds, one given
        // sentence stays away that long with a chance of (11/12)^2000, practically nil.
        for (int i = 0; i < 2000 && seen.size() < 12; ++i) {
            f.form.CommandRandom->click();
            seen.insert(f.form.AutoSuggestion->text());
        }
        QCOMPARE(seen.size(), 12);
        QVERIFY(seen.contains(QStringLiteral("I'LL LOOSE WEIGHT")));
        // A pick fills the edit box and goes no further: nothing is applied, saved or passed to
        // the message window.
        QVERIFY(f.core.applied == before);
        QVERIFY(!f.FileExists());
        QCOMPARE(f.form.MessageWindow().AutoSuggestion->text(), QString());
    }

    void applyWhileRunningTakesTheNewInterval()
    {
        FormFixture f;
        f.form.StartUp();
        f.form.ComboDelay->setCurrentIndex(2); // 10 sec
        f.form.CommandApply->click();
        f.form.Toggler().ToggleMessenger(2);
        f.form.Timers().Timer1.stop();
        f.core.state.TickCount = 0;
        // Two ticks under the 10 second interval leave the count at 2; applying the shorter
        // interval must not reset it, so the next ticks make it 3 and then 4.
        f.form.Timers().OnTick();
        f.form.Timers().OnTick();
        f.form.ComboDelay->setCurrentIndex(0); // 3 sec
        f.form.ComboMs->setCurrentIndex(0);
        f.form.CommandApply->click();
        QCOMPARE(TicksToFlash(f), 2); // the count goes on: due once it passes 3
        QCOMPARE(f.form.Timers().Timer2.interval(), 10);
        // Hides the bar as its timer would, since TicksToFlash() needs it hidden to see the next
        // flash.
        f.form.Timers().OnHideTimer();
        QCOMPARE(TicksToFlash(f), 4);
        // replace() edits in place, so it works on a copy of the constant. The interval and the
        // display time are the second and third values, both now index 0.
        QCOMPARE(f.FileBytes(), QByteArray(DefaultFileBytes).replace("\r\n1\r\n1\r\n", "\r\n0\r\n0\r\n"));
    }

    void applyWhileTheBarShowsLetsThatFlashEnd()
    {
        FormFixture f;
        f.form.StartUp();
        f.form.ComboMs->setCurrentIndex(4); // 200 ms
        f.form.CommandApply->click();
        f.form.Toggler().ToggleMessenger(2);
        // Shows the bar right away, without waiting for the interval to run out.
        f.form.Timers().CheckAndShowMessage();
        QVERIFY(f.form.MessageWindow().isVisible());
        const QPoint shownAt = f.form.MessageWindow().pos();
        f.form.ComboMs->setCurrentIndex(15);
        f.form.ComboPos->setCurrentIndex(1);
        f.form.CommandApply->click();
        // The file takes the new values at once, but the bar on screen keeps its place and its 200
        // ms until it hides.
        QCOMPARE(f.form.MessageWindow().pos(), shownAt);
        QCOMPARE(f.form.Timers().Timer2.interval(), 200);
        // Keeps the event loop running so that the hide timer can fire; 2 seconds leave ample room
        // for the 200 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!f.form.MessageWindow().isVisible(), 2000);
        QCOMPARE(f.FileBytes(),
            QByteArray(DefaultFileBytes)
                .replace("\r\n1\r\n1\r\n#TRUE#", "\r\n1\r\n15\r\n#TRUE#")
                .replace("\r\n18\r\n0\r\n", "\r\n18\r\n1\r\n"));
        // The next flash takes the new values.
        f.form.Timers().CheckAndShowMessage();
        QCOMPARE(f.form.MessageWindow().pos(), QPoint(0, 0));
        QCOMPARE(f.form.Timers().Timer2.interval(), 750);
    }

    void applyWithoutASelectionExplainsAndChangesNothing()
    {
        // The second value, -1, leaves the interval list without a selection, while the display
        // time is valid.
        const QByteArray damaged = "\"x\"\r\n-1\r\n3\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n";
        FormFixture f(&damaged);
        f.form.StartUp();
        // A valid change made next to the missing selection: it must not be applied either, so
        // Apply takes all the values or none.
        f.form.ComboPos->setCurrentIndex(4);
        const AppliedSettings before = f.core.applied;
        ModalWatcher boxes;
        f.form.CommandApply->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains(QStringLiteral("Show every")));
        QVERIFY(boxes.texts.first().contains(QStringLiteral("For")));
        QVERIFY(f.core.applied == before);
        QCOMPARE(f.FileBytes(), damaged);
    }

    void applyReportsAFailedSave()
    {
        FormFixture f;
        // A plain file cannot contain a folder, so saving below it fails whatever rights the user
        // running the test has.
        QFile blocker(f.dir.filePath("blocker")); // a file where the settings folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A second window on the same core, because the path is set when the window is built.
        SettingsForm form(f.core, f.dir.filePath("blocker/tavrinel.txt"));
        form.StartUp();
        ModalWatcher boxes;
        form.CommandApply->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith(QStringLiteral("The settings could not be saved to ")));
    }

    void setDefaultsButtonOnlySetsTheControls()
    {
        // Each of the ten values differs from its default, so a control that was not reset, or a
        // file that was rewritten, cannot go unnoticed by chance.
        const QByteArray file = "\"x\"\r\n7\r\n3\r\n#FALSE#\r\n#TRUE#\r\n9\r\n17\r\n4\r\n#FALSE#\r\n#TRUE#\r\n";
        FormFixture f(&file);
        f.form.StartUp();
        const AppliedSettings before = f.core.applied;
        f.form.CommandSetDef->click();
        QCOMPARE(f.form.ComboDelay->currentIndex(), 1);
        QVERIFY(f.form.OptionWholeDay->isChecked());
        // The defaults stand in the controls only; the schedule and the file keep the old values
        // until Apply.
        QVERIFY(f.core.applied == before);
        QCOMPARE(f.FileBytes(), file);
    }
};

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
