#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "platform/ui/controls/slider_ctrl.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"

using namespace velkari;
using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

namespace {

class SliderWidget : public QSlider {
public:
    SliderWidget(Qt::Orientation o, QWidget* parent) : QSlider(o, parent) {}
    bool pendingEnd = false;  // a move happened that TB_ENDTRACK has not closed yet
    int tics = 0;             // tic marks set one by one

    void endTrack()
    {
        if (!pendingEnd)
            return;
        pendingEnd = false;
        CWnd* w = windowOf(this);
        notifyScroll(w, orientation() == Qt::Vertical, TB_ENDTRACK, 0);
    }

protected:
    // A trackbar's channel is plain: only the thumb shows the position. The
    // channel is drawn as for a thumb at the range's start (nothing filled
    // up to it), then the thumb where it stands.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        QStyleOptionSlider channel = opt;
        channel.subControls = QStyle::SC_SliderGroove;
        if (tickPosition() != NoTicks)
            channel.subControls |= QStyle::SC_SliderTickmarks;
        channel.sliderPosition = channel.sliderValue = minimum();
        style()->drawComplexControl(QStyle::CC_Slider, &channel, &painter, this);
        opt.subControls = QStyle::SC_SliderHandle;
        if (isSliderDown()) {
            opt.activeSubControls = QStyle::SC_SliderHandle;
            opt.state |= QStyle::State_Sunken;
        }
        style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
    }
};

UINT codeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return TB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return TB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return TB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return TB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return TB_TOP;
    case QAbstractSlider::SliderToMaximum: return TB_BOTTOM;
    case QAbstractSlider::SliderMove: return TB_THUMBTRACK;
    default: return TB_ENDTRACK;
    }
}

const ControlClassRegistrar s_register("msctls_trackbar32", []() -> CWnd* { return new CSliderCtrl; });

}  // namespace

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_trackbar32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CSliderCtrl::createWidget(QWidget* pParentWidget)
{
    const DWORD style = GetStyle();
    const bool vertical = (style & TBS_VERT) != 0;
    auto* s = new SliderWidget(vertical ? Qt::Vertical : Qt::Horizontal, pParentWidget);
    // Windows' trackbar: range 0..100, line 1, page a fifth of the range; a
    // vertical one has its minimum at the top.
    s->setRange(0, 100);
    s->setSingleStep(1);
    s->setPageStep(20);
    s->setTracking(true);
    if (vertical) {
        s->setInvertedAppearance(true);
        s->setInvertedControls(true);
    }
    if (style & TBS_NOTICKS)
        s->setTickPosition(QSlider::NoTicks);
    else if (style & TBS_BOTH)
        s->setTickPosition(QSlider::TicksBothSides);
    else if (style & TBS_TOP)
        s->setTickPosition(QSlider::TicksAbove);
    else
        s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval((style & TBS_AUTOTICKS) ? 1 : 0);
    QObject::connect(s, &QAbstractSlider::actionTriggered, s, [s](int action) {
        // The thumb already stands at its new place (sliderPosition).
        const UINT code = codeOf(action);
        s->pendingEnd = true;
        notifyScroll(windowOf(s), s->orientation() == Qt::Vertical, code,
                     code == TB_THUMBTRACK ? s->sliderPosition() : 0);
    });
    QObject::connect(s, &QAbstractSlider::sliderReleased, s, [s] {
        notifyScroll(windowOf(s), s->orientation() == Qt::Vertical, TB_THUMBPOSITION, s->sliderPosition());
        s->pendingEnd = true;
        s->endTrack();
    });
    return s;
}

LRESULT CSliderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* s = dynamic_cast<SliderWidget*>(widget());
    if (!s)
        return CWnd::DefWindowProc(message, wParam, lParam);
    const int value = static_cast<int>(lParam);
    switch (message) {
    case TBM_GETPOS:
        return s->sliderPosition();
    case TBM_SETPOS: {
        const QSignalBlocker block(s);
        s->setValue(value);
        s->setSliderPosition(s->value());
        return 0;
    }
    case TBM_SETRANGE: {
        const QSignalBlocker block(s);
        s->setRange(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                    static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
        return 0;
    }
    case TBM_SETRANGEMIN: {
        const QSignalBlocker block(s);
        s->setMinimum(value);
        return 0;
    }
    case TBM_SETRANGEMAX: {
        const QSignalBlocker block(s);
        s->setMaximum(value);
        return 0;
    }
    case TBM_GETRANGEMIN:
        return s->minimum();
    case TBM_GETRANGEMAX:
        return s->maximum();
    case TBM_SETLINESIZE: {
        const int old = s->singleStep();
        s->setSingleStep(value);
        return old;
    }
    case TBM_GETLINESIZE:
        return s->singleStep();
    case TBM_SETPAGESIZE: {
        const int old = s->pageStep();
        s->setPageStep(value);
        return old;
    }
    case TBM_GETPAGESIZE:
        return s->pageStep();
    case TBM_SETTICFREQ:
        s->setTickInterval(static_cast<int>(wParam));
        return 0;
    case TBM_SETTIC:
        if (value < s->minimum() || value > s->maximum())
            return FALSE;
        ++s->tics;
        return TRUE;
    case TBM_CLEARTICS:
        s->tics = 0;
        s->setTickInterval(0);
        return 0;
    case TBM_GETNUMTICS: {
        if (s->tickPosition() == QSlider::NoTicks)
            return 0;
        const int freq = s->tickInterval();
        const int span = s->maximum() - s->minimum();
        return 2 + s->tics + (freq > 0 && span > 0 ? (span - 1) / freq : 0);
    }
    case WM_LBUTTONUP:
    case WM_KEYUP: {
        // The move that a click on the channel or a key made ends here.
        LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        if (!s->isSliderDown())
            s->endTrack();
        return r;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

#define VELKARI_SEND(msg, w, l) const_cast<CSliderCtrl*>(this)->SendMessage((msg), (w), (l))

int CSliderCtrl::GetPos() const { return static_cast<int>(VELKARI_SEND(TBM_GETPOS, 0, 0)); }
void CSliderCtrl::SetPos(int n) { SendMessage(TBM_SETPOS, TRUE, n); }
void CSliderCtrl::SetRange(int lo, int hi, BOOL r)
{
    SendMessage(TBM_SETRANGEMIN, FALSE, lo);
    SendMessage(TBM_SETRANGEMAX, r, hi);
}
void CSliderCtrl::GetRange(int& lo, int& hi) const
{
    lo = GetRangeMin();
    hi = GetRangeMax();
}
int CSliderCtrl::GetRangeMin() const { return static_cast<int>(VELKARI_SEND(TBM_GETRANGEMIN, 0, 0)); }
int CSliderCtrl::GetRangeMax() const { return static_cast<int>(VELKARI_SEND(TBM_GETRANGEMAX, 0, 0)); }
void CSliderCtrl::SetRangeMin(int n, BOOL r) { SendMessage(TBM_SETRANGEMIN, r, n); }
void CSliderCtrl::SetRangeMax(int n, BOOL r) { SendMessage(TBM_SETRANGEMAX, r, n); }
int CSliderCtrl::SetLineSize(int n) { return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, n)); }
int CSliderCtrl::GetLineSize() const { return static_cast<int>(VELKARI_SEND(TBM_GETLINESIZE, 0, 0)); }
int CSliderCtrl::SetPageSize(int n) { return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, n)); }
int CSliderCtrl::GetPageSize() const { return static_cast<int>(VELKARI_SEND(TBM_GETPAGESIZE, 0, 0)); }
void CSliderCtrl::SetTicFreq(int n) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(n)); }
BOOL CSliderCtrl::SetTic(int n) { return static_cast<BOOL>(SendMessage(TBM_SETTIC, 0, n)); }
void CSliderCtrl::ClearTics(BOOL r) { SendMessage(TBM_CLEARTICS, r); }
int CSliderCtrl::GetNumTics() const { return static_cast<int>(VELKARI_SEND(TBM_GETNUMTICS, 0, 0)); }
