// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Weekdays.h"

#include <QString>

// Where the sentence of a flash comes from.
enum class SentenceSource { Single, List };
enum class SentenceOrdering { InTurn, Shuffle };
// Which screens the bar shows on.
enum class ShowOn { Primary, Pointer, All };
// How the bar and the badge reach the screen: the compositor's layer shell where it has one, or X11.
enum class DisplayBackend { Auto, X11, Wayland };

// What goes beyond the ten-line settings file, in an INI file of its own. Every option starts at
// the behaviour the program has without it.
struct Options {
    bool pauseOverFullScreen = false;
    // No flash once the user has given no input for this long (0: never, the default).
    int idleMinutes = 0;
    static constexpr int MaxIdleMinutes = 24 * 60;
    // No flash while the desktop's do-not-disturb is on.
    bool pauseDoNotDisturb = false;
    // No flash while an application keeps the screen awake (a video, a presentation).
    bool pauseKeptAwake = false;
    SentenceSource sentenceSource = SentenceSource::Single;
    SentenceOrdering sentenceOrder = SentenceOrdering::InTurn;
    QString sentencesFile; // empty: the default place
    Weekdays::Mask days = Weekdays::Every;
    ShowOn showOn = ShowOn::Primary;
    // The bar grows to hold the whole sentence instead of cutting it.
    bool barFit = false;
    // Read at start-up.
    DisplayBackend backend = DisplayBackend::Auto;

    friend bool operator==(const Options&, const Options&) = default;
};
