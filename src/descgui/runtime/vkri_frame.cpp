#include "descgui/runtime/vkri_frame.h"

#include "descgui/runtime/frame_tool_tip.h"
#include "descgui/runtime/vkri_editor.h"

#include "vstgui/cdrawcontext.h"
#include "vstgui/ctextedit.h"

#include <algorithm>
#include <cstring>

using namespace VSTGUI;

CVkriFrame::CVkriFrame(const CRect& rect, void* hostWnd, CVkriVSTEditor* editor, bool designMode)
    : CFrame(rect, hostWnd, editor), m_bDesignMode(designMode), m_pEditor(editor), m_pDropContainer(this),
      m_hHostWnd(hostWnd)
{
    if (m_bDesignMode)
        setFocusDrawingEnabled(true);
    // The frame keeps a reference of its own, so that the tool tip outlives
    // a removal of all the frame's views.
    m_pToolTip = new CFrameToolTip;
    m_pToolTip->setVisible(false);
    m_pToolTip->remember();
    addView(m_pToolTip);
}

CVkriFrame::~CVkriFrame()
{
    CFrameToolTip* toolTip = m_pToolTip;
    m_pToolTip = nullptr;
    if (isChild(toolTip))
        removeView(toolTip, true);
    toolTip->forget();
}

bool CVkriFrame::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVkriFrame") == 0 || CFrame::isTypeOf(type);
}

void CVkriFrame::onViewRemoved(CView* view)
{
    if (view == m_pSelectedView)
        m_pSelectedView = nullptr;
    if (view == m_pDragView) {
        m_pDragView = nullptr;
        m_bPlacingNewGroup = m_bPlacingNewControl = false;
    }
    if (view == m_pDropContainer)
        m_pDropContainer = this;
    CFrame::onViewRemoved(view);
}

void CVkriFrame::setGridSize(int size) { m_nGridSize = std::max(1, size); }

// ---------------------------------------------------------------------------
// Selection, dragging and dropping

void CVkriFrame::selectView(CView* view)
{
    m_pSelectedView = view;
    if (!view)
        return;
    view->setWantsFocus(true);
    if (dynamic_cast<CTextEdit*>(view))
        view->looseFocus();
    else
        setFocusView(view);
    invalid();
}

void CVkriFrame::clearSelection()
{
    if (!m_pSelectedView)
        return;
    m_pSelectedView->setWantsFocus(false);
    setFocusView(nullptr);
    m_pSelectedView = nullptr;
    invalid();
}

void CVkriFrame::setDragView(CView* view)
{
    m_pDragView = view;
    m_rDragStart = view ? view->getViewSize() : CRect();
}

void CVkriFrame::setDropContainer(CView* view, bool highlight)
{
    m_pDropContainer = view;
    if (view) {
        view->setWantsFocus(highlight);
        setFocusView(highlight ? view : nullptr);
    }
    invalid();
}

void CVkriFrame::resetDropContainer()
{
    if (m_pDropContainer && m_pDropContainer != this) {
        m_pDropContainer->setWantsFocus(false);
        setFocusView(nullptr);
        m_pDropContainer = this;
    }
    invalid();
}

void CVkriFrame::nudgeSelection(int direction)
{
    CView* target = (m_pDropContainer && m_pDropContainer != this) ? m_pDropContainer : m_pSelectedView;
    static const CPoint kSteps[] = {CPoint(0, -1), CPoint(0, 1), CPoint(-1, 0), CPoint(1, 0)};
    if (target && direction >= 0 && direction < 4) {
        CRect r = target->getViewSize();
        r.offset(kSteps[direction]);
        target->setViewSize(r, true);
        target->setMouseableArea(r);
    }
    invalid();
}

void CVkriFrame::placeNewViewAt(const CPoint& where)
{
    if (!m_pDragView) {
        m_bPlacingNewGroup = m_bPlacingNewControl = false;
        return;
    }
    m_pDragView->setVisible(true);
    if (m_bPlacingNewGroup)
        if (auto* group = dynamic_cast<CViewContainer*>(m_pDragView))
            group->forEachChild([](CView* child) { child->setVisible(true); });
    const CCoord w = m_pDragView->getWidth();
    const CCoord h = m_pDragView->getHeight();
    const CRect r(where.x - w / 2, where.y - h / 2, where.x - w / 2 + w, where.y - h / 2 + h);
    m_pDragView->setViewSize(r, true);
    m_pDragView->setMouseableArea(r);
    m_bPlacingNewGroup = m_bPlacingNewControl = false;
}

// ---------------------------------------------------------------------------
// Design grid

bool CVkriFrame::gridColorOf(const std::string& name, CColor& color)
{
    static const struct {
        const char* name;
        uint8 r, g, b;
    } kColors[] = {
        {"black", 0, 0, 0},       {"white", 255, 255, 255}, {"grey", 191, 191, 191},
        {"red", 255, 0, 0},       {"green", 0, 255, 0},     {"blue", 0, 0, 255},
        {"yellow", 255, 255, 0},  {"magenta", 255, 0, 255}, {"cyan", 0, 255, 255},
    };
    for (const auto& c : kColors)
        if (name == c.name) {
            color = CColor(c.r, c.g, c.b, 96);
            return true;
        }
    return false;
}

void CVkriFrame::gridLines(const CRect& r, int step, std::vector<CCoord>& ys, std::vector<CCoord>& xs)
{
    ys.clear();
    xs.clear();
    step = std::max(1, step);
    for (CCoord y = r.top; y <= r.bottom - 6; y += step)
        ys.push_back(y);
    for (CCoord x = r.left; x <= r.right; x += step)
        xs.push_back(x);
}

int CVkriFrame::drawnGridSize() const
{
    return std::max(1, m_pEditor ? m_pEditor->getGridSize() : m_nGridSize);
}

void CVkriFrame::drawBackgroundRect(CDrawContext* context, const CRect& updateRect)
{
    CFrame::drawBackgroundRect(context, updateRect);
    if (!m_bShowGrid)
        return;
    context->setDrawMode(kAliasing);
    context->setLineWidth(1);
    context->setLineStyle(kLineSolid);
    CColor color;
    if (gridColorOf(m_sGridColor, color))
        context->setFrameColor(color);
    const CRect r = getViewSize();
    std::vector<CCoord> ys, xs;
    gridLines(r, drawnGridSize(), ys, xs);
    for (CCoord y : ys)
        context->drawLine(CPoint(r.left, y), CPoint(r.right, y));
    for (CCoord x : xs)
        context->drawLine(CPoint(x, r.top), CPoint(x, r.bottom));
}

// ---------------------------------------------------------------------------
// Coordinate tool tip

void CVkriFrame::ensureToolTipAttached()
{
    if (m_pToolTip && !isChild(m_pToolTip)) {
        m_pToolTip->remember();
        addView(m_pToolTip);
    }
}

void CVkriFrame::moveToolTipTo(const CPoint& point)
{
    if (!m_bShowEscCoordinates || !m_pToolTip)
        return;
    ensureToolTipAttached();
    changeViewZOrder(m_pToolTip, getNbViews() - 1);
    m_pToolTip->placeNear(point, getViewSize());
    m_pToolTip->setVisible(true);
}

void CVkriFrame::showCoordinates(double x, double y, double w, double h)
{
    if (!m_bShowEscCoordinates || !m_pToolTip)
        return;
    ensureToolTipAttached();
    m_pToolTip->setCoordinates(x, y, w, h);
    m_pToolTip->setVisible(true);
    m_pToolTip->invalid();
}

void CVkriFrame::hideToolTip()
{
    if (m_pToolTip)
        m_pToolTip->setVisible(false);
}
