// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandLayerShell.h"

#include "KWinActiveOutput.h"
#include "WaylandIdle.h"
#include "WaylandLayerSurface.h"
#include "WaylandOutput.h"
#include "WaylandRefreshClock.h"
#include "WaylandSeat.h"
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
#include <wlr-foreign-toplevel-client.h>
#include <xdg-output-client.h>

// Holds a Wayland connection of the program's own, and answers from it which output an area or the
// pointer is on, whether a full-screen window is in front and whether the user is away. connect()
// opens it, and its two roundtrips fill the members through globalAdded; after that the event loop
// drives readEvents for what comes in and flush for what goes out. Surfaces register themselves as
// plain pointers and seats are owned here. Once connectionLost has set m_lost the connection is
// neither read nor written, and the window list and idle queries come back empty.
struct WaylandLayerShell::Listeners {
    // The listeners are plain C function pointers, so their lambdas capture nothing: the shell
    // comes back through the data pointer given when the listener was added.
    static WaylandLayerShell& of(void* data) { return *static_cast<WaylandLayerShell*>(data); }

    static constexpr wl_registry_listener registry = {
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
            of(data).globalAdded(registry, name, interface, version);
        },
        [](void* data, wl_registry*, uint32_t name) { of(data).globalRemoved(name); },
    };

    // The compositor names the clock its presentation times are taken from; nowUs() reads the same
    // one, so the two can be compared.
    static constexpr wp_presentation_listener presentation = {
        [](void* data, wp_presentation*, uint32_t clock) { of(data).m_clock = static_cast<clockid_t>(clock); },
    };
};

std::unique_ptr<WaylandLayerShell> WaylandLayerShell::connect()
{
    // With neither variable set, wl_display_connect(nullptr) would still try the default socket
    // name, so a session that does not announce Wayland is turned away first.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return nullptr;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    // From here the shell owns the display: each early return below runs the destructor, which
    // disconnects it.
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
    // Nothing is announced yet: globalAdded first runs when events are dispatched, in connect()'s
    // first roundtrip.
    wl_registry_add_listener(m_registry, &Listeners::registry, this);
    const int fd = wl_display_get_fd(m_display);
    m_readable = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    QObject::connect(m_readable, &QSocketNotifier::activated, this, &WaylandLayerShell::readEvents);
    // Where the socket is full, the rest waits until it can take more.
    m_writable = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    // A socket can nearly always take more, so this notifier would wake the loop without end;
    // flush() turns it on only while something is left over.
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
    m_seats.clear();
    if (m_xdgOutputManager)
        zxdg_output_manager_v1_destroy(m_xdgOutputManager);
    if (m_presentation)
        wp_presentation_destroy(m_presentation);
    if (m_layerShell) {
        // Older versions of the protocol have no destroy request, and sending one would be a
        // protocol error; there only the client's side of the object is freed.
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
    // The destroy requests above may still be in the buffer, and disconnecting does not send them.
    if (!m_lost)
        wl_display_flush(m_display);
    // Deleted by hand, though they are children: QObject would free them only after the disconnect
    // below had closed the descriptor they watch.
    delete m_readable;
    delete m_writable;
    wl_display_disconnect(m_display);
}

void WaylandLayerShell::globalAdded(wl_registry* registry, quint32 name, const char* interface, quint32 version)
{
    // Binds at the lower of the offered version and the highest one asked for here: a compositor
    // offered at 6 is bound at 4, one offered at 3 stays at 3. Asking for more than is offered is
    // a protocol error.
    const auto bind = [&](const wl_interface* wanted, quint32 most) {
        return wl_registry_bind(registry, name, wanted, std::min(version, most));
    };
    const auto is = [interface](const char* wanted) { return std::strcmp(interface, wanted) == 0; };
    if (is(wl_compositor_interface.name) && !m_compositor) {
        m_compositor = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
    } else if (is(wl_shm_interface.name) && !m_shm) {
        m_shm = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
    } else if (is(zwlr_layer_shell_v1_interface.name) && !m_layerShell) {
        // The version actually bound, kept for the destructor's choice and for description(); its
        // limit has to stay the same as the one in the bind below.
        m_layerShellVersion = std::min(version, 4u);
        m_layerShell = static_cast<zwlr_layer_shell_v1*>(bind(&zwlr_layer_shell_v1_interface, 4));
    } else if (is(wp_presentation_interface.name) && !m_presentation) {
        m_presentation = static_cast<wp_presentation*>(bind(&wp_presentation_interface, 1));
        wp_presentation_add_listener(m_presentation, &Listeners::presentation, this);
    } else if (is(zxdg_output_manager_v1_interface.name) && !m_xdgOutputManager) {
        m_xdgOutputManager = static_cast<zxdg_output_manager_v1*>(bind(&zxdg_output_manager_v1_interface, 3));
        // Globals come in any order. Outputs announced before the manager are described here,
        // later ones as they are added, where the manager may still be null.
        for (const std::unique_ptr<WaylandOutput>& o : m_outputs)
            o->describeWith(m_xdgOutputManager);
    } else if (is(wl_seat_interface.name)) {
        m_seats.push_back(std::make_unique<WaylandSeat>(*this, registry, name, version));
    } else if (is(zwlr_foreign_toplevel_manager_v1_interface.name)) {
        // Only noted: toplevels() binds it when first asked, so the compositor sends no window
        // events to a program that never needs them.
        m_toplevelListName = name;
        m_toplevelListVersion = std::min(version, 3u);
    } else if (is("ext_idle_notifier_v1") && !(m_idle && m_idle->isStandard())) {
        // The standard protocol takes the place of KDE's if that came first, and KDE's is passed
        // over once anything is bound, so the order of the two does not matter.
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
    // Only seats and outputs are followed when they go; the name of another global matches nothing
    // below and changes nothing.
    m_seats.erase(std::remove_if(m_seats.begin(), m_seats.end(),
                      [name](const std::unique_ptr<WaylandSeat>& seat) { return seat->globalName() == name; }),
        m_seats.end());
    const auto gone = std::find_if(m_outputs.begin(), m_outputs.end(),
        [name](const std::unique_ptr<WaylandOutput>& o) { return o->globalName() == name; });
    if (gone == m_outputs.end())
        return;
    // Its surfaces go first; they are made again on the next show.
    for (WaylandLayerSurface* surface : m_surfaces)
        surface->outputGone((*gone)->proxy());
    // Outputs are told apart by address, and a later one could be given the freed address and be
    // taken for this one.
    if (m_pointerOutput == (*gone)->proxy())
        m_pointerOutput = nullptr;
    m_outputs.erase(gone);
    // An area on the gone output now falls to another one in outputFor(), so scaleAt() may answer
    // differently.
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
    // Not owned: forget() must be called before the surface is freed, or the loops over m_surfaces
    // would reach a dead object.
    m_surfaces.push_back(surface);
}

std::unique_ptr<LayerSurface> WaylandLayerShell::createSurface(LayerSurface::Layer layer, const QString& role)
{
    return std::make_unique<WaylandLayerSurface>(*this, layer, role);
}

void WaylandLayerShell::forget(WaylandLayerSurface* surface)
{
    m_surfaces.erase(std::remove(m_surfaces.begin(), m_surfaces.end(), surface), m_surfaces.end());
    for (const std::unique_ptr<WaylandSeat>& seat : m_seats)
        seat->forget(surface);
}

WaylandLayerSurface* WaylandLayerShell::surfaceOf(const wl_surface* surface) const
{
    const auto found = std::find_if(
        m_surfaces.begin(), m_surfaces.end(), [surface](const WaylandLayerSurface* s) { return s->owns(surface); });
    return found == m_surfaces.end() ? nullptr : *found;
}

void WaylandLayerShell::pointerSeenOn(const WaylandOutput* output)
{
    m_pointerOutput = output->proxy();
    // Stamped with the count of activations so that pointerScreen() can tell whether a window was
    // made active since. The list is taken as it is, because toplevels() could bind it and wait
    // for two roundtrips; without one the stamp is 0.
    m_pointerSeenAt = m_toplevels ? m_toplevels->activations() : 0;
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
    // The rate is kept in thousandths: 59940 is shown as 59.94 Hz.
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
    // Widened before multiplying, so that a 32-bit time_t cannot overflow. 12 s and 345678 ns give
    // 12000345.
    return static_cast<qint64>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

const WaylandOutput* WaylandLayerShell::outputFor(const QRect& area) const
{
    // An exact match is looked for among all outputs first, so that an overlapping output earlier
    // in the list does not win.
    for (const std::unique_ptr<WaylandOutput>& o : m_outputs)
        if (o->logicalArea() == area)
            return o.get();
    // Next, the output holding the area's centre: with two 1920 wide outputs side by side, an area
    // at x 1900, 200 wide, has its centre at 1999 and belongs to the second. Failing that the
    // first output is taken, so null means there are none.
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
    // Bound once, on the first ask; a name of 0 means none was offered. Version 2 is the first to
    // tell of the full-screen state.
    if (!m_toplevels && m_toplevelListName && m_toplevelListVersion >= 2 && !m_lost) {
        m_toplevels = std::make_unique<WaylandToplevelList>(m_registry, m_toplevelListName, m_toplevelListVersion);
        // The windows there are now, and their states.
        if (!roundtrip() || !roundtrip())
            return nullptr;
    }
    // A list made before the connection was lost still exists but hears nothing more, so it is
    // withheld.
    return m_lost ? nullptr : m_toplevels.get();
}

std::optional<bool> WaylandLayerShell::fullScreenInFront(const QRect& screenArea)
{
    const WaylandToplevelList* list = toplevels();
    // Empty means the compositor cannot tell, which differs from false, a known no.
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
    // Seen at count 7 and still 7: the pointer's output stands. At 8 another window has become
    // active, and the active windows' outputs are asked first.
    if (const WaylandOutput* seen = outputOf(m_pointerOutput); seen && m_pointerSeenAt == activations)
        return seen->logicalArea();
    if (list)
        for (const wl_output* output : list->activeOutputs())
            if (const WaylandOutput* o = outputOf(output))
                return o->logicalArea();
    // No active window gave an output, so the outdated sighting is used rather than no answer.
    if (const WaylandOutput* seen = outputOf(m_pointerOutput))
        return seen->logicalArea();
    return std::nullopt;
}

std::optional<bool> WaylandLayerShell::userAway(qint64 idleMs)
{
    // The first seat's user: a desktop with more than one has one user at each.
    if (!m_idle || m_seats.empty() || m_lost)
        return std::nullopt;
    const bool away = m_idle->away(m_seats.front()->proxy(), idleMs);
    // Asking may have queued a request for a new notification; the idle time is counted only once
    // the compositor has it.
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
        // The socket is full: the notifier calls flush() again when there is room.
        m_writable->setEnabled(true);
    } else if (errno == EPIPE) {
        // The compositor closed its end, perhaps after saying why (a protocol error names the
        // object): that is read, out of whatever called this, before the connection counts as lost.
        m_writable->setEnabled(false);
        QMetaObject::invokeMethod(
            this,
            [this] {
                readEvents();
                // Does nothing if readEvents() has already found the loss.
                connectionLost();
            },
            Qt::QueuedConnection);
    } else {
        connectionLost();
    }
}

bool WaylandLayerShell::roundtrip()
{
    // Blocks until the compositor has answered all that was sent before, running the listeners
    // meanwhile, so members may change during the call.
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
    // Reading can be prepared only while no events wait in the queue, so those are dispatched
    // first.
    while (wl_display_prepare_read(m_display) != 0)
        if (wl_display_dispatch_pending(m_display) < 0) {
            connectionLost();
            return;
        }
    // The read ends what prepare_read began and only queues the events; the dispatch after it runs
    // their listeners.
    if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0) {
        connectionLost();
        return;
    }
    // The listeners may have made requests of their own in answer.
    flush();
}

void WaylandLayerShell::connectionLost()
{
    if (m_lost)
        return;
    // Set before anything else, so that a call coming back here returns at once and disconnected()
    // is emitted only once.
    m_lost = true;
    m_readable->setEnabled(false);
    m_writable->setEnabled(false);
    const int error = wl_display_get_error(m_display);
    const wl_interface* interface = nullptr;
    quint32 id = 0;
    // EPROTO is the one error for which the compositor names the object and a code of that
    // object's interface.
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
    for (const std::unique_ptr<WaylandSeat>& seat : m_seats)
        seat->forget(nullptr);
    // Told last: whoever hears it finds the surfaces released and the shell marked as lost.
    emit disconnected();
}

std::unique_ptr<LayerShell> WindowSystem::openLayerShell()
{
    // Null where there is no Wayland session, or where the compositor lacks the layer shell,
    // compositor or shared memory global.
    return WaylandLayerShell::connect();
}
