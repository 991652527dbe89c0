#include "project/dsp_project.h"

#include "platform/file_atomic.h"
#include "platform/file_stdio.h"
#include "platform/folder.h"

#include <algorithm>
#include <cstring>
#include <vector>

IMPLEMENT_SERIAL(CDSPProject, CObject, 0)

const UINT CDSPProject::kDefaultUniqueID1[4] = {0x845207E6u, 0xB5E24721u, 0xA7B72D0Eu, 0x73E24C82u};
const UINT CDSPProject::kDefaultUniqueID2[4] = {0xD57A3223u, 0x18A14663u, 0xB765124Bu, 0x38B37056u};

namespace {

// A MIDI joystick axis as a new project has it.
void setUpJoystickAxis(CUICtrl& ctrl, const char* pName, UINT uController)
{
    std::strcpy(ctrl.m_cControlNameText, pName);
    ctrl.cControlName = ctrl.m_cControlNameText;
    ctrl.uControlId = 0;
    ctrl.bMIDIControl = false;
    ctrl.uMIDIControlCommand = 0xB0;  // control change
    ctrl.uMIDIControlName = uController;
    ctrl.uMIDIControlChannel = 0;
}

// Copies of the records, in list order.
std::vector<CUICtrl> recordsOf(const CUIControlList& list)
{
    std::vector<CUICtrl> records;
    for (int i = 0;; ++i) {
        const CUICtrl* pCtrl = list.getAt(i);
        if (!pCtrl)
            break;
        records.push_back(*pCtrl);
    }
    return records;
}

bool isLCDMember(const CUICtrl& ctrl)
{
    return ctrl.uFluxCapControl[PROJECT_LCD_FLAG] == 1;
}

bool isGUIPlaced(const CUICtrl& ctrl)
{
    return ctrl.uControlTheme[PROJECT_GUI_PLACED] == 1;
}

// The rank of a slider's id in the generated order: the rack slots 0..39,
// then the LCD ids 100..1123, then every other id (kept in list order).
int sliderIdGroup(UINT uId)
{
    if (uId <= PROJECT_LAST_RACK_SLIDER_ID)
        return 0;
    if (uId >= PROJECT_FIRST_LCD_ID && uId <= PROJECT_LAST_LCD_ID)
        return 1;
    return 2;
}

}  // namespace

CDSPProject::CDSPProject()
{
    std::copy(std::begin(kDefaultUniqueID1), std::end(kDefaultUniqueID1), m_uUniqueID1);
    std::copy(std::begin(kDefaultUniqueID2), std::end(kDefaultUniqueID2), m_uUniqueID2);

    // In the plug-in base.
    m_bOutputOnlyPlugIn = false;
    m_bUseCustomVSTGUI = false;
    m_nGUIType = -1;
    setUpJoystickAxis(m_JS_XCtrl, "MIDI JS X", 16);
    setUpJoystickAxis(m_JS_YCtrl, "MIDI JS Y", 17);
}

CDSPProject::~CDSPProject()
{
    freeTextLabels();
    m_userVariables.deleteAll();
}

void CDSPProject::freeTextLabels()
{
    for (char*& pLabel : m_TextLabels) {
        delete[] pLabel;
        pLabel = nullptr;
    }
}

void CDSPProject::setTextLabel(int i, const CString& text)
{
    if (i < 0 || i >= 64)
        return;
    delete[] m_TextLabels[i];
    m_TextLabels[i] = nullptr;
    if (text.IsEmpty())
        return;
    const size_t nLength = static_cast<size_t>(text.GetLength());
    m_TextLabels[i] = new char[nLength + 1];
    std::memcpy(m_TextLabels[i], text.GetString(), nLength + 1);
}

void CDSPProject::copyProjectFrom(const CDSPProject& other)
{
    if (this == &other)
        return;
    // Plug-in base.
    m_UIControlList = other.m_UIControlList;
    m_bReserved0 = other.m_bReserved0;
    m_bOutputOnlyPlugIn = other.m_bOutputOnlyPlugIn;
    m_bUseCustomVSTGUI = other.m_bUseCustomVSTGUI;
    m_nGUIThemeID = other.m_nGUIThemeID;
    m_nGUIType = other.m_nGUIType;
    std::copy(std::begin(other.m_uControlTheme), std::end(other.m_uControlTheme), m_uControlTheme);
    std::copy(std::begin(other.m_uPlugInEx), std::end(other.m_uPlugInEx), m_uPlugInEx);
    std::copy(std::begin(other.m_fPlugInEx), std::end(other.m_fPlugInEx), m_fPlugInEx);
    std::copy(std::begin(other.m_uLabelCX), std::end(other.m_uLabelCX), m_uLabelCX);
    std::copy(std::begin(other.m_uLabelCY), std::end(other.m_uLabelCY), m_uLabelCY);
    for (int i = 0; i < 64; ++i)
        setTextLabel(i, CString(other.m_TextLabels[i]));
    std::copy(other.m_pVectorJSProgram, other.m_pVectorJSProgram + MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS,
              m_pVectorJSProgram);
    m_JS_XCtrl = other.m_JS_XCtrl;
    m_JS_YCtrl = other.m_JS_YCtrl;

    // Own members.
    m_sCompanyName = other.m_sCompanyName;
    m_sAUCompanyCode = other.m_sAUCompanyCode;
    m_sAUPlugInCode = other.m_sAUPlugInCode;
    m_bWriteAUWrappers = other.m_bWriteAUWrappers;
    m_bAUFlag2 = other.m_bAUFlag2;
    m_bAUFlag3 = other.m_bAUFlag3;
    m_sVSTPlugInCode = other.m_sVSTPlugInCode;
    m_bWriteVSTWrapper = other.m_bWriteVSTWrapper;
    m_sSidechainFile = other.m_sSidechainFile;
    m_bEnableSidechain = other.m_bEnableSidechain;
    std::copy(std::begin(other.m_uUniqueID1), std::end(other.m_uUniqueID1), m_uUniqueID1);
    std::copy(std::begin(other.m_uUniqueID2), std::end(other.m_uUniqueID2), m_uUniqueID2);
    m_TextLabelArray.Copy(other.m_TextLabelArray);
    m_sProjectFolder = other.m_sProjectFolder;
    m_sProjectFile = other.m_sProjectFile;
    m_sSolutionFile = other.m_sSolutionFile;
    m_sProjectName = other.m_sProjectName;
    m_sHeaderFile = other.m_sHeaderFile;
    m_sSourceFile = other.m_sSourceFile;
    m_bReservedV3 = other.m_bReservedV3;
    m_bEnableDesignerGUI = other.m_bEnableDesignerGUI;
    m_uX_TrackPadIndex = other.m_uX_TrackPadIndex;
    m_uY_TrackPadIndex = other.m_uY_TrackPadIndex;
    m_AssignButton1Name = other.m_AssignButton1Name;
    m_AssignButton2Name = other.m_AssignButton2Name;
    m_AssignButton3Name = other.m_AssignButton3Name;
    m_bLatchingAssignButton1 = other.m_bLatchingAssignButton1;
    m_bLatchingAssignButton2 = other.m_bLatchingAssignButton2;
    m_bLatchingAssignButton3 = other.m_bLatchingAssignButton3;
    m_userVariables.deleteAll();
    for (POSITION pos = other.m_userVariables.GetHeadPosition(); pos;) {
        const userVariable* pVariable = other.m_userVariables.GetNext(pos);
        if (pVariable)
            m_userVariables.AddTail(new userVariable(*pVariable));
    }
}

// --- Control records ------------------------------------------------------------

CUICtrl* CDSPProject::getControlById(int nId) const
{
    return findControlByID(static_cast<UINT>(nId));
}

CUICtrl* CDSPProject::getControlAt(int nIndex) const
{
    return m_UIControlList.getAt(nIndex);
}

int CDSPProject::countLCDControls() const
{
    int n = 0;
    for (int i = 0; const CUICtrl* pCtrl = m_UIControlList.getAt(i); ++i)
        if (isLCDMember(*pCtrl))
            ++n;
    return n;
}

int CDSPProject::findLCDControlIndex(int nPosition) const
{
    for (int i = 0; const CUICtrl* pCtrl = m_UIControlList.getAt(i); ++i)
        if (isLCDMember(*pCtrl) && pCtrl->uFluxCapControl[PROJECT_LCD_POSITION] == static_cast<UINT>(nPosition))
            return i;
    return -1;
}

CUICtrl* CDSPProject::getLCDControl(int nPosition) const
{
    return m_UIControlList.getAt(findLCDControlIndex(nPosition));
}

int CDSPProject::findGUIControlIndex(int nOrder) const
{
    for (int i = 0; const CUICtrl* pCtrl = m_UIControlList.getAt(i); ++i)
        if (isGUIPlaced(*pCtrl) && pCtrl->uControlTheme[PROJECT_GUI_ORDER] == static_cast<UINT>(nOrder))
            return i;
    return -1;
}

void CDSPProject::renumberLCDControls()
{
    std::vector<CUICtrl*> byId;
    for (UINT k = PROJECT_FIRST_LCD_ID; k <= PROJECT_LAST_LCD_ID; ++k)
        if (CUICtrl* pCtrl = findControlByID(k))
            byId.push_back(pCtrl);
    // The wheel order: controls on the wheel by their old positions, then
    // the others; equal keys keep the id order.
    std::vector<CUICtrl*> byPosition = byId;
    auto key = [](const CUICtrl* p) {
        return isLCDMember(*p) ? static_cast<unsigned long long>(p->uFluxCapControl[PROJECT_LCD_POSITION])
                               : 0x100000000ULL;
    };
    std::stable_sort(byPosition.begin(), byPosition.end(),
                     [&](const CUICtrl* a, const CUICtrl* b) { return key(a) < key(b); });
    UINT uNextId = PROJECT_FIRST_LCD_ID;
    for (CUICtrl* pCtrl : byId)
        pCtrl->uControlId = uNextId++;
    UINT uPosition = 0;
    for (CUICtrl* pCtrl : byPosition) {
        pCtrl->uFluxCapControl[PROJECT_LCD_FLAG] = 1;
        pCtrl->uFluxCapControl[PROJECT_LCD_POSITION] = uPosition++;
    }
}

void CDSPProject::compactGUIIndexes()
{
    const int nCount = m_UIControlList.count();
    std::vector<int> placed;
    for (int k = 0; k < nCount; ++k) {
        const int nIndex = findGUIControlIndex(k);
        if (nIndex >= 0)
            placed.push_back(nIndex);
    }
    UINT uOrder = 0;
    for (int nIndex : placed)
        m_UIControlList.getAt(nIndex)->uControlTheme[PROJECT_GUI_ORDER] = uOrder++;
}

void CDSPProject::sortControls()
{
    std::vector<CUICtrl> sliders, radios, meters, combos, entries, variables;
    for (const CUICtrl& ctrl : recordsOf(m_UIControlList)) {
        switch (ctrl.uControlType) {
        case FILTER_CONTROL_LED_METER: meters.push_back(ctrl); break;
        case FILTER_CONTROL_RADIO_SWITCH_VARIABLE: radios.push_back(ctrl); break;
        case FILTER_CONTROL_COMBO_VARIABLE: combos.push_back(ctrl); break;
        case FILTER_CONTROL_DIRECT_DATA_ENTRY: entries.push_back(ctrl); break;
        case FILTER_CONTROL_USER_VARIABLE:
        case FILTER_CONTROL_USER_VSTGUI_VARIABLE: variables.push_back(ctrl); break;
        default: sliders.push_back(ctrl); break;
        }
    }
    // Rack slots first, then the LCD ids, each by id; records of one id and
    // sliders with any other id keep their order.
    std::stable_sort(sliders.begin(), sliders.end(), [](const CUICtrl& a, const CUICtrl& b) {
        const int ga = sliderIdGroup(a.uControlId), gb = sliderIdGroup(b.uControlId);
        if (ga != gb)
            return ga < gb;
        return ga < 2 && a.uControlId < b.uControlId;
    });

    const auto placedOnGUI = [](const CUICtrl& c) { return c.nGUIRow != -1 && c.nGUIColumn != -1; };
    const auto radioOnGUI = [](const CUICtrl& c) { return c.nGUIRow != -1; };
    m_UIControlList.removeAll();
    const auto appendIf = [this](const std::vector<CUICtrl>& records, auto keep) {
        for (const CUICtrl& ctrl : records)
            if (keep(ctrl))
                m_UIControlList.append(ctrl);
    };
    const auto all = [](const CUICtrl&) { return true; };
    appendIf(sliders, placedOnGUI);
    appendIf(radios, radioOnGUI);
    appendIf(sliders, [&](const CUICtrl& c) { return !placedOnGUI(c); });
    appendIf(radios, [&](const CUICtrl& c) { return !radioOnGUI(c); });
    appendIf(meters, all);
    appendIf(combos, all);
    appendIf(entries, all);
    appendIf(variables, all);
}

void CDSPProject::copyControlsFrom(const CUIControlList& other)
{
    // A copy first: the other list may be this project's own.
    const std::vector<CUICtrl> records = recordsOf(other);
    m_UIControlList.removeAll();
    for (const CUICtrl& ctrl : records)
        m_UIControlList.append(ctrl);
}

// --- Text files ------------------------------------------------------------------

bool CDSPProject::readTextFileToString(const CString& path, CString& text)
{
    text.Empty();
    const DWORD dwAttributes = GetFileAttributes(path);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText | CFile::shareDenyNone))
        return false;
    try {
        CString line;
        while (file.ReadString(line))
            text += line + "\n";
    } catch (CException* e) {
        e->Delete();
    }
    return !text.IsEmpty();
}

bool CDSPProject::writeStringToTextFile(const CString& path, const CString& text)
{
    CString remaining = text;
    CString out;
    while (!remaining.IsEmpty()) {
        const int nBreak = remaining.Find('\n');
        CString line = nBreak < 0 ? remaining : remaining.Left(nBreak);
        remaining = nBreak < 0 ? CString() : remaining.Mid(nBreak + 1);
        line.Trim();
        out += line + "\n";
    }
    return ReplaceFileContents(path, LinkAtName::replaceLink, out) != FALSE;
}
