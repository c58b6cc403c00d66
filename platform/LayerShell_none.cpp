// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayerShell.h"
#include "rules/RefreshClock.h"

std::unique_ptr<LayerShell> WindowSystem::openLayerShell()
{
    return nullptr;
}
