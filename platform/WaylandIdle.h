// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <memory>

struct ext_idle_notification_v1;
struct ext_idle_notifier_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;
struct wl_registry;
struct wl_seat;

// The compositor's word on whether the user has given no input for a while: ext-idle-notify
// where it offers it, else KDE's idle protocol (sway 1.7, KWin, phoc). Owns the global and its
// one notification, which is made again for another length of time.
class WaylandIdle {
public:
    static std::unique_ptr<WaylandIdle> bindNotifier(wl_registry* registry, quint32 name, quint32 version);
    static std::unique_ptr<WaylandIdle> bindKde(wl_registry* registry, quint32 name);
    ~WaylandIdle();
    WaylandIdle(const WaylandIdle&) = delete;
    WaylandIdle& operator=(const WaylandIdle&) = delete;

    bool isStandard() const { return m_notifier != nullptr; }
    // Whether no input has come for idleMs; counted from the first time it is asked for that length.
    bool away(wl_seat* seat, qint64 idleMs);

private:
    struct Listeners;
    WaylandIdle() = default;
    void forgetNotification();

    ext_idle_notifier_v1* m_notifier = nullptr;
    org_kde_kwin_idle* m_kde = nullptr;
    ext_idle_notification_v1* m_notification = nullptr;
    org_kde_kwin_idle_timeout* m_timeout = nullptr;
    qint64 m_idleMs = -1;
    bool m_away = false;
};
