#include "descgui/designer/vstgui_designer_view.h"

#include "app/main_frame.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"

IMPLEMENT_DYNCREATE(CVSTGUIDesignerView, CTabFormView)

BEGIN_MESSAGE_MAP(CVSTGUIDesignerView, CTabFormView)
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(CVSTGUIDesignerView::kMsgSaveIfChanged, &CVSTGUIDesignerView::OnSaveIfChanged)
    ON_MESSAGE(CMainFrame::kMsgFrameMoved, &CVSTGUIDesignerView::OnFramePositionChanged)
END_MESSAGE_MAP()

CVSTGUIDesignerView::CVSTGUIDesignerView() : CTabFormView(IDD_VSTGUI_DESIGNER_VIEW)
{
    m_strTabTitle = "GUI Rezizido";
}

CVSTGUIDesignerView::~CVSTGUIDesignerView() = default;

void CVSTGUIDesignerView::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CTabFormView::OnShowWindow(bShow, nStatus);
    if (bShow && nStatus == 3) {
        m_bEditorOpen = true;
        SetFocus();
    } else if (!bShow && m_bEditorOpen) {
        if (m_bDesignModified)
            saveDesign();
        m_bEditorOpen = false;
    }
}

LRESULT CVSTGUIDesignerView::OnSaveIfChanged(WPARAM, LPARAM)
{
    ++m_nSaveRequests;
    if (m_bDesignModified)
        saveDesign();
    return 0;
}

LRESULT CVSTGUIDesignerView::OnFramePositionChanged(WPARAM, LPARAM) { return 0; }
