// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PauseMenu.h"

#include "rules/PauseState.h"

#include <QAction>

// Builds one set of actions for the menus to share and keeps them in step with the pause. Choosing
// a pause or Resume calls PauseState directly, while the full-screen option and Options... only
// send signals for others to act on. updateEnabled runs on each PauseState change and each
// setRunning call, because what can be chosen depends on both.
PauseMenu::PauseMenu(PauseState& pause, QObject* parent)
    : QObject(parent)
    , m_pause(pause)
{
    const auto add = [this](const QString& text, const char* name, auto slot) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        m_actions.append(action);
        return action;
    };
    m_pauses = {add(tr("Pause for 15 minutes"), "pause15Action", [this] { m_pause.pauseFor(15 * 60); }),
        add(tr("Pause for 1 hour"), "pause60Action", [this] { m_pause.pauseFor(60 * 60); }),
        add(tr("Pause until tomorrow"), "pauseTomorrowAction", [this] { m_pause.pauseUntilTomorrow(); })};
    m_resume = add(tr("Resume"), "resumeAction", [this] { m_pause.resume(); });
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    m_actions.append(separator);
    m_fullScreen = add(tr("Pause over full-screen windows"), "pauseFullScreenAction",
        [this](bool on) { emit pauseOverFullScreenChosen(on); });
    m_fullScreen->setCheckable(true);
    add(tr("Options..."), "optionsAction", [this] { emit optionsRequested(); });
    connect(&m_pause, &PauseState::changed, this, &PauseMenu::updateEnabled);
    updateEnabled();
}

void PauseMenu::setRunning(bool running)
{
    m_running = running;
    updateEnabled();
}

void PauseMenu::showPauseOverFullScreen(bool on)
{
    // setChecked does not send triggered, so showing the option here never comes back as
    // pauseOverFullScreenChosen.
    m_fullScreen->setChecked(on);
}

void PauseMenu::updateEnabled()
{
    for (QAction* action : m_pauses)
        action->setEnabled(m_running);
    // Resume ends only a pause that was asked for; under another reason it stays disabled.
    m_resume->setEnabled(m_running && m_pause.reason() == PauseReason::Request);
}
