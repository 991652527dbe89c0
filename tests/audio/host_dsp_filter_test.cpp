// Module base: defaults, control lookup and numbering, the preset text
// buffer and its file, the dump file, and the way controls reach their module.
#include "audio/host/dsp_filter.h"

#include "platform/data_folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "audio/plugin/plugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path dataFile(const char* name)
{
    return fs::path(getVelkariDataFolder().str()) / name;
}

CDSPFilterControl* addControl(CDSPFilter& module, UINT type, UINT id)
{
    auto* control = new CDSPFilterControl;
    control->m_uControlType = type;
    control->m_uControlId = id;
    control->m_pFilter = &module;
    module.m_Controls.AddTail(control);
    return control;
}

TEST(DSPFilterTest, NewModuleDefaults)
{
    CDSPFilter module;
    EXPECT_EQ(module.m_nChannels, 2);
    EXPECT_EQ(module.m_nSampleRate, 44100);
    EXPECT_EQ(module.m_nBitDepth, 16);
    EXPECT_EQ(module.m_sFilterName, "m_sFilterName not set.");
    EXPECT_EQ(module.getParameterTable(), &module.m_ParameterTable);
    EXPECT_FALSE(module.hasPlugIn());
    EXPECT_EQ(module.getPlugIn(), nullptr);
    EXPECT_FALSE(module.m_bTransportActive);
    EXPECT_FALSE(module.hasBlockDiagram());
    EXPECT_EQ(module.m_nFirstControlIndex, 0);
    EXPECT_EQ(module.m_nFilterType, 0);
    EXPECT_EQ(module.getModuleKind(), 600);
    EXPECT_FALSE(module.getCoefficientText(201, 24).IsEmpty());
    EXPECT_TRUE(module.getPresetText().IsEmpty());
    EXPECT_TRUE(module.IsKindOf(RUNTIME_CLASS(CDSPFilter)));
    // Can be made by class name.
    CObject* made = CRuntimeClass::CreateObject("CDSPFilter");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CDSPFilter)));
    delete made;
}

TEST(DSPFilterTest, BaseOperationsAreHarmless)
{
    CDSPFilter module;
    int next = 7;
    EXPECT_FALSE(module.assignControlIndexes(&next));
    EXPECT_EQ(next, 7);
    EXPECT_TRUE(module.initFilter(8192));
    EXPECT_TRUE(module.createControls());
    EXPECT_TRUE(module.prepareForPlay());
    EXPECT_TRUE(module.stopProcessing());
    EXPECT_TRUE(module.setPaused(true));
    EXPECT_TRUE(module.calculateCoefficients());
    EXPECT_TRUE(module.initDefaults());
    EXPECT_TRUE(module.notifyControlChange(3));
    EXPECT_TRUE(module.storePreset(0));
    EXPECT_TRUE(module.reservedHookA());
    EXPECT_TRUE(module.reservedHookB());

    EXPECT_TRUE(module.selectPreset(3));
    EXPECT_EQ(module.getPresetIndex(), 3);
    EXPECT_TRUE(module.setBitDepth(24));
    EXPECT_EQ(module.m_nBitDepth, 24);

    EXPECT_TRUE(module.handleTransportCode(203));
    EXPECT_TRUE(module.m_bTransportActive);
    EXPECT_TRUE(module.handleTransportCode(202));
    EXPECT_TRUE(module.m_bTransportActive);
    EXPECT_TRUE(module.handleTransportCode(201));
    EXPECT_FALSE(module.m_bTransportActive);
}

TEST(DSPFilterTest, ProcessingCopiesInputToOutput)
{
    CDSPFilter module;
    float in[4] = {1, -2, 3, -4};
    float out[4] = {9, 9, 9, 9};
    EXPECT_TRUE(module.processBuffer(in, out, 2, 0, 0));
    EXPECT_EQ(out[0], 9);  // nothing copied
    EXPECT_TRUE(module.processBuffer(in, out, 2, 3, 0));
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{1, -2, 3, 9}));
    float out2[4] = {};
    EXPECT_TRUE(module.processBlock(in, out2, 2, 4, 0));
    EXPECT_EQ(std::vector<float>(out2, out2 + 4), (std::vector<float>{1, -2, 3, -4}));
    EXPECT_TRUE(module.processBlock(in, in, 2, 4, 0));  // in place
    EXPECT_EQ(in[3], -4);
    float sample = 0;
    EXPECT_TRUE(module.processSample(0.5f, &sample));
    EXPECT_EQ(sample, 0.5f);
}

TEST(DSPFilterTest, ControlLookupByIdIndexAndType)
{
    CDSPFilter module;
    CDSPFilterControl* a = addControl(module, DSP_CONTROL_SLIDER, 10);
    CDSPFilterControl* b = addControl(module, DSP_CONTROL_RADIO_SWITCH, 11);
    CDSPFilterControl* c = addControl(module, DSP_CONTROL_SLIDER, 11);

    EXPECT_EQ(module.getControlByID(11), b);  // the first match wins
    EXPECT_EQ(module.getControlByID(12), nullptr);
    EXPECT_EQ(module.countControlsOfType(DSP_CONTROL_SLIDER), 2);
    EXPECT_EQ(module.countControlsOfType(DSP_CONTROL_COMBO), 0);

    // Rack indexes count from the module's first control index.
    module.m_nFirstControlIndex = 5;
    EXPECT_EQ(module.getControlAt(5), a);
    EXPECT_EQ(module.getControlAt(7), c);
    EXPECT_EQ(module.getControlAt(8), nullptr);
    EXPECT_EQ(module.getControlAt(4), nullptr);
}

TEST(DSPFilterTest, FindNextControlOfTypeWalksOnFromThePosition)
{
    CDSPFilter module;
    CDSPFilterControl* first = addControl(module, 100, 0);
    addControl(module, 102, 1);
    CDSPFilterControl* third = addControl(module, 100, 2);

    int position = 0;
    EXPECT_EQ(module.findNextControlOfType(100, &position), first);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(module.findNextControlOfType(100, &position), third);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(module.findNextControlOfType(100, &position), nullptr);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(module.findNextControlOfType(100, nullptr), nullptr);
}

TEST(DSPFilterTest, FindNextControlOfTypeCountsInRackIndexes)
{
    CDSPFilter module;
    module.m_nFirstControlIndex = 4;
    CDSPFilterControl* first = addControl(module, 102, 0);
    addControl(module, 100, 1);
    addControl(module, 100, 2);
    addControl(module, 100, 3);
    addControl(module, 100, 4);
    CDSPFilterControl* last = addControl(module, 102, 5);

    // A position before the module's first control starts at its first control.
    int position = 0;
    EXPECT_EQ(module.findNextControlOfType(102, &position), first);
    EXPECT_EQ(position, 5);
    EXPECT_EQ(module.findNextControlOfType(102, &position), last);
    EXPECT_EQ(position, 10);
}

TEST(DSPFilterTest, ControlsAreOwnedByTheModule)
{
    static int destroyed = 0;
    struct CountedControl : CDSPFilterControl {
        ~CountedControl() override { ++destroyed; }
    };
    destroyed = 0;
    {
        CDSPFilter module;
        module.m_Controls.AddTail(new CountedControl);
        module.m_Controls.AddTail(new CountedControl);
        EXPECT_TRUE(module.destroyControls());
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(module.m_Controls.GetCount(), 0);
        module.m_Controls.AddTail(new CountedControl);
    }
    EXPECT_EQ(destroyed, 3);
}

TEST(DSPFilterTest, SetControlTextGoesToTheControlWithThatId)
{
    CDSPFilter module;
    float value = 0.0f;
    CDSPFilterControl* control = addControl(module, DSP_CONTROL_SLIDER, 4);
    control->m_uDataType = DSP_DATA_FLOAT;
    control->m_pFloatData = &value;
    control->m_fLoLimit = 0.0f;
    control->m_fHiLimit = 10.0f;

    EXPECT_FALSE(module.setControlText(-1, "5", false));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(module.setControlText(9, "5", false));  // no such control
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(module.setControlText(4, "5", false));
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(control->m_nSliderPos, 128);

    // Through the control: the typed text is kept, the module gets it limited.
    EXPECT_TRUE(control->setValueTextAndNotify("50"));
    EXPECT_EQ(value, 10.0f);
}

// Records what a control passes to its module.
class RecordingModule : public CDSPFilter {
public:
    bool setControlValue(int nControlID, int nPosition) override
    {
        ids.push_back(nControlID);
        positions.push_back(nPosition);
        return true;
    }
    bool setControlText(int nControlID, CString sText, bool bQuiet) override
    {
        ids.push_back(nControlID);
        texts.push_back(sText);
        quiet.push_back(bQuiet);
        return true;
    }
    std::vector<int> ids, positions;
    std::vector<CString> texts;
    std::vector<bool> quiet;
};

TEST(DSPFilterTest, ControlPassesClampedPositionsAndLimitedTextsToItsModule)
{
    RecordingModule module;
    CDSPFilterControl* control = addControl(module, DSP_CONTROL_SLIDER, 6);
    control->m_fLoLimit = 20.0f;
    control->m_fHiLimit = 20000.0f;

    control->setSliderPosition(300);
    control->setPositionUnclamped(300);
    control->setValueTextAndNotify("50000");
    control->setValueTextAndNotify("-1");
    control->setValueTextAndNotify("440");

    EXPECT_EQ(module.ids, (std::vector<int>{6, 6, 6, 6, 6}));
    EXPECT_EQ(module.positions, (std::vector<int>{256, 300}));
    ASSERT_EQ(module.texts.size(), 3u);
    EXPECT_EQ(module.texts[0], "20000.000000");
    EXPECT_EQ(module.texts[1], "20.000000");
    EXPECT_EQ(module.texts[2], "440");
    EXPECT_EQ(module.quiet, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(control->m_sValueText, "440");
}

// --- Plug-in -----------------------------------------------------------------------

class NamedPlugIn : public CPlugIn {
public:
    explicit NamedPlugIn(bool* pDeleted) : m_pDeleted(pDeleted) { m_PlugInName = const_cast<char*>("Delay Thing"); }
    ~NamedPlugIn() override { *m_pDeleted = true; }
    bool* m_pDeleted;
};

TEST(DSPFilterTest, SetPlugInNamesTheModuleAndDeletePlugInDeletesIt)
{
    bool deleted = false;
    CDSPFilter module;
    auto* plugIn = new NamedPlugIn(&deleted);
    module.setPlugIn(plugIn);
    EXPECT_TRUE(module.hasPlugIn());
    EXPECT_EQ(module.getPlugIn(), plugIn);
    EXPECT_EQ(module.m_sFilterName, "Delay Thing");

    module.deletePlugIn();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(module.hasPlugIn());
    EXPECT_EQ(module.m_sFilterName, "Delay Thing");
    module.deletePlugIn();  // nothing left to delete

    module.setPlugIn(nullptr);
    EXPECT_EQ(module.m_sFilterName, "Delay Thing");
}

TEST(DSPFilterTest, DeletingTheModuleLeavesThePlugIn)
{
    bool deleted = false;
    NamedPlugIn plugIn(&deleted);
    {
        CDSPFilter module;
        module.setPlugIn(&plugIn);
    }
    EXPECT_FALSE(deleted);
}

// --- Preset text buffer -------------------------------------------------------------

TEST(DSPFilterPresetTextTest, LinesOfTheBuffer)
{
    const struct {
        const char* buffer;
        int count;
        std::vector<const char*> lines;  // lines 0.. as getTextLine gives them
    } cases[] = {
        {"", 0, {"", ""}},
        // Past the last line: the text the scan stopped at.
        {"a\nb\n", 2, {"a", "b", "b"}},
        {"a\n", 1, {"a", "", "", ""}},
        {"a\n  b  \n", 2, {"a", "b"}},
        {"1,2,3\n4,5,6\n7,8,9", 3, {"1,2,3", "4,5,6", "7,8,9"}},
        // An empty line ends the scan; the rest is one more line.
        {"a\n\nb\n", 2, {"a", "b"}},
        {"\nx", 1, {"\nx", "\nx"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buffer);
        CDSPFilter module;
        module.m_sPresetText = c.buffer;
        EXPECT_EQ(module.getTextLineCount(), c.count);
        for (size_t n = 0; n < c.lines.size(); ++n)
            EXPECT_EQ(module.getTextLine(static_cast<int>(n)), c.lines[n]) << "line " << n;
    }
}

TEST(DSPFilterPresetTextTest, SetTextLineReplacesOrAppends)
{
    CDSPFilter module;
    module.m_sPresetText = "a\nb\n";
    EXPECT_TRUE(module.setTextLine(1, "x"));
    EXPECT_EQ(module.m_sPresetText, "a\nx\n");
    EXPECT_TRUE(module.setTextLine(2, "y"));
    EXPECT_EQ(module.m_sPresetText, "a\nx\ny\n");
    EXPECT_EQ(module.getTextLineCount(), 3);
    EXPECT_TRUE(module.setTextLine(9, "z"));  // beyond the end: appended
    EXPECT_EQ(module.m_sPresetText, "a\nx\ny\nz\n");

    CDSPFilter empty;
    EXPECT_TRUE(empty.setTextLine(0, "p"));
    EXPECT_EQ(empty.m_sPresetText, "p\n");
}

TEST(DSPFilterPresetTextTest, FileRoundTripInTheDataFolder)
{
    CDSPFilter module;
    module.m_sPresetText = "0.5,1.0\n2.5,3.0\n";
    ASSERT_TRUE(module.writeTextFile("filter presets.txt"));
    // Written the way Windows text mode writes: CR LF line ends.
    EXPECT_EQ(readBytes(dataFile("filter presets.txt")), "0.5,1.0\r\n2.5,3.0\r\n");

    CDSPFilter other;
    EXPECT_TRUE(other.readTextFile("filter presets.txt"));
    EXPECT_EQ(other.m_sPresetText, "0.5,1.0\n2.5,3.0\n");
    EXPECT_EQ(other.getTextLine(1), "2.5,3.0");
}

TEST(DSPFilterPresetTextTest, StoringAPresetLineRewritesTheFile)
{
    CDSPFilter module;
    module.m_sPresetText = "1\n2\n3\n";
    ASSERT_TRUE(module.writeTextFile("p.txt"));
    ASSERT_TRUE(module.readTextFile("p.txt"));
    module.setTextLine(1, "two");
    ASSERT_TRUE(module.writeTextFile("p.txt"));
    EXPECT_EQ(readBytes(dataFile("p.txt")), "1\r\ntwo\r\n3\r\n");
    // No temporary file is left beside it.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dataFile("p.txt").parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(DSPFilterPresetTextTest, MissingFileReadsEmptyAndIsNotCreated)
{
    CDSPFilter module;
    module.m_sPresetText = "old\n";
    EXPECT_FALSE(module.readTextFile("nothing here.txt"));
    EXPECT_TRUE(module.m_sPresetText.IsEmpty());
    EXPECT_FALSE(fs::exists(dataFile("nothing here.txt")));
}

TEST(DSPFilterPresetTextTest, ShippedFileBesideTheProgramIsReadWhenTheDataFolderHasNone)
{
    const fs::path shipped = fs::path(getAppFolder().str()) / "velkari-host-test-shipped-presets.txt";
    {
        std::ofstream out(shipped, std::ios::binary);
        out << "9,9\r\n";
    }
    CDSPFilter module;
    EXPECT_TRUE(module.readTextFile("velkari-host-test-shipped-presets.txt"));
    EXPECT_EQ(module.m_sPresetText, "9,9\n");
    fs::remove(shipped);
}

TEST(DSPFilterPresetTextTest, FileNamesThatLeaveTheFolderAreRefused)
{
    CDSPFilter module;
    module.m_sPresetText = "x\n";
    for (const char* name : {"../escape.txt", "sub/file.txt", "..\\escape.txt", "..", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(module.writeTextFile(name));
        EXPECT_FALSE(module.readTextFile(name));
        EXPECT_FALSE(module.saveDumpFile(name));
    }
    EXPECT_FALSE(fs::exists(fs::path(getVelkariDataFolder().str()).parent_path() / "escape.txt"));
}

// --- Dump file -------------------------------------------------------------------------

TEST(DSPFilterDumpFileTest, WritesLinesIntoTheDataFolder)
{
    CDSPFilter module;
    EXPECT_TRUE(module.writeDumpLine("before opening"));  // nothing open: ignored
    ASSERT_TRUE(module.saveDumpFile("dump.txt"));
    EXPECT_TRUE(module.writeDumpLine("a0 = 0.5"));
    EXPECT_TRUE(module.writeDumpLine("b1 = -0.25"));
    EXPECT_TRUE(module.closeDumpFile());
    EXPECT_TRUE(module.closeDumpFile());
    EXPECT_EQ(readBytes(dataFile("dump.txt")), "a0 = 0.5\r\nb1 = -0.25\r\n");
}

TEST(DSPFilterDumpFileTest, AnOldDumpIsReplaced)
{
    {
        std::ofstream out(dataFile("dump.txt"));
        out << "old contents\n";
    }
    CDSPFilter module;
    ASSERT_TRUE(module.saveDumpFile("dump.txt"));
    module.writeDumpLine("new");
    // Saving again closes the open dump first.
    ASSERT_TRUE(module.saveDumpFile("dump.txt"));
    module.writeDumpLine("newer");
    module.closeDumpFile();
    EXPECT_EQ(readBytes(dataFile("dump.txt")), "newer\r\n");
}

TEST(DSPFilterDumpFileTest, AnOldDumpThatCannotBeDeletedIsReported)
{
    // A folder of that name that is not empty cannot be deleted.
    fs::create_directories(dataFile("dump.txt") / "inside");
    ScopedPromptResponder prompts;
    CDSPFilter module;
    EXPECT_FALSE(module.saveDumpFile("dump.txt"));
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "Failed saveDumpFile() 0");
}

TEST(DSPFilterDumpFileTest, DestroyingTheModuleClosesTheDump)
{
    {
        CDSPFilter module;
        ASSERT_TRUE(module.saveDumpFile("dump.txt"));
        module.writeDumpLine("kept");
    }
    EXPECT_EQ(readBytes(dataFile("dump.txt")), "kept\r\n");
}

}  // namespace
