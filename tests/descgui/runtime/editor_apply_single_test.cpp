// The property dialog's edits applied to one placed object: the live view
// and its element change together; views outside their list change nothing.
#include "editor_apply_fixture.h"

#include "descgui/runtime/vkri_controls.h"
#include "descgui/runtime/vkri_switch_view.h"

#include <gtest/gtest.h>

namespace {

using namespace VSTGUI;
using namespace descgui;
using VSTGUI::CBitmap;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::attr;
using velkari::test::attributesOf;

// 0 a view container of its own template with a child, 1 a UI switch view,
// 2 a user view, 3 a vertical and 4 a horizontal switch, 5 a button, 6 a
// meter, 7 an XY pad.
const std::string kSingles =
    "<template name=\"Editor\" size=\"400, 300\">"
    "<view class=\"CViewContainer\" origin=\"10, 10\" size=\"60, 40\" template=\"Box 0\" name=\"Box 0\" "
    "bitmap=\"groove\" transparent=\"false\" vkritemplate-type=\"userViewContainer\"/>"
    "<view class=\"UIViewSwitchContainer\" origin=\"100, 10\" size=\"50, 50\" template=\"UISwitchView 0\" "
    "name=\"UISwitchView 0\" template-names=\"Page\" animation-time=\"0\" vkritemplate-type=\"uiSwitchView\"/>"
    "<view class=\"CView\" origin=\"200, 10\" size=\"30, 30\" transparent=\"true\"/>"
    "<view class=\"CVerticalSwitch\" origin=\"10, 100\" size=\"30, 30\" bitmap=\"strip\" sub-pixmaps=\"2\" "
    "height-of-one-image=\"30\"/>"
    "<view class=\"CHorizontalSwitch\" origin=\"50, 100\" size=\"30, 30\" bitmap=\"strip\"/>"
    "<view class=\"COnOffButton\" origin=\"90, 100\" size=\"30, 30\"/>"
    "<view class=\"CVuMeter\" origin=\"130, 100\" size=\"20, 100\" bitmap=\"groove\" off-bitmap=\"groove\" "
    "num-led=\"5\"/>"
    "<view class=\"CXYPad\" origin=\"160, 100\" size=\"60, 60\"/>"
    "</template>"
    "<template name=\"Box 0\" class=\"CViewContainer\" origin=\"0, 0\" size=\"60, 40\" transparent=\"false\" "
    "bitmap=\"groove\">"
    "<view class=\"CTextLabel\" origin=\"5, 5\" size=\"70, 12\" title=\"inside\"/>"
    "</template>"
    "<template name=\"UISwitchView 0\" class=\"UIViewSwitchContainer\" origin=\"0, 0\" size=\"50, 50\"/>"
    "<template name=\"Page\" class=\"CViewContainer\" origin=\"0, 0\" size=\"50, 50\"/>";

class ApplySingleTest : public velkari::test::EditorApplyTest {
protected:
    void SetUp() override
    {
        EditorApplyTest::SetUp();
        build(kSingles);
        ASSERT_EQ(frame->getNbViews(), 8);
    }
    pugi::xml_node node(int i) { return editor.getViewNode(top(i)); }
    // The record of a placed view container, as the dialog starts it.
    ContainerRecord containerRecord()
    {
        ContainerRecord r;
        EXPECT_TRUE(editor.getViewContainerProperties(top(0), r));
        return r;
    }
};

TEST_F(ApplySingleTest, ViewContainerBitmapFollowsTransparencyAndTheDocumentsBitmaps)
{
    struct Case {
        const char* transparent;
        const char* bitmap;
        // Width of the background afterwards; 0 none, -1 the old one kept.
        int background;
        const char* elementBitmap;
    };
    const Case cases[] = {
        {"true", "panel", 0, ""},            // transparency drops the bitmap
        {"false", "panel", 150, "panel"},    // loaded from its path
        {"false", "unknown", -1, "unknown"}, // a name the document lacks keeps the old image
        {"false", "", 0, ""},                // an empty name removes it
        {"false", "missing", 0, "missing"},  // known but not loadable: no background
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.transparent) + " " + c.bitmap);
        ContainerRecord r = containerRecord();
        r.transparent = c.transparent;
        r.bitmap = c.bitmap;
        CBitmap* before = top(0)->getBackground();
        if (before)
            before->remember();
        ASSERT_TRUE(editor.applyViewContainerProperties(top(0), r, false));
        CBitmap* after = top(0)->getBackground();
        if (c.background < 0)
            EXPECT_EQ(after, before);
        else if (c.background == 0)
            EXPECT_EQ(after, nullptr);
        else
            EXPECT_EQ(after ? after->getWidth() : -1, c.background);
        if (before)
            before->forget();
        EXPECT_EQ(attr(node(0), "bitmap"), c.elementBitmap);
        EXPECT_EQ(attr(node(0), "transparent"), c.transparent);
        EXPECT_EQ(top(0)->getTransparency(), std::string(c.transparent) == "true");
        // The container's own template follows.
        EXPECT_EQ(attr(templateNamed("Box 0"), "bitmap"), c.elementBitmap);
        // Put the panel back for the next case.
        r.transparent = "false";
        r.bitmap = "groove";
        editor.applyViewContainerProperties(top(0), r, false);
    }
}

TEST_F(ApplySingleTest, ViewContainerMovesRenamesRecoloursAndFitsToItsBitmap)
{
    ContainerRecord r = containerRecord();
    r.origin = "20, 30";
    r.size = "80, 50";
    r.newTemplateName = "Box Renamed";
    r.customViewName = "Custom";
    r.subController = "Sub";
    r.backgroundColor = "teal";
    r.backgroundColorValue = CColor(0x10, 0x80, 0x80, 0xff);
    ASSERT_TRUE(editor.applyViewContainerProperties(top(0), r, false));
    EXPECT_EQ(top(0)->getViewSize(), CRect(20, 30, 100, 80));
    EXPECT_EQ(attr(node(0), "origin"), "20, 30");
    EXPECT_EQ(attr(node(0), "size"), "80, 50");
    EXPECT_EQ(attr(node(0), "template"), "Box Renamed");
    EXPECT_EQ(attr(node(0), "custom-view-name"), "Custom");
    EXPECT_EQ(attr(node(0), "sub-controller"), "Sub");
    EXPECT_EQ(attr(node(0), "background-color"), "teal");
    // A colour neither built in nor known is added with the record's value.
    EXPECT_EQ(std::string(doc().getColorAttribute("teal", "rgba")), "#108080ff");
    EXPECT_EQ(static_cast<CViewContainer*>(top(0))->getBackgroundColor(), CColor(0x10, 0x80, 0x80, 0xff));
    EXPECT_TRUE(templateNamed("Box Renamed"));
    EXPECT_FALSE(templateNamed("Box 0"));
    EXPECT_EQ(attr(templateNamed("Box Renamed"), "size"), "80, 50");

    // Fitting: at least the bitmap (150 x 90), at least the child's right
    // and bottom edge (75, 17).
    r = containerRecord();
    r.bitmap = "panel";
    r.transparent = "false";
    ASSERT_TRUE(editor.applyViewContainerProperties(top(0), r, true));
    EXPECT_EQ(r.size, "150, 90");
    EXPECT_EQ(attr(node(0), "size"), "150, 90");
    r.bitmap = "";
    r.transparent = "true";
    ASSERT_TRUE(editor.applyViewContainerProperties(top(0), r, true));
    EXPECT_EQ(r.size, "75, 17");
    EXPECT_EQ(top(0)->getViewSize().getWidth(), 75);
}

TEST_F(ApplySingleTest, FittingMeasuresChildElementsAndTheBitmapOnlyOfAContainerWithElement)
{
    struct Case {
        bool withElement;
        bool withChild;
        bool withBitmap;
        const char* size;  // afterwards; "7, 7" kept
        bool measured;
    };
    const Case cases[] = {
        {true, true, true, "150, 90", true},   // the bitmap is larger than the child
        {true, true, false, "75, 17", true},   // the child's right and bottom edge
        {false, true, true, "75, 17", true},   // no element: the bitmap is not looked at
        {true, false, true, "150, 90", true},  // the bitmap alone
        {true, false, false, "7, 7", false},   // nothing measures: the size is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.withElement) + std::to_string(c.withChild) + std::to_string(c.withBitmap));
        auto* box = new CViewContainer(CRect(0, 0, 7, 7));
        frame->addView(box);
        if (c.withElement)
            editor.setViewNode(box, node(0));
        if (c.withChild) {
            auto* child = new CTextLabel(CRect(5, 5, 75, 17), nullptr, nullptr, 0);
            box->addView(child);
            editor.setViewNode(child, doc().childViewAt(templateNamed("Box 0"), 0));
        }
        ContainerRecord r;
        r.size = "7, 7";
        r.bitmap = c.withBitmap ? "panel" : "";
        EXPECT_EQ(editor.applyBackgroundBitmap(box, r, true), c.measured);
        EXPECT_EQ(r.size, c.size);
        frame->removeView(box, true);
    }
}

TEST_F(ApplySingleTest, SwitchViewWritesItsPagesAndKeepsTheTemplateNameWhenNoNewOneIsTyped)
{
    struct Case {
        const char* newName;
        const char* written;
    };
    for (const Case& c : {Case{"", "UISwitchView 0"}, Case{"Pages", "Pages"}}) {
        SCOPED_TRACE(c.newName);
        ContainerRecord r;
        ASSERT_TRUE(editor.getSwitchViewProperties(top(1), r));
        EXPECT_EQ(r.templateName, attr(node(1), "template"));
        r.newTemplateName = c.newName;
        r.origin = "110, 20";
        r.size = "60, 55";
        r.transparent = "true";
        r.backgroundColor = "amber";
        r.templateNames = "Page,Page";
        r.templateSwitchControl = "Mode";
        r.animationTime = 120;
        ASSERT_TRUE(editor.applySwitchViewProperties(top(1), r, false));
        EXPECT_EQ(attr(node(1), "template"), c.written);
        EXPECT_EQ(attr(node(1), "template-names"), "Page,Page");
        EXPECT_EQ(attr(node(1), "template-switch-control"), "Mode");
        EXPECT_EQ(attr(node(1), "animation-time"), "120");
        EXPECT_EQ(attr(node(1), "background-color"), "amber");
        EXPECT_EQ(attr(node(1), "name"), "UISwitchView 0");
        EXPECT_TRUE(top(1)->getTransparency());
        EXPECT_EQ(top(1)->getViewSize(), CRect(110, 20, 170, 75));
        EXPECT_EQ(static_cast<CViewContainer*>(top(1))->getBackgroundColor(), CColor(0xff, 0xa0, 0x28, 0xff));
        // The template the view shows is updated and renamed.
        const pugi::xml_node t = templateNamed(c.written);
        ASSERT_TRUE(t);
        EXPECT_EQ(attr(t, "template-names"), "Page,Page");
        EXPECT_EQ(attr(t, "animation-time"), "120");
        EXPECT_EQ(attr(t, "size"), "60, 55");
    }
}

TEST_F(ApplySingleTest, UserViewAlwaysEndsOpaque)
{
    for (const char* transparent : {"true", "false", ""}) {
        SCOPED_TRACE(transparent);
        ContainerRecord r;
        ASSERT_TRUE(editor.getUserViewProperties(top(2), r));
        r.transparent = transparent;
        r.origin = "205, 15";
        r.size = "40, 20";
        r.controlTag = "Gain";
        r.customViewName = "Scope";
        r.bitmap = "panel";
        ASSERT_TRUE(editor.applyUserViewProperties(top(2), r));
        EXPECT_EQ(r.transparent, "false");
        EXPECT_EQ(attr(node(2), "transparent"), "false");
        EXPECT_FALSE(top(2)->getTransparency());
        EXPECT_EQ(attr(node(2), "control-tag"), "Gain");
        EXPECT_EQ(attr(node(2), "custom-view-name"), "Scope");
        EXPECT_EQ(attr(node(2), "bitmap"), "panel");
        ASSERT_NE(top(2)->getBackground(), nullptr);
        EXPECT_EQ(top(2)->getViewSize(), CRect(205, 15, 245, 35));
    }
}

TEST_F(ApplySingleTest, SwitchTakesItsStripFramesAndTheElementItsRange)
{
    struct Case {
        int view;
        const char* subPixmaps;
        int frames;
        const char* maxValue;
    };
    for (const Case& c : {Case{3, "4", 4, "3"}, Case{4, "2", 2, "1"}, Case{3, "", 0, "-1"}}) {
        SCOPED_TRACE(std::to_string(c.view) + " " + c.subPixmaps);
        auto* control = static_cast<CControl*>(top(c.view));
        const float maxBefore = control->getMax();
        SwitchRecord r;
        ASSERT_TRUE(c.view == 3 ? editor.getVerticalSwitchProperties(top(c.view), r)
                                : editor.getHorizontalSwitchProperties(top(c.view), r));
        r.bitmap = "groove";
        r.subPixmaps = c.subPixmaps;
        r.heightOfOneImage = "30";
        r.origin = "12, 110";
        r.size = "20, 30";
        r.controlTag = "Mode";
        r.customViewName = "cv";
        ASSERT_TRUE(editor.setSwitchBitmap(top(c.view), r));
        auto* strip = dynamic_cast<IMultiBitmapControl*>(top(c.view));
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getNumSubPixmaps(), c.frames);
        EXPECT_EQ(strip->getHeightOfOneImage(), 30);
        EXPECT_EQ(attr(node(c.view), "max-value"), c.maxValue);
        EXPECT_EQ(attr(node(c.view), "sub-pixmaps"), c.subPixmaps);
        EXPECT_EQ(attr(node(c.view), "bitmap"), "groove");
        EXPECT_EQ(attr(node(c.view), "control-tag"), "Mode");
        EXPECT_EQ(attr(node(c.view), "custom-view-name"), "cv");
        EXPECT_EQ(control->getTag(), 3);
        EXPECT_EQ(control->getMax(), maxBefore);  // only the element's range changes
        ASSERT_NE(control->getBackground(), nullptr);
        EXPECT_EQ(control->getBackground()->getWidth(), 20);
        EXPECT_EQ(control->getViewSize(), CRect(12, 110, 32, 140));
    }

    // A bitmap the document has but that does not load leaves the image.
    SwitchRecord r;
    editor.getVerticalSwitchProperties(top(3), r);
    CBitmap* image = top(3)->getBackground();
    r.bitmap = "missing";
    ASSERT_TRUE(editor.setSwitchBitmap(top(3), r));
    EXPECT_EQ(top(3)->getBackground(), image);
}

TEST_F(ApplySingleTest, ButtonMeterAndPadPassOnToTheirWriteBack)
{
    ButtonRecord button;
    ASSERT_TRUE(editor.getOnOffButtonProperties(top(5), button));
    button.origin = "95, 105";
    button.controlTag = "Gain";
    editor.setButtonBitmap(top(5), button);
    EXPECT_EQ(attr(node(5), "origin"), "95, 105");
    EXPECT_EQ(attr(node(5), "control-tag"), "Gain");

    MeterRecord meter;
    ASSERT_TRUE(editor.getMeterProperties(top(6), meter));
    meter.ledCount = "9";
    meter.horizontal = 1;
    EXPECT_TRUE(editor.setMeterBitmaps(top(6), meter));
    EXPECT_EQ(attr(node(6), "num-led"), "9");
    EXPECT_EQ(attr(node(6), "orientation"), "horizontal");

    XYPadRecord pad;
    ASSERT_TRUE(editor.getXYPadProperties(top(7), pad));
    pad.controlTagX = "Gain";
    pad.controlTagY = "Mode";
    EXPECT_TRUE(editor.applyXYPadProperties(top(7), pad));
    EXPECT_EQ(attr(node(7), "control-tagX"), "Gain");
    EXPECT_EQ(attr(node(7), "sub-controller"), "TrackPad_X0_Y3");
    auto* own = dynamic_cast<CVKRIXYPad*>(top(7));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getTagY(), 3);
}

TEST_F(ApplySingleTest, AViewOutsideTheListOfItsClassChangesNothing)
{
    const std::string before = attributesOf(node(0)) + attributesOf(node(1)) + attributesOf(node(2)) +
                               attributesOf(node(3));
    ContainerRecord container = containerRecord();
    container.origin = "1, 1";
    SwitchRecord sw;
    sw.origin = "1, 1";
    // Each operation given a view of another class.
    EXPECT_FALSE(editor.applyViewContainerProperties(top(2), container, false));
    EXPECT_FALSE(editor.applySwitchViewProperties(top(3), container, false));
    EXPECT_FALSE(editor.applyUserViewProperties(top(0), container));
    EXPECT_FALSE(editor.setSwitchBitmap(top(0), sw));
    EXPECT_FALSE(editor.applyViewContainerProperties(nullptr, container, false));
    EXPECT_EQ(attributesOf(node(0)) + attributesOf(node(1)) + attributesOf(node(2)) + attributesOf(node(3)), before);
    EXPECT_EQ(top(2)->getViewSize(), CRect(200, 10, 230, 40));
}

TEST_F(ApplySingleTest, AViewWithoutElementChangesOnScreenOnly)
{
    auto* bare = new CViewContainer(CRect(0, 0, 10, 10));
    bare->setTransparency(true);
    frame->addView(bare);
    editor.registerView(CVkriVSTEditor::kContainers, bare);
    ContainerRecord r;
    r.origin = "40, 40";
    r.size = "30, 20";
    r.transparent = "false";
    r.bitmap = "panel";
    r.backgroundColor = "~ RedCColor";
    const std::string documentBefore = [&] {
        std::ostringstream out;
        doc().xml().save(out);
        return out.str();
    }();
    ASSERT_TRUE(editor.applyViewContainerProperties(bare, r, false));
    EXPECT_EQ(bare->getViewSize(), CRect(40, 40, 70, 60));
    EXPECT_NE(bare->getBackground(), nullptr);
    EXPECT_EQ(bare->getBackgroundColor(), CColor(255, 0, 0, 255));
    EXPECT_TRUE(bare->getTransparency());  // left as it was
    std::ostringstream after;
    doc().xml().save(after);
    EXPECT_EQ(after.str(), documentBefore);
}

}  // namespace
