// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Autostart.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestAutostart : public QObject {
    Q_OBJECT
private slots:
#ifdef Q_OS_WIN
    // On Windows: a value of the user's Run key, the program's quoted path and --start, written,
    // renewed where the program has moved, and removed.
    void runKeyValue()
    {
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Tavrinel Messenger Tests\\Run");
        QSettings(key, QSettings::NativeFormat).remove(QString());
        QVERIFY(!Autostart::isEnabled(key));
        QVERIFY(Autostart::renew(key).ok); // nothing to renew
        QVERIFY(!Autostart::isEnabled(key));
        QVERIFY(Autostart::enable(key).ok);
        QVERIFY(Autostart::isEnabled(key));
        const QString command = QSettings(key, QSettings::NativeFormat).value("Tavrinel Messenger").toString();
        QCOMPARE(command, Autostart::command(QCoreApplication::applicationFilePath()));
        QVERIFY(command.startsWith('"') && command.endsWith("\" --start"));
        QVERIFY(command.contains('\\'));
        QSettings(key, QSettings::NativeFormat).setValue("Tavrinel Messenger", "\"C:\\old\\place.exe\" --start");
        QVERIFY(Autostart::renew(key).ok);
        QCOMPARE(QSettings(key, QSettings::NativeFormat).value("Tavrinel Messenger").toString(), command);
        QVERIFY(Autostart::disable(key).ok);
        QVERIFY(!Autostart::isEnabled(key));
        QVERIFY(Autostart::disable(key).ok); // nothing to remove is no failure
        QSettings("HKEY_CURRENT_USER\\Software", QSettings::NativeFormat).remove("Tavrinel Messenger Tests");
    }
#else
    void enableAndDisable()
    {
        QTemporaryDir dir;
        const QString entry = dir.filePath("config/autostart/tavrinel-messenger.desktop");
        QVERIFY(!Autostart::isEnabled(entry));
        QVERIFY(Autostart::enable(entry).ok);
        QVERIFY(Autostart::isEnabled(entry));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        // By the installed name, flashing at once, and only while installed.
        QVERIFY(text.contains("\nExec=tavrinel-messenger --start\n"));
        QVERIFY(text.contains("\nTryExec=tavrinel-messenger\n"));
        file.close();
        QVERIFY(Autostart::disable(entry).ok);
        QVERIFY(!Autostart::isEnabled(entry));
        QVERIFY(Autostart::disable(entry).ok); // nothing to remove is no failure
    }

    // An entry an older version wrote (the path of whatever binary ran, no --start) is renewed;
    // a current one, or none, is left alone.
    void oldEntriesAreRenewed()
    {
        QTemporaryDir dir;
        const QString entry = dir.filePath("tavrinel-messenger.desktop");
        QVERIFY(Autostart::renew(entry).ok);
        QVERIFY(!QFile::exists(entry));
        QFile old(entry);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[Desktop Entry]\nType=Application\nExec=/home/me/build/tavrinel-messenger\n");
        old.close();
        QVERIFY(Autostart::renew(entry).ok);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), Autostart::entry());
    }

    void unwritablePlaceFails()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Result r = Autostart::enable(dir.filePath("autostart/tavrinel-messenger.desktop"));
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
    }
#endif
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
