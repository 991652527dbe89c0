// Hands a whole set of values (coefficients and what goes with them) from the
// UI thread to the audio thread without a lock.
//
// Three slots: the writer fills its own slot and swaps it with the shared
// middle slot in one atomic exchange; the reader, at the start of a block,
// swaps its slot with the middle one when a newer set is waiting. Neither side
// ever waits, and the reader always holds a set that was written whole, so a
// block never runs on half old, half new values.
#pragma once

#include <atomic>

template <typename T>
class CCoefficientExchange {
public:
    CCoefficientExchange() = default;
    CCoefficientExchange(const CCoefficientExchange&) = delete;
    CCoefficientExchange& operator=(const CCoefficientExchange&) = delete;

    // Writer side (UI thread): publishes a complete set.
    void publish(const T& value)
    {
        m_slots[m_back] = value;
        const int old = m_middle.exchange(m_back | kFresh, std::memory_order_acq_rel);
        m_back = old & kIndexMask;
    }

    // Reader side (audio thread): takes the newest published set, if there is
    // one the reader has not taken yet, and returns the set to use.
    const T& acquire()
    {
        if (m_middle.load(std::memory_order_relaxed) & kFresh) {
            const int old = m_middle.exchange(m_front, std::memory_order_acq_rel);
            m_front = old & kIndexMask;
        }
        return m_slots[m_front];
    }

    // The set the reader holds now, without looking for a newer one.
    const T& current() const { return m_slots[m_front]; }

    // Puts one value into every slot. Only while the reader is kept out (the
    // document's gate, or before processing starts).
    void reset(const T& value)
    {
        for (T& slot : m_slots)
            slot = value;
        m_front = 0;
        m_back = 1;
        m_middle.store(2, std::memory_order_release);
    }

private:
    static constexpr int kIndexMask = 3;
    static constexpr int kFresh = 4;

    T m_slots[3] {};
    int m_front = 0;                 // reader's slot
    int m_back = 1;                  // writer's slot
    std::atomic<int> m_middle { 2 };  // shared slot, with the fresh bit
};
