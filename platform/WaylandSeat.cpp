// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandSeat.h"

#include "WaylandLayerShell.h"
#include "WaylandLayerSurface.h"
#include "WaylandOutput.h"

#include <algorithm>
#include <wayland-client.h>
#include <wayland-cursor.h>

namespace {

// Evdev's button codes, as wl_pointer gives them.
constexpr quint32 ButtonLeft = 0x110;
constexpr quint32 ButtonRight = 0x111;
constexpr quint32 ButtonMiddle = 0x112;

} // namespace

// Hands libwayland's C callbacks on to the seat given as user data in the add_listener calls;
// being nested, it may call the seat's private methods. The entries are positional, in the
// protocol's event order, so an event that is ignored still needs its empty function.
struct WaylandSeat::Listeners {
    static WaylandSeat& of(void* data) { return *static_cast<WaylandSeat*>(data); }

    static constexpr wl_seat_listener seat = {
        [](void* data, wl_seat*, uint32_t capabilities) { of(data).capabilities(capabilities); },
        [](void*, wl_seat*, const char*) {},
    };

    static constexpr wl_pointer_listener pointer = {
        [](void* data, wl_pointer*, uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
            // Fixed-point values have 8 fraction bits and lose them here, towards zero: 2752 is
            // 10.75 and becomes 10.
            of(data).entered(serial, surface, QPoint(wl_fixed_to_int(x), wl_fixed_to_int(y)));
        },
        [](void* data, wl_pointer*, uint32_t, wl_surface*) { of(data).m_over = nullptr; },
        [](void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
            of(data).moved(QPoint(wl_fixed_to_int(x), wl_fixed_to_int(y)));
        },
        [](void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
            of(data).button(button, state == WL_POINTER_BUTTON_STATE_PRESSED);
        },
        [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {},
        [](void*, wl_pointer*) {},
        [](void*, wl_pointer*, uint32_t) {},
        [](void*, wl_pointer*, uint32_t, uint32_t) {},
        [](void*, wl_pointer*, uint32_t, int32_t) {},
        [](void*, wl_pointer*, uint32_t, int32_t) {},
    };
};

// Binds at most version 5: an offer of 8 binds 5, an offer of 3 binds 3. The pointer table has
// entries for the events up to version 5 only, and libwayland aborts on an event whose entry is
// null, so a higher cap needs more entries first.
WaylandSeat::WaylandSeat(WaylandLayerShell& shell, wl_registry* registry, quint32 name, quint32 version)
    : m_shell(shell)
    , m_name(name)
    , m_version(std::min(version, 5u))
{
    m_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, m_version));
    wl_seat_add_listener(m_seat, &Listeners::seat, this);
}

WaylandSeat::~WaylandSeat()
{
    if (m_cursorSurface)
        wl_surface_destroy(m_cursorSurface);
    if (m_cursorTheme)
        wl_cursor_theme_destroy(m_cursorTheme);
    releasePointer();
    // The release request exists only from a certain version on; below it, only the client's own
    // proxy can be destroyed.
    if (m_version >= WL_SEAT_RELEASE_SINCE_VERSION)
        wl_seat_release(m_seat);
    else
        wl_seat_destroy(m_seat);
}

// Compares addresses only. It has to run before a surface is deleted, since m_over is a plain
// pointer that later pointer events emit through.
void WaylandSeat::forget(const WaylandLayerSurface* surface)
{
    if (!surface || m_over == surface)
        m_over = nullptr;
}

void WaylandSeat::releasePointer()
{
    // Makes a second call harmless, as when the pointer capability went earlier and the destructor
    // calls this again.
    if (!m_pointer)
        return;
    if (m_version >= WL_POINTER_RELEASE_SINCE_VERSION)
        wl_pointer_release(m_pointer);
    else
        wl_pointer_destroy(m_pointer);
    m_pointer = nullptr;
    // No leave event will come through a released pointer, so the surface is dropped here.
    m_over = nullptr;
}

void WaylandSeat::capabilities(quint32 capabilities)
{
    const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    // Each event carries the whole set of capabilities, so the pointer bit may come again while a
    // pointer is already held; a second one must not be made.
    if (pointer && !m_pointer) {
        m_pointer = wl_seat_get_pointer(m_seat);
        wl_pointer_add_listener(m_pointer, &Listeners::pointer, this);
    } else if (!pointer) {
        releasePointer();
    }
}

void WaylandSeat::entered(quint32 serial, wl_surface* surface, QPoint local)
{
    // Null for a surface the shell does not know; moves and buttons are then ignored until the
    // next enter.
    m_over = m_shell.surfaceOf(surface);
    m_local = local;
    if (!m_over)
        return;
    const WaylandOutput* on = m_over->output();
    if (on)
        m_shell.pointerSeenOn(on);
    // Done at every enter, because the compositor accepts a cursor only with the serial of the
    // latest one.
    setCursor(serial, on ? on->scale() : 1);
    // An enter brings a position, and no motion need follow it, so it is reported as a move.
    emit m_over->pointerMoved(local);
}

void WaylandSeat::setCursor(quint32 serial, int scale)
{
    // A surface without a cursor of its own shows whatever the window before it set.
    if (!m_cursorTheme || m_cursorScale != scale) {
        if (m_cursorTheme)
            wl_cursor_theme_destroy(m_cursorTheme);
        const QByteArray theme = qgetenv("XCURSOR_THEME");
        bool sized = false;
        // An unset, unreadable, zero or negative size falls back to 24. The scale multiplies it:
        // 24 on an output of scale 2 loads a 48 pixel cursor.
        const int size = qEnvironmentVariableIntValue("XCURSOR_SIZE", &sized);
        m_cursorTheme = wl_cursor_theme_load(
            theme.isEmpty() ? nullptr : theme.constData(), (sized && size > 0 ? size : 24) * scale, m_shell.shm());
        // Kept even when loading failed; the null theme alone makes the next enter try again.
        m_cursorScale = scale;
    }
    wl_cursor* cursor = m_cursorTheme ? wl_cursor_theme_get_cursor(m_cursorTheme, "default") : nullptr;
    if (!cursor && m_cursorTheme)
        cursor = wl_cursor_theme_get_cursor(m_cursorTheme, "left_ptr");
    if (!cursor || cursor->image_count == 0)
        return;
    // Only the first image is used, so an animated cursor stands still.
    wl_cursor_image* image = cursor->images[0];
    wl_buffer* buffer = wl_cursor_image_get_buffer(image);
    if (!buffer)
        return;
    if (!m_cursorSurface)
        m_cursorSurface = wl_compositor_create_surface(m_shell.compositor());
    wl_surface_set_buffer_scale(m_cursorSurface, scale);
    wl_surface_attach(m_cursorSurface, buffer, 0, 0);
    wl_surface_damage_buffer(
        m_cursorSurface, 0, 0, static_cast<int32_t>(image->width), static_cast<int32_t>(image->height));
    wl_surface_commit(m_cursorSurface);
    // The hotspot counts in surface units, not buffer pixels: 8 at scale 2 becomes 4.
    wl_pointer_set_cursor(m_pointer, serial, m_cursorSurface, static_cast<int32_t>(image->hotspot_x) / scale,
        static_cast<int32_t>(image->hotspot_y) / scale);
}

void WaylandSeat::moved(QPoint local)
{
    // Remembered because button events carry no position; a press is reported at the place of the
    // last enter or motion.
    m_local = local;
    if (m_over)
        emit m_over->pointerMoved(local);
}

void WaylandSeat::button(quint32 button, bool pressed)
{
    if (!m_over)
        return;
    const Qt::MouseButton which = button == ButtonLeft ? Qt::LeftButton
        : button == ButtonRight                        ? Qt::RightButton
        : button == ButtonMiddle                       ? Qt::MiddleButton
                                                       : Qt::NoButton;
    // Other buttons, such as the side ones, are dropped on press and release alike.
    if (which == Qt::NoButton)
        return;
    if (pressed)
        emit m_over->pointerPressed(which, m_local);
    else
        emit m_over->pointerReleased(which, m_local);
}
