#include "codegen/ide/ide_save_proof.h"

#include "codegen/ide/build_output_watch.h"
#include "codegen/ide/ide_held_files.h"

#include <algorithm>

std::vector<long long> CIDESaveProof::sourceTimes() const
{
    std::vector<long long> times;
    if (!m_sFolder.IsEmpty())
        CBuildOutputWatch::forEachSourceTime(m_sFolder, [&](std::filesystem::file_time_type time) {
            times.push_back(time.time_since_epoch().count());
        });
    std::sort(times.begin(), times.end());
    return times;
}

void CIDESaveProof::begin(const CString& proofFile, bool byFile, DWORD floorMs, const CString& folder, DWORD now)
{
    m_sProofFile = proofFile;
    m_bByFile = byFile;
    m_dwFloorMs = byFile ? 0 : floorMs;
    m_sFolder = folder;
    m_before = fileStampOf(proofFile);
    m_times = sourceTimes();
    m_dwSent = m_dwSettled = now;
    m_bHandled = !byFile;
    m_nSends = 1;
}

void CIDESaveProof::sent(DWORD now) { m_dwSent = m_dwSettled = now; }

void CIDESaveProof::sendingAgain(DWORD now)
{
    // A save of the first Save All that lands late proves it all the same.
    if (!m_bHandled)
        m_before = fileStampOf(m_sProofFile);
    m_dwSent = m_dwSettled = now;
    ++m_nSends;
}

CIDESaveProof::State CIDESaveProof::poll(const CString& mainTitle, bool mayResend, DWORD now)
{
    const bool written = m_bByFile && !(fileStampOf(m_sProofFile) == m_before);
    if (!m_bHandled && mayResend && m_nSends < kMostSends && now - m_dwSent >= m_dwResendMs &&
        now - m_dwSent < m_dwConfirmMs && !written)
        return State::SendAgain;
    std::vector<long long> times = sourceTimes();
    if (times != m_times) {
        m_times.swap(times);
        m_dwSettled = now;
    }
    if (!m_bHandled && written) {
        m_bHandled = true;
        m_dwSettled = now;
    }
    bool modified = false;
    CIDEHeldFiles::titleEditor(mainTitle, &modified);
    if (m_bHandled && !modified && now - m_dwSent >= m_dwFloorMs && now - m_dwSettled >= kSettleMs)
        return State::Proven;
    if (now - m_dwSent >= m_dwConfirmMs)
        return !m_bHandled ? State::NotHandled : (modified ? State::StillModified : State::StillWriting);
    return State::Waiting;
}

CString CIDESaveProof::reason(State state, const CString& mainTitle) const
{
    CString seconds;
    seconds.Format("%u", static_cast<unsigned>(m_dwConfirmMs / 1000));
    switch (state) {
    case State::NotHandled:
        return "the IDE did not handle Save All within " + seconds + " s: it wrote no new " + m_sProofFile +
               " (the keys did not reach it, or it is busy or asks something)";
    case State::StillModified:
        return "the IDE still shows \"" + mainTitle + "\" as modified " + seconds + " s after Save All";
    case State::StillWriting:
        return "the project's files were still being written " + seconds + " s after Save All";
    case State::Waiting:
    case State::SendAgain:
    case State::Proven:
        break;
    }
    return CString();
}
