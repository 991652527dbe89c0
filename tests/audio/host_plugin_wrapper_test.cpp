// Real plug-in modules, loaded with the layer's module functions, wrapped in
// the host's module and driven the way the document drives them.
#include "audio/host/user_dsp_filter.h"

#include "platform/module.h"
#include "audio/plugin/plugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// One module file, its object and the wrapper, released in the document's
// order: the plug-in object, then the wrapper, then the library.
class LoadedModule {
public:
    explicit LoadedModule(const char* name)
    {
        const std::string path = std::string(VELKARI_TEST_PLUGIN_DIR) + "/" + name + ".so";
        m_hModule = LoadLibrary(path.c_str());
        if (!m_hModule)
            return;
        auto version = reinterpret_cast<GET_API_VERSION_PROC>(GetProcAddress(m_hModule, "getAPIVersion"));
        auto create = reinterpret_cast<CREATE_OBJECT_PROC>(GetProcAddress(m_hModule, "createObject"));
        if (!version || !create)
            return;
        m_nVersion = version();
        if (m_nVersion != 61)
            return;
        m_pModule = new CUserDSPFilter;
        m_pModule->setPlugIn(create());
        m_pModule->m_hParentDLL = m_hModule;
        m_pModule->destroyControls();
        m_pModule->createControls();
        m_pModule->initFilter(8192);
        m_pModule->m_nChannels = 2;
        m_pModule->m_nSampleRate = 48000;
        m_pModule->m_nBitDepth = 24;
        m_pModule->prepareForPlay();
    }
    ~LoadedModule()
    {
        if (m_pModule) {
            m_pModule->deletePlugIn();
            delete m_pModule;
        }
        if (m_hModule)
            FreeLibrary(m_hModule);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    CUserDSPFilter* module() const { return m_pModule; }
    int version() const { return m_nVersion; }

private:
    HMODULE m_hModule = nullptr;
    CUserDSPFilter* m_pModule = nullptr;
    int m_nVersion = 0;
};

const char* const kGainModules[] = {"VelkariTestGain", "VelkariTestGainInterleaved", "VelkariTestGainChannels"};

std::vector<float> material(size_t samples, float scale)
{
    std::vector<float> out(samples);
    for (size_t i = 0; i < samples; ++i)
        out[i] = scale * std::sin(0.21f * static_cast<float>(i)) * (i % 2 ? 0.5f : 1.0f);
    return out;
}

TEST(PlugInWrapperTest, GainModulesLoadAndGiveTheirFormatAndControls)
{
    for (const char* name : kGainModules) {
        SCOPED_TRACE(name);
        LoadedModule loaded(name);
        ASSERT_EQ(loaded.version(), 61);
        ASSERT_NE(loaded.module(), nullptr);
        CUserDSPFilter& module = *loaded.module();
        EXPECT_EQ(module.m_sFilterName, name);
        EXPECT_TRUE(module.m_bInitialized);

        CPlugIn* plugIn = module.getPlugIn();
        EXPECT_EQ(plugIn->m_nSampleRate, 48000);
        EXPECT_EQ(plugIn->m_nBitDepth, 24);
        EXPECT_EQ(plugIn->m_nNumChannels, 2);
        EXPECT_EQ(plugIn->getUserVariable(2), 1.0f);      // prepareForPlay calls
        EXPECT_EQ(plugIn->getUserVariable(3), 48000.0f);  // the rate it saw there

        ASSERT_EQ(module.m_Controls.GetCount(), 2);
        EXPECT_EQ(module.getControlByID(0)->m_sControlName, "Gain");
        EXPECT_EQ(module.getControlByID(0)->m_sValueText, "1.00");
        EXPECT_EQ(module.getControlByID(1)->m_sEnumeratedList, "NORMAL,INVERT");
        EXPECT_EQ(module.countControlsOfType(DSP_CONTROL_RADIO_SWITCH), 1);
    }
}

TEST(PlugInWrapperTest, EveryPathOfTheGainModulesGivesThePlainLoopsResult)
{
    const std::vector<float> offline = material(2 * 256, 32768.0f);
    const std::vector<float> streamed = material(2 * 256, 1.0f);
    for (const char* name : kGainModules) {
        SCOPED_TRACE(name);
        LoadedModule loaded(name);
        ASSERT_NE(loaded.module(), nullptr);
        CUserDSPFilter& module = *loaded.module();

        // Gain 1.5 from the slider (position 192 of 0..2), polarity inverted from the radio bank.
        ASSERT_TRUE(module.getControlByID(0)->setSliderPosition(192));
        ASSERT_TRUE(module.getControlByID(1)->setPositionUnclamped(200));
        EXPECT_EQ(module.getControlByID(0)->m_sValueText, "1.50");
        EXPECT_EQ(module.getPlugIn()->getUserVariable(0), 2.0f);  // userInterfaceChange calls
        EXPECT_EQ(module.getPlugIn()->getUserVariable(1), 1.0f);  // the last id

        std::vector<float> in = offline, out(offline.size());
        ASSERT_TRUE(module.processBuffer(in.data(), out.data(), 2, static_cast<UINT>(in.size()), 0));
        EXPECT_EQ(in, offline);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_FLOAT_EQ(out[i], offline[i] * -1.5f) << "offline sample " << i;

        in = streamed;
        ASSERT_TRUE(module.processWithSidechain(in.data(), out.data(), 2, 2, static_cast<UINT>(in.size()),
                                                static_cast<UINT>(in.size()), nullptr, 0, false));
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_FLOAT_EQ(out[i], streamed[i] * -1.5f) << "streamed sample " << i;
    }
}

TEST(PlugInWrapperTest, OutputOnlySynthPlaysThroughTheWrapper)
{
    LoadedModule loaded("VelkariTestSynth");
    ASSERT_NE(loaded.module(), nullptr);
    CPlugIn* plugIn = loaded.module()->getPlugIn();
    EXPECT_TRUE(plugIn->m_bOutputOnlyPlugIn);

    std::vector<float> silence(512, 0.0f), out(512, 0.0f);
    ASSERT_TRUE(loaded.module()->processWithSidechain(silence.data(), out.data(), 2, 2, 512, 512, nullptr, 0, false));
    float quiet = 0.0f;
    for (float x : out)
        quiet = std::max(quiet, std::fabs(x));
    EXPECT_EQ(quiet, 0.0f);

    plugIn->noteOnReceived(0, 69, 100);
    ASSERT_TRUE(loaded.module()->processWithSidechain(silence.data(), out.data(), 2, 2, 512, 512, nullptr, 0, false));
    float peak = 0.0f;
    for (float x : out)
        peak = std::max(peak, std::fabs(x));
    EXPECT_GT(peak, 0.01f);
    EXPECT_LE(peak, 1.0f);
}

}  // namespace
