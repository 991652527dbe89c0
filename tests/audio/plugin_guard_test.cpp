// Calls into plug-in code under guard: an exception a plug-in lets out of a
// processing entry, a control change or prepareForPlay faults that plug-in
// (silence out, no further calls), is described with its entry point and
// text, and reaches the program's fault listener once; the exports of a
// module are guarded the same way, and a control list longer than a plug-in
// may have is neither walked to its end nor built.
#include "audio/host/plugin_guard.h"
#include "audio/host/plugin_loader.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "hostile_plugin_env.h"
#include "test_plugin_module.h"
#include "plugins/test_plugin_controls.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Path { frame, interleaved, channels };

// Passes its input through; throws out of the entry named, with a
// std::runtime_error made in advance (copying it allocates nothing) or an int.
class ThrowingPlugIn : public CPlugIn {
public:
    ThrowingPlugIn(Path path, std::string entry, bool bInt = false) : m_Entry(std::move(entry)), m_bInt(bInt)
    {
        m_PlugInName = const_cast<char*>("Thrower");
        m_bWantInterleavedBuffer = path == Path::interleaved;
        m_bWantChannelBuffers = path == Path::channels;
    }
    void maybeThrow(const char* pEntry)
    {
        ++calls;
        if (m_Entry != pEntry)
            return;
        if (m_bInt)
            throw 7;
        static const std::runtime_error s_Error("the test says no");
        throw s_Error;
    }
    bool prepareForPlay() override
    {
        maybeThrow("prepareForPlay");
        return true;
    }
    bool userInterfaceChange(int) override
    {
        maybeThrow("userInterfaceChange");
        return true;
    }
    bool setSidechainInfo(SIDECHAIN_INFO*) override
    {
        maybeThrow("setSidechainInfo");
        return true;
    }
    bool processAudioFrame(float* pIn, float* pOut, UINT uIn, UINT uOut) override
    {
        maybeThrow("processAudioFrame");
        for (UINT c = 0; c < uOut; ++c)
            pOut[c] = pIn[c < uIn ? c : 0];
        return true;
    }
    bool processInterleavedBuffer(float* pIn, float* pOut, UINT, UINT, UINT uSamples) override
    {
        maybeThrow("processInterleavedBuffer");
        for (UINT i = 0; i < uSamples; ++i)
            pOut[i] = pIn[i];
        return true;
    }
    bool processChannelBuffers(float** ppIn, float** ppOut, UINT uChannels, UINT uFrames) override
    {
        maybeThrow("processChannelBuffers");
        for (UINT c = 0; c < uChannels; ++c)
            for (UINT f = 0; f < uFrames; ++f)
                ppOut[c][f] = ppIn[c][f];
        return true;
    }

    int calls = 0;

private:
    std::string m_Entry;
    bool m_bInt;
};

// Counts what the program's fault listener is told.
struct CountingListener : IPlugInFaultListener {
    CountingListener() { setPlugInFaultListener(this); }
    ~CountingListener() override { clearPlugInFaultListener(this); }
    void plugInFaulted(CDSPFilter* pModule) override { faulted.push_back(pModule); }
    std::vector<CDSPFilter*> faulted;
};

struct ThrowCase {
    Path path;
    const char* entry;
    bool bInt;
    bool bSidechain;
};

TEST(PlugInGuardTest, AThrowWhileProcessingFaultsThePlugInAndSilencesIt)
{
    const ThrowCase cases[] = {
        {Path::frame, "processAudioFrame", false, false},
        {Path::frame, "processAudioFrame", true, false},
        {Path::interleaved, "processInterleavedBuffer", false, false},
        {Path::channels, "processChannelBuffers", true, false},
        {Path::frame, "setSidechainInfo", false, true},
        {Path::interleaved, "setSidechainInfo", false, true},
        {Path::channels, "setSidechainInfo", false, true},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + (c.bInt ? " (int)" : "") + " on path " +
                     std::to_string(static_cast<int>(c.path)));
        CountingListener listener;
        ThrowingPlugIn plugIn(c.path, c.entry, c.bInt);
        CUserDSPFilter wrapper;
        wrapper.setPlugIn(&plugIn);

        std::vector<float> in(128, 0.5f), out(128, 9.0f), sidechain(128, 0.25f);
        EXPECT_FALSE(wrapper.processWithSidechain(in.data(), out.data(), 2, 2, 128, 0,
                                                  c.bSidechain ? sidechain.data() : nullptr, c.bSidechain ? 2 : 0,
                                                  true));
        EXPECT_EQ(out, std::vector<float>(128, 0.0f)) << "the block is silence";
        ASSERT_TRUE(wrapper.isPlugInFaulted());
        EXPECT_EQ(listener.faulted, std::vector<CDSPFilter*>{&wrapper}) << "told once, of this module";
        const CPlugInFault& fault = wrapper.getPlugInFault();
        EXPECT_STREQ(fault.szPlugIn, "Thrower");
        EXPECT_EQ(fault.describe(), CString(c.entry) + (c.bInt ? " threw an exception that is no std::exception"
                                                               : " threw an exception: the test says no"));

        // No further call reaches it, on any path, offline processing included.
        const int nCalls = plugIn.calls;
        out.assign(128, 9.0f);
        EXPECT_FALSE(wrapper.processWithSidechain(in.data(), out.data(), 2, 2, 128, 0, nullptr, 0, false));
        EXPECT_FALSE(wrapper.processBuffer(in.data(), out.data(), 2, 128, 0));
        EXPECT_EQ(out, std::vector<float>(128, 0.0f));
        EXPECT_TRUE(wrapper.prepareForPlay());
        EXPECT_EQ(plugIn.calls, nCalls);
        EXPECT_EQ(listener.faulted.size(), 1u);

        // Another object starts without the fault.
        ThrowingPlugIn healthy(c.path, "none");
        wrapper.setPlugIn(&healthy);
        EXPECT_FALSE(wrapper.isPlugInFaulted());
        EXPECT_TRUE(wrapper.processWithSidechain(in.data(), out.data(), 2, 2, 128, 0, nullptr, 0, false));
        EXPECT_EQ(out, in);
    }
}

TEST(PlugInGuardTest, ControlChangesAndPrepareForPlayAreGuardedToo)
{
    for (const char* entry : {"userInterfaceChange", "prepareForPlay"}) {
        SCOPED_TRACE(entry);
        CountingListener listener;
        ThrowingPlugIn plugIn(Path::frame, entry);
        float fLevel = 0.0f;
        plugIn.m_UIControlList.append(velkari_test_plugin::floatSlider(3, "Level", nullptr, &fLevel, 0.0f, 1.0f, 0.5f));
        CUserDSPFilter wrapper;
        wrapper.setPlugIn(&plugIn);
        wrapper.createControls();

        EXPECT_TRUE(wrapper.setControlValue(3, 256));
        EXPECT_EQ(fLevel, 1.0f) << "the control is set whatever the plug-in does";
        EXPECT_TRUE(wrapper.setControlText(3, "0.25", false));
        EXPECT_TRUE(wrapper.notifyControlChange(3));
        EXPECT_TRUE(wrapper.prepareForPlay());
        ASSERT_TRUE(wrapper.isPlugInFaulted());
        EXPECT_EQ(CString(wrapper.getPlugInFault().szEntry), entry);
        EXPECT_EQ(listener.faulted.size(), 1u) << "the first throw faults it; later calls do not reach it";
    }
}

TEST(PlugInGuardTest, TheExportsOfAModuleAreCalledUnderGuard)
{
    struct Case {
        const char* entry;
        bool bInt;
    };
    for (const Case& c : {Case{"createObject", false}, Case{"getAPIVersion", false}, Case{"getAPIVersion", true}}) {
        SCOPED_TRACE(c.entry);
        velkari::test::ScopedPlugInThrow thrower(c.entry, 0, c.bInt);
        HMODULE hModule = LoadLibrary(velkari::test::testPlugInPath("VelkariTestThrow").c_str());
        ASSERT_NE(hModule, nullptr);
        const PlugInExports exports = getPlugInExports(hModule);
        CPlugInFault versionFault, createFault;
        const bool bCurrent = exports.hasCurrentVersion(&versionFault);
        CPlugIn* pPlugIn = exports.createObject(createFault);
        const CPlugInFault& fault = std::string(c.entry) == "createObject" ? createFault : versionFault;
        EXPECT_EQ(bCurrent, std::string(c.entry) == "createObject");
        EXPECT_EQ(pPlugIn == nullptr, std::string(c.entry) == "createObject");
        ASSERT_TRUE(fault.isSet());
        EXPECT_EQ(fault.describe().str(), c.bInt ? std::string(c.entry) + " threw an exception that is no std::exception"
                                                 : velkari::test::thrownReason(c.entry));
        EXPECT_EQ(getPlugInFaultLoadText(fault).str(),
                  std::string("Could not create the Plug In object.\n\n") + fault.describe().str());
        delete pPlugIn;
        EXPECT_TRUE(releasePlugInModule(hModule));
    }
}

TEST(PlugInGuardTest, AControlListLongerThanAPlugInMayHaveIsNeitherCountedToItsEndNorBuilt)
{
    constexpr UINT kRecords = kMaxPlugInControls + 500;
    CPlugIn plugIn;
    float fLevel = 0.0f;
    for (UINT id = kRecords; id-- > 0;)
        plugIn.m_UIControlList.prepend(velkari_test_plugin::floatSlider(id, "Level", nullptr, &fLevel, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(countPlugInControls(&plugIn), kMaxPlugInControls + 1) << "the count stops past the limit";
    EXPECT_FALSE(hasAcceptableControlCount(&plugIn));
    EXPECT_EQ(countPlugInControls(&plugIn, 5000), static_cast<int>(kRecords));

    CUserDSPFilter wrapper;
    wrapper.setPlugIn(&plugIn);
    wrapper.createControls();
    ASSERT_EQ(wrapper.m_Controls.GetCount(), kMaxPlugInControls);
    int expected = 0;
    for (POSITION pos = wrapper.m_Controls.GetHeadPosition(); pos; ++expected)
        ASSERT_EQ(static_cast<int>(wrapper.m_Controls.GetNext(pos)->m_uControlId), expected) << "list order";
    EXPECT_NE(wrapper.findUICtrlByID(kMaxPlugInControls - 1), nullptr);
    EXPECT_EQ(wrapper.findUICtrlByID(kMaxPlugInControls), nullptr) << "records past the limit are not looked at";
    wrapper.destroyControls();
    wrapper.setPlugIn(nullptr);

    CPlugIn fits;
    for (int id = 0; id < kMaxPlugInControls; ++id)
        fits.m_UIControlList.append(velkari_test_plugin::floatSlider(static_cast<UINT>(id), "L", nullptr, &fLevel, 0, 1, 0));
    EXPECT_TRUE(hasAcceptableControlCount(&fits));
    EXPECT_EQ(getTooManyControlsText(),
              "This Plug-In declares more than 1024 controls; Velkari accepts at most 1024 controls per Plug-In.");
}

TEST(PlugInGuardTest, AHundredThousandControlsAreMadeAndDeletedOneStepEach)
{
    // The plug-in makes its list with prepend; deleting it walks the list
    // once (it used to take a walk from the head for every record, which
    // for this list does not end in any time a test allows).
    velkari::test::TestPlugInModule many("VelkariTestManyControls");
    ASSERT_NE(many.get(), nullptr);
    EXPECT_EQ(countPlugInControls(many.get(), 200000), 100000);
    int n = 0;
    UINT lastId = 0;
    for (const CUICtrl* p = many->m_UIControlList.first(); p; p = many->m_UIControlList.next(p), ++n)
        lastId = p->uControlId;
    EXPECT_EQ(n, 100000);
    EXPECT_EQ(lastId, 99999u);
    // The object goes with the module object at the end of the scope.
}

}  // namespace
