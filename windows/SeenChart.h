// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/SeenCounts.h"

#include <QWidget>

// The flashes seen on each of the last days, a bar a day, today's at the right; the numbers go to
// a screen reader as the description.
class SeenChart final : public QWidget {
    Q_OBJECT
public:
    explicit SeenChart(QWidget* parent = nullptr);

    void setDays(const QList<SeenCounts::DayCount>& days);
    const QList<SeenCounts::DayCount>& days() const { return m_days; }
    QSize sizeHint() const override;
    // Today's bar in the highlight, the days before in a paler shade of it.
    QColor barColor(bool today) const;
    // A day's bar, in pixels of an area that tall: a day with a flash is never too low to see.
    static constexpr int MinBarHeight = 3;
    static int barHeight(int count, int most, int areaHeight);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawFitted(QPainter& painter, const QRect& box, Qt::Alignment vertical, const QString& text) const;

    QList<SeenCounts::DayCount> m_days;
};
