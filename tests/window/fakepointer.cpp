// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A pointer, and on KWin keys, for a Wayland compositor without input devices: wlr-virtual-pointer
// (sway and the other wlroots compositors), else KWin's fake input. Reads commands from standard
// input, one a line, and answers "ok" once the compositor has them:
//   move X Y            the pointer to X, Y of the first output (WIDTH x HEIGHT given at start)
//   press|release|click left|right
//   type TEXT           small letters and blanks, typed (KWin's fake input only)
// Usage: fakepointer WIDTH HEIGHT
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <wayland-client.h>
#include <wlr-virtual-pointer-client.h>
#ifdef TAVRINEL_HAVE_KDE_FAKE_INPUT
#include <kde-fake-input-client.h>
#endif

namespace {

// Filled by the registry listener during the first round trip. A member stays null when the
// compositor does not offer that interface, and main chooses its way of sending input by that.
struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
#ifdef TAVRINEL_HAVE_KDE_FAKE_INPUT
    org_kde_kwin_fake_input* fakeInput = nullptr;
#endif
};

const wl_registry_listener RegistryListener = {
    [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
        auto* g = static_cast<Globals*>(data);
        // The first seat announced is kept. The fake input is taken only from version 4 on,
        // because the key request used for typing does not exist before it.
        if (std::strcmp(interface, wl_seat_interface.name) == 0 && !g->seat)
            g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
            g->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
#ifdef TAVRINEL_HAVE_KDE_FAKE_INPUT
        else if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
            g->fakeInput = static_cast<org_kde_kwin_fake_input*>(
                wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
#endif
        (void)version;
    },
    [](void*, wl_registry*, uint32_t) {},
};

uint32_t nowMs()
{
    // Milliseconds of the monotonic clock, for example 5 s and 250000000 ns give 5250. The 32-bit
    // result wraps after about 49 days, as Wayland event times do.
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint32_t>(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

// Linux input key codes of the small letters and the blank.
int keyCode(char c)
{
    static const int letters[26]
        = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    // The letter's distance from 'a' is the index: 'c' gives 2 and so the code 46. Anything but a
    // small letter or a blank gives -1, which the caller skips.
    if (c >= 'a' && c <= 'z')
        return letters[c - 'a'];
    return c == ' ' ? 57 : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const auto width = static_cast<uint32_t>(std::atoi(argv[1]));
    const auto height = static_cast<uint32_t>(std::atoi(argv[2]));
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return 3;
    Globals g;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &g);
    // The announcements arrive only while this round trip waits for the compositor, so the members
    // of g must not be tested before it.
    wl_display_roundtrip(display);
    zwlr_virtual_pointer_v1* pointer = nullptr;
    // The virtual pointer is preferred; the fake input is used only where there is none. Past this
    // chain one of the two is present, which the code below relies on when it finds pointer null.
    if (g.manager) {
        pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.manager, g.seat);
    }
#ifdef TAVRINEL_HAVE_KDE_FAKE_INPUT
    else if (g.fakeInput) {
        org_kde_kwin_fake_input_authenticate(g.fakeInput, "Tavrinel tests", "clicks and keys of the tests");
    }
#endif
    else {
        std::fprintf(stderr, "fakepointer: no virtual pointer here\n");
        return 3;
    }
    // "ready" is printed only after the compositor has handled the set-up. The flush matters
    // because output to a pipe is otherwise held back and the waiting test would hang.
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);
    const auto button = [&](uint32_t code, bool pressed) {
        if (pointer) {
            zwlr_virtual_pointer_v1_button(
                pointer, nowMs(), code, pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
            // The frame marks the end of a group of pointer events, so that the compositor treats
            // them as complete.
            zwlr_virtual_pointer_v1_frame(pointer);
        }
#ifdef TAVRINEL_HAVE_KDE_FAKE_INPUT
        else
            org_kde_kwin_fake_input_button(g.fakeInput, code, pressed ? 1 : 0);
#endif
    };
    char line[256];
    // One read takes at most 255 characters; a longer line would be handled and answered in
    // pieces, so commands have to stay below that.
    while (std::fgets(line, sizeof line, stdin)) {
        char verb[32] = {}, what[32] = {};
        unsigned x = 0, y = 0;
        if (std::sscanf(line, "move %u %u", &x, &y) == 2) {
            if (pointer) {
                // The position is given relative to the extent: 960 of 1920 is the middle of the
                // output, whatever its scale.
                zwlr_virtual_pointer_v1_motion_absolute(pointer, nowMs(), x, y, width, height);
                zwlr_virtual_pointer_v1_frame(pointer);
            }
#ifdef TAVRINEL_HAVE_KDE_FAKE_INPUT
            else
                org_kde_kwin_fake_input_pointer_motion_absolute(
                    g.fakeInput, wl_fixed_from_int(static_cast<int>(x)), wl_fixed_from_int(static_cast<int>(y)));
#endif
        } else if (std::strncmp(line, "type ", 5) == 0) {
#ifdef TAVRINEL_HAVE_KDE_FAKE_INPUT
            // Begins after the five characters of "type ". This branch stands before the two-word
            // one, which would otherwise match "type ab" as well.
            for (const char* c = line + 5; *c && *c != '\n'; ++c) {
                const int code = keyCode(*c);
                if (code < 0 || !g.fakeInput)
                    continue;
                org_kde_kwin_fake_input_keyboard_key(g.fakeInput, static_cast<uint32_t>(code), 1);
                org_kde_kwin_fake_input_keyboard_key(g.fakeInput, static_cast<uint32_t>(code), 0);
                // A round trip for each character lets the compositor take the keys one by one and
                // in order.
                wl_display_roundtrip(display);
            }
#endif
        } else if (std::sscanf(line, "%31s %31s", verb, what) == 2) {
            // Every word other than "right" means the left button.
            const uint32_t code = std::strcmp(what, "right") == 0 ? 0x111 : 0x110;
            const bool click = std::strcmp(verb, "click") == 0;
            // A click runs through both conditions, so the press is sent before the release.
            if (click || std::strcmp(verb, "press") == 0)
                button(code, true);
            if (click || std::strcmp(verb, "release") == 0)
                button(code, false);
        }
        // Waits until the compositor has handled all the requests before answering, so a test may
        // look for the effect after "ok". Lines that match no command are answered too, which
        // keeps one answer for each line.
        wl_display_roundtrip(display);
        std::printf("ok\n");
        std::fflush(stdout);
    }
    // Objects go in the reverse order of their making, the pointer before its manager, and all of
    // them before the connection is closed.
    if (pointer)
        zwlr_virtual_pointer_v1_destroy(pointer);
    if (g.manager)
        zwlr_virtual_pointer_manager_v1_destroy(g.manager);
#ifdef TAVRINEL_HAVE_KDE_FAKE_INPUT
    if (g.fakeInput)
        org_kde_kwin_fake_input_destroy(g.fakeInput);
#endif
    if (g.seat)
        wl_seat_destroy(g.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
