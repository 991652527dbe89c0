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
    return m_bActed && GetTickCount() - m_dwActedAt < kOwnActionFocusMs &&
           !CIDEActivationGate::userInputSince(m_dwActedAt);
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
