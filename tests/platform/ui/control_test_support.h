// Shared pieces of the control tests: a parent window that records the
// notifications its children send.
#pragma once

#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace velkari::test {

struct Notification {
    UINT message = 0;
    UINT id = 0;     // control id (WM_COMMAND, WM_NOTIFY, owner draw)
    UINT code = 0;   // notification or scroll code
    int pos = 0;     // scroll position (HIWORD of wParam)
    HWND from = nullptr;
};

class RecordingParent : public CWnd {
public:
    std::vector<Notification> notes;
    // Runs while the message is being sent (records such as NMUPDOWN live only then).
    std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)> hook;

    bool create()
    {
        return CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0) != FALSE;
    }
    void clear() { notes.clear(); }
    // Notifications of one message and code.
    int count(UINT message, UINT code) const
    {
        int n = 0;
        for (const auto& x : notes)
            n += (x.message == message && x.code == code) ? 1 : 0;
        return n;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        Notification n;
        n.message = message;
        switch (message) {
        case WM_COMMAND:
            n.id = LOWORD(wParam);
            n.code = HIWORD(wParam);
            n.from = reinterpret_cast<HWND>(lParam);
            notes.push_back(n);
            break;
        case WM_NOTIFY: {
            auto* hdr = reinterpret_cast<NMHDR*>(lParam);
            n.id = static_cast<UINT>(hdr->idFrom);
            n.code = hdr->code;
            n.from = hdr->hwndFrom;
            notes.push_back(n);
            break;
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            n.code = LOWORD(wParam);
            n.pos = static_cast<short>(HIWORD(wParam));
            n.from = reinterpret_cast<HWND>(lParam);
            notes.push_back(n);
            break;
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
            n.id = static_cast<UINT>(wParam);
            notes.push_back(n);
            break;
        default:
            break;
        }
        if (hook) {
            bool handled = false;
            LRESULT r = hook(message, wParam, lParam, handled);
            if (handled)
                return r;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The centre of a control's widget, for simulated clicks.
inline QPoint centreOf(QWidget* w) { return w->rect().center(); }

}  // namespace velkari::test
