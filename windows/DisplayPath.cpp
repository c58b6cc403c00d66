// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayPath.h"

#include "Messenger.h"
#include "platform/LayerShell.h"
#include "platform/WindowSystem.h"
#include "rules/Clock.h"
#include "rules/Logging.h"
#include "rules/RefreshClock.h"

#include <QCoreApplication>

// Chooses between a layer shell and X11, and hands the messenger the shell and refresh clock that
// go with the choice. begin() makes the first choice; a disconnected signal leads to shellLost(),
// which opens another shell or falls back. Both end in use(), where shell and clock are replaced
// together. The messenger gets plain pointers while this object owns what they point to.
DisplayPath::DisplayPath(Messenger& messenger, ShellOpener openShell, ClockMaker x11Clock, const Clock& clock)
    : m_messenger(messenger)
    , m_openShell(std::move(openShell))
    , m_x11Clock(std::move(x11Clock))
    , m_time(clock)
{ }

DisplayPath::~DisplayPath()
{
    // Members are freed only after this body, so the messenger lets go while the shell and clock
    // still exist.
    m_messenger.releaseDisplayPath();
}

void DisplayPath::begin(DisplayBackend backend)
{
    std::unique_ptr<LayerShell> shell;
    if (backend != DisplayBackend::X11) {
        shell = m_openShell();
        if (shell)
            qCInfo(lcFlash) << "Wayland:" << shell->description();
        else if (backend == DisplayBackend::Wayland)
            qCWarning(lcFlash) << "No Wayland compositor with a layer shell here; the bar is shown through X11";
    }
    use(std::move(shell));
}

void DisplayPath::use(std::unique_ptr<LayerShell> shell)
{
    std::unique_ptr<RefreshClock> clock = shell ? shell->createRefreshClock() : m_x11Clock();
    m_messenger.setDisplayPath(shell.get(), clock.get());
    // The messenger has let go of the old ones: the clock first, as it may use its shell.
    m_clock = std::move(clock);
    m_shell = std::move(shell);
    m_openedAt = QDateTime(m_time.today(), m_time.timeOfDay());
    // Queued: the shell says it from within its own reading of the connection.
    if (m_shell)
        connect(m_shell.get(), &LayerShell::disconnected, this, &DisplayPath::shellLost, Qt::QueuedConnection);
}

void DisplayPath::shellLost()
{
    if (!m_shell)
        return;
    const QDateTime now(m_time.today(), m_time.timeOfDay());
    if (m_openedAt.secsTo(now) >= SteadySeconds)
        m_quickReopenings = 0;
    std::unique_ptr<LayerShell> next;
    if (m_quickReopenings < MaxQuickReopenings) {
        ++m_quickReopenings;
        next = m_openShell();
    }
    if (next) {
        qCWarning(lcFlash) << "The compositor closed the layer shell's connection; opened again:"
                           << next->description();
    } else if (!WindowSystem::displayAnswers()) {
        // The compositor has gone with its X11 display: there is no way left to show anything.
        qCWarning(lcFlash) << "The compositor has gone, and the X11 display with it; Tavrinel Messenger ends";
        m_messenger.releaseDisplayPath();
        m_clock.reset();
        m_shell.reset();
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    } else {
        qCWarning(lcFlash)
            << "The compositor closed the layer shell's connection; the bar is shown through X11 from now on";
    }
    use(std::move(next));
}
