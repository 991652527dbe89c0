// cdxCDynamicDialog: a dialog whose controls follow its size, as the
// resizing form view's do (dynamic_anchors.h). The controls are registered
// after the template built them (in OnInitDialog); each moves its edges by
// a share of how much the dialog's client area grew or shrank since then.
#pragma once

#include "platform/kits/dynamic_anchors.h"
#include "platform/ui/dialog.h"

#include <vector>

class cdxCDynamicDialog : public CDialog {
    DECLARE_DYNAMIC(cdxCDynamicDialog)
public:
    enum Mode { mdNone = 0, mdResize = 1, mdRepos = 2, mdRelative = 3 };

    explicit cdxCDynamicDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    BOOL AddSzControl(UINT nID, BYTE leftPct, BYTE topPct, BYTE rightPct, BYTE bottomPct);
    BOOL AddSzControl(UINT nID, Mode modeX, Mode modeY);
    void RemoveAllSzControls() { m_controls.clear(); }
    int GetSzControlCount() const { return static_cast<int>(m_controls.size()); }
    // Lays the registered controls out for the dialog's current size.
    void Layout();
    CSize GetInitialSize() const { return m_szInitial; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void captureInitialSize();
    CSize m_szInitial{0, 0};
    bool m_bHaveInitial = false;
    std::vector<velkari::kits::Anchor> m_controls;
};
