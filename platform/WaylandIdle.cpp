// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandIdle.h"

#include <algorithm>
#include <ext-idle-notify-client.h>
#include <kde-idle-client.h>
#include <wayland-client.h>

// Turns the compositor's idle and resume events into one flag that can be read without waiting.
// Each bind function wraps one global, away() asks that global for a notification of the wanted
// length, and the callbacks here set or clear m_away through the data pointer, which is the object
// itself. They run only while the connection's events are dispatched, so an answer is as fresh as
// the last dispatch.
struct WaylandIdle::Listeners {
    static WaylandIdle& of(void* data) { return *static_cast<WaylandIdle*>(data); }

    static constexpr ext_idle_notification_v1_listener notification = {
        [](void* data, ext_idle_notification_v1*) { of(data).m_away = true; },
        [](void* data, ext_idle_notification_v1*) { of(data).m_away = false; },
    };

    static constexpr org_kde_kwin_idle_timeout_listener timeout = {
        [](void* data, org_kde_kwin_idle_timeout*) { of(data).m_away = true; },
        [](void* data, org_kde_kwin_idle_timeout*) { of(data).m_away = false; },
    };
};

std::unique_ptr<WaylandIdle> WaylandIdle::bindNotifier(wl_registry* registry, quint32 name, quint32 version)
{
    std::unique_ptr<WaylandIdle> idle(new WaylandIdle);
    idle->m_notifier = static_cast<ext_idle_notifier_v1*>(
        wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, std::min(version, 1u)));
    return idle;
}

std::unique_ptr<WaylandIdle> WaylandIdle::bindKde(wl_registry* registry, quint32 name)
{
    std::unique_ptr<WaylandIdle> idle(new WaylandIdle);
    idle->m_kde = static_cast<org_kde_kwin_idle*>(wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
    return idle;
}

WaylandIdle::~WaylandIdle()
{
    // The notification goes before the global it was made from.
    forgetNotification();
    if (m_notifier)
        ext_idle_notifier_v1_destroy(m_notifier);
    if (m_kde)
        org_kde_kwin_idle_destroy(m_kde);
}

void WaylandIdle::forgetNotification()
{
    if (m_notification)
        ext_idle_notification_v1_destroy(m_notification);
    if (m_timeout)
        org_kde_kwin_idle_timeout_release(m_timeout);
    m_notification = nullptr;
    m_timeout = nullptr;
    // Otherwise an idle event for the old length would still count for the new one.
    m_away = false;
}

bool WaylandIdle::away(wl_seat* seat, qint64 idleMs)
{
    if (idleMs != m_idleMs) {
        forgetNotification();
        m_idleMs = idleMs;
        // The protocols carry 32 bits: 0 becomes 1 ms, and more than 4294967295 ms is cut to that.
        // m_idleMs keeps the length as asked, so asking again does not restart the count.
        const auto ms = static_cast<uint32_t>(std::clamp<qint64>(idleMs, 1, UINT32_MAX));
        if (m_notifier) {
            m_notification = ext_idle_notifier_v1_get_idle_notification(m_notifier, ms, seat);
            ext_idle_notification_v1_add_listener(m_notification, &Listeners::notification, this);
        } else {
            m_timeout = org_kde_kwin_idle_get_idle_timeout(m_kde, seat, ms);
            org_kde_kwin_idle_timeout_add_listener(m_timeout, &Listeners::timeout, this);
        }
    }
    return m_away;
}
