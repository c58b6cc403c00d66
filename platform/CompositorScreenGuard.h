// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScreenGuard.h"

#include <functional>

class LayerShell;

// Another guard's look, with the compositor's own word on full-screen windows and on the user's
// input where it gives it: a native Wayland window, and the input to it, are known to the
// compositor alone (in a Wayland session the X server counts only the input to X windows).
class CompositorScreenGuard final : public ScreenGuard {
public:
    // inner: the window system's guard, or null; shell: the layer shell in use now, or null.
    CompositorScreenGuard(ScreenGuard* inner, std::function<LayerShell*()> shell);

    void askAhead() override;
    bool screenLocked(const QRect& screen) override;
    bool fullScreenInFront(const QRect& screen) override;
    std::optional<bool> userAway(qint64 idleMs) override;

private:
    ScreenGuard* m_inner;
    std::function<LayerShell*()> m_shell;
};
