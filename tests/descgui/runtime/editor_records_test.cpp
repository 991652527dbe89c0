// Property records read from elements and from placed views, and edited
// records written back into the view and its element together.
#include "descgui_test_support.h"

#include "app/quovin_doc.h"
#include "audio/plugin/plugin.h"
#include "descgui/runtime/vkri_controls.h"
#include "platform/ui/resources.h"

#include <gtest/gtest.h>


namespace {

using namespace VSTGUI;
using namespace descgui;
using VSTGUI::CBitmap;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::attr;
using velkari::test::description;
using velkari::test::pngOfSize;

// Images the program does not carry come from the loaded plug-in's module,
// as a plug-in's own images do.
class EditorRecordsTest : public velkari::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        velkari::ui::registerModuleResources(kModule, [](const std::string& type, const std::string& name)
                                                          -> std::optional<std::vector<char>> {
            if (type != "PNG")
                return std::nullopt;
            if (name == "strip48.png")
                return pngOfSize(48, 1440);
            if (name == "button60.png")
                return pngOfSize(60, 50);
            if (name == "groove.png")
                return pngOfSize(20, 120);
            if (name == "handle.png")
                return pngOfSize(24, 10);
            if (name == "led.png")
                return pngOfSize(12, 70);
            return std::nullopt;
        });
        g_hCurrentPlugInModule = kModule;
        ASSERT_TRUE(load(description(
            "<font name=\"Title\" font-name=\"DejaVu Serif\" size=\"14\"/>",
            "<color name=\"amber\" rgba=\"#ffa028ff\"/>",
            "",
            "<bitmap name=\"strip48\" path=\"strip48.png\"/><bitmap name=\"button60\" path=\"button60.png\"/>"
            "<bitmap name=\"groove\" path=\"groove.png\"/><bitmap name=\"handle\" path=\"handle.png\"/>"
            "<bitmap name=\"led\" path=\"led.png\"/><bitmap name=\"missing\" path=\"not-anywhere.png\"/>",
            "<control-tag name=\"Gain\" tag=\"0\"/><control-tag name=\"Mode\" tag=\"1\"/>"
            "<control-tag name=\"JOYSTICK_X\" tag=\"32773\"/><control-tag name=\"JOYSTICK_Y\" tag=\"32774\"/>",
            "<template name=\"Editor\" size=\"400, 300\"/>"
            "<template name=\"Group\" size=\"75, 85\" origin=\"5, 5\"/>")));
        editorTemplate = doc().findTemplate("Editor");
    }
    void TearDown() override
    {
        g_hCurrentPlugInModule = nullptr;
        velkari::ui::unregisterModuleResources(kModule);
        EditorTest::TearDown();
    }

    // A new "view" element of the Editor template, written as given.
    pugi::xml_node element(const std::string& attributes)
    {
        pugi::xml_document scratch;
        const std::string text = "<view " + attributes + "/>";
        EXPECT_TRUE(scratch.load_string(text.c_str()));
        return editorTemplate.append_copy(scratch.first_child());
    }
    template <class View>
    View* placed(View* view, pugi::xml_node e, CVkriVSTEditor::ViewListKind kind)
    {
        frame->addView(view);
        return tie(view, e, kind);
    }

    static inline const HMODULE kModule = reinterpret_cast<HMODULE>(0x5eed);
    pugi::xml_node editorTemplate;
};

TEST_F(EditorRecordsTest, ReadersCopyTheirAttributesAndEmptyTheMissingOnes)
{
    KnobRecord knob;
    knob.subController = "stale";
    editor.readKnobRecord(element("class=\"CAnimKnob\" bitmap=\"sslblue\" origin=\"16, 22\" size=\"42, 42\" "
                                  "height-of-one-image=\"42\" sub-pixmaps=\"80\" control-tag=\"Gain\" "
                                  "custom-view-name=\"KnobSwitchView\""),
                          knob);
    EXPECT_EQ(knob.bitmap, "sslblue");
    EXPECT_EQ(knob.origin, "16, 22");
    EXPECT_EQ(knob.heightOfOneImage, "42");
    EXPECT_EQ(knob.subPixmaps, "80");
    EXPECT_EQ(knob.controlTag, "Gain");
    EXPECT_EQ(knob.customViewName, "KnobSwitchView");
    EXPECT_EQ(knob.subController, "");

    SliderRecord slider;
    editor.readSliderRecord(element("bitmap=\"vsbackground\" handle-bitmap=\"vshandle\" handle-offset=\"-1, 0\" "
                                    "sub-controller=\"S\""),
                            slider);
    EXPECT_EQ(slider.handleBitmap, "vshandle");
    EXPECT_EQ(slider.handleOffset, "-1, 0");
    EXPECT_EQ(slider.subController, "S");

    struct TextCase {
        const char* attributes;
        Flag hasFrame, roundRect, transparent;
        int frameWidth, radius;
    };
    for (const TextCase& c : {TextCase{"", 1, 0, 0, 0, 0},
                              TextCase{"style-no-frame=\"true\" style-round-rect=\"true\" transparent=\"true\" "
                                       "frame-width=\"2\" round-rect-radius=\"6\"",
                                       0, 1, 1, 2, 6},
                              TextCase{"style-no-frame=\"TRUE\" transparent=\"yes\" frame-width=\"x\"", 1, 0, 0, 0, 0}}) {
        TextRecord text;
        editor.readTextRecord(element(c.attributes), text);
        EXPECT_EQ(text.hasFrame, c.hasFrame) << c.attributes;
        EXPECT_EQ(text.roundRect, c.roundRect) << c.attributes;
        EXPECT_EQ(text.transparent, c.transparent) << c.attributes;
        EXPECT_EQ(text.frameWidth, c.frameWidth) << c.attributes;
        EXPECT_EQ(text.roundRectRadius, c.radius) << c.attributes;
    }
    TextRecord text;
    editor.readTextRecord(element("title=\"1234.56\" font=\"Title\" font-color=\"amber\" back-color=\"~ BlackCColor\" "
                                  "frame-color=\"~ RedCColor\" text-inset=\"2, 1\" text-alignment=\"right\" "
                                  "max-value=\"3\""),
                          text);
    EXPECT_EQ(text.title, "1234.56");
    EXPECT_EQ(text.fontName, "Title");
    EXPECT_EQ(text.fontColor, "amber");
    EXPECT_EQ(text.backColor, "~ BlackCColor");
    EXPECT_EQ(text.frameColor, "~ RedCColor");
    EXPECT_EQ(text.textInset, "2, 1");
    EXPECT_EQ(text.textAlignment, "right");
    EXPECT_EQ(text.maxValue, "3");

    LabelRecord label;
    editor.readLabelRecord(element("title=\"Cutoff\" font=\"~ NormalFont\" text-alignment=\"left\""), label);
    EXPECT_EQ(label.title, "Cutoff");
    EXPECT_EQ(label.fontName, "~ NormalFont");
    EXPECT_EQ(label.textAlignment, "left");

    struct ButtonCase {
        const char* name;
        int mode;
    };
    for (const ButtonCase& c : {ButtonCase{"", 1}, ButtonCase{"VkriKickButtonDU", 0}, ButtonCase{"VkriKickButtonD", 2},
                                ButtonCase{"VkriKickButtonU", 1}, ButtonCase{"VkriKickButton", 1}}) {
        ButtonRecord button;
        editor.readButtonRecord(element(std::string("custom-view-name=\"") + c.name + "\""), button);
        EXPECT_EQ(button.notifyMode, c.mode) << c.name;
    }
    GroupButtonRecord groupButton;
    editor.readGroupButtonRecord(element("bitmap=\"medprophetbutton\" size=\"25, 35\""), groupButton);
    EXPECT_EQ(groupButton.size, "25, 35");
    RadioSwitchRecord radio;
    editor.readRadioSwitchRecord(element("bitmap=\"rbstripamber2\" sub-pixmaps=\"2\" height-of-one-image=\"36\""),
                                 radio);
    EXPECT_EQ(radio.subPixmaps, "2");
    EXPECT_EQ(radio.heightOfOneImage, "36");

    XYPadRecord pad;
    editor.readXYPadRecord(element("control-tagX=\"JOYSTICK_X\" control-tagY=\"JOYSTICK_Y\" back-color=\"amber\" "
                                   "style-no-frame=\"true\" round-rect-radius=\"12\" frame-width=\"1\""),
                           pad);
    EXPECT_EQ(pad.controlTagX, "JOYSTICK_X");
    EXPECT_EQ(pad.controlTagY, "JOYSTICK_Y");
    EXPECT_EQ(pad.backColor, "amber");
    EXPECT_EQ(pad.hasFrame, 0);
    EXPECT_EQ(pad.roundRectRadius, 12);
    EXPECT_EQ(pad.frameWidth, 1);
}

TEST_F(EditorRecordsTest, MeterReaderTakesItsKindAndAnalogNumbersFromTheCustomViewName)
{
    struct Case {
        const char* name;
        Flag inverted, analog;
        const char* height;
        const char* zero;
        const char* onField;
    };
    const Case cases[] = {
        {"", 0, 0, "", "", "on"},
        {"MeterView", 0, 0, "", "", "on"},
        {"InvertedMeterView", 1, 0, "", "", "inverted"},
        {"AnalogMeterView_H40_Z10", 0, 1, "40", "10", "on"},
        {"InvertedAnalogMeterView_H65_Z52", 1, 1, "65", "52", "on"},
        {"AnalogMeterView", 0, 1, "", "", "on"},
        {"AnalogMeterView_H12", 0, 1, "12", "", "on"},
    };
    for (const Case& c : cases) {
        MeterRecord meter;
        meter.inverted = meter.analog = 1;
        editor.readMeterRecord(element(std::string("custom-view-name=\"") + c.name +
                                       "\" bitmap=\"vuledon\" off-bitmap=\"vuledoff\" num-led=\"20\" "
                                       "orientation=\"horizontal\""),
                               meter);
        EXPECT_EQ(meter.inverted, c.inverted) << c.name;
        EXPECT_EQ(meter.analog, c.analog) << c.name;
        EXPECT_EQ(meter.analogFrameHeight, c.height) << c.name;
        EXPECT_EQ(meter.analogZeroFrame, c.zero) << c.name;
        EXPECT_EQ(meter.ledCount, "20");
        EXPECT_EQ(meter.analogLedCount, "20");
        EXPECT_EQ(meter.horizontal, 1);
        const bool inverted = std::string(c.onField) == "inverted";
        EXPECT_EQ(inverted ? meter.invertedOnBitmap : meter.onBitmap, "vuledon") << c.name;
        EXPECT_EQ(inverted ? meter.invertedOffBitmap : meter.offBitmap, "vuledoff") << c.name;
        EXPECT_EQ(inverted ? meter.onBitmap : meter.invertedOnBitmap, "") << c.name;
    }
}

TEST_F(EditorRecordsTest, PlacedViewsAreReadOnlyFromTheListOfTheirClass)
{
    auto* knob = placed(new CAnimKnob(CRect(0, 0, 42, 42), nullptr, 0, 80, 42, nullptr),
                        element("class=\"CAnimKnob\" bitmap=\"sslblue\""), CVkriVSTEditor::kKnobs);
    KnobRecord record;
    record.bitmap = "untouched";
    // A knob is not a slider: the record stays as it was.
    SliderRecord slider;
    slider.bitmap = "untouched";
    EXPECT_FALSE(editor.getSliderProperties(knob, slider));
    EXPECT_EQ(slider.bitmap, "untouched");
    EXPECT_TRUE(editor.getKnobProperties(knob, record));
    EXPECT_EQ(record.bitmap, "sslblue");
    EXPECT_EQ(record.element, editor.getViewNode(knob));
    // A listed knob without element: the element field is cleared, nothing read.
    auto* bare = new CAnimKnob(CRect(0, 0, 42, 42), nullptr, 0, 80, 42, nullptr);
    frame->addView(bare);
    editor.registerView(CVkriVSTEditor::kKnobs, bare);
    EXPECT_TRUE(editor.getKnobProperties(bare, record));
    EXPECT_FALSE(record.element);
    EXPECT_EQ(record.bitmap, "sslblue");

    struct ContainerCase {
        const char* attributes;
        const char* transparent;
    };
    for (const ContainerCase& c :
         {ContainerCase{"transparent=\"true\" background-color=\"~ RedCColor\"", "false"},
          ContainerCase{"transparent=\"false\"", "true"}, ContainerCase{"bitmap=\"groupframe\"", "false"}}) {
        auto* box = placed(new CViewContainer(CRect(0, 0, 10, 10)),
                           element(std::string("class=\"CViewContainer\" name=\"Box\" template=\"Group\" ") + c.attributes),
                           CVkriVSTEditor::kContainers);
        ContainerRecord container;
        EXPECT_TRUE(editor.getViewContainerProperties(box, container));
        EXPECT_EQ(container.transparent, c.transparent) << c.attributes;
        EXPECT_EQ(container.templateName, "Group");
        EXPECT_EQ(container.name, "Box");
    }
    auto* user = placed(new CVKRICView(CRect(0, 0, 10, 10)),
                        element("class=\"CView\" transparent=\"false\" control-tag=\"Gain\""), CVkriVSTEditor::kUserViews);
    ContainerRecord userRecord;
    EXPECT_TRUE(editor.getUserViewProperties(user, userRecord));
    EXPECT_EQ(userRecord.transparent, "true");
    EXPECT_EQ(userRecord.controlTag, "Gain");
    auto* switchView = placed(new CViewContainer(CRect(0, 0, 10, 10)),
                              element("class=\"UIViewSwitchContainer\" template-names=\"A,B\" animation-time=\"80\" "
                                      "template-switch-control=\"Mode\" template=\"S\""),
                              CVkriVSTEditor::kContainers);
    ContainerRecord switchRecord;
    EXPECT_TRUE(editor.getSwitchViewProperties(switchView, switchRecord));
    EXPECT_EQ(switchRecord.templateNames, "A,B");
    EXPECT_EQ(switchRecord.animationTime, 80);
    EXPECT_EQ(switchRecord.templateSwitchControl, "Mode");
    auto* vswitch = placed(new CVerticalSwitch(CRect(0, 0, 10, 10), nullptr, 0, 4, 72, 1, nullptr),
                           element("class=\"CVerticalSwitch\" sub-pixmaps=\"4\""), CVkriVSTEditor::kVerticalSwitches);
    SwitchRecord switchPart;
    EXPECT_FALSE(editor.getHorizontalSwitchProperties(vswitch, switchPart));
    EXPECT_TRUE(editor.getVerticalSwitchProperties(vswitch, switchPart));
    EXPECT_EQ(switchPart.subPixmaps, "4");
}

TEST_F(EditorRecordsTest, KnobTakesTheSizeOfItsStripsSquareFramesWhenAutosizing)
{
    // A 48 x 1440 strip: 30 frames of 48.
    auto* knob = placed(new CVKRIKnob(CRect(0, 0, 10, 10), nullptr, 0, 1, 10, nullptr, CPoint(), false),
                        element("class=\"CAnimKnob\""), CVkriVSTEditor::kKnobs);
    KnobRecord r;
    r.bitmap = "strip48";
    r.origin = "16, 22";
    r.size = "42, 42";
    r.heightOfOneImage = "42";
    r.subPixmaps = "80";
    r.controlTag = "Gain";
    r.subController = "Sub";
    editor.setKnobBitmap(knob, r);
    EXPECT_EQ(r.size, "48, 48");
    EXPECT_EQ(r.heightOfOneImage, "48");
    EXPECT_EQ(r.subPixmaps, "30");
    const pugi::xml_node e = editor.getViewNode(knob);
    EXPECT_EQ(attr(e, "bitmap"), "strip48");
    EXPECT_EQ(attr(e, "size"), "48, 48");
    EXPECT_EQ(attr(e, "origin"), "16, 22");
    EXPECT_EQ(attr(e, "height-of-one-image"), "48");
    EXPECT_EQ(attr(e, "sub-pixmaps"), "30");
    EXPECT_EQ(attr(e, "control-tag"), "Gain");
    EXPECT_EQ(attr(e, "sub-controller"), "Sub");
    EXPECT_EQ(knob->getViewSize(), CRect(16, 22, 64, 70));
    EXPECT_EQ(knob->getMouseableArea(), CRect(16, 22, 64, 70));
    EXPECT_EQ(knob->getHeightOfOneImage(), 48);
    EXPECT_EQ(knob->getNumSubPixmaps(), 30);
    ASSERT_NE(knob->getBackground(), nullptr);
    EXPECT_EQ(knob->getBackground()->getHeight(), 1440);

    // Without autosizing the typed values stay.
    doc().setCustomAttribute("VKRIAutosizeKnobs", "false");
    r.size = "42, 42";
    r.heightOfOneImage = "42";
    r.subPixmaps = "80";
    editor.setKnobBitmap(knob, r);
    EXPECT_EQ(attr(e, "size"), "42, 42");
    EXPECT_EQ(attr(e, "sub-pixmaps"), "80");
    EXPECT_EQ(knob->getNumSubPixmaps(), 80);
}

TEST_F(EditorRecordsTest, AKnobOfAnUnsignedIntegerControlBecomesASwitchKnob)
{
    CPlugIn plugin;
    CUICtrl gain;
    gain.uUserDataType = floatData;
    CUICtrl mode;
    mode.uUserDataType = UINTData;
    plugin.m_UIControlList.append(gain);
    plugin.m_UIControlList.append(mode);
    const int table[] = {0, 1};
    editor.setPlugIn(&plugin);
    editor.setTagTable(table, 2);

    auto* knob = placed(new CVKRIKnob(CRect(0, 0, 42, 42), nullptr, 0, 80, 42, nullptr, CPoint(), false),
                        element("class=\"CAnimKnob\""), CVkriVSTEditor::kKnobs);
    KnobRecord r;
    r.controlTag = "Gain";
    editor.setKnobBitmap(knob, r);
    EXPECT_EQ(r.customViewName, "");
    r.controlTag = "Mode";
    editor.setKnobBitmap(knob, r);
    EXPECT_EQ(r.customViewName, "KnobSwitchView");
    EXPECT_EQ(attr(editor.getViewNode(knob), "custom-view-name"), "KnobSwitchView");
    EXPECT_EQ(knob->getTag(), 1);
    // A name of the user's own stays.
    r.customViewName = "Mine";
    editor.setKnobBitmap(knob, r);
    EXPECT_EQ(attr(editor.getViewNode(knob), "custom-view-name"), "Mine");
    editor.setPlugIn(nullptr);
    editor.setTagTable(nullptr, 0);
}

TEST_F(EditorRecordsTest, ButtonsTakeHalfTheirImageAsTheirSize)
{
    auto* kick = placed(new CVKRIKickButton(CRect(0, 0, 10, 10), nullptr, 0, nullptr, CPoint()),
                        element("class=\"CKickButton\""), CVkriVSTEditor::kKickButtons);
    ButtonRecord r;
    r.bitmap = "button60";
    r.origin = "5, 5";
    r.size = "75, 23";
    r.controlTag = "Gain";
    r.customViewName = "VkriKickButtonDU";
    editor.replaceButtonBitmap(kick, r);
    const pugi::xml_node e = editor.getViewNode(kick);
    EXPECT_EQ(r.size, "60, 25");
    EXPECT_EQ(attr(e, "size"), "60, 25");
    EXPECT_EQ(attr(e, "height-of-one-image"), "25");
    EXPECT_EQ(attr(e, "bitmap"), "button60");
    EXPECT_EQ(attr(e, "custom-view-name"), "VkriKickButtonDU");
    EXPECT_EQ(kick->getViewSize(), CRect(5, 5, 65, 30));
    EXPECT_EQ(kick->getHeightOfOneImage(), 25);

    // A bitmap the document lacks: the rest still applies.
    r.bitmap = "nothing";
    r.origin = "8, 9";
    editor.replaceButtonBitmap(kick, r);
    EXPECT_EQ(attr(e, "bitmap"), "button60");
    EXPECT_EQ(attr(e, "origin"), "8, 9");
    // A bitmap that does not load keeps the size.
    r.bitmap = "missing";
    r.size = "30, 30";
    editor.replaceButtonBitmap(kick, r);
    EXPECT_EQ(r.size, "30, 30");
    EXPECT_EQ(attr(e, "bitmap"), "missing");

    auto* onOff = placed(new COnOffButton(CRect(0, 0, 10, 10), nullptr, 0, nullptr), element("class=\"COnOffButton\""),
                         CVkriVSTEditor::kOnOffButtons);
    GroupButtonRecord g;
    g.bitmap = "button60";
    g.origin = "23, 2";
    g.controlTag = "Mode";
    g.customViewName = "Own";
    g.subController = "Sub";
    editor.setGroupButtonBitmap(onOff, g);
    const pugi::xml_node ge = editor.getViewNode(onOff);
    EXPECT_EQ(attr(ge, "size"), "60, 25");
    EXPECT_EQ(attr(ge, "height-of-one-image"), "");
    EXPECT_EQ(attr(ge, "custom-view-name"), "Own");
    EXPECT_EQ(attr(ge, "sub-controller"), "Sub");
    EXPECT_EQ(onOff->getTag(), 1);
}

TEST_F(EditorRecordsTest, SlidersAndRadioSwitchesTakeTheirImagesAndFrames)
{
    auto* slider = placed(new CVerticalVKRISlider(CRect(0, 0, 10, 10), nullptr, 0, 0, 0, nullptr, nullptr, CPoint()),
                          element("class=\"CSlider\""), CVkriVSTEditor::kSliders);
    SliderRecord s;
    s.bitmap = "groove";
    s.handleBitmap = "handle";
    s.origin = "22, 22";
    s.size = "32, 96";
    s.handleOffset = "-2, 0";
    editor.setSliderBitmaps(slider, s);
    const pugi::xml_node se = editor.getViewNode(slider);
    EXPECT_EQ(s.size, "20, 120");
    EXPECT_EQ(attr(se, "size"), "20, 120");
    EXPECT_EQ(attr(se, "handle-bitmap"), "handle");
    EXPECT_EQ(attr(se, "handle-offset"), "-2, 0");
    EXPECT_EQ(slider->getOffsetHandle(), CPoint(-2, 0));
    ASSERT_NE(slider->getHandle(), nullptr);
    EXPECT_EQ(slider->getHandleTravel(), 110);
    EXPECT_EQ(slider->getViewSize(), CRect(22, 22, 42, 142));

    auto* radio = placed(new CVerticalSwitch(CRect(0, 0, 10, 10), nullptr, 0, 2, 36, 1, nullptr),
                         element("class=\"CVerticalSwitch\""), CVkriVSTEditor::kVerticalSwitches);
    RadioSwitchRecord r;
    r.bitmap = "led";
    r.origin = "8, 20";
    r.size = "58, 90";
    r.heightOfOneImage = "90";
    r.subPixmaps = "5";
    r.controlTag = "Mode";
    editor.setRadioSwitchBitmap(radio, r);
    const pugi::xml_node re = editor.getViewNode(radio);
    EXPECT_EQ(attr(re, "max-value"), "4");
    EXPECT_EQ(attr(re, "sub-pixmaps"), "5");
    EXPECT_EQ(attr(re, "height-of-one-image"), "90");
    EXPECT_EQ(radio->getMax(), 4);
    EXPECT_EQ(radio->getNumSubPixmaps(), 5);
    EXPECT_EQ(radio->getHeightOfOneImage(), 90);
    EXPECT_EQ(radio->getViewSize(), CRect(8, 20, 66, 110));
}

TEST_F(EditorRecordsTest, MeterWritesItsKindIntoTheCustomViewNameAndReadsItBack)
{
    auto* meter = placed(new CVKRIVuMeter(CRect(0, 0, 10, 10), nullptr, nullptr, 20, false, false, kVertical),
                         element("class=\"CVuMeter\""), CVkriVSTEditor::kMeters);
    const pugi::xml_node e = editor.getViewNode(meter);
    MeterRecord r;
    r.onBitmap = "led";
    r.offBitmap = "led";
    r.origin = "7, 0";
    r.size = "17, 86";
    r.ledCount = "20";
    r.analogFrameHeight = "10";
    r.analogLedCount = "80";
    r.analogZeroFrame = "20";
    r.inverted = 1;
    r.analog = 1;
    r.controlTag = "Gain";
    EXPECT_TRUE(editor.replaceMeterBitmaps(meter, r));
    EXPECT_EQ(attr(e, "custom-view-name"), "InvertedAnalogMeterView_H10_Z20");
    EXPECT_EQ(attr(e, "num-led"), "80");
    EXPECT_EQ(attr(e, "orientation"), "vertical");
    EXPECT_EQ(attr(e, "size"), "17, 86");  // an analog meter keeps its size
    EXPECT_EQ(meter->getFrameHeight(), 10);
    EXPECT_EQ(meter->getFrameCount(), 80);
    EXPECT_EQ(meter->getZeroFrame(), 20);
    EXPECT_EQ(meter->getViewSize(), CRect(7, 0, 24, 86));
    MeterRecord back;
    editor.readMeterRecord(e, back);
    EXPECT_EQ(back.inverted, 1);
    EXPECT_EQ(back.analog, 1);
    EXPECT_EQ(back.analogFrameHeight, "10");
    EXPECT_EQ(back.analogZeroFrame, "20");

    // A plain LED meter takes the size of its images; an inverted LED meter
    // is written as such with its own images.
    MeterRecord led;
    led.onBitmap = "led";
    led.offBitmap = "led";
    led.invertedOnBitmap = "groove";
    led.invertedOffBitmap = "groove";
    led.origin = "1, 2";
    led.size = "17, 86";
    led.ledCount = "12";
    led.horizontal = 1;
    editor.replaceMeterBitmaps(meter, led);
    EXPECT_EQ(attr(e, "size"), "12, 70");
    EXPECT_EQ(attr(e, "num-led"), "12");
    EXPECT_EQ(attr(e, "orientation"), "horizontal");
    EXPECT_EQ(attr(e, "custom-view-name"), "");
    EXPECT_EQ(meter->getNbLed(), 12);
    EXPECT_EQ(meter->getViewSize(), CRect(1, 2, 13, 72));
    led.inverted = 1;
    editor.replaceMeterBitmaps(meter, led);
    EXPECT_EQ(attr(e, "custom-view-name"), "InvertedMeterView");
    EXPECT_EQ(attr(e, "bitmap"), "groove");
    EXPECT_EQ(attr(e, "size"), "12, 70");

    // A name of the user's own stays, and its sub-controller is written.
    MeterRecord own = led;
    own.customViewName = "MyMeter";
    own.subController = "Levels";
    editor.replaceMeterBitmaps(meter, own);
    EXPECT_EQ(attr(e, "custom-view-name"), "MyMeter");
    EXPECT_EQ(attr(e, "sub-controller"), "Levels");
}

TEST_F(EditorRecordsTest, TextRecordsSetFontColoursFrameAndStyleOfViewAndElement)
{
    auto* edit = placed(new CTextEdit(CRect(0, 0, 10, 10), nullptr, 0, ""),
                        element("class=\"CTextEdit\" round-rect-radius=\"6\""), CVkriVSTEditor::kTextEdits);
    const pugi::xml_node e = editor.getViewNode(edit);
    TextRecord r;
    r.origin = "15, 67";
    r.size = "45, 15";
    r.controlTag = "Mode";
    r.fontName = "Value";
    r.fontFace = "DejaVu Sans Mono";
    r.fontSize = 9;
    r.bold = 1;
    r.textInset = "2, 1";
    r.frameWidth = 2;
    r.hasFrame = 0;
    r.roundRectRadius = 9;
    r.roundRect = 1;
    r.fontColor = "~ CyanCColor";
    r.backColor = "night";
    r.backColorValue = CColor(10, 20, 30);
    r.frameColor = "amber";
    r.transparent = 1;
    r.customViewName = "Own";
    editor.applyTextProperties(edit, r);

    EXPECT_EQ(edit->getViewSize(), CRect(15, 67, 60, 82));
    EXPECT_EQ(edit->getTag(), 1);
    EXPECT_EQ(edit->getFont()->getName(), "DejaVu Sans Mono");
    EXPECT_EQ(edit->getFont()->getSize(), 9);
    EXPECT_EQ(edit->getFont()->getStyle(), kBoldFace);
    EXPECT_EQ(edit->getTextInset(), CPoint(2, 1));
    EXPECT_EQ(edit->getFrameWidth(), 2);
    EXPECT_EQ(edit->getRoundRectRadius(), 9);
    EXPECT_TRUE(edit->getStyle() & kNoFrame);
    EXPECT_TRUE(edit->getStyle() & kRoundRectStyle);
    EXPECT_EQ(edit->getFontColor(), kCyanCColor);
    EXPECT_EQ(edit->getBackColor(), CColor(10, 20, 30));
    EXPECT_EQ(edit->getFrameColor(), CColor(255, 160, 40));
    EXPECT_TRUE(edit->getTransparency());

    EXPECT_EQ(attr(e, "style-no-frame"), "true");
    EXPECT_EQ(attr(e, "round-rect-radius"), "6");  // the element keeps its radius
    EXPECT_EQ(attr(e, "style-round-rect"), "true");
    EXPECT_EQ(attr(e, "frame-width"), "2");
    EXPECT_EQ(attr(e, "text-inset"), "2, 1");
    EXPECT_EQ(attr(e, "font"), "Value");
    EXPECT_EQ(attr(e, "back-color"), "night");
    EXPECT_EQ(attr(e, "transparent"), "true");
    EXPECT_EQ(attr(e, "control-tag"), "Mode");
    EXPECT_EQ(attr(e, "custom-view-name"), "Own");
    // The new font and colour are in the document now.
    EXPECT_EQ(velkari::test::attributesOf(doc().findFont("Value")),
              "bold=true font-name=DejaVu Sans Mono italic=false name=Value size=9");
    EXPECT_STREQ(doc().getColorAttribute("night", "rgba"), "#0A141Eff");

    // An unknown tag name gives tag 0 and is still written.
    editor.setControlTag(edit, "Nowhere");
    EXPECT_EQ(edit->getTag(), 0);
    EXPECT_EQ(attr(e, "control-tag"), "Nowhere");
}

TEST_F(EditorRecordsTest, LabelsAndPadsWriteBackAndAViewWithoutElementChangesOnScreenOnly)
{
    auto* label = placed(new CTextLabel(CRect(0, 0, 10, 10)), element("class=\"CTextLabel\""),
                         CVkriVSTEditor::kTextLabels);
    LabelRecord l;
    l.origin = "0, 5";
    l.size = "75, 15";
    l.title = "Control Name";
    l.fontName = "~ NormalFontSmaller";
    l.fontColor = "amber";
    l.subController = "LCDControllerIndexCount";
    editor.applyLabelProperties(label, l);
    const pugi::xml_node le = editor.getViewNode(label);
    EXPECT_STREQ(label->getText(), "Control Name");
    EXPECT_EQ(label->getFont(), kNormalFontSmaller);
    EXPECT_EQ(label->getFontColor(), CColor(255, 160, 40));
    EXPECT_EQ(attr(le, "title"), "Control Name");
    EXPECT_EQ(attr(le, "font"), "~ NormalFontSmaller");
    EXPECT_EQ(attr(le, "sub-controller"), "LCDControllerIndexCount");
    EXPECT_EQ(attr(le, "size"), "75, 15");

    auto* pad = placed(new CVKRIXYPad(CRect(0, 0, 10, 10)), element("class=\"CXYPad\""), CVkriVSTEditor::kXYPads);
    XYPadRecord p;
    p.origin = "12, 12";
    p.size = "80, 80";
    p.controlTag = "Gain";
    p.controlTagX = "JOYSTICK_X";
    p.controlTagY = "Unbound";
    p.backColor = "~ GreyCColor";
    p.fontColor = "~ BlackCColor";
    p.frameColor = "amber";
    p.frameWidth = 1;
    p.hasFrame = 1;
    p.roundRectRadius = 12;
    p.customViewName = "Joystick";
    EXPECT_TRUE(editor.applyXYPadRecord(pad, p));
    const pugi::xml_node pe = editor.getViewNode(pad);
    EXPECT_EQ(attr(pe, "sub-controller"), "TrackPad_X32773_Y");
    EXPECT_EQ(attr(pe, "control-tagX"), "JOYSTICK_X");
    EXPECT_EQ(attr(pe, "style-no-frame"), "false");
    EXPECT_EQ(attr(pe, "round-rect-radius"), "12");
    EXPECT_EQ(pad->getTagX(), 32773);
    EXPECT_EQ(pad->getTagY(), 17);
    EXPECT_TRUE(pad->isXBound());
    EXPECT_FALSE(pad->isYBound());
    EXPECT_EQ(pad->getRoundRectRadius(), 12);
    EXPECT_EQ(pad->getBackColor(), kGreyCColor);
    EXPECT_FALSE(pad->getStyle() & kNoFrame);

    // Without an element: the view changes, the description does not.
    const std::string before = [&] {
        std::ostringstream out;
        doc().xml().save(out);
        return out.str();
    }();
    auto* loose = new CTextLabel(CRect(0, 0, 10, 10));
    frame->addView(loose);
    l.title = "Loose";
    l.fontColor = "~ RedCColor";
    editor.applyLabelProperties(loose, l);
    EXPECT_STREQ(loose->getText(), "Loose");
    EXPECT_EQ(loose->getFontColor(), kRedCColor);
    EXPECT_EQ(loose->getViewSize(), CRect(0, 5, 75, 20));
    std::ostringstream after;
    doc().xml().save(after);
    EXPECT_EQ(after.str(), before);
}

TEST_F(EditorRecordsTest, ContainerRecordsRewriteTheTemplateTheyName)
{
    ContainerRecord r;
    r.templateName = "Group";
    r.transparent = "false";
    r.bitmap = "groupframe";
    r.size = "80, 90";
    r.customViewName = "Own";
    r.subController = "Sub";
    editor.applyGroupFrameRecord(r);
    const pugi::xml_node t = doc().findTemplate("Group");
    EXPECT_EQ(velkari::test::attributesOf(t),
              "name=Group size=80, 90 origin=0, 0 transparent=false bitmap=groupframe custom-view-name=Own "
              "sub-controller=Sub");
    r.newTemplateName = "Renamed";
    r.backgroundColor = "~ BlackCColor";
    r.templateNames = "A,B";
    r.templateSwitchControl = "Mode";
    r.animationTime = 250;
    editor.updateSwitchViewTemplate(r);
    EXPECT_FALSE(doc().findTemplate("Group"));
    const pugi::xml_node renamed = doc().findTemplate("Renamed");
    EXPECT_EQ(attr(renamed, "template-names"), "A,B");
    EXPECT_EQ(attr(renamed, "animation-time"), "250");
    EXPECT_EQ(attr(renamed, "background-color"), "~ BlackCColor");
    // A record naming no template changes nothing.
    r.templateName = "Missing";
    editor.applyGroupFrameRecord(r);
    EXPECT_FALSE(doc().findTemplate("Missing"));
}

}  // namespace
