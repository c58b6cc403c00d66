// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;

// The tray icon, where the desktop has a tray: it mirrors the running state like the badge.
class TrayIcon final : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    void setRunning(bool running);
    // What the pause is, for the tooltip ("paused until 14:30 (on request)"); empty: not paused.
    void setPaused(const QString& text);
    void addPauseActions(const QList<QAction*>& actions);
    void showStartAtLogin(bool on);
    // Shows the icon in a tray that is there now (a new one included), or takes it away.
    void setTrayAvailable(bool available);
    QMenu* menu() const { return m_menu; }

signals:
    void toggleRequested();
    void showRequested();
    void quitRequested();
    void startAtLoginChosen(bool on);

private:
    void updateLook();

    QSystemTrayIcon* m_icon;
    QMenu* m_menu;
    QAction* m_toggleAction;
    QAction* m_showAction;
    QAction* m_loginAction;
    QAction* m_quitAction;

    bool m_running = false;
    QString m_pauseText;
};
