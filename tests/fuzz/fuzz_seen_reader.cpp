// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the count of the flashes seen: any bytes read without a crash or undefined
// behaviour, kept within its bounds, and what is written read back the same.
#include "rules/SeenCounts.h"
#include "rules/SeenReport.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SeenCounts counts = SeenCounts::fromText(bytes);
    const QByteArray text = counts.toText();
    if (SeenCounts::fromText(text).toText() != text)
        std::abort();
    counts.add(QDate(2026, 12, 26), QString::fromUtf8(bytes.left(64)));
    if (counts.lastDays(QDate(2026, 12, 26), SeenCounts::KeptDays).size() != SeenCounts::KeptDays)
        std::abort();
    (void)SeenReport::json(counts, QDate(2026, 12, 26), 14);
    return 0;
}
