// The template-GUI description as the designer uses it: the writer's whole
// document for an empty project and for one using every group kind loads
// as a description and opens in the editor; names with quotes, ampersands
// and angle brackets come back whole; writing leaves the project's saved
// bytes as they were; and the designer's start writes the description only
// for a template-GUI project that has none.
#include "../runtime/descgui_test_support.h"
#include "../runtime/template_gui_project.h"

#include "descgui/designer/template_gui_description_seed.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "descgui/runtime/template_gui_description_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace velkari::test::tgui;
using velkari::test::attr;

class TemplateDescriptionOpenTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 700, 400), nullptr, 0));
    }
    void TearDown() override
    {
        proxy.close();
        m_host.DestroyWindow();
        UiTest::TearDown();
    }
    std::string document() const { return CTemplateGUIDescriptionWriter(&project).writeDocument().str(); }
    bool open(const std::string& text, int* error)
    {
        return proxy.open(m_host.GetSafeHwnd(), nullptr, text.data(), text.size(), true, -1, -1, 0, 0, &project,
                          nullptr, error);
    }
    int count(CVkriVSTEditor::ViewListKind kind) const { return proxy.editor()->viewList(kind).count(); }

    CWnd m_host;
    CDSPProject project;
    CVSTGUIEditorProxy proxy;
};

TEST_F(TemplateDescriptionOpenTest, AnEmptyProjectsDescriptionLoadsAndOpens)
{
    project.m_uControlTheme[41] = 320;
    project.m_uControlTheme[42] = 200;
    const std::string text = document();
    CUidescDocument doc;
    ASSERT_TRUE(velkari::test::loadText(doc, text));
    std::vector<std::string> sections;
    for (pugi::xml_node child : doc.getRoot().children())
        sections.push_back(child.name());
    EXPECT_EQ(sections, (std::vector<std::string>{"fonts", "colors", "custom", "bitmaps", "control-tags", "template"}));
    EXPECT_EQ(doc.tagToIndex(32775), doc.indexOfControlTag("JOYSTICK"));
    EXPECT_TRUE(doc.hasBitmap("background"));

    int error = -1;
    ASSERT_TRUE(open(text, &error)) << error;
    int width = 0, height = 0;
    proxy.getEditorSize(&width, &height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
    EXPECT_EQ(count(CVkriVSTEditor::kContainers), 0);
}

TEST_F(TemplateDescriptionOpenTest, EveryGroupKindLoadsAndOpensWithItsViews)
{
    useEveryGroupKind(project);
    const std::string text = document();
    CUidescDocument doc;
    ASSERT_TRUE(velkari::test::loadText(doc, text));
    // Every reference view of "Editor" names a template the document has.
    const pugi::xml_node editor = doc.findTemplate("Editor");
    ASSERT_TRUE(editor);
    int references = 0;
    for (pugi::xml_node v : editor.children("view"))
        if (v.attribute("template")) {
            ++references;
            EXPECT_TRUE(doc.hasTemplate(v.attribute("template").value())) << v.attribute("template").value();
        }
    EXPECT_EQ(references, 8);
    for (const char* tag : {"Volume", "Cutoff", "Bypass", "Mode", "Level", "Axis60", "Axis63", "LCD_KNOB"})
        EXPECT_TRUE(doc.hasControlTag(tag)) << tag;
    // Every colour a view names is defined (or one of the built-in "~ " ones):
    // an undefined name draws in a default colour, not the project's.
    std::set<std::string> colours;
    for (pugi::xml_node c : doc.getRoot().child("colors").children("color"))
        colours.insert(c.attribute("name").value());
    std::set<std::string> undefined;
    for (pugi::xml_node t : doc.getRoot().children("template"))
        for (pugi::xpath_node n : t.select_nodes("descendant-or-self::*")) {
            for (pugi::xml_attribute a : n.node().attributes()) {
                const std::string name = a.name();
                const std::string value = a.value();
                if (name.size() >= 5 && name.compare(name.size() - 5, 5, "color") == 0 &&
                    value.rfind("~ ", 0) != 0 && !colours.count(value))
                    undefined.insert(name + "=" + value);
            }
        }
    EXPECT_TRUE(undefined.empty()) << ::testing::PrintToString(undefined);

    int error = -1;
    ASSERT_TRUE(open(text, &error)) << error;
    EXPECT_EQ(proxy.getTemplateName(), "Editor");
    const std::map<CVkriVSTEditor::ViewListKind, int> expected = {
        {CVkriVSTEditor::kKnobs, 3},           {CVkriVSTEditor::kSliders, 1},
        {CVkriVSTEditor::kTextEdits, 2},       {CVkriVSTEditor::kOnOffButtons, 1},
        {CVkriVSTEditor::kKickButtons, 3},     {CVkriVSTEditor::kVerticalSwitches, 1},
        {CVkriVSTEditor::kMeters, 1},          {CVkriVSTEditor::kXYPads, 1},
        {CVkriVSTEditor::kOptionMenus, 4},     {CVkriVSTEditor::kTextLabels, 23},
        {CVkriVSTEditor::kContainers, 9},
    };
    for (const auto& [kind, n] : expected)
        EXPECT_EQ(count(kind), n) << "view list " << kind;
}

TEST_F(TemplateDescriptionOpenTest, NamesWithQuotesAmpersandsAndAngleBracketsSurvive)
{
    const std::string knobName = "Say \"Hi\" & <Bye>'s";
    const std::string radioName = "A<B>&\"C\"";
    project.m_uControlTheme[41] = 400;
    project.m_uControlTheme[42] = 300;
    CUICtrl knob = continuous(knobName, 0, 10, 10, true);
    setText(knob.m_cControlUnitsText, "<dB & \"Hz\">");
    project.m_UIControlList.append(knob);
    project.m_UIControlList.append(radio(radioName, "a&b,<c>,\"d\"", 100, 10));
    project.m_uControlTheme[31] = 1;
    project.m_AssignButton1Name = "R&D";
    project.m_AssignButton2Name = "<2>";
    project.m_AssignButton3Name = "it's \"3\"";
    const std::string title = "<Tom & Jerry's \"show\">";
    project.setTextLabel(0, labelText(title, "Sans & Co", 12, 400).c_str());
    project.m_uLabelCX[0] = 20;
    project.m_uLabelCY[0] = 200;

    const std::string text = document();
    CUidescDocument doc;
    ASSERT_TRUE(velkari::test::loadText(doc, text));
    EXPECT_TRUE(doc.hasTemplate((knobName + " KG").c_str()));
    EXPECT_TRUE(doc.hasTemplate((radioName + " RBG").c_str()));
    EXPECT_STREQ(doc.getControlTagAttribute(knobName.c_str(), "tag"), "0");
    EXPECT_STREQ(doc.getControlTagAttribute(radioName.c_str(), "tag"), "1");
    EXPECT_STREQ(doc.getFontAttribute("Sans & Co", "font-name"), "Sans & Co");
    const pugi::xml_node knobGroup = doc.findTemplate((knobName + " KG").c_str());
    EXPECT_EQ(attr(knobGroup.child("view"), "title"), knobName);
    EXPECT_EQ(attr(knobGroup.find_child_by_attribute("view", "class", "CAnimKnob"), "tooltip"), "<dB & \"Hz\">");
    std::vector<std::string> items;
    for (pugi::xml_node v : doc.findTemplate((radioName + " RBG").c_str()).children("view"))
        if (attr(v, "class") == "CTextLabel" && attr(v, "origin").rfind("8, ", 0) == 0)
            items.push_back(attr(v, "title"));
    EXPECT_EQ(items, (std::vector<std::string>{"a&b", "<c>", "\"d\""}));
    std::vector<std::string> captions;
    for (pugi::xml_node v : doc.findTemplate("AssignButtons").children("view"))
        if (attr(v, "class") == "CTextLabel")
            captions.push_back(attr(v, "title"));
    EXPECT_EQ(captions, (std::vector<std::string>{"R&D", "<2>", "it's \"3\""}));
    const pugi::xml_node editor = doc.findTemplate("Editor");
    EXPECT_TRUE(editor.find_child_by_attribute("view", "template", (knobName + " KG").c_str()));
    const pugi::xml_node label = editor.find_child_by_attribute("view", "class", "CTextLabel");
    EXPECT_EQ(attr(label, "title"), title);
    EXPECT_EQ(attr(label, "font"), "Sans & Co");

    int error = -1;
    ASSERT_TRUE(open(text, &error)) << error;
    EXPECT_EQ(count(CVkriVSTEditor::kContainers), 3);
}

TEST_F(TemplateDescriptionOpenTest, WritingLeavesTheProjectAsItWas)
{
    useEveryGroupKind(project);
    CUICtrl special = radio("TypeShit", "x,y", 5, 5);
    special.uControlTheme[22] = 0;
    project.m_UIControlList.append(special);
    const std::vector<BYTE> before = project.saveProjectBytes();
    const std::string text = document();
    EXPECT_EQ(project.saveProjectBytes(), before);
    EXPECT_EQ(project.getControlAt(project.getControlCount() - 1)->uControlTheme[22], 0u);
    // The control of that name still counts as placed, in every section,
    // and the same on every writing.
    EXPECT_NE(text.find("<control-tag name=\"TypeShit\""), std::string::npos);
    EXPECT_NE(text.find("name=\"TypeShit RBG\""), std::string::npos);
    EXPECT_NE(text.find("template=\"TypeShit RBG\""), std::string::npos);
    EXPECT_EQ(document(), text);
}

class TemplateDescriptionSeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("velkari_seed_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        useEveryGroupKind(project);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::vector<std::string> filesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder;
    CDSPProject project;
};

TEST_F(TemplateDescriptionSeedTest, OnlyATemplateGuiProjectWithoutADescriptionGetsOne)
{
    const std::string written = CTemplateGUIDescriptionWriter(&project).writeDocument().str();
    const struct {
        const char* what;
        int guiType;
        const char* existing;  // null: no description yet
        bool seeded;
    } cases[] = {
        {"template GUI, no description", 68, nullptr, true},
        {"template GUI, a description", 68, "<kept/>", false},
        {"template GUI, an empty description", 68, "", false},
        {"no template GUI", -1, nullptr, false},
        {"another GUI type", 67, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path description = folder / "Velkari.uidesc";
        if (c.existing)
            std::ofstream(description, std::ios::binary) << c.existing;
        project.m_nGUIType = c.guiType;
        const std::vector<BYTE> before = project.saveProjectBytes();
        EXPECT_EQ(descgui::seedDescriptionFromTemplateGUI(project, folder.string()), c.seeded);
        EXPECT_EQ(project.saveProjectBytes(), before);
        if (c.seeded) {
            EXPECT_EQ(velkari::test::readFile(description), written);
        } else if (c.existing) {
            EXPECT_EQ(velkari::test::readFile(description), c.existing);
        } else {
            EXPECT_FALSE(fs::exists(description));
        }
        const std::vector<std::string> files = filesInFolder();
        EXPECT_EQ(files.size(), c.seeded || c.existing ? 1u : 0u) << "no temporary file is left";
    }
    // A folder that cannot be written: nothing, and false.
    EXPECT_FALSE(descgui::seedDescriptionFromTemplateGUI(project, (folder / "missing" / "deeper").string()));
}

}  // namespace
