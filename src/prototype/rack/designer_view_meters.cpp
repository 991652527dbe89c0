// The prototype view's meters: the CPU meter beside the LCD, the ten control
// meters that show a plug-in's meter variables (control ids 50-59) and the
// four input/output meters. They are windows of their own laid over
// invisible placeholders of form 171; the display tick feeds them new levels.
#include "prototype/view/designer_view.h"

#include "project/dsp_project.h"

#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"

namespace {

// One meter's creation settings.
struct MeterSettings {
    int nLEDs;
    bool bTwoColours;  // on and off colours given
    COLORREF crOn;
    COLORREF crOff;
    bool bPeakHold;
};

constexpr COLORREF kOrange = RGB(255, 165, 0), kDarkOrange = RGB(255, 140, 0);
constexpr COLORREF kLightGreen = RGB(144, 238, 144), kDarkGreen = RGB(0, 100, 0), kGreen = RGB(0, 128, 0);
constexpr COLORREF kLightBlue = RGB(173, 216, 230), kDarkBlue = RGB(0, 0, 139);

// In creation order: the CPU meter, control meters 1-10, input L/R, output L/R.
constexpr MeterSettings kMeterSettings[CDesignerView::kMeterTotal] = {
    {21, false, 0, 0, false},
    {20, true, kOrange, kDarkOrange, true},
    {20, true, kLightGreen, kDarkGreen, true},
    {20, true, kLightGreen, kDarkGreen, true},
    {20, true, kOrange, kDarkOrange, true},
    {20, true, kLightBlue, kDarkBlue, true},
    {20, true, kLightBlue, kDarkBlue, true},
    {20, true, kLightBlue, kDarkBlue, true},
    {20, true, kLightGreen, kGreen, true},
    {20, true, kLightGreen, kDarkGreen, true},
    {20, true, kLightGreen, kDarkGreen, true},
    {20, true, kLightGreen, kDarkGreen, true},
    {20, true, kLightGreen, kDarkGreen, true},
    {20, true, kLightGreen, kDarkGreen, true},
    {20, true, kLightGreen, kDarkGreen, true},
};

constexpr int kFirstControlMeter = 1;
constexpr int kControlMeterCount = 10;
constexpr int kFirstIOMeter = 11;
constexpr int kIOMeterCount = 4;
constexpr UINT kMeterWindowId = 1001;
constexpr int kIOPlaceholders[kIOMeterCount] = {IDC_INPUT_METER_L, IDC_INPUT_METER_R, IDC_OUTPUT_METER_L,
                                                IDC_OUTPUT_METER_R};

}  // namespace

int CDesignerView::meterPlaceholderAt(int nIndex)
{
    if (nIndex == 0)
        return IDC_CPU_METER;
    if (nIndex >= kFirstControlMeter && nIndex < kFirstControlMeter + kControlMeterCount)
        return velkari::rack::kMeterPlaceholderIds[nIndex - kFirstControlMeter];
    if (nIndex >= kFirstIOMeter && nIndex < kFirstIOMeter + kIOMeterCount)
        return kIOPlaceholders[nIndex - kFirstIOMeter];
    return 0;
}

CLEDMeter* CDesignerView::meterAt(int nIndex)
{
    if (nIndex == 0)
        return &m_CPUMeter;
    if (nIndex >= kFirstControlMeter && nIndex < kFirstControlMeter + kControlMeterCount)
        return &m_ControlMeter[nIndex - kFirstControlMeter];
    switch (nIndex - kFirstIOMeter) {
    case 0: return &m_InputMeterL;
    case 1: return &m_InputMeterR;
    case 2: return &m_OutputMeterL;
    case 3: return &m_OutputMeterR;
    default: return nullptr;
    }
}

void CDesignerView::createMeters()
{
    for (int i = kFirstControlMeter; i < kFirstIOMeter + kIOMeterCount; ++i)
        meterAt(i)->setLevel(0.0f);

    for (int i = 0; i < kMeterTotal; ++i) {
        const MeterSettings& settings = kMeterSettings[i];
        CLEDMeter& meter = *meterAt(i);
        meter.setNumLEDs(settings.nLEDs);
        if (settings.bTwoColours) {
            meter.setOnColor(settings.crOn);
            meter.setOffColor(settings.crOff);
        }
        if (!settings.bPeakHold)
            meter.setPeakHold(false);
        meter.setStandardColors(true);
        meter.setInverted(false);
        meter.setHorizontal(false);

        CWnd* pPlaceholder = GetDlgItem(meterPlaceholderAt(i));
        if (!pPlaceholder)
            break;
        CRect rc;
        pPlaceholder->GetWindowRect(&rc);
        ScreenToClient(&rc);
        if (!meter.GetSafeHwnd())
            meter.Create("STATIC", "", WS_CHILD | WS_VISIBLE, rc, this, kMeterWindowId);
        if (!meter.GetSafeHwnd())
            break;
        meter.SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER);
        meter.startRefreshTimer();
        meter.Invalidate(FALSE);
    }
}

void CDesignerView::layoutMeters()
{
    if (!m_ControlMeter[0].GetSafeHwnd())
        return;
    for (int i = 0; i < kMeterTotal; ++i) {
        CLEDMeter& meter = *meterAt(i);
        CWnd* pPlaceholder = GetDlgItem(meterPlaceholderAt(i));
        if (!meter.GetSafeHwnd() || !pPlaceholder)
            continue;
        CRect rc;
        pPlaceholder->GetWindowRect(&rc);
        ScreenToClient(&rc);
        meter.SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER);
        meter.requestRedraw(true, true);
    }
    if (m_CPUMeter.GetSafeHwnd())
        m_CPUMeter.Invalidate(FALSE);
}

void CDesignerView::clearAllMeters(bool bForce)
{
    if (bForce || m_bPlugInLoaded)
        for (CLEDMeter& meter : m_ControlMeter)
            meter.setLevel(0.0f);
    for (int i = kFirstIOMeter; i < kFirstIOMeter + kIOMeterCount; ++i)
        meterAt(i)->setLevel(0.0f);
    // A full redraw: the held peaks go with the levels.
    for (int i = kFirstControlMeter; i < kFirstIOMeter + kIOMeterCount; ++i)
        if (meterAt(i)->GetSafeHwnd())
            meterAt(i)->requestRedraw(true, true);
}

void CDesignerView::resetIOMeters()
{
    for (int i = kFirstIOMeter; i < kFirstIOMeter + kIOMeterCount; ++i)
        meterAt(i)->setLevel(0.0f);
    for (CLEDMeter* pMeter : {&m_InputMeterL, &m_InputMeterR})
        if (pMeter->GetSafeHwnd())
            pMeter->requestRedraw(true, true);
    for (int i = kFirstIOMeter; i < kFirstIOMeter + kIOMeterCount; ++i)
        if (meterAt(i)->GetSafeHwnd())
            meterAt(i)->Invalidate(FALSE);
}

void CDesignerView::updateMeters()
{
    if (CQuovinDoc* pDoc = getQuovinDoc()) {
        m_InputMeterL.setLevel(pDoc->getInputLevelL());
        m_InputMeterR.setLevel(pDoc->getInputLevelR());
        m_OutputMeterL.setLevel(pDoc->getOutputLevelL());
        m_OutputMeterR.setLevel(pDoc->getOutputLevelR());
        for (int i = kFirstIOMeter; i < kFirstIOMeter + kIOMeterCount; ++i)
            if (meterAt(i)->GetSafeHwnd())
                meterAt(i)->Invalidate(FALSE);
    }

    CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr;
    if (!pPlugIn)
        return;
    const CUIControlList& controls = pPlugIn->m_UIControlList;
    for (int n = 0; CUICtrl* pControl = controls.getAt(n); ++n) {
        if (pControl->uControlType != FILTER_CONTROL_LED_METER || !pControl->m_pCurrentMeterValue)
            continue;
        // Only a meter bound to this very variable is read: a meter still
        // bound to a module that has gone (no set-up since) is left alone.
        CLEDMeter* pMeter = meterForControlId(pControl->uControlId);
        if (pMeter && pMeter->GetSafeHwnd() && pMeter->m_pBoundLevel == pControl->m_pCurrentMeterValue)
            pMeter->readBoundLevel();
    }
}

void CDesignerView::setupMeterBank()
{
    const bool bModule = m_pModule != nullptr;
    if (!hasProject() && !bModule)
        return;

    for (int i = 0; i < kControlMeterCount; ++i) {
        CLEDMeter& meter = m_ControlMeter[i];
        if (CWnd* pLabel = GetDlgItem(velkari::rack::kMeterLabelIds[i]))
            pLabel->ShowWindow(SW_HIDE);
        if (meter.GetSafeHwnd())
            meter.ShowWindow(SW_HIDE);
        meter.setLevel(0.0f);
        meter.setColorScheme(0);
        meter.setInverted(false);
    }

    if (hasProject() && !bModule) {
        for (int i = 0; i < kControlMeterCount; ++i) {
            if (m_ControlMeter[i].GetSafeHwnd())
                m_ControlMeter[i].ShowWindow(SW_SHOW);
            if (CWnd* pLabel = GetDlgItem(velkari::rack::kMeterLabelIds[i])) {
                CString number;
                number.Format("%d", i + 1);
                pLabel->SetWindowText(number);
                pLabel->ShowWindow(SW_SHOW);
            }
        }
    }

    // A built-in module has no plug-in control records: its meters stay hidden.
    auto* pUserModule = dynamic_cast<CUserDSPFilter*>(m_pModule);
    for (UINT uId = velkari::rack::kFirstMeterControl; uId <= velkari::rack::kLastMeterControl; ++uId) {
        // With a module its plug-in's control; without one the open project's.
        CUICtrl* pControl = bModule ? (pUserModule ? pUserModule->findUICtrlByID(static_cast<int>(uId)) : nullptr)
                                    : (m_pProject ? m_pProject->getControlById(static_cast<int>(uId)) : nullptr);
        if (pControl)
            setupMeterForControl(uId, pControl);
    }
}

void CDesignerView::setupMeterForControl(UINT uControlId, CUICtrl* pControl)
{
    CLEDMeter* pMeter = meterForControlId(uControlId);
    if (!pControl || !pMeter)
        return;
    if (CWnd* pLabel = GetDlgItem(velkari::rack::meterLabelId(uControlId))) {
        pLabel->SetWindowText(CString(pControl->cControlName ? pControl->cControlName : ""));
        pLabel->ShowWindow(SW_SHOW);
    }
    bindMeterToControl(pMeter, pControl);
}

void CDesignerView::bindMeterToControl(CLEDMeter* pMeter, CUICtrl* pControl)
{
    if (!pMeter || !pControl)
        return;
    if (pMeter->GetSafeHwnd())
        pMeter->ShowWindow(SW_SHOW);
    pMeter->setLevel(1.0f);
    pMeter->setInverted(pControl->bUpsideDownMeter);
    pMeter->setColorScheme(static_cast<int>(pControl->uMeterColorScheme));
    pMeter->m_nDetectMode = static_cast<int>(pControl->uDetectorMode);
    pMeter->m_fAttackMs = pControl->fMeterAttack_ms;
    pMeter->m_fReleaseMs = pControl->fMeterRelease_ms;
    // An address that cannot be read whole is not bound (the meter then shows nothing).
    pMeter->m_pBoundLevel =
        CLEDMeter::isReadableLevelAddress(pControl->m_pCurrentMeterValue) ? pControl->m_pCurrentMeterValue : nullptr;
    pMeter->m_bUseMeter = pControl->bUseMeter;
    pMeter->m_bLogDetect = pControl->bLogMeter;
    pMeter->initDetector();
    if (pMeter->GetSafeHwnd())
        pMeter->Invalidate(FALSE);
}
