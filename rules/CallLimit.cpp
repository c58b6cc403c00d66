// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CallLimit.h"

#include <algorithm>

// Each caller has a bucket of calls that refills with time up to Burst, and an admitted call takes
// one from it.
bool CallLimit::admit(const QString& caller, qint64 nowMs)
{
    if (!m_callers.contains(caller) && m_callers.size() >= MaxCallers) {
        // A bucket full again equals a new one, so forgetting it changes no answer.
        for (auto it = m_callers.begin(); it != m_callers.end();) {
            const double refilled = it->calls + static_cast<double>(nowMs - it->atMs) * PerSecond / 1000.0;
            it = refilled >= Burst ? m_callers.erase(it) : std::next(it);
        }
    }
    auto found = m_callers.find(caller);
    if (found == m_callers.end())
        found = m_callers.insert(caller, {Burst, nowMs});
    Bucket& bucket = *found;
    bucket.calls = std::min<double>(
        Burst, bucket.calls + static_cast<double>(std::max<qint64>(0, nowMs - bucket.atMs)) * PerSecond / 1000.0);
    // Kept on refusal too, with the fraction: 0.4 calls and 25 ms make 0.9.
    bucket.atMs = nowMs;
    if (bucket.calls < 1)
        return false;
    bucket.calls -= 1;
    return true;
}
