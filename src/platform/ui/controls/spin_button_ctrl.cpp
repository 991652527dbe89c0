#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/controls/spin_button_ctrl.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"

#include <algorithm>

using namespace velkari;
using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {

class SpinWidget : public QWidget {
public:
    SpinWidget(QWidget* parent, bool horizontal) : QWidget(parent)
    {
        up = new QToolButton(this);
        down = new QToolButton(this);
        for (QToolButton* b : {up, down}) {
            b->setAutoRepeat(true);
            b->setFocusPolicy(Qt::NoFocus);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        }
        up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
        down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
        QBoxLayout* box = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                     : static_cast<QBoxLayout*>(new QVBoxLayout(this));
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        if (horizontal) {
            box->addWidget(down);
            box->addWidget(up);
        } else {
            box->addWidget(up);
            box->addWidget(down);
        }
    }
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
    int lower = 100;
    int upper = 0;
    int pos = 0;
    int base = 10;
    HWND buddy = nullptr;
};

int clampTo(int v, int a, int b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

void writeBuddy(CWnd* spin, SpinWidget* s)
{
    if (!(spin->GetStyle() & UDS_SETBUDDYINT))
        return;
    CWnd* buddy = CWnd::FromHandle(s->buddy);
    if (!buddy)
        return;
    CString text;
    if (s->base == 16)
        text.Format("0x%04X", s->pos);
    else if (spin->GetStyle() & UDS_NOTHOUSANDS || std::abs(s->pos) < 1000)
        text.Format("%d", s->pos);
    else {
        // Thousands separated by commas, as the default number format shows them.
        const std::string digits = std::to_string(std::abs(s->pos));
        std::string grouped = s->pos < 0 ? "-" : "";
        for (size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0)
                grouped += ',';
            grouped += digits[i];
        }
        text = CString(grouped);
    }
    buddy->SetWindowText(text);
}

const ControlClassRegistrar s_register("msctls_updown32", []() -> CWnd* { return new CSpinButtonCtrl; });

}  // namespace

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_updown32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CSpinButtonCtrl::createWidget(QWidget* pParentWidget)
{
    auto* s = new SpinWidget(pParentWidget, (GetStyle() & UDS_HORZ) != 0);
    QObject::connect(s->up, &QToolButton::clicked, s, [s] {
        if (auto* w = dynamic_cast<CSpinButtonCtrl*>(windowOf(s)))
            w->stepBy(true);
    });
    QObject::connect(s->down, &QToolButton::clicked, s, [s] {
        if (auto* w = dynamic_cast<CSpinButtonCtrl*>(windowOf(s)))
            w->stepBy(false);
    });
    return s;
}

void CSpinButtonCtrl::stepBy(bool up)
{
    auto* s = dynamic_cast<SpinWidget*>(widget());
    if (!s)
        return;
    // "Up" moves toward the upper limit, whichever way round the range is.
    const int delta = (s->upper >= s->lower) == up ? 1 : -1;
    NMUPDOWN nm;
    nm.iPos = s->pos;
    nm.iDelta = delta;
    const HWND self = m_hWnd;
    if (notifyParent(this, &nm.hdr, UDN_DELTAPOS) != 0)
        return;
    if (!CWnd::FromHandle(self))
        return;
    int next = s->pos + nm.iDelta;
    const int lo = std::min(s->lower, s->upper), hi = std::max(s->lower, s->upper);
    if (next < lo || next > hi) {
        if (GetStyle() & UDS_WRAP)
            next = next < lo ? hi : lo;
        else
            next = clampTo(next, lo, hi);
    }
    s->pos = next;
    writeBuddy(this, s);
    const bool horizontal = (GetStyle() & UDS_HORZ) != 0;
    notifyScroll(this, !horizontal, SB_THUMBPOSITION, s->pos);
    notifyScroll(this, !horizontal, SB_ENDSCROLL, s->pos);
}

LRESULT CSpinButtonCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* s = dynamic_cast<SpinWidget*>(widget());
    if (!s)
        return CWnd::DefWindowProc(message, wParam, lParam);
    switch (message) {
    case UDM_SETRANGE:
        s->upper = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        s->lower = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        s->pos = clampTo(s->pos, s->lower, s->upper);
        return 0;
    case UDM_SETRANGE32:
        s->lower = static_cast<int>(wParam);
        s->upper = static_cast<int>(lParam);
        s->pos = clampTo(s->pos, s->lower, s->upper);
        return 0;
    case UDM_GETRANGE:
        return MAKELONG(static_cast<WORD>(s->upper), static_cast<WORD>(s->lower));
    case UDM_GETRANGE32:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = s->lower;
        if (lParam)
            *reinterpret_cast<int*>(lParam) = s->upper;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        const int old = s->pos;
        const int v = message == UDM_SETPOS ? static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)))
                                            : static_cast<int>(lParam);
        s->pos = clampTo(v, s->lower, s->upper);
        writeBuddy(this, s);
        return old;
    }
    case UDM_GETPOS:
        return MAKELONG(static_cast<WORD>(s->pos), 0);
    case UDM_GETPOS32:
        if (lParam)
            *reinterpret_cast<BOOL*>(lParam) = FALSE;
        return s->pos;
    case UDM_SETBUDDY: {
        const HWND old = s->buddy;
        s->buddy = reinterpret_cast<HWND>(wParam);
        writeBuddy(this, s);
        return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(s->buddy);
    case UDM_SETBASE: {
        if (wParam != 10 && wParam != 16)
            return 0;
        const int old = s->base;
        s->base = static_cast<int>(wParam);
        return old;
    }
    case UDM_GETBASE:
        return s->base;
    case UDM_SETACCEL:
        return TRUE;
    case WM_CREATE: {
        LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        // UDS_AUTOBUDDY: the window made just before this one.
        if (GetStyle() & UDS_AUTOBUDDY)
            if (CWnd* prev = GetWindow(GW_HWNDPREV))
                s->buddy = prev->m_hWnd;
        return r;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

#define VELKARI_SEND(msg, w, l) const_cast<CSpinButtonCtrl*>(this)->SendMessage((msg), (w), (l))

void CSpinButtonCtrl::SetRange(short lo, short hi)
{
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(hi), static_cast<WORD>(lo)));
}
void CSpinButtonCtrl::SetRange32(int lo, int hi) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lo), hi); }
DWORD CSpinButtonCtrl::GetRange() const { return static_cast<DWORD>(VELKARI_SEND(UDM_GETRANGE, 0, 0)); }
void CSpinButtonCtrl::GetRange(int& lo, int& hi) const
{
    VELKARI_SEND(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
}
int CSpinButtonCtrl::SetPos(int n) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, n)); }
int CSpinButtonCtrl::GetPos() const
{
    return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(VELKARI_SEND(UDM_GETPOS, 0, 0))));
}
int CSpinButtonCtrl::GetPos32(BOOL* e) const { return static_cast<int>(VELKARI_SEND(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(e))); }
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* b)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(b ? b->m_hWnd : nullptr))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(VELKARI_SEND(UDM_GETBUDDY, 0, 0))); }
int CSpinButtonCtrl::SetBase(int n) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(n))); }
int CSpinButtonCtrl::GetBase() const { return static_cast<int>(VELKARI_SEND(UDM_GETBASE, 0, 0)); }
BOOL CSpinButtonCtrl::SetAccel(int n, UDACCEL* a)
{
    return static_cast<BOOL>(SendMessage(UDM_SETACCEL, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(a)));
}
