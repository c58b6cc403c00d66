// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Watches a rectangle of a Wayland compositor's first output from outside, frame by frame
// (wlr-screencopy, one copy a refresh): prints "ready", the refresh period it measured, then one
// line a time the rectangle is mostly white (the bar's face) for a run of frames:
// "on REDS" as a run begins (REDS: the pixels of the text's red in it), and "flash FRAMES at
// MICROSECONDS period MICROSECONDS" as it ends (the refreshes' period during it), or "flash FRAMES
// missed at ..." when a frame was missed around it.
// Usage: framewatch X Y WIDTH HEIGHT FLASHES
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>
#include <wlr-screencopy-client.h>

namespace {

// Measures how long a rectangle of an output stays mostly white, by copying it over and over and
// counting its pixels. Watch carries the state between the Wayland callbacks and the plain code:
// the registry listener stores the globals, the frame listener stores the layout, the time and the
// outcome, and capture() dispatches events until an outcome flag is set. main() needs the globals
// bound before its first capture, learns the refresh period from 61 captures, then follows runs of
// white ones. One buffer serves the captures in turn, so its pixels are good only until the next
// copy.
struct Watch {
    wl_shm* shm = nullptr;
    wl_output* output = nullptr;
    zwlr_screencopy_manager_v1* manager = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    // The frame under way.
    zwlr_screencopy_frame_v1* frame = nullptr;
    wl_buffer* buffer = nullptr;
    void* pixels = nullptr;
    size_t bytes = 0;
    uint32_t stride = 0, bufferHeight = 0, format = 0;
    bool done = false, failed = false;
    int64_t timeUs = 0;
};

const wl_registry_listener RegistryListener = {
    [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
        // The manager is bound at version 3 at most, the last whose events FrameListener has
        // handlers for, and never above what the compositor offers.
        auto* w = static_cast<Watch*>(data);
        if (std::strcmp(interface, wl_shm_interface.name) == 0)
            w->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        else if (std::strcmp(interface, wl_output_interface.name) == 0 && !w->output)
            w->output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
        else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0)
            w->manager = static_cast<zwlr_screencopy_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, version < 3 ? version : 3));
    },
    [](void*, wl_registry*, uint32_t) {},
};

void makeBuffer(Watch& w)
{
    if (w.buffer)
        return;
    // Widened before multiplying, as two 32-bit factors could wrap: a stride of 1600 and 50 rows
    // make 80000 bytes.
    w.bytes = static_cast<size_t>(w.stride) * w.bufferHeight;
    const int fd = memfd_create("framewatch", MFD_CLOEXEC);
    // A new memfd is empty; it must have its full size before pixels in it can be touched through
    // the mapping.
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(w.bytes)) != 0)
        std::exit(3);
    // Shared, so that what the compositor writes through the descriptor appears here.
    w.pixels = mmap(nullptr, w.bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    wl_shm_pool* pool = wl_shm_create_pool(w.shm, fd, static_cast<int32_t>(w.bytes));
    w.buffer = wl_shm_pool_create_buffer(
        pool, 0, w.width, static_cast<int32_t>(w.bufferHeight), static_cast<int32_t>(w.stride), w.format);
    // The buffer keeps the pool's memory alive and the mapping outlives the descriptor, so both
    // can go now.
    wl_shm_pool_destroy(pool);
    close(fd);
}

// The handlers stand in the protocol's order. The empty ones are needed too: libwayland aborts on
// an event whose handler is null.
const zwlr_screencopy_frame_v1_listener FrameListener = {
    [](void* data, zwlr_screencopy_frame_v1* frame, uint32_t format, uint32_t, uint32_t height, uint32_t stride) {
        auto* w = static_cast<Watch*>(data);
        w->format = format;
        w->stride = stride;
        w->bufferHeight = height;
        makeBuffer(*w);
        zwlr_screencopy_frame_v1_copy(frame, w->buffer);
    },
    [](void*, zwlr_screencopy_frame_v1*, uint32_t) {},
    [](void* data, zwlr_screencopy_frame_v1*, uint32_t secHi, uint32_t secLo, uint32_t nsec) {
        auto* w = static_cast<Watch*>(data);
        // The seconds come as two 32-bit halves: 0, 5 and 16667000 ns give 5016667 microseconds.
        w->timeUs = static_cast<int64_t>((static_cast<uint64_t>(secHi) << 32) | secLo) * 1000000 + nsec / 1000;
        w->done = true;
    },
    [](void* data, zwlr_screencopy_frame_v1*) { static_cast<Watch*>(data)->failed = true; },
    [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {},
    [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {},
    [](void*, zwlr_screencopy_frame_v1*) {},
};

// The next refresh of the rectangle: its time, and whether it is mostly white.
bool capture(wl_display* display, Watch& w, int64_t& timeUs, bool& white, long& reds)
{
    w.done = w.failed = false;
    // The 0 leaves the pointer out of the copy, so it cannot change the counts.
    w.frame = zwlr_screencopy_manager_v1_capture_output_region(w.manager, 0, w.output, w.x, w.y, w.width, w.height);
    zwlr_screencopy_frame_v1_add_listener(w.frame, &FrameListener, &w);
    while (!w.done && !w.failed)
        if (wl_display_dispatch(display) < 0)
            return false;
    zwlr_screencopy_frame_v1_destroy(w.frame);
    if (w.failed)
        return false;
    timeUs = w.timeUs;
    long whites = 0;
    reds = 0;
    for (uint32_t row = 0; row < w.bufferHeight; ++row) {
        // The stride is in bytes, hence the step through char before reading whole pixels.
        const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const char*>(w.pixels) + row * w.stride);
        for (int column = 0; column < w.width; ++column) {
            const uint32_t rgb = line[column] & 0xffffffu;
            whites += rgb == 0xffffffu;
            reds += (rgb >> 16) > 0xc0 && ((rgb >> 8) & 0xff) < 0x40 && (rgb & 0xff) < 0x40;
        }
    }
    // Strictly more than half: of 1000 pixels 501 must be white, 500 are not enough.
    white = whites * 2 > static_cast<long>(w.width) * w.bufferHeight;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: framewatch X Y WIDTH HEIGHT FLASHES\n");
        return 2;
    }
    Watch w;
    w.x = std::atoi(argv[1]);
    w.y = std::atoi(argv[2]);
    w.width = std::atoi(argv[3]);
    w.height = std::atoi(argv[4]);
    const int flashes = std::atoi(argv[5]);
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return 3;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &w);
    // The globals are announced in answer to the registry request, so after this round trip they
    // have been seen.
    wl_display_roundtrip(display);
    if (!w.manager || !w.output || !w.shm) {
        std::fprintf(stderr, "framewatch: no screencopy here\n");
        return 3;
    }
    // The period, from a second of refreshes.
    int64_t first = 0, last = 0, t = 0;
    bool white = false;
    long reds = 0;
    for (int i = 0; i <= 60; ++i) {
        if (!capture(display, w, t, white, reds))
            return 4;
        (i == 0 ? first : last) = t;
    }
    // 61 captures span 60 intervals: 1000000 microseconds between first and last make a period of
    // 16666.7.
    const double period = static_cast<double>(last - first) / 60;
    std::printf("ready\nperiod %.1f\n", period);
    std::fflush(stdout);
    int seen = 0, run = 0;
    int64_t runStart = 0;
    bool missed = false;
    int64_t previous = t;
    while (seen < flashes) {
        if (!capture(display, w, t, white, reds))
            return 4;
        // With a period of 16667 the limit is about 25000: a step of 33333 means a refresh went by
        // uncaptured.
        const bool gap = static_cast<double>(t - previous) > 1.5 * period;
        previous = t;
        if (white) {
            // A gap before the first white capture counts too, since the run may have begun in it.
            missed = missed || gap;
            if (run++ == 0) {
                runStart = t;
                std::printf("on %ld\n", reds);
                std::fflush(stdout);
            }
        } else if (run > 0) {
            // Here gap is the step to the first capture that is not white, so the end may have
            // been missed. That step also belongs to the run's time: white at 0, 16667 and 33334,
            // then not white at 50001, is 3 frames of 16667.0.
            std::printf("flash %d%s at %lld period %.1f\n", run, missed || gap ? " missed" : "",
                static_cast<long long>(runStart), static_cast<double>(t - runStart) / run);
            std::fflush(stdout);
            ++seen;
            run = 0;
            missed = false;
        }
    }
    wl_buffer_destroy(w.buffer);
    munmap(w.pixels, w.bytes);
    zwlr_screencopy_manager_v1_destroy(w.manager);
    wl_output_destroy(w.output);
    wl_shm_destroy(w.shm);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
