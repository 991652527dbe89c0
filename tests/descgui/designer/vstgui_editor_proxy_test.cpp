// The editor facade: one editor at most, the empty results without one, the
// tables handed over after opening, and no editor left open behind it.
#include "../runtime/descgui_test_support.h"

#include "descgui/designer/vstgui_editor_proxy.h"

#include "audio/plugin/plugin.h"

#include <gtest/gtest.h>

namespace {

using velkari::test::description;

const std::string kDescription = description(
    "<font name=\"F\" font-name=\"Sans\" size=\"10\"/>", "<color name=\"c\" rgba=\"#01020304\"/>",
    "<attributes VKRIGridSize=\"7\" KnobAction=\"1\"/>", "<bitmap name=\"knob\" path=\"knob.png\" vkritype=\"knob\"/>",
    "<control-tag name=\"Gain\" tag=\"0\"/>",
    "<template name=\"Editor\" class=\"CViewContainer\" size=\"120, 80\"/>"
    "<template name=\"Other\" class=\"CViewContainer\" size=\"60, 40\"/>");

class EditorProxyTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        UiTest::TearDown();
    }
    bool open(CVSTGUIEditorProxy& proxy, const char* templateName = nullptr, int* error = nullptr,
              const std::string& text = kDescription)
    {
        return proxy.open(m_host.GetSafeHwnd(), nullptr, text.data(), text.size(), false, -1, -1, 0, 0, &plugIn,
                          templateName, error);
    }
    // The frames the GUI put into the host window.
    int frameWidgets() const { return static_cast<int>(m_host.widget()->findChildren<QWidget*>().size()); }

    CWnd m_host;
    CPlugIn plugIn;
};

TEST_F(EditorProxyTest, WithoutAnEditorEveryOperationAnswersEmpty)
{
    CVSTGUIEditorProxy proxy;
    EXPECT_FALSE(proxy.hasEditor());
    int width = 11, height = 22;
    proxy.getEditorSize(&width, &height);
    EXPECT_EQ(width, 11);
    EXPECT_EQ(height, 22);
    std::vector<std::string> names{"kept"}, values{"kept"};
    std::vector<descgui::FontRecord> fonts(1);
    const struct {
        const char* operation;
        bool result;
    } bools[] = {
        {"getShowGrid", proxy.getShowGrid()},
        {"getAutosize", proxy.getAutosize()},
        {"getAutosizeKnobs", proxy.getAutosizeKnobs()},
        {"getLockViewContainerDrop", proxy.getLockViewContainerDrop()},
        {"setGridSize", proxy.setGridSize(9)},
        {"saveSnapshot", proxy.saveSnapshot(true)},
        {"refreshGroupRegistry", proxy.refreshGroupRegistry()},
        {"loadDocumentBuffer", proxy.loadDocumentBuffer(kDescription.data(), static_cast<int>(kDescription.size()))},
        {"loadDocumentFile", proxy.loadDocumentFile("/nowhere.uidesc")},
        {"setBackgroundBitmap", proxy.setBackgroundBitmap("knob")},
        {"getControlTagNames", proxy.getControlTagNames(&names, 0)},
        {"getJoystickTagNames", proxy.getJoystickTagNames(&names)},
        {"getFonts", proxy.getFonts(&fonts)},
        {"getFontNames", proxy.getFontNames(&names)},
        {"getColors", proxy.getColors(&names, &values)},
        {"getBitmapNames", proxy.getBitmapNames(&names, "knob", false, true)},
    };
    for (const auto& b : bools)
        EXPECT_FALSE(b.result) << b.operation;
    const struct {
        const char* operation;
        long long result;
    } numbers[] = {
        {"getGridSize", proxy.getGridSize()},
        {"getKnobAction", proxy.getKnobAction()},
        {"getSnapshotIndex", proxy.getSnapshotIndex()},
        {"getSnapshotLimit", proxy.getSnapshotLimit()},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(n.result, 0) << n.operation;
    EXPECT_EQ(proxy.getGridColor(), "");
    EXPECT_EQ(proxy.getCacheFolder(), "");
    EXPECT_EQ(proxy.getTemplateName(), "");
    EXPECT_EQ(proxy.getDefaultLabelColor(), "");
    EXPECT_EQ(proxy.getControlEnumList("Gain"), nullptr);
    // No output was touched.
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    EXPECT_EQ(values, std::vector<std::string>{"kept"});
    EXPECT_EQ(fonts.size(), 1u);
    // Nothing happens for the operations without a result, nor for the tables.
    proxy.bindControlTables({0}, {}, 0);
    proxy.removeAllControlTags();
    EXPECT_FALSE(proxy.addControlTag("Gain", "0"));
    proxy.setSnapshotIndex(5);
    proxy.setCacheFolder("/tmp");
    proxy.updateControlsFromPlugin();
    proxy.onIdleTimer();
    proxy.invalidateFrame();
    proxy.close();
    EXPECT_FALSE(proxy.hasEditor());
    EXPECT_EQ(proxy.getSnapshotIndex(), 0);
}

TEST_F(EditorProxyTest, OpenMakesOneEditorAndCloseEndsIt)
{
    CVSTGUIEditorProxy proxy;
    ASSERT_TRUE(open(proxy));
    CVkriVSTEditor* first = proxy.editor();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(proxy.getTemplateName(), "Editor");  // no template name: "Editor"
    int width = 0, height = 0;
    proxy.getEditorSize(&width, &height);
    EXPECT_EQ(width, 120);
    EXPECT_EQ(height, 80);
    EXPECT_EQ(proxy.getGridSize(), 7);
    EXPECT_EQ(proxy.getKnobAction(), 1);
    EXPECT_EQ(frameWidgets(), 1);
    // A second open reuses the editor; the old frame is gone.
    ASSERT_TRUE(open(proxy, "Other"));
    EXPECT_EQ(proxy.editor(), first);
    EXPECT_EQ(proxy.getTemplateName(), "Other");
    EXPECT_EQ(frameWidgets(), 1);

    proxy.close();
    EXPECT_FALSE(proxy.hasEditor());
    EXPECT_EQ(frameWidgets(), 0);
    EXPECT_EQ(proxy.getGridSize(), 0);
    proxy.close();  // the second close does nothing
    EXPECT_FALSE(proxy.hasEditor());
}

TEST_F(EditorProxyTest, AFailedOpenKeepsItsEditorForTheNext)
{
    CVSTGUIEditorProxy proxy;
    struct Case {
        std::string text;
        const char* templateName;
        int error;
    };
    const Case cases[] = {
        {"<not xml", nullptr, 2},
        {kDescription, "Missing", 0},  // an absent template is added at the design size
        {description("", "", "", "", "", "<template name=\"Editor\" size=\"wide\"/>"), nullptr, 5},
    };
    for (const Case& c : cases) {
        int error = 0;
        const bool opened = open(proxy, c.templateName, &error, c.text);
        EXPECT_EQ(opened, c.error == 0) << c.text.substr(0, 30);
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(proxy.hasEditor());
    }
    CVkriVSTEditor* kept = proxy.editor();
    ASSERT_TRUE(open(proxy));
    EXPECT_EQ(proxy.editor(), kept);
    // No parent: nothing opens and no code is written.
    int error = -7;
    EXPECT_FALSE(proxy.open(nullptr, nullptr, kDescription.data(), kDescription.size(), false, -1, -1, 0, 0, &plugIn,
                            nullptr, &error));
    EXPECT_EQ(error, -7);
}

TEST_F(EditorProxyTest, TablesReachOnlyAnOpenEditorAndTheDestructorClosesIt)
{
    {
        CVSTGUIEditorProxy proxy;
        proxy.bindControlTables({0}, {}, 0);  // before open: stored nowhere
        ASSERT_TRUE(open(proxy));
        EXPECT_EQ(proxy.editor()->controlForTagName("Gain"), nullptr);
        proxy.bindControlTables({0}, {}, 0);
        plugIn.m_UIControlList.append(CUICtrl());
        EXPECT_EQ(proxy.editor()->controlForTagName("Gain"), plugIn.m_UIControlList.getAt(0));
        std::vector<std::string> names;
        EXPECT_TRUE(proxy.getControlTagNames(&names, 0));
        EXPECT_EQ(names, std::vector<std::string>{"Gain"});
        EXPECT_EQ(frameWidgets(), 1);
    }
    // Gone with its facade: the frame and its timer went first.
    EXPECT_EQ(frameWidgets(), 0);
    velkari::test::pumpEvents();
}

}  // namespace
