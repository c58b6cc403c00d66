// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

class RandomSource;

// Where the message bar goes for a position index, on a screen of the given size.
// Indexes outside 0-5 (no position chosen) centre the bar.
QPoint messagePosition(int positionIndex, QSize screen, QSize window, RandomSource& random);
