#pragma once

#include "ScreenGuard.h"

class SessionScreenSaver;
struct xcb_connection_t;

// On X11: the X screen saver's state, the session's screen saver over D-Bus, and, for lockers
// that announce nothing, an unmanaged window of another program that covers the whole screen
// (which is how X11 lockers cover it). Nothing is grabbed to find out.
class X11ScreenGuard final : public ScreenGuard {
public:
    explicit X11ScreenGuard(xcb_connection_t* connection, QObject* parent = nullptr);

    bool screenLocked(const QRect& screen) override;
    bool fullScreenInFront(const QRect& screen) override;

private:
    bool screenSaverOn();
    bool coveredByAnotherProgram(const QRect& screen);
    bool ours(quint32 window) const;
    quint32 atom(const char* name);

    xcb_connection_t* m_connection;
    quint32 m_root;
    SessionScreenSaver* m_sessionSaver;
};
