// The designer's start-up: the plug-in chosen, the GUI host window made and
// seated, the description opened in design mode and bound to the plug-in's
// controls; and the hidden resource load.
#include "descgui/designer/vstgui_designer_view.h"

#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "audio/host/plugin_resources.h"
#include "audio/plugin/plugin.h"
#include "descgui/designer/control_tag_registration.h"
#include "descgui/designer/description_history.h"
#include "descgui/designer/template_gui_description_seed.h"
#include "platform/data_folder.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/resources.h"
#include "platform/ui/wait_cursor.h"
#include "project/dsp_project.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"

#include <cstdlib>
#include <optional>

namespace {

// Where the host window sits: right of the panel frame, level with its top.
constexpr int kGuiLeftGap = 6;
constexpr int kGuiTopGap = 2;

}  // namespace

CPlugIn* CVSTGUIDesignerView::choosePlugIn(CDesignerView* pView, CDSPProject* pProject)
{
    if (CDSPFilter* module = pView ? pView->getModule() : nullptr)
        if (CPlugIn* plugIn = module->getPlugIn())
            return plugIn;
    // The project's own record: its assignable buttons show the project's
    // captions and latch as the project says.
    CPlugIn& record = *pProject;
    record.m_AssignButton1Name = const_cast<char*>(pProject->m_AssignButton1Name.GetString());
    record.m_AssignButton2Name = const_cast<char*>(pProject->m_AssignButton2Name.GetString());
    record.m_AssignButton3Name = const_cast<char*>(pProject->m_AssignButton3Name.GetString());
    record.m_bLatchingAssignButton1 = pProject->m_bLatchingAssignButton1;
    record.m_bLatchingAssignButton2 = pProject->m_bLatchingAssignButton2;
    record.m_bLatchingAssignButton3 = pProject->m_bLatchingAssignButton3;
    return &record;
}

void CVSTGUIDesignerView::openDesigner()
{
    CDesignerView* view = findDesignerView();
    CDSPProject* project = view ? view->getProject() : nullptr;
    if (!project)
        return;
    m_pPlugIn = choosePlugIn(view, project);

    if (!m_pGUIWnd) {
        m_pGUIWnd = std::make_unique<CVkriGUIWnd>(this);
        if (!m_pGUIWnd->Create(CVkriGUIWnd::IDD, this)) {
            m_pGUIWnd.reset();
            return;
        }
        m_pGUIWnd->ShowWindow(SW_HIDE);
    }

    // The largest GUI: the host window's client area with the caption it
    // loses when it is seated.
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    CRect client;
    m_pGUIWnd->GetClientRect(&client);
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    m_rectMaxGui = client;
    m_rectMaxGui.OffsetRect(origin.x, origin.y);
    m_rectMaxGui.bottom += caption;

    m_pGUIWnd->setEditor(&m_Editor);
    m_pGUIWnd->setDesignerView(this);

    // The project's description in design mode; one that does not open is
    // recovered from the last visit's snapshots or replaced by the default.
    CWaitCursor wait;
    descgui::DesignerOpenRequest request;
    request.parent = m_pGUIWnd->GetSafeHwnd();
    request.projectFolder = project->m_sProjectFolder.str();
    request.templateName = m_sTemplateName.str();
    request.designWidth = client.Width();
    request.designHeight = client.Height() + caption;
    request.plugIn = m_pPlugIn;
    // A project on the template GUI without a description yet starts from
    // its template's layout.
    descgui::seedDescriptionFromTemplateGUI(*project, request.projectFolder);
    descgui::openDesignerDescription(m_Editor, request, getAppFolder().str());

    m_Editor.setShowEscCoordinates(IsDlgButtonChecked(IDC_VGD_SHOW_ESC_COORDS) == BST_CHECKED);

    // The control tags come from the plug-in at every opening.
    descgui::registerControlTags(m_Editor, m_pPlugIn);

    m_Editor.onIdleTimer();
}

void CVSTGUIDesignerView::placeGuiWindow()
{
    if (!m_pGUIWnd)
        return;
    const bool autoSize = IsDlgButtonChecked(IDC_VGD_AUTO) == BST_CHECKED;
    int width = m_rectMaxGui.Width();
    int height = m_rectMaxGui.Height();
    if (!autoSize) {
        CString text;
        GetDlgItemText(IDC_VGD_GUI_WIDTH, text);
        width = std::atoi(text);
        GetDlgItemText(IDC_VGD_GUI_HEIGHT, text);
        height = std::atoi(text);
    }
    CWnd* panel = GetDlgItem(IDC_VGD_PANEL_FRAME);
    if (!panel || !m_pGUIWnd->GetSafeHwnd())
        return;
    CRect frame;
    panel->GetWindowRect(&frame);
    ScreenToClient(&frame);
    // Made as the view's pop-up it is only owned by it: the first seating
    // makes it a real child of the view.
    if (m_pGUIWnd->GetStyle() & WS_POPUP) {
        m_pGUIWnd->ModifyStyle(WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION, WS_CHILD);
        m_pGUIWnd->SetParent(this);
    }
    m_pGUIWnd->SetWindowPos(nullptr, frame.right + kGuiLeftGap, frame.top + kGuiTopGap, width, height,
                            SWP_NOZORDER | SWP_FRAMECHANGED);
    m_pGUIWnd->SetFocus();
}

void CVSTGUIDesignerView::onLoadResourceDescription()
{
    if (!g_hCurrentPlugInModule)
        return;
    // A refusal met by an earlier reading (the palette's pictures, the
    // custom GUI) is not this one's.
    takePlugInResourceRefusal(g_hCurrentPlugInModule);
    HRSRC resource = FindResource(g_hCurrentPlugInModule, "VKRI.UIDESC", "DATA");
    // A description the plug-in's module claims and the host refused (a
    // size it cannot take, bytes that cannot be read) is told, not passed
    // over in silence.
    if (const std::optional<PlugInResourceRefusal> refusal = takePlugInResourceRefusal(g_hCurrentPlugInModule)) {
        AfxMessageBox(refusal->describe(pluginDisplayName()), MB_OK);
        return;
    }
    if (!resource)
        return;
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(g_hCurrentPlugInModule, resource)));
    const DWORD size = SizeofResource(g_hCurrentPlugInModule, resource);
    if (bytes)
        m_Editor.loadDocumentBuffer(bytes, static_cast<int>(size));
}
