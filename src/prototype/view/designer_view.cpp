#include "prototype/view/designer_view.h"

#include "app/main_frame.h"
#include "audio/host/dsp_filter.h"
#include "resources/dialogs/designer_view_dialog.h"

IMPLEMENT_DYNCREATE(CDesignerView, CTabFormView)

BEGIN_MESSAGE_MAP(CDesignerView, CTabFormView)
    ON_WM_SHOWWINDOW()
    ON_WM_TIMER()
    ON_MESSAGE(CMainFrame::kMsgFrameMoved, &CDesignerView::OnFramePositionChanged)
END_MESSAGE_MAP()

CDesignerView::CDesignerView() : CTabFormView(IDD_DESIGNER_VIEW)
{
    m_strTabTitle = "Prototype";
    m_strMIDIText[0] = ":";
}

CDesignerView::~CDesignerView() = default;

void CDesignerView::OnInitialUpdate()
{
    ++m_nInitialUpdates;
    CTabFormView::OnInitialUpdate();
    attachModule(nullptr);
    if (auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame())) {
        frame->fillModulesMenu();
        frame->updateMenus();
    }
}

void CDesignerView::attachModule(CDSPFilter* pModule)
{
    if (pModule)
        m_pModule = pModule;
}

void CDesignerView::onTabLeaving() {}

bool CDesignerView::moduleWrapsPlugIn() const { return m_pModule && m_pModule->getPlugIn() != nullptr; }

void CDesignerView::getMIDIStatusTexts(CString& s1, CString& s2, CString& s3, CString& s4) const
{
    s1 = m_strMIDIText[0];
    s2 = m_strMIDIText[1];
    s3 = m_strMIDIText[2];
    s4 = m_strMIDIText[3];
}

void CDesignerView::setMIDIStatusTexts(const CString& s1, const CString& s2, const CString& s3, const CString& s4)
{
    m_strMIDIText[0] = s1;
    m_strMIDIText[1] = s2;
    m_strMIDIText[2] = s3;
    m_strMIDIText[3] = s4;
}

void CDesignerView::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CTabFormView::OnShowWindow(bShow, nStatus);
    if (bShow && nStatus == 3)
        SetTimer(kDisplayTimer, 50);
    else if (!bShow)
        KillTimer(kDisplayTimer);
}

void CDesignerView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kDisplayTimer) {
        // The MIDI texts reach the frame's status bar on the display tick.
        if (auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame()))
            frame->setStatusPaneTexts(m_strMIDIText[0], m_strMIDIText[1], m_strMIDIText[2], m_strMIDIText[3]);
        return;
    }
    CTabFormView::OnTimer(nIDEvent);
}

LRESULT CDesignerView::OnFramePositionChanged(WPARAM, LPARAM) { return 0; }
