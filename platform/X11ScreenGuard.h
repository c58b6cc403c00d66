// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScreenGuard.h"

#include <memory>
#include <vector>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

class SessionScreenSaver;

// On X11: the X screen saver's state, the session's screen saver over D-Bus, and, for lockers
// that announce nothing, an unmanaged window of another program that covers the whole screen
// (which is how X11 lockers cover it). Nothing is grabbed to find out.
class X11ScreenGuard final : public ScreenGuard {
public:
    // Asks on a connection of its own, so that Qt's event reader is not woken by every answer;
    // `qtConnection` only tells which windows are the program's own.
    static std::unique_ptr<X11ScreenGuard> open(xcb_connection_t* qtConnection);
    ~X11ScreenGuard() override;

    void askAhead() override;
    void askFurther() override;
    bool screenLocked(const QRect& screen) override;
    bool fullScreenInFront(const QRect& screen) override;

private:
    X11ScreenGuard(xcb_connection_t* connection, quint32 ownBase, quint32 ownMask);
    bool coveredByAnotherProgram(const QRect& screen);
    void discardPending();
    bool ours(quint32 window) const;

    xcb_connection_t* m_connection;
    quint32 m_ownBase;
    quint32 m_ownMask;
    quint32 m_root;
    SessionScreenSaver* m_sessionSaver;
    // The questions asked ahead and not yet answered.
    enum class Asked { Nothing, SaverAndTree, Windows };
    Asked m_asked = Asked::Nothing;
    bool m_saverAsked = false;
    bool m_saverOn = false;
    xcb_screensaver_query_info_cookie_t m_saverCookie{};
    xcb_query_tree_cookie_t m_treeCookie{};
    std::vector<xcb_window_t> m_children;
    std::vector<xcb_get_window_attributes_cookie_t> m_attributes;
    std::vector<xcb_get_geometry_cookie_t> m_geometries;
};
