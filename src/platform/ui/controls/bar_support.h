// What the status bar and the tool bar share: docking to a parent, the
// update requests of their items, and looking items up by command ID.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "platform/ui/frame_wnd.h"

#include <cstddef>

namespace velkari::ui::bar_support {

// Keeps a bar along the top or bottom edge of a parent that is not a frame,
// as tall as height(bar) says.
class EdgeKeeper : public QObject {
public:
    using HeightOf = int (*)(QWidget* bar);
    EdgeKeeper(QWidget* bar, QWidget* parent, bool bBottom, HeightOf height)
        : QObject(bar), m_bar(bar), m_bBottom(bBottom), m_height(height)
    {
        parent->installEventFilter(this);
        place(parent);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            place(static_cast<QWidget*>(o));
        return false;
    }
    void place(QWidget* parent)
    {
        const int h = m_height(m_bar);
        m_bar->setGeometry(0, m_bBottom ? parent->height() - h : 0, parent->width(), h);
    }

private:
    QWidget* m_bar;
    bool m_bBottom;
    HeightOf m_height;
};

// A newly created bar: docked in a frame parent, else kept on one edge of it.
inline void attachBar(CWnd* pBar, CWnd* pParentWnd, UINT nID, bool bBottom, EdgeKeeper::HeightOf height)
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd))
        frame->dockBarWidget(pBar->widget(), nID);
    else if (pParentWnd && pParentWnd->widget())
        new EdgeKeeper(pBar->widget(), pParentWnd->widget(), bBottom, height);
}

// The index of the first item with the command ID, or -1.
template <class Items>
int indexOfID(const Items& items, UINT nIDFind)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].id == nIDFind)
            return static_cast<int>(i);
    return -1;
}

// An update request for item nIndex of the bar's nCount items.
inline void prepareCmdUI(CCmdUI& ui, CWnd* pBar, UINT nID, int nIndex, int nCount)
{
    ui.m_nID = nID;
    ui.m_nIndex = static_cast<UINT>(nIndex);
    ui.m_nIndexMax = static_cast<UINT>(nCount);
    ui.m_pOther = pBar;
}

// Where a bar's idle update requests go: its frame, else its parent.
inline CWnd* updateTarget(CWnd* pBar)
{
    CWnd* target = pBar->GetParentFrame();
    return target ? target : pBar->GetParent();
}

}  // namespace velkari::ui::bar_support
