// CMainFrame: the application's single top-level window. On top of the tab
// frame it has three combo boxes on the tool bar (preset, MIDI input, audio
// file) that it hands to the prototype view, the GUI designer as a second
// tab (refused while no plug-in is loaded), the "&Modules" and "&User
// Plug-Ins" menus rebuilt from the document's lists with the tracking that
// tells the document which of their identically numbered items was chosen,
// the states of the transport commands, the MIDI and sample-rate panes of
// the status bar, the window placement in the profile, and the order in
// which the engine shuts down when the window closes.
#pragma once

#include "app/tab_main_frame.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/gdi_objects.h"

class CDesignerView;
class CVSTGUIDesignerView;
class CGUIDesignerForm;
class CQuovinDoc;
class CMenu;

// The top-level position of the menu item whose text is exactly `text`
// ('&' included); -1 when there is none.
int findMenuItemByText(CMenu* pMenu, const CString& text);

class CMainFrame : public CTabMainFrame {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // Private messages.
    static constexpr UINT kMsgFrameMoved = 2047;   // to the active view: the frame moved or was resized
    static constexpr UINT kMsgMIDITexts = 2066;    // to the frame: take the prototype view's MIDI texts
    static constexpr UINT kMsgSaveDesign = 3024;   // to the GUI designer: save the design if changed
    // Tool bar combo boxes.
    static constexpr UINT kPresetComboID = 6;
    static constexpr UINT kMIDIInComboID = 7;
    static constexpr UINT kAudioFileComboID = 8;
    static constexpr int kComboWidth = 150;
    // The one (disabled) item of "&User Plug-Ins" while no plug-in is installed.
    static constexpr const char* kNoUserPlugInsText = "No User Plug-Ins installed";
    // What the status window says when a designer tab is refused for want of a project.
    static constexpr const char* kDesignerNeedsProjectText =
        "The GUI Rezizido edits the GUI of the open project: open or create a project and load its plug-in first.";
    static constexpr const char* kTemplateFormNeedsProjectText =
        "The GUI Template lays out the GUI of the open project: open or create a project first.";

    CMainFrame();
    ~CMainFrame() override;

    // --- Status panes -----------------------------------------------------------
    void setStatusPaneTexts(CString s1, CString s2, CString s3, CString s4);
    void setSampleRateText(CString text);

    // --- Views --------------------------------------------------------------------
    CDesignerView* getDesignerView() const { return m_pDesignerView; }
    CVSTGUIDesignerView* getGUIDesignerView() const { return m_pGUIDesignerView; }
    // The third tab: the template GUI of the open project.
    CGUIDesignerForm* getTemplateForm() const { return m_pTemplateForm; }

    // --- Dynamic menus ----------------------------------------------------------------
    void refreshModuleMenus();
    void updateMenus();
    void fillModulesMenu();
    void fillUserPlugInsMenu();
    void clearModulesMenu();
    void clearUserPlugInsMenu();
    void enableModulesMenu(bool bEnable);
    void enableUserPlugInsMenu(bool bEnable);
    void clearFiltersMenu();
    int getHighlightedModule() const { return m_nHighlightedModule; }
    int getHighlightedPlugIn() const { return m_nHighlightedPlugIn; }

    // --- Window placement ("Settings"/"WindowPos") ------------------------------------
    void saveWindowPlacement(WINDOWPLACEMENT* pwp);
    // Reads the application's profile only: usable while no frame exists.
    static bool loadWindowPlacement(WINDOWPLACEMENT* pwp);
    // Shows the frame at the stored placement (maximised included); without
    // one, at the size the prototype form needs (at most the screen's work
    // area) in the middle of the screen.
    void ActivateFrame(int nCmdShow = -1) override;
    // The frame resized so that the active form view shows its whole form,
    // within the screen's work area.
    void sizeToShowForm();
    // A stored normal rectangle moved (and shrunk) into the work area.
    static void keepOnWorkArea(RECT& rcNormal);
    // Set: activation centres the frame and ignores the stored placement.
    bool m_bCenterOnActivate = false;

    // --- Tool bar combo boxes (the prototype view fills and reads them) ---------------
    CComboBox& getPresetCombo() { return m_wndPresetCombo; }
    CComboBox& getMIDIInCombo() { return m_wndMIDIInCombo; }
    CComboBox& getAudioFileCombo() { return m_wndAudioFileCombo; }

    // --- Status texts as the panes show them ---------------------------------------------
    const CString& getMIDIPaneText(int n) const;
    const CString& getSampleRateText() const { return m_strSampleRate; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL DestroyWindow() override;

protected:
    CQuovinDoc* getQuovinDoc();
    // The prototype view when it is the active view.
    CDesignerView* activeDesignerView() const;
    // The prototype view, whichever tab is shown.
    CDesignerView* prototypeView() const;
    void fillMenu(const char* pszMenuText, UINT nCommand, bool bModules);
    void clearMenu(const char* pszMenuText);
    // The tab strip's notification for item 1 (the GUI designer); see WindowProc.
    LRESULT requestGUIDesignerTab(UINT message, WPARAM wParam, LPARAM lParam);
    // The notification for item 2 (the template GUI form): refused without a project.
    LRESULT requestTemplateFormTab(UINT message, WPARAM wParam, LPARAM lParam);
    // An error met on the audio thread, posted here to be shown on the UI thread.
    LRESULT OnEngineError(WPARAM wParam, LPARAM lParam);
    void closeCompilerOnDestroy() override;
    void onViewHidden(CView* pView) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnMoving(UINT fwSide, LPRECT pRect);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);

    void OnPresetSelChange();
    void OnMIDIInSelChange();
    void OnAudioFileSelChange();
    void OnCustomPlugInGUI();
    void OnViewPrototype();
    void OnViewGUIDesigner();

    void OnUpdatePlay(CCmdUI* pCmdUI);
    void OnUpdatePause(CCmdUI* pCmdUI);
    void OnUpdateStop(CCmdUI* pCmdUI);
    void OnUpdateLoop(CCmdUI* pCmdUI);
    void OnUpdateBypass(CCmdUI* pCmdUI);
    void OnUpdateSoundCardInput(CCmdUI* pCmdUI);
    void OnUpdateWaveFileInput(CCmdUI* pCmdUI);
    void OnUpdateActivateSidechain(CCmdUI* pCmdUI);
    void OnUpdateCustomPlugInGUI(CCmdUI* pCmdUI);
    void OnUpdatePaneMIDI(CCmdUI* pCmdUI);
    void OnUpdatePaneSampleRate(CCmdUI* pCmdUI);

    CVSTGUIDesignerView* m_pGUIDesignerView = nullptr;
    CGUIDesignerForm* m_pTemplateForm = nullptr;
    CDesignerView* m_pDesignerView = nullptr;
    UINT m_nLastMenuItemID = 0;
    int m_nHighlightedModule = -1;
    int m_nHighlightedPlugIn = -1;
    CString m_strMIDIPane[4] = {":"};
    CString m_strSampleRate = "Fs:";
    CComboBox m_wndPresetCombo;
    CComboBox m_wndMIDIInCombo;
    CComboBox m_wndAudioFileCombo;
    CFont m_Font;

    DECLARE_MESSAGE_MAP()
};
