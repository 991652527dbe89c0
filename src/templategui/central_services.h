// CGUICentralServices: the engine of the template custom GUI. It keeps the
// registry of every slot group of one template window (one owning list per
// kind), binds the groups to the controls and GUI settings of a plug-in
// record, loads the theme's bitmaps, places the groups where the record says
// and reports how large the visible part of the template is.
//
// It is not a window: the template dialog derives from it, registers its
// slots in its constructor, runs exchangeGroupControls in its data exchange
// and calls initFromProject once its window exists. Everything it changes
// lives in the plug-in record; it never writes plug-in variables.
#pragma once

#include "audio/host/plugin_guard.h"
#include "controls/control_owner.h"
#include "controls/transparent_static.h"
#include "platform/cstring.h"
#include "platform/kits/vm_bitmap.h"
#include "platform/types.h"
#include "project/typed_ptr_list.h"
#include "prototype/view/custom_gui_link.h"
#include "templategui/control_group.h"

#include <array>
#include <type_traits>
#include <vector>

class CDataExchange;
class CPlugIn;
class CUICtrl;
class CWnd;
class CEditTrans;
class CVectorJoystickParts;

// The GUI type of a plug-in record that uses the template GUI.
constexpr int kTemplateGUIType = 68;
// Posted to the designer form when controls beyond the template lost their slots.
constexpr UINT WM_TEMPLATE_SLOTS_PRUNED = 3025;

using CGUIGroupList = cqzTypedPtrList<CObList, CGUIControlGroup*>;

namespace velkari::templategui {

// Calls f(group) or f(group, position in the list) for every group of a
// list, in list order.
template <typename F>
void forEachGroup(const CGUIGroupList& list, F f)
{
    int i = 0;
    for (POSITION pos = list.GetHeadPosition(); pos; ++i)
        if (CGUIControlGroup* g = list.GetNext(pos)) {
            if constexpr (std::is_invocable_v<F&, CGUIControlGroup&, int>)
                f(*g, i);
            else
                f(*g);
        }
}

}  // namespace velkari::templategui

class CGUICentralServices : public CControlOwner, public CCustomGUIServices {
public:
    CGUICentralServices();
    virtual ~CGUICentralServices();
    CGUICentralServices(const CGUICentralServices&) = delete;
    CGUICentralServices& operator=(const CGUICentralServices&) = delete;

    // -- Binding (central_services.cpp) ---------------------------------------
    // Binds the template to a plug-in record: theme defaults, pruning and
    // de-duplicating slots, labels, buttons, theme, control and bitmap tables.
    // nFlag has no effect.
    virtual void initFromProject(CPlugIn* pPlugIn, CWnd* pOwner, CWnd* pDesignerForm, int nFlag);
    // Deletes the control tables, the bitmaps and every group; harmless twice.
    void destroyGroups();
    // Shows background `nIndex` (the default for an index the table lacks)
    // and stores the index in GUI word 0.
    void setBackgroundBitmap(int nIndex);
    // The size of the visible template with a 10-pixel margin.
    bool getGroupsExtent(int* pWidth, int* pHeight) const;
    void showAssignButtons(CGUIControlGroup* pGroup, int nCmdShow);
    void setAssignButtonsDesignMode(CGUIControlGroup* pGroup, bool bDesign);

    // Lookups for the LCD and the knob banks.
    CGUIControlGroup* findLcdGroup(int nKnobIndex, int nLcdNumber) const;
    int countLcdGroups(int nLcdNumber) const;
    int countControlsOnLcd(int nLcdNumber) const;
    CUICtrl* findLcdControl(int nPosition, int nLcdNumber, int* pListIndex) const;
    int countLcdControls() const;
    int getCurrentKnobPage(const CUICtrl* pMenuRecord) const;
    CUICtrl* findMenuControl(int nLcdNumber, int nSlot) const;

    // -- Slot registry (central_services_registry.cpp) ------------------------
    void registerAlphaWheel(int nFrameID, int nWheelID, int nLcdNumber);
    void registerLcd(int nIgnoredID, int nKnobID, int nDisplayID, int nIgnored, int nFrameID, int nLcdNumber,
                     int nKnobIndex);
    void registerRadioBank(int nLabelID, const int (&buttonIDs)[8], int nFrameID);
    void registerSwitch(int nButtonID, int nFrameID);
    void registerKnobGroup(int nKnobSize, int nFontHeight, int nFrameID, int nKnobID, int nEditID, int nUnitsLabelID,
                           int nNameLabelID, int nIgnored, float fEditHeightFactor, bool bUnitsInName, int nSliderID);
    void registerAssignableButtons(const int (&buttonIDs)[3], int nFrameID);
    void registerMeter(int nLabelID, int nMeterID, int nFrameID);
    void registerTextLabel(int nLabelID);
    void registerBankButtons(const int (&buttonIDs)[6]);
    void registerBankLinkButtons(int nLinkButtonID, int nMidiButtonID);
    void registerJoystick(int nJoystickID, const int (&dropIDs)[4], const int (&cornerLabelIDs)[4],
                          const int (&axisLabelIDs)[4], int nMixBlurbID, int nProgramButtonID, int nFrameID);

    // The services' part of the template dialog's data exchange.
    void exchangeGroupControls(CDataExchange* pDX);
    // Numbers the knob groups within their banks from a first control
    // index; returns the number of knob groups.
    virtual int numberKnobGroups(int nStart);
    // Gives the knobs, sliders, wheel knobs and LCD knobs the services as owner.
    virtual void attachGroupsToServices();
    void setLabelTextColour(COLORREF crText);
    void applyThemeToGroups();

    CGUIControlGroup* findAlphaWheel(int nLcdNumber) const;
    cqzVMRotaryFaderCtrl* findKnobByControlId(UINT uControlId) const;
    CEditTrans* findKnobEditByControlId(UINT uControlId) const;
    CGUIControlGroup* findTrackPadGroupByX(const CWnd* pWnd) const;
    CGUIControlGroup* findTrackPadGroupByY(const CWnd* pWnd) const;
    CUICtrl* findProjectControlById(UINT uControlId) const;
    CUICtrl* findProjectControlById(int nIgnored, UINT uControlId) const;
    CUICtrl* findProjectControlAt(int nRow, int nColumn) const;
    CUICtrl* findUnplacedLcdControl(int nPosition) const;
    CUICtrl* findMenuMember(int nRow, int nColumn, int nLcdNumber, int nSlot, int nPosition) const;
    // The GUI's font face: label string 63, "Microsoft Sans Serif" when empty.
    CString getGUIFontName() const;

    // -- Values and label strings (central_services_values.cpp) --------------
    static float getControlNormalizedValue(const CUICtrl* pCtrl);
    static float normalizeValue(float fLo, float fHi, float fValue, bool bLog, bool bVoltOctave);
    static CString formatControlDefault(const CUICtrl* pCtrl);
    static CString formatControlValue(const CUICtrl* pCtrl);
    // New strings the caller frees with delete[]; NULL when the list lacks the item.
    static char* getEnumItem(const char* pszList, int nIndex);
    static char* getEnumItemOneBased(const char* pszList, int n);
    static CString getListItem(const CString& sList, int n);
    static int findCommaListItem(const CString& sList, const CString& sItem);
    // A label string: the text, then up to three fields "[{[" value "}}]":
    // font face, height, weight. Composing escapes marker sequences inside the
    // text and the face, so that any text comes back whole.
    void parseLabelSpec(const CString& sSpec, CString& sText, CString& sFace, int& nHeight, int& nWeight) const;
    static CString takeBracketedField(CString& sSpec);
    static CString composeLabelSpec(const CString& sText, const CString& sFace, int nHeight, int nWeight);

    // -- Knob and button banks (central_services_banks.cpp) -------------------
    // Fills the knob groups from the knob-slot table and, unless bKnobsOnly,
    // the alpha wheels and the LCDs. With bKeepPosition the groups move
    // without the check that they stay inside the owner.
    void fillKnobBanks(bool bKeepPosition, bool bKnobsOnly);
    void fillButtonBanks(bool bKeepPosition);
    void refillBanks();
    void rebuildBankTables();
    // The bank buttons: each moves the banks shown by one bank or one row
    // when the project's grid is larger than the template's, refills the
    // banks and answers whether anything changed.
    bool prevKnobBank();
    bool nextKnobBank();
    bool prevKnobRow();
    bool nextKnobRow();
    bool prevButtonBank();
    bool nextButtonBank();
    // The LCD's four lines for the entry its alpha wheel now selects.
    void refreshLcdFromWheel(int nLcdNumber);
    // The alpha wheel of an LCD turned by some detents (negative: back).
    void stepAlphaWheel(int nLcdNumber, int nSteps) override;
    // The lines an LCD shows for an entry (none: the placeholder lines), in
    // control mode (1) or menu mode (0), for position nPosition of nCount.
    // bCurrent shows a control's current value instead of its initial one.
    static void lcdLines(const CUICtrl* pEntry, int nMode, int nPosition, int nCount, int nMenuItem,
                         CString (&lines)[4], bool bCurrent = false);

    // -- Vector joystick panel (central_services_joystick.cpp) ----------------
    void buildJoystickPanel(CWnd* pOwner);
    void onSkinButtonClicked(CWnd* pButton);
    void openJoystickProgram(int nGroup);
    // A choice on an axis drop button: in design mode nothing is written
    // (false); in run mode the axis control's variable takes the chosen
    // index and the plug-in is told (true).
    bool onJoystickAxisChoice(int nDropID, int nIndex = -1);
    void setJoystickMix(int nGroup, float fA, float fB, float fC, float fD, float fX, float fY);
    void refreshJoystickMixText(int nGroup);
    void onJoystickProgramClosed(int nGroup);
    void setJoystickMidiX(int nValue) override;
    void setJoystickMidiY(int nValue) override;
    // The first joystick's six values; 0 (nothing copied) without one.
    int getJoystickMix(float* pA, float* pB, float* pC, float* pD, float* pX, float* pY) const override;
    // The selection a drop list takes from a variable: the value when the
    // list holds it, else the nearest end (0 for an empty list).
    static int clampListSelection(long long nValue, int nCount);

    // -- Meter panel and lookups (central_services_meters.cpp) ---------------
    void buildMeterPanel(CWnd* pOwner);
    void repaintMeters();
    void refreshMeters();
    bool hitTestTextLabel(int x, int y, int* pIndex) const;
    bool hitTestMeter(int x, int y, int* pIndex) const;

    // -- Run mode over a loaded plug-in (central_services_run.cpp) ------------
    // A knob or slider of a knob group moved; nControlIndex is the knob's
    // slot index. Outside design mode the bound control's variable takes the
    // value through the plug-in, which is told.
    void onKnobChanged(int nControlIndex, float fValue, bool bNotify) override;
    void onLcdKnobChanged(int nLcdIndex, int nControlIndex, float fValue, bool bNotify) override;
    void refreshLcdForControl(int nControlIndex, float fValue) override;
    bool hasVisibleGroups() const override;
    // The visible groups' extent with the margin; with bMove the owner is
    // moved to (x, y) and sized to it plus nExtraHeight (the caption).
    bool fitWindowToGroups(int* pWidth, int* pHeight, int x, int y, int nExtraHeight, bool bMove) override;
    // The plug-in's private messages: 4024 goes on to the window that
    // opened the GUI, 4025 refreshes one control, 4030 acts on an
    // assignable button, 4031 and 3026 refresh every control.
    void onPlugInMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A control shown again from its variable (by control id).
    void refreshControlFromVariable(UINT uControlId);
    void refreshAllControls();
    // A radio or switch button clicked in run mode: its control's variable
    // takes the button's index (a switch flips) and the plug-in is told.
    void onBankButtonClicked(CWnd* pButton);
    // Enter in a knob group's value box in run mode.
    void onKnobEditCommitted(CWnd* pEdit);
    // After initFromProject outside design mode: the assignable buttons
    // click as buttons instead of dragging their group.
    void enterRunMode();
    // The window the plug-in's status texts go on to (the view).
    HWND m_hMessageTarget = nullptr;

    // -- Design mode (central_services_design.cpp) -----------------------------
    // The user lays the template out: groups already on it are dragged to new
    // places, a palette sample dragged onto it places a new group of its
    // kind, and every new place is stored in the project's words.
    void setDesignMode(bool bDesign) { m_bDesignMode = bDesign; }
    // The template's own mouse messages (client coordinates).
    void onLButtonDown(UINT nFlags, int x, int y);
    void onMouseMove(UINT nFlags, int x, int y);
    void onLButtonUp(UINT nFlags, int x, int y);
    // What a right click in design mode is over: the group whose set-up it
    // is for (and its index), or nothing; that set-up is opened.
    enum class DesignHit { None, Lcd, TextLabel, Joystick, Meter };
    DesignHit onRButtonUp(UINT nFlags, int x, int y, int* pIndex = nullptr);
    // A knob group dragged by its knob or slider (knob client coordinates).
    void beginGroupDrag(UINT nFlags, int x, int y, cqzVMRotaryFaderCtrl* pKnob, int nSender) override;
    void dragGroup(UINT nFlags, int x, int y, cqzVMRotaryFaderCtrl* pKnob) override;
    void endGroupDrag(UINT nFlags, int x, int y, cqzVMRotaryFaderCtrl* pKnob) override;
    // Design-marked skin buttons of the template (screen coordinates).
    void beginButtonGroupDrag(int x, int y, CWnd* pButton);
    void endButtonGroupDrag(int x, int y, CWnd* pButton);
    void mouseMoveDisabledButtons(int x, int y, CWnd* pButton);
    // Palette placements: each begin picks the group the next move over the
    // template places and answers false when nothing is left to place;
    // each end gives the placement up.
    bool beginKnobPlacement(bool bSlider);
    bool endKnobPlacement();
    bool beginLcdPlacement();
    bool endLcdPlacement();
    bool beginAssignablePlacement();
    bool endAssignablePlacement();
    bool beginSwitchPlacement();
    bool endSwitchPlacement();
    bool beginRadioBankPlacement();
    bool endRadioBankPlacement();
    bool beginMeterPlacement();
    bool endMeterPlacement();
    bool beginTextLabelPlacement();
    bool endTextLabelPlacement();
    bool beginJoystickPlacement();
    bool endJoystickPlacement();
    bool hitTestLcd(int x, int y, int* pLcdNumber, int* pIndex) const;
    // pOffset: the point from the joystick's top-left (set even on a miss).
    bool hitTestJoystick(const CGUIControlGroup* pGroup, int x, int y, CPoint* pOffset) const;
    void setGUIFontName(const CString& sName);
    // Some continuous control is on no knob slot and not on the LCD.
    bool hasUnmappedKnobControls() const;
    // Takes every control off the template (the menu links stay).
    void clearAllControls();
    // Show and hide operations shared by the drags and the set-ups.
    void showButtonBank(CGUIControlGroup* pGroup, int nBank);
    void hideButtonBank(CGUIControlGroup* pGroup);
    void setButtonBankDesignMode(CGUIControlGroup* pGroup, bool bDesign);
    void showMeterGroup(CGUIControlGroup* pGroup);
    void hideMeterGroup(CGUIControlGroup* pGroup);
    void showTextLabel(CGUIControlGroup* pGroup);
    void hideTextLabel(CGUIControlGroup* pGroup);
    void showLcdGroup(CGUIControlGroup* pLcd, CGUIControlGroup* pWheel);
    void hideLcdGroup(CGUIControlGroup* pLcd, CGUIControlGroup* pWheel);
    void showJoystickGroup(CGUIControlGroup* pGroup);
    void hideJoystickGroup(CGUIControlGroup* pGroup);
    void showKnobGroupParts(CGUIControlGroup* pGroup);
    void hideKnobGroupParts(CGUIControlGroup* pGroup);
    // Design-mode drag state. The anchor is the drag's last point: in the
    // knob's client coordinates for knob groups (m_ptGroupDragOrigin), in
    // screen coordinates for button banks and the assignable group, in
    // template client coordinates for the others.
    CPoint m_ptGroupDragOrigin;
    bool m_bGroupDragUnderway = false;  // a knob-group drag
    bool m_bLcdDrag = false;
    bool m_bAssignDrag = false;
    bool m_bJoystickDrag = false;
    bool m_bMeterDrag = false;
    bool m_bLabelDrag = false;
    bool m_bBankDrag = false;
    bool m_bPlacing = false;
    bool m_bJustPlaced = false;
    CPoint m_ptAnchor;

    // -- Mapping project controls onto slots (central_services_mapping*.cpp) --
    // In design mode a right click on a slot opens its set-up; a confirmed
    // set-up writes the choice into the project's control records and GUI
    // words, then the template is bound and laid out again.
    // A knob group's knob or slider, the alpha wheel knob or the LCD knob.
    void onKnobGroupRightClick(int nRow, int nColumn, int nControlIndex, bool bAlphaWheel, bool bLcdKnob,
                               int nLcdNumber, cqzVMRotaryFaderCtrl* pKnob) override;
    // A bank or assignable button reporting its right click; false when the
    // button is neither's.
    bool onButtonRightClick(CWnd* pControl);
    // The set-up a right click on the template itself found (onRButtonUp).
    void openDesignSetup(DesignHit hit, int nIndex);
    void setupKnobGroup(int nRow, int nColumn, CUICtrl* pCurrent, CGUIControlGroup* pGroup = nullptr);
    void setupAlphaWheelKnob();
    void setupLcdKnob();
    void setupLcd(int nLcdNumber, int nGroupIndex);
    void setupButtonBank(int nBank, CUICtrl* pBound);
    void setupAssignableButton(int nButton);
    void setupTextLabel(int nLabel);
    void setupJoystick();
    void setupMeter(int nMeter);
    bool removeMenuControl(int nLcdNumber, int nSlot);
    void unlinkMenuMembers(int nLcdNumber);
    void removeLcdMembers(int nLcdNumber);
    bool isMenuLinkedAt(int nLcdNumber, int nRow, int nColumn) const;
    void renumberMenuMembers(CUICtrl* pMenu, int nLcdNumber, int nSlot);
    // The project's control list was rebuilt (the code synchronisation sorts
    // it): the slot tables take the new records and the template is laid out
    // from them again.
    void rebindControlRecords();
    // The alpha wheel knob's and the LCD knob's set-up: the knob's look in
    // four GUI words from nFirstWord (dot radius, back, face, dot).
    void setupFixedKnob(const char* pszName, int nFirstWord, int nSizeClass);

    // -- State ---------------------------------------------------------------
    bool m_bTemplate = false;
    bool m_bApplyThemeDefaults = false;
    bool m_bDesignMode = false;
    CWnd* m_pOwner = nullptr;
    CWnd* m_pDesignerForm = nullptr;
    CVectorJoystickParts* m_pJoystickParts = nullptr;  // not owned
    CString m_strButtonName[3];
    CTransparentStatic m_ButtonBanksLabel;
    CTransparentStatic m_KnobBanksLabel;
    int m_nKnobLayoutMode = 0;

    // The 13 bitmap tables in their order: backgrounds; large back, face,
    // dot; medium back, face, dot; small back, face, dot; rack back, face,
    // dot. Entry 0 is the role's default, then the role's list.
    enum BitmapTable {
        kBackgrounds,
        kLargeBack, kLargeFace, kLargeDot,
        kMediumBack, kMediumFace, kMediumDot,
        kSmallBack, kSmallFace, kSmallDot,
        kRackBack, kRackFace, kRackDot,
        kBitmapTableCount
    };
    std::array<std::vector<HBITMAP>, kBitmapTableCount> m_hBitmaps;
    // The handle at an index of a table; entry 0 (the default) for an index
    // the table does not hold.
    HBITMAP bitmapAt(int nTable, int nIndex) const;
    CVMBitmap m_bmpBackground;
    int m_nThemeIndex = 0;
    int m_nHighestRow = 0;
    int m_nHighestColumn = 0;
    int m_nLcdControlCount = 0;
    int m_nKnobSlotCount = 0;
    int m_nMeterCount = 0;
    int m_nButtonBankCount = 0;
    // Resource ids: radio unlit, radio lit, assignable OUT, assignable IN.
    std::vector<int> m_nRadioOffIds;
    std::vector<int> m_nRadioOnIds;
    std::vector<int> m_nAssignOutIds;
    std::vector<int> m_nAssignInIds;
    // The id at an index of an id table; entry 0 for an index it does not hold.
    static int idAt(const std::vector<int>& table, int nIndex);
    int m_nCurrentButtonBank = 0;
    // Control tables: LCD controls, knob slots, meters, button banks.
    std::vector<CUICtrl*> m_LcdControls;
    std::vector<CUICtrl*> m_KnobSlots;
    std::vector<CUICtrl*> m_MeterControls;
    std::vector<CUICtrl*> m_ButtonBankControls;

    CGUIGroupList m_AlphaWheels{10};
    CGUIGroupList m_Lcds{10};
    CGUIGroupList m_KnobGroups{10};
    CGUIGroupList m_Meters{10};
    CGUIGroupList m_ButtonGroups{10};
    CGUIGroupList m_AssignableGroups{10};
    CGUIGroupList m_TextLabels{10};
    CGUIGroupList m_BankLinkGroups{10};
    CGUIGroupList m_DropButtonGroups{10};
    CGUIGroupList m_Joysticks{10};
    CGUIGroupList m_TrackPads{10};
    CGUIGroupList m_BankButtonGroups{10};

    // Colours copied from the theme.
    COLORREF m_crText = 0;
    COLORREF m_crEditText = 0;
    COLORREF m_crEditBack = 0;
    COLORREF m_crEditReadOnlyBack = 0;
    COLORREF m_crButtonText = 0;
    COLORREF m_crButtonPressedText = 0;
    COLORREF m_crChooserButton = 0;
    COLORREF m_crChooserButtonHot = 0;
    COLORREF m_crChooserListText = 0;
    COLORREF m_crChooserListBack = 0;

    int m_nLEDCount = 0;
    int m_nKnobRows = 0;
    int m_nKnobColumns = 0;
    int m_nVisibleKnobRows = 0;
    int m_nVisibleKnobColumns = 0;
    int m_nBankRowOffset = 0;
    int m_nBankColumnOffset = 0;
    CPlugIn* m_pPlugIn = nullptr;
    // The guard of the module that carries m_pPlugIn; NULL: the services
    // guard their calls themselves.
    IPlugInCalls* m_pPlugInCalls = nullptr;
    // Every call into m_pPlugIn runs through this guard.
    IPlugInCalls& plugInCalls() { return m_pPlugInCalls ? *m_pPlugInCalls : m_OwnPlugInCalls; }
    CLonePlugInCalls m_OwnPlugInCalls{""};

protected:
    // Switch banks (bSwitch) and radio banks share one placement.
    bool beginBankPlacement(bool bSwitch);
    bool endBankPlacement(bool bSwitch);
    // The switch or radio bank a template button belongs to (a switch by its
    // first button only), skipping banks without a control or not visible.
    CGUIControlGroup* findBankOfButton(const CWnd* pButton, int* pIndex) const;
    CGUIControlGroup* assignableGroupOf(const CWnd* pButton) const;
    void postPlacementDone(LPARAM lParam);

    // Steps of initFromProject.
    void resetGUIWordsToTheme();
    bool pruneSlotsOutsideTemplate();
    void removeDuplicateSlots();
    void bindAssignableGroups();
    void bindTextLabels();
    void bindBankLinkGroups();
    void buildControlTables();
    void loadThemeBitmaps();
    void releaseBitmaps();
    void recordLaidOutRects();
    void loadButtonIdTables();
    void styleAssignableAndLinkButtons();
    void skinJoystickProgramButton();
};
