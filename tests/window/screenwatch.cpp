// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen shows, as a separate X client reads it back: under a compositing manager that is
// what the compositor drew, not what a window holds.
//   screenwatch --compositor      exits 0 once a compositing manager owns the screen (waits 20 s)
//   screenwatch X Y WIDTH HEIGHT  samples that rectangle of the screen until killed and prints
//                                 ready
//                                 on 1234.5              (monotonic ms: the bar's red text came)
//                                 off 1301.2 66.7        (it went, and how long it was seen)
// The bar counts as shown while at least 30 pixels of the rectangle are the bar's pure red.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

bool composited(Display* display)
{
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}

int redPixels(XImage* image)
{
    int count = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            if (((pixel >> 16) & 0xff) > 200 && ((pixel >> 8) & 0xff) < 80 && (pixel & 0xff) < 80)
                ++count;
        }
    }
    return count;
}

} // namespace

int main(int argc, char* argv[])
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "screenwatch: cannot open the display\n");
        return 1;
    }
    if (argc == 2 && std::string(argv[1]) == "--compositor") {
        const double deadline = nowMs() + 20000;
        while (!composited(display)) {
            if (nowMs() > deadline)
                return 1;
            const timespec pause{0, 50'000'000};
            nanosleep(&pause, nullptr);
        }
        return 0;
    }
    if (argc < 5) {
        std::fprintf(stderr, "usage: screenwatch --compositor | X Y WIDTH HEIGHT\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const auto width = static_cast<unsigned>(std::atoi(argv[3])), height = static_cast<unsigned>(std::atoi(argv[4]));
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("ready\n");
    bool shown = false;
    double since = 0;
    for (;;) {
        XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
        const double now = nowMs();
        if (!image)
            return 1;
        const bool red = redPixels(image) >= 30;
        XDestroyImage(image);
        if (red && !shown)
            std::printf("on %.1f\n", now);
        else if (!red && shown)
            std::printf("off %.1f %.1f\n", now, now - since);
        if (red != shown)
            since = now;
        shown = red;
        // Often enough for a flash of one refresh at 144 Hz, and leaving the machine some room.
        const timespec pause{0, 1'000'000};
        nanosleep(&pause, nullptr);
    }
}
