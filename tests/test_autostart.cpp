// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Autostart.h"

#include <QTemporaryDir>
#include <QtTest>

class TestAutostart : public QObject {
    Q_OBJECT
private slots:
    void execQuoting_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/tavrinel-messenger"
                               << "/usr/bin/tavrinel-messenger";
        QTest::newRow("space") << "/opt/my apps/tm"
                               << "\"/opt/my apps/tm\"";
        QTest::newRow("dollar and quote") << "/a$b\"c"
                                          << "\"/a\\\\$b\\\\\"c\"";
        QTest::newRow("backslash") << "/a\\b"
                                   << "\"/a\\\\\\\\b\"";
        QTest::newRow("percent") << "/100%/tm"
                                 << "/100%%/tm";
        QTest::newRow("semicolon") << "/x;rm -rf ~"
                                   << "\"/x;rm -rf ~\"";
    }
    void execQuoting()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(Autostart::execQuoted(program), exec);
    }

    void enableAndDisable()
    {
        QTemporaryDir dir;
        const QString entry = dir.filePath("config/autostart/tavrinel-messenger.desktop");
        QVERIFY(!Autostart::isEnabled(entry));
        QVERIFY(Autostart::enable(entry, "/usr/bin/tavrinel-messenger").ok);
        QVERIFY(Autostart::isEnabled(entry));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        QVERIFY(text.contains("\nExec=/usr/bin/tavrinel-messenger\n"));
        file.close();
        QVERIFY(Autostart::disable(entry).ok);
        QVERIFY(!Autostart::isEnabled(entry));
        QVERIFY(Autostart::disable(entry).ok); // nothing to remove is no failure
    }

    void unwritablePlaceFails()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Result r = Autostart::enable(dir.filePath("autostart/tavrinel-messenger.desktop"), "/x");
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
