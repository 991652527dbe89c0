#include "audio/host/dsp_filter.h"

#include "platform/data_folder.h"
#include "platform/file_exception.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "audio/plugin/plugin.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

IMPLEMENT_SERIAL(CDSPFilter, CObject, 0)

namespace {

// The lines of a preset text buffer. A scan takes the text before the first
// "\n" as a line, drops it and the "\n" and trims the rest; it stops when no
// "\n" is left or the rest starts with one (an empty line). What remains,
// when not empty, is one more line.
struct PresetTextScan {
    std::vector<CString> lines;
    CString remainder;  // the text the scan stopped at (after trimming)
};

PresetTextScan scanPresetText(const CString& text)
{
    PresetTextScan scan;
    CString rest = text;
    for (;;) {
        const int lineEnd = rest.Find('\n');
        if (lineEnd <= 0)
            break;
        scan.lines.push_back(rest.Left(lineEnd));
        rest = rest.Mid(lineEnd + 1);
        rest.Trim();
    }
    scan.remainder = rest;
    return scan;
}

// All lines of the buffer as getTextLineCount counts them.
std::vector<CString> presetLines(const CString& text)
{
    PresetTextScan scan = scanPresetText(text);
    if (!scan.remainder.IsEmpty())
        scan.lines.push_back(scan.remainder);
    return scan.lines;
}

// A name that may be used as a file name in a folder: no separators, no "..".
bool isPlainFileName(const CString& name)
{
    if (name.IsEmpty() || name == "." || name == "..")
        return false;
    return name.FindOneOf("/\\") < 0;
}

// Module files live in the data folder, which is made when missing.
CString moduleDataFolder()
{
    const CString folder = getVelkariDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(folder.str()), ec);
    return folder;
}

bool fileExistsAt(const CString& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path.str()), ec);
}

}  // namespace

CDSPFilter::CDSPFilter()
    : m_sFilterName("m_sFilterName not set."), m_Controls(10)
{
}

CDSPFilter::~CDSPFilter()
{
    if (m_bDumpFileOpen)
        closeDumpFile();
    m_Controls.deleteAll();
}

CFloatArray* CDSPFilter::getParameterTable()
{
    return &m_ParameterTable;
}

bool CDSPFilter::initFilter(int /*nMaxBufferLength*/)
{
    return true;
}

bool CDSPFilter::createControls()
{
    return true;
}

bool CDSPFilter::destroyControls()
{
    // The module owns its controls: a module that is selected again rebuilds
    // them, so the old ones go here rather than pile up.
    m_Controls.deleteAll();
    return true;
}

CString CDSPFilter::getCoefficientText(int /*nFormat*/, int /*nWordLength*/)
{
    return CString("Hello from Velkari! This module has no coefficients to copy.");
}

bool CDSPFilter::reservedHookA()
{
    return true;
}

bool CDSPFilter::prepareForPlay()
{
    return true;
}

bool CDSPFilter::reservedHookB()
{
    return true;
}

bool CDSPFilter::stopProcessing()
{
    return true;
}

bool CDSPFilter::setPaused(bool /*bPaused*/)
{
    return true;
}

bool CDSPFilter::processBuffer(float* pIn, float* pOut, UINT /*uNumChannels*/, UINT uNumSamples, UINT /*uAccumulate*/)
{
    if (uNumSamples > 0 && pIn && pOut && pIn != pOut)
        std::memmove(pOut, pIn, sizeof(float) * uNumSamples);
    return true;
}

bool CDSPFilter::processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate)
{
    return CDSPFilter::processBuffer(pIn, pOut, uNumChannels, uNumSamples, uAccumulate);
}

bool CDSPFilter::processSample(float fIn, float* pOut)
{
    if (pOut)
        *pOut = fIn;
    return true;
}

bool CDSPFilter::setControlValue(int /*nControlID*/, int /*nPosition*/)
{
    return true;
}

bool CDSPFilter::setControlText(int nControlID, CString sText, bool /*bQuiet*/)
{
    if (nControlID == -1)
        return false;
    if (CDSPFilterControl* pControl = getControlByID(nControlID))
        pControl->setValueFromText(sText);
    return true;
}

bool CDSPFilter::calculateCoefficients()
{
    return true;
}

bool CDSPFilter::initDefaults()
{
    return true;
}

bool CDSPFilter::notifyControlChange(int /*nControlID*/)
{
    return true;
}

bool CDSPFilter::selectPreset(int nPreset)
{
    m_nPresetIndex = nPreset;
    return true;
}

bool CDSPFilter::storePreset(int /*nPreset*/)
{
    return true;
}

CString CDSPFilter::getPresetText()
{
    return CString();
}

bool CDSPFilter::handleTransportCode(int nCode)
{
    if (nCode == 201)
        m_bTransportActive = false;
    else if (nCode == 203)
        m_bTransportActive = true;
    return true;
}

bool CDSPFilter::setBitDepth(int nBitDepth)
{
    m_nBitDepth = nBitDepth;
    return true;
}

bool CDSPFilter::assignControlIndexes(int* /*pNextIndex*/)
{
    return false;
}

int CDSPFilter::getModuleKind()
{
    return 600;
}

CDSPFilterControl* CDSPFilter::getControlAt(int nIndex)
{
    return m_Controls.getAt(nIndex - m_nFirstControlIndex);
}

CDSPFilterControl* CDSPFilter::findNextControlOfType(UINT uType, int* pPosition)
{
    if (!pPosition)
        return nullptr;
    // Positions are rack indexes; the walk starts at the list index they
    // stand for, or at the first control when they lie before this module.
    int index = *pPosition - m_nFirstControlIndex;
    if (index < 0)
        index = 0;
    const int count = static_cast<int>(m_Controls.GetCount());
    for (; index < count; ++index) {
        CDSPFilterControl* pControl = m_Controls.getAt(index);
        if (pControl && pControl->m_uControlType == uType) {
            *pPosition = index + 1 + m_nFirstControlIndex;
            return pControl;
        }
    }
    *pPosition = count - 1;
    return nullptr;
}

CDSPFilterControl* CDSPFilter::getControlByID(int nControlID)
{
    const int count = static_cast<int>(m_Controls.GetCount());
    for (int i = 0; i < count; ++i) {
        CDSPFilterControl* pControl = m_Controls.getAt(i);
        if (pControl && static_cast<int>(pControl->m_uControlId) == nControlID)
            return pControl;
    }
    return nullptr;
}

int CDSPFilter::countControlsOfType(UINT uType)
{
    int found = 0;
    const int count = static_cast<int>(m_Controls.GetCount());
    for (int i = 0; i < count; ++i) {
        const CDSPFilterControl* pControl = m_Controls.getAt(i);
        if (pControl && pControl->m_uControlType == uType)
            ++found;
    }
    return found;
}

// --- Plug-in ------------------------------------------------------------------

void CDSPFilter::setPlugIn(CPlugIn* pPlugIn)
{
    if (pPlugIn != m_pPlugIn) {
        m_bPlugInFaulted.store(false, std::memory_order_release);
        m_PlugInFault.clear();
        m_bPlugInFaultClaimed.store(false, std::memory_order_release);
    }
    m_pPlugIn = pPlugIn;
    if (pPlugIn)
        m_sFilterName = pPlugIn->m_PlugInName ? pPlugIn->m_PlugInName : "";
}

void CDSPFilter::deletePlugIn()
{
    delete m_pPlugIn;
    setPlugIn(nullptr);
}

void CDSPFilter::recordPlugInFault(const char* pszEntry, const char* pszWhat, bool bStdException) noexcept
{
    // The first fault is the one the user is told of; the flag is published
    // after the record is whole.
    if (!m_bPlugInFaultClaimed.exchange(true, std::memory_order_acq_rel)) {
        m_PlugInFault.set(m_sFilterName.GetString(), pszEntry, pszWhat, bStdException);
        m_bPlugInFaulted.store(true, std::memory_order_release);
    }
    notifyPlugInFault(this);
}

// --- Preset text buffer ---------------------------------------------------------

bool CDSPFilter::readTextFile(CString sFileName)
{
    m_sPresetText.Empty();
    if (!isPlainFileName(sFileName))
        return false;

    CString path = joinPath(moduleDataFolder(), sFileName);
    if (!fileExistsAt(path)) {
        path = joinPath(getAppFolder(), sFileName);
        if (!fileExistsAt(path))
            return false;
    }

    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return false;
    try {
        CString line;
        while (file.ReadString(line))
            m_sPresetText += line + "\n";
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
    }
    return !m_sPresetText.IsEmpty();
}

bool CDSPFilter::writeTextFile(CString sFileName)
{
    if (!isPlainFileName(sFileName))
        return false;
    const CString path = joinPath(moduleDataFolder(), sFileName);

    const PresetTextScan scan = scanPresetText(m_sPresetText);
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return false;
    try {
        for (const CString& line : scan.lines)
            file.WriteString(line + "\n");
        // An empty remainder is no line: writing it would leave a blank line
        // that reads back as a line of its own.
        if (!scan.remainder.IsEmpty())
            file.WriteString(scan.remainder + "\n");
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return false;
    }
    return true;
}

CString CDSPFilter::getTextLine(int nLine)
{
    const PresetTextScan scan = scanPresetText(m_sPresetText);
    if (nLine >= 0 && nLine < static_cast<int>(scan.lines.size()))
        return scan.lines[static_cast<size_t>(nLine)];
    return scan.remainder;
}

bool CDSPFilter::setTextLine(int nLine, CString sText)
{
    std::vector<CString> lines = presetLines(m_sPresetText);
    const int count = static_cast<int>(lines.size());
    CString rebuilt;
    for (int i = 0; i < count; ++i)
        rebuilt += (i == nLine ? sText : lines[static_cast<size_t>(i)]) + "\n";
    if (nLine >= count)
        rebuilt += sText + "\n";
    m_sPresetText = rebuilt;
    return true;
}

int CDSPFilter::getTextLineCount()
{
    return static_cast<int>(presetLines(m_sPresetText).size());
}

// --- Dump file -------------------------------------------------------------------

bool CDSPFilter::saveDumpFile(CString sFileName)
{
    if (m_bDumpFileOpen)
        closeDumpFile();
    if (!isPlainFileName(sFileName))
        return false;
    const CString path = joinPath(moduleDataFolder(), sFileName);

    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(path.str()), ec)) {
        if (!std::filesystem::remove(std::filesystem::path(path.str()), ec) || ec) {
            AfxMessageBox("Failed saveDumpFile() 0");
            return false;
        }
    }
    m_bDumpFileOpen = m_DumpFile.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText) != FALSE;
    return m_bDumpFileOpen;
}

bool CDSPFilter::writeDumpLine(CString sText)
{
    if (m_bDumpFileOpen) {
        try {
            m_DumpFile.WriteString(sText + "\n");
        } catch (CException* e) {
            e->Delete();
        }
    }
    return true;
}

bool CDSPFilter::closeDumpFile()
{
    if (m_bDumpFileOpen) {
        m_bDumpFileOpen = false;
        try {
            m_DumpFile.Close();
        } catch (CException* e) {
            e->Delete();
            m_DumpFile.Abort();
        }
    }
    return true;
}
