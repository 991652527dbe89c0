// CDesignerView: the rack's value text and scaling, and the two directions
// of a user's change on a slider slot (the trackbar moved, a value typed into
// the value box) with the two gain trackbars.
#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"  // the host message codes
#include "audio/plugin/pluginconstants.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "project/dsp_filter_control.h"
#include "prototype/rack/control_value_text.h"
#include "prototype/rack/rack_ids.h"
#include "prototype/view/designer_view.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

CString CDesignerView::formatControlValue(CUICtrl* pCtrl)
{
    return pCtrl ? velkari::rack::formatControlValue(*pCtrl) : CString("unknwn");
}

void CDesignerView::setControlValueFromPosition(CUICtrl* pCtrl, float fFraction)
{
    if (pCtrl)
        velkari::rack::setControlValueFromPosition(*pCtrl, fFraction);
}

float CDesignerView::normalizedToControlValue(float fLo, float fHi, float fFraction, UINT uDataType,
                                              const CString& sEnumeratedList, bool bLogTaper, bool bExpTaper)
{
    return velkari::rack::normalizedToControlValue(fLo, fHi, fFraction, uDataType, sEnumeratedList, bLogTaper,
                                                   bExpTaper);
}

// ---- slider and value-box synchronisation ----------------------------------------

namespace {

constexpr int kGainSliderRange = 256;

// The position a scroll code stands for: the trackbar's own position for the
// line and page codes, the ends for TB_TOP and TB_BOTTOM, the message's
// position otherwise. Nothing for TB_ENDTRACK, which moves nothing.
std::optional<int> scrollPosition(UINT nSBCode, UINT nPos, CWnd* pTrackbar, int nTop, int nBottom)
{
    switch (nSBCode) {
    case TB_LINEUP:
    case TB_LINEDOWN:
    case TB_PAGEUP:
    case TB_PAGEDOWN:
        return static_cast<int>(pTrackbar->SendMessage(TBM_GETPOS));
    case TB_TOP:
        return nTop;
    case TB_BOTTOM:
        return nBottom;
    case TB_ENDTRACK:
        return std::nullopt;
    default:
        // The message map hands the position over sign-extended from 16 bits.
        return static_cast<int>(nPos);
    }
}

}  // namespace

float CDesignerView::gainFromSliderPosition(int nPosition)
{
    const int position = std::clamp(nPosition, 0, kGainSliderRange);
    return static_cast<float>(static_cast<float>((kGainSliderRange - position) / 256.0) * 72.0 - 60.0);
}

void CDesignerView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    onRackSliderScroll(nSBCode, nPos, pScrollBar);
    CTabFormView::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CDesignerView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // No rack slot is horizontal; the analyzer's response graph would be refreshed here.
    CTabFormView::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CDesignerView::onRackSliderScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The message map hands the trackbar over as the window of the notification.
    CWnd* pTrackbar = reinterpret_cast<CWnd*>(pScrollBar);
    const HWND hTrackbar = pTrackbar ? pTrackbar->GetSafeHwnd() : nullptr;
    if (!hTrackbar || !IsChild(pTrackbar))
        return;

    // The gains: the audio engine takes them as linear factors at its next buffer.
    struct Gain {
        cqzSliderCtrl& slider;
        float& dB;
        std::atomic<float>* pLinear;
    };
    CQuovinDoc* pDoc = getQuovinDoc();
    const Gain gains[] = {{m_InputGainSlider, m_fInputGain_dB, pDoc ? &pDoc->m_Engine.m_fInputGain : nullptr},
                          {m_OutputGainSlider, m_fOutputGain_dB, pDoc ? &pDoc->m_Engine.m_fOutputGain : nullptr}};
    for (const Gain& gain : gains) {
        if (gain.slider.GetSafeHwnd() != hTrackbar)
            continue;
        const std::optional<int> position = scrollPosition(nSBCode, nPos, pTrackbar, 0, kGainSliderRange);
        if (!position)
            return;
        gain.dB = gainFromSliderPosition(*position);
        if (gain.pLinear)
            gain.pLinear->store(std::pow(10.0f, gain.dB / 20.0f), std::memory_order_relaxed);
        return;
    }

    // A slot's trackbar: its control takes the inverted position (the top
    // of the trackbar is the control's maximum), the module writes the
    // plug-in's variable and tells the plug-in once.
    for (int i = 0; i < static_cast<int>(m_SliderBindings.GetCount()); ++i) {
        CDSPSliderCtrl* pBinding = m_SliderBindings.getAt(i);
        if (!pBinding || !pBinding->m_pControl)
            continue;
        const CWnd* pSlotSlider = GetDlgItem(pBinding->m_nSliderId);
        if (!pSlotSlider || pSlotSlider->GetSafeHwnd() != hTrackbar)
            continue;
        const CDSPFilterControl& control = *pBinding->m_pControl;
        const std::optional<int> position =
            scrollPosition(nSBCode, nPos, pTrackbar, control.m_nMinPos, control.m_nMaxPos);
        if (!position)
            return;
        pBinding->m_nNewPos = control.m_nMaxPos + control.m_nMinPos - *position;
        pBinding->onControlChange(this, pBinding->m_nSliderId);
        onRackValueChanged();
        // The template GUI over the plug-in shows the new value too.
        m_CustomGUILink.postRefresh();
    }
}

void CDesignerView::onSlotEditKillFocus(int nEditId)
{
    CDSPSliderCtrl* pBinding = findVertSliderByEditId(nEditId);
    if (!pBinding || !pBinding->m_pControl)
        return;
    // Leaving a box whose text the user did not change writes nothing: the
    // text shown is the value rounded for display, and reading it back would
    // change the variable (and tell the plug-in) without any edit.
    CString text;
    if (CWnd* pBox = GetDlgItem(nEditId))
        pBox->GetWindowText(text);
    if (pBinding->m_pControl->m_uDataType == DSP_DATA_UINT || text == pBinding->getValueTextWithUnits())
        return;
    commitSlotEdit(*pBinding, nEditId);
}

void CDesignerView::onRackEditCommitted(int nEditId)
{
    if (CDSPSliderCtrl* pBinding = findVertSliderByEditId(nEditId))
        commitSlotEdit(*pBinding, nEditId);
    int nNextId = 0;
    if (findNextSlotEditId(nEditId, &nNextId))
        PostMessage(WM_VIEW_FOCUS_VALUE_BOX, 0, nNextId);
}

void CDesignerView::commitSlotEdit(CDSPSliderCtrl& binding, int nEditId)
{
    // An enumerated control's box is read-only and shows a name, which is no
    // number: nothing to commit.
    if (binding.m_pControl && binding.m_pControl->m_uDataType == DSP_DATA_UINT)
        return;
    if (CWnd* pBox = GetDlgItem(nEditId))
        pBox->GetWindowText(binding.m_sEditText);
    binding.onControlChange(this, nEditId);
    onRackValueChanged();
}

bool CDesignerView::findNextSlotEditId(int nEditId, int* pNextId) const
{
    const int count = static_cast<int>(m_SliderBindings.GetCount());
    for (int i = 0; i < count; ++i) {
        const CDSPSliderCtrl* pBinding = m_SliderBindings.getAt(i);
        if (!pBinding || pBinding->m_nEditId != nEditId)
            continue;
        const CDSPSliderCtrl* pNext = m_SliderBindings.getAt((i + 1) % count);
        if (!pNext)
            return false;
        if (pNextId)
            *pNextId = pNext->m_nEditId;
        return true;
    }
    return false;
}

bool CDesignerView::onRackValueChanged()
{
    m_BlockDiagramDlg.updateValues();
    // The response on show in the analyzer is measured again.
    m_Analyzer.refreshResponseGraph();
    refreshCustomGUI();
    return true;
}

int CDesignerView::refreshCustomGUI()
{
    m_VSTGUIEditorProxy.updateControlsFromPlugin();
    return sendHostMessage(HOST_MSG_PRESET_APPLIED);
}

CWnd* CDesignerView::getSliderWindow(int nSlot)
{
    if (nSlot < 0 || nSlot >= kSlotCount)
        return nullptr;
    return GetDlgItem(slotSliderId(static_cast<UINT>(nSlot)));
}

bool CDesignerView::refreshRackBindings()
{
    // Each binding redrawn from its control, its slot shown by the control's flag.
    showBoundSlots();
    return true;
}

void CDesignerView::showPlugInControlOnRack(int nIndex)
{
    CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr;
    const CUICtrl* pCtrl = pPlugIn ? pPlugIn->m_UIControlList.getAt(nIndex) : nullptr;
    if (!pCtrl || !GetSafeHwnd())
        return;
    const int nId = static_cast<int>(pCtrl->uControlId);
    onPlugInSliderUpdate(nId);
    if (velkari::rack::comboBoxId(pCtrl->uControlId) || velkari::rack::joystickListComboId(pCtrl->uControlId))
        syncListSelectionsFromVariables();
    if (findAlphaWheelControlIndex(m_nAlphaWheelPos) == nIndex)
        showAlphaWheelControl(m_nAlphaWheelPos, countAlphaWheelControls());
}

void CDesignerView::onPlugInSliderUpdate(LPARAM lControlId)
{
    // The id comes from the plug-in: a bank's or a switch's shows its
    // variable; otherwise only a rack slot's id can name a binding.
    if (lControlId >= static_cast<LPARAM>(velkari::rack::kFirstBankControl) &&
        lControlId <= static_cast<LPARAM>(velkari::rack::kLastSwitchControl)) {
        showRackButtonVariable(static_cast<UINT>(lControlId));
        return;
    }
    if (lControlId < 0 || lControlId >= kSlotCount)
        return;
    if (CDSPSliderCtrl* pBinding = findSliderBindingByControlId(static_cast<int>(lControlId)))
        pBinding->refreshFromVariable(this);
}
