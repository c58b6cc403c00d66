#include "SingleInstance.h"
#include "core/Clock.h"
#include "core/MessengerCore.h"
#include "core/RandomSource.h"
#include "core/Toggle.h"
#include "core/platform/WindowSystem.h"
#include "indicator/Tray.h"
#include "settings/MessageBox.h"
#include "settings/SettingsForm.h"
#include "settings/SettingsPath.h"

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
bool CanShowOnWayland()
{
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        return false;
    const QString socket
        = QDir::isAbsolutePath(display) ? display : QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(display);
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return QFileInfo::exists(socket) && !plugins.entryList({QStringLiteral("*wayland*")}, QDir::Files).isEmpty();
}

int NoUsableDisplay(int argc, char* argv[], const QString& reason)
{
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    // Say it in a window too where the session can show one.
    if (CanShowOnWayland()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        QApplication app(argc, argv);
        ShowMessage(nullptr, reason);
    }
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QString reason;
    if (!WindowSystem::ChoosePlatform(reason))
        return NoUsableDisplay(argc, argv, reason);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrinel Messenger"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QApplication::setDesktopFileName(QStringLiteral("tavrinel-messenger"));

    SingleInstance instance(DefaultRuntimeFolder());
    if (!instance.IsFirst())
        return 0;

    SystemClock clock;
    RandomSource random(RandomSource::ClockSeed());
    MessengerCore core(clock, random);
    SettingsForm form(core, DefaultSettingsPath());
    QObject::connect(&instance, &SingleInstance::showRequested, &form, &SettingsForm::BringToFront);

    // The tray is looked for once the window is up: the look-up may ask the session bus, and the
    // window should not wait for it.
    std::unique_ptr<Tray> tray;
    QTimer::singleShot(500, &form, [&tray, &form] {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            return;
        tray = std::make_unique<Tray>(DefaultAutostartEntryPath(), QCoreApplication::applicationFilePath());
        QObject::connect(tray.get(), &Tray::toggleRequested, &form, [&form] { form.Toggler().ToggleMessenger(2); });
        QObject::connect(tray.get(), &Tray::showRequested, &form, &SettingsForm::BringToFront);
        QObject::connect(tray.get(), &Tray::quitRequested, &form, &QWidget::close);
        QObject::connect(tray.get(), &Tray::problem, &form, [&form](const QString& text) { ShowMessage(&form, text); });
        QObject::connect(&form, &SettingsForm::RunningChanged, tray.get(), &Tray::SetRunning);
        tray->SetRunning(form.Core().state.Running);
        tray->Show();
    });

    form.StartUp();
    form.PlaceInitially();
    form.show();
    return app.exec();
}
