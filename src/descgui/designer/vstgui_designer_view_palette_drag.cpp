// Dragging a palette row onto the GUI. The drag's start makes the row's
// object at once, hidden, and hands it to the frame. The view shows the
// row's picture over the desktop until the pointer reaches the GUI host
// window; from there the frame shows the object itself under the pointer,
// and the release drops it where the button comes up. A drag given up over
// the view, before it reached the GUI, leaves nothing behind.
#include "descgui/designer/vstgui_designer_view.h"

#include "audio/plugin/plugin.h"
#include "platform/prompt.h"
#include "platform/ui/controls/list_ctrl.h"

#include <cstdint>

namespace {

// The plug-in controls that give the joystick's drop lists A to D their sizes.
constexpr UINT kJoystickDropListIds[4] = {60, 61, 62, 63};

}  // namespace

descgui::AssignButtonDescription CVSTGUIDesignerView::paletteAssignButtons() const
{
    descgui::AssignButtonDescription buttons;
    if (!m_pPlugIn)
        return buttons;
    buttons.latching = {static_cast<descgui::Flag>(m_pPlugIn->m_bLatchingAssignButton1),
                        static_cast<descgui::Flag>(m_pPlugIn->m_bLatchingAssignButton2),
                        static_cast<descgui::Flag>(m_pPlugIn->m_bLatchingAssignButton3)};
    const char* names[3] = {m_pPlugIn->m_AssignButton1Name, m_pPlugIn->m_AssignButton2Name,
                            m_pPlugIn->m_AssignButton3Name};
    for (int i = 0; i < 3; ++i)
        buttons.names[static_cast<std::size_t>(i)] = names[i] ? names[i] : "";
    return buttons;
}

descgui::JoystickDropLimits CVSTGUIDesignerView::paletteJoystickLimits() const
{
    descgui::JoystickDropLimits limits{0, 0, 0, 0};
    if (!m_pPlugIn)
        return limits;
    const CUIControlList& controls = m_pPlugIn->m_UIControlList;
    for (std::size_t k = 0; k < 4; ++k)
        for (int i = 0; i < controls.count(); ++i) {
            const CUICtrl* control = controls.getAt(i);
            if (control && control->uControlId == kJoystickDropListIds[k]) {
                limits[k] = static_cast<std::int32_t>(control->fUserDisplayDataHiLimit);
                break;
            }
        }
    return limits;
}

bool CVSTGUIDesignerView::createFromPaletteRow(int row)
{
    CVSTGUIEditorProxy& e = m_Editor;
    constexpr bool select = true;
    if (m_nPaletteTab == kPaletteTemplates) {
        switch (row) {
        case 0: e.createKnobGroup(e.uniqueKnobGroupName(), 0, select); break;
        case 1: e.createKnobGroup(e.uniqueKnobGroupName(), 1, select); break;
        case 2: e.createSliderGroup(e.uniqueSliderGroupName(), 0, select); break;
        case 3: e.createSliderGroup(e.uniqueSliderGroupName(), 1, select); break;
        case 4: e.createSliderGroup(e.uniqueSliderGroupName(), 4, select); break;
        case 5: e.createSwitchGroup(e.uniqueSwitchGroupName(), 0, select); break;
        case 6: e.createSwitchGroup(e.uniqueSwitchGroupName(), 3, select); break;
        case 7: e.createMeterGroup(e.uniqueMeterGroupName(), 0, 0, select); break;
        case 8:
            if (!m_pPlugIn)
                return false;
            e.createAssignButtonGroup(e.uniqueAssignButtonGroupName(), paletteAssignButtons(), 0, select);
            break;
        case 9: {
            if (m_sTemplateName != "Editor") {
                AfxMessageBox(kLcdOffScreenText);
                return false;
            }
            const std::string name = e.uniqueLcdGroupName();
            if (e.hasLcdControl()) {
                AfxMessageBox(kSecondLcdText);
                return false;
            }
            e.createLcdGroup(name, 0, select);
            break;
        }
        case 10:
        case 11:
            if (!m_pPlugIn)
                return false;
            e.createJoystickGroup(e.uniqueJoystickGroupName(), paletteJoystickLimits(), row == 10 ? 0 : 2, select);
            break;
        case 12: e.createTextLabel("Text Label", select); break;
        case 13: e.createImage("image", select); break;
        case 14: e.createViewContainer(e.uniqueViewContainerName(), select); break;
        case 15: e.createSwitchView(e.uniqueSwitchViewName(), select); break;
        default: break;
        }
    } else if (m_nPaletteTab == kPaletteObjects) {
        switch (row) {
        case 0: e.createKnob("knob", select); break;
        case 1: e.createSlider("vertSlider", select); break;
        case 2: e.createSlider("horizSlider", select); break;
        case 3: e.createTextEdit("edit", select); break;
        case 4: e.createOptionMenu("om", select); break;
        case 5: e.createKickButton("kb", select); break;
        case 6: e.createOnOffButton("oob", select); break;
        case 7: e.createVerticalSwitch("vswc", select); break;
        case 8: e.createHorizontalSwitch("hswc", select); break;
        case 9: e.createTextLabel("Text Label", select); break;
        case 10: e.createMeter("LED Meter", 0, 0, select); break;
        case 11: e.createMeter("Analog Meter", 0, 1, select); break;
        case 12: e.createImage("image", select); break;
        case 13: e.createXYPad("trackpad", select); break;
        case 14: e.createViewContainer(e.uniqueViewContainerName(), select); break;
        case 15: e.createUserView("view", select); break;
        default: break;
        }
    } else if (m_nPaletteTab == kPaletteUserTemplates) {
        e.createUserTemplateInstance(m_PaletteGrid.getCellText(row, 0).str(), select);
    }
    // The PNG and font rows make nothing; their drag shows the row only.
    return true;
}

void CVSTGUIDesignerView::OnLvnBegindragPalette(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    m_bDragStarted = true;
    // An object of an earlier drag that never got its place goes first: the
    // frame places only the newest one.
    m_Editor.discardPendingPlacement();
    if (info && createFromPaletteRow(info->iItem)) {
        CPoint at = info->ptAction;
        endPaletteDragImage();
        m_pDragImage.reset(m_PaletteGrid.CreateDragImage(info->iItem, &at));
        if (m_pDragImage) {
            m_pDragImage->BeginDrag(0, CPoint(kDragHotSpotX, kDragHotSpotY));
            // The pointer's place on the desktop.
            CPoint screen = info->ptAction;
            m_PaletteGrid.ClientToScreen(&screen);
            CImageList::DragEnter(CWnd::GetDesktopWindow(), screen);
            SetCapture();
        }
    }
    if (pResult)
        *pResult = 0;
}

void CVSTGUIDesignerView::OnLvnColumnclickPalette(NMHDR*, LRESULT* pResult)
{
    if (pResult)
        *pResult = 0;
}

void CVSTGUIDesignerView::endPaletteDragImage()
{
    if (!m_pDragImage)
        return;
    CImageList::DragLeave(CWnd::GetDesktopWindow());
    CImageList::EndDrag();
    m_pDragImage->DeleteImageList();
    m_pDragImage.reset();
}

void CVSTGUIDesignerView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragStarted && (m_pDragImage || m_bDragInGUI)) {
        CPoint screen = point;
        ClientToScreen(&screen);
        CRect host;
        if (m_pGUIWnd && m_pGUIWnd->GetSafeHwnd())
            m_pGUIWnd->GetWindowRect(&host);
        if (m_pDragImage && !host.IsRectEmpty() && host.PtInRect(screen)) {
            // Over the GUI the row's picture gives way to the object itself.
            endPaletteDragImage();
            m_bDragInGUI = true;
        }
        // The view keeps the mouse until the button comes up: from here on
        // the frame shows the object under the pointer, as its own drag does.
        if (m_bDragInGUI) {
            m_Editor.movePaletteDrag(screen.x, screen.y);
            return;
        }
        CImageList::DragMove(screen);
    }
    CTabFormView::OnMouseMove(nFlags, point);
}

void CVSTGUIDesignerView::endPaletteDrag(CPoint screen)
{
    if (m_bDragInGUI) {
        // Dropped where the button came up, as the frame drops a drag of its own.
        m_bDragInGUI = false;
        m_Editor.releasePaletteDrag(screen.x, screen.y);
    } else if (m_pDragImage) {
        // Released before the pointer reached the GUI: the drag is given up
        // and its object, made hidden at the start, goes again.
        m_Editor.discardPendingPlacement();
    }
    endPaletteDragImage();
    if (GetCapture() == this)
        ReleaseCapture();
}

void CVSTGUIDesignerView::OnLButtonUp(UINT nFlags, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    endPaletteDrag(screen);
    CTabFormView::OnLButtonUp(nFlags, point);
}
