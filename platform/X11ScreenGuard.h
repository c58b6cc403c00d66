#pragma once

#include "ScreenGuard.h"

#include <memory>

class SessionScreenSaver;
struct xcb_connection_t;
struct xcb_query_tree_reply_t;

// On X11: the X screen saver's state, the session's screen saver over D-Bus, and, for lockers
// that announce nothing, an unmanaged window of another program that covers the whole screen
// (which is how X11 lockers cover it). Nothing is grabbed to find out.
class X11ScreenGuard final : public ScreenGuard {
public:
    // Asks on a connection of its own, so that Qt's event reader is not woken by every answer;
    // `qtConnection` only tells which windows are the program's own.
    static std::unique_ptr<X11ScreenGuard> open(xcb_connection_t* qtConnection);
    ~X11ScreenGuard() override;

    bool screenLocked(const QRect& screen) override;
    bool fullScreenInFront(const QRect& screen) override;

private:
    X11ScreenGuard(xcb_connection_t* connection, quint32 ownBase, quint32 ownMask);
    bool coveredByAnotherProgram(const xcb_query_tree_reply_t* tree, const QRect& screen);
    bool ours(quint32 window) const;

    xcb_connection_t* m_connection;
    quint32 m_ownBase;
    quint32 m_ownMask;
    quint32 m_root;
    SessionScreenSaver* m_sessionSaver;
};
