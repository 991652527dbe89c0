// CDesignerView: the LCD alpha wheel. The attached plug-in's controls whose
// first flux-capacitor element is 1 live on the LCD, each at the wheel
// position its second element gives; the wheel knob selects one, the LCD
// shows its name, value, units and place in the list, and the value knob is
// set to its value.
#include "prototype/view/designer_view.h"

#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "prototype/rack/control_value_text.h"

namespace {

bool isWheelControl(const CUICtrl& ctrl) { return ctrl.uFluxCapControl[0] == 1; }

}  // namespace

int CDesignerView::countAlphaWheelControls() const
{
    const CUIControlList* pList = getPlugInControlList();
    int count = 0;
    for (int n = 0; pList && pList->getAt(n); ++n)
        if (isWheelControl(*pList->getAt(n)))
            ++count;
    return count;
}

int CDesignerView::findAlphaWheelControlIndex(int nPosition) const
{
    const CUIControlList* pList = getPlugInControlList();
    for (int n = 0; pList && pList->getAt(n); ++n) {
        const CUICtrl& ctrl = *pList->getAt(n);
        if (isWheelControl(ctrl) && static_cast<int>(ctrl.uFluxCapControl[1]) == nPosition)
            return n;
    }
    return -1;
}

CUICtrl* CDesignerView::findAlphaWheelControl(int nPosition) const
{
    const int index = findAlphaWheelControlIndex(nPosition);
    const CUIControlList* pList = getPlugInControlList();
    return index >= 0 && pList ? pList->getAt(index) : nullptr;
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
