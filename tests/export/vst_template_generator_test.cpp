// The VST template generator on stock trees of the test's own: the VST2 tree
// chosen by kind and helper option; the instrument flag; the VST3 sources
// per kind (sections kept, cut or commented out, every bus set-up text per
// column); the company with and without a project; fresh identifiers on
// every run; the refusals (an existing target, an incomplete stock tree, a
// section whose end marker comes first) and the two-part final message.
// The installed stock trees are run through every kind as well.
#include "vst_export_fixture.h"

#include "codegen/source/installed_files.h"
#include "codegen/source/text_file.h"
#include "export/vst_template_generator.h"

#include <algorithm>
#include <memory>
#include <regex>

using namespace vst_export_test;

namespace {

// The processor source of the test's VST3 tree: one tag word per section,
// the bus set-up texts, the pass-through lines.
const char* const kProcessorSource =
    "FUID cid(0xD57A3323, 0x18A13663, 0xB763124B, 0x38337056); // MultiFilter\n"
    "// --- VKRI 0xAA01\n"
    "synth_volume_mute_helper\n"
    "// --- VKRI 0xAA12\n"
    "volume_mute_helper\n"
    "// --- VKRI 0xAA23\n"
    "volume_mute_state\n"
    "// --- VKRI 0xAA34\n"
    "\t// stereo input bus (FX ONLY)\n"
    "\t// addAudioInput(STR16(\"AudioInput\"), SpeakerArr::kStereo);\n"
    "\n"
    "\t// SYNTH: MIDI event input bus, 16 channels\n"
    "\taddEventInput(STR16(\"Event Input\"), 16);\n"
    "\t// SYNTH: one stereo output bus\n"
    "\tif(numIns == 0 && numOuts == 1 && outputs[0] == SpeakerArr::kStereo)\n"
    "// --- VKRI 0xAA25\n"
    "volume_mute_params\n"
    "// --- VKRI 0xAA36\n"
    "// --- VKRI 0xAB78\n"
    "effect_only\n"
    "\t// pass through\n"
    "\t(data.outputs[0].channelBuffers32[0])[sample] = (data.inputs[0].channelBuffers32[0])[sample];\n"
    "\t(data.outputs[0].channelBuffers32[1])[sample] = (data.inputs[0].channelBuffers32[1])[sample];\n"
    "// --- VKRI 0xFF00\n"
    "effect_volume_mute_gain\n"
    "// --- VKRI 0xFF01\n"
    "// --- VKRI 0xAB89\n"
    "// --- VKRI 0xAB56\n"
    "instrument_only\n"
    "// --- VKRI 0xFE00\n"
    "instrument_volume_mute_sound\n"
    "// --- VKRI 0xFE01\n"
    "// --- VKRI 0xCD56\n"
    "// --- VKRI 0x0056\n"
    "instrument_events\n"
    "// --- VKRI 0x0067\n"
    "always\n";

const char* const kProcessorHeader =
    "class MultiFilterProcessor\n"
    "\t// --- for MIDI note-on/off\n"
    "\tbool doProcessEvent(Event& vstEvent);\n"
    "\n"
    "// --- VKRI 0xAA00\n"
    "synth_members\n"
    "// --- VKRI 0xAA11\n"
    "volume_mute_members\n"
    "// --- VKRI 0xAA22\n"
    "volume_mute_methods\n"
    "// --- VKRI 0xAA33\n"
    "header_end\n";

const char* const kControllerHeader =
    "class MultiFilterController\n"
    "\tvirtual IPlugView* PLUGIN_API createView(FIDString name);\n";

const char* const kControllerSource =
    "FUID cid(0x845207E6, 0xB5E24721, 0xA7B72D0E, 0x73E24C82); // MultiFilter\n"
    "\t// --- VKRI 0x00AC\n"
    "\t// --- VKRI 0xAA22\n"
    "\tparameters_volume_mute\n"
    "\t// --- VKRI 0xAA33\n"
    "\t// --- VKRI 0x00BD\n"
    "// --- VKRI 0xAA27\n"
    "editor_view\n"
    "// --- VKRI 0xAA38\n";

const char* const kFactory = "BEGIN_FACTORY_DEF(\"Jon Vexdor\") \"MultiFilter\" Vst::PlugType::kInstrumentSynth\n";

const char* const kInfoPlist = "<string>com.vendor.multifilter</string><string>\?\?\?\?</string>"
                               "<string>multifilter</string><string>Jon Vexdor</string>\n";

const std::vector<std::string> kSectionTags = {
    "synth_volume_mute_helper", "volume_mute_helper", "volume_mute_state", "volume_mute_params",
    "effect_only", "effect_volume_mute_gain", "instrument_only", "instrument_volume_mute_sound",
    "instrument_events", "always"};

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class VSTTemplateGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(velkari::test::testRoot()) / "vst-templates" / info->name();
        fs::remove_all(m_root);
        // The test's stock trees: the installed ones, with VST3 sources of
        // the test's own.
        const fs::path installed = CCodeCentralServices::templateFolder().GetString();
        for (const char* tree : {"MultiFilterBlank", "MultiFilterCUIControlList", "MultiFilter",
                                 "MultiFilterCUIControlListVolMute", "VST3/MultiFilterSynthTemplate"}) {
            fs::create_directories(m_base / "VST Files" / tree);
            fs::copy(installed / "VST Files" / tree, m_base / "VST Files" / tree, fs::copy_options::recursive);
        }
        writeSource("VSTProcessor.cpp", kProcessorSource);
        writeSource("VSTProcessor.h", kProcessorHeader);
        writeSource("VSTController.h", kControllerHeader);
        writeSource("VSTController.cpp", kControllerSource);
        writeSource("factory.cpp", kFactory);
        writeBytes(vst3Stock() / "mac" / "Info.plist", kInfoPlist);
        m_templateFolder = std::make_unique<ScopedTemplateFolder>(CString(m_base.string().c_str()));

        m_choices.name = "Chorus";
        m_choices.plugInCode = "CHRS";
        m_choices.vst2Folder = (m_root / "VST2").string().c_str();
        m_choices.vst3Folder = (m_root / "VST3").string().c_str();
        fs::create_directories(m_root);
    }

    fs::path vst3Stock() const { return m_base / "VST Files" / "VST3" / "MultiFilterSynthTemplate"; }
    void writeSource(const std::string& file, const std::string& text)
    {
        writeBytes(vst3Stock() / "source" / file, text);
    }
    fs::path vst2Target() const { return m_root / "VST2" / m_choices.name.GetString(); }
    fs::path vst3Target() const { return m_root / "VST3" / m_choices.name.GetString(); }
    std::string vst3Source(const std::string& file) const
    {
        return plainText(vst3Target() / "source" / file);
    }
    static std::string plainText(const fs::path& path)
    {
        std::string text = readBytes(path);
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }

    bool make(const CString& company = "Your Company Name") { return makeVSTTemplates(m_choices, company); }

    std::vector<CString> promptTexts() const
    {
        std::vector<CString> texts;
        for (const MessageBoxRequest& request : m_prompts.prompts())
            texts.push_back(request.text);
        return texts;
    }

    // Every message shown, for a failure's report.
    std::string shown() const
    {
        std::string all;
        for (const CString& text : promptTexts())
            all += std::string(text.GetString()) + "\n--\n";
        return all;
    }

    CString successMessage() const { return vstTemplateResultMessage(m_choices, true, true); }

    fs::path m_root;
    const fs::path m_base = fs::path(velkari::test::testRoot()) / "vst-templates-base" /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::unique_ptr<ScopedTemplateFolder> m_templateFolder;
    VSTTemplateChoices m_choices;
    ScopedPromptResponder m_prompts;
    ScopedTextFileRetryPause m_noWait{[](int) {}};
};

TEST(VSTTemplateTextTest, CuttingASectionNeedsBothMarkersInOrder)
{
    const std::string a = "// --- VKRI 0xAB56";
    const std::string b = "// --- VKRI 0xCD56";
    struct Case {
        std::string text;
        bool bCut;
        std::string result;  // the text after the call
    } cases[] = {
        {"x\n" + a + "\ny\n" + b + "\nz\n", true, "x\n\nz\n"},
        // only the first start and the first end count
        {a + "\n1\n" + b + "\n2\n" + a + "\n3\n" + b + "\n", true, "\n2\n" + a + "\n3\n" + b + "\n"},
        {"x\n" + b + "\ny\n" + a + "\nz\n", false, "x\n" + b + "\ny\n" + a + "\nz\n"},
        {"x\n" + a + "\ny\n", false, "x\n" + a + "\ny\n"},
        {"x\n" + b + "\ny\n", false, "x\n" + b + "\ny\n"},
        {"nothing\n", false, "nothing\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CString text = c.text.c_str();
        EXPECT_EQ(cutTemplateSection(text, 0xAB56, 0xCD56), c.bCut);
        EXPECT_EQ(std::string(text.GetString()), c.result);
    }
    EXPECT_EQ(vstTemplateMarker(0x00AC), "// --- VKRI 0x00AC");
    EXPECT_EQ(vstTemplateMarker(0xAA0F), "// --- VKRI 0xAA0F");
}

TEST_F(VSTTemplateGeneratorTest, VST2TreeByKindAndHelperOption)
{
    struct Case {
        bool bBlank, bControlList, bSynth;
        const char* tree;
    } cases[] = {
        {true, false, false, "MultiFilterBlank"},
        {true, true, true, "MultiFilterCUIControlList"},
        {false, false, true, "MultiFilter"},
        {false, true, false, "MultiFilterCUIControlListVolMute"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        m_choices.name = ("Plug" + std::to_string(++n)).c_str();
        const std::string N = m_choices.name.GetString();
        m_choices.bBlank = c.bBlank;
        m_choices.bVolumeMute = !c.bBlank;
        m_choices.bControlList = c.bControlList;
        m_choices.bSynth = c.bSynth;
        m_prompts.clear();
        ASSERT_TRUE(make()) << shown();
        EXPECT_EQ(fs::path(vst2StockTemplateFolder(CCodeCentralServices::templateFolder(), c.bBlank, c.bControlList)
                               .GetString()),
                  m_base / "VST Files" / c.tree);

        // The tree's files under the new name; the others as they are.
        const fs::path stock = m_base / "VST Files" / c.tree;
        std::set<std::string> expected;
        for (const std::string& file : filesOf(stock))
            expected.insert(file == "MultiFilterMain.cpp" ? N + "Main.cpp" : replaced(file, "MultiFilter", N));
        EXPECT_EQ(filesOf(vst2Target()), expected);
        EXPECT_EQ(fs::exists(vst2Target() / "CUIControlList.h"), c.bControlList);

        const std::string source = plainText(vst2Target() / (N + ".cpp"));
        const std::string stockSource = plainText(stock / "MultiFilter.cpp");
        std::string want = replaced(replaced(stockSource, "MultiFilter", N), "MFlt", "CHRS");
        if (c.bSynth)
            want = replaced(want, "m_bIsSynth = false", "m_bIsSynth = true");
        EXPECT_EQ(source, want);
        EXPECT_EQ(holds(source, "m_bIsSynth = true"), c.bSynth);
        EXPECT_EQ(holds(source, "m_bIsSynth = false"), !c.bSynth);
        EXPECT_EQ(holds(source, "kVolume"), !c.bBlank);
        for (const char* file : {".h", "Main.cpp", ".sln", ".vcproj"})
            EXPECT_EQ(plainText(vst2Target() / (N + file)),
                      replaced(plainText(stock / (std::string("MultiFilter") + file)), "MultiFilter", N))
                << file;
        EXPECT_EQ(readBytes(vst2Target() / (N + ".def")), readBytes(stock / "MultiFilter.def"));
        EXPECT_EQ(readBytes(vst2Target() / (N + ".cpp")), dosText(source)) << "CR LF line ends";
    }
}

TEST_F(VSTTemplateGeneratorTest, VST3SourcesPerKind)
{
    struct Case {
        const char* kind;
        bool bBlank, bSynth;
        std::set<std::string> sections;  // the tags of the processor source that stay
        std::set<std::string> headerSections;
        bool bPassThrough;
        const char* controllerSource;
        const char* controllerHeaderDeclaration;
        const char* factoryKind;
    } cases[] = {
        {"blank effect", true, false, {"effect_only", "always"}, {"header_end"}, true,
         "FUID cid(ID); // Chorus\n\t/*\n\t\n\tparameters_volume_mute\n\t\n\t*/\n\n",
         "\t// virtual IPlugView* PLUGIN_API createView(FIDString name);\n", "kFx"},
        {"blank instrument", true, true, {"instrument_only", "instrument_events", "always"}, {"header_end"}, false,
         "FUID cid(ID); // Chorus\n\t/*\n\t\n\tparameters_volume_mute\n\t\n\t*/\n\n",
         "\t// virtual IPlugView* PLUGIN_API createView(FIDString name);\n", "kInstrumentSynth"},
        {"volume/mute effect", false, false,
         {"volume_mute_helper", "volume_mute_state", "volume_mute_params", "effect_only", "effect_volume_mute_gain",
          "always"},
         {"volume_mute_members", "volume_mute_methods", "header_end"}, false,
         "FUID cid(ID); // Chorus\n\t// --- VKRI 0x00AC\n\t\n\tparameters_volume_mute\n\t\n\t// --- VKRI 0x00BD\n"
         "\neditor_view\n\n",
         "\tvirtual IPlugView* PLUGIN_API createView(FIDString name);\n", "kFx"},
        {"volume/mute instrument", false, true,
         {"synth_volume_mute_helper", "volume_mute_helper", "volume_mute_state", "volume_mute_params",
          "instrument_only", "instrument_volume_mute_sound", "instrument_events", "always"},
         {"synth_members", "volume_mute_members", "volume_mute_methods", "header_end"}, false,
         "FUID cid(ID); // Chorus\n\t// --- VKRI 0x00AC\n\t\n\tparameters_volume_mute\n\t\n\t// --- VKRI 0x00BD\n"
         "\neditor_view\n\n",
         "\tvirtual IPlugView* PLUGIN_API createView(FIDString name);\n", "kInstrumentSynth"},
    };
    const std::regex classId("cid\\([0-9, ]+\\)");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_choices.name = ("Chorus" + std::string(++n, 'x')).c_str();
        m_choices.bBlank = c.bBlank;
        m_choices.bVolumeMute = !c.bBlank;
        m_choices.bSynth = c.bSynth;
        m_prompts.clear();
        ASSERT_TRUE(make()) << shown();
        EXPECT_EQ(promptTexts(), std::vector<CString>{successMessage()});
        const std::string N = m_choices.name.GetString();
        auto named = [&N](const std::string& text) { return replaced(text, N, "Chorus"); };

        const std::string source = vst3Source("VSTProcessor.cpp");
        for (const std::string& tag : kSectionTags)
            EXPECT_EQ(holds(source, "\n" + tag + "\n"), c.sections.count(tag) == 1) << tag;
        const std::string header = vst3Source("VSTProcessor.h");
        for (const char* tag : {"synth_members", "volume_mute_members", "volume_mute_methods", "header_end"})
            EXPECT_EQ(holds(header, "\n" + std::string(tag) + "\n"), c.headerSections.count(tag) == 1) << tag;
        EXPECT_TRUE(holds(header, "class " + N + "Processor\n"));
        EXPECT_EQ(holds(source, "\t// pass through\n"), c.bPassThrough);
        EXPECT_EQ(holds(source, "[sample] = (data.inputs"), c.bPassThrough);

        // No marker text left but the controller's two in a volume/mute template.
        for (const std::string& text : {source, header})
            EXPECT_FALSE(holds(text, "VKRI")) << text;
        const std::string controller = std::regex_replace(vst3Source("VSTController.cpp"), classId, "cid(ID)");
        EXPECT_EQ(named(controller), c.controllerSource);
        EXPECT_EQ(vst3Source("VSTController.h"),
                  "class " + N + "Controller\n" + c.controllerHeaderDeclaration);
        EXPECT_EQ(vst3Source("factory.cpp"), "BEGIN_FACTORY_DEF(\"Your Company Name\") \"" + N + "\" Vst::PlugType::" +
                                                 c.factoryKind + "\n");
        EXPECT_EQ(plainText(vst3Target().parent_path() / N / "mac" / "Info.plist"),
                  "<string>com.vendor." + N + "</string><string>CHRS</string><string>" + N +
                      "</string><string>Your Company Name</string>\n");
    }
}

TEST_F(VSTTemplateGeneratorTest, BusSetUpTextsPerColumn)
{
    // The processor's bus set-up lines: the template's text and what an
    // instrument and an effect make of it ("": the line is gone, break and
    // all; the remaining indentation joins the next line).
    struct Row {
        const char* text;
        const char* instrument;
        const char* effect;
    } rows[] = {
        {"\t// stereo input bus (FX ONLY)\n\t// addAudioInput(STR16(\"AudioInput\"), SpeakerArr::kStereo);\n\n",
         "\t\t\n",
         "\t// stereo input bus (FX ONLY)\n\taddAudioInput(STR16(\"AudioInput\"), SpeakerArr::kStereo);\n\n"},
        {"\t// SYNTH: one stereo output bus\n", "\t// SYNTH: one stereo output bus\n",
         "\t// FX: one input bus and one output bus of same channel count\n"},
        {"\tif(numIns == 0 && numOuts == 1 && outputs[0] == SpeakerArr::kStereo)\n",
         "\tif(numIns == 0 && numOuts == 1 && outputs[0] == SpeakerArr::kStereo)\n",
         "\tif(numIns == 1 && numOuts == 1 && inputs[0] == outputs[0])\n"},
        {"\t// SYNTH: MIDI event input bus, 16 channels\n\taddEventInput(STR16(\"Event Input\"), 16);\n",
         "\t// SYNTH: MIDI event input bus, 16 channels\n\taddEventInput(STR16(\"Event Input\"), 16);\n", "\t\n\t\n"},
    };
    std::string stock;
    for (const Row& r : rows)
        stock += std::string("<row>\n") + r.text;
    writeSource("VSTProcessor.cpp", std::string(kProcessorSource) + stock);
    // The header's MIDI lines go for an effect.
    for (bool bSynth : {true, false}) {
        SCOPED_TRACE(bSynth ? "instrument" : "effect");
        m_choices.name = bSynth ? "Synth" : "Effect";
        m_choices.bSynth = bSynth;
        ASSERT_TRUE(make()) << shown();
        const std::string source = vst3Source("VSTProcessor.cpp");
        const std::string rowsText = source.substr(source.find("<row>\n"));
        std::string want;
        for (const Row& r : rows)
            want += std::string("<row>\n") + (bSynth ? r.instrument : r.effect);
        EXPECT_EQ(rowsText, want);
        EXPECT_EQ(holds(vst3Source("VSTProcessor.h"),
                        "\t// --- for MIDI note-on/off\n\tbool doProcessEvent(Event& vstEvent);\n\n"),
                  bSynth);
        EXPECT_EQ(holds(vst3Source("VSTProcessor.h"), "Processor\n\t\t\n"), !bSynth);
    }
}

TEST_F(VSTTemplateGeneratorTest, CompanyWithAndWithoutAProject)
{
    CDSPProject project;
    project.m_sCompanyName = "Vexdor \"Labs\" & Sons\\";
    EXPECT_EQ(vstTemplateCompanyName(nullptr), "Your Company Name");
    EXPECT_EQ(vstTemplateCompanyName(&project), project.m_sCompanyName);

    ASSERT_TRUE(make(vstTemplateCompanyName(&project)));
    EXPECT_TRUE(holds(vst3Source("factory.cpp"), "BEGIN_FACTORY_DEF(\"Vexdor \\\"Labs\\\" & Sons\\\\\")"));
    EXPECT_TRUE(holds(plainText(vst3Target() / "mac" / "Info.plist"),
                      "<string>Vexdor &quot;Labs&quot; &amp; Sons\\</string>"));
}

TEST_F(VSTTemplateGeneratorTest, EveryRunMakesTwoNewIdentifiers)
{
    const std::regex classId("cid\\(([0-9]+, [0-9]+, [0-9]+, [0-9]+)\\)");
    std::vector<std::string> ids;
    for (const char* name : {"First", "Second"}) {
        m_choices.name = name;
        ASSERT_TRUE(make()) << shown();
        for (const char* file : {"VSTProcessor.cpp", "VSTController.cpp"}) {
            std::smatch match;
            const std::string text = vst3Source(file);
            ASSERT_TRUE(std::regex_search(text, match, classId)) << file;
            ids.push_back(match[1]);
        }
    }
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 4u) << "processor and controller, two runs";

    // The words are the new GUID's, as the VST export writes them.
    ScopedRandomBytesSource bytes(highBytes());
    m_choices.name = "Third";
    ASSERT_TRUE(make()) << shown();
    GUID guid;
    ASSERT_TRUE(CoCreateGuid(&guid));
    const std::string words = processorClassIdText(guid).GetString();
    EXPECT_TRUE(holds(vst3Source("VSTProcessor.cpp"), "cid(" + words + ")"));
    EXPECT_TRUE(holds(vst3Source("VSTController.cpp"), "cid(" + words + ")"));
}

TEST_F(VSTTemplateGeneratorTest, AnExistingTargetIsRefusedAndTheOtherTemplateStillMade)
{
    for (bool bVST2Exists : {true, false}) {
        SCOPED_TRACE(bVST2Exists ? "VST2 target exists" : "VST3 target exists");
        m_choices.name = bVST2Exists ? "Taken2" : "Taken3";
        const fs::path taken = bVST2Exists ? vst2Target() : vst3Target();
        writeBytes(taken / "keep.txt", "the user's");
        m_prompts.clear();
        EXPECT_FALSE(make());
        EXPECT_EQ(filesOf(taken), std::set<std::string>{"keep.txt"});
        const CString message = vstTemplateResultMessage(m_choices, !bVST2Exists, bVST2Exists);
        EXPECT_EQ(promptTexts(), (std::vector<CString>{"The template: " + CString(taken.string().c_str()) +
                                                           " already exists. Please delete the folder or choose "
                                                           "a new name",
                                                       message}));
        EXPECT_TRUE(fs::exists(bVST2Exists ? vst3Target() / "source" / "VSTProcessor.cpp"
                                           : vst2Target() / "Taken3.cpp"));
    }
}

TEST_F(VSTTemplateGeneratorTest, TheFinalMessageHasTwoParts)
{
    const std::string f2 = m_choices.vst2Folder.GetString();
    const std::string f3 = m_choices.vst3Folder.GetString();
    struct Case {
        bool bVST2, bVST3;
        std::string message;
    } cases[] = {
        {true, true,
         "Successfully created VST2 Template in the following directory:\n" + f2 + "/Chorus\n\n"
         "Successfully created VST3 Project in the following directory:\n" + f3 + "/Chorus"},
        {false, true,
         "Failed to create VST2 Template.\n\nSuccessfully created VST3 Project in the following directory:\n" + f3 +
             "/Chorus"},
        {true, false,
         "Successfully created VST2 Template in the following directory:\n" + f2 +
             "/Chorus\n\nFailed to create VST3 Template."},
        {false, false, "Failed to create VST2 Template.\n\nFailed to create VST3 Template."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(vstTemplateResultMessage(m_choices, c.bVST2, c.bVST3).GetString()), c.message);

    ASSERT_TRUE(make()) << shown();
    EXPECT_EQ(promptTexts(), std::vector<CString>{cases[0].message.c_str()});
}

TEST_F(VSTTemplateGeneratorTest, AnIncompleteStockTreeIsReportedBeforeAnythingIsMade)
{
    fs::remove(vst3Stock() / "source" / "VSTController.cpp");
    fs::remove(m_base / "VST Files" / "MultiFilterBlank" / "MultiFilter.vcproj");
    EXPECT_FALSE(make());
    EXPECT_FALSE(fs::exists(vst2Target()));
    EXPECT_FALSE(fs::exists(vst3Target()));
    const auto texts = promptTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(holds(texts[0].GetString(), (m_base / "VST Files" / "MultiFilterBlank" / "MultiFilter.vcproj").string()));
    EXPECT_TRUE(holds(texts[1].GetString(), (vst3Stock() / "source" / "VSTController.cpp").string()));
    EXPECT_EQ(texts[2], vstTemplateResultMessage(m_choices, false, false));
}

TEST_F(VSTTemplateGeneratorTest, ASectionWhoseEndComesFirstLeavesItsFileUnwritten)
{
    // The instrument cuts 0xAB78 .. 0xAB89; here the end marker comes first.
    std::string stock = kProcessorSource;
    stock = replaced(stock, "// --- VKRI 0xAB78", "// --- VKRI 0xTEMP");
    stock = replaced(stock, "// --- VKRI 0xAB89", "// --- VKRI 0xAB78");
    stock = replaced(stock, "// --- VKRI 0xTEMP", "// --- VKRI 0xAB89");
    writeSource("VSTProcessor.cpp", stock);
    m_choices.bSynth = true;
    EXPECT_FALSE(make());
    // The file is the stock text, untouched; the other files are done.
    EXPECT_EQ(readBytes(vst3Target() / "source" / "VSTProcessor.cpp"), stock);
    EXPECT_TRUE(holds(vst3Source("VSTController.cpp"), "Chorus"));
    const auto texts = promptTexts();
    ASSERT_EQ(texts.size(), 2u);
    const std::string path = (vst3Target() / "source" / "VSTProcessor.cpp").string();
    EXPECT_EQ(texts[0], CString(("The VST3 Template in " + vst3Target().string() +
                                 " is incomplete:\n\nhas no section // --- VKRI 0xAB78 .. // --- VKRI 0xAB89 (a "
                                 "marker is missing or the end comes before the start), so it was not written: " +
                                 path)
                                    .c_str()));
    EXPECT_EQ(texts[1], vstTemplateResultMessage(m_choices, true, false));
}

// The installed stock trees, through every kind: every section found, no
// marker text left (but the controller's two of a volume/mute template), no
// placeholder word left.
TEST(VSTInstalledTemplatesTest, EveryKindFromTheInstalledTrees)
{
    const fs::path root = fs::path(velkari::test::testRoot()) / "vst-installed-templates";
    fs::remove_all(root);
    fs::create_directories(root);
    ScopedPromptResponder prompts;
    int n = 0;
    for (bool bBlank : {true, false})
        for (bool bSynth : {false, true})
            for (bool bControlList : {false, true}) {
                SCOPED_TRACE(testing::Message() << "blank " << bBlank << " synth " << bSynth << " helper "
                                                << bControlList);
                VSTTemplateChoices choices;
                choices.bBlank = bBlank;
                choices.bVolumeMute = !bBlank;
                choices.bSynth = bSynth;
                choices.bControlList = bControlList;
                choices.name = ("Made" + std::to_string(++n)).c_str();
                choices.plugInCode = "MADE";
                choices.vst2Folder = (root / "VST2").string().c_str();
                choices.vst3Folder = (root / "VST3").string().c_str();
                prompts.clear();
                ASSERT_TRUE(makeVSTTemplates(choices, "Your Company Name"))
                    << (prompts.prompts().empty() ? "" : prompts.prompts()[0].text.GetString());
                const fs::path target = root / "VST3" / choices.name.GetString();
                for (const std::string& file : filesOf(target)) {
                    if (file.size() > 4 && file.substr(file.size() - 4) == ".png")
                        continue;
                    const std::string text = readBytes(target / file);
                    EXPECT_FALSE(holds(text, "MultiFilter")) << file;
                    EXPECT_FALSE(holds(text, "Jon Vexdor")) << file;
                    EXPECT_FALSE(holds(text, "????")) << file;
                    const bool bControllerMarkers = !bBlank && file == "source/VSTController.cpp";
                    EXPECT_EQ(countOf(text, "// --- VKRI"), bControllerMarkers ? 2 : 0) << file;
                }
                const fs::path vst2 = root / "VST2" / choices.name.GetString();
                for (const std::string& file : filesOf(vst2)) {
                    const std::string text = readBytes(vst2 / file);
                    EXPECT_FALSE(holds(text, "MultiFilter")) << file;
                    EXPECT_FALSE(holds(text, "MFlt")) << file;
                }
            }
}

}  // namespace
