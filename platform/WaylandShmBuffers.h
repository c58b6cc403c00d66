// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <vector>

struct wl_buffer;
struct wl_shm;

// The pictures one surface shows, in shared memory the compositor reads: the current picture's
// buffer is made once and handed over at every show; a picture that changes makes the old buffers
// stale, each freed once the compositor lets go of it. Owns every buffer it made.
class WaylandShmBuffers {
public:
    WaylandShmBuffers() = default;
    ~WaylandShmBuffers() { clear(); }
    WaylandShmBuffers(const WaylandShmBuffers&) = delete;
    WaylandShmBuffers& operator=(const WaylandShmBuffers&) = delete;

    // The buffer of `image` (made on first use), marked as held by the compositor; null when
    // there is no memory for it.
    wl_buffer* take(wl_shm* shm, const QImage& image);
    // The picture changed: the buffers made so far are not shown again.
    void makeStale();
    // The compositor let go of one (its release event), or of all (the surface went).
    void released(const wl_buffer* buffer);
    void allReleased();
    void clear();

private:
    struct Buffer {
        wl_buffer* buffer;
        bool busy;
        bool stale;
    };
    wl_buffer* make(wl_shm* shm, const QImage& image);

    std::vector<Buffer> m_buffers;
    wl_buffer* m_current = nullptr;
};
