// The knob and button banks of the template: knob groups, alpha wheel and
// LCD filled from the bound controls, the eight switch and radio groups, and
// the LCD paged by its alpha wheel.
#include "templategui/central_services.h"

#include "audio/plugin/plugin.h"
#include "controls/bitmap_slider.h"
#include "controls/edit_trans.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "platform/kits/matrix_static.h"
#include "project/units_field.h"
#include "templategui/group_windows.h"
#include "templategui/gui_theme.h"
#include "templategui/slot_mapping.h"

#include <algorithm>

namespace {

using velkari::templategui::windowExists;
using velkari::templategui::windowRectIn;

constexpr UINT kUIntData = 3;
constexpr UINT kSliderBackBitmap = 335;
constexpr UINT kSliderThumbBitmap = 334;

using velkari::templategui::forEachGroup;

void show(CWnd* pWnd, int nCmd)
{
    if (windowExists(pWnd))
        pWnd->ShowWindow(nCmd);
}

// "_" stands for a blank in the texts of a list control.
CString blanksForUnderscores(CString text, const CUICtrl* pCtrl)
{
    if (pCtrl && pCtrl->uUserDataType == kUIntData)
        text.Replace("_", " ");
    return text;
}

CString unitsOf(const CUICtrl* pCtrl)
{
    return getUnitsPart(pCtrl && pCtrl->cControlUnits ? pCtrl->cControlUnits : "");
}

CString nameOf(const CUICtrl* pCtrl) { return pCtrl && pCtrl->cControlName ? pCtrl->cControlName : ""; }

// The theme's dot radius for the face of a knob size class.
int themeDotRadius(int nSizeClass) { return velkari::templategui::defaultKnobDotRadius(nSizeClass); }

int sizeClassTable(int nSizeClass)
{
    switch (nSizeClass) {
    case 0:
        return CGUICentralServices::kLargeBack;
    case 1:
        return CGUICentralServices::kMediumBack;
    default:
        return CGUICentralServices::kSmallBack;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// LCD lines

void CGUICentralServices::lcdLines(const CUICtrl* pEntry, int nMode, int nPosition, int nCount, int nMenuItem,
                                   CString (&lines)[4], bool bCurrent)
{
    for (CString& l : lines)
        l.Empty();
    if (!pEntry) {
        lines[0] = nMode == 1 ? "Control" : "Menu";
        if (nMode == 1)
            lines[2] = "0.0 Units";
        return;
    }
    lines[0] = nameOf(pEntry);
    if (nMode == 1) {
        const CString value = bCurrent ? formatControlValue(pEntry) : formatControlDefault(pEntry);
        lines[2] = blanksForUnderscores(value, pEntry) + " " + unitsOf(pEntry);
        lines[3].Format("%d/%d", nPosition + 1, nCount);
        return;
    }
    if (nMenuItem > 0) {
        lines[2] = blanksForUnderscores(getListItem(pEntry->cEnumeratedList ? pEntry->cEnumeratedList : "", nMenuItem),
                                        pEntry);
        lines[3].Format("%d/%d", nMenuItem, static_cast<int>(pEntry->fUserDisplayDataHiLimit));
        return;
    }
    // A menu record whose variable is not bound (the project's own record,
    // shown at design time) has no value to read: a placeholder stands in.
    const bool bound = pEntry->uUserDataType != kUIntData || pEntry->m_pUserCookedUINTData;
    lines[2] = bound ? blanksForUnderscores(formatControlValue(pEntry), pEntry) : CString("---");
    lines[3].Format("%d/%d", nPosition + 1, static_cast<int>(pEntry->fUserDisplayDataHiLimit));
}

static void writeLcd(CMatrixStatic* pDisplay, const CString (&lines)[4])
{
    if (!windowExists(pDisplay))
        return;
    for (int i = 0; i < 4; ++i)
        pDisplay->SetLineText(i, lines[i]);
    pDisplay->Redraw();
}

// ---------------------------------------------------------------------------
// Knob banks

void CGUICentralServices::fillKnobBanks(bool bKeepPosition, bool bKnobsOnly)
{
    if (!m_pPlugIn)
        return;
    const UINT* words = m_pPlugIn->m_uControlTheme;
    if (m_nVisibleKnobRows > 0 && m_nVisibleKnobRows != m_nHighestRow && windowExists(&m_KnobBanksLabel))
        m_KnobBanksLabel.ShowWindow(SW_SHOW);
    CGUIThemeList themes;
    const CGUITheme* theme = themes.getTheme(0);

    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g, int i) {
        const int slot = g.m_pKnob ? g.m_pKnob->m_nControlIndex : -1;
        CUICtrl* bound = slot >= 0 && slot < static_cast<int>(m_KnobSlots.size()) ? m_KnobSlots[slot] : nullptr;
        int cmd = SW_HIDE;
        const int table = sizeClassTable(g.m_nKnobSize);
        cqzVMRotaryFaderCtrl* knob = g.m_pKnob;
        if (bound) {
            const UINT* e = bound->uControlTheme;
            g.m_bShowSlider = e[0] == 1;
            g.m_nX = static_cast<int>(e[23]);
            g.m_nY = static_cast<int>(e[24]);
            g.m_nFontHeight = velkari::templategui::labelHeightOfWord(e[21]);
            cmd = SW_SHOW;
            g.m_bHideEdit = e[5] == 0;
            // A control that no set-up gave a look wears the theme's.
            const bool bOwnLook = velkari::templategui::hasKnobGroupLook(*bound);
            if (knob) {
                for (int part = 0; part < 3; ++part)
                    knob->setPartBitmap(bitmapAt(table + part, static_cast<int>(e[2 + part])), part);
                knob->setRadius(bOwnLook ? static_cast<int>(e[1]) : themeDotRadius(g.m_nKnobSize));
            }
            const CString name = nameOf(bound);
            CString nameText = name;
            if (g.m_bUnitsInName) {
                const CString units = unitsOf(bound);
                if (!units.IsEmpty() && !g.m_bHideEdit)
                    nameText = name + " (" + units + ")";
            } else if (windowExists(g.m_pUnitsLabel)) {
                g.m_pUnitsLabel->SetWindowText(bound->cControlUnits ? bound->cControlUnits : "");
            }
            if (windowExists(g.m_pNameLabel))
                g.m_pNameLabel->SetWindowText(nameText);
            if (!g.m_bHideEdit && windowExists(g.m_pEdit)) {
                const CRect rc = windowRectIn(g.m_pEdit, m_pOwner);
                if (g.m_fEditHeightFactor != g.m_pEdit->getHeightFactor())
                    g.m_pEdit->placeScaled(g.m_fEditHeightFactor, rc);
                g.m_pEdit->SetWindowText(m_bDesignMode ? CString("123.45") : formatControlValue(bound));
                if (bOwnLook) {
                    g.m_pEdit->setTextColor(e[7]);
                    g.m_pEdit->setBackColor(e[8]);
                    g.m_pEdit->setAltBackColor(e[9]);
                } else if (theme) {
                    g.m_pEdit->setTextColor(theme->m_crEditText);
                    g.m_pEdit->setBackColor(theme->m_crEditBack);
                    g.m_pEdit->setAltBackColor(theme->m_crEditReadOnlyBack);
                }
            } else {
                show(g.m_pEdit, SW_HIDE);
            }
            if (knob && windowExists(knob) && !m_bDesignMode)
                knob->setNormalizedValue(getControlNormalizedValue(bound), false, false, false);
            if (g.m_pSlider && windowExists(g.m_pSlider) && !m_bDesignMode)
                g.m_pSlider->setNormalizedValue(getControlNormalizedValue(bound));
        } else {
            cmd = g.m_bRevealedForDrop ? SW_SHOW : SW_HIDE;
            if (knob) {
                for (int part = 0; part < 3; ++part)
                    knob->setPartBitmap(bitmapAt(table + part, 0), part);
                knob->setRadius(themeDotRadius(g.m_nKnobSize));
                if (windowExists(knob))
                    knob->setNormalizedValue(0.0f, false, false, false);
            }
            if (g.m_pSlider && windowExists(g.m_pSlider))
                g.m_pSlider->setNormalizedValue(1.0f);
            CString text;
            text.Format("Knob%d", i);
            if (windowExists(g.m_pNameLabel))
                g.m_pNameLabel->SetWindowText(text);
            if (windowExists(g.m_pUnitsLabel) && !g.m_bUnitsInName)
                g.m_pUnitsLabel->SetWindowText("");
            if (!g.m_bHideEdit && windowExists(g.m_pEdit)) {
                const CRect rc = windowRectIn(g.m_pEdit, m_pOwner);
                if (g.m_fEditHeightFactor != g.m_pEdit->getHeightFactor())
                    g.m_pEdit->placeScaled(g.m_fEditHeightFactor, rc);
                g.m_pEdit->SetWindowText("");
                if (theme) {
                    g.m_pEdit->setTextColor(theme->m_crEditText);
                    g.m_pEdit->setBackColor(theme->m_crEditBack);
                    g.m_pEdit->setAltBackColor(theme->m_crEditReadOnlyBack);
                }
            }
        }
        for (CTransparentStatic* label : {g.m_pNameLabel, g.m_pUnitsLabel}) {
            if (!label)
                continue;
            label->setFontHeight(g.m_nFontHeight);
            label->setTextColor(words[38]);
        }

        // Frame and slider geometry.
        if (!g.m_pSlider || !g.m_bShowSlider) {
            if (windowExists(g.m_pFrame) && g.m_pOriginalFrameRect) {
                CRect rc = windowRectIn(g.m_pFrame, m_pOwner);
                rc.bottom = rc.top + g.m_pOriginalFrameRect->Height();
                g.m_pFrame->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                                         SWP_NOZORDER | SWP_NOACTIVATE);
                if (!g.m_pFrameRect)
                    g.m_pFrameRect = new CRect;
                *g.m_pFrameRect = rc;
            }
        } else if (windowExists(g.m_pSlider)) {
            CRect rc = windowRectIn(g.m_pSlider, m_pOwner);
            const int laidOut = g.m_pOriginalSliderRect ? g.m_pOriginalSliderRect->Height() : rc.Height();
            rc.bottom = rc.top + laidOut * 2;
            g.m_pSlider->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            g.m_pSlider->ShowWindow(cmd);
            if (windowExists(g.m_pFrame)) {
                CRect frame = windowRectIn(g.m_pFrame, m_pOwner);
                frame.bottom = rc.bottom + 2;
                g.m_pFrame->SetWindowPos(nullptr, frame.left, frame.top, frame.Width(), frame.Height(),
                                         SWP_NOZORDER | SWP_NOACTIVATE);
            }
            g.m_pSlider->loadSkinBitmaps(kSliderBackBitmap, kSliderThumbBitmap);
        }
        if (bound && g.m_bShowSlider && windowExists(g.m_pSlider)) {
            const UINT* e = bound->uControlTheme;
            const int style = e[14] >= 1 && e[14] <= 3 ? static_cast<int>(e[14]) : 3;
            g.m_pSlider->placeForStyle(style, windowRectIn(g.m_pSlider, m_pOwner));
            if (velkari::templategui::hasKnobGroupLook(*bound)) {
                g.m_pSlider->m_crBack = e[11];
                g.m_pSlider->m_crBackFrame = e[13];
                g.m_pSlider->m_crThumbFrame = e[18];
                g.m_pSlider->m_crThumbFrameDrag = e[19];
                g.m_pSlider->m_crThumb = e[15];
                g.m_pSlider->m_crThumbDrag = e[16];
            } else if (theme) {
                g.m_pSlider->m_crBack = theme->m_crSliderGroove;
                g.m_pSlider->m_crBackFrame = theme->m_crSliderGrooveOutline;
                g.m_pSlider->m_crThumbFrame = theme->m_crSliderHandleOutlineInactive;
                g.m_pSlider->m_crThumbFrameDrag = theme->m_crSliderHandleOutlineActive;
                g.m_pSlider->m_crThumb = theme->m_crSliderHandleInactive;
                g.m_pSlider->m_crThumbDrag = theme->m_crSliderHandleActive;
            }
            g.m_pSlider->loadSkinBitmaps(kSliderBackBitmap, kSliderThumbBitmap);
        }

        // Visibility.
        if (g.m_bShowSlider) {
            show(knob, SW_HIDE);
            if (g.m_pSlider)
                show(g.m_pSlider, cmd);
        } else {
            if (g.m_pSlider)
                show(g.m_pSlider, SW_HIDE);
            show(knob, cmd);
        }
        if (bound)
            g.moveKnobGroup(g.m_nX, g.m_nY, m_pOwner, !bKeepPosition);
        g.m_bVisible = cmd == SW_SHOW;
        show(g.m_pNameLabel, cmd);
        if (!g.m_bUnitsInName)
            show(g.m_pUnitsLabel, cmd);
        if (!g.m_bHideEdit)
            show(g.m_pEdit, cmd);
    });
    if (bKnobsOnly)
        return;

    const bool placed = words[25] == 1;
    const int lcdCmd = placed ? SW_SHOW : SW_HIDE;
    forEachGroup(m_AlphaWheels, [&](CGUIControlGroup& g, int) {
        cqzVMRotaryFaderCtrl* wheel = g.m_pWheelKnob;
        if (!wheel)
            return;
        for (int part = 0; part < 3; ++part)
            wheel->setPartBitmap(bitmapAt(kLargeBack + part, static_cast<int>(words[15 + part])), part);
        if (m_pPlugIn->m_uControlTheme[14] == 0)
            m_pPlugIn->m_uControlTheme[14] = static_cast<UINT>(
                CGUIThemeList::getKnobDotRadius(themes.getDefault(GUIThemeRole::RackKnobFace, 0)));
        wheel->setRadius(static_cast<int>(words[14]));
        if (windowExists(wheel))
            wheel->setNormalizedValue(0.0f, false, false, false);
        wheel->setSweepMode(true, 1, 36);
        wheel->m_nControlIndex = g.m_nLCDNumber;
        show(wheel, lcdCmd);
    });

    forEachGroup(m_Lcds, [&](CGUIControlGroup& g, int k) {
        g.m_nLCDMode = findMenuControl(g.m_nLCDNumber, k) ? 0 : 1;
    });
    const int lcdCount = countLcdControls();
    forEachGroup(m_Lcds, [&](CGUIControlGroup& g, int k) {
        CUICtrl* menu = g.m_nLCDMode == 0 ? findMenuControl(g.m_nLCDNumber, k) : nullptr;
        CUICtrl* entry = g.m_nLCDMode == 1 ? findLcdControl(k, g.m_nLCDNumber, nullptr) : menu;
        cqzVMRotaryFaderCtrl* knob = g.m_pLCDKnob;
        if (knob) {
            for (int part = 0; part < 3; ++part)
                knob->setPartBitmap(bitmapAt(kMediumBack + part, static_cast<int>(words[20 + part])), part);
            if (m_pPlugIn->m_uControlTheme[19] == 0)
                m_pPlugIn->m_uControlTheme[19] = static_cast<UINT>(themeDotRadius(1));
            knob->setRadius(static_cast<int>(words[19]));
            if (g.m_nLCDMode == 1)
                knob->m_nControlIndex = g.m_nLCDKnobIndex;
        }
        CMatrixStatic* display = g.m_pLCDDisplay;
        if (windowExists(display)) {
            display->SetDisplaySize(themes.getLcdLineCount(0), themes.getLcdCharsPerLine(0));
            display->Clear();
            display->SetCharSize(0);
            display->SetColours(words[34], words[33], words[32]);
        }
        CString lines[4];
        lcdLines(entry, g.m_nLCDMode, k, lcdCount, 0, lines, !m_bDesignMode);
        if (!entry && g.m_nLCDMode == 1 && knob && windowExists(knob))
            knob->setNormalizedValue(0.0f, false, false, false);
        if (entry && g.m_nLCDMode == 1 && knob && windowExists(knob) && !m_bDesignMode)
            knob->setNormalizedValue(getControlNormalizedValue(entry), false, false, false);
        writeLcd(display, lines);
        show(display, lcdCmd);
        show(knob, entry && g.m_nLCDMode == 0 ? SW_HIDE : lcdCmd);
        g.m_bVisible = placed;
        if (placed) {
            CGUIControlGroup* wheel = m_AlphaWheels.getAt(k);
            g.moveLcdGroup(static_cast<int>(words[23]), static_cast<int>(words[24]), m_pOwner, !bKeepPosition,
                           wheel ? wheel->m_pWheelKnob : nullptr);
        }
    });
}

// ---------------------------------------------------------------------------
// Button banks

void CGUICentralServices::fillButtonBanks(bool bKeepPosition)
{
    if (!m_pPlugIn)
        return;
    const UINT* words = m_pPlugIn->m_uControlTheme;
    forEachGroup(m_ButtonGroups, [&](CGUIControlGroup& g, int i) {
        for (CxSkinButton* b : g.m_pButton)
            show(b, SW_HIDE);
        show(g.m_pBankLabel, SW_HIDE);
        g.m_bVisible = false;
        CUICtrl* bound = i < static_cast<int>(m_ButtonBankControls.size()) ? m_ButtonBankControls[i] : nullptr;
        if (!bound)
            return;
        const UINT* e = bound->uControlTheme;
        if (g.m_pBankLabel) {
            g.m_pBankLabel->setTextColor(words[38]);
            g.m_pBankLabel->setFontHeight(velkari::templategui::labelHeightOfWord(e[21]));
            if (windowExists(g.m_pBankLabel))
                g.m_pBankLabel->SetWindowText(nameOf(bound));
        }
        std::fill(std::begin(g.m_bButtonUsed), std::end(g.m_bButtonUsed), false);
        for (CxSkinButton* b : g.m_pButton)
            if (b)
                b->m_bDesignMode = m_bDesignMode;
        g.m_bVisible = e[22] == 1;
        show(g.m_pBankLabel, g.m_bVisible ? SW_SHOW : SW_HIDE);
        const CString list = bound->cEnumeratedList ? bound->cEnumeratedList : "";
        for (int j = 0; j < 8; ++j) {
            CxSkinButton* b = g.m_pButton[j];
            if (!b)
                continue;
            const CString item = blanksForUnderscores(getListItem(list, j + 1), bound);
            const bool used = !item.IsEmpty() && (j == 0 || !g.m_bSwitch);
            if (!used) {
                show(b, SW_HIDE);
                continue;
            }
            b->setTextColor(e[3]);
            b->setPressedTextColor(e[4]);
            if (windowExists(b)) {
                b->setSkinBitmaps(static_cast<UINT>(idAt(m_nRadioOffIds, static_cast<int>(e[1]))),
                                  static_cast<UINT>(idAt(m_nRadioOnIds, static_cast<int>(e[2]))), 0, 0, 0, 0, 0, 0, 0);
                b->SetWindowText(g.m_bSwitch ? nameOf(bound) : item);
            }
            g.m_bButtonUsed[j] = true;
            show(b, g.m_bVisible ? SW_SHOW : SW_HIDE);
            if (g.m_bSwitch) {
                b->m_bToggleOn = false;
                b->m_bToggle = true;
            } else if (windowExists(b)) {
                b->SendMessage(BM_SETCHECK, j == 0 ? BST_CHECKED : BST_UNCHECKED, 0);
            }
        }
        g.moveButtonGroup(static_cast<int>(e[23]), static_cast<int>(e[24]), m_pOwner, !bKeepPosition);
    });
}

void CGUICentralServices::refillBanks()
{
    fillKnobBanks(false, false);
    fillButtonBanks(false);
}

void CGUICentralServices::rebuildBankTables()
{
    if (!m_pPlugIn)
        return;
    if (m_bApplyThemeDefaults) {
        resetGUIWordsToTheme();
        std::fill(m_pPlugIn->m_uControlTheme + 13, m_pPlugIn->m_uControlTheme + 23, 0u);
    }
    buildControlTables();
    numberKnobGroups(0);
    styleAssignableAndLinkButtons();
    fillKnobBanks(false, false);
    fillButtonBanks(false);
}

// ---------------------------------------------------------------------------
// The alpha wheel pages the LCD

void CGUICentralServices::stepAlphaWheel(int nLcdNumber, int nSteps)
{
    CGUIControlGroup* wheel = findAlphaWheel(nLcdNumber);
    if (!wheel)
        return;
    const CGUIControlGroup* lcd = findLcdGroup(0, nLcdNumber);
    const int c = countLcdGroups(nLcdNumber);
    const int d = countControlsOnLcd(nLcdNumber);
    const int mode = lcd ? lcd->m_nLCDMode : 1;
    const int q = wheel->m_nWheelPosition + nSteps;
    if (q < 0)
        wheel->m_nWheelPosition = 0;
    else if (q + c <= d)
        wheel->m_nWheelPosition = q;
    else if (mode == 0)
        wheel->m_nWheelPosition = q;
    refreshLcdFromWheel(nLcdNumber);
}

void CGUICentralServices::refreshLcdFromWheel(int nLcdNumber)
{
    CGUIControlGroup* wheel = findAlphaWheel(nLcdNumber);
    if (!wheel)
        return;
    const int groups = countLcdGroups(nLcdNumber);
    const int lcdCount = countLcdControls();
    for (int i = 0; i < groups; ++i) {
        CGUIControlGroup* lcd = findLcdGroup(i, nLcdNumber);
        if (!lcd)
            continue;
        CString lines[4];
        if (lcd->m_nLCDMode == 1) {
            const CUICtrl* entry = findLcdControl(i + wheel->m_nWheelPosition, nLcdNumber, nullptr);
            if (!entry)
                break;
            lcdLines(entry, 1, i + wheel->m_nWheelPosition, lcdCount, 0, lines, !m_bDesignMode);
            if (lcd->m_pLCDKnob && windowExists(lcd->m_pLCDKnob) && !m_bDesignMode)
                lcd->m_pLCDKnob->setNormalizedValue(getControlNormalizedValue(entry), false, false, false);
        } else {
            const CUICtrl* entry = findMenuControl(nLcdNumber, i);
            if (!entry || !findAlphaWheel(lcd->m_nLCDNumber))
                break;
            const int p = std::max(getCurrentKnobPage(entry), 1);
            if (wheel->m_nWheelPosition <= 0)
                wheel->m_nWheelPosition = 1;
            else if (static_cast<float>(wheel->m_nWheelPosition) > entry->fUserDisplayDataHiLimit)
                wheel->m_nWheelPosition = static_cast<int>(entry->fUserDisplayDataHiLimit);
            lcdLines(entry, 0, i, lcdCount, p, lines);
        }
        writeLcd(lcd->m_pLCDDisplay, lines);
    }
}

// ---------------------------------------------------------------------------
// Bank navigation

bool CGUICentralServices::prevKnobBank()
{
    if (m_nBankColumnOffset <= 0)
        return false;
    m_nBankColumnOffset = std::max(0, m_nBankColumnOffset - m_nVisibleKnobColumns);
    fillKnobBanks(false, true);
    return true;
}

bool CGUICentralServices::nextKnobBank()
{
    if (m_nBankColumnOffset + m_nVisibleKnobColumns >= m_nHighestColumn)
        return false;
    m_nBankColumnOffset += m_nVisibleKnobColumns;
    fillKnobBanks(false, true);
    return true;
}

bool CGUICentralServices::prevKnobRow()
{
    if (m_nBankRowOffset <= 0)
        return false;
    --m_nBankRowOffset;
    fillKnobBanks(false, true);
    return true;
}

bool CGUICentralServices::nextKnobRow()
{
    if (m_nBankRowOffset + m_nVisibleKnobRows >= m_nHighestRow)
        return false;
    ++m_nBankRowOffset;
    fillKnobBanks(false, true);
    return true;
}

bool CGUICentralServices::prevButtonBank()
{
    if (m_nCurrentButtonBank <= 0)
        return false;
    --m_nCurrentButtonBank;
    fillButtonBanks(false);
    return true;
}

bool CGUICentralServices::nextButtonBank()
{
    // The template's eight button groups show every bank control (41 to 48).
    return false;
}
