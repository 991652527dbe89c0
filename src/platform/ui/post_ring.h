// The queue of messages posted from threads other than the UI thread: a
// bounded lock-free ring (no allocation, no lock, no wait for the poster),
// and a wake-up of the UI thread through an event counter. For the layer's
// own use.
#pragma once

#include "platform/types.h"

#include <atomic>
#include <cstddef>
#include <memory>

namespace velkari::ui {

struct PostedMessage {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Many posting threads, one reading thread. Messages of one posting thread
// come out in the order they went in.
class PostRing {
public:
    explicit PostRing(std::size_t capacityPowerOfTwo);
    // FALSE when the ring is full (the message is not queued).
    bool push(const PostedMessage& m);
    bool pop(PostedMessage& m);
    std::size_t capacity() const { return m_mask + 1; }

private:
    struct Cell {
        std::atomic<std::size_t> sequence;
        PostedMessage data;
    };
    std::unique_ptr<Cell[]> m_cells;
    std::size_t m_mask;
    alignas(64) std::atomic<std::size_t> m_enqueue{0};
    alignas(64) std::atomic<std::size_t> m_dequeue{0};
};

}  // namespace velkari::ui
