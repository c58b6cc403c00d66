#pragma once

#include "ChoiceTables.h"
#include "Records.h"

class Clock;
class RandomSource;

// The messenger's shared data: the tables, the settings in force and the run-time state,
// with the clock and the generator every part reads through.
struct MessengerCore {
    MessengerCore(Clock& clockSource, RandomSource& randomSource)
        : clock(clockSource)
        , random(randomSource)
    { }

    ChoiceTables tables;
    AppliedSettings applied;
    MessengerState state;
    Clock& clock;
    RandomSource& random;
};
