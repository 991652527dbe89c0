// Views tied to their elements: the pointer-sized tie, the per-kind lists
// and their removers, geometry written into elements and templates, the
// element operations, and the system's own view classes.
#include "descgui_test_support.h"

#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_controls.h"
#include "descgui/runtime/vkri_switch_view.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace VSTGUI;
using namespace descgui;
using VSTGUI::CBitmap;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::attr;
using velkari::test::description;
using velkari::test::pumpUntil;

// The Editor holds a label and an instance of the knob group "KG"; the
// group's template holds a label and a knob.
const std::string kGroups = description(
    "", "", "", "", "",
    "<template name=\"Editor\" size=\"400, 300\">"
    "<view class=\"CTextLabel\" name=\"title\" origin=\"0, 0\" size=\"100, 16\"/>"
    "<view class=\"CViewContainer\" name=\"group\" template=\"KG\" origin=\"10, 20\" size=\"75, 85\" "
    "transparent=\"true\" bitmap=\"\"/>"
    "</template>"
    "<template name=\"KG\" origin=\"3, 3\" size=\"75, 85\" transparent=\"false\" bitmap=\"frame\">"
    "<view class=\"CTextLabel\" name=\"caption\" origin=\"0, 5\" size=\"75, 15\"/>"
    "<view class=\"CAnimKnob\" name=\"knob\" origin=\"16, 22\" size=\"42, 42\"/>"
    "</template>");

class EditorViewsTest : public velkari::test::EditorTest {
protected:
    void build()
    {
        ASSERT_TRUE(load(kGroups));
        const pugi::xml_node editorTemplate = doc().findTemplate("Editor");
        const pugi::xml_node group = doc().findTemplate("KG");
        title = tie(new CTextLabel(CRect(0, 0, 100, 16)), doc().childViewAt(editorTemplate, 0),
                    CVkriVSTEditor::kTextLabels);
        frame->addView(title);
        groupView = tie(new CViewContainer(CRect(10, 20, 85, 105)), doc().childViewAt(editorTemplate, 1),
                        CVkriVSTEditor::kContainers);
        frame->addView(groupView);
        caption = tie(new CTextLabel(CRect(0, 5, 75, 20)), doc().childViewAt(group, 0), CVkriVSTEditor::kTextLabels);
        knob = tie(new CAnimKnob(CRect(16, 22, 58, 64), nullptr, 0, 80, 42, nullptr), doc().childViewAt(group, 1),
                   CVkriVSTEditor::kKnobs);
        groupView->addView(caption);
        groupView->addView(knob);
    }

    CTextLabel* title = nullptr;
    CViewContainer* groupView = nullptr;
    CTextLabel* caption = nullptr;
    CAnimKnob* knob = nullptr;
};

// Reads the view's element while the view is being deleted.
class ReadWhileDeleted : public IViewListener {
public:
    explicit ReadWhileDeleted(CVkriVSTEditor& e) : editor(e) {}
    CVkriVSTEditor& editor;
    bool told = false;
    bool elementSeen = true;
    void viewWillDelete(CView* view) override
    {
        told = true;
        elementSeen = static_cast<bool>(editor.getViewNode(view));
    }
};

TEST_F(EditorViewsTest, TheTieHoldsTheWholeHandleAndIsNeverReadFromAReleasedView)
{
    build();
    const pugi::xml_node element = doc().findTemplate("Editor").first_child();
    uint32 size = 0;
    ASSERT_TRUE(title->getAttributeSize(kViewElementAttribute, size));
    EXPECT_EQ(size, sizeof(void*));
    void* stored = nullptr;
    title->getAttribute(kViewElementAttribute, sizeof stored, &stored, size);
    EXPECT_EQ(stored, element.internal_object());
    EXPECT_EQ(editor.getViewNode(title), element);
    EXPECT_FALSE(editor.getViewNode(nullptr));

    // A tie of four bytes cannot hold a handle: it is no tie.
    CView loose(CRect(0, 0, 1, 1));
    const std::uint32_t truncated = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(stored));
    loose.setAttribute(kViewElementAttribute, sizeof truncated, &truncated);
    EXPECT_FALSE(editor.getViewNode(&loose));

    // Kind codes stay 32-bit integers.
    setKindCode(knob, kControlKindAttribute, 10);
    EXPECT_EQ(kindCode(knob, kControlKindAttribute), 10);
    ASSERT_TRUE(knob->getAttributeSize(kControlKindAttribute, size));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(kindCode(knob, kContainerKindAttribute), -1);

    // A view released by its container leaves its list at once, and nobody
    // reads its element while it goes.
    ReadWhileDeleted watch(editor);
    caption->registerViewListener(&watch);
    ASSERT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), 2);
    groupView->removeView(caption);
    EXPECT_TRUE(watch.told);
    EXPECT_FALSE(watch.elementSeen);
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), 1);
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).at(0), title);
    EXPECT_TRUE(editor.removeTextLabelEntry(doc().findTemplate("KG").first_child(), true));
    EXPECT_EQ(doc().countChildViews(doc().findTemplate("KG")), 2);
}

TEST_F(EditorViewsTest, RemoversTakeTheViewOutOfListTemplateAndScreen)
{
    build();
    const pugi::xml_node group = doc().findTemplate("KG");
    const pugi::xml_node knobElement = doc().childViewAt(group, 1);

    // Without deleting: only the list entry goes.
    EXPECT_TRUE(editor.removeKnobEntry(knobElement, false));
    EXPECT_TRUE(editor.viewList(CVkriVSTEditor::kKnobs).empty());
    EXPECT_TRUE(groupView->isChild(knob));
    EXPECT_EQ(doc().countChildViews(group), 2);

    // Deleting: the knob in the group leaves the group's template, not the
    // Editor's, and its container.
    editor.registerView(CVkriVSTEditor::kKnobs, knob);
    EXPECT_TRUE(editor.removeKnobEntry(knobElement, true));
    EXPECT_EQ(doc().countChildViews(group), 1);
    EXPECT_EQ(doc().countChildViews(doc().findTemplate("Editor")), 2);
    EXPECT_EQ(groupView->getNbViews(), 1);
    EXPECT_TRUE(editor.viewList(CVkriVSTEditor::kKnobs).empty());

    // An element no listed view has: true, nothing changes.
    const pugi::xml_node stray = doc().findTemplate("Editor").append_child("view");
    EXPECT_TRUE(editor.removeTextLabelEntry(stray, true));
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), 2);
    // A listed view without element: false, nothing changes.
    auto* untied = new CTextLabel(CRect(0, 0, 1, 1));
    frame->addView(untied);
    editor.registerView(CVkriVSTEditor::kTextLabels, untied);
    EXPECT_FALSE(editor.removeTextLabelEntry(doc().findTemplate("Editor").first_child(), true));
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), 3);
    EXPECT_TRUE(frame->isChild(title));

    // By class; a class without a list removes nothing.
    EXPECT_FALSE(editor.removeViewOfClass(nullptr, stray, true));
    editor.viewList(CVkriVSTEditor::kTextLabels).remove(untied);
    EXPECT_TRUE(editor.removeViewOfClass(nullptr, doc().findTemplate("Editor").first_child(), true));
    EXPECT_FALSE(frame->isChild(title));
}

TEST_F(EditorViewsTest, RemovingAGroupContainerTakesItsTemplateAndMembersAlong)
{
    build();
    const pugi::xml_node instance = doc().childViewAt(doc().findTemplate("Editor"), 1);
    EXPECT_EQ(editor.findContainerForNode(instance), groupView);
    EXPECT_TRUE(editor.removeGroupContainer(instance, true, true, true, false));
    EXPECT_FALSE(doc().findTemplate("KG"));
    EXPECT_EQ(doc().countChildViews(doc().findTemplate("Editor")), 1);
    EXPECT_TRUE(editor.viewList(CVkriVSTEditor::kContainers).empty());
    EXPECT_TRUE(editor.viewList(CVkriVSTEditor::kKnobs).empty());
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), 1);
    EXPECT_EQ(frame->getNbViews(), 1);
    EXPECT_EQ(editor.findContainerForNode(instance), nullptr);
}

TEST_F(EditorViewsTest, AContainerNamingAMissingTemplateStillLosesItsElementAndEntry)
{
    build();
    doc().getRoot().remove_child(doc().findTemplate("KG"));
    editor.viewList(CVkriVSTEditor::kTextLabels).remove(caption);
    editor.viewList(CVkriVSTEditor::kKnobs).remove(knob);
    const pugi::xml_node instance = doc().childViewAt(doc().findTemplate("Editor"), 1);
    EXPECT_TRUE(editor.removeGroupContainer(instance, true, true, true, false));
    EXPECT_EQ(doc().countChildViews(doc().findTemplate("Editor")), 1);
    EXPECT_TRUE(editor.viewList(CVkriVSTEditor::kContainers).empty());
    // Hiding only keeps the views and hides the container.
    ASSERT_TRUE(load(kGroups));
    auto* box = tie(new CViewContainer(CRect(0, 0, 10, 10)), doc().childViewAt(doc().findTemplate("Editor"), 1),
                    CVkriVSTEditor::kContainers);
    frame->addView(box);
    EXPECT_TRUE(editor.removeGroupContainer(editor.getViewNode(box), false, true, true, true));
    EXPECT_TRUE(frame->isChild(box));
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(doc().findTemplate("KG"));
}

TEST_F(EditorViewsTest, ADescriptionWhoseTemplateNamesItselfIsRemovedWithoutEndlessRecursion)
{
    // "Loop" holds an instance of itself; the Editor holds an instance of "Loop".
    ASSERT_TRUE(load(description("", "", "", "", "",
                                 "<template name=\"Editor\"><view class=\"CViewContainer\" template=\"Loop\"/>"
                                 "</template><template name=\"Loop\"><view class=\"CTextLabel\"/>"
                                 "<view class=\"CViewContainer\" template=\"Loop\"/></template>")));
    const pugi::xml_node outerElement = doc().findTemplate("Editor").first_child();
    const pugi::xml_node loop = doc().findTemplate("Loop");
    auto* outer = tie(new CViewContainer(CRect(0, 0, 100, 100)), outerElement, CVkriVSTEditor::kContainers);
    frame->addView(outer);
    auto* label = tie(new CTextLabel(CRect(0, 0, 10, 10)), doc().childViewAt(loop, 0), CVkriVSTEditor::kTextLabels);
    auto* inner = tie(new CViewContainer(CRect(0, 0, 50, 50)), doc().childViewAt(loop, 1), CVkriVSTEditor::kContainers);
    outer->addView(label);
    outer->addView(inner);
    // The inner instance is built from the same template's own element.
    auto* innerLabel = tie(new CTextLabel(CRect(0, 0, 10, 10)), doc().childViewAt(loop, 0), CVkriVSTEditor::kTextLabels);
    inner->addView(innerLabel);

    EXPECT_TRUE(editor.removeGroupContainer(outerElement, true, true, true, false));
    EXPECT_FALSE(doc().findTemplate("Loop"));
    EXPECT_EQ(doc().countChildViews(doc().findTemplate("Editor")), 0);
    EXPECT_TRUE(editor.viewList(CVkriVSTEditor::kContainers).empty());
    EXPECT_EQ(frame->getNbViews(), 0);

    // The same description, removed starting from the instance inside the
    // template itself.
    ASSERT_TRUE(load(description("", "", "", "", "",
                                 "<template name=\"Editor\"/><template name=\"Loop\">"
                                 "<view class=\"CViewContainer\" template=\"Loop\"/></template>")));
    const pugi::xml_node self = doc().findTemplate("Loop").first_child();
    auto* selfView = tie(new CViewContainer(CRect(0, 0, 50, 50)), self, CVkriVSTEditor::kContainers);
    frame->addView(selfView);
    EXPECT_TRUE(editor.removeViewOfClass(nullptr, self, true));
    EXPECT_TRUE(editor.viewList(CVkriVSTEditor::kContainers).empty());
    EXPECT_EQ(frame->getNbViews(), 0);
}

TEST_F(EditorViewsTest, GeometryWritesReachTheElementAndItsTemplate)
{
    build();
    const pugi::xml_node instance = editor.getViewNode(groupView);
    const pugi::xml_node group = doc().findTemplate("KG");

    editor.setViewSize(groupView, "120, 80");
    EXPECT_EQ(groupView->getViewSize(), CRect(10, 20, 130, 100));
    EXPECT_EQ(groupView->getMouseableArea(), CRect(10, 20, 130, 100));
    EXPECT_EQ(attr(instance, "size"), "120, 80");
    EXPECT_EQ(attr(group, "size"), "120, 80");

    editor.setViewOrigin(groupView, "-5, 40");
    EXPECT_EQ(groupView->getViewSize(), CRect(-5, 40, 115, 120));
    EXPECT_EQ(attr(instance, "origin"), "-5, 40");
    EXPECT_EQ(attr(group, "origin"), "0, 0");
    // Empty texts change nothing.
    editor.setViewSize(groupView, "");
    editor.setViewOrigin(groupView, "");
    EXPECT_EQ(groupView->getViewSize(), CRect(-5, 40, 115, 120));
    // A view without a template only writes its own element.
    editor.setViewOrigin(knob, "20, 25");
    EXPECT_EQ(attr(doc().childViewAt(group, 1), "origin"), "20, 25");
    EXPECT_EQ(attr(group, "origin"), "0, 0");

    instance.attribute("transparent").set_value("false");
    instance.attribute("bitmap").set_value("groupframe");
    editor.copyViewGeometryToTemplate(groupView);
    EXPECT_EQ(velkari::test::attributesOf(group),
              "name=KG origin=-5, 40 size=120, 80 transparent=false bitmap=groupframe");

    double w = 0, h = 0;
    editor.extendContentBounds(groupView, w, h);
    editor.extendContentBounds(title, w, h);
    EXPECT_EQ(w, 115);
    EXPECT_EQ(h, 120);
    auto* untied = new CView(CRect(0, 0, 500, 500));
    frame->addView(untied);
    editor.extendContentBounds(untied, w, h);
    EXPECT_EQ(w, 115);
}

// Origins and sizes at the ends of the int range are held at the coordinate
// limit where they are read; the far edges are their exact sums, never a
// wrapped int.
TEST_F(EditorViewsTest, FarEdgesOfExtremeGeometryAreExactSums)
{
    ASSERT_TRUE(load(description("", "", "", "", "",
                                 "<template name=\"Editor\" size=\"600, 400\">"
                                 "<view class=\"CView\" origin=\"2147483647, -2147483648\" size=\"10, -1\"/>"
                                 "</template>")));
    const pugi::xml_node element = doc().childViewAt(doc().findTemplate("Editor"), 0);
    ASSERT_TRUE(element);
    EXPECT_EQ(CVkriVSTEditor::elementRect(element), CRect(32767.0, -32767.0, 32777.0, -32768.0));
    auto* view = new CView(CRect(0, 0, 1, 1));
    frame->addView(view);
    editor.setViewNode(view, element);
    double w = 0, h = 0;
    editor.extendContentBounds(view, w, h);
    EXPECT_EQ(w, 32777.0);
    EXPECT_EQ(h, 0.0);
}

TEST_F(EditorViewsTest, TheOwningTemplateIsTheTemplateOfTheListedParentElseTheOneShown)
{
    build();
    EXPECT_EQ(editor.findOwningTemplateNode(knob), doc().findTemplate("KG"));
    EXPECT_EQ(editor.getOwningTemplateNode(title), doc().findTemplate("Editor"));
    editor.setTemplateName("KG");
    EXPECT_EQ(editor.findOwningTemplateNode(title), doc().findTemplate("KG"));
    editor.setTemplateName("Editor");
    // A listed parent without "template": none.
    editor.getViewNode(groupView).attribute("template").set_value("");
    EXPECT_FALSE(editor.findOwningTemplateNode(knob));
    // A parent without element is passed over.
    editor.setViewNode(groupView, pugi::xml_node());
    EXPECT_EQ(editor.findOwningTemplateNode(knob), doc().findTemplate("Editor"));
}

TEST_F(EditorViewsTest, OverlapAreaMultipliesTheOverlapsHeightAndWidth)
{
    struct Case {
        CRect a, b;
        float area;
    };
    const Case cases[] = {
        {CRect(0, 0, 10, 10), CRect(5, 5, 15, 15), 25},
        {CRect(5, 5, 15, 15), CRect(0, 0, 10, 10), 25},
        {CRect(0, 0, 10, 10), CRect(10, 0, 20, 10), 0},    // touching: one factor is 0
        {CRect(0, 0, 10, 10), CRect(0, 10, 10, 20), 0},
        {CRect(0, 0, 10, 10), CRect(11, 0, 20, 10), 0},    // apart
        {CRect(0, 0, 10, 10), CRect(0, 0, 10, 10), 100},
        // One inside the other: the rule measures from the outer one's
        // top-left corner, 20 x 20 rather than the inner 10 x 10.
        {CRect(0, 0, 100, 100), CRect(10, 10, 20, 20), 400},
        {CRect(10, 10, 20, 20), CRect(0, 0, 100, 100), 400},
        {CRect(0, 0, 10, 10), CRect(-5, 5, 5, 20), 25},
        // A 20 x 20 view dropped on a 100 x 100 container: across its bottom
        // right corner a quarter of it overlaps; half outside on the left the
        // rule gives 600, more than the view's own 400.
        {CRect(90, 90, 110, 110), CRect(0, 0, 100, 100), 100},
        {CRect(-10, 40, 10, 60), CRect(0, 0, 100, 100), 600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVkriVSTEditor::overlapArea(c.a, c.b), c.area)
            << c.a.left << "," << c.a.top << " " << c.b.left << "," << c.b.top;
}

TEST_F(EditorViewsTest, ElementOperationsAppendCopyAndRemoveOnlyTheirOwnChildren)
{
    ASSERT_TRUE(load(kGroups));
    const pugi::xml_node group = doc().findTemplate("KG");
    const pugi::xml_node editorTemplate = doc().findTemplate("Editor");
    const pugi::xml_node copy = CVkriVSTEditor::appendNodeCopy(editorTemplate, group);
    ASSERT_TRUE(copy);
    EXPECT_EQ(editorTemplate.last_child(), copy);
    EXPECT_EQ(doc().countChildViews(copy), 2);
    EXPECT_FALSE(CVkriVSTEditor::appendNodeCopy(pugi::xml_node(), group));
    EXPECT_FALSE(CVkriVSTEditor::appendChildElement(pugi::xml_node(), "view"));
    const pugi::xml_node added = CVkriVSTEditor::appendChildElement(group, "view");
    EXPECT_EQ(added, group.last_child());
    EXPECT_EQ(doc().countChildViews(group), 3);
    EXPECT_FALSE(CVkriVSTEditor::removeChildElement(editorTemplate, group.first_child()));
    EXPECT_FALSE(CVkriVSTEditor::removeChildElement(group, pugi::xml_node()));
    EXPECT_TRUE(CVkriVSTEditor::removeChildElement(editorTemplate, copy));
    std::string text = "stale";
    CVkriVSTEditor::copyAttribute(group, "bitmap", text);
    EXPECT_EQ(text, "frame");
    CVkriVSTEditor::copyAttribute(group, "missing", text);
    EXPECT_EQ(text, "");
}

TEST_F(EditorViewsTest, TheSystemsOwnClassesCarryTheirSettings)
{
    auto* knobView = new CVKRIKnob(CRect(0, 0, 42, 42), nullptr, 0, 80, 42, nullptr, CPoint(), true);
    knobView->setSwitchSteps(4);
    EXPECT_EQ(knobView->getSwitchSteps(), 4);
    EXPECT_TRUE(knobView->isSwitchView());
    EXPECT_TRUE(knobView->isTypeOf("CVKRIKnob"));
    EXPECT_TRUE(knobView->isTypeOf("CAnimKnob"));
    auto* slider = new CHorizontalVKRISlider(CRect(0, 0, 96, 32), nullptr, 0, 0, 80, nullptr, nullptr, CPoint());
    slider->setSwitchView(true);
    slider->setSwitchSteps(2);
    EXPECT_TRUE(slider->isSwitchView());
    EXPECT_FALSE(slider->isVertical());
    EXPECT_TRUE(slider->isTypeOf("CHorizontalVKRISlider"));
    auto* kick = new CVKRIKickButton(CRect(0, 0, 10, 10), nullptr, 0, nullptr, CPoint());
    kick->setNotifyMode(CVKRIKickButton::kNotifyPress);
    EXPECT_EQ(kick->getNotifyMode(), 2);
    for (CView* v : std::initializer_list<CView*>{knobView, slider, kick})
        frame->addView(v);
    EXPECT_FALSE(editor.isSwitchView(kick));
    EXPECT_EQ(editor.createCustomView(pugi::xml_node(), "KnobSwitchView"), nullptr);
}

TEST_F(EditorViewsTest, SwitchViewShowsOnePageAtATimeCrossFadingBetweenThem)
{
    auto* pages = new CVKRISwitchView(CRect(10, 10, 110, 110));
    EXPECT_TRUE(editor.isSwitchView(pages));
    EXPECT_EQ(pages->getCurrentViewIndex(), -1);
    EXPECT_EQ(pages->getAnimationTime(), 120);
    auto* first = new CView(CRect(30, 30, 80, 60));
    auto* second = new CView(CRect(5, 5, 45, 25));
    pages->addPage(first);
    pages->addPage(second);
    EXPECT_EQ(first->getViewSize(), CRect(0, 0, 50, 30));
    EXPECT_EQ(first->getMouseableArea(), CRect(0, 0, 50, 30));
    EXPECT_FALSE(first->isVisible());

    // Not yet in a frame: at once.
    pages->setCurrentViewIndex(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(pages->getCurrentViewIndex(), 0);

    frame->addView(pages);
    pages->setAnimationTime(40);
    pages->setCurrentViewIndex(1);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->getAlphaValue(), 0.f);
    EXPECT_TRUE(pumpUntil([&] { return !first->isVisible(); }, 5000));
    EXPECT_EQ(second->getAlphaValue(), 1.f);
    EXPECT_EQ(first->getAlphaValue(), 0.f);

    // The page shown, or one past the last: nothing happens.
    pages->setCurrentViewIndex(1);
    pages->setCurrentViewIndex(2);
    EXPECT_EQ(pages->getCurrentViewIndex(), 1);
    EXPECT_FALSE(frame->getAnimator()->hasAnimations());

    // Without animation time the switch is immediate.
    pages->setAnimationTime(0);
    pages->setCurrentViewIndex(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
}

}  // namespace
