// Whether the files that the VST and Audio Units exports copy from are there.
#include "prototype/view/designer_view.h"

#include "app/utilities.h"
#include "export/au_template_generator.h"
#include "export/vst_presence.h"
#include "platform/data_folder.h"
#include "project/dsp_project.h"

bool CDesignerView::isProjectOutputOnly() const
{
    return m_pProject && m_pProject->m_bOutputOnlyPlugIn;
}

bool CDesignerView::isVST2SDKPresent() const { return hasVST2SDKFiles(getDataFolder()); }

bool CDesignerView::areAUTemplatesPresent() const { return ::areAUTemplatesPresent(getAppFolder()); }

// Asked with an open project only (the edit-project dialog); without one the
// effect's wrapper is looked for.
bool CDesignerView::areVSTWrapTemplatesPresent() const
{
    return hasVSTWrapTemplates(getAppFolder(), isProjectOutputOnly());
}
