// The designer's hit tests and drops: which placed view lies under a point
// (list order wins over drawing order, nothing while the GUI closes), and a
// view moved into a container together with its element by the overlap rule.
#include "descgui_test_support.h"

#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_frame.h"

#include <gtest/gtest.h>

namespace {

using namespace VSTGUI;
using namespace descgui;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::attr;
using velkari::test::description;

// The Editor holds a knob "K", an instance "G" of the knob group template
// "KG", a plain container "Box" keeping its children itself, and "G2", an
// instance of "KG2" with its own bitmap and transparency.
const std::string kLayout = description(
    "", "", "", "", "",
    "<template name=\"Editor\" size=\"400, 300\">"
    "<view class=\"CAnimKnob\" name=\"K\" origin=\"110, 110\" size=\"20, 20\"/>"
    "<view class=\"CViewContainer\" name=\"G\" template=\"KG\" origin=\"100, 100\" size=\"100, 100\" "
    "vkritemplate-type=\"knobgroup\"/>"
    "<view class=\"CViewContainer\" name=\"Box\" origin=\"0, 0\" size=\"100, 100\">"
    "<view class=\"CTextLabel\" name=\"inBox\" origin=\"5, 5\" size=\"20, 10\"/>"
    "</view>"
    "<view class=\"CViewContainer\" name=\"G2\" template=\"KG2\" origin=\"250, 20\" size=\"60, 40\" "
    "bitmap=\"gf\" transparent=\"true\" vkritemplate-type=\"knobgroup\"/>"
    "</template>"
    "<template name=\"KG\" origin=\"0, 0\" size=\"100, 100\">"
    "<view class=\"CTextLabel\" name=\"caption\" origin=\"0, 5\" size=\"100, 15\"/>"
    "</template>"
    "<template name=\"KG2\" origin=\"0, 0\" size=\"60, 40\" bitmap=\"\" transparent=\"false\"/>");

// The names of the "view" children of an element, in order.
std::string childNames(pugi::xml_node element)
{
    std::string out;
    for (pugi::xml_node v = element.child("view"); v; v = v.next_sibling("view"))
        out += std::string(out.empty() ? "" : " ") + v.attribute("name").value();
    return out;
}

class EditorHitTestTest : public velkari::test::EditorTest {
protected:
    pugi::xml_node named(const char* name)
    {
        return doc().getRoot().find_node([name](pugi::xml_node n) {
            return std::string(n.name()) == "view" && std::string(n.attribute("name").value()) == name;
        });
    }
    // A fresh document and views tied to it.
    void build()
    {
        frame->removeAll(true);
        ASSERT_TRUE(load(kLayout));
        editor.setViewNode(frame, doc().findTemplate("Editor"));
        knob = tie(new CAnimKnob(CRect(110, 110, 130, 130), nullptr, 0, 1, 20, nullptr), named("K"),
                   CVkriVSTEditor::kKnobs);
        group = tie(new CViewContainer(CRect(100, 100, 200, 200)), named("G"), CVkriVSTEditor::kContainers);
        box = tie(new CViewContainer(CRect(0, 0, 100, 100)), named("Box"), CVkriVSTEditor::kContainers);
        group2 = tie(new CViewContainer(CRect(250, 20, 310, 60)), named("G2"), CVkriVSTEditor::kContainers);
        caption = tie(new CTextLabel(CRect(0, 5, 100, 20)), named("caption"), CVkriVSTEditor::kTextLabels);
        group->addView(caption);
        inBox = tie(new CTextLabel(CRect(5, 5, 25, 15)), named("inBox"), CVkriVSTEditor::kTextLabels);
        box->addView(inBox);
        frame->addView(box);
        frame->addView(group);
        frame->addView(group2);
        frame->addView(knob);
    }

    CAnimKnob* knob = nullptr;
    CViewContainer* group = nullptr;
    CViewContainer* box = nullptr;
    CViewContainer* group2 = nullptr;
    CTextLabel* caption = nullptr;
    CTextLabel* inBox = nullptr;
};

TEST_F(EditorHitTestTest, MovingIntoAContainerFollowsTheOverlapRule)
{
    enum Target { kGroup, kBox, kFrame };
    const struct {
        const char* what;
        CRect viewInFrame;
        Target target;
        bool result;
        Target parentAfter;
        // Where the knob's element is afterwards, and the knob's rectangle.
        const char* editorChildren;
        const char* groupTemplateChildren;
        const char* boxChildren;
        CRect rectAfter;
        const char* originAfter;
    } kCases[] = {
        {"wholly inside the group", CRect(110, 110, 130, 130), kGroup, true, kGroup, "G Box G2", "caption K",
         "inBox", CRect(10, 10, 30, 30), "10, 10"},
        // A 20 x 20 view over the corner of a 100 x 100 container: overlap
        // 100, a quotient of 0.25: it stays where it was.
        {"across the box's bottom right corner", CRect(90, 90, 110, 110), kBox, true, kFrame, "K G Box G2",
         "caption", "inBox", CRect(90, 90, 110, 110), "110, 110"},
        // Half outside on the left: the formula gives 600, a quotient of
        // 1.5: it moves in.
        {"half outside the box on the left", CRect(-10, 40, 10, 60), kBox, true, kBox, "G Box G2", "caption",
         "inBox K", CRect(-10, 40, 10, 60), "-10, 40"},
        {"wholly outside the frame", CRect(-50, -50, -30, -30), kBox, false, kFrame, "K G Box G2", "caption",
         "inBox", CRect(-50, -50, -30, -30), "110, 110"},
        {"back onto its own parent", CRect(150, 250, 170, 270), kFrame, true, kFrame, "K G Box G2", "caption",
         "inBox", CRect(150, 250, 170, 270), "110, 110"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        build();
        knob->setViewSize(c.viewInFrame);
        CView* targets[] = {group, box, frame};
        CView* target = targets[c.target];
        CPoint p = c.viewInFrame.getTopLeft();
        target->frameToLocal(p);
        EXPECT_EQ(editor.moveViewToContainer(knob, target, p), c.result);
        EXPECT_EQ(knob->getParentView(), targets[c.parentAfter]);
        EXPECT_EQ(childNames(doc().findTemplate("Editor")), c.editorChildren);
        EXPECT_EQ(childNames(doc().findTemplate("KG")), c.groupTemplateChildren);
        EXPECT_EQ(childNames(named("Box")), c.boxChildren);
        EXPECT_EQ(knob->getViewSize(), c.rectAfter);
        // The knob stays tied to the element that now describes it.
        const pugi::xml_node element = editor.getViewNode(knob);
        ASSERT_TRUE(element);
        EXPECT_EQ(element, named("K"));
        EXPECT_EQ(attr(element, "origin"), c.originAfter);
        if (c.parentAfter == kGroup || c.parentAfter == kBox) {
            auto* parent = static_cast<CViewContainer*>(targets[c.parentAfter]);
            EXPECT_EQ(parent->getView(parent->getNbViews() - 1), knob);
            EXPECT_EQ(knob->getMouseableArea(), c.rectAfter);
            EXPECT_FALSE(frame->isChild(knob));
        }
    }
}

TEST_F(EditorHitTestTest, AGroupInstanceMovedIntoAContainerCarriesItsTemplateAlong)
{
    build();
    // The group instance G2 dropped wholly inside the box, at (30, 40) there.
    group2->setViewSize(CRect(30, 40, 90, 80));
    ASSERT_TRUE(editor.moveViewToContainer(group2, box, CPoint(30, 40)));
    EXPECT_EQ(group2->getParentView(), box);
    EXPECT_EQ(childNames(named("Box")), "inBox G2");
    const pugi::xml_node element = named("G2");
    const pugi::xml_node instance = doc().findTemplate("KG2");
    EXPECT_EQ(attr(element, "origin"), "30, 40");
    for (const char* name : {"origin", "size", "bitmap", "transparent"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(attr(instance, name), attr(element, name));
    }
    EXPECT_EQ(attr(instance, "bitmap"), "gf");
    EXPECT_EQ(attr(instance, "size"), "60, 40");

    // And on into the group, whose children live in its template "KG".
    box->removeView(group2, false);
    frame->addView(group2);
    group2->setViewSize(CRect(110, 130, 170, 170));
    ASSERT_TRUE(editor.moveViewToContainer(group2, group, CPoint(10, 30)));
    EXPECT_EQ(childNames(doc().findTemplate("KG")), "caption G2");
    EXPECT_EQ(attr(doc().findTemplate("KG2"), "origin"), "10, 30");
}

TEST_F(EditorHitTestTest, ViewWithoutElementOrContainerWithoutTemplateMovesOnTheFrameOnly)
{
    build();
    // The group's element names a template the document lacks: the view
    // moves, its element and tie stay.
    named("G").attribute("template").set_value("Missing");
    const pugi::xml_node before = editor.getViewNode(knob);
    ASSERT_TRUE(editor.moveViewToContainer(knob, group, CPoint(10, 10)));
    EXPECT_EQ(knob->getParentView(), group);
    EXPECT_EQ(editor.getViewNode(knob), before);
    EXPECT_EQ(childNames(doc().findTemplate("Editor")), "K G Box G2");

    // A view without element moves too.
    auto* loose = new CView(CRect(20, 20, 30, 30));
    frame->addView(loose);
    ASSERT_TRUE(editor.moveViewToContainer(loose, box, CPoint(20, 20)));
    EXPECT_EQ(loose->getParentView(), box);
    EXPECT_EQ(childNames(named("Box")), "inBox");
}

TEST_F(EditorHitTestTest, ATextEditOverAKnobWinsTheHitTestWhateverTheDrawingOrder)
{
    build();
    auto* edit = tie(new CTextEdit(CRect(100, 240, 160, 260), nullptr, 0, "1.0"), pugi::xml_node(),
                     CVkriVSTEditor::kTextEdits);
    auto* under = tie(new CAnimKnob(CRect(90, 230, 170, 270), nullptr, 0, 1, 40, nullptr), pugi::xml_node(),
                      CVkriVSTEditor::kKnobs);
    frame->addView(edit);
    frame->addView(under);  // drawn above the text edit
    const CButtonState left(kLButton);
    EXPECT_EQ(editor.findViewAtPoint(CPoint(120, 250), left, frame, false, true), edit);
    EXPECT_EQ(editor.findViewAtPoint(CPoint(95, 235), left, frame, false, true), under);
    EXPECT_EQ(editor.findViewAtPoint(CPoint(395, 295), left, frame, false, true), nullptr);

    // A control inside a container: found at its place on the screen unless
    // only top-level views are asked for; the caption lies at (100, 105) to
    // (200, 120) of the frame.
    EXPECT_EQ(editor.findViewAtPoint(CPoint(150, 110), left, frame, false, false), caption);
    EXPECT_EQ(editor.findViewAtPoint(CPoint(150, 110), left, frame, false, true), nullptr);
    // Containers are never found.
    EXPECT_EQ(editor.findViewAtPoint(CPoint(150, 180), left, frame, false, false), nullptr);
}

TEST_F(EditorHitTestTest, ContainerSearchesAndElementQuestions)
{
    build();
    EXPECT_EQ(editor.findGroupContainerAt(CPoint(150, 150), frame, nullptr), group);
    EXPECT_EQ(editor.findGroupContainerAt(CPoint(150, 150), frame, group), nullptr);
    EXPECT_EQ(editor.findGroupContainerAt(CPoint(150, 150), box, nullptr), nullptr);
    EXPECT_EQ(editor.findChildAt(CPoint(150, 110), group), caption);
    EXPECT_EQ(editor.findChildAt(CPoint(150, 150), group), nullptr);
    pugi::xml_node innerElement = named("Box").append_child("view");
    innerElement.append_attribute("class") = "CViewContainer";
    auto* inner = tie(new CViewContainer(CRect(40, 40, 90, 90)), innerElement, CVkriVSTEditor::kContainers);
    box->addView(inner);
    EXPECT_EQ(editor.findChildContainerAt(CPoint(50, 50), box), inner);
    EXPECT_EQ(editor.findChildContainerAt(CPoint(10, 10), box), nullptr);

    EXPECT_EQ(editor.getViewAttribute(group, "vkritemplate-type"), std::string("knobgroup"));
    EXPECT_EQ(editor.getViewAttribute(group, "nothing"), std::string(""));
    CView unbound(CRect(0, 0, 1, 1));
    EXPECT_EQ(editor.getViewAttribute(&unbound, "class"), nullptr);
    EXPECT_TRUE(editor.isGroupTemplateContainer(group));
    EXPECT_FALSE(editor.isGroupTemplateContainer(box));
    EXPECT_FALSE(editor.isGroupTemplateContainer(frame));
    EXPECT_FALSE(editor.isGroupTemplateContainer(nullptr));
    named("K").append_attribute("control-tag") = "ALPHA_WHEEL";
    EXPECT_TRUE(editor.isAlphaWheelView(knob));
    EXPECT_FALSE(editor.isLcdKnobView(knob));
    named("K").attribute("control-tag").set_value("LCD_KNOB");
    EXPECT_TRUE(editor.isLcdKnobView(knob));
    EXPECT_FALSE(editor.isAlphaWheelView(knob));
    EXPECT_FALSE(editor.isAlphaWheelView(&unbound));
    EXPECT_FALSE(editor.isLcdKnobView(&unbound));
}

TEST_F(EditorHitTestTest, MovedGeometryIsWrittenAsWholeNumbersAndReadBack)
{
    build();
    const struct {
        const char* what;
        CRect rect;
        const char* origin;
        const char* size;
        CRect readBack;
    } kCases[] = {
        {"whole", CRect(12, 30, 32, 50), "12 ,30", "20 ,20", CRect(12, 30, 32, 50)},
        {"rounded", CRect(12.4, 29.6, 32.4, 49.6), "12 ,30", "20 ,20", CRect(12, 30, 32, 50)},
        {"negative", CRect(-7, -3, 13, 17), "-7 ,-3", "20 ,20", CRect(-7, -3, 13, 17)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        knob->setViewSize(c.rect);
        editor.writeMovedViewGeometry(knob);
        EXPECT_EQ(attr(named("K"), "origin"), c.origin);
        EXPECT_EQ(attr(named("K"), "size"), c.size);
        int x = 0, y = 0;
        ASSERT_TRUE(CVkriVSTEditor::parseSizeText(attr(named("K"), "origin").c_str(), x, y));
        EXPECT_EQ(CPoint(x, y), c.readBack.getTopLeft());
        EXPECT_EQ(knob->getViewSize(), c.readBack);
        EXPECT_EQ(knob->getMouseableArea(), c.readBack);
    }
    // A group instance: its template gets "0, 0" and the size.
    group2->setViewSize(CRect(240, 10, 310, 55));
    editor.writeMovedViewGeometry(group2);
    EXPECT_EQ(attr(named("G2"), "origin"), "240 ,10");
    EXPECT_EQ(attr(doc().findTemplate("KG2"), "origin"), "0, 0");
    EXPECT_EQ(attr(doc().findTemplate("KG2"), "size"), "70 ,45");
    // Missing texts are not added; the view gets what the element yields.
    named("K").remove_attribute("size");
    knob->setViewSize(CRect(1, 2, 3, 4));
    editor.writeMovedViewGeometry(knob);
    EXPECT_FALSE(named("K").attribute("size"));
    EXPECT_EQ(knob->getViewSize(), CRect());
    // Without element nothing happens.
    auto* loose = new CView(CRect(1, 2, 3, 4));
    frame->addView(loose);
    editor.writeMovedViewGeometry(loose);
    EXPECT_EQ(loose->getViewSize(), CRect(1, 2, 3, 4));
}

// A view that asks every search, at its removal, what lies under a point
// covered by itself and by a container beside it.
class ClosingProbe : public CView {
public:
    ClosingProbe(CVkriVSTEditor& editor, CViewContainer* box, int& found)
        : CView(CRect(0, 0, 50, 50)), m_editor(editor), m_box(box), m_found(found)
    {
    }
    int ask()
    {
        m_editor.registerView(CVkriVSTEditor::kKnobs, this);
        m_editor.registerView(CVkriVSTEditor::kContainers, m_box);
        int n = 0;
        n += m_editor.findViewAtPoint(CPoint(10, 10), CButtonState(kLButton), getFrame(), false, false) != nullptr;
        n += 10 * (m_editor.findGroupContainerAt(CPoint(60, 10), getParentView(), nullptr) != nullptr);
        n += 100 * (m_editor.findChildAt(CPoint(60, 10), m_box) != nullptr);
        n += 1000 * (m_editor.findChildContainerAt(CPoint(60, 10), m_box) != nullptr);
        m_editor.viewList(CVkriVSTEditor::kKnobs).remove(this);
        m_editor.viewList(CVkriVSTEditor::kContainers).remove(m_box);
        return n;
    }
    bool removed(CView* parent) override
    {
        if (m_found < 0)
            m_found = ask();
        return CView::removed(parent);
    }

private:
    CVkriVSTEditor& m_editor;
    CViewContainer* m_box;
    int& m_found;
};

class EditorClosingTest : public velkari::test::UiTest {};

TEST_F(EditorClosingTest, NothingIsFoundWhileTheGuiCloses)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 200, 100), nullptr, 0));
    CVkriVSTEditor editor;
    const std::string text = description("", "", "", "", "",
                                         "<template name=\"Editor\" size=\"200, 100\">"
                                         "<view class=\"CViewContainer\" name=\"inner\" origin=\"0, 0\" size=\"10, 10\"/>"
                                         "</template>");
    ASSERT_TRUE(editor.open(host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), true, 200, 100, 0, 0, nullptr,
                            nullptr));
    CVkriFrame* frame = editor.getVkriFrame();
    auto* box = new CViewContainer(CRect(50, 0, 100, 50));
    auto* boxChild = new CViewContainer(CRect(0, 0, 50, 50));
    box->addView(boxChild);
    editor.setViewNode(boxChild, editor.getDocument().findTemplate("Editor").child("view"));
    int foundAtClose = -1;
    auto* probe = new ClosingProbe(editor, box, foundAtClose);
    // The probe goes first when the frame lets its views go, the box after it.
    frame->addView(box);
    frame->addView(probe);
    // While open every search finds its view.
    EXPECT_EQ(probe->ask(), 1111);
    editor.close();
    EXPECT_EQ(foundAtClose, 0);
    host.DestroyWindow();
}

}  // namespace
