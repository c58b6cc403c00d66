#pragma once

#include "Weekdays.h"

#include <QString>
#include <QStringList>

// Where the sentence of a flash comes from.
enum class SentenceSource { Single, List };
enum class SentenceOrdering { InTurn, Shuffle };
// Which screens the bar shows on.
enum class ShowOn { Primary, Pointer, All };

// What goes beyond the ten-line settings file, in an INI file of its own. Every option starts at
// the behaviour the program has without it.
struct Options {
    bool pauseOverFullScreen = false;
    SentenceSource sentenceSource = SentenceSource::Single;
    SentenceOrdering sentenceOrder = SentenceOrdering::InTurn;
    QString sentencesFile; // empty: the default place
    Weekdays::Mask days = Weekdays::Every;
    ShowOn showOn = ShowOn::Primary;

    friend bool operator==(const Options&, const Options&) = default;
};

namespace OptionsFile {

// A missing file means the defaults; a damaged one or a bad value means the default for what is
// damaged, with a message for each.
Options read(const QString& path, QStringList* problems = nullptr);

// Rewrites the file in one step, keeping keys it does not know. Empty on success, else the reason.
QString write(const QString& path, const Options& options);

} // namespace OptionsFile
