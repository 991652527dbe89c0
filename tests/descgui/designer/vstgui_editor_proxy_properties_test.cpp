// The facade's doors to templates and property records: nothing read or
// written without an editor; with one, each door reaches the editor
// operation that serves it (both button kinds one, both switch kinds one,
// a group read and written whole).
#include "../runtime/editor_place_fixture.h"

#include "descgui/designer/vstgui_editor_proxy.h"
#include "descgui/runtime/vkri_editor.h"

#include <functional>

namespace velkari::test {
namespace {

using VSTGUI::CView;
using VSTGUI::CViewContainer;

class EditorProxyPropertiesTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 760, 340), nullptr, 0));
    }
    void TearDown() override
    {
        proxy.close();
        m_host.DestroyWindow();
        UiTest::TearDown();
    }
    void openDefault()
    {
        const std::string text = readFile(defaultDescription());
        ASSERT_TRUE(proxy.open(m_host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), true, 760, 340, 0, 0,
                               &plugIn, nullptr, nullptr));
    }

    std::string attribute(const CView* view, const char* name) const
    {
        return proxy.editor()->getViewNode(view).attribute(name).value();
    }

    CWnd m_host;
    CPlugIn plugIn;
    CVSTGUIEditorProxy proxy;
};

TEST_F(EditorProxyPropertiesTest, WithoutAnEditorNothingIsReadOrWritten)
{
    CView loose(VSTGUI::CRect(0, 0, 1, 1));
    descgui::TemplateRecord r;
    r.knob.bitmap = "kept";
    r.frame.origin = "1, 2";
    r.valueBox.title = "kept";
    r.assignButtons[0].bitmap = "kept";
    r.meter.ledCount = "7";
    r.joystick.origin = "3, 4";
    r.verticalSwitch.bitmap = "kept";
    r.groupLabel.title = "kept";
    const std::function<bool()> kCalls[] = {
        [&] { return proxy.getKnobProperties(&loose, r.knob); },
        [&] { return proxy.getSliderProperties(&loose, r.slider); },
        [&] { return proxy.getTextEditProperties(&loose, r.valueBox); },
        [&] { return proxy.getOptionMenuProperties(&loose, r.valueBox); },
        [&] { return proxy.getKickButtonProperties(&loose, r.assignButtons[0]); },
        [&] { return proxy.getOnOffButtonProperties(&loose, r.assignButtons[0]); },
        [&] { return proxy.getMeterProperties(&loose, r.meter); },
        [&] { return proxy.getXYPadProperties(&loose, r.joystick); },
        [&] { return proxy.getVerticalSwitchProperties(&loose, r.verticalSwitch); },
        [&] { return proxy.getHorizontalSwitchProperties(&loose, r.verticalSwitch); },
        [&] { return proxy.getViewContainerProperties(&loose, r.frame); },
        [&] { return proxy.getSwitchViewProperties(&loose, r.frame); },
        [&] { return proxy.getUserViewProperties(&loose, r.frame); },
        [&] { return proxy.getControlProperties(&loose, r); },
        [&] { return proxy.applyControlProperties(&loose, r); },
        [&] { return proxy.applyViewContainerProperties(&loose, r.frame, true); },
        [&] { return proxy.applySwitchViewProperties(&loose, r.frame, true); },
        [&] { return proxy.applyUserViewProperties(&loose, r.frame); },
        [&] { return proxy.applyXYPadProperties(&loose, r.joystick); },
        [&] { return proxy.setMeterBitmaps(&loose, r.meter); },
        [&] { return proxy.addRadioButtonLabel(&loose, 3, r.groupLabel); },
        [&] { return proxy.hasTemplate("Editor"); },
        [&] { return proxy.instantiateTemplateInto(nullptr, "Editor"); },
    };
    for (std::size_t i = 0; i < std::size(kCalls); ++i)
        EXPECT_FALSE(kCalls[i]()) << "call " << i;
    proxy.applyTextEditProperties(&loose, r.valueBox);
    proxy.setKnobBitmap(&loose, r.knob);
    proxy.setSliderBitmaps(&loose, r.slider);
    proxy.setKickButtonBitmap(&loose, r.assignButtons[0]);
    proxy.setOnOffButtonBitmap(&loose, r.assignButtons[0]);
    proxy.setVerticalSwitchBitmap(&loose, r.verticalSwitch);
    proxy.setHorizontalSwitchBitmap(&loose, r.verticalSwitch);
    proxy.removeRadioButtonLabel(&loose, r.groupLabel);
    EXPECT_EQ(r.knob.bitmap, "kept");
    EXPECT_EQ(r.frame.origin, "1, 2");
    EXPECT_EQ(r.valueBox.title, "kept");
    EXPECT_EQ(r.assignButtons[0].bitmap, "kept");
    EXPECT_EQ(r.meter.ledCount, "7");
    EXPECT_EQ(r.joystick.origin, "3, 4");
    EXPECT_EQ(r.verticalSwitch.bitmap, "kept");
    EXPECT_EQ(r.groupLabel.title, "kept");
    std::vector<std::string> names{"kept"};
    EXPECT_FALSE(proxy.getTemplateNames(&names, ""));
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
}

TEST_F(EditorProxyPropertiesTest, BothButtonKindsAndBothSwitchKindsWriteThroughTheirSharedOperation)
{
    openDefault();
    CView* kick = proxy.createKickButton("kb", false);
    CView* onOff = proxy.createOnOffButton("oob", false);
    CView* vertical = proxy.createVerticalSwitch("vswc", false);
    CView* horizontal = proxy.createHorizontalSwitch("hswc", false);
    ASSERT_TRUE(kick && onOff && vertical && horizontal);

    struct ButtonCase {
        CView* view;
        std::function<bool(descgui::ButtonRecord&)> read;
        std::function<void(descgui::ButtonRecord&)> write;
    };
    const ButtonCase kButtons[] = {
        {kick, [&](auto& r) { return proxy.getKickButtonProperties(kick, r); },
         [&](auto& r) { proxy.setKickButtonBitmap(kick, r); }},
        {onOff, [&](auto& r) { return proxy.getOnOffButtonProperties(onOff, r); },
         [&](auto& r) { proxy.setOnOffButtonBitmap(onOff, r); }},
    };
    for (const ButtonCase& c : kButtons) {
        descgui::ButtonRecord r;
        ASSERT_TRUE(c.read(r));
        r.origin = "40, 50";
        r.controlTag = "Gain";
        c.write(r);
        EXPECT_EQ(attribute(c.view, "origin"), "40, 50");
        EXPECT_EQ(attribute(c.view, "control-tag"), "Gain");
    }

    struct SwitchCase {
        CView* view;
        std::function<bool(descgui::SwitchRecord&)> read;
        std::function<void(descgui::SwitchRecord&)> write;
    };
    const SwitchCase kSwitches[] = {
        {vertical, [&](auto& r) { return proxy.getVerticalSwitchProperties(vertical, r); },
         [&](auto& r) { proxy.setVerticalSwitchBitmap(vertical, r); }},
        {horizontal, [&](auto& r) { return proxy.getHorizontalSwitchProperties(horizontal, r); },
         [&](auto& r) { proxy.setHorizontalSwitchBitmap(horizontal, r); }},
    };
    for (const SwitchCase& c : kSwitches) {
        descgui::SwitchRecord r;
        ASSERT_TRUE(c.read(r));
        r.origin = "60, 70";
        r.controlTag = "Mode";
        c.write(r);
        EXPECT_EQ(attribute(c.view, "origin"), "60, 70");
        EXPECT_EQ(attribute(c.view, "control-tag"), "Mode");
    }

    // A read through the wrong kind's door finds nothing and leaves the record.
    descgui::ButtonRecord wrong;
    wrong.bitmap = "kept";
    EXPECT_FALSE(proxy.getKickButtonProperties(vertical, wrong));
    EXPECT_EQ(wrong.bitmap, "kept");
}

TEST_F(EditorProxyPropertiesTest, AGroupIsReadAndWrittenWholeAndItsTemplateIsListed)
{
    openDefault();
    const std::string name = proxy.uniqueKnobGroupName();
    CViewContainer* group = proxy.createKnobGroup(name, 0, false);
    ASSERT_NE(group, nullptr);

    descgui::TemplateRecord r;
    r.kind = 0;
    ASSERT_TRUE(proxy.getControlProperties(group, r));
    EXPECT_EQ(r.groupLabel.title, "Control Name");
    EXPECT_EQ(r.knob.bitmap, "sslblue");
    r.groupLabel.title = "Drive";
    ASSERT_TRUE(proxy.applyControlProperties(group, r));

    descgui::TemplateRecord again;
    again.kind = 0;
    ASSERT_TRUE(proxy.getControlProperties(group, again));
    EXPECT_EQ(again.groupLabel.title, "Drive");

    EXPECT_TRUE(proxy.hasTemplate(name));
    EXPECT_FALSE(proxy.hasTemplate(name + " nowhere"));
    std::vector<std::string> names;
    ASSERT_TRUE(proxy.getTemplateNames(&names, ""));
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
    names.clear();
    ASSERT_TRUE(proxy.getTemplateNames(&names, name));
    EXPECT_EQ(std::find(names.begin(), names.end(), name), names.end());
}

}  // namespace
}  // namespace velkari::test
