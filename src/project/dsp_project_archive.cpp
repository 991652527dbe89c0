// The ".prj" archive of CDSPProject: MFC's archive byte format, version 31
// written, versions 1-31 read.
//
// Every version added fields at the end, and several changed the layout of
// the control records, so reading goes through one reader per version: a
// version either has a reader of its own (a record layout and the fields it
// holds) or runs the reader of an earlier version and then reads the fields
// it added. The same field functions write, so the writer is the reader of
// version 31 run on a storing archive.
#include "project/dsp_project.h"

#include "platform/archive.h"
#include "platform/exception.h"
#include "platform/file.h"
#include "platform/file_atomic.h"
#include "platform/folder.h"
#include "platform/memory_stream.h"
#include "platform/prompt.h"

#include <array>
#include <iterator>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

namespace {

// --- Both directions of one value ---------------------------------------------------

template <typename T>
void io(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

void io(CArchive& ar, CString& text)
{
    if (ar.IsStoring())
        ar << text;
    else
        ar >> text;
}

template <typename T, size_t N>
void ioArray(CArchive& ar, T (&values)[N], size_t nCount = N)
{
    for (size_t i = 0; i < nCount && i < N; ++i)
        io(ar, values[i]);
}

// A text of a control record: written from wherever the record's pointer
// points, read into the record's own buffer (at most 1023 bytes, never
// cutting a character in two).
void ioRecordText(CArchive& ar, char*& pText, char* pOwnBuffer)
{
    if (ar.IsStoring()) {
        ar << CString(pText ? pText : "");
        return;
    }
    CString text;
    ar >> text;
    size_t nLength = static_cast<size_t>(text.GetLength());
    if (nLength > UI_CTRL_TEXT_SIZE - 1) {
        nLength = UI_CTRL_TEXT_SIZE - 1;
        while (nLength > 0 && (static_cast<BYTE>(text.GetString()[nLength]) & 0xC0) == 0x80)
            --nLength;
    }
    std::memcpy(pOwnBuffer, text.GetString(), nLength);
    pOwnBuffer[nLength] = '\0';
    pText = pOwnBuffer;
}

// --- Control records --------------------------------------------------------------

using RecordField = void (*)(CArchive&, CUICtrl&);

// The fields of a control record in archive order (record layout 11).
constexpr RecordField kRecordFields[] = {
    [](CArchive& ar, CUICtrl& c) { ioRecordText(ar, c.cControlName, c.m_cControlNameText); },
    [](CArchive& ar, CUICtrl& c) { ioRecordText(ar, c.cControlUnits, c.m_cControlUnitsText); },
    [](CArchive& ar, CUICtrl& c) { ioRecordText(ar, c.cVariableName, c.m_cVariableNameText); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.fInitUserDoubleValue); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.fInitUserFloatValue); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.fInitUserIntValue); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.fUserDisplayDataHiLimit); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.fUserDisplayDataLoLimit); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.uControlId); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.uControlType); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.uUserDataType); },  // 11: end of layout 1
    [](CArchive& ar, CUICtrl& c) { io(ar, c.fInitUserUINTValue); },
    [](CArchive& ar, CUICtrl& c) { ioRecordText(ar, c.cEnumeratedList, c.m_cEnumeratedListText); },  // 13
    [](CArchive& ar, CUICtrl& c) { ioRecordText(ar, c.cMeterVariableName, c.m_cMeterVariableNameText); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.bUseMeter); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.bUpsideDownMeter); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.bOwnerControl); },  // 17
    [](CArchive& ar, CUICtrl& c) { io(ar, c.uDetectorMode); },  // 18
    [](CArchive& ar, CUICtrl& c) { io(ar, c.bLogMeter); },      // 19
    [](CArchive& ar, CUICtrl& c) { io(ar, c.uMeterColorScheme); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.fMeterAttack_ms); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.fMeterRelease_ms); },  // 22
    [](CArchive& ar, CUICtrl& c) { ioArray(ar, c.uControlTheme); },  // 23
    [](CArchive& ar, CUICtrl& c) { io(ar, c.nGUIRow); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.nGUIColumn); },  // 25
    [](CArchive& ar, CUICtrl& c) { io(ar, c.bMIDIControl); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.uMIDIControlCommand); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.uMIDIControlName); },
    [](CArchive& ar, CUICtrl& c) { io(ar, c.uMIDIControlChannel); },  // 29
    [](CArchive& ar, CUICtrl& c) { io(ar, c.bLogSlider); },           // 30
    [](CArchive& ar, CUICtrl& c) { io(ar, c.bExpSlider); },
    [](CArchive& ar, CUICtrl& c) { ioArray(ar, c.uFluxCapControl); },
    [](CArchive& ar, CUICtrl& c) { ioArray(ar, c.fFluxCapData); },  // 33
};

// Record layouts 1-11: how many of the fields above each one holds.
constexpr int kLayoutFieldCount[] = {0, 11, 13, 17, 18, 19, 22, 23, 25, 29, 30, 33};
constexpr int kCurrentLayout = 11;
static_assert(std::size(kLayoutFieldCount) == kCurrentLayout + 1, "a field count for every layout");

void ioRecord(CArchive& ar, CUICtrl& ctrl, int nLayout)
{
    for (int i = 0; i < kLayoutFieldCount[nLayout]; ++i)
        kRecordFields[i](ar, ctrl);
}

// The fewest bytes a record of the layout takes (all texts empty).
size_t minimumRecordSize(int nLayout)
{
    static const std::array<size_t, std::size(kLayoutFieldCount)> sizes = [] {
        std::array<size_t, std::size(kLayoutFieldCount)> result{};
        for (size_t layout = 1; layout < result.size(); ++layout) {
            CMemoryStream stream;
            CArchive ar(&stream, CArchive::store);
            CUICtrl empty;
            ioRecord(ar, empty, static_cast<int>(layout));
            ar.Close();
            result[layout] = stream.GetLength();
        }
        return result;
    }();
    return sizes[static_cast<size_t>(nLayout)];
}

// The bytes left to read, when the archive reads from memory (the project's
// own loading always does); unknown otherwise.
bool bytesLeft(CArchive& ar, size_t* pLeft)
{
    const auto* pStream = dynamic_cast<const CMemoryStream*>(ar.GetStream());
    if (!pStream)
        return false;
    *pLeft = pStream->GetLength() - pStream->GetPosition();
    return true;
}

// A count read from the file must fit into what is left of it.
void checkCount(CArchive& ar, long long nCount, size_t nMinimumEach)
{
    if (nCount < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    size_t nLeft = 0;
    if (bytesLeft(ar, &nLeft) && static_cast<unsigned long long>(nCount) > nLeft / nMinimumEach)
        AfxThrowArchiveException(CArchiveException::badIndex);
}

// The control list: an int count and that many records. Read records are
// appended to what the list holds.
void ioControlList(CArchive& ar, CDSPProject& project, int nLayout)
{
    if (ar.IsStoring()) {
        int nCount = project.m_UIControlList.count();
        ar << nCount;
        for (int i = 0; i < nCount; ++i)
            ioRecord(ar, *project.m_UIControlList.getAt(i), nLayout);
        return;
    }
    int nCount = 0;
    ar >> nCount;
    checkCount(ar, nCount, minimumRecordSize(nLayout));
    for (int i = 0; i < nCount; ++i) {
        CUICtrl record;
        ioRecord(ar, record, nLayout);
        project.m_UIControlList.append(record);
    }
}

// --- Project fields -----------------------------------------------------------------

// The fields after the control list, numbered as the version table names
// them; the theme words come as 32 (versions 14-20) or 64.
enum Field {
    kNames = 3,
    kSolution = 4,
    kReservedV3 = 5,
    kTrackPad = 6,
    kButtonNames = 7,
    kDesignerGUI = 8,
    kLatching = 9,
    kCustomVSTGUI = 10,
    kGUITheme = 11,
    kThemeWords32 = 112,
    kThemeWords64 = 12,
    kProgramValues0to4 = 13,
    kOutputOnly = 14,
    kJoystickMIDI = 15,
    kProgramValues5and6 = 16,
    kPlugInEx = 17,
    kLabelTexts = 18,
    kLabelSizes = 19,
    kReservedFlag = 20,
    kAUCodes = 21,
    kAUFlags = 22,
    kVSTWrapper = 23,
    kUniqueIDs = 24,
    kSidechainFile = 25,
    kSidechainEnable = 26,
};

void ioJoystickMIDI(CArchive& ar, CUICtrl& axis)
{
    io(ar, axis.uControlId);
    io(ar, axis.bMIDIControl);
    io(ar, axis.uMIDIControlCommand);
    io(ar, axis.uMIDIControlName);
    io(ar, axis.uMIDIControlChannel);
}

// The program's values vFirst..vLast of each of the 16 steps, step by step.
void ioProgramValues(CArchive& ar, float* pProgram, int vFirst, int vLast)
{
    for (int s = 0; s < MAX_JS_PROGRAM_STEPS; ++s)
        for (int v = vFirst; v <= vLast; ++v)
            io(ar, pProgram[JS_PROG_INDEX(s, v)]);
}

// The 64 label texts as a string array. Read: an array of fewer texts
// leaves the missing labels empty, texts beyond 64 are not used.
void ioLabelTexts(CArchive& ar, CDSPProject& p)
{
    if (ar.IsStoring()) {
        p.m_TextLabelArray.RemoveAll();
        for (const char* pLabel : p.m_TextLabels)
            p.m_TextLabelArray.Add(CString(pLabel));
        p.m_TextLabelArray.Serialize(ar);
        return;
    }
    p.m_TextLabelArray.RemoveAll();
    const DWORD_PTR nCount = ar.ReadCount();
    checkCount(ar, static_cast<long long>(nCount), 1);
    for (DWORD_PTR i = 0; i < nCount; ++i)
        p.m_TextLabelArray.Add(ar.ReadCString());
}

void ioField(CArchive& ar, CDSPProject& p, Field field)
{
    switch (field) {
    case kNames:
        io(ar, p.m_sProjectFolder);
        io(ar, p.m_sProjectFile);
        io(ar, p.m_sProjectName);
        io(ar, p.m_sHeaderFile);
        io(ar, p.m_sSourceFile);
        break;
    case kSolution: io(ar, p.m_sSolutionFile); break;
    case kReservedV3: io(ar, p.m_bReservedV3); break;
    case kTrackPad:
        io(ar, p.m_uX_TrackPadIndex);
        io(ar, p.m_uY_TrackPadIndex);
        break;
    case kButtonNames:
        io(ar, p.m_AssignButton1Name);
        io(ar, p.m_AssignButton2Name);
        io(ar, p.m_AssignButton3Name);
        break;
    case kDesignerGUI: io(ar, p.m_bEnableDesignerGUI); break;
    case kLatching:
        io(ar, p.m_bLatchingAssignButton1);
        io(ar, p.m_bLatchingAssignButton2);
        io(ar, p.m_bLatchingAssignButton3);
        break;
    case kCustomVSTGUI: io(ar, p.m_bUseCustomVSTGUI); break;
    case kGUITheme:
        io(ar, p.m_nGUIThemeID);
        io(ar, p.m_nGUIType);
        break;
    case kThemeWords32: ioArray(ar, p.m_uControlTheme, 32); break;
    case kThemeWords64: ioArray(ar, p.m_uControlTheme); break;
    case kProgramValues0to4: ioProgramValues(ar, p.m_pVectorJSProgram, 0, 4); break;
    case kOutputOnly: io(ar, p.m_bOutputOnlyPlugIn); break;
    case kJoystickMIDI:
        ioJoystickMIDI(ar, p.m_JS_XCtrl);
        ioJoystickMIDI(ar, p.m_JS_YCtrl);
        break;
    case kProgramValues5and6: ioProgramValues(ar, p.m_pVectorJSProgram, 5, 6); break;
    case kPlugInEx:
        ioArray(ar, p.m_uPlugInEx);
        ioArray(ar, p.m_fPlugInEx);
        break;
    case kLabelTexts: ioLabelTexts(ar, p); break;
    case kLabelSizes:
        ioArray(ar, p.m_uLabelCX);
        ioArray(ar, p.m_uLabelCY);
        break;
    case kReservedFlag: io(ar, p.m_bReserved0); break;
    case kAUCodes:
        io(ar, p.m_sCompanyName);
        io(ar, p.m_sAUCompanyCode);
        io(ar, p.m_sAUPlugInCode);
        break;
    case kAUFlags:
        io(ar, p.m_bWriteAUWrappers);
        io(ar, p.m_bAUFlag2);
        io(ar, p.m_bAUFlag3);
        break;
    case kVSTWrapper:
        io(ar, p.m_bWriteVSTWrapper);
        io(ar, p.m_sVSTPlugInCode);
        break;
    case kUniqueIDs:
        ioArray(ar, p.m_uUniqueID1);
        ioArray(ar, p.m_uUniqueID2);
        break;
    case kSidechainFile: io(ar, p.m_sSidechainFile); break;
    case kSidechainEnable: io(ar, p.m_bEnableSidechain); break;
    }
}

// --- Version readers ------------------------------------------------------------------

// A version with a reader of its own names its record layout (and no base);
// any other version names the earlier version whose reader it runs first.
// Then come the fields the version holds beyond that.
struct VersionReader {
    int nBaseVersion;
    int nLayout;
    std::vector<Field> fields;
};

const std::vector<Field> kFields3to6 = {kNames, kSolution, kReservedV3, kTrackPad};
const std::vector<Field> kFields3to11 = {kNames,       kSolution,    kReservedV3, kTrackPad,    kButtonNames,
                                         kDesignerGUI, kLatching,    kCustomVSTGUI, kGUITheme};

std::vector<Field> join(std::vector<Field> a, const std::vector<Field>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const VersionReader& versionReader(int nVersion)
{
    static const std::vector<VersionReader> readers = {
        {0, 0, {}},  // no version 0: read as 31
        {0, 1, {kNames}},
        {1, 0, {kSolution}},
        {2, 0, {kReservedV3}},
        {0, 2, {kNames, kSolution, kReservedV3}},
        {4, 0, {kTrackPad}},
        {0, 3, kFields3to6},
        {0, 4, kFields3to6},
        {0, 5, kFields3to6},
        {8, 0, {kButtonNames}},
        {9, 0, {kDesignerGUI}},
        {0, 6, join(kFields3to6, {kButtonNames, kDesignerGUI})},
        {11, 0, {kLatching}},
        {12, 0, {kCustomVSTGUI}},
        {13, 0, {kGUITheme, kThemeWords32}},
        {0, 7, join(kFields3to11, {kThemeWords32})},
        {0, 8, join(kFields3to11, {kThemeWords32})},
        {0, 9, join(kFields3to11, {kThemeWords32})},
        {17, 0, {kProgramValues0to4}},
        {18, 0, {kOutputOnly}},
        {19, 0, {kJoystickMIDI}},
        {0, 9, join(kFields3to11, {kThemeWords64, kProgramValues0to4, kOutputOnly, kJoystickMIDI})},
        {21, 0, {kProgramValues5and6}},
        {0, 10, join(kFields3to11, {kThemeWords64, kProgramValues0to4, kOutputOnly, kJoystickMIDI, kProgramValues5and6})},
        {0, 11,
         join(kFields3to11, {kThemeWords64, kProgramValues0to4, kOutputOnly, kJoystickMIDI, kProgramValues5and6, kPlugInEx})},
        {24, 0, {kLabelTexts, kLabelSizes}},
        {25, 0, {kReservedFlag}},
        {26, 0, {kAUCodes, kAUFlags}},
        {26, 0, {kVSTWrapper}},  // 28 builds on 26: VST fields, no AU fields
        {27, 0, {kVSTWrapper, kUniqueIDs}},
        {29, 0, {kSidechainFile}},
        {30, 0, {kSidechainEnable}},
    };
    return readers[static_cast<size_t>(nVersion)];
}

void runVersion(CArchive& ar, CDSPProject& project, int nVersion)
{
    const VersionReader& reader = versionReader(nVersion);
    if (reader.nBaseVersion)
        runVersion(ar, project, reader.nBaseVersion);
    else
        ioControlList(ar, project, reader.nLayout);
    for (Field field : reader.fields)
        ioField(ar, project, field);
}

// --- After reading ------------------------------------------------------------------------

bool isMenuRecord(const CUICtrl& ctrl)
{
    return std::strcmp(ctrl.cControlName, "~Menu~") == 0 || std::strcmp(ctrl.cControlName, "-- Menu --") == 0;
}

// nWrittenVersion: the version number the file carries. A file written at
// the current version keeps the template GUI it was designed with (type 68,
// the first 32 GUI words, the controls' slots and words, the menu records
// and the theme id); older files of type 68 used another, menu-driven GUI
// and lose its placement.
void applyFixUps(CDSPProject& p, int nWrittenVersion)
{
    // 1
    if (p.m_sCompanyName.IsEmpty())
        p.m_sCompanyName = "Velkari User";
    const bool bKeepTemplate = p.m_nGUIType == 68 && nWrittenVersion == PROJECT_ARCHIVE_VERSION;
    // 2: the old menu-driven GUI type leaves no GUI placement behind.
    if (p.m_nGUIType == 68 && !bKeepTemplate) {
        std::fill(p.m_uControlTheme, p.m_uControlTheme + 32, 0u);
        CUIControlList kept;
        for (int i = 0; CUICtrl* pCtrl = p.m_UIControlList.getAt(i); ++i) {
            if (isMenuRecord(*pCtrl))
                continue;
            CUICtrl record = *pCtrl;
            record.nGUIRow = -1;
            record.nGUIColumn = -1;
            std::fill(std::begin(record.uControlTheme), std::end(record.uControlTheme), 0u);
            kept.append(record);
        }
        p.m_UIControlList = kept;
    }
    // 3
    if (!bKeepTemplate) {
        p.m_nGUIType = -1;
        p.m_nGUIThemeID = -1;
    }
    // 4: only LED meters keep their meter settings.
    for (int i = 0; CUICtrl* pCtrl = p.m_UIControlList.getAt(i); ++i) {
        if (pCtrl->uControlType == FILTER_CONTROL_LED_METER)
            continue;
        pCtrl->bUseMeter = false;
        pCtrl->bUpsideDownMeter = false;
        pCtrl->bLogMeter = false;
    }
    // 5: files from version 25 on carry the labels.
    if (p.m_TextLabelArray.GetSize() > 0)
        for (int i = 0; i < 64; ++i)
            p.setTextLabel(i, i < p.m_TextLabelArray.GetSize() ? p.m_TextLabelArray.GetAt(i) : CString());
}

CString reasonOf(int nCause)
{
    switch (nCause) {
    case CArchiveException::endOfFile: return "it ends before the project is complete";
    case CArchiveException::badIndex: return "it holds a count that is larger than the file";
    default: return "its contents cannot be read";
    }
}

// Project files are small; anything this large is no project.
constexpr ULONGLONG kLargestProjectFile = 256ull << 20;

void showError(const CString& text)
{
    AfxMessageBox(text, MB_OK);
}

}  // namespace

void CDSPProject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        int nVersion = PROJECT_ARCHIVE_VERSION;
        ar << nVersion;
        runVersion(ar, *this, PROJECT_ARCHIVE_VERSION);
        return;
    }
    m_TextLabelArray.RemoveAll();
    m_bWriteAUWrappers = false;
    m_bAUFlag2 = false;
    m_bAUFlag3 = false;
    int nVersion = 0;
    ar >> nVersion;
    const int nWrittenVersion = nVersion;
    if (nVersion < 1 || nVersion > PROJECT_ARCHIVE_VERSION)
        nVersion = PROJECT_ARCHIVE_VERSION;
    runVersion(ar, *this, nVersion);
    applyFixUps(*this, nWrittenVersion);
}

bool CDSPProject::loadProjectBytes(const BYTE* pData, size_t nSize, CString* pReason)
{
    // Read into a copy, so that a file that fails half-way leaves nothing
    // of itself here; fields an older file does not hold keep their values.
    CString reason;
    try {
        CDSPProject fresh;
        fresh.copyProjectFrom(*this);
        CMemoryStream stream(std::vector<BYTE>(pData, pData + nSize));
        {
            CArchive ar(&stream, CArchive::load);
            fresh.Serialize(ar);
        }
        copyProjectFrom(fresh);
        return true;
    } catch (CArchiveException* e) {
        reason = reasonOf(e->m_cause);
        e->Delete();
    } catch (CException* e) {
        reason = reasonOf(CArchiveException::genericException);
        e->Delete();
    } catch (const std::bad_alloc&) {
        reason = "it is too large";
    }
    if (pReason)
        *pReason = reason;
    return false;
}

std::vector<BYTE> CDSPProject::saveProjectBytes()
{
    CMemoryStream stream;
    {
        CArchive ar(&stream, CArchive::store);
        Serialize(ar);
        ar.Close();
    }
    return stream.GetData();
}

bool CDSPProject::saveProjectFile(const CString& path)
{
    bool bOpened = false;
    const std::vector<BYTE> bytes = saveProjectBytes();
    // A link of the project file's name is replaced, never written through.
    if (ReplaceFileContents(path, LinkAtName::replaceLink, bytes.data(), bytes.size(), nullptr, &bOpened))
        return true;
    showError("Error: The File " + path + (bOpened ? " could not be written." : " could not be created."));
    return false;
}

bool CDSPProject::loadProjectFile(const CString& path)
{
    const DWORD dwAttributes = GetFileAttributes(path);
    if (path.IsEmpty() || dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        showError("Error: The File " + path + " has an invalid path.");
        return false;
    }
    std::vector<BYTE> bytes;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) {
        showError("Error: The File " + path + " could not be opened.");
        return false;
    }
    CString reason;
    try {
        const ULONGLONG nLength = file.GetLength();
        if (nLength > kLargestProjectFile) {
            reason = "it is too large";
        } else {
            bytes.resize(static_cast<size_t>(nLength));
            UINT nRead = 0;
            while (nRead < bytes.size()) {
                const UINT n = file.Read(bytes.data() + nRead, static_cast<UINT>(bytes.size() - nRead));
                if (n == 0)
                    break;
                nRead += n;
            }
            bytes.resize(nRead);
        }
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        showError("Error: The File " + path + " could not be opened.");
        return false;
    }
    if (reason.IsEmpty() && loadProjectBytes(bytes.data(), bytes.size(), &reason))
        return true;
    showError("Error: The File " + path + " is an invalid file: " + reason + ". Nothing was loaded from it.");
    return false;
}
