// CDesignerView: the prototype view, the first tab of the main window
// (form 171, tab "Prototype"). It carries the instrument panel: the LCD with
// its two knobs, the project buttons, the analysis panes, the track pad, the
// control meters, the input/output gains with the routing buttons, the rack
// of 40 slots and the radio banks, switches and assignable buttons. It is the
// document's view link (the document finds it as the frame's active view),
// the window plug-ins send their messages to, and the receiver of the
// engine's analyzer blocks (message 0x800, copied on the UI thread).
#pragma once

#include "analyzer/window/analyzer_dialog.h"
#include "analyzer/window/osc_dialog.h"
#include "app/document_view_link.h"
#include "app/settings_file_skin.h"
#include "app/status_window_dlg.h"
#include "app/tab_form_view.h"
#include "codegen/ide/build_inputs.h"
#include "codegen/ide/build_output_watch.h"
#include "codegen/ide/compile_diagnosis.h"
#include "codegen/project/code_central_services.h"
#include "codegen/project/ide_project_entries.h"
#include "audio/dialogs/sidechain_input_dlg.h"
#include "controls/bitmap_slider.h"
#include "controls/control_owner.h"
#include "controls/edit_trans.h"
#include "controls/led_meter.h"
#include "controls/rack_binding_coeff.h"
#include "controls/rack_binding_radio.h"
#include "controls/rack_binding_slider.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "controls/track_pad.h"
#include "descgui/designer/vstgui_dlg.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "controls/transparent_static.h"
#include "platform/collections_array.h"
#include "platform/kits/matrix_static.h"
#include "platform/kits/vm_bitmap.h"
#include "platform/ui/dc.h"
#include "platform/midi/midi_in_device.h"
#include "platform/midi/midi_receiver.h"
#include "project/typed_ptr_list.h"
#include "prototype/dialogs/alpha_wheel_setup_dialog.h"
#include "prototype/dialogs/block_diagram_dialog.h"
#include "prototype/joystick/vector_joystick.h"
#include "prototype/joystick/vector_js_program_dlg.h"
#include "prototype/view/custom_gui_link.h"
#include "prototype/view/preset_list_entries.h"

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class CCmdUI;
class CComboBox;
class CDSPFilter;
class CDSPProject;
class CDSPFilterControl;
class CQuovinDoc;
class CJoystickMIDISetupDlg;
class CSliderControlProps;
class CUICtrl;
struct HOST_MESSAGE_INFO;
struct VSTTemplateChoices;
class CUIControlList;
class CViewPlugInBackend;
class CZuvovuMIDIPiano;
class CDropButton;

class CDesignerView : public CTabFormView,
                      public CMIDIReceiver,
                      public IDocumentViewLink,
                      public CCodeCentralServices,
                      public CControlOwner {
    DECLARE_DYNCREATE(CDesignerView)
public:
    // Timer ids: the IDE poll (1000 ms), the displays (50 ms) and the
    // build-log poll (1000 ms).
    static constexpr UINT_PTR kIDEStateTimer = 0;
    static constexpr UINT_PTR kDisplayTimer = 4;
    static constexpr UINT_PTR kIDEPollTimer = 5;
    static constexpr UINT_PTR kBuildLogTimer = kIDEPollTimer;
    // The watch of a build that writes no log (Code::Blocks), every second.
    static constexpr UINT_PTR kBuildOutputTimer = 6;
    // Once, when words the LCD holds for reading (a refused command's, a
    // kept change's) have been readable long enough: the build's and the
    // IDE's state that waited for them follows.
    static constexpr UINT_PTR kLCDHoldTimer = 7;
    // The steps of closing the open project's IDE before another project
    // opens: the window repaints and answers between them.
    static constexpr UINT_PTR kIDECloseTimer = 9;
    // What the LCD says to a command that waits for the IDE's close.
    static constexpr const char* kIDEClosingWord = "IDE closing";
    // The steps of a Rebuild before its build runs (save, synchronise, the
    // build key and the wait for the build to begin), every 100 ms: the
    // window answers between them.
    static constexpr UINT_PTR kRebuildStepTimer = 11;
    static constexpr UINT kRebuildStepMs = 100;
    // While the first error of a failed build is looked up.
    static constexpr UINT_PTR kBuildDiagnosisTimer = 10;
    // While a change of the project waits for the IDE to finish its build
    // or its close: its synchronisation runs at the first tick that finds
    // the IDE free.
    // Several times a second while the project's IDE is open: what it holds
    // and shows is followed (its editors, its own saves, the user's keys
    // into it), its questions on the accessibility bus about the program's
    // rewrites are answered as the user goes to it (before the user's first
    // key there), and those of the user's are announced.
    static constexpr UINT_PTR kIDEFollowTimer = 14;
    static constexpr UINT kIDEFollowPollMs = 150;
    static constexpr UINT_PTR kOwedSyncTimer = 12;
    static constexpr UINT kOwedSyncPollMs = 200;
    // The pace of the build watch of timer 6 (a failing compiler may run
    // for a fraction of a second only).
    static constexpr UINT kBuildOutputPollMs = 200;
    // Once, when an LCD text shown with a pause has been readable for
    // kLCDPauseMs: the texts that came meanwhile follow.
    static constexpr UINT_PTR kLCDPauseTimer = 13;
    static constexpr UINT kLCDPauseMs = 600;
    // What the LCD says while a window of the IDE waits for the user's answer.
    static constexpr const char* kAnswerIDEFirstLine = "Answer";
    static constexpr const char* kAnswerIDESecondLine = "the IDE";

    // The view's private messages.
    enum : UINT {
        WM_VIEW_ANALYZER_BLOCK = 2048,
        WM_VIEW_MODULE_PRESET_SELECTED = 2050,
        WM_VIEW_SHOW_ANALYZER = 2051,
        WM_VIEW_SHOW_OSCILLATOR = 2052,
        WM_VIEW_HIDE_ANALYZER = 2053,
        WM_VIEW_STOP_OSCILLATOR = 2065,
        WM_VIEW_SLIDER_SETUP_DONE = 2067,
        WM_VIEW_SLIDER_SETUP_CANCEL = 2068,
        WM_VIEW_SHOW_STATUS_WINDOW = 2069,
        WM_VIEW_JOYSTICK_MIDI_SETUP_OK = 2078,
        WM_VIEW_JOYSTICK_MIDI_SETUP_CANCEL = 2079,
        WM_VIEW_EDIT_LCD_CONTROL = 2080,
        WM_VIEW_REMOVE_LCD_CONTROL = 2081,
        WM_VIEW_LCD_ORDER_CHANGED = 2082,
        WM_VIEW_RENAME_MENU_GROUP = 2083,
        WM_VIEW_FOCUS_VALUE_BOX = 2085,
        WM_VIEW_BUILD_RUNNING = 2090,
        WM_VIEW_BUILD_SUCCEEDED = 2092,
        WM_VIEW_BUILD_FAILED = 2093,
        WM_VIEW_IDE_DEAD = 2094,
        WM_VIEW_IDE_STARTING = 2095,
        WM_VIEW_IDE_READY = 2096,
        WM_VIEW_OPEN_PENDING_PROJECT = 2099,
        WM_VIEW_IDE_RUNNING = 2100,
        WM_VIEW_IDE_DEBUGGING = 2101,
        WM_VIEW_IDE_NOT_FOUND = 2102,
        WM_VIEW_MIDI_SHORT_MSG = 2103,
        WM_VIEW_ANALYZER_OPTIONS = 2104,
        WM_VIEW_TOGGLE_CUSTOM_GUI = 2106,
        WM_VIEW_START_OSCILLATOR = 2107,
        WM_VIEW_STOP_OSCILLATOR_IF_RUNNING = 2108,
        WM_VIEW_SET_OSCILLATOR_FREQUENCY = 2109,
        WM_VIEW_SHOW_SIDECHAIN = 2110,
        WM_VIEW_SETUP_WINDOWS_CLOSED = 2111,
        WM_PLUGIN_STATUS_TEXT = 4024,
        WM_PLUGIN_SLIDER_UPDATE = 4025,
        WM_PLUGIN_SET_VALUE_TEXT = 4026,
        WM_PLUGIN_SET_SLOT_VALUE = 4028,
        WM_PLUGIN_ASSIGNABLE_BUTTON = 4030,
        WM_PLUGIN_UPDATE_GUI = 4031,
        WM_VIEW_JS_PROGRAM_CLOSED = 4032,
        // Queued plug-in messages wait for the UI thread (the dispatcher's drain).
        WM_VIEW_DRAIN_PLUGIN_MESSAGES = WM_APP + 0x310,
    };
    static constexpr int kSlotCount = 40;
    static constexpr int kCaptureLength = 4096;
    static constexpr int kWindowTableLength = 131072;

    CDesignerView();
    ~CDesignerView() override;

    void OnInitialUpdate() override;
    BOOL DestroyWindow() override;
    void attachModule(CDSPFilter* pModule) override;
    void onTabLeaving() override;
    // Does nothing in this view.
    virtual void attachOscillator(CDSPFilter* pOscillator);

    // With bShow and status 3: refresh and run the display timer; hidden:
    // the timer stops.
    void OnShowWindow(BOOL bShow, UINT nStatus);

    // What the main frame asks of the view.
    bool hasProject() const override;
    virtual CString getProjectName() const;
    virtual bool isProjectPlugInLoaded() const { return m_bPlugInLoaded; }
    CDSPFilter* getModule() const { return m_pModule; }
    bool moduleWrapsPlugIn() const;
    void getMIDIStatusTexts(CString& s1, CString& s2, CString& s3, CString& s4) const;
    void setMIDIStatusTexts(const CString& s1, const CString& s2, const CString& s3, const CString& s4);
    virtual void onPresetSelected();
    virtual void openSelectedMIDIDevice();
    // The IDE saved and closed (the program closing, a change of IDE kind);
    // a change that waited for it then reaches the plug-in's files.
    virtual bool closeCompiler();
    // The program's close (the main frame's) waits for the IDE: true when
    // its close runs now in steps (timer 9), after which the main frame is
    // asked to close again; false when the IDE has nothing to close. A
    // second close asked for meanwhile waits for the same steps, except
    // while they await the IDE's build: that wait ends then, the IDE left
    // open.
    bool closeIDEBeforeExit();

    // ---- what the wrapper export needs beside the program ----
    // The data folder's "VSTFiles" holds the five VST2 SDK files.
    virtual bool isVST2SDKPresent() const;
    // The Audio Units template trees lie in the program's "BaseClassFiles".
    virtual bool areAUTemplatesPresent() const;
    // The VST wrapper template tree for the open project (the synthesiser's
    // for an output-only project) lies in the program's "BaseClassFiles".
    virtual bool areVSTWrapTemplatesPresent() const;
    // Whether the open project is an output-only (synthesiser) plug-in.
    virtual bool isProjectOutputOnly() const;

    // ---- "Make VST" (button 1186, command 32883) ----
    // Dialog 572 for the export name, then the open project exported as a
    // VST2/VST3 project for Visual Studio and Xcode (export/
    // vst_wrapper_export.h) with its further files carried in
    // (exportVSTProjectFiles), ending with one message; without an open
    // project only "Open or Create a new Project first!", nothing on Cancel.
    void makeVSTProject();
    // Dialog 572: false on Cancel; else the export name and the plug-in
    // code (plugInCode holds the stored code on entry and keeps it when the
    // dialog's field is left empty).
    virtual bool askVSTExportNames(CString& name, CString& plugInCode);

    // ---- "Make AU" (button 1182, command 32884; designer_view_au_export.cpp) ----
    // The IDE saves every file, dialog 573 asks for the AU project name and
    // the two codes (the company name and the synthesiser flag preset from
    // the project), then the open project is exported as Audio Unit Xcode
    // projects for OS 10.6 and 10.7 (export/au_export.h) under the busy
    // cursor, ending with one message; without an open project only "Open
    // or Create a new Project first!", nothing on Cancel.
    static constexpr UINT kCmdExportAUProject = 32884;
    void makeAUProject();
    void onExportAUProject() { makeAUProject(); }
    // Dialog 573: false on Cancel; else the name and the two codes.
    virtual bool askAUExportNames(bool bSynth, const CString& companyName, CString& name, CString& companyCode,
                                  CString& plugInCode);
    // ---- end of Make AU ----

    // ---- the VST template generator (command 32875; designer_view_vst_template.cpp) ----
    // Dialog 568 with the document's VST2 and VST3 template folders, then a
    // VST2 and a VST3 template made from the stock trees, ending with one
    // message in two parts; nothing on Cancel. Needs no open project (the
    // company name is then "Your Company Name").
    static constexpr UINT kCmdMakeVSTTemplate = 32875;
    void makeVSTTemplate();
    // Dialog 568: false on Cancel; else every choice (the folders hold the
    // start folders on entry).
    virtual bool askVSTTemplateChoices(VSTTemplateChoices& choices);
    // ---- end of the VST template generator ----

    // ---- AU template generator (command 32873; designer_view_au_template.cpp) ----
    // Dialog 567 started at the document's AU templates folder; after OK
    // with an OS version checked the Audio Unit templates are made under the
    // busy cursor (export/au_template_generator.h), ending with one message.
    // Works with or without an open project.
    static constexpr UINT kCmdMakeAUTemplate = 32873;
    void makeAUTemplate();
    // ---- end of the AU template generator ----

    int getInitialUpdateCount() const { return m_nInitialUpdates; }
    bool isViewInitialised() const { return m_bViewInitialised; }
    CQuovinDoc* getQuovinDoc() const;

    // ---- LCD ----
    void showProjectOnLCD();
    // While a text shown with a pause is readable, the texts that follow
    // (resets and messages) wait behind it in order; the window goes on
    // painting and answering meanwhile.
    void resetLCDText();
    void showLCDMessage(const CString& text, bool bPause);
    bool isLCDPausing() const { return isViewTimerRunning(kLCDPauseTimer); }
    CMatrixStatic& getLCD() { return m_LCD; }
    const CString& getBuildSpinner() const { return m_sBuildSpinner; }
    const CString& getStarterSpinner() const { return m_sStarterSpinner; }

    // ---- routing ----
    // Checks the five routing buttons from a routing mode (0-5; others change nothing).
    void showRoutingMode(int nMode);
    // The mode the five buttons show, -1 when they show none.
    int routingModeFromButtons() const;
    int getGraphPaneMode() const { return m_nGraphPaneMode; }
    // The vector joystick, the ten labels round it, "JS Program" and the four
    // assignment lists, shown or hidden together.
    void showJoystickControls(bool bShow);
    // The gain sliders (range 0-256) at the positions of the two gains.
    void setGainSliders();
    static int sliderPositionFromGain(float fGain_dB);

    // ---- capture ----
    const float* getCaptureBlockA() const { return m_CaptureA.data(); }
    const float* getCaptureBlockB() const { return m_CaptureB.data(); }
    int getCaptureChannels() const { return m_nCaptureChannels; }
    int getCaptureLength() const { return m_nCaptureLength; }
    bool isCaptureBypassed() const { return m_bCaptureBypassed; }
    int getCapturedBlockCount() const { return m_nCapturedBlocks; }
    // The analyzer freezes the capture while it reads the blocks; the engine
    // then captures and hands over nothing, as while another tab is shown.
    void setAnalyzerCaptureFrozen(bool bFrozen);
    bool isAnalyzerCaptureFrozen() const { return m_bCaptureFrozen; }

    // ---- timers the view started and has not stopped ----
    bool isViewTimerRunning(UINT_PTR nID) const { return m_runningTimers.count(nID) != 0; }

    // A plug-in message from the dispatcher (UI thread; a text in lParam is
    // the dispatcher's copy, valid for the call).
    void deliverPlugInMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // ---- tool windows ----
    CStatusWindowDlg& getStatusWindow() { return m_StatusWindow; }
    SidechainInputDlg& getSidechainDialog() { return m_SidechainDlg; }

    // ---- IDocumentViewLink ----
    HWND getViewWindow() override { return GetSafeHwnd(); }
    void postViewMessage(UINT uMessage) override;
    void addStatusText(const CString& text) override;
    void setViewTitle(const CString& title) override;
    void showSampleRate(int nSampleRate) override;
    void forgetModule() override;
    // The view lets its project go (it is deleted); the assignable buttons
    // take their plain captions.
    void releaseProject() override;
    void resetRack(bool bFull) override;
    void resetRackControls() override;
    void disableProjectButtons() override;
    void disableRoutingButtons() override;
    // The built-in names of the plug-in, then the preset list of the module.
    void initPlugInPresets(CPlugIn*) override;
    void savePreset() override;
    void deletePreset() override;
    bool hasProjectPlugInLoaded() override { return m_bPlugInLoaded; }
    void setRebuildRequest(bool bRequested) override { m_bRebuildRequested = bRequested; }
    void getGraphOptions(bool& bOptionA, bool& bOptionB, bool& bFilledResponse, bool& bWhiteScope) override;
    void resetAnalyzer() override;
    void handOverImpulseResponses(CPlugIn* pPlugIn) override;
    void handOverConvolver(CPlugIn* pPlugIn) override;
    void handOverFIRDesigner(CPlugIn* pPlugIn) override;
    void hideAnalyzer() override;
    void setAnalyzerSampleRate(float fSampleRate) override;
    void refreshAnalyzerLayout() override;
    void resetAnalyzerButtons() override;
    void setAnalyzerMeasureMode(bool bOn) override;
    void positionFloatingDialogs() override;
    void showAnalyzer(bool bShow) override;
    bool isFloatingWindowShown(UINT nCommand) override;

    // ---- the analyzer and the oscillator panel ----
    CAnalyzerDialog& getAnalyzer() { return m_Analyzer; }
    COscDialog& getOscDialog() { return m_OscDialog; }
    // Message 2048: the view's block into the analyzer while it is shown;
    // the analyzer's answer (false before any block or while hidden).
    bool refreshAnalyzerGraphs();

    // ---- project commands ----
    // File > New Project: the project dialog, the new project's folder and
    // files, the new project open in the view and in the IDE.
    void newProject() override;
    // File > Open Project: the project file chosen, the opening posted (2099).
    void openProject() override;
    // The open project stored in its project file; the template GUI dialog
    // (when one is open) is closed.
    void saveProject() override;
    // The project keeps the side-chain file and is stored.
    void setSidechainFile(const CString& path) override;
    // The file chosen by the last Open Project (name and full path).
    const CString& getPendingProjectFile() const { return m_sPendingProjectFile; }
    const CString& getPendingProjectPath() const { return m_sPendingProjectPath; }
    // Set when a project was created or opened: the template GUI designer
    // rebuilds itself from the project when it is next shown.
    bool m_bReloadTemplateGUI = false;
    // The toolset maintenance the document asks for after a compiler change.
    void updateLinkerSettings(const CString& projectFolder) override
    {
        CCodeCentralServices::updateLinkerSettings(projectFolder);
    }
    void deleteProjectPDB() override { CCodeCentralServices::deleteProjectPDB(); }
    void copyVST3Libraries() override { CCodeCentralServices::copyVST3Libraries(); }
    void removeOtherToolsetVST3Libraries() override { CCodeCentralServices::removeOtherToolsetVST3Libraries(); }

    // ---- the open project and its presets ----
    // The open project, owned by the view; NULL when none.
    CDSPProject* getProject() const { return m_pProject; }
    // The view takes the project over; the one it held is deleted.
    void setProject(CDSPProject* pProject);
    // The open project's preset folder: its folder and "\Presets"; empty without a project.
    CString getPresetFolder() const;
    // The main frame's preset list; NULL without the main frame.
    CComboBox* presetCombo();
    // The preset list of the module: the project's preset files ("0.spf"
    // written anew as "Factory Preset" from the plug-in's values) with a
    // project open, the plug-in's built-in names without one.
    void initPresets(const CString& sUnused, CDSPFilter* pModule);
    void fillPresetComboFromPlugIn(CDSPFilter* pModule);
    void buildPresetList(CDSPFilter* pModule);
    // A preset of the list by name into the plug-in, and what shows it.
    void applyPresetByName(const CString& name);
    void applyBuiltInPreset(CPlugIn* pPlugIn, const CString& name);
    // The preset files of a folder: the file whose first line is the name
    // (exactly; empty when none), the name in a file's first line (empty
    // when the file is missing), the first free "n.spf" for n in 1..63
    // ("fail" when all are taken).
    static CString findPresetFileByName(const CString& folder, const CString& name);
    static CString readPresetNameOfFile(const CString& folder, const CString& fileName);
    static CString findFreePresetFileName(const CString& folder);
    // The rack and the module from the plug-in's variables, after a preset.
    void syncControlsFromVariables();
    // The rack's combo boxes (ids 70-73) and joystick lists (60-63) from
    // their UINT variables; false without a module with a plug-in.
    bool syncListSelectionsFromVariables();

    // ---- rack: slots, id tables, building, reset ----
    // Ids of a slot's items (slot 0-39); name, label and frame also take a
    // bank's control id 41-44. 0 for anything else.
    int slotSliderId(UINT slot) const;
    int slotEditId(UINT slot) const;
    int slotUnitsId(UINT slot) const;
    int slotNameId(UINT slotOrBank) const;
    int slotFrameId(UINT slotOrBank) const;
    int slotLabelId(UINT slotOrBank) const;
    // Button index 0-35: the 32 bank buttons, then SW 1-4; 0 for others.
    int radioSwitchButtonId(UINT buttonIndex) const;
    // The control meter of control id 50-59; null for any other id.
    CLEDMeter* meterForControlId(UINT controlId);

    // Show/hide: one slot's slider, value box, name and outline (every slot
    // frame and the slot's units hidden); every slot hidden; the rack's look
    // without a module; a bank (41-44) or switch (45-48).
    void setSlotVisible(UINT slot, int nCmdShow);
    void hideAllSlots();
    void showAllRackControls();
    void showBankOrSwitch(UINT controlId, bool bShow);

    // Hit tests on view client points; they use the items' rectangles, so
    // hidden items are hit as well.
    bool isPointInControl(POINT pt, int nID) const;
    int hitTestSlot(POINT pt) const;          // slot 0-39, or -1
    int hitTestBankOrSwitch(POINT pt) const;  // control id 41-48, or -1
    bool hitTestLCD(POINT pt) const;
    bool hitTestAssignableButtons(POINT pt) const;

    // Binds the rack to a module's controls (throws the old bindings away).
    bool buildRack(CDSPFilter* pModule);
    // A plug-in's radio control on bank 41-44 (buttons from the comma list)
    // or switch 45-48 (on when nValue is not 0); other ids change nothing.
    void labelBankOrSwitch(UINT controlId, const CString& sEnumList, const CString& sName, int nValue);
    void labelBankOrSwitchFromControl(UINT controlId, const CUICtrl* pControl);

    // ---- LCD alpha wheel ----
    // Selects wheel position 0 and shows its control on the LCD (a module
    // without a plug-in: the idle texts; a plug-in without wheel controls:
    // the idle texts and "---").
    void initAlphaWheelLCD();
    // The attached plug-in's controls on the wheel, the index in its control
    // list of the one at a wheel position (-1 when none), and that control.
    int countAlphaWheelControls() const;
    int findAlphaWheelControlIndex(int nPosition) const;
    CUICtrl* findAlphaWheelControl(int nPosition) const;
    int getAlphaWheelPos() const { return m_nAlphaWheelPos; }
    // The value, a blank and the units, as LCD line 2 shows them.
    static CString alphaWheelValueLine(const CUICtrl& ctrl);

    // ---- LCD alpha wheel: the wheel, the value knob and the wheel's set-up ----
    // The wheel knob turned by nSteps whole steps: the selection moves,
    // held to the wheel's controls, and the LCD shows the selected one.
    void stepAlphaWheel(int nKnobIndex, int nSteps) override;
    // The value knob turned to fFraction (0-1): the selected control's
    // variable takes the value, the plug-in hears the control's id and LCD
    // line 2 shows the new value. Always 0.
    int setAlphaWheelControlValue(int nKnobIndex, float fFraction, bool bNotify) override;
    // UDN_DELTAPOS of the LCD's spin 1557: accepted while a plug-in is attached.
    void OnAlphaWheelSpin(NMHDR* pNMHDR, LRESULT* pResult);
    // The list of the open project's LCD controls; made hidden, without a
    // parent window, when the view starts.
    CAlphaWheelSetupDialog m_AlphaWheelSetupDlg;

    // The empty rack: default texts, every item enabled.
    void resetRackToDefaults();
    // The empty rack's caption of button 0-7 of bank 0-3, from start-up on:
    // "RB 11" to "RB 42", numbered through the banks.
    static CString defaultBankButtonCaption(int bank, int button);
    void setSlotEnabled(UINT slot, bool bEnable);
    void clearSlot(UINT slot);
    void resetBankOrSwitchLabels(UINT controlId);

    // ---- design mode: the project's preview and its control records ----
    // The open project's sliders in their slots (name, units, initial value
    // and its place between the limits), its banks and switches labelled,
    // the track pad's axes and the assignable buttons from the project.
    void loadRackFromProject(CDSPProject* pProject);
    // A copy of the definition into the project (replacing the record with
    // the same id, or appended) and shown in its slot, bank or switch; with
    // bAppendOnly only appended, nothing shown.
    void applySliderControl(UINT slot, const CUICtrl* pDefinition, CDSPProject* pProject, bool bAppendOnly = false);
    // The open project's record with that id goes; by variable name the first
    // whose name is the same (case counts), false when none.
    void removeProjectControlById(UINT controlId);
    bool removeProjectControlByName(const CString& variableName);
    // A bank's buttons all cleared, then the one at nIndex (0-7) checked; a
    // switch on or off; a combo box's (70-73) or joystick list's (60-63) entry.
    void setRadioBankSelection(UINT controlId, int nIndex);
    void setSwitchState(UINT controlId, bool bOn);
    void setComboSelection(UINT controlId, int nIndex);
    void setJoystickListSelection(UINT controlId, int nIndex);
    // Hit test of the control meters' places: control id 50-59, or -1.
    int hitTestMeter(POINT pt) const;

    // ---- design mode: the per-control set-up ----
    // A right click on the view (nFlags MK_RBUTTON for the clicks that a
    // value box, trackbar, label or skin button passes on): with a project
    // open and its plug-in not loaded, the set-up of the control under the
    // point (view client coordinates).
    void OnRButtonDown(UINT nFlags, CPoint point);
    // The right click a control passed on, at a screen point.
    void onControlRightClick(CPoint screenPoint);
    // The slider property dialog for a slot (0-39) or, from the alpha wheel,
    // an LCD control (100-1123) at a wheel position; false on a failed check.
    bool openSliderSetupForSlot(int nControlId, bool bFromAlphaWheel, int nWheelPosition);
    // 2067 (OK or "Remove Ctrl") and 2068 (Cancel) of the slider dialog.
    void applySliderSetup(bool bBackToAlphaWheel, bool bSharedListChanged);
    void closeSliderSetup(bool bBackToAlphaWheel);
    // 2083: a menu group renamed in every control, the dialog's grid refilled.
    void renameSliderMenuGroup();
    bool openButtonSetup(UINT controlId);
    bool openComboSetup(int nControlId, const CString& label, bool bAssignmentList);
    bool openMeterSetup(int nControlId);
    void openJoystickMIDISetup();
    // 2078 (OK): the source synchronised and the project saved; 2079
    // (Cancel): the two joystick records as they were.
    void closeJoystickMIDISetupAndSync();
    void closeJoystickMIDISetupAndStore();
    // The lists the set-up dialogs check names against: every control's
    // variable (or meter variable) name followed by a blank, trimmed; the
    // distinct enumerated lists of the UINT controls (the caller deletes
    // the array); the MIDI controller names (the dialog that takes them
    // deletes the list).
    CString getProjectVariableNames() const;
    CString getProjectMeterVariableNames() const;
    CStringArray* getProjectEnumLists() const;
    CStringList* readMIDIControllerNames() const;
    CSliderControlProps* getSliderPropsDialog() const { return m_pSliderPropsDlg; }
    CJoystickMIDISetupDlg* getJoystickMIDISetupDialog() const { return m_pJoystickMIDISetupDlg; }
    // The set-up may open: a project is open (else its message, unless
    // bQuietWithoutProject) and its IDE window is open (else its message).
    bool checkSetupAllowed(bool bQuietWithoutProject);
    // The alpha-wheel set-up shown beside the wheel knob, filled from the
    // open project; false (after its message) without a project.
    bool openAlphaWheelSetup();
    // "Remove" of the alpha-wheel set-up (2081): the LCD control goes the
    // slider dialog's remove road, the wheel is renumbered and the list
    // refilled; false on a failed check.
    bool removeAlphaWheelControl(int nControlId);

    // Look-ups of the attached plug-in's controls and of the rack's bindings.
    CUIControlList* getPlugInControlList() const;
    CUICtrl* findPlugInControlById(UINT controlId) const;
    CDSPSliderCtrl* findVertSliderByEditId(int nEditId) const;
    CDSPSliderCtrl* findHorzSliderByEditId(int nEditId) const;
    CDSPSliderCtrl* findSliderBindingByControlId(int nControlId) const;

    const cqzTypedPtrList<CObList, CDSPSliderCtrl*>& sliderBindings() const { return m_SliderBindings; }
    const cqzTypedPtrList<CObList, CDSPRadioButtonCtrl*>& radioBindings() const { return m_RadioBindings; }
    const CStringArray& coeffNames() const { return m_CoeffNames; }
    float* const* coeffValues() const { return m_pCoeffValues.data(); }

    // ---- rack: slider and value-box synchronisation, value text ----
    // A plug-in control's value text, the value at a normalised position
    // written into its variable, and that value itself (control_value_text.h).
    static CString formatControlValue(class CUICtrl* pCtrl);
    static void setControlValueFromPosition(class CUICtrl* pCtrl, float fFraction);
    static float normalizedToControlValue(float fLo, float fHi, float fFraction, UINT uDataType,
                                          const CString& sEnumeratedList, bool bLogTaper, bool bExpTaper);

    // The gain trackbars 1318 and 1321: position 0..256 (top +12 dB, bottom
    // -60 dB) to dB.
    static float gainFromSliderPosition(int nPosition);

    // WM_VSCROLL from the rack's trackbars and the two gain trackbars: the
    // slot's control (or the gain) follows the trackbar, the plug-in is told
    // once per message; then the base handler.
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // The scroll steps of OnVScroll without the base handler.
    void onRackSliderScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // EN_KILLFOCUS of a slot's value box: commits the box's text when the
    // user changed it. Enter or Tab in a value box: commits the text, then
    // moves the focus to the next slot's box (after the last: the first).
    void onSlotEditKillFocus(int nEditId);
    void onRackEditCommitted(int nEditId);
    // The value box of the binding after the one whose box is nEditId.
    bool findNextSlotEditId(int nEditId, int* pNextId) const;
    // What follows every change of a rack value (the views that show the
    // plug-in's values are refreshed); always true.
    bool onRackValueChanged();
    // Tells the attached plug-in that the host's view of its controls was
    // refreshed (host message 11) and gives back its answer; 0 when no
    // module with a plug-in is attached.
    int refreshCustomGUI();
    // The trackbar of slot 0-39; null for other slots.
    CWnd* getSliderWindow(int nSlot);
    // Every binding redrawn from its control, its slot shown or hidden by
    // the control's shown-in-rack flag; always true.
    bool refreshRackBindings();
    // Message 4025: the plug-in changed the variable of control lControlId.
    void onPlugInSliderUpdate(LPARAM lControlId);
    // The control at that index of the plug-in's list, set from outside the
    // rack (the custom GUI): its slot, bank or switch, its list selection and
    // the LCD, when it shows it, take the plug-in's value.
    void showPlugInControlOnRack(int nIndex);

    // ---- meters and display timers ----
    // Menu commands whose state the view reports while it is active.
    static constexpr UINT kCmdAnalyzer = 173;
    static constexpr UINT kCmdBlockDiagram = 177;
    static constexpr UINT kCmdStatusWindow = 32813;
    static constexpr UINT kCmdSidechainControl = 32906;
    // The number of meters: the CPU meter, the ten control meters and the
    // four input/output meters, in this (their creation) order.
    static constexpr int kMeterTotal = 15;

    // Creates (once) and places the fifteen meters over their placeholders
    // with their settings; a later call applies settings and places again.
    void createMeters();
    // Moves every meter onto its placeholder's current place and redraws it in full.
    void layoutMeters();
    // Zeroes the control meters (with bForce, or while the project's plug-in
    // is loaded) and always the input/output meters, and redraws them.
    void clearAllMeters(bool bForce) override;
    void resetIOMeters() override;
    // The 50 ms step: the input/output meters from the document's levels and
    // the control meters from the attached module's meter variables.
    void updateMeters();
    // Binds the ten control meters to the meter controls (ids 50-59) of the
    // attached module, or shows all ten for an open project.
    void setupMeterBank();
    void setupMeterForControl(UINT uControlId, CUICtrl* pControl);
    void bindMeterToControl(CLEDMeter* pMeter, CUICtrl* pControl);
    // The meter of creation-order position 0-14 (see kMeterTotal); NULL outside.
    CLEDMeter* meterAt(int nIndex);
    // The placeholder item of that meter; 0 outside.
    static int meterPlaceholderAt(int nIndex);
    // The display tick of timer 4. False when nothing played and nothing it
    // shows had changed: that tick returned at once.
    bool runDisplayTick();
    // True when a tick with nothing playing would leave every display as it is.
    bool idleTickChangesNothing(CQuovinDoc* pDoc, int nMode);

    void OnUpdateBlockDiagram(CCmdUI* pCmdUI);
    // Command 177 (View > Block Diagram): the block diagram shown at the
    // view's lower left.
    void OnBlockDiagram();
    // The block diagram placed with its left edge 50 pixels right of the
    // view's and its bottom 50 pixels above the view's, then shown or hidden.
    void showBlockDiagram(bool bShow);
    CBlockDiagramDialog& getBlockDiagram() { return m_BlockDiagramDlg; }
    void OnUpdateAnalyzer(CCmdUI* pCmdUI);
    void OnUpdateStatusWindow(CCmdUI* pCmdUI);
    // Always enabled; ticked while the side-chain dialog is shown.
    void OnUpdateSidechainControl(CCmdUI* pCmdUI);

    // ---- radio banks, switches, assignable buttons ----
    // A click on a bank button (bank k, button n: value n into control 40 + k),
    // on a switch (its on state into control 44 + n), on B1-B3 (event 50-52)
    // or on the "Track Pad" label (event 51).
    void onRadioBankButton(UINT nID);
    void onSwitch(UINT nID);
    void onAssignableButton1();
    void onAssignableButton2();
    void onAssignableButton3();
    void onTrackPadLabelClicked();
    // The set-up of B1-B3's captions and latching; needs an open project.
    void openAssignableButtonSetup();
    // Captions and latching of B1-B3 from the attached plug-in (bFromProject
    // false) or from the open project (true).
    void setupAssignableButtons(bool bFromProject);
    void resetAssignableButtonLabels();
    // Replaces the slot labels' remembered style bits by dwStyle.
    void setSlotLabelStyle(DWORD dwStyle);
    DWORD getSlotLabelStyle() const { return m_dwSlotLabelStyle; }
    // Shows or hides the 40 slot labels; with bOnlyWithVisibleSlider, showing
    // leaves the label of a slot without a visible slider hidden.
    void showSlotLabels(int nCmdShow, bool bOnlyWithVisibleSlider);
    // The banks and switches of the attached plug-in show its UINT variables
    // again (a bank checks the button of the value, a switch is on for a
    // value other than 0); values outside a bank's eight buttons leave it as it is.
    void syncRackButtonsFromVariables();
    // The same for one bank (41-44) or switch (45-48) of the attached plug-in.
    void showRackButtonVariable(UINT uControlId);

    // ---- MIDI input ----
    // Lists the MIDI input devices in the main frame's combo after the
    // piano's entry and opens the first one that opens.
    void fillMIDIDeviceList();
    // Command 32865: the device list again.
    void OnRescanMIDIDevices();
    // The receiver: runs on the MIDI driver's thread and only posts the
    // message to the view's window (WM_VIEW_MIDI_SHORT_MSG).
    void onMIDIShortMessage(DWORD dwMessage, DWORD dwTimeStamp) override;
    // System-exclusive data and driver error reports are ignored.
    void onMIDILongMessage(const BYTE* pData, DWORD dwLength, DWORD dwTimeStamp) override;
    void onMIDIError(DWORD dwMessage, DWORD dwTimeStamp) override;
    void onMIDILongError(const BYTE* pData, DWORD dwLength, DWORD dwTimeStamp) override;
    // On the UI thread: the plug-in's MIDI calls, the status texts and the
    // controls bound to the message.
    void handleMIDIShortMessage(DWORD dwMessage, DWORD dwTimeStamp);
    void routeMIDIToControls(int nChannel, int nCommand, int nData1, int nData2);
    int getMIDIDeviceID() const { return m_nMIDIDeviceID; }
    CMIDIInDevice& getMIDIInDevice() { return m_MIDIInDevice; }

    // ==== audio-file list, status lines, graph panes and the view's menu commands ====
    // The main frame's audio-file list: "No Audio File Loaded" alone while
    // the document has no current file, else that file; entry 0 selected.
    void initAudioFileCombo();
    // A file became current: the placeholder entry goes; the file is added
    // (its path as the entry's data) unless an entry of that name already
    // carries that path; its entry is selected.
    void addAudioFileToCombo(const CString& name, const CString& path) override;
    // The entry chosen in the list becomes the current audio file (the one
    // already current is left alone).
    virtual void loadSelectedAudioFile();
    // The status window emptied (the form's hidden status list keeps its lines).
    void clearStatusText() override;
    // "fs: " and the rate in kHz with three decimals, as the main frame's
    // last status-bar pane shows it.
    static CString sampleRateText(int nSampleRate);
    // Both graph panes shown or hidden.
    void showGraphPanes(bool bShow);
    // The last captured block drawn into the two graph panes as the pane
    // mode asks (scope, log or linear spectrum; nothing for "Joystick").
    // False when there is no block to draw.
    bool updateGraphs();
    CFrequencyGraph& getUpperGraph() { return m_UpperGraph; }
    CFrequencyGraph& getLowerGraph() { return m_LowerGraph; }
    // File > Open Current Project Folder: the project's folder handed to the
    // desktop's file manager.
    static constexpr UINT kCmdOpenProjectFolder = 32885;
    void OnOpenProjectFolder();
    // PlugIn > Add/Remove User Variable: the dialog; on OK the variable is
    // removed or added, the source synchronised and the project saved.
    static constexpr UINT kCmdAddRemoveUserVariable = 32889;
    void OnAddRemoveUserVariable();
    // Both commands are enabled while a project is open.
    void OnUpdateProjectCommand(CCmdUI* pCmdUI);
    // ---- the VST export's menu command ----
    // File > Export Project as a VST Project runs makeVSTProject, as the
    // "Make VST" button does. It has no update handler: it is offered always
    // and without a project says so.
    static constexpr UINT kCmdMakeVSTProject = 32883;
    // ---- end of the VST export's menu command ----

protected:
    // Creates the two panes over the graph placeholder (once) with their
    // start display values.
    void createGraphPanes();
    CFrequencyGraph m_UpperGraph;
    CFrequencyGraph m_LowerGraph;
    bool m_bLinearFreqAxis = false;
    bool m_bDrawingGraphs = false;
    static constexpr int kGraphYRange = 128;
    static constexpr unsigned kGraphPiece = 1024;
    // One piece of each pane, the transform's two halves and a spectrum.
    std::vector<double> m_PaneFrameUpper, m_PaneFrameLower, m_PaneRe, m_PaneIm, m_PaneSpectrum;

public:
    // ==== end of the audio-file list, status lines, graph panes and menu commands ====


    // ---- vector joystick and track pad, joystick lists, joystick program, MIDI piano ----
    // The joystick made over its place (start-up), then kept a square as high
    // as the place, centred sideways (start-up and WM_SIZE); the puck returns
    // to the centre.
    void createVectorJoystick();
    void layoutVectorJoystick();
    // A view client point on the shown joystick.
    bool isPointInJoystick(int x, int y) const;
    // The joystick redrawn, its mix text, its lists; its controls hidden
    // again unless the graph panes show "Joystick".
    void refreshVectorJoystickPanel();
    // "A:" a "  C:" c "  B:" b "  D:" d into item 1474.
    void updateJoystickMixText();
    // The puck on the centre and the panel refreshed (a module attached or
    // let go, a project opened).
    void centreVectorJoystick();
    // The mouse over the view, forwarded to the joystick beneath it; a
    // double click does nothing.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    CVectorJoystick m_VectorJoystick;
    bool m_bJoystickButtonDown = false;
    // Command 32812: the MIDI piano (made on first use, the view's receiver
    // its receiver) shown; its menu item checked while it shows.
    static constexpr UINT kCmdMIDIPiano = 32812;
    void OnMIDIPiano();
    void OnUpdateMIDIPiano(CCmdUI* pCmdUI);
    CZuvovuMIDIPiano* getMIDIPiano() const { return m_pMIDIPiano; }
    // "JS Program": the joystick program of the loaded plug-in, else of the
    // open project, in its dialog (made on first use); the button stays lit
    // only when there is a program to show.
    void showJoystickProgramDialog();
    // The program dialog shown again after it was closed, its button lit.
    void reopenJoystickProgramDialog();
    CVectorJSProgramDlg& getJSProgramDialog() { return m_JSProgramDlg; }
    // The program dialog let go of its plug-in and project (closed when shown).
    void releaseJoystickProgram();
    // The four assignment lists A-D (controls 60-63): drop lists made anew
    // over their places, and their combo boxes, filled from the project
    // (design mode: a setup item first) or from the attached plug-in.
    void fillJoystickAssignLists();
    // Message 1126 from a drop list (its id, the chosen index): always 1.
    LRESULT OnDropListChoice(WPARAM listId, LPARAM index);
    virtual bool isDropChoiceHandled(int) { return false; }
    // A choice in a list: run mode writes the index into the plug-in's UINT
    // variable and tells the plug-in (true); design mode opens the combo
    // set-up from the setup item. No selection writes nothing.
    bool onJoystickDropListChoice(int listId);
    void onJoystickComboChange(UINT nComboId);
    CDropButton* getJoystickDropList(int n) const { return n >= 0 && n < 4 ? m_pJoystickDropList[n] : nullptr; }

    // Member controls bound to form 171.
    CxSkinButton m_GraphButtons[4];       // Scope, Log (f), Lin (f), Joystick
    cqzVMRotaryFaderCtrl m_AlphaWheel;
    cqzVMRotaryFaderCtrl m_LCDValueKnob;
    CMatrixStatic m_LCD;
    CTransparentStatic m_PanelLabels[43];
    CxSkinButton m_PanelButtons[20];
    CEditTrans m_SlotEdit[kSlotCount];
    CTransparentStatic m_SlotUnits[kSlotCount];
    CTransparentStatic m_SlotName[kSlotCount];
    CxSkinButton m_Switches[4];
    CxSkinButton m_RadioButtons[4][8];
    CTransparentStatic m_BankLabels[4];
    cqzSliderCtrl m_SlotSliders[kSlotCount];
    CTrackPad m_TrackPad;
    cqzSliderCtrl m_InputGainSlider;
    cqzSliderCtrl m_OutputGainSlider;

    float m_fInputGain_dB = 0.0f;
    float m_fOutputGain_dB = 0.0f;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnFramePositionChanged(WPARAM wParam, LPARAM lParam);

    void startViewTimer(UINT_PTR nID, UINT nElapse);
    void stopViewTimer(UINT_PTR nID);
    void loadPanelBitmaps();
    // Registers the rack with the resizing form: the four rows share any
    // change of the view's height, nothing follows its width.
    void setupDynamicLayout();
    // The track pad as a square over its place, centred sideways.
    void layoutTrackPad();
    void createToolWindows();
    void allocateCaptureBuffers();
    // The analyzer and the oscillator panel, made hidden at the initial update.
    void createAnalyzerWindows();
    void allocateAnalyzerBuffers();
    // The view's private messages of the analyzer and the oscillator panel;
    // false for any other message.
    bool handleAnalyzerMessage(UINT message, LPARAM lParam);
    // Whether the engine may capture for this view (it is the view shown).
    void allowAnalyzerCapture(bool bShown);
    // The engine's newest block copied into the view's capture; false when
    // there was none it had not seen.
    bool takeAnalyzerBlock();
    void onRoutingOrGraphButton(HWND hSender);
    bool handleBuildAndIDEMessage(UINT message);
    // The steps of message 2096: the IDE poll stopped with the plug-in
    // loaded, else "compiler" and "Ready" shown (not over a build's result).
    void showIDEReady();
    // The LCD's words held for reading have been readable long enough: the
    // state message that waited for them is handled now.
    void endLCDHold();
    // Whether a build or IDE state message (2090-2102) writes the LCD (and
    // so waits while the LCD holds words for reading).
    static bool writesLCD(UINT message);
    void handlePlugInMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Message 4028: slot 0-39's control takes a normalized value (clamped
    // to 0-1; not a number and other slots are ignored), its trackbar
    // follows; the plug-in is not told.
    void setSlotValueFromPlugIn(WPARAM slot, float fNormalized);
    // The slot labels after the skin's setting: "none" hides them; the frame
    // style is 7 for "black", 8 for "grey", else 9.
    void applySlotLabelLook(const CString& sLook, bool bOnlyWithVisibleSlider = false);
    static void advanceSpinner(CString& spinner, const char* word);
    CxSkinButton* panelButton(int nID);

    // Closes the template GUI dialog of the custom-GUI link, when one is
    // open (designer_view_template_gui.cpp).
    virtual void closeTemplateGUIDialog();

public:
    // ---- the plug-in's custom GUI window (host dialog 578 and the editor facade) ----
    // View > Custom PlugIn GUI and message 2106: with a module that wraps a
    // plug-in, "Show GUI" on button 1487 opens the GUI, "Hide GUI" closes it.
    virtual void toggleCustomGUI();
    // Whether a custom GUI window of the plug-in is shown (the menu's tick).
    virtual bool isCustomGUIVisible() const;
    // The description GUI's window is shown.
    bool isDescriptionGUIShown() const;
    // Closes an open GUI in the order the plug-in expects (host message 5,
    // then 7 for its own GUI or 10), the editor, hides the window and sets
    // "Show GUI"; nothing while the window does not exist.
    void destroyCustomGUI() override;
    CVSTGUIDlg& getCustomGUIDialog() { return m_VSTGUIDlg; }
    CVSTGUIEditorProxy& getCustomGUIEditor() { return m_VSTGUIEditorProxy; }
    // The tables the last opening handed over (list indexes of the bindable
    // controls, of the LCD's controls).
    const std::vector<int>& getCustomGUIControlTable() const { return m_GUIControlTable; }
    const std::vector<int>& getCustomGUILCDTable() const { return m_GUILCDTable; }
    static constexpr const char* kShowGUICaption = "Show GUI";
    static constexpr const char* kHideGUICaption = "Hide GUI";
    // The status line that says how many of the plug-ins' window messages
    // were dropped, followed by the count: they came faster than the
    // window could take them, and the oldest made room for the newest.
    static constexpr const char* kPlugInMessagesDroppedText =
        "Plug-In messages dropped (sent faster than Velkari could show them): ";
    // View > Custom PlugIn GUI for a plug-in that carries no GUI description
    // and draws none of its own.
    static constexpr const char* kNoCustomGUIText =
        "This plug-in has no custom GUI yet.\n\n"
        "To make one, design it on the GUI Rezizido tab and save it, or tick \"Enable this GUI Template for my "
        "PlugIn\" on the GUI Template tab; then rebuild the plug-in and choose View > Custom PlugIn GUI again.";
    // View > Custom PlugIn GUI for a plug-in whose GUI is the GUI Template,
    // with no control on the template.
    static constexpr const char* kEmptyTemplateGUIText =
        "This plug-in's GUI Template holds no control yet.\n\n"
        "To fill it, drag controls onto the template on the GUI Template tab and press \"Update Code\"; then "
        "rebuild the plug-in and choose View > Custom PlugIn GUI again.";

protected:
    void openCustomGUI();
    void closeCustomGUI();
    void createCustomGUIWindow();
    void destroyCustomGUIWindow();
    // The bindable controls' and the LCD's list indexes of the plug-in.
    static void buildCustomGUITables(const CPlugIn* pPlugIn, std::vector<int>& controls, std::vector<int>& lcd);
    CVSTGUIDlg m_VSTGUIDlg;
    CVSTGUIEditorProxy m_VSTGUIEditorProxy;
    std::vector<int> m_GUIControlTable;
    std::vector<int> m_GUILCDTable;
    CPresetListEntries m_PresetEntries;

    CDSPFilter* m_pModule = nullptr;
    int m_nInitialUpdates = 0;
    bool m_bViewInitialised = false;
    bool m_bPlugInLoaded = false;
    bool m_bRebuildRequested = false;
    int m_nGraphPaneMode = 0;
    int m_nAlphaWheelPos = 0;
    DWORD m_dwSlotLabelStyle = 0;
    CRect m_rcInitial;
    int m_nBankLabelGap = -1;  // pixels between a bank's label and its first button
    CString m_sPendingProjectFile;
    CString m_sPendingProjectPath;
    CString m_sBuildSpinner;
    CString m_sStarterSpinner;
    CString m_sVersionTitle;

    CStatusWindowDlg m_StatusWindow;
    CAnalyzerDialog m_Analyzer;
    COscDialog m_OscDialog;
    SidechainInputDlg m_SidechainDlg;
    CBlockDiagramDialog m_BlockDiagramDlg;
    CBitmap m_KnobParts[2][3];  // body, face and dot of the alpha wheel and of the value knob

    std::vector<float> m_CaptureA, m_CaptureB, m_CaptureC, m_CaptureD, m_WindowTable;
    int m_nCaptureChannels = 0;
    int m_nCaptureLength = 0;
    bool m_bCaptureBypassed = false;
    bool m_bCaptureSelector = true;
    bool m_bCaptureFrozen = false;
    int m_nCapturedBlocks = 0;

    std::set<UINT_PTR> m_runningTimers;
    std::unique_ptr<CViewPlugInBackend> m_pPlugInBackend;

    // ---- rack: slots, id tables, building, reset: members ----
    // Empties the three binding lists the rack fills, deleting the bindings.
    void deleteRackBindings();
    void showRackItem(int nID, int nCmdShow);
    void enableRackItem(int nID, bool bEnable);
    CxSkinButton* switchButton(UINT controlId);  // SW 1-4 for 45-48, else null
    void setSwitchOn(UINT controlId, bool bOn);
    // The radio passes of buildRack: a plug-in's radio controls label banks
    // and switches; a built-in module's fill banks 1-4 with bindings.
    void bindPlugInRadioControls();
    void bindModuleRadioControls();
    // Visits the attached module's controls of one kind in the order the
    // module's own walk gives them, until the visitor returns false.
    void forEachControlOfType(UINT uType, const std::function<bool(CDSPFilterControl*)>& visit);
    // A control the rack cannot place: one line in the status window.
    void reportUnplacedControl(const CDSPFilterControl* pControl, const char* pszKind);
    // Lines 0-3 of the LCD for the wheel control at a position (N controls).
    void showAlphaWheelControl(int nPosition, int nCount);
    void selectBankButton(UINT bankControlId, int nValue);
    // Each occupied slot shown or hidden after its control, its display refreshed.
    void showBoundSlots();
    // The bank's label and its buttons' captions of the empty rack.
    void captionBankDefaults(int bank);
    // A record that no plug-in drives in slot 0-39: enabled, name, units,
    // value text and trackbar from its initial value.
    void showControlInSlot(UINT slot, const CUICtrl& ctrl);

    // One binding per occupied slot, per bank filled from a built-in module,
    // and the coefficient bindings; all owned. The horizontal-slider and the
    // second radio list are never filled: their look-ups find nothing.
    cqzTypedPtrList<CObList, CDSPSliderCtrl*> m_SliderBindings;
    cqzTypedPtrList<CObList, CDSPRadioButtonCtrl*> m_RadioBindings;
    cqzTypedPtrList<CObList, CDSPCoeffCtrl*> m_CoeffBindings;
    cqzTypedPtrList<CObList, CDSPSliderCtrl*> m_HorzSliderBindings;
    cqzTypedPtrList<CObList, CDSPRadioButtonCtrl*> m_RadioBindings2;
    // The block diagram's coefficients: names and the addresses of their
    // values, from the attached module's first direct-entry control. Taken
    // anew at every rebuild and emptied by every reset, so that the block
    // diagram never holds the addresses of a module that has gone.
    CStringArray m_CoeffNames;
    std::vector<float*> m_pCoeffValues;
    void takeCoefficients();
    // The lists (empty: none) to the block diagram, which shows them anew.
    void handCoefficientsToBlockDiagram();
    // The meters: CPU, control meters of ids 50-59, input and output levels.
    // Their windows are made over the form's placeholders at start-up.
    CLEDMeter m_CPUMeter;
    CLEDMeter m_ControlMeter[10];
    CLEDMeter m_InputMeterL;
    CLEDMeter m_InputMeterR;
    CLEDMeter m_OutputMeterL;
    CLEDMeter m_OutputMeterR;
    // The controls the plug-in names for the track pad's axes (-1: none).
    int m_nTrackPadXControl = -1;
    int m_nTrackPadYControl = -1;

    // ---- rack: slider and value-box synchronisation, value text: members ----
    // A value box's text into its binding's control (not for enumerated
    // controls, whose box shows a name), then the after-change step.
    void commitSlotEdit(CDSPSliderCtrl& binding, int nEditId);

    // ---- meters and display timers: members ----
    // The plug-in's GUI-update request: served once per request (host
    // message 5 asked first; a plug-in that answers it keeps its request).
    void serveGUIUpdateRequest();
    // Sends a host message with only its code to the attached plug-in; the
    // answer flag comes back in bAnswer.
    int sendHostMessage(UINT uCode, bool* pAnswer = nullptr);
    // Sends the whole record to the attached plug-in (guarded); 0 without one.
    int sendHostMessage(HOST_MESSAGE_INFO& info);

    // ---- radio banks, switches, assignable buttons: members ----
    void onAssignableButton(int nButton);
    // The attached plug-in's userInterfaceChange (nControlId), guarded.
    void tellPlugIn(int nControlId);

    // ---- design mode: the per-control set-up: members ----
    // The kinds of control the store after a set-up knows.
    enum class SetupKind { Slider, Button, Combo, Meter };
    // The store after a set-up's OK: the removal or the rename question,
    // the record into the project and its rack place, the shared list, the
    // source synchronised and the project saved, with each kind's extras.
    // False after a removal.
    // The project a modal set-up dialog was opened for; after its OK a
    // project that has gone (or was replaced) is told and nothing is stored.
    struct SetupProject {
        CDSPProject* pProject = nullptr;
        CString file;
    };
    SetupProject setupProject() const;
    bool isSetupProjectGone(const SetupProject& openedFor);
    void tellSetupProjectGone();
    bool storeControlSetup(SetupKind kind, UINT controlId, const CUICtrl& record, bool bRemove, bool bExisting,
                           const CString& sOldVariable, const CString* pAlteredSharedList);
    // The rename question for a changed variable (meter variable) name; on
    // Yes the plug-in source follows.
    void offerVariableRename(const CString& sOld, const CString& sNew, bool bMeter);
    // The view's private messages of the set-up dialogs and the controls'
    // passed-on right clicks; false for any other message.
    bool handleSetupMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The slider dialog closed for an LCD control: the alpha-wheel set-up
    // refilled and shown again (after a removal the wheel renumbered first).
    void returnToAlphaWheelSetup(bool bAfterRemoval);
    void hideAlphaWheelSetup();
    // The alpha-wheel set-up filled from the project and shown (with bPlace
    // first put beside the wheel knob).
    void showAlphaWheelSetup(bool bPlace);
    void destroySetupDialogs();
    // Every set-up window hidden, not learning and without its project. One
    // that showed goes with what was typed in it: the status window says
    // so at once, and a message box once the project's change is over
    // (message 2111: the change may run with the audio held).
    void releaseSetupDialogs();
    // The titles of the set-up windows that show now with what the user
    // set in them not stored yet (the slider and joystick MIDI set-ups).
    std::vector<CString> shownSetupWindows();
    CString m_sSetupClosedNote;
    // While the program waits for its IDE to close before it ends, no
    // set-up opens: the LCD says why.
    bool refuseSetupWhileExiting();
    // The modeless slider and joystick MIDI dialogs: made on first use,
    // then kept (hidden) for the view's life.
    CSliderControlProps* m_pSliderPropsDlg = nullptr;
    CJoystickMIDISetupDlg* m_pJoystickMIDISetupDlg = nullptr;

    // ---- MIDI input: members ----
    CComboBox* midiInCombo() const;
    bool openMIDIInput(UINT uDeviceId);
    void closeMIDIInput();
    void moveSliderSlotFromMIDI(int nSlot, int nPosition);

    CMIDIInDevice m_MIDIInDevice;
    int m_nMIDIDeviceID = -1;
    // The window the receiver posts to, null while none may receive.
    std::atomic<HWND> m_hMIDIWindow{nullptr};
    CString m_sMIDIType;
    CString m_sMIDIData1;
    CString m_sMIDIData2;
    CString m_sMIDIChannel;

public:
    // ==== build cycle and the project half of the view =============
    // "Rebuild", "Debug", "-> C++", the IDE poll (timer 0) and the build-log
    // poll (timer 5), Load/Unload of the project's built plug-in, Import UI
    // Controls, Synchronize Code and Clear Project.
    void onSwitchToIDE();
    void onDebug();
    void onRebuild();
    // Unloads the project's plug-in, deletes the old build logs, synchronises
    // the source and has the IDE save all and build; needs the IDE's window.
    void rebuildPlugIn(CQuovinDoc* pDoc);
    // Brings the IDE forward, or starts it; false when it could not be started.
    bool startCompiler() override;
    // A project is open and its IDE window is there.
    bool isCompilerRunning() override;
    void pollCompilerState();
    // One look at the project's IDE (kIDEFollowTimer).
    void followIDE();
    void checkBuildLog();
    // Timer 6: the built library of a build without a log; a build that
    // cannot be seen is reported in the status window.
    void checkBuildOutput();
    // The text of that report.
    static CString buildNotSeenText(const CString& libraryFile, DWORD seconds);
    // What the status window says of a build the IDE had nothing to do for.
    static CString upToDateText(const CString& libraryFile);
    // What a Rebuild held back by the user's own typing or clicking at the
    // program (the IDE is made active for its keys only in a pause of it)
    // says to do.
    static constexpr const char* kPauseAndRebuildText =
        "Pause your typing and clicking a moment and click Rebuild again.";
    // The message of a project folder that takes no file.
    static CString readOnlyProjectText(const CString& folder);
    // The build log of a kind (empty for kinds without one, Code::Blocks
    // among them), and the message its text gives: 2090 while it holds no
    // result, 2092 success, 2093 failure (errors win); 0 for kinds without one.
    static CString buildLogPath(int kind, const CString& projectFolder, const CString& projectName);
    static UINT classifyBuildLog(int kind, const CString& text, const CString& projectName,
                                 const CString& plugInFolder);
    // The open project without a loaded plug-in: pressed assignable buttons
    // released, the rack showing the project, a plug-in of the project's
    // name unloaded, the document named after the project. Both parameters
    // are unused.
    void initProject(CDSPProject* pUnused, bool bUnused);
    // Button 1151 and PlugIn > Load: loads "<PlugIns>/<name>.so", or unloads it.
    void loadPlugIn();
    // Drops the loaded state when the document no longer holds the project's plug-in.
    void unloadPlugIn();
    void deleteBuildLeftovers();
    CString projectPlugInPath() const;
    void importUIControls();
    void onSynchronizeCode();
    void onUpdateSynchronizeCode(CCmdUI* pCmdUI);
    // ---- opening a project ----
    // Message 2099 (posted by Open Project) and the start-up opening: the
    // pending project file read (an unreadable one opens nothing), its moved
    // folder recorded, its IDE files aimed at the plug-ins folder and this
    // program with their source lists in step, then opened; a folder
    // without the lookup tables gets the stock SDK files.
    void openPendingProject();
    // The project file made the open project: the old project, its plug-in
    // and its IDE go; the solution is found, made or joined (a refused one
    // falls back to the default solution); the project is upgraded and
    // follows the IDE kind; the rack, the buttons, the IDE (adopted or
    // started) and timers 0 and 4 follow. False only when the file cannot be read.
    bool openProjectFile(const CString& projectPath, const CString& projectFolder);
    // The last project opened at start-up when the preference says so.
    void openLastProjectAtStart();
    // The open project's solution: the stored one, the one in its folder,
    // or (after asking) a default one or a chosen one that it joins.
    void findProjectSolution();
    // The IDE open on the project taken over (closed and started again
    // after a change of IDE kind), else one started.
    void adoptOrLaunchIDE();
    // ---- end of opening a project ----
    // ---- Make VST, second stage: the project's further files (designer_view_vst_project_files.cpp) ----
    // The open project's further header and source files carried into the
    // wrapper export plugInName under exportBaseFolder (see
    // export/vst_project_files_export.h); false without a project, after a
    // listed file that cannot be found, or when a file failed.
    bool exportVSTProjectFiles(const CString& plugInName, const CString& exportBaseFolder, bool intoSourceFolder);
    // ---- end of Make VST, second stage ----
    // File > Clear Project: the view forgets its project (not deleted) and resets its rack.
    void detachProject() override;
    // The eight project buttons, enabled.
    void enableProjectButtons();
    bool isPlugInLoadedByView() const { return m_bPlugInLoaded; }
    // File > Import UI Controls from Project and PlugIn > Synchronize Code.
    static constexpr UINT kCmdImportUIControls = 32862;
    static constexpr UINT kCmdSynchronizeCode = 32855;
    // How long the LCD holds a refused command's words, or a kept change's,
    // before the build's spinner or the IDE's state may cover them (tests
    // change it).
    DWORD m_dwLCDReadMs = 2000;
    CBuildOutputWatch m_buildOutputWatch;
    // The LCD shows the last build's result ("Succeeded!", "Failed", "Not
    // built"): it stays until the next command or build state; the IDE's
    // "Ready" does not cover it.
    bool m_bBuildResultShown = false;
    // The project's sources and library as the last build that the view saw
    // write the library left them (empty when none did, or when a file
    // changed while it ran). A Rebuild that finds them still so, after its
    // synchronisation, has nothing to build: "Succeeded!" without a build key.
    CBuildInputs m_lastBuild;
    // A Rebuild runs its steps before the build (commands that would
    // overlap them are refused).
    bool isRebuilding() const { return m_rebuildStep != RebuildStep::None; }
    // Said on the LCD when a command is refused during a Rebuild's steps or
    // a synchronisation.
    static constexpr const char* kBusyText = "Busy - wait";
    // Why the program is at work with the IDE: closing it before another
    // project opens, a Rebuild's steps, or a synchronisation that waits for
    // it. None while the IDE is free.
    enum class IDEBusyReason { None, Closing, Rebuilding, Synchronizing };
    IDEBusyReason ideBusyReason() const;
    // The two LCD lines that tell a refused command the reason.
    static std::pair<const char*, const char*> ideBusyLCDLines(IDEBusyReason reason);
    // Every command that works with the IDE, or with the project's files
    // through it, asks this first, whatever way it came (panel button, menu,
    // the document, another window): true while the IDE is busy, after the
    // reason's two lines on the LCD, and the command then does nothing.
    bool refuseWhileIDEBusy();
    // What the status window says of a failed build: its first compiler
    // error when one was found.
    static CString buildFailedText(const CString& errorLine);
    CCompileDiagnosis m_compileDiagnosis;
    // The synchronisation's report of files it did not rewrite.
    // The LCD names the files a save was held for and what the user does
    // at the IDE; false when no file held it.
    bool showSaveHoldOnLCD();
    void reportNotSynchronized(const CString& reason) override;
    // What the status window and the LCD say of a change that waits for the
    // IDE (by the reason it waits), of an owed synchronisation done, of a
    // build that ran without a change made while it ran, and of a change
    // that could not follow its project.
    static CString changeKeptText(IDEBusyReason reason, const CString& projectName);
    static std::pair<const char*, const char*> changeKeptLCDLines(IDEBusyReason reason);
    static CString owedSynchronizationDoneText(const CString& projectName);
    static CString changeNotBuiltText(const CString& projectName);
    static CString owedSynchronizationLostText(const CString& projectName);
    // The same for a change that waited when the program left the IDE open
    // to the user: it may hold unsaved text of those files.
    static CString owedSynchronizationLeftWithIDEText(const CString& projectName);
    // A change whose synchronisation could not write it (the IDE's save
    // unproven): kept in the project and owed to the next Rebuild.
    static CString changeOwedText(const CString& projectName);
    // What the user is told of set-up windows (by their titles) that closed
    // with their project, the change in them not stored.
    static CString setupWindowsClosedText(const std::vector<CString>& titles, const CString& projectName);
    // The program ends: the set-up windows that show close, and the user is
    // told at once what was not stored.
    void closeSetupWindowsBeforeExit();
    // A set-up dialog's OK after the project it was opened for has gone.
    static constexpr const char* kSetupProjectGoneText =
        "The project this dialog was opened for has been closed: the change was not stored in any project. Open "
        "that project again to make the change.";
    // A change of the project made during a Rebuild after its own
    // synchronisation: the build in progress does not hold it.
    bool isChangeMissedByBuild() const { return m_bChangeMissedByBuild; }

protected:
    // Every synchronisation asks this first: while the IDE builds or closes,
    // or a synchronisation waits for it, a change that alters the code is
    // kept (the user is told on the LCD and in the status window) and its
    // synchronisation runs once the IDE is free (timer 12), or before its
    // project goes; one that alters nothing is neither kept nor told.
    SyncHold holdSynchronization() override;
    // Timer 12: the owed synchronisation, once the IDE is free.
    void runOwedSynchronization();
    // The owed synchronisation done now: through the IDE when its window is
    // there, else straight into the files (an IDE that has gone is not
    // started again for it). The project is saved after.
    void payOwedSynchronization();
    // The open project is about to go: what it owes is paid when the IDE is
    // free, else the user is told that its code does not hold the change
    // (the words are returned; empty when nothing was told). An IDE the
    // program left open to the user gets no key for it.
    CString payOwedSynchronizationBeforeProjectGoes();
    // A synchronisation left the change owed: the LCD and the status window
    // say that the code lacks it, and a build's success says so too.
    void changeLeftOwed() override;
    bool synchronizationCarriesAChange() const override { return m_rebuildStep != RebuildStep::Synchronize; }
    bool m_bChangeMissedByBuild = false;
    // The build log showed a build without its result at its last reading.
    bool m_bBuildLogRunning = false;
    // The LCD holds words for reading (until timer 7 fires), and the build
    // or IDE state message that came meanwhile (a result before the spinner).
    bool m_bLCDHeld = false;
    UINT m_uHeldLCDMessage = 0;
    // The two lines on the LCD, held for reading.
    void showHeldLCDWords(const CString& first, const CString& second);
    enum class RebuildStep { None, Synchronize, WatchBuild, BuildKey, AwaitBuild };
    // The sources as the build key found them.
    CBuildInputs m_buildInputsAtKey;
    // After the synchronisation: whether the last build seen holds every
    // file as it stands now (see m_lastBuild).
    bool isLastBuildCurrent() const;
    // The entries that Edit Project put into the Code::Blocks project, owed
    // until the IDE has read the project again.
    CIDEProjectEntries m_projectEntries;
    // The process of the open project's IDE; 0 when it is not known.
    DWORD projectIDEProcess();
    // After the synchronisation: the owed entries, written again when the
    // IDE's save wrote its older project over them; true then (the user
    // told, nothing built). Entries the user removed in the IDE stay out.
    bool restoreIDEProjectEntries();
    // After a build's result: true, with the user told, when a source the
    // Code::Blocks project lists has no object (the IDE built its older
    // project); no "Succeeded" then.
    bool reportUnbuiltProjectSources();
    // The status window's text, and the LCD's words to reload the project
    // in the IDE (the user goes there: the IDE is not made active for it).
    void tellProjectReloadOwed(const CString& text);
    // The LCD says that the Rebuild built nothing ("Rebuild", "Not built"),
    // over the IDE's polls, as a build's result does.
    void showNothingBuilt();
    // After a build's result (built, or nothing to build): the files as the
    // library now holds them, for the next Rebuild (see m_lastBuild).
    void recordLastBuild();
    RebuildStep m_rebuildStep = RebuildStep::None;
    bool m_bInRebuildStep = false;
    bool m_bRebuildFollowsLog = false;
    bool m_bRebuildFollowsOutput = false;
    bool m_bNotSynchronized = false;
    int m_nBuildKeys = 0;
    DWORD m_dwSpinnerAt = 0;
    DWORD m_dwBuildKeyAt = 0;
    void runRebuildStep();
    // The Rebuild's steps are over: the build is followed by timers 5 and 6.
    void endRebuildSteps();
    void handleBuildOutputResult(CBuildOutputWatch::Result result);
    void checkBuildDiagnosis();
    void deleteOldBuildLogs();
    // Message 2096 while no plug-in is loaded: the IDE asked once more, and
    // the Visual Studio 2012 Express start page closed once after a launch.
    void closeStartPageAfterLaunch();
    // The rack emptied and the project's plug-in unloaded (quietly or not).
    void releaseProjectPlugIn(bool bQuiet);
    // Before the open project changes: the rack lets go of the module it
    // shows (the project's plug-in is unloaded, any other module released).
    void releaseRackModule();
    // Starts closing the open project's IDE in steps (timer 9) before the
    // pending project, opened or new, takes its place; false when there is
    // nothing to close.
    bool closeIDEBeforeProjectChange();
    // The timer's step; the pending project opens once the IDE has gone,
    // or the program closes when its close waited for the IDE.
    void stepIDEClose();
    // The close's steps begin on timer 9, the IDE's polls stopped and the
    // LCD saying so.
    void startIDECloseSteps();
    bool m_bExitAfterIDEClose = false;
    // While the close awaits the IDE's build, the LCD and the status window
    // say so, with the command that stops the wait (said again when Exit
    // takes over a project change's close).
    void tellIDEBuildWait();
    // Open Project or New Project chosen while the close before a project
    // change awaits the IDE's build: the wait ends, the IDE is left open
    // and the pending project opens. False when no such wait runs.
    bool stopIDEBuildWaitForProjectChange();
    // The LCD's texts that wait behind one shown with a pause: a reset
    // (bReset) or a message.
    struct PendingLCDText {
        bool bReset;
        CString text;
        bool bPause;
    };
    std::vector<PendingLCDText> m_pendingLCDTexts;
    // The pause is over: the waiting texts are shown, up to the next pause.
    void endLCDPause();
    void scrollLCDText(const CString& text, bool bPause);
    void resetLCDLines();
    // A window of the IDE waits for the user (title), or no longer (empty).
    void onIDEQuestion(const CString& title);
    // The question the status window last said the IDE waits for; empty
    // once it was said to be answered.
    CString m_sAnnouncedIDEQuestion;
    // What the status window says when it has been answered.
    static CString ideQuestionAnsweredText(const CString& title);
    // While one waits, the LCD says so (instead of the IDE's state): true.
    bool showIDEQuestionWaiting();
    // New Project's project, made and filled in, while the old project's
    // IDE closes; it becomes the open project when the close is over.
    std::unique_ptr<CDSPProject> m_pPendingNewProject;
    // The rest of New Project: the old project goes, and the pending new
    // one (saved already) is opened in the view and gets its IDE.
    void openNewProject();
    // A plug-in of an older contract: base-class files, source and signatures brought up to date.
    void updatePlugInContract();
    // The module the Load command made of the project's plug-in (compared only).
    const CDSPFilter* m_pLoadedProjectModule = nullptr;
    // ==== end of the build cycle ============================================
    // ---- vector joystick, joystick lists, joystick program, MIDI piano: members ----
    // The joystick's six values to the attached plug-in (guarded).
    void sendJoystickToPlugIn();
    // A window made a square as high as a placeholder item, centred sideways
    // in it; false without the window or the item.
    bool placeSquareOver(CWnd& wnd, int nPlaceId);
    // A point of the view's client area made relative to the joystick.
    CPoint toJoystickPoint(CPoint point) const;
    CZuvovuMIDIPiano* m_pMIDIPiano = nullptr;
    CDropButton* m_pJoystickDropList[4] = {nullptr, nullptr, nullptr, nullptr};
    void deleteJoystickDropLists();
    bool isJoystickListDesignMode() const;
    CUICtrl* joystickListControl(UINT controlId) const;
    bool onJoystickListChoice(int nList, int nIndex, const CString& text, const char* pszSetupItem);
    // The program dialog's way back: a step shown on the view's joystick, a
    // project's program into the source with the project saved.
    class CProgramOwner : public CJoystickProgramOwner {
    public:
        explicit CProgramOwner(CDesignerView* pView) : m_pView(pView) {}
        void showJoystickStep(int nJoystickGroup, const float (&values)[6]) override;
        void onJoystickProgramClosed(int) override {}
        void onProjectProgramStored() override;

    private:
        CDesignerView* m_pView;
    };
    CVectorJSProgramDlg m_JSProgramDlg;
    CProgramOwner m_JSProgramOwner{this};

public:
    // ==== Edit Project and Save Project As ==================================
    // File > Edit Project and the "Edit" button: the project dialog filled
    // from the project and its sources; after OK every change carried into
    // the project's files, the project saved and its code synchronised. The
    // closing box says which steps failed, when any did.
    void editProject() override;
    // File > Save Project As: a renamed copy of the open project in a new
    // folder beside it (with or without the prebuilt libraries); the open
    // project stays as it is. "Project saved!" only for a whole copy; an
    // incomplete copy is removed and the failed steps are shown.
    virtual void saveProjectAs();
    // The closing box of Edit Project for the steps that failed (none: the
    // advice to reload the project and rebuild).
    static CString editProjectClosingText(const std::vector<CString>& failures);
    // The closing box of Edit Project when the IDE's Save All could not be
    // proven: nothing of the project changed, and why.
    static CString editProjectNotSavedText(const CString& reason);
    // What stops a Save As under the typed name (the message), empty when
    // nothing does: an empty name, a name the project dialog refuses, the
    // old name, a folder of that name beside the project.
    static CString checkSaveAsName(const CString& newName, const CString& oldName, const CString& newFolder);
    // "Omit VST/GUI Libraries": the prebuilt VST3 and SDK libraries of the
    // Visual C++ 2008-2013 toolsets and their debug databases leave the folder.
    static void deleteOmittedLibraries(const CString& folder);
    // ==== end of Edit Project and Save Project As ==========================

protected:

public:
    // ==== panel layout and skins ============================================
    // View > "Customi&ze Velkari GUI" and "B&&W Velkari GUI".
    static constexpr UINT kCmdCustomizeSkin = 32832;
    static constexpr UINT kCmdBlackAndWhiteSkin = 32860;
    // The built-in background tile and the black-and-white one.
    static constexpr UINT kDefaultBackgroundBitmap = 371;
    static constexpr UINT kBlackAndWhiteBackgroundBitmap = 362;
    // The routing buttons and each bank's buttons stacked one under the other.
    void stackRadioButtons();
    // The 40 slot sliders take the skin's handle, outlines, colours and groove style.
    void applySliderLooks();
    // The document's skin onto every control of the panel.
    void applySkin(bool keepSliderLooks);
    void applyTextColors();
    // Every transparent control reaching into rcPaint takes the pixels under
    // itself from the off-screen copy of the background (made again when the
    // client's size or the background changed). A control that moves, shows
    // or changes size has the panel paint its place, so it is retaken there.
    void captureControlBackgrounds(const CRect& rcPaint);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnBlackAndWhiteSkin();
    void OnCustomizeSkin();
    // The background the settings name: the custom file when there is one
    // and it loads, else the built-in tile (and no custom background in the
    // settings).
    void takeBackgroundFromSettings();
    // The bitmap both background images are made on now, and the built-in one.
    HBITMAP getBackgroundBitmap() const;
    HBITMAP getDefaultBackground() const { return m_hDefaultBackground; }
    // The image tables: bitmap handles of the knob lists, with a dot radius
    // per face, and the bitmap ids of the button lists (index 0 the default).
    const std::vector<HBITMAP>& getRackKnobFaces() const { return m_phRackKnobFaces; }
    const std::vector<HBITMAP>& getMediumKnobFaces() const { return m_phMediumKnobFaces; }

protected:
    // The built-in background, the black-and-white tile and the image tables,
    // loaded once.
    void loadSkinImages();
    // Both background images made anew on a bitmap.
    void setBackground(HBITMAP hBitmap);
    // A background file loaded as the custom background; false (and the old
    // one kept) when the file does not load.
    bool loadCustomBackground(const CString& sFile);
    // The document's skin (a factory skin without a document).
    CSkinSettings& skinSettings();
    // The knob's face and dot from the tables at the skin's indexes.
    void applyKnobSkin(cqzVMRotaryFaderCtrl& knob, const std::vector<HBITMAP>& faces,
                       const std::vector<HBITMAP>& dots, const std::vector<int>& radii, int nFace, int nDot);
    void applyButtonSkin(CxSkinButton& button, bool bRadio);
    // The four rows of slot sliders and the two gain sliders.
    void applySliderLook(cqzSliderCtrl& slider, bool bKeepHandleHeight);

    std::unique_ptr<CVMBitmap> m_pBackgroundImage;
    std::unique_ptr<CVMBitmap> m_pBackgroundImage2;
    HBITMAP m_hDefaultBackground = nullptr;
    HBITMAP m_hCustomBackground = nullptr;
    CBitmap m_DefaultBackgroundBitmap;
    CBitmap m_CustomBackgroundBitmap;
    CBitmap m_BlackAndWhiteBitmap;
    std::vector<std::unique_ptr<CBitmap>> m_SkinKnobBitmaps;  // owns the knob tables' bitmaps
    std::vector<HBITMAP> m_phRackKnobFaces, m_phRackKnobDots, m_phMediumKnobFaces, m_phMediumKnobDots;
    std::vector<int> m_RackKnobDotRadii, m_MediumKnobDotRadii;
    std::vector<UINT> m_pRadioOnBitmapIds, m_pRadioOffBitmapIds, m_pAssignInBitmapIds, m_pAssignOutBitmapIds;
    CDC m_OffscreenDC;
    CBitmap m_OffscreenBitmap;
    CBitmap* m_pOffscreenOld = nullptr;
    CSize m_OffscreenSize{0, 0};     // the client size the off-screen copy was made for
    bool m_bOffscreenStale = true;  // the background changed since
    // ==== end of panel layout and skins =====================================

    DECLARE_MESSAGE_MAP()

public:
    // ==== the template GUI over the loaded plug-in (designer_view_template_gui.cpp) ====
    // Shows the template GUI of a loaded plug-in whose GUI type is 68, sized
    // to its groups; while it shows, the plug-in's messages go to it. Again
    // (or closing its window) hides and destroys it and the plug-in's
    // messages come back to the view. False when nothing could be shown.
    bool toggleTemplateGUI();
    // The menu tick: the template GUI is shown.
    bool isTemplateGUIShown() const { return m_CustomGUILink.isWindowVisible(); }
    CCustomGUILink& customGUILink() { return m_CustomGUILink; }
    // Posted by the template window when the user closes it.
    static constexpr UINT WM_VIEW_TEMPLATE_GUI_CLOSED = CCustomGUILink::kMsgClosed;

protected:
    CCustomGUILink m_CustomGUILink;
};
