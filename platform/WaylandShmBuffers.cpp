// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandShmBuffers.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace {

// Keeps a surface's pictures in shared memory and tracks which of them the compositor still reads.
// take() hands out the current buffer, which make() builds when there is none, and marks it busy;
// the release event comes back through this listener to clear the mark. makeStale() only retires
// buffers, and the next take() without a current one destroys those that are both stale and idle.
const wl_buffer_listener bufferListener = {
    [](void* data, wl_buffer* buffer) { static_cast<WaylandShmBuffers*>(data)->released(buffer); },
};

} // namespace

// While there is a current buffer, `image` is not looked at, so a changed picture shows only after
// makeStale().
wl_buffer* WaylandShmBuffers::take(wl_shm* shm, const QImage& image)
{
    if (!m_current) {
        // Stale buffers the compositor no longer holds go; one it holds goes when it lets go.
        m_buffers.erase(std::remove_if(m_buffers.begin(), m_buffers.end(),
                            [](const Buffer& b) {
                                // Destroying inside the predicate is sound because remove_if calls
                                // it exactly once for each element.
                                if (b.stale && !b.busy)
                                    wl_buffer_destroy(b.buffer);
                                return b.stale && !b.busy;
                            }),
            m_buffers.end());
        if (image.isNull())
            return nullptr;
        m_current = make(shm, image);
        if (!m_current)
            return nullptr;
        m_buffers.push_back({m_current, false, false});
    }
    // Marked at every call, as a release may have cleared the mark since the last show.
    for (Buffer& b : m_buffers)
        if (b.buffer == m_current)
            b.busy = true;
    return m_current;
}

wl_buffer* WaylandShmBuffers::make(wl_shm* shm, const QImage& image)
{
    const int stride = static_cast<int>(image.bytesPerLine());
    // For example, 100 by 50 pixels of 4 bytes give a stride of 400 and 20000 bytes.
    const int bytes = stride * image.height();
    const int fd = memfd_create("tavrinel-surface", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return nullptr;
    void* memory = ftruncate(fd, bytes) == 0
        ? mmap(nullptr, static_cast<size_t>(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
        : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    // Copied without conversion, so the image must already have the 32-bit layout named for the
    // buffer below.
    std::memcpy(memory, image.constBits(), static_cast<size_t>(bytes));
    munmap(memory, static_cast<size_t>(bytes));
    // Sealed, so the compositor can trust the size.
    fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, bytes);
    wl_buffer* buffer
        = wl_shm_pool_create_buffer(pool, 0, image.width(), image.height(), stride, WL_SHM_FORMAT_ARGB8888);
    // The buffer keeps the pool's memory alive, so neither the pool nor the descriptor is needed
    // any longer.
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_buffer_add_listener(buffer, &bufferListener, this);
    return buffer;
}

void WaylandShmBuffers::makeStale()
{
    for (Buffer& b : m_buffers)
        b.stale = true;
    m_current = nullptr;
}

// Frees nothing, even if the buffer is stale; that waits for take().
void WaylandShmBuffers::released(const wl_buffer* buffer)
{
    for (Buffer& b : m_buffers)
        if (b.buffer == buffer)
            b.busy = false;
}

void WaylandShmBuffers::allReleased()
{
    for (Buffer& b : m_buffers)
        b.busy = false;
}

// Destroys busy buffers too, without waiting for their release.
void WaylandShmBuffers::clear()
{
    for (const Buffer& b : m_buffers)
        wl_buffer_destroy(b.buffer);
    m_buffers.clear();
    m_current = nullptr;
}
