#include "codegen/ide/ide_menu_commands.h"

#include "platform/desktop/accessibility.h"
#include "platform/sync_clock.h"

void CIDEMenuCommands::pause(DWORD ms)
{
    if (m_pause)
        m_pause(ms);
    else
        Sleep(ms);
}

CString CIDEMenuCommands::busyReason() const
{
    CString seconds;
    seconds.Format("%u", static_cast<unsigned>((m_dwBusyIDEWaitMs + 999) / 1000));
    return "the IDE did not answer on the desktop's accessibility bus for " + seconds + " s (it is busy, or stopped)";
}

CString CIDEMenuCommands::itemName(const std::vector<CString>& path)
{
    CString item;
    for (const CString& step : path)
        item += (item.IsEmpty() ? "" : " > ") + step;
    return item;
}

bool CIDEMenuCommands::awaitAnswer(DWORD processId, CString& reason)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const CIDEAccessibleRoute::Reach reach = m_route.reach(processId);
        if (reach == CIDEAccessibleRoute::Reach::Answers)
            return true;
        if (reach == CIDEAccessibleRoute::Reach::None) {
            reason = "the IDE left the desktop's accessibility bus";
            return false;
        }
        if (GetTickCount() - start >= m_dwBusyIDEWaitMs) {
            reason = busyReason();
            return false;
        }
        pause(kPollMs);
    }
}

bool CIDEMenuCommands::run(DWORD processId, const std::vector<CString>& path, CString& reason)
{
    // A busy IDE takes its menu item once it answers again.
    if (!awaitAnswer(processId, reason))
        return false;
    // An IDE that went busy just as its item was to be clicked was not
    // asked: it is asked again while it does not answer (within the same
    // bound). One that was asked and is slow to answer does the click as
    // it wakes, and is not asked twice.
    const DWORD firstTry = GetTickCount();
    for (;;) {
        if (m_route.doMenuItem(processId, path))
            return true;
        if (!GetAccessibility().lastUnanswered())
            break;
        if (GetTickCount() - firstTry >= m_dwBusyIDEWaitMs) {
            reason = busyReason();
            return false;
        }
        pause(kPollMs);
    }
    reason = "the IDE did not take its menu item \"" + itemName(path) + "\"";
    return false;
}
