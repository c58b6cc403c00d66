// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Options.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>

class Clock;
class LayerShell;
class Messenger;
class RefreshClock;

// The way the bar and the badge reach the screen: the compositor's layer shell where it has one,
// opened again when the compositor closes the connection, else X11. Made after the messenger and
// gone before it, so the messenger never holds a surface of a shell that is gone.
class DisplayPath : public QObject {
    Q_OBJECT
public:
    using ShellOpener = std::function<std::unique_ptr<LayerShell>()>;
    using ClockMaker = std::function<std::unique_ptr<RefreshClock>()>;
    // Connections opened again, at most, each closed within SteadySeconds of its opening: a
    // compositor that keeps closing it gets the X11 path for good rather than being asked for
    // ever; one that lasted longer starts the count again.
    static constexpr int MaxQuickReopenings = 3;
    static constexpr int SteadySeconds = 60;

    // openShell: the layer shell, or null where there is none; x11Clock: X11's refresh clock;
    // clock: how long a connection lasted.
    DisplayPath(Messenger& messenger, ShellOpener openShell, ClockMaker x11Clock, const Clock& clock);
    ~DisplayPath() override;

    // Takes the layer shell unless `backend` says X11.
    void begin(DisplayBackend backend);
    LayerShell* shell() const { return m_shell.get(); }
    // Connections opened again since the last that lasted.
    int quickReopenings() const { return m_quickReopenings; }

private:
    void use(std::unique_ptr<LayerShell> shell);
    void shellLost();

    Messenger& m_messenger;
    ShellOpener m_openShell;
    ClockMaker m_x11Clock;
    const Clock& m_time;
    QDateTime m_openedAt;
    std::unique_ptr<LayerShell> m_shell;
    std::unique_ptr<RefreshClock> m_clock;
    int m_quickReopenings = 0;
};
