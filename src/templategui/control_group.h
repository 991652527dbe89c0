// CGUIControlGroup: one slot of the template GUI with every window that
// belongs to it (a knob group's knob, slider, edit box and labels; a radio
// bank's eight buttons and its label; a meter and its label; ...) and the
// frame drawn round them. One class serves every kind; the kind is given by
// the services' list that holds the group, and the fields a kind does not
// use keep their defaults.
//
// The group owns every control object and rectangle it points to. It does
// not make their windows: the template dialog's data exchange subclasses its
// items onto the objects.
//
// Each kind has one placement operation that moves the group's anchor to
// (x, y) in the parent's client coordinates and every other window of the
// group with it. With the bounds flag a target that would leave the parent's
// client area is refused and nothing changes.
#pragma once

#include "platform/object.h"
#include "platform/types.h"

class CWnd;
class CStatic;
class CEditTrans;
class CTransparentStatic;
class CxSkinButton;
class CLEDMeter;
class CDropButton;
class CMatrixStatic;
class cqzSliderCtrl;
class cqzVMRotaryFaderCtrl;

class CGUIControlGroup : public CObject {
public:
    CGUIControlGroup();
    ~CGUIControlGroup() override;
    CGUIControlGroup(const CGUIControlGroup&) = delete;
    CGUIControlGroup& operator=(const CGUIControlGroup&) = delete;

    // Every kind.
    bool m_bVisible = false;
    bool m_bRevealed = false;
    int m_nFontHeight = 15;
    int m_nX = 0;
    int m_nY = 0;
    bool m_bRevealedForDrop = false;

    // Text label.
    int m_nLabelID = 0;
    CTransparentStatic* m_pLabel = nullptr;
    int m_nFontWeight = 400;
    int m_nLabelIndex = -1;

    // Knob group.
    int m_nFrameID = -1;
    CStatic* m_pFrame = nullptr;
    CRect* m_pOriginalFrameRect = nullptr;
    CRect* m_pFrameRect = nullptr;
    CRect* m_pOriginalSliderRect = nullptr;
    int m_nKnobID = -1;
    int m_nSliderID = -1;
    cqzVMRotaryFaderCtrl* m_pKnob = nullptr;
    cqzSliderCtrl* m_pSlider = nullptr;
    bool m_bShowSlider = false;
    int m_nKnobSize = 0;  // 0 large (58-pixel face), 1 medium (46), 2 small (34)
    int m_nEditID = -1;
    CEditTrans* m_pEdit = nullptr;
    int m_nUnitsLabelID = -1;
    CTransparentStatic* m_pUnitsLabel = nullptr;
    int m_nNameLabelID = -1;
    CTransparentStatic* m_pNameLabel = nullptr;
    bool m_bHideEdit = false;
    float m_fEditHeightFactor = 1.0f;
    bool m_bUnitsInName = false;

    // Alpha wheel.
    int m_nWheelKnobID = -1;
    int m_nWheelFrameID = -1;
    CRect* m_pWheelFrameRect = nullptr;
    cqzVMRotaryFaderCtrl* m_pWheelKnob = nullptr;
    int m_nLCDNumber = -1;  // the wheel's LCD, or the LCD's own number
    int m_nWheelPosition = 0;

    // LCD.
    int m_nLCDKnobID = -1;
    cqzVMRotaryFaderCtrl* m_pLCDKnob = nullptr;
    CStatic* m_pLCDFrame = nullptr;
    int m_nLCDFrameID = -1;
    int m_nLCDDisplayID = -1;
    CMatrixStatic* m_pLCDDisplay = nullptr;
    CRect* m_pLCDDisplayRect = nullptr;
    CRect* m_pLCDFrameRect = nullptr;
    int m_nLCDKnobIndex = 0;
    int m_nLCDMode = 1;  // 1 control mode, 0 menu mode

    // Meter.
    int m_nMeterLabelID = -1;
    CTransparentStatic* m_pMeterLabel = nullptr;
    int m_nMeterID = -1;
    CRect* m_pMeterRect = nullptr;
    CLEDMeter* m_pMeter = nullptr;
    int m_nMeterFrameID = -1;
    CStatic* m_pMeterFrame = nullptr;

    // Switch or radio bank.
    CxSkinButton* m_pButton[8] = {};
    bool m_bButtonUsed[8] = {};
    int m_nButtonID[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int m_nBankLabelID = -1;
    CTransparentStatic* m_pBankLabel = nullptr;
    CStatic* m_pButtonFrame = nullptr;
    int m_nButtonFrameID = -1;
    bool m_bSwitch = false;

    // Assignable buttons.
    CxSkinButton* m_pAssignButton[3] = {};
    int m_nAssignButtonID[3] = {-1, -1, -1};
    int m_nAssignButtonNumber[3] = {};
    int m_nAssignFrameID = -1;
    CStatic* m_pAssignFrame = nullptr;
    CRect* m_pAssignFrameRect = nullptr;

    // Bank-link buttons.
    CxSkinButton* m_pLinkButton = nullptr;
    CxSkinButton* m_pMidiButton = nullptr;
    int m_nLinkButtonID = -1;
    int m_nMidiButtonID = -1;

    // Vector joystick. The joystick window is the vector joystick's own
    // class (see joystick_parts.h); the group owns it.
    int m_nAxisDropID[4] = {-1, -1, -1, -1};
    int m_nAxisPlaceID[4] = {-1, -1, -1, -1};  // dialog items marking the drop buttons' places
    CDropButton* m_pAxisDrop[4] = {};
    int m_nJoystickID = -1;
    CRect* m_pJoystickRect = nullptr;
    CWnd* m_pJoystick = nullptr;
    int m_nCornerLabelID[4] = {-1, -1, -1, -1};
    CTransparentStatic* m_pCornerLabel[4] = {};
    int m_nAxisLabelID[4] = {-1, -1, -1, -1};
    CTransparentStatic* m_pAxisLabel[4] = {};
    int m_nMixBlurbID = -1;
    CTransparentStatic* m_pMixBlurb = nullptr;
    int m_nProgramButtonID = -1;
    CxSkinButton* m_pProgramButton = nullptr;
    int m_nJoystickFrameID = -1;
    CStatic* m_pJoystickFrame = nullptr;

    // Bank buttons.
    CxSkinButton* m_pBankButton[6] = {};
    int m_nBankButtonID[6] = {-1, -1, -1, -1, -1, -1};

    // Placement, one operation per kind.
    void moveTextLabel(int x, int y, CWnd* pParent, bool bBounds);
    void moveMeterGroup(int x, int y, CWnd* pParent, bool bBounds);
    void moveButtonGroup(int x, int y, CWnd* pParent, bool bBounds);
    void moveAssignableGroup(int x, int y, CWnd* pParent, bool bBounds);
    void moveJoystickGroup(int x, int y, CWnd* pParent, bool bBounds);
    void moveLcdGroup(int x, int y, CWnd* pParent, bool bBounds, CWnd* pWheelKnob);
    void moveKnobGroup(int x, int y, CWnd* pParent, bool bBounds);

    // Where a caption goes to sit centred on top of a rectangle (the name
    // label above the edit box, the bank label above its first button): the
    // label's text extent (w, h) centred on `below`'s middle, its bottom on
    // `below`'s top; edges cut toward zero.
    static CRect centredAbove(const CRect& below, int w, int h);
};
