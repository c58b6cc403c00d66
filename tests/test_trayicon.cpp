// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalWatcher.h"
#include "WindowFixture.h"
#include "rules/Autostart.h"
#include "windows/OptionsWindow.h"
#include "windows/TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {

// Drives a TrayIcon through its menu actions and its icon's signals, then checks the texts, check
// marks, tool tip and pictures that result. The first two tests connect the tray to the fixture's
// messenger or preferences themselves, so a choice in the tray goes out as a signal and the new
// state comes back through a slot. The last one calls the tray's setters directly.
QAction* action(const TrayIcon& tray, const char* name)
{
    return childNamed<QAction>(tray.menu(), name);
}

// The icon is a child of the tray object itself, while the actions are looked up under its menu.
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
        TrayIcon tray;
        // Connected before the first toggle, since the tray learns of a change from this signal.
        connect(&f.messenger, &Messenger::runningChanged, &tray, &TrayIcon::setRunning);
        connect(&tray, &TrayIcon::toggleRequested, &f.messenger, [&f] { f.toggle(2); });
        // An icon's cache key changes when another picture is set, so keys stand in for comparing
        // pixels.
        const qint64 stopped = icon(tray)->icon().cacheKey();
        QCOMPARE(action(tray, "toggleAction")->text(), QStringLiteral("Start"));

        // The trigger runs toggleRequested, f.toggle, runningChanged and setRunning in turn before
        // it returns, so the checks need no waiting.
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

    // Start at login from the tray and from the options window are one: the entry on disk.
    void startAtLoginIsOneStateWhereverItIsChosen()
    {
        WindowFixture f;
#ifdef Q_OS_WIN
        // A Run key of the test's own.
        const QString entry = QStringLiteral("HKEY_CURRENT_USER\\Software\\Tavrinel Messenger Tests\\Run");
        const auto entryExists = [&entry] { return Autostart::isEnabled(entry); };
        (void)Autostart::disable(entry);
#else
        const QString entry = f.dir.filePath("autostart/tavrinel-messenger.desktop");
        // Looks at the file and not at a preference, so a moved check mark alone does not pass.
        const auto entryExists = [&entry] { return QFile::exists(entry); };
#endif
        Preferences& preferences = f.messenger.preferences();
        // Set before anything is chosen, so that the test writes its own entry and not the user's.
        preferences.setAutostartEntryPath(entry);
        TrayIcon tray;
        connect(&tray, &TrayIcon::startAtLoginChosen, &preferences, &Preferences::setStartAtLogin);
        // The way back: a change made in the options window reaches the tray's check mark through
        // here.
        connect(&preferences, &Preferences::startAtLoginChanged, &tray, &TrayIcon::showStartAtLogin);
        QSignalSpy show(&tray, &TrayIcon::showRequested);
        QSignalSpy quit(&tray, &TrayIcon::quitRequested);
        action(tray, "showAction")->trigger();
        action(tray, "quitAction")->trigger();
        QCOMPARE(show.size(), 1);
        QCOMPARE(quit.size(), 1);

        QVERIFY(action(tray, "loginAction")->isCheckable());
        QVERIFY(!action(tray, "loginAction")->isChecked());
        action(tray, "loginAction")->trigger();
        QVERIFY(entryExists());
        QVERIFY(action(tray, "loginAction")->isChecked());
        preferences.showWindow();
        auto* box = childNamed<QCheckBox>(preferences.window(), "startAtLoginBox");
        QVERIFY(box->isChecked());
        // The box was checked, so one click clears it and must remove the entry.
        box->click();
        QVERIFY(!entryExists());
        QVERIFY(!action(tray, "loginAction")->isChecked());
    }

#ifndef Q_OS_WIN
    // (The user's own Run key cannot be made unwritable from a test on Windows.)
    void failedLoginChangeSaysSo()
    {
        WindowFixture f;
        // A plain file takes the name of the folder the entry needs, so nothing can be created
        // below it.
        QFile blocker(f.dir.filePath("autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.messenger.preferences().setAutostartEntryPath(f.dir.filePath("autostart/tavrinel-messenger.desktop"));
        f.messenger.preferences().showWindow();
        auto* box = childNamed<QCheckBox>(f.messenger.preferences().window(), "startAtLoginBox");
        // Made before the click, to be in place when the message box opens.
        ModalWatcher boxes;
        box->click();
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains("start-at-login entry"));
        // Nothing was written, so the box must not stay checked.
        QVERIFY(!box->isChecked());
    }
#endif

    // The three states have three pictures.
    void pausedHasAPictureOfItsOwn()
    {
        TrayIcon tray;
        const qint64 stopped = icon(tray)->icon().cacheKey();
        tray.setRunning(true);
        const qint64 running = icon(tray)->icon().cacheKey();
        tray.setPaused(QStringLiteral("paused until 14:30"));
        const qint64 paused = icon(tray)->icon().cacheKey();
        // All three pairs are compared: two unequal neighbours would still let paused look like
        // stopped.
        QVERIFY(stopped != running && running != paused && paused != stopped);
        QCOMPARE(icon(tray)->toolTip(), QStringLiteral("Tavrinel Messenger: paused until 14:30"));
    }
};

QTEST_MAIN(TestTrayIcon)
#include "test_trayicon.moc"
