#include "prototype/view/designer_view.h"

#include "platform/ui/message_pump.h"

#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "audio/engine/audio_engine.h"
#include "audio/host/dsp_filter.h"
#include "audio/host/plugin_messages.h"
#include "codegen/source/file_support.h"
#include "controls/control_bitmap_ids.h"
#include "controls/control_messages.h"
#include "controls/drop_button.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/data_exchange.h"
#include "project/dsp_project.h"
#include "prototype/dialogs/midi_piano.h"
#include "prototype/view/lcd_texts.h"
#include "prototype/view/view_support.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

namespace {

// The panel labels and buttons that the view binds, in binding order.
constexpr int kPanelLabelIds[] = {
    1494, 1363, IDC_JOYSTICK_MIX,
    // the joystick's letters: its corners, then its lists
    IDC_JOYSTICK_CORNER_A, IDC_JOYSTICK_CORNER_B, IDC_JOYSTICK_CORNER_C, IDC_JOYSTICK_CORNER_D,
    IDC_JOYSTICK_LIST_A_LETTER, IDC_JOYSTICK_LIST_B_LETTER, IDC_JOYSTICK_LIST_C_LETTER, IDC_JOYSTICK_LIST_D_LETTER,
    // the meter numbers, "L", "R", "L", "R" and the three input/output titles
    1425, 1426, 1427, 1428, 1429, 1430, 1431, 1432, 1435, 1436, 1441, 1442, 1443, 1444, 1445, 1446, 1447,
    // the gain sliders' dB marks
    1440, 1448, 1449, 1450, 1452, 1453, 1454, 1455, 1457, 1458, 1459, 1460, 1461, 1462,
    IDC_CPU_LABEL};
constexpr int kPanelButtonIds[] = {IDC_ROUTE_INSERT, IDC_ROUTE_AUX,   IDC_ROUTE_2_2,  IDC_ROUTE_1_1,   IDC_ROUTE_1_2,
                                   IDC_UNITY,        IDC_NEW_PROJECT, IDC_OPEN_PROJECT, IDC_MAKE_AU,   IDC_MAKE_VST,
                                   IDC_LOAD_PLUGIN,  IDC_EDIT_PROJECT, IDC_IMPORT,    IDC_REBUILD,     IDC_DEBUG,
                                   IDC_TO_CPP,       IDC_ASSIGN_B1,   IDC_ASSIGN_B2,  IDC_ASSIGN_B3,   IDC_JS_PROGRAM};
constexpr int kGraphButtonIds[] = {IDC_GRAPH_SCOPE, IDC_GRAPH_LOG, IDC_GRAPH_LIN, IDC_GRAPH_JOYSTICK};

// Routing modes 0-5: which of Insert/Aux FX and which of 1->1, 1->2, 2->2.
struct RoutingRow {
    int nSendButton;
    int nChannelButton;
};
constexpr RoutingRow kRouting[6] = {{IDC_ROUTE_INSERT, IDC_ROUTE_1_1}, {IDC_ROUTE_INSERT, IDC_ROUTE_1_2},
                                    {IDC_ROUTE_INSERT, IDC_ROUTE_2_2}, {IDC_ROUTE_AUX, IDC_ROUTE_1_1},
                                    {IDC_ROUTE_AUX, IDC_ROUTE_1_2},    {IDC_ROUTE_AUX, IDC_ROUTE_2_2}};
constexpr int kRoutingButtonIds[] = {IDC_ROUTE_INSERT, IDC_ROUTE_AUX, IDC_ROUTE_1_1, IDC_ROUTE_1_2, IDC_ROUTE_2_2};

// The document's View-menu commands reach the view as its own messages.
static_assert(CDesignerView::kCmdStatusWindow == CQuovinDoc::kCmdStatusWindow);
static_assert(CDesignerView::kCmdSidechainControl == CQuovinDoc::kCmdSidechainControl);
static_assert(CDesignerView::WM_VIEW_SHOW_STATUS_WINDOW == CQuovinDoc::kMsgShowStatusWindow);
static_assert(CDesignerView::WM_VIEW_SHOW_SIDECHAIN == CQuovinDoc::kMsgShowSidechain);

} // namespace

// The plug-in message dispatcher's way into the view: messages reach the
// view's plug-in handler on the UI thread only; queued ones are drained when
// the view's drain message arrives.
class CViewPlugInBackend : public CPlugInWindowBackend {
public:
    explicit CViewPlugInBackend(CDesignerView* pView)
        : m_pView(pView), m_hView(pView->GetSafeHwnd()), m_uiThread(std::this_thread::get_id())
    {
    }
    bool isUIThread() const override { return std::this_thread::get_id() == m_uiThread; }
    LRESULT deliverMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (hWnd == m_hView && ::IsWindow(m_hView)) {
            m_pView->deliverPlugInMessage(uMsg, wParam, lParam);
            return 1;
        }
        return ::IsWindow(hWnd) ? ::SendMessage(hWnd, uMsg, wParam, lParam) : 0;
    }
    void requestDrain() override { ::PostMessage(m_hView, CDesignerView::WM_VIEW_DRAIN_PLUGIN_MESSAGES, 0, 0); }
    void messagesDropped(std::size_t nDropped) override
    {
        if (::IsWindow(m_hView))
            m_pView->addStatusText(CString(CDesignerView::kPlugInMessagesDroppedText) +
                                   CString(std::to_string(nDropped)));
    }

private:
    CDesignerView* m_pView;
    HWND m_hView;
    std::thread::id m_uiThread;
};

IMPLEMENT_DYNCREATE(CDesignerView, CTabFormView)

BEGIN_MESSAGE_MAP(CDesignerView, CTabFormView)
    ON_WM_SHOWWINDOW()
    ON_WM_TIMER()
    ON_MESSAGE(CMainFrame::kMsgFrameMoved, &CDesignerView::OnFramePositionChanged)
    ON_WM_RBUTTONDOWN()
    // panel layout and skins
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_COMMAND(CDesignerView::kCmdCustomizeSkin, &CDesignerView::OnCustomizeSkin)
    ON_COMMAND(CDesignerView::kCmdBlackAndWhiteSkin, &CDesignerView::OnBlackAndWhiteSkin)
    // rack: slider and value-box synchronisation, value text
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    // meters and display timers
    ON_COMMAND(CDesignerView::kCmdBlockDiagram, &CDesignerView::OnBlockDiagram)
    ON_UPDATE_COMMAND_UI(CDesignerView::kCmdBlockDiagram, &CDesignerView::OnUpdateBlockDiagram)
    ON_UPDATE_COMMAND_UI(CDesignerView::kCmdAnalyzer, &CDesignerView::OnUpdateAnalyzer)
    ON_UPDATE_COMMAND_UI(CDesignerView::kCmdStatusWindow, &CDesignerView::OnUpdateStatusWindow)
    ON_UPDATE_COMMAND_UI(CDesignerView::kCmdSidechainControl, &CDesignerView::OnUpdateSidechainControl)
    ON_COMMAND(CDesignerView::kCmdOpenProjectFolder, &CDesignerView::OnOpenProjectFolder)
    ON_UPDATE_COMMAND_UI(CDesignerView::kCmdOpenProjectFolder, &CDesignerView::OnUpdateProjectCommand)
    ON_COMMAND(CDesignerView::kCmdAddRemoveUserVariable, &CDesignerView::OnAddRemoveUserVariable)
    ON_UPDATE_COMMAND_UI(CDesignerView::kCmdAddRemoveUserVariable, &CDesignerView::OnUpdateProjectCommand)
    // radio banks, switches, assignable buttons
    ON_CONTROL_RANGE(BN_CLICKED, 1071, 1071, &CDesignerView::onRadioBankButton)
    ON_CONTROL_RANGE(BN_CLICKED, 1074, 1076, &CDesignerView::onRadioBankButton)
    ON_CONTROL_RANGE(BN_CLICKED, 1100, 1103, &CDesignerView::onRadioBankButton)
    ON_CONTROL_RANGE(BN_CLICKED, 1077, 1080, &CDesignerView::onRadioBankButton)
    ON_CONTROL_RANGE(BN_CLICKED, 1109, 1112, &CDesignerView::onRadioBankButton)
    ON_CONTROL_RANGE(BN_CLICKED, 2085, 2085, &CDesignerView::onRadioBankButton)
    ON_CONTROL_RANGE(BN_CLICKED, 1086, 1088, &CDesignerView::onRadioBankButton)
    ON_CONTROL_RANGE(BN_CLICKED, 1113, 1116, &CDesignerView::onRadioBankButton)
    ON_CONTROL_RANGE(BN_CLICKED, 1095, 1098, &CDesignerView::onRadioBankButton)
    ON_CONTROL_RANGE(BN_CLICKED, 1117, 1120, &CDesignerView::onRadioBankButton)
    ON_CONTROL_RANGE(BN_CLICKED, 1794, 1797, &CDesignerView::onSwitch)
    ON_BN_CLICKED(IDC_NEW_PROJECT, &CDesignerView::newProject)
    ON_BN_CLICKED(IDC_OPEN_PROJECT, &CDesignerView::openProject)
    ON_BN_CLICKED(IDC_EDIT_PROJECT, &CDesignerView::editProject)
    ON_COMMAND(32861, &CDesignerView::saveProjectAs)
    // the VST export: the "Make VST" button and File > Export Project as a VST Project
    ON_BN_CLICKED(IDC_MAKE_VST, &CDesignerView::makeVSTProject)
    ON_COMMAND(CDesignerView::kCmdMakeVSTProject, &CDesignerView::makeVSTProject)
    // build cycle and the project half of the view
    ON_BN_CLICKED(IDC_REBUILD, &CDesignerView::onRebuild)
    ON_BN_CLICKED(IDC_DEBUG, &CDesignerView::onDebug)
    ON_BN_CLICKED(IDC_TO_CPP, &CDesignerView::onSwitchToIDE)
    ON_BN_CLICKED(IDC_LOAD_PLUGIN, &CDesignerView::loadPlugIn)
    ON_BN_CLICKED(IDC_IMPORT, &CDesignerView::importUIControls)
    ON_COMMAND(CDesignerView::kCmdImportUIControls, &CDesignerView::importUIControls)
    ON_COMMAND(CDesignerView::kCmdSynchronizeCode, &CDesignerView::onSynchronizeCode)
    ON_UPDATE_COMMAND_UI(CDesignerView::kCmdSynchronizeCode, &CDesignerView::onUpdateSynchronizeCode)
    ON_BN_CLICKED(IDC_ASSIGN_B1, &CDesignerView::onAssignableButton1)
    ON_BN_CLICKED(IDC_ASSIGN_B2, &CDesignerView::onAssignableButton2)
    ON_BN_CLICKED(IDC_ASSIGN_B3, &CDesignerView::onAssignableButton3)
    ON_STN_CLICKED(IDC_TRACK_PAD_LABEL, &CDesignerView::onTrackPadLabelClicked)
    ON_BN_DOUBLECLICKED(IDC_ASSIGN_FRAME, &CDesignerView::openAssignableButtonSetup)
    // MIDI input
    ON_COMMAND(32865, &CDesignerView::OnRescanMIDIDevices)
    // vector joystick and track pad
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDBLCLK()
    ON_BN_CLICKED(IDC_JS_PROGRAM, &CDesignerView::showJoystickProgramDialog)
    ON_MESSAGE(WM_DROPLIST_CHOICE, &CDesignerView::OnDropListChoice)
    ON_CONTROL_RANGE(CBN_SELCHANGE, 1521, 1521, &CDesignerView::onJoystickComboChange)
    ON_CONTROL_RANGE(CBN_SELCHANGE, 1523, 1523, &CDesignerView::onJoystickComboChange)
    ON_CONTROL_RANGE(CBN_SELCHANGE, 1526, 1527, &CDesignerView::onJoystickComboChange)
    // MIDI piano
    ON_COMMAND(CDesignerView::kCmdMIDIPiano, &CDesignerView::OnMIDIPiano)
    ON_UPDATE_COMMAND_UI(CDesignerView::kCmdMIDIPiano, &CDesignerView::OnUpdateMIDIPiano)
    // presets
    ON_COMMAND(1367, &CDesignerView::savePreset)
    ON_COMMAND(1369, &CDesignerView::deletePreset)
    ON_CBN_SELCHANGE(1373, &CDesignerView::onPresetSelected)
    // LCD alpha wheel
    ON_NOTIFY(UDN_DELTAPOS, IDC_LCD_SPIN, &CDesignerView::OnAlphaWheelSpin)
    // Make AU: the button and "&File/Export Project as an AU Project"
    ON_BN_CLICKED(IDC_MAKE_AU, &CDesignerView::makeAUProject)
    ON_COMMAND(CDesignerView::kCmdExportAUProject, &CDesignerView::onExportAUProject)
    // the VST template generator: "&Utilities/&VST Template Generator"
    ON_COMMAND(CDesignerView::kCmdMakeVSTTemplate, &CDesignerView::makeVSTTemplate)
    // the AU template generator (&Utilities)
    ON_COMMAND(CDesignerView::kCmdMakeAUTemplate, &CDesignerView::makeAUTemplate)
END_MESSAGE_MAP()

CDesignerView::CDesignerView() : CTabFormView(IDD_DESIGNER_VIEW)
{
    m_strTabTitle = "Prototype";
    // The waits for the IDE let the window repaint and answer; in the moment
    // an IDE's question takes its keyed answer (the IDE has the keyboard) it
    // only repaints.
    m_compiler.setPause(&AfxPumpMessagesFor);
    m_compiler.setQuietPause(&AfxPumpPaintsFor);
    // A window of the IDE that waits for the user's answer is the user's:
    // the LCD and the status window say which.
    m_compiler.setIDEQuestionNotice([this](const CString& title) { onIDEQuestion(title); });
    // Where the IDE cannot be reached through its menus, the status window
    // says once that it is driven by keys; and it tells which of the IDE's
    // questions about the program's own rewrites are left to the user, and
    // why.
    m_compiler.setKeyRouteNotice([this](const CString& text) { addStatusText(text); });
    m_compiler.setStatusNotice([this](const CString& text) { addStatusText(text); });
    setFrontGuardMissingNotice([this](const CString& text) { addStatusText(text); });
}

CDesignerView::~CDesignerView()
{
    auto& dispatcher = CPlugInMessageDispatcher::instance();
    if (m_pPlugInBackend && dispatcher.backend() == m_pPlugInBackend.get())
        dispatcher.setBackend(nullptr);
    onTabLeaving();
    m_CustomGUILink.destroyDialog();
    closeMIDIInput();
    deleteRackBindings();
    destroySetupDialogs();
    deleteJoystickDropLists();
    if (m_pMIDIPiano && m_pMIDIPiano->GetSafeHwnd())
        m_pMIDIPiano->DestroyWindow();
    delete m_pMIDIPiano;
    delete m_pProject;
}

CQuovinDoc* CDesignerView::getQuovinDoc() const { return dynamic_cast<CQuovinDoc*>(GetDocument()); }

void CDesignerView::DoDataExchange(CDataExchange* pDX)
{
    CTabFormView::DoDataExchange(pDX);
    for (int i = 0; i < 4; ++i)
        DDX_Control(pDX, kGraphButtonIds[i], m_GraphButtons[i]);
    DDX_Control(pDX, IDC_ALPHA_WHEEL, m_AlphaWheel);
    DDX_Control(pDX, IDC_LCD_VALUE_KNOB, m_LCDValueKnob);
    DDX_Control(pDX, IDC_LCD, m_LCD);
    static_assert(std::size(kPanelLabelIds) == std::extent_v<decltype(m_PanelLabels)>);
    for (size_t i = 0; i < std::size(kPanelLabelIds); ++i)
        DDX_Control(pDX, kPanelLabelIds[i], m_PanelLabels[i]);
    for (size_t i = 0; i < std::size(kPanelButtonIds); ++i)
        DDX_Control(pDX, kPanelButtonIds[i], m_PanelButtons[i]);
    for (int s = 0; s < kSlotCount; ++s)
        DDX_Control(pDX, velkari::rack::kSlotIds[s].edit, m_SlotEdit[s]);
    for (int s = 0; s < kSlotCount; ++s)
        DDX_Control(pDX, velkari::rack::kSlotIds[s].units, m_SlotUnits[s]);
    for (int s = 0; s < kSlotCount; ++s)
        DDX_Control(pDX, velkari::rack::kSlotIds[s].name, m_SlotName[s]);
    for (int i = 0; i < 4; ++i)
        DDX_Control(pDX, velkari::rack::kSwitchButtonIds[i], m_Switches[i]);
    for (int b = 0; b < 4; ++b)
        for (int k = 0; k < 8; ++k)
            DDX_Control(pDX, velkari::rack::kBankIds[b].buttons[k], m_RadioButtons[b][k]);
    for (int b = 0; b < 4; ++b)
        DDX_Control(pDX, velkari::rack::kBankIds[b].label, m_BankLabels[b]);
    // radio banks, switches, assignable buttons
    // The switches keep their on state between clicks.
    for (CxSkinButton& sw : m_Switches)
        sw.m_bToggle = true;
}

// ---- start-up ------------------------------------------------------------------------

void CDesignerView::startViewTimer(UINT_PTR nID, UINT nElapse)
{
    SetTimer(nID, nElapse);
    m_runningTimers.insert(nID);
}

void CDesignerView::stopViewTimer(UINT_PTR nID)
{
    KillTimer(nID);
    m_runningTimers.erase(nID);
}

void CDesignerView::OnInitialUpdate()
{
    ++m_nInitialUpdates;
    CTabFormView::OnInitialUpdate();

    CQuovinDoc* pDoc = getQuovinDoc();
    // The code services follow the document's preferences.
    setDocument(pDoc);
    if (hasProject()) {
        const bool bBuilding = m_LCD.GetText().Find("Building") >= 0;
        if (!bBuilding)
            startViewTimer(kIDEStateTimer, 1000);
        else if (pDoc && pDoc->m_bFollowIDEBuild)
            startViewTimer(kBuildLogTimer, 1000);
    }
    if (m_bViewInitialised)
        return;

    m_dwSlotLabelStyle = 9;
    if (pDoc)
        applySlotLabelLook(pDoc->m_SkinSettings.m_sSlotFrameColor);
    GetWindowRect(&m_rcInitial);
    ScreenToClient(&m_rcInitial);
    initAudioFileCombo();
    setupDynamicLayout();

    if (pDoc)
        showRoutingMode(pDoc->getChannelMode());

    for (int s = 0; s < kSlotCount; ++s) {
        m_SlotSliders[s].loadSkinBitmaps(IDB_TRANS_SLIDER_CHANNEL, IDB_TRANS_SLIDER_THUMB);
        m_SlotSliders[s].SubclassDlgItem(velkari::rack::kSlotIds[s].slider, this);
        m_SlotSliders[s].SetRange(0, 256);
    }
    m_InputGainSlider.loadSkinBitmaps(IDB_TRANS_SLIDER_CHANNEL, IDB_TRANS_SLIDER_THUMB);
    m_InputGainSlider.SubclassDlgItem(IDC_INPUT_GAIN, this);
    m_OutputGainSlider.loadSkinBitmaps(IDB_TRANS_SLIDER_CHANNEL, IDB_TRANS_SLIDER_THUMB);
    m_OutputGainSlider.SubclassDlgItem(IDC_OUTPUT_GAIN, this);
    // The track pad over its place (the vector joystick comes with its window class).
    if (!m_TrackPad.GetSafeHwnd()) {
        CRect place;
        if (CWnd* pPlace = GetDlgItem(IDC_TRACK_PAD_PLACEHOLDER)) {
            pPlace->GetWindowRect(&place);
            ScreenToClient(&place);
        }
        m_TrackPad.Create(nullptr, "", WS_CHILD | WS_VISIBLE, place, this, IDC_TRACK_PAD);
    }
    layoutTrackPad();
    createVectorJoystick();

    loadPanelBitmaps();
    takeBackgroundFromSettings();
    applySkin(true);
    stackRadioButtons();
    createToolWindows();
    allocateCaptureBuffers();
    createAnalyzerWindows();
    attachModule(nullptr);
    createMeters();

    // The plug-ins' messages reach this window through the dispatcher.
    auto& dispatcher = CPlugInMessageDispatcher::instance();
    if (!dispatcher.backend()) {
        m_pPlugInBackend = std::make_unique<CViewPlugInBackend>(this);
        dispatcher.setBackend(m_pPlugInBackend.get());
    }

    if (auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame())) {
        if (frame->GetActiveView() == this) {
            frame->fillModulesMenu();
            frame->updateMenus();
        }
    }

    if (CWnd* pShowGUI = GetDlgItem(IDC_SHOW_GUI))
        pShowGUI->EnableWindow(TRUE);
    disableProjectButtons();

    attachOscillator(nullptr);
    if (pDoc)
        pDoc->deliverPendingStatusText(this);
    addStatusText("Init Oscillator Controls");

    m_fInputGain_dB = 0.0f;
    m_fOutputGain_dB = 0.0f;
    setGainSliders();
    fillMIDIDeviceList();
    if (pDoc) {
        pDoc->checkForNewVersionAtStartUp();
        pDoc->openLastAudioFile();
    }

    startViewTimer(kDisplayTimer, 50);

    for (UINT n = 0; n < kSlotCount; ++n) {
        CString caption;
        caption.Format("Control %u", n);
        SetDlgItemText(slotFrameId(n), caption);
    }
    // The banks read as the empty rack does after any reset, project or none.
    for (int b = 0; b < velkari::rack::kBankCount; ++b)
        captionBankDefaults(b);
    SetDlgItemText(IDC_SAMPLE_RATE_LABEL, "");
    showJoystickControls(false);
    // The graph panes start on "Scope".
    createGraphPanes();
    if (m_GraphButtons[0].GetSafeHwnd())
        m_GraphButtons[0].SendMessage(BM_SETCHECK, BST_CHECKED, 0);
    m_nGraphPaneMode = 0;
    showGraphPanes(true);
    updateGraphs();
    allowAnalyzerCapture(true);

    // The document's current module is the rack's.
    if (pDoc && pDoc->m_pCurrentModule)
        attachModule(pDoc->m_pCurrentModule);

    m_bViewInitialised = true;

    // The view comes to the front with the keyboard focus.
    SetForegroundWindow();
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetFocus();
    forceForegroundWindow(GetSafeHwnd());

    // The project worked on last, when the preference asks for it.
    openLastProjectAtStart();
}

void CDesignerView::setupDynamicLayout()
{
    // Nothing moves sideways; each of the four rows takes a quarter of any
    // change of height: its outlines and sliders stretch, its value boxes,
    // names and units (and its bank's label and buttons) move down with it.
    for (UINT slot = 0; slot < static_cast<UINT>(kSlotCount); ++slot) {
        const BYTE top = static_cast<BYTE>(25 * (slot / 10));
        const BYTE bottom = static_cast<BYTE>(top + 25);
        for (int id : {slotFrameId(slot), slotSliderId(slot), slotLabelId(slot)})
            AddSzControl(static_cast<UINT>(id), 0, top, 0, bottom);
        if (top > 0)
            for (int id : {slotEditId(slot), slotUnitsId(slot), slotNameId(slot)})
                AddSzControl(static_cast<UINT>(id), 0, top, 0, top);
    }
    for (int bank = 0; bank < velkari::rack::kBankCount; ++bank) {
        const velkari::rack::BankIds& ids = velkari::rack::kBankIds[bank];
        const BYTE top = static_cast<BYTE>(25 * bank);
        AddSzControl(static_cast<UINT>(ids.frame), 0, top, 0, static_cast<BYTE>(top + 25));
        if (bank > 0)
            AddSzControl(static_cast<UINT>(ids.label), 0, top, 0, top);
        for (int id : ids.buttons)
            AddSzControl(static_cast<UINT>(id), 0, top, 0, top);
    }
    AddSzControl(static_cast<UINT>(velkari::rack::kBankColumnFrameId), 0, 0, 0, 100);
}

void CDesignerView::layoutTrackPad()
{
    if (!placeSquareOver(m_TrackPad, IDC_TRACK_PAD_PLACEHOLDER))
        return;
    m_TrackPad.recalcCenter();
    m_TrackPad.Invalidate(FALSE);
}

void CDesignerView::applySlotLabelLook(const CString& sLook, bool bOnlyWithVisibleSlider)
{
    DWORD dwStyle = 9;
    if (sLook == "black")
        dwStyle = 7;
    else if (sLook == "grey")
        dwStyle = 8;
    showSlotLabels(sLook == "none" ? SW_HIDE : SW_SHOW, bOnlyWithVisibleSlider);
    setSlotLabelStyle(dwStyle);
}

void CDesignerView::loadPanelBitmaps()
{
    // Body, face and dot: the alpha wheel's, then the value knob's (the body is shared).
    static constexpr UINT kKnobPartIds[2][3] = {{IDB_LCD_KNOB_BODY, IDB_ALPHA_WHEEL_FACE, IDB_ALPHA_WHEEL_DOT},
                                                {IDB_LCD_KNOB_BODY, IDB_LCD_VALUE_KNOB_FACE, IDB_LCD_VALUE_KNOB_DOT}};
    cqzVMRotaryFaderCtrl* knobs[2] = {&m_AlphaWheel, &m_LCDValueKnob};
    for (int k = 0; k < 2; ++k) {
        for (int part = 0; part < 3; ++part) {
            CBitmap& bitmap = m_KnobParts[k][part];
            if (!bitmap.GetSafeHandle())
                bitmap.LoadBitmap(kKnobPartIds[k][part]);
            knobs[k]->setPartBitmap(reinterpret_cast<HBITMAP>(bitmap.GetSafeHandle()), part);
        }
    }
    // The wheel reports one step per 10 degrees turned, each step once.
    m_AlphaWheel.setSweepMode(true, 1, 10);
    m_AlphaWheel.setRadius(16);
    m_LCDValueKnob.setRadius(12);
    for (cqzVMRotaryFaderCtrl* knob : knobs) {
        knob->m_pOwner = this;
        knob->m_bOwnerIsView = true;
    }
    m_sVersionTitle = velkari::prototype::versionTitle();
    m_LCD.SetColours(RGB(18, 40, 22), RGB(120, 255, 140), RGB(28, 62, 34));
    velkari::prototype::setUpLCD(m_LCD);
    resetLCDText();
    for (int s = 0; s < kSlotCount; ++s)
        m_SlotEdit[s].m_nId = velkari::rack::kSlotIds[s].edit;
    // The panel's labels in the panel's small type.
    auto smallType = [](CTransparentStatic& label) { label.setFontHeight(-10); };
    for (CTransparentStatic& label : m_PanelLabels)
        smallType(label);
    for (int s = 0; s < kSlotCount; ++s) {
        smallType(m_SlotName[s]);
        smallType(m_SlotUnits[s]);
    }
    for (CTransparentStatic& label : m_BankLabels)
        smallType(label);
}

void CDesignerView::createToolWindows()
{
    if (!m_StatusWindow.GetSafeHwnd()) {
        m_StatusWindow.Create(CStatusWindowDlg::IDD, nullptr);
        m_StatusWindow.ShowWindow(SW_HIDE);
    }
    if (!m_SidechainDlg.GetSafeHwnd()) {
        m_SidechainDlg.m_nSliderBackBitmap = IDB_TRANS_SLIDER_CHANNEL;
        m_SidechainDlg.m_nSliderThumbBitmap = IDB_TRANS_SLIDER_THUMB;
        m_SidechainDlg.m_pDoc = getQuovinDoc();
        m_SidechainDlg.Create(SidechainInputDlg::IDD, nullptr);
        m_SidechainDlg.ShowWindow(SW_HIDE);
    }
    if (!m_BlockDiagramDlg.GetSafeHwnd()) {
        m_BlockDiagramDlg.Create(CBlockDiagramDialog::IDD, nullptr);
        m_BlockDiagramDlg.ShowWindow(SW_HIDE);
    }
    if (!m_AlphaWheelSetupDlg.GetSafeHwnd()) {
        m_AlphaWheelSetupDlg.m_pOwner = this;
        m_AlphaWheelSetupDlg.Create(CAlphaWheelSetupDialog::IDD, nullptr);
        m_AlphaWheelSetupDlg.ShowWindow(SW_HIDE);
    }
    createCustomGUIWindow();
}

void CDesignerView::allocateCaptureBuffers()
{
    m_CaptureA.assign(kCaptureLength, 0.0f);
    m_CaptureB.assign(kCaptureLength, 0.0f);
    m_CaptureC.assign(kCaptureLength, 0.0f);
    m_CaptureD.assign(kCaptureLength, 0.0f);
    m_WindowTable.assign(kWindowTableLength, 0.0f);
}

BOOL CDesignerView::DestroyWindow()
{
    // The panels were handed the document when they were made; a document
    // that has closed since (the view can outlive it) is theirs no longer.
    CQuovinDoc* pDoc = getQuovinDoc();
    m_OscDialog.m_pDoc = pDoc;
    m_Analyzer.m_pDoc = pDoc;
    m_SidechainDlg.m_pDoc = pDoc;
    if (pDoc)
        pDoc->stopWavePlayback(false);
    allowAnalyzerCapture(false);
    auto& dispatcher = CPlugInMessageDispatcher::instance();
    if (m_pPlugInBackend && dispatcher.backend() == m_pPlugInBackend.get())
        dispatcher.setBackend(nullptr);
    if (m_OscDialog.GetSafeHwnd()) {
        m_OscDialog.stopOscillator();
        m_OscDialog.DestroyWindow();
    }
    if (m_Analyzer.GetSafeHwnd())
        m_Analyzer.DestroyWindow();
    if (m_StatusWindow.GetSafeHwnd())
        m_StatusWindow.DestroyWindow();
    if (m_SidechainDlg.GetSafeHwnd())
        m_SidechainDlg.DestroyWindow();
    if (m_BlockDiagramDlg.GetSafeHwnd())
        m_BlockDiagramDlg.DestroyWindow();
    destroyCustomGUIWindow();
    destroySetupDialogs();
    if (m_AlphaWheelSetupDlg.GetSafeHwnd())
        m_AlphaWheelSetupDlg.DestroyWindow();
    if (m_pMIDIPiano && m_pMIDIPiano->GetSafeHwnd())
        m_pMIDIPiano->DestroyWindow();
    if (m_JSProgramDlg.GetSafeHwnd())
        m_JSProgramDlg.DestroyWindow();
    deleteJoystickDropLists();
    for (CLEDMeter& meter : m_ControlMeter)
        if (meter.GetSafeHwnd())
            meter.DestroyWindow();
    for (UINT_PTR id : std::set<UINT_PTR>(m_runningTimers))
        stopViewTimer(id);
    m_hMIDIWindow.store(nullptr, std::memory_order_release);
    closeMIDIInput();
    return CTabFormView::DestroyWindow();
}

void CDesignerView::attachModule(CDSPFilter* pModule)
{
    if (pModule)
        buildRack(pModule);
}

void CDesignerView::attachOscillator(CDSPFilter*) {}

void CDesignerView::onTabLeaving() {}

// The module's controls are gone: the rack lets go of them and goes idle.
void CDesignerView::forgetModule()
{
    // The template GUI holds the plug-in: it goes first.
    closeTemplateGUIDialog();
    resetRack(true);
}

bool CDesignerView::moduleWrapsPlugIn() const { return m_pModule && m_pModule->getPlugIn() != nullptr; }

void CDesignerView::getMIDIStatusTexts(CString& s1, CString& s2, CString& s3, CString& s4) const
{
    s1 = m_sMIDIType;
    s2 = m_sMIDIData1;
    s3 = m_sMIDIData2;
    s4 = m_sMIDIChannel;
}

void CDesignerView::setMIDIStatusTexts(const CString& s1, const CString& s2, const CString& s3, const CString& s4)
{
    m_sMIDIType = s1;
    m_sMIDIData1 = s2;
    m_sMIDIData2 = s3;
    m_sMIDIChannel = s4;
}

LRESULT CDesignerView::OnFramePositionChanged(WPARAM, LPARAM) { return 0; }

// ---- LCD ---------------------------------------------------------------------------

void CDesignerView::showProjectOnLCD()
{
    velkari::prototype::showProjectOnLCD(m_LCD, m_sVersionTitle, getProjectName());
    if (m_AlphaWheel.GetSafeHwnd())
        m_AlphaWheel.setNormalizedValue(0.0f, false, false, false);
    m_AlphaWheel.m_nControlIndex = -1;
}

void CDesignerView::resetLCDText()
{
    // A new text (a user's command, the alpha wheel, a project opened or
    // closed, a new build state) replaces a build's result.
    m_bBuildResultShown = false;
    if (isLCDPausing())
        m_pendingLCDTexts.push_back({true, CString(), false});
    else
        resetLCDLines();
    if (m_AlphaWheel.GetSafeHwnd())
        m_AlphaWheel.setNormalizedValue(0.0f, false, false, false);
    m_AlphaWheel.m_nControlIndex = -1;
}

void CDesignerView::resetLCDLines()
{
    velkari::prototype::resetLCDText(m_LCD, m_sVersionTitle, hasProject() ? getProjectName() : CString());
}

void CDesignerView::showLCDMessage(const CString& text, bool bPause)
{
    // A text shown with a pause stays readable for its time: what comes
    // meanwhile waits behind it, and nobody waits for it.
    if (isLCDPausing()) {
        m_pendingLCDTexts.push_back({false, text, bPause});
        return;
    }
    scrollLCDText(text, bPause);
}

void CDesignerView::scrollLCDText(const CString& text, bool bPause)
{
    velkari::prototype::scrollLCDMessage(m_LCD, text);
    // Without its window there is no timer to end a pause: nothing waits.
    if (bPause && GetSafeHwnd())
        startViewTimer(kLCDPauseTimer, kLCDPauseMs);
}

void CDesignerView::endLCDPause()
{
    stopViewTimer(kLCDPauseTimer);
    size_t shown = 0;
    while (shown < m_pendingLCDTexts.size() && !isLCDPausing()) {
        const PendingLCDText pending = m_pendingLCDTexts[shown++];
        if (pending.bReset)
            resetLCDLines();
        else
            scrollLCDText(pending.text, pending.bPause);
    }
    m_pendingLCDTexts.erase(m_pendingLCDTexts.begin(), m_pendingLCDTexts.begin() + static_cast<std::ptrdiff_t>(shown));
}

// ---- routing -------------------------------------------------------------------------

int CDesignerView::sliderPositionFromGain(float fGain_dB)
{
    // +12 dB at the top (0), -60 dB at the bottom (256); 0 dB gives 43.
    const int position = 256 - static_cast<int>((fGain_dB + 60.0f) / 72.0f * 256.0f);
    return std::clamp(position, 0, 256);
}

void CDesignerView::setGainSliders()
{
    const std::pair<cqzSliderCtrl*, float> gains[] = {{&m_InputGainSlider, m_fInputGain_dB},
                                                      {&m_OutputGainSlider, m_fOutputGain_dB}};
    for (const auto& [pSlider, fGain_dB] : gains) {
        if (!pSlider->GetSafeHwnd())
            continue;
        pSlider->SetRange(0, 256);
        pSlider->SetPos(sliderPositionFromGain(fGain_dB));
        pSlider->RedrawWindow();
    }
}

CxSkinButton* CDesignerView::panelButton(int nID)
{
    for (size_t i = 0; i < std::size(kPanelButtonIds); ++i)
        if (kPanelButtonIds[i] == nID)
            return &m_PanelButtons[i];
    return nullptr;
}

void CDesignerView::showRoutingMode(int nMode)
{
    if (nMode < 0 || nMode > 5)
        return;
    for (int id : kRoutingButtonIds) {
        const bool bOn = id == kRouting[nMode].nSendButton || id == kRouting[nMode].nChannelButton;
        if (CWnd* pButton = GetDlgItem(id))
            pButton->SendMessage(BM_SETCHECK, bOn ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

int CDesignerView::routingModeFromButtons() const
{
    for (int mode = 0; mode < 6; ++mode)
        if (IsDlgButtonChecked(kRouting[mode].nSendButton) && IsDlgButtonChecked(kRouting[mode].nChannelButton))
            return mode;
    return -1;
}

void CDesignerView::onRoutingOrGraphButton(HWND hSender)
{
    const int nMode = routingModeFromButtons();
    if (nMode >= 0)
        if (CQuovinDoc* pDoc = getQuovinDoc())
            pDoc->setChannelMode(nMode);
    for (int i = 0; i < 4; ++i)
        if (hSender && m_GraphButtons[i].GetSafeHwnd() == hSender)
            m_nGraphPaneMode = i;
    // The joystick, its A-D lists and its texts share the graph panes' place.
    const bool bJoystick = m_nGraphPaneMode == 3;
    showJoystickControls(bJoystick);
    showGraphPanes(!bJoystick);
}

void CDesignerView::showJoystickControls(bool bShow)
{
    // The joystick's place stands for the joystick until its window exists.
    static constexpr int kJoystickItems[] = {
        IDC_JOYSTICK_PLACEHOLDER,    IDC_VECTOR_JOYSTICK_LABEL,  IDC_JOYSTICK_MIX,           IDC_JOYSTICK_CORNER_A,
        IDC_JOYSTICK_CORNER_B,       IDC_JOYSTICK_CORNER_C,      IDC_JOYSTICK_CORNER_D,      IDC_JOYSTICK_LIST_A_LETTER,
        IDC_JOYSTICK_LIST_B_LETTER,  IDC_JOYSTICK_LIST_C_LETTER, IDC_JOYSTICK_LIST_D_LETTER, IDC_JS_PROGRAM};
    auto show = [this, bShow](int id) {
        if (CWnd* pItem = GetDlgItem(id))
            pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    };
    for (int id : kJoystickItems)
        show(id);
    if (m_VectorJoystick.GetSafeHwnd()) {
        m_VectorJoystick.m_bDrawEnabled = bShow;
        m_VectorJoystick.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
    // The drop lists lie over their places, which stand for them until they exist.
    for (int k = 0; k < 4; ++k) {
        if (CDropButton* pList = m_pJoystickDropList[k]; pList && pList->GetSafeHwnd())
            pList->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        else
            show(velkari::rack::kJoystickDropListIds[k]);
    }
    for (int id : velkari::rack::kJoystickListComboIds)
        show(id);
}

void CDesignerView::disableProjectButtons()
{
    if (CWnd* pShowGUI = GetDlgItem(IDC_SHOW_GUI))
        pShowGUI->EnableWindow(TRUE);
    for (int id : {IDC_LOAD_PLUGIN, IDC_REBUILD, IDC_DEBUG, IDC_TO_CPP, IDC_EDIT_PROJECT, IDC_MAKE_AU, IDC_MAKE_VST})
        if (CWnd* pButton = GetDlgItem(id))
            pButton->EnableWindow(FALSE);
    SetDlgItemText(IDC_DEBUG, "Debug");
}


// ---- document link -------------------------------------------------------------------

void CDesignerView::postViewMessage(UINT uMessage)
{
    if (GetSafeHwnd())
        PostMessage(uMessage, 0, 0);
}

void CDesignerView::addStatusText(const CString& text)
{
    // A line written before the status window is created waits in it.
    m_StatusWindow.addLine(text);
    if (auto* pLines = dynamic_cast<CListBox*>(GetDlgItem(IDC_STATUS_LINES)))
        pLines->SetCurSel(CStatusWindowDlg::appendKeepingNewest(*pLines, text));
}

void CDesignerView::setViewTitle(const CString& title)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    // While a project is open the title stays the frame's own, which names
    // the project (the document's title), whatever plug-in comes or goes.
    if (hasProject())
        pFrame->OnUpdateFrameTitle(TRUE);
    else
        pFrame->SetWindowText(title);
}

void CDesignerView::showSampleRate(int nSampleRate)
{
    if (auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame()))
        frame->setSampleRateText(sampleRateText(nSampleRate));
}

// ---- capture -------------------------------------------------------------------------

void CDesignerView::allowAnalyzerCapture(bool bShown)
{
    if (CQuovinDoc* pDoc = getQuovinDoc()) {
        pDoc->m_Engine.setAnalyzerCaptureEnabled(bShown);
        pDoc->m_Engine.setAnalyzerCaptureFrozen(m_bCaptureFrozen);
    }
}

void CDesignerView::setAnalyzerCaptureFrozen(bool bFrozen)
{
    m_bCaptureFrozen = bFrozen;
    if (CQuovinDoc* pDoc = getQuovinDoc())
        pDoc->m_Engine.setAnalyzerCaptureFrozen(bFrozen);
}

bool CDesignerView::takeAnalyzerBlock()
{
    CQuovinDoc* pDoc = getQuovinDoc();
    if (!pDoc || m_CaptureA.empty())
        return false;
    CAnalyzerBlockExchange& exchange = pDoc->m_Engine.analyzerBlocks();
    if (!exchange.takeLatest())
        return false;
    const CAnalyzerBlock& block = exchange.frontBlock();
    const int n = std::clamp(block.nLength, 0, kCaptureLength);
    std::copy(block.fInput, block.fInput + n, m_CaptureA.begin());
    std::copy(block.fOutput, block.fOutput + n, m_CaptureB.begin());
    m_nCaptureChannels = block.nChannels;
    m_nCaptureLength = n;
    m_bCaptureBypassed = block.bBypass;
    m_bCaptureSelector = !m_bCaptureSelector;
    ++m_nCapturedBlocks;
    // The analyzer's and the graph panes' refresh comes with the analyzer.
    return true;
}

// ---- private messages ----------------------------------------------------------------

void CDesignerView::advanceSpinner(CString& spinner, const char* word)
{
    const CString base = CString(word) + " ";
    if (spinner.Find(word) < 0)
        spinner = base + "-";
    else if (spinner == base + "-")
        spinner = base + "\\";
    else if (spinner == base + "\\")
        spinner = base + "|";
    else if (spinner == base + "|")
        spinner = base + "/";
    else if (spinner == base + "/")
        spinner = base + "-";
    else
        spinner += "-";
}

void CDesignerView::showIDEReady()
{
    if (m_bPlugInLoaded) {
        stopViewTimer(kIDEStateTimer);
    } else {
        closeStartPageAfterLaunch();
        // A build's result stays until the next command or build state: the
        // idle IDE is no news over it.
        if (!m_bBuildResultShown && m_LCD.GetText().Find("Ready") < 0) {
            showLCDMessage("compiler", false);
            showLCDMessage("Ready", false);
        }
    }
    m_sStarterSpinner.Empty();
}

CString CDesignerView::ideQuestionAnsweredText(const CString& title)
{
    return "The IDE's window \"" + title +
           "\" has been answered: the IDE takes commands again. Press Rebuild to build the plug-in from what it "
           "holds now.";
}

void CDesignerView::onIDEQuestion(const CString& title)
{
    if (!GetSafeHwnd())
        return;
    if (title.IsEmpty()) {
        // The question has gone: the status window's newest line no longer
        // says that the IDE waits, nor does the LCD.
        const CString answered = std::exchange(m_sAnnouncedIDEQuestion, CString());
        if (answered.IsEmpty())
            return;
        addStatusText(ideQuestionAnsweredText(answered));
        if (m_LCD.GetLineText(2) == kAnswerIDEFirstLine && m_LCD.GetLineText(3) == kAnswerIDESecondLine) {
            resetLCDText();
            m_bBuildResultShown = false;
            if (m_pProject)
                startViewTimer(kIDEStateTimer, 1000);
        }
        return;
    }
    m_sAnnouncedIDEQuestion = title;
    addStatusText("The IDE waits for your answer in its window \"" + title + "\": answer it there.");
    showIDEQuestionWaiting();
}

bool CDesignerView::showIDEQuestionWaiting()
{
    if (m_compiler.waitingQuestion().IsEmpty())
        return false;
    if (m_LCD.GetLineText(2) != kAnswerIDEFirstLine || m_LCD.GetLineText(3) != kAnswerIDESecondLine) {
        resetLCDText();
        showLCDMessage(kAnswerIDEFirstLine, false);
        showLCDMessage(kAnswerIDESecondLine, false);
    }
    m_sStarterSpinner.Empty();
    return true;
}

bool CDesignerView::writesLCD(UINT message)
{
    // Of the build and IDE state messages, the IDE running or debugging a
    // plug-in leaves the LCD alone.
    return message != WM_VIEW_IDE_RUNNING && message != WM_VIEW_IDE_DEBUGGING;
}

void CDesignerView::endLCDHold()
{
    stopViewTimer(kLCDHoldTimer);
    m_bLCDHeld = false;
    if (const UINT message = std::exchange(m_uHeldLCDMessage, 0); message && hasProject())
        handleBuildAndIDEMessage(message);
}

bool CDesignerView::handleBuildAndIDEMessage(UINT message)
{
    // Words held for reading (a refused command's) are not covered by the
    // spinner's next turn or the IDE's next poll: the latest state waits
    // for the hold's end, a build's result or a lost IDE before the
    // periodic ones.
    if (m_bLCDHeld && writesLCD(message)) {
        const auto isPeriodic = [](UINT m) {
            return m == WM_VIEW_BUILD_RUNNING || m == WM_VIEW_IDE_READY || m == WM_VIEW_IDE_DEAD ||
                   m == WM_VIEW_IDE_STARTING;
        };
        if (!m_uHeldLCDMessage || !isPeriodic(message) || isPeriodic(m_uHeldLCDMessage))
            m_uHeldLCDMessage = message;
        return true;
    }
    switch (message) {
    case WM_VIEW_BUILD_RUNNING:
        stopViewTimer(kIDEStateTimer);
        advanceSpinner(m_sBuildSpinner, "Building");
        resetLCDText();
        showLCDMessage(getProjectName(), false);
        showLCDMessage(m_sBuildSpinner, false);
        return true;
    case WM_VIEW_BUILD_SUCCEEDED:
    case WM_VIEW_BUILD_FAILED:
        resetLCDText();
        if (message == WM_VIEW_BUILD_SUCCEEDED && std::exchange(m_bChangeMissedByBuild, false)) {
            // The library lacks a change made while it was built: loading
            // it would run the old code without a word.
            showLCDMessage("Change not built", false);
            showLCDMessage("Rebuild again", false);
            addStatusText(changeNotBuiltText(getProjectName()));
        } else {
            showLCDMessage("Rebuild", false);
            showLCDMessage(message == WM_VIEW_BUILD_SUCCEEDED ? "Succeeded!" : "Failed", false);
        }
        m_bBuildResultShown = true;
        m_bChangeMissedByBuild = false;
        m_bBuildLogRunning = false;
        m_sBuildSpinner.Empty();
        stopViewTimer(kBuildLogTimer);
        startViewTimer(kIDEStateTimer, 1000);
        return true;
    case WM_VIEW_IDE_DEAD:
        resetLCDText();
        showLCDMessage("compiler", false);
        showLCDMessage("Dead", false);
        m_sStarterSpinner.Empty();
        return true;
    case WM_VIEW_IDE_STARTING:
        if (showIDEQuestionWaiting())
            return true;
        advanceSpinner(m_sStarterSpinner, "Starting");
        resetLCDText();
        showLCDMessage("compiler", false);
        showLCDMessage(m_sStarterSpinner, false);
        return true;
    case WM_VIEW_IDE_READY:
        if (showIDEQuestionWaiting())
            return true;
        showIDEReady();
        return true;
    case WM_VIEW_IDE_RUNNING:
        if (m_bPlugInLoaded)
            stopViewTimer(kIDEStateTimer);
        m_sStarterSpinner.Empty();
        return true;
    case WM_VIEW_IDE_DEBUGGING:
        return true;
    case WM_VIEW_IDE_NOT_FOUND:
        resetLCDText();
        showLCDMessage("compiler", false);
        showLCDMessage("not found", false);
        m_sStarterSpinner.Empty();
        stopViewTimer(kIDEStateTimer);
        return true;
    default:
        return false;
    }
}

void CDesignerView::deliverPlugInMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The dispatcher calls this on the UI thread with its own copy of a text.
    switch (message) {
    case WM_PLUGIN_STATUS_TEXT:
        if (lParam) {
            const char* text = reinterpret_cast<const char*>(lParam);
            addStatusText(CString("    ") + CString(text, static_cast<int>(strnlen(text, 1023))));
        }
        return;
    case WM_PLUGIN_SET_VALUE_TEXT:
        if (lParam && wParam < static_cast<WPARAM>(kSlotCount) && m_SlotEdit[wParam].GetSafeHwnd()) {
            const char* text = reinterpret_cast<const char*>(lParam);
            m_SlotEdit[wParam].SetWindowText(CString(text, static_cast<int>(strnlen(text, 1023))));
        }
        return;
    case WM_PLUGIN_SET_SLOT_VALUE:
        // lParam is the dispatcher's copy of the plug-in's float.
        if (lParam)
            setSlotValueFromPlugIn(wParam, *reinterpret_cast<const float*>(lParam));
        return;
    default:
        handlePlugInMessage(message, wParam, lParam);
        return;
    }
}

void CDesignerView::setSlotValueFromPlugIn(WPARAM slot, float fNormalized)
{
    if (slot >= static_cast<WPARAM>(kSlotCount) || !std::isfinite(fNormalized))
        return;
    CDSPSliderCtrl* pBinding = findVertSliderByEditId(slotEditId(static_cast<UINT>(slot)));
    if (!pBinding || !pBinding->m_pControl)
        return;
    // The plug-in is not told: the value is its own.
    pBinding->m_pControl->m_fNormalizedValue = std::clamp(fNormalized, 0.0f, 1.0f);
    pBinding->m_pControl->calcSliderPosition();
    if (CWnd* pSlider = GetDlgItem(slotSliderId(static_cast<UINT>(slot))))
        pSlider->SendMessage(TBM_SETPOS, TRUE, pBinding->shownPosition());
}

void CDesignerView::handlePlugInMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    switch (message) {
    case WM_PLUGIN_SLIDER_UPDATE:
        onPlugInSliderUpdate(lParam);
        return;
    case WM_PLUGIN_ASSIGNABLE_BUTTON:
        if (lParam >= 50 && lParam <= 52) {
            static constexpr int kAssign[3] = {IDC_ASSIGN_B1, IDC_ASSIGN_B2, IDC_ASSIGN_B3};
            if (CxSkinButton* pButton = panelButton(kAssign[lParam - 50]); pButton && pButton->m_bToggle) {
                pButton->toggleCheck(true);
                pButton->Invalidate(FALSE);
            }
        }
        return;
    case WM_VIEW_JS_PROGRAM_CLOSED:
        if (CxSkinButton* pButton = panelButton(IDC_JS_PROGRAM); pButton && pButton->m_bToggle) {
            pButton->toggleCheck(true);
            pButton->Invalidate(FALSE);
        }
        return;
    default:
        return;
    }
}

LRESULT CDesignerView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SKIN_RADIO_CLICKED:
        // Posted by a radio-style skin button with its own window in wParam.
        if (wParam && ::IsWindow(reinterpret_cast<HWND>(wParam)))
            onRoutingOrGraphButton(reinterpret_cast<HWND>(wParam));
        break;
    case WM_VIEW_ANALYZER_BLOCK:
        // Only a block not yet seen is drawn: one that a measurement made
        // after it has let go never replaces that measurement.
        if (takeAnalyzerBlock())
            refreshAnalyzerGraphs();
        break;
    case WM_VIEW_MODULE_PRESET_SELECTED:
    case WM_VIEW_SHOW_ANALYZER:
    case WM_VIEW_HIDE_ANALYZER:
    case WM_VIEW_SHOW_OSCILLATOR:
    case WM_VIEW_STOP_OSCILLATOR:
    case WM_VIEW_ANALYZER_OPTIONS:
    case WM_VIEW_START_OSCILLATOR:
    case WM_VIEW_STOP_OSCILLATOR_IF_RUNNING:
    case WM_VIEW_SET_OSCILLATOR_FREQUENCY:
        handleAnalyzerMessage(message, lParam);
        break;
    case WM_VIEW_SHOW_STATUS_WINDOW:
        // Shown already, it may lie behind other windows (the IDE's,
        // maximised, after a build): the user's choice brings it to the front.
        if (m_StatusWindow.GetSafeHwnd()) {
            m_StatusWindow.ShowWindow(SW_SHOW);
            m_StatusWindow.SetForegroundWindow();
        }
        break;
    case WM_VIEW_FOCUS_VALUE_BOX:
        // lParam names a value box by its control id; only the rack's boxes are taken.
        if (const int slot = velkari::rack::slotFromEditId(static_cast<int>(lParam));
            slot >= 0 && lParam == static_cast<int>(lParam) && m_SlotEdit[slot].GetSafeHwnd()) {
            m_SlotEdit[slot].SetSel(0, -1);
            m_SlotEdit[slot].SendMessage(EM_SCROLLCARET);
            m_SlotEdit[slot].SetFocus();
        }
        break;
    case WM_VIEW_SHOW_SIDECHAIN:
        if (CQuovinDoc* pDoc = getQuovinDoc(); pDoc && m_SidechainDlg.GetSafeHwnd()) {
            m_SidechainDlg.m_sInitialFolder = pDoc->m_strAudioFolder;
            m_SidechainDlg.m_sSidechainPath = pDoc->m_strSidechainFile;
            m_SidechainDlg.m_sSidechainFileName = getFileNamePart(pDoc->m_strSidechainFile);
            m_SidechainDlg.m_nLoopMode = pDoc->m_Engine.m_nSidechainLoop;
            m_SidechainDlg.m_fGain_dB = pDoc->m_Engine.m_fSidechainGain_dB.load();
            m_SidechainDlg.m_bEnable = pDoc->m_bSidechainEnabled.load();
            m_SidechainDlg.m_pDoc = pDoc;
            if (m_SidechainDlg.IsWindowVisible())
                m_SidechainDlg.syncFromDocument();
            else
                m_SidechainDlg.ShowWindow(SW_SHOW);
        }
        break;
    case WM_VIEW_TOGGLE_CUSTOM_GUI:
        toggleCustomGUI();
        break;
    case WM_SKIN_RBUTTONUP:
        // A control's right click (its own notification number, never the
        // system's WM_RBUTTONUP): swallowed without a project.
        if (!hasProject() || !wParam)
            return 0;
        handleSetupMessage(message, wParam, lParam);
        break;
    case WM_VIEW_OPEN_PENDING_PROJECT:
        openPendingProject();
        break;
    case WM_VIEW_SLIDER_SETUP_DONE:
    case WM_VIEW_SLIDER_SETUP_CANCEL:
    case WM_VIEW_JOYSTICK_MIDI_SETUP_OK:
    case WM_VIEW_JOYSTICK_MIDI_SETUP_CANCEL:
    case WM_VIEW_EDIT_LCD_CONTROL:
    case WM_VIEW_REMOVE_LCD_CONTROL:
    case WM_VIEW_LCD_ORDER_CHANGED:
    case WM_VIEW_RENAME_MENU_GROUP:
    case WM_VIEW_SETUP_WINDOWS_CLOSED:
        handleSetupMessage(message, wParam, lParam);
        break;
    case WM_SIZE: {
        // The joystick follows its place once the form has laid itself out.
        const LRESULT result = CTabFormView::WindowProc(message, wParam, lParam);
        if (m_bViewInitialised) {
            stackRadioButtons();
            applySliderLooks();
            layoutVectorJoystick();
            refreshVectorJoystickPanel();
        }
        return result;
    }
    case WM_VIEW_DRAIN_PLUGIN_MESSAGES:
        CPlugInMessageDispatcher::instance().drain();
        return 0;
    case WM_VIEW_BUILD_RUNNING:
    case WM_VIEW_BUILD_SUCCEEDED:
    case WM_VIEW_BUILD_FAILED:
    case WM_VIEW_IDE_DEAD:
    case WM_VIEW_IDE_STARTING:
    case WM_VIEW_IDE_READY:
    case WM_VIEW_IDE_RUNNING:
    case WM_VIEW_IDE_DEBUGGING:
    case WM_VIEW_IDE_NOT_FOUND:
        if (!hasProject())
            return 0;
        handleBuildAndIDEMessage(message);
        break;
    // Messages that carry only values may also come straight to the window;
    // those that carry a text or a float pointer are taken from the
    // dispatcher only (deliverPlugInMessage), never from a raw message.
    case WM_PLUGIN_SLIDER_UPDATE:
    case WM_PLUGIN_ASSIGNABLE_BUTTON:
    case WM_VIEW_JS_PROGRAM_CLOSED:
        handlePlugInMessage(message, wParam, lParam);
        break;
    case WM_VIEW_TEMPLATE_GUI_CLOSED:
        closeTemplateGUIDialog();
        break;
    // ---- rack: slider and value-box synchronisation, value text ----
    case WM_EDIT_TRANS_KEY:
        // Enter or Tab in a value box: wParam the box's window, lParam its id.
        if (lParam == static_cast<int>(lParam) && wParam) {
            const CWnd* pBox = GetDlgItem(static_cast<int>(lParam));
            if (pBox && pBox->GetSafeHwnd() == reinterpret_cast<HWND>(wParam))
                onRackEditCommitted(static_cast<int>(lParam));
        }
        break;
    case WM_COMMAND:
        // A value box lost the focus (the box reflects the notification to
        // itself, so it is taken here, before the message map).
        if (HIWORD(wParam) == EN_KILLFOCUS && lParam) {
            const CWnd* pBox = GetDlgItem(LOWORD(wParam));
            if (pBox && pBox->GetSafeHwnd() == reinterpret_cast<HWND>(lParam))
                onSlotEditKillFocus(LOWORD(wParam));
        }
        break;
    // ---- MIDI input ----
    case WM_VIEW_MIDI_SHORT_MSG:
        // Values only: the packed message and its time stamp.
        handleMIDIShortMessage(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
        break;
    default:
        break;
    }
    return CTabFormView::WindowProc(message, wParam, lParam);
}
