#include "platform/ui/post_ring.h"

#include <cstdint>

namespace velkari::ui {

PostRing::PostRing(std::size_t capacityPowerOfTwo)
    : m_cells(new Cell[capacityPowerOfTwo]), m_mask(capacityPowerOfTwo - 1)
{
    for (std::size_t i = 0; i < capacityPowerOfTwo; ++i)
        m_cells[i].sequence.store(i, std::memory_order_relaxed);
}

bool PostRing::push(const PostedMessage& m)
{
    std::size_t pos = m_enqueue.load(std::memory_order_relaxed);
    Cell* cell = nullptr;
    for (;;) {
        cell = &m_cells[pos & m_mask];
        std::size_t seq = cell->sequence.load(std::memory_order_acquire);
        auto diff = static_cast<std::intptr_t>(seq) - static_cast<std::intptr_t>(pos);
        if (diff == 0) {
            if (m_enqueue.compare_exchange_weak(pos, pos + 1, std::memory_order_relaxed))
                break;
        } else if (diff < 0) {
            return false;  // full
        } else {
            pos = m_enqueue.load(std::memory_order_relaxed);
        }
    }
    cell->data = m;
    cell->sequence.store(pos + 1, std::memory_order_release);
    return true;
}

bool PostRing::pop(PostedMessage& m)
{
    std::size_t pos = m_dequeue.load(std::memory_order_relaxed);
    Cell* cell = nullptr;
    for (;;) {
        cell = &m_cells[pos & m_mask];
        std::size_t seq = cell->sequence.load(std::memory_order_acquire);
        auto diff = static_cast<std::intptr_t>(seq) - static_cast<std::intptr_t>(pos + 1);
        if (diff == 0) {
            if (m_dequeue.compare_exchange_weak(pos, pos + 1, std::memory_order_relaxed))
                break;
        } else if (diff < 0) {
            return false;  // empty (or the next one is still being written)
        } else {
            pos = m_dequeue.load(std::memory_order_relaxed);
        }
    }
    m = cell->data;
    cell->sequence.store(pos + m_mask + 1, std::memory_order_release);
    return true;
}

}  // namespace velkari::ui
