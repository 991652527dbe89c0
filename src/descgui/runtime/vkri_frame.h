// CVkriFrame: the frame of a description GUI. Outside design mode it is a
// plain frame. In design mode (the GUI designer) it is the editing surface:
// it draws the design grid behind the views, shows the coordinate tool tip
// while ESC is held, keeps the selected view, the dragged view and the
// container a drag drops into, and nudges the selection pixel by pixel.
//
// The settings the editor gives it (grid, coordinate display, drop lock,
// property dialog open) are plain stored values.
#pragma once

#include "vstgui/cframe.h"

#include <string>
#include <vector>

class CFrameToolTip;
class CVkriVSTEditor;

class CVkriFrame : public VSTGUI::CFrame {
public:
    // hostWnd: the window the frame opens in, which also receives the
    // designer's messages; editor: the editor that owns the frame (may be
    // none).
    CVkriFrame(const VSTGUI::CRect& rect, void* hostWnd, CVkriVSTEditor* editor, bool designMode);
    ~CVkriFrame() override;

    bool isDesignMode() const { return m_bDesignMode; }
    CVkriVSTEditor* getVkriEditor() const { return m_pEditor; }
    void* getHostWindow() const { return m_hHostWnd; }

    // ---- settings given by the editor ----
    void setShowEscCoordinates(bool show) { m_bShowEscCoordinates = show; }
    bool getShowEscCoordinates() const { return m_bShowEscCoordinates; }
    // Sizes below 1 become 1.
    void setGridSize(int size);
    int getGridSize() const { return m_nGridSize; }
    void setShowGrid(bool show) { m_bShowGrid = show; }
    bool getShowGrid() const { return m_bShowGrid; }
    void setGridColor(const std::string& name) { m_sGridColor = name; }
    const std::string& getGridColor() const { return m_sGridColor; }
    void setLockViewContainerDrop(bool lock) { m_bLockViewContainerDrop = lock; }
    bool getLockViewContainerDrop() const { return m_bLockViewContainerDrop; }
    void setEditDialogOpen(bool open) { m_bEditDialogOpen = open; }
    bool isEditDialogOpen() const { return m_bEditDialogOpen; }
    void escPressed() { m_bEscHeld = true; }
    void escReleased() { m_bEscHeld = false; }
    bool isEscHeld() const { return m_bEscHeld; }

    // ---- selection, dragging and dropping ----
    VSTGUI::CView* getSelectedView() const { return m_pSelectedView; }
    // Selects the view: it wants the focus and, unless it is a text edit
    // (whose open editor is only closed), becomes the focus view.
    void selectView(VSTGUI::CView* view);
    // Deselects the selected view (no focus wanted, no focus view).
    void clearSelection();
    VSTGUI::CView* getDragView() const { return m_pDragView; }
    const VSTGUI::CRect& getDragStart() const { return m_rDragStart; }
    // The view the next release drops, and its rectangle now (to which a
    // refused drop returns it).
    void setDragView(VSTGUI::CView* view);
    VSTGUI::CView* getDropContainer() const { return m_pDropContainer; }
    // Makes the view the drop container, outlined as the focus view with
    // highlight.
    void setDropContainer(VSTGUI::CView* view, bool highlight);
    // Makes the frame the drop container again (a container other than the
    // frame loses its outline first); redraws in every case.
    void resetDropContainer();
    // A new group or control from the palette waits, hidden, for the next
    // press to appear under the mouse.
    void setPlacingNewGroup(bool on) { m_bPlacingNewGroup = on; }
    bool isPlacingNewGroup() const { return m_bPlacingNewGroup; }
    void setPlacingNewControl(bool on) { m_bPlacingNewControl = on; }
    bool isPlacingNewControl() const { return m_bPlacingNewControl; }
    // Direction 0 up, 1 down, 2 left, 3 right: moves the drop container
    // when it is not the frame, else the selected view, by one pixel.
    void nudgeSelection(int direction);

    // ---- design grid ----
    // The grid colour of that name (translucent), false for a name outside
    // the grid's list.
    static bool gridColorOf(const std::string& name, VSTGUI::CColor& color);
    // The places of the grid's horizontal lines (y) and vertical lines (x)
    // over the rectangle for the step.
    static void gridLines(const VSTGUI::CRect& rect, int step, std::vector<VSTGUI::CCoord>& ys,
                          std::vector<VSTGUI::CCoord>& xs);
    // The step the grid is drawn with: the editor's grid size (the frame's
    // own without editor), at least 1.
    int drawnGridSize() const;

    // ---- coordinate tool tip ----
    CFrameToolTip* getToolTip() const { return m_pToolTip; }
    // Both only while the coordinates may be shown: brings the tool tip to
    // the top, next to the point, and shows it / shows the rectangle in it.
    void moveToolTipTo(const VSTGUI::CPoint& point);
    void showCoordinates(double x, double y, double w, double h);
    void hideToolTip();

    // ---- CFrame ----
    void drawBackgroundRect(VSTGUI::CDrawContext* context, const VSTGUI::CRect& updateRect) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::int32 onKeyDown(VSTGUI::VstKeyCode& keyCode) override { return CFrame::onKeyDown(keyCode); }
    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    // A view leaving the tree is no longer selected, dragged or dropped into.
    void onViewRemoved(VSTGUI::CView* view) override;

private:
    // Puts the tool tip back into the frame when the frame's views were
    // all taken away.
    void ensureToolTipAttached();
    // A palette drop waiting for this press: the new view appears centred
    // under the mouse.
    void placeNewViewAt(const VSTGUI::CPoint& where);

    bool m_bDesignMode;
    bool m_bEscHeld = false;
    CVkriVSTEditor* m_pEditor;
    VSTGUI::CView* m_pDragView = nullptr;
    VSTGUI::CView* m_pSelectedView = nullptr;
    VSTGUI::CView* m_pDropContainer;
    CFrameToolTip* m_pToolTip = nullptr;
    bool m_bShowEscCoordinates = true;
    bool m_bShowGrid = false;
    std::string m_sGridColor = "white";
    bool m_bPlacingNewGroup = false;
    bool m_bPlacingNewControl = false;
    bool m_bEditDialogOpen = false;
    int m_nGridSize = 5;
    bool m_bLockViewContainerDrop = false;
    VSTGUI::CRect m_rDragStart;
    void* m_hHostWnd;
};
