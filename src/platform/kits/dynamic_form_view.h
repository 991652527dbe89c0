// cdxCDynamicFormView: a form view whose controls follow the view's size.
// A derived view registers its controls once (after the template built
// them); each registered control keeps its rectangle from registration and
// moves its edges by a share (0 to 100 percent) of how much the view grew
// or shrank since then. A view smaller than its form does not squeeze the
// controls below the form's size: it scrolls (CFormView). The position of the view's top-level window can be
// kept in the profile, section "WindowPositions", under a name.
#pragma once

#include "platform/kits/dynamic_anchors.h"
#include "platform/ui/form_view.h"

#include <vector>

class cdxCDynamicFormView : public CFormView {
    DECLARE_DYNAMIC(cdxCDynamicFormView)
public:
    // Directions the view may be resized in.
    enum Freedom { fdNone = 0, fdHoriz = 1, fdVert = 2, fdAll = fdHoriz | fdVert };
    // flSizeIcon: the view shows a size grip in its bottom right corner; flNoSizeIcon: none.
    enum Flags { flSizeIcon = 0x01, flNoSizeIcon = 0x02, flDefault = flSizeIcon };
    // How one edge pair follows the view.
    enum Mode { mdNone = 0, mdResize = 1, mdRepos = 2, mdRelative = 3 };

    cdxCDynamicFormView(UINT nIDTemplate, Freedom fd = fdAll, UINT nFlags = flDefault);
    explicit cdxCDynamicFormView(const DialogTemplate& dialogTemplate, Freedom fd = fdAll, UINT nFlags = flDefault);

    // Registers a child: its left, top, right and bottom edges move by these
    // percentages of the view's growth. FALSE when there is no such child.
    BOOL AddSzControl(UINT nID, BYTE leftPct, BYTE topPct, BYTE rightPct, BYTE bottomPct);
    BOOL AddSzControl(CWnd& ctrl, BYTE leftPct, BYTE topPct, BYTE rightPct, BYTE bottomPct);
    // The same by modes: mdNone keeps the edges, mdResize moves the far edge,
    // mdRepos moves both, mdRelative keeps the control's share of the view.
    BOOL AddSzControl(UINT nID, Mode modeX, Mode modeY);
    BOOL AddSzXControl(UINT nID, Mode modeX) { return AddSzControl(nID, modeX, mdNone); }
    BOOL AddSzYControl(UINT nID, Mode modeY) { return AddSzControl(nID, mdNone, modeY); }
    void RemoveSzControl(UINT nID);
    void RemoveAllSzControls() { m_controls.clear(); }
    int GetSzControlCount() const { return static_cast<int>(m_controls.size()); }
    // Lays the registered controls out for the view's current size.
    void Layout();

    Freedom GetFreedom() const { return m_Freedom; }
    UINT GetFlags() const { return m_nFlags; }
    // The size the view had when its controls were registered.
    CSize GetInitialSize() const { return m_szInitial; }

    // The top-level window's rectangle in the profile ("WindowPositions", name).
    BOOL StoreWindowPosition(LPCTSTR lpszProfile);
    BOOL RestoreWindowPosition(LPCTSTR lpszProfile);

protected:
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    void captureInitialSize();

    Freedom m_Freedom;
    UINT m_nFlags;
    CSize m_szInitial{0, 0};
    bool m_bHaveInitial = false;
    std::vector<velkari::kits::Anchor> m_controls;
};
