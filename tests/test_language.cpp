// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"
#include "windows/OptionsWindow.h"
#include "windows/Translations.h"

#include <QDialogButtonBox>
#include <QTranslator>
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

    // Each language shipped is built into the program and translates the windows' texts.
    void everyLanguageShipped_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("applyChanges");
        QTest::newRow("German") << "de" << QStringLiteral("Übernehmen");
        QTest::newRow("French") << "fr" << QStringLiteral("Appliquer");
        QTest::newRow("Spanish") << "es" << QStringLiteral("Aplicar");
    }
    void everyLanguageShipped()
    {
        QFETCH(QString, language);
        QFETCH(QString, applyChanges);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/tavrinel/i18n/tavrinel_") + language));
        QCOMPARE(translator.translate("SettingsWindow", "Apply Changes"), applyChanges);
        QVERIFY(!translator.translate("OptionsWindow", "%n sentence(s) in the file", nullptr, 2).contains('('));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
