// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

// What the X11 parts that keep a connection of their own share.
namespace X11 {

// Every client that asks for the root window's refresh notifications hears the answers to the
// others' questions too: the questions asked right behind a drawing carry serials with this bit,
// the refresh clock's never.
inline constexpr quint32 DrawingStampSerial = 0x80000000u;

// A connection to the display Qt uses (DISPLAY); null when it cannot be made.
inline xcb_connection_t* connect(int* screenNumber = nullptr)
{
    xcb_connection_t* connection = xcb_connect(nullptr, screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return connection;
}

// xcb's replies are malloc'ed; this frees them at the end of the scope.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* value)
{
    return Reply<T>(value, &std::free);
}

// XCB_ATOM_NONE when the server does not answer (or, with onlyIfExists, has no such atom).
inline xcb_atom_t internAtom(xcb_connection_t* connection, const char* name, bool onlyIfExists = false)
{
    const auto answer = reply(xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, onlyIfExists ? 1 : 0, static_cast<quint16>(std::strlen(name)), name), nullptr));
    return answer ? answer->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace X11
