// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class RandomSource;

// Where the message bar goes for a position index, on a screen of the given size.
// Indexes outside 0-5 (no position chosen) centre the bar.
QPoint messagePosition(int positionIndex, QSize screen, QSize window, RandomSource& random);

// Where a window dragged to `topLeft` goes so that all of it stays on `screen` (as much as fits,
// from the screen's top left, where the window is larger).
QPoint keptOnScreen(QPoint topLeft, QSize window, QRect screen);

// Where a window at `topLeft` goes once the screens have changed (a resolution or scale, a screen
// gone): where it is, while it is whole on one of them; else moved in by the least distance onto
// the screen it comes nearest to whole. Unchanged where there is no screen.
QPoint keptOnScreens(QPoint topLeft, QSize window, const QList<QRect>& screens);

// A bar that fits its sentence: the text is laid out no wider than fittedTextWidth(), and the bar
// around it is no smaller than the usual bar and no larger than the screen less a margin.
namespace BarFit {
constexpr int ScreenMargin = 16;
// Between the bar's edges and its text: left and top, right and bottom.
constexpr int LeadingMargin = 8;
constexpr int TrailingMargin = 6;
int fittedTextWidth(QSize screen);
QSize fittedBarSize(QSize text, QSize usual, QSize screen);
} // namespace BarFit
