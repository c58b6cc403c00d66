// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandToplevelList.h"

#include <algorithm>
#include <wayland-client.h>
#include <wlr-foreign-toplevel-client.h>

// Keeps a live picture of the compositor's windows from Wayland events, to answer which one is in
// front on an output and where the active one is. The static callbacks here recover their object
// from the user data pointer and pass announcements, completed updates and closings to added(),
// done() and closed(). Output changes apply at once, while the activated and full-screen flags
// wait in the next* fields until done() takes them over together. The two queries read only what
// has been gathered so far and ask the compositor nothing.
struct WaylandToplevelList::Listeners {
    static Toplevel& of(void* data) { return *static_cast<Toplevel*>(data); }

    // The entries are matched to the protocol's events by position, so their order is fixed.
    // Events of no interest still need an empty function, because libwayland aborts on a null one.
    static constexpr zwlr_foreign_toplevel_handle_v1_listener toplevel = {
        [](void*, zwlr_foreign_toplevel_handle_v1*, const char*) {},
        [](void*, zwlr_foreign_toplevel_handle_v1*, const char*) {},
        [](void* data, zwlr_foreign_toplevel_handle_v1*, wl_output* output) {
            auto& outputs = of(data).outputs;
            if (std::find(outputs.begin(), outputs.end(), output) == outputs.end())
                outputs.push_back(output);
        },
        [](void* data, zwlr_foreign_toplevel_handle_v1*, wl_output* output) {
            auto& outputs = of(data).outputs;
            outputs.erase(std::remove(outputs.begin(), outputs.end(), output), outputs.end());
        },
        [](void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
            Toplevel& t = of(data);
            // Each state event carries the whole set, so a flag missing from the array has to end
            // up false.
            t.nextActivated = t.nextFullScreen = false;
            const auto* state = static_cast<const uint32_t*>(states->data);
            // The array's size is in bytes: 8 bytes hold two states.
            for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
                t.nextActivated |= state[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
                t.nextFullScreen |= state[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN;
            }
        },
        [](void* data, zwlr_foreign_toplevel_handle_v1*) { of(data).list->done(of(data)); },
        [](void* data, zwlr_foreign_toplevel_handle_v1*) { of(data).list->closed(of(data)); },
        [](void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {},
    };

    static constexpr zwlr_foreign_toplevel_manager_v1_listener manager = {
        [](void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle) {
            static_cast<WaylandToplevelList*>(data)->added(handle);
        },
        [](void*, zwlr_foreign_toplevel_manager_v1*) {},
    };
};

WaylandToplevelList::WaylandToplevelList(wl_registry* registry, quint32 globalName, quint32 version)
    : m_manager(static_cast<zwlr_foreign_toplevel_manager_v1*>(
        wl_registry_bind(registry, globalName, &zwlr_foreign_toplevel_manager_v1_interface, version)))
{
    zwlr_foreign_toplevel_manager_v1_add_listener(m_manager, &Listeners::manager, this);
}

WaylandToplevelList::~WaylandToplevelList()
{
    for (const std::unique_ptr<Toplevel>& toplevel : m_toplevels)
        zwlr_foreign_toplevel_handle_v1_destroy(toplevel->handle);
    // The list has no request that destroys it: "stop" asks the compositor to end it, and what it
    // still sends goes to an object the connection has forgotten.
    zwlr_foreign_toplevel_manager_v1_stop(m_manager);
    zwlr_foreign_toplevel_manager_v1_destroy(m_manager);
}

bool WaylandToplevelList::fullScreenInFront(const wl_output* output) const
{
    const Toplevel* front = nullptr;
    for (const std::unique_ptr<Toplevel>& toplevel : m_toplevels) {
        const bool there
            = std::find(toplevel->outputs.begin(), toplevel->outputs.end(), output) != toplevel->outputs.end();
        // Zero means never active, and such a window is passed over. With stamps 3 and 5 on the
        // same output, the window with 5 decides; once it closes or leaves, the one with 3 does.
        if (there && toplevel->activatedAt && (!front || toplevel->activatedAt > front->activatedAt))
            front = toplevel.get();
    }
    return front && front->fullScreen;
}

std::vector<wl_output*> WaylandToplevelList::activeOutputs() const
{
    // The result is a copy, and is also empty when the active window is on no output.
    for (const std::unique_ptr<Toplevel>& toplevel : m_toplevels)
        if (toplevel->activated)
            return toplevel->outputs;
    return {};
}

void WaylandToplevelList::added(zwlr_foreign_toplevel_handle_v1* handle)
{
    auto toplevel = std::make_unique<Toplevel>();
    toplevel->list = this;
    toplevel->handle = handle;
    // The listener keeps this raw address; it stays valid while the vector grows because only the
    // owning pointers move.
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &Listeners::toplevel, toplevel.get());
    m_toplevels.push_back(std::move(toplevel));
}

void WaylandToplevelList::done(Toplevel& toplevel)
{
    // Only a change from inactive to active takes a new stamp. Further updates of an active window
    // keep it, and so does losing activation, which preserves the order of the windows behind.
    if (toplevel.nextActivated && !toplevel.activated)
        toplevel.activatedAt = ++m_activations;
    toplevel.activated = toplevel.nextActivated;
    toplevel.fullScreen = toplevel.nextFullScreen;
}

void WaylandToplevelList::closed(Toplevel& toplevel)
{
    // The handle goes first, since erasing the entry frees the Toplevel that holds it; the
    // reference is dangling afterwards.
    zwlr_foreign_toplevel_handle_v1_destroy(toplevel.handle);
    m_toplevels.erase(std::find_if(m_toplevels.begin(), m_toplevels.end(),
        [&toplevel](const std::unique_ptr<Toplevel>& t) { return t.get() == &toplevel; }));
}
