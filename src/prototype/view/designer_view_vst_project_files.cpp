// The second stage of "Make VST", over the window-free writer.
#include "prototype/view/designer_view.h"

#include "export/vst_project_files_export.h"

bool CDesignerView::exportVSTProjectFiles(const CString& plugInName, const CString& exportBaseFolder,
                                          bool intoSourceFolder)
{
    return ::exportVSTProjectFiles(*this, m_pProject, plugInName, exportBaseFolder, intoSourceFolder);
}
