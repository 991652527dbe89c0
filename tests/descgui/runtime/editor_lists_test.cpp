// The names the designer's lists offer: control tags by kind, the
// joystick's tags, fonts, colours, and bitmaps found among the program's or
// the loaded plug-in's pictures.
#include "descgui_test_support.h"

#include "app/quovin_doc.h"
#include "audio/plugin/plugin.h"
#include "platform/ui/resources.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using velkari::test::description;
using Names = std::vector<std::string>;

// 21 controls: continuous unless listed; 5 an LED meter, 6 a combo, 7 a
// radio switch, 8 on the LCD.
class ListsPlugIn : public CPlugIn {
public:
    ListsPlugIn()
    {
        for (int i = 0; i <= 20; ++i) {
            CUICtrl c;
            c.uControlId = static_cast<UINT>(i);
            c.uControlType = i == 5   ? FILTER_CONTROL_LED_METER
                             : i == 6 ? FILTER_CONTROL_COMBO_VARIABLE
                             : i == 7 ? FILTER_CONTROL_RADIO_SWITCH_VARIABLE
                                      : FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
            if (i == 6)
                c.cEnumeratedList = const_cast<char*>("SAW,SQUARE,SINE");
            if (i == 8)
                c.uControlTheme[31] = 1;
            m_UIControlList.append(c);
        }
    }
};

std::string controlTags()
{
    std::string tags;
    for (int i = 0; i <= 20; ++i)
        tags += "<control-tag name=\"C" + std::to_string(i) + "\" tag=\"" + std::to_string(i) + "\"/>";
    const char* reserved[][2] = {{"ASSIGNBUTTON_1", "32768"}, {"ALPHA_WHEEL", "32771"}, {"JOYSTICK_X", "32773"},
                                 {"JOYSTICK_Y", "32774"},     {"JOYSTICK", "32775"},    {"TRACKPAD", "32776"},
                                 {"LCD_TITLE", "32777"},      {"LCD_COUNT", "32778"},   {"TAB_0", "65536"},
                                 {"TAB_31", "65567"}};
    for (const auto& r : reserved)
        tags += std::string("<control-tag name=\"") + r[0] + "\" tag=\"" + r[1] + "\"/>";
    return tags;
}

Names continuousExcept(std::initializer_list<int> left)
{
    Names names;
    for (int i = 0; i <= 20; ++i)
        if (std::find(left.begin(), left.end(), i) == left.end())
            names.push_back("C" + std::to_string(i));
    return names;
}

Names concat(Names a, const Names& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class EditorListsTest : public velkari::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        for (int i = 0; i <= 20; ++i)
            table.push_back(i);
    }
    void TearDown() override
    {
        g_hCurrentPlugInModule = nullptr;
        EditorTest::TearDown();
    }
    void bind(bool withTable)
    {
        editor.setPlugIn(&plugIn);
        editor.setTagTable(withTable ? table.data() : nullptr, withTable ? static_cast<int>(table.size()) : 0);
    }
    ListsPlugIn plugIn;
    std::vector<int> table;
};

TEST_F(EditorListsTest, ControlTagNamesByKind)
{
    ASSERT_TRUE(load(description("", "", "", "", controlTags(), "")));
    const Names all = concat(continuousExcept({}), {"ASSIGNBUTTON_1", "ALPHA_WHEEL", "JOYSTICK_X", "JOYSTICK_Y",
                                                    "JOYSTICK", "TRACKPAD", "LCD_TITLE", "LCD_COUNT", "TAB_0",
                                                    "TAB_31"});
    // Axes: no meters, combos, LCD controls, rack axes 16 and 17, buttons,
    // LCD knobs, the joystick or tab controls; reserved names that bind
    // nothing stay.
    const Names axes = concat(continuousExcept({5, 6, 8, 16, 17}),
                              {"JOYSTICK_X", "JOYSTICK_Y", "TRACKPAD", "LCD_TITLE", "LCD_COUNT"});
    struct Case {
        bool plugIn, table;
        int kind;
        bool result;
        Names expected;
    };
    const Case cases[] = {
        {true, true, 0, true, all},
        {true, true, 1, true, axes},
        {true, true, FILTER_CONTROL_RADIO_SWITCH_VARIABLE, true, {"C7"}},
        {true, true, FILTER_CONTROL_LED_METER, true, {"C5"}},
        {true, true, FILTER_CONTROL_COMBO_VARIABLE, true, {}},
        {true, true, 2, true, {}},
        {true, false, 0, true, all},  // every name needs no table
        {true, false, 1, true, {}},
        {true, false, FILTER_CONTROL_LED_METER, true, {}},
        {false, true, 0, false, {"untouched"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " plug-in " << c.plugIn << " table " << c.table);
        editor.setPlugIn(nullptr);
        editor.setTagTable(nullptr, 0);
        if (c.plugIn)
            bind(c.table);
        Names names{"untouched"};
        EXPECT_EQ(editor.getControlTagNames(&names, c.kind, true), c.result);
        EXPECT_EQ(names, c.expected);
    }
    // Without clearing, the names are appended.
    bind(true);
    Names names{"first"};
    ASSERT_TRUE(editor.getControlTagNames(&names, FILTER_CONTROL_LED_METER, false));
    EXPECT_EQ(names, (Names{"first", "C5"}));
}

TEST_F(EditorListsTest, JoystickTagNamesLeadWithBothAxes)
{
    ASSERT_TRUE(load(description("", "", "", "", controlTags(), "")));
    Names names{"untouched"};
    EXPECT_FALSE(editor.getJoystickTagNames(&names));
    EXPECT_EQ(names, Names{"untouched"});
    bind(true);
    ASSERT_TRUE(editor.getJoystickTagNames(&names));
    EXPECT_EQ(names, concat({"JOYSTICK_X", "JOYSTICK_Y"},
                            concat(continuousExcept({5, 6, 8, 16, 17}),
                                   {"JOYSTICK_X", "JOYSTICK_Y", "TRACKPAD", "LCD_TITLE", "LCD_COUNT"})));
    bind(false);
    ASSERT_TRUE(editor.getJoystickTagNames(&names));
    EXPECT_EQ(names, (Names{"JOYSTICK_X", "JOYSTICK_Y"}));
}

TEST_F(EditorListsTest, EnumeratedListOfTheBoundControl)
{
    ASSERT_TRUE(load(description("", "", "", "", controlTags(), "")));
    EXPECT_EQ(editor.getControlEnumList("C6"), nullptr);  // no plug-in yet
    bind(true);
    struct Case {
        const char* name;
        const char* expected;
    };
    for (const Case& c : {Case{"C6", "SAW,SQUARE,SINE"}, Case{"C0", ""}, Case{"TRACKPAD", nullptr},
                          Case{"nowhere", nullptr}, Case{"", nullptr}}) {
        const char* got = editor.getControlEnumList(c.name);
        if (c.expected)
            EXPECT_STREQ(got, c.expected) << c.name;
        else
            EXPECT_EQ(got, nullptr) << c.name;
    }
    bind(false);
    EXPECT_EQ(editor.getControlEnumList("C6"), nullptr);
}

TEST_F(EditorListsTest, FontsAndColoursInDocumentOrder)
{
    ASSERT_TRUE(load(description("<font name=\"Title\" font-name=\"Arial\" size=\"14\" bold=\"true\"/>"
                                 "<font name=\"Small\" font-name=\"Sans\" size=\"9\" italic=\"true\" bold=\"false\"/>"
                                 "<font name=\"Plain\" size=\"10\" strike-through=\"true\"/>",
                                 "<color name=\"amber\" rgba=\"#ffa028ff\"/><color name=\"deep\" rgba=\"#102030\"/>",
                                 "", "", "", "")));
    std::vector<descgui::FontRecord> fonts(3);
    ASSERT_TRUE(editor.getFonts(&fonts));
    struct Expected {
        const char *name, *face, *size, *bold, *italic;
    };
    const Expected expected[] = {{"Title", "Arial", "14", "true", "false"},
                                 {"Small", "Sans", "9", "false", "true"},
                                 {"Plain", "", "10", "false", "false"}};
    ASSERT_EQ(fonts.size(), std::size(expected));
    for (size_t i = 0; i < fonts.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(fonts[i].name, expected[i].name);
        EXPECT_EQ(fonts[i].fontName, expected[i].face);
        EXPECT_EQ(fonts[i].size, expected[i].size);
        EXPECT_EQ(fonts[i].bold, expected[i].bold);
        EXPECT_EQ(fonts[i].italic, expected[i].italic);
        EXPECT_EQ(fonts[i].strikeOut, "false");  // the last two flags stay clear
        EXPECT_EQ(fonts[i].underline, "false");
    }
    Names names{"old"};
    ASSERT_TRUE(editor.getFontNames(&names));
    EXPECT_EQ(names, (Names{"Title", "Small", "Plain"}));
    Names colours{"old"}, values{"old", "older"};
    ASSERT_TRUE(editor.getColors(&colours, &values));
    EXPECT_EQ(colours, (Names{"amber", "deep"}));
    EXPECT_EQ(values, (Names{"#ffa028ff", "#102030"}));
}

TEST_F(EditorListsTest, BitmapNamesAreThoseFoundAmongTheProgramsOrThePlugInsPictures)
{
    static const HMODULE kModule = reinterpret_cast<HMODULE>(0x715c);
    velkari::ui::registerModuleResources(kModule, [](const std::string& type, const std::string& name)
                                                      -> std::optional<std::vector<char>> {
        if (type == "PNG" && name == "plugin-knob.png")
            return velkari::test::pngOfSize(20, 20);
        return std::nullopt;
    });
    // A picture on disk is no resource.
    const std::string onDisk = testing::TempDir() + "lists-on-disk.png";
    {
        const std::vector<char> png = velkari::test::pngOfSize(8, 8);
        std::ofstream(onDisk, std::ios::binary).write(png.data(), static_cast<std::streamsize>(png.size()));
    }
    ASSERT_TRUE(load(description("", "", "",
                                 "<bitmap name=\"knob\" path=\"knob.png\" vkritype=\"knob\"/>"
                                 "<bitmap name=\"own\" path=\"plugin-knob.png\" vkritype=\"knob\"/>"
                                 "<bitmap name=\"disk\" path=\"" + onDisk + "\" vkritype=\"knob\"/>"
                                 "<bitmap name=\"vuon\" path=\"vuledon.png\" vkritype=\"vuon\"/>"
                                 "<bitmap name=\"plain\" path=\"groupframe.png\"/>"
                                 "<bitmap name=\"ownplain\" path=\"plugin-knob.png\" vkritype=\"\"/>"
                                 "<bitmap name=\"knob\" path=\"knob.png\" vkritype=\"knob\"/>",
                                 "", "")));
    struct Case {
        HMODULE plugInModule;
        const char* type;
        bool alsoUntyped;
        Names expected;
    };
    const Case cases[] = {
        {nullptr, "knob", false, {"knob"}},
        {kModule, "knob", false, {"knob", "own"}},
        {kModule, "knob", true, {"knob", "own", "plain", "ownplain"}},
        {nullptr, "knob", true, {"knob", "plain"}},
        {kModule, "vuon", false, {"vuon"}},
        {kModule, "backgnd", false, {}},
        {kModule, "", false, {"plain", "ownplain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << (c.plugInModule ? " with" : " without") << " the plug-in"
                                        << (c.alsoUntyped ? ", untyped too" : ""));
        g_hCurrentPlugInModule = c.plugInModule;
        Names names{"old"};
        EXPECT_EQ(editor.getBitmapNames(&names, c.type, false, c.alsoUntyped), !c.expected.empty());
        EXPECT_EQ(names, c.expected);
    }
    // Appending two types lists each name once.
    g_hCurrentPlugInModule = kModule;
    Names names;
    ASSERT_TRUE(editor.getBitmapNames(&names, "knob", true, true));
    ASSERT_TRUE(editor.getBitmapNames(&names, "vuon", true, true));
    EXPECT_EQ(names, (Names{"knob", "own", "plain", "ownplain", "vuon"}));
    velkari::ui::unregisterModuleResources(kModule);
    std::remove(onDisk.c_str());
}

}  // namespace
