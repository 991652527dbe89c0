// Whether the files that the VST and Audio Units exports copy from are there.
#include "prototype/view/designer_view.h"

#include "app/utilities.h"
#include "export/vst_presence.h"
#include "platform/data_folder.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "project/dsp_project.h"

namespace {

bool isFolder(const CString& path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool CDesignerView::isProjectOutputOnly() const
{
    return m_pProject && m_pProject->m_bOutputOnlyPlugIn;
}

bool CDesignerView::isVST2SDKPresent() const { return hasVST2SDKFiles(getDataFolder()); }

bool CDesignerView::areAUTemplatesPresent() const
{
    const CString folder = joinPath(getAppFolder(), "BaseClassFiles\\AUFiles");
    return isFolder(joinPath(folder, "OS10.6")) && isFolder(joinPath(folder, "OS10.7"));
}

// Asked with an open project only (the edit-project dialog); without one the
// effect's wrapper is looked for.
bool CDesignerView::areVSTWrapTemplatesPresent() const
{
    return hasVSTWrapTemplates(getAppFolder(), isProjectOutputOnly());
}
