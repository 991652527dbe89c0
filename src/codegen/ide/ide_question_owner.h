// CIDEQuestionOwner: whose a "Reload file?" of the IDE is.
//
// The IDE asks whether to reload a file it holds that changed on disk, and
// its "Yes" throws away whatever its editor holds that was not saved. The
// program answers only the questions about the files it rewrote itself,
// right after a proven save, and only while that write is fresh: the file is
// still as the program wrote it, and the write lies less than m_dwClaimMs
// back (later, keys the user typed into the IDE since would be reloaded
// away). Every other such question is the user's: a file another program
// changed (a pull, an editor), a rewrite that was changed again on disk, a
// question asked too late.
//
// Which file a question is about is read from its texts where the desktop
// gives them (the whole path they name: a longer path that holds it is
// another file); where they name none, a question is the program's only
// while none of the files the IDE holds was changed by another hand since
// the program last saw them, and no more questions are taken for the
// program's than it has fresh rewrites.
#pragma once

#include "codegen/ide/codeblocks_configuration.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <vector>

class CIDEQuestionOwner {
public:
    static constexpr DWORD kClaimMs = 5000;
    DWORD m_dwClaimMs = kClaimMs;

    // The program has just written this file, after the proven save of
    // savedAt (the IDE's editors held nothing unsaved then).
    void noteRewrite(const CString& path, DWORD now, DWORD savedAt = 0);
    // The fresh rewrites still unanswered: the files as the program left them.
    int pendingClaims(DWORD now) const;
    // Whether the file on disk is one of the program's fresh rewrites (its
    // stamp as the program's write left it).
    bool isOwnRewrite(const CString& path, const FileStamp& stamp, DWORD now) const;
    // Whether a reload question that shows these texts (none when they
    // cannot be read) is the program's to answer; foreignChange: a file the
    // IDE holds was changed by another hand since the program last saw it.
    bool isProgramsQuestion(const std::vector<CString>& texts, bool foreignChange, DWORD now) const;
    // The program answered such a question: the rewrite it named (else the
    // oldest fresh one) is answered.
    void questionAnswered(const std::vector<CString>& texts, DWORD now);
    // The program answered one with the IDE's "All": every rewrite still
    // standing is answered.
    void allAnswered();
    // The files of the fresh claims now.
    std::vector<CString> freshClaims(DWORD now) const;
    // The files of the claims still unanswered and as the program wrote
    // them, however long ago they were written.
    std::vector<CString> standingClaims() const;
    // The IDE has had no moment to ask yet (it looks when it next becomes
    // active: the user's visit): those of the claims given that are still
    // unanswered and as the program wrote them are held for that look. A
    // held claim stays fresh however long the look takes to come, as long
    // as the IDE shows no text typed into it since (editorModified).
    void hold(const std::vector<CString>& paths);
    // The IDE is made to look now: the held claims are let go, and count
    // from now as fresh rewrites.
    void release(DWORD now);
    // Whether the IDE's editor shows text typed since the proven save: its
    // question would reload that text away, so the held claims count only
    // by their time (from now, when the text has just shown) until it no
    // longer shows.
    void setEditorModified(bool modified, DWORD now);
    // The files of the held claims that still stand.
    std::vector<CString> heldClaims() const;
    // Whether the file on disk is one of the program's rewrites that the
    // IDE has not taken yet (unanswered, the file as the program wrote it),
    // however long ago it was written.
    bool isStandingRewrite(const CString& path, const FileStamp& stamp) const;
    // The standing rewrite of that file: when it was written and after
    // which proven save; false when there is none.
    bool standingRewrite(const CString& path, DWORD& writtenAt, DWORD& savedAt) const;
    // The rewrite of that file (the IDE took it: its question answered).
    void rewriteTaken(const CString& path);
    // The file that a "Reload file?" names in its texts ("File <path> is
    // modified outside the IDE..."); empty when none names one.
    static CString questionFile(const std::vector<CString>& texts);
    // Whether two paths name the same file (as written, or with links and
    // "." / ".." resolved).
    static bool sameFile(const CString& a, const CString& b);
    // Every claim ends (the IDE has had its moment to ask).
    void forget() { m_claims.clear(); }

private:
    struct Claim {
        CString path;
        FileStamp stamp;
        DWORD writtenAt = 0;
        DWORD savedAt = 0;
        bool answered = false;
        bool held = false;
    };
    // Unanswered, and the file still as the program wrote it.
    static bool isStanding(const Claim& claim);
    // Written within the claim window, or held while the editor shows no
    // typed text.
    bool isWithinClaim(const Claim& claim, DWORD now) const;
    // Standing, and within its claim.
    bool isFresh(const Claim& claim, DWORD now) const;
    // The fresh claim whose file the texts name; -1 when none.
    int namedClaim(const std::vector<CString>& texts, DWORD now) const;

    std::vector<Claim> m_claims;
    bool m_bEditorModified = false;
};
