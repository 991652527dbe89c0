#include "descgui/runtime/view_list.h"

#include <algorithm>

namespace descgui {

using VSTGUI::CView;

CViewList::~CViewList() { clear(); }

CView* CViewList::at(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_views[static_cast<size_t>(index)];
}

int CViewList::indexOf(const CView* view) const
{
    const auto it = std::find(m_views.begin(), m_views.end(), view);
    return it == m_views.end() ? -1 : static_cast<int>(it - m_views.begin());
}

void CViewList::append(CView* view)
{
    if (!view)
        return;
    if (!contains(view))
        view->registerViewListener(this);
    m_views.push_back(view);
}

void CViewList::assign(const std::vector<CView*>& views)
{
    for (CView* v : m_views)
        if (std::find(views.begin(), views.end(), v) == views.end())
            v->unregisterViewListener(this);
    for (CView* v : views)
        if (!contains(v))
            v->registerViewListener(this);
    m_views = views;
}

bool CViewList::remove(CView* view)
{
    const auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return false;
    m_views.erase(it);
    if (!contains(view))
        view->unregisterViewListener(this);
    return true;
}

void CViewList::clear()
{
    for (CView* v : m_views)
        v->unregisterViewListener(this);
    m_views.clear();
}

void CViewList::viewWillDelete(CView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

}  // namespace descgui
