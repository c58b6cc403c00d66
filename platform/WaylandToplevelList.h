// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <memory>
#include <vector>

struct wl_output;
struct wl_registry;
struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

// The compositor's windows, every one, native or not, as its foreign-toplevel list tells of them;
// owns the list and every window's handle.
class WaylandToplevelList {
public:
    WaylandToplevelList(wl_registry* registry, quint32 globalName, quint32 version);
    ~WaylandToplevelList();
    WaylandToplevelList(const WaylandToplevelList&) = delete;
    WaylandToplevelList& operator=(const WaylandToplevelList&) = delete;

    // The window last made active on `output`, the one in front there: whether it is full screen.
    bool fullScreenInFront(const wl_output* output) const;
    // The outputs of the active window, or none while no window is active.
    std::vector<wl_output*> activeOutputs() const;
    // Counts every change of the active window, so that it can be told apart from other news.
    quint64 activations() const { return m_activations; }

private:
    struct Listeners;
    // A window's state takes effect at its "done".
    struct Toplevel {
        WaylandToplevelList* list = nullptr;
        zwlr_foreign_toplevel_handle_v1* handle = nullptr;
        std::vector<wl_output*> outputs;
        bool fullScreen = false;
        bool activated = false;
        bool nextFullScreen = false;
        bool nextActivated = false;
        // When it was last made the active window: the later, the more in front on its outputs.
        quint64 activatedAt = 0;
    };

    void added(zwlr_foreign_toplevel_handle_v1* handle);
    void done(Toplevel& toplevel);
    void closed(Toplevel& toplevel);

    zwlr_foreign_toplevel_manager_v1* m_manager;
    std::vector<std::unique_ptr<Toplevel>> m_toplevels;
    quint64 m_activations = 0;
};
