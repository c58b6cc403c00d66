// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandLayerShell.h"

#include "KWinActiveOutput.h"
#include "WaylandIdle.h"
#include "WaylandLayerSurface.h"
#include "WaylandOutput.h"
#include "WaylandRefreshClock.h"
#include "WaylandToplevelList.h"
#include "WlrLayerShell.h"
#include "platform/WindowSystem.h"
#include "rules/Logging.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <presentation-time-client.h>
#include <wayland-client.h>
#include <wayland-cursor.h>
#include <wlr-foreign-toplevel-client.h>
#include <xdg-output-client.h>

namespace {

// Evdev's button codes, as wl_pointer gives them.
constexpr quint32 ButtonLeft = 0x110;
constexpr quint32 ButtonRight = 0x111;
constexpr quint32 ButtonMiddle = 0x112;

} // namespace

struct WaylandLayerShell::Listeners {
    static WaylandLayerShell& of(void* data) { return *static_cast<WaylandLayerShell*>(data); }

    static constexpr wl_registry_listener registry = {
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
            of(data).globalAdded(registry, name, interface, version);
        },
        [](void* data, wl_registry*, uint32_t name) { of(data).globalRemoved(name); },
    };

    static constexpr wp_presentation_listener presentation = {
        [](void* data, wp_presentation*, uint32_t clock) { of(data).m_clock = static_cast<clockid_t>(clock); },
    };

    static constexpr wl_seat_listener seat = {
        [](void* data, wl_seat*, uint32_t capabilities) { of(data).seatCapabilities(capabilities); },
        [](void*, wl_seat*, const char*) {},
    };

    static constexpr wl_pointer_listener pointer = {
        [](void* data, wl_pointer*, uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
            of(data).pointerEntered(serial, surface, QPoint(wl_fixed_to_int(x), wl_fixed_to_int(y)));
        },
        [](void* data, wl_pointer*, uint32_t, wl_surface*) { of(data).pointerLeft(); },
        [](void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
            of(data).pointerMoved(QPoint(wl_fixed_to_int(x), wl_fixed_to_int(y)));
        },
        [](void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
            of(data).pointerButton(button, state == WL_POINTER_BUTTON_STATE_PRESSED);
        },
        [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {},
        [](void*, wl_pointer*) {},
        [](void*, wl_pointer*, uint32_t) {},
        [](void*, wl_pointer*, uint32_t, uint32_t) {},
        [](void*, wl_pointer*, uint32_t, int32_t) {},
        [](void*, wl_pointer*, uint32_t, int32_t) {},
    };
};

std::unique_ptr<WaylandLayerShell> WaylandLayerShell::connect()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return nullptr;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    std::unique_ptr<WaylandLayerShell> shell(new WaylandLayerShell(display));
    // The globals, then what each output and the presentation clock tell of themselves.
    if (!shell->roundtrip() || !shell->roundtrip() || !shell->m_layerShell || !shell->m_compositor || !shell->m_shm)
        return nullptr;
    return shell;
}

WaylandLayerShell::WaylandLayerShell(wl_display* display)
    : m_display(display)
{
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &Listeners::registry, this);
    const int fd = wl_display_get_fd(m_display);
    m_readable = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    QObject::connect(m_readable, &QSocketNotifier::activated, this, &WaylandLayerShell::readEvents);
    // Where the socket is full, the rest waits until it can take more.
    m_writable = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    m_writable->setEnabled(false);
    QObject::connect(m_writable, &QSocketNotifier::activated, this, &WaylandLayerShell::flush);
    // Whatever was asked reaches the compositor before the program sleeps.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &WaylandLayerShell::flush);
}

WaylandLayerShell::~WaylandLayerShell()
{
    // Every object made on the connection goes before it does: the surfaces' first, then ours.
    for (WaylandLayerSurface* surface : m_surfaces)
        surface->releaseAll();
    m_toplevels.reset();
    m_idle.reset();
    m_outputs.clear();
    if (m_cursorSurface)
        wl_surface_destroy(m_cursorSurface);
    if (m_cursorTheme)
        wl_cursor_theme_destroy(m_cursorTheme);
    if (m_pointer)
        wl_pointer_release(m_pointer);
    if (m_seat)
        wl_seat_release(m_seat);
    if (m_xdgOutputManager)
        zxdg_output_manager_v1_destroy(m_xdgOutputManager);
    if (m_presentation)
        wp_presentation_destroy(m_presentation);
    if (m_layerShell) {
        if (m_layerShellVersion >= ZWLR_LAYER_SHELL_V1_DESTROY_SINCE_VERSION)
            zwlr_layer_shell_v1_destroy(m_layerShell);
        else
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(m_layerShell));
    }
    if (m_shm)
        wl_shm_destroy(m_shm);
    if (m_compositor)
        wl_compositor_destroy(m_compositor);
    wl_registry_destroy(m_registry);
    if (!m_lost)
        wl_display_flush(m_display);
    delete m_readable;
    delete m_writable;
    wl_display_disconnect(m_display);
}

void WaylandLayerShell::globalAdded(wl_registry* registry, quint32 name, const char* interface, quint32 version)
{
    const auto bind = [&](const wl_interface* wanted, quint32 most) {
        return wl_registry_bind(registry, name, wanted, std::min(version, most));
    };
    const auto is = [interface](const char* wanted) { return std::strcmp(interface, wanted) == 0; };
    if (is(wl_compositor_interface.name) && !m_compositor) {
        m_compositor = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
    } else if (is(wl_shm_interface.name) && !m_shm) {
        m_shm = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
    } else if (is(zwlr_layer_shell_v1_interface.name) && !m_layerShell) {
        m_layerShellVersion = std::min(version, 4u);
        m_layerShell = static_cast<zwlr_layer_shell_v1*>(bind(&zwlr_layer_shell_v1_interface, 4));
    } else if (is(wp_presentation_interface.name) && !m_presentation) {
        m_presentation = static_cast<wp_presentation*>(bind(&wp_presentation_interface, 1));
        wp_presentation_add_listener(m_presentation, &Listeners::presentation, this);
    } else if (is(zxdg_output_manager_v1_interface.name) && !m_xdgOutputManager) {
        m_xdgOutputManager = static_cast<zxdg_output_manager_v1*>(bind(&zxdg_output_manager_v1_interface, 3));
        for (const std::unique_ptr<WaylandOutput>& o : m_outputs)
            o->describeWith(m_xdgOutputManager);
    } else if (is(wl_seat_interface.name) && !m_seat) {
        m_seat = static_cast<wl_seat*>(bind(&wl_seat_interface, 5));
        wl_seat_add_listener(m_seat, &Listeners::seat, this);
    } else if (is(zwlr_foreign_toplevel_manager_v1_interface.name)) {
        m_toplevelListName = name;
        m_toplevelListVersion = std::min(version, 3u);
    } else if (is("ext_idle_notifier_v1") && !(m_idle && m_idle->isStandard())) {
        m_idle = WaylandIdle::bindNotifier(registry, name, version);
    } else if (is("org_kde_kwin_idle") && !m_idle) {
        m_idle = WaylandIdle::bindKde(registry, name);
    } else if (is("zwlr_input_inhibit_manager_v1")) {
        m_hasInputInhibitor = true;
    } else if (is("ext_session_lock_manager_v1")) {
        m_hasSessionLock = true;
    } else if (is("zwlr_screencopy_manager_v1")) {
        m_hasScreencopy = true;
    } else if (is("zphoc_layer_shell_effects_v1")) {
        m_isPhoc = true;
    } else if (is("org_kde_kwin_blur_manager") || is("org_kde_kwin_appmenu_manager")) {
        // KWin's own, offered to every client (wlroots offers other org_kde ones too).
        m_isKWin = true;
    } else if (is(wl_output_interface.name)) {
        auto output = std::make_unique<WaylandOutput>(static_cast<wl_output*>(bind(&wl_output_interface, 4)), name,
            [this](WaylandOutput& o, bool scaleChanged) { outputChanged(o, scaleChanged); });
        output->describeWith(m_xdgOutputManager);
        m_outputs.push_back(std::move(output));
    }
}

void WaylandLayerShell::globalRemoved(quint32 name)
{
    const auto gone = std::find_if(m_outputs.begin(), m_outputs.end(),
        [name](const std::unique_ptr<WaylandOutput>& o) { return o->globalName() == name; });
    if (gone == m_outputs.end())
        return;
    // Its surfaces go first; they are made again on the next show.
    for (WaylandLayerSurface* surface : m_surfaces)
        surface->outputGone((*gone)->proxy());
    if (m_pointerOutput == (*gone)->proxy())
        m_pointerOutput = nullptr;
    m_outputs.erase(gone);
    emit scalesChanged();
}

void WaylandLayerShell::outputChanged(WaylandOutput& output, bool scaleChanged)
{
    qCDebug(lcFlash) << "Wayland output" << output.name() << output.logicalArea() << output.refreshMilliHz() << "mHz"
                     << "scale" << output.scale();
    if (scaleChanged)
        emit scalesChanged();
}

void WaylandLayerShell::adopt(WaylandLayerSurface* surface)
{
    m_surfaces.push_back(surface);
}

std::unique_ptr<LayerSurface> WaylandLayerShell::createSurface(LayerSurface::Layer layer, const QString& role)
{
    return std::make_unique<WaylandLayerSurface>(*this, layer, role);
}

void WaylandLayerShell::forget(WaylandLayerSurface* surface)
{
    m_surfaces.erase(std::remove(m_surfaces.begin(), m_surfaces.end(), surface), m_surfaces.end());
    if (m_pointerSurface == surface)
        m_pointerSurface = nullptr;
}

std::unique_ptr<RefreshClock> WaylandLayerShell::createRefreshClock()
{
    return std::make_unique<WaylandRefreshClock>(*this);
}

QString WaylandLayerShell::description() const
{
    QStringList parts{QStringLiteral("layer shell v%1").arg(m_layerShellVersion)};
    parts << (m_presentation ? QStringLiteral("presentation times") : QStringLiteral("frame callbacks"));
    if (lockersAreOverlays())
        parts << QStringLiteral("lockers in the overlay");
    if (m_isKWin)
        parts << QStringLiteral("KWin");
    for (const std::unique_ptr<WaylandOutput>& o : m_outputs)
        parts << QStringLiteral("%1 %2x%3+%4+%5 @%6 Hz")
                     .arg(o->name())
                     .arg(o->logicalArea().width())
                     .arg(o->logicalArea().height())
                     .arg(o->position().x())
                     .arg(o->position().y())
                     .arg(o->refreshMilliHz() / 1000.0);
    return parts.join(QStringLiteral(", "));
}

qint64 WaylandLayerShell::nowUs() const
{
    timespec now{};
    clock_gettime(m_clock, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

const WaylandOutput* WaylandLayerShell::outputFor(const QRect& area) const
{
    for (const std::unique_ptr<WaylandOutput>& o : m_outputs)
        if (o->logicalArea() == area)
            return o.get();
    for (const std::unique_ptr<WaylandOutput>& o : m_outputs)
        if (o->logicalArea().contains(area.center()))
            return o.get();
    return m_outputs.empty() ? nullptr : m_outputs.front().get();
}

const WaylandOutput* WaylandLayerShell::outputOf(const wl_output* output) const
{
    for (const std::unique_ptr<WaylandOutput>& o : m_outputs)
        if (o->proxy() == output)
            return o.get();
    return nullptr;
}

WaylandToplevelList* WaylandLayerShell::toplevels()
{
    if (!m_toplevels && m_toplevelListName && m_toplevelListVersion >= 2 && !m_lost) {
        m_toplevels = std::make_unique<WaylandToplevelList>(m_registry, m_toplevelListName, m_toplevelListVersion);
        // The windows there are now, and their states.
        if (!roundtrip() || !roundtrip())
            return nullptr;
    }
    return m_lost ? nullptr : m_toplevels.get();
}

std::optional<bool> WaylandLayerShell::fullScreenInFront(const QRect& screenArea)
{
    const WaylandToplevelList* list = toplevels();
    if (!list)
        return std::nullopt;
    const WaylandOutput* output = outputFor(screenArea);
    return output && list->fullScreenInFront(output->proxy());
}

std::optional<QRect> WaylandLayerShell::pointerScreen()
{
    // KWin tells it itself.
    if (const WaylandOutput* active = m_isKWin ? kwinActiveOutput(m_outputs) : nullptr)
        return active->logicalArea();
    // Wayland tells a client of the pointer only over its own surfaces: where it was last seen
    // over one of ours, unless another window was made active since, whose output it then is on.
    const WaylandToplevelList* list = toplevels();
    const quint64 activations = list ? list->activations() : 0;
    if (const WaylandOutput* seen = outputOf(m_pointerOutput); seen && m_pointerSeenAt == activations)
        return seen->logicalArea();
    if (list)
        for (const wl_output* output : list->activeOutputs())
            if (const WaylandOutput* o = outputOf(output))
                return o->logicalArea();
    if (const WaylandOutput* seen = outputOf(m_pointerOutput))
        return seen->logicalArea();
    return std::nullopt;
}

std::optional<bool> WaylandLayerShell::userAway(qint64 idleMs)
{
    if (!m_idle || !m_seat || m_lost)
        return std::nullopt;
    const bool away = m_idle->away(m_seat, idleMs);
    flush();
    return away;
}

int WaylandLayerShell::scaleAt(const QRect& screenArea) const
{
    const WaylandOutput* output = outputFor(screenArea);
    return output ? output->scale() : 1;
}

void WaylandLayerShell::flush()
{
    if (m_lost)
        return;
    if (wl_display_flush(m_display) >= 0) {
        m_writable->setEnabled(false);
    } else if (errno == EAGAIN) {
        m_writable->setEnabled(true);
    } else {
        connectionLost();
    }
}

bool WaylandLayerShell::roundtrip()
{
    if (m_lost || wl_display_roundtrip(m_display) < 0) {
        connectionLost();
        return false;
    }
    return true;
}

void WaylandLayerShell::readEvents()
{
    if (m_lost)
        return;
    while (wl_display_prepare_read(m_display) != 0)
        if (wl_display_dispatch_pending(m_display) < 0) {
            connectionLost();
            return;
        }
    if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0) {
        connectionLost();
        return;
    }
    flush();
}

void WaylandLayerShell::connectionLost()
{
    if (m_lost)
        return;
    m_lost = true;
    m_readable->setEnabled(false);
    m_writable->setEnabled(false);
    const int error = wl_display_get_error(m_display);
    const wl_interface* interface = nullptr;
    quint32 id = 0;
    if (error == EPROTO) {
        const quint32 code = wl_display_get_protocol_error(m_display, &interface, &id);
        qCWarning(lcFlash).nospace() << "The Wayland compositor ended the connection for a protocol error: "
                                     << (interface ? interface->name : "?") << "@" << id << " error " << code;
    } else {
        qCWarning(lcFlash) << "The Wayland connection was lost:" << std::strerror(error ? error : errno);
    }
    // The surfaces show nothing any more; their objects go at once, the shell's with the shell.
    for (WaylandLayerSurface* surface : m_surfaces)
        surface->releaseAll();
    m_pointerSurface = nullptr;
    emit disconnected();
}

void WaylandLayerShell::seatCapabilities(quint32 capabilities)
{
    const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    if (pointer && !m_pointer) {
        m_pointer = wl_seat_get_pointer(m_seat);
        wl_pointer_add_listener(m_pointer, &Listeners::pointer, this);
    } else if (!pointer && m_pointer) {
        wl_pointer_release(m_pointer);
        m_pointer = nullptr;
        m_pointerSurface = nullptr;
    }
}

void WaylandLayerShell::pointerEntered(quint32 serial, wl_surface* surface, QPoint local)
{
    m_pointerSurface = nullptr;
    for (WaylandLayerSurface* s : m_surfaces)
        if (s->owns(surface))
            m_pointerSurface = s;
    m_pointerLocal = local;
    if (!m_pointerSurface)
        return;
    const WaylandOutput* on = m_pointerSurface->output();
    if (on) {
        m_pointerOutput = on->proxy();
        m_pointerSeenAt = m_toplevels ? m_toplevels->activations() : 0;
    }
    setCursor(serial, on ? on->scale() : 1);
    emit m_pointerSurface->pointerMoved(local);
}

void WaylandLayerShell::setCursor(quint32 serial, int scale)
{
    // A surface without a cursor of its own shows whatever the window before it set.
    if (!m_cursorTheme || m_cursorScale != scale) {
        if (m_cursorTheme)
            wl_cursor_theme_destroy(m_cursorTheme);
        const QByteArray theme = qgetenv("XCURSOR_THEME");
        bool sized = false;
        const int size = qEnvironmentVariableIntValue("XCURSOR_SIZE", &sized);
        m_cursorTheme = wl_cursor_theme_load(
            theme.isEmpty() ? nullptr : theme.constData(), (sized && size > 0 ? size : 24) * scale, m_shm);
        m_cursorScale = scale;
    }
    wl_cursor* cursor = m_cursorTheme ? wl_cursor_theme_get_cursor(m_cursorTheme, "default") : nullptr;
    if (!cursor && m_cursorTheme)
        cursor = wl_cursor_theme_get_cursor(m_cursorTheme, "left_ptr");
    if (!cursor || cursor->image_count == 0)
        return;
    wl_cursor_image* image = cursor->images[0];
    wl_buffer* buffer = wl_cursor_image_get_buffer(image);
    if (!buffer)
        return;
    if (!m_cursorSurface)
        m_cursorSurface = wl_compositor_create_surface(m_compositor);
    wl_surface_set_buffer_scale(m_cursorSurface, scale);
    wl_surface_attach(m_cursorSurface, buffer, 0, 0);
    wl_surface_damage_buffer(
        m_cursorSurface, 0, 0, static_cast<int32_t>(image->width), static_cast<int32_t>(image->height));
    wl_surface_commit(m_cursorSurface);
    wl_pointer_set_cursor(m_pointer, serial, m_cursorSurface, static_cast<int32_t>(image->hotspot_x) / scale,
        static_cast<int32_t>(image->hotspot_y) / scale);
}

void WaylandLayerShell::pointerLeft()
{
    m_pointerSurface = nullptr;
}

void WaylandLayerShell::pointerMoved(QPoint local)
{
    m_pointerLocal = local;
    if (m_pointerSurface)
        emit m_pointerSurface->pointerMoved(local);
}

void WaylandLayerShell::pointerButton(quint32 button, bool pressed)
{
    if (!m_pointerSurface)
        return;
    const Qt::MouseButton which = button == ButtonLeft ? Qt::LeftButton
        : button == ButtonRight                        ? Qt::RightButton
        : button == ButtonMiddle                       ? Qt::MiddleButton
                                                       : Qt::NoButton;
    if (which == Qt::NoButton)
        return;
    if (pressed)
        emit m_pointerSurface->pointerPressed(which, m_pointerLocal);
    else
        emit m_pointerSurface->pointerReleased(which, m_pointerLocal);
}

std::unique_ptr<LayerShell> WindowSystem::openLayerShell()
{
    return WaylandLayerShell::connect();
}
