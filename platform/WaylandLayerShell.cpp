// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandLayerShell.h"

#include "WaylandRefreshClock.h"
#include "rules/Logging.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <presentation-time-client.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wlr-foreign-toplevel-client.h>
// The protocol names an argument "namespace", which C++ keeps for itself.
#define namespace layerNamespace
#include <wlr-layer-shell-client.h>
#undef namespace
#include <xdg-output-client.h>

namespace {

// Evdev's button codes, as wl_pointer gives them.
constexpr quint32 ButtonLeft = 0x110;
constexpr quint32 ButtonRight = 0x111;
constexpr quint32 ButtonMiddle = 0x112;

WaylandLayerShell* shellOf(void* data)
{
    return static_cast<WaylandLayerShell*>(data);
}

WaylandLayerShell::Output* outputIn(void* data, wl_output* output)
{
    for (WaylandLayerShell::Output& o : shellOf(data)->outputs())
        if (o.output == output)
            return &o;
    return nullptr;
}

const wl_output_listener OutputListener = {
    [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {},
    [](void* data, wl_output* output, uint32_t flags, int32_t width, int32_t height, int32_t refresh) {
        if (!(flags & WL_OUTPUT_MODE_CURRENT))
            return;
        if (WaylandLayerShell::Output* o = outputIn(data, output)) {
            o->modeSize = QSize(width, height);
            o->refreshMilliHz = refresh;
        }
    },
    [](void* data, wl_output* output) {
        if (WaylandLayerShell::Output* o = outputIn(data, output))
            shellOf(data)->outputChanged(*o);
    },
    [](void* data, wl_output* output, int32_t factor) {
        if (WaylandLayerShell::Output* o = outputIn(data, output))
            o->scale = std::max(1, factor);
    },
    [](void* data, wl_output* output, const char* name) {
        if (WaylandLayerShell::Output* o = outputIn(data, output))
            o->name = QString::fromUtf8(name);
    },
    [](void*, wl_output*, const char*) {},
};

WaylandLayerShell::Output* xdgOutputIn(void* data, zxdg_output_v1* xdgOutput)
{
    for (WaylandLayerShell::Output& o : shellOf(data)->outputs())
        if (o.xdgOutput == xdgOutput)
            return &o;
    return nullptr;
}

const zxdg_output_v1_listener XdgOutputListener = {
    [](void* data, zxdg_output_v1* xdgOutput, int32_t x, int32_t y) {
        if (WaylandLayerShell::Output* o = xdgOutputIn(data, xdgOutput))
            o->position = QPoint(x, y);
    },
    [](void* data, zxdg_output_v1* xdgOutput, int32_t width, int32_t height) {
        if (WaylandLayerShell::Output* o = xdgOutputIn(data, xdgOutput))
            o->logicalSize = QSize(width, height);
    },
    [](void*, zxdg_output_v1*) {},
    [](void* data, zxdg_output_v1* xdgOutput, const char* name) {
        if (WaylandLayerShell::Output* o = xdgOutputIn(data, xdgOutput))
            o->name = QString::fromUtf8(name);
    },
    [](void*, zxdg_output_v1*, const char*) {},
};

const wp_presentation_listener PresentationListener = {
    [](void* data, wp_presentation*, uint32_t clock) { shellOf(data)->setClock(static_cast<clockid_t>(clock)); },
};

const wl_pointer_listener PointerListener = {
    [](void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
        shellOf(data)->pointerEntered(surface, QPoint(wl_fixed_to_int(x), wl_fixed_to_int(y)));
    },
    [](void* data, wl_pointer*, uint32_t, wl_surface* surface) { shellOf(data)->pointerLeft(surface); },
    [](void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
        shellOf(data)->pointerMoved(QPoint(wl_fixed_to_int(x), wl_fixed_to_int(y)));
    },
    [](void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
        shellOf(data)->pointerButton(button, state == WL_POINTER_BUTTON_STATE_PRESSED);
    },
    [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {},
    [](void*, wl_pointer*) {},
    [](void*, wl_pointer*, uint32_t) {},
    [](void*, wl_pointer*, uint32_t, uint32_t) {},
    [](void*, wl_pointer*, uint32_t, int32_t) {},
    [](void*, wl_pointer*, uint32_t, int32_t) {},
};

const wl_seat_listener SeatListener = {
    [](void* data, wl_seat*, uint32_t capabilities) { shellOf(data)->seatCapabilities(capabilities); },
    [](void*, wl_seat*, const char*) {},
};

WaylandLayerShell::Toplevel& toplevelOf(void* data)
{
    return *static_cast<WaylandLayerShell::Toplevel*>(data);
}

const zwlr_foreign_toplevel_handle_v1_listener ToplevelListener = {
    [](void*, zwlr_foreign_toplevel_handle_v1*, const char*) {},
    [](void*, zwlr_foreign_toplevel_handle_v1*, const char*) {},
    [](void* data, zwlr_foreign_toplevel_handle_v1*, wl_output* output) {
        auto& outputs = toplevelOf(data).outputs;
        if (std::find(outputs.begin(), outputs.end(), output) == outputs.end())
            outputs.push_back(output);
    },
    [](void* data, zwlr_foreign_toplevel_handle_v1*, wl_output* output) {
        auto& outputs = toplevelOf(data).outputs;
        outputs.erase(std::remove(outputs.begin(), outputs.end(), output), outputs.end());
    },
    [](void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
        WaylandLayerShell::Toplevel& toplevel = toplevelOf(data);
        toplevel.nextActivated = toplevel.nextFullScreen = false;
        const auto* state = static_cast<const uint32_t*>(states->data);
        for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
            toplevel.nextActivated |= state[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
            toplevel.nextFullScreen |= state[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN;
        }
    },
    [](void* data, zwlr_foreign_toplevel_handle_v1*) {
        WaylandLayerShell::Toplevel& toplevel = toplevelOf(data);
        toplevel.shell->toplevelDone(toplevel);
    },
    [](void* data, zwlr_foreign_toplevel_handle_v1*) {
        WaylandLayerShell::Toplevel& toplevel = toplevelOf(data);
        toplevel.shell->toplevelClosed(toplevel);
    },
    [](void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {},
};

const zwlr_foreign_toplevel_manager_v1_listener ToplevelManagerListener = {
    [](void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle) {
        shellOf(data)->toplevelAdded(handle);
    },
    [](void*, zwlr_foreign_toplevel_manager_v1*) {},
};

const wl_registry_listener RegistryListener = {&WaylandLayerShell::onGlobal, &WaylandLayerShell::onGlobalRemove};

} // namespace

QRect WaylandLayerShell::Output::logicalArea() const
{
    QSize size = logicalSize;
    if (size.isEmpty())
        size = modeSize / std::max(1, scale);
    return {position, size};
}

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
    wl_registry_add_listener(m_registry, &RegistryListener, this);
    m_notifier = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, &WaylandLayerShell::readEvents);
}

WaylandLayerShell::~WaylandLayerShell()
{
    if (!m_lost) {
        for (const std::unique_ptr<Toplevel>& toplevel : m_toplevels)
            zwlr_foreign_toplevel_handle_v1_destroy(toplevel->handle);
        if (m_toplevelManager)
            zwlr_foreign_toplevel_manager_v1_destroy(m_toplevelManager);
    }
    for (WaylandLayerSurface* surface : m_surfaces)
        surface->connectionLost();
    // Everything the connection made goes with it.
    wl_display_disconnect(m_display);
}

void WaylandLayerShell::onGlobal(
    void* data, wl_registry* registry, quint32 name, const char* interface, quint32 version)
{
    WaylandLayerShell* shell = shellOf(data);
    const auto bind = [&](const wl_interface* wanted, quint32 most) {
        return wl_registry_bind(registry, name, wanted, std::min(version, most));
    };
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        shell->m_compositor = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        shell->m_shm = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
    } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
        shell->m_layerShellVersion = std::min(version, 4u);
        shell->m_layerShell = static_cast<zwlr_layer_shell_v1*>(bind(&zwlr_layer_shell_v1_interface, 4));
    } else if (std::strcmp(interface, wp_presentation_interface.name) == 0) {
        shell->m_presentation = static_cast<wp_presentation*>(bind(&wp_presentation_interface, 1));
        wp_presentation_add_listener(shell->m_presentation, &PresentationListener, shell);
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
        shell->m_xdgOutputManager = static_cast<zxdg_output_manager_v1*>(bind(&zxdg_output_manager_v1_interface, 3));
        for (Output& o : shell->m_outputs)
            shell->addXdgOutput(o);
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !shell->m_seat) {
        shell->m_seat = static_cast<wl_seat*>(bind(&wl_seat_interface, 5));
        wl_seat_add_listener(shell->m_seat, &SeatListener, shell);
    } else if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0) {
        // Bound only when first asked: it tells of every change of every window's title.
        shell->m_toplevelManagerName = name;
        shell->m_toplevelManagerVersion = std::min(version, 3u);
    } else if (std::strcmp(interface, "zwlr_input_inhibit_manager_v1") == 0) {
        shell->m_hasInputInhibitor = true;
    } else if (std::strcmp(interface, "ext_session_lock_manager_v1") == 0) {
        shell->m_hasSessionLock = true;
    } else if (std::strcmp(interface, "zwlr_screencopy_manager_v1") == 0) {
        shell->m_hasScreencopy = true;
    } else if (std::strcmp(interface, "org_kde_kwin_blur_manager") == 0
        || std::strcmp(interface, "org_kde_kwin_appmenu_manager") == 0) {
        // KWin's own, offered to every client (wlroots offers other org_kde ones too).
        shell->m_isKWin = true;
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        Output output;
        output.globalName = name;
        output.output = static_cast<wl_output*>(bind(&wl_output_interface, 4));
        shell->m_outputs.push_back(output);
        wl_output_add_listener(output.output, &OutputListener, shell);
        shell->addXdgOutput(shell->m_outputs.back());
    }
}

void WaylandLayerShell::onGlobalRemove(void* data, wl_registry*, quint32 name)
{
    WaylandLayerShell* shell = shellOf(data);
    auto& outputs = shell->m_outputs;
    const auto gone
        = std::find_if(outputs.begin(), outputs.end(), [name](const Output& o) { return o.globalName == name; });
    if (gone == outputs.end())
        return;
    // The compositor closes the surfaces on it; they are made again on the next show.
    if (gone->xdgOutput)
        zxdg_output_v1_destroy(gone->xdgOutput);
    wl_output_release(gone->output);
    outputs.erase(gone);
}

void WaylandLayerShell::addXdgOutput(Output& output)
{
    if (!m_xdgOutputManager || output.xdgOutput)
        return;
    output.xdgOutput = zxdg_output_manager_v1_get_xdg_output(m_xdgOutputManager, output.output);
    zxdg_output_v1_add_listener(output.xdgOutput, &XdgOutputListener, this);
}

void WaylandLayerShell::outputChanged(Output& output)
{
    qCDebug(lcFlash) << "Wayland output" << output.name << output.logicalArea() << output.refreshMilliHz << "mHz";
}

std::unique_ptr<LayerSurface> WaylandLayerShell::createSurface(LayerSurface::Layer layer, const QString& role)
{
    auto surface = std::make_unique<WaylandLayerSurface>(*this, layer, role);
    m_surfaces.push_back(surface.get());
    return surface;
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
    for (const Output& o : m_outputs)
        parts << QStringLiteral("%1 %2x%3+%4+%5 @%6 Hz")
                     .arg(o.name)
                     .arg(o.logicalArea().width())
                     .arg(o.logicalArea().height())
                     .arg(o.position.x())
                     .arg(o.position.y())
                     .arg(o.refreshMilliHz / 1000.0);
    return parts.join(QStringLiteral(", "));
}

qint64 WaylandLayerShell::nowUs() const
{
    timespec now{};
    clock_gettime(m_clock, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

const WaylandLayerShell::Output* WaylandLayerShell::outputFor(const QRect& area) const
{
    for (const Output& o : m_outputs)
        if (o.logicalArea() == area)
            return &o;
    for (const Output& o : m_outputs)
        if (o.logicalArea().contains(area.center()))
            return &o;
    return m_outputs.empty() ? nullptr : &m_outputs.front();
}

std::optional<bool> WaylandLayerShell::fullScreenInFront(const QRect& screenArea)
{
    if (!m_toplevelManagerName || m_toplevelManagerVersion < 2 || m_lost)
        return std::nullopt;
    if (!m_toplevelManager) {
        m_toplevelManager = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
            m_registry, m_toplevelManagerName, &zwlr_foreign_toplevel_manager_v1_interface, m_toplevelManagerVersion));
        zwlr_foreign_toplevel_manager_v1_add_listener(m_toplevelManager, &ToplevelManagerListener, this);
        // The windows there are now, and their states.
        if (!roundtrip() || !roundtrip())
            return std::nullopt;
    }
    const Output* output = outputFor(screenArea);
    if (!output)
        return false;
    // The window last made active on the output is the one in front there.
    const Toplevel* front = nullptr;
    for (const std::unique_ptr<Toplevel>& toplevel : m_toplevels) {
        const bool there
            = std::find(toplevel->outputs.begin(), toplevel->outputs.end(), output->output) != toplevel->outputs.end();
        if (there && toplevel->activatedAt && (!front || toplevel->activatedAt > front->activatedAt))
            front = toplevel.get();
    }
    return front && front->fullScreen;
}

void WaylandLayerShell::toplevelAdded(zwlr_foreign_toplevel_handle_v1* handle)
{
    auto toplevel = std::make_unique<Toplevel>();
    toplevel->shell = this;
    toplevel->handle = handle;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &ToplevelListener, toplevel.get());
    m_toplevels.push_back(std::move(toplevel));
}

void WaylandLayerShell::toplevelDone(Toplevel& toplevel)
{
    if (toplevel.nextActivated && !toplevel.activated)
        toplevel.activatedAt = ++m_activations;
    toplevel.activated = toplevel.nextActivated;
    toplevel.fullScreen = toplevel.nextFullScreen;
}

void WaylandLayerShell::toplevelClosed(Toplevel& toplevel)
{
    zwlr_foreign_toplevel_handle_v1_destroy(toplevel.handle);
    m_toplevels.erase(std::find_if(m_toplevels.begin(), m_toplevels.end(),
        [&toplevel](const std::unique_ptr<Toplevel>& t) { return t.get() == &toplevel; }));
}

int WaylandLayerShell::scaleAt(const QRect& screenArea) const
{
    const Output* output = outputFor(screenArea);
    return output ? output->scale : 1;
}

const WaylandLayerShell::Output* WaylandLayerShell::outputOf(const wl_output* output) const
{
    for (const Output& o : m_outputs)
        if (o.output == output)
            return &o;
    return nullptr;
}

void WaylandLayerShell::flush()
{
    if (!m_lost && wl_display_flush(m_display) < 0 && errno != EAGAIN)
        connectionLost();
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
        wl_display_dispatch_pending(m_display);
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
    m_notifier->setEnabled(false);
    qCWarning(lcFlash) << "The Wayland connection was lost:" << std::strerror(wl_display_get_error(m_display));
    for (WaylandLayerSurface* surface : m_surfaces)
        surface->connectionLost();
    emit disconnected();
}

void WaylandLayerShell::seatCapabilities(quint32 capabilities)
{
    const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    if (pointer && !m_pointer) {
        m_pointer = wl_seat_get_pointer(m_seat);
        wl_pointer_add_listener(m_pointer, &PointerListener, this);
    } else if (!pointer && m_pointer) {
        wl_pointer_release(m_pointer);
        m_pointer = nullptr;
        m_pointerSurface = nullptr;
    }
}

void WaylandLayerShell::pointerEntered(wl_surface* surface, QPoint local)
{
    m_pointerSurface = nullptr;
    for (WaylandLayerSurface* s : m_surfaces)
        if (surface && wl_surface_get_user_data(surface) == s)
            m_pointerSurface = s;
    m_pointerLocal = local;
    if (m_pointerSurface)
        emit m_pointerSurface->pointerMoved(local);
}

void WaylandLayerShell::pointerLeft(wl_surface*)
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

// --- the surfaces ---

namespace {

WaylandLayerSurface* surfaceOf(void* data)
{
    return static_cast<WaylandLayerSurface*>(data);
}

const zwlr_layer_surface_v1_listener LayerSurfaceListener = {
    [](void* data, zwlr_layer_surface_v1*, uint32_t serial, uint32_t, uint32_t) {
        surfaceOf(data)->configured(serial);
    },
    [](void* data, zwlr_layer_surface_v1*) { surfaceOf(data)->closedByCompositor(); },
};

const wp_presentation_feedback_listener FeedbackListener = {
    [](void*, struct wp_presentation_feedback*, wl_output*) {},
    [](void* data, struct wp_presentation_feedback*, uint32_t secHi, uint32_t secLo, uint32_t nsec, uint32_t refresh,
        uint32_t seqHi, uint32_t seqLo, uint32_t) {
        const qint64 seconds = static_cast<qint64>((static_cast<quint64>(secHi) << 32) | secLo);
        surfaceOf(data)->refreshPresented(
            (static_cast<quint64>(seqHi) << 32) | seqLo, seconds * 1000000 + nsec / 1000, static_cast<qint64>(refresh));
    },
    [](void* data, struct wp_presentation_feedback*) { surfaceOf(data)->refreshMissed(); },
};

const wl_callback_listener FrameListener = {
    [](void* data, wl_callback*, uint32_t) { surfaceOf(data)->frameDone(); },
};

const wl_callback_listener PlacedListener = {
    [](void* data, wl_callback*, uint32_t) { surfaceOf(data)->placed(); },
};

const wl_buffer_listener BufferListener = {
    [](void* data, wl_buffer* buffer) { surfaceOf(data)->bufferReleased(buffer); },
};

} // namespace

WaylandLayerSurface::WaylandLayerSurface(WaylandLayerShell& shell, Layer layer, const QString& role)
    : m_shell(shell)
    , m_layer(layer)
    , m_role(role.toUtf8())
{ }

WaylandLayerSurface::~WaylandLayerSurface()
{
    destroy();
    m_shell.forget(this);
}

void WaylandLayerSurface::connectionLost()
{
    // The connection took every object with it.
    m_surface = nullptr;
    m_layerSurface = nullptr;
    m_feedback = nullptr;
    m_frame = nullptr;
    m_placing = nullptr;
    m_buffers.clear();
    m_buffer = nullptr;
    m_configured = m_shown = false;
}

void WaylandLayerSurface::create(const WaylandLayerShell::Output* output)
{
    releaseSurface();
    if (m_shell.lost())
        return;
    m_output = output ? output->output : nullptr;
    m_surface = wl_compositor_create_surface(m_shell.compositor());
    wl_surface_set_user_data(m_surface, this);
    m_layerSurface = zwlr_layer_shell_v1_get_layer_surface(m_shell.layerShell(), m_surface, m_output,
        m_layer == Layer::Overlay ? ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY : ZWLR_LAYER_SHELL_V1_LAYER_TOP,
        m_role.constData());
    zwlr_layer_surface_v1_add_listener(m_layerSurface, &LayerSurfaceListener, this);
    applyInputRegion();
    sendState();
}

void WaylandLayerSurface::destroy()
{
    releaseSurface();
    if (m_shell.lost())
        return;
    for (const Buffer& b : m_buffers)
        wl_buffer_destroy(b.buffer);
    m_buffers.clear();
    m_buffer = nullptr;
    m_shell.flush();
}

void WaylandLayerSurface::releaseSurface()
{
    if (m_shell.lost()) {
        connectionLost();
        return;
    }
    if (m_feedback)
        wp_presentation_feedback_destroy(m_feedback);
    if (m_frame)
        wl_callback_destroy(m_frame);
    if (m_placing)
        wl_callback_destroy(m_placing);
    m_feedback = nullptr;
    m_frame = nullptr;
    m_placing = nullptr;
    if (m_layerSurface)
        zwlr_layer_surface_v1_destroy(m_layerSurface);
    if (m_surface)
        wl_surface_destroy(m_surface);
    // The compositor holds no buffer of a surface that is gone.
    for (Buffer& b : m_buffers)
        b.busy = false;
    m_layerSurface = nullptr;
    m_surface = nullptr;
    m_configured = m_shown = false;
}

void WaylandLayerSurface::sendState()
{
    // The surface's place on its output: anchored at the top left and moved by its margins, over
    // every panel's exclusive zone, never given the keyboard.
    const QSize size = m_image.isNull() ? QSize(1, 1) : m_image.deviceIndependentSize().toSize();
    zwlr_layer_surface_v1_set_size(
        m_layerSurface, static_cast<uint32_t>(size.width()), static_cast<uint32_t>(size.height()));
    zwlr_layer_surface_v1_set_anchor(
        m_layerSurface, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    zwlr_layer_surface_v1_set_exclusive_zone(m_layerSurface, -1);
    zwlr_layer_surface_v1_set_margin(m_layerSurface, m_margins.y(), 0, 0, m_margins.x());
    zwlr_layer_surface_v1_set_keyboard_interactivity(m_layerSurface, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    m_configured = false;
    wl_surface_commit(m_surface);
    m_shell.flush();
}

void WaylandLayerSurface::configured(quint32 serial)
{
    zwlr_layer_surface_v1_ack_configure(m_layerSurface, serial);
    m_configured = true;
}

void WaylandLayerSurface::closedByCompositor()
{
    // Its output went away, say: made again on the next show.
    destroy();
}

bool WaylandLayerSurface::waitUntilConfigured()
{
    for (int i = 0; i < 3 && !m_configured && m_layerSurface; ++i)
        if (!m_shell.roundtrip())
            return false;
    return m_configured;
}

void WaylandLayerSurface::setContents(const QImage& image)
{
    const QSize oldSize = m_image.size();
    m_image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (Buffer& b : m_buffers)
        b.stale = true;
    m_buffer = nullptr;
    if (m_layerSurface && !m_shown && oldSize != m_image.size())
        sendState();
}

void WaylandLayerSurface::setInputRegion(const QRegion& region)
{
    m_inputRegion = region;
    if (m_surface) {
        applyInputRegion();
        if (m_shown)
            wl_surface_commit(m_surface);
        m_shell.flush();
    }
}

void WaylandLayerSurface::applyInputRegion()
{
    wl_region* region = wl_compositor_create_region(m_shell.compositor());
    for (const QRect& r : m_inputRegion)
        wl_region_add(region, r.x(), r.y(), r.width(), r.height());
    wl_surface_set_input_region(m_surface, region);
    wl_region_destroy(region);
}

wl_buffer* WaylandLayerSurface::currentBuffer()
{
    if (m_buffer)
        return m_buffer;
    // Stale buffers the compositor no longer holds go; one it holds goes when it lets go.
    m_buffers.erase(std::remove_if(m_buffers.begin(), m_buffers.end(),
                        [](const Buffer& b) {
                            if (b.stale && !b.busy)
                                wl_buffer_destroy(b.buffer);
                            return b.stale && !b.busy;
                        }),
        m_buffers.end());
    if (m_image.isNull())
        return nullptr;
    const int stride = static_cast<int>(m_image.bytesPerLine());
    const int bytes = stride * m_image.height();
    const int fd = memfd_create("tavrinel-surface", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return nullptr;
    void* memory = ftruncate(fd, bytes) == 0
        ? mmap(nullptr, static_cast<size_t>(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
        : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    std::memcpy(memory, m_image.constBits(), static_cast<size_t>(bytes));
    munmap(memory, static_cast<size_t>(bytes));
    // Sealed, so the compositor can trust the size.
    fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL);
    wl_shm_pool* pool = wl_shm_create_pool(m_shell.shm(), fd, bytes);
    m_buffer = wl_shm_pool_create_buffer(pool, 0, m_image.width(), m_image.height(), stride, WL_SHM_FORMAT_ARGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_buffer_add_listener(m_buffer, &BufferListener, this);
    m_buffers.push_back({m_buffer, false, false});
    return m_buffer;
}

void WaylandLayerSurface::placed()
{
    wl_callback_destroy(m_placing);
    m_placing = nullptr;
    const QPoint asked = m_position;
    m_placedPosition = m_askedWhenPlacing;
    if (asked != m_placedPosition) {
        m_askedWhenPlacing = asked;
        m_placing = wl_display_sync(m_shell.display());
        wl_callback_add_listener(m_placing, &PlacedListener, this);
        m_shell.flush();
    }
}

void WaylandLayerSurface::bufferReleased(wl_buffer* buffer)
{
    for (Buffer& b : m_buffers)
        if (b.buffer == buffer)
            b.busy = false;
}

const WaylandLayerShell::Output* WaylandLayerSurface::output() const
{
    return m_shell.outputOf(m_output);
}

void WaylandLayerSurface::prepare(const QRect& screenArea)
{
    if (m_shell.lost())
        return;
    const WaylandLayerShell::Output* target = m_shell.outputFor(screenArea);
    if (!m_layerSurface || (target && target->output != m_output))
        create(target);
}

void WaylandLayerSurface::show(const QRect& screenArea, QPoint topLeft)
{
    if (m_shell.lost() || m_image.isNull())
        return;
    // Made afresh for every flash: where lockers are overlays, which such a compositor stacks
    // newest below, the bar stays under a locker that came since the last; KWin draws a layer
    // surface mapped again only once it is new.
    if (m_layer == Layer::Overlay && m_shell.remakesOverlays())
        releaseSurface();
    prepare(screenArea);
    const WaylandLayerShell::Output* target = m_shell.outputFor(screenArea);
    const QRect area = target ? target->logicalArea() : screenArea;
    m_position = topLeft;
    m_margins = topLeft - area.topLeft();
    if (!waitUntilConfigured())
        return;
    wl_buffer* buffer = currentBuffer();
    if (!buffer)
        return;
    zwlr_layer_surface_v1_set_margin(m_layerSurface, m_margins.y(), 0, 0, m_margins.x());
    wl_surface_set_buffer_scale(m_surface, std::max(1, qRound(m_image.devicePixelRatio())));
    wl_surface_attach(m_surface, buffer, 0, 0);
    wl_surface_damage_buffer(m_surface, 0, 0, m_image.width(), m_image.height());
    for (Buffer& b : m_buffers)
        if (b.buffer == buffer)
            b.busy = true;
    wl_surface_commit(m_surface);
    qCDebug(lcFlash) << "shown" << m_role << m_position << m_shell.nowUs();
    m_shown = true;
    // Pointer events count from where the compositor has the surface: the new place once it
    // has answered, so that a drag does not feed on itself.
    if (m_position != m_placedPosition && !m_placing) {
        m_askedWhenPlacing = m_position;
        m_placing = wl_display_sync(m_shell.display());
        wl_callback_add_listener(m_placing, &PlacedListener, this);
    }
    m_shell.flush();
}

void WaylandLayerSurface::hide()
{
    if (!m_shown || !m_surface)
        return;
    m_shown = false;
    // What was asked of the shown surface will not be answered.
    if (m_feedback)
        wp_presentation_feedback_destroy(m_feedback);
    if (m_frame)
        wl_callback_destroy(m_frame);
    m_feedback = nullptr;
    m_frame = nullptr;
    wl_surface_attach(m_surface, nullptr, 0, 0);
    wl_surface_commit(m_surface);
    qCDebug(lcFlash) << "hidden" << m_role << m_shell.nowUs();
    // Unmapped, it waits for the compositor to configure it afresh; asked now, so the next show
    // need not wait (unless that show makes it afresh anyway).
    if (m_layer == Layer::Overlay && m_shell.remakesOverlays())
        m_shell.flush();
    else
        sendState();
}

bool WaylandLayerSurface::askNextRefresh(bool presentationTimes)
{
    if (!m_shown || !m_surface)
        return false;
    if (m_feedback || m_frame)
        return true;
    // A pixel drawn again makes the compositor draw the next refresh.
    wl_surface_damage_buffer(m_surface, 0, 0, 1, 1);
    if (presentationTimes && m_shell.presentation()) {
        m_feedback = wp_presentation_feedback(m_shell.presentation(), m_surface);
        wp_presentation_feedback_add_listener(m_feedback, &FeedbackListener, this);
    } else {
        m_frame = wl_surface_frame(m_surface);
        wl_callback_add_listener(m_frame, &FrameListener, this);
    }
    wl_surface_commit(m_surface);
    m_shell.flush();
    return true;
}

void WaylandLayerSurface::refreshPresented(quint64 sequence, qint64 timeUs, qint64 periodNs)
{
    // The feedback object is gone with its event.
    m_feedback = nullptr;
    if (m_shown)
        emit refreshSeen(sequence, timeUs, periodNs);
}

void WaylandLayerSurface::refreshMissed()
{
    m_feedback = nullptr;
    emit refreshDropped();
}

void WaylandLayerSurface::frameDone()
{
    wl_callback_destroy(m_frame);
    m_frame = nullptr;
    const WaylandLayerShell::Output* on = output();
    const qint64 periodNs = on && on->refreshMilliHz > 0 ? 1000000000000LL / on->refreshMilliHz : 0;
    emit refreshSeen(0, m_shell.nowUs(), periodNs);
}
