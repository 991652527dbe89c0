#include "modules/multi_filter.h"

#include "filter_reference.h"
#include "module_test_support.h"
#include "project/dsp_filter_control.h"
#include "project/dsp_filter_variable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

void expectCoefficients(const CMultiFilter& f, const ref::Coeffs& r, const char* what)
{
    const double tol = 2e-6;
    EXPECT_NEAR(f.m_fa0, r.a0, tol) << what;
    EXPECT_NEAR(f.m_fa1, r.a1, tol) << what;
    EXPECT_NEAR(f.m_fa2, r.a2, tol) << what;
    EXPECT_NEAR(f.m_fb1, r.b1, tol) << what;
    EXPECT_NEAR(f.m_fb2, r.b2, tol) << what;
    EXPECT_NEAR(f.m_fc0, r.c0, 1e-5) << what;
    EXPECT_NEAR(f.m_fd0, r.d0, tol) << what;
    EXPECT_EQ(f.m_fm, 1.0f) << what;
    EXPECT_EQ(f.m_fn, 1.0f) << what;
}

CDSPFilterControl* slider(CMultiFilter& f, int id)
{
    CDSPFilterControl* c = f.getControlByID(id);
    return c && c->m_uControlType == 100 ? c : nullptr;
}

using module_test::firstControlOfKind;
using module_test::selectModule;

}  // namespace

TEST(MultiFilterTest, ConstructedWithItsCatalogueValuesAndNoControls)
{
    CMultiFilter f;
    EXPECT_EQ(f.m_nFilterType, 1001);
    EXPECT_EQ(f.m_sFilterName, "MultiFilter");
    EXPECT_TRUE(f.hasBlockDiagram());
    EXPECT_EQ(f.m_uFilterType, 300u);
    EXPECT_FLOAT_EQ(f.m_fFc, 100.0f);
    EXPECT_FLOAT_EQ(f.m_fQ, 4.24f);
    EXPECT_EQ(f.countControlsOfType(100), 0);
    EXPECT_EQ(f.getParameterTable()->getRows(), 64);
    EXPECT_EQ(f.getParameterTable()->getCols(), 12);
    f.initFilter(8192);
    f.prepareForPlay();
    EXPECT_EQ(f.getParameterTable()->getRows(), 65);
    EXPECT_EQ(f.getParameterTable()->getCols(), 13);
}

TEST(MultiFilterTest, InitFilterBuildsTheRackControls)
{
    CMultiFilter f;
    f.initFilter(8192);
    struct Expect { int id; const char* name; const char* units; const char* text; int pos; bool shown; };
    const Expect sliders[] = {
        { 0, "fc", "Hz", "100", static_cast<int>(256 * (90.0f / 17990.0f)), true },
        { 1, "Boost/Cut", "dB", "0.00", 128, true },
        { 2, "Q", "", "4.240", static_cast<int>(256 * ((4.24f - 0.8f) / 9.2f)), false },  // hidden for 300
        { 4, "Output Volume", "dB", "0.00", 256, true },
    };
    for (const Expect& e : sliders) {
        CDSPFilterControl* c = slider(f, e.id);
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(c->m_sControlName, e.name);
        EXPECT_EQ(c->m_sControlUnits, e.units);
        EXPECT_EQ(c->m_sValueText, e.text) << e.name;
        EXPECT_EQ(c->m_nSliderPos, e.pos) << e.name;
        EXPECT_EQ(c->m_bShowInRack, e.shown) << e.name;
        EXPECT_EQ(c->m_pFilter, &f);
    }
    EXPECT_FLOAT_EQ(slider(f, 4)->m_fLoLimit, -96.0f);
    EXPECT_FLOAT_EQ(slider(f, 0)->m_fHiLimit, 18000.0f);

    CDSPFilterControl* list = firstControlOfKind(f, 101);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_uControlId, 30u);
    const char* names[] = { "a0", "a1", "a2", "b1", "b2", "m", "c0", "d0", "n" };
    float* targets[] = { &f.m_fa0, &f.m_fa1, &f.m_fa2, &f.m_fb1, &f.m_fb2, &f.m_fm, &f.m_fc0, &f.m_fd0, &f.m_fn };
    ASSERT_EQ(list->getVariableCount(), 9);
    for (int i = 0; i < 9; ++i) {
        CDSPFilterVariable* v = list->getVariable(i);
        EXPECT_EQ(v->m_nKind, 400);
        EXPECT_EQ(v->m_sName, names[i]);
        EXPECT_EQ(v->m_pValue, targets[i]);
        const bool flagged = i == 5 || i == 7 || i == 8;
        EXPECT_EQ(v->m_bShowDecimal, flagged) << names[i];
    }

    CDSPFilterControl* bank = firstControlOfKind(f, 102);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->m_uControlId, 30u);
    ASSERT_EQ(bank->getRadioItemCount(), 5);
    const std::pair<const char*, int> choices[] = { { "Low Shelf", 300 }, { "High Shelf", 301 },
                                                     { "Graphic A", 302 }, { "Graphic B", 303 } };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bank->getRadioItem(i)->m_nKind, 404);
        EXPECT_EQ(bank->getRadioItem(i)->m_sName, choices[i].first);
        EXPECT_EQ(bank->getRadioItem(i)->m_nEnumValue, choices[i].second);
    }
    EXPECT_EQ(bank->getRadioItem(4)->m_nKind, 403);
    EXPECT_EQ(bank->getRadioItem(4)->m_sName, "Filter Type");
    EXPECT_EQ(bank->getRadioItem(4)->m_pEnumValue, &f.m_uFilterType);
}

TEST(MultiFilterTest, CoefficientsFollowTypeSettingsAndRate)
{
    struct Case { UINT type; float fc, gain, q; int rate; };
    const Case cases[] = {
        { 300, 100, 0, 4.24f, 44100 }, { 300, 400, 9, 4.24f, 48000 }, { 301, 10000, -6, 4.24f, 44100 },
        { 301, 3000, 12, 4.24f, 96000 }, { 302, 250, 6, 4.24f, 44100 }, { 302, 1000, -12, 4.24f, 48000 },
        { 303, 250, 6, 4.24f, 44100 }, { 303, 4000, -6, 2.0f, 44100 },
    };
    for (const Case& k : cases) {
        CMultiFilter f;
        f.m_uFilterType = k.type;
        f.m_fFcLo = 10;
        f.m_fFc = k.fc;
        f.m_fGain = k.gain;
        f.m_fQ = k.q;
        f.m_nSampleRate = k.rate;
        f.initFilter(8192);
        ref::Coeffs r;
        switch (k.type) {
        case 300: r = ref::lowShelf(k.fc, k.gain, k.rate); break;
        case 301: r = ref::highShelf(k.fc, k.gain, k.rate); break;
        case 302: r = ref::graphicA(k.fc, k.gain, k.rate); break;
        default: r = ref::graphicB(k.fc, k.gain, k.q, k.rate); break;
        }
        expectCoefficients(f, r, "after initFilter");
        if (k.type == 302) {
            EXPECT_FLOAT_EQ(f.m_fQ, 1.414f);
        }
    }
}

TEST(MultiFilterTest, DefaultLowShelfIsTransparentTimesTheVolume)
{
    CMultiFilter f;
    selectModule(f);
    EXPECT_FLOAT_EQ(f.m_fc0, 0.0f);
    EXPECT_FLOAT_EQ(f.m_fd0, 1.0f);
    f.setControlValue(4, 128);  // volume 0.5
    EXPECT_EQ(slider(f, 4)->m_sValueText, "-6.02");
    std::vector<float> in = { 100, -200, 3000, 4, -5000, 60, 7, -8 }, out(8);
    f.processBlock(in.data(), out.data(), 2, 8, 0);
    for (size_t i = 0; i < in.size(); ++i)
        EXPECT_FLOAT_EQ(out[i], 0.5f * in[i]);
}

TEST(MultiFilterTest, GraphicAUsesTheBoostFormulaFromOneDecibel)
{
    CMultiFilter f;
    f.initFilter(8192);
    f.m_uFilterType = 302;
    f.setFilterType(302);
    EXPECT_NEAR(f.m_fa0, 1.0f, 1e-6f);  // 0 dB: unity section

    struct Case { const char* text; float gain; };
    for (const Case& k : { Case { "1.0", 1.0f }, Case { "0.5", 0.5f }, Case { "-7", -7.0f } }) {
        f.setControlText(1, k.text, false);
        expectCoefficients(f, ref::graphicA(250, k.gain, 44100), k.text);
    }
}

TEST(MultiFilterTest, QSliderInGraphicASnapsBackToTheFixedQ)
{
    CMultiFilter f;
    f.initFilter(8192);
    f.m_uFilterType = 302;
    f.setControlValue(30, 302);
    EXPECT_TRUE(slider(f, 2)->m_bShowInRack);
    f.setControlValue(2, 200);
    EXPECT_FLOAT_EQ(f.m_fQ, 1.414f);
    EXPECT_EQ(slider(f, 2)->m_sValueText, "1.414");
    EXPECT_EQ(slider(f, 2)->m_nSliderPos, static_cast<int>(256 * ((1.414f - 0.8f) / 9.2f)));
}

TEST(MultiFilterTest, FilterTypeChangeResetsFrequencyAndItsTaper)
{
    CMultiFilter f;
    f.initFilter(8192);
    struct Case { UINT type; float fc; const char* text; float lo, hi; bool log; bool qShown; };
    const Case cases[] = {
        { 301, 10000, "10000", 10, 18000, false, false },
        { 302, 250, "250", 32, 16000, true, true },
        { 300, 100, "100", 10, 18000, false, false },
        { 303, 250, "250", 32, 16000, true, true },
    };
    for (const Case& k : cases) {
        f.m_uFilterType = k.type;  // the radio binding writes the type first
        f.setControlValue(30, static_cast<int>(k.type));
        EXPECT_FLOAT_EQ(f.m_fFc, k.fc);
        EXPECT_FLOAT_EQ(f.m_fFcLo, k.lo);
        EXPECT_FLOAT_EQ(f.m_fFcHi, k.hi);
        CDSPFilterControl* fc = slider(f, 0);
        EXPECT_EQ(fc->m_sValueText, k.text);
        const double n = k.log ? std::log10(k.fc / k.lo) / std::log10(k.hi / k.lo) : (k.fc - k.lo) / (k.hi - k.lo);
        EXPECT_NEAR(fc->m_fNormalizedValue, n, 1e-5);
        EXPECT_EQ(fc->m_nSliderPos, static_cast<int>(256 * fc->m_fNormalizedValue));
        EXPECT_EQ(slider(f, 2)->m_bShowInRack, k.qShown);
    }
}

TEST(MultiFilterTest, SlidersAndTypedValues)
{
    CMultiFilter f;
    f.initFilter(8192);
    f.setControlValue(0, 256);
    EXPECT_FLOAT_EQ(f.m_fFc, 18000.0f);
    EXPECT_EQ(slider(f, 0)->m_sValueText, "18000");
    f.setControlValue(1, 192);
    EXPECT_FLOAT_EQ(f.m_fGain, 6.0f);
    EXPECT_EQ(slider(f, 1)->m_sValueText, "6.00");
    expectCoefficients(f, ref::lowShelf(18000, 6, 44100), "slider");

    f.setControlText(0, "1000", false);
    EXPECT_EQ(slider(f, 0)->m_nSliderPos, static_cast<int>(256 * (990.0f / 17990.0f)));
    f.setControlText(1, "-3.5", false);
    EXPECT_EQ(slider(f, 1)->m_sValueText, "-3.50");
    expectCoefficients(f, ref::lowShelf(1000, -3.5, 44100), "text");

    f.setControlValue(4, 0);
    EXPECT_EQ(slider(f, 4)->m_sValueText, "-96.0");
    f.setControlText(4, "3", false);  // above 0 dB: taken as 0 dB
    EXPECT_FLOAT_EQ(f.m_fOutputVolume, 1.0f);
    EXPECT_EQ(slider(f, 4)->m_nSliderPos, 256);
    f.setControlText(4, "-20", false);
    EXPECT_NEAR(f.m_fOutputVolume, 0.1f, 1e-6f);
    EXPECT_EQ(slider(f, 4)->m_nSliderPos, 25);
    EXPECT_EQ(slider(f, 4)->m_sValueText, "-20.00");

    // Ids the module does not have are ignored.
    f.setControlValue(17, 100);
    f.setControlText(17, "5", false);
    EXPECT_FLOAT_EQ(f.m_fGain, -3.5f);
}

TEST(MultiFilterTest, GraphicBAddsTheDryInputOnlyInProcessBuffer)
{
    CMultiFilter f;
    f.initFilter(8192);
    f.m_uFilterType = 303;
    f.setFilterType(303);
    f.setControlText(1, "6", false);
    f.prepareForPlay();
    // DC: the band-pass gives nothing once settled, so processBuffer returns
    // the input and processBlock nothing.
    const double dcBuffer = ref::measureGain([&](float* b, unsigned n) { f.processBuffer(b, b, 2, n, 0); }, 0, 44100);
    EXPECT_NEAR(dcBuffer, 1.0, 1e-3);
    f.prepareForPlay();
    const double dcBlock = ref::measureGain([&](float* b, unsigned n) { f.processBlock(b, b, 2, n, 0); }, 0, 44100);
    EXPECT_NEAR(dcBlock, 0.0, 1e-3);
    // At the centre: band-pass times mu, plus the dry signal in processBuffer.
    f.prepareForPlay();
    const double centre = ref::measureGain([&](float* b, unsigned n) { f.processBlock(b, b, 2, n, 0); }, 250, 44100);
    EXPECT_NEAR(centre, ref::dbToGain(6), 0.01);
}

TEST(MultiFilterTest, MeasuredShelfAndPeakResponsesMatchTheAnalyticMagnitude)
{
    struct Case { UINT type; float fc, gain; int rate; };
    const Case cases[] = { { 300, 200, 9, 44100 }, { 301, 5000, -9, 48000 }, { 302, 1000, 12, 44100 },
                           { 302, 4000, -12, 48000 } };
    for (const Case& k : cases) {
        CMultiFilter f;
        f.m_uFilterType = k.type;
        f.m_fFcLo = 10;
        f.m_fFc = k.fc;
        f.m_fGain = k.gain;
        selectModule(f, k.rate);
        const ref::Coeffs r = k.type == 300 ? ref::lowShelf(k.fc, k.gain, k.rate)
                              : k.type == 301 ? ref::highShelf(k.fc, k.gain, k.rate)
                                              : ref::graphicA(k.fc, k.gain, k.rate);
        for (double freq : { 30.0, double(k.fc), 15000.0 }) {
            f.prepareForPlay();
            const double g = ref::measureGain([&](float* b, unsigned n) { f.processBuffer(b, b, 2, n, 0); }, freq,
                                              k.rate);
            EXPECT_NEAR(g, ref::magnitude(r, freq, k.rate), 0.01 * ref::magnitude(r, freq, k.rate))
                << k.type << " at " << freq;
        }
    }
}

TEST(MultiFilterTest, MonoUsesTheLeftStateOnlyAndAccumulateAdds)
{
    CMultiFilter f;
    f.m_uFilterType = 302;
    f.m_fGain = 6;
    selectModule(f);
    std::vector<float> in(64, 1000.0f), out(64, 0.0f);
    f.processBlock(in.data(), out.data(), 1, 64, 0);
    EXPECT_NE(f.m_pLeftState->x1, 0.0f);
    EXPECT_EQ(f.m_pRightState->x1, 0.0f);
    EXPECT_EQ(f.m_pRightState->y1, 0.0f);

    // Accumulate adds to what the output holds.
    f.prepareForPlay();
    std::vector<float> once(64, 0.0f), twice(64, 5.0f);
    f.processBlock(in.data(), once.data(), 1, 64, 0);
    f.prepareForPlay();
    f.processBlock(in.data(), twice.data(), 1, 64, 1);
    for (int i = 0; i < 64; ++i)
        EXPECT_FLOAT_EQ(twice[i], once[i] + 5.0f);

    // An odd count in stereo: the last, unpaired sample is neither read nor written.
    std::vector<float> odd(5, 7.0f), oddOut(6, -2.0f);
    f.processBlock(odd.data(), oddOut.data(), 2, 5, 0);
    EXPECT_EQ(oddOut[4], -2.0f);
    EXPECT_EQ(oddOut[5], -2.0f);

    // Other channel counts write nothing.
    std::vector<float> untouched(12, -1.0f);
    f.processBlock(in.data(), untouched.data(), 3, 12, 0);
    for (float v : untouched)
        EXPECT_EQ(v, -1.0f);
}

TEST(MultiFilterTest, PrepareForPlayFollowsTheStreamRate)
{
    CMultiFilter f;
    f.m_uFilterType = 302;
    f.m_fFc = 1000;
    f.m_fGain = 12;
    f.initFilter(8192);  // computed for 44100
    f.m_nSampleRate = 48000;  // the document writes the stream's rate
    f.prepareForPlay();
    expectCoefficients(f, ref::graphicA(1000, 12, 48000), "48000");
    const double g = ref::measureGain([&](float* b, unsigned n) { f.processBlock(b, b, 2, n, 0); }, 1000, 48000);
    EXPECT_NEAR(g, ref::dbToGain(12), 0.02);
}

TEST(MultiFilterTest, AssignControlIndexesNumbersOnlyTheSlidersItHas)
{
    CMultiFilter f;
    f.m_bWantBoostCutControl = false;
    int counter = 5;
    EXPECT_TRUE(f.assignControlIndexes(&counter));
    EXPECT_EQ(counter, 8);
    EXPECT_EQ(f.m_nFirstControlIndex, 5);
    EXPECT_EQ(f.m_nFcID, 5);
    EXPECT_EQ(f.m_nBoostCutID, 999);
    EXPECT_EQ(f.m_nQID, 6);
    EXPECT_EQ(f.m_nVolumeID, 7);
    EXPECT_EQ(f.m_nCoeffListID, 30);
}

TEST(MultiFilterTest, InitDefaultsRestoresSettingsWithoutRecalculating)
{
    CMultiFilter f;
    f.initFilter(8192);
    f.setControlValue(1, 256);
    const float a0 = f.m_fa0;
    f.initDefaults();
    EXPECT_FLOAT_EQ(f.m_fGain, 0.0f);
    EXPECT_FLOAT_EQ(f.m_fQ, 1.414f);
    EXPECT_EQ(f.m_fa0, a0);
}

// A buffer runs on one whole coefficient set: the set the audio thread holds
// changes only when a buffer starts, and is always one the UI thread made.
TEST(MultiFilterTest, CoefficientChangesReachTheAudioThreadWhole)
{
    CMultiFilter f;
    f.m_uFilterType = 302;
    f.m_fGain = 12;
    selectModule(f);
    f.setControlText(0, "100", false);
    const SBiquadCoefficients setA = { f.m_fa0, f.m_fa1, f.m_fa2, f.m_fb1, f.m_fb2, f.m_fm, f.m_fc0, f.m_fd0, f.m_fn };
    std::vector<float> buf(128, 0.0f);
    f.processBlock(buf.data(), buf.data(), 2, 128, 0);
    f.setControlText(0, "8000", false);
    const SBiquadCoefficients setB = { f.m_fa0, f.m_fa1, f.m_fa2, f.m_fb1, f.m_fb2, f.m_fm, f.m_fc0, f.m_fd0, f.m_fn };
    EXPECT_EQ(f.runningSet().c.a0, setA.a0);  // not before the next buffer
    f.processBlock(buf.data(), buf.data(), 2, 128, 0);
    EXPECT_EQ(f.runningSet().c.a0, setB.a0);

    auto same = [](const SBiquadCoefficients& x, const SBiquadCoefficients& y) {
        return x.a0 == y.a0 && x.a1 == y.a1 && x.a2 == y.a2 && x.b1 == y.b1 && x.b2 == y.b2 && x.c0 == y.c0
               && x.d0 == y.d0;
    };
    std::atomic<bool> done { false };
    std::atomic<int> mixed { 0 };
    std::thread audio([&] {
        std::vector<float> b(128, 1.0f);
        while (!done.load()) {
            f.processBlock(b.data(), b.data(), 2, 128, 0);
            const SBiquadCoefficients& c = f.runningSet().c;
            if (!same(c, setA) && !same(c, setB))
                ++mixed;
        }
    });
    for (int i = 0; i < 20000; ++i)
        f.setControlText(0, i % 2 ? "8000" : "100", false);
    done = true;
    audio.join();
    EXPECT_EQ(mixed.load(), 0);
}
