// CIDEBusQuestions: the questions the IDE asks in windows of its own, as
// its accessibility bus shows them (CIDEAccessibleRoute), and whose each is.
//
// Code::Blocks asks "Reload file?" about each file it holds that changed on
// disk as it becomes the active window (the user goes there); its label
// names the file's whole path, and its "Yes" replaces what the editor holds
// with the file on disk, unsaved text included. The program answers only a
// question about one of its own rewrites (CIDEQuestionOwner) that the IDE
// has not taken yet, the file still as the program wrote it, and only where
// no text can have come into the IDE since the program's proven save
// before that rewrite: the IDE was not the active window from that save
// until the activation that brought the question, and none of the user's
// keys has reached the IDE since that activation began (a question the user
// has typed at is the user's). Its "All" reloads every changed file the IDE
// holds: it is clicked only where every one of them is such a rewrite and
// every editor of the IDE is of a known file. Every other question is the
// user's: it is left where it is, said once, and once it has gone the IDE
// holds its file as the user chose.
//
// Quitting, the IDE asks whether to save its changed layout: "No" keeps the
// user's saved layout, and the IDE quits.
#pragma once

#include "codegen/ide/ide_accessible_route.h"
#include "codegen/ide/ide_held_files.h"
#include "codegen/ide/ide_question_owner.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

class CIDEBusQuestions {
public:
    CIDEBusQuestions(CIDEAccessibleRoute& route, CIDEQuestionOwner& owner, CIDEHeldFiles& files)
        : m_route(route), m_owner(owner), m_files(files)
    {
    }

    // One look at the IDE process's questions: the program's own are
    // answered (their number returned); usersReload: a "Reload file?" of the
    // user's shows (a command done under it could save over its file);
    // anyReload: any "Reload file?" shows. mainTitle: the IDE's title now.
    struct Look {
        int answered = 0;
        bool usersReload = false;
        bool anyReload = false;
    };
    Look look(DWORD processId, const CString& mainTitle, bool quitting);

    // What the user is to hear of questions about the program's own
    // rewrites that were left to the user since the last call: one text
    // each, for the status window.
    std::vector<CString> takeNotices() { return std::exchange(m_notices, {}); }
    // The files of the questions left to the user that still show.
    std::vector<std::string> filesAskedOfUser() const;
    void forget()
    {
        m_askedOfUser.clear();
        m_told.clear();
        m_notices.clear();
    }

    static constexpr const char* kReloadFileTitle = "Reload file?";
    static constexpr const char* kLayoutChangedTitle = "Layout changed";

private:
    // Whether the question about the file is the program's to answer;
    // otherwise why not (empty: it is about no rewrite of the program's).
    bool isProgramsToAnswer(const CString& file, const CString& mainTitle, CString& whyNot) const;
    // Whether "All" may answer it: every changed file the IDE holds is a
    // rewrite of the program's that it may answer.
    bool mayAnswerAll(const CString& mainTitle) const;
    void leaveToUser(const CIDEAccessibleRoute::Question& question, const CString& file, const CString& whyNot);

    CIDEAccessibleRoute& m_route;
    CIDEQuestionOwner& m_owner;
    CIDEHeldFiles& m_files;
    // The questions left to the user: their file, and the file as it was.
    std::map<std::string, std::pair<AccessibleElement, FileStamp>> m_askedOfUser;
    std::set<AccessibleElement> m_told;
    std::vector<CString> m_notices;
};
