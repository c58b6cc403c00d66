// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"
#include "windows/TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {

QAction* action(const TrayIcon& tray, const char* name)
{
    return childNamed<QAction>(tray.menu(), name);
}

QSystemTrayIcon* icon(const TrayIcon& tray)
{
    return childNamed<QSystemTrayIcon>(&tray, "trayIcon");
}

} // namespace

class TestTrayIcon : public QObject {
    Q_OBJECT
private slots:
    void mirrorsTheRunningState()
    {
        WindowFixture f;
        f.messenger.startUp();
        TrayIcon tray(f.dir.filePath("autostart/tavrinel-messenger.desktop"), "/usr/bin/tavrinel-messenger");
        connect(&f.messenger, &Messenger::runningChanged, &tray, &TrayIcon::setRunning);
        connect(&tray, &TrayIcon::toggleRequested, &f.messenger, [&f] { f.toggle(2); });
        const qint64 stopped = icon(tray)->icon().cacheKey();
        QCOMPARE(action(tray, "toggleAction")->text(), QStringLiteral("Start"));

        action(tray, "toggleAction")->trigger();
        QVERIFY(f.messenger.isRunning());
        QCOMPARE(action(tray, "toggleAction")->text(), QStringLiteral("Stop"));
        QVERIFY(icon(tray)->icon().cacheKey() != stopped);
        QVERIFY(icon(tray)->toolTip().contains(QStringLiteral("running")));

        // A click on the icon toggles like the badge: no launch messages.
        emit icon(tray)->activated(QSystemTrayIcon::Trigger);
        QVERIFY(!f.messenger.isRunning());
        QCOMPARE(action(tray, "toggleAction")->text(), QStringLiteral("Start"));
        QCOMPARE(f.launchCaption->text(), QString());
        // Stops from the badge show in the tray too.
        f.toggle(2);
        QCOMPARE(action(tray, "toggleAction")->text(), QStringLiteral("Stop"));
    }

    void menu()
    {
        QTemporaryDir dir;
        const QString entry = dir.filePath("autostart/tavrinel-messenger.desktop");
        TrayIcon tray(entry, "/usr/bin/tavrinel-messenger");
        QSignalSpy show(&tray, &TrayIcon::showRequested);
        QSignalSpy quit(&tray, &TrayIcon::quitRequested);
        action(tray, "showAction")->trigger();
        action(tray, "quitAction")->trigger();
        QCOMPARE(show.size(), 1);
        QCOMPARE(quit.size(), 1);

        QVERIFY(action(tray, "loginAction")->isCheckable());
        QVERIFY(!action(tray, "loginAction")->isChecked());
        action(tray, "loginAction")->trigger();
        QVERIFY(QFile::exists(entry));
        QVERIFY(action(tray, "loginAction")->isChecked());
        // The state is read from the entry itself.
        TrayIcon again(entry, "/usr/bin/tavrinel-messenger");
        QVERIFY(action(again, "loginAction")->isChecked());
        action(tray, "loginAction")->trigger();
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!action(tray, "loginAction")->isChecked());
    }

    void failedLoginChangeSaysSo()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TrayIcon tray(dir.filePath("autostart/tavrinel-messenger.desktop"), "/x");
        QSignalSpy problem(&tray, &TrayIcon::problem);
        action(tray, "loginAction")->trigger();
        QCOMPARE(problem.size(), 1);
        QVERIFY(!action(tray, "loginAction")->isChecked());
    }
};

QTEST_MAIN(TestTrayIcon)
#include "test_trayicon.moc"
