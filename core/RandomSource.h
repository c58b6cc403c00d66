#pragma once

#include <cstdint>
#include <random>

// The program's one generator: placement and the random suggestion both draw from it.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);
    static std::uint64_t ClockSeed();
    void Seed(std::uint64_t seed) { m_engine.seed(seed); }

    // Uniform in [0, 1); never 1.0, so an index computed from it stays in its table.
    double Next();
    // floor(Next() * n) for n > 0.
    int Index(int n);

private:
    std::mt19937_64 m_engine;
};
