/*
 * Puts the messenger in the system tray. Clicks on the icon and most menu entries only emit
 * signals, leaving the work to whoever listens, and SetRunning brings the new state back into the
 * icon, tooltip and menu. Start at login is the exception, written and removed here through
 * Autostart.
 */
#include "Tray.h"

#include "settings/Autostart.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSystemTrayIcon>

Tray::Tray(QString autostartEntryPath, QString executable, QObject* parent)
    : QObject(parent)
    , icon(new QSystemTrayIcon(this))
    , menu(new QMenu)
    , toggleAction(menu->addAction(QStringLiteral("Start")))
    , showAction(menu->addAction(QStringLiteral("Show settings")))
    , loginAction(menu->addAction(QStringLiteral("Start at login")))
    , quitAction(nullptr)
    , m_entryPath(std::move(autostartEntryPath))
    , m_executable(std::move(executable))
{
    menu->insertSeparator(loginAction);
    menu->addSeparator();
    // Added after the separator so that Quit stands apart at the bottom.
    quitAction = menu->addAction(QStringLiteral("Quit"));
    loginAction->setCheckable(true);
    loginAction->setChecked(Autostart::IsEnabled(m_entryPath));
    icon->setContextMenu(menu);
    SetRunning(false);

    connect(toggleAction, &QAction::triggered, this, &Tray::toggleRequested);
    connect(showAction, &QAction::triggered, this, &Tray::showRequested);
    connect(quitAction, &QAction::triggered, this, &Tray::quitRequested);
    // Bound to triggered, which setChecked does not emit, so correcting the check mark from code
    // never writes the entry again.
    connect(loginAction, &QAction::triggered, this, &Tray::SetStartAtLogin);
    connect(icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click toggles; the click that opens the context menu also arrives here,
        // with another reason.
        if (reason == QSystemTrayIcon::Trigger)
            emit toggleRequested();
    });
}

Tray::~Tray()
{
    // The tray icon does not take ownership of its context menu, and the menu was created without
    // a parent.
    delete menu;
}

void Tray::Show()
{
    icon->show();
}

void Tray::SetRunning(bool running)
{
    icon->setIcon(
        QIcon(running ? QStringLiteral(":/tavrinel/tray-running.png") : QStringLiteral(":/tavrinel/tray-stopped.png")));
    icon->setToolTip(
        running ? QStringLiteral("Tavrinel Messenger: running") : QStringLiteral("Tavrinel Messenger: stopped"));
    // Names what the next click does, so it reads "Stop" while the tooltip says running.
    toggleAction->setText(running ? QStringLiteral("Stop") : QStringLiteral("Start"));
}

void Tray::SetStartAtLogin(bool on)
{
    const SettingsFile::Result result
        = on ? Autostart::Enable(m_entryPath, m_executable) : Autostart::Disable(m_entryPath);
    // The entry on disk is the state, whatever happened.
    loginAction->setChecked(Autostart::IsEnabled(m_entryPath));
    if (!result.ok)
        emit problem(QStringLiteral("The start-at-login entry %1 could not be %2: %3.")
                         .arg(QDir::toNativeSeparators(m_entryPath),
                             on ? QStringLiteral("written") : QStringLiteral("removed"), result.error));
}
