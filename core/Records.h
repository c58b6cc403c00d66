#pragma once

#include <QDate>

// The settings in force. Everything starts at zero/false; start-up fills it.
struct AppliedSettings {
    qint16 DelayIndex = 0;
    qint16 DurationIndex = 0;
    bool WholeDay = false;
    bool Timely = false;
    qint16 FromIndex = 0;
    qint16 ToIndex = 0;
    qint16 PositionIndex = 0;
    bool AutoRestart = false;
    bool KeepMinimized = false;
    qint16 DelaySeconds = 0;
    qint16 DurationMs = 0;

    friend bool operator==(const AppliedSettings&, const AppliedSettings&) = default;
};

struct MessengerState {
    bool Running = false;
    bool FirstRun = false;
    QDate StartDate;
    qint16 TickCount = 0;
    bool FontDialogOpen = false;
};

// What Set Defaults puts into the controls.
namespace Defaults {
inline constexpr qint16 DelayIndex = 1; // "5 sec"
inline constexpr qint16 DurationIndex = 1; // 50 ms
inline constexpr bool WholeDay = true;
inline constexpr qint16 FromIndex = 8;
inline constexpr qint16 ToIndex = 18;
inline constexpr qint16 PositionIndex = 0; // "Screen Center"
inline constexpr bool AutoRestart = true;
inline constexpr bool KeepMinimized = false;
} // namespace Defaults

inline constexpr auto InitialSuggestion = "Tavrinel Messages Are Helpful";
