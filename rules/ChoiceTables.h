// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The fixed tables the settings window's lists are filled from. A list shows
// exactly the filled entries in index order, so list position == table index.
struct ChoiceTables {
    std::array<qint16, 31> intervalSeconds{};
    std::array<qint16, 31> displayTimesMs{};
    std::array<QString, 25> fromTimes;
    std::array<QString, 25> toTimes;
    std::array<QString, 12> readySentences;

    int intervalCount = 0;
    int displayTimeCount = 0;
    int hourCount = 0;

    QStringList intervalLabels;
    QStringList displayTimeLabels;
    QStringList fromHourLabels;
    QStringList toHourLabels;
    QStringList positionLabels;
};

ChoiceTables buildChoiceTables();
