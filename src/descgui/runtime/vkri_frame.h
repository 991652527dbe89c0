// CVkriFrame: the frame of a description GUI. Outside design mode it is a
// plain frame. In design mode (the GUI designer) it is the editing surface:
// it draws the design grid behind the views, shows the coordinate tool tip
// while ESC is held, keeps the selected view, the dragged view and the
// container a drag drops into, and nudges the selection pixel by pixel.
// With the mouse it outlines the element under it, selects, drags and
// resizes elements and drops them into containers, and asks its host
// window for an element's property dialog on a right click.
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
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::int32 onKeyDown(VSTGUI::VstKeyCode& keyCode) override { return CFrame::onKeyDown(keyCode); }
    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    // A view leaving the tree is no longer selected, dragged or dropped into.
    void onViewRemoved(VSTGUI::CView* view) override;

    // ---- design-mode editing with the mouse (vkri_frame_design_mouse.cpp) ----
    // Messages to the host window: the selection changed (sent after every
    // design-mode press), and the customisation requests of a right click
    // (posted; wParam the click point, see click_point.h; lParam the view).
    static constexpr unsigned kMsgSelectionChanged = 2025;
    // The customisation message of a group container's kind code (0 for a
    // kind without one), of a control's kind code (a slider's by its
    // orientation).
    static unsigned groupMessageOf(int kind);
    static unsigned controlMessageOf(int kind, bool verticalSlider);
    // Resize handles: the edge or corner a handle test found.
    enum ResizeHandle {
        kHandleTop = 0,
        kHandleBottom,
        kHandleLeft,
        kHandleRight,
        kHandleTopLeft,
        kHandleTopRight,
        kHandleBottomLeft,
        kHandleBottomRight,
        kNoHandle
    };
    // The rectangle grown by dx and dy on each side (shrunk for negative values).
    static VSTGUI::CRect inflateRect(const VSTGUI::CRect& rect, VSTGUI::CCoord dx, VSTGUI::CCoord dy);
    // The cursor for the frame point over the view's handle band (3 pixels
    // each side of every edge; rectangles exclude their right and bottom
    // edges); handle gets the handle's code, kHandleTop when none.
    VSTGUI::CCursorType hitResizeHandle(const VSTGUI::CView* view, const VSTGUI::CPoint& where, int* handle) const;
    // Runs the handle test, shows its cursor and keeps cursor and handle;
    // true when the point is on a resize handle. An LCD's inner container
    // is never resized (false, nothing changed).
    bool beginDragOrResize(VSTGUI::CView* view, const VSTGUI::CPoint& where);
    // The group container under the frame point (user view containers are
    // looked through to what lies in them); none without editor.
    VSTGUI::CView* findContainerAt(const VSTGUI::CPoint& where) const;
    // The value truncated toward zero to a multiple of the grid (a grid
    // below 1 counts as 1); remainder gets what was cut off.
    static int snapToGrid(int value, int grid, int* remainder);
    int snapToGrid(int value, int* remainder) const { return snapToGrid(value, m_nGridSize, remainder); }
    bool isResizing() const { return m_bResizing; }
    int getResizeHandle() const { return m_nResizeHandle; }
    int getCursorCode() const { return m_nCursor; }

private:
    // Puts the tool tip back into the frame when the frame's views were
    // all taken away.
    void ensureToolTipAttached();
    // A palette drop waiting for this press: the new view appears centred
    // under the mouse.
    void placeNewViewAt(const VSTGUI::CPoint& where);

    // ---- design-mode editing with the mouse (vkri_frame_design_mouse.cpp) ----
    VSTGUI::CMouseEventResult leftButtonDown(const VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons);
    VSTGUI::CMouseEventResult rightButtonDown(const VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons);
    // A press on no element, or with another button state: nothing is
    // selected or dragged any more; not handled.
    VSTGUI::CMouseEventResult pressOnNothing();
    // The palette's new view, placed under this press, is selected and dragged.
    VSTGUI::CMouseEventResult pickUpPlacedView(const VSTGUI::CPoint& where);
    void resizeSelectedTo(const VSTGUI::CPoint& where);
    void dragTo(const VSTGUI::CPoint& where);
    void hoverAt(const VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons);
    // The drop ends: optionally the dragged view back at its start, then no
    // drag, no selection, and an undo snapshot.
    void endDrag(VSTGUI::CView* dragged, bool backToStart);
    void sendSelectionChanged();
    void postToHost(unsigned message, const VSTGUI::CPoint& point, VSTGUI::CView* view);
    // The rectangle on the tool tip while ESC is held; hidden otherwise.
    void followWithToolTip(const VSTGUI::CPoint& where, const VSTGUI::CRect& rect);

    bool m_bResizing = false;
    int m_nResizeHandle = kNoHandle;
    int m_nCursor = 0;
    VSTGUI::CPoint m_ptAnchor;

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
