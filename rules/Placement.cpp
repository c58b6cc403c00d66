// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include "RandomSource.h"

#include <algorithm>
#include <cmath>

namespace BarFit {

// On a screen 1920 wide this gives 1920 - 32 - 8 - 6 = 1874; a tiny screen still gives 1.
int fittedTextWidth(QSize screen)
{
    return std::max(1, screen.width() - 2 * ScreenMargin - LeadingMargin - TrailingMargin);
}

QSize fittedBarSize(QSize text, QSize usual, QSize screen)
{
    const QSize around = text + QSize(LeadingMargin + TrailingMargin, LeadingMargin + TrailingMargin);
    // The limit never drops below the usual size, so on a very small screen the usual bar wins
    // over the margin.
    const QSize largest = (screen - QSize(2 * ScreenMargin, 2 * ScreenMargin)).expandedTo(usual);
    return around.expandedTo(usual).boundedTo(largest);
}

} // namespace BarFit

QPoint keptOnScreen(QPoint topLeft, QSize window, QRect screen)
{
    // The far edge is applied first and the near edge last, so a window wider than the screen
    // starts at its left. A 400 wide window dragged to 1800 on a 1920 screen at 0 goes to 1520.
    const int x = std::max(screen.left(), std::min(topLeft.x(), screen.left() + screen.width() - window.width()));
    const int y = std::max(screen.top(), std::min(topLeft.y(), screen.top() + screen.height() - window.height()));
    return {x, y};
}

QPoint keptOnScreens(QPoint topLeft, QSize window, const QList<QRect>& screens)
{
    const QRect placed(topLeft, window);
    QPoint best = topLeft;
    // Negative means no screen has been measured yet.
    qint64 bestDistance = -1;
    for (const QRect& screen : screens) {
        if (screen.contains(placed))
            return topLeft;
        const QPoint kept = keptOnScreen(topLeft, window, screen);
        const qint64 distance = qint64(std::abs(kept.x() - topLeft.x())) + std::abs(kept.y() - topLeft.y());
        // On a tie the earlier screen in the list stays chosen.
        if (bestDistance < 0 || distance < bestDistance) {
            best = kept;
            bestDistance = distance;
        }
    }
    return best;
}

QPoint messagePosition(int positionIndex, QSize screen, QSize window, RandomSource& random)
{
    // Single precision, as the arithmetic was first written; the window then moves to a whole pixel.
    const float sw = static_cast<qint16>(screen.width());
    const float sh = static_cast<qint16>(screen.height());
    const float w = static_cast<float>(window.width());
    const float h = static_cast<float>(window.height());

    // The centre stands unless a case below replaces it.
    float left = (sw - w) / 2;
    float top = (sh - h) / 2;
    switch (positionIndex) {
    case 1:
        left = 0;
        top = 0;
        break;
    case 2:
        left = sw - w;
        top = 0;
        break;
    case 3:
        left = 0;
        top = sh - h;
        break;
    case 4:
        left = sw - w;
        top = sh - h;
        break;
    case 5: {
        // Two statements fix the order of the draws, left before top; the other positions draw
        // nothing, so they leave the generator's sequence untouched.
        const float r1 = static_cast<float>(random.next());
        const float r2 = static_cast<float>(random.next());
        left = r1 * (sw - w);
        top = r2 * (sh - h);
        break;
    }
    default:
        break;
    }
    // Rounds down for negative values too: a window one pixel wider than the screen is centred at
    // -0.5 and goes to -1, where the cast alone would give 0.
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))};
}
