#include <QProgressBar>

#include "platform/ui/controls/progress_ctrl.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"

#include <algorithm>

using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

namespace {

class ProgressWidget : public QProgressBar {
public:
    explicit ProgressWidget(QWidget* parent) : QProgressBar(parent) {}
    int step = 10;
};

const ControlClassRegistrar s_register("msctls_progress32", []() -> CWnd* { return new CProgressCtrl; });

}  // namespace

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_progress32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CProgressCtrl::createWidget(QWidget* pParentWidget)
{
    auto* p = new ProgressWidget(pParentWidget);
    p->setRange(0, 100);
    p->setValue(0);
    p->setTextVisible(false);
    p->setOrientation((GetStyle() & PBS_VERTICAL) ? Qt::Vertical : Qt::Horizontal);
    return p;
}

LRESULT CProgressCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* p = dynamic_cast<ProgressWidget*>(widget());
    if (!p)
        return CWnd::DefWindowProc(message, wParam, lParam);
    const int old = p->value();
    auto place = [&](int v) { p->setValue(std::clamp(v, p->minimum(), p->maximum())); };
    switch (message) {
    case PBM_SETRANGE: {
        const int oldRange = MAKELONG(static_cast<WORD>(p->minimum()), static_cast<WORD>(p->maximum()));
        p->setRange(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                    static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
        return oldRange;
    }
    case PBM_SETRANGE32:
        p->setRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case PBM_GETRANGE:
        if (auto* range = reinterpret_cast<int*>(lParam)) {
            range[0] = p->minimum();
            range[1] = p->maximum();
        }
        return wParam ? p->minimum() : p->maximum();
    case PBM_SETPOS:
        place(static_cast<int>(wParam));
        return old;
    case PBM_GETPOS:
        return old;
    case PBM_DELTAPOS:
        place(old + static_cast<int>(static_cast<std::intptr_t>(wParam)));
        return old;
    case PBM_SETSTEP: {
        const int s = p->step;
        p->step = static_cast<int>(static_cast<std::intptr_t>(wParam));
        return s;
    }
    case PBM_STEPIT: {
        // Past the end it starts again from the beginning.
        int v = old + p->step;
        if (v > p->maximum())
            v = p->minimum() + (v - p->maximum());
        place(v);
        return old;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

#define VELKARI_SEND(msg, w, l) const_cast<CProgressCtrl*>(this)->SendMessage((msg), (w), (l))

void CProgressCtrl::SetRange(short lo, short hi)
{
    SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(lo), static_cast<WORD>(hi)));
}
void CProgressCtrl::SetRange32(int lo, int hi) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lo), hi); }
void CProgressCtrl::GetRange(int& lo, int& hi) const
{
    int r[2] = {0, 0};
    VELKARI_SEND(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(r));
    lo = r[0];
    hi = r[1];
}
int CProgressCtrl::SetPos(int n) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(n))); }
int CProgressCtrl::GetPos() const { return static_cast<int>(VELKARI_SEND(PBM_GETPOS, 0, 0)); }
int CProgressCtrl::OffsetPos(int n) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(n))); }
int CProgressCtrl::SetStep(int n) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(n))); }
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
