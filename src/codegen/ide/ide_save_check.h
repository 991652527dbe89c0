// CIDESaveCheck: whether a key that makes the IDE save may go now.
//
// Code::Blocks saves every modified editor on Save All and on its build key,
// and it looks for files changed on disk only a moment after it is made
// active: a key that reaches it before that look saves its editor over a
// file another program changed (a pull, another editor), without a
// question, and the other program's text is gone from disk and editor.
//
// So before such a key, each source the IDE holds is compared with what the
// IDE last loaded or saved as the program knows it: the sources as the IDE
// last saw them, as the last proven save left them, and the program's own
// fresh rewrites (CIDEQuestionOwner). A source changed by another hand has
// the IDE look first: it is made active, and the look is over when the IDE
// asks about the file, or has been idle for a while after its activation
// (it has handled the activation and found nothing to ask: the change was
// its own save, the user's Ctrl+S in it, or one the user has answered
// already). A question then is the user's, as its "Yes" discards what the
// editor holds unsaved: it is left to the user and no key goes. No question
// means the IDE holds the file as it is: its stamps count as seen, and the
// key goes. An IDE that shows neither within the bound is not known to have
// looked: no key goes either.
#pragma once

#include "codegen/ide/codeblocks_configuration.h"
#include "codegen/ide/ide_question_owner.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CIDESaveCheck {
public:
    using Stamps = std::map<std::string, FileStamp>;

    // The sources on disk (now) that another hand changed: each neither as
    // the IDE last saw it (seen), nor as the last proven save left it
    // (proven), nor a fresh rewrite of the program's. A file in neither
    // look is new: no editor of the IDE holds it.
    static std::vector<std::string> changedByAnotherHand(const Stamps& now, const Stamps& seen, const Stamps& proven,
                                                         const CIDEQuestionOwner& owner, DWORD tick);

    enum class Verdict {
        Looking,        // the IDE has neither asked nor shown that it looked
        Looked,         // idle after its activation, with nothing asked
        UsersQuestion,  // it asks about a file: the question is the user's
        NotSeen,        // neither within m_dwLookMs
    };
    // The look begins: the IDE process (0: not known) was made active for
    // the files changed by another hand.
    void begin(const std::vector<std::string>& changed, DWORD processId, DWORD nowMs);
    // One poll of the look, never waiting: whether a question of the user's
    // shows now.
    Verdict poll(bool usersQuestionShown, DWORD nowMs);
    const std::vector<std::string>& changed() const { return m_changed; }

    // Idle: at most kIdleCpuMs of processor time in kQuietMs (a blinking
    // caret costs a little), and at no poll of them running or waiting for
    // a processor. An IDE whose time cannot be read has looked
    // once m_dwUnseenLookMs have passed (its work cannot be seen).
    static constexpr DWORD kQuietMs = 400;
    static constexpr unsigned long long kIdleCpuMs = 20;
    DWORD m_dwLookMs = 10000;
    DWORD m_dwUnseenLookMs = 500;
    // Reads a process's processor time (the system's unless a test gives
    // its own).
    using CpuReader = std::function<bool(DWORD processId, unsigned long long& ms)>;
    void setCpuReader(CpuReader reader) { m_reader = std::move(reader); }
    // Tells whether a process runs or waits for a processor now (the
    // system's unless a test gives its own): an IDE starved by a loaded
    // machine uses no processor time but has not handled its activation yet.
    using RunnableReader = std::function<bool(DWORD processId)>;
    void setRunnableReader(RunnableReader reader) { m_runnable = std::move(reader); }

    // Why no key went, for a verdict other than Looked; what names the
    // project or the key.
    CString reason(Verdict verdict, const CString& what) const;
    // Why what (Save All, the build key) did not go while the IDE asks
    // "Reload file?" about a file whose answer is the user's (the files,
    // when known).
    static CString usersQuestionReason(const std::vector<std::string>& files, const CString& what);
    // Why what did not go to an IDE driven through its menus: the files
    // changed on disk since it read them, and its editors may hold text
    // typed since its last save. The user goes to the IDE, which asks about
    // them there (or asks nothing: it saved them itself).
    static CString notReReadReason(const std::vector<std::string>& changed, const CString& what);
    // Why what did not go: keys typed while the IDE had come to the front
    // without the user going there went into these editors, and that text
    // is the user's to keep or drop.
    static CString unaskedTextReason(const std::vector<CString>& editors, const CString& what);

private:
    bool readCpu(unsigned long long& ms) const;
    bool runnable() const;
    CpuReader m_reader;
    RunnableReader m_runnable;
    std::vector<std::string> m_changed;
    DWORD m_process = 0;
    DWORD m_begun = 0;
    DWORD m_quietSince = 0;
    unsigned long long m_cpuAtQuietStart = 0;
    bool m_bCpuKnown = false;
};
