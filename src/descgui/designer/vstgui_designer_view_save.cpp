// Saving the description (message 3024), handing the results to the
// project, Update and Quit.
#include "descgui/designer/vstgui_designer_view.h"

#include "app/main_frame.h"
#include "audio/plugin/plugin.h"
#include "descgui/designer/description_history.h"
#include "platform/file.h"
#include "platform/file_atomic.h"
#include "platform/prompt.h"
#include "platform/ui/win_app.h"
#include "project/dsp_project.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"

#include <cstdlib>
#include <vector>

namespace {

// The margins an autosized GUI keeps round its views.
constexpr int kAutosizeMargin = 20;
// The words of a plug-in record that the designer hands to the project.
constexpr int kLcdFlagWord = 25;
constexpr int kLcdPositionWord = 29;
constexpr int kLcdMemberWord = 31;

int fieldNumber(const CWnd& view, int nID)
{
    CString text;
    view.GetDlgItemText(nID, text);
    return std::atoi(text);
}

// Whether the project file holds the project as it is in memory now.
bool projectFileHolds(CDSPProject& project)
{
    CFile file;
    if (!file.Open(project.m_sProjectFile, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return false;
    const std::vector<BYTE> expected = project.saveProjectBytes();
    if (file.GetLength() != expected.size())
        return false;
    std::vector<BYTE> actual(expected.size());
    return expected.empty() || (file.Read(actual.data(), static_cast<UINT>(actual.size())) == actual.size() &&
                                    actual == expected);
}

}  // namespace

bool CVSTGUIDesignerView::saveDescription()
{
    const int width = fieldNumber(*this, IDC_VGD_GUI_WIDTH);
    const int height = fieldNumber(*this, IDC_VGD_GUI_HEIGHT);
    // An object from the palette that was never placed was never shown: it
    // is not written.
    m_Editor.discardPendingPlacement();
    m_Editor.refreshGroupRegistry();
    // Only the main view is measured; an off-screen view keeps the typed size.
    const bool autosize = IsDlgButtonChecked(IDC_VGD_AUTO) == BST_CHECKED && m_sTemplateName == "Editor";
    return m_Editor.saveDocument(nullptr, width, height, autosize, kAutosizeMargin, kAutosizeMargin);
}

unsigned CVSTGUIDesignerView::saveAndHandOver(bool bClosing)
{
    unsigned failures = kSaveOK;
    if (!saveDescription())
        failures |= kDescriptionNotSaved;

    CDesignerView* view = findDesignerView();
    CDSPProject* project = view ? view->getProject() : nullptr;
    if (!project)
        return failures;

    // The knob mode that saving wrote into the plug-in, and its LCD flag.
    if (m_pPlugIn) {
        project->m_uPlugInEx[PLUGIN_EX_KNOB_ACTION] = m_pPlugIn->m_uPlugInEx[PLUGIN_EX_KNOB_ACTION];
        project->m_uControlTheme[kLcdFlagWord] = m_pPlugIn->m_uControlTheme[kLcdFlagWord];
    }

    if (bClosing) {
        closeDesigner();
        // The two words are the project's now: a project whose words
        // changed in this visit is stored, so the next start finds them.
        if (project->m_uPlugInEx[PLUGIN_EX_KNOB_ACTION] != m_uSavedKnobMode ||
            project->m_uControlTheme[kLcdFlagWord] != m_uSavedLcdFlag) {
            view->saveProject();
            if (!projectFileHolds(*project))
                failures |= kProjectNotSaved;
            rememberSavedProjectWords(*project);
        }
        return failures;
    }

    if (m_pPlugIn) {
        const bool lcdShown = m_pPlugIn->m_uControlTheme[kLcdFlagWord] == 1;
        const CUIControlList& controls = m_pPlugIn->m_UIControlList;
        for (int i = 0; i < controls.count(); ++i) {
            CUICtrl* own = controls.getAt(i);
            CUICtrl* projects = project->m_UIControlList.getAt(i);
            if (!own || !projects)
                continue;
            if (lcdShown) {
                projects->uControlTheme[kLcdMemberWord] = own->uControlTheme[kLcdMemberWord];
                projects->uControlTheme[kLcdPositionWord] = own->uControlTheme[kLcdPositionWord];
            } else {
                own->uControlTheme[kLcdMemberWord] = own->uControlTheme[kLcdPositionWord] = 0;
                projects->uControlTheme[kLcdMemberWord] = projects->uControlTheme[kLcdPositionWord] = 0;
            }
        }
    }

    // What Update saved is what a later Quit keeps.
    if (!(failures & kDescriptionNotSaved))
        keepOpenedDescription(*project);
    if (!view->synchronizeCode())
        failures |= view->isSynchronizationWaitingForIDE() ? kCodeWaitsForIDE : kCodeNotSynchronized;
    view->saveProject();
    if (!projectFileHolds(*project))
        failures |= kProjectNotSaved;
    else
        rememberSavedProjectWords(*project);
    return failures;
}

void CVSTGUIDesignerView::rememberSavedProjectWords(const CDSPProject& project)
{
    m_uSavedKnobMode = project.m_uPlugInEx[PLUGIN_EX_KNOB_ACTION];
    m_uSavedLcdFlag = project.m_uControlTheme[kLcdFlagWord];
}

CString CVSTGUIDesignerView::saveReport(unsigned failures)
{
    if (failures == kSaveOK)
        return "XML file saved!";
    if (failures == kCodeWaitsForIDE)
        return "XML file saved!\nThe IDE is busy: the plug-in code is updated as soon as it is free.";
    CString text;
    if (failures & kDescriptionNotSaved)
        text += "The XML file could not be saved.\n";
    if (failures & kCodeNotSynchronized)
        text += "The plug-in code could not be updated.\n";
    if (failures & kProjectNotSaved)
        text += "The project file could not be saved.\n";
    text.TrimRight();
    return text;
}

void CVSTGUIDesignerView::onUpdate()
{
    SendMessage(kMsgSaveDescription, 0, 0);
    const bool bFailed = (m_uLastSaveFailures & ~static_cast<unsigned>(kCodeWaitsForIDE)) != kSaveOK;
    AfxMessageBox(saveReport(m_uLastSaveFailures), bFailed ? MB_OK | MB_ICONEXCLAMATION : MB_OK);
}

void CVSTGUIDesignerView::keepOpenedDescription(const CDSPProject& project)
{
    m_sOpenedDescriptionPath = descgui::descriptionPathOf(project.m_sProjectFolder.str()).c_str();
    m_bHaveOpenedDescription = ReadFileContents(m_sOpenedDescriptionPath, &m_sOpenedDescription) != FALSE;
}

void CVSTGUIDesignerView::putBackOpenedDescription()
{
    // Undo, Redo and the size settings write the file as they go; what the
    // user discards goes with the file as it was.
    if (!m_bHaveOpenedDescription)
        return;
    std::string now;
    if (ReadFileContents(m_sOpenedDescriptionPath, &now) && now == m_sOpenedDescription)
        return;
    CString error;
    if (!ReplaceFileContents(m_sOpenedDescriptionPath, m_sOpenedDescription.data(), m_sOpenedDescription.size(),
                             &error))
        AfxMessageBox(CString("The GUI description could not be put back as it was:\n\n") + error,
                      MB_OK | MB_ICONEXCLAMATION);
}

void CVSTGUIDesignerView::onQuit()
{
    if (AfxMessageBox("Are you sure you want to exit and discard all unsaved edits?", MB_YESNO) != IDYES)
        return;
    m_bDiscardEdits = true;
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!frame)
        return;
    frame->refreshModuleMenus();
    frame->getTabCtrl().Click(0);
}
