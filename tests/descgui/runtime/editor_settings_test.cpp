// The designer's settings kept in the description, the size texts, saving
// the description and its snapshots, the template queries and taking all
// views of the shown template away.
#include "descgui_test_support.h"

#include "audio/plugin/plugin.h"
#include "descgui/runtime/vkri_frame.h"
#include "platform/virtual_keys.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace VSTGUI;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::description;

class EditorSettingsTest : public velkari::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        folder = std::filesystem::path(velkari::test::testRoot()) / "settings";
        std::filesystem::create_directories(folder);
    }
    std::string file(const std::string& name) const { return (folder / name).string(); }
    // Opens the text in design mode in its own window (the fixture's frame
    // stays the test's).
    bool openDesign(const std::string& text, int width = 200, int height = 100)
    {
        editor.setFrame(nullptr);
        return editor.open(m_host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), true, width, height, 0, 0,
                           nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        editor.close();
        CView::setDirtyCallsInvalid(true);
        EditorTest::TearDown();
    }

    std::filesystem::path folder;
};

std::string withCustom(const std::string& custom)
{
    return description("", "", custom, "", "", "<template name=\"Editor\" size=\"200, 100\"/>");
}

TEST_F(EditorSettingsTest, SettingsReadTrueOnlyForTrueAndTheirOwnDefaultWhenMissing)
{
    struct Reading {
        int gridSize;
        bool showGrid;
        std::string gridColor;
        bool autosize;
        bool autosizeKnobs;
    };
    const struct {
        const char* custom;
        Reading expected;
    } kCases[] = {
        {"", {5, false, "white", true, true}},
        {"<attributes VKRIGridSize=\"\" VKRIShowGrid=\"\" VKRIGridColor=\"\" VKRIAutosize=\"\" VKRIAutosizeKnobs=\"\"/>",
         {5, false, "white", true, true}},
        {"<attributes VKRIGridSize=\"12\" VKRIShowGrid=\"true\" VKRIGridColor=\"cyan\" VKRIAutosize=\"true\" "
         "VKRIAutosizeKnobs=\"true\"/>",
         {12, true, "cyan", true, true}},
        {"<attributes VKRIGridSize=\"7px\" VKRIShowGrid=\"TRUE\" VKRIGridColor=\"pink\" VKRIAutosize=\"yes\" "
         "VKRIAutosizeKnobs=\"1\"/>",
         {7, false, "pink", false, false}},
        {"<attributes VKRIShowGrid=\"false\" VKRIAutosize=\"false\" VKRIAutosizeKnobs=\"false\"/>",
         {5, false, "white", false, false}},
        // A grid size below 1 would divide by zero and never end a line loop.
        {"<attributes VKRIGridSize=\"0\"/>", {1, false, "white", true, true}},
        {"<attributes VKRIGridSize=\"-4\"/>", {1, false, "white", true, true}},
        {"<attributes VKRIGridSize=\"many\"/>", {1, false, "white", true, true}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.custom);
        ASSERT_TRUE(load(withCustom(c.custom)));
        EXPECT_EQ(editor.getGridSize(), c.expected.gridSize);
        EXPECT_EQ(editor.getShowGrid(), c.expected.showGrid);
        EXPECT_EQ(editor.getGridColor(), c.expected.gridColor);
        EXPECT_EQ(editor.getAutosize(), c.expected.autosize);
        EXPECT_EQ(editor.getAutosizeKnobs(), c.expected.autosizeKnobs);
        EXPECT_FALSE(editor.getLockViewContainerDrop());
    }
    ASSERT_TRUE(load(withCustom("<attributes VKRILockVCDrop=\"true\"/>")));
    EXPECT_FALSE(editor.getLockViewContainerDrop());
}

TEST_F(EditorSettingsTest, SettersWriteTheDescriptionAndGiveTheOpenFrameTheValue)
{
    ASSERT_TRUE(openDesign(withCustom("")));
    CVkriFrame* f = editor.getVkriFrame();
    ASSERT_NE(f, nullptr);

    EXPECT_TRUE(editor.setGridSize(10));
    EXPECT_STREQ(doc().findCustomAttribute("VKRIGridSize"), "10");
    EXPECT_EQ(f->getGridSize(), 10);
    EXPECT_TRUE(editor.setGridSize(0));
    EXPECT_STREQ(doc().findCustomAttribute("VKRIGridSize"), "1");
    EXPECT_EQ(f->getGridSize(), 1);

    editor.setShowGrid(true);
    EXPECT_STREQ(doc().findCustomAttribute("VKRIShowGrid"), "true");
    EXPECT_TRUE(f->getShowGrid());
    editor.setShowGrid(false);
    EXPECT_STREQ(doc().findCustomAttribute("VKRIShowGrid"), "false");
    EXPECT_FALSE(f->getShowGrid());

    editor.setGridColor("yellow");
    EXPECT_STREQ(doc().findCustomAttribute("VKRIGridColor"), "yellow");
    EXPECT_EQ(f->getGridColor(), "yellow");

    editor.setLockViewContainerDrop(true);
    EXPECT_STREQ(doc().findCustomAttribute("VKRILockVCDrop"), "true");
    EXPECT_TRUE(f->getLockViewContainerDrop());
    EXPECT_FALSE(editor.getLockViewContainerDrop());

    editor.setAutosize(false);
    editor.setAutosizeKnobs(false);
    EXPECT_STREQ(doc().findCustomAttribute("VKRIAutosize"), "false");
    EXPECT_STREQ(doc().findCustomAttribute("VKRIAutosizeKnobs"), "false");
    EXPECT_FALSE(editor.getAutosize());

    editor.setShowEscCoordinates(false);
    EXPECT_FALSE(f->getShowEscCoordinates());
    editor.setEditDialogOpen(true);
    EXPECT_TRUE(f->isEditDialogOpen());

    // ESC held and released; other keys do not touch it.
    editor.onDesignerKeyDown(VK_ESCAPE);
    EXPECT_TRUE(f->isEscHeld());
    editor.onDesignerKeyUp(VK_UP);
    EXPECT_TRUE(f->isEscHeld());
    editor.onDesignerKeyUp(VK_ESCAPE);
    EXPECT_FALSE(f->isEscHeld());
}

TEST_F(EditorSettingsTest, WithoutACustomSectionNothingIsStoredAndTheGridStays)
{
    ASSERT_TRUE(openDesign("<vstgui-ui-description><template name=\"Editor\" size=\"200, 100\"/>"
                           "</vstgui-ui-description>"));
    CVkriFrame* f = editor.getVkriFrame();
    EXPECT_FALSE(editor.setGridSize(20));
    EXPECT_EQ(f->getGridSize(), 5);
    editor.setShowGrid(true);
    EXPECT_EQ(doc().findCustomAttribute("VKRIShowGrid"), nullptr);
    EXPECT_FALSE(editor.getShowGrid());
}

TEST_F(EditorSettingsTest, ArrowKeysNudgeTheSelectionByOnePixel)
{
    ASSERT_TRUE(openDesign(withCustom("")));
    CVkriFrame* f = editor.getVkriFrame();
    auto* view = new CView(CRect(50, 40, 70, 60));
    f->addView(view);
    f->selectView(view);
    const struct {
        int key;
        CRect expected;
    } kCases[] = {
        {VK_UP, CRect(50, 39, 70, 59)},
        {VK_DOWN, CRect(50, 40, 70, 60)},
        {VK_LEFT, CRect(49, 40, 69, 60)},
        {VK_RIGHT, CRect(50, 40, 70, 60)},
        {VK_RIGHT, CRect(51, 40, 71, 60)},
        {'A', CRect(51, 40, 71, 60)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        editor.onDesignerKeyDown(c.key);
        EXPECT_EQ(view->getViewSize(), c.expected);
        EXPECT_EQ(view->getMouseableArea(), c.expected);
    }
    // Closed: nothing moves and nothing breaks.
    editor.close();
    editor.onDesignerKeyDown(VK_UP);
    editor.onDesignerKeyDown(VK_ESCAPE);
}

TEST_F(EditorSettingsTest, SizeTextsSplitAtTheFirstCommaAndTakeTheLeadingWholeNumbers)
{
    const struct {
        const char* text;
        bool ok;
        int first, second;
    } kCases[] = {
        {"10, 20", true, 10, 20},       {"10,20", true, 10, 20},      {"  7 ,  8", true, 7, 8},
        {"-5, -6", true, -5, -6},       {"12.9, 3.7", true, 12, 3},   {"1, 2, 3", true, 1, 2},
        {"abc, 4", true, 0, 4},         {"4,", true, 4, 0},           {"", false, 0, 0},
        {"300", false, 0, 0},           {", 40", false, 0, 0},        {",", false, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        int first = 99, second = 99;
        EXPECT_EQ(CVkriVSTEditor::parseSizeText(c.text, first, second), c.ok);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
    int first = 99, second = 99;
    EXPECT_FALSE(CVkriVSTEditor::parseSizeText(nullptr, first, second));

    ASSERT_TRUE(load(description("", "", "", "", "",
                                 "<template name=\"Editor\" size=\"640, 480\"/>"
                                 "<template name=\"Bad\" size=\"640\"/>")));
    pugi::xml_node t = doc().getRoot();
    pugi::xml_node view = t.append_child("view");
    view.append_attribute("origin") = "10, 20";
    view.append_attribute("size") = "30, 40";
    EXPECT_EQ(CVkriVSTEditor::getNodeRect(view), CRect(10, 20, 40, 60));
    view.attribute("size") = "30";
    EXPECT_EQ(CVkriVSTEditor::getNodeRect(view), CRect(0, 0, 0, 0));

    int w = -1, h = -1;
    editor.getEditorSize(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    doc().findTemplate("Editor").attribute("size") = "800";
    w = h = -1;
    editor.getEditorSize(&w, &h);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -1);
}

TEST_F(EditorSettingsTest, TemplateNamesLeaveOutTheEditorTheOffScreenViewsAndTheExcluded)
{
    ASSERT_TRUE(load(description("", "", "", "", "",
                                 "<template name=\"Editor\"/><template name=\"Knob Group 0\"/>"
                                 "<template name=\"Off Screen View 1\"/><template name=\"Meters\"/>"
                                 "<template name=\"Off Screen Viewer\"/>")));
    EXPECT_FALSE(editor.getTemplateNames(nullptr, ""));
    std::vector<std::string> names{"stale"};
    EXPECT_TRUE(editor.getTemplateNames(&names, ""));
    EXPECT_EQ(names, (std::vector<std::string>{"Knob Group 0", "Meters"}));
    EXPECT_TRUE(editor.getTemplateNames(&names, "Meters"));
    EXPECT_EQ(names, (std::vector<std::string>{"Knob Group 0"}));
}

TEST_F(EditorSettingsTest, SaveWritesAFixedOrMeasuredSizeToTheGivenPath)
{
    const std::string text = description("", "", "<attributes KnobAction=\"1\"/>", "", "",
                                         "<template name=\"Editor\" size=\"10, 10\" maxSize=\"10, 10\"/>"
                                         "<template name=\"Other\" size=\"5, 5\"/>");
    ASSERT_TRUE(load(text));
    CPlugIn plugIn;
    editor.setPlugIn(&plugIn);
    const std::string fixedPath = file("fixed.uidesc");
    ASSERT_TRUE(editor.saveDocument(fixedPath.c_str(), 420, 300, false, 9, 9));
    CUidescDocument saved;
    ASSERT_TRUE(saved.loadFile(fixedPath.c_str()));
    for (const char* a : {"size", "maxSize", "minSize"})
        EXPECT_STREQ(saved.getTemplateAttribute("Editor", a), "420, 300") << a;
    EXPECT_STREQ(saved.getTemplateAttribute("Other", "size"), "5, 5");
    EXPECT_EQ(plugIn.m_uPlugInEx[PLUGIN_EX_KNOB_ACTION], 1u);

    // Measured: nothing shown, so the given size.
    const std::string measuredPath = file("measured.uidesc");
    ASSERT_TRUE(editor.saveDocument(measuredPath.c_str(), 333, 222, true, 10, 20));
    ASSERT_TRUE(saved.loadFile(measuredPath.c_str()));
    EXPECT_STREQ(saved.getTemplateAttribute("Editor", "size"), "333, 222");

    // Measured: the views' extent (from their elements) plus the margins.
    pugi::xml_node editorTemplate = doc().findTemplate("Editor");
    const struct {
        const char* origin;
        const char* size;
    } kViews[] = {{"10, 10", "100, 50"}, {"200, 30", "40, 170"}};
    for (const auto& v : kViews) {
        pugi::xml_node e = editorTemplate.append_child("view");
        e.append_attribute("class") = "CView";
        e.append_attribute("origin") = v.origin;
        e.append_attribute("size") = v.size;
        auto* view = new CView(CVkriVSTEditor::getNodeRect(e));
        frame->addView(view);
        tie(view, e, CVkriVSTEditor::kUserViews);
    }
    ASSERT_TRUE(editor.saveDocument(measuredPath.c_str(), 333, 222, true, 10, 20));
    ASSERT_TRUE(saved.loadFile(measuredPath.c_str()));
    EXPECT_STREQ(saved.getTemplateAttribute("Editor", "size"), "250, 220");
    EXPECT_STREQ(saved.getTemplateAttribute("Editor", "minSize"), "250, 220");

    // No path given and none from open: nothing to save to.
    EXPECT_FALSE(editor.saveDocument(nullptr, 1, 1, false, 0, 0));
    editor.setPlugIn(nullptr);
}

TEST_F(EditorSettingsTest, SnapshotsGetUniqueIncreasingNumbersInTheCacheFolder)
{
    ASSERT_TRUE(load(withCustom("")));
    EXPECT_FALSE(editor.saveSnapshot(true));
    EXPECT_EQ(editor.getSnapshotIndex(), 0);

    // The folder given with or without a closing separator.
    for (const std::string& cache : {file("cache"), file("cache") + "/"}) {
        SCOPED_TRACE(cache);
        std::filesystem::remove_all(file("cache"));
        std::filesystem::create_directories(file("cache"));
        editor.setCacheFolder(cache);
        ASSERT_TRUE(editor.saveSnapshot(true));
        const std::int64_t first = editor.getSnapshotIndex();
        EXPECT_EQ(editor.getSnapshotLimit(), first);
        EXPECT_GT(first, 0);
        // Many within the same millisecond: each a file of its own.
        std::vector<std::int64_t> stamps{first};
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(editor.saveSnapshot(false));
            EXPECT_GT(editor.getSnapshotIndex(), stamps.back());
            stamps.push_back(editor.getSnapshotIndex());
        }
        EXPECT_EQ(editor.getSnapshotLimit(), first);
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(file("cache"))) {
            ++files;
            EXPECT_EQ(entry.path().parent_path(), std::filesystem::path(file("cache")));
        }
        EXPECT_EQ(files, 21);
        for (std::int64_t s : stamps)
            EXPECT_TRUE(std::filesystem::exists(folder / "cache" / std::to_string(s))) << s;
        EXPECT_EQ(editor.snapshotPath(first), (folder / "cache" / std::to_string(first)).string());
        CUidescDocument copy;
        ASSERT_TRUE(copy.loadFile(editor.snapshotPath(first).c_str()));
        EXPECT_TRUE(copy.findTemplate("Editor"));
    }
    // A file already there under the next number is not overwritten.
    const std::int64_t last = editor.getSnapshotIndex();
    for (int i = 1; i <= 3; ++i)
        std::ofstream(editor.snapshotPath(last + i)) << "keep";
    editor.setCacheFolder(file("cache"));
    ASSERT_TRUE(editor.saveSnapshot(false));
    EXPECT_GT(editor.getSnapshotIndex(), last + 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(velkari::test::readFile(editor.snapshotPath(last + i)), "keep");
}

TEST_F(EditorSettingsTest, RemovingAllViewsSkipsAnElementItCannotRemoveAndGoesOn)
{
    ASSERT_TRUE(load(description("", "", "", "", "",
                                 "<template name=\"Editor\" size=\"200, 100\">"
                                 "<view class=\"CTextLabel\" origin=\"0, 0\" size=\"10, 10\"/>"
                                 "<view class=\"CSomethingUnknown\" origin=\"0, 0\" size=\"10, 10\"/>"
                                 "<view class=\"CKickButton\" origin=\"0, 0\" size=\"10, 10\"/>"
                                 "<view class=\"CView\" origin=\"0, 0\" size=\"10, 10\"/>"
                                 "</template>")));
    const pugi::xml_node editorTemplate = doc().findTemplate("Editor");
    const CVkriVSTEditor::ViewListKind kinds[] = {CVkriVSTEditor::kTextLabels, CVkriVSTEditor::kUserViews,
                                                  CVkriVSTEditor::kKickButtons, CVkriVSTEditor::kUserViews};
    std::vector<CView*> views;
    for (int i = 0; i < 4; ++i) {
        auto* view = new CView(CRect(0, 0, 10, 10));
        frame->addView(view);
        views.push_back(view);
        if (i != 1)
            tie(view, doc().childViewAt(editorTemplate, i), kinds[i]);
    }
    editor.removeAllViews();
    ASSERT_EQ(doc().countChildViews(editorTemplate), 1);
    EXPECT_STREQ(doc().childViewAt(editorTemplate, 0).attribute("class").value(), "CSomethingUnknown");
    for (int k = 0; k < CVkriVSTEditor::kViewListCount; ++k)
        EXPECT_EQ(editor.viewList(static_cast<CVkriVSTEditor::ViewListKind>(k)).count(), 0) << k;
    EXPECT_EQ(frame->getNbViews(), 1);
    EXPECT_TRUE(frame->isChild(views[1]));
}

TEST_F(EditorSettingsTest, RemovingAllViewsClearsTheFramesSelectionAndDropContainer)
{
    ASSERT_TRUE(openDesign(description("", "", "", "", "",
                                       "<template name=\"Editor\" size=\"200, 100\">"
                                       "<view class=\"CView\" origin=\"5, 5\" size=\"10, 10\"/></template>")));
    CVkriFrame* f = editor.getVkriFrame();
    // The view open built from the element.
    ASSERT_EQ(editor.viewList(CVkriVSTEditor::kUserViews).count(), 1);
    CView* view = editor.viewList(CVkriVSTEditor::kUserViews).at(0);
    ASSERT_TRUE(f->isChild(view));
    auto* box = new CViewContainer(CRect(50, 50, 90, 90));
    f->addView(box);
    f->selectView(view);
    f->setDropContainer(box, true);
    f->setDragView(view);
    editor.removeAllViews();
    EXPECT_EQ(f->getSelectedView(), nullptr);
    EXPECT_EQ(f->getDropContainer(), f);
    EXPECT_EQ(f->getDragView(), nullptr);
    EXPECT_EQ(f->getFocusView(), nullptr);
    EXPECT_FALSE(f->isChild(view));
    EXPECT_EQ(doc().countChildViews(doc().findTemplate("Editor")), 0);
}

}  // namespace
