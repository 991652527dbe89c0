// The analyzer's live pipeline fed with synthetic blocks: frames per run by
// FFT length and channel count, the spectrum of a tone, silence, length and
// window changes, freeze, the return from a response to the oscilloscope,
// mono streams above one block, three-channel streams, the level readouts.
#include "analyzer_test_support.h"

#include "analyzer/live_frames.h"
#include "resources/dialogs/analyzer_dialog.h"
#include "platform/prompt.h"

namespace {

using velkari::test::AnalyzerWindowTest;

TEST_F(AnalyzerWindowTest, FramesPerRunFollowLengthAndChannels)
{
    const struct {
        unsigned n;
        int channels;
        std::vector<unsigned> framesAfterEachBlock;  // cumulative
    } cases[] = {
        {1024, 2, {2, 4}},            // every block gives two frames
        {2048, 2, {1, 2}},
        {4096, 2, {0, 1, 1, 2}},      // two blocks a frame
        {1024, 1, {4, 8}},            // one channel: four frames a block
        {8192, 1, {0, 1, 1, 2}},      // above one block: from the accumulation
        {1024, 3, {1, 2}},            // 1365 frames of the first two channels a block
        {131072, 2, std::vector<unsigned>(63, 0u)},
    };
    for (const auto& c : cases) {
        selectLength(c.n);
        const unsigned before = dlg.m_nFramesCut;
        for (size_t b = 0; b < c.framesAfterEachBlock.size(); ++b) {
            EXPECT_TRUE(feed(c.channels, tone(8, 1024, 1000.0f)));
            EXPECT_EQ(dlg.m_nFramesCut - before, c.framesAfterEachBlock[b])
                << "n " << c.n << " channels " << c.channels << " block " << b;
        }
    }
    // The 64th block of 131072 stereo frames completes one.
    const unsigned before = dlg.m_nFramesCut;
    feed(2, tone(8, 1024, 1000.0f));
    EXPECT_EQ(dlg.m_nFramesCut - before, 1u);
    EXPECT_EQ(dlg.upperGraph().getPoints(), 65536);
}

TEST_F(AnalyzerWindowTest, NoCaptureYetDrawsEmptyPlotsAndReportsIt)
{
    dlg.ShowWindow(SW_SHOW);
    EXPECT_FALSE(dlg.updateGraphs());
    EXPECT_EQ(dlg.upperGraph().getPoints(), 1);
    EXPECT_EQ(dlg.m_nFramesCut, 0u);
}

TEST_F(AnalyzerWindowTest, ABinCentredToneShowsItsPeakAtZeroDBWhateverItsLevel)
{
    dlg.buildWindowTable(7);  // "none": a bin-centred tone stays in its bin
    for (float level : {30.0f, 3000.0f, 30000.0f}) {
        feed(2, tone(40, 1024, level));
        for (CFrequencyGraph* g : {&dlg.upperGraph(), &dlg.lowerGraph()}) {
            ASSERT_EQ(g->getPoints(), 512);
            EXPECT_EQ(peakBin(*g), 40) << level;
            EXPECT_NEAR(g->getData()[40], 0.0, 1e-6) << level;
            EXPECT_EQ(g->getGraphType(), CFrequencyGraph::kTypeSpectrum);
        }
    }
    // With the default Blackman-Harris table the peak stays on the bin.
    dlg.buildWindowTable(5);
    feed(2, tone(40, 1024, 3000.0f));
    EXPECT_EQ(peakBin(dlg.upperGraph()), 40);
    EXPECT_NEAR(dlg.upperGraph().getData()[40], 0.0, 1e-6);
}

// The spectrum is drawn relative to its own peak: a sine at 0, -6, -20 or
// -8.7 dBFS, on a bin centre or between two, shows its peak at 0 dB on its
// bin; a second sine 20 dB below it reads -20 dB, give or take what the
// default Blackman-Harris window loses between bins (taken from the window
// the analyzer uses, for each tone's own offset).
TEST_F(AnalyzerWindowTest, TheSpectrumReadsRelativeToItsPeakWithinTheWindowsScalloping)
{
    constexpr unsigned n = 1024;
    constexpr double kPi = 3.141592653589793;
    ASSERT_EQ(dlg.IsDlgButtonChecked(IDC_AN_WIN_BLACKMAN_HARRIS), static_cast<UINT>(BST_CHECKED));
    std::vector<float> window(n);
    velkari::analyzer::sampleWindow(windowTable.data(), n, window.data());
    // The window's response to a tone delta bins off a bin centre, in dB
    // against a centred one.
    auto scallopDB = [&](double delta) {
        double re = 0.0, im = 0.0, sum = 0.0;
        for (unsigned i = 0; i < n; ++i) {
            re += window[i] * std::cos(2.0 * kPi * delta * i / n);
            im += window[i] * std::sin(2.0 * kPi * delta * i / n);
            sum += window[i];
        }
        return 20.0 * std::log10(std::hypot(re, im) / sum);
    };
    auto offset = [](double bin) { return std::abs(bin - std::round(bin)); };
    const double worst = scallopDB(0.5);
    ASSERT_LT(worst, -0.5) << "the window loses level between bins";
    ASSERT_GT(worst, -1.5);

    struct Case {
        double dBFS;
        double bin;        // the sine under test
        double otherBin;   // a second sine, 20 dB below it
    } cases[] = {
        {0.0, 40.0, 200.0},    {-6.0, 40.0, 200.0},    {-20.0, 40.0, 200.0},
        {0.0, 40.5, 200.25},   {-6.0, 40.5, 200.25},   {-20.0, 40.5, 200.25},
        {0.0, 93.3, 171.5},    {-6.0, 93.3, 171.5},    {-20.0, 93.3, 171.5},
        {-8.7, 64.0, 300.0},   {-8.7, 64.37, 300.5},
    };
    const double fullScale = velkari::analyzer::kCaptureFullScale;
    for (const Case& c : cases) {
        for (bool bTwoTones : {false, true}) {
            const double a = fullScale * std::pow(10.0, c.dBFS / 20.0);
            const double b = bTwoTones ? a / 10.0 : 0.0;
            feed(2, [&](int, long f) {
                return static_cast<float>(a * std::sin(2.0 * kPi * c.bin * f / n) +
                                          b * std::sin(2.0 * kPi * c.otherBin * f / n));
            });
            for (CFrequencyGraph* g : {&dlg.upperGraph(), &dlg.lowerGraph()}) {
                ASSERT_EQ(g->getPoints(), static_cast<int>(n / 2));
                const double* shown = g->getData();
                const int peak = peakBin(*g);
                EXPECT_LE(std::abs(peak - c.bin), 0.5) << c.dBFS << " dBFS at bin " << c.bin;
                EXPECT_NEAR(shown[peak], 0.0, 1e-9) << c.dBFS << " dBFS at bin " << c.bin;
                if (!bTwoTones)
                    continue;
                // The second tone's highest bin, against the first's: -20 dB
                // less what the window loses at its offset, plus what it
                // loses at the first's.
                const int near = static_cast<int>(std::round(c.otherBin));
                double other = shown[near - 1];
                for (int k = near; k <= near + 1; ++k)
                    other = std::max(other, shown[k]);
                const double expected = -20.0 + scallopDB(offset(c.otherBin)) - scallopDB(offset(c.bin));
                EXPECT_NEAR(other, expected, 0.05) << c.dBFS << " dBFS at bin " << c.bin << ", other at " << c.otherBin;
                EXPECT_GE(other, -20.0 + worst - 0.05);
                EXPECT_LE(other, -20.0 - worst + 0.05);
            }
        }
    }
}

TEST_F(AnalyzerWindowTest, SilenceKeepsThePreviousSpectrum)
{
    feed(2, tone(12, 1024, 1000.0f));
    const std::vector<double> before(dlg.upperGraph().getData(), dlg.upperGraph().getData() + 512);
    feed(2, [](int, long) { return 0.0f; });
    EXPECT_EQ(std::vector<double>(dlg.upperGraph().getData(), dlg.upperGraph().getData() + 512), before);
}

TEST_F(AnalyzerWindowTest, ALengthChangeDiscardsTheAccumulationAWindowChangeDoesNot)
{
    selectLength(4096);
    const unsigned start = dlg.m_nFramesCut;
    feed(2, tone(8, 4096, 1000.0f));   // half a frame
    dlg.buildWindowTable(2);
    feed(2, tone(8, 4096, 1000.0f));   // completes it
    EXPECT_EQ(dlg.m_nFramesCut - start, 1u);
    feed(2, tone(8, 4096, 1000.0f));   // half a frame again
    selectLength(4096);                // the same length chosen again still empties
    feed(2, tone(8, 4096, 1000.0f));
    EXPECT_EQ(dlg.m_nFramesCut - start, 1u);
    feed(2, tone(8, 4096, 1000.0f));
    EXPECT_EQ(dlg.m_nFramesCut - start, 2u);
}

TEST_F(AnalyzerWindowTest, EachFrameIsWindowedWithTheTableAndLengthOfTheMoment)
{
    // The upper graph shows the last frame of each block (output left): its
    // spectrum is that of the frame windowed with the table as it is now,
    // sampled for the length chosen now, bit for bit.
    const struct {
        int type;
        unsigned n;
    } steps[] = {{7, 1024}, {2, 1024}, {2, 2048}, {4, 2048}, {4, 1024}, {5, 4096}};
    for (const auto& step : steps) {
        dlg.buildWindowTable(step.type);
        if (getFFTLength() != static_cast<float>(step.n))
            selectLength(step.n);
        const unsigned framesPerBlock = CAnalyzerDialog::kCaptureLength / 2;
        // A frame of 4096 takes two blocks; the second completes it.
        const unsigned blocks = step.n > framesPerBlock ? 2 : 1;
        std::vector<double> frame(step.n);
        for (unsigned b = 0; b < blocks; ++b) {
            feed(2, [](int, long f) {
                return 20000.0f * static_cast<float>(std::sin(0.37 * f) * std::cos(0.0011 * f));
            });
            // The samples of this block that end the frame.
            const unsigned inBlock = std::min(step.n, framesPerBlock);
            const unsigned first = framesPerBlock - inBlock;
            for (unsigned j = 0; j < inBlock; ++j)
                frame[b * inBlock + j] = captureOut[2 * (first + j)] / velkari::analyzer::kCaptureFullScale;
        }
        velkari::analyzer::applyWindow(frame.data(), windowTable.data(), step.n);
        std::vector<double> re(step.n), im(step.n), spectrum(step.n / 2);
        ASSERT_TRUE(velkari::analyzer::frameToDBSpectrum(frame.data(), step.n, re.data(), im.data(), spectrum.data()));
        ASSERT_EQ(dlg.upperGraph().getPoints(), static_cast<int>(step.n / 2));
        const double* shown = dlg.upperGraph().getData();
        EXPECT_TRUE(std::equal(spectrum.begin(), spectrum.end(), shown))
            << "window " << step.type << " length " << step.n;
    }
}

TEST_F(AnalyzerWindowTest, FreezeHoldsThePicturesWhileFramesGoOn)
{
    dlg.buildWindowTable(7);
    feed(2, tone(10, 1024, 1000.0f));
    ASSERT_EQ(peakBin(dlg.upperGraph()), 10);
    dlg.toggleFreeze();
    CString caption;
    dlg.GetDlgItemText(1368, caption);
    EXPECT_EQ(caption, "Un-Freeze");
    const unsigned cut = dlg.m_nFramesCut;
    feed(2, tone(30, 1024, 1000.0f));
    EXPECT_EQ(dlg.m_nFramesCut, cut + 2);
    EXPECT_EQ(peakBin(dlg.upperGraph()), 10);
    dlg.toggleFreeze();
    dlg.GetDlgItemText(1368, caption);
    EXPECT_EQ(caption, "Freeze");
    feed(2, tone(30, 1024, 1000.0f));
    EXPECT_EQ(peakBin(dlg.upperGraph()), 30);
}

TEST_F(AnalyzerWindowTest, AnImpulseResponseGivesWayToTheOscilloscope)
{
    dlg.upperGraph().setGraphType(CFrequencyGraph::kTypeImpulse);
    feed(2, tone(10, 1024, 1000.0f));
    EXPECT_FALSE(dlg.m_bFFTMode);
    EXPECT_EQ(dlg.upperGraph().getGraphType(), CFrequencyGraph::kTypeOscilloscope);
    EXPECT_EQ(dlg.lowerGraph().getGraphType(), CFrequencyGraph::kTypeOscilloscope);
    EXPECT_EQ(dlg.IsDlgButtonChecked(1104), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(dlg.IsDlgButtonChecked(1099), static_cast<UINT>(BST_UNCHECKED));
    // The scope consumes the stereo block as two runs of 1024 frames.
    EXPECT_EQ(dlg.upperGraph().getBlockCount(), 2);
}

TEST_F(AnalyzerWindowTest, OneChannelAboveOneBlockReadsTheAccumulatedSamples)
{
    dlg.buildWindowTable(7);
    selectLength(16384);
    for (int b = 0; b < 4; ++b)
        feed(1, tone(100, 16384, 2000.0f));
    ASSERT_EQ(dlg.upperGraph().getPoints(), 8192);
    // A frame made of four consecutive blocks shows the tone in its own bin;
    // a frame repeating one block would not.
    EXPECT_EQ(peakBin(dlg.upperGraph()), 100);
    EXPECT_NEAR(dlg.upperGraph().getData()[100], 0.0, 1e-6);
    EXPECT_LT(dlg.upperGraph().getData()[101], -100.0);
}

TEST_F(AnalyzerWindowTest, ThreeChannelsAreCutToTheFirstTwoAndNeverOverrun)
{
    dlg.buildWindowTable(7);
    // Channel 0 a tone at bin 20, channel 1 at bin 50, channel 2 loud noise.
    auto three = [](int c, long f) {
        const double t = static_cast<double>(f) / 1024.0;
        if (c == 0)
            return static_cast<float>(1000.0 * std::sin(2.0 * 3.141592653589793 * 20.0 * t));
        if (c == 1)
            return static_cast<float>(1000.0 * std::sin(2.0 * 3.141592653589793 * 50.0 * t));
        return static_cast<float>(((f * 7919) % 2001) - 1000) * 30.0f;
    };
    feed(3, three);
    EXPECT_EQ(peakBin(dlg.upperGraph()), 20);  // left output
    EXPECT_EQ(peakBin(dlg.lowerGraph()), 50);  // right output
    // The longest length with three (and more) channels fills and empties
    // the accumulation without running past it.
    selectLength(131072);
    for (int channels : {3, 8}) {
        const unsigned before = dlg.m_nFramesCut;
        for (int b = 0; b < 300; ++b) {
            feed(channels, three);
            ASSERT_LE(dlg.m_nAccumCount, CAnalyzerDialog::kAccumLength);
        }
        EXPECT_GE(dlg.m_nFramesCut - before, 1u) << channels;
    }
}

TEST_F(AnalyzerWindowTest, LevelReadoutsShowEachSourcesLevelInDBFS)
{
    dlg.m_fLevelInL = 0.25f;
    dlg.m_fLevelOutL = 0.5f;
    dlg.m_fLevelInR = 0.0f;
    dlg.m_fLevelOutR = 1.0f;
    dlg.m_bDUTMode = true;
    feed(2, tone(8, 1024, 1000.0f));
    // Sources 1 (left out) and 3 (right out).
    EXPECT_EQ(dlg.upperGraph().m_sAmplitude, "-30.00");
    EXPECT_EQ(dlg.lowerGraph().m_sAmplitude, "0.00");
    EXPECT_TRUE(dlg.upperGraph().m_bShowAmplitudeReadout);
    dlg.m_nLeftSource = 0;
    dlg.m_nRightSource = 2;
    dlg.m_bDUTMode = false;
    feed(2, tone(8, 1024, 1000.0f));
    EXPECT_EQ(dlg.upperGraph().m_sAmplitude, "-45.00");
    EXPECT_EQ(dlg.lowerGraph().m_sAmplitude, "-60.00");
    EXPECT_FALSE(dlg.upperGraph().m_bShowAmplitudeReadout);
    EXPECT_FALSE(dlg.upperGraph().m_bShowTHD);
}

TEST_F(AnalyzerWindowTest, InputSourcesReadTheInputBlockInTheAlternateColour)
{
    dlg.buildWindowTable(7);
    dlg.m_nLeftSource = 0;
    dlg.m_nRightSource = 1;
    // The input carries bin 12 and the output bin 60.
    for (int i = 0; i < CAnalyzerDialog::kCaptureLength; ++i) {
        const double f = i / 2;
        captureIn[static_cast<size_t>(i)] = static_cast<float>(1000.0 * std::sin(2.0 * 3.141592653589793 * 12.0 * f / 1024.0));
        captureOut[static_cast<size_t>(i)] = static_cast<float>(1000.0 * std::sin(2.0 * 3.141592653589793 * 60.0 * f / 1024.0));
    }
    dlg.m_nCaptureChannels = 2;
    dlg.m_nCaptureCount = 4096;
    dlg.updateGraphs();
    EXPECT_EQ(peakBin(dlg.upperGraph()), 12);
    EXPECT_EQ(peakBin(dlg.lowerGraph()), 60);
    EXPECT_TRUE(dlg.upperGraph().m_bAltColour);
    EXPECT_FALSE(dlg.lowerGraph().m_bAltColour);
}

TEST_F(AnalyzerWindowTest, TheOscilloscopeFollowsTheTriggerLink)
{
    dlg.onModeChange(false);
    for (int link : {0, 1, 2}) {
        dlg.onTriggerLink(link);
        EXPECT_EQ(dlg.upperGraph().m_bExternalTrigger, link == 2);
        EXPECT_EQ(dlg.lowerGraph().m_bExternalTrigger, link == 1);
        feed(2, tone(8, 1024, 8000.0f));
        if (link == 1) {
            EXPECT_EQ(dlg.lowerGraph().m_nTriggerIndex, dlg.upperGraph().m_nTriggerIndex);
        }
    }
    EXPECT_GT(dlg.upperGraph().getBlockCount(), 0);
    EXPECT_GT(dlg.lowerGraph().getBlockCount(), 0);
}

}  // namespace
