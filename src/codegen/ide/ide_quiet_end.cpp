#include "codegen/ide/ide_quiet_end.h"

#include "platform/process.h"

bool CIDEQuietEnd::readCpu(unsigned long long& ms) const
{
    if (m_process == 0)
        return false;
    return m_reader ? m_reader(m_process, ms) : GetProcessCpuTimeMs(m_process, ms);
}

void CIDEQuietEnd::start(DWORD processId, DWORD nowMs, DWORD earliestMs)
{
    m_bStarted = true;
    m_process = processId;
    m_earliest = nowMs + earliestMs;
    m_quietSince = nowMs;
    m_bCpuKnown = readCpu(m_cpuAtQuietStart);
}

bool CIDEQuietEnd::over(DWORD nowMs)
{
    if (!m_bStarted)
        return true;
    const bool pastEarliest = static_cast<int>(nowMs - m_earliest) >= 0;
    unsigned long long cpu = 0;
    if (!m_bCpuKnown || !readCpu(cpu)) {
        // Nothing can be seen of its work (or the process has ended).
        m_bCpuKnown = false;
        return pastEarliest;
    }
    if (pastEarliest && nowMs - m_earliest >= kMostMs)
        return true;
    if (cpu - m_cpuAtQuietStart > kIdleCpuMs) {
        // Busy: a new quiet span begins.
        m_cpuAtQuietStart = cpu;
        m_quietSince = nowMs;
        return false;
    }
    return pastEarliest && nowMs - m_quietSince >= kQuietMs;
}
