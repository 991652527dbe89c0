// The state the command-update route gives a command (menu item or tool-bar
// button): enabled and checked, as the menus would show it, whether or not
// the command has an item in the menus.
#pragma once

#include "platform/ui/cmd_target.h"

namespace velkari::test {

struct CommandState {
    bool enabled = true;
    bool checked = false;
};

class ProbeCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override
    {
        CCmdUI::Enable(bOn);
        state.enabled = bOn != FALSE;
    }
    void SetCheck(int nCheck = 1) override { state.checked = nCheck == 1; }
    CommandState state;
};

// Updates the command through the target's route; a command nothing handles is disabled.
inline CommandState commandState(CCmdTarget* pTarget, UINT nID)
{
    ProbeCmdUI ui;
    ui.m_nID = nID;
    ui.DoUpdate(pTarget, TRUE);
    return ui.state;
}

}  // namespace velkari::test
