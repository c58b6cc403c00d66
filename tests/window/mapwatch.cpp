// A separate X client that reports when a named top-level window is mapped, drawn and unmapped,
// with monotonic timestamps in milliseconds:
//   ready
//   exec 1200.000 PID         (with -- COMMAND: when the command was started, and its process)
//   map 0x... 1234.567
//   drawn 0x... 1234.890      (each damage to its contents while it is mapped)
//   unmap 0x... 1240.001
// Windows inside a window manager's frames are seen too.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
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

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mapwatch WINDOW-NAME [-- COMMAND ARGS...]\n");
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
    XSync(display, False);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("ready\n");
    if (argc > 3 && std::strcmp(argv[2], "--") == 0) {
        const double started = nowMs();
        const pid_t child = fork();
        if (child == 0) {
            execvp(argv[3], argv + 3);
            _exit(127);
        }
        std::printf("exec %.3f %d\n", started, static_cast<int>(child));
    }

    std::map<Window, Damage> damages;
    std::map<Window, bool> awaitingDraw;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const double t = nowMs();
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // A window manager's frame: its client's map is reported to the frame.
            XSelectInput(display, event.xcreatewindow.window, SubstructureNotifyMask);
        } else if (event.type == MapNotify && windowName(display, event.xmap.window) == wanted) {
            const Window w = event.xmap.window;
            std::printf("map 0x%lx %.3f\n", w, t);
            if (haveDamage && !damages.count(w))
                damages[w] = XDamageCreate(display, w, XDamageReportNonEmpty);
            awaitingDraw[w] = true;
        } else if (event.type == UnmapNotify && !event.xunmap.send_event && damages.count(event.xunmap.window)) {
            // The synthetic copy a client sends when it withdraws a window is not a second unmap.
            std::printf("unmap 0x%lx %.3f\n", event.xunmap.window, t);
            awaitingDraw[event.xunmap.window] = false;
        } else if (haveDamage && event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            XDamageSubtract(display, damage->damage, None, None);
            if (awaitingDraw[damage->drawable])
                std::printf("drawn 0x%lx %.3f\n", damage->drawable, t);
        }
    }
}
