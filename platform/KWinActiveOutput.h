// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

class WaylandOutput;

// Of these outputs, the one KWin calls active (the one under its pointer, unless the user made it
// follow the active window), asked over the session bus: Wayland tells a client of the pointer
// only over its own surfaces, and XWayland's pointer stands still while the real one is over
// native windows. Null when KWin does not answer within a moment or names none of them.
const WaylandOutput* kwinActiveOutput(const std::vector<std::unique_ptr<WaylandOutput>>& outputs);
