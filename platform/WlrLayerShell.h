// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layer shell's generated client header. Its protocol names an argument "namespace", which C++
// keeps for itself: renamed while the header is read.
#pragma once

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define namespace layerNamespace
#include <wlr-layer-shell-client.h>
#undef namespace
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
