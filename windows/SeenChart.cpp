// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeenChart.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>

// Draws a count for each day as a bar scaled to the largest one, and keeps the same numbers as
// text for a screen reader. setDays stores the days, rebuilds that text and asks for a repaint;
// paintEvent works from the stored days alone. The last entry is taken as today, so the days must
// come oldest first.
SeenChart::SeenChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("seenChart"));
    // Reached by Tab, so that a screen reader reads out the days.
    setFocusPolicy(Qt::TabFocus);
    setMinimumHeight(100);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void SeenChart::setDays(const QList<SeenCounts::DayCount>& days)
{
    m_days = days;
    QStringList spoken;
    const QLocale locale;
    for (const SeenCounts::DayCount& day : m_days)
        spoken.append(tr("%1: %2").arg(locale.toString(day.day, QLocale::ShortFormat)).arg(day.count));
    setAccessibleDescription(spoken.join(QStringLiteral("; ")));
    update();
}

QSize SeenChart::sizeHint() const
{
    // Room for 14 columns of four digits each, eight text lines high.
    return {14 * fontMetrics().horizontalAdvance(QStringLiteral("0000")), 8 * fontMetrics().height()};
}

QColor SeenChart::barColor(bool today) const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    if (today)
        return highlight;
    const QColor ground = palette().color(QPalette::Window);
    // Halfway between the two colours in each channel: red 200 over a ground of 240 gives 220.
    return {(highlight.red() + ground.red()) / 2, (highlight.green() + ground.green()) / 2,
        (highlight.blue() + ground.blue()) / 2};
}

int SeenChart::barHeight(int count, int most, int areaHeight)
{
    if (count <= 0 || most <= 0)
        return 0;
    // A day of one flash next to one of thousands still shows, today's highlight too.
    return std::max(MinBarHeight, static_cast<int>(static_cast<qint64>(areaHeight) * count / most));
}

void SeenChart::drawFitted(QPainter& painter, const QRect& box, Qt::Alignment vertical, const QString& text) const
{
    // A count or a name wider than its day's slot (12,345 flashes, a long month) is drawn smaller
    // rather than cut, a pixel clear of each neighbour.
    const int room = box.width() - 2;
    QFont font = painter.font();
    // Sizes do not scale a text's width exactly (hinting): smaller again until it fits.
    for (int tries = 0; tries < 4 && room > 0 && font.pointSizeF() > 1; ++tries) {
        const int wide = QFontMetrics(font).horizontalAdvance(text);
        if (wide <= room)
            break;
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * room / wide * (tries == 0 ? 1.0 : 0.95)));
    }
    painter.save();
    painter.setFont(font);
    painter.drawText(box, Qt::AlignHCenter | vertical | Qt::TextDontClip, text);
    painter.restore();
}

void SeenChart::paintEvent(QPaintEvent*)
{
    if (m_days.isEmpty())
        return;
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    // The day's number below each bar, its count above it.
    const QRect area = rect().adjusted(0, line, 0, -line - 2);
    const int most = std::max_element(m_days.cbegin(), m_days.cend(), [](const auto& a, const auto& b) {
        return a.count < b.count;
    })->count;
    const double slot = static_cast<double>(area.width()) / static_cast<double>(m_days.size());
    for (qsizetype i = 0; i < m_days.size(); ++i) {
        const SeenCounts::DayCount& day = m_days[i];
        const int left = area.left() + static_cast<int>(slot * static_cast<double>(i));
        const int width = std::max(1, static_cast<int>(slot * 0.7));
        const int x = left + static_cast<int>((slot - width) / 2);
        const int height = barHeight(day.count, most, area.height());
        const bool today = i == m_days.size() - 1;
        if (height > 0)
            painter.fillRect(x, area.bottom() - height + 1, width, height, barColor(today));
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect slotRect(left, 0, static_cast<int>(slot), line);
        if (day.count > 0)
            drawFitted(painter, slotRect.translated(0, area.bottom() - height - line), Qt::AlignBottom,
                QLocale().toString(day.count));
        // The month's short name on its first day, so that the days read across a month's change.
        drawFitted(painter, QRect(left, area.bottom() + 2, static_cast<int>(slot), line), Qt::AlignTop,
            day.day.day() == 1 ? QLocale().monthName(day.day.month(), QLocale::ShortFormat)
                               : QLocale().toString(day.day.day()));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
