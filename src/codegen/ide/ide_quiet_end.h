// CIDEQuietEnd: when a watch that lasts while the IDE works on after the
// program's command may end. The IDE's work after a command (the end of its
// build, the files it parses again) takes as long as the machine makes it
// take, and the IDE asks for the front when it is done: so the watch ends
// once the IDE is idle after it, not after a fixed time. Idle: its process
// has used next to no processor time for a quiet span; the end comes no
// sooner than the earliest end given. An IDE whose process time cannot be
// read ends at that earliest end; one that never goes idle, at the bound.
#pragma once

#include "platform/types.h"

#include <functional>

class CIDEQuietEnd {
public:
    // Reads a process's processor time so far (false when it cannot).
    using CpuReader = std::function<bool(DWORD processId, unsigned long long& ms)>;

    // An IDE is idle after this long with at most kIdleCpuMs of processor
    // time (a blinking caret costs a little).
    static constexpr DWORD kQuietMs = 1500;
    static constexpr unsigned long long kIdleCpuMs = 30;
    // The most a watch goes on after its earliest end.
    static constexpr DWORD kMostMs = 120000;

    // From nowMs on: not over before nowMs + earliestMs, then over once the
    // process (0: not known) has been idle, or kMostMs after that.
    void start(DWORD processId, DWORD nowMs, DWORD earliestMs);
    bool isStarted() const { return m_bStarted; }
    void stop() { m_bStarted = false; }
    bool over(DWORD nowMs);

    // The reader in use (the system's unless a test gives its own).
    void setCpuReader(CpuReader reader) { m_reader = std::move(reader); }

private:
    bool readCpu(unsigned long long& ms) const;
    CpuReader m_reader;
    bool m_bStarted = false;
    DWORD m_process = 0;
    DWORD m_earliest = 0;
    DWORD m_quietSince = 0;
    unsigned long long m_cpuAtQuietStart = 0;
    bool m_bCpuKnown = false;
};
