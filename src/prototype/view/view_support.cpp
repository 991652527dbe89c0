#include "prototype/view/view_support.h"

#include "platform/ui/wnd.h"

#include <algorithm>
#include <cmath>

void forceForegroundWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd))
        return;
    ::SetForegroundWindow(hWnd);
}

bool normalizeByPeak(double* values, unsigned count)
{
    double peak = 0.0;
    for (unsigned i = 0; i < count; ++i)
        peak = std::max(peak, std::fabs(values[i]));
    if (peak > 0.0)
        for (unsigned i = 0; i < count; ++i)
            values[i] /= peak;
    return true;
}
