// The ".prj" archive: version 31 written byte for byte as the file format
// gives it, every older version read with its record layout and fields, the
// fix-ups after reading, and damaged files refused without touching the
// project that was asked to read them.
#include "project_test_support.h"

#include "platform/prompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace project_test;

// Field f of the project file copied from p into e (as a file of version v holds it).
void copyField(CDSPProject& e, const CDSPProject& p, int f, int v)
{
    switch (f) {
    case 3:
        e.m_sProjectFolder = p.m_sProjectFolder;
        e.m_sProjectFile = p.m_sProjectFile;
        e.m_sProjectName = p.m_sProjectName;
        e.m_sHeaderFile = p.m_sHeaderFile;
        e.m_sSourceFile = p.m_sSourceFile;
        break;
    case 4: e.m_sSolutionFile = p.m_sSolutionFile; break;
    case 5: e.m_bReservedV3 = p.m_bReservedV3; break;
    case 6:
        e.m_uX_TrackPadIndex = p.m_uX_TrackPadIndex;
        e.m_uY_TrackPadIndex = p.m_uY_TrackPadIndex;
        break;
    case 7:
        e.m_AssignButton1Name = p.m_AssignButton1Name;
        e.m_AssignButton2Name = p.m_AssignButton2Name;
        e.m_AssignButton3Name = p.m_AssignButton3Name;
        break;
    case 8: e.m_bEnableDesignerGUI = p.m_bEnableDesignerGUI; break;
    case 9:
        e.m_bLatchingAssignButton1 = p.m_bLatchingAssignButton1;
        e.m_bLatchingAssignButton2 = p.m_bLatchingAssignButton2;
        e.m_bLatchingAssignButton3 = p.m_bLatchingAssignButton3;
        break;
    case 10: e.m_bUseCustomVSTGUI = p.m_bUseCustomVSTGUI; break;
    case 11: break;  // GUI theme and type: always -1 after reading
    case 12: std::copy(p.m_uControlTheme, p.m_uControlTheme + themeWordsOfVersion(v), e.m_uControlTheme); break;
    case 13:
        for (int s = 0; s < 16; ++s)
            for (int k = 0; k <= 4; ++k) e.m_pVectorJSProgram[s + 16 * k] = p.m_pVectorJSProgram[s + 16 * k];
        break;
    case 14: e.m_bOutputOnlyPlugIn = p.m_bOutputOnlyPlugIn; break;
    case 15:
        for (auto [to, from] : {std::pair{&e.m_JS_XCtrl, &p.m_JS_XCtrl}, std::pair{&e.m_JS_YCtrl, &p.m_JS_YCtrl}}) {
            to->uControlId = from->uControlId;
            to->bMIDIControl = from->bMIDIControl;
            to->uMIDIControlCommand = from->uMIDIControlCommand;
            to->uMIDIControlName = from->uMIDIControlName;
            to->uMIDIControlChannel = from->uMIDIControlChannel;
        }
        break;
    case 16:
        for (int s = 0; s < 16; ++s)
            for (int k = 5; k <= 6; ++k) e.m_pVectorJSProgram[s + 16 * k] = p.m_pVectorJSProgram[s + 16 * k];
        break;
    case 17:
        std::copy(std::begin(p.m_uPlugInEx), std::end(p.m_uPlugInEx), e.m_uPlugInEx);
        std::copy(std::begin(p.m_fPlugInEx), std::end(p.m_fPlugInEx), e.m_fPlugInEx);
        break;
    case 18:
        for (int i = 0; i < 64; ++i) e.setTextLabel(i, CString(p.m_TextLabels[i]));
        break;
    case 19:
        std::copy(std::begin(p.m_uLabelCX), std::end(p.m_uLabelCX), e.m_uLabelCX);
        std::copy(std::begin(p.m_uLabelCY), std::end(p.m_uLabelCY), e.m_uLabelCY);
        break;
    case 20: e.m_bReserved0 = p.m_bReserved0; break;
    case 21:
        e.m_sCompanyName = p.m_sCompanyName;
        e.m_sAUCompanyCode = p.m_sAUCompanyCode;
        e.m_sAUPlugInCode = p.m_sAUPlugInCode;
        break;
    case 22:
        e.m_bWriteAUWrappers = p.m_bWriteAUWrappers;
        e.m_bAUFlag2 = p.m_bAUFlag2;
        e.m_bAUFlag3 = p.m_bAUFlag3;
        break;
    case 23:
        e.m_bWriteVSTWrapper = p.m_bWriteVSTWrapper;
        e.m_sVSTPlugInCode = p.m_sVSTPlugInCode;
        break;
    case 24:
        std::copy(std::begin(p.m_uUniqueID1), std::end(p.m_uUniqueID1), e.m_uUniqueID1);
        std::copy(std::begin(p.m_uUniqueID2), std::end(p.m_uUniqueID2), e.m_uUniqueID2);
        break;
    case 25: e.m_sSidechainFile = p.m_sSidechainFile; break;
    case 26: e.m_bEnableSidechain = p.m_bEnableSidechain; break;
    }
}

// What a new project holds after reading p's file of version v: the records
// cut to the version's layout, the fields the version holds, and the fix-ups.
void expectedAfterReading(CDSPProject& e, const CDSPProject& p, int v)
{
    for (int i = 0; const CUICtrl* c = p.m_UIControlList.getAt(i); ++i) {
        CUICtrl record = recordOfLayout(*c, layoutOfVersion(v));
        if (record.uControlType != FILTER_CONTROL_LED_METER)
            record.bUseMeter = record.bUpsideDownMeter = record.bLogMeter = false;
        e.m_UIControlList.append(record);
    }
    for (int f = 3; f <= 26; ++f)
        if (versionHoldsField(v, f))
            copyField(e, p, f, v);
    if (e.m_sCompanyName.IsEmpty())
        e.m_sCompanyName = "Velkari User";
    e.m_nGUIType = -1;
    e.m_nGUIThemeID = -1;
}

bool load(CDSPProject& p, const Bytes& bytes, CString* pReason = nullptr)
{
    return p.loadProjectBytes(bytes.data(), bytes.size(), pReason);
}

TEST(ProjectArchive, WritesVersion31AsTheFileFormatGivesItAndReadsItBackUnchanged)
{
    CDSPProject p;
    fillSample(p, true);
    const Bytes written = p.saveProjectBytes();
    EXPECT_EQ(written, archiveOfVersion(p, 31));
    ASSERT_GE(written.size(), 8u);
    EXPECT_EQ(written[0], 31);
    EXPECT_EQ(written[4], 7) << "seven records, one of every control kind";

    CDSPProject q;
    ASSERT_TRUE(load(q, written));
    expectSameProject(q, p);
    EXPECT_EQ(q.saveProjectBytes(), written) << "a loaded project saves to the same bytes";

    // Through a file as well.
    ASSERT_TRUE(p.saveProjectFile("Echo.prj"));
    std::ifstream in("Echo.prj", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), written);
    CDSPProject r;
    ASSERT_TRUE(r.loadProjectFile("Echo.prj"));
    expectSameProject(r, p);
}

TEST(ProjectArchive, EveryVersionIsReadWithItsRecordLayoutAndFields)
{
    CDSPProject p;
    fillSample(p, false);
    for (int v = 1; v <= 31; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        CDSPProject q, expected;
        CString reason;
        ASSERT_TRUE(load(q, archiveOfVersion(p, v), &reason)) << reason.GetString();
        expectedAfterReading(expected, p, v);
        expectSameProject(q, expected);
    }
}

TEST(ProjectArchive, OlderVersionsTheTableNames)
{
    CDSPProject p;
    fillSample(p, false);
    struct Row {
        int version;
        int recordFields;  // of the first record that differ from a new record's
        bool solution, trackPad, themeWord40, program5, plugInEx, labels, auCodes, vstCode, ids, sidechain;
    };
    const Row rows[] = {
        {1, 11, false, false, false, false, false, false, false, false, false, false},
        {4, 13, true, false, false, false, false, false, false, false, false, false},
        {6, 17, true, true, false, false, false, false, false, false, false, false},
        {11, 22, true, true, false, false, false, false, false, false, false, false},
        {15, 23, true, true, false, false, false, false, false, false, false, false},
        {17, 29, true, true, false, false, false, false, false, false, false, false},
        {21, 29, true, true, true, false, false, false, false, false, false, false},
        {23, 30, true, true, true, true, false, false, false, false, false, false},
        {24, 33, true, true, true, true, true, false, false, false, false, false},
        {25, 33, true, true, true, true, true, true, false, false, false, false},
        {28, 33, true, true, true, true, true, true, false, true, false, false},
        {29, 33, true, true, true, true, true, true, true, true, true, false},
        {31, 33, true, true, true, true, true, true, true, true, true, true},
    };
    const CUICtrl fresh;
    for (const Row& r : rows) {
        SCOPED_TRACE("version " + std::to_string(r.version));
        CDSPProject q;
        ASSERT_TRUE(load(q, archiveOfVersion(p, r.version)));
        ASSERT_EQ(q.m_UIControlList.count(), 7);
        // The records: the last field read holds the sample's value, the next one the default.
        CUICtrl first = *q.m_UIControlList.getAt(0);
        const CUICtrl& source = *p.m_UIControlList.getAt(0);
        bool same = false;
        forRecordField(r.recordFields, first, source, SameField{same});
        EXPECT_TRUE(same) << "record field " << r.recordFields;
        if (r.recordFields < 33) {
            forRecordField(r.recordFields + 1, first, fresh, SameField{same});
            EXPECT_TRUE(same) << "record field " << r.recordFields + 1 << " keeps its default";
        }
        EXPECT_EQ(q.m_sSolutionFile == p.m_sSolutionFile, r.solution);
        EXPECT_EQ(q.m_uY_TrackPadIndex, r.trackPad ? 41 : -1);
        EXPECT_EQ(q.m_uControlTheme[40] == p.m_uControlTheme[40], r.themeWord40);
        EXPECT_EQ(q.m_pVectorJSProgram[80] == p.m_pVectorJSProgram[80], r.program5);
        EXPECT_EQ(q.m_uPlugInEx[63] == p.m_uPlugInEx[63], r.plugInEx);
        EXPECT_EQ(labelOf(q.m_TextLabels[5]), r.labels ? "\"Feedback\"" : "NULL");
        EXPECT_EQ(q.m_sAUPlugInCode, r.auCodes ? "Echo" : "");
        EXPECT_EQ(q.m_bWriteAUWrappers, r.auCodes);
        EXPECT_EQ(q.m_sCompanyName, r.auCodes ? "Vendor Inc" : "Velkari User");
        EXPECT_EQ(q.m_sVSTPlugInCode, r.vstCode ? "EcV2" : "");
        EXPECT_EQ(q.m_uUniqueID1[0], r.ids ? 0x11110000u : 0x845207E6u);
        EXPECT_EQ(q.m_bEnableSidechain, r.sidechain);
        EXPECT_EQ(q.m_nGUIType, -1);
        EXPECT_EQ(q.m_nGUIThemeID, -1);
    }
}

TEST(ProjectArchive, Version14ReadsThirtyTwoThemeWordsAndVersion21SixtyFour)
{
    CDSPProject p;
    fillSample(p, false);
    for (auto [version, words] : {std::pair{14, 32}, std::pair{20, 32}, std::pair{21, 64}}) {
        CDSPProject q;
        ASSERT_TRUE(load(q, archiveOfVersion(p, version)));
        EXPECT_EQ(q.m_uControlTheme[31], p.m_uControlTheme[31]) << version;
        EXPECT_EQ(q.m_uControlTheme[32] == p.m_uControlTheme[32], words == 64) << version;
        EXPECT_EQ(q.m_uControlTheme[63] == p.m_uControlTheme[63], words == 64) << version;
    }
}

TEST(ProjectArchive, AnyVersionNumberOutside1To31IsReadAsVersion31)
{
    CDSPProject p;
    fillSample(p, true);
    CDSPProject as31;
    ASSERT_TRUE(load(as31, archiveOfVersion(p, 31)));
    for (int number : {0, -1, -31, 32, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(number);
        CDSPProject q;
        ASSERT_TRUE(load(q, archiveOfVersion(p, 31, number)));
        expectSameProject(q, as31);
        // A version-1 body under such a number is no version-31 file.
        CDSPProject r;
        CString reason;
        EXPECT_FALSE(load(r, archiveOfVersion(p, 1, number), &reason));
        EXPECT_FALSE(reason.IsEmpty());
    }
}

TEST(ProjectArchive, Version28HasTheVSTFieldsButNotTheAUFields)
{
    CDSPProject p;
    fillSample(p, false);
    CDSPProject q;
    q.m_bWriteAUWrappers = q.m_bAUFlag2 = q.m_bAUFlag3 = true;  // cleared by every read
    ASSERT_TRUE(load(q, archiveOfVersion(p, 28)));
    EXPECT_EQ(q.m_sAUCompanyCode, "");
    EXPECT_EQ(q.m_sAUPlugInCode, "");
    EXPECT_FALSE(q.m_bWriteAUWrappers);
    EXPECT_FALSE(q.m_bAUFlag2);
    EXPECT_FALSE(q.m_bAUFlag3);
    EXPECT_EQ(q.m_sCompanyName, "Velkari User");
    EXPECT_TRUE(q.m_bWriteVSTWrapper);
    EXPECT_EQ(q.m_sVSTPlugInCode, "EcV2");
}

// A file of an older version whose GUI type is 68 used the old menu-driven
// GUI: its placement is cleared.
TEST(ProjectArchive, ReadingFixesUpMetersGUIType68AndLabels)
{
    CDSPProject p;
    p.m_UIControlList.append(sampleControl(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, 1, 1));
    p.m_UIControlList.append(sampleControl(FILTER_CONTROL_LED_METER, 50, 2));
    CUICtrl menu = sampleControl(FILTER_CONTROL_COMBO_VARIABLE, 70, 3);
    setText(menu.cControlName, menu.m_cControlNameText, "~Menu~");
    p.m_UIControlList.append(menu);
    setText(menu.cControlName, menu.m_cControlNameText, "-- Menu --");
    menu.uControlId = 71;
    p.m_UIControlList.append(menu);
    p.m_nGUIType = 68;
    p.m_nGUIThemeID = 4;
    for (UINT k = 0; k < 64; ++k)
        p.m_uControlTheme[k] = 9;
    p.setTextLabel(2, "Two");

    CDSPProject q;
    ASSERT_TRUE(load(q, archiveOfVersion(p, PROJECT_ARCHIVE_VERSION - 1)));
    ASSERT_EQ(q.m_UIControlList.count(), 2) << "the two menu records are gone";
    const CUICtrl* slider = q.getControlById(1);
    const CUICtrl* meter = q.getControlById(50);
    ASSERT_TRUE(slider && meter);
    EXPECT_FALSE(slider->bUseMeter || slider->bUpsideDownMeter || slider->bLogMeter);
    EXPECT_TRUE(meter->bUseMeter && meter->bUpsideDownMeter && meter->bLogMeter);
    for (const CUICtrl* c : {slider, meter}) {
        EXPECT_EQ(c->nGUIRow, -1);
        EXPECT_EQ(c->nGUIColumn, -1);
        EXPECT_TRUE(std::all_of(std::begin(c->uControlTheme), std::end(c->uControlTheme), [](UINT w) { return w == 0; }));
    }
    EXPECT_EQ(q.m_uControlTheme[31], 0u);
    EXPECT_EQ(q.m_uControlTheme[32], 9u) << "only the first 32 theme words are cleared";
    EXPECT_EQ(q.m_nGUIType, -1);
    EXPECT_EQ(q.m_nGUIThemeID, -1);
    EXPECT_EQ(labelOf(q.m_TextLabels[2]), "\"Two\"");
    for (int i : {0, 1, 3, 63})
        EXPECT_EQ(q.m_TextLabels[i], nullptr) << "an empty label comes back as NULL: " << i;
}

// A file written at the current version keeps the template GUI it was
// designed with: the type, the GUI words, the controls' slots and words, the
// menu records, the labels and their places.
TEST(ProjectArchive, ACurrentVersionFileKeepsItsTemplateGUI)
{
    CDSPProject p;
    CUICtrl knob = sampleControl(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, 1, 1);
    knob.nGUIRow = 2;
    knob.nGUIColumn = 3;
    for (UINT k = 0; k < 32; ++k)
        knob.uControlTheme[k] = 100 + k;
    p.m_UIControlList.append(knob);
    CUICtrl menu = sampleControl(FILTER_CONTROL_COMBO_VARIABLE, 70, 3);
    setText(menu.cControlName, menu.m_cControlNameText, "~Menu~");
    p.m_UIControlList.append(menu);
    p.m_nGUIType = 68;
    p.m_nGUIThemeID = 0;
    for (UINT k = 0; k < 64; ++k)
        p.m_uControlTheme[k] = 7 + k;
    p.setTextLabel(4, "Drive");
    p.m_uLabelCX[4] = 212;
    p.m_uLabelCY[4] = 48;

    struct Case {
        int guiType;
        int themeId;
    };
    // The template GUI is kept; another GUI type is still reset.
    const Case cases[] = {{68, 0}, {-1, -1}};
    for (const Case& c : cases) {
        p.m_nGUIType = c.guiType == 68 ? 68 : 5;
        CDSPProject q;
        ASSERT_TRUE(load(q, p.saveProjectBytes()));
        EXPECT_EQ(q.m_nGUIType, c.guiType);
        EXPECT_EQ(q.m_nGUIThemeID, c.themeId);
        ASSERT_EQ(q.m_UIControlList.count(), 2) << "the menu record stays";
        const CUICtrl* k = q.getControlById(1);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->nGUIRow, 2);
        EXPECT_EQ(k->nGUIColumn, 3);
        for (UINT w = 0; w < 32; ++w)
            EXPECT_EQ(k->uControlTheme[w], 100 + w) << "control word " << w;
        for (UINT w = 0; w < 64; ++w)
            EXPECT_EQ(q.m_uControlTheme[w], 7 + w) << "GUI word " << w;
        EXPECT_EQ(labelOf(q.m_TextLabels[4]), "\"Drive\"");
        EXPECT_EQ(q.m_uLabelCX[4], 212u);
        EXPECT_EQ(q.m_uLabelCY[4], 48u);
    }
}

// A label array of fewer than 64 texts, over-long control texts and a
// string in the Unicode form of other builds.
TEST(ProjectArchive, ShortLabelArraysAndLongTextsAreTakenInSafely)
{
    CDSPProject p;
    p.m_UIControlList.append(sampleControl(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, 1, 1));
    Bytes bytes = archiveOfVersion(p, 24);
    {
        CMemoryStream stream;
        CArchive ar(&stream, CArchive::store);
        ar.WriteCount(2);
        ar << CString("zero") << CString("one");
        for (int i = 0; i < 128; ++i)
            ar << UINT(0);
        ar << true;                 // 20
        ar << CString("") << CString("") << CString("");  // 21
        ar << false << false << false;
        ar << false << CString("");  // 23
        for (int i = 0; i < 8; ++i)
            ar << UINT(7);  // 24
        ar << CString(std::string(5000, 'x')) << true;
        ar.Close();
        bytes.insert(bytes.end(), stream.GetData().begin(), stream.GetData().end());
    }
    bytes[0] = 31;
    CDSPProject q;
    q.setTextLabel(10, "old");
    CString reason;
    ASSERT_TRUE(load(q, bytes, &reason)) << reason.GetString();
    EXPECT_EQ(labelOf(q.m_TextLabels[0]), "\"zero\"");
    EXPECT_EQ(labelOf(q.m_TextLabels[1]), "\"one\"");
    EXPECT_EQ(q.m_TextLabels[10], nullptr) << "labels missing from the array are empty";
    EXPECT_EQ(q.m_sSidechainFile.GetLength(), 5000);

    // Texts of a record hold at most 1023 bytes, never half a character.
    Bytes withLongName;
    {
        CMemoryStream stream;
        CArchive ar(&stream, CArchive::store);
        ar << 1 << 1;
        ar << CString(std::string(1022, 'a') + "\xC3\xA9" + "tail") << CString("u") << CString("v");
        ar << 1.0f << 2.0f << 3.0f << 4.0f << 5.0f << 6 << 100 << 1;
        ar << CString("F") << CString("H") << CString("Src.h") << CString("Src.cpp") << CString("Src");
        ar.Close();
        withLongName = stream.GetData();
    }
    CDSPProject s;
    ASSERT_TRUE(load(s, withLongName, &reason)) << reason.GetString();
    EXPECT_EQ(std::string(s.getControlAt(0)->cControlName), std::string(1022, 'a'));
    EXPECT_EQ(s.getControlAt(0)->cControlName, s.getControlAt(0)->m_cControlNameText);
}

TEST(ProjectArchive, RecordsAreAppendedToTheControlsTheProjectHeld)
{
    CDSPProject p;
    addEveryControlKind(p);
    CDSPProject q;
    q.m_UIControlList.append(sampleControl(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, 9, 9));
    ASSERT_TRUE(load(q, archiveOfVersion(p, 31)));
    ASSERT_EQ(q.m_UIControlList.count(), 8);
    EXPECT_EQ(q.getControlAt(0)->uControlId, 9u);
    EXPECT_EQ(q.getControlAt(1)->uControlId, 3u);
}

// Every cut of a file, at every byte and so at every field boundary, is
// refused, and the project that was asked to read it keeps every field.
TEST(ProjectArchive, TruncatedFilesAreRefusedAndLeaveTheProjectAlone)
{
    CDSPProject p;
    fillSample(p, false);
    CDSPProject open;
    open.m_sProjectName = "Open";
    open.m_UIControlList.append(sampleControl(FILTER_CONTROL_RADIO_SWITCH_VARIABLE, 42, 4));
    open.setTextLabel(7, "Seven");
    CDSPProject before;
    before.copyProjectFrom(open);
    const Bytes beforeBytes = before.saveProjectBytes();
    for (int version : {1, 4, 6, 11, 15, 17, 23, 24, 28, 31}) {
        const Bytes whole = archiveOfVersion(p, version);
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            CString reason;
            const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
            ASSERT_FALSE(load(open, part, &reason)) << "version " << version << " cut at " << cut;
            // Cut within the records, the count already tells that they cannot all be there.
            ASSERT_TRUE(reason == "it ends before the project is complete" ||
                        reason == "it holds a count that is larger than the file")
                << version << " cut at " << cut << ": " << reason.GetString();
        }
        ASSERT_EQ(open.saveProjectBytes(), beforeBytes) << "version " << version;
    }
    expectSameProject(open, before);
}

TEST(ProjectArchive, CountsLargerThanTheFileAreRefusedAtOnce)
{
    CDSPProject p;
    addEveryControlKind(p);
    Bytes bytes = archiveOfVersion(p, 31);
    struct Case {
        const char* what;
        int count;
    };
    for (const Case& c : {Case{"negative", -1}, Case{"huge", 0x7FFFFFFF}, Case{"eight", 8}}) {
        Bytes damaged = bytes;
        std::memcpy(&damaged[4], &c.count, 4);
        CDSPProject q;
        CString reason;
        EXPECT_FALSE(load(q, damaged, &reason)) << c.what;
        EXPECT_FALSE(reason.IsEmpty()) << c.what;
        EXPECT_EQ(q.m_UIControlList.count(), 0) << c.what;
    }
    // A label array that claims more texts than bytes.
    CDSPProject withLabels;
    Bytes labels = archiveOfVersion(withLabels, 25);
    const size_t countAt = labels.size() - 64 - 2 * 64 * 4 - 2;
    ASSERT_EQ(labels[countAt], 64);
    labels[countAt] = 0xFF;
    labels[countAt + 1] = 0xFF;
    labels.insert(labels.begin() + static_cast<std::ptrdiff_t>(countAt) + 2, {0xFF, 0xFF, 0xFF, 0x7F});
    CString reason;
    EXPECT_FALSE(load(withLabels, labels, &reason));
    EXPECT_EQ(reason, "it holds a count that is larger than the file");
}

TEST(ProjectArchive, FilesThatCannotBeReadSayWhyAndChangeNothing)
{
    ScopedPromptResponder prompts;
    CDSPProject p;
    fillSample(p, true);
    const Bytes whole = archiveOfVersion(p, 31);
    {
        std::ofstream out("Cut.prj", std::ios::binary);
        out.write(reinterpret_cast<const char*>(whole.data()), static_cast<std::streamsize>(whole.size() - 1));
    }
    std::filesystem::create_directory("Folder.prj");
    CDSPProject open;
    open.m_sProjectName = "Open";
    struct Case {
        const char* path;
        std::string message;
    };
    const Case cases[] = {
        {"Cut.prj", "Error: The File Cut.prj is an invalid file: it ends before the project is complete. "
                    "Nothing was loaded from it."},
        {"Missing.prj", "Error: The File Missing.prj has an invalid path."},
        {"Folder.prj", "Error: The File Folder.prj has an invalid path."},
        {"", "Error: The File  has an invalid path."},
    };
    for (const Case& c : cases) {
        prompts.clear();
        EXPECT_FALSE(open.loadProjectFile(c.path)) << c.path;
        ASSERT_EQ(prompts.prompts().size(), 1u) << c.path;
        EXPECT_EQ(prompts.prompts()[0].text, c.message);
        EXPECT_EQ(prompts.prompts()[0].buttons(), MB_OK);
        EXPECT_EQ(open.m_sProjectName, "Open");
        EXPECT_EQ(open.m_UIControlList.count(), 0);
    }

    prompts.clear();
    EXPECT_FALSE(p.saveProjectFile("NoFolder\\Echo.prj"));
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "Error: The File NoFolder\\Echo.prj could not be created.");
    EXPECT_FALSE(std::filesystem::exists("NoFolder"));
}

TEST(ProjectArchive, SavingOverAProjectFileReplacesItWhole)
{
    CDSPProject big;
    fillSample(big, true);
    ASSERT_TRUE(big.saveProjectFile("P.prj"));
    CDSPProject small;
    ASSERT_TRUE(small.saveProjectFile("P.prj"));
    EXPECT_EQ(std::filesystem::file_size("P.prj"), small.saveProjectBytes().size());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"P.prj"}) << "no temporary file is left behind";
}

}  // namespace
