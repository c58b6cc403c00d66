// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window layouts name the classic Windows faces; map them to installed look-alikes.
void installFontSubstitutes();
