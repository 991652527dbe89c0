// The gate between the UI thread and the callbacks, and the hand-over of
// analyzer blocks.
#include "audio/engine/analyzer_block_exchange.h"
#include "audio/engine/engine_gate.h"

#include <gtest/gtest.h>

#include <memory>

namespace velkari::test {
namespace {

TEST(EngineGate, ClosingWithNoBufferInProgressDoesNotWaitAndHoldsTheNextBuffer)
{
    CEngineGate gate;
    EXPECT_TRUE(gate.close(0));
    EXPECT_FALSE(gate.beginBuffer()) << "a closed gate lets no buffer use the module";
    EXPECT_FALSE(gate.isBusy());
    gate.open();
    EXPECT_TRUE(gate.beginBuffer());
    gate.endBuffer();
}

TEST(EngineGate, ABufferInProgressMakesTheBoundedWaitFailUntilItEnds)
{
    CEngineGate gate;
    ASSERT_TRUE(gate.beginBuffer());
    // Closed before the wait: the buffer in progress is seen, and the wait ends at its bound.
    EXPECT_FALSE(gate.close(0));
    EXPECT_FALSE(gate.isOpen());
    gate.endBuffer();
    EXPECT_TRUE(gate.close(0));
    EXPECT_FALSE(gate.beginBuffer());
    gate.open();
}

TEST(EngineGate, ClosureReopensAndReportsWhetherItGotTheModule)
{
    CEngineGate gate;
    {
        CGateClosure closure(gate, 0);
        EXPECT_TRUE(closure.quiet());
        EXPECT_FALSE(gate.isOpen());
    }
    EXPECT_TRUE(gate.isOpen());
    ASSERT_TRUE(gate.beginBuffer());
    {
        CGateClosure closure(gate, 0);
        EXPECT_FALSE(closure.quiet());
    }
    gate.endBuffer();
    EXPECT_TRUE(gate.isOpen());
}

// A gate of the document's shape: close() answers an enumeration.
struct DocumentShapedGate {
    enum class Entry { NoGate, BufferDone, TimedOut };
    Entry next = Entry::BufferDone;
    int opens = 0, begins = 0, ends = 0;
    Entry close(DWORD) { return next; }
    void open() { ++opens; }
    bool beginBuffer() { return ++begins > 0; }
    void endBuffer() { ++ends; }
};

TEST(EngineGate, AdapterCarriesTheDocumentsGate)
{
    DocumentShapedGate doc;
    CEngineGateAdapter<DocumentShapedGate> adapter(doc);
    const struct {
        DocumentShapedGate::Entry entry;
        bool quiet;
    } cases[] = {{DocumentShapedGate::Entry::BufferDone, true},
                 {DocumentShapedGate::Entry::NoGate, true},
                 {DocumentShapedGate::Entry::TimedOut, false}};
    for (const auto& c : cases) {
        doc.next = c.entry;
        EXPECT_EQ(adapter.close(5), c.quiet);
    }
    adapter.open();
    EXPECT_TRUE(adapter.beginBuffer());
    adapter.endBuffer();
    EXPECT_EQ(doc.opens, 1);
    EXPECT_EQ(doc.begins, 1);
    EXPECT_EQ(doc.ends, 1);
}

TEST(AnalyzerBlockExchange, TheViewSeesTheLatestBlockAndKeepsItWhileTheCallbackGoesOn)
{
    auto exchange = std::make_unique<CAnalyzerBlockExchange>();
    EXPECT_FALSE(exchange->takeLatest());

    exchange->backBlock().fInput[0] = 1.0f;
    exchange->publish();
    exchange->backBlock().fInput[0] = 2.0f;
    exchange->publish();
    ASSERT_TRUE(exchange->takeLatest());
    const CAnalyzerBlock& held = exchange->frontBlock();
    EXPECT_EQ(held.fInput[0], 2.0f) << "the newer block replaces one not taken";
    EXPECT_FALSE(exchange->takeLatest());

    // The callback keeps publishing; the block the view holds never changes.
    for (int i = 3; i < 10; ++i) {
        CAnalyzerBlock& back = exchange->backBlock();
        EXPECT_NE(&back, &held);
        back.fInput[0] = static_cast<float>(i);
        exchange->publish();
        EXPECT_EQ(held.fInput[0], 2.0f);
    }
    ASSERT_TRUE(exchange->takeLatest());
    EXPECT_EQ(exchange->frontBlock().fInput[0], 9.0f);
    EXPECT_EQ(exchange->published(), 9u);
}

}  // namespace
}  // namespace velkari::test
