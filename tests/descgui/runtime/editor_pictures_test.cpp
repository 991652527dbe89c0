// Pictures of one description GUI opened from the default description with
// a few groups and controls: in run mode, and in design mode with the grid
// and the coordinate tool tip. The pictures are saved for people to look at
// and checked where the grid, the tool tip and the views must show.
#include "descgui_test_support.h"

#include "descgui/runtime/frame_tool_tip.h"
#include "descgui/runtime/vkri_frame.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

namespace {

using namespace VSTGUI;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;

std::filesystem::path defaultDescription()
{
    return std::filesystem::path(VELKARI_PROGRAM_DIR) / "BaseClassFiles" / "Velkari.uidesc";
}

// The views put into the default description's "Editor" template.
const char* const kViews =
    "<view class=\"CViewContainer\" origin=\"20, 20\" size=\"100, 110\" bitmap=\"groupframe\" "
    "template=\"Vkri KnobGroup 0\" transparent=\"true\" vkritemplate-type=\"knobgroup\"/>"
    "<view class=\"CViewContainer\" origin=\"130, 20\" size=\"100, 110\" bitmap=\"groupframe\" "
    "template=\"Vkri KnobGroup 1\" transparent=\"true\" vkritemplate-type=\"knobgroup\"/>"
    "<view class=\"CSlider\" origin=\"250, 25\" size=\"34, 96\" bitmap=\"vsbackground\" handle-bitmap=\"vshandle\" "
    "orientation=\"vertical\" transparent=\"true\"/>"
    "<view class=\"CVuMeter\" origin=\"300, 30\" size=\"17, 86\" bitmap=\"vuledon\" off-bitmap=\"vuledoff\" "
    "num-led=\"10\" orientation=\"vertical\"/>"
    "<view class=\"COnOffButton\" origin=\"340, 40\" size=\"60, 20\" bitmap=\"amberonoff\"/>"
    "<view class=\"CHorizontalSwitch\" origin=\"20, 150\" size=\"96, 24\" bitmap=\"horizswitchsynth\" "
    "sub-pixmaps=\"6\" height-of-one-image=\"24\"/>"
    "<view class=\"CTextLabel\" origin=\"20, 190\" size=\"200, 20\" title=\"Velkari description GUI\" "
    "font-color=\"~ WhiteCColor\" back-color=\"~ BlackCColor\" transparent=\"true\" style-no-frame=\"true\"/>"
    "<view class=\"CXYPad\" origin=\"340, 80\" size=\"100, 100\" back-color=\"~ BlackCColor\" "
    "font-color=\"~ WhiteCColor\" frame-color=\"~ WhiteCColor\"/>";

const char* const kGroupTemplate =
    "<template class=\"CViewContainer\" name=\"%s\" origin=\"0, 0\" size=\"100, 110\" transparent=\"true\">"
    "<view class=\"CTextLabel\" origin=\"0, 8\" size=\"100, 16\" title=\"%s\" font-color=\"~ WhiteCColor\" "
    "transparent=\"true\" style-no-frame=\"true\"/>"
    "<view class=\"CAnimKnob\" origin=\"29, 30\" size=\"42, 42\" bitmap=\"%s\" sub-pixmaps=\"80\" "
    "height-of-one-image=\"42\"/>"
    "<view class=\"CTextEdit\" origin=\"20, 80\" size=\"60, 18\" title=\"%s\" font-color=\"~ WhiteCColor\" "
    "back-color=\"~ BlackCColor\" frame-color=\"~ GreyCColor\"/>"
    "</template>";

std::string groupTemplate(const char* name, const char* title, const char* bitmap, const char* value)
{
    char text[1024];
    std::snprintf(text, sizeof text, kGroupTemplate, name, title, bitmap, value);
    return text;
}

class EditorPicturesTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 480, 260), nullptr, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.widget()));
        CUidescDocument document;
        ASSERT_TRUE(document.loadFile(defaultDescription().string().c_str()));
        pugi::xml_node editor = document.findTemplate("Editor");
        editor.attribute("size") = "460, 230";
        editor.attribute("bitmap") = "background";
        pugi::xml_document extra;
        const std::string views = std::string("<x>") + kViews + "</x>";
        ASSERT_TRUE(extra.load_string(views.c_str()));
        for (pugi::xml_node v : extra.first_child().children())
            editor.append_copy(v);
        const std::string templates = "<x>" + groupTemplate("Vkri KnobGroup 0", "Cutoff", "knob", "1000.00") +
                                      groupTemplate("Vkri KnobGroup 1", "Resonance", "sslblue", "0.70") + "</x>";
        ASSERT_TRUE(extra.load_string(templates.c_str()));
        for (pugi::xml_node t : extra.first_child().children())
            document.getRoot().append_copy(t);
        document.setCustomAttribute("VKRIShowGrid", "true");
        document.setCustomAttribute("VKRIGridColor", "yellow");
        document.setCustomAttribute("VKRIGridSize", "10");
        text = (std::filesystem::path(velkari::test::testRoot()) / "pictures.uidesc").string();
        ASSERT_TRUE(document.saveFile(text.c_str()));
    }
    void TearDown() override
    {
        m_editor.close();
        CView::setDirtyCallsInvalid(true);
        m_host.DestroyWindow();
        UiTest::TearDown();
    }

    bool open(bool design)
    {
        int error = 0;
        const bool opened = m_editor.open(m_host.GetSafeHwnd(), text.c_str(), nullptr, 0, design, 460, 230, 0, 0,
                                          nullptr, nullptr, &error);
        EXPECT_EQ(error, 0);
        return opened;
    }
    QImage picture(const std::string& name)
    {
        CVkriFrame* frame = m_editor.getVkriFrame();
        frame->invalid();
        velkari::test::pumpEvents();
        const QImage image = frame->getPlatformWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QString::fromStdString(
            velkari::test::screenshotFile(name + ".png", VELKARI_DEFAULT_SCREENSHOT_DIR)));
        return image;
    }

    CWnd m_host;
    CVkriVSTEditor m_editor;
    std::string text;
};

// Whether some pixel of the row, between x0 and x1, differs from the same
// pixel of the other picture.
bool rowDiffers(const QImage& a, const QImage& b, int y, int x0, int x1)
{
    for (int x = x0; x < x1; ++x)
        if (a.pixel(x, y) != b.pixel(x, y))
            return true;
    return false;
}

TEST_F(EditorPicturesTest, RunModeAndDesignModeWithGridAndCoordinates)
{
    ASSERT_TRUE(open(false));
    CVkriFrame* frame = m_editor.getVkriFrame();
    EXPECT_EQ(frame->getViewSize(), CRect(0, 0, 460, 230));
    EXPECT_EQ(m_editor.viewList(CVkriVSTEditor::kKnobs).count(), 2);
    EXPECT_EQ(m_editor.viewList(CVkriVSTEditor::kTextEdits).count(), 2);
    EXPECT_FALSE(frame->getShowGrid());
    const QImage run = picture("description_gui_run_mode");
    m_editor.close();

    ASSERT_TRUE(open(true));
    frame = m_editor.getVkriFrame();
    EXPECT_TRUE(frame->getShowGrid());
    const QImage designWithoutTip = picture("description_gui_design_mode_plain");
    // ESC held over the second knob group: its origin and size.
    m_editor.onDesignerKeyDown(27);
    CView* group = m_editor.viewList(CVkriVSTEditor::kContainers).at(1);
    ASSERT_NE(group, nullptr);
    const CRect r = group->getViewSize();
    frame->moveToolTipTo(CPoint(r.left + 50, r.top + 60));
    frame->showCoordinates(r.left, r.top, r.getWidth(), r.getHeight());
    EXPECT_EQ(frame->getToolTip()->originLine(), "origin: 130, 20");
    EXPECT_EQ(frame->getToolTip()->sizeLine(), "  size: 100, 110");
    const QImage design = picture("description_gui_design_mode");

    // The grid shows on a free part of the background (x = 240, between
    // the groups and the slider) on its lines only, in design mode only.
    EXPECT_TRUE(rowDiffers(run, design, 200, 240, 330));
    EXPECT_NE(run.pixel(240, 205), design.pixel(240, 205));
    EXPECT_EQ(run.pixel(245, 205), design.pixel(245, 205));
    // The tool tip box sits 15 pixels right of and below the mouse.
    const CRect tip = frame->getToolTip()->getViewSize();
    EXPECT_EQ(tip, CRect(195, 95, 285, 127));
    EXPECT_EQ(QColor(design.pixel(tip.left + 80, tip.top + 1)), QColor(200, 200, 200));
    EXPECT_EQ(QColor(design.pixel(tip.left, tip.top + 10)), QColor(0, 0, 0));
    EXPECT_NE(designWithoutTip.pixel(tip.left + 80, tip.top + 1), design.pixel(tip.left + 80, tip.top + 1));
}

}  // namespace
