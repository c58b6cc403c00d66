#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The fixed tables the settings window's lists are filled from. A list shows
// exactly the filled entries in index order, so list position == table index.
struct ChoiceTables {
    std::array<qint16, 31> Delays{};
    std::array<qint16, 31> Durations{};
    std::array<QString, 25> FromTimes;
    std::array<QString, 25> ToTimes;
    std::array<QString, 12> Suggestions;

    int delayCount = 0;
    int durationCount = 0;
    int hourCount = 0;

    QStringList delayLabels;
    QStringList durationLabels;
    QStringList fromLabels;
    QStringList toLabels;
    QStringList positionLabels;
};

ChoiceTables BuildChoiceTables();
