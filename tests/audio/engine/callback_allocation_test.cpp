// The callback paths allocate nothing: the audio-file callback (reading the
// file ahead, also when it is converted to the stream's rate, processing,
// capture and hand-over), the live and oscillator routines, the error
// posts, and the recorder's hand-over to its writer.
#include "engine_test_support.h"

#include "audio/engine/sound_file_recorder.h"
#include "modules/oscillator.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {
thread_local bool t_countAllocations = false;
thread_local size_t t_allocations = 0;
}  // namespace

void* operator new(std::size_t size)
{
    if (t_countAllocations)
        ++t_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace velkari::test {
namespace {

struct CountAllocations {
    CountAllocations()
    {
        t_allocations = 0;
        t_countAllocations = true;
    }
    ~CountAllocations() { t_countAllocations = false; }
    size_t count() const { return t_allocations; }
};

TEST(CallbackAllocation, NoCallbackPathAllocates)
{
    const std::string file = testRoot() + "/work/alloc.wav";
    ASSERT_TRUE(writeWav(file, 2, 48000, makeSignal(10000, 2)));
    RecordingHost host;
    CAudioEngine engine;
    engine.setHost(&host);
    WrappedPlugIn gain("VelkariTestGain");
    COscillator oscillator;
    oscillator.destroyControls();
    oscillator.initFilter(8192);
    oscillator.prepareForPlay();
    engine.setOscillator(&oscillator);
    CurrentModule current(engine, gain.module());
    engine.setAnalyzerCaptureEnabled(true);
    engine.setChannelMode(0);

    // The file as the audio-file stream has it: read ahead, looped, 64-frame buffers.
    ASSERT_TRUE(engine.m_SndFile.open(file.c_str()));
    engine.m_SndFile.setLooping(true);
    ASSERT_TRUE(engine.m_SndFile.start());
    engine.allocateFileBuffers(64, 2, 0);
    engine.m_nTransportMode = CAudioEngine::kPlaying;
    std::vector<float> out(128), buffer(128);
    size_t allocations = 0;
    {
        CountAllocations counter;
        for (int i = 0; i < 200; ++i)
            CAudioEngine::waveStreamCallback(nullptr, out.data(), 64, nullptr, 0, &engine);
        engine.processBuffer(buffer.data(), nullptr, 128, false, nullptr);  // the error post
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_GE(host.blockPosts.load(), 5) << "hand-overs happened on the way";
    EXPECT_EQ(host.errorPosts.load(), 1);

    // A file converted to the stream's rate by the reader thread: the callback reads it the same way.
    const std::string file44 = testRoot() + "/work/alloc44.wav";
    ASSERT_TRUE(writeWav(file44, 2, 44100, makeSignal(10000, 2)));
    engine.m_SndFile.close();
    ASSERT_TRUE(engine.m_SndFile.open(file44.c_str()));
    engine.m_SndFile.setLooping(true);
    ASSERT_TRUE(engine.m_SndFile.setOutputRate(48000, nullptr));
    ASSERT_TRUE(engine.m_SndFile.converting());
    ASSERT_TRUE(engine.m_SndFile.start());
    {
        CountAllocations counter;
        for (int i = 0; i < 200; ++i)
            CAudioEngine::waveStreamCallback(nullptr, out.data(), 64, nullptr, 0, &engine);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);

    engine.m_nTransportMode = CAudioEngine::kOscillator;
    engine.enterOscillatorLoop();
    {
        CountAllocations counter;
        for (int i = 0; i < 100; ++i) {
            engine.processOscillatorBuffer(buffer.data(), out.data(), 128);
            engine.processLiveBuffer(buffer.data(), out.data(), 128);
        }
        engine.processOscillatorBuffer(nullptr, out.data(), 128);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    engine.m_SndFile.close();
}

// Throws out of processAudioFrame from its third call on, with an exception
// made in advance: copying it allocates nothing, so what is counted is the
// host's own work.
class LateThrowingPlugIn : public CPlugIn {
public:
    LateThrowingPlugIn() { m_PlugInName = const_cast<char*>("LateThrower"); }
    bool processAudioFrame(float* pIn, float* pOut, UINT inputs, UINT outputs) override
    {
        if (++calls > 2)
            throw m_Error;
        for (UINT c = 0; c < outputs; ++c)
            pOut[c] = pIn[c < inputs ? c : 0];
        return true;
    }
    int calls = 0;

private:
    const std::runtime_error m_Error{"no more frames"};
};

TEST(CallbackAllocation, APlugInThatThrowsOnTheAudioThreadIsSilencedAndPostedWithoutAllocating)
{
    RecordingHost host;
    CAudioEngine engine;
    engine.setHost(&host);
    auto* pPlugIn = new LateThrowingPlugIn;
    WrappedPlugIn thrower(pPlugIn, 48000);
    CurrentModule current(engine, thrower.module());
    engine.m_nTransportMode = CAudioEngine::kSoundCardInput;
    std::vector<float> in(128, 0.5f), out(128, 9.0f);
    size_t allocations = 0;
    {
        CountAllocations counter;
        for (int i = 0; i < 20; ++i)
            engine.processLiveBuffer(in.data(), out.data(), 128);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(out, std::vector<float>(128, 0.0f)) << "a faulted plug-in gives silence";
    EXPECT_EQ(pPlugIn->calls, 3) << "called no more after its throw";
    EXPECT_EQ(host.errorPosts.load(), 1) << "one post, however many buffers meet the faulted plug-in";
    EXPECT_EQ(host.lastError.load(), CAudioEngine::kPlugInFault);
    EXPECT_TRUE(engine.hasPendingPlugInFault());
}

TEST(CallbackAllocation, TheRecordersHandOverAllocatesNothing)
{
    CSoundFileRecorder writer;
    ASSERT_TRUE(writer.begin((testRoot() + "/work/record.wav").c_str(), 2, 48000, nullptr));
    std::vector<float> buffer(128, 0.25f);
    size_t allocations = 0;
    {
        CountAllocations counter;
        for (int i = 0; i < 2000; ++i)
            writer.write(buffer.data(), 64);
        writer.write(nullptr, 64);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_TRUE(writer.finish(nullptr));
}

}  // namespace
}  // namespace velkari::test
