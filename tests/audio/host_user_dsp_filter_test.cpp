// Plug-in wrapper: controls built from the plug-in's records, the format
// handed over before play, control changes, and the three processing paths
// (per frame, interleaved buffer, channel buffers) with the sample scale.
#include "audio/host/user_dsp_filter.h"

#include "audio/plugin/plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// Counts the allocations a thread makes while it asks for it, so that a test
// can show that the processing paths allocate nothing.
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

namespace {

enum class Path { frame, interleaved, channels };

const char* pathName(Path path)
{
    switch (path) {
    case Path::frame: return "per frame";
    case Path::interleaved: return "interleaved";
    default: return "channel buffers";
    }
}

// A plug-in that multiplies by m_fGain on whichever path it asks for, and
// records what the host gives it. One input channel into two outputs copies
// the channel.
class ProbePlugIn : public CPlugIn {
public:
    explicit ProbePlugIn(Path path)
    {
        m_PlugInName = const_cast<char*>("Probe");
        m_bWantInterleavedBuffer = path == Path::interleaved;
        m_bWantChannelBuffers = path == Path::channels;
    }

    bool prepareForPlay() override
    {
        ++prepareCount;
        return false;  // the host ignores the answer
    }
    bool userInterfaceChange(int nControlId) override
    {
        changedIds.push_back(nControlId);
        return true;
    }
    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        ++calls;
        lastInputs = uInputs;
        lastOutputs = uOutputs;
        for (UINT c = 0; c < uInputs; ++c) {
            seen(pIn[c]);
            frames.push_back(pIn[c]);
        }
        for (UINT c = 0; c < uOutputs; ++c)
            pOut[c] = out(pIn[c < uInputs ? c : 0]);
        return true;
    }
    bool processInterleavedBuffer(float* pIn, float* pOut, UINT uInputs, UINT uOutputs, UINT uSamples) override
    {
        ++calls;
        lastInputs = uInputs;
        lastOutputs = uOutputs;
        lastCount = uSamples;
        for (UINT f = 0; f < uSamples / uInputs; ++f) {
            for (UINT c = 0; c < uInputs; ++c)
                seen(pIn[f * uInputs + c]);
            for (UINT c = 0; c < uOutputs; ++c)
                pOut[f * uOutputs + c] = out(pIn[f * uInputs + (c < uInputs ? c : 0)]);
        }
        return true;
    }
    bool processChannelBuffers(float** ppIn, float** ppOut, UINT uChannels, UINT uFrames) override
    {
        ++calls;
        lastInputs = uChannels;
        lastCount = uFrames;
        passFrames.push_back(uFrames);
        for (UINT c = 0; c < uChannels; ++c)
            for (UINT f = 0; f < uFrames; ++f) {
                seen(ppIn[c][f]);
                ppOut[c][f] = out(ppIn[c][f]);
            }
        return true;
    }
    bool setSidechainInfo(SIDECHAIN_INFO* pInfo) override
    {
        SidechainCall call;
        call.channels = pInfo->uNumSidechainChannels;
        call.samples = pInfo->uNumSidechainSamples;
        call.enabled = pInfo->bSidechainEnabled;
        call.alwaysOne = pInfo->nAlwaysOne;
        if (pInfo->pFrameSidechain)
            call.values = {pInfo->pFrameSidechain[0], pInfo->pFrameSidechain[1]};
        if (pInfo->pInterleavedSidechain)
            call.values.assign(pInfo->pInterleavedSidechain, pInfo->pInterleavedSidechain + pInfo->uNumSidechainSamples);
        call.channelPointers = pInfo->ppChannelSidechain;
        if (pInfo->ppChannelSidechain) {
            call.values = {pInfo->ppChannelSidechain[0][0], pInfo->ppChannelSidechain[1][0],
                           pInfo->ppChannelSidechain[0][1], pInfo->ppChannelSidechain[1][1]};
        }
        sidechainCalls.push_back(call);
        return true;
    }

    void seen(float x) { peak = std::max(peak, std::fabs(x)); }
    // The gain, then the limit when one is set.
    float out(float x) const
    {
        const float y = x * m_fGain;
        return m_fLimit > 0.0f ? std::clamp(y, -m_fLimit, m_fLimit) : y;
    }

    struct SidechainCall {
        UINT channels = 0, samples = 0;
        bool enabled = false;
        int alwaysOne = 0;
        std::vector<float> values;
        float** channelPointers = nullptr;
    };

    float m_fGain = 0.5f;
    float m_fLimit = 0.0f;  // 0: none
    int prepareCount = 0;
    int calls = 0;
    UINT lastInputs = 0, lastOutputs = 0, lastCount = 0;
    float peak = 0.0f;
    std::vector<float> frames;
    std::vector<UINT> passFrames;
    std::vector<int> changedIds;
    std::vector<SidechainCall> sidechainCalls;
};

// A wrapper and the plug-in it carries; the test owns both, as the document does.
struct Wrapped {
    explicit Wrapped(Path path) : plugIn(path), module(std::make_unique<CUserDSPFilter>())
    {
        module->setPlugIn(&plugIn);
    }
    ProbePlugIn plugIn;
    std::unique_ptr<CUserDSPFilter> module;
};

constexpr Path kPaths[] = {Path::frame, Path::interleaved, Path::channels};

// Interleaved test material in the given scale, different on every sample.
std::vector<float> material(size_t samples, float scale)
{
    std::vector<float> out(samples);
    for (size_t i = 0; i < samples; ++i)
        out[i] = scale * std::sin(0.37f * static_cast<float>(i) + 0.1f) * (i % 2 ? 0.75f : 1.0f);
    return out;
}

// --- Processing -----------------------------------------------------------------

TEST(UserDSPFilterTest, EveryPathScalesTheOfflineMaterialForThePlugInAndBack)
{
    for (UINT channels : {1u, 2u}) {
        const std::vector<float> input = material(64 * channels, 32768.0f);
        std::vector<std::vector<float>> outputs;
        for (Path path : kPaths) {
            SCOPED_TRACE(std::string(pathName(path)) + ", channels " + std::to_string(channels));
            Wrapped w(path);
            std::vector<float> in = input;
            std::vector<float> out(in.size(), 99.0f);
            ASSERT_TRUE(w.module->processBuffer(in.data(), out.data(), channels, static_cast<UINT>(in.size()), 0));
            // The plug-in saw the +-1.0 scale; the caller's input is untouched.
            EXPECT_LE(w.plugIn.peak, 1.0f);
            EXPECT_GT(w.plugIn.peak, 0.9f);
            EXPECT_EQ(in, input);
            for (size_t i = 0; i < in.size(); ++i)
                ASSERT_FLOAT_EQ(out[i], input[i] * 0.5f) << "sample " << i;
            outputs.push_back(out);
        }
        EXPECT_EQ(outputs[0], outputs[1]);
        EXPECT_EQ(outputs[0], outputs[2]);
    }
}

TEST(UserDSPFilterTest, ALevelDependentPlugInMeasuresTheSameOnEveryPath)
{
    // A plug-in that limits its output to +-0.25 of full scale: offline
    // material reaches it in the scale it streams in, on the channel-buffer
    // path as on the others, so the measured curve is the plug-in's own.
    const std::vector<float> input = material(128, 32768.0f);
    for (Path path : kPaths) {
        SCOPED_TRACE(pathName(path));
        Wrapped w(path);
        w.plugIn.m_fGain = 1.0f;
        w.plugIn.m_fLimit = 0.25f;
        std::vector<float> in = input;
        std::vector<float> out(in.size());
        ASSERT_TRUE(w.module->processBuffer(in.data(), out.data(), 2, static_cast<UINT>(in.size()), 0));
        for (size_t i = 0; i < in.size(); ++i)
            ASSERT_FLOAT_EQ(out[i], std::clamp(input[i], -8192.0f, 8192.0f)) << "sample " << i;
    }
}

TEST(UserDSPFilterTest, InterleavedSidechainCountIsThatOfTheSidechainBuffer)
{
    // The side-chain buffer holds frames x its own channels, which need not
    // be the input's: the count handed over is what the buffer holds.
    struct Case {
        UINT routing, channels, inputSamples, sidechainChannels;
    };
    for (const Case& c : {Case{2, 2, 8, 1}, Case{0, 1, 4, 2}, Case{2, 2, 8, 2}}) {
        SCOPED_TRACE("input channels " + std::to_string(c.channels) + ", side-chain channels " +
                     std::to_string(c.sidechainChannels));
        Wrapped w(Path::interleaved);
        const UINT frames = c.inputSamples / c.channels;
        std::vector<float> in(c.inputSamples, 0.1f), out(frames * 2);
        std::vector<float> sidechain(frames * c.sidechainChannels);
        for (size_t i = 0; i < sidechain.size(); ++i)
            sidechain[i] = static_cast<float>(i + 1);
        ASSERT_TRUE(w.module->processWithSidechain(in.data(), out.data(), c.routing, c.channels, c.inputSamples, 0,
                                                   sidechain.data(), c.sidechainChannels, true));
        ASSERT_EQ(w.plugIn.sidechainCalls.size(), 1u);
        EXPECT_EQ(w.plugIn.sidechainCalls[0].samples, frames * c.sidechainChannels);
        EXPECT_EQ(w.plugIn.sidechainCalls[0].values, sidechain) << "the whole buffer, nothing past it";
    }
}

TEST(UserDSPFilterTest, ProcessingAllocatesNothing)
{
    std::vector<float> in = material(2 * 20000, 30000.0f), out(in.size());
    for (Path path : kPaths) {
        SCOPED_TRACE(pathName(path));
        Wrapped w(path);
        w.plugIn.frames.reserve(2 * 20000 * 3);  // the probe's own records
        w.plugIn.passFrames.reserve(64);
        t_allocations = 0;
        t_countAllocations = true;
        w.module->processBuffer(in.data(), out.data(), 2, 2 * 20000, 0);
        w.module->processWithSidechain(in.data(), out.data(), 2, 2, 2 * 20000, 0, nullptr, 0, false);
        w.module->processWithSidechain(in.data(), out.data(), 1, 2, 20000, 0, nullptr, 0, false);
        t_countAllocations = false;
        EXPECT_EQ(t_allocations, 0u);
    }
}

TEST(UserDSPFilterTest, EveryPathWorksInPlace)
{
    const std::vector<float> input = material(128, 32768.0f);
    for (Path path : kPaths) {
        SCOPED_TRACE(pathName(path));
        Wrapped w(path);
        std::vector<float> buffer = input;
        ASSERT_TRUE(w.module->processBuffer(buffer.data(), buffer.data(), 2, 128, 0));
        for (size_t i = 0; i < buffer.size(); ++i)
            ASSERT_FLOAT_EQ(buffer[i], input[i] * 0.5f) << "sample " << i;
    }
}

TEST(UserDSPFilterTest, PerFramePathGetsOnePairPerFrame)
{
    Wrapped w(Path::frame);
    float in[4] = {16384.0f, -8192.0f, 32768.0f, 0.0f};
    float out[4] = {};
    ASSERT_TRUE(w.module->processBuffer(in, out, 2, 4, 0));
    EXPECT_EQ(w.plugIn.calls, 2);
    EXPECT_EQ(w.plugIn.lastInputs, 2u);
    EXPECT_EQ(w.plugIn.lastOutputs, 2u);
    EXPECT_EQ(w.plugIn.frames, (std::vector<float>{0.5f, -0.25f, 1.0f, 0.0f}));
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{8192.0f, -4096.0f, 16384.0f, 0.0f}));
}

TEST(UserDSPFilterTest, ChannelBufferPathGetsFramesNotSamples)
{
    Wrapped w(Path::channels);
    std::vector<float> in = material(4096, 1000.0f), out(4096);
    ASSERT_TRUE(w.module->processBuffer(in.data(), out.data(), 2, 4096, 0));
    EXPECT_EQ(w.plugIn.passFrames, (std::vector<UINT>{2048}));
    EXPECT_EQ(w.plugIn.lastInputs, 2u);
}

TEST(UserDSPFilterTest, LongBlocksAreProcessedInPassesThatFitTheWorkBuffers)
{
    const UINT frames = 20000;
    for (Path path : {Path::interleaved, Path::channels}) {
        SCOPED_TRACE(pathName(path));
        Wrapped w(path);
        const std::vector<float> input = material(frames * 2, 30000.0f);
        std::vector<float> in = input, out(input.size(), 0.0f);
        ASSERT_TRUE(w.module->processBuffer(in.data(), out.data(), 2, frames * 2, 0));
        EXPECT_EQ(w.plugIn.calls, 3);
        if (path == Path::channels) {
            EXPECT_EQ(w.plugIn.passFrames, (std::vector<UINT>{8192, 8192, 3616}));
        }
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_FLOAT_EQ(out[i], input[i] * 0.5f) << "sample " << i;
    }
}

TEST(UserDSPFilterTest, UnsupportedCallsProcessNothing)
{
    float in[6] = {1, 2, 3, 4, 5, 6};
    float out[6] = {7, 7, 7, 7, 7, 7};
    CUserDSPFilter empty;
    EXPECT_FALSE(empty.processBuffer(in, out, 2, 6, 0));
    EXPECT_FALSE(empty.processWithSidechain(in, out, 2, 2, 6, 0, nullptr, 0, false));
    EXPECT_EQ(out[0], 7.0f);

    Wrapped w(Path::frame);
    EXPECT_FALSE(w.module->processBuffer(in, out, 3, 6, 0));
    EXPECT_FALSE(w.module->processWithSidechain(in, out, 9, 6, 6, 0, nullptr, 0, false));
    EXPECT_EQ(w.plugIn.calls, 0);
    EXPECT_EQ(out[0], 7.0f);
    EXPECT_TRUE(w.module->processBuffer(in, out, 2, 0, 0));
    EXPECT_EQ(w.plugIn.calls, 0);

    float sample = 3.0f;
    EXPECT_TRUE(w.module->processSample(1.0f, &sample));
    EXPECT_EQ(sample, 3.0f);
}

TEST(UserDSPFilterTest, StreamingPassesSamplesUnscaledOnEveryPath)
{
    const std::vector<float> input = material(128, 1.0f);
    std::vector<std::vector<float>> outputs;
    for (Path path : kPaths) {
        SCOPED_TRACE(pathName(path));
        Wrapped w(path);
        std::vector<float> in = input, out(input.size());
        ASSERT_TRUE(w.module->processWithSidechain(in.data(), out.data(), 2, 2, 128, 128, nullptr, 0, false));
        EXPECT_EQ(in, input);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_FLOAT_EQ(out[i], input[i] * 0.5f) << "sample " << i;
        EXPECT_TRUE(w.plugIn.sidechainCalls.empty());
        outputs.push_back(out);
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_EQ(outputs[0], outputs[2]);
}

// Routings of a mono input (the engine's mono mix of a stereo stream) into a
// stereo output buffer: every path writes the same frames.
TEST(UserDSPFilterTest, MonoRoutingsWriteTheSameFramesOnEveryPath)
{
    const std::vector<float> mono = {0.1f, 0.2f, 0.3f, 0.4f};
    const struct {
        UINT mode;
        UINT outputs;
        std::vector<float> expected;  // 9 marks a sample the module leaves alone
    } cases[] = {
        {0, 1, {0.05f, 9, 0.1f, 9, 0.15f, 9, 0.2f, 9}},
        {3, 1, {0.05f, 9, 0.1f, 9, 0.15f, 9, 0.2f, 9}},
        {1, 2, {0.05f, 0.05f, 0.1f, 0.1f, 0.15f, 0.15f, 0.2f, 0.2f}},
        {4, 2, {0.05f, 0.05f, 0.1f, 0.1f, 0.15f, 0.15f, 0.2f, 0.2f}},
    };
    for (const auto& c : cases) {
        for (Path path : kPaths) {
            SCOPED_TRACE(std::string(pathName(path)) + ", mode " + std::to_string(c.mode));
            Wrapped w(path);
            std::vector<float> in = mono, out(8, 9.0f);
            ASSERT_TRUE(w.module->processWithSidechain(in.data(), out.data(), c.mode, 2, 4, 8, nullptr, 0, false));
            for (size_t i = 0; i < out.size(); ++i)
                EXPECT_FLOAT_EQ(out[i], c.expected[i]) << "sample " << i;
            EXPECT_EQ(w.plugIn.lastInputs, 1u);
            if (path != Path::channels) {
                EXPECT_EQ(w.plugIn.lastOutputs, c.outputs);
            }
        }
    }
}

TEST(UserDSPFilterTest, MonoStreamGetsOneChannelWhateverTheRouting)
{
    // A mono stream's buffer has one sample per frame: nothing is written past it.
    for (UINT mode : {0u, 1u, 2u, 7u}) {
        for (Path path : kPaths) {
            SCOPED_TRACE(std::string(pathName(path)) + ", mode " + std::to_string(mode));
            Wrapped w(path);
            std::vector<float> in = {0.2f, 0.4f, 0.6f, 0.8f};
            std::vector<float> out(5, 9.0f);
            ASSERT_TRUE(w.module->processWithSidechain(in.data(), out.data(), mode, 1, 4, 4, nullptr, 0, false));
            EXPECT_EQ(out[4], 9.0f);
            if (mode != 2) {  // routing 2 reads pairs: two frames
                EXPECT_FLOAT_EQ(out[3], 0.4f);
            }
        }
    }
}

TEST(UserDSPFilterTest, SidechainReachesThePlugInOnEveryPath)
{
    std::vector<float> in = {0.1f, 0.2f, 0.3f, 0.4f};
    std::vector<float> sidechain = {1.0f, 2.0f, 3.0f, 4.0f};
    std::vector<float> out(4);

    {
        Wrapped w(Path::frame);
        ASSERT_TRUE(w.module->processWithSidechain(in.data(), out.data(), 2, 2, 4, 4, sidechain.data(), 2, true));
        ASSERT_EQ(w.plugIn.sidechainCalls.size(), 2u);  // one per frame
        EXPECT_EQ(w.plugIn.sidechainCalls[0].values, (std::vector<float>{1.0f, 2.0f}));
        EXPECT_EQ(w.plugIn.sidechainCalls[1].values, (std::vector<float>{3.0f, 4.0f}));
        EXPECT_EQ(w.plugIn.sidechainCalls[1].channels, 2u);
        EXPECT_TRUE(w.plugIn.sidechainCalls[1].enabled);
        EXPECT_EQ(w.plugIn.sidechainCalls[1].alwaysOne, 1);
    }
    {
        Wrapped w(Path::interleaved);
        ASSERT_TRUE(w.module->processWithSidechain(in.data(), out.data(), 2, 2, 4, 4, sidechain.data(), 2, false));
        ASSERT_EQ(w.plugIn.sidechainCalls.size(), 1u);
        EXPECT_EQ(w.plugIn.sidechainCalls[0].samples, 4u);
        EXPECT_EQ(w.plugIn.sidechainCalls[0].values, sidechain);
        EXPECT_FALSE(w.plugIn.sidechainCalls[0].enabled);
    }
    {
        Wrapped w(Path::channels);
        ASSERT_TRUE(w.module->processWithSidechain(in.data(), out.data(), 2, 2, 4, 4, sidechain.data(), 2, true));
        ASSERT_EQ(w.plugIn.sidechainCalls.size(), 1u);
        // De-interleaved: left {1, 3}, right {2, 4}.
        EXPECT_EQ(w.plugIn.sidechainCalls[0].values, (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
        EXPECT_NE(w.plugIn.sidechainCalls[0].channelPointers, nullptr);
    }
    // The side-chain follows the frames of a mono input, not its sample index.
    {
        Wrapped w(Path::frame);
        std::vector<float> monoIn = {0.1f, 0.2f};
        std::vector<float> stereoOut(4);
        ASSERT_TRUE(w.module->processWithSidechain(monoIn.data(), stereoOut.data(), 1, 2, 2, 4, sidechain.data(), 2, true));
        ASSERT_EQ(w.plugIn.sidechainCalls.size(), 2u);
        EXPECT_EQ(w.plugIn.sidechainCalls[1].values, (std::vector<float>{3.0f, 4.0f}));
        EXPECT_EQ(w.plugIn.lastInputs, 1u);
        EXPECT_EQ(w.plugIn.lastOutputs, 2u);
    }
}

// --- Format and controls ----------------------------------------------------------

TEST(UserDSPFilterTest, PrepareForPlayHandsTheFormatToThePlugIn)
{
    Wrapped w(Path::frame);
    w.module->m_nChannels = 1;
    w.module->m_nSampleRate = 96000;
    w.module->m_nBitDepth = 24;
    EXPECT_TRUE(w.module->prepareForPlay());  // although the plug-in answers false
    EXPECT_EQ(w.plugIn.prepareCount, 1);
    EXPECT_EQ(w.plugIn.m_nNumChannels, 1);
    EXPECT_EQ(w.plugIn.m_nSampleRate, 96000);
    EXPECT_EQ(w.plugIn.m_nBitDepth, 24);

    CUserDSPFilter empty;
    EXPECT_TRUE(empty.prepareForPlay());
}

TEST(UserDSPFilterTest, NewWrapperAndInitFilter)
{
    CUserDSPFilter empty;
    EXPECT_FALSE(empty.hasPlugIn());
    EXPECT_EQ(empty.m_hParentDLL, nullptr);
    EXPECT_TRUE(empty.IsKindOf(RUNTIME_CLASS(CDSPFilter)));
    EXPECT_TRUE(empty.initFilter(8192));
    EXPECT_FALSE(empty.m_bInitialized);

    Wrapped w(Path::frame);
    EXPECT_EQ(w.module->m_sFilterName, "Probe");
    EXPECT_TRUE(w.module->initFilter(8192));
    EXPECT_TRUE(w.module->m_bInitialized);
}

// A plug-in with one control of every data type.
class ControlsPlugIn : public ProbePlugIn {
public:
    ControlsPlugIn() : ProbePlugIn(Path::frame)
    {
        CUICtrl freq;
        freq.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
        freq.uControlId = 3;
        freq.fUserDisplayDataLoLimit = 20.0f;
        freq.fUserDisplayDataHiLimit = 20000.0f;
        freq.uUserDataType = floatData;
        freq.fInitUserFloatValue = 0.5f;
        freq.m_pUserCookedFloatData = &fFreq;
        freq.bExpSlider = true;
        freq.cControlName = const_cast<char*>("Frequency");
        freq.cControlUnits = const_cast<char*>("   Hz and a very long unit text that goes on");
        m_UIControlList.append(freq);

        CUICtrl templateItem;  // exists only for the template GUI
        templateItem.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
        templateItem.uControlId = 99;
        templateItem.uControlTheme[28] = 1;
        m_UIControlList.append(templateItem);

        CUICtrl steps;
        steps.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
        steps.uControlId = 4;
        steps.fUserDisplayDataLoLimit = -10.0f;
        steps.fUserDisplayDataHiLimit = 10.0f;
        steps.uUserDataType = intData;
        steps.fInitUserIntValue = -2.7f;
        steps.m_pUserCookedIntData = &nSteps;
        m_UIControlList.append(steps);

        CUICtrl mix;
        mix.uControlType = FILTER_CONTROL_DIRECT_DATA_ENTRY;
        mix.uControlId = 5;
        mix.fUserDisplayDataLoLimit = 0.0f;
        mix.fUserDisplayDataHiLimit = 1.0f;
        mix.uUserDataType = doubleData;
        mix.fInitUserDoubleValue = 0.25f;
        mix.m_pUserCookedDoubleData = &dMix;
        m_UIControlList.append(mix);

        CUICtrl mode;
        mode.uControlType = FILTER_CONTROL_RADIO_SWITCH_VARIABLE;
        mode.uControlId = 6;
        mode.fUserDisplayDataLoLimit = 0.0f;
        mode.fUserDisplayDataHiLimit = 2.0f;
        mode.uUserDataType = UINTData;
        mode.fInitUserUINTValue = 2.9f;
        mode.m_pUserCookedUINTData = &uMode;
        mode.cEnumeratedList = const_cast<char*>("LPF,HPF,BPF");
        mode.bUseMeter = true;
        mode.uDetectorMode = 1;
        mode.m_pCurrentMeterValue = &fMeter;
        m_UIControlList.append(mode);
    }
    float fFreq = 0.0f, fMeter = 0.0f;
    int nSteps = 0;
    double dMix = 0.0;
    UINT uMode = 0;
};

TEST(UserDSPFilterTest, ControlsAreBuiltFromThePlugInsRecords)
{
    ControlsPlugIn plugIn;
    CUserDSPFilter module;
    module.setPlugIn(&plugIn);
    ASSERT_TRUE(module.createControls());

    ASSERT_EQ(module.m_Controls.GetCount(), 4);
    const std::vector<UINT> ids = {3, 4, 5, 6};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(module.m_Controls.getAt(i)->m_uControlId, ids[static_cast<size_t>(i)]);
        EXPECT_EQ(module.m_Controls.getAt(i)->m_pFilter, &module);
    }
    // Initial values written into the plug-in's variables.
    EXPECT_FLOAT_EQ(plugIn.fFreq, 0.5f);
    EXPECT_EQ(plugIn.nSteps, -2);
    EXPECT_DOUBLE_EQ(plugIn.dMix, 0.25);
    EXPECT_EQ(plugIn.uMode, 2u);

    const CDSPFilterControl* freq = module.getControlByID(3);
    EXPECT_EQ(freq->m_sControlName, "Frequency");
    EXPECT_EQ(freq->m_sControlUnits, "Hz and a very long unit text");  // 32 characters, trimmed
    EXPECT_TRUE(freq->m_bExpSlider);
    EXPECT_EQ(freq->m_pFloatData, &plugIn.fFreq);
    EXPECT_EQ(freq->m_sValueText, "0.50");

    const CDSPFilterControl* steps = module.getControlByID(4);
    EXPECT_EQ(steps->m_sValueText, "-2");
    EXPECT_FLOAT_EQ(steps->m_fNormalizedValue, 0.4f);
    EXPECT_EQ(steps->m_nSliderPos, 102);

    const CDSPFilterControl* mode = module.getControlByID(6);
    EXPECT_EQ(mode->m_uControlType, 102u);
    EXPECT_EQ(mode->m_sEnumeratedList, "LPF,HPF,BPF");
    EXPECT_EQ(mode->m_sValueText, "2.000");
    EXPECT_TRUE(mode->m_bUseMeter);
    EXPECT_EQ(mode->m_uDetectorMode, 1u);
    EXPECT_EQ(mode->m_pMeterValue, &plugIn.fMeter);

    // Building again replaces the controls and resets the variables.
    plugIn.nSteps = 8;
    ASSERT_TRUE(module.createControls());
    EXPECT_EQ(module.m_Controls.GetCount(), 4);
    EXPECT_EQ(plugIn.nSteps, -2);

    EXPECT_TRUE(module.destroyControls());
    EXPECT_EQ(module.m_Controls.GetCount(), 0);
}

TEST(UserDSPFilterTest, WithoutAPlugInNoControlsAreBuilt)
{
    CUserDSPFilter module;
    EXPECT_TRUE(module.createControls());
    EXPECT_EQ(module.m_Controls.GetCount(), 0);
    EXPECT_EQ(module.findUICtrlByID(0), nullptr);
}

TEST(UserDSPFilterTest, FindUICtrlByIDFindsThePlugInsRecord)
{
    ControlsPlugIn plugIn;
    CUserDSPFilter module;
    module.setPlugIn(&plugIn);
    ASSERT_NE(module.findUICtrlByID(99), nullptr);
    EXPECT_EQ(module.findUICtrlByID(99)->uControlTheme[28], 1u);
    EXPECT_EQ(module.findUICtrlByID(5)->uUserDataType, static_cast<UINT>(doubleData));
    EXPECT_EQ(module.findUICtrlByID(42), nullptr);
}

TEST(UserDSPFilterTest, ControlChangesReachThePlugIn)
{
    ControlsPlugIn plugIn;
    CUserDSPFilter module;
    module.setPlugIn(&plugIn);
    module.createControls();

    EXPECT_FALSE(module.setControlValue(-1, 10));
    EXPECT_FALSE(module.setControlText(-1, "1", false));
    EXPECT_FALSE(module.notifyControlChange(-1));
    EXPECT_TRUE(plugIn.changedIds.empty());

    // A slider move through the control: clamped, written, announced.
    ASSERT_TRUE(module.getControlByID(4)->setSliderPosition(400));
    EXPECT_EQ(plugIn.nSteps, 10);
    EXPECT_EQ(module.getControlByID(4)->m_sValueText, "10");

    // A typed value; a quiet one is not announced.
    ASSERT_TRUE(module.getControlByID(5)->setValueTextAndNotify("0.75"));
    EXPECT_DOUBLE_EQ(plugIn.dMix, 0.75);
    ASSERT_TRUE(module.setControlText(5, "0.5", true));
    EXPECT_DOUBLE_EQ(plugIn.dMix, 0.5);
    EXPECT_EQ(module.getControlByID(5)->m_sValueText, "0.500");

    // The radio bank passes the enumeration value unclamped.
    ASSERT_TRUE(module.getControlByID(6)->setPositionUnclamped(128));
    EXPECT_EQ(plugIn.uMode, 1u);

    ASSERT_TRUE(module.notifyControlChange(50));  // an assignable button
    EXPECT_EQ(plugIn.changedIds, (std::vector<int>{4, 5, 6, 50}));
}

TEST(UserDSPFilterTest, DeletingTheWrapperLeavesThePlugIn)
{
    static bool deleted = false;
    struct Watched : ProbePlugIn {
        Watched() : ProbePlugIn(Path::frame) {}
        ~Watched() override { deleted = true; }
    };
    auto* plugIn = new Watched;
    {
        CUserDSPFilter module;
        module.setPlugIn(plugIn);
        module.createControls();
    }
    EXPECT_FALSE(deleted);
    delete plugIn;
    EXPECT_TRUE(deleted);
}

}  // namespace
