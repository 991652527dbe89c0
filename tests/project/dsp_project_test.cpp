// The project object: a new project's values, the look-ups of its control
// records, and the three reorderings the code generator runs (LCD renumbering,
// GUI index compaction, the generated order), which never lose a record.
#include "project_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using namespace project_test;

CUICtrl record(UINT uType, UINT uId)
{
    CUICtrl c;
    c.uControlType = uType;
    c.uControlId = uId;
    return c;
}

CUICtrl placedSlider(UINT uId)
{
    CUICtrl c = record(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, uId);
    c.nGUIRow = 1;
    c.nGUIColumn = 2;
    return c;
}

// "type:id" of each record, in list order.
std::vector<std::string> listOf(const CDSPProject& p)
{
    std::vector<std::string> out;
    for (int i = 0; const CUICtrl* c = p.getControlAt(i); ++i)
        out.push_back(std::to_string(c->uControlType) + ":" + std::to_string(c->uControlId));
    return out;
}

TEST(DSPProject, ANewProjectHasItsInitialValues)
{
    CDSPProject p;
    for (const CString* s : {&p.m_sCompanyName, &p.m_sAUCompanyCode, &p.m_sAUPlugInCode, &p.m_sVSTPlugInCode,
                             &p.m_sSidechainFile, &p.m_sProjectFolder, &p.m_sProjectFile, &p.m_sSolutionFile,
                             &p.m_sProjectName, &p.m_sHeaderFile, &p.m_sSourceFile})
        EXPECT_TRUE(s->IsEmpty());
    for (bool b : {p.m_bWriteAUWrappers, p.m_bAUFlag2, p.m_bAUFlag3, p.m_bWriteVSTWrapper, p.m_bEnableSidechain,
                   p.m_bReservedV3, p.m_bEnableDesignerGUI, p.m_bLatchingAssignButton1, p.m_bLatchingAssignButton2,
                   p.m_bLatchingAssignButton3, p.m_bOutputOnlyPlugIn, p.m_bUseCustomVSTGUI})
        EXPECT_FALSE(b);
    const UINT id1[4] = {0x845207E6, 0xB5E24721, 0xA7B72D0E, 0x73E24C82};
    const UINT id2[4] = {0xD57A3223, 0x18A14663, 0xB765124B, 0x38B37056};
    EXPECT_TRUE(sameArray(p.m_uUniqueID1, id1));
    EXPECT_TRUE(sameArray(p.m_uUniqueID2, id2));
    EXPECT_EQ(p.m_uX_TrackPadIndex, -1);
    EXPECT_EQ(p.m_uY_TrackPadIndex, -1);
    EXPECT_EQ(p.m_AssignButton1Name, "B1");
    EXPECT_EQ(p.m_AssignButton2Name, "B2");
    EXPECT_EQ(p.m_AssignButton3Name, "B3");
    EXPECT_EQ(p.m_nGUIType, -1);
    EXPECT_EQ(p.m_TextLabelArray.GetSize(), 0);
    EXPECT_EQ(p.m_userVariables.GetCount(), 0);
    EXPECT_EQ(p.m_UIControlList.count(), 0);
    for (auto [axis, name, controller] : {std::tuple{&p.m_JS_XCtrl, "MIDI JS X", 16u}, std::tuple{&p.m_JS_YCtrl, "MIDI JS Y", 17u}}) {
        EXPECT_STREQ(axis->cControlName, name);
        EXPECT_EQ(axis->uControlId, 0u);
        EXPECT_FALSE(axis->bMIDIControl);
        EXPECT_EQ(axis->uMIDIControlCommand, 0xB0u);
        EXPECT_EQ(axis->uMIDIControlName, controller);
        EXPECT_EQ(axis->uMIDIControlChannel, 0u);
    }
    EXPECT_EQ(RUNTIME_CLASS(CDSPProject)->m_wSchema, 0u);
}

TEST(DSPProject, LookUpsOfRecords)
{
    CDSPProject p;
    CUICtrl first = record(100, 7), second = record(102, 7), lcd1 = record(100, 101), lcd0 = record(100, 100);
    first.cControlName = const_cast<char*>("first");
    second.cControlName = const_cast<char*>("second");
    for (CUICtrl* c : {&lcd1, &lcd0})
        c->uFluxCapControl[PROJECT_LCD_FLAG] = 1;
    lcd1.uFluxCapControl[PROJECT_LCD_POSITION] = 1;
    CUICtrl gui = record(100, 3);
    gui.uControlTheme[PROJECT_GUI_PLACED] = 1;
    gui.uControlTheme[PROJECT_GUI_ORDER] = 4;
    CUICtrl notPlaced = record(100, 4);
    notPlaced.uControlTheme[PROJECT_GUI_ORDER] = 4;
    for (const CUICtrl& c : {first, second, lcd1, lcd0, notPlaced, gui})
        p.m_UIControlList.append(c);

    ASSERT_NE(p.getControlById(7), nullptr);
    EXPECT_STREQ(p.getControlById(7)->cControlName, "first") << "two records share id 7: the first";
    EXPECT_EQ(p.getControlById(8), nullptr);
    EXPECT_EQ(p.getControlAt(1)->uControlType, 102u);
    EXPECT_EQ(p.getControlAt(6), nullptr);
    EXPECT_EQ(p.getControlAt(-1), nullptr);
    EXPECT_EQ(p.countLCDControls(), 2);
    EXPECT_EQ(p.getLCDControl(0)->uControlId, 100u);
    EXPECT_EQ(p.getLCDControl(1)->uControlId, 101u);
    EXPECT_EQ(p.getLCDControl(2), nullptr);
    EXPECT_EQ(p.findLCDControlIndex(1), 2);
    EXPECT_EQ(p.findLCDControlIndex(5), -1);
    EXPECT_EQ(p.findGUIControlIndex(4), 5) << "only a record placed on the GUI";
    EXPECT_EQ(p.findGUIControlIndex(0), -1);
}

TEST(DSPProject, RenumberingGivesTheLCDControlsConsecutiveIdsAndPositions)
{
    CDSPProject p;
    for (UINT id : {230u, 3u, 105u, 100u})
        p.m_UIControlList.append(record(100, id));
    p.renumberLCDControls();
    EXPECT_EQ(listOf(p), (std::vector<std::string>{"100:102", "100:3", "100:101", "100:100"}));
    const UINT positions[] = {2, 0, 1, 0};
    for (int i : {0, 2, 3}) {
        EXPECT_EQ(p.getControlAt(i)->uFluxCapControl[PROJECT_LCD_FLAG], 1u) << i;
        EXPECT_EQ(p.getControlAt(i)->uFluxCapControl[PROJECT_LCD_POSITION], positions[i]) << i;
    }
    EXPECT_EQ(p.getControlAt(1)->uFluxCapControl[PROJECT_LCD_FLAG], 0u) << "a rack slider is no LCD control";
}

TEST(DSPProject, RenumberingKeepsTheWheelOrderTheUserGave)
{
    // Wheel order C, A, E (moved there by the user), B removed, D not yet on the wheel.
    CDSPProject p;
    struct Lcd {
        UINT id;
        int position;  // -1: not on the wheel
    };
    for (const Lcd& l : {Lcd{100, 1}, Lcd{102, 0}, Lcd{103, -1}, Lcd{104, 2}}) {
        CUICtrl c = record(100, l.id);
        if (l.position >= 0) {
            c.uFluxCapControl[PROJECT_LCD_FLAG] = 1;
            c.uFluxCapControl[PROJECT_LCD_POSITION] = static_cast<UINT>(l.position);
        }
        p.m_UIControlList.append(c);
    }
    p.renumberLCDControls();
    EXPECT_EQ(listOf(p), (std::vector<std::string>{"100:100", "100:101", "100:102", "100:103"})) << "ids close up in id order";
    // Positions: C (now 101) first, A (100), E (103), then D (102).
    const UINT expectedIdAt[] = {101, 100, 103, 102};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(p.getLCDControl(k), nullptr) << k;
        EXPECT_EQ(p.getLCDControl(k)->uControlId, expectedIdAt[k]) << k;
    }
}

TEST(DSPProject, CompactingGivesTheGUIPlacedRecordsConsecutiveOrderIndexes)
{
    CDSPProject p;
    const int orders[] = {4, -1, 1, -1, 2, 9};
    for (int i = 0; i < 6; ++i) {
        CUICtrl c = record(100, static_cast<UINT>(i));
        if (orders[i] >= 0) {
            c.uControlTheme[PROJECT_GUI_PLACED] = 1;
            c.uControlTheme[PROJECT_GUI_ORDER] = static_cast<UINT>(orders[i]);
        }
        p.m_UIControlList.append(c);
    }
    p.compactGUIIndexes();
    EXPECT_EQ(p.getControlAt(0)->uControlTheme[PROJECT_GUI_ORDER], 2u);
    EXPECT_EQ(p.getControlAt(2)->uControlTheme[PROJECT_GUI_ORDER], 0u);
    EXPECT_EQ(p.getControlAt(4)->uControlTheme[PROJECT_GUI_ORDER], 1u);
    EXPECT_EQ(p.getControlAt(5)->uControlTheme[PROJECT_GUI_ORDER], 9u) << "an index not below the count stays";
}

TEST(DSPProject, SortingPutsTheRecordsInTheGeneratedOrder)
{
    CDSPProject p;
    CUICtrl radio = record(102, 41), meter = record(103, 50), combo = record(104, 70);
    for (const CUICtrl& c : {record(100, 3), radio, meter, placedSlider(0), combo})
        p.m_UIControlList.append(c);
    p.sortControls();
    EXPECT_EQ(listOf(p), (std::vector<std::string>{"100:0", "100:3", "102:41", "103:50", "104:70"}));

    // Every group in its place; within a group the earlier order.
    CDSPProject q;
    CUICtrl placedRadio = record(102, 42);
    placedRadio.nGUIRow = 0;
    CUICtrl halfPlaced = record(100, 5);
    halfPlaced.nGUIRow = 2;  // its column is -1: not placed
    for (const CUICtrl& c : {record(106, 201), record(101, 60), record(104, 71), record(103, 51), record(102, 43),
                             record(100, 120), placedRadio, halfPlaced, placedSlider(101), record(105, 200),
                             record(100, 7), placedSlider(2), record(104, 70)})
        q.m_UIControlList.append(c);
    q.sortControls();
    EXPECT_EQ(listOf(q), (std::vector<std::string>{"100:2", "100:101", "102:42", "100:5", "100:7", "100:120",
                                                   "102:43", "103:51", "104:71", "104:70", "101:60", "106:201",
                                                   "105:200"}));
}

// Sliders with ids outside 0..39 and 100..1123 (such as 50) are kept after
// the other sliders, in their order; two sliders of one id both stay.
TEST(DSPProject, SortingKeepsSlidersWithAnyIdAndSharedIds)
{
    CDSPProject p;
    CUICtrl twin = record(100, 3);
    twin.cControlName = const_cast<char*>("twin");
    for (const CUICtrl& c : {record(100, 50), record(102, 41), record(100, 1124), record(100, 3), twin,
                             record(100, 40), placedSlider(99), record(100, 100), record(0, 12)})
        p.m_UIControlList.append(c);
    p.sortControls();
    EXPECT_EQ(listOf(p), (std::vector<std::string>{"100:99", "100:3", "100:3", "0:12", "100:100", "100:50",
                                                   "100:1124", "100:40", "102:41"}));
    EXPECT_STREQ(p.getControlAt(2)->cControlName, "twin");
}

TEST(DSPProject, CopyingControlsLeavesExactlyTheOtherList)
{
    CDSPProject p;
    for (UINT id : {1u, 2u, 3u})
        p.m_UIControlList.append(record(100, id));
    CUIControlList other;
    other.append(sampleControl(103, 50, 1));
    other.append(sampleControl(102, 41, 2));
    p.copyControlsFrom(other);
    ASSERT_EQ(p.m_UIControlList.count(), 2);
    expectSameRecord(*p.getControlAt(0), *other.getAt(0), "first");
    expectSameRecord(*p.getControlAt(1), *other.getAt(1), "second");
    EXPECT_NE(p.getControlAt(0)->cControlName, other.getAt(0)->cControlName) << "texts are the copy's own";

    p.copyControlsFrom(p.m_UIControlList);  // its own list
    EXPECT_EQ(p.m_UIControlList.count(), 2);
    p.copyControlsFrom(CUIControlList());
    EXPECT_EQ(p.m_UIControlList.count(), 0);
}

TEST(DSPProject, ACopiedProjectOwnsItsOwnLabelsAndUserVariables)
{
    CDSPProject p;
    fillSample(p, false);
    p.m_userVariables.AddTail(new userVariable(1, 0, "gain", "0.5"));
    CDSPProject q;
    q.setTextLabel(1, "goes");
    q.copyProjectFrom(p);
    expectSameProject(q, p);
    EXPECT_EQ(q.m_TextLabels[1], nullptr);
    for (int i : {0, 5, 63}) {
        ASSERT_NE(q.m_TextLabels[i], nullptr);
        EXPECT_NE(q.m_TextLabels[i], p.m_TextLabels[i]) << i;
    }
    ASSERT_EQ(q.m_userVariables.GetCount(), 1);
    EXPECT_NE(q.m_userVariables.getAt(0), p.m_userVariables.getAt(0));
    EXPECT_EQ(q.m_userVariables.getAt(0)->m_sName, "gain");
    EXPECT_EQ(std::memcmp(q.m_pVectorJSProgram, p.m_pVectorJSProgram, 112 * sizeof(float)), 0);
    EXPECT_NE(q.m_pVectorJSProgram, p.m_pVectorJSProgram);
}

TEST(DSPProject, TextFilesLineByLine)
{
    CString text;
    EXPECT_FALSE(CDSPProject::readTextFileToString("missing.txt", text));
    EXPECT_FALSE(std::filesystem::exists("missing.txt")) << "reading creates nothing";
    EXPECT_TRUE(CDSPProject::writeStringToTextFile("t.txt", "  one \n\ttwo\nthree  "));
    std::ifstream in("t.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "one\ntwo\nthree\n");
    EXPECT_TRUE(CDSPProject::readTextFileToString("t.txt", text));
    EXPECT_EQ(text, "one\ntwo\nthree\n");
    EXPECT_TRUE(CDSPProject::writeStringToTextFile("t.txt", ""));
    EXPECT_FALSE(CDSPProject::readTextFileToString("t.txt", text));
    EXPECT_FALSE(CDSPProject::writeStringToTextFile("nofolder\\t.txt", "x"));
}

}  // namespace
