// CDesignerView: the block-diagram window. Command 177 shows it at the
// view's lower left; the rack hands it the attached module's coefficients
// (the names and value addresses of the module's first direct-entry control)
// at every rebuild, and empty lists at every reset.
#include "prototype/view/designer_view.h"

#include "audio/host/dsp_filter.h"
#include "project/dsp_filter_control.h"
#include "project/dsp_filter_variable.h"

void CDesignerView::OnBlockDiagram()
{
    if (m_BlockDiagramDlg.GetSafeHwnd())
        showBlockDiagram(true);
}

void CDesignerView::showBlockDiagram(bool bShow)
{
    if (!m_BlockDiagramDlg.GetSafeHwnd())
        return;
    if (!bShow) {
        m_BlockDiagramDlg.ShowWindow(SW_HIDE);
        return;
    }
    // Shown first: the window's frame (and so its outer height) is known
    // only once it is on screen.
    m_BlockDiagramDlg.ShowWindow(SW_SHOWNORMAL);
    CRect view;
    GetWindowRect(&view);
    CRect window;
    m_BlockDiagramDlg.GetWindowRect(&window);
    m_BlockDiagramDlg.SetWindowPos(nullptr, view.left + 50, view.bottom - 50 - window.Height(), 0, 0,
                                   SWP_NOZORDER | SWP_NOSIZE);
}

void CDesignerView::takeCoefficients()
{
    m_CoeffNames.RemoveAll();
    m_pCoeffValues.clear();
    if (m_pModule) {
        forEachControlOfType(DSP_CONTROL_DIRECT_ENTRY, [&](CDSPFilterControl* pControl) {
            const int n = pControl->getVariableCount();
            m_CoeffNames.SetSize(n);
            m_pCoeffValues.assign(static_cast<size_t>(n), nullptr);
            for (int k = 0; k < n; ++k) {
                if (CDSPFilterVariable* pVariable = pControl->getVariable(k)) {
                    m_CoeffNames.SetAt(k, pVariable->m_sName);
                    m_pCoeffValues[static_cast<size_t>(k)] = pVariable->m_pValue;
                }
            }
            return false;
        });
    }
    handCoefficientsToBlockDiagram();
}

void CDesignerView::handCoefficientsToBlockDiagram()
{
    const bool bAny = m_CoeffNames.GetSize() > 0;
    m_BlockDiagramDlg.setCoefficients(bAny ? &m_CoeffNames : nullptr, bAny ? m_pCoeffValues.data() : nullptr);
}
