// The analyzer's impulse-response tools: the list of the "IR1024" folder,
// loading a ".sir" or WAV entry into the current module's tap arrays, the
// clipboard both ways ("Clip->h(n)", "h(n)->Clip"), "Save h(n)", "Import IR"
// (truncated to the 1024 taps, or whole as the long impulse response) and
// their three options. The ".sir" text is read by the engine's one parser and
// written by its one writer; the taps reach the module through its exchange.
#include "analyzer/ir/ir_import.h"
#include "analyzer/ir/ir_spectrum.h"
#include "analyzer/window/analyzer_dialog.h"
#include "app/quovin_doc.h"
#include "app/utilities.h"
#include "audio/engine/impulse_response_files.h"
#include "controls/clipboard_text.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/wait_cursor.h"
#include "project/shared_value.h"
#include "resources/dialogs/analyzer_dialog.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

constexpr int kTaps = STapTarget::kTaps;

CString folderEntry(const CString& folder, const CString& name)
{
    return toNativePath(joinPath(folder, name));
}

}  // namespace

CString CAnalyzerDialog::getIRFolderPath() const
{
    return m_pDoc ? m_pDoc->getIRFolderPath() : CString();
}

bool CAnalyzerDialog::isEngineBusy() const
{
    if (!m_pDoc)
        return true;
    const int mode = m_pDoc->getTransportMode();
    return mode == CQuovinDoc::kModePlaying || mode == CQuovinDoc::kModeSoundCardInput;
}

// ---- the list ----------------------------------------------------------------------------

void CAnalyzerDialog::fillIRFileList()
{
    if (!m_IRFileList.GetSafeHwnd())
        return;
    // 1
    m_IRFileList.ResetContent();
    if (!m_pDoc)
        return;
    const CString folder = getIRFolderPath();
    if (std::unique_ptr<CStringArray> pSir{m_pDoc->listImpulseResponseFiles(false)})
        for (INT_PTR i = 0; i < pSir->GetSize(); ++i)
            m_IRFileList.AddString(pSir->GetAt(i));
    // 2: a WAV file without a ".sir" of its name, short enough to load whole.
    if (std::unique_ptr<CStringArray> pWav{m_pDoc->listWaveFiles()})
        for (INT_PTR i = 0; i < pWav->GetSize(); ++i) {
            const CString name = pWav->GetAt(i);
            CString sirName = name;
            sirName.Replace(".wav", ".sir");
            if (m_IRFileList.GetCount() > 0 && m_IRFileList.FindString(-1, sirName) >= 0)
                continue;
            const int frames = CImpulseResponseImport::waveFrames(folderEntry(folder, name));
            if (frames >= 0 && frames <= kTaps)
                m_IRFileList.AddString(name);
        }
    for (int i = 0; i < m_IRFileList.GetCount(); ++i)
        m_IRFileList.SetItemData(i, m_bIRLoadEnabled ? 1 : 0);
    // 3
    CClientDC dc(&m_IRFileList);
    CFont* pOldFont = dc.SelectObject(m_IRFileList.GetFont());
    int widest = 0;
    for (int i = 0; i < m_IRFileList.GetCount(); ++i) {
        CString text;
        m_IRFileList.GetText(i, text);
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
    }
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(pOldFont);
    m_IRFileList.SetHorizontalExtent(widest + static_cast<int>(metrics.tmAveCharWidth));
}

void CAnalyzerDialog::showIRLoadControls(bool bShow)
{
    showIRImportButtons(bShow);
    m_bIRLoadEnabled = bShow;
    if (!m_IRFileList.GetSafeHwnd())
        return;
    for (int i = 0; i < m_IRFileList.GetCount(); ++i)
        m_IRFileList.SetItemData(i, bShow ? 1 : 0);
    SetDlgItemText(IDC_AN_IR_LIST_LABEL, bShow ? kIRListLoadableLabel : kIRListLabel);
    m_IRFileList.Invalidate();
    m_IRFileList.SetFocus();
}

void CAnalyzerDialog::enableIRTruncateOption(bool bEnable)
{
    if (CWnd* pItem = GetDlgItem(IDC_AN_TRUNCATE_IRS))
        pItem->EnableWindow(bEnable ? TRUE : FALSE);
}

// ---- loading ---------------------------------------------------------------------------------

void CAnalyzerDialog::OnIRListDblClk()
{
    if (!tapTarget().exists())
        return;
    CWaitCursor wait;
    loadSelectedIR();
}

bool CAnalyzerDialog::loadSelectedIR()
{
    // 1
    if (m_IRFileList.GetCount() <= 0) {
        AfxMessageBox("No IRs found. Place IRs in the IR1024 folder");
        return false;
    }
    const int sel = m_IRFileList.GetCurSel();
    if (sel < 0) {
        AfxMessageBox("Select an Impulse Response File from the list.");
        return false;
    }
    CString name;
    m_IRFileList.GetText(sel, name);
    const CString path = folderEntry(getIRFolderPath(), name);
    bool bLoaded = false;
    if (name.Find(".wav") >= 0) {
        // 2
        bLoaded = loadIRFromWaveFile(path);
    } else {
        // 3
        if (name.Find('.') < 0) {
            AfxMessageBox("No File Extension");
            return false;
        }
        CString text;
        bLoaded = CImpulseResponseFiles::readJoinedText(path, text) && parseSIRText(text, false);
    }
    // 4
    m_bIRLoaded = bLoaded;
    if (bLoaded && !m_bDUTMode)
        OnFrequency();
    return bLoaded;
}

bool CAnalyzerDialog::loadIRFromWaveFile(const CString& path)
{
    if (!m_pDoc)
        return false;
    // The whole file as ".sir" text (also on the clipboard); an unreadable
    // file gives an empty text, which the parse refuses with its message.
    const CString text = m_pDoc->m_Engine.impulseResponses().saveImpulseResponse1024(path, false, false);
    return parseSIRText(text, true);
}

SIRSpectrum CAnalyzerDialog::showIRSpectrum(const float* pLeft, const float* pRight)
{
    const SIRSpectrum spectrum = ::computeIRSpectrum(pLeft, pRight, m_nSampleRate);
    for (int c = 0; c < 2; ++c)
        setPeakReadout(c, spectrum.scale[c].maxDB, spectrum.peakHz[c], spectrum.dcDB[c]);
    showMaxReadouts(true);
    return spectrum;
}

double CAnalyzerDialog::autoscaleImport()
{
    const double scale = autoscaleFactor(showIRSpectrum(m_pImportLeft.get(), m_pImportRight.get()));
    for (int i = 0; i < kTaps; ++i) {
        m_pImportLeft[i] = static_cast<float>(m_pImportLeft[i] * scale);
        m_pImportRight[i] = static_cast<float>(m_pImportRight[i] * scale);
    }
    return scale;
}

bool CAnalyzerDialog::computeIRSpectrum(float& fMinDB, float& fMaxDB, const float* pLeft, const float* pRight)
{
    if (!pLeft || !pRight)
        return false;
    const SIRSpectrum spectrum = showIRSpectrum(pLeft, pRight);
    fMinDB = static_cast<float>(spectrum.minDB);
    fMaxDB = static_cast<float>(spectrum.maxDB);
    return true;
}

bool CAnalyzerDialog::parseSIRText(const CString& text, bool bAllowAutoscale)
{
    const STapTarget target = tapTarget();
    if (!target.exists() || !m_pImportLeft)
        return false;
    if (!CImpulseResponseFiles::parseImpulseResponse(text, m_pImportLeft.get(), m_pImportRight.get())) {
        AfxMessageBox("Not a Velkari Impulse Response!");
        return false;
    }
    if (bAllowAutoscale && m_bAutoscaleImports)
        autoscaleImport();
    return target.write(m_pImportLeft.get(), m_pImportRight.get(), kTaps);
}

// ---- clipboard and save -------------------------------------------------------------------

void CAnalyzerDialog::OnClipToHn()
{
    if (isEngineBusy())
        return;
    parseSIRText(getTextFromClipboard(), false);
    OnImpulse();
}

bool CAnalyzerDialog::buildHnText(CString& text)
{
    // 1
    if (!m_pDoc || !m_pDoc->measureImpulseResponse(false, m_nSampleRate))
        return false;
    // 2: the measured response, or the taps of a design target.
    std::vector<float> left(kTaps), right(kTaps);
    const STapTarget target = tapTarget();
    if (m_bFIRToolsMode && target.exists()) {
        for (int i = 0; i < kTaps; ++i) {
            left[static_cast<size_t>(i)] = loadShared(&target.pLeft[i]);
            right[static_cast<size_t>(i)] = loadShared(&target.pRight[i]);
        }
    } else {
        const float* pResult = m_pDoc->m_Engine.measurement().getImpulseResponse();
        for (int i = 0; i < kTaps; ++i) {
            left[static_cast<size_t>(i)] = pResult[2 * i];
            right[static_cast<size_t>(i)] = pResult[2 * i + 1];
        }
    }
    // 3
    const int nIRLength = m_bFIRToolsMode && target.pLength ? loadShared(target.pLength) : kTaps;
    text = CImpulseResponseFiles::impulseResponseText(left.data(), right.data(), kTaps, nIRLength,
                                                      CImpulseResponseFiles::kAnalyzerDecimals);
    return true;
}

void CAnalyzerDialog::OnHnToClip()
{
    if (isEngineBusy())
        return;
    CWaitCursor wait;
    CString text;
    if (!buildHnText(text))
        return;
    copyTextToClipboard(text);
    if (!m_bSavingHn)
        AfxMessageBox("Impulse has been copied to the Clipboard!");
}

void CAnalyzerDialog::OnSaveHn()
{
    if (isEngineBusy())
        return;
    // The file gets the text built here, whatever the clipboard holds.
    m_bSavingHn = true;
    CString text;
    const bool bBuilt = buildHnText(text);
    m_bSavingHn = false;
    if (!bBuilt)
        return;
    const CString folder = getIRFolderPath();
    CFileDialog dialog(FALSE, "*.sir", "impulse", 0, "SIR Files (*.sir)|*.sir||", this);
    dialog.m_ofn.lpstrInitialDir = folder.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (path.Find(".sir") < 0) {
        AfxMessageBox("Not a .SIR file.");
        return;
    }
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(path.GetString()), ec) &&
        AfxMessageBox(path + " already exists.\n\nReplace it?", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The text, then its WAV twin beside it.
    m_pDoc->m_Engine.impulseResponses().saveImpulseResponseText(path, text, m_pDoc->m_nSampleRate);
    fillIRFileList();
}

// ---- import ----------------------------------------------------------------------------------

void CAnalyzerDialog::OnImportIR()
{
    const CString folder = getIRFolderPath();
    CFileDialog dialog(TRUE, "*.wav", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "Wave Files (*.wav)|*.wav||",
                       this);
    dialog.m_ofn.lpstrInitialDir = folder.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    importIRFile(dialog.GetPathName(), m_bTruncateIRs);
}

bool CAnalyzerDialog::importIRFile(const CString& path, bool bTruncate)
{
    // 1, 3: the whole file as the long impulse response; the taps stay.
    if (!bTruncate) {
        std::vector<double> left, right;
        if (!CImpulseResponseImport::importWhole(path, left, right))
            return false;
        m_LongIRLeft = std::move(left);
        m_LongIRRight = std::move(right);
        m_nLongIRLength = static_cast<int>(m_LongIRLeft.size());
        m_bLongIRLoaded = true;
        showIRLoadControls(true);
        if (!m_bDUTMode)
            OnFrequency();
        return true;
    }
    // 2: the first 1024 frames into the taps.
    const STapTarget target = tapTarget();
    if (!target.exists() || !m_pImportLeft ||
        !CImpulseResponseImport::importTruncated(path, false, m_nSampleRate, m_pImportLeft.get(), m_pImportRight.get()))
        return false;
    m_LongIRLeft.clear();
    m_LongIRRight.clear();
    m_nLongIRLength = 0;
    m_bLongIRLoaded = false;
    if (m_bAutoscaleImports)
        autoscaleImport();
    target.write(m_pImportLeft.get(), m_pImportRight.get(), kTaps);
    if (!m_bDUTMode)
        OnFrequency();
    if (m_bAutosaveTruncated && m_pDoc) {
        CWaitCursor wait;
        m_pDoc->m_Engine.impulseResponses().saveImpulseResponse(path, true, m_pImportLeft.get(), m_pImportRight.get(),
                                                                kTaps);
    }
    fillIRFileList();
    showIRLoadControls(true);
    return true;
}

// ---- options ---------------------------------------------------------------------------------

void CAnalyzerDialog::OnTruncateIRs()
{
    m_bTruncateIRs = isChecked(IDC_AN_TRUNCATE_IRS);
}

void CAnalyzerDialog::OnAutosaveTruncated()
{
    m_bAutosaveTruncated = isChecked(IDC_AN_AUTOSAVE_TRUNCATED);
}

void CAnalyzerDialog::OnAutoscaleImports()
{
    m_bAutoscaleImports = isChecked(IDC_AN_AUTOSCALE_IMPORTS);
}
