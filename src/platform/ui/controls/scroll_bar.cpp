#include <QScrollBar>

#include "platform/ui/controls/scroll_bar.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"

using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

UINT codeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return SB_ENDSCROLL;
    }
}

QScrollBar* barOf(const CWnd* w) { return dynamic_cast<QScrollBar*>(w->widget()); }

const ControlClassRegistrar s_register("SCROLLBAR", []() -> CWnd* { return new CScrollBar; });

}  // namespace

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CScrollBar::createWidget(QWidget* pParentWidget)
{
    const bool vertical = (GetStyle() & SBS_VERT) != 0;
    auto* s = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, pParentWidget);
    s->setRange(0, 0);
    // Windows scroll bars leave the position to the owner: the thumb moves
    // only when SetScrollPos says so.
    s->setTracking(false);
    QObject::connect(s, &QAbstractSlider::actionTriggered, s, [s](int action) {
        const UINT code = codeOf(action);
        notifyScroll(windowOf(s), s->orientation() == Qt::Vertical, code,
                     code == SB_THUMBTRACK ? s->sliderPosition() : 0);
        // The owner sets the position; until then the thumb stays.
        if (code != SB_THUMBTRACK)
            s->setSliderPosition(s->value());
    });
    QObject::connect(s, &QAbstractSlider::sliderReleased, s, [s] {
        notifyScroll(windowOf(s), s->orientation() == Qt::Vertical, SB_THUMBPOSITION, s->sliderPosition());
        notifyScroll(windowOf(s), s->orientation() == Qt::Vertical, SB_ENDSCROLL, 0);
    });
    return s;
}

int CScrollBar::GetScrollPos() const { return barOf(this) ? barOf(this)->value() : 0; }

int CScrollBar::SetScrollPos(int nPos, BOOL)
{
    QScrollBar* s = barOf(this);
    if (!s)
        return 0;
    const int old = s->value();
    const QSignalBlocker block(s);
    s->setValue(nPos);
    s->setSliderPosition(s->value());
    return old;
}

void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const
{
    QScrollBar* s = barOf(this);
    if (lpMinPos)
        *lpMinPos = s ? s->minimum() : 0;
    if (lpMaxPos)
        *lpMaxPos = s ? s->maximum() + (s->pageStep() > 1 ? s->pageStep() - 1 : 0) : 0;
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL)
{
    if (QScrollBar* s = barOf(this)) {
        const QSignalBlocker block(s);
        s->setRange(nMinPos, nMaxPos);
    }
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL)
{
    QScrollBar* s = barOf(this);
    if (!s || !info)
        return FALSE;
    const QSignalBlocker block(s);
    int lo = s->minimum(), hi = s->maximum() + (s->pageStep() > 1 ? s->pageStep() - 1 : 0);
    UINT page = static_cast<UINT>(s->pageStep());
    if (info->fMask & SIF_RANGE) {
        lo = info->nMin;
        hi = info->nMax;
    }
    if (info->fMask & SIF_PAGE)
        page = info->nPage;
    // With a page, the highest position is max - page + 1.
    s->setRange(lo, page > 1 ? std::max(lo, hi - static_cast<int>(page) + 1) : hi);
    s->setPageStep(std::max(1, static_cast<int>(page)));
    if (info->fMask & SIF_POS) {
        s->setValue(info->nPos);
        s->setSliderPosition(s->value());
    }
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT nMask)
{
    QScrollBar* s = barOf(this);
    if (!s || !info)
        return FALSE;
    info->fMask = nMask;
    if (nMask & SIF_RANGE) {
        info->nMin = s->minimum();
        info->nMax = s->maximum() + (s->pageStep() > 1 ? s->pageStep() - 1 : 0);
    }
    if (nMask & SIF_PAGE)
        info->nPage = static_cast<UINT>(s->pageStep() > 1 ? s->pageStep() : 0);
    if (nMask & SIF_POS)
        info->nPos = s->value();
    if (nMask & SIF_TRACKPOS)
        info->nTrackPos = s->sliderPosition();
    return TRUE;
}

int CScrollBar::GetScrollLimit() { return barOf(this) ? barOf(this)->maximum() : 0; }
