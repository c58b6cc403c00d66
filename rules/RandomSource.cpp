// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <chrono>

RandomSource::RandomSource(std::uint64_t seed)
    : m_engine(seed)
{ }

std::uint64_t RandomSource::clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

double RandomSource::next()
{
    // 53 random bits scaled by 2^-53 give every double step in [0, 1) and cannot round up to 1.0,
    // unlike some generate_canonical implementations.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

int RandomSource::index(int n)
{
    const int i = static_cast<int>(next() * n);
    return i < n ? i : n - 1;
}
