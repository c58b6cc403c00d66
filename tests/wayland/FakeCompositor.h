// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>

// A compositor of the tests' own, in the test's process, on a socket in the runtime folder it is
// given: the globals the program's Wayland connection binds (compositor, shm, layer shell, an
// output, a seat with a pointer), each layer surface configured at its first commit. Its loop runs
// in a thread of its own, so that the program's blocking round trips are answered; the test asks
// it things through the calls below, which return once the compositor has done them.
class FakeCompositor {
public:
    // Sets WAYLAND_DISPLAY for the program's connection.
    explicit FakeCompositor(const QString& runtimeFolder);
    ~FakeCompositor();
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    // The objects of an interface ("wl_surface", "wl_seat", ...) the connected client holds now.
    int live(const char* interface);
    // The seat or the output taken away, as when a device or a screen goes.
    void removeSeat();
    void removeOutput();
    // Says that the client's newest layer surface broke the protocol, and closes the connection.
    void failLayerSurface();
    // Answers every frame callback asked so far.
    void answerFrames(quint32 timeMs);

    struct State;

private:
    void run(std::function<void(State&)> command);
    std::unique_ptr<State> m_state;
};
