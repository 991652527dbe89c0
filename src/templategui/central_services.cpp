// Binding the template to a plug-in record, the theme's bitmaps, and the
// extent of the visible groups.
#include "templategui/central_services.h"

#include "audio/plugin/plugin.h"
#include "controls/bitmap_slider.h"
#include "controls/edit_trans.h"
#include "controls/skin_button.h"
#include "platform/kits/matrix_static.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/resources.h"
#include "platform/ui/wnd.h"
#include "templategui/group_windows.h"
#include "templategui/gui_theme.h"
#include "templategui/joystick_parts.h"

#include <algorithm>

namespace {

constexpr UINT kMenuControlType = 101;
constexpr UINT kContinuousControlType = 100;
constexpr int kExtentMargin = 10;
constexpr int kLabelExtentMargin = 10;
constexpr UINT kFirstMeterId = 50;
constexpr UINT kFirstBankButtonId = 41;

// The theme role behind each bitmap table of the services.
constexpr GUIThemeRole kTableRoles[CGUICentralServices::kBitmapTableCount] = {
    GUIThemeRole::Background,
    GUIThemeRole::LargeKnobBack,  GUIThemeRole::LargeKnobFace,  GUIThemeRole::LargeKnobDot,
    GUIThemeRole::MediumKnobBack, GUIThemeRole::MediumKnobFace, GUIThemeRole::MediumKnobDot,
    GUIThemeRole::SmallKnobBack,  GUIThemeRole::SmallKnobFace,  GUIThemeRole::SmallKnobDot,
    GUIThemeRole::RackKnobBack,   GUIThemeRole::RackKnobFace,   GUIThemeRole::RackKnobDot,
};

using velkari::templategui::windowExists;
using velkari::templategui::windowRectIn;
bool exists(const CWnd* pWnd) { return windowExists(pWnd); }
CRect rectIn(const CWnd* pWnd, const CWnd* pOwner) { return windowRectIn(pWnd, pOwner); }

using velkari::templategui::forEachGroup;

// The selectable list of a role as the id tables keep it: the default, then
// the role's list in order.
std::vector<int> selectableIds(const CGUIThemeList& themes, GUIThemeRole role)
{
    std::vector<int> ids{static_cast<int>(themes.getDefault(role, 0))};
    for (int j = 0; j < themes.getCount(role, 0); ++j)
        ids.push_back(static_cast<int>(themes.getAt(role, 0, j)));
    return ids;
}

bool hasSlot(const CUICtrl& c) { return c.nGUIRow != -1 && c.nGUIColumn != -1; }

// Controls linked to different items of an LCD menu share their slot, one
// per menu page; a slot is taken twice only on the same page.
bool sameSlotAndPage(const CUICtrl& a, const CUICtrl& b)
{
    return a.nGUIRow == b.nGUIRow && a.nGUIColumn == b.nGUIColumn && a.uControlTheme[31] == b.uControlTheme[31] &&
           a.uControlTheme[27] == b.uControlTheme[27] && a.uControlTheme[26] == b.uControlTheme[26] &&
           a.uControlTheme[25] == b.uControlTheme[25];
}

}  // namespace

CGUICentralServices::CGUICentralServices() = default;

CGUICentralServices::~CGUICentralServices()
{
    destroyGroups();
    releaseBitmaps();
}

void CGUICentralServices::destroyGroups()
{
    m_LcdControls.clear();
    m_KnobSlots.clear();
    m_MeterControls.clear();
    m_ButtonBankControls.clear();
    m_bmpBackground.Detach();
    for (int t = kBackgrounds; t <= kLargeDot; ++t) {
        for (HBITMAP h : m_hBitmaps[t])
            if (h)
                ::DeleteObject(h);
        m_hBitmaps[t].clear();
    }
    for (CGUIGroupList* list : {&m_AlphaWheels, &m_Lcds, &m_KnobGroups, &m_Meters, &m_ButtonGroups,
                                &m_AssignableGroups, &m_TextLabels, &m_BankLinkGroups, &m_DropButtonGroups,
                                &m_Joysticks, &m_TrackPads, &m_BankButtonGroups})
        list->deleteAll();
    if (m_pJoystickParts)
        m_pJoystickParts->destroyProgramDialog();
}

void CGUICentralServices::releaseBitmaps()
{
    m_bmpBackground.Detach();
    for (std::vector<HBITMAP>& table : m_hBitmaps) {
        for (HBITMAP h : table)
            if (h)
                ::DeleteObject(h);
        table.clear();
    }
}

HBITMAP CGUICentralServices::bitmapAt(int nTable, int nIndex) const
{
    if (nTable < 0 || nTable >= kBitmapTableCount || m_hBitmaps[nTable].empty())
        return nullptr;
    const std::vector<HBITMAP>& table = m_hBitmaps[nTable];
    // A choice the table does not hold (a fresh record's -1, or one past the
    // end of the list) shows the role's default.
    return nIndex >= 0 && nIndex < static_cast<int>(table.size()) ? table[nIndex] : table[0];
}

int CGUICentralServices::idAt(const std::vector<int>& table, int nIndex)
{
    if (table.empty())
        return 0;
    return nIndex >= 0 && nIndex < static_cast<int>(table.size()) ? table[nIndex] : table[0];
}

// ---------------------------------------------------------------------------
// initFromProject

void CGUICentralServices::initFromProject(CPlugIn* pPlugIn, CWnd* pOwner, CWnd* pDesignerForm, int /*nFlag*/)
{
    m_pDesignerForm = pDesignerForm;
    m_pPlugIn = pPlugIn;
    m_pOwner = pOwner;
    m_nThemeIndex = 0;
    if (!m_pPlugIn)
        return;

    if (m_bApplyThemeDefaults)
        resetGUIWordsToTheme();
    if (pruneSlotsOutsideTemplate() && exists(m_pDesignerForm))
        m_pDesignerForm->PostMessage(WM_TEMPLATE_SLOTS_PRUNED, 0, 0);
    if (exists(m_pOwner))
        m_pOwner->SetWindowText(m_pPlugIn->m_PlugInName ? m_pPlugIn->m_PlugInName : "");
    removeDuplicateSlots();
    m_nHighestRow = m_nKnobRows;
    m_nHighestColumn = m_nKnobColumns;
    bindAssignableGroups();
    bindTextLabels();
    bindBankLinkGroups();
    applyThemeToGroups();
    buildControlTables();
    numberKnobGroups(0);
    attachGroupsToServices();
    loadThemeBitmaps();
    recordLaidOutRects();
    buildMeterPanel(m_pOwner);
    loadButtonIdTables();
    styleAssignableAndLinkButtons();
    fillKnobBanks(true, false);
    fillButtonBanks(true);
    buildJoystickPanel(m_pOwner);
    skinJoystickProgramButton();
    if (m_pJoystickParts)
        m_pJoystickParts->createProgramDialog(this);
    if (exists(m_pOwner))
        m_pOwner->Invalidate(TRUE);
    if (CGUIControlGroup* first = m_KnobGroups.getAt(0); first && exists(first->m_pEdit))
        first->m_pEdit->SetSel(-1, -1, FALSE);
}

void CGUICentralServices::resetGUIWordsToTheme()
{
    CGUIThemeList themes;
    const CGUITheme* t = themes.getTheme(0);
    UINT* words = m_pPlugIn->m_uControlTheme;
    std::fill(words, words + 64, 0u);
    for (int j = 0; j < 3; ++j) {
        words[3 + 4 * j] = t->m_crAssignOutText;
        words[4 + 4 * j] = t->m_crAssignInText;
    }
    words[32] = t->m_crLcdOff;
    words[33] = t->m_crLcdOn;
    words[34] = t->m_crLcdBack;
    words[35] = t->m_crJoystickBack;
    words[36] = t->m_crJoystickPuck;
    words[37] = t->m_crJoystickBorder;
    words[38] = t->m_crLabelText;
}

bool CGUICentralServices::pruneSlotsOutsideTemplate()
{
    bool pruned = false;
    const CUIControlList& list = m_pPlugIn->m_UIControlList;
    for (CUICtrl* p = list.first(); p; p = list.next(p)) {
        if (p->uControlType != kContinuousControlType)
            continue;
        if (p->nGUIRow > m_nKnobRows || p->nGUIColumn > m_nKnobColumns) {
            p->nGUIRow = -1;
            p->nGUIColumn = -1;
            pruned = true;
        }
    }
    return pruned;
}

void CGUICentralServices::removeDuplicateSlots()
{
    const CUIControlList& list = m_pPlugIn->m_UIControlList;
    for (int i = list.count() - 1; i > 0; --i) {
        CUICtrl* later = list.getAt(i);
        if (!later || !hasSlot(*later))
            continue;
        for (int j = i - 1; j >= 0; --j) {
            const CUICtrl* earlier = list.getAt(j);
            if (earlier && sameSlotAndPage(*earlier, *later)) {
                later->nGUIRow = -1;
                later->nGUIColumn = -1;
                break;
            }
        }
    }
}

void CGUICentralServices::bindAssignableGroups()
{
    const UINT* words = m_pPlugIn->m_uControlTheme;
    const bool latching[3] = {m_pPlugIn->m_bLatchingAssignButton1, m_pPlugIn->m_bLatchingAssignButton2,
                              m_pPlugIn->m_bLatchingAssignButton3};
    forEachGroup(m_AssignableGroups, [&](CGUIControlGroup& g) {
        for (int j = 0; j < 3; ++j)
            if (g.m_pAssignButton[j])
                g.m_pAssignButton[j]->m_bToggle = latching[j];
        g.moveAssignableGroup(static_cast<int>(words[29]), static_cast<int>(words[30]), m_pOwner, false);
        g.m_bVisible = words[31] == 1;
        showAssignButtons(&g, SW_HIDE);
        for (int j = 0; j < 3; ++j) {
            CxSkinButton* b = g.m_pAssignButton[j];
            if (!exists(b))
                continue;
            b->SetWindowText(m_strButtonName[j]);
            if (g.m_bVisible && !m_strButtonName[j].IsEmpty())
                b->ShowWindow(SW_SHOW);
        }
        setAssignButtonsDesignMode(&g, true);
    });
}

void CGUICentralServices::bindTextLabels()
{
    const CString face = getGUIFontName();
    const int count = static_cast<int>(m_TextLabels.GetCount());
    for (int k = 0; k < count; ++k) {
        CGUIControlGroup* g = m_TextLabels.getAt(k);
        if (!g)
            continue;
        g->m_nLabelIndex = k;
        g->m_bVisible = false;
        CTransparentStatic* label = g->m_pLabel;
        if (!exists(label) || k >= 64)
            continue;
        label->ShowWindow(SW_HIDE);
        CString text;
        CString labelFace;
        int height = 0;
        int weight = 0;
        parseLabelSpec(m_pPlugIn->m_TextLabels[k] ? m_pPlugIn->m_TextLabels[k] : "", text, labelFace, height, weight);
        label->SetWindowText(text);
        label->setFontName(face);
        label->setFontHeight(14).setFontWeight(400);
        if (text.IsEmpty() || k == count - 1)
            continue;
        g->m_nFontHeight = height;
        g->m_nFontWeight = weight;
        label->setFontName(labelFace);
        label->setFontHeight(height).setFontWeight(weight);
        int w = 0;
        int h = 0;
        label->getTextExtent(&w, &h);
        label->SetWindowPos(nullptr, static_cast<int>(m_pPlugIn->m_uLabelCX[k]),
                            static_cast<int>(m_pPlugIn->m_uLabelCY[k]), w, h, SWP_NOZORDER | SWP_NOACTIVATE);
        label->ShowWindow(SW_SHOW);
        g->m_bVisible = true;
    }
}

void CGUICentralServices::bindBankLinkGroups()
{
    const bool noGroups = m_ButtonGroups.IsEmpty() || m_KnobGroups.IsEmpty();
    forEachGroup(m_BankLinkGroups, [&](CGUIControlGroup& g) {
        for (CxSkinButton* b : {g.m_pLinkButton, g.m_pMidiButton})
            if (b)
                b->m_bToggle = true;
        if (exists(g.m_pLinkButton)) {
            g.m_pLinkButton->SetWindowText("Link");
            if (noGroups || m_bTemplate)
                g.m_pLinkButton->ShowWindow(SW_HIDE);
        }
        if (exists(g.m_pMidiButton)) {
            g.m_pMidiButton->SetWindowText("MIDI Ctrl");
            g.m_pMidiButton->m_bToggleOn = m_pPlugIn->m_bEnableMIDIControl;
            if (m_bTemplate)
                g.m_pMidiButton->ShowWindow(SW_HIDE);
        }
    });
}

void CGUICentralServices::buildControlTables()
{
    m_KnobSlots.assign(static_cast<size_t>(std::max(m_nKnobSlotCount, 0)), nullptr);
    m_MeterControls.assign(static_cast<size_t>(std::max(m_nMeterCount, 0)), nullptr);
    m_ButtonBankControls.assign(static_cast<size_t>(std::max(m_nButtonBankCount, 0)), nullptr);
    m_nLcdControlCount = countLcdControls();
    m_LcdControls.assign(static_cast<size_t>(m_nLcdControlCount), nullptr);

    const CUIControlList& list = m_pPlugIn->m_UIControlList;
    const CUICtrl* menu = findMenuControl(1, 0);
    const int item = menu ? getCurrentKnobPage(menu) : 0;
    size_t slot = 0;
    for (int r = 1; r <= m_nKnobRows; ++r) {
        for (int c = 1; c <= m_nKnobColumns; ++c, ++slot) {
            if (slot >= m_KnobSlots.size())
                break;
            CUICtrl* bound = nullptr;
            if (menu && item != 0) {
                bound = findMenuMember(r, c, 1, 0, item);
                if (!bound)
                    bound = findMenuMember(r, c, 0, 0, 0);
            } else {
                bound = findProjectControlAt(r, c);
            }
            m_KnobSlots[slot] = bound;
        }
    }
    for (int i = 0; i < m_nLcdControlCount; ++i)
        m_LcdControls[static_cast<size_t>(i)] = findUnplacedLcdControl(i);

    CGUIThemeList themes;
    const CGUITheme* t = themes.getTheme(0);
    for (CUICtrl* p = list.first(); p; p = list.next(p)) {
        if (p->uControlId >= kFirstMeterId && p->uControlId - kFirstMeterId < m_MeterControls.size() &&
            !m_MeterControls[p->uControlId - kFirstMeterId])
            m_MeterControls[p->uControlId - kFirstMeterId] = p;
        if (p->uControlId >= kFirstBankButtonId && p->uControlId - kFirstBankButtonId < m_ButtonBankControls.size() &&
            !m_ButtonBankControls[p->uControlId - kFirstBankButtonId]) {
            m_ButtonBankControls[p->uControlId - kFirstBankButtonId] = p;
            if (m_bApplyThemeDefaults) {
                p->uControlTheme[3] = t->m_crBankButtonOutText;
                p->uControlTheme[4] = t->m_crBankButtonInText;
            }
        }
    }
}

void CGUICentralServices::loadThemeBitmaps()
{
    releaseBitmaps();
    CGUIThemeList themes;
    for (int t = 0; t < kBitmapTableCount; ++t)
        for (int id : selectableIds(themes, kTableRoles[t]))
            m_hBitmaps[t].push_back(::LoadBitmap(nullptr, MAKEINTRESOURCE(id)));
    m_bmpBackground.Attach(bitmapAt(kBackgrounds, static_cast<int>(m_pPlugIn->m_uControlTheme[0])));
}

void CGUICentralServices::setBackgroundBitmap(int nIndex)
{
    // An index the table does not hold shows the default and stores 0.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_hBitmaps[kBackgrounds].size()))
        nIndex = 0;
    m_bmpBackground.Attach(bitmapAt(kBackgrounds, nIndex));
    if (m_pPlugIn)
        m_pPlugIn->m_uControlTheme[0] = static_cast<UINT>(nIndex);
}

void CGUICentralServices::recordLaidOutRects()
{
    if (!exists(m_pOwner))
        return;
    auto record = [](CRect*& p, const CRect& rc) {
        if (!p)
            p = new CRect;
        *p = rc;
    };
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g) {
        if (exists(g.m_pFrame)) {
            const CRect rc = rectIn(g.m_pFrame, m_pOwner);
            record(g.m_pOriginalFrameRect, rc);
            record(g.m_pFrameRect, rc);
        }
        if (exists(g.m_pSlider))
            record(g.m_pOriginalSliderRect, rectIn(g.m_pSlider, m_pOwner));
    });
    forEachGroup(m_AlphaWheels, [&](CGUIControlGroup& g) {
        if (CWnd* frame = m_pOwner->GetDlgItem(g.m_nWheelFrameID)) {
            CRect rc;
            frame->GetClientRect(&rc);
            record(g.m_pWheelFrameRect, rc);
        }
    });
    forEachGroup(m_AssignableGroups, [&](CGUIControlGroup& g) {
        if (exists(g.m_pAssignFrame))
            record(g.m_pAssignFrameRect, rectIn(g.m_pAssignFrame, m_pOwner));
    });
    forEachGroup(m_Lcds, [&](CGUIControlGroup& g) {
        if (exists(g.m_pLCDFrame))
            record(g.m_pLCDFrameRect, rectIn(g.m_pLCDFrame, m_pOwner));
        if (exists(g.m_pLCDDisplay))
            record(g.m_pLCDDisplayRect, rectIn(g.m_pLCDDisplay, m_pOwner));
    });
    forEachGroup(m_Meters, [&](CGUIControlGroup& g) {
        if (CWnd* meter = m_pOwner->GetDlgItem(g.m_nMeterID))
            record(g.m_pMeterRect, rectIn(meter, m_pOwner));
    });
}

void CGUICentralServices::loadButtonIdTables()
{
    CGUIThemeList themes;
    m_nAssignOutIds = selectableIds(themes, GUIThemeRole::AssignButtonOut);
    m_nAssignInIds = selectableIds(themes, GUIThemeRole::AssignButtonIn);
    m_nRadioOffIds = selectableIds(themes, GUIThemeRole::RadioButtonOff);
    m_nRadioOnIds = selectableIds(themes, GUIThemeRole::RadioButtonOn);
}

// Assignable button j (0 to 2) takes its look from GUI words 1 + 4j to 4 + 4j.
static void styleLikeAssignButton(CxSkinButton* pButton, const UINT* words, int j, const std::vector<int>& outIds,
                                  const std::vector<int>& inIds)
{
    if (!pButton)
        return;
    pButton->setPressedTextColor(words[4 + 4 * j]);
    pButton->setTextColor(words[3 + 4 * j]);
    if (pButton->GetSafeHwnd())
        pButton->setSkinBitmaps(static_cast<UINT>(CGUICentralServices::idAt(outIds, static_cast<int>(words[1 + 4 * j]))),
                                static_cast<UINT>(CGUICentralServices::idAt(inIds, static_cast<int>(words[2 + 4 * j]))),
                                0, 0, 0, 0, 0, 0, 0);
}

void CGUICentralServices::styleAssignableAndLinkButtons()
{
    const UINT* words = m_pPlugIn->m_uControlTheme;
    forEachGroup(m_AssignableGroups, [&](CGUIControlGroup& g) {
        for (int j = 0; j < 3; ++j)
            styleLikeAssignButton(g.m_pAssignButton[j], words, j, m_nAssignOutIds, m_nAssignInIds);
    });
    forEachGroup(m_BankLinkGroups, [&](CGUIControlGroup& g) {
        styleLikeAssignButton(g.m_pLinkButton, words, 0, m_nAssignOutIds, m_nAssignInIds);
        styleLikeAssignButton(g.m_pMidiButton, words, 1, m_nAssignOutIds, m_nAssignInIds);
    });
}

void CGUICentralServices::skinJoystickProgramButton()
{
    const UINT* words = m_pPlugIn->m_uControlTheme;
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g) {
        styleLikeAssignButton(g.m_pProgramButton, words, 0, m_nAssignOutIds, m_nAssignInIds);
        // Latching: pressed while the program dialog is open.
        if (g.m_pProgramButton)
            g.m_pProgramButton->m_bToggle = true;
    });
}

// ---------------------------------------------------------------------------
// Assignable buttons in design mode

void CGUICentralServices::showAssignButtons(CGUIControlGroup* pGroup, int nCmdShow)
{
    if (!pGroup)
        return;
    for (CxSkinButton* b : pGroup->m_pAssignButton)
        if (exists(b))
            b->ShowWindow(nCmdShow);
}

void CGUICentralServices::setAssignButtonsDesignMode(CGUIControlGroup* pGroup, bool bDesign)
{
    if (!pGroup)
        return;
    for (CxSkinButton* b : pGroup->m_pAssignButton)
        if (b)
            b->m_bDesignMode = bDesign;
}

// ---------------------------------------------------------------------------
// Extent

bool CGUICentralServices::getGroupsExtent(int* pWidth, int* pHeight) const
{
    int right = 0;
    int bottom = 0;
    auto raise = [&](const CRect& rc) {
        right = std::max(right, static_cast<int>(rc.right));
        bottom = std::max(bottom, static_cast<int>(rc.bottom));
    };
    auto raiseByFrame = [&](const CWnd* pFrame) {
        if (exists(pFrame))
            raise(rectIn(pFrame, m_pOwner));
    };
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g) {
        if (g.m_bVisible && g.m_pFrameRect)
            raise(*g.m_pFrameRect);
    });
    const int labelCount = static_cast<int>(m_TextLabels.GetCount());
    for (int k = 0; k + 1 < labelCount; ++k) {
        const CGUIControlGroup* g = m_TextLabels.getAt(k);
        if (g && g->m_bVisible && exists(g->m_pLabel)) {
            CRect rc = rectIn(g->m_pLabel, m_pOwner);
            rc.InflateRect(kLabelExtentMargin, kLabelExtentMargin);
            raise(rc);
        }
    }
    forEachGroup(m_Lcds, [&](CGUIControlGroup& g) {
        if (g.m_bVisible)
            raiseByFrame(g.m_pLCDFrame);
    });
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g) {
        if (g.m_bVisible)
            raiseByFrame(g.m_pJoystickFrame);
    });
    forEachGroup(m_AssignableGroups, [&](CGUIControlGroup& g) {
        if (g.m_bVisible)
            raiseByFrame(g.m_pAssignFrame);
    });
    forEachGroup(m_Meters, [&](CGUIControlGroup& g) {
        if (g.m_bVisible)
            raiseByFrame(g.m_pMeterFrame);
    });
    forEachGroup(m_ButtonGroups, [&](CGUIControlGroup& g) {
        if (!g.m_bVisible)
            return;
        if (exists(g.m_pButtonFrame))
            right = std::max(right, static_cast<int>(rectIn(g.m_pButtonFrame, m_pOwner).right));
        for (int i = 0; i < 8; ++i)
            if (g.m_bButtonUsed[i] && exists(g.m_pButton[i]))
                bottom = std::max(bottom, static_cast<int>(rectIn(g.m_pButton[i], m_pOwner).bottom));
    });
    if (pWidth)
        *pWidth = right + kExtentMargin;
    if (pHeight)
        *pHeight = bottom + kExtentMargin;
    return true;
}
