#include "platform/ui/prompt_placement.h"

#include <algorithm>

namespace {

// The start of a length centred on another, moved inside the work area's
// span (to its start when it is longer than the span).
int centredInside(int around, int aroundLength, int length, int span, int spanLength)
{
    const int start = around + (aroundLength - length) / 2;
    return std::max(span, std::min(start, span + spanLength - length));
}

}  // namespace

QRect velkari::ui::promptClientRect(const QRect& around, const QMargins& frame, const QSize& clientSize,
                                    const QRect& work)
{
    const QSize outer = clientSize.grownBy(frame);
    const int x = centredInside(around.left(), around.width(), outer.width(), work.left(), work.width());
    const int y = centredInside(around.top(), around.height(), outer.height(), work.top(), work.height());
    return QRect(QPoint(x + frame.left(), y + frame.top()), clientSize);
}
