// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

// Mirrors a running, paused or stopped state in a tray icon and its menu, and turns clicks into
// signals without changing that state itself. The owner answers a signal by calling back:
// setRunning and setPaused store what they are told, and updateLook redraws icon, tooltip and
// toggle text from those two values. The icon stays hidden until setTrayAvailable(true).
TrayIcon::TrayIcon(QObject* parent)
    : QObject(parent)
    , m_icon(new QSystemTrayIcon(this))
    , m_menu(new QMenu)
    , m_toggleAction(m_menu->addAction(tr("Start")))
    , m_showAction(m_menu->addAction(tr("Show settings")))
    , m_loginAction(m_menu->addAction(tr("Start at login")))
    , m_quitAction(nullptr)
{
    m_icon->setObjectName(QStringLiteral("trayIcon"));
    m_toggleAction->setObjectName(QStringLiteral("toggleAction"));
    m_showAction->setObjectName(QStringLiteral("showAction"));
    m_loginAction->setObjectName(QStringLiteral("loginAction"));
    // The login entry is the anchor for insertions: addPauseActions later puts its entries between
    // this separator and that entry.
    m_menu->insertSeparator(m_loginAction);
    m_menu->addSeparator();
    m_quitAction = m_menu->addAction(tr("Quit"));
    m_quitAction->setObjectName(QStringLiteral("quitAction"));
    m_loginAction->setCheckable(true);
    m_icon->setContextMenu(m_menu);
    setRunning(false);

    connect(m_toggleAction, &QAction::triggered, this, &TrayIcon::toggleRequested);
    connect(m_showAction, &QAction::triggered, this, &TrayIcon::showRequested);
    connect(m_quitAction, &QAction::triggered, this, &TrayIcon::quitRequested);
    // Connected to triggered, not toggled, so that setChecked in showStartAtLogin does not come
    // back as a choice of the user.
    connect(m_loginAction, &QAction::triggered, this, &TrayIcon::startAtLoginChosen);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit toggleRequested();
    });
}

TrayIcon::~TrayIcon()
{
    // The menu has no parent and setContextMenu does not take ownership, so it is deleted here;
    // the icon goes as a child of this object.
    delete m_menu;
}

void TrayIcon::setTrayAvailable(bool available)
{
    // Hidden first, so that a tray started again gets the icon docked anew.
    m_icon->hide();
    if (available)
        m_icon->show();
}

void TrayIcon::setRunning(bool running)
{
    m_running = running;
    // A stop ends the pause, so the next start does not show an old pause text.
    if (!running)
        m_pauseText.clear();
    updateLook();
}

// Text set while stopped is kept but not shown; setRunning(true) then brings it up.
void TrayIcon::setPaused(const QString& text)
{
    m_pauseText = text;
    updateLook();
}

void TrayIcon::addPauseActions(const QList<QAction*>& actions)
{
    // The menu does not own these actions. A second call adds its group below the first, still
    // above the login entry.
    m_menu->insertActions(m_loginAction, actions);
    m_menu->insertSeparator(m_loginAction);
}

void TrayIcon::updateLook()
{
    // Three pictures that differ in shape, not only in colour: the spark, the spark grey, a pause
    // sign. Symbolic icons of the theme where installed, which the panel colours to suit itself.
    const bool paused = m_running && !m_pauseText.isEmpty();
    const char* const name = !m_running ? "tavrinel-messenger-stopped-symbolic"
        : paused                        ? "tavrinel-messenger-paused-symbolic"
                                        : "tavrinel-messenger-symbolic";
    const char* const picture = !m_running ? ":/tavrinel/tray-stopped.png"
        : paused                           ? ":/tavrinel/tray-paused.png"
                                           : ":/tavrinel/tray-running.png";
    m_icon->setIcon(QIcon::fromTheme(QLatin1String(name), QIcon(QLatin1String(picture))));
    m_icon->setToolTip(!m_running   ? tr("Tavrinel Messenger: stopped")
            : m_pauseText.isEmpty() ? tr("Tavrinel Messenger: running")
                                    : tr("Tavrinel Messenger: ") + m_pauseText);
    // A paused messenger still counts as running, so the entry then reads Stop.
    m_toggleAction->setText(m_running ? tr("Stop") : tr("Start"));
}

void TrayIcon::showStartAtLogin(bool on)
{
    m_loginAction->setChecked(on);
}
