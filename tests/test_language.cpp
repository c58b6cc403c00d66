// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"
#include "windows/OptionsWindow.h"
#include "windows/Translations.h"

#include <QDialogButtonBox>
#include <QtTest>

// The program in German: its own texts and Qt's own are translated, plurals included, while the
// settings file it writes stays byte for byte the English one.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installTranslations(QLocale(QLocale::German, QLocale::Germany)); }

    void germanTextsEnglishFile()
    {
        WindowFixture f;
        f.messenger.startUp();
        QCOMPARE(f.applyButton->text(), QStringLiteral("Übernehmen"));
        QCOMPARE(f.startStopButton->text(), QStringLiteral("Start"));
        QCOMPARE(f.wholeDayOption->text(), QStringLiteral("Den ganzen Tag über"));
        f.toggle(2);
        QCOMPARE(f.startStopButton->text(), QStringLiteral("Stopp"));
        QCOMPARE(f.fileBytes(), DefaultFileBytes);
        f.messenger.preferences().showWindow();
        OptionsWindow* options = f.messenger.preferences().window();
        QCOMPARE(options->windowTitle(), QStringLiteral("Tavrinel Messenger – Optionen"));
        // Qt's own buttons, from its own translations.
        auto* buttons = childNamed<QDialogButtonBox>(options, "closeButtons");
        QCOMPARE(buttons->button(QDialogButtonBox::Close)->text(), QStringLiteral("Schließen"));
        SentenceList list;
        list.sentences = QStringList{"a", "b", "c"};
        options->showListState(list);
        QCOMPARE(childNamed<QLabel>(options, "listStateLabel")->text(), QStringLiteral("3 Sätze in der Datei"));
        list.sentences = QStringList{"a"};
        options->showListState(list);
        QCOMPARE(childNamed<QLabel>(options, "listStateLabel")->text(), QStringLiteral("1 Satz in der Datei"));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
