// The VST template generator on the prototype view: dialog 568 prefilled
// with the document's VST2 and VST3 template folders, then both templates
// made under the busy cursor (export/vst_template_generator.h). No project
// needs to be open.
#include "prototype/view/designer_view.h"

#include "app/quovin_doc.h"
#include "export/vst_template_generator.h"
#include "platform/ui/wait_cursor.h"
#include "prototype/dialogs/vst_template_dialog.h"

void CDesignerView::makeVSTTemplate()
{
    VSTTemplateChoices choices;
    if (const CQuovinDoc* pDoc = getQuovinDoc()) {
        choices.vst2Folder = pDoc->m_strVSTTemplatesFolder;
        choices.vst3Folder = pDoc->m_strVST3TemplatesFolder;
    }
    if (!askVSTTemplateChoices(choices))
        return;
    CWaitCursor wait;
    makeVSTTemplates(choices, vstTemplateCompanyName(m_pProject));
}

bool CDesignerView::askVSTTemplateChoices(VSTTemplateChoices& choices)
{
    CVSTTemplateDialog dialog(this);
    dialog.m_sVST2TemplatesFolder = choices.vst2Folder;
    dialog.m_sVST3TemplatesFolder = choices.vst3Folder;
    if (dialog.DoModal() != IDOK)
        return false;
    choices.bBlank = dialog.m_bBlankFX;
    choices.bVolumeMute = dialog.m_bVolumeMuteFX;
    choices.bControlList = dialog.m_bUIControlList;
    choices.bSynth = dialog.m_bSynth;
    choices.name = dialog.m_sClassName;
    choices.plugInCode = dialog.m_sPlugInCode;
    choices.vst2Folder = dialog.m_sVST2TemplatesFolder;
    choices.vst3Folder = dialog.m_sVST3TemplatesFolder;
    return true;
}
