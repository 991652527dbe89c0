// The tap sets of the built-in 1024-tap FIR plug-ins (impulse convolver and FIR
// designer) and the direct-form frame they both run.
//
// Taps are written on the UI thread while the audio thread filters. The UI
// thread copies a whole new set into a spare slot and publishes it; the audio
// thread takes the newest published set at the start of a block and runs the
// whole block on it. Three slots exchanged through one atomic word: neither
// side locks, waits or allocates, and a set being filtered is never written.
#pragma once

#include <atomic>

class CFIRTapExchange {
public:
    static constexpr int kMaxTaps = 1024;

    CFIRTapExchange();

    CFIRTapExchange(const CFIRTapExchange&) = delete;
    CFIRTapExchange& operator=(const CFIRTapExchange&) = delete;

    // UI thread. Copies min(count, kMaxTaps) taps (none for a negative count),
    // zero-fills the rest of the set and publishes it. Never writes past a set.
    void publish(const float* taps, int count);

    // Audio thread, at a block boundary: switches to the newest published set
    // when there is one. Returns the set in use.
    const float* acquire();

    // The set the audio thread uses now (the one the last acquire returned).
    const float* current() const { return m_sets[m_nFront].h; }

    // Number of taps in the current set that were copied from the caller.
    int currentCount() const { return m_sets[m_nFront].count; }

private:
    struct alignas(64) TapSet {
        float h[kMaxTaps];
        int count;
    };
    static constexpr int kFresh = 4;  // flag in the middle word: not yet taken

    TapSet m_sets[3];
    std::atomic<int> m_nMiddle;  // slot index | kFresh
    int m_nBack;                 // the UI thread's slot
    int m_nFront;                // the audio thread's slot
};

// One frame of the direct-form FIR: stores x at writeIndex in the delay line of
// `taps` floats, returns sum over k of h[k] * line[writeIndex - k] (wrapping),
// taken in tap order, and moves writeIndex on. readIndex and coeffIndex are left
// as the loop leaves them.
float runFIRFrame(float x, float* line, int taps, const float* h, int& readIndex, int& coeffIndex,
                  int& writeIndex);
