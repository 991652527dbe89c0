// The anchoring the resizing kit's windows share: each registered child
// keeps its rectangle from registration and moves its four edges by a share
// (0 to 100 percent) of how much its window grew or shrank since then.
#pragma once

#include "platform/types.h"

class CWnd;

#include <vector>

namespace velkari::kits {

// How one edge pair follows the window: keep, move the far edge, move both,
// keep the control's share of the window's extent.
enum AnchorMode { kAnchorNone = 0, kAnchorResize = 1, kAnchorRepos = 2, kAnchorRelative = 3 };

struct Anchor {
    UINT id;
    CRect initial;
    BYTE pct[4];  // left, top, right, bottom
};

// The two shares of an edge pair for a mode; a and b are the control's near
// and far edges, extent the window's (used by kAnchorRelative only).
void anchorShares(int mode, int a, int b, int extent, BYTE& first, BYTE& second);
// The four shares of a child for its modes across and down (its place and
// the parent's client extent decide kAnchorRelative); false without the child.
bool anchorSharesOf(CWnd* pParent, UINT nID, int modeX, int modeY, BYTE (&pct)[4]);
// The control's rectangle when its window grew by dx, dy.
CRect anchoredRect(const Anchor& anchor, int dx, int dy);
// The anchor of a control registered late, after the window grew by dx, dy:
// the rectangle taken back to the initial size's frame.
Anchor lateAnchor(UINT id, CRect now, BYTE leftPct, BYTE topPct, BYTE rightPct, BYTE bottomPct, int dx, int dy);
// Replaces the anchor of the same id.
void putAnchor(std::vector<Anchor>& anchors, const Anchor& anchor);

}  // namespace velkari::kits
