// Opening a description GUI in its frame: error codes, the ensured
// template, the frame's size, background and grid, the GUI timer, the key
// hook, the knob mode and closing again.
#include "descgui_test_support.h"

#include "audio/plugin/plugin.h"
#include "descgui/runtime/frame_tool_tip.h"
#include "descgui/runtime/text_values.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_frame.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWindow>

#include <filesystem>
#include <fstream>

namespace {

using namespace VSTGUI;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::attributesOf;
using velkari::test::description;
using velkari::test::readFile;

// A view that wants the focus and counts the keys it gets.
class KeyView : public CView {
public:
    explicit KeyView(const CRect& r) : CView(r) { setWantsFocus(true); }
    int keys = 0;
    int32 onKeyDown(VstKeyCode&) override
    {
        ++keys;
        return 1;
    }
};

class EditorOpenTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 700, 500), nullptr, 0));
        folder = std::filesystem::path(velkari::test::testRoot()) / "open";
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        editor.close();
        CView::setDirtyCallsInvalid(true);
        m_host.DestroyWindow();
        UiTest::TearDown();
    }

    void* parent() { return m_host.GetSafeHwnd(); }
    // Opens from the text in memory.
    bool openText(const std::string& text, bool design, int* error = nullptr, const char* path = nullptr,
                  const char* templateName = nullptr, int extraWidth = 0, int extraHeight = 0)
    {
        return editor.open(parent(), path, text.c_str(), text.size(), design, 320, 240, extraWidth, extraHeight,
                           nullptr, templateName, error);
    }
    std::string writeFile(const std::string& name, const std::string& text)
    {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    CVkriFrame* vframe() { return editor.getVkriFrame(); }

    CWnd m_host;
    CVkriVSTEditor editor;
    std::filesystem::path folder;
};

const std::string kPlain = description("", "", "", "", "", "<template name=\"Editor\" size=\"600, 400\"/>");

TEST_F(EditorOpenTest, EveryFailureHasItsCodeAndLeavesNoFrame)
{
    const std::string missingFile = (folder / "absent.uidesc").string();
    const struct {
        const char* what;
        const char* path;
        std::string buffer;
        bool useBuffer;
        bool design;
        int code;
    } kCases[] = {
        {"neither path nor buffer", nullptr, "", false, false, 1},
        {"empty path, no buffer", "", "", false, false, 1},
        {"buffer that does not parse", nullptr, "<vstgui-ui-description><template", true, false, 2},
        {"file that does not load", missingFile.c_str(), "", false, false, 3},
        {"no root to hold the template", nullptr, "<something-else/>", true, true, 4},
        {"size without comma", nullptr, description("", "", "", "", "", "<template name=\"Editor\" size=\"600\"/>"),
         true, false, 5},
        {"size with comma first", nullptr,
         description("", "", "", "", "", "<template name=\"Editor\" size=\", 400\"/>"), true, false, 5},
        {"size missing", nullptr, description("", "", "", "", "", "<template name=\"Editor\"/>"), true, false, 5},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        int error = -1;
        EXPECT_FALSE(editor.open(parent(), c.path, c.useBuffer ? c.buffer.c_str() : nullptr, c.buffer.size(),
                                 c.design, 320, 240, 0, 0, nullptr, nullptr, &error));
        EXPECT_EQ(error, c.code);
        EXPECT_EQ(editor.getVkriFrame(), nullptr);
        EXPECT_EQ(editor.getFrame(), nullptr);
        EXPECT_EQ(editor.getTimer(), nullptr);
        // The code is optional.
        EXPECT_FALSE(editor.open(parent(), c.path, c.useBuffer ? c.buffer.c_str() : nullptr, c.buffer.size(),
                                 c.design, 320, 240, 0, 0, nullptr, nullptr, nullptr));
    }
    // A size that parses in design mode is not read at all.
    int error = -1;
    EXPECT_TRUE(openText(description("", "", "", "", "", "<template name=\"Editor\" size=\"600\"/>"), true, &error));
    EXPECT_EQ(error, -1);
}

TEST_F(EditorOpenTest, WithoutParentNothingHappensAndNoCodeIsWritten)
{
    int error = -1;
    EXPECT_FALSE(editor.open(nullptr, nullptr, kPlain.c_str(), kPlain.size(), false, 320, 240, 0, 0, nullptr,
                             nullptr, &error));
    EXPECT_EQ(error, -1);
    EXPECT_EQ(editor.getVkriFrame(), nullptr);
    EXPECT_FALSE(editor.getDocument().getRoot());
    // Not even neither path nor buffer is reported.
    EXPECT_FALSE(editor.open(nullptr, nullptr, nullptr, 0, false, 320, 240, 0, 0, nullptr, nullptr, &error));
    EXPECT_EQ(error, -1);
}

TEST_F(EditorOpenTest, AMissingTemplateIsAppendedWithItsAttributesInOrder)
{
    const std::string text = description("", "", "", "", "", "<template name=\"Other\" size=\"10, 10\"/>");
    ASSERT_TRUE(openText(text, true, nullptr, nullptr, "Panel"));
    EXPECT_EQ(editor.getTemplateName(), "Panel");
    const pugi::xml_node added = editor.getDocument().findTemplate("Panel");
    ASSERT_TRUE(added);
    EXPECT_EQ(added.parent(), editor.getDocument().getRoot());
    EXPECT_EQ(added.previous_sibling("template").attribute("name").value(), std::string("Other"));
    EXPECT_EQ(attributesOf(added),
              "background-color=~ GreyCColor background-color-draw-style=filled and stroked bitmap= "
              "class=CViewContainer maxSize=320, 240 minSize=320, 240 mouse-enabled=true name=Panel "
              "origin=0, 0 size=320, 240 transparent=false");
    EXPECT_EQ(descgui::elementOfView(vframe()), added);
    // An existing template is left as it is; without a name "Editor" is shown.
    editor.close();
    ASSERT_TRUE(openText(text, true, nullptr, nullptr, "Other"));
    EXPECT_EQ(attributesOf(editor.getDocument().findTemplate("Other")), "name=Other size=10, 10");
    EXPECT_EQ(vframe()->getWidth(), 320);
    editor.close();
    ASSERT_TRUE(openText(text, true));
    EXPECT_EQ(editor.getTemplateName(), "Editor");
    EXPECT_TRUE(editor.getDocument().findTemplate("Editor"));
}

TEST_F(EditorOpenTest, TheFrameTakesTheDesignSizeOrTheTemplatesSizePlusTheExtra)
{
    const struct {
        bool design;
        const char* templateName;
        int width, height;
    } kCases[] = {
        {true, "Editor", 320 + 12, 240 + 30},   // design size, the template's ignored
        {false, "Editor", 600 + 12, 400 + 30},  // the template's size
        {false, "New", 320 + 12, 240 + 30},     // an appended template has the given size
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.design ? "design " : "run ") + c.templateName);
        ASSERT_TRUE(openText(kPlain, c.design, nullptr, nullptr, c.templateName, 12, 30));
        ASSERT_NE(vframe(), nullptr);
        EXPECT_EQ(editor.getFrame(), vframe());
        EXPECT_EQ(vframe()->getWidth(), c.width);
        EXPECT_EQ(vframe()->getHeight(), c.height);
        EXPECT_EQ(vframe()->isDesignMode(), c.design);
        EXPECT_EQ(editor.isDesignMode(), c.design);
        EXPECT_EQ(vframe()->getEditor(), &editor);
        EXPECT_TRUE(vframe()->tooltipsEnabled());
        EXPECT_FALSE(CView::getDirtyCallsInvalid());
        EXPECT_EQ(vframe()->getPlatformWidget()->parentWidget(), m_host.widget());
        editor.close();
        EXPECT_EQ(editor.getVkriFrame(), nullptr);
        EXPECT_EQ(editor.getFrame(), nullptr);
    }
}

TEST_F(EditorOpenTest, ADescriptionBeyondAnyScreenOpensInBothModesWithItsGeometryHeld)
{
    const std::string text =
        description("", "", "", "", "",
                    "<template name=\"Editor\" size=\"2147483647, 2147483647\">"
                    "<view class=\"CTextLabel\" origin=\"2147483647, 2147483647\" size=\"2147483647, 100\"/>"
                    "<view class=\"CViewContainer\" origin=\"-2147483648, 0\" size=\"2147483647, 2147483647\">"
                    "<view class=\"CView\" origin=\"2147483647, -2147483648\" size=\"2147483647, 2147483647\"/>"
                    "</view>"
                    "</template>");
    const int limit = descgui::kCoordinateLimit;
    for (const bool design : {true, false}) {
        SCOPED_TRACE(design ? "design mode" : "run mode");
        ASSERT_TRUE(openText(text, design, nullptr, nullptr, nullptr, 12, 30));
        ASSERT_NE(vframe(), nullptr);
        // Design mode takes the design size; run mode the template's, held.
        EXPECT_EQ(vframe()->getWidth(), design ? 320 + 12 : limit + 12);
        EXPECT_EQ(vframe()->getHeight(), design ? 240 + 30 : limit + 30);
        // The label, found by its element (design mode adds views of its own).
        const pugi::xml_node label =
            editor.getDocument().findTemplate("Editor").find_child_by_attribute("view", "class", "CTextLabel");
        CView* labelView = nullptr;
        for (int i = 0; i < vframe()->getNbViews(); ++i)
            if (editor.getViewNode(vframe()->getView(i)) == label)
                labelView = vframe()->getView(i);
        ASSERT_NE(labelView, nullptr);
        EXPECT_EQ(labelView->getViewSize(), CRect(limit, limit, 2 * limit, limit + 100));
        std::string w, h;
        ASSERT_TRUE(editor.computeContentSize(w, h, 0, 0));
        EXPECT_EQ(w, std::to_string(2 * limit));
        EXPECT_EQ(h, std::to_string(limit + 100));
        editor.close();
    }
}

TEST_F(EditorOpenTest, BackgroundColourAndBitmapComeFromTheTemplate)
{
    const std::string colors = "<color name=\"amber\" rgba=\"#ffa028\"/><color name=\"seethrough\" rgba=\"#10203040\"/>"
                               "<color name=\"broken\" rgba=\"#12\"/>";
    const std::string bitmaps = "<bitmap name=\"knob\" path=\"knob.png\"/>";
    auto* unopened = new CVkriFrame(CRect(0, 0, 1, 1), nullptr, nullptr, false);
    const CColor initial = unopened->getBackgroundColor();
    unopened->forget();
    const struct {
        const char* color;
        CColor expected;
    } kCases[] = {
        {"~ RedCColor", kRedCColor},
        {"amber", CColor(255, 160, 40, 255)},
        {"seethrough", CColor(16, 32, 48, 64)},
        {"broken", initial},
        {"unknown", initial},
        {"", initial},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.color);
        const std::string text = description("", colors, "", bitmaps, "",
                                             std::string("<template name=\"Editor\" size=\"200, 100\" "
                                                         "background-color=\"") +
                                                 c.color + "\" bitmap=\"\"/>");
        ASSERT_TRUE(openText(text, false));
        EXPECT_EQ(vframe()->getBackgroundColor(), c.expected);
        EXPECT_EQ(vframe()->getBackground(), nullptr);
        editor.close();
    }
    const std::string withBitmap =
        description("", "", "", bitmaps, "", "<template name=\"Editor\" size=\"200, 100\" bitmap=\"knob\"/>");
    ASSERT_TRUE(openText(withBitmap, false));
    ASSERT_NE(vframe()->getBackground(), nullptr);
    EXPECT_EQ(vframe()->getBackground()->getWidth(), 42);
}

TEST_F(EditorOpenTest, TheGridIsShownOnlyInDesignModeAndTheDropLockAlwaysStartsOff)
{
    const std::string text = description(
        "", "", "<attributes VKRIGridSize=\"8\" VKRIShowGrid=\"true\" VKRIGridColor=\"red\" VKRILockVCDrop=\"true\"/>",
        "", "", "<template name=\"Editor\" size=\"200, 100\"/>");
    ASSERT_TRUE(openText(text, true));
    EXPECT_TRUE(vframe()->getShowGrid());
    EXPECT_EQ(vframe()->getGridColor(), "red");
    EXPECT_EQ(vframe()->getGridSize(), 8);
    EXPECT_FALSE(vframe()->getLockViewContainerDrop());
    editor.setLockViewContainerDrop(true);
    EXPECT_TRUE(vframe()->getLockViewContainerDrop());
    editor.close();

    ASSERT_TRUE(openText(text, false));
    EXPECT_FALSE(vframe()->getShowGrid());
    EXPECT_EQ(vframe()->getGridColor(), "white");
    EXPECT_EQ(vframe()->getGridSize(), 8);
    EXPECT_FALSE(vframe()->getLockViewContainerDrop());
}

TEST_F(EditorOpenTest, TheTimerFiresEvery50MsFromTheStartAndItsTicksRunTheIdleWork)
{
    ASSERT_TRUE(openText(kPlain, false));
    CVSTGUITimer* timer = editor.getTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isRunning());
    EXPECT_EQ(timer->getFireTime(), 50u);

    // A tick redraws the dirty views (the idle work); other messages are
    // not the editor's.
    auto* view = new KeyView(CRect(10, 10, 40, 40));
    vframe()->addView(view);
    velkari::test::pumpEvents();
    view->setDirty(true);
    EXPECT_EQ(editor.notify(timer, "something else"), kMessageUnknown);
    EXPECT_TRUE(view->isDirty());
    EXPECT_EQ(editor.notify(timer, CVSTGUITimer::kMsgTimer), kMessageNotified);
    EXPECT_TRUE(velkari::test::pumpUntil([&] { return !view->isDirty(); }, 5000));
    // The timer itself gets there too.
    view->setDirty(true);
    EXPECT_TRUE(velkari::test::pumpUntil([&] { return !view->isDirty(); }, 5000));

    // Closed: no timer, and a late tick does nothing.
    editor.close();
    EXPECT_EQ(editor.getTimer(), nullptr);
    EXPECT_EQ(editor.notify(nullptr, CVSTGUITimer::kMsgTimer), kMessageNotified);
}

TEST_F(EditorOpenTest, TicksFeedTheMetersFromThePlugInOutsideDesignModeOnly)
{
    const std::string text = description(
        "", "", "", "<bitmap name=\"on\" path=\"vuledon.png\"/><bitmap name=\"off\" path=\"vuledoff.png\"/>",
        "<control-tag name=\"Level\" tag=\"0\"/>",
        "<template name=\"Editor\" size=\"200, 100\"><view class=\"CVuMeter\" origin=\"10, 10\" size=\"17, 86\" "
        "bitmap=\"on\" off-bitmap=\"off\" num-led=\"10\" orientation=\"vertical\" control-tag=\"Level\"/></template>");
    float level = 0.6f;
    CPlugIn plugIn;
    CUICtrl meterControl;
    meterControl.m_pCurrentMeterValue = &level;
    plugIn.m_UIControlList.append(meterControl);
    const int table[] = {0};
    for (bool design : {false, true}) {
        SCOPED_TRACE(design ? "design" : "run");
        ASSERT_TRUE(editor.open(parent(), nullptr, text.c_str(), text.size(), design, 200, 100, 0, 0, &plugIn,
                                nullptr, nullptr));
        editor.setTagTable(table, 1);
        ASSERT_EQ(editor.viewList(CVkriVSTEditor::kMeters).count(), 1);
        auto* meter = dynamic_cast<CControl*>(editor.viewList(CVkriVSTEditor::kMeters).at(0));
        ASSERT_NE(meter, nullptr);
        meter->setValue(0);
        editor.notify(editor.getTimer(), CVSTGUITimer::kMsgTimer);
        EXPECT_FLOAT_EQ(meter->getValue(), design ? 0.f : 0.6f);
        editor.setTagTable(nullptr, 0);
        editor.close();
    }
}

TEST_F(EditorOpenTest, ClosingLetsTheFrameGo)
{
    ASSERT_TRUE(openText(kPlain, false));
    CVkriFrame* f = vframe();
    f->remember();
    editor.close();
    EXPECT_EQ(f->getNbReference(), 1);
    EXPECT_EQ(editor.getFrame(), nullptr);
    f->forget();
}

TEST_F(EditorOpenTest, KeysStillReachTheFocusViewWithTheHookRegistered)
{
    ASSERT_TRUE(openText(kPlain, false));
    EXPECT_EQ(editor.getKeyboardHook()->onKeyDown(VstKeyCode{}, vframe()), -1);
    EXPECT_EQ(editor.getKeyboardHook()->onKeyUp(VstKeyCode{}, vframe()), -1);
    auto* view = new KeyView(CRect(10, 10, 40, 40));
    vframe()->addView(view);
    vframe()->setFocusView(view);
    VstKeyCode code{};
    code.character = 'a';
    EXPECT_EQ(vframe()->onKeyDown(code), 1);
    EXPECT_EQ(view->keys, 1);
}

TEST_F(EditorOpenTest, TypingIntoATextEditOfTheOpenGuiReachesIt)
{
    const std::string text = description("", "", "", "", "",
                                         "<template name=\"Editor\" size=\"200, 100\"><view class=\"CTextEdit\" "
                                         "origin=\"10, 10\" size=\"120, 20\" title=\"old\"/></template>");
    ASSERT_TRUE(openText(text, false));
    ASSERT_EQ(editor.viewList(CVkriVSTEditor::kTextEdits).count(), 1);
    auto* edit = dynamic_cast<CTextEdit*>(editor.viewList(CVkriVSTEditor::kTextEdits).at(0));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.widget()));
    QWindow* window = m_host.widget()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    velkari::test::pumpEvents();
    QLineEdit* field = edit->getPlatformEditor();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, "new");
    QTest::keyClick(field, Qt::Key_Return);
    velkari::test::pumpEvents();
    EXPECT_STREQ(edit->getText(), "new");
}

TEST_F(EditorOpenTest, TheKnobModeFollowsTheDescriptionsKnobAction)
{
    const struct {
        const char* knobAction;  // null: no setting
        int32 mode;
    } kCases[] = {
        {nullptr, kLinearMode}, {"0", kCircularMode}, {"1", kRelativCircularMode}, {"2", kLinearMode},
        {"3", kLinearMode},     {"7", kLinearMode},   {"-1", kLinearMode},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.knobAction ? c.knobAction : "none");
        CVkriVSTEditor fresh;
        const std::string custom = c.knobAction ? std::string("<attributes KnobAction=\"") + c.knobAction + "\"/>" : "";
        const std::string text = description("", "", custom, "", "", "<template name=\"Editor\" size=\"20, 20\"/>");
        ASSERT_TRUE(fresh.open(parent(), nullptr, text.c_str(), text.size(), false, 0, 0, 0, 0, nullptr, nullptr,
                               nullptr));
        EXPECT_EQ(fresh.getKnobMode(), c.mode);
        EXPECT_EQ(fresh.getFrame()->getKnobMode(), c.mode);
        fresh.close();
    }
    // Without the setting the previous knob action stays.
    ASSERT_TRUE(openText(description("", "", "<attributes KnobAction=\"1\"/>", "", "",
                                     "<template name=\"Editor\" size=\"20, 20\"/>"),
                         false));
    editor.close();
    ASSERT_TRUE(openText(kPlain, false));
    EXPECT_EQ(editor.getKnobMode(), kRelativCircularMode);
}

TEST_F(EditorOpenTest, OpeningWithAPathWritesNothingAnExplicitSaveWritesThere)
{
    const std::string original = description("", "", "<attributes VKRIPath=\"/somewhere/else.uidesc\"/>", "", "",
                                             "<template name=\"Editor\" size=\"600, 400\"/>");
    const std::string path = writeFile("gui.uidesc", original);
    ASSERT_TRUE(editor.open(parent(), path.c_str(), nullptr, 0, true, 320, 240, 0, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(editor.getDocumentPath(), path);
    EXPECT_STREQ(editor.getDocument().findCustomAttribute("VKRIPath"), path.c_str());
    editor.close();

    // From a plug-in's buffer with a path: the path is not even created.
    const std::string fromBuffer = (folder / "buffer.uidesc").string();
    ASSERT_TRUE(openText(original, false, nullptr, fromBuffer.c_str()));
    EXPECT_FALSE(std::filesystem::exists(fromBuffer));
    // Saving without a path writes where the caller said, not where the
    // description's own "VKRIPath" points.
    ASSERT_TRUE(editor.saveDocument(nullptr, 300, 200, false, 0, 0));
    ASSERT_TRUE(std::filesystem::exists(fromBuffer));
    CUidescDocument saved;
    ASSERT_TRUE(saved.loadFile(fromBuffer.c_str()));
    EXPECT_STREQ(saved.findCustomAttribute("VKRIPath"), fromBuffer.c_str());
    EXPECT_STREQ(saved.getTemplateAttribute("Editor", "size"), "300, 200");
    EXPECT_FALSE(std::filesystem::exists("/somewhere/else.uidesc"));
}

TEST_F(EditorOpenTest, AnOpenGuiIsOpenedAgainCleanlyAndClosingTwiceIsHarmless)
{
    ASSERT_TRUE(openText(kPlain, true));
    ASSERT_TRUE(openText(kPlain, false));
    ASSERT_NE(vframe(), nullptr);
    EXPECT_FALSE(vframe()->isDesignMode());
    // One frame only: the first went with its window.
    EXPECT_EQ(m_host.widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    editor.close();
    editor.close();
    EXPECT_FALSE(editor.isOpen());
    // The document stays for the next open.
    EXPECT_TRUE(editor.getDocument().findTemplate("Editor"));
}

}  // namespace
