// Shared pieces of the template GUI tests: a template window with one slot
// group of every kind laid out as dialog items (pixel rectangles), services
// registered on it, a plug-in record to bind, and a designer form that
// records what it is posted.
#pragma once

#include "../controls/controls_test_support.h"

#include "audio/plugin/plugin.h"
#include "controls/bitmap_slider.h"
#include "controls/drop_button.h"
#include "controls/edit_trans.h"
#include "controls/led_meter.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "controls/transparent_static.h"
#include "platform/kits/matrix_static.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/control_registry.h"
#include "platform/ui/data_exchange.h"
#include "templategui/central_services.h"
#include "templategui/joystick_parts.h"

#include <memory>
#include <string>
#include <vector>

namespace velkari::test {

// Dialog item ids of the test template.
enum TemplateItem : int {
    kKnobFrame = 1001, kKnobName, kKnobEdit, kKnob, kKnobSlider,
    kRadioLabel = 1010, kRadio1, kRadio2, kRadio3, kRadio4, kRadio5, kRadio6, kRadio7, kRadio8, kRadioFrame,
    kSwitchButton = 1020, kSwitchFrame,
    kMeterLabel = 1030, kMeterPlace, kMeterFrame,
    kAssign1 = 1040, kAssign2, kAssign3, kAssignFrame,
    kTextLabel = 1500,  // 64 labels: 1500 to 1563
    kLcdFrame = 1060, kLcdDisplay, kLcdKnob, kWheelFrame, kWheel,
    kJoystickFrame = 1070, kCornerA, kCornerB, kCornerC, kCornerD, kAxisA, kAxisB, kAxisC, kAxisD, kMixBlurb,
    kProgramButton, kJoystickPlace,
    kBankButton1 = 1090, kBankButton2, kBankButton3, kBankButton4, kBankButton5, kBankButton6, kLinkButton,
    kMidiButton,
    kButtonBanksLabel = 1434, kKnobBanksLabel = 1437,
};

// A plain window that records the private messages posted to it (the
// designer form receives 3025 this way).
class CRecordingForm : public CWnd {
public:
    std::vector<UINT> received;
    BOOL make()
    {
        return CreateEx(0, nullptr, "form", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_USER)
            received.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    size_t count(UINT message) const
    {
        size_t n = 0;
        for (UINT m : received)
            n += m == message ? 1 : 0;
        return n;
    }
};

// A stand-in for the vector joystick window: a plain child window that
// counts how many of it are alive.
class CJoystickDouble : public CWnd {
public:
    static inline int alive = 0;
    CJoystickDouble() { ++alive; }
    ~CJoystickDouble() override { --alive; }
};

class CJoystickPartsDouble : public CVectorJoystickParts {
public:
    int made = 0;
    int dialogsCreated = 0;
    int dialogsDestroyed = 0;
    CGUICentralServices* owner = nullptr;
    CWnd* newJoystick() override
    {
        ++made;
        return new CJoystickDouble;
    }
    void createProgramDialog(CGUICentralServices* pServices) override
    {
        ++dialogsCreated;
        owner = pServices;
    }
    void destroyProgramDialog() override { ++dialogsDestroyed; }
};

// Makes a dialog item of a registered window class, owned by its window
// (deleted when the window goes), as the dialog templates make them.
inline CWnd* addItem(CWnd* pParent, const char* cls, int id, const CRect& rc, const char* text = "", DWORD style = 0)
{
    CWnd* obj = AfxCreateControlObject(cls);
    if (!obj)
        obj = new CWnd;
    obj->setAutoDelete(true);
    if (!obj->CreateEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, rc, pParent, static_cast<UINT>(id))) {
        delete obj;
        return nullptr;
    }
    return obj;
}

inline CString textOf(const CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return text;
}

inline CRect rectIn(const CWnd* pWnd, const CWnd* pParent)
{
    CRect rc;
    pWnd->GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    return rc;
}

// The template window: a light panel with the test template's items.
class CTemplatePanel : public CRecordingPanel {
public:
    BOOL makeWithItems(int width = 640, int height = 420)
    {
        if (!createPanel(width, height))
            return FALSE;
        // Knob group: frame, name above the edit box, knob and slider under it.
        addItem(this, "STATIC", kKnobFrame, CRect(10, 10, 90, 150), "", SS_ETCHEDFRAME);
        addItem(this, "STATIC", kKnobName, CRect(15, 12, 85, 26), "Cutoff (Hz)");
        addItem(this, "EDIT", kKnobEdit, CRect(20, 28, 80, 44), "1000.00");
        addItem(this, "msctls_trackbar32", kKnob, CRect(33, 53, 67, 87));
        addItem(this, "msctls_trackbar32", kKnobSlider, CRect(35, 53, 65, 133), "", TBS_VERT);
        // Radio bank: label, eight buttons, frame.
        addItem(this, "STATIC", kRadioFrame, CRect(110, 10, 190, 200), "", SS_ETCHEDFRAME);
        addItem(this, "STATIC", kRadioLabel, CRect(120, 12, 180, 26), "Mode");
        for (int i = 0; i < 8; ++i)
            addItem(this, "BUTTON", kRadio1 + i, CRect(121, 30 + i * 19, 179, 47 + i * 19), "", BS_OWNERDRAW);
        // Switch.
        addItem(this, "STATIC", kSwitchFrame, CRect(110, 210, 190, 240), "", SS_ETCHEDFRAME);
        addItem(this, "BUTTON", kSwitchButton, CRect(121, 217, 179, 234), "", BS_OWNERDRAW);
        // Meter: frame, the meter's place, label under it.
        addItem(this, "STATIC", kMeterFrame, CRect(210, 10, 250, 170), "", SS_ETCHEDFRAME);
        addItem(this, "STATIC", kMeterPlace, CRect(222, 16, 238, 146));
        addItem(this, "STATIC", kMeterLabel, CRect(215, 150, 245, 165), "Out");
        // Assignable buttons.
        addItem(this, "STATIC", kAssignFrame, CRect(270, 10, 360, 100), "", SS_ETCHEDFRAME);
        for (int i = 0; i < 3; ++i)
            addItem(this, "BUTTON", kAssign1 + i, CRect(277, 16 + i * 27, 352, 39 + i * 27), "", BS_OWNERDRAW);
        // The 64 text labels (hidden until a label string shows them).
        addItem(this, "STATIC", kTextLabel, CRect(270, 120, 330, 136), "Label");
        for (int k = 1; k < 64; ++k)
            addItem(this, "STATIC", kTextLabel + k, CRect(0, 0, 40, 16), "");
        // LCD with its alpha wheel.
        addItem(this, "STATIC", kLcdFrame, CRect(380, 10, 632, 120), "", SS_ETCHEDFRAME);
        addItem(this, "STATIC", kLcdDisplay, CRect(388, 16, 568, 80));
        addItem(this, "msctls_trackbar32", kLcdKnob, CRect(578, 20, 624, 66));
        addItem(this, "STATIC", kWheelFrame, CRect(385, 84, 450, 118));
        addItem(this, "msctls_trackbar32", kWheel, CRect(395, 86, 425, 116));
        // Joystick group.
        addItem(this, "STATIC", kJoystickFrame, CRect(380, 140, 620, 400), "", SS_ETCHEDFRAME);
        addItem(this, "STATIC", kJoystickPlace, CRect(420, 170, 540, 290));
        const char* corners[] = {"A", "B", "C", "D"};
        const CRect cornerRects[] = {CRect(474, 152, 486, 166), CRect(545, 222, 557, 236), CRect(474, 292, 486, 306),
                                     CRect(403, 222, 415, 236)};
        for (int i = 0; i < 4; ++i) {
            addItem(this, "STATIC", kCornerA + i, cornerRects[i], corners[i]);
            addItem(this, "STATIC", kAxisA + i, CRect(390, 312 + i * 18, 402, 328 + i * 18), corners[i]);
        }
        addItem(this, "STATIC", kMixBlurb, CRect(480, 312, 615, 328), "A 25% B 25% C 25% D 25%");
        addItem(this, "BUTTON", kProgramButton, CRect(530, 366, 605, 389), "JS Program", BS_OWNERDRAW);
        // Bank buttons and the link buttons.
        for (int i = 0; i < 6; ++i)
            addItem(this, "BUTTON", kBankButton1 + i, CRect(10 + i * 30, 300, 38 + i * 30, 324), "", BS_OWNERDRAW);
        addItem(this, "BUTTON", kLinkButton, CRect(10, 340, 85, 363), "", BS_OWNERDRAW);
        addItem(this, "BUTTON", kMidiButton, CRect(95, 340, 170, 363), "", BS_OWNERDRAW);
        addItem(this, "STATIC", kButtonBanksLabel, CRect(10, 380, 100, 396), "Button Banks");
        addItem(this, "STATIC", kKnobBanksLabel, CRect(110, 380, 200, 396), "Knob Banks");
        return TRUE;
    }

    // The picture tiled behind the items (the template's background), or
    // a light panel (the theme's labels are black).
    CBitmap* m_pBackground = nullptr;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT) {
            CPaintDC dc(this);
            CRect rc;
            GetClientRect(&rc);
            dc.FillSolidRect(&rc, RGB(214, 217, 222));
            BITMAP bm{};
            if (m_pBackground && m_pBackground->GetSafeHandle() && m_pBackground->GetBitmap(&bm) && bm.bmWidth > 0 &&
                bm.bmHeight > 0) {
                CDC mem;
                mem.CreateCompatibleDC(&dc);
                CBitmap* old = mem.SelectObject(m_pBackground);
                for (int y = 0; y < rc.Height(); y += bm.bmHeight)
                    for (int x = 0; x < rc.Width(); x += bm.bmWidth)
                        dc.BitBlt(x, y, bm.bmWidth, bm.bmHeight, &mem, 0, 0, SRCCOPY);
                mem.SelectObject(old);
            }
            return 0;
        }
        return CRecordingPanel::WindowProc(message, wParam, lParam);
    }
};

// The services of the test template: one group of every kind, registered
// as the template dialog registers its slots, then bound to the panel.
class CTestServices : public CGUICentralServices {
public:
    explicit CTestServices(CVectorJoystickParts* pParts = nullptr)
    {
        m_bTemplate = true;
        m_pJoystickParts = pParts;
        m_nKnobRows = 4;
        m_nKnobColumns = 10;
        m_nVisibleKnobRows = 4;
        m_nVisibleKnobColumns = 10;
        m_nKnobSlotCount = 40;
        m_nMeterCount = 10;
        m_nButtonBankCount = 8;
        m_nLEDCount = 20;
        registerAlphaWheel(kWheelFrame, kWheel, 1);
        registerLcd(0, kLcdKnob, kLcdDisplay, 1, kLcdFrame, 1, 0);
        registerRadioBank(kRadioLabel, {kRadio1, kRadio2, kRadio3, kRadio4, kRadio5, kRadio6, kRadio7, kRadio8},
                          kRadioFrame);
        registerSwitch(kSwitchButton, kSwitchFrame);
        registerKnobGroup(2, 12, kKnobFrame, kKnob, kKnobEdit, -1, kKnobName, 0, 0.8f, true, kKnobSlider);
        registerAssignableButtons({kAssign1, kAssign2, kAssign3}, kAssignFrame);
        registerMeter(kMeterLabel, kMeterPlace, kMeterFrame);
        for (int k = 0; k < 64; ++k)
            registerTextLabel(kTextLabel + k);
        registerBankButtons({kBankButton1, kBankButton2, kBankButton3, kBankButton4, kBankButton5, kBankButton6});
        registerBankLinkButtons(kLinkButton, kMidiButton);
        registerJoystick(kJoystickPlace, {-1, -1, -1, -1}, {kCornerA, kCornerB, kCornerC, kCornerD},
                         {kAxisA, kAxisB, kAxisC, kAxisD}, kMixBlurb, kProgramButton, kJoystickFrame);
    }

    void bind(CWnd* pPanel)
    {
        CDataExchange dx(pPanel, FALSE);
        exchangeGroupControls(&dx);
    }

    void recordRects() { recordLaidOutRects(); }

    CGUIControlGroup* knob() const { return m_KnobGroups.getAt(0); }
    CGUIControlGroup* radio() const { return m_ButtonGroups.getAt(0); }
    CGUIControlGroup* toggle() const { return m_ButtonGroups.getAt(1); }
    CGUIControlGroup* meter() const { return m_Meters.getAt(0); }
    CGUIControlGroup* assign() const { return m_AssignableGroups.getAt(0); }
    CGUIControlGroup* label() const { return m_TextLabels.getAt(0); }
    CGUIControlGroup* lcd() const { return m_Lcds.getAt(0); }
    CGUIControlGroup* wheel() const { return m_AlphaWheels.getAt(0); }
    CGUIControlGroup* joystick() const { return m_Joysticks.getAt(0); }
};

// A plug-in record whose texts the test keeps.
class CTestPlugIn : public CPlugIn {
public:
    CTestPlugIn()
    {
        m_PlugInName = const_cast<char*>("Test Synth");
        m_nGUIType = kTemplateGUIType;
    }
    ~CTestPlugIn() override
    {
        for (char*& p : m_TextLabels)
            p = nullptr;
        m_PlugInName = nullptr;
    }
    void setLabel(int k, const std::string& text)
    {
        m_labels[k] = text;
        m_TextLabels[k] = m_labels[k].data();
    }
    // Appends a continuous control on a slot and returns the list's copy.
    CUICtrl* addControl(UINT id, int row, int column, UINT type = 100)
    {
        CUICtrl c;
        c.uControlType = type;
        c.uControlId = id;
        c.nGUIRow = row;
        c.nGUIColumn = column;
        m_UIControlList.append(c);
        return m_UIControlList.getAt(m_UIControlList.count() - 1);
    }

private:
    std::string m_labels[64];
};

}  // namespace velkari::test
