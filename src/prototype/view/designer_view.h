// CDesignerView: the prototype view, the first tab of the main window
// (form 171, tab "Prototype"). It shows the current module's rack and
// displays; the main frame forwards its tool bar combo boxes, the custom-GUI
// command and tab requests to it, and reads what it holds (the open project
// and whether its plug-in is loaded, the MIDI status texts).
//
// So far the view is an empty panel that attaches modules and fills the
// frame's module menus; the rack, displays and dialogs build on it.
#pragma once

#include "app/tab_form_view.h"

class CDSPFilter;

class CDesignerView : public CTabFormView {
    DECLARE_DYNCREATE(CDesignerView)
public:
    // Timer ids: the displays (50 ms) and the code IDE poll (1000 ms).
    static constexpr UINT_PTR kDisplayTimer = 4;
    static constexpr UINT_PTR kIDEPollTimer = 5;

    CDesignerView();
    ~CDesignerView() override;

    void OnInitialUpdate() override;
    void attachModule(CDSPFilter* pModule) override;
    void onTabLeaving() override;

    // With bShow and status 3: refresh and run the display timer; hidden:
    // the timer stops.
    void OnShowWindow(BOOL bShow, UINT nStatus);

    // What the main frame asks of the view.
    virtual bool hasProject() const { return false; }
    virtual bool isProjectPlugInLoaded() const { return false; }
    CDSPFilter* getModule() const { return m_pModule; }
    // The plug-in object of the attached module, when it wraps one.
    bool moduleWrapsPlugIn() const;
    // The custom GUI window (or the template GUI's) is showing.
    virtual bool isCustomGUIVisible() const { return false; }
    void getMIDIStatusTexts(CString& s1, CString& s2, CString& s3, CString& s4) const;
    void setMIDIStatusTexts(const CString& s1, const CString& s2, const CString& s3, const CString& s4);

    // The main frame's tool bar combo boxes and the custom-GUI command.
    virtual void onPresetSelected() {}
    virtual void openSelectedMIDIDevice() {}
    virtual void loadSelectedAudioFile() {}
    virtual void toggleCustomGUI() {}
    // Closes the code IDE the view launched (when the window goes).
    virtual bool closeCompiler() { return true; }

    int getInitialUpdateCount() const { return m_nInitialUpdates; }

protected:
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnFramePositionChanged(WPARAM wParam, LPARAM lParam);

    CDSPFilter* m_pModule = nullptr;
    CString m_strMIDIText[4];
    int m_nInitialUpdates = 0;

    DECLARE_MESSAGE_MAP()
};
