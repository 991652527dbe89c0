// The template slot registry: one registration per kind of group, the data
// exchange that binds the dialog's items to the groups' objects, knob-group
// numbering, back pointers, lookups, label colours and the theme.
#include "templategui/central_services.h"

#include "audio/plugin/plugin.h"
#include "controls/bitmap_slider.h"
#include "controls/drop_button.h"
#include "controls/edit_trans.h"
#include "controls/led_meter.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "platform/kits/matrix_static.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/data_exchange.h"
#include "templategui/gui_theme.h"
#include "templategui/joystick_parts.h"
#include "templategui/menu_records.h"

namespace {

constexpr int kButtonBanksLabelID = 1434;
constexpr int kKnobBanksLabelID = 1437;
constexpr int kFirstAssignButtonNumber = 50;

// Binds the object to the dialog item when both exist.
template <typename T>
void bindItem(CDataExchange* pDX, int nID, T* pObject)
{
    if (pObject && nID >= 0)
        DDX_Control(pDX, nID, *pObject);
}

using velkari::templategui::forEachGroup;

// Every list but the last entry of the text labels: entry 63 of the label
// strings holds the GUI font, never a label.
template <typename F>
void forEachShownLabelGroup(const CGUIGroupList& labels, F f)
{
    const int count = static_cast<int>(labels.GetCount());
    for (int i = 0; i + 1 < count; ++i)
        if (CGUIControlGroup* g = labels.getAt(i))
            f(*g);
}

bool matchesMenuWords(const CUICtrl& c, int nLcd, int nSlot, int nPosition)
{
    return c.uControlTheme[27] == static_cast<UINT>(nLcd) && c.uControlTheme[26] == static_cast<UINT>(nSlot) &&
           c.uControlTheme[25] == static_cast<UINT>(nPosition);
}

}  // namespace

// ---------------------------------------------------------------------------
// Registration

void CGUICentralServices::registerAlphaWheel(int nFrameID, int nWheelID, int nLcdNumber)
{
    auto* g = new CGUIControlGroup;
    g->m_nWheelFrameID = nFrameID;
    g->m_nWheelKnobID = nWheelID;
    g->m_pWheelKnob = new cqzVMRotaryFaderCtrl;
    g->m_nLCDNumber = nLcdNumber;
    g->m_nWheelPosition = 0;
    m_AlphaWheels.AddTail(g);
}

void CGUICentralServices::registerLcd(int /*nIgnoredID*/, int nKnobID, int nDisplayID, int /*nIgnored*/,
                                      int nFrameID, int nLcdNumber, int nKnobIndex)
{
    auto* g = new CGUIControlGroup;
    g->m_nLCDKnobID = nKnobID;
    g->m_nLCDDisplayID = nDisplayID;
    g->m_nLCDFrameID = nFrameID;
    g->m_pLCDDisplay = new CMatrixStatic;
    g->m_pLCDKnob = new cqzVMRotaryFaderCtrl;
    g->m_pLCDKnob->m_bLcdKnob = true;
    g->m_pLCDKnob->m_nLcdIndex = nLcdNumber;
    g->m_pLCDFrame = new CStatic;
    g->m_nLCDNumber = nLcdNumber;
    g->m_nLCDKnobIndex = nKnobIndex;
    m_Lcds.AddTail(g);
}

void CGUICentralServices::registerRadioBank(int nLabelID, const int (&buttonIDs)[8], int nFrameID)
{
    auto* g = new CGUIControlGroup;
    for (int i = 0; i < 8; ++i) {
        g->m_nButtonID[i] = buttonIDs[i];
        g->m_pButton[i] = new CxSkinButton;
    }
    g->m_nBankLabelID = nLabelID;
    g->m_pBankLabel = new CTransparentStatic;
    g->m_nButtonFrameID = nFrameID;
    if (nFrameID >= 0)
        g->m_pButtonFrame = new CStatic;
    g->m_bSwitch = false;
    m_ButtonGroups.AddTail(g);
}

void CGUICentralServices::registerSwitch(int nButtonID, int nFrameID)
{
    auto* g = new CGUIControlGroup;
    g->m_nButtonID[0] = nButtonID;
    g->m_pButton[0] = new CxSkinButton;
    g->m_pButton[0]->m_bToggle = true;
    g->m_pButton[0]->m_bNotifyAsRadio = true;
    g->m_nButtonFrameID = nFrameID;
    if (nFrameID >= 0)
        g->m_pButtonFrame = new CStatic;
    g->m_bSwitch = true;
    m_ButtonGroups.AddTail(g);
}

void CGUICentralServices::registerKnobGroup(int nKnobSize, int nFontHeight, int nFrameID, int nKnobID, int nEditID,
                                            int nUnitsLabelID, int nNameLabelID, int /*nIgnored*/,
                                            float fEditHeightFactor, bool bUnitsInName, int nSliderID)
{
    auto* g = new CGUIControlGroup;
    g->m_nKnobSize = nKnobSize;
    g->m_nFontHeight = nFontHeight;
    g->m_nFrameID = nFrameID;
    g->m_nKnobID = nKnobID;
    g->m_nEditID = nEditID;
    g->m_nUnitsLabelID = nUnitsLabelID;
    g->m_nNameLabelID = nNameLabelID;
    g->m_fEditHeightFactor = fEditHeightFactor;
    g->m_bUnitsInName = bUnitsInName;
    g->m_pKnob = new cqzVMRotaryFaderCtrl;
    g->m_pEdit = new CEditTrans;
    g->m_pUnitsLabel = new CTransparentStatic;
    g->m_pNameLabel = new CTransparentStatic;
    g->m_pFrame = new CStatic;
    if (nSliderID >= 0) {
        g->m_nSliderID = nSliderID;
        g->m_pSlider = new cqzSliderCtrl;
    } else {
        g->m_nSliderID = -1;
    }
    m_KnobGroups.AddTail(g);
}

void CGUICentralServices::registerAssignableButtons(const int (&buttonIDs)[3], int nFrameID)
{
    auto* g = new CGUIControlGroup;
    for (int i = 0; i < 3; ++i) {
        g->m_nAssignButtonID[i] = buttonIDs[i];
        g->m_pAssignButton[i] = new CxSkinButton;
        g->m_nAssignButtonNumber[i] = kFirstAssignButtonNumber + i;
    }
    g->m_nAssignFrameID = nFrameID;
    if (nFrameID >= 0)
        g->m_pAssignFrame = new CStatic;
    m_AssignableGroups.AddTail(g);
}

void CGUICentralServices::registerMeter(int nLabelID, int nMeterID, int nFrameID)
{
    auto* g = new CGUIControlGroup;
    g->m_nMeterLabelID = nLabelID;
    g->m_pMeterLabel = new CTransparentStatic;
    g->m_nMeterID = nMeterID;
    g->m_pMeter = new CLEDMeter;
    g->m_nMeterFrameID = nFrameID;
    if (nFrameID >= 0)
        g->m_pMeterFrame = new CStatic;
    m_Meters.AddTail(g);
}

void CGUICentralServices::registerTextLabel(int nLabelID)
{
    auto* g = new CGUIControlGroup;
    g->m_nLabelID = nLabelID;
    g->m_pLabel = new CTransparentStatic;
    m_TextLabels.AddTail(g);
}

void CGUICentralServices::registerBankButtons(const int (&buttonIDs)[6])
{
    auto* g = new CGUIControlGroup;
    for (int i = 0; i < 6; ++i) {
        g->m_nBankButtonID[i] = buttonIDs[i];
        g->m_pBankButton[i] = new CxSkinButton;
    }
    m_BankButtonGroups.AddTail(g);
}

void CGUICentralServices::registerBankLinkButtons(int nLinkButtonID, int nMidiButtonID)
{
    auto* g = new CGUIControlGroup;
    g->m_nLinkButtonID = nLinkButtonID;
    g->m_nMidiButtonID = nMidiButtonID;
    g->m_pLinkButton = new CxSkinButton;
    g->m_pMidiButton = new CxSkinButton;
    m_BankLinkGroups.AddTail(g);
}

void CGUICentralServices::registerJoystick(int nJoystickID, const int (&dropIDs)[4], const int (&cornerLabelIDs)[4],
                                           const int (&axisLabelIDs)[4], int nMixBlurbID, int nProgramButtonID,
                                           int nFrameID)
{
    auto* g = new CGUIControlGroup;
    g->m_nJoystickID = nJoystickID;
    g->m_pJoystick = m_pJoystickParts ? m_pJoystickParts->newJoystick() : nullptr;
    for (int i = 0; i < 4; ++i) {
        g->m_nAxisDropID[i] = dropIDs[i];
        g->m_nAxisPlaceID[i] = dropIDs[i];
        g->m_pAxisDrop[i] = new CDropButton;
        g->m_nCornerLabelID[i] = cornerLabelIDs[i];
        g->m_pCornerLabel[i] = new CTransparentStatic;
        g->m_nAxisLabelID[i] = axisLabelIDs[i];
        g->m_pAxisLabel[i] = new CTransparentStatic;
    }
    g->m_nMixBlurbID = nMixBlurbID;
    g->m_pMixBlurb = new CTransparentStatic;
    g->m_nProgramButtonID = nProgramButtonID;
    g->m_pProgramButton = new CxSkinButton;
    g->m_nJoystickFrameID = nFrameID;
    if (nFrameID >= 0)
        g->m_pJoystickFrame = new CStatic;
    m_Joysticks.AddTail(g);
}

// ---------------------------------------------------------------------------
// Data exchange: the LED meters, the vector joystick and the drop buttons
// get their windows when the services initialise, not here.

void CGUICentralServices::exchangeGroupControls(CDataExchange* pDX)
{
    DDX_Control(pDX, kButtonBanksLabelID, m_ButtonBanksLabel);
    DDX_Control(pDX, kKnobBanksLabelID, m_KnobBanksLabel);
    m_ButtonBanksLabel.ShowWindow(SW_HIDE);
    m_KnobBanksLabel.ShowWindow(SW_HIDE);

    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g) {
        bindItem(pDX, g.m_nKnobID, g.m_pKnob);
        if (!g.m_bHideEdit)
            bindItem(pDX, g.m_nEditID, g.m_pEdit);
        if (!g.m_bUnitsInName)
            bindItem(pDX, g.m_nUnitsLabelID, g.m_pUnitsLabel);
        bindItem(pDX, g.m_nNameLabelID, g.m_pNameLabel);
        bindItem(pDX, g.m_nFrameID, g.m_pFrame);
        bindItem(pDX, g.m_nSliderID, g.m_pSlider);
    });
    forEachGroup(m_Meters, [&](CGUIControlGroup& g) {
        bindItem(pDX, g.m_nMeterLabelID, g.m_pMeterLabel);
        bindItem(pDX, g.m_nMeterFrameID, g.m_pMeterFrame);
    });
    forEachGroup(m_ButtonGroups, [&](CGUIControlGroup& g) {
        bindItem(pDX, g.m_nBankLabelID, g.m_pBankLabel);
        for (int i = 0; i < 8; ++i)
            bindItem(pDX, g.m_nButtonID[i], g.m_pButton[i]);
        bindItem(pDX, g.m_nButtonFrameID, g.m_pButtonFrame);
    });
    forEachGroup(m_AssignableGroups, [&](CGUIControlGroup& g) {
        for (int i = 0; i < 3; ++i)
            bindItem(pDX, g.m_nAssignButtonID[i], g.m_pAssignButton[i]);
        bindItem(pDX, g.m_nAssignFrameID, g.m_pAssignFrame);
    });
    forEachGroup(m_TextLabels, [&](CGUIControlGroup& g) { bindItem(pDX, g.m_nLabelID, g.m_pLabel); });
    forEachGroup(m_BankLinkGroups, [&](CGUIControlGroup& g) {
        bindItem(pDX, g.m_nLinkButtonID, g.m_pLinkButton);
        bindItem(pDX, g.m_nMidiButtonID, g.m_pMidiButton);
    });
    forEachGroup(m_BankButtonGroups, [&](CGUIControlGroup& g) {
        for (int i = 0; i < 6; ++i)
            bindItem(pDX, g.m_nBankButtonID[i], g.m_pBankButton[i]);
    });
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g) {
        for (int i = 0; i < 4; ++i)
            bindItem(pDX, g.m_nCornerLabelID[i], g.m_pCornerLabel[i]);
        for (int i = 0; i < 4; ++i)
            bindItem(pDX, g.m_nAxisLabelID[i], g.m_pAxisLabel[i]);
        bindItem(pDX, g.m_nMixBlurbID, g.m_pMixBlurb);
        bindItem(pDX, g.m_nProgramButtonID, g.m_pProgramButton);
        bindItem(pDX, g.m_nJoystickFrameID, g.m_pJoystickFrame);
    });
    forEachGroup(m_AlphaWheels, [&](CGUIControlGroup& g) { bindItem(pDX, g.m_nWheelKnobID, g.m_pWheelKnob); });
    forEachGroup(m_Lcds, [&](CGUIControlGroup& g) {
        bindItem(pDX, g.m_nLCDKnobID, g.m_pLCDKnob);
        bindItem(pDX, g.m_nLCDDisplayID, g.m_pLCDDisplay);
        bindItem(pDX, g.m_nLCDFrameID, g.m_pLCDFrame);
    });
}

// ---------------------------------------------------------------------------
// Numbering and owners

int CGUICentralServices::numberKnobGroups(int nStart)
{
    const int bankColumns = m_nVisibleKnobColumns;
    int row = bankColumns > 0 ? nStart / bankColumns : 0;
    int column = 0;
    int index = nStart;
    int position = 0;
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g) {
        if (g.m_pKnob) {
            g.m_pKnob->m_nControlIndex = index;
            g.m_pKnob->m_nGroupIndex = position;
            g.m_pKnob->m_nColumn = column + 1;
            g.m_pKnob->m_nRow = row + 1;
        }
        ++position;
        ++column;
        if (column == bankColumns) {
            index += m_nKnobColumns - bankColumns + 1;
            column = 0;
            ++row;
        } else {
            ++index;
        }
    });
    return position;
}

void CGUICentralServices::attachGroupsToServices()
{
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g) {
        if (g.m_pKnob)
            g.m_pKnob->m_pOwner = this;
        if (g.m_pSlider) {
            g.m_pSlider->m_pOwner = this;
            g.m_pSlider->m_pLinkedKnob = g.m_pKnob;
        }
    });
    forEachGroup(m_AlphaWheels, [&](CGUIControlGroup& g) {
        if (g.m_pWheelKnob)
            g.m_pWheelKnob->m_pOwner = this;
    });
    forEachGroup(m_Lcds, [&](CGUIControlGroup& g) {
        if (g.m_pLCDKnob)
            g.m_pLCDKnob->m_pOwner = this;
    });
}

// ---------------------------------------------------------------------------
// Colours and the theme

CString CGUICentralServices::getGUIFontName() const
{
    if (m_pPlugIn && m_pPlugIn->m_TextLabels[63] && *m_pPlugIn->m_TextLabels[63])
        return m_pPlugIn->m_TextLabels[63];
    return "Microsoft Sans Serif";
}

void CGUICentralServices::setLabelTextColour(COLORREF crText)
{
    if (m_pPlugIn)
        m_pPlugIn->m_uControlTheme[38] = crText;
    m_crText = crText;
    forEachGroup(m_Meters, [&](CGUIControlGroup& g) {
        if (g.m_pMeterLabel)
            g.m_pMeterLabel->setTextColor(crText);
    });
    forEachShownLabelGroup(m_TextLabels, [&](CGUIControlGroup& g) {
        if (g.m_pLabel)
            g.m_pLabel->setTextColor(crText);
    });
    forEachGroup(m_ButtonGroups, [&](CGUIControlGroup& g) {
        if (g.m_pBankLabel)
            g.m_pBankLabel->setFontHeight(g.m_nFontHeight).setTextColor(crText);
    });
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g) {
        if (g.m_pUnitsLabel && !g.m_bUnitsInName)
            g.m_pUnitsLabel->setTextColor(crText);
        if (g.m_pNameLabel)
            g.m_pNameLabel->setTextColor(crText);
    });
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g) {
        for (CTransparentStatic* p : g.m_pCornerLabel)
            if (p)
                p->setTextColor(crText);
        for (CTransparentStatic* p : g.m_pAxisLabel)
            if (p)
                p->setTextColor(crText);
        if (g.m_pMixBlurb)
            g.m_pMixBlurb->setTextColor(crText);
    });
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->Invalidate(TRUE);
}

void CGUICentralServices::applyThemeToGroups()
{
    {
        CGUIThemeList themes;
        const CGUITheme* t = themes.getTheme(0);
        m_crText = t->m_crLabelText;
        m_crEditText = t->m_crEditText;
        m_crEditBack = t->m_crEditBack;
        m_crEditReadOnlyBack = t->m_crEditReadOnlyBack;
        m_crButtonText = t->m_crRadioOutText;
        m_crButtonPressedText = t->m_crRadioInText;
        m_crChooserButton = t->m_crChooserButton;
        m_crChooserButtonHot = t->m_crChooserButtonHot;
        m_crChooserListText = t->m_crChooserListText;
        m_crChooserListBack = t->m_crChooserListBack;
    }
    const COLORREF crWord38 = m_pPlugIn ? static_cast<COLORREF>(m_pPlugIn->m_uControlTheme[38]) : m_crText;
    const CString face = getGUIFontName();
    auto styleLabel = [&](CTransparentStatic* p) {
        if (p) {
            p->setTextColor(crWord38);
            p->setFontName(face);
        }
    };
    forEachGroup(m_Meters, [&](CGUIControlGroup& g) { styleLabel(g.m_pMeterLabel); });
    forEachShownLabelGroup(m_TextLabels, [&](CGUIControlGroup& g) {
        if (g.m_pLabel)
            g.m_pLabel->setTextColor(crWord38);
    });
    forEachGroup(m_ButtonGroups, [&](CGUIControlGroup& g) {
        if (g.m_pBankLabel) {
            g.m_pBankLabel->setFontHeight(g.m_nFontHeight);
            styleLabel(g.m_pBankLabel);
        }
        for (CxSkinButton* b : g.m_pButton) {
            if (b) {
                b->setTextColor(m_crButtonText);
                b->setPressedTextColor(m_crButtonPressedText);
            }
        }
    });
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g) {
        if (g.m_pEdit && !g.m_bHideEdit) {
            g.m_pEdit->setTextColor(m_crEditText);
            g.m_pEdit->setBackColor(m_crEditBack);
            g.m_pEdit->setAltBackColor(m_crEditReadOnlyBack);
        }
        if (!g.m_bUnitsInName)
            styleLabel(g.m_pUnitsLabel);
        styleLabel(g.m_pNameLabel);
    });
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g) {
        for (CTransparentStatic* p : g.m_pCornerLabel)
            styleLabel(p);
        for (CTransparentStatic* p : g.m_pAxisLabel)
            styleLabel(p);
        styleLabel(g.m_pMixBlurb);
    });
}

// ---------------------------------------------------------------------------
// Lookups

CGUIControlGroup* CGUICentralServices::findAlphaWheel(int nLcdNumber) const
{
    CGUIControlGroup* found = nullptr;
    forEachGroup(m_AlphaWheels, [&](CGUIControlGroup& g) {
        if (!found && g.m_nLCDNumber == nLcdNumber)
            found = &g;
    });
    return found;
}

cqzVMRotaryFaderCtrl* CGUICentralServices::findKnobByControlId(UINT uControlId) const
{
    cqzVMRotaryFaderCtrl* found = nullptr;
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g) {
        if (found || !g.m_pKnob)
            return;
        const int index = g.m_pKnob->m_nControlIndex;
        if (index >= 0 && index < static_cast<int>(m_KnobSlots.size()) && m_KnobSlots[index] &&
            m_KnobSlots[index]->uControlId == uControlId)
            found = g.m_pKnob;
    });
    return found;
}

CEditTrans* CGUICentralServices::findKnobEditByControlId(UINT uControlId) const
{
    const cqzVMRotaryFaderCtrl* knob = findKnobByControlId(uControlId);
    CEditTrans* found = nullptr;
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g) {
        if (knob && !found && g.m_pKnob == knob)
            found = g.m_pEdit;
    });
    return found;
}

CGUIControlGroup* CGUICentralServices::findTrackPadGroupByX(const CWnd*) const { return nullptr; }
CGUIControlGroup* CGUICentralServices::findTrackPadGroupByY(const CWnd*) const { return nullptr; }

CUICtrl* CGUICentralServices::findProjectControlById(UINT uControlId) const
{
    if (!m_pPlugIn)
        return nullptr;
    const CUIControlList& list = m_pPlugIn->m_UIControlList;
    for (CUICtrl* p = list.first(); p; p = list.next(p))
        if (p->uControlId == uControlId)
            return p;
    return nullptr;
}

CUICtrl* CGUICentralServices::findProjectControlById(int, UINT uControlId) const
{
    return findProjectControlById(uControlId);
}

CUICtrl* CGUICentralServices::findProjectControlAt(int nRow, int nColumn) const
{
    if (!m_pPlugIn)
        return nullptr;
    const CUIControlList& list = m_pPlugIn->m_UIControlList;
    for (CUICtrl* p = list.first(); p; p = list.next(p))
        if (p->nGUIRow == nRow && p->nGUIColumn == nColumn && p->uControlTheme[31] == 0)
            return p;
    return nullptr;
}

CUICtrl* CGUICentralServices::findUnplacedLcdControl(int nPosition) const
{
    if (!m_pPlugIn)
        return nullptr;
    const CUIControlList& list = m_pPlugIn->m_UIControlList;
    for (CUICtrl* p = list.first(); p; p = list.next(p))
        if (p->nGUIRow == -1 && p->nGUIColumn == -1 && p->uControlTheme[31] == 1 &&
            p->uControlTheme[29] == static_cast<UINT>(nPosition))
            return p;
    return nullptr;
}

CUICtrl* CGUICentralServices::findMenuMember(int nRow, int nColumn, int nLcdNumber, int nSlot, int nPosition) const
{
    if (!m_pPlugIn)
        return nullptr;
    const CUIControlList& list = m_pPlugIn->m_UIControlList;
    for (CUICtrl* p = list.first(); p; p = list.next(p))
        if (p->nGUIRow == nRow && p->nGUIColumn == nColumn && p->uControlTheme[31] == 0 &&
            matchesMenuWords(*p, nLcdNumber, nSlot, nPosition))
            return p;
    return nullptr;
}

CUICtrl* CGUICentralServices::findMenuControl(int nLcdNumber, int nSlot) const
{
    return m_pPlugIn ? velkari::templategui::findMenuRecord(m_pPlugIn->m_UIControlList, nLcdNumber, nSlot) : nullptr;
}

CGUIControlGroup* CGUICentralServices::findLcdGroup(int nKnobIndex, int nLcdNumber) const
{
    CGUIControlGroup* found = nullptr;
    forEachGroup(m_Lcds, [&](CGUIControlGroup& g) {
        if (!found && g.m_nLCDNumber == nLcdNumber && g.m_nLCDKnobIndex == nKnobIndex)
            found = &g;
    });
    return found;
}

int CGUICentralServices::countLcdGroups(int nLcdNumber) const
{
    int n = 0;
    forEachGroup(m_Lcds, [&](CGUIControlGroup& g) { n += g.m_nLCDNumber == nLcdNumber ? 1 : 0; });
    return n;
}

int CGUICentralServices::countControlsOnLcd(int nLcdNumber) const
{
    int n = 0;
    for (const CUICtrl* p : m_LcdControls) {
        if (!p)
            break;
        if (p->uControlTheme[30] == static_cast<UINT>(nLcdNumber))
            ++n;
    }
    return n;
}

CUICtrl* CGUICentralServices::findLcdControl(int nPosition, int nLcdNumber, int* pListIndex) const
{
    for (CUICtrl* p : m_LcdControls) {
        if (!p)
            break;
        if (p->uControlTheme[29] != static_cast<UINT>(nPosition) || p->uControlTheme[30] != static_cast<UINT>(nLcdNumber))
            continue;
        if (pListIndex && m_pPlugIn) {
            *pListIndex = -1;
            int i = 0;
            const CUIControlList& list = m_pPlugIn->m_UIControlList;
            for (CUICtrl* q = list.first(); q; q = list.next(q), ++i)
                if (q == p) {
                    *pListIndex = i;
                    break;
                }
        }
        return p;
    }
    return nullptr;
}

int CGUICentralServices::countLcdControls() const
{
    if (!m_pPlugIn)
        return 0;
    int n = 0;
    const CUIControlList& list = m_pPlugIn->m_UIControlList;
    for (CUICtrl* p = list.first(); p; p = list.next(p))
        if (p->nGUIRow == -1 && p->nGUIColumn == -1 && p->uControlTheme[31] == 1)
            ++n;
    return n;
}

int CGUICentralServices::getCurrentKnobPage(const CUICtrl* pMenuRecord) const
{
    const CGUIControlGroup* lcd = findLcdGroup(0, 1);
    const CGUIControlGroup* wheel = lcd ? findAlphaWheel(lcd->m_nLCDNumber) : nullptr;
    if (!lcd || !wheel || !pMenuRecord)
        return 0;
    if (wheel->m_nWheelPosition <= 0)
        return 1;
    if (static_cast<float>(wheel->m_nWheelPosition) > pMenuRecord->fUserDisplayDataHiLimit)
        return static_cast<int>(pMenuRecord->fUserDisplayDataHiLimit);
    return wheel->m_nWheelPosition;
}
