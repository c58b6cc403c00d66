// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class PauseState;
class QAction;

// The pauses, the full-screen option and Options..., as the badge's menu and the tray's show them.
class PauseMenu final : public QObject {
    Q_OBJECT
public:
    explicit PauseMenu(PauseState& pause, QObject* parent = nullptr);

    QList<QAction*> actions() const { return m_actions; }
    // The pauses and Resume alone, for a menu of their own.
    QList<QAction*> pauseActions() const { return m_pauses + QList<QAction*>{m_resume}; }
    // Pausing means something only while running.
    void setRunning(bool running);
    void showPauseOverFullScreen(bool on);

signals:
    void pauseOverFullScreenChosen(bool on);
    void optionsRequested();

private:
    void updateEnabled();

    PauseState& m_pause;
    bool m_running = false;
    QList<QAction*> m_actions;
    QList<QAction*> m_pauses;
    QAction* m_resume = nullptr;
    QAction* m_fullScreen = nullptr;
};
