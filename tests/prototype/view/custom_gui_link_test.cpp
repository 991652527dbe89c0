// CCustomGUILink: the prototype view's hold on a plug-in's template GUI,
// with a maker and services that stand in for the template GUI.
#include "prototype/view/custom_gui_link.h"

#include "stand_in_template_gui.h"

#include "../../platform/ui/ui_test_support.h"
#include "audio/host/plugin_guard.h"
#include "audio/plugin/plugin.h"
#include "platform/prompt.h"
#include "platform/ui/dialog.h"
#include "resources/dialog_template.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

class CJoystickPlugIn : public CPlugIn {
public:
    std::vector<std::vector<float>> heard;
    int initialised = 0;
    bool bThrow = false;
    bool handleJoystickChange(float a, float b, float c, float d, float x, float y) override
    {
        if (bThrow)
            throw std::runtime_error("no joystick");
        heard.push_back({a, b, c, d, x, y});
        return true;
    }
    bool initAfterCreate() override
    {
        if (bThrow)
            throw std::runtime_error("no start");
        ++initialised;
        return true;
    }
};

class CustomGUILinkTest : public UiTest {
protected:
    CStandInMaker maker;
    CJoystickPlugIn plugIn;
    CLonePlugInCalls calls{"Joystick"};
    CCustomGUILink link;
    void SetUp() override
    {
        UiTest::SetUp();
        CCustomGUILink::setMaker(&maker);
        plugIn.m_nGUIType = 68;
        plugIn.m_JS_XCtrl.bMIDIControl = true;
    }
    void TearDown() override
    {
        link.destroyDialog();
        CCustomGUILink::setMaker(nullptr);
    }
};

TEST_F(CustomGUILinkTest, ATemplateGUIIsMadeOnlyForGUIType68)
{
    plugIn.m_nGUIType = -1;
    link.createTemplateGUI(&plugIn, &calls, 0);
    EXPECT_EQ(link.m_pPlugIn, &plugIn) << "remembered";
    EXPECT_EQ(link.m_pGUIDialog, nullptr);
    EXPECT_EQ(maker.made, 0);
    link.closeDialog();  // nothing to close

    plugIn.m_nGUIType = 68;
    link.m_hOpener = reinterpret_cast<HWND>(0x1234);
    link.createTemplateGUI(&plugIn, &calls, 0);
    ASSERT_NE(link.m_pGUIDialog, nullptr);
    EXPECT_EQ(link.m_pGUIWnd, link.m_pGUIDialog);
    EXPECT_EQ(link.m_pGUIServices, &maker.services);
    EXPECT_EQ(plugIn.m_hParentWnd, link.m_pGUIDialog->GetSafeHwnd());
    EXPECT_EQ(plugIn.initialised, 1);
    EXPECT_EQ(maker.opener, reinterpret_cast<HWND>(0x1234));
    EXPECT_EQ(maker.calls, &calls) << "the GUI calls the plug-in through the same guard";
    // Made again: the old dialog goes first.
    link.createTemplateGUI(&plugIn, &calls, 0);
    EXPECT_EQ(maker.made, 2);
    link.closeDialog();
    EXPECT_EQ(link.m_pGUIDialog, nullptr);
    EXPECT_EQ(link.m_pGUIWnd, nullptr);
}

TEST_F(CustomGUILinkTest, FitAndShowShowsOnlyATemplateWithVisibleGroups)
{
    link.createTemplateGUI(&plugIn, &calls, 0);
    maker.services.visible = false;
    link.fitAndShow();
    EXPECT_FALSE(link.isWindowVisible());
    EXPECT_EQ(maker.services.fits, 0);
    maker.services.visible = true;
    link.fitAndShow();
    EXPECT_TRUE(link.isWindowVisible());
    EXPECT_EQ(maker.services.fits, 1);
    link.hideWindow();
    EXPECT_FALSE(link.isWindowVisible());
}

TEST_F(CustomGUILinkTest, JoystickMIDIReachesTheTemplateAndThePlugInOnlyWhenBound)
{
    // No dialog: nothing.
    link.m_pPlugIn = &plugIn;
    link.m_pCalls = &calls;
    link.forwardJoystickMIDI(0, 0xB0, 16, 100);
    EXPECT_TRUE(plugIn.heard.empty());
    link.createTemplateGUI(&plugIn, &calls, 0);
    const struct {
        int channel, status, controller;
        bool heard;
    } rows[] = {
        {0, 0xB0, 16, true},   // the X axis's binding
        {1, 0xB0, 16, false},  // another channel
        {0, 0x90, 16, false},  // another status
        {0, 0xB0, 17, false},  // another controller (Y is not bound)
    };
    for (const auto& r : rows) {
        plugIn.heard.clear();
        maker.services.x.clear();
        link.forwardJoystickMIDI(r.channel, r.status, r.controller, 100);
        EXPECT_EQ(plugIn.heard.size(), r.heard ? 1u : 0u) << r.channel << " " << r.status << " " << r.controller;
        EXPECT_EQ(maker.services.x.size(), r.heard ? 1u : 0u);
    }
    link.forwardJoystickMIDI(0, 0xB0, 16, 100);
    EXPECT_EQ(maker.services.x.back(), 100);
    EXPECT_EQ(plugIn.heard.back(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}));
    EXPECT_TRUE(maker.services.y.empty());
}

TEST_F(CustomGUILinkTest, APlugInThatThrowsIsCaughtByTheGuardAndCalledNoMore)
{
    plugIn.bThrow = true;
    link.createTemplateGUI(&plugIn, &calls, 0);
    ASSERT_NE(link.m_pGUIDialog, nullptr) << "the dialog stands; the plug-in is stopped";
    EXPECT_STREQ(calls.fault().szEntry, "initAfterCreate");
    EXPECT_STREQ(calls.fault().szReason, "no start");
    plugIn.bThrow = false;
    link.forwardJoystickMIDI(0, 0xB0, 16, 100);
    EXPECT_EQ(maker.services.x.size(), 1u) << "the template's joystick still moves";
    EXPECT_TRUE(plugIn.heard.empty()) << "a stopped plug-in is not called";
}

TEST_F(CustomGUILinkTest, ATemplateLargerThanAGUIMayBeStaysHiddenWithAMessage)
{
    ScopedPromptResponder prompts;
    plugIn.m_PlugInName = const_cast<char*>("Wide");
    link.createTemplateGUI(&plugIn, &calls, 0);
    const struct {
        int width, height;
        bool shown;
    } rows[] = {
        {1 << 30, 200, false}, {300, INT_MAX, false}, {300, -1, false}, {0, 200, false},
        {16385, 100, false},   {300, 200, true},
    };
    for (const auto& r : rows) {
        link.hideWindow();
        prompts.clear();
        maker.services.width = r.width;
        maker.services.height = r.height;
        link.fitAndShow();
        EXPECT_EQ(link.isWindowVisible(), r.shown) << r.width << " x " << r.height;
        ASSERT_EQ(prompts.prompts().size(), r.shown ? 0u : 1u);
        if (!r.shown) {
            EXPECT_EQ(prompts.prompts()[0].text.str(), "The Plug-In \"Wide\" reports a GUI of " + std::to_string(r.width) +
                                                           " x " + std::to_string(r.height) +
                                                           " pixels; Velkari shows GUIs of 1 to 16384 pixels each way.");
        }
    }
}

}  // namespace
}  // namespace velkari::test
