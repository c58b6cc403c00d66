// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeCompositor.h"

#include <QtGlobal>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <wayland-server.h>
// Its protocol names an argument "namespace", which C++ keeps for itself.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
// Undefined again right after the header, since the code below opens namespaces of its own.
#define namespace layerNamespace
#include <wlr-layer-shell-server.h>
#undef namespace
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace {

// Runs a small Wayland server on a thread of its own, so that a test can connect to it from the
// same process and ask which objects the client still holds. The constructor points the
// environment at the server's socket, so it must run before the client connects. Client requests
// arrive through tables of callbacks, many of which do nothing. While the thread runs, the test
// reaches the server's state through run(), which queues a command, wakes the event loop and waits
// until the command is done.
void destroyResource(wl_client*, wl_resource* resource)
{
    wl_resource_destroy(resource);
}

// Fills a slot in a request table with a function that does nothing. The arguments named at each
// use must match the request's signature.
template <typename... Args>
void ignore(wl_client*, wl_resource*, Args...)
{ }

} // namespace

// What bindGlobal() needs to know of a global; libwayland hands it back as a bare pointer.
struct Global {
    FakeCompositor::State* state;
    const wl_interface* interface;
    uint32_t version;
    const void* implementation;
};

struct FakeCompositor::State {
    // Held by pointer, so that a record keeps its address when the vector grows.
    std::vector<std::unique_ptr<Global>> globals;
    wl_display* display = nullptr;
    wl_event_loop* loop = nullptr;
    // An eventfd that wakes the loop when a command is queued.
    int wake = -1;
    wl_event_source* woken = nullptr;
    std::thread thread;
    // Needs no lock: it is set by a command and read by the loop, both on the server's thread.
    bool stopping = false;
    // Guards commands, asked and answered. The Wayland objects are left to the server's thread.
    std::mutex mutex;
    std::condition_variable done;
    std::deque<std::function<void(State&)>> commands;
    quint64 asked = 0;
    quint64 answered = 0;
    wl_global* seat = nullptr;
    wl_global* output = nullptr;
    // The client that last bound a global; null before that and after failLayerSurface().
    wl_client* client = nullptr;
    std::vector<wl_resource*> layerSurfaces;
    std::vector<wl_resource*> frames;
    quint32 serial = 0;
};

namespace {

using State = FakeCompositor::State;

// For resources whose user data is the State. Surfaces and layer surfaces carry a Surface instead.
State& stateOf(wl_resource* resource)
{
    return *static_cast<State*>(wl_resource_get_user_data(resource));
}

// Forgets a resource in a list when it goes.
void dropOnDestroy(wl_resource* resource, std::vector<wl_resource*>& list)
{
    struct Watch {
        // Must stay the first member: the callback casts the listener's address back to the Watch.
        wl_listener listener;
        std::vector<wl_resource*>* list;
    };
    auto* watch = new Watch{{}, &list};
    watch->listener.notify = [](wl_listener* listener, void* data) {
        auto* w = reinterpret_cast<Watch*>(listener);
        auto* gone = static_cast<wl_resource*>(data);
        std::erase(*w->list, gone);
        // Unlinked before the delete, as the listener's link lies inside the Watch.
        wl_list_remove(&listener->link);
        delete w;
    };
    wl_resource_add_destroy_listener(resource, &watch->listener);
}

const struct wl_region_interface regionImplementation
    = {destroyResource, ignore<int32_t, int32_t, int32_t, int32_t>, ignore<int32_t, int32_t, int32_t, int32_t>};

// A surface's record: its layer surface, configured at the first commit after it was made.
struct Surface {
    State* state;
    wl_resource* layer = nullptr;
    bool configured = false;
};

// For a wl_surface only. A layer surface's data can be null, so its destroy handler checks for
// itself.
Surface& surfaceOf(wl_resource* resource)
{
    return *static_cast<Surface*>(wl_resource_get_user_data(resource));
}

const struct wl_surface_interface surfaceImplementation = {
    destroyResource,
    ignore<wl_resource*, int32_t, int32_t>,
    ignore<int32_t, int32_t, int32_t, int32_t>,
    [](wl_client* client, wl_resource* surface, uint32_t id) {
        State& state = *surfaceOf(surface).state;
        wl_resource* callback = wl_resource_create(client, &wl_callback_interface, 1, id);
        // The callback stays unanswered until answerFrames() or until the client goes.
        wl_resource_set_implementation(callback, nullptr, &state, nullptr);
        state.frames.push_back(callback);
        dropOnDestroy(callback, state.frames);
    },
    ignore<wl_resource*>,
    ignore<wl_resource*>,
    [](wl_client*, wl_resource* surface) {
        Surface& s = surfaceOf(surface);
        // One configure for each layer surface: the first commit sends it, later commits find the
        // flag set.
        if (s.layer && !s.configured) {
            s.configured = true;
            zwlr_layer_surface_v1_send_configure(s.layer, ++s.state->serial, 463, 47);
        }
    },
    ignore<int32_t>,
    ignore<int32_t>,
    ignore<int32_t, int32_t, int32_t, int32_t>,
    ignore<int32_t, int32_t>,
};

const struct wl_compositor_interface compositorImplementation = {
    [](wl_client* client, wl_resource* compositor, uint32_t id) {
        wl_resource* surface
            = wl_resource_create(client, &wl_surface_interface, wl_resource_get_version(compositor), id);
        // The record belongs to the wl_surface, whose destroy handler deletes it.
        wl_resource_set_implementation(
            surface, &surfaceImplementation, new Surface{&stateOf(compositor)}, [](wl_resource* gone) {
                Surface* s = &surfaceOf(gone);
                // The surface may go before its layer surface, whose own handler would then write
                // into a deleted record.
                if (s->layer)
                    wl_resource_set_user_data(s->layer, nullptr);
                delete s;
            });
    },
    [](wl_client* client, wl_resource* compositor, uint32_t id) {
        wl_resource* region = wl_resource_create(client, &wl_region_interface, 1, id);
        wl_resource_set_implementation(region, &regionImplementation, &stateOf(compositor), nullptr);
    },
};

const struct zwlr_layer_surface_v1_interface layerSurfaceImplementation = {
    ignore<uint32_t, uint32_t>,
    ignore<uint32_t>,
    ignore<int32_t>,
    ignore<int32_t, int32_t, int32_t, int32_t>,
    ignore<uint32_t>,
    ignore<wl_resource*>,
    ignore<uint32_t>,
    destroyResource,
    ignore<uint32_t>,
};

const struct zwlr_layer_shell_v1_interface layerShellImplementation = {
    [](wl_client* client, wl_resource* shell, uint32_t id, wl_resource* surface, wl_resource*, uint32_t, const char*) {
        State& state = stateOf(shell);
        wl_resource* layer
            = wl_resource_create(client, &zwlr_layer_surface_v1_interface, wl_resource_get_version(shell), id);
        Surface* s = &surfaceOf(surface);
        s->layer = layer;
        // A surface given a new layer surface waits for a configure again.
        s->configured = false;
        // The layer surface's data is its surface's record, for as long as both are there.
        wl_resource_set_implementation(layer, &layerSurfaceImplementation, s, [](wl_resource* gone) {
            // Null when the surface went first; otherwise the surface must forget this layer.
            if (auto* record = static_cast<Surface*>(wl_resource_get_user_data(gone)))
                record->layer = nullptr;
        });
        state.layerSurfaces.push_back(layer);
        dropOnDestroy(layer, state.layerSurfaces);
    },
    destroyResource,
};

const struct wl_pointer_interface pointerImplementation = {
    ignore<uint32_t, wl_resource*, int32_t, int32_t>,
    destroyResource,
};

const struct wl_seat_interface seatImplementation = {
    [](wl_client* client, wl_resource* seat, uint32_t id) {
        wl_resource* pointer = wl_resource_create(client, &wl_pointer_interface, wl_resource_get_version(seat), id);
        wl_resource_set_implementation(pointer, &pointerImplementation, &stateOf(seat), nullptr);
    },
    ignore<uint32_t>,
    ignore<uint32_t>,
    destroyResource,
};

const struct wl_output_interface outputImplementation = {destroyResource};

// Runs when a client binds a global: makes the resource, then sends what a seat or an output tells
// at once.
void bindGlobal(wl_client* client, void* data, uint32_t version, uint32_t id)
{
    auto& global = *static_cast<Global*>(data);
    State& state = *global.state;
    state.client = client;
    wl_resource* resource = wl_resource_create(
        client, global.interface, static_cast<int>(std::min<uint32_t>(version, global.version)), id);
    wl_resource_set_implementation(resource, global.implementation, &state, nullptr);
    if (global.interface == &wl_seat_interface) {
        wl_seat_send_capabilities(resource, WL_SEAT_CAPABILITY_POINTER);
    } else if (global.interface == &wl_output_interface) {
        wl_output_send_geometry(resource, 0, 0, 300, 200, WL_OUTPUT_SUBPIXEL_UNKNOWN, "Test", "Screen", 0);
        wl_output_send_mode(resource, WL_OUTPUT_MODE_CURRENT, 1024, 768, 60000);
        wl_output_send_scale(resource, 1);
        // The name event came with a later version of wl_output; a client bound to an older one
        // must not get it.
        if (wl_resource_get_version(resource) >= WL_OUTPUT_NAME_SINCE_VERSION)
            wl_output_send_name(resource, "TEST-1");
        // Sent last: it tells the client that the output's description is complete.
        wl_output_send_done(resource);
    }
}

// Keeps the record in State for as long as the global can be bound. The returned global is what
// removeSeat() and removeOutput() need.
wl_global* offer(State& state, const wl_interface* interface, uint32_t version, const void* implementation)
{
    state.globals.push_back(std::make_unique<Global>(Global{&state, interface, version, implementation}));
    return wl_global_create(
        state.display, interface, static_cast<int>(version), state.globals.back().get(), bindGlobal);
}

} // namespace

FakeCompositor::FakeCompositor(const QString& runtimeFolder)
    : m_state(std::make_unique<State>())
{
    State& s = *m_state;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.toLocal8Bit());
    s.display = wl_display_create();
    s.loop = wl_display_get_event_loop(s.display);
    const char* socket = wl_display_add_socket_auto(s.display);
    qputenv("WAYLAND_DISPLAY", socket ? socket : "");
    // libwayland serves wl_shm itself, so pools and buffers are counted by live() with no table
    // here.
    wl_display_init_shm(s.display);
    offer(s, &wl_compositor_interface, 4, &compositorImplementation);
    offer(s, &zwlr_layer_shell_v1_interface, 4, &layerShellImplementation);
    s.seat = offer(s, &wl_seat_interface, 5, &seatImplementation);
    s.output = offer(s, &wl_output_interface, 4, &outputImplementation);
    s.wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    s.woken = wl_event_loop_add_fd(
        s.loop, s.wake, WL_EVENT_READABLE,
        [](int fd, uint32_t, void* data) {
            auto& state = *static_cast<State*>(data);
            eventfd_t count = 0;
            // Resets the counter. Several writes may end in one wake-up, hence the loop over the
            // whole queue.
            eventfd_read(fd, &count);
            std::unique_lock lock(state.mutex);
            while (!state.commands.empty()) {
                auto command = std::move(state.commands.front());
                state.commands.pop_front();
                // Commands run unlocked, so that run() can queue others meanwhile.
                lock.unlock();
                command(state);
                // Flushed before the command counts as answered, so its events are written out by
                // the time run() returns.
                wl_display_flush_clients(state.display);
                lock.lock();
                ++state.answered;
            }
            state.done.notify_all();
            return 0;
        },
        &s);
    // Started last, when all that the loop uses is in place. The wait has no time limit; a queued
    // command ends it through the eventfd.
    s.thread = std::thread([&s] {
        while (!s.stopping) {
            wl_event_loop_dispatch(s.loop, -1);
            wl_display_flush_clients(s.display);
        }
    });
}

FakeCompositor::~FakeCompositor()
{
    // Sent as a command because that also wakes a loop that is waiting.
    run([](State& state) { state.stopping = true; });
    m_state->thread.join();
    // From the join on, this thread has the server to itself. The source goes before the display
    // that owns its loop, and the clients go before the display too.
    wl_event_source_remove(m_state->woken);
    wl_display_destroy_clients(m_state->display);
    wl_display_destroy(m_state->display);
    ::close(m_state->wake);
}

// Must not be called from within a command: the server's thread would wait for itself.
void FakeCompositor::run(std::function<void(State&)> command)
{
    State& s = *m_state;
    std::unique_lock lock(s.mutex);
    s.commands.push_back(std::move(command));
    // Commands are answered in order, so the third caller is done once answered reaches 3, whoever
    // else is waiting.
    const quint64 mine = ++s.asked;
    eventfd_write(s.wake, 1);
    s.done.wait(lock, [&s, mine] { return s.answered >= mine; });
}

// Counts the client's resources of one interface; 0 when no client has bound anything. The lambda
// may write to a local because run() waits for it.
int FakeCompositor::live(const char* interface)
{
    int count = 0;
    run([interface, &count](State& state) {
        if (!state.client)
            return;
        struct Counting {
            const char* interface;
            int* count;
        } counting{interface, &count};
        wl_client_for_each_resource(
            state.client,
            [](wl_resource* resource, void* data) {
                auto* c = static_cast<Counting*>(data);
                if (std::strcmp(wl_resource_get_class(resource), c->interface) == 0)
                    ++*c->count;
                return WL_ITERATOR_CONTINUE;
            },
            &counting);
    });
    return count;
}

void FakeCompositor::removeSeat()
{
    // Announces the removal but leaves bound resources alone; they go when the client releases
    // them, which is what the tests watch for.
    run([](State& state) { wl_global_remove(state.seat); });
}

void FakeCompositor::removeOutput()
{
    run([](State& state) { wl_global_remove(state.output); });
}

void FakeCompositor::failLayerSurface()
{
    run([](State& state) {
        if (state.layerSurfaces.empty())
            return;
        wl_resource_post_error(
            state.layerSurfaces.back(), ZWLR_LAYER_SURFACE_V1_ERROR_INVALID_SIZE, "the test says this size is wrong");
        // The error has to be on the socket before the client is destroyed, which closes the
        // connection.
        wl_client_flush(state.client);
        wl_client_destroy(state.client);
        // Keeps live() from walking a client that is gone.
        state.client = nullptr;
    });
}

void FakeCompositor::answerFrames(quint32 timeMs)
{
    run([timeMs](State& state) {
        // Goes over a copy, as destroying a callback takes it out of state.frames.
        for (wl_resource* callback : std::vector<wl_resource*>(state.frames)) {
            wl_callback_send_done(callback, timeMs);
            wl_resource_destroy(callback);
        }
    });
}
