// The control creators: each attribute of an element reaches its setter,
// tags resolve through the control-tags, and the variants (meter looks,
// kick-button modes, slider and knob switch views, joystick pads) follow
// their names.
#include "descgui_test_support.h"

#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

using namespace VSTGUI;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::attr;
using velkari::test::description;

const std::string kTags = "<control-tag name=\"Gain\" tag=\"7\"/><control-tag name=\"NoNumber\"/>"
                          "<control-tag name=\"JOYSTICK\" tag=\"32775\"/><control-tag name=\"JOYSTICK_X\" tag=\"32773\"/>"
                          "<control-tag name=\"Sixteen\" tag=\"16\"/><control-tag name=\"Seventeen\" tag=\"17\"/>";
const std::string kColors = "<color name=\"mine\" rgba=\"#10203040\"/>";
const std::string kFonts = "<font name=\"big\" font-name=\"Arial\" size=\"18\" bold=\"true\"/>";

class ControlCreatorsTest : public velkari::test::EditorTest {
protected:
    // Loads a description whose Editor holds the one element given.
    pugi::xml_node element(const std::string& view)
    {
        EXPECT_TRUE(load(description(kFonts, kColors, "", "", kTags, "<template name=\"Editor\">" + view + "</template>")));
        return doc().childViewAt(doc().findTemplate("Editor"), 0);
    }
    // The view, placed in the frame (which owns it from then on).
    template <class View>
    View* place(CView* view)
    {
        frame->addView(view);
        auto* v = dynamic_cast<View*>(view);
        EXPECT_NE(v, nullptr);
        return v;
    }
    static int32 kind(const CView* v) { return descgui::kindCode(v, descgui::kControlKindAttribute); }
};

TEST_F(ControlCreatorsTest, SharedTextAttributesReachTheirSetters)
{
    const pugi::xml_node e = element(
        "<view class=\"CTextEdit\" origin=\"5, 6\" size=\"70, 20\" title=\"abc\" control-tag=\"Gain\" "
        "back-color=\"mine\" font=\"big\" font-antialias=\"false\" font-color=\"~ RedCColor\" "
        "frame-color=\"~ BlueCColor\" frame-width=\"2.5\" round-rect-radius=\"4\" shadow-color=\"~ GreenCColor\" "
        "text-alignment=\"right\" text-inset=\"3, 2\" background-offset=\"1, 9\" min-value=\"-2\" max-value=\"5x\" "
        "wheel-inc-value=\"0.25\" default-value=\"1.5\" tooltip=\"Gain in dB\" immediate-text-change=\"true\" "
        "transparent=\"true\" mouse-enabled=\"false\"/>");
    auto* edit = place<CTextEdit>(editor.createTextEditFromNode(e));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getViewSize(), CRect(5, 6, 75, 26));
    EXPECT_STREQ(edit->getText(), "abc");
    EXPECT_EQ(edit->getTag(), 7);
    EXPECT_EQ(edit->getBackColor(), CColor(0x10, 0x20, 0x30, 0x40));
    ASSERT_NE(edit->getFont(), nullptr);
    EXPECT_EQ(edit->getFont()->getName(), "Arial");
    EXPECT_EQ(edit->getFont()->getSize(), 18);
    EXPECT_FALSE(edit->getAntialias());
    EXPECT_EQ(edit->getFontColor(), kRedCColor);
    EXPECT_EQ(edit->getFrameColor(), kBlueCColor);
    EXPECT_EQ(edit->getFrameWidth(), 2.5);
    EXPECT_EQ(edit->getRoundRectRadius(), 4);
    EXPECT_EQ(edit->getShadowColor(), kGreenCColor);
    EXPECT_EQ(edit->getHoriAlign(), kRightText);
    EXPECT_EQ(edit->getTextInset(), CPoint(3, 2));
    EXPECT_EQ(edit->getBackOffset(), CPoint(1, 9));
    EXPECT_EQ(edit->getMin(), -2.f);
    EXPECT_EQ(edit->getMax(), 5.f);
    EXPECT_EQ(edit->getWheelInc(), 0.25f);
    EXPECT_EQ(edit->getDefaultValue(), 1.5f);
    char tip[32] = {};
    uint32 size = 0;
    ASSERT_TRUE(edit->getAttribute(kCViewTooltipAttribute, sizeof tip, tip, size));
    EXPECT_EQ(size, std::strlen("Gain in dB") + 1);
    EXPECT_STREQ(tip, "Gain in dB");
    EXPECT_TRUE(edit->getImmediateTextChange());
    EXPECT_TRUE(edit->getTransparency());
    EXPECT_FALSE(edit->getMouseEnabled());
    EXPECT_EQ(kind(edit), 12);
    EXPECT_EQ(editor.getViewNode(edit), e);
    EXPECT_TRUE(editor.listHolds(CVkriVSTEditor::kTextEdits, edit));

    // A tag name without a number leaves the built tag; a label has no tag.
    auto* unbound = place<CTextEdit>(
        editor.createTextEditFromNode(element("<view class=\"CTextEdit\" control-tag=\"NoNumber\"/>")));
    EXPECT_EQ(unbound->getTag(), -1);
    auto* label = place<CTextLabel>(
        editor.createTextLabelFromNode(element("<view class=\"CTextLabel\" control-tag=\"Missing\"/>")));
    EXPECT_EQ(label->getTag(), 0);
    EXPECT_EQ(kind(label), 8);
    EXPECT_TRUE(editor.listHolds(CVkriVSTEditor::kTextLabels, label));
    ASSERT_NE(label->getFont(), nullptr);
    EXPECT_EQ(label->getFont(), kNormalFont);
}

TEST_F(ControlCreatorsTest, StyleAttributesSetOrClearTheirBitsAndAlignmentTakesThreeWords)
{
    const struct {
        const char* attribute;
        int32 bit;
    } styles[] = {{"style-3D-in", 128},          {"style-3D-out", 256},       {"style-no-draw", 4096},
                  {"style-no-text", 2048},       {"style-round-rect", 32768}, {"style-shadow-text", 4},
                  {"style-no-frame", 16384}};
    for (const auto& s : styles) {
        SCOPED_TRACE(s.attribute);
        auto* on = place<CTextLabel>(editor.createTextLabelFromNode(
            element(std::string("<view class=\"CTextLabel\" ") + s.attribute + "=\"true\"/>")));
        EXPECT_EQ(on->getStyle(), s.bit);
        // Only "true" sets a bit: any other text clears it.
        auto* menu = place<COptionMenu>(editor.createOptionMenuFromNode(
            element(std::string("<view class=\"COptionMenu\" menu-check-style=\"true\" ") + s.attribute +
                    "=\"TRUE\"/>"),
            nullptr));
        EXPECT_EQ(menu->getStyle(), kCheckStyle);
    }
    const struct {
        const char* text;
        CHoriTxtAlign align;
    } alignments[] = {{"left", kLeftText}, {"center", kCenterText}, {"right", kRightText}, {"Left", kCenterText}};
    for (const auto& a : alignments) {
        SCOPED_TRACE(a.text);
        auto* label = place<CTextLabel>(editor.createTextLabelFromNode(
            element(std::string("<view class=\"CTextLabel\" text-alignment=\"") + a.text + "\"/>")));
        EXPECT_EQ(label->getHoriAlign(), a.align);
    }
}

TEST_F(ControlCreatorsTest, OptionMenuTitleIsItsOnlyCurrentEntry)
{
    auto* menu = place<COptionMenu>(editor.createOptionMenuFromNode(
        element("<view class=\"COptionMenu\" title=\"SEL 1\" control-tag=\"Gain\" menu-popup-style=\"true\" "
                "default-value=\"0.5\" min-value=\"-1\" max-value=\"3\"/>"),
        nullptr));
    ASSERT_EQ(menu->getNbEntries(), 1);
    EXPECT_EQ(menu->getEntry(0)->getTitle(), "SEL 1");
    EXPECT_EQ(menu->getCurrentIndex(), 0);
    EXPECT_EQ(menu->getStyle(), kPopupStyle);
    EXPECT_EQ(menu->getTag(), 7);
    EXPECT_EQ(menu->getDefaultValue(), 0.5f);
    // The range is read; the entry then sets the maximum to the last index.
    EXPECT_EQ(menu->getMin(), -1.f);
    EXPECT_EQ(menu->getMax(), 0.f);
    EXPECT_EQ(kind(menu), 13);
    auto* separator =
        place<COptionMenu>(editor.createOptionMenuFromNode(element("<view class=\"COptionMenu\" title=\"-\"/>"), nullptr));
    ASSERT_EQ(separator->getNbEntries(), 1);
    EXPECT_TRUE(separator->getEntry(0)->isSeparator());
    auto* empty =
        place<COptionMenu>(editor.createOptionMenuFromNode(element("<view class=\"COptionMenu\"/>"), nullptr));
    EXPECT_EQ(empty->getNbEntries(), 0);
}

TEST_F(ControlCreatorsTest, SliderModeDrawStyleOrientationAndSwitchView)
{
    const struct {
        const char* mode;
        int32 expected;
    } modes[] = {{"free click", CSlider::kFreeClickMode},
                 {"touch", CSlider::kTouchMode},
                 {"relative touch", CSlider::kRelativeTouchMode},
                 {"Touch", CSlider::kFreeClickMode}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        auto* slider = place<CSlider>(editor.createSliderFromNode(
            element(std::string("<view class=\"CSlider\" size=\"100, 20\" mode=\"") + m.mode + "\"/>"), nullptr,
            nullptr));
        EXPECT_EQ(slider->getMode(), m.expected);
    }
    const struct {
        const char* attribute;
        int32 flag;
    } draws[] = {{"draw-back", 2}, {"draw-frame", 1}, {"draw-value", 4}, {"draw-value-from-center", 8},
                 {"draw-value-inverted", 16}};
    std::string all = "<view class=\"CSlider\" size=\"100, 20\"";
    std::string none = all;
    for (const auto& d : draws) {
        SCOPED_TRACE(d.attribute);
        auto* slider = place<CSlider>(editor.createSliderFromNode(
            element(std::string("<view class=\"CSlider\" ") + d.attribute + "=\"true\"/>"), nullptr, nullptr));
        EXPECT_EQ(slider->getDrawStyle(), d.flag);
        all += std::string(" ") + d.attribute + "=\"true\"";
        none += std::string(" ") + d.attribute + "=\"false\"";
    }
    EXPECT_EQ(place<CSlider>(editor.createSliderFromNode(element(all + "/>"), nullptr, nullptr))->getDrawStyle(), 31);
    EXPECT_EQ(place<CSlider>(editor.createSliderFromNode(element(none + "/>"), nullptr, nullptr))->getDrawStyle(), 0);

    // Orientation, colours, offsets, the handle's travel from the size.
    const pugi::xml_node e = element(
        "<view class=\"CSlider\" origin=\"10, 10\" size=\"20, 110\" orientation=\"vertical\" "
        "custom-view-name=\"SliderSwitchView\" bitmap-offset=\"2, 3\" handle-offset=\"1, 5\" "
        "transparent-handle=\"false\" draw-frame-color=\"~ RedCColor\" draw-back-color=\"mine\" "
        "draw-value-color=\"~ GreenCColor\" zoom-factor=\"4\" min-value=\"-5\" max-value=\"5\" control-tag=\"Gain\"/>");
    auto* vertical = place<CVerticalVKRISlider>(editor.createSliderFromNode(e, nullptr, nullptr));
    ASSERT_NE(vertical, nullptr);
    EXPECT_TRUE(vertical->isVertical());
    EXPECT_EQ(vertical->getStyle() & kBottom, kBottom);
    EXPECT_TRUE(vertical->isSwitchView());
    EXPECT_EQ(vertical->getOffset(), CPoint(2, 3));
    EXPECT_EQ(vertical->getOffsetHandle(), CPoint(1, 5));
    EXPECT_FALSE(vertical->getDrawTransparentHandle());
    EXPECT_EQ(vertical->getFrameColor(), kRedCColor);
    EXPECT_EQ(vertical->getBackColor(), CColor(0x10, 0x20, 0x30, 0x40));
    EXPECT_EQ(vertical->getValueColor(), kGreenCColor);
    EXPECT_EQ(vertical->getZoomFactor(), 4.f);
    EXPECT_EQ(vertical->getMin(), 0.f);
    EXPECT_EQ(vertical->getMax(), 1.f);
    EXPECT_EQ(vertical->getTag(), 7);
    // No handle bitmap: a plain handle 8 pixels high, 110 - 8 - 2 * 5 of travel.
    EXPECT_EQ(vertical->getHandle(), nullptr);
    EXPECT_EQ(vertical->getHandleTravel(), 92);
    EXPECT_EQ(kind(vertical), 11);
    EXPECT_TRUE(editor.listHolds(CVkriVSTEditor::kSliders, vertical));
    auto* horizontal = place<CHorizontalVKRISlider>(
        editor.createSliderFromNode(element("<view class=\"CSlider\" orientation=\"Vertical\"/>"), nullptr, nullptr));
    ASSERT_NE(horizontal, nullptr);
    EXPECT_FALSE(horizontal->isSwitchView());
}

TEST_F(ControlCreatorsTest, KnobAnglesRangeAndVectorSettings)
{
    const pugi::xml_node e = element(
        "<view class=\"CAnimKnob\" origin=\"0, 0\" size=\"42, 42\" angle-range=\"180\" angle-start=\"90\" "
        "sub-pixmaps=\"80\" height-of-one-image=\"42\" custom-view-name=\"KnobSwitchView\" zoom-factor=\"3\" "
        "corona-drawing=\"true\" corona-outline=\"true\" circle-drawing=\"false\" corona-color=\"~ RedCColor\" "
        "handle-color=\"mine\" handle-line-width=\"2\" value-inset=\"4\" corona-inset=\"1\" min-value=\"3\" "
        "max-value=\"9\" default-value=\"0.25\" control-tag=\"Gain\"/>");
    auto* knob = place<CVKRIKnob>(editor.createKnobFromNode(e, nullptr));
    ASSERT_NE(knob, nullptr);
    EXPECT_FLOAT_EQ(knob->getRangeAngle(), static_cast<float>(M_PI));
    EXPECT_FLOAT_EQ(knob->getStartAngle(), static_cast<float>(M_PI / 2));
    EXPECT_EQ(knob->getNumSubPixmaps(), 80);
    EXPECT_EQ(knob->getHeightOfOneImage(), 42);
    EXPECT_TRUE(knob->isSwitchView());
    EXPECT_EQ(knob->getZoomFactor(), 3.f);
    EXPECT_EQ(knob->getDrawStyle(), CKnob::kCoronaDrawing | CKnob::kCoronaOutline);
    EXPECT_EQ(knob->getCoronaColor(), kRedCColor);
    EXPECT_EQ(knob->getColorHandle(), CColor(0x10, 0x20, 0x30, 0x40));
    EXPECT_EQ(knob->getHandleLineWidth(), 2);
    EXPECT_EQ(knob->getInsetValue(), 4);
    EXPECT_EQ(knob->getCoronaInset(), 1);
    EXPECT_EQ(knob->getMin(), 0.f);
    EXPECT_EQ(knob->getMax(), 1.f);
    EXPECT_EQ(knob->getDefaultValue(), 0.25f);
    EXPECT_EQ(knob->getTag(), 7);
    EXPECT_EQ(kind(knob), 10);
    auto* plain = place<CVKRIKnob>(editor.createKnobFromNode(element("<view class=\"CAnimKnob\"/>"), nullptr));
    EXPECT_FLOAT_EQ(plain->getRangeAngle(), static_cast<float>(M_PI * 3 / 2));
    EXPECT_FLOAT_EQ(plain->getStartAngle(), static_cast<float>(M_PI * 3 / 4));
    EXPECT_FALSE(plain->isSwitchView());
    EXPECT_EQ(plain->getTag(), -1);
}

TEST_F(ControlCreatorsTest, MeterLooksComeFromTheCustomViewName)
{
    const struct {
        const char* customViewName;
        const char* orientation;
        bool inverted;
        bool analog;
        int32 kind;
        double frameHeight;
        double zeroFrame;
        double frameCount;
    } cases[] = {
        {"InvertedAnalogMeterView_H40_Z10", "vertical", true, true, 19, 40, 10, 12},
        {"AnalogMeterView_H65_Z52", "vertical", false, true, 19, 65, 52, 12},
        {"AnalogMeterView", "vertical", false, true, 19, 0, 0, 12},
        {"InvertedMeterView", "vertical", true, false, 18, 65, 52, 80},
        {"MeterView", "vertical", false, false, 18, 65, 52, 80},
        {"", "Vertical", false, false, 18, 65, 52, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customViewName);
        auto* meter = place<CVKRIVuMeter>(editor.createMeterFromNode(
            element(std::string("<view class=\"CVuMeter\" size=\"20, 100\" num-led=\"12\" custom-view-name=\"") +
                    c.customViewName + "\" orientation=\"" + c.orientation +
                    "\" decrease-step-value=\"0.05\" control-tag=\"Nowhere\" max-value=\"2\"/>"),
            nullptr, nullptr));
        EXPECT_EQ(meter->isInverted(), c.inverted);
        EXPECT_EQ(meter->isAnalog(), c.analog);
        EXPECT_EQ(kind(meter), c.kind);
        EXPECT_EQ(meter->getFrameHeight(), c.frameHeight);
        EXPECT_EQ(meter->getZeroFrame(), c.zeroFrame);
        EXPECT_EQ(meter->getFrameCount(), c.frameCount);
        EXPECT_EQ(meter->getNbLed(), 12);
        EXPECT_EQ(meter->getStyle(), std::strcmp(c.orientation, "vertical") == 0 ? kVertical : kHorizontal);
        EXPECT_EQ(meter->getDecreaseStepValue(), 0.05f);
        EXPECT_EQ(meter->getTag(), -1);
        EXPECT_EQ(meter->getMax(), 2.f);
        EXPECT_EQ(meter->getListener(), nullptr);
        EXPECT_TRUE(editor.listHolds(CVkriVSTEditor::kMeters, meter));
    }
    // Without "num-led" and "control-tag": -1 LEDs and the built tag.
    auto* bare = place<CVKRIVuMeter>(editor.createMeterFromNode(element("<view class=\"CVuMeter\"/>"), nullptr, nullptr));
    EXPECT_EQ(bare->getNbLed(), -1);
    EXPECT_EQ(bare->getTag(), 0);
}

TEST_F(ControlCreatorsTest, PadTagsAndTheJoystickFlag)
{
    const struct {
        const char* attributes;
        bool joystick;
        int32 tag;
        int32 tagX;
        int32 tagY;
        bool boundX;
        bool boundY;
    } cases[] = {
        {"control-tag=\"JOYSTICK\"", true, 32775, 16, 17, false, false},
        {"control-tag=\"Gain\" control-tagX=\"JOYSTICK_X\" control-tagY=\"Gain\"", false, 7, 32773, 7, true, true},
        {"control-tag=\"joystick\" control-tagX=\"NoNumber\" control-tagY=\"Missing\"", false, -1, 16, 17, false,
         false},
        // Controls 16 and 17 carry the unbound axes' tags, and are bound.
        {"control-tag=\"JOYSTICK\" control-tagX=\"Sixteen\" control-tagY=\"Seventeen\"", true, 32775, 16, 17, true,
         true},
        {"control-tag=\"JOYSTICK\" control-tagY=\"Sixteen\"", true, 32775, 16, 16, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        auto* pad = place<CVKRIXYPad>(editor.createXYPadFromNode(
            element(std::string("<view class=\"CXYPad\" size=\"60, 60\" round-rect-radius=\"12\" "
                                "font-color=\"~ BlueCColor\" style-no-frame=\"true\" ") +
                    c.attributes + "/>"),
            nullptr));
        EXPECT_EQ(pad->isJoystick(), c.joystick);
        EXPECT_EQ(pad->getTag(), c.tag);
        EXPECT_EQ(pad->getTagX(), c.tagX);
        EXPECT_EQ(pad->getTagY(), c.tagY);
        EXPECT_EQ(pad->isXBound(), c.boundX);
        EXPECT_EQ(pad->isYBound(), c.boundY);
        EXPECT_EQ(pad->axisOfTag(16), c.boundX && c.tagX == 16 ? 0 : (c.boundY && c.tagY == 16 ? 1 : -1));
        EXPECT_EQ(pad->getRoundRectRadius(), 12);
        EXPECT_EQ(pad->getFontColor(), kBlueCColor);
        EXPECT_EQ(pad->getStyle(), kNoFrame);
        EXPECT_EQ(kind(pad), 17);
        EXPECT_TRUE(editor.listHolds(CVkriVSTEditor::kXYPads, pad));
    }
}

TEST_F(ControlCreatorsTest, ButtonsAndSwitchesTakeTheirModesFramesAndSize)
{
    const struct {
        const char* customViewName;
        int mode;
    } modes[] = {{"VkriKickButtonDU", 0}, {"VkriKickButtonD", 2}, {"VkriKickButtonU", 1}, {"", 1}, {"Other", 1}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.customViewName);
        auto* kick = place<CVKRIKickButton>(editor.createKickButtonFromNode(
            element(std::string("<view class=\"CKickButton\" origin=\"4, 4\" size=\"30, 20\" sub-pixmaps=\"3\" "
                                "background-offset=\"0, 2\" control-tag=\"Gain\" custom-view-name=\"") +
                    m.customViewName + "\"/>"),
            nullptr));
        EXPECT_EQ(kick->getNotifyMode(), m.mode);
        EXPECT_EQ(kick->getNumSubPixmaps(), 3);
        EXPECT_EQ(kick->getBackOffset(), CPoint(0, 2));
        EXPECT_EQ(kick->getTag(), 7);
        EXPECT_EQ(kick->getMouseableArea(), CRect(4, 4, 34, 24));
        EXPECT_EQ(kind(kick), 14);
    }
    auto* onOff = place<COnOffButton>(editor.createOnOffButtonFromNode(
        element("<view class=\"COnOffButton\" origin=\"1, 2\" size=\"10, 10\" max-value=\"4\"/>"), nullptr));
    EXPECT_EQ(onOff->getMax(), 4.f);
    EXPECT_EQ(onOff->getMouseableArea(), CRect(1, 2, 11, 12));
    EXPECT_EQ(kind(onOff), 15);
    EXPECT_TRUE(editor.listHolds(CVkriVSTEditor::kOnOffButtons, onOff));

    auto* vertical = place<CVerticalSwitch>(editor.createVerticalSwitchFromNode(
        element("<view class=\"CVerticalSwitch\" size=\"10, 30\" sub-pixmaps=\"4\" height-of-one-image=\"30\" "
                "control-tag=\"Gain\"/>"),
        nullptr));
    EXPECT_EQ(vertical->getNumSubPixmaps(), 4);
    EXPECT_EQ(vertical->getHeightOfOneImage(), 30);
    EXPECT_EQ(vertical->getTag(), 7);
    EXPECT_EQ(kind(vertical), 23);
    EXPECT_TRUE(editor.listHolds(CVkriVSTEditor::kVerticalSwitches, vertical));
    auto* horizontal = place<CHorizontalSwitch>(
        editor.createHorizontalSwitchFromNode(element("<view class=\"CHorizontalSwitch\"/>"), nullptr));
    EXPECT_EQ(horizontal->getNumSubPixmaps(), 0);
    EXPECT_EQ(kind(horizontal), 24);
    EXPECT_TRUE(editor.listHolds(CVkriVSTEditor::kHorizontalSwitches, horizontal));
}

TEST_F(ControlCreatorsTest, ViewsBuiltWhileRegistrationIsOffStayUnlisted)
{
    editor.setRegisterViews(false);
    CView* label = editor.createTextLabelFromNode(element("<view class=\"CTextLabel\"/>"));
    frame->addView(label);
    EXPECT_FALSE(editor.listHolds(CVkriVSTEditor::kTextLabels, label));
    EXPECT_EQ(kind(label), 8);
    EXPECT_TRUE(editor.getViewNode(label));
    editor.setRegisterViews(true);
}

}  // namespace
