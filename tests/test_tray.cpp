/*
 * Checks the tray icon and its menu without a real desktop click: the tests trigger the actions or
 * emit the icon's signal themselves. The tray holds no running state of its own making; it asks
 * for a toggle by signal and changes its look only when the form reports RunningChanged. Start at
 * login is different, as the tray writes and removes the desktop entry itself and takes the check
 * mark from that file. All entries lie in temporary folders.
 */
#include "FormFixture.h"
#include "core/Toggle.h"
#include "indicator/Tray.h"

#include <QAction>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>

class TestTray : public QObject {
    Q_OBJECT
private slots:
    void mirrorsTheRunningState()
    {
        FormFixture f;
        f.form.StartUp();
        Tray tray(f.dir.filePath("autostart/tavrinel-messenger.desktop"), "/usr/bin/tavrinel-messenger");
        connect(&f.form, &SettingsForm::RunningChanged, &tray, &Tray::SetRunning);
        // With both connections the loop is closed: the action asks, the form toggles, and
        // RunningChanged brings the new state back to the tray.
        connect(&tray, &Tray::toggleRequested, &f.form, [&f] { f.form.Toggler().ToggleMessenger(2); });
        // The cache key identifies the icon's content, so a different key later means that another
        // picture was set.
        const qint64 stopped = tray.icon->icon().cacheKey();
        QCOMPARE(tray.toggleAction->text(), QStringLiteral("Start"));

        tray.toggleAction->trigger();
        QVERIFY(f.core.state.Running);
        QCOMPARE(tray.toggleAction->text(), QStringLiteral("Stop"));
        QVERIFY(tray.icon->icon().cacheKey() != stopped);
        QVERIFY(tray.icon->toolTip().contains(QStringLiteral("running")));

        // A click on the icon toggles like the badge: no launch messages.
        emit tray.icon->activated(QSystemTrayIcon::Trigger);
        QVERIFY(!f.core.state.Running);
        QCOMPARE(tray.toggleAction->text(), QStringLiteral("Start"));
        QCOMPARE(f.form.lblMsg->text(), QString());
        // Stops from the badge show in the tray too.
        f.form.Toggler().ToggleMessenger(2);
        QCOMPARE(tray.toggleAction->text(), QStringLiteral("Stop"));
    }

    void menu()
    {
        QTemporaryDir dir;
        // The autostart folder does not exist yet, so switching the entry on has to create it too.
        const QString entry = dir.filePath("autostart/tavrinel-messenger.desktop");
        Tray tray(entry, "/usr/bin/tavrinel-messenger");
        QSignalSpy show(&tray, &Tray::showRequested);
        QSignalSpy quit(&tray, &Tray::quitRequested);
        tray.showAction->trigger();
        tray.quitAction->trigger();
        QCOMPARE(show.size(), 1);
        QCOMPARE(quit.size(), 1);

        QVERIFY(tray.loginAction->isCheckable());
        QVERIFY(!tray.loginAction->isChecked());
        // Triggering a checkable action flips its check mark first and then signals, so the file
        // has to follow the mark.
        tray.loginAction->trigger();
        QVERIFY(QFile::exists(entry));
        QVERIFY(tray.loginAction->isChecked());
        // The state is read from the entry itself.
        Tray again(entry, "/usr/bin/tavrinel-messenger");
        QVERIFY(again.loginAction->isChecked());
        tray.loginAction->trigger();
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!tray.loginAction->isChecked());
    }

    void failedLoginChangeSaysSo()
    {
        QTemporaryDir dir;
        // A plain file takes the place of the autostart folder, so the entry cannot be created.
        QFile blocker(dir.filePath("autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Tray tray(dir.filePath("autostart/tavrinel-messenger.desktop"), "/x");
        QSignalSpy problem(&tray, &Tray::problem);
        tray.loginAction->trigger();
        QCOMPARE(problem.size(), 1);
        // The trigger had already set the check mark, so finding it clear shows that the failure
        // took it back.
        QVERIFY(!tray.loginAction->isChecked());
    }
};

QTEST_MAIN(TestTray)
#include "test_tray.moc"
