// CViewList: one of the editor's per-kind lists of the views it built: an
// array of view pointers and its count, in the order the views were added.
//
// The list does not own its views (their containers do), but it hears when
// one is deleted and drops it at once, so that no entry ever points at a
// released view.
#pragma once

#include "vstgui/cview.h"

#include <vector>

namespace descgui {

class CViewList : private VSTGUI::IViewListener {
public:
    CViewList() = default;
    CViewList(const CViewList&) = delete;
    CViewList& operator=(const CViewList&) = delete;
    ~CViewList() override;

    int count() const { return static_cast<int>(m_views.size()); }
    bool empty() const { return m_views.empty(); }
    VSTGUI::CView* at(int index) const;
    int indexOf(const VSTGUI::CView* view) const;
    bool contains(const VSTGUI::CView* view) const { return indexOf(view) >= 0; }
    const std::vector<VSTGUI::CView*>& views() const { return m_views; }

    // Appends the view (the list grows by one).
    void append(VSTGUI::CView* view);
    // Replaces the whole list, in the given order.
    void assign(const std::vector<VSTGUI::CView*>& views);
    bool remove(VSTGUI::CView* view);
    void clear();

private:
    void viewWillDelete(VSTGUI::CView* view) override;

    std::vector<VSTGUI::CView*> m_views;
};

}  // namespace descgui
