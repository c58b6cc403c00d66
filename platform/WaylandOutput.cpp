// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandOutput.h"

#include <algorithm>
#include <wayland-client.h>
#include <xdg-output-client.h>

// Gathers what the compositor tells of one output into plain fields. The constructor listens to
// the output itself and describeWith() adds the xdg-output; both write into the same object
// through the listener's data pointer. Mode, name and place are stored as they arrive, while a
// scale waits for "done", which then calls the owner back. logicalArea() is worked out from these
// fields at each call.
struct WaylandOutput::Listeners {
    static WaylandOutput& of(void* data) { return *static_cast<WaylandOutput*>(data); }

    static constexpr wl_output_listener output = {
        [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {},
        [](void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t refresh) {
            // Modes not in use may be told too; their size and rate must not replace the current
            // one's.
            if (!(flags & WL_OUTPUT_MODE_CURRENT))
                return;
            of(data).m_modeSize = QSize(width, height);
            of(data).m_refreshMilliHz = refresh;
        },
        [](void* data, wl_output*) {
            WaylandOutput& o = of(data);
            // Compared before the copy, which makes both equal: a first "done" after factor 2
            // gives true (2 against 1), the next without a new factor false.
            const bool scaleChanged = o.m_pendingScale != o.m_scale;
            o.m_scale = o.m_pendingScale;
            if (o.m_changed)
                o.m_changed(o, scaleChanged);
        },
        [](void* data, wl_output*, int32_t factor) { of(data).m_pendingScale = std::max(1, factor); },
        [](void* data, wl_output*, const char* name) { of(data).m_name = QString::fromUtf8(name); },
        [](void*, wl_output*, const char*) {},
    };

    static constexpr zxdg_output_v1_listener xdgOutput = {
        [](void* data, zxdg_output_v1*, int32_t x, int32_t y) { of(data).m_position = QPoint(x, y); },
        [](void* data, zxdg_output_v1*, int32_t width, int32_t height) {
            of(data).m_logicalSize = QSize(width, height);
        },
        [](void*, zxdg_output_v1*) {},
        [](void* data, zxdg_output_v1*, const char* name) { of(data).m_name = QString::fromUtf8(name); },
        [](void*, zxdg_output_v1*, const char*) {},
    };
};

WaylandOutput::WaylandOutput(wl_output* output, quint32 globalName, Changed changed)
    : m_output(output)
    , m_globalName(globalName)
    , m_changed(std::move(changed))
{
    wl_output_add_listener(m_output, &Listeners::output, this);
}

WaylandOutput::~WaylandOutput()
{
    if (m_xdgOutput)
        zxdg_output_v1_destroy(m_xdgOutput);
    // The release request exists only from that version on; an older output just has its proxy
    // freed.
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(m_output)) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release(m_output);
    else
        wl_output_destroy(m_output);
}

void WaylandOutput::describeWith(zxdg_output_manager_v1* manager)
{
    // A second call would overwrite the first proxy, which then nobody could destroy.
    if (!manager || m_xdgOutput)
        return;
    m_xdgOutput = zxdg_output_manager_v1_get_xdg_output(manager, m_output);
    zxdg_output_v1_add_listener(m_xdgOutput, &Listeners::xdgOutput, this);
}

QRect WaylandOutput::logicalArea() const
{
    QSize size = m_logicalSize;
    // Without a logical size, the mode's pixels are divided by the scale: 3840x2160 at 2 gives
    // 1920x1080.
    if (size.isEmpty())
        size = m_modeSize / std::max(1, m_scale);
    return {m_position, size};
}
