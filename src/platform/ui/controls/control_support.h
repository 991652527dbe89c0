// What the standard controls share on the Qt side: notifications to the
// parent, owner-draw requests, fonts and text. For use inside the controls only.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/wnd.h"

#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

namespace velkari::ui {

inline QString qs(const char* s) { return QString::fromUtf8(s ? s : ""); }
inline QString qs(const CString& s) { return QString::fromStdString(s.str()); }
inline CString cs(const QString& s) { return CString(s.toStdString()); }

// The window behind a control's widget now (a control may have been bound to
// another C++ object since the widget was made).
inline CWnd* windowOf(const QWidget* w) { return CWnd::FromWidget(w); }

// WM_COMMAND (id, code) to the control's parent; nothing for a control without one.
void notifyCommand(CWnd* pCtl, UINT code);
inline void notifyCommand(const QWidget* w, UINT code) { notifyCommand(windowOf(w), code); }
// WM_NOTIFY with the record, its header filled in; the parent's answer.
LRESULT notifyParent(CWnd* pCtl, NMHDR* hdr, UINT code);
// WM_HSCROLL / WM_VSCROLL to the parent, with the control as lParam.
void notifyScroll(CWnd* pCtl, bool vertical, UINT code, int pos);

// Asks the parent to draw an item (WM_DRAWITEM) on a painter's device.
void sendDrawItem(CWnd* pCtl, QPainter& painter, UINT ctlType, UINT itemID, UINT action, UINT state,
                  const QRect& rc, DWORD_PTR itemData);
// Asks the parent for an item's height (WM_MEASUREITEM); `height` when unanswered.
UINT sendMeasureItem(CWnd* pCtl, UINT ctlType, UINT itemID, UINT height, DWORD_PTR itemData, UINT width = 0);

// The colours the parent gives a control (WM_CTLCOLOR*: wParam the CDC* of
// the surface, lParam the control). `given` is false when the parent left them.
struct ControlColours {
    bool given = false;
    bool fill = false;       // the brush is solid: paint the background with it
    QColor background;
    QColor text;
};
ControlColours askColours(CWnd* pCtl, QPainter& painter, UINT message, COLORREF defaultText, COLORREF defaultBk);

// The Qt font of a window's CFont (WM_SETFONT), if it has one.
void applyWindowFont(CWnd* pCtl, QWidget* w);

// Case-insensitive search of an item list as list and combo boxes do it:
// from the item after `start` (-1: from the first), wrapping round; a prefix
// match, or the whole text with `exact`. -1 when nothing matches. itemAt(i)
// gives item i's text, asked for each item up to the match only: a search
// that matches at once costs the same in a long list as in a short one.
int findItem(int count, const std::function<QString(int)>& itemAt, int start, const QString& text, bool exact);

// A reflected owner-draw request (WM_DRAWITEM; WM_MEASUREITEM, WM_DELETEITEM
// and WM_COMPAREITEM for controls that measure, delete and compare their
// items): the control's own map may take it first, else the control's
// DrawItem / MeasureItem / DeleteItem / CompareItem answers. Other messages
// go to the base.
template <class Control>
BOOL reflectOwnerDraw(Control* ctl, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    constexpr bool measures = requires(Control* c, LPMEASUREITEMSTRUCT m) { c->MeasureItem(m); };
    constexpr bool deletes = requires(Control* c, LPDELETEITEMSTRUCT d) { c->DeleteItem(d); };
    constexpr bool compares = requires(Control* c, LPCOMPAREITEMSTRUCT d) { c->CompareItem(d); };
    const bool owned = message == WM_DRAWITEM || (measures && message == WM_MEASUREITEM) ||
                       (deletes && message == WM_DELETEITEM) || (compares && message == WM_COMPAREITEM);
    if (!owned)
        return ctl->CWnd::OnChildNotify(message, wParam, lParam, pResult);
    if (ctl->CWnd::OnChildNotify(message, wParam, lParam, pResult))
        return TRUE;
    if (message == WM_DRAWITEM) {
        ctl->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    } else if (message == WM_MEASUREITEM) {
        if constexpr (measures)
            ctl->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    } else if (message == WM_DELETEITEM) {
        if constexpr (deletes)
            ctl->DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
    } else if constexpr (compares) {
        const int order = ctl->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        if (pResult)
            *pResult = order;
    }
    return TRUE;
}

}  // namespace velkari::ui
