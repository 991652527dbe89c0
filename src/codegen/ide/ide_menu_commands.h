// CIDEMenuCommands: the IDE's commands done through its menu items on the
// desktop's accessibility bus (CIDEAccessibleRoute): "File" > "Save
// everything", "Build" > "Build" and the rest, each through its item's
// "click". Nothing of the IDE is made active for them.
//
// An IDE that does not answer on the bus for a moment (busy, or stopped
// for a while) is waited for, boundedly, with the program's window
// answering meanwhile; it is never driven by keys instead. An item that
// the IDE was asked to do and did not answer in time counts as done (it
// does it as it wakes), so nothing is clicked twice; one it was not asked
// (it went busy just before) is asked again within the same bound.
#pragma once

#include "codegen/ide/ide_accessible_route.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>
#include <vector>

class CIDEMenuCommands {
public:
    explicit CIDEMenuCommands(CIDEAccessibleRoute& route) : m_route(route) {}

    // How the waits pass their time (the window's events run meanwhile);
    // without one the thread sleeps.
    void setPause(std::function<void(DWORD)> pause) { m_pause = std::move(pause); }
    // The most a command waits for an IDE that does not answer on the bus.
    DWORD m_dwBusyIDEWaitMs = 10000;
    static constexpr DWORD kPollMs = 50;

    // Waits until the IDE process answers on the bus; false with the
    // reason when it did not within the bound, or left the bus.
    bool awaitAnswer(DWORD processId, CString& reason);
    // Does the menu item at the path ("Build" > "Build"); false with the
    // reason when the IDE did not answer, has no such item or refused it.
    bool run(DWORD processId, const std::vector<CString>& path, CString& reason);
    // Why a command did not go to an IDE that did not answer on the bus.
    CString busyReason() const;
    // "Build > Build".
    static CString itemName(const std::vector<CString>& path);

private:
    void pause(DWORD ms);
    CIDEAccessibleRoute& m_route;
    std::function<void(DWORD)> m_pause;
};
