// The AU template generator on the prototype view: dialog 567, the busy
// cursor around the window-free generator, and the closing message.
#include "prototype/view/designer_view.h"

#include "app/settings_file.h"
#include "app/utilities.h"
#include "export/au_template_generator.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/wait_cursor.h"
#include "prototype/dialogs/au_template_dialog.h"

void CDesignerView::makeAUTemplate()
{
    CAUTemplateDialog dialog;
    dialog.m_sTemplatesFolder =
        m_pDoc ? m_pDoc->m_strAUTemplatesFolder : toNativePath(joinPath(getDataFolder(), "AU Templates"));
    if (dialog.DoModal() != IDOK || !(dialog.m_bMakeOS106 || dialog.m_bMakeOS107))
        return;

    AUTemplateRequest request;
    request.bMakeOS106 = dialog.m_bMakeOS106;
    request.bMakeOS107 = dialog.m_bMakeOS107;
    request.bBlankFX = dialog.m_bBlankFX;
    request.bVolumeMuteFX = dialog.m_bVolumeMuteFX;
    request.bGUITemplate = dialog.m_bGUIFX || dialog.m_bSynth;
    request.bAddUIHelper = dialog.m_bAddUIHelper;
    request.blankName = dialog.m_sBlankFXName;
    request.volumeMuteName = dialog.m_sVolumeMuteFXName;
    request.guiName = dialog.m_sGUIName;
    request.companyName = dialog.m_sCompanyName;
    request.companyCode = dialog.m_sCompanyCode;
    request.plugInCode = dialog.m_sPlugInCode;
    request.templatesFolder = dialog.m_sTemplatesFolder;
    request.bSynth = dialog.m_bSynth;

    CWaitCursor wait;
    if (createAUTemplates(request, CCodeCentralServices::templateFolder()))
        AfxMessageBox("Created AU Template!\n\n" + request.templatesFolder);
    else
        AfxMessageBox("Failed to create AU Template.");
}
