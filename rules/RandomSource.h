// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

// The program's one generator: placement and the random suggestion both draw from it.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);
    static std::uint64_t clockSeed();
    void seed(std::uint64_t seed) { m_engine.seed(seed); }

    // Uniform in [0, 1); never 1.0, so an index computed from it stays in its table.
    double next();
    // floor(next() * n) for n > 0.
    int index(int n);

private:
    std::mt19937_64 m_engine;
};
