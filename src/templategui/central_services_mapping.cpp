// Mapping the project's controls onto the template's slots in design mode: a
// right click on a knob group, the alpha wheel knob, the LCD knob, a bank or
// an assignable button opens that slot's set-up; a confirmed set-up writes
// the choice into the project's control records and GUI words, and the
// template is bound and laid out again. The LCD menu records live here too.
#include "templategui/central_services.h"

#include "audio/plugin/plugin.h"
#include "audio/plugin/pluginconstants.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "templategui/group_windows.h"
#include "templategui/menu_records.h"
#include "templategui/slot_mapping.h"

namespace tg = velkari::templategui;

namespace {

using tg::forEachGroup;

}  // namespace

// ---------------------------------------------------------------------------
// Right clicks

void CGUICentralServices::onKnobGroupRightClick(int nRow, int nColumn, int /*nControlIndex*/, bool bAlphaWheel,
                                                bool bLcdKnob, int nLcdNumber, cqzVMRotaryFaderCtrl* pKnob)
{
    if (!m_bDesignMode || !m_pPlugIn)
        return;
    if (bLcdKnob) {
        if (findAlphaWheel(nLcdNumber))
            setupLcdKnob();
        return;
    }
    if (bAlphaWheel) {
        setupAlphaWheelKnob();
        return;
    }
    CGUIControlGroup* group = nullptr;
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g) {
        if (!group && pKnob && g.m_pKnob == pKnob)
            group = &g;
    });
    if (!group)
        return;
    CUICtrl* current = nullptr;
    const int slot = pKnob->m_nControlIndex;
    if (nRow >= 0 && nColumn >= 0 && slot >= 0 && slot < static_cast<int>(m_KnobSlots.size()))
        current = m_KnobSlots[slot];
    setupKnobGroup(nRow, nColumn, current, group);
}

bool CGUICentralServices::onButtonRightClick(CWnd* pControl)
{
    if (!m_bDesignMode || !m_pPlugIn || !pControl)
        return false;
    int bank = -1;
    if (findBankOfButton(pControl, &bank)) {
        setupButtonBank(bank, m_ButtonBankControls[bank]);
        return true;
    }
    if (CGUIControlGroup* g = assignableGroupOf(pControl)) {
        for (int j = 0; j < 3; ++j)
            if (g->m_pAssignButton[j] && g->m_pAssignButton[j]->GetSafeHwnd() == pControl->GetSafeHwnd()) {
                setupAssignableButton(j + 1);
                return true;
            }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Menu records

bool CGUICentralServices::removeMenuControl(int nLcdNumber, int nSlot)
{
    return m_pPlugIn && tg::removeMenuRecord(m_pPlugIn->m_UIControlList, nLcdNumber, nSlot);
}

void CGUICentralServices::unlinkMenuMembers(int nLcdNumber)
{
    if (m_pPlugIn)
        tg::unlinkMenuMembers(m_pPlugIn->m_UIControlList, nLcdNumber);
}

void CGUICentralServices::removeLcdMembers(int nLcdNumber)
{
    if (m_pPlugIn)
        tg::removeLcdMembers(m_pPlugIn->m_UIControlList, nLcdNumber);
}

bool CGUICentralServices::isMenuLinkedAt(int nLcdNumber, int nRow, int nColumn) const
{
    return m_pPlugIn && tg::isMenuLinkedAt(m_pPlugIn->m_UIControlList, nLcdNumber, nRow, nColumn);
}

void CGUICentralServices::renumberMenuMembers(CUICtrl* pMenu, int nLcdNumber, int nSlot)
{
    if (m_pPlugIn && pMenu)
        tg::renumberMenuMembers(m_pPlugIn->m_UIControlList, *pMenu, nLcdNumber, nSlot);
}

void CGUICentralServices::rebindControlRecords()
{
    if (!m_pPlugIn)
        return;
    buildControlTables();
    fillKnobBanks(true, false);
    fillButtonBanks(true);
    if (tg::windowExists(m_pOwner))
        m_pOwner->Invalidate(TRUE);
}
