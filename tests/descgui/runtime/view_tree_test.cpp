// The view tree built from a description: every class to its view, kind
// code, list and element; nested template instances; switch views in run
// and design mode; the group registry; removal by element; content size;
// fonts by name; and descriptions whose templates hold themselves.
#include "descgui_test_support.h"

#include "descgui/runtime/text_values.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_controls.h"
#include "descgui/runtime/vkri_switch_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace VSTGUI;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::attr;
using velkari::test::description;

const std::string kBitmaps =
    "<bitmap name=\"knob\" path=\"knob.png\"/>"
    "<bitmap name=\"frame\" path=\"groupframe.png\" nineparttiled-offsets=\"25, 25, 25, 25\"/>"
    "<bitmap name=\"ledon\" path=\"vuledon.png\"/>"
    "<bitmap name=\"ledoff\" path=\"vuledoff.png\"/>"
    "<bitmap name=\"handle\" path=\"hshandle.png\"/>"
    "<bitmap name=\"groove\" path=\"hsbackground.png\"/>"
    "<bitmap name=\"button\" path=\"medprophetbutton.png\"/>"
    "<bitmap name=\"absent\" path=\"no-such-image.png\"/>";

const std::string kTags = "<control-tag name=\"Gain\" tag=\"3\"/><control-tag name=\"TAB\" tag=\"65536\"/>";

// One element of every class the walk knows, one it does not, and meters
// with one and with no bitmap that loads.
const std::string kEveryClass = description(
    "<font name=\"big\" font-name=\"Arial\" size=\"18\" bold=\"true\" italic=\"false\"/>", "", "", kBitmaps, kTags,
    "<template name=\"Editor\" size=\"400, 300\">"
    "<view class=\"CTextLabel\" origin=\"0, 0\" size=\"100, 16\" title=\"Hello\"/>"
    "<view class=\"CTextEdit\" origin=\"0, 20\" size=\"60, 16\" control-tag=\"Gain\"/>"
    "<view class=\"CViewContainer\" origin=\"10, 40\" size=\"75, 85\" template=\"KG\" "
    "vkritemplate-type=\"knobgroup\" bitmap=\"frame\"/>"
    "<view class=\"CViewContainer\" origin=\"100, 40\" size=\"60, 60\" background-color=\"~ RedCColor\">"
    "<view class=\"CView\" origin=\"0, 0\" size=\"20, 20\"/>"
    "<view class=\"CAnimKnob\" origin=\"20, 0\" size=\"42, 42\" bitmap=\"knob\" sub-pixmaps=\"80\" "
    "height-of-one-image=\"42\"/>"
    "</view>"
    "<view class=\"UIViewSwitchContainer\" origin=\"200, 0\" size=\"80, 60\" template-names=\"PageA,SWITCH_OFF,Nope\" "
    "template-switch-control=\"TAB\" animation-time=\"0\"/>"
    "<view class=\"COnOffButton\" origin=\"0, 140\" size=\"30, 30\" bitmap=\"button\"/>"
    "<view class=\"CKickButton\" origin=\"40, 140\" size=\"30, 30\" bitmap=\"button\"/>"
    "<view class=\"CVerticalSwitch\" origin=\"80, 140\" size=\"30, 30\" bitmap=\"button\"/>"
    "<view class=\"CHorizontalSwitch\" origin=\"120, 140\" size=\"30, 30\" bitmap=\"button\"/>"
    "<view class=\"COptionMenu\" origin=\"160, 140\" size=\"60, 16\"/>"
    "<view class=\"CXYPad\" origin=\"230, 140\" size=\"60, 60\"/>"
    "<view class=\"CSlider\" origin=\"0, 180\" size=\"120, 20\" bitmap=\"groove\" handle-bitmap=\"handle\"/>"
    "<view class=\"CVuMeter\" origin=\"130, 180\" size=\"20, 100\" bitmap=\"ledon\" off-bitmap=\"ledoff\" "
    "num-led=\"10\" orientation=\"vertical\"/>"
    "<view class=\"CVuMeter\" origin=\"160, 180\" size=\"20, 100\" off-bitmap=\"ledoff\" num-led=\"10\"/>"
    "<view class=\"CVuMeter\" origin=\"190, 180\" size=\"20, 100\" bitmap=\"absent\"/>"
    "<view class=\"CSomethingElse\" origin=\"0, 0\" size=\"500, 500\"/>"
    "</template>"
    "<template name=\"KG\" class=\"CViewContainer\" origin=\"0, 0\" size=\"75, 85\">"
    "<view class=\"CTextLabel\" origin=\"0, 5\" size=\"75, 15\" font=\"big\"/>"
    "<view class=\"CViewContainer\" origin=\"0, 30\" size=\"40, 40\" template=\"Inner\"/>"
    "</template>"
    "<template name=\"Inner\" class=\"CViewContainer\" origin=\"0, 0\" size=\"40, 40\">"
    "<view class=\"CTextLabel\" origin=\"0, 0\" size=\"40, 10\"/>"
    "<view class=\"UIViewSwitchContainer\" origin=\"0, 10\" size=\"40, 30\" template-names=\"PageA\"/>"
    "</template>"
    "<template name=\"PageA\" class=\"CViewContainer\" origin=\"0, 0\" size=\"50, 40\">"
    "<view class=\"CTextLabel\" origin=\"0, 0\" size=\"50, 10\" title=\"page A\"/>"
    "</template>"
    "<template name=\"OFF\" class=\"CViewContainer\" origin=\"0, 0\" size=\"30, 20\">"
    "<view class=\"COnOffButton\" origin=\"0, 0\" size=\"30, 20\"/>"
    "</template>");

class ViewTreeTest : public velkari::test::EditorTest {
protected:
    pugi::xml_node editorView(int i) { return doc().childViewAt(doc().findTemplate("Editor"), i); }
    int listed(CVkriVSTEditor::ViewListKind kind) { return editor.viewList(kind).count(); }
    static int32 controlKind(const CView* v) { return descgui::kindCode(v, descgui::kControlKindAttribute); }
    static int32 containerKind(const CView* v) { return descgui::kindCode(v, descgui::kContainerKindAttribute); }
};

TEST_F(ViewTreeTest, EveryClassBuildsItsViewKindListAndElementInDocumentOrder)
{
    ASSERT_TRUE(load(kEveryClass));
    editor.createViews();

    // Each element's view, in the frame's order; the unknown class and the
    // meter without any bitmap make none.
    struct Expected {
        int element;
        const char* type;
        int32 controlKind;
        int32 containerKind;
    };
    const Expected expected[] = {
        {0, "CTextLabel", 8, -1},         {1, "CTextEdit", 12, -1},        {2, "CViewContainer", -1, 0},
        {3, "CViewContainer", -1, -1},    {4, "CVKRISwitchView", -1, 22},  {5, "COnOffButton", 15, -1},
        {6, "CVKRIKickButton", 14, -1},   {7, "CVerticalSwitch", 23, -1},  {8, "CHorizontalSwitch", 24, -1},
        {9, "COptionMenu", 13, -1},       {10, "CVKRIXYPad", 17, -1},      {11, "CHorizontalVKRISlider", 11, -1},
        {12, "CVKRIVuMeter", 18, -1},     {13, "CVKRIVuMeter", 18, -1},
    };
    ASSERT_EQ(frame->getNbViews(), static_cast<int32>(std::size(expected)));
    for (int i = 0; i < frame->getNbViews(); ++i) {
        SCOPED_TRACE(expected[i].type);
        CView* v = frame->getView(i);
        EXPECT_TRUE(v->isTypeOf(expected[i].type));
        EXPECT_EQ(editor.getViewNode(v), editorView(expected[i].element));
        EXPECT_EQ(controlKind(v), expected[i].controlKind);
        EXPECT_EQ(containerKind(v), expected[i].containerKind);
        EXPECT_EQ(v->getViewSize(), CVkriVSTEditor::elementRect(editorView(expected[i].element)));
    }

    // The lists: the frame's views, those of the nested templates and the
    // switch views' pages (page A twice: once in each switch view).
    EXPECT_EQ(listed(CVkriVSTEditor::kTextLabels), 5);
    EXPECT_EQ(listed(CVkriVSTEditor::kTextEdits), 1);
    EXPECT_EQ(listed(CVkriVSTEditor::kKnobs), 1);
    EXPECT_EQ(listed(CVkriVSTEditor::kSliders), 1);
    EXPECT_EQ(listed(CVkriVSTEditor::kKickButtons), 1);
    EXPECT_EQ(listed(CVkriVSTEditor::kOnOffButtons), 2);
    EXPECT_EQ(listed(CVkriVSTEditor::kVerticalSwitches), 1);
    EXPECT_EQ(listed(CVkriVSTEditor::kHorizontalSwitches), 1);
    EXPECT_EQ(listed(CVkriVSTEditor::kMeters), 2);
    EXPECT_EQ(listed(CVkriVSTEditor::kXYPads), 1);
    EXPECT_EQ(listed(CVkriVSTEditor::kOptionMenus), 1);
    EXPECT_EQ(listed(CVkriVSTEditor::kUserViews), 1);
    // KG, Inner, the plain container, two switch views and three pages.
    EXPECT_EQ(listed(CVkriVSTEditor::kContainers), 8);

    // Bitmaps, colours and the meter that has only its off bitmap.
    auto* group = static_cast<CViewContainer*>(frame->getView(2));
    EXPECT_NE(dynamic_cast<CNinePartTiledBitmap*>(group->getBackground()), nullptr);
    auto* plain = static_cast<CViewContainer*>(frame->getView(3));
    EXPECT_EQ(plain->getBackgroundColor(), kRedCColor);
    auto* halfMeter = static_cast<CVuMeter*>(frame->getView(13));
    ASSERT_NE(halfMeter->getOnBitmap(), nullptr);
    EXPECT_EQ(halfMeter->getOnBitmap(), halfMeter->getOffBitmap());
    auto* slider = static_cast<CSlider*>(frame->getView(11));
    EXPECT_EQ(slider->getValue(), 0.f);
    ASSERT_NE(slider->getHandle(), nullptr);

    // Building again starts from empty lists.
    frame->removeAll();
    editor.createViews();
    EXPECT_EQ(listed(CVkriVSTEditor::kTextLabels), 5);
    EXPECT_EQ(listed(CVkriVSTEditor::kContainers), 8);
}

TEST_F(ViewTreeTest, NestedInstancesBuildTheirTemplatesViewsInsideThem)
{
    ASSERT_TRUE(load(kEveryClass));
    editor.createViews();
    auto* group = static_cast<CViewContainer*>(frame->getView(2));
    ASSERT_EQ(group->getNbViews(), 2);
    auto* caption = dynamic_cast<CTextLabel*>(group->getView(0));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(editor.getViewNode(caption), doc().childViewAt(doc().findTemplate("KG"), 0));
    auto* inner = dynamic_cast<CViewContainer*>(group->getView(1));
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->getNbViews(), 2);
    // A switch view two levels down is of the switch kind; one whose parent
    // is a template instance at the top is not forced to it.
    EXPECT_EQ(containerKind(inner->getView(1)), 22);
    // The plain container walks its own view children.
    auto* plain = static_cast<CViewContainer*>(frame->getView(3));
    ASSERT_EQ(plain->getNbViews(), 2);
    EXPECT_TRUE(plain->getView(0)->isTypeOf("CVKRICView"));
    EXPECT_EQ(controlKind(plain->getView(0)), 21);
    EXPECT_TRUE(plain->getView(1)->isTypeOf("CVKRIKnob"));
    // The font the caption's element names.
    ASSERT_NE(caption->getFont(), nullptr);
    EXPECT_EQ(caption->getFont()->getName(), "Arial");
    EXPECT_EQ(caption->getFont()->getSize(), 18);
    EXPECT_EQ(caption->getFont()->getStyle(), kBoldFace);
}

TEST_F(ViewTreeTest, SwitchViewsHoldTheirPagesInRunModeAndAPreviewInDesignMode)
{
    ASSERT_TRUE(load(kEveryClass));
    editor.createViews();
    auto* pages = dynamic_cast<CVKRISwitchView*>(frame->getView(4));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getSwitchControlTag(), 65536);
    EXPECT_EQ(pages->getAnimationTime(), 0);
    // "PageA" and "SWITCH_OFF" (the template "OFF"); "Nope" is missing.
    ASSERT_EQ(pages->getNbViews(), 2);
    EXPECT_EQ(editor.getViewNode(pages->getView(0)), doc().findTemplate("PageA"));
    EXPECT_EQ(editor.getViewNode(pages->getView(1)), doc().findTemplate("OFF"));
    EXPECT_EQ(pages->getCurrentViewIndex(), 0);
    EXPECT_TRUE(pages->getView(0)->isVisible());
    EXPECT_FALSE(pages->getView(1)->isVisible());
    EXPECT_EQ(pages->getView(1)->getViewSize(), CRect(0, 0, 30, 20));
    // Without "template-switch-control" and "animation-time": tag -1, 120 ms.
    auto* inner = static_cast<CViewContainer*>(static_cast<CViewContainer*>(frame->getView(2))->getView(1));
    auto* innerPages = dynamic_cast<CVKRISwitchView*>(inner->getView(1));
    ASSERT_NE(innerPages, nullptr);
    EXPECT_EQ(innerPages->getSwitchControlTag(), -1);
    EXPECT_EQ(innerPages->getAnimationTime(), 120);

    // Design mode: only the first page, as an unlisted preview.
    frame->removeAll();
    editor.setDesignMode(true);
    editor.createViews();
    pages = dynamic_cast<CVKRISwitchView*>(frame->getView(4));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->getNbViews(), 1);
    auto* preview = dynamic_cast<CViewContainer*>(pages->getView(0));
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(editor.listHolds(CVkriVSTEditor::kContainers, preview));
    ASSERT_EQ(preview->getNbViews(), 1);
    EXPECT_FALSE(editor.listHolds(CVkriVSTEditor::kTextLabels, preview->getView(0)));
    // Title, caption, inner label: the pages' labels are not listed.
    EXPECT_EQ(listed(CVkriVSTEditor::kTextLabels), 3);
    EXPECT_TRUE(editor.getRegisterViews());

    // Outside design mode a template is not instantiated.
    editor.setDesignMode(false);
    EXPECT_FALSE(editor.instantiateTemplateInto(pages, "PageA"));
    editor.setDesignMode(true);
    EXPECT_FALSE(editor.instantiateTemplateInto(pages, "Missing"));
    EXPECT_TRUE(editor.instantiateTemplateInto(pages, "OFF"));
    ASSERT_EQ(pages->getNbViews(), 1);
    EXPECT_EQ(editor.getViewNode(pages->getView(0)), doc().findTemplate("OFF"));
}

TEST_F(ViewTreeTest, CreateViewFromNodeAddsOnlyToAGivenContainerAndAnswersContainersOnly)
{
    ASSERT_TRUE(load(kEveryClass));
    // A template element builds its container with the template's views.
    CViewContainer* built = editor.createViewFromNode(nullptr, doc().findTemplate("KG"));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getNbViews(), 2);
    EXPECT_TRUE(editor.listHolds(CVkriVSTEditor::kContainers, built));
    frame->addView(built);
    // A control answers none; given a container it is added there.
    const int before = built->getNbViews();
    EXPECT_EQ(editor.createViewFromNode(built, editorView(0)), nullptr);
    EXPECT_EQ(built->getNbViews(), before + 1);
    // The meter in this builder takes what loads, without substitution.
    EXPECT_EQ(editor.createViewFromNode(built, editorView(13)), nullptr);
    auto* meter = dynamic_cast<CVuMeter*>(built->getView(before + 1));
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->getOnBitmap(), nullptr);
    EXPECT_NE(meter->getOffBitmap(), nullptr);
    // Switch views are not given the switch kind here, and show no page yet.
    auto* pages = dynamic_cast<CVKRISwitchView*>(editor.createViewFromNode(built, editorView(4)));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(containerKind(pages), -1);
    EXPECT_EQ(pages->getCurrentViewIndex(), -1);
}

TEST_F(ViewTreeTest, TemplatesThatHoldThemselvesAreBuiltOnceAndTheWalkEnds)
{
    ASSERT_TRUE(load(description(
        "", "", "", "", "",
        "<template name=\"Editor\" size=\"200, 200\">"
        "<view class=\"CViewContainer\" origin=\"0, 0\" size=\"100, 100\" template=\"Loop\"/>"
        "<view class=\"UIViewSwitchContainer\" origin=\"100, 0\" size=\"100, 100\" template-names=\"Pages\"/>"
        "<view class=\"CViewContainer\" origin=\"0, 100\" size=\"100, 100\" template=\"Editor\"/>"
        "</template>"
        "<template name=\"Loop\" class=\"CViewContainer\" size=\"100, 100\">"
        "<view class=\"CTextLabel\" origin=\"0, 0\" size=\"10, 10\"/>"
        "<view class=\"CViewContainer\" origin=\"0, 10\" size=\"50, 50\" template=\"Loop\"/>"
        "</template>"
        "<template name=\"Pages\" class=\"CViewContainer\" size=\"100, 100\">"
        "<view class=\"CTextLabel\" origin=\"0, 0\" size=\"10, 10\"/>"
        "<view class=\"UIViewSwitchContainer\" origin=\"0, 10\" size=\"50, 50\" template-names=\"Pages\"/>"
        "<view class=\"CViewContainer\" origin=\"0, 60\" size=\"50, 40\" template=\"Pages\"/>"
        "</template>")));
    editor.createViews();
    ASSERT_EQ(frame->getNbViews(), 3);
    auto* loop = static_cast<CViewContainer*>(frame->getView(0));
    ASSERT_EQ(loop->getNbViews(), 2);
    EXPECT_EQ(static_cast<CViewContainer*>(loop->getView(1))->getNbViews(), 0);
    auto* pages = static_cast<CVKRISwitchView*>(frame->getView(1));
    ASSERT_EQ(pages->getNbViews(), 1);
    auto* page = static_cast<CViewContainer*>(pages->getView(0));
    ASSERT_EQ(page->getNbViews(), 3);
    EXPECT_EQ(static_cast<CViewContainer*>(page->getView(1))->getNbViews(), 0);
    EXPECT_EQ(static_cast<CViewContainer*>(page->getView(2))->getNbViews(), 0);
    // The Editor's instance of itself stays empty.
    EXPECT_EQ(static_cast<CViewContainer*>(frame->getView(2))->getNbViews(), 0);

    // The registry and the design preview end as well.
    EXPECT_TRUE(editor.refreshGroupRegistry());
    editor.setDesignMode(true);
    EXPECT_TRUE(editor.instantiateTemplateInto(pages, "Pages"));
}

TEST_F(ViewTreeTest, RegistryListsTheGroupsOfTheEditorAndOfEveryOffScreenTemplate)
{
    ASSERT_TRUE(load(description(
        "", "", "<attributes vkri-template-name=\"Stale\" vkritemplate-type=\"knobgroup\"/>", "", "",
        "<template name=\"Editor\" size=\"200, 200\">"
        "<view class=\"CViewContainer\" template=\"MG\" vkritemplate-type=\"metergroup\"/>"
        "<view class=\"CViewContainer\" template=\"MG\" vkritemplate-type=\"metergroup\"/>"
        "<view class=\"CViewContainer\" template=\"NoType\"/>"
        "<view class=\"CTextLabel\" sub-controller=\"LCDControllerIndexCount\" vkrilabel-type=\"lcdcount\"/>"
        "</template>"
        "<template name=\"MG\"><view class=\"CViewContainer\" template=\"Inner\" "
        "vkritemplate-type=\"imagecontrol\"/></template>"
        "<template name=\"Inner\"/>"
        "<template name=\"NoType\"><view class=\"CTextLabel\" sub-controller=\"Deep\" vkrilabel-type=\"deep\"/>"
        "</template>"
        "<template name=\"Shown\"><view class=\"CViewContainer\" template=\"X\" vkritemplate-type=\"slidergroup\"/>"
        "</template>"
        "<template name=\"Off Screen View 2\"><view class=\"CViewContainer\" template=\"KG\" "
        "vkritemplate-type=\"knobgroup\"/></template>"
        "<template name=\"Off Screen View Extra\"><view class=\"CTextLabel\" sub-controller=\"Odd\" "
        "vkrilabel-type=\"odd\"/></template>")));
    // The shown template does not change what the registry covers.
    editor.setTemplateName("Shown");
    ASSERT_TRUE(editor.refreshGroupRegistry());

    std::vector<std::string> records;
    for (pugi::xml_node a : doc().getCustomSection().children("attributes"))
        records.push_back(velkari::test::attributesOf(a));
    const std::vector<std::string> expected = {
        "vkri-template-name=MG vkritemplate-type=metergroup",
        "vkri-template-name=Inner vkritemplate-type=imagecontrol",
        "vkri-label-subcontroller=Deep vkrilabel-type=deep",
        "vkri-label-subcontroller=LCDControllerIndexCount vkrilabel-type=lcdcount",
        "vkri-template-name=KG vkritemplate-type=knobgroup",
        "vkri-label-subcontroller=Odd vkrilabel-type=odd",
    };
    EXPECT_EQ(records, expected);
}

TEST_F(ViewTreeTest, AContainersTypeComesFromTheRegistryAndIsWrittenIntoItsElement)
{
    ASSERT_TRUE(load(description(
        "", "",
        "<attributes vkri-template-name=\"MG\" vkritemplate-type=\"metergroup\"/>"
        "<attributes vkri-label-subcontroller=\"LCDControllerIndexCount\" vkrilabel-type=\"lcdcount\"/>",
        "", "",
        "<template name=\"Editor\" size=\"200, 200\">"
        "<view class=\"CViewContainer\" origin=\"0, 0\" size=\"50, 50\" template=\"MG\"/>"
        "<view class=\"CViewContainer\" origin=\"0, 50\" size=\"50, 50\" template=\"Other\"/>"
        "<view class=\"CViewContainer\" origin=\"0, 100\" size=\"50, 50\" vkritemplate-type=\"somethingnew\"/>"
        "<view class=\"CTextLabel\" origin=\"60, 0\" size=\"50, 10\" sub-controller=\"LCDControllerIndexCount\"/>"
        "<view class=\"CTextLabel\" origin=\"60, 10\" size=\"50, 10\" sub-controller=\"LCDControllerControlName\"/>"
        "</template>"
        "<template name=\"MG\"/><template name=\"Other\"/>")));
    editor.createViews();
    EXPECT_EQ(attr(editorView(0), "vkritemplate-type"), "metergroup");
    EXPECT_EQ(containerKind(frame->getView(0)), 5);
    EXPECT_FALSE(editorView(1).attribute("vkritemplate-type"));
    EXPECT_EQ(containerKind(frame->getView(1)), -1);
    EXPECT_EQ(containerKind(frame->getView(2)), -1);
    // Labels: the type from the registry, and the LCD's two labels.
    EXPECT_EQ(attr(editorView(3), "vkrilabel-type"), "lcdcount");
    EXPECT_FALSE(editorView(4).attribute("vkrilabel-type"));
    EXPECT_EQ(editor.getLcdCountLabel(), frame->getView(3));
    EXPECT_EQ(editor.getLcdTitleLabel(), frame->getView(4));
    // A new build without them forgets the old ones.
    frame->removeAll();
    ASSERT_TRUE(load(description("", "", "", "", "", "<template name=\"Editor\"/>")));
    editor.createViews();
    EXPECT_EQ(editor.getLcdCountLabel(), nullptr);
    EXPECT_EQ(editor.getLcdTitleLabel(), nullptr);
}

TEST_F(ViewTreeTest, ContainerKindCodesFollowTheTemplateType)
{
    const struct {
        const char* type;
        int kind;
        int switchKind;
    } cases[] = {
        {"knobgroup", 0, 0},          {"slidergroup", 1, 1},       {"twostateswitchgroup", 2, 2},
        {"radiobuttongroup", 3, 3},   {"assignbuttongroup", 4, 4}, {"metergroup", 5, 5},
        {"lcdcontrol", 6, 6},         {"joystickcontrol", 7, 7},   {"imagecontrol", 9, 9},
        {"userViewContainer", 16, 16}, {"LCDInnerContainer", 20, 20}, {"uiSwitchView", -1, 22},
        {"KnobGroup", -1, -1},        {"", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(CVkriVSTEditor::containerKindOfType(c.type, false), c.kind);
        EXPECT_EQ(CVkriVSTEditor::containerKindOfType(c.type, true), c.switchKind);
    }
    // The flags of the container builder override the type.
    ASSERT_TRUE(load(description("", "", "", "", "",
                                 "<template name=\"Editor\"><view class=\"CViewContainer\" "
                                 "vkritemplate-type=\"knobgroup\" transparent=\"true\" mouse-enabled=\"false\" "
                                 "background-color-draw-style=\"stroked\"/></template>")));
    const pugi::xml_node e = editorView(0);
    CViewContainer* lcd = editor.createContainerFromNode(e, nullptr, true, false, true, true);
    CViewContainer* user = editor.createContainerFromNode(e, nullptr, true, true, true, false);
    EXPECT_EQ(containerKind(lcd), 20);
    EXPECT_EQ(containerKind(user), 16);
    EXPECT_TRUE(lcd->getTransparency());
    EXPECT_FALSE(lcd->getMouseEnabled());
    EXPECT_EQ(lcd->getBackgroundColorDrawStyle(), kDrawStroked);
    EXPECT_EQ(lcd->getViewSize(), CRect());
    // Only the container built with "register" is listed.
    EXPECT_TRUE(editor.listHolds(CVkriVSTEditor::kContainers, lcd));
    EXPECT_FALSE(editor.listHolds(CVkriVSTEditor::kContainers, user));
    lcd->forget();
    user->forget();
}

TEST_F(ViewTreeTest, RemovalByElementTakesViewListEntryAndElement)
{
    ASSERT_TRUE(load(kEveryClass));
    editor.createViews();
    const pugi::xml_node editorTemplate = doc().findTemplate("Editor");
    EXPECT_FALSE(editor.removeViewByNode(frame, editorView(0), pugi::xml_node()));

    // A label: out of the frame, the list and the template.
    CView* label = frame->getView(0);
    const pugi::xml_node labelElement = editorView(0);
    EXPECT_TRUE(editor.removeViewByNode(frame, labelElement, editorTemplate));
    EXPECT_FALSE(editor.listHolds(CVkriVSTEditor::kTextLabels, label));
    EXPECT_FALSE(frame->isChild(label));
    EXPECT_NE(attr(editorView(0), "class"), "CTextLabel");

    // The group container: with its template and the views built from it.
    const pugi::xml_node group = doc().childViewAt(editorTemplate, 1);
    ASSERT_EQ(attr(group, "template"), "KG");
    CView* groupView = frame->getView(1);
    CView* caption = static_cast<CViewContainer*>(groupView)->getView(0);
    EXPECT_TRUE(editor.removeViewByNode(frame, group, editorTemplate));
    EXPECT_FALSE(doc().hasTemplate("KG"));
    EXPECT_FALSE(frame->isChild(groupView));
    EXPECT_FALSE(editor.listHolds(CVkriVSTEditor::kTextLabels, caption));

    // A switch view is hidden and its element goes.
    CView* pages = nullptr;
    for (int i = 0; i < frame->getNbViews(); ++i)
        if (editor.isSwitchView(frame->getView(i)))
            pages = frame->getView(i);
    ASSERT_NE(pages, nullptr);
    const pugi::xml_node pagesElement = editor.getViewNode(pages);
    EXPECT_TRUE(editor.removeViewByNode(frame, pagesElement, editorTemplate));
    EXPECT_FALSE(pages->isVisible());
    EXPECT_FALSE(editor.listHolds(CVkriVSTEditor::kContainers, pages));
    EXPECT_FALSE(editorTemplate.find_child_by_attribute("view", "class", "UIViewSwitchContainer"));

    // Every listed control class loses its first element and view.
    auto countOf = [&](const char* cls) {
        int n = 0;
        for (pugi::xml_node v : editorTemplate.children("view"))
            n += attr(v, "class") == cls;
        return n;
    };
    for (const char* cls : {"CTextEdit", "COnOffButton", "CKickButton", "CVerticalSwitch", "CHorizontalSwitch",
                            "COptionMenu", "CXYPad", "CSlider", "CVuMeter"}) {
        SCOPED_TRACE(cls);
        const int before = countOf(cls);
        const pugi::xml_node e = editorTemplate.find_child_by_attribute("view", "class", cls);
        ASSERT_TRUE(e);
        const int views = frame->getNbViews();
        EXPECT_TRUE(editor.removeViewByNode(frame, e, editorTemplate));
        EXPECT_EQ(countOf(cls), before - 1);
        EXPECT_EQ(frame->getNbViews(), views - 1);
    }
    // Other classes answer true and change nothing.
    const pugi::xml_node unknown = editorTemplate.find_child_by_attribute("view", "class", "CSomethingElse");
    EXPECT_TRUE(editor.removeViewByNode(frame, unknown, editorTemplate));
    EXPECT_TRUE(editorTemplate.find_child_by_attribute("view", "class", "CSomethingElse"));
}

TEST_F(ViewTreeTest, ContentSizeIsTheFarthestEdgeOfTheFramesViewsElements)
{
    ASSERT_TRUE(load(description("", "", "", "<bitmap name=\"knob\" path=\"knob.png\"/>", "",
                                 "<template name=\"Editor\" size=\"400, 300\">"
                                 "<view class=\"CTextLabel\" origin=\"10, 10\" size=\"100, 16\"/>"
                                 "<view class=\"CViewContainer\" origin=\"300, 200\" size=\"120, 40\">"
                                 "<view class=\"CTextLabel\" origin=\"0, 0\" size=\"900, 900\"/>"
                                 "</view>"
                                 "<view class=\"CView\" origin=\"5, 230\" size=\"10, 20\"/>"
                                 "</template>")));
    std::string w, h;
    EXPECT_FALSE(editor.computeContentSize(w, h, 8, 8));
    editor.createViews();
    // The view on screen may differ from its element: the element counts.
    frame->getView(0)->setViewSize(CRect(0, 0, 1000, 1000));
    ASSERT_TRUE(editor.computeContentSize(w, h, 10, 5));
    EXPECT_EQ(w, "430");
    EXPECT_EQ(h, "255");

    descgui::ContainerRecord record;
    record.bitmap = "knob";
    auto* container = static_cast<CViewContainer*>(frame->getView(1));
    editor.computeGroupContainerSize(container, record, false);
    EXPECT_EQ(record.size, "900, 900");
    // With its bitmap (42 x 3360) when the description has it.
    editor.computeGroupContainerSize(container, record, true);
    EXPECT_EQ(record.size, "900, 3360");
    record.bitmap = "absent";
    editor.computeGroupContainerSize(container, record, true);
    EXPECT_EQ(record.size, "900, 900");
}

TEST_F(ViewTreeTest, GeometryBeyondAnyScreenIsHeldWhereItIsReadInRunAndDesignMode)
{
    // Origins and sizes at the ends of the whole numbers: every sum of a
    // position and a size stays a number (a sanitizer build reports none).
    const std::string text = description(
        "", "", "", "", "",
        "<template name=\"Editor\" size=\"2147483647, 2147483647\">"
        "<view class=\"CTextLabel\" origin=\"2147483647, 2147483647\" size=\"2147483647, 100\"/>"
        "<view class=\"CViewContainer\" origin=\"-2147483648, 99999999999\" size=\"2147483647, 2147483647\">"
        "<view class=\"CView\" origin=\"2147483647, -2147483648\" size=\"2147483647, 2147483647\"/>"
        "</view>"
        "<view class=\"CView\" origin=\"5, 6\" size=\"10, 20\"/>"
        "</template>");
    const int limit = descgui::kCoordinateLimit;
    ASSERT_TRUE(load(text));
    for (const bool design : {false, true}) {
        SCOPED_TRACE(design ? "design mode" : "run mode");
        frame->removeAll();
        editor.setDesignMode(design);
        editor.createViews();
        ASSERT_EQ(frame->getNbViews(), 3);
        const struct {
            int element;
            CRect rect;
        } kCases[] = {
            {0, CRect(limit, limit, 2 * limit, limit + 100)},
            {1, CRect(-limit, limit, 0, 2 * limit)},
            {2, CRect(5, 6, 15, 26)},
        };
        for (const auto& c : kCases) {
            EXPECT_EQ(CVkriVSTEditor::elementRect(editorView(c.element)), c.rect) << c.element;
            EXPECT_EQ(frame->getView(c.element)->getViewSize(), c.rect) << c.element;
        }
        auto* container = static_cast<CViewContainer*>(frame->getView(1));
        ASSERT_EQ(container->getNbViews(), 1);
        EXPECT_EQ(container->getView(0)->getViewSize(), CRect(limit, -limit, 2 * limit, 0));

        std::string w, h;
        ASSERT_TRUE(editor.computeContentSize(w, h, 10, 5));
        EXPECT_EQ(w, std::to_string(2 * limit + 10));
        EXPECT_EQ(h, std::to_string(2 * limit + 5));
        descgui::ContainerRecord record;
        editor.computeGroupContainerSize(container, record, false);
        EXPECT_EQ(record.size, std::to_string(2 * limit) + ", 0");
        int width = 0, height = 0;
        editor.getEditorSize(&width, &height);
        EXPECT_EQ(width, limit);
        EXPECT_EQ(height, limit);
    }
}

TEST_F(ViewTreeTest, FontsByNameTakeTheDescriptionsFontOrABuiltInOne)
{
    ASSERT_TRUE(load(description(
        "<font name=\"big\" font-name=\"Arial\" size=\"18\" bold=\"true\" italic=\"false\" underline=\"true\"/>"
        "<font name=\"~ NormalFontSmall\"/>",
        "", "", "", "",
        "<template name=\"Editor\"><view font=\"big\"/><view/><view font=\"~ NormalFontSmall\"/>"
        "<view font=\"~ NormalFontBig\"/></template>")));
    CFontDesc* big = editor.createFontByName(editorView(0));
    EXPECT_EQ(big->getName(), "Arial");
    EXPECT_EQ(big->getSize(), 18);
    EXPECT_EQ(big->getStyle(), kBoldFace | kUnderlineFace);
    big->forget();
    for (auto [i, builtIn] : {std::pair{1, kNormalFont}, {2, kNormalFontSmall}, {3, kNormalFontBig}}) {
        CFontDesc* f = editor.createFontByName(editorView(i));
        EXPECT_EQ(f, builtIn);
        f->forget();
    }
}

}  // namespace

namespace {

using namespace VSTGUI;

// One description with every kind of control in the program's own images,
// built into the frame and saved as a picture for people to look at.
TEST_F(ViewTreeTest, APictureOfEveryControlBuiltFromOneDescription)
{
    const std::string bitmaps =
        "<bitmap name=\"knob\" path=\"knob.png\"/>"
        "<bitmap name=\"frame\" path=\"groupframe.png\" nineparttiled-offsets=\"25, 25, 25, 25\"/>"
        "<bitmap name=\"ledon\" path=\"vuledon.png\"/><bitmap name=\"ledoff\" path=\"vuledoff.png\"/>"
        "<bitmap name=\"ledoninv\" path=\"vuledoninv.png\"/><bitmap name=\"ledoffinv\" path=\"vuledoffinv.png\"/>"
        "<bitmap name=\"analog\" path=\"medanalogvumeter.png\"/>"
        "<bitmap name=\"vgroove\" path=\"vsbackground.png\"/><bitmap name=\"vhandle\" path=\"vshandle.png\"/>"
        "<bitmap name=\"hgroove\" path=\"hsbackground.png\"/>"
        "<bitmap name=\"radio\" path=\"rbstripamber4.png\"/><bitmap name=\"kick\" path=\"medprophetbutton.png\"/>"
        "<bitmap name=\"onoff\" path=\"amberonoff.png\"/>";
    ASSERT_TRUE(load(description(
        "<font name=\"caption\" font-name=\"Arial\" size=\"11\" bold=\"true\"/>",
        "<color name=\"panel\" rgba=\"#3a3e46ff\"/><color name=\"ink\" rgba=\"#e6e8ecff\"/>", "", bitmaps,
        "<control-tag name=\"JOYSTICK\" tag=\"32775\"/>",
        "<template name=\"Editor\" size=\"400, 300\">"
        "<view class=\"CViewContainer\" origin=\"0, 0\" size=\"400, 300\" background-color=\"panel\">"
        "<view class=\"CViewContainer\" origin=\"5, 5\" size=\"100, 100\" template=\"KG\" bitmap=\"frame\"/>"
        "<view class=\"CVuMeter\" origin=\"112, 8\" size=\"17, 86\" bitmap=\"ledon\" off-bitmap=\"ledoff\" "
        "num-led=\"10\" orientation=\"vertical\"/>"
        "<view class=\"CVuMeter\" origin=\"136, 8\" size=\"17, 86\" bitmap=\"ledoninv\" off-bitmap=\"ledoffinv\" "
        "num-led=\"10\" orientation=\"vertical\" custom-view-name=\"InvertedMeterView\"/>"
        "<view class=\"CVuMeter\" origin=\"160, 8\" size=\"122, 65\" bitmap=\"analog\" num-led=\"80\" "
        "custom-view-name=\"AnalogMeterView_H65_Z52\"/>"
        "<view class=\"CSlider\" origin=\"290, 5\" size=\"34, 96\" bitmap=\"vgroove\" handle-bitmap=\"vhandle\" "
        "orientation=\"vertical\"/>"
        "<view class=\"CSlider\" origin=\"5, 115\" size=\"96, 32\" bitmap=\"hgroove\"/>"
        "<view class=\"CVerticalSwitch\" origin=\"110, 112\" size=\"58, 72\" bitmap=\"radio\" sub-pixmaps=\"4\" "
        "height-of-one-image=\"72\" max-value=\"3\"/>"
        "<view class=\"CKickButton\" origin=\"175, 112\" size=\"25, 35\" bitmap=\"kick\"/>"
        "<view class=\"COnOffButton\" origin=\"210, 112\" size=\"60, 20\" bitmap=\"onoff\"/>"
        "<view class=\"CXYPad\" origin=\"282, 110\" size=\"110, 110\" control-tag=\"JOYSTICK\" back-color=\"~ GreyCColor\" "
        "frame-color=\"ink\" font-color=\"~ RedCColor\" round-rect-radius=\"12\"/>"
        "<view class=\"CXYPad\" origin=\"5, 160\" size=\"96, 96\" back-color=\"~ BlackCColor\" "
        "font-color=\"~ YellowCColor\" round-rect-radius=\"12\"/>"
        "<view class=\"CTextLabel\" origin=\"110, 195\" size=\"160, 16\" title=\"Every control\" font=\"caption\" "
        "font-color=\"ink\" transparent=\"true\" text-alignment=\"left\"/>"
        "<view class=\"COptionMenu\" origin=\"110, 215\" size=\"80, 18\" title=\"SEL 1\" back-color=\"~ BlackCColor\" "
        "font-color=\"ink\"/>"
        "<view class=\"CTextEdit\" origin=\"110, 240\" size=\"80, 18\" title=\"12.5 dB\" back-color=\"~ BlackCColor\" "
        "font-color=\"ink\"/>"
        "<view class=\"CView\" origin=\"200, 215\" size=\"40, 40\"/>"
        "</view>"
        "</template>"
        "<template name=\"KG\" class=\"CViewContainer\" size=\"100, 100\" transparent=\"true\">"
        "<view class=\"CTextLabel\" origin=\"0, 8\" size=\"100, 14\" title=\"Cutoff\" font=\"caption\" "
        "font-color=\"ink\" transparent=\"true\"/>"
        "<view class=\"CAnimKnob\" origin=\"29, 30\" size=\"42, 42\" bitmap=\"knob\" sub-pixmaps=\"80\" "
        "height-of-one-image=\"42\"/>"
        "</template>")));
    editor.createViews();
    ASSERT_EQ(frame->getNbViews(), 1);
    auto values = [&](CVkriVSTEditor::ViewListKind kind, std::initializer_list<float> v) {
        int i = 0;
        for (float value : v)
            static_cast<CControl*>(editor.viewList(kind).at(i++))->setValue(value);
    };
    values(CVkriVSTEditor::kMeters, {0.6f, 0.6f, 0.5f});
    values(CVkriVSTEditor::kKnobs, {0.5f});
    values(CVkriVSTEditor::kSliders, {0.3f, 0.7f});
    values(CVkriVSTEditor::kVerticalSwitches, {2.f});
    values(CVkriVSTEditor::kOnOffButtons, {1.f});
    auto* pads = &editor.viewList(CVkriVSTEditor::kXYPads);
    static_cast<CControl*>(pads->at(0))->setValue(CXYPad::calculateValue(0.3f, 0.6f));
    static_cast<CControl*>(pads->at(1))->setValue(CXYPad::calculateValue(0.7f, 0.7f));
    frame->invalid();
    velkari::test::pumpEvents();
    const QImage picture = frame->getPlatformWidget()->grab().toImage();
    picture.save(QString::fromStdString(
        velkari::test::screenshotFile("uidesc_every_control.png", VELKARI_DEFAULT_SCREENSHOT_DIR)));
    ASSERT_EQ(picture.width(), 400);
    // The user view's black box, and the panel's colour beside it.
    EXPECT_EQ(QColor(picture.pixel(220, 235)).rgb() & 0xFFFFFF, 0u);
    EXPECT_EQ(QColor(picture.pixel(250, 290)), QColor(0x3a, 0x3e, 0x46));
}

}  // namespace
