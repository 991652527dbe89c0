// What the project tests share: a project whose every stored field holds a
// value of its own, an archive writer of any file version written here from
// the file format's tables (not from the program's reader), and a
// comparison of every stored field.
#pragma once

#include "platform/archive.h"
#include "platform/memory_stream.h"
#include "project/dsp_project.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace project_test {

using Bytes = std::vector<BYTE>;

inline void setText(char*& pText, char* pBuffer, const std::string& text)
{
    std::strncpy(pBuffer, text.c_str(), UI_CTRL_TEXT_SIZE - 1);
    pBuffer[UI_CTRL_TEXT_SIZE - 1] = '\0';
    pText = pBuffer;
}

// A control record of the kind whose every archived field differs from the
// defaults and from the other records'.
inline CUICtrl sampleControl(UINT uType, UINT uId, int seed)
{
    CUICtrl c;
    const std::string tag = std::to_string(seed);
    setText(c.cControlName, c.m_cControlNameText, "Control " + tag);
    setText(c.cControlUnits, c.m_cControlUnitsText, "dB" + tag);
    setText(c.cVariableName, c.m_cVariableNameText, "m_fVar" + tag);
    c.fInitUserDoubleValue = 1.25f + seed;
    c.fInitUserFloatValue = 2.5f + seed;
    c.fInitUserIntValue = 3.0f + seed;
    c.fUserDisplayDataHiLimit = 100.0f + seed;
    c.fUserDisplayDataLoLimit = -10.0f - seed;
    c.uControlId = uId;
    c.uControlType = uType;
    c.uUserDataType = static_cast<UINT>(seed % 4);
    c.fInitUserUINTValue = 4.0f + seed;
    setText(c.cEnumeratedList, c.m_cEnumeratedListText, "A" + tag + ",B,C");
    setText(c.cMeterVariableName, c.m_cMeterVariableNameText, "m_fMeter" + tag);
    c.bUseMeter = true;
    c.bUpsideDownMeter = true;
    c.bOwnerControl = true;
    c.uDetectorMode = 1;
    c.bLogMeter = true;
    c.uMeterColorScheme = 5u + static_cast<UINT>(seed);
    c.fMeterAttack_ms = 11.5f + seed;
    c.fMeterRelease_ms = 222.25f + seed;
    for (UINT k = 0; k < 32; ++k)
        c.uControlTheme[k] = 1000u * static_cast<UINT>(seed + 1) + k;
    c.nGUIRow = 3 + seed;
    c.nGUIColumn = 4 + seed;
    c.bMIDIControl = true;
    c.uMIDIControlCommand = 0x90;
    c.uMIDIControlName = 20u + static_cast<UINT>(seed);
    c.uMIDIControlChannel = 7;
    c.bLogSlider = true;
    c.bExpSlider = true;
    for (UINT k = 0; k < 64; ++k) {
        c.uFluxCapControl[k] = 2000u * static_cast<UINT>(seed + 1) + k;
        c.fFluxCapData[k] = 0.5f * static_cast<float>(k) + static_cast<float>(seed);
    }
    return c;
}

// Every control kind: slider, data entry, radio, meter, combo and the two
// user-variable kinds.
inline void addEveryControlKind(CDSPProject& p)
{
    const UINT types[] = {100, 101, 102, 103, 104, 105, 106};
    const UINT ids[] = {3, 60, 41, 50, 70, 200, 201};
    for (int i = 0; i < 7; ++i)
        p.m_UIControlList.append(sampleControl(types[i], ids[i], i));
}

// A project with a value of its own in every stored field. With bSettled
// the fields that reading always overwrites already hold what reading gives
// (so that a saved and reloaded copy is identical).
inline void fillSample(CDSPProject& p, bool bSettled)
{
    addEveryControlKind(p);
    if (bSettled)
        for (int i = 0; CUICtrl* c = p.m_UIControlList.getAt(i); ++i)
            if (c->uControlType != FILTER_CONTROL_LED_METER)
                c->bUseMeter = c->bUpsideDownMeter = c->bLogMeter = false;
    p.m_sProjectFolder = "C:\\Projects\\Echo";
    p.m_sProjectFile = "C:\\Projects\\Echo\\Echo.prj";
    p.m_sProjectName = "Echo";
    p.m_sHeaderFile = "Echo.h";
    p.m_sSourceFile = "Echo.cpp";
    p.m_sSolutionFile = "C:\\Projects\\Echo\\Echo.sln";
    p.m_bReservedV3 = true;
    p.m_uX_TrackPadIndex = 3;
    p.m_uY_TrackPadIndex = 41;
    p.m_AssignButton1Name = "Tap";
    p.m_AssignButton2Name = "Hold";
    p.m_AssignButton3Name = "Kill";
    p.m_bEnableDesignerGUI = true;
    p.m_bLatchingAssignButton1 = true;
    p.m_bLatchingAssignButton2 = false;
    p.m_bLatchingAssignButton3 = true;
    p.m_bUseCustomVSTGUI = true;
    p.m_nGUIThemeID = bSettled ? -1 : 9;
    p.m_nGUIType = bSettled ? -1 : 12;
    for (UINT k = 0; k < 64; ++k) {
        p.m_uControlTheme[k] = 500u + k;
        p.m_uPlugInEx[k] = 600u + k;
        p.m_fPlugInEx[k] = 0.25f * static_cast<float>(k);
        p.m_uLabelCX[k] = 700u + k;
        p.m_uLabelCY[k] = 800u + k;
    }
    for (int i = 0; i < MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS; ++i)
        p.m_pVectorJSProgram[i] = 0.125f * static_cast<float>(i + 1);
    p.m_bOutputOnlyPlugIn = true;
    p.m_JS_XCtrl.uControlId = 3;
    p.m_JS_XCtrl.bMIDIControl = true;
    p.m_JS_XCtrl.uMIDIControlCommand = 0xB1;
    p.m_JS_XCtrl.uMIDIControlName = 30;
    p.m_JS_XCtrl.uMIDIControlChannel = 1;
    p.m_JS_YCtrl.uControlId = 41;
    p.m_JS_YCtrl.bMIDIControl = true;
    p.m_JS_YCtrl.uMIDIControlCommand = 0xB2;
    p.m_JS_YCtrl.uMIDIControlName = 31;
    p.m_JS_YCtrl.uMIDIControlChannel = 2;
    p.setTextLabel(0, "Input");
    p.setTextLabel(5, "Feedback");
    p.setTextLabel(63, "Last");
    p.m_bReserved0 = true;
    p.m_sCompanyName = "Vendor Inc";
    p.m_sAUCompanyCode = "Vndr";
    p.m_sAUPlugInCode = "Echo";
    p.m_bWriteAUWrappers = true;
    p.m_bAUFlag2 = true;
    p.m_bAUFlag3 = true;
    p.m_bWriteVSTWrapper = true;
    p.m_sVSTPlugInCode = "EcV2";
    for (UINT k = 0; k < 4; ++k) {
        p.m_uUniqueID1[k] = 0x11110000u + k;
        p.m_uUniqueID2[k] = 0x22220000u + k;
    }
    p.m_sSidechainFile = "C:\\Audio\\key.wav";
    p.m_bEnableSidechain = true;
}

// --- The file format, as its tables give it -------------------------------------------------

// Record layouts 1-11: the number of record fields each holds.
inline int layoutFieldCount(int layout)
{
    static const int counts[] = {0, 11, 13, 17, 18, 19, 22, 23, 25, 29, 30, 33};
    return counts[layout];
}

// The record layout of each file version.
inline int layoutOfVersion(int version)
{
    if (version <= 3) return 1;
    if (version <= 5) return 2;
    if (version == 6) return 3;
    if (version == 7) return 4;
    if (version <= 10) return 5;
    if (version <= 14) return 6;
    if (version == 15) return 7;
    if (version == 16) return 8;
    if (version <= 22) return 9;
    if (version == 23) return 10;
    return 11;
}

// The highest project field (3-26) a version holds; all fields from 3 up to
// it are held, except that version 28 lacks fields 21 and 22.
inline int lastFieldOfVersion(int version)
{
    static const int last[] = {0,  3,  4,  5,  5,  6,  6,  6,  6,  7,  8,  8,  9,  10, 12, 12,
                               12, 12, 13, 14, 15, 15, 16, 16, 17, 19, 20, 22, 23, 24, 25, 26};
    return last[version];
}

inline bool versionHoldsField(int version, int field)
{
    if (version == 28 && (field == 21 || field == 22))
        return false;
    return field >= 3 && field <= lastFieldOfVersion(version);
}

// Theme words of field 12: 32 in versions 14 to 20, 64 from 21 on.
inline int themeWordsOfVersion(int version) { return version <= 20 ? 32 : 64; }

inline void writeRecord(CArchive& ar, const CUICtrl& c, int layout)
{
    const int n = layoutFieldCount(layout);
    int f = 0;
    auto next = [&] { return ++f <= n; };
    if (next()) ar << CString(c.cControlName);
    if (next()) ar << CString(c.cControlUnits);
    if (next()) ar << CString(c.cVariableName);
    if (next()) ar << c.fInitUserDoubleValue;
    if (next()) ar << c.fInitUserFloatValue;
    if (next()) ar << c.fInitUserIntValue;
    if (next()) ar << c.fUserDisplayDataHiLimit;
    if (next()) ar << c.fUserDisplayDataLoLimit;
    if (next()) ar << static_cast<int>(c.uControlId);
    if (next()) ar << static_cast<int>(c.uControlType);
    if (next()) ar << static_cast<int>(c.uUserDataType);
    if (next()) ar << c.fInitUserUINTValue;
    if (next()) ar << CString(c.cEnumeratedList);
    if (next()) ar << CString(c.cMeterVariableName);
    if (next()) ar << c.bUseMeter;
    if (next()) ar << c.bUpsideDownMeter;
    if (next()) ar << c.bOwnerControl;
    if (next()) ar << static_cast<int>(c.uDetectorMode);
    if (next()) ar << c.bLogMeter;
    if (next()) ar << static_cast<int>(c.uMeterColorScheme);
    if (next()) ar << c.fMeterAttack_ms;
    if (next()) ar << c.fMeterRelease_ms;
    if (next())
        for (UINT v : c.uControlTheme) ar << v;
    if (next()) ar << c.nGUIRow;
    if (next()) ar << c.nGUIColumn;
    if (next()) ar << c.bMIDIControl;
    if (next()) ar << static_cast<int>(c.uMIDIControlCommand);
    if (next()) ar << static_cast<int>(c.uMIDIControlName);
    if (next()) ar << static_cast<int>(c.uMIDIControlChannel);
    if (next()) ar << c.bLogSlider;
    if (next()) ar << c.bExpSlider;
    if (next())
        for (UINT v : c.uFluxCapControl) ar << v;
    if (next())
        for (float v : c.fFluxCapData) ar << v;
}

inline void writeField(CArchive& ar, const CDSPProject& p, int field, int version)
{
    const float* js = p.m_pVectorJSProgram;
    switch (field) {
    case 3: ar << p.m_sProjectFolder << p.m_sProjectFile << p.m_sProjectName << p.m_sHeaderFile << p.m_sSourceFile; break;
    case 4: ar << p.m_sSolutionFile; break;
    case 5: ar << p.m_bReservedV3; break;
    case 6: ar << p.m_uX_TrackPadIndex << p.m_uY_TrackPadIndex; break;
    case 7: ar << p.m_AssignButton1Name << p.m_AssignButton2Name << p.m_AssignButton3Name; break;
    case 8: ar << p.m_bEnableDesignerGUI; break;
    case 9: ar << p.m_bLatchingAssignButton1 << p.m_bLatchingAssignButton2 << p.m_bLatchingAssignButton3; break;
    case 10: ar << p.m_bUseCustomVSTGUI; break;
    case 11: ar << p.m_nGUIThemeID << p.m_nGUIType; break;
    case 12:
        for (int k = 0; k < themeWordsOfVersion(version); ++k) ar << p.m_uControlTheme[k];
        break;
    case 13:
        for (int s = 0; s < 16; ++s) ar << js[s] << js[s + 16] << js[s + 32] << js[s + 48] << js[s + 64];
        break;
    case 14: ar << p.m_bOutputOnlyPlugIn; break;
    case 15:
        for (const CUICtrl* a : {&p.m_JS_XCtrl, &p.m_JS_YCtrl})
            ar << static_cast<int>(a->uControlId) << a->bMIDIControl << static_cast<int>(a->uMIDIControlCommand)
               << static_cast<int>(a->uMIDIControlName) << static_cast<int>(a->uMIDIControlChannel);
        break;
    case 16:
        for (int s = 0; s < 16; ++s) ar << js[s + 80] << js[s + 96];
        break;
    case 17:
        for (UINT v : p.m_uPlugInEx) ar << v;
        for (float v : p.m_fPlugInEx) ar << v;
        break;
    case 18: {
        ar.WriteCount(64);
        for (const char* label : p.m_TextLabels) ar << CString(label);
        break;
    }
    case 19:
        for (UINT v : p.m_uLabelCX) ar << v;
        for (UINT v : p.m_uLabelCY) ar << v;
        break;
    case 20: ar << p.m_bReserved0; break;
    case 21: ar << p.m_sCompanyName << p.m_sAUCompanyCode << p.m_sAUPlugInCode; break;
    case 22: ar << p.m_bWriteAUWrappers << p.m_bAUFlag2 << p.m_bAUFlag3; break;
    case 23: ar << p.m_bWriteVSTWrapper << p.m_sVSTPlugInCode; break;
    case 24:
        for (UINT v : p.m_uUniqueID1) ar << v;
        for (UINT v : p.m_uUniqueID2) ar << v;
        break;
    case 25: ar << p.m_sSidechainFile; break;
    case 26: ar << p.m_bEnableSidechain; break;
    }
}

// The archive of the project as a file of that version writes it; the
// number written first can differ from the version the body follows.
inline Bytes archiveOfVersion(const CDSPProject& p, int version, int writtenNumber)
{
    CMemoryStream stream;
    {
        CArchive ar(&stream, CArchive::store);
        ar << writtenNumber;
        const int count = p.m_UIControlList.count();
        ar << count;
        for (int i = 0; i < count; ++i)
            writeRecord(ar, *p.m_UIControlList.getAt(i), layoutOfVersion(version));
        for (int field = 3; field <= 26; ++field)
            if (versionHoldsField(version, field))
                writeField(ar, p, field, version);
        ar.Close();
    }
    return stream.GetData();
}
inline Bytes archiveOfVersion(const CDSPProject& p, int version) { return archiveOfVersion(p, version, version); }

// --- Comparison ---------------------------------------------------------------------------------

// Record field f (1-33, in archive order) of a and b handed to fn: texts as
// (own buffer of a, text of b), every other field as (member of a, member of b).
template <class Fn>
void forRecordField(int f, CUICtrl& a, const CUICtrl& b, Fn&& fn)
{
    switch (f) {
    case 1: fn(a.cControlName, b.cControlName); break;
    case 2: fn(a.cControlUnits, b.cControlUnits); break;
    case 3: fn(a.cVariableName, b.cVariableName); break;
    case 4: fn(a.fInitUserDoubleValue, b.fInitUserDoubleValue); break;
    case 5: fn(a.fInitUserFloatValue, b.fInitUserFloatValue); break;
    case 6: fn(a.fInitUserIntValue, b.fInitUserIntValue); break;
    case 7: fn(a.fUserDisplayDataHiLimit, b.fUserDisplayDataHiLimit); break;
    case 8: fn(a.fUserDisplayDataLoLimit, b.fUserDisplayDataLoLimit); break;
    case 9: fn(a.uControlId, b.uControlId); break;
    case 10: fn(a.uControlType, b.uControlType); break;
    case 11: fn(a.uUserDataType, b.uUserDataType); break;
    case 12: fn(a.fInitUserUINTValue, b.fInitUserUINTValue); break;
    case 13: fn(a.cEnumeratedList, b.cEnumeratedList); break;
    case 14: fn(a.cMeterVariableName, b.cMeterVariableName); break;
    case 15: fn(a.bUseMeter, b.bUseMeter); break;
    case 16: fn(a.bUpsideDownMeter, b.bUpsideDownMeter); break;
    case 17: fn(a.bOwnerControl, b.bOwnerControl); break;
    case 18: fn(a.uDetectorMode, b.uDetectorMode); break;
    case 19: fn(a.bLogMeter, b.bLogMeter); break;
    case 20: fn(a.uMeterColorScheme, b.uMeterColorScheme); break;
    case 21: fn(a.fMeterAttack_ms, b.fMeterAttack_ms); break;
    case 22: fn(a.fMeterRelease_ms, b.fMeterRelease_ms); break;
    case 23: fn(a.uControlTheme, b.uControlTheme); break;
    case 24: fn(a.nGUIRow, b.nGUIRow); break;
    case 25: fn(a.nGUIColumn, b.nGUIColumn); break;
    case 26: fn(a.bMIDIControl, b.bMIDIControl); break;
    case 27: fn(a.uMIDIControlCommand, b.uMIDIControlCommand); break;
    case 28: fn(a.uMIDIControlName, b.uMIDIControlName); break;
    case 29: fn(a.uMIDIControlChannel, b.uMIDIControlChannel); break;
    case 30: fn(a.bLogSlider, b.bLogSlider); break;
    case 31: fn(a.bExpSlider, b.bExpSlider); break;
    case 32: fn(a.uFluxCapControl, b.uFluxCapControl); break;
    case 33: fn(a.fFluxCapData, b.fFluxCapData); break;
    }
}

struct CopyField {
    template <class T>
    void operator()(T& a, const T& b) const
    {
        if constexpr (std::is_same_v<T, char*>)
            std::strcpy(a, b);  // a points at its record's own buffer
        else if constexpr (std::is_array_v<T>)
            std::memcpy(a, b, sizeof a);
        else
            a = b;
    }
};

struct SameField {
    bool& same;
    template <class T>
    void operator()(const T& a, const T& b) const
    {
        if constexpr (std::is_same_v<T, char*>)
            same = std::strcmp(a, b) == 0;
        else if constexpr (std::is_array_v<T>)
            same = std::memcmp(a, b, sizeof a) == 0;
        else
            same = a == b;
    }
};

// What a record of the layout keeps of the source: its first fields, the
// rest as a new record has them.
inline CUICtrl recordOfLayout(const CUICtrl& source, int layout)
{
    CUICtrl record;
    for (int f = 1; f <= layoutFieldCount(layout); ++f)
        forRecordField(f, record, source, CopyField{});
    return record;
}

inline void expectSameRecord(const CUICtrl& a, const CUICtrl& b, const std::string& where)
{
    CUICtrl left = a;
    for (int f = 1; f <= 33; ++f) {
        bool same = false;
        forRecordField(f, left, b, SameField{same});
        EXPECT_TRUE(same) << where << ", field " << f;
    }
}

template <typename T, size_t N>
bool sameArray(const T (&a)[N], const T (&b)[N])
{
    return std::memcmp(a, b, sizeof a) == 0;
}

inline std::string labelOf(const char* p) { return p ? std::string("\"") + p + "\"" : "NULL"; }

// Every stored field of the two projects.
inline void expectSameProject(const CDSPProject& a, const CDSPProject& b)
{
    ASSERT_EQ(a.m_UIControlList.count(), b.m_UIControlList.count());
    for (int i = 0; i < a.m_UIControlList.count(); ++i)
        expectSameRecord(*a.m_UIControlList.getAt(i), *b.m_UIControlList.getAt(i), "record " + std::to_string(i));
    EXPECT_EQ(a.m_sProjectFolder, b.m_sProjectFolder);
    EXPECT_EQ(a.m_sProjectFile, b.m_sProjectFile);
    EXPECT_EQ(a.m_sProjectName, b.m_sProjectName);
    EXPECT_EQ(a.m_sHeaderFile, b.m_sHeaderFile);
    EXPECT_EQ(a.m_sSourceFile, b.m_sSourceFile);
    EXPECT_EQ(a.m_sSolutionFile, b.m_sSolutionFile);
    EXPECT_EQ(a.m_bReservedV3, b.m_bReservedV3);
    EXPECT_EQ(a.m_uX_TrackPadIndex, b.m_uX_TrackPadIndex);
    EXPECT_EQ(a.m_uY_TrackPadIndex, b.m_uY_TrackPadIndex);
    EXPECT_EQ(a.m_AssignButton1Name, b.m_AssignButton1Name);
    EXPECT_EQ(a.m_AssignButton2Name, b.m_AssignButton2Name);
    EXPECT_EQ(a.m_AssignButton3Name, b.m_AssignButton3Name);
    EXPECT_EQ(a.m_bEnableDesignerGUI, b.m_bEnableDesignerGUI);
    EXPECT_EQ(a.m_bLatchingAssignButton1, b.m_bLatchingAssignButton1);
    EXPECT_EQ(a.m_bLatchingAssignButton2, b.m_bLatchingAssignButton2);
    EXPECT_EQ(a.m_bLatchingAssignButton3, b.m_bLatchingAssignButton3);
    EXPECT_EQ(a.m_bUseCustomVSTGUI, b.m_bUseCustomVSTGUI);
    EXPECT_EQ(a.m_nGUIThemeID, b.m_nGUIThemeID);
    EXPECT_EQ(a.m_nGUIType, b.m_nGUIType);
    EXPECT_TRUE(sameArray(a.m_uControlTheme, b.m_uControlTheme));
    EXPECT_EQ(0, std::memcmp(a.m_pVectorJSProgram, b.m_pVectorJSProgram, 112 * sizeof(float)));
    EXPECT_EQ(a.m_bOutputOnlyPlugIn, b.m_bOutputOnlyPlugIn);
    for (auto [x, y] : {std::pair{&a.m_JS_XCtrl, &b.m_JS_XCtrl}, std::pair{&a.m_JS_YCtrl, &b.m_JS_YCtrl}}) {
        EXPECT_EQ(x->uControlId, y->uControlId);
        EXPECT_EQ(x->bMIDIControl, y->bMIDIControl);
        EXPECT_EQ(x->uMIDIControlCommand, y->uMIDIControlCommand);
        EXPECT_EQ(x->uMIDIControlName, y->uMIDIControlName);
        EXPECT_EQ(x->uMIDIControlChannel, y->uMIDIControlChannel);
    }
    EXPECT_TRUE(sameArray(a.m_uPlugInEx, b.m_uPlugInEx));
    EXPECT_TRUE(sameArray(a.m_fPlugInEx, b.m_fPlugInEx));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(labelOf(a.m_TextLabels[i]), labelOf(b.m_TextLabels[i])) << "label " << i;
    EXPECT_TRUE(sameArray(a.m_uLabelCX, b.m_uLabelCX));
    EXPECT_TRUE(sameArray(a.m_uLabelCY, b.m_uLabelCY));
    EXPECT_EQ(a.m_bReserved0, b.m_bReserved0);
    EXPECT_EQ(a.m_sCompanyName, b.m_sCompanyName);
    EXPECT_EQ(a.m_sAUCompanyCode, b.m_sAUCompanyCode);
    EXPECT_EQ(a.m_sAUPlugInCode, b.m_sAUPlugInCode);
    EXPECT_EQ(a.m_bWriteAUWrappers, b.m_bWriteAUWrappers);
    EXPECT_EQ(a.m_bAUFlag2, b.m_bAUFlag2);
    EXPECT_EQ(a.m_bAUFlag3, b.m_bAUFlag3);
    EXPECT_EQ(a.m_bWriteVSTWrapper, b.m_bWriteVSTWrapper);
    EXPECT_EQ(a.m_sVSTPlugInCode, b.m_sVSTPlugInCode);
    EXPECT_TRUE(sameArray(a.m_uUniqueID1, b.m_uUniqueID1));
    EXPECT_TRUE(sameArray(a.m_uUniqueID2, b.m_uUniqueID2));
    EXPECT_EQ(a.m_sSidechainFile, b.m_sSidechainFile);
    EXPECT_EQ(a.m_bEnableSidechain, b.m_bEnableSidechain);
}

}  // namespace project_test
