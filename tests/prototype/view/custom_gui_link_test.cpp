// CCustomGUILink: the prototype view's hold on a plug-in's template GUI,
// with a maker and services that stand in for the template GUI.
#include "prototype/view/custom_gui_link.h"

#include "../../platform/ui/ui_test_support.h"
#include "audio/plugin/plugin.h"
#include "platform/ui/dialog.h"
#include "resources/dialog_template.h"

#include <gtest/gtest.h>

#include <vector>

namespace velkari::test {
namespace {

inline const DialogItemTemplate kNoItems[] = {{"STATIC", -1, "", 0, 0, 0, 10, 10}};
inline const DialogTemplate kStandInDialog = {64999, "", 0, 0, 200, 100, WS_POPUP | WS_CAPTION, "MS Shell Dlg", 8,
                                              kNoItems, 1};

class CStandInServices : public CCustomGUIServices {
public:
    std::vector<int> x, y;
    bool visible = true;
    int fits = 0;
    void setJoystickMidiX(int n) override { x.push_back(n); }
    void setJoystickMidiY(int n) override { y.push_back(n); }
    int getJoystickMix(float* a, float* b, float* c, float* d, float* px, float* py) const override
    {
        *a = 0.1f, *b = 0.2f, *c = 0.3f, *d = 0.4f, *px = 0.5f, *py = 0.6f;
        return 1;
    }
    bool hasVisibleGroups() const override { return visible; }
    bool fitWindowToGroups(int*, int*, int, int, int, bool bMove) override
    {
        fits += bMove ? 1 : 0;
        return true;
    }
};

class CStandInMaker : public CCustomGUIMaker {
public:
    CStandInServices services;
    int made = 0;
    HWND opener = nullptr;
    CDialog* makeTemplateGUI(CPlugIn*, int, HWND hOpener, CCustomGUIServices** pp) override
    {
        ++made;
        opener = hOpener;
        auto* d = new CDialog;
        if (!d->CreateIndirect(kStandInDialog, nullptr)) {
            delete d;
            return nullptr;
        }
        *pp = &services;
        return d;
    }
};

class CJoystickPlugIn : public CPlugIn {
public:
    std::vector<std::vector<float>> heard;
    int initialised = 0;
    bool handleJoystickChange(float a, float b, float c, float d, float x, float y) override
    {
        heard.push_back({a, b, c, d, x, y});
        return true;
    }
    bool initAfterCreate() override
    {
        ++initialised;
        return true;
    }
};

class CustomGUILinkTest : public UiTest {
protected:
    CStandInMaker maker;
    CJoystickPlugIn plugIn;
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
    link.createTemplateGUI(&plugIn, 0);
    EXPECT_EQ(link.m_pPlugIn, &plugIn) << "remembered";
    EXPECT_EQ(link.m_pGUIDialog, nullptr);
    EXPECT_EQ(maker.made, 0);
    link.closeDialog();  // nothing to close

    plugIn.m_nGUIType = 68;
    link.m_hOpener = reinterpret_cast<HWND>(0x1234);
    link.createTemplateGUI(&plugIn, 0);
    ASSERT_NE(link.m_pGUIDialog, nullptr);
    EXPECT_EQ(link.m_pGUIWnd, link.m_pGUIDialog);
    EXPECT_EQ(link.m_pGUIServices, &maker.services);
    EXPECT_EQ(plugIn.m_hParentWnd, link.m_pGUIDialog->GetSafeHwnd());
    EXPECT_EQ(plugIn.initialised, 1);
    EXPECT_EQ(maker.opener, reinterpret_cast<HWND>(0x1234));
    // Made again: the old dialog goes first.
    link.createTemplateGUI(&plugIn, 0);
    EXPECT_EQ(maker.made, 2);
    link.closeDialog();
    EXPECT_EQ(link.m_pGUIDialog, nullptr);
    EXPECT_EQ(link.m_pGUIWnd, nullptr);
}

TEST_F(CustomGUILinkTest, FitAndShowShowsOnlyATemplateWithVisibleGroups)
{
    link.createTemplateGUI(&plugIn, 0);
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
    link.forwardJoystickMIDI(0, 0xB0, 16, 100);
    EXPECT_TRUE(plugIn.heard.empty());
    link.createTemplateGUI(&plugIn, 0);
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

}  // namespace
}  // namespace velkari::test
