// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompositorScreenGuard.h"

#include "LayerShell.h"

CompositorScreenGuard::CompositorScreenGuard(ScreenGuard* inner, std::function<LayerShell*()> shell)
    : m_inner(inner)
    , m_shell(std::move(shell))
{ }

void CompositorScreenGuard::askAhead()
{
    if (m_inner)
        m_inner->askAhead();
}

bool CompositorScreenGuard::screenLocked(const QRect& screen)
{
    return m_inner && m_inner->screenLocked(screen);
}

bool CompositorScreenGuard::fullScreenInFront(const QRect& screen)
{
    if (m_inner && m_inner->fullScreenInFront(screen))
        return true;
    // Fetched at each call and not kept, since the shell in use may change or be null. A
    // compositor that does not tell counts as no full-screen window.
    LayerShell* shell = m_shell();
    return shell && shell->fullScreenInFront(screen).value_or(false);
}

std::optional<bool> CompositorScreenGuard::userAway(qint64 idleMs)
{
    // With a shell its answer is final, even an empty one: the inner guard is not asked instead.
    // Without one, a Wayland session gives unknown rather than a wrong idle time.
    if (LayerShell* shell = m_shell())
        return shell->userAway(idleMs);
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    return m_inner ? m_inner->userAway(idleMs) : std::nullopt;
}
