#include "codegen/ide/ide_focus_owner.h"

#include "codegen/ide/ide_activation_gate.h"
#include "platform/sync_clock.h"

void CIDEFocusOwner::programActed()
{
    m_dwActedAt = GetTickCount();
    m_bActed = true;
    m_bUserAtIDE = false;
}

bool CIDEFocusOwner::followsProgramsAction() const
{
    // Only a click tells that the user went to the IDE: keys typed since
    // are typed where the user was (into the IDE, if the program's action
    // put it in front), and go on being typed at the program once the
    // focus is handed back.
    return m_bActed && GetTickCount() - m_dwActedAt < kOwnActionFocusMs &&
           !CIDEActivationGate::userClickSince(m_dwActedAt);
}

bool CIDEFocusOwner::mayTakeBack(bool ideHoldsFocus, bool requestPending)
{
    if (!ideHoldsFocus) {
        // The user (or the program) is elsewhere again.
        m_bUserAtIDE = false;
        return false;
    }
    if (m_bUserAtIDE)
        return false;
    if (requestPending || followsProgramsAction())
        return true;
    m_bUserAtIDE = true;
    return false;
}
