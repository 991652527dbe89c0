// The frame as the designer's editing surface, driven by real mouse input
// through the window system: the resize handles and their cursors, dragging
// on the grid and freely while ESC is held, resizing, the drops and their
// refusals, the right-click requests and the selection message the host
// window receives, and one undo snapshot per drop.
#include "descgui_test_support.h"

#include "descgui/runtime/click_point.h"
#include "descgui/runtime/frame_tool_tip.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_frame.h"

#include "platform/prompt.h"
#include "platform/virtual_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <filesystem>
#include <tuple>

namespace {

using namespace VSTGUI;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::attr;
using velkari::test::pumpEvents;

std::filesystem::path defaultDescription()
{
    return std::filesystem::path(VELKARI_PROGRAM_DIR) / "BaseClassFiles" / "Velkari.uidesc";
}

// The views put into the default description's "Editor" template (frame
// 400 x 300): a knob group G, a UI switch view SW, a vertical slider S, a
// user view container U holding an LCD's inner container, an LCD L with its
// inner container LI, a knob K and the LCD's two knobs AW and LK.
const char* const kViews =
    "<view class=\"CViewContainer\" name=\"G\" origin=\"100, 40\" size=\"100, 110\" template=\"KG0\" "
    "transparent=\"true\" vkritemplate-type=\"knobgroup\"/>"
    "<view class=\"UIViewSwitchContainer\" name=\"SW\" origin=\"230, 40\" size=\"80, 80\" template-names=\"Page\" "
    "vkritemplate-type=\"uiSwitchView\" transparent=\"true\"/>"
    "<view class=\"CSlider\" name=\"S\" origin=\"330, 40\" size=\"34, 96\" bitmap=\"vsbackground\" "
    "handle-bitmap=\"vshandle\" orientation=\"vertical\" transparent=\"true\"/>"
    "<view class=\"CViewContainer\" name=\"U\" origin=\"230, 150\" size=\"90, 90\" "
    "vkritemplate-type=\"userViewContainer\" transparent=\"true\">"
    "<view class=\"CViewContainer\" name=\"inner\" origin=\"5, 5\" size=\"60, 60\" "
    "vkritemplate-type=\"LCDInnerContainer\" transparent=\"true\"/>"
    "</view>"
    "<view class=\"CViewContainer\" name=\"L\" origin=\"100, 180\" size=\"100, 60\" template=\"LCDT\" "
    "vkritemplate-type=\"lcdcontrol\" transparent=\"true\"/>"
    "<view class=\"CAnimKnob\" name=\"K\" origin=\"20, 200\" size=\"42, 42\" bitmap=\"knob\" sub-pixmaps=\"80\" "
    "height-of-one-image=\"42\"/>"
    "<view class=\"CAnimKnob\" name=\"AW\" origin=\"330, 200\" size=\"42, 42\" bitmap=\"knob\" sub-pixmaps=\"80\" "
    "height-of-one-image=\"42\" control-tag=\"ALPHA_WHEEL\"/>"
    "<view class=\"CAnimKnob\" name=\"LK\" origin=\"330, 250\" size=\"42, 42\" bitmap=\"knob\" sub-pixmaps=\"80\" "
    "height-of-one-image=\"42\" control-tag=\"LCD_KNOB\"/>";

// The knob group's template: a label, a knob and a text edit.
const char* const kTemplates =
    "<template class=\"CViewContainer\" name=\"KG0\" origin=\"0, 0\" size=\"100, 110\" transparent=\"true\">"
    "<view class=\"CTextLabel\" name=\"caption\" origin=\"0, 8\" size=\"100, 16\" title=\"Cutoff\" "
    "font-color=\"~ WhiteCColor\" transparent=\"true\" style-no-frame=\"true\"/>"
    "<view class=\"CAnimKnob\" name=\"GK\" origin=\"29, 30\" size=\"42, 42\" bitmap=\"knob\" sub-pixmaps=\"80\" "
    "height-of-one-image=\"42\"/>"
    "<view class=\"CTextEdit\" name=\"GE\" origin=\"20, 80\" size=\"60, 18\" title=\"1000.00\" "
    "font-color=\"~ WhiteCColor\" back-color=\"~ BlackCColor\" frame-color=\"~ GreyCColor\"/>"
    "</template>"
    "<template class=\"CViewContainer\" name=\"LCDT\" origin=\"0, 0\" size=\"100, 60\" transparent=\"true\">"
    "<view class=\"CViewContainer\" name=\"LI\" origin=\"10, 10\" size=\"80, 40\" "
    "vkritemplate-type=\"LCDInnerContainer\" transparent=\"true\"/>"
    "</template>"
    "<template class=\"CViewContainer\" name=\"Page\" origin=\"0, 0\" size=\"80, 80\" transparent=\"true\">"
    "<view class=\"CTextLabel\" name=\"PL\" origin=\"10, 10\" size=\"60, 20\" title=\"Page\" "
    "font-color=\"~ WhiteCColor\" transparent=\"true\"/>"
    "</template>";

// The host window: records what the frame sends and posts it.
class RecordingHost : public CWnd {
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Message> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= 2025 && message <= 2096)
            received.push_back({message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class FrameDesignMouseTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 480, 340), nullptr, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.widget()));
        CUidescDocument document;
        ASSERT_TRUE(document.loadFile(defaultDescription().string().c_str()));
        pugi::xml_node editor = document.findTemplate("Editor");
        editor.attribute("size") = "400, 300";
        pugi::xml_document extra;
        ASSERT_TRUE(extra.load_string((std::string("<x>") + kViews + "</x>").c_str()));
        for (pugi::xml_node v : extra.first_child().children())
            editor.append_copy(v);
        ASSERT_TRUE(extra.load_string((std::string("<x>") + kTemplates + "</x>").c_str()));
        for (pugi::xml_node t : extra.first_child().children())
            document.getRoot().append_copy(t);
        m_path = (std::filesystem::path(velkari::test::testRoot()) / "frame_design.uidesc").string();
        ASSERT_TRUE(document.saveFile(m_path.c_str()));
        m_cache = std::filesystem::path(velkari::test::testRoot()) / "frame_design_cache";
        std::filesystem::remove_all(m_cache);
        std::filesystem::create_directories(m_cache);
        open();
    }
    void TearDown() override
    {
        m_editor.close();
        m_host.DestroyWindow();
        UiTest::TearDown();
    }
    void open()
    {
        m_editor.close();
        int error = 0;
        ASSERT_TRUE(m_editor.open(m_host.GetSafeHwnd(), m_path.c_str(), nullptr, 0, true, 400, 300, 0, 0, nullptr,
                                  nullptr, &error));
        m_editor.setCacheFolder(m_cache.string());
        frame = m_editor.getVkriFrame();
        ASSERT_NE(frame, nullptr);
        pumpEvents();
        // The mouse starts over an empty corner (a move to where it already
        // is would not reach the frame).
        move(1, 298);
    }

    QWindow* window() const { return m_host.widget()->windowHandle(); }
    static QPoint pt(double x, double y) { return QPoint(static_cast<int>(x), static_cast<int>(y)); }
    void press(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mousePress(window(), b, m, pt(x, y));
        pumpEvents();
    }
    void move(double x, double y)
    {
        QTest::mouseMove(window(), pt(x, y));
        pumpEvents();
    }
    void release(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mouseRelease(window(), b, m, pt(x, y));
        pumpEvents();
    }
    void drag(CPoint from, CPoint to)
    {
        press(from.x, from.y);
        move((from.x + to.x) / 2, (from.y + to.y) / 2);
        move(to.x, to.y);
        release(to.x, to.y);
    }

    // The view built from the element of that name.
    CView* view(const char* name)
    {
        CView* found = nullptr;
        frame->forEachChild(
            [&](CView* v) {
                if (!found && attr(m_editor.getViewNode(v), "name") == name)
                    found = v;
            },
            true);
        return found;
    }
    pugi::xml_node element(const char* name)
    {
        return m_editor.getDocument().getRoot().find_node([name](pugi::xml_node n) {
            return std::string(n.name()) == "view" && std::string(n.attribute("name").value()) == name;
        });
    }
    // An element's "origin" as the editor reads it back.
    CPoint originOf(const char* name)
    {
        int x = 0, y = 0;
        EXPECT_TRUE(CVkriVSTEditor::parseSizeText(attr(element(name), "origin").c_str(), x, y));
        return CPoint(x, y);
    }
    void saveScreenshot(const std::string& name)
    {
        frame->invalid();
        pumpEvents();
        frame->getPlatformWidget()->grab().toImage().save(QString::fromStdString(
            velkari::test::screenshotFile(name + ".png", VELKARI_DEFAULT_SCREENSHOT_DIR)));
    }
    int snapshots() const
    {
        int n = 0;
        for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(m_cache))
            ++n;
        return n;
    }
    std::vector<UINT> messages() const
    {
        std::vector<UINT> out;
        for (const auto& m : m_host.received)
            out.push_back(m.message);
        return out;
    }

    RecordingHost m_host;
    CVkriVSTEditor m_editor;
    CVkriFrame* frame = nullptr;
    std::string m_path;
    std::filesystem::path m_cache;
};

TEST_F(FrameDesignMouseTest, HandleRegionsLieAlongTheEdgesWithoutTheRightAndBottomEdgesOfEachBand)
{
    // K spans (20, 200) to (62, 242): bands from 17 to 65 and 197 to 245,
    // the inner rectangle from (23, 203) to (59, 239).
    CView* knob = view("K");
    ASSERT_NE(knob, nullptr);
    const struct {
        CPoint at;
        int handle;
        CCursorType cursor;
    } kCases[] = {
        {CPoint(17, 197), CVkriFrame::kHandleTopLeft, kCursorNWSESize},
        {CPoint(22, 202), CVkriFrame::kHandleTopLeft, kCursorNWSESize},
        {CPoint(23, 202), CVkriFrame::kHandleTop, kCursorVSize},
        {CPoint(58, 197), CVkriFrame::kHandleTop, kCursorVSize},
        {CPoint(59, 202), CVkriFrame::kHandleTopRight, kCursorNESWSize},
        {CPoint(64, 197), CVkriFrame::kHandleTopRight, kCursorNESWSize},
        {CPoint(59, 239), CVkriFrame::kHandleBottomRight, kCursorNWSESize},
        {CPoint(64, 244), CVkriFrame::kHandleBottomRight, kCursorNWSESize},
        {CPoint(17, 244), CVkriFrame::kHandleBottomLeft, kCursorNESWSize},
        {CPoint(22, 239), CVkriFrame::kHandleBottomLeft, kCursorNESWSize},
        {CPoint(40, 239), CVkriFrame::kHandleBottom, kCursorVSize},
        {CPoint(17, 220), CVkriFrame::kHandleLeft, kCursorHSize},
        {CPoint(22, 220), CVkriFrame::kHandleLeft, kCursorHSize},
        // Three pixels inside the right edge: the right band.
        {CPoint(59, 220), CVkriFrame::kHandleRight, kCursorHSize},
        {CPoint(64, 220), CVkriFrame::kHandleRight, kCursorHSize},
        // Three pixels outside the right and bottom edges: no band.
        {CPoint(65, 220), CVkriFrame::kHandleTop, kCursorDefault},
        {CPoint(40, 245), CVkriFrame::kHandleTop, kCursorDefault},
        {CPoint(65, 197), CVkriFrame::kHandleTop, kCursorDefault},
        {CPoint(16, 220), CVkriFrame::kHandleTop, kCursorDefault},
        // Inside the inner rectangle.
        {CPoint(23, 203), CVkriFrame::kHandleTop, kCursorDefault},
        {CPoint(58, 238), CVkriFrame::kHandleTop, kCursorDefault},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        int handle = -1;
        EXPECT_EQ(frame->hitResizeHandle(knob, c.at, &handle), c.cursor);
        EXPECT_EQ(handle, c.handle);
        // Over the view the hovering mouse shows the same cursor.
        if (knob->getViewSize().pointInside(c.at)) {
            move(c.at.x, c.at.y);
            EXPECT_EQ(frame->getCursor(), c.cursor);
            EXPECT_EQ(frame->getCursorCode(), static_cast<int>(c.cursor));
            EXPECT_EQ(frame->getResizeHandle(), c.handle);
            EXPECT_EQ(frame->getSelectedView(), knob);
        }
    }
    // Off every element: nothing selected, the plain cursor.
    move(200, 280);
    EXPECT_EQ(frame->getSelectedView(), nullptr);
    EXPECT_EQ(frame->getCursor(), kCursorDefault);
    // A view without parent has no handles.
    CView loose(CRect(0, 0, 10, 10));
    EXPECT_EQ(frame->hitResizeHandle(&loose, CPoint(0, 0), nullptr), kCursorDefault);
}

TEST_F(FrameDesignMouseTest, AHandleResizesWhileWiderAndHigherThanFourPixelsWithoutSnapshots)
{
    CView* knob = view("K");
    const int before = snapshots();
    // Three pixels inside the right edge: a resize with the horizontal cursor.
    move(59, 220);
    press(59, 220);
    EXPECT_TRUE(frame->isResizing());
    EXPECT_EQ(frame->getCursor(), kCursorHSize);
    EXPECT_EQ(frame->getDragView(), nullptr);
    move(81, 225);
    EXPECT_EQ(knob->getViewSize(), CRect(20, 200, 81, 242));
    EXPECT_EQ(attr(element("K"), "size"), "61 ,42");
    release(81, 225);
    EXPECT_FALSE(frame->isResizing());

    // Down to the smallest size taken: the left edge 20, the right edge must
    // stay above 24.
    const struct {
        int x;
        CRect expected;
    } kSteps[] = {
        {40, CRect(20, 200, 40, 242)},
        {24, CRect(20, 200, 40, 242)},  // 4 pixels wide: refused
        {10, CRect(20, 200, 40, 242)},
        {25, CRect(20, 200, 25, 242)},
    };
    press(79, 220);
    ASSERT_TRUE(frame->isResizing());
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.x);
        move(s.x, 220);
        EXPECT_EQ(knob->getViewSize(), s.expected);
    }
    release(25, 220);
    EXPECT_EQ(attr(element("K"), "size"), "5 ,42");
    EXPECT_EQ(snapshots(), before);
}

TEST_F(FrameDesignMouseTest, ResizingAContainerByItsTopEdgeKeepsItsChildrenInPlaceButNotByItsBottomEdge)
{
    CView* group = view("G");
    CView* label = view("caption");
    CView* knob = view("GK");
    ASSERT_TRUE(group && label && knob);
    auto onScreen = [](CView* v) {
        CPoint p = v->getViewSize().getTopLeft();
        v->getParentView()->localToFrame(p);
        return p;
    };
    const CPoint labelAt = onScreen(label), knobAt = onScreen(knob);
    // Hovering the top band makes the group the drop container; the press
    // there resizes it.
    move(150, 41);
    EXPECT_EQ(frame->getCursor(), kCursorVSize);
    press(150, 41);
    ASSERT_TRUE(frame->isResizing());
    move(150, 35);
    move(150, 31);
    release(150, 31);
    EXPECT_EQ(group->getViewSize(), CRect(100, 31, 200, 150));
    EXPECT_EQ(onScreen(label), labelAt);
    EXPECT_EQ(onScreen(knob), knobAt);
    EXPECT_EQ(label->getViewSize().getTopLeft(), CPoint(0, 17));
    EXPECT_EQ(attr(element("caption"), "origin"), "0 ,17");
    EXPECT_EQ(attr(element("GK"), "origin"), "29 ,39");
    EXPECT_EQ(attr(element("G"), "origin"), "100 ,31");
    EXPECT_EQ(attr(element("G"), "size"), "100 ,119");
    // The instance's template follows the size.
    EXPECT_EQ(attr(m_editor.getDocument().findTemplate("KG0"), "size"), "100 ,119");

    // By the bottom edge nothing inside moves.
    move(150, 148);
    EXPECT_EQ(frame->getCursor(), kCursorVSize);
    press(150, 148);
    move(150, 170);
    release(150, 170);
    EXPECT_EQ(group->getViewSize(), CRect(100, 31, 200, 170));
    EXPECT_EQ(label->getViewSize().getTopLeft(), CPoint(0, 17));
    EXPECT_EQ(onScreen(knob), knobAt);
}

TEST_F(FrameDesignMouseTest, DraggingSnapsToTheGridBothWaysAndKeepsTheViewUnderTheMouseThroughZero)
{
    CView* knob = view("K");
    EXPECT_EQ(frame->getGridSize(), 5);
    press(40, 220);
    EXPECT_EQ(frame->getDragView(), knob);
    EXPECT_EQ(frame->getCursor(), kCursorHand);
    const struct {
        CPoint mouse;
        CPoint topLeft;
    } kSteps[] = {
        {CPoint(43, 222), CPoint(20, 200)},   // less than a step: still
        {CPoint(47, 226), CPoint(25, 205)},   // a step right and down
        {CPoint(38, 213), CPoint(15, 190)},   // back left and up
        {CPoint(16, 213), CPoint(0, 190)},    // onto 0 from the right
        {CPoint(12, 213), CPoint(-5, 190)},   // on past 0 from where it landed
        {CPoint(2, 213), CPoint(-15, 190)},
        {CPoint(19, 213), CPoint(0, 190)},    // back onto 0
        {CPoint(26, 213), CPoint(5, 190)},
    };
    for (const auto& s : kSteps) {
        SCOPED_TRACE(testing::Message() << s.mouse.x << ", " << s.mouse.y);
        move(s.mouse.x, s.mouse.y);
        EXPECT_EQ(knob->getViewSize(), CRect(s.topLeft.x, s.topLeft.y, s.topLeft.x + 42, s.topLeft.y + 42));
        EXPECT_FALSE(frame->getToolTip()->isVisible());
    }
    release(26, 213);
    EXPECT_EQ(originOf("K"), CPoint(5, 190));
    EXPECT_EQ(frame->getDragView(), nullptr);
}

TEST_F(FrameDesignMouseTest, HoldingEscMovesPixelByPixelShowingTheCoordinates)
{
    CView* knob = view("K");
    press(40, 220);
    m_editor.onDesignerKeyDown(VK_ESCAPE);
    const struct {
        CPoint mouse;
        CPoint topLeft;
        const char* origin;
    } kSteps[] = {
        {CPoint(41, 221), CPoint(21, 201), "origin: 21, 201"},
        {CPoint(43, 221), CPoint(23, 201), "origin: 23, 201"},
        {CPoint(32, 50), CPoint(12, 30), "origin: 12, 30"},
    };
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.origin);
        move(s.mouse.x, s.mouse.y);
        EXPECT_EQ(knob->getViewSize().getTopLeft(), s.topLeft);
        EXPECT_TRUE(frame->getToolTip()->isVisible());
        EXPECT_EQ(frame->getToolTip()->originLine(), s.origin);
        EXPECT_EQ(frame->getToolTip()->sizeLine(), "  size: 42, 42");
        if (s.topLeft == CPoint(23, 201))
            saveScreenshot("description_gui_design_esc_drag");
    }
    release(32, 50);
    // Written with a blank before the comma, and read back.
    EXPECT_EQ(attr(element("K"), "origin"), "12 ,30");
    EXPECT_EQ(originOf("K"), CPoint(12, 30));

    // ESC let go: the grid again, and no tool tip.
    m_editor.onDesignerKeyUp(VK_ESCAPE);
    press(30, 50);
    move(34, 52);
    EXPECT_EQ(knob->getViewSize().getTopLeft(), CPoint(15, 30));
    EXPECT_FALSE(frame->getToolTip()->isVisible());
    release(34, 52);
}

TEST_F(FrameDesignMouseTest, EveryRefusedDropReturnsTheViewToItsStartWithNoDragLeftOver)
{
    const struct {
        const char* what;
        const char* name;
        CPoint from, to;
        bool warning;
    } kCases[] = {
        {"into an LCD's inner container", "K", CPoint(40, 220), CPoint(260, 185), false},
        {"into a UI switch view", "K", CPoint(40, 220), CPoint(260, 80), true},
        {"the LCD's wheel", "AW", CPoint(350, 220), CPoint(200, 260), false},
        {"the LCD's knob", "LK", CPoint(350, 270), CPoint(200, 260), false},
        {"wholly outside the frame", "K", CPoint(40, 220), CPoint(-60, 220), false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        open();
        CView* dragged = view(c.name);
        ASSERT_NE(dragged, nullptr);
        const CRect start = dragged->getViewSize();
        const CPoint startOrigin = originOf(c.name);
        const int before = snapshots();
        ScopedPromptResponder prompts;
        press(c.from.x, c.from.y);
        ASSERT_EQ(frame->getDragView(), dragged);
        move(c.to.x, c.to.y);
        EXPECT_NE(dragged->getViewSize(), start);
        release(c.to.x, c.to.y);
        EXPECT_EQ(dragged->getViewSize(), start);
        EXPECT_EQ(dragged->getMouseableArea(), start);
        EXPECT_EQ(frame->getDragView(), nullptr);
        EXPECT_EQ(frame->getSelectedView(), nullptr);
        EXPECT_EQ(dragged->getParentView(), frame);
        EXPECT_EQ(originOf(c.name), startOrigin);
        EXPECT_EQ(snapshots(), before + 1);
        ASSERT_EQ(prompts.prompts().size(), c.warning ? 1u : 0u);
        if (c.warning) {
            EXPECT_EQ(prompts.prompts()[0].caption, "GUI Rezizido Warning");
            EXPECT_EQ(prompts.prompts()[0].text,
                      "You can not drop components into a UI Switch View Container; use 'Setup Views To Switch' "
                      "to control inner views.");
            EXPECT_EQ(prompts.prompts()[0].type, static_cast<UINT>(MB_OK));
        }
        // Nothing follows the mouse afterwards.
        move(c.to.x + 30, c.to.y + 10);
        EXPECT_EQ(dragged->getViewSize(), start);
    }
}

TEST_F(FrameDesignMouseTest, AnLcdsInnerContainerIsOutlinedAsDropContainerButNeverMovedOrResized)
{
    CView* inner = view("LI");
    ASSERT_NE(inner, nullptr);
    const CRect start = inner->getViewSize();
    // Hovering over it inside the LCD: it is selected and the drop container.
    move(150, 210);
    EXPECT_EQ(frame->getSelectedView(), inner);
    EXPECT_EQ(frame->getDropContainer(), inner);
    EXPECT_EQ(frame->getFocusView(), inner);
    // Even on its edge it is never resized: a press there drags it.
    const int before = snapshots();
    move(150, 191);
    press(150, 191);
    EXPECT_FALSE(frame->isResizing());
    EXPECT_EQ(frame->getDragView(), inner);
    // Released where it was picked up, over itself: refused, nothing left dragged.
    release(150, 191);
    EXPECT_EQ(inner->getViewSize(), start);
    EXPECT_EQ(frame->getDragView(), nullptr);
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(attr(element("LI"), "origin"), "10, 10");
}

TEST_F(FrameDesignMouseTest, ADropIntoAGroupMovesTheElementUnlessTheLockIsOn)
{
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        open();
        m_editor.setLockViewContainerDrop(locked);
        CView* knob = view("K");
        CView* group = view("G");
        const int before = snapshots();
        // Wholly inside the group, at (120, 100) on the screen.
        drag(CPoint(40, 220), CPoint(140, 120));
        EXPECT_EQ(snapshots(), before + 1);
        EXPECT_EQ(frame->getDragView(), nullptr);
        const pugi::xml_node instance = m_editor.getDocument().findTemplate("KG0");
        const pugi::xml_node editorTemplate = m_editor.getDocument().findTemplate("Editor");
        if (locked) {
            EXPECT_EQ(knob->getParentView(), frame);
            EXPECT_EQ(knob->getViewSize(), CRect(120, 100, 162, 142));
            EXPECT_EQ(element("K").parent(), editorTemplate);
            EXPECT_EQ(attr(element("K"), "origin"), "120 ,100");
        } else {
            EXPECT_EQ(knob->getParentView(), group);
            EXPECT_EQ(knob->getViewSize(), CRect(20, 60, 62, 102));
            EXPECT_EQ(element("K").parent(), instance);
            EXPECT_EQ(m_editor.getViewNode(knob), element("K"));
            EXPECT_EQ(originOf("K"), CPoint(20, 60));
        }
    }
}

TEST_F(FrameDesignMouseTest, RightClicksAskTheHostForTheDialogOfTheGroupOrControl)
{
    const struct {
        const char* what;
        CPoint at;
        Qt::KeyboardModifiers modifiers;
        UINT message;
        const char* lParamView;  // the element name of the view sent
        CPoint clickPoint;
    } kCases[] = {
        {"a knob in the knob group", CPoint(140, 80), Qt::NoModifier, 2048, "GK", CPoint(40, 40)},
        {"the knob group's background", CPoint(110, 145), Qt::NoModifier, 2026, "G", CPoint(10, 105)},
        {"the text edit in the group", CPoint(130, 125), Qt::NoModifier, 2051, "GE", CPoint(30, 85)},
        {"the group's caption", CPoint(150, 55), Qt::NoModifier, 2036, "caption", CPoint(50, 15)},
        {"a UI switch view over its page", CPoint(245, 55), Qt::NoModifier, 2088, "SW", CPoint(15, 15)},
        {"a vertical slider", CPoint(340, 60), Qt::NoModifier, 2049, "S", CPoint(340, 60)},
        {"a knob of the frame", CPoint(40, 220), Qt::NoModifier, 2048, "K", CPoint(40, 220)},
        {"with Shift held", CPoint(140, 80), Qt::ShiftModifier, 2025, nullptr, CPoint(0, 0)},
        {"over nothing", CPoint(200, 280), Qt::NoModifier, 0, nullptr, CPoint(0, 0)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        m_host.received.clear();
        press(c.at.x, c.at.y, Qt::RightButton, c.modifiers);
        release(c.at.x, c.at.y, Qt::RightButton, c.modifiers);
        pumpEvents();
        if (!c.message) {
            EXPECT_TRUE(m_host.received.empty());
            continue;
        }
        ASSERT_EQ(m_host.received.size(), 1u);
        const auto& m = m_host.received[0];
        EXPECT_EQ(m.message, c.message);
        EXPECT_EQ(frame->getSelectedView(), nullptr);
        EXPECT_EQ(frame->getDragView(), nullptr);
        if (!c.lParamView) {
            EXPECT_EQ(m.wParam, 0u);
            EXPECT_EQ(m.lParam, 0);
            continue;
        }
        EXPECT_EQ(reinterpret_cast<CView*>(m.lParam), view(c.lParamView));
        EXPECT_EQ(descgui::clickPointX(m.wParam), c.clickPoint.x);
        EXPECT_EQ(descgui::clickPointY(m.wParam), c.clickPoint.y);
    }
}

TEST_F(FrameDesignMouseTest, LeftClicksSelectAndTellTheHostAndDoubleClicksDoNothing)
{
    // A press on the group's knob selects it and drags it; the host hears
    // that the selection changed.
    press(140, 80);
    EXPECT_EQ(frame->getSelectedView(), view("GK"));
    EXPECT_EQ(frame->getDragView(), view("GK"));
    EXPECT_EQ(messages(), std::vector<UINT>{2025});
    release(140, 80);
    EXPECT_EQ(messages(), std::vector<UINT>{2025});
    EXPECT_EQ(frame->getSelectedView(), nullptr);

    // A press on empty frame area: nothing selected or dragged, 2025 again,
    // not handled.
    m_host.received.clear();
    move(141, 81);
    EXPECT_EQ(frame->getSelectedView(), view("GK"));
    press(200, 280);
    EXPECT_EQ(frame->getSelectedView(), nullptr);
    EXPECT_EQ(frame->getDragView(), nullptr);
    EXPECT_EQ(frame->getFocusView(), nullptr);
    EXPECT_EQ(messages(), std::vector<UINT>{2025});
    release(200, 280);
    CPoint empty(200, 280);
    EXPECT_EQ(frame->onMouseDown(empty, CButtonState(kLButton)), kMouseEventNotHandled);
    EXPECT_EQ(messages(), (std::vector<UINT>{2025, 2025}));
    // Any other button state (the middle button) likewise.
    EXPECT_EQ(frame->onMouseDown(empty, CButtonState(kMButton)), kMouseEventNotHandled);
    EXPECT_EQ(messages(), (std::vector<UINT>{2025, 2025, 2025}));

    // A double click is handled and changes nothing.
    m_host.received.clear();
    QWidget* widget = frame->getPlatformWidget();
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(140, 80), widget->mapToGlobal(QPointF(140, 80)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &twice);
    pumpEvents();
    EXPECT_TRUE(m_host.received.empty());
    EXPECT_EQ(frame->getDragView(), nullptr);
    CPoint where(140, 80);
    EXPECT_EQ(frame->onMouseDown(where, CButtonState(kLButton | kDoubleClick)), kMouseEventHandled);
    EXPECT_EQ(frame->onMouseUp(where, CButtonState(kLButton | kDoubleClick)), kMouseEventHandled);
    EXPECT_TRUE(m_host.received.empty());
}

TEST_F(FrameDesignMouseTest, HoveringOutlinesTheElementUnderTheMouse)
{
    // Over a knob of the group: the knob selected (outlined), the group the
    // drop container without outline.
    move(140, 80);
    EXPECT_EQ(frame->getSelectedView(), view("GK"));
    EXPECT_EQ(frame->getDropContainer(), view("G"));
    EXPECT_EQ(frame->getFocusView(), view("GK"));
    const QImage withOutline = [&] {
        frame->invalid();
        pumpEvents();
        const QImage image = frame->getPlatformWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QString::fromStdString(
            velkari::test::screenshotFile("description_gui_design_hover.png", VELKARI_DEFAULT_SCREENSHOT_DIR)));
        return image;
    }();
    // The focus outline (bluish) runs 2 pixels outside the knob's top edge.
    const QColor outline(withOutline.pixel(150, 68));
    EXPECT_GT(outline.blue(), outline.red() + 50);
    // Over the group's background: the group outlined as drop container.
    move(110, 145);
    EXPECT_EQ(frame->getSelectedView(), nullptr);
    EXPECT_EQ(frame->getDropContainer(), view("G"));
    EXPECT_EQ(frame->getFocusView(), view("G"));
    // Inside the user view container, over the LCD's inner container: it
    // is the drop container.
    move(260, 185);
    EXPECT_EQ(frame->getDropContainer(), view("inner"));
    // Over nothing: the frame.
    move(200, 280);
    EXPECT_EQ(frame->getDropContainer(), frame);
    EXPECT_EQ(frame->getFocusView(), nullptr);
    frame->invalid();
    pumpEvents();
    const QImage plain = frame->getPlatformWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(plain.pixel(150, 68), withOutline.pixel(150, 68));
}

TEST_F(FrameDesignMouseTest, APaletteDropAppearsUnderTheFirstMoveAndTheNextClickDropsItWithASnapshot)
{
    // A new knob, hidden, handed to the frame as the palette does.
    pugi::xml_node editorTemplate = m_editor.getDocument().findTemplate("Editor");
    pugi::xml_node e = editorTemplate.append_copy(element("K"));
    e.attribute("name") = "NEW";
    auto* fresh = new CView(CRect(0, 0, 30, 20));
    m_editor.setViewNode(fresh, e);
    fresh->setVisible(false);
    frame->addView(fresh);
    frame->setDragView(fresh);
    frame->setPlacingNewControl(true);
    const int before = snapshots();
    move(200, 270);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_FALSE(frame->isPlacingNewControl());
    // Centred under the mouse, on the grid.
    EXPECT_EQ(fresh->getViewSize(), CRect(185, 260, 215, 280));
    move(211, 273);
    EXPECT_EQ(fresh->getViewSize(), CRect(195, 260, 225, 280));
    // It follows the mouse until a click drops it, whatever lies under it.
    EXPECT_EQ(snapshots(), before);
    press(211, 273);
    EXPECT_EQ(frame->getDragView(), fresh);
    release(211, 273);
    EXPECT_EQ(attr(e, "origin"), "195 ,260");
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(frame->getDragView(), nullptr);
}

// Records the presses it gets.
class PressProbe : public CView {
public:
    using CView::CView;
    int presses = 0;
    CMouseEventResult onMouseDown(CPoint&, const CButtonState&) override
    {
        ++presses;
        return kMouseEventHandled;
    }
};

class RunModeFrameTest : public velkari::test::UiTest {};

TEST_F(RunModeFrameTest, ADoubleClickDoesNothingOutsideDesignModeEither)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.widget()));
    auto* frame = new CVkriFrame(CRect(0, 0, 200, 100), host.GetSafeHwnd(), nullptr, false);
    auto* probe = new PressProbe(CRect(10, 10, 60, 60));
    frame->addView(probe);
    pumpEvents();
    QTest::mousePress(host.widget()->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(host.widget()->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    pumpEvents();
    EXPECT_EQ(probe->presses, 1);
    QWidget* widget = frame->getPlatformWidget();
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(20, 20), widget->mapToGlobal(QPointF(20, 20)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &twice);
    pumpEvents();
    EXPECT_EQ(probe->presses, 1);
    frame->forget();
    host.DestroyWindow();
}

TEST(FrameSnapping, ValuesAreCutTowardZeroToTheGridWhichIsAtLeastOne)
{
    const struct {
        int value, grid, snapped, remainder;
    } kCases[] = {
        {13, 5, 10, 3},  {-13, 5, -10, -3}, {10, 5, 10, 0}, {-10, 5, -10, 0}, {0, 5, 0, 0},
        {4, 5, 0, 4},    {-4, 5, 0, -4},    {7, 1, 7, 0},   {7, 0, 7, 0},     {-7, -3, -7, 0},
        {99, 10, 90, 9},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.value << " on " << c.grid);
        int remainder = 1234;
        EXPECT_EQ(CVkriFrame::snapToGrid(c.value, c.grid, &remainder), c.snapped);
        EXPECT_EQ(remainder, c.remainder);
    }
}

TEST(FrameMessages, EachKindHasItsCustomisationMessage)
{
    const std::tuple<int, unsigned> kGroups[] = {{0, 2026}, {1, 2028}, {2, 2030},  {3, 2031},  {4, 2032}, {5, 2033},
                                                 {6, 2034}, {7, 2035}, {9, 2046},  {16, 2055}, {22, 2088},
                                                 {8, 0},    {20, 0},   {-1, 0}};
    for (const auto& [kind, message] : kGroups)
        EXPECT_EQ(CVkriFrame::groupMessageOf(kind), message) << kind;
    const std::tuple<int, bool, unsigned> kControls[] = {
        {8, false, 2036},  {10, false, 2048}, {11, true, 2049},  {11, false, 2050}, {12, false, 2051},
        {13, false, 2052}, {14, false, 2053}, {15, false, 2054}, {17, false, 2056}, {18, false, 2057},
        {19, false, 2058}, {21, false, 2085}, {23, false, 2091}, {24, false, 2094}, {0, false, 0},
        {16, false, 0},    {22, false, 0},    {-1, false, 0}};
    for (const auto& [kind, vertical, message] : kControls)
        EXPECT_EQ(CVkriFrame::controlMessageOf(kind, vertical), message) << kind;
    // The click point keeps its sign.
    const std::uintptr_t packed = descgui::packClickPoint(-12, -70000);
    EXPECT_EQ(descgui::clickPointX(packed), -12);
    EXPECT_EQ(descgui::clickPointY(packed), -70000);
}

}  // namespace
