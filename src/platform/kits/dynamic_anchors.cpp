#include "platform/kits/dynamic_anchors.h"

#include "platform/ui/wnd.h"

#include <algorithm>

namespace velkari::kits {

void anchorShares(int mode, int a, int b, int extent, BYTE& first, BYTE& second)
{
    switch (mode) {
    case kAnchorResize:
        first = 0;
        second = 100;
        break;
    case kAnchorRepos:
        first = second = 100;
        break;
    case kAnchorRelative:
        first = static_cast<BYTE>(extent > 0 ? std::clamp(a * 100 / extent, 0, 100) : 0);
        second = static_cast<BYTE>(extent > 0 ? std::clamp(b * 100 / extent, 0, 100) : 0);
        break;
    case kAnchorNone:
    default:
        first = second = 0;
        break;
    }
}

bool anchorSharesOf(CWnd* pParent, UINT nID, int modeX, int modeY, BYTE (&pct)[4])
{
    CWnd* ctrl = pParent ? pParent->GetDlgItem(static_cast<int>(nID)) : nullptr;
    if (!ctrl)
        return false;
    CRect r, rc;
    ctrl->GetWindowRect(&r);
    pParent->ScreenToClient(&r);
    pParent->GetClientRect(&rc);
    anchorShares(modeX, r.left, r.right, rc.Width(), pct[0], pct[2]);
    anchorShares(modeY, r.top, r.bottom, rc.Height(), pct[1], pct[3]);
    return true;
}

CRect anchoredRect(const Anchor& e, int dx, int dy)
{
    CRect r(e.initial.left + dx * e.pct[0] / 100, e.initial.top + dy * e.pct[1] / 100,
            e.initial.right + dx * e.pct[2] / 100, e.initial.bottom + dy * e.pct[3] / 100);
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

Anchor lateAnchor(UINT id, CRect r, BYTE leftPct, BYTE topPct, BYTE rightPct, BYTE bottomPct, int dx, int dy)
{
    leftPct = std::min<BYTE>(leftPct, 100);
    topPct = std::min<BYTE>(topPct, 100);
    rightPct = std::min<BYTE>(rightPct, 100);
    bottomPct = std::min<BYTE>(bottomPct, 100);
    r.left -= dx * leftPct / 100;
    r.right -= dx * rightPct / 100;
    r.top -= dy * topPct / 100;
    r.bottom -= dy * bottomPct / 100;
    return Anchor{id, r, {leftPct, topPct, rightPct, bottomPct}};
}

void putAnchor(std::vector<Anchor>& anchors, const Anchor& anchor)
{
    anchors.erase(std::remove_if(anchors.begin(), anchors.end(), [&](const Anchor& e) { return e.id == anchor.id; }),
                  anchors.end());
    anchors.push_back(anchor);
}

}  // namespace velkari::kits
