// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the settings file reader: any bytes must read without a crash, a hang or
// undefined behaviour, and whatever reads completely must survive writing and reading back.
#include "rules/Settings.h"
#include "rules/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString text;
    AppliedSettings applied;
    const int read = SettingsFile::decode(bytes, text, applied);
    if (read < 0 || read > SettingsFile::ValueCount)
        std::abort();
    if (read == SettingsFile::ValueCount) {
        QString again;
        AppliedSettings appliedAgain;
        if (SettingsFile::decode(SettingsFile::encode(text, applied), again, appliedAgain) != SettingsFile::ValueCount
            || again != text || !(appliedAgain == applied))
            std::abort();
    }
    return 0;
}
