#include "templategui/lcd_gui_template.h"

#include "controls/bitmap_slider.h"
#include "controls/control_messages.h"
#include "controls/drop_button.h"
#include "controls/edit_trans.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "controls/transparent_static.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/win_messages.h"
#include "resources/dialogs/lcd_gui_template_dialog.h"
#include "templategui/group_windows.h"

namespace {

namespace ids = velkari::resources::lcdgui;
using velkari::templategui::windowExists;
using velkari::templategui::windowRectIn;

constexpr UINT kMsgRefresh = 3026;
constexpr UINT kFirstPlugInMessage = 4024;
constexpr UINT kLastPlugInMessage = 4031;

// A point packed as y << 16 | x, each a signed 16-bit number.
int pointX(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
int pointY(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

using velkari::templategui::forEachGroup;

// Tiles a bitmap over an area from its top-left corner.
void tile(CDC* pDC, CBitmap& bmp, int width, int height)
{
    BITMAP bm{};
    if (!bmp.GetSafeHandle() || !bmp.GetBitmap(&bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return;
    CBitmap* old = mem.SelectObject(&bmp);
    for (int y = 0; y < height; y += bm.bmHeight)
        for (int x = 0; x < width; x += bm.bmWidth)
            pDC->BitBlt(x, y, bm.bmWidth, bm.bmHeight, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(old);
}

}  // namespace

IMPLEMENT_DYNAMIC(CLCDGUILeftJOneByOneFourtyKnobs, CDialog)

CLCDGUILeftJOneByOneFourtyKnobs::CLCDGUILeftJOneByOneFourtyKnobs(CWnd* pParent) : CDialog(IDD, pParent)
{
    m_pJoystickParts = &m_JoystickPartsOwned;
    m_nKnobRows = 4;
    m_nKnobColumns = 10;
    m_nKnobSlotCount = m_nKnobRows * m_nKnobColumns;
    m_nKnobLayoutMode = 0;
    m_nVisibleKnobRows = 4;
    m_nVisibleKnobColumns = 10;
    m_nLEDCount = 20;
    m_nMeterCount = 10;
    m_nButtonBankCount = 8;
    m_bTemplate = true;

    registerAlphaWheel(ids::kWheelFrame, ids::kWheel, 1);
    registerLcd(ids::kLcdStatic, ids::kLcdKnob, ids::kLcdDisplay, 0, ids::kLcdFrame, 1, 0);
    for (int b = 0; b < 4; ++b)
        registerRadioBank(ids::kRadioLabels[b], ids::kRadioButtons[b], ids::kRadioFrames[b]);
    for (int s = 0; s < 4; ++s)
        registerSwitch(ids::kSwitchButtons[s], ids::kSwitchFrames[s]);
    for (int i = 0; i < 40; ++i) {
        const ids::KnobGroupIds k = ids::knobGroupIds(i);
        registerKnobGroup(2, 12, k.frame, k.knob, k.edit, -1, k.name, 0, 0.8f, true, k.slider);
    }
    registerAssignableButtons(ids::kAssignButtons, ids::kAssignFrame);
    for (int m = 0; m < 10; ++m)
        registerMeter(ids::kMeterLabels[m], ids::kMeterPlaces[m], ids::kFirstMeterFrame + m);
    for (int k = 0; k < 64; ++k)
        registerTextLabel(ids::textLabelId(k));
    registerBankButtons(ids::kBankButtons);
    registerBankLinkButtons(ids::kLinkBanks, ids::kMidiCtrl);
    registerJoystick(ids::kJoystickPlace, ids::kAxisDropPlaces, ids::kCornerLabels, ids::kAxisLabels, ids::kMixText,
                     ids::kProgramButton, ids::kJoystickFrame);
}

CLCDGUILeftJOneByOneFourtyKnobs::~CLCDGUILeftJOneByOneFourtyKnobs()
{
    if (GetSafeHwnd())
        DestroyWindow();
    destroyGroups();
    // The joystick parts are a member: gone before the services base.
    m_pJoystickParts = nullptr;
}

UINT_PTR CLCDGUILeftJOneByOneFourtyKnobs::initGUI(CPlugIn* pPlugIn, CWnd* pDesignerForm, int nFlag)
{
    initFromProject(pPlugIn, this, pDesignerForm, nFlag);
    enterRunMode();
    const UINT_PTR timer = SetTimer(kMeterTimer, kMeterPeriodMs, nullptr);
    m_bTimerRunning = timer != 0;
    return timer;
}

void CLCDGUILeftJOneByOneFourtyKnobs::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    exchangeGroupControls(pDX);
}

BOOL CLCDGUILeftJOneByOneFourtyKnobs::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

// Escape and Enter do not close the template: only its close box does.
void CLCDGUILeftJOneByOneFourtyKnobs::OnCancel() {}
void CLCDGUILeftJOneByOneFourtyKnobs::OnOK() {}

int CLCDGUILeftJOneByOneFourtyKnobs::countGroups() const
{
    int n = 0;
    for (const CGUIGroupList* list : {&m_AlphaWheels, &m_Lcds, &m_KnobGroups, &m_Meters, &m_ButtonGroups,
                                      &m_AssignableGroups, &m_TextLabels, &m_BankLinkGroups, &m_Joysticks,
                                      &m_BankButtonGroups})
        n += static_cast<int>(list->GetCount());
    return n;
}

void CLCDGUILeftJOneByOneFourtyKnobs::stopMeterTimer()
{
    if (m_bTimerRunning && GetSafeHwnd())
        KillTimer(kMeterTimer);
    if (m_bTimerRunning)
        m_nGroupsAtTimerStop = countGroups();
    m_bTimerRunning = false;
}

void CLCDGUILeftJOneByOneFourtyKnobs::paintTemplate()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    tile(&dc, m_bmpBackground, client.Width(), client.Height());
    // The knobs, sliders and labels draw over the background: each keeps a
    // copy of the pixels under it, taken from the background alone.
    CDC mem;
    CBitmap picture;
    if (mem.CreateCompatibleDC(&dc) && picture.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) {
        CBitmap* old = mem.SelectObject(&picture);
        tile(&mem, m_bmpBackground, client.Width(), client.Height());
        captureBackgrounds(&mem);
        mem.SelectObject(old);
    }
    repaintMeters();
}

void CLCDGUILeftJOneByOneFourtyKnobs::captureBackgrounds(CDC* pDC)
{
    auto capture = [&](auto* pControl) {
        if (windowExists(pControl))
            pControl->captureParentBackground(pDC, 0, 0);
    };
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g) {
        capture(g.m_pKnob);
        capture(g.m_pSlider);
        capture(g.m_pNameLabel);
        capture(g.m_pUnitsLabel);
    });
    forEachGroup(m_AlphaWheels, [&](CGUIControlGroup& g) { capture(g.m_pWheelKnob); });
    forEachGroup(m_Lcds, [&](CGUIControlGroup& g) { capture(g.m_pLCDKnob); });
    forEachGroup(m_Meters, [&](CGUIControlGroup& g) { capture(g.m_pMeterLabel); });
    forEachGroup(m_ButtonGroups, [&](CGUIControlGroup& g) { capture(g.m_pBankLabel); });
    forEachGroup(m_TextLabels, [&](CGUIControlGroup& g) { capture(g.m_pLabel); });
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g) {
        for (int k = 0; k < 4; ++k) {
            capture(g.m_pCornerLabel[k]);
            capture(g.m_pAxisLabel[k]);
        }
        capture(g.m_pMixBlurb);
    });
}

void CLCDGUILeftJOneByOneFourtyKnobs::onBankButton(UINT nID)
{
    bool changed = false;
    switch (nID) {
    case 1452: changed = prevKnobBank(); break;
    case 1453: changed = nextKnobBank(); break;
    case 1455: changed = prevKnobRow(); break;
    case 1454: changed = nextKnobRow(); break;
    case 1457: changed = prevButtonBank(); break;
    case 1456: changed = nextButtonBank(); break;
    default: return;
    }
    if (changed)
        Invalidate(FALSE);
}

LRESULT CLCDGUILeftJOneByOneFourtyKnobs::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto fromHandle = [](WPARAM w) { return w ? CWnd::FromHandle(reinterpret_cast<HWND>(w)) : nullptr; };
    switch (message) {
    case WM_PAINT:
        paintTemplate();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_TIMER:
        if (wParam == kMeterTimer)
            refreshMeters();
        break;
    case WM_DESTROY: {
        const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
        stopMeterTimer();
        destroyGroups();
        return result;
    }
    case WM_CLOSE:
        // Closing hides the window; the opener destroys it.
        ShowWindow(SW_HIDE);
        if (m_hMessageTarget && ::IsWindow(m_hMessageTarget))
            ::PostMessage(m_hMessageTarget, CCustomGUILink::kMsgClosed, 0, 0);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            onBankButton(LOWORD(wParam));
        break;
    case WM_SKIN_BUTTON_CLICKED:
        if (CWnd* b = fromHandle(wParam)) {
            onSkinButtonClicked(b);
            onBankButtonClicked(b);
        }
        break;
    case WM_SKIN_RADIO_CLICKED:
        onBankButtonClicked(fromHandle(wParam));
        break;
    case WM_EDIT_TRANS_KEY:
        onKnobEditCommitted(fromHandle(wParam));
        break;
    case WM_DROPLIST_CHOICE:
        onJoystickAxisChoice(static_cast<int>(wParam), static_cast<int>(lParam));
        break;
    case kMsgRefresh:
        refreshAllControls();
        break;
    // Design mode: the template's own mouse, and the design-marked skin
    // buttons reporting in screen points.
    case WM_MOUSEMOVE:
        onMouseMove(static_cast<UINT>(wParam), pointX(lParam), pointY(lParam));
        break;
    case WM_LBUTTONDOWN:
        onLButtonDown(static_cast<UINT>(wParam), pointX(lParam), pointY(lParam));
        break;
    case WM_LBUTTONUP:
        onLButtonUp(static_cast<UINT>(wParam), pointX(lParam), pointY(lParam));
        break;
    case WM_RBUTTONUP:
        onRButtonUp(static_cast<UINT>(wParam), pointX(lParam), pointY(lParam));
        break;
    // Design mode: a bank or assignable button right-clicked opens its set-up.
    case WM_SKIN_RBUTTONUP:
        onButtonRightClick(fromHandle(wParam));
        break;
    case WM_SKIN_DESIGN_PRESS:
        beginButtonGroupDrag(pointX(lParam), pointY(lParam), fromHandle(wParam));
        break;
    case WM_SKIN_DESIGN_RELEASE:
        endButtonGroupDrag(pointX(lParam), pointY(lParam), fromHandle(wParam));
        break;
    case WM_SKIN_DESIGN_MOVE:
        mouseMoveDisabledButtons(pointX(lParam), pointY(lParam), fromHandle(wParam));
        break;
    default:
        if (message >= kFirstPlugInMessage && message <= kLastPlugInMessage)
            onPlugInMessage(message, wParam, lParam);
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
