// CVSTGUIDesignerView: the description GUI designer, the main window's
// second tab (form 2447, tab "GUI Rezizido"). The main frame creates and
// owns it; its window is made on the first switch to it.
//
// So far the view is an empty panel; the designer's editor builds on it.
#pragma once

#include "app/tab_form_view.h"

class CVSTGUIDesignerView : public CTabFormView {
    DECLARE_DYNCREATE(CVSTGUIDesignerView)
public:
    // Sent by the main frame when it closes while the designer is showing
    // (wParam 0x7FFF): the design is saved if it was changed.
    static constexpr UINT kMsgSaveIfChanged = 3024;

    CVSTGUIDesignerView();
    ~CVSTGUIDesignerView() override;

    // (false, 1) when the view stops being the active tab: the design is
    // saved if needed and the editor closes; (true, 3) after a switch to it.
    void OnShowWindow(BOOL bShow, UINT nStatus);

    bool isEditorOpen() const { return m_bEditorOpen; }
    bool isDesignModified() const { return m_bDesignModified; }
    int getSaveRequestCount() const { return m_nSaveRequests; }

protected:
    LRESULT OnSaveIfChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnFramePositionChanged(WPARAM wParam, LPARAM lParam);
    // Writes the design back when it changed.
    virtual void saveDesign() { m_bDesignModified = false; }

    bool m_bEditorOpen = false;
    bool m_bDesignModified = false;
    int m_nSaveRequests = 0;

    DECLARE_MESSAGE_MAP()
};
