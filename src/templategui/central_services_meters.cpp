// The meter panel of the template (ten LED meters bound to the controls
// with ids 50 to 59) and the lookups of a text label or a meter by point.
#include "templategui/central_services.h"

#include "audio/plugin/plugin.h"
#include "controls/led_meter.h"
#include "controls/transparent_static.h"
#include "templategui/group_windows.h"
#include "templategui/slot_mapping.h"

namespace {

using velkari::templategui::windowExists;
using velkari::templategui::windowRectIn;

constexpr UINT kMeterWindowId = 1001;
constexpr int kTemplateMeterLEDs = 20;

using velkari::templategui::forEachGroup;

}  // namespace

void CGUICentralServices::buildMeterPanel(CWnd* pOwner)
{
    if (!windowExists(pOwner))
        return;
    int unbound = 0;
    forEachGroup(m_Meters, [&](CGUIControlGroup& g, int i) {
        CLEDMeter* meter = g.m_pMeter;
        CTransparentStatic* label = g.m_pMeterLabel;
        if (!meter)
            return;
        meter->setStandardColors(true);
        if (label)
            label->setFontHeight(g.m_nFontHeight);
        meter->setNumLEDs(kTemplateMeterLEDs);
        meter->setLevel(0.0f);
        CWnd* place = pOwner->GetDlgItem(g.m_nMeterID);
        const CRect rc = place ? windowRectIn(place, pOwner) : CRect();
        if (!windowExists(meter))
            meter->CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, rc, pOwner, kMeterWindowId);
        if (!windowExists(meter))
            return;
        meter->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        if (!g.m_pMeterRect)
            g.m_pMeterRect = new CRect(rc);
        meter->startRefreshTimer();
        meter->requestRedraw(true, true);
        meter->ShowWindow(SW_HIDE);
        if (windowExists(label))
            label->ShowWindow(SW_HIDE);

        const CUICtrl* bound = i < static_cast<int>(m_MeterControls.size()) ? m_MeterControls[i] : nullptr;
        if (bound) {
            meter->setInverted(bound->bUpsideDownMeter);
            meter->setColorScheme(static_cast<int>(bound->uMeterColorScheme));
            meter->m_nDetectMode = static_cast<int>(bound->uDetectorMode);
            meter->m_fAttackMs = bound->fMeterAttack_ms;
            meter->m_fReleaseMs = bound->fMeterRelease_ms;
            meter->m_pBoundLevel = bound->m_pCurrentMeterValue;
            meter->m_bLogDetect = bound->bLogMeter;
            meter->initDetector();
            if (label) {
                label->setFontHeight(bound->uControlTheme[21] == 0
                                         ? g.m_nFontHeight
                                         : velkari::templategui::labelHeightOfWord(bound->uControlTheme[21]));
                if (windowExists(label))
                    label->SetWindowText(bound->cControlName ? bound->cControlName : "");
            }
            g.moveMeterGroup(static_cast<int>(bound->uControlTheme[23]), static_cast<int>(bound->uControlTheme[24]),
                             pOwner, false);
            g.m_bVisible = bound->uControlTheme[22] == 1;
            if (g.m_bVisible) {
                meter->ShowWindow(SW_SHOW);
                if (windowExists(label))
                    label->ShowWindow(SW_SHOW);
            }
        } else {
            meter->setColorScheme(0);
            meter->m_pBoundLevel = nullptr;
            if (windowExists(label)) {
                CString text;
                text.Format("%d", unbound);
                label->SetWindowText(text);
            }
            ++unbound;
            g.m_bVisible = false;
        }
    });
}

void CGUICentralServices::repaintMeters()
{
    forEachGroup(m_Meters, [&](CGUIControlGroup& g, int) {
        if (windowExists(g.m_pMeter)) {
            g.m_pMeter->requestRedraw(true, true);
            g.m_pMeter->Invalidate(FALSE);
        }
    });
}

void CGUICentralServices::refreshMeters()
{
    forEachGroup(m_Meters, [&](CGUIControlGroup& g, int) {
        if (windowExists(g.m_pMeter) && g.m_pMeter->m_pBoundLevel)
            g.m_pMeter->readBoundLevel();
    });
}

bool CGUICentralServices::hitTestTextLabel(int x, int y, int* pIndex) const
{
    if (pIndex)
        *pIndex = -1;
    const int count = static_cast<int>(m_TextLabels.GetCount());
    // The last label group carries the GUI's font, never a label.
    for (int k = 0; k + 1 < count; ++k) {
        const CGUIControlGroup* g = m_TextLabels.getAt(k);
        if (!g || !g->m_bVisible || !windowExists(g->m_pLabel))
            continue;
        if (windowRectIn(g->m_pLabel, m_pOwner).PtInRect(CPoint(x, y))) {
            if (pIndex)
                *pIndex = k;
            return true;
        }
    }
    return false;
}

bool CGUICentralServices::hitTestMeter(int x, int y, int* pIndex) const
{
    if (pIndex)
        *pIndex = -1;
    bool found = false;
    forEachGroup(m_Meters, [&](CGUIControlGroup& g, int i) {
        if (found || !g.m_bVisible || !g.m_pMeterRect || !g.m_pMeterRect->PtInRect(CPoint(x, y)))
            return;
        found = true;
        if (pIndex)
            *pIndex = i;
    });
    return found;
}
