// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the sentences file: any bytes read without a crash, and a list that can
// be used holds only sentences a bar can show.
#include "rules/SentenceList.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SentenceList list = SentenceList::parse(bytes);
    if (list.usable() == list.sentences.isEmpty())
        std::abort();
    for (const QString& sentence : list.sentences)
        if (sentence.isEmpty() || SentenceList::visibleLength(sentence) > SentenceList::MaxLength
            || sentence.contains(QLatin1Char('\n')))
            std::abort();
    return 0;
}
