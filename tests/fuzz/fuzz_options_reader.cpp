// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the options file: any bytes read without a crash or undefined behaviour,
// and the options set into them read back as they were set.
#include "rules/OptionsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList problems;
    const Options options = OptionsFile::parse(bytes, &problems);
    if (OptionsFile::parse(OptionsFile::update(bytes, options)) != options)
        std::abort();
    Options other;
    other.showOn = ShowOn::All;
    other.sentencesFile = QStringLiteral("odd \"name\"\\ ; #x");
    if (OptionsFile::parse(OptionsFile::update(bytes, other)) != other)
        std::abort();
    return 0;
}
