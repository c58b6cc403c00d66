// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Whether the test runs under Wine, whose text rendering measures letters otherwise than Windows:
// a check of where text falls is not Windows' there.
inline bool underWine()
{
#ifdef Q_OS_WIN
    // Wine keeps its own settings in the registry it gives every program.
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Wine", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
#else
    return false;
#endif
}
