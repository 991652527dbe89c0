// CDesignerView: the LCD alpha wheel. The attached plug-in's controls whose
// first flux-capacitor element is 1 live on the LCD, each at the wheel
// position its second element gives; the wheel knob selects one, the LCD
// shows its name, value, units and place in the list, and the value knob is
// set to its value. Turning the value knob writes the selected control's
// variable and tells the plug-in.
#include "prototype/view/designer_view.h"

#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/debug_output.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "prototype/rack/control_value_text.h"

#include <algorithm>

int CDesignerView::countAlphaWheelControls() const { return CCodeCentralServices::countAlphaWheelControls(m_pModule); }

int CDesignerView::findAlphaWheelControlIndex(int nPosition) const
{
    return nPosition < 0 ? -1
                         : CCodeCentralServices::findAlphaWheelControlIndex(m_pModule, static_cast<UINT>(nPosition));
}

CUICtrl* CDesignerView::findAlphaWheelControl(int nPosition) const
{
    return nPosition < 0 ? nullptr : CCodeCentralServices::findAlphaWheelControl(m_pModule, static_cast<UINT>(nPosition));
}

CString CDesignerView::alphaWheelValueLine(const CUICtrl& ctrl)
{
    CString value = velkari::rack::formatControlValue(ctrl);
    if (ctrl.uUserDataType == UINTData)
        value.Replace("_", " ");
    CString units = getUnitsPart(ctrl.cControlUnits);
    units.Trim();
    return value + " " + units;
}

void CDesignerView::showAlphaWheelControl(int nPosition, int nCount)
{
    CUICtrl* pCtrl = findAlphaWheelControl(nPosition);
    if (!pCtrl)
        return;
    const CString name = pCtrl->cControlName ? CString(pCtrl->cControlName) : CString();
    CString place;
    place.Format("%d/%d", nPosition + 1, nCount);
    const int width = m_LCD.GetCharsPerLine();
    while (place.GetLength() < width)
        place = " " + place;
    m_LCD.SetLineText(0, name);
    m_LCD.SetLineText(1, "");
    m_LCD.SetLineText(2, alphaWheelValueLine(*pCtrl));
    m_LCD.SetLineText(3, place);
    m_LCD.Redraw();
    m_LCDValueKnob.m_nControlIndex = findAlphaWheelControlIndex(nPosition);
    if (m_LCDValueKnob.GetSafeHwnd())
        m_LCDValueKnob.setNormalizedValue(velkari::rack::getControlNormalizedValue(*pCtrl), false, false, false);
}

void CDesignerView::initAlphaWheelLCD()
{
    if (!m_pModule)
        return;
    if (!m_pModule->getPlugIn()) {
        resetLCDText();
        return;
    }
    const int count = countAlphaWheelControls();
    if (count <= 0) {
        resetLCDText();
        showLCDMessage("---", false);
        return;
    }
    m_AlphaWheel.m_nControlIndex = findAlphaWheelControlIndex(0);
    m_nAlphaWheelPos = 0;
    if (m_AlphaWheel.GetSafeHwnd())
        m_AlphaWheel.SendMessage(TBM_SETPOS, TRUE, 0);
    showAlphaWheelControl(0, count);
}

void CDesignerView::stepAlphaWheel(int /*nKnobIndex*/, int nSteps)
{
    if (!m_pModule || !m_pModule->getPlugIn())
        return;
    const int count = countAlphaWheelControls();
    if (count < 1)
        return;
    m_nAlphaWheelPos = std::clamp(m_nAlphaWheelPos + nSteps, 0, count - 1);
    m_AlphaWheel.m_nControlIndex = findAlphaWheelControlIndex(m_nAlphaWheelPos);
    showAlphaWheelControl(m_nAlphaWheelPos, count);
    CString trace;
    trace.Format("m_nAlphaWheelPos at end = %d\n", m_nAlphaWheelPos);
    OutputDebugString(trace);
}

int CDesignerView::setAlphaWheelControlValue(int nKnobIndex, float fFraction, bool /*bNotify*/)
{
    if (nKnobIndex < 0 || !moduleWrapsPlugIn())
        return 0;
    CUICtrl* pCtrl = m_pModule->getPlugIn()->m_UIControlList.getAt(m_LCDValueKnob.m_nControlIndex);
    if (!pCtrl)
        return 0;
    setControlValueFromPosition(pCtrl, fFraction);
    tellPlugIn(static_cast<int>(pCtrl->uControlId));
    m_LCD.SetLineText(2, alphaWheelValueLine(*pCtrl));
    m_LCD.Redraw();
    // The rack's slots are not refreshed: no slot shows an LCD control.
    return 0;
}

void CDesignerView::OnAlphaWheelSpin(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    if (moduleWrapsPlugIn())
        *pResult = 0;
}
