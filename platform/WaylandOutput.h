// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <functional>

struct wl_output;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

// One of the compositor's outputs, as it and its xdg-output tell of themselves; owns both proxies.
class WaylandOutput {
public:
    // Told at each "done" of the output: what changed takes effect together.
    using Changed = std::function<void(WaylandOutput& output, bool scaleChanged)>;

    WaylandOutput(wl_output* output, quint32 globalName, Changed changed);
    ~WaylandOutput();
    WaylandOutput(const WaylandOutput&) = delete;
    WaylandOutput& operator=(const WaylandOutput&) = delete;

    // Asks for the output's place in the desktop's logical coordinates, where the compositor has it.
    void describeWith(zxdg_output_manager_v1* manager);

    wl_output* proxy() const { return m_output; }
    quint32 globalName() const { return m_globalName; }
    const QString& name() const { return m_name; }
    QPoint position() const { return m_position; }
    int refreshMilliHz() const { return m_refreshMilliHz; }
    int scale() const { return m_scale; }
    // Where it is in the desktop, in logical pixels.
    QRect logicalArea() const;

private:
    struct Listeners;

    wl_output* m_output;
    quint32 m_globalName;
    Changed m_changed;
    zxdg_output_v1* m_xdgOutput = nullptr;
    QString m_name;
    QPoint m_position;
    QSize m_logicalSize;
    QSize m_modeSize;
    int m_refreshMilliHz = 0;
    int m_scale = 1;
    int m_pendingScale = 1;
};
