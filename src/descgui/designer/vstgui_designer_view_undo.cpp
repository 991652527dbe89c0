// Undo and Redo of the designer: the description's snapshots (see
// description_history.h) restored into the open editor.
#include "descgui/designer/vstgui_designer_view.h"

#include "descgui/designer/description_history.h"
#include "platform/ui/wait_cursor.h"
#include "project/dsp_project.h"

void CVSTGUIDesignerView::OnBnClickedUndo() { restoreSnapshot(false); }

void CVSTGUIDesignerView::OnBnClickedRedo() { restoreSnapshot(true); }

void CVSTGUIDesignerView::restoreSnapshot(bool redo)
{
    if (m_Editor.getCacheFolder().empty() || m_Editor.getSnapshotIndex() == 0)
        return;
    CDSPProject* project = findProject();
    if (!project || !m_pGUIWnd)
        return;
    CWaitCursor wait;
    const std::string description = descgui::descriptionPathOf(project->m_sProjectFolder.str());
    const bool restored =
        redo ? descgui::redoSnapshot(m_Editor, description) : descgui::undoSnapshot(m_Editor, description);
    if (!restored)
        return;
    refreshSettingsControls();
    placeGuiWindow();
}
