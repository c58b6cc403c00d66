// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A separate X client that reports when a named top-level window is mapped, drawn and unmapped,
// with monotonic timestamps in milliseconds:
//   ready
//   exec 1200.000 PID         (with -- COMMAND: when the command was started, and its process)
//   map 0x... 1234.567
//   drawn 0x... 1234.890      (each damage to its contents while it is mapped)
//   unmap 0x... 1240.001
//   frames 0x... 3            (with --frames: refreshes at which it was seen, from its first
//                              drawing to its unmap; 0 for a flash never drawn)
// A window is shown while it is mapped with a shape that is not empty: a map under an empty shape
// (a window readied unseen) is no map, and a mapped window given its shape back or an empty one is
// mapped or unmapped. Windows inside a window manager's frames are seen too. With --frames it follows the X server's
// refresh clock (Present) on a window of its own, and takes the refresh instants as the straight
// line fitted through every (refresh count, time) pair it was told of.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xpresent.h>
#include <X11/extensions/shape.h>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

std::string windowName(Display* display, Window window)
{
    char* name = nullptr;
    std::string result;
    if (XFetchName(display, window, &name) && name) {
        result = name;
        XFree(name);
    }
    return result;
}

// Windows come and go while we look at them; a vanished one is no reason to stop watching.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// Least-squares line through (refresh count, time in ms), counts taken from the first one.
struct RefreshLine {
    bool any = false;
    unsigned long long origin = 0;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;

    void add(unsigned long long count, double ms)
    {
        if (!any) {
            any = true;
            origin = count;
        }
        const double x = static_cast<double>(count - origin);
        n += 1;
        sx += x;
        sy += ms;
        sxx += x * x;
        sxy += x * ms;
    }
    bool usable() const { return n >= 2 && n * sxx - sx * sx > 0; }
    double period() const { return (n * sxy - sx * sy) / (n * sxx - sx * sx); }
    double offset() const { return (sy - period() * sx) / n; }
    // Refresh instants strictly between two times.
    int instantsBetween(double from, double to) const
    {
        const double a = offset(), b = period();
        const double first = std::floor((from - a) / b) + 1;
        const double last = std::ceil((to - a) / b) - 1;
        return last >= first ? static_cast<int>(last - first + 1) : 0;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const bool frames = argc > 1 && std::strcmp(argv[1], "--frames") == 0;
    if (frames) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: mapwatch [--frames] WINDOW-NAME [-- COMMAND ARGS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    int damageEvent = 0, damageError = 0;
    const bool haveDamage = XDamageQueryExtension(display, &damageEvent, &damageError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    int presentOpcode = 0, presentEvent = 0, presentError = 0;
    Window clockWindow = 0;
    unsigned serial = 0;
    RefreshLine line;
    if (frames) {
        if (!XPresentQueryExtension(display, &presentOpcode, &presentEvent, &presentError)) {
            std::fprintf(stderr, "mapwatch: the display has no Present extension\n");
            return 1;
        }
        clockWindow = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
        XPresentSelectInput(display, clockWindow, PresentCompleteNotifyMask);
        XPresentNotifyMSC(display, clockWindow, ++serial, 0, 0, 0);
    }
    XSync(display, False);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("ready\n");
    if (argc > 3 && std::strcmp(argv[2], "--") == 0) {
        // Reaped as it ends, so that a program that died is gone, not a zombie that still answers.
        struct sigaction reap = {};
        reap.sa_handler = SIG_DFL;
        reap.sa_flags = SA_NOCLDWAIT;
        sigaction(SIGCHLD, &reap, nullptr);
        const double started = nowMs();
        const pid_t child = fork();
        if (child == 0) {
            struct sigaction plain = {};
            plain.sa_handler = SIG_DFL;
            sigaction(SIGCHLD, &plain, nullptr);
            execvp(argv[3], argv + 3);
            _exit(127);
        }
        std::printf("exec %.3f %d\n", started, static_cast<int>(child));
    }

    // Names are looked up when a window is made or renamed, never at its map: a question to a
    // server busy with a compositor's work would hold back the events behind it, and stamp them late.
    std::map<Window, bool> isWanted;
    const Atom wmName = XInternAtom(display, "WM_NAME", False);
    const auto wantedWindow = [&](Window w) {
        const auto known = isWanted.find(w);
        return known != isWanted.end() ? known->second : (isWanted[w] = windowName(display, w) == wanted);
    };
    int shapeEvent = 0, shapeError = 0;
    const bool haveShape = XShapeQueryExtension(display, &shapeEvent, &shapeError);
    // Asked once a window is made (its shape may have been set before we listened), then followed.
    std::map<Window, bool> emptyShape, mapped;
    const auto followShape = [&](Window w) {
        if (!haveShape)
            return;
        XShapeSelectInput(display, w, ShapeNotifyMask);
        Bool bounding = False, clip = False;
        int x = 0, y = 0, cx = 0, cy = 0;
        unsigned width = 0, height = 0, cw = 0, ch = 0;
        if (XShapeQueryExtents(display, w, &bounding, &x, &y, &width, &height, &clip, &cx, &cy, &cw, &ch))
            emptyShape[w] = bounding && (width == 0 || height == 0);
    };
    std::map<Window, Damage> damages;
    std::map<Window, bool> awaitingDraw;
    std::map<Window, double> firstDrawn;
    std::map<Window, double> mapAt;
    const auto shown = [&](Window w, double t) {
        std::printf("map 0x%lx %.3f\n", w, t);
        if (haveDamage && !damages.count(w))
            damages[w] = XDamageCreate(display, w, XDamageReportNonEmpty);
        awaitingDraw[w] = true;
        firstDrawn[w] = -1;
        mapAt[w] = t;
    };
    const auto hidden = [&](Window w, double t) {
        std::printf("unmap 0x%lx %.3f\n", w, t);
        if (frames && getenv("MAPWATCH_DEBUG") && line.usable()) {
            std::printf("phase map %.3f drawn %.3f unmap %.3f (frames)\n", (mapAt[w] - line.offset()) / line.period(),
                (firstDrawn[w] - line.offset()) / line.period(), (t - line.offset()) / line.period());
            // Refresh N was at OFFSET + (N - ORIGIN) x PERIOD ms, for comparing a client's own line.
            std::printf("line %llu %.3f %.6f\n", line.origin, line.offset(), line.period());
        }
        if (frames)
            std::printf("frames 0x%lx %d\n", w,
                firstDrawn[w] < 0 || !line.usable() ? 0 : line.instantsBetween(firstDrawn[w], t));
        awaitingDraw[w] = false;
    };
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const double t = nowMs();
        if (event.type == GenericEvent && event.xcookie.extension == presentOpcode
            && XGetEventData(display, &event.xcookie)) {
            const auto* complete = static_cast<XPresentCompleteNotifyEvent*>(event.xcookie.data);
            if (event.xcookie.evtype == PresentCompleteNotify && complete->kind == PresentCompleteKindNotifyMSC) {
                // The first answer is about a refresh already past and may be stamped with the time
                // of the answer; every later one was asked for ahead.
                if (serial > 1)
                    line.add(complete->msc, static_cast<double>(complete->ust) / 1e3);
                XPresentNotifyMSC(display, clockWindow, ++serial, complete->msc + 1, 0, 0);
                XFlush(display);
            }
            XFreeEventData(display, &event.xcookie);
        } else if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // A window manager's frame: its client's map is reported to the frame.
            XSelectInput(display, event.xcreatewindow.window, SubstructureNotifyMask | PropertyChangeMask);
            isWanted[event.xcreatewindow.window] = windowName(display, event.xcreatewindow.window) == wanted;
            // An unmanaged window may be drawn the moment it is mapped: watch its drawing from now.
            if (haveDamage && event.xcreatewindow.override_redirect)
                damages[event.xcreatewindow.window]
                    = XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            if (event.xcreatewindow.override_redirect)
                followShape(event.xcreatewindow.window);
        } else if (event.type == PropertyNotify && event.xproperty.atom == wmName) {
            isWanted[event.xproperty.window] = windowName(display, event.xproperty.window) == wanted;
        } else if (event.type == MapNotify && wantedWindow(event.xmap.window)) {
            const Window w = event.xmap.window;
            mapped[w] = true;
            if (emptyShape[w])
                continue;
            shown(w, t);
        } else if (haveShape && event.type == shapeEvent + ShapeNotify) {
            const auto* shape = reinterpret_cast<XShapeEvent*>(&event);
            if (shape->kind != ShapeBounding)
                continue;
            const Window w = shape->window;
            const bool empty = shape->shaped && (shape->width == 0 || shape->height == 0);
            if (empty == emptyShape[w])
                continue;
            emptyShape[w] = empty;
            if (!mapped[w] || !wantedWindow(w))
                continue;
            // Shown or put away by its shape alone, as by a map or an unmap.
            if (!empty)
                shown(w, t);
            else if (awaitingDraw[w])
                hidden(w, t);
        } else if (event.type == UnmapNotify && !event.xunmap.send_event) {
            mapped[event.xunmap.window] = false;
            if (!awaitingDraw.count(event.xunmap.window) || !awaitingDraw[event.xunmap.window])
                continue;
            // The synthetic copy a client sends when it withdraws a window is not a second unmap.
            hidden(event.xunmap.window, t);
        } else if (haveDamage && event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            XDamageSubtract(display, damage->damage, None, None);
            if (awaitingDraw[damage->drawable]) {
                std::printf("drawn 0x%lx %.3f\n", damage->drawable, t);
                if (firstDrawn[damage->drawable] < 0)
                    firstDrawn[damage->drawable] = t;
            }
        }
    }
}
