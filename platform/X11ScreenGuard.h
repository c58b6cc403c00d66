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
// (which is how X11 lockers cover it), unless it is a window manager's frame around windows it
// manages (i3 frames every window so). Nothing is grabbed to find out.
class X11ScreenGuard final : public ScreenGuard {
public:
    // Asks on a connection of its own, so that Qt's event reader is not woken by every answer;
    // `qtConnection` only tells which windows are the program's own.
    static std::unique_ptr<X11ScreenGuard> open(xcb_connection_t* qtConnection);
    ~X11ScreenGuard() override;

    void askAhead() override;
    bool screenLocked(const QRect& screen) override;
    bool fullScreenInFront(const QRect& screen) override;
    std::optional<bool> userAway(qint64 idleMs) override;

private:
    // What is asked of one top-level window.
    struct WindowQuestions {
        xcb_window_t window;
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
    };

    X11ScreenGuard(xcb_connection_t* connection, quint32 ownBase, quint32 ownMask);
    bool coveredByAnotherProgram(const QRect& screen, const std::vector<WindowQuestions>& asked);
    WindowQuestions askWindow(xcb_window_t window);
    void discardPending();
    bool ours(quint32 window) const;
    bool holdsManagedWindow(xcb_window_t window, int depth);

    xcb_connection_t* m_connection;
    quint32 m_ownBase;
    quint32 m_ownMask;
    quint32 m_root;
    SessionScreenSaver* m_sessionSaver;
    // The questions asked ahead and not yet answered.
    bool m_asked = false;
    bool m_saverAsked = false;
    bool m_saverOn = false;
    // The X server's count since the last input, at the last look; negative: unknown.
    qint64 m_msSinceInput = -1;
    xcb_screensaver_query_info_cookie_t m_saverCookie{};
    xcb_query_tree_cookie_t m_treeCookie{};
    std::vector<WindowQuestions> m_windows;
    // The top-level windows at the last look.
    std::vector<xcb_window_t> m_children;
    // Covering windows found to be frames, while they stay top-level.
    std::vector<xcb_window_t> m_frames;
    xcb_atom_t m_wmStateAtom = XCB_ATOM_NONE;
};
