// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Version.h"
#include "control/BusPublish.h"
#include "control/CommandClient.h"
#include "control/RemoteControl.h"
#include "control/SingleInstance.h"
#include "platform/CompositorScreenGuard.h"
#include "platform/DoNotDisturb.h"
#include "platform/KeptAwake.h"
#include "platform/LayerShell.h"
#include "platform/LocalSocket.h"
#include "platform/QuitSignals.h"
#include "platform/ScreenGuard.h"
#include "platform/TrayWatch.h"
#include "platform/WindowSystem.h"
#include "rules/ChoiceTables.h"
#include "rules/Clock.h"
#include "rules/CommandLine.h"
#include "rules/Logging.h"
#include "rules/OptionsFile.h"
#include "rules/Places.h"
#include "rules/RandomSource.h"
#include "rules/RefreshClock.h"
#include "rules/SafeFile.h"
#include "rules/SeenRecord.h"
#include "rules/SeenReport.h"
#include "windows/DisplayPath.h"
#include "windows/MessageBox.h"
#include "windows/Messenger.h"
#include "windows/Preferences.h"
#include "windows/SettingsWindow.h"
#include "windows/Translations.h"
#include "windows/TrayIcon.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// A Wayland session whose compositor answers and for which Qt has its platform plugin.
bool canShowOnWayland()
{
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        return false;
    const QString socket
        = QDir::isAbsolutePath(display) ? display : QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(display);
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return QFileInfo::exists(socket) && !plugins.entryList({QStringLiteral("*wayland*")}, QDir::Files).isEmpty();
}

QString noPrivateFolder()
{
    return QStringLiteral("No private folder for the messenger's lock and socket could be made (neither "
                          "XDG_RUNTIME_DIR, a folder in %1, nor one in the cache folder).")
        .arg(QDir::toNativeSeparators(QDir::tempPath()));
}

int noUsableDisplay(int argc, char* argv[], const QString& reason)
{
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    // Say it in a window too where the session can show one.
    if (canShowOnWayland()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        QApplication app(argc, argv);
        showMessageBox(nullptr, reason);
    }
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    WindowSystem::reachStartingConsole();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine line = CommandLine::parse(arguments);
    switch (line.kind) {
    case CommandLine::Kind::Help:
        std::fputs(qPrintable(line.helpText), stdout);
        return CommandClient::Done;
    case CommandLine::Kind::Version:
        std::printf("tavrinel-messenger %s\n", ProgramVersion);
        return CommandClient::Done;
    case CommandLine::Kind::BadUsage:
        std::fprintf(stderr, "tavrinel-messenger: %s\n\n%s", qPrintable(line.error), qPrintable(line.helpText));
        return CommandClient::BadUsage;
    case CommandLine::Kind::Command: {
        // No display needed: a request only talks to the running messenger.
        QCoreApplication app(argc, argv);
        const QString runtime = defaultRuntimeFolder();
        if (runtime.isEmpty()) {
            std::fprintf(stderr, "tavrinel-messenger: %s\n", qPrintable(noPrivateFolder()));
            return CommandClient::Failed;
        }
        return CommandClient::run(line, runtime, QCoreApplication::applicationFilePath(), stdout, stderr);
    }
    case CommandLine::Kind::Stats: {
        // Read from the file the running messenger writes after every flash: no display, no
        // messenger needed.
        QCoreApplication app(argc, argv);
        QString problem;
        const SeenCounts counts = SeenRecord::read(defaultSeenPath(), &problem);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "tavrinel-messenger: %s: %s\n",
                qPrintable(QDir::toNativeSeparators(defaultSeenPath())), qPrintable(problem));
            return CommandClient::Failed;
        }
        const QDate today = SystemClock().today();
        if (line.json)
            std::printf("%s\n", SeenReport::json(counts, today, line.statsDays).constData());
        else
            std::fputs(SeenReport::text(counts, today, line.statsDays).toUtf8().constData(), stdout);
        return CommandClient::Done;
    }
    case CommandLine::Kind::Run:
        break;
    }

    QString reason;
    if (!WindowSystem::choosePlatform(reason))
        return noUsableDisplay(argc, argv, reason);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrinel Messenger"));
    QApplication::setApplicationVersion(QLatin1String(ProgramVersion));
    QApplication::setDesktopFileName(QStringLiteral("tavrinel-messenger"));
    installTranslations();

    const QString runtime = defaultRuntimeFolder();
    if (runtime.isEmpty()) {
        // Without a place of its own another user could take its channel over.
        std::fprintf(stderr, "tavrinel-messenger: %s\n", qPrintable(noPrivateFolder()));
        showMessageBox(nullptr, noPrivateFolder());
        return 1;
    }
    LocalSocket::raiseDescriptorLimit();
    SingleInstance instance(runtime);
    if (!instance.becomeFirst()) {
        // A second messenger must not start; one launched by a command just leaves it be.
        if (!line.minimized)
            instance.askRunningToShow();
        return 0;
    }

    const ChoiceTables tables = buildChoiceTables();
    SystemClock clock;
    RandomSource random(RandomSource::clockSeed());
    SettingsWindow window(tables, random);
    SafeFile::removeLeftovers({defaultSettingsPath(), defaultOptionsPath(), defaultSentencesPath(),
        defaultAutostartEntryPath(), OptionsFile::read(defaultOptionsPath()).sentencesFile});
    // What cannot be kept is said on the options window's "Seen" page and in the log, not in a box.
    // It outlives the messenger: a quit during a flash still counts that flash as the bar goes.
    SeenRecord seen(defaultSeenPath(), clock);
    seen.load();
    Messenger messenger(window, tables, clock, random, nullptr, defaultSettingsPath(), defaultSentencesPath());
    messenger.setSettingsSource(settingsPathToLoad(defaultSettingsPath(), sharedSettingsPath()));
    // The compositor's layer shell, where it has one, shows the bar; otherwise X11 does.
    DisplayPath displayPath(messenger, &WindowSystem::openLayerShell, &WindowSystem::createRefreshClock, clock);
    displayPath.begin(OptionsFile::read(defaultOptionsPath()).backend);
    const std::unique_ptr<ScreenGuard> windowSystemGuard = WindowSystem::createScreenGuard();
    CompositorScreenGuard screenGuard(windowSystemGuard.get(), [&displayPath] { return displayPath.shell(); });
    messenger.setScreenGuard(&screenGuard);
    messenger.preferences().load(defaultOptionsPath());
    messenger.setSeenRecord(&seen);
    // The desktop's do-not-disturb and the applications keeping the screen awake are asked for
    // only once a pause that needs them is chosen.
    DoNotDisturb doNotDisturb;
    messenger.setDoNotDisturb(
        [&doNotDisturb] { return doNotDisturb.isOn(); }, [&doNotDisturb] { doNotDisturb.askAhead(); });
    KeptAwake keptAwake;
    messenger.setKeptAwake([&keptAwake] { return keptAwake.isOn(); });
    const auto watchAttention = [&doNotDisturb, &keptAwake](const Options& options) {
        if (options.pauseDoNotDisturb)
            doNotDisturb.watch();
        if (options.pauseKeptAwake || options.idleMinutes > 0)
            keptAwake.watch();
    };
    QObject::connect(&messenger.preferences(), &Preferences::changed, &doNotDisturb, watchAttention);
    watchAttention(messenger.preferences().options());
    messenger.preferences().setAutostartEntryPath(defaultAutostartEntryPath());
    // Made when a tray first shows up, not before: without one it would only take memory.
    std::unique_ptr<TrayIcon> tray;
    const auto trayAvailable = [&tray, &window, &messenger](bool available) {
        if (!available && !tray)
            return;
        if (!tray) {
            tray = std::make_unique<TrayIcon>();
            QObject::connect(tray.get(), &TrayIcon::toggleRequested, &messenger,
                [&messenger] { messenger.toggle(Messenger::Start::AtOnce); });
            QObject::connect(tray.get(), &TrayIcon::showRequested, &window, &SettingsWindow::bringToFront);
            QObject::connect(tray.get(), &TrayIcon::quitRequested, &window, &QWidget::close);
            Preferences& preferences = messenger.preferences();
            QObject::connect(tray.get(), &TrayIcon::startAtLoginChosen, &preferences, &Preferences::setStartAtLogin);
            QObject::connect(&preferences, &Preferences::startAtLoginChanged, tray.get(), &TrayIcon::showStartAtLogin);
            tray->showStartAtLogin(preferences.startsAtLogin());
            tray->addPauseActions(messenger.pauseMenu().actions());
            const auto showState = [&tray, &messenger] {
                tray->setRunning(messenger.isRunning());
                tray->setPaused(messenger.isRunning() ? messenger.pauseDescription() : QString());
            };
            QObject::connect(&messenger, &Messenger::stateChanged, tray.get(), showState);
            showState();
        }
        tray->setTrayAvailable(available);
    };
    // A panel may start after the program (both start at login) or start again later.
    const std::unique_ptr<TrayWatch> trayWatch = WindowSystem::createTrayWatch();
    if (trayWatch)
        QObject::connect(trayWatch.get(), &TrayWatch::availabilityChanged, &window, trayAvailable);
    // The first look once the window is up: it may ask the session bus, and the window should not
    // wait for it.
    QTimer::singleShot(500, &window, [trayAvailable, &trayWatch] {
        if ((trayWatch && trayWatch->isAvailable()) || QSystemTrayIcon::isSystemTrayAvailable())
            trayAvailable(true);
    });

    messenger.startUp();
    // Requests are taken once the start-up is done; until then they are told it is starting.
    RemoteControl control(messenger);
    QObject::connect(&control, &RemoteControl::showRequested, &window, &SettingsWindow::bringToFront);
    instance.setRequestHandler([&control](const ControlRequest& request) { return control.handle(request); });
    QObject busObject;
    QString busError;
    if (!publishOnSessionBus(&busObject, messenger, control, seen, &busError,
            [&messenger](const QString& state) { messenger.setBusName(state); })
        && !busError.isEmpty())
        std::fprintf(stderr, "tavrinel-messenger: not on the session bus: %s\n", qPrintable(busError));

    window.placeInitially();
    // A compositor may not minimize a window (sway shows it and gives it the keyboard): on the
    // layer shell a minimized start shows nothing but the badge, which brings the window back.
    if (!line.minimized)
        window.show();
    else if (!messenger.usesLayerShell())
        window.showMinimizedStart();
    // Ended by the session or a terminal as from its menu, with everything it holds let go.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::received, &app, &QCoreApplication::quit);
    return app.exec();
}
