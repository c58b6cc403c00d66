// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The schedule in force: list positions (-1 for none), flags, and the interval and display time
// looked up from the tables. Everything starts at zero/false; start-up fills it.
struct AppliedSettings {
    qint16 intervalIndex = 0;
    qint16 displayTimeIndex = 0;
    bool wholeDay = false;
    bool hourWindow = false;
    qint16 fromHourIndex = 0;
    qint16 toHourIndex = 0;
    qint16 positionIndex = 0;
    bool restartNextDay = false;
    bool keepMinimized = false;
    qint16 intervalSeconds = 0;
    qint16 displayTimeMs = 0;

    friend bool operator==(const AppliedSettings&, const AppliedSettings&) = default;
};

// What Set Defaults puts into the controls.
namespace Defaults {
inline constexpr qint16 IntervalIndex = 1; // "5 sec"
inline constexpr qint16 DisplayTimeIndex = 1; // 50 ms
inline constexpr bool WholeDay = true;
inline constexpr qint16 FromHourIndex = 8;
inline constexpr qint16 ToHourIndex = 18;
inline constexpr qint16 PositionIndex = 0; // "Screen Center"
inline constexpr bool RestartNextDay = true;
inline constexpr bool KeepMinimized = false;
} // namespace Defaults

inline constexpr auto InitialSentence = "Tavrinel Messages Are Helpful";
