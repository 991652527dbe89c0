#include "modules/hf_exciter.h"
#include "modules/hf_exciter_2.h"
#include "modules/hf_exciter_xm1.h"
#include "modules/multi_filter.h"

#include "filter_reference.h"
#include "platform/data_folder.h"
#include "project/dsp_filter_control.h"
#include "project/dsp_filter_variable.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<float> noise(size_t n, unsigned seed = 99)
{
    std::vector<float> v(n);
    for (float& x : v) {
        seed = seed * 1103515245u + 12345u;
        x = static_cast<float>(static_cast<int>((seed >> 8) % 20001) - 10000);
    }
    return v;
}

// Mono reference of a chain of sections, each with its output volume.
struct RefChain {
    std::vector<ref::Section> sections;
    std::vector<double> volumes;
    double step(double x)
    {
        for (size_t i = 0; i < sections.size(); ++i)
            x = sections[i].step(x) * volumes[i];
        return x;
    }
};

struct RefDelay {
    std::deque<double> line;
    explicit RefDelay(size_t n) : line(n, 0.0) {}
    double step(double x)
    {
        line.push_back(x);
        const double y = line.front();
        line.pop_front();
        return y;
    }
};

std::string presetFilePath()
{
    return (std::filesystem::path(getVelkariDataFolder().str()) / "HF_Exciter_XM1.pre").string();
}

std::string readFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> sliderNames(CDSPFilter& f)
{
    std::vector<std::string> names;
    int pos = 0;
    while (CDSPFilterControl* c = f.findNextControlOfType(100, &pos))
        names.push_back(c->m_sControlName.str());
    return names;
}

}  // namespace

TEST(HFExciterTest, SectionsAndControlIdsInSectionOrder)
{
    CHF_Exciter x;
    EXPECT_EQ(x.m_nFilterType, 5002);
    EXPECT_EQ(x.m_sFilterName, "HF Exciter");
    EXPECT_EQ(x.getModuleKind(), 601);
    ASSERT_TRUE(x.initFilter(8192));
    ASSERT_EQ(x.m_Sections.GetCount(), 5);
    const char* names[] = { "Delay1", "fc", "Q", "Output Volume", "fc", "Q", "Output Volume",
                            "Delay2", "fc", "Boost/Cut", "Q", "Output Volume" };
    for (int id = 0; id < 12; ++id) {
        CDSPFilterControl* c = x.getControlByID(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->m_sControlName, names[id]) << id;
    }
    EXPECT_EQ(x.countControlsOfType(100), 12);
    EXPECT_EQ(x.countControlsOfType(102), 2);  // the two pass filters' type banks
    EXPECT_EQ(x.countControlsOfType(101), 0);
    EXPECT_EQ(static_cast<CMultiFilter*>(x.getSection(1))->m_uFilterType, 306u);
    EXPECT_EQ(static_cast<CMultiFilter*>(x.getSection(2))->m_uFilterType, 307u);
    EXPECT_EQ(x.getControlByID(0)->m_sValueText, "100");
}

TEST(HFExciterTest, OutputIsDelayedLowBandPlusHighBandPlusDelayedPeakBand)
{
    CHF_Exciter x;
    x.initFilter(8192);
    x.prepareForPlay();
    const std::vector<float> in = noise(3000);
    std::vector<float> work = in, out(in.size());
    x.processBuffer(work.data(), out.data(), 1, static_cast<UINT>(in.size()), 0);
    EXPECT_EQ(work, in);  // the caller's input is left alone

    ref::Section lp { ref::secondOrder(false, 1000, 0.707f, 44100) }, hp { ref::secondOrder(true, 1000, 0.707f, 44100) };
    ref::Section peak { ref::graphicA(100, 0, 44100) };
    RefDelay d1(100), d2(100);
    for (size_t i = 0; i < in.size(); ++i) {
        const double expect = d1.step(lp.step(in[i])) + hp.step(in[i]) + d2.step(peak.step(in[i]));
        ASSERT_NEAR(out[i], expect, 2.0) << i;
    }
}

TEST(HFExciterTest, SectionsRunAtTheStreamRateAndLongBuffersAreCutIntoChunks)
{
    CHF_Exciter x;
    x.initFilter(256);
    x.m_nSampleRate = 48000;
    x.prepareForPlay();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(x.getSection(i)->m_nSampleRate, 48000);
    EXPECT_NEAR(static_cast<CMultiFilter*>(x.getSection(1))->m_fa0,
                ref::secondOrder(true, 1000, 0.707f, 48000).a0, 2e-6);
    // A buffer longer than the scratch length still runs through whole.
    const std::vector<float> in = noise(2 * 1000);
    std::vector<float> out(in.size());
    std::vector<float> work = in;
    x.processBuffer(work.data(), out.data(), 2, static_cast<UINT>(in.size()), 0);
    ref::Section lp { ref::secondOrder(false, 1000, 0.707f, 48000) }, hp { ref::secondOrder(true, 1000, 0.707f, 48000) };
    ref::Section peak { ref::graphicA(100, 0, 48000) };
    RefDelay d1(100), d2(100);
    for (size_t i = 0; i < in.size(); i += 2) {
        const double expect = d1.step(lp.step(in[i])) + hp.step(in[i]) + d2.step(peak.step(in[i]));
        ASSERT_NEAR(out[i], expect, 2.0) << i;
    }
}

TEST(HFExciter2Test, RoutingsAgainstReferenceChains)
{
    struct Case { UINT type; };
    for (UINT type : { 330u, 331u, 332u, 333u }) {
        CHF_Exciter_2 x;
        EXPECT_EQ(x.m_nFilterType, 5003);
        EXPECT_EQ(x.m_sFilterName, "HF Exciter 2");
        x.initFilter(8192);
        x.m_uExciterType = type;  // as the radio binding writes it
        x.setControlValue(30, static_cast<int>(type));
        x.prepareForPlay();
        const std::vector<float> in = noise(2000, type);
        std::vector<float> work = in, out(in.size());
        x.processBuffer(work.data(), out.data(), 1, static_cast<UINT>(in.size()), 0);
        EXPECT_EQ(work, in);

        RefChain aps { { ref::Section { ref::allPass2(150, 300, 44100) }, ref::Section { ref::allPass2(2000, 1445, 44100) } },
                       { 1.0, 0.25 } };
        RefChain shelves { { ref::Section { ref::lowShelf(215, 4.5, 44100) }, ref::Section { ref::highShelf(5000, 7, 44100) } },
                           { 1.0, double(0.707f) } };
        for (size_t i = 0; i < in.size(); ++i) {
            double expect = 0;
            const double s = shelves.step(in[i]);
            if (type == 331) {
                expect = s;
            } else if (type == 332) {
                const double t3 = aps.sections[0].step(in[i]);
                const double t1 = aps.sections[1].step(t3) * 0.25;
                expect = (t1 + s + t3) / 3;
            } else {
                const double a = aps.step(in[i]);
                expect = (type == 333 ? -a : a) + s;
            }
            ASSERT_NEAR(out[i], expect, 2.0) << type << " at " << i;
        }
    }
}

TEST(HFExciter2Test, ControlsAndOwnRadioBank)
{
    CHF_Exciter_2 x;
    x.initFilter(8192);
    // APF1: fc, bandwidth; APF2: fc, bandwidth, volume; low shelf: fc, boost/cut;
    // high shelf: fc, boost/cut, volume.
    const std::vector<std::string> expect = { "fc", "BandWidth", "fc", "BandWidth", "Output Volume",
                                              "fc", "Boost/Cut", "fc", "Boost/Cut", "Output Volume" };
    EXPECT_EQ(sliderNames(x), expect);
    EXPECT_EQ(x.getControlByID(6)->m_sValueText, "4.50");
    EXPECT_EQ(x.countControlsOfType(101), 2);
    int pos = 0;
    CDSPFilterControl* bank = x.findNextControlOfType(102, &pos);
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(bank->getRadioItemCount(), 5);
    const char* captions[] = { "Type A", "No APF", "Type C", "Type D" };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bank->getRadioItem(i)->m_sName, captions[i]);
        EXPECT_EQ(bank->getRadioItem(i)->m_nEnumValue, 330 + i);
    }
    EXPECT_EQ(bank->getRadioItem(4)->m_sName, "Exciter Type");
    EXPECT_EQ(bank->getRadioItem(4)->m_pEnumValue, &x.m_uExciterType);
    const int after = pos;
    EXPECT_EQ(x.findNextControlOfType(102, &pos), nullptr);
    EXPECT_EQ(pos, after);  // restored when nothing more is found
}

TEST(HFExciterXM1Test, MissingPresetFileIsWrittenWithTheDefaultLine)
{
    const std::string path = presetFilePath();
    ASSERT_FALSE(std::filesystem::exists(path));
    CHF_Exciter_XM1 x;
    EXPECT_EQ(x.m_sFilterName, "HF Exciter XM1");
    EXPECT_EQ(x.m_nFilterType, 5003);
    EXPECT_EQ(x.getParameterTable()->getCols(), 3);
    ASSERT_TRUE(x.initFilter(8192));
    EXPECT_EQ(readFile(path),
              "561.0,234.0,1.000000,2164.0,300.000000,0.15848932,459.0,6.000000,1.000000,3363.0,12.000000,0.50118723\r\n");
    auto* ap1 = static_cast<CMultiFilter*>(x.getSection(0));
    auto* hs = static_cast<CMultiFilter*>(x.getSection(3));
    EXPECT_FLOAT_EQ(ap1->m_fFc, 560.80078f);
    EXPECT_FLOAT_EQ(hs->m_fOutputVolume, 0.50118721f);

    ASSERT_TRUE(x.selectPreset(0));
    EXPECT_FLOAT_EQ(ap1->m_fFc, 561.0f);
    EXPECT_FLOAT_EQ(hs->m_fFc, 3363.0f);
    EXPECT_NEAR(ap1->m_fa0, -((std::tan(ref::kPi * 234.0 / 44100) - 1) / (std::tan(ref::kPi * 234.0 / 44100) + 1)), 2e-6);
    CDSPFilterControl* fc = x.getControlByID(0);
    EXPECT_EQ(fc->m_sValueText, "561");
    EXPECT_NEAR(fc->m_fNormalizedValue, (561.0 - 5.0) / 995.0, 1e-6);
    EXPECT_EQ(fc->m_nSliderPos, static_cast<int>(256 * fc->m_fNormalizedValue));
}

TEST(HFExciterXM1Test, ControlsInSectionOrder)
{
    CHF_Exciter_XM1 x;
    x.initFilter(8192);
    const std::vector<std::string> expect = { "APF1 fc", "APF1 BW", "APF2 fc", "APF2 BW", "Process",
                                              "Lo fc", "Boost/Cut", "Hi fc", "Boost/Cut", "Out Level" };
    EXPECT_EQ(sliderNames(x), expect);
    for (int id = 0; id < 10; ++id)
        EXPECT_NE(x.getControlByID(id), nullptr) << id;
    EXPECT_EQ(x.getControlByID(4)->m_sValueText, "-16.00");  // 0.15848932
    int pos = 0;
    CDSPFilterControl* bank = x.findNextControlOfType(102, &pos);
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(bank->getRadioItemCount(), 4);
    EXPECT_EQ(bank->getRadioItem(0)->m_sName, "Normal");
    EXPECT_EQ(bank->getRadioItem(1)->m_sName, "No APF");
    EXPECT_EQ(bank->getRadioItem(2)->m_sName, "Inv APF");
    EXPECT_EQ(bank->getRadioItem(2)->m_nEnumValue, 332);
    EXPECT_EQ(bank->getRadioItem(3)->m_sName, "Exciter Type");
}

TEST(HFExciterXM1Test, PresetsSelectStoreAndRejectBadLines)
{
    writeFile(presetFilePath(), "100,50,1,1000,400,0.5,200,3,1,2000,6,0.25\n"
                                "120,60,1,1100,500,0.5,210,-3,1,2100,-6,0.5\n"
                                "1,2,3\n"
                                "nan,1,1,1,1,1,1,1,1,1,1,1\n");
    CHF_Exciter_XM1 x;
    x.initFilter(8192);
    auto* ap2 = static_cast<CMultiFilter*>(x.getSection(1));
    auto* ls = static_cast<CMultiFilter*>(x.getSection(2));
    EXPECT_FLOAT_EQ(ap2->m_fQ, 400.0f);  // line 0 loaded by initFilter
    EXPECT_EQ(x.getPresetIndex(), 0);

    ASSERT_TRUE(x.selectPreset(1));
    EXPECT_EQ(x.getPresetIndex(), 1);
    EXPECT_FLOAT_EQ(ls->m_fGain, -3.0f);
    EXPECT_EQ(x.getControlByID(6)->m_sValueText, "-3");
    EXPECT_EQ(x.getControlByID(9)->m_sValueText, "-6.02");

    for (int bad : { 2, 3, 7 }) {
        EXPECT_FALSE(x.selectPreset(bad)) << bad;
        EXPECT_EQ(x.getPresetIndex(), -1);
        EXPECT_FLOAT_EQ(ls->m_fGain, -3.0f);  // settings untouched
    }

    ASSERT_TRUE(x.selectPreset(-1));
    EXPECT_EQ(x.getPresetIndex(), 0);
    EXPECT_FLOAT_EQ(ap2->m_fOutputVolume, 0.25f);
    EXPECT_FLOAT_EQ(static_cast<CMultiFilter*>(x.getSection(3))->m_fOutputVolume, 0.794328f);
    EXPECT_EQ(x.getPresetText(),
              "560.800781,234.296875,1.000000,2164.453125,300.000000,0.250000,458.593750,6.000000,1.000000,"
              "3363.281250,12.000000,0.794328");

    x.setControlText(6, "4", false);  // the low shelf's boost/cut
    ASSERT_TRUE(x.storePreset(1));
    const std::string text = readFile(presetFilePath());
    // Text files are written with CR LF line ends.
    EXPECT_EQ(text, "100,50,1,1000,400,0.5,200,3,1,2000,6,0.25\r\n"
                    "560.800781,234.296875,1.000000,2164.453125,300.000000,0.250000,458.593750,4.000000,1.000000,"
                    "3363.281250,12.000000,0.794328\r\n"
                    "1,2,3\r\n"
                    "nan,1,1,1,1,1,1,1,1,1,1,1\r\n");
}

TEST(HFExciterXM1Test, PresetValuesFarOutsideTheLimitsKeepTheSlidersOnTheirScale)
{
    writeFile(presetFilePath(), "1e30,-1e30,1e30,3e38,1e20,1e30,-3e38,1e30,1,1e30,-1e30,3e38\n"
                                "-1e30,1e30,-1e30,-3e38,-1e20,-1e30,3e38,-1e30,1,-1e30,1e30,-3e38\n");
    CHF_Exciter_XM1 x;
    x.initFilter(8192);
    for (int preset : {0, 1}) {
        ASSERT_TRUE(x.selectPreset(preset));
        int pos = 0, count = 0;
        while (CDSPFilterControl* c = x.findNextControlOfType(100, &pos)) {
            ++count;
            EXPECT_GE(c->m_nSliderPos, c->m_nMinPos) << c->m_sControlName.str() << " preset " << preset;
            EXPECT_LE(c->m_nSliderPos, c->m_nMaxPos) << c->m_sControlName.str() << " preset " << preset;
        }
        EXPECT_EQ(count, 10);
    }
}

TEST(HFExciterXM1Test, RoutingsTraceAndUntouchedInput)
{
    for (UINT type : { 330u, 331u, 332u }) {
        CHF_Exciter_XM1 x;
        x.initFilter(8192);
        x.m_uExciterType = type;
        x.prepareForPlay();
        const std::vector<float> in = noise(2 * 500, type);
        std::vector<float> work = in, out(in.size());
        x.processBuffer(work.data(), out.data(), 2, static_cast<UINT>(in.size()), 0);
        EXPECT_EQ(work, in);

        const float* s = x.m_fSettings;
        RefChain aps { { ref::Section { ref::allPass2(s[0], s[1], 44100) }, ref::Section { ref::allPass2(s[3], s[4], 44100) } },
                       { s[2], s[5] } };
        RefChain shelves { { ref::Section { ref::lowShelf(s[6], s[7], 44100) }, ref::Section { ref::highShelf(s[9], s[10], 44100) } },
                           { s[8], s[11] } };
        for (size_t i = 0; i < in.size(); i += 2) {
            const double sh = shelves.step(in[i]);
            const double a = aps.step(in[i]);
            const double expect = type == 331 ? sh : (type == 330 ? a : -a) + sh;
            ASSERT_NEAR(out[i], expect, 2.0) << type << " at " << i;
        }
    }
    CHF_Exciter_XM1 x;
    x.initFilter(8192);
    x.prepareForPlay();
    std::vector<float> in = noise(200), out(200);
    x.processBuffer(in.data(), out.data(), 2, 200, 0);
    EXPECT_EQ(x.m_nRowCounter, 64);
    const CFloatArray& trace = x.m_ParameterTable;
    EXPECT_EQ(trace.getAt(0, 0), -1.0f);
    for (int j = 0; j < 64; ++j) {
        EXPECT_EQ(trace.getAt(j + 1, 0), static_cast<float>(j));
        EXPECT_FLOAT_EQ(trace.getAt(j + 1, 1) * 2.0f, out[2 * j]) << j;
    }
    // Gathered table: the four sections' rows, then the trace.
    const CFloatArray* all = x.getParameterTable();
    EXPECT_EQ(all->getRows(), 5 * 65);
    EXPECT_EQ(all->getAt(4 * 65, 0), -1.0f);
}
