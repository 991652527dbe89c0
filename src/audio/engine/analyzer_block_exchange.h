// Hand-over of analyzer blocks from an audio callback to the UI thread: a
// triple buffer. The callback fills its back block and publishes it; the UI
// thread takes the latest published block. Neither side waits and neither
// ever writes a block the other is using, so a block that the view is still
// reading is never overwritten (a block not taken in time is replaced by the
// newer one).
#pragma once

#include <atomic>

struct CAnalyzerBlock {
    static constexpr int kLength = 4096;
    float fInput[kLength] = {};   // +-32768 scale
    float fOutput[kLength] = {};  // +-32768 scale; the input again when bypassed or without a module
    int nChannels = 2;
    int nLength = kLength;
    bool bBypass = false;
};

class CAnalyzerBlockExchange {
public:
    // Callback side.
    CAnalyzerBlock& backBlock() { return m_Blocks[m_uBack]; }
    void publish();

    // UI side: true when a block newer than the one last taken was published;
    // frontBlock() then shows it until the next take.
    bool takeLatest();
    const CAnalyzerBlock& frontBlock() const { return m_Blocks[m_uFront]; }

    // Blocks published so far (any thread).
    unsigned published() const { return m_uPublished.load(std::memory_order_acquire); }

private:
    static constexpr unsigned kFresh = 4;

    CAnalyzerBlock m_Blocks[3];
    unsigned m_uBack = 0;                  // callback's block
    unsigned m_uFront = 1;                 // UI's block
    std::atomic<unsigned> m_uMiddle{2};    // index, | kFresh when not yet taken
    std::atomic<unsigned> m_uPublished{0};
};
