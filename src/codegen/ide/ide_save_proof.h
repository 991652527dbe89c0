// CIDESaveProof: the proof that the IDE handled a Save All.
//
// Code::Blocks writes its configuration file first whenever it handles Save
// All, then saves every editor that holds unsaved text (also those behind
// other tabs, which its title does not mark): that file written anew after
// the Save All, the IDE's title no longer marking its editor in front as
// modified, and the project's sources no longer changing prove the save.
// Kinds that give no such file are given their title and a floor of time
// instead. A Save All that shows no proof for a while without a question in
// sight was dropped (it came while the IDE finished something): it is sent
// again, kMostSends times in all at most.
//
// The proof is polled, never waits: the caller sends the keys or clicks
// and passes the time.
#pragma once

#include "codegen/ide/codeblocks_configuration.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <vector>

class CIDESaveProof {
public:
    enum class State {
        Waiting,        // no proof yet
        SendAgain,      // no proof and nothing in sight: the Save All was dropped
        Proven,         // the IDE has saved
        NotHandled,     // it never wrote its file within the bound
        StillModified,  // its title still marks its editor modified
        StillWriting,   // the sources kept changing
    };
    static constexpr int kMostSends = 3;
    static constexpr DWORD kSettleMs = 300;
    DWORD m_dwConfirmMs = 8000;
    DWORD m_dwResendMs = 2000;

    // The first Save All is about to go. proofFile: the file the IDE writes
    // as it handles it (empty for a kind that writes none: floorMs of time
    // stand for it); folder: the project's folder, whose sources must
    // settle.
    void begin(const CString& proofFile, bool byFile, DWORD floorMs, const CString& folder, DWORD now);
    // It has gone (its keys played, its menu item done): the bounds count
    // from now.
    void sent(DWORD now);
    // Another Save All is about to go (its proof counts from its sending).
    void sendingAgain(DWORD now);
    int sends() const { return m_nSends; }
    // One look: mainTitle is the IDE's title now; mayResend: nothing in
    // sight explains the wait (no question of the IDE shows).
    State poll(const CString& mainTitle, bool mayResend, DWORD now);
    // Why the save is not proven, for a failed state.
    CString reason(State state, const CString& mainTitle) const;

private:
    std::vector<long long> sourceTimes() const;
    CString m_sProofFile;
    CString m_sFolder;
    bool m_bByFile = false;
    DWORD m_dwFloorMs = 0;
    FileStamp m_before;
    std::vector<long long> m_times;
    DWORD m_dwSent = 0;
    DWORD m_dwSettled = 0;
    bool m_bHandled = false;
    int m_nSends = 0;
};
