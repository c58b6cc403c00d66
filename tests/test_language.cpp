// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"
#include "Wine.h"
#include "windows/FontDialog.h"
#include "windows/OptionsWindow.h"
#include "windows/Translations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTranslator>
#include <QtTest>

// The program in German: its own texts and Qt's own are translated, plurals included, while the
// settings file it writes stays byte for byte the English one.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so German stays installed for the whole class.
    // The tests below put further translators on top of it, and Qt asks the one installed last
    // first.
    void initTestCase() { installTranslations(QLocale(QLocale::German, QLocale::Germany)); }

    void germanTextsEnglishFile()
    {
        WindowFixture f;
        f.messenger.startUp();
        QCOMPARE(f.applyButton->text(), QStringLiteral("Übernehmen"));
        QCOMPARE(f.startStopButton->text(), QStringLiteral("Start"));
        QCOMPARE(f.wholeDayOption->text(), QStringLiteral("Den ganzen Tag über"));
        f.toggle(2);
        // The button gets a new text while the program runs, so this checks a translation looked
        // up after the window was built, not only those set at its start.
        QCOMPARE(f.startStopButton->text(), QStringLiteral("Stopp"));
        // Compared after the toggle and byte for byte, so a German word that found its way from a
        // control into the file would show here.
        QCOMPARE(f.fileBytes(), DefaultFileBytes);
        // A screen reader hears the window's own words, in German too: each list by the label
        // beside it, with what it chooses.
        for (const auto& [list, labelName] : {std::pair<QWidget*, const char*>{f.intervalList, "intervalLabel"},
                 {f.displayTimeList, "displayTimeLabel"}, {f.positionList, "positionLabel"}}) {
            const QLabel* label = childNamed<QLabel>(&f.window, labelName);
            // Trimmed on both sides of the comparison, since blanks around a label's text are no
            // part of what is read out.
            QCOMPARE(list->accessibleName(), label->text().trimmed());
            QVERIFY2(list->accessibleDescription().startsWith(label->text().trimmed() + ": "),
                qPrintable(list->accessibleDescription()));
        }
        // The interval list in full: its label gives the name "Anzeige alle", and the description
        // is that name, a colon and a blank, then the purpose.
        QCOMPARE(f.intervalList->accessibleDescription(),
            QStringLiteral("Anzeige alle: wie oft die Nachricht eingeblendet wird"));
        QCOMPARE(f.sentenceEdit->accessibleName(), f.sentenceFrame->title().trimmed());
        // The comparison above would also hold if title and name had both stayed English; this one
        // fails then.
        QVERIFY(f.sentenceEdit->accessibleName() != QStringLiteral("Your Autosuggestion"));
        f.messenger.preferences().showWindow();
        OptionsWindow* options = f.messenger.preferences().window();
        QCOMPARE(options->windowTitle(), QStringLiteral("Tavrinel Messenger – Optionen"));
        // Qt's own buttons, from its own translations.
        auto* buttons = childNamed<QDialogButtonBox>(options, "closeButtons");
        // This word comes from Qt's catalogue and not the program's, so it fails if only the
        // program's own translations were installed.
        QCOMPARE(buttons->button(QDialogButtonBox::Close)->text(), QStringLiteral("Schließen"));
        SentenceList list;
        list.sentences = QStringList{"a", "b", "c"};
        // The label is written anew at each call, so one window can show both plural forms: 3
        // sentences give "Sätze", 1 gives "Satz".
        options->showListState(list);
        QCOMPARE(childNamed<QLabel>(options, "listStateLabel")->text(), QStringLiteral("3 Sätze in der Datei"));
        list.sentences = QStringList{"a"};
        options->showListState(list);
        QCOMPARE(childNamed<QLabel>(options, "listStateLabel")->text(), QStringLiteral("1 Satz in der Datei"));
        // The file readers' reasons, shown inside those texts, are German too.
        options->showListState(SentenceList::parse(QByteArray("caf\xe9\n")));
        // The byte E9 opens a three-byte character in UTF-8, but a line end follows it where a
        // continuation byte has to be, so parsing refuses the text and the list carries the reason
        // to the label.
        QCOMPARE(childNamed<QLabel>(options, "listStateLabel")->text(),
            QStringLiteral("Nicht verwendet: sie ist kein UTF-8-Text."));
    }

    // Each language shipped is built into the program and translates the windows' texts.
    void everyLanguageShipped_data()
    {
        // The language is both the end of the catalogue's file name and the name QLocale is made
        // from. The test of the texts' widths reads this same table, so a new row here adds a
        // language to both tests.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("applyChanges");
        QTest::newRow("German") << "de" << QStringLiteral("Übernehmen");
        QTest::newRow("French") << "fr" << QStringLiteral("Appliquer");
        QTest::newRow("Spanish") << "es" << QStringLiteral("Aplicar");
        QTest::newRow("Italian") << "it" << QStringLiteral("Applica modifiche");
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << QStringLiteral("Aplicar alterações");
        QTest::newRow("Dutch") << "nl" << QStringLiteral("Toepassen");
        QTest::newRow("Polish") << "pl" << QStringLiteral("Zastosuj zmiany");
        QTest::newRow("Russian") << "ru" << QStringLiteral("Применить");
        QTest::newRow("Ukrainian") << "uk" << QStringLiteral("Застосувати");
        QTest::newRow("Turkish") << "tr" << QStringLiteral("Uygula");
        QTest::newRow("Japanese") << "ja" << QStringLiteral("変更を適用");
        QTest::newRow("Simplified Chinese") << "zh_CN" << QStringLiteral("应用更改");
    }
    // Within each window, no two mnemonics of its buttons and labelled controls are the same
    // letter in that language (Qt's own buttons included).
    void everyLanguageShipped()
    {
        QFETCH(QString, language);
        QFETCH(QString, applyChanges);
        QTranslator translator;
        // A successful load is not proof enough: QTranslator also tries shorter names, cutting at
        // the underscore, so "tavrinel_pt_BR" may be answered by a "tavrinel_pt". The known text
        // checked next shows that the right catalogue came.
        QVERIFY(translator.load(QStringLiteral(":/tavrinel/i18n/tavrinel_") + language));
        // Asked of the translator itself before it is installed, so the German one beneath cannot
        // answer, and a missing entry comes back empty instead of in English.
        QCOMPARE(translator.translate("SettingsWindow", "Apply Changes"), applyChanges);
        // The count of 2 asks for a real plural form; a bracket left in the text would be the
        // hedge of the source's "(s)".
        QVERIFY(!translator.translate("OptionsWindow", "%n sentence(s) in the file", nullptr, 2).contains('('));

        QTranslator qt;
        // Qt's catalogues lie in the Qt installation, which may lack this language. That does not
        // fail the test; the program's own texts are checked all the same.
        const bool withQt = qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&translator);
        if (withQt)
            QCoreApplication::installTranslator(&qt);
        {
            // The windows live in a block of their own: made once the translators are in, so their
            // texts are looked up in this language, and gone before the translators are taken out,
            // which sends a language change to the open windows.
            WindowFixture f;
            f.messenger.startUp();
            f.messenger.preferences().showWindow();
            FontDialog font;
            for (QWidget* window :
                std::initializer_list<QWidget*>{&f.window, f.messenger.preferences().window(), &font}) {
                // A new list for each window, since the same letter may serve in two different
                // windows.
                QStringList mnemonics;
                const auto note = [&mnemonics](const QString& text) {
                    // A doubled ampersand is a drawn one and marks no letter, so it goes first:
                    // "Cut && &Paste" is left with one mark and notes "p". Lower case makes "P"
                    // and "p" the same key.
                    const QString plain = QString(text).replace(QStringLiteral("&&"), QString());
                    const qsizetype at = plain.indexOf(QLatin1Char('&'));
                    if (at >= 0 && at + 1 < plain.size())
                        mnemonics.append(plain.mid(at + 1, 1).toLower());
                };
                // The search goes down through all levels, so it also finds check boxes, radio
                // buttons and the buttons inside a button box.
                for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
                    note(button->text());
                // A label's mnemonic works only through its buddy, the control it hands the focus
                // to; without one its text is not counted.
                for (const QLabel* label : window->findChildren<QLabel*>())
                    if (label->buddy())
                        note(label->text());
                // The set drops repeats: the letters a, b, a make a set of 2 against a list of 3,
                // and the message then prints the whole list.
                QVERIFY2(QSet<QString>(mnemonics.begin(), mnemonics.end()).size() == mnemonics.size(),
                    qPrintable(window->objectName() + QLatin1String(": ") + mnemonics.join(QLatin1Char(' '))));
            }
        }
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&translator);
    }

    // The settings window's places are fixed: in each language every text there fits its control,
    // and runs under no control beside it.
    void settingsWindowTextsFit_data() { everyLanguageShipped_data(); }
    void settingsWindowTextsFit()
    {
        if (underWine())
            QSKIP("Wine measures the labels' letters otherwise than Windows");
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/tavrinel/i18n/tavrinel_") + language));
        QCoreApplication::installTranslator(&translator);
        WindowFixture f;
        f.messenger.startUp();
        // Faults are gathered here and checked once at the end, so one run names every text that
        // does not fit.
        QStringList cut;
        // Each control with a text: the text, its room, and where in the window it is drawn.
        struct Shown {
            QWidget* control;
            QString text;
            int needed;
            int room;
            // In the window's coordinates, so that controls with different parents can be
            // compared.
            QRect drawn;
        };
        std::vector<Shown> shown;
        std::vector<QRect> boxes; // lists, line edits and buttons paint their whole box
        // The launch messages, shown one after another in the caption's place at each start.
        const auto* caption = f.window.findChild<QLabel*>(QStringLiteral("launchCaption"));
        QVERIFY(caption);
        for (const char* source : {"Launching Messenger...", "Messenger Launched"}) {
            // These texts need not be in the caption now, so they are fetched by their source and
            // measured against its width.
            const QString text = QCoreApplication::translate("Messenger", source);
            if (caption->fontMetrics().horizontalAdvance(text) > caption->width())
                cut.append(QStringLiteral("launchCaption '%1' %2>%3")
                               .arg(text)
                               .arg(caption->fontMetrics().horizontalAdvance(text))
                               .arg(caption->width()));
        }
        for (QWidget* control : f.window.findChildren<QWidget*>()) {
            // Asks whether the control would show if the window did, so the window itself need not
            // be on the screen; controls hidden on purpose are passed over.
            if (!control->isVisibleTo(&f.window))
                continue;
            QString text;
            int room = control->width();
            // A label that wraps its words matches no branch here. Its text stays empty and it is
            // left out further down, as a single line's width says nothing about it.
            if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
                text = label->text();
            else if (auto* box = qobject_cast<QGroupBox*>(control))
                text = box->title(), room -= 16;
            else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))
                text = static_cast<QAbstractButton*>(control)->text(),
                room -= control->style()->pixelMetric(QStyle::PM_IndicatorWidth)
                    + control->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            else if (auto* button = qobject_cast<QPushButton*>(control))
                text = button->text(), room -= 6;
            // This must come before empty texts are skipped, because lists and line edits have
            // none here and would never be noted as boxes. A line edit inside a list is left out:
            // the list's own box covers it.
            if ((qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control)
                    || qobject_cast<QPushButton*>(control))
                && !qobject_cast<QComboBox*>(control->parentWidget()))
                boxes.emplace_back(control->mapTo(&f.window, QPoint(0, 0)), control->size());
            // Leaves the letters as drawn: "&Apply" becomes "Apply", and in "A && B" the second
            // ampersand goes and the first stays.
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")))
                .replace(QStringLiteral("&&"), QStringLiteral("&"));
            text = text.trimmed();
            if (text.isEmpty())
                continue;
            // A text no font here can draw would be measured as boxes: said, not passed over (the
            // set-up installs fonts for every shipped language).
            if (!std::all_of(text.begin(), text.end(), [&](QChar c) { return control->fontMetrics().inFont(c); })) {
                cut.append(QStringLiteral("%1 '%2': no font here has its letters").arg(control->objectName(), text));
                continue;
            }
            const int needed = control->fontMetrics().horizontalAdvance(text);
            // What was taken off the room is counted as lying to the left of the text: a check box
            // 200 wide with 20 for its indicator and spacing has a room of 180 and starts at 20. A
            // plain label starts at 0.
            int start = control->width() - room;
            const int rows = control->fontMetrics().height();
            // One line, centred in the height: 14 rows in a control 20 high begin at 3. Labels
            // aligned otherwise correct this below.
            int top = (control->height() - rows) / 2;
            if (auto* label = qobject_cast<QLabel*>(control)) {
                if (label->alignment() & Qt::AlignRight)
                    start = label->width() - needed;
                else if (label->alignment() & Qt::AlignHCenter)
                    start = (label->width() - needed) / 2;
                if (label->alignment() & Qt::AlignTop)
                    top = 0;
                else if (label->alignment() & Qt::AlignBottom)
                    top = label->height() - rows;
            }
            // Its ink, as far as the control lets it be drawn: an advance's last blank covers nothing.
            const QRect ink = control->fontMetrics().tightBoundingRect(text);
            // A QRect's right edge is its last pixel, hence the 1 taken off here and added back in
            // the width. With start 20, room 180 and ink reaching to 210, the right edge is 199,
            // not 230, and the width 180.
            const int inkRight = std::min(start + ink.right(), start + room - 1);
            shown.push_back({control, text, needed, room,
                QRect(control->mapTo(&f.window, QPoint(start + std::max(0, ink.left()), top)),
                    QSize(std::max(1, inkRight - start - std::max(0, ink.left()) + 1), rows))});
        }
        // A second pass, because each text is compared with all boxes and all other texts, which
        // are known only now.
        for (const Shown& one : shown) {
            if (one.needed > one.room)
                cut.append(QStringLiteral("%1 '%2' %3>%4")
                               .arg(one.control->objectName(), one.text)
                               .arg(one.needed)
                               .arg(one.room));
            // Nor does it run under a list or a button beside it, or into another text.
            if (qobject_cast<QGroupBox*>(one.control) || qobject_cast<QPushButton*>(one.control))
                continue;
            // Only a partial overlap is reported. On the same row, a text from x 10 to 120 beside
            // a list beginning at 110 is one.
            for (const QRect& box : boxes) {
                if (box.intersects(one.drawn) && !box.contains(one.drawn))
                    cut.append(QStringLiteral("%1 '%2' runs under a control beside it, to x %3 (it begins at %4)")
                                   .arg(one.control->objectName(), one.text)
                                   .arg(one.drawn.right())
                                   .arg(box.left()));
            }
            // Each pair is met from both sides, so one collision gives two entries, one under each
            // control's name.
            for (const Shown& other : shown) {
                if (&other != &one && !qobject_cast<QGroupBox*>(other.control)
                    && !qobject_cast<QPushButton*>(other.control) && other.drawn.intersects(one.drawn))
                    cut.append(QStringLiteral("%1 '%2' runs into %3")
                                   .arg(one.control->objectName(), one.text, other.control->objectName()));
            }
        }
        // Taken out before the check, since a failing QVERIFY2 returns at once.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

// Real widgets need a QApplication, which this macro makes; the guiless one would not do.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
