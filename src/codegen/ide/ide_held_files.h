// CIDEHeldFiles: what the program knows of the files the IDE holds, and of
// the text its editors may hold that is not saved.
//
// Code::Blocks holds an editor for each file the user opened there (those
// its layout file names as open when it starts, and every one it has shown
// in front since: its main window's title names the editor in front,
// "*Echo.cpp [Echo] - Code::Blocks", marked while that editor holds unsaved
// text). It reads a file again only when it is made the active window and
// asks about the files that changed on disk; and its Save All writes only
// the editors that hold unsaved text. So a file on disk differs from what
// the IDE holds of it once another program (or the program itself) wrote
// it, until the IDE has been the active window and asked nothing more
// about it, or its question was answered, or the IDE saved it itself.
//
// A Save All is dangerous only for a file whose editor may hold unsaved
// text while the file changed on disk since the IDE saw it: the editor
// would be written over the change. Editors can hold unsaved text only
// once the IDE has been the active window since the last proven Save All
// (nothing else types into them). And text that came into an editor while
// the IDE was the active window without the user going there (it put
// itself in front, and the user's keys meant for another window went
// there) is never the program's to save: the file is named and left to the
// user until the IDE shows that editor without unsaved text.
//
// The desktop's record of the keyboard's place (IDesktop::focusSpansSince,
// userKeysSince, windowTitlesSince) tells when the IDE was active, why,
// and which of its editors was in front as the user's keys came.
#pragma once

#include "codegen/ide/codeblocks_configuration.h"
#include "codegen/ide/ide_question_owner.h"
#include "platform/cstring.h"
#include "platform/desktop/desktop.h"
#include "platform/types.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class CIDEHeldFiles {
public:
    using Stamps = std::map<std::string, FileStamp>;

    explicit CIDEHeldFiles(CIDEQuestionOwner& owner) : m_owner(owner) {}

    // The project's folder: its sources, and the units of its IDE project
    // wherever they lie. Everything known of an earlier folder is dropped,
    // and the files as they are now count as what the IDE holds.
    void watchFolder(const CString& folder);
    const CString& folder() const { return m_sFolder; }

    // The IDE process the program drives from now on (0: none). Its
    // editors are those its layout file names as open, and whatever is on
    // disk now is what it loaded; its editors hold nothing unsaved.
    void ideStarted(DWORD processId, DWORD now);
    DWORD ideProcess() const { return m_dwProcess; }
    // The program asked for the IDE at the user's request ("-> C++"): an
    // activation that follows it is the user's going there.
    void userAskedForIDE(DWORD now) { m_dwUserAskedAt = now; m_bUserAsked = true; }

    // The sources now: the folder's, the project's units elsewhere and any
    // other file the IDE is known to hold. How many differ from what the
    // IDE last saw.
    int sourcesNow(Stamps& now) const;
    // What the IDE last saw of each (loaded, re-read or saved).
    const Stamps& seen() const { return m_seen; }
    void markSeen(const std::string& path, const FileStamp& stamp) { m_seen[path] = stamp; }
    void markAllSeen(Stamps stamps) { m_seen = std::move(stamps); }
    // The sources as the last proven Save All left them.
    const Stamps& proven() const { return m_proven; }

    // The program's Save All was proven now: no editor holds unsaved text,
    // and what the IDE wrote is what it holds. before: the files as they
    // were as the save began, where only those the IDE wrote meanwhile are
    // its own; none: the IDE had looked at every file (it was made active
    // for the keys), and all it holds is what is on disk.
    void saveProven(DWORD now, const Stamps* before);
    // The program has sent a Save All of its own now: the IDE's
    // configuration file written next is the program's doing.
    void saveSent() { m_bProgramSaveSent = true; }
    // The file that the IDE writes as it handles a Save All (its
    // configuration file): a write of it while the user is at the IDE is
    // the user's Save All there, and the files it wrote then are the IDE's.
    void setSaveProofFile(const CString& path);

    // The sources on disk that changed by another hand: neither as the IDE
    // last saw them, nor as the last proven save left them, nor a standing
    // rewrite of the program's own.
    std::vector<std::string> foreignChanges() const;

    // One look, polled while the IDE is open: follows its main window's
    // titles (the editors it shows, its own saves), the user's keys into
    // its windows and its activations since the last look. The IDE's
    // look at its files, which comes with each activation, is counted
    // once the IDE has asked nothing more for userLookMs (usersQuestion:
    // a question of the user's shows now, and the look waits for its
    // answer); an activation that lasted less than that counts for none.
    void follow(DesktopWindow mainWindow, const CString& mainTitle, bool usersQuestion, DWORD now);
    DWORD m_dwUserLookMs = 1500;
    // Whether the IDE's look at its files that came with an activation is
    // still to settle, and when that activation began.
    bool lookUnderWay() const { return m_bVisiting; }
    DWORD lookBegan() const { return m_dwVisitAt; }
    // Whether a window of the IDE was the active one at any time since the tick.
    bool ideActiveSince(DWORD tick) const;
    // When the IDE's latest stretch of being the active window began (its
    // windows one after the other, a question over its main window
    // included), whether it lasts and when it ended (0 while it lasts); 0
    // when it never was.
    DWORD activationBegan(bool* lasts = nullptr, DWORD* ended = nullptr) const;
    // Whether a key of the user's (one that types) reached a window of the
    // IDE since the tick.
    bool userTypedAtIDESince(DWORD tick) const;
    // When the last proven Save All was (or the IDE's start).
    DWORD provenAt() const { return m_dwProvenAt; }
    // Whether the desktop tells where the keyboard was (else the stamps
    // and the title alone are known).
    static bool desktopRecordsFocus();

    // The editors that may hold text which came in while the IDE was the
    // active window without the user going there (its names, as its title
    // gave them), oldest first.
    std::vector<CString> textCameUnasked() const;
    // The files a Save All could write an editor over now: held by an
    // editor of the IDE, changed on disk since the IDE saw them, while the
    // editors may hold unsaved text.
    std::vector<std::string> savesAtRisk() const;
    // Whether every editor the IDE has shown is one of the known files (an
    // editor of a file elsewhere is one whose changes are not known).
    bool editorsKnown() const { return m_bEditorsKnown; }
    // Whether an editor of the IDE holds the file (as far as is known).
    bool holdsEditor(const std::string& path) const;

    // The editor that a Code::Blocks title names ("" when none) and
    // whether it marks it modified.
    static CString titleEditor(const CString& title, bool* modified = nullptr);
    // The real-time nanoseconds (file stamps' clock) of a tick.
    static long long fileClockOfTick(DWORD tick);

private:
    // The editors the IDE's layout names as open, and the files as they are
    // on disk now, taken for what the IDE holds (read and saved).
    void holdWhatIsOnDisk(DWORD now);
    // The paths of the known files with that name.
    std::vector<std::string> pathsNamed(const CString& name) const;
    void noteEditor(const CString& name);
    void followTitles(DesktopWindow mainWindow, const CString& mainTitle, DWORD now);
    void followKeys(DWORD now);
    void followUsersSaveAll(DWORD now);
    void followVisits(bool usersQuestion, DWORD now);
    bool userAskedAt(DWORD tick) const;
    // The first span of the IDE's stretch of being active that holds the
    // span at that index (spans oldest first); none when it is not the
    // IDE's.
    const DesktopFocusSpan* stretchStart(const std::vector<DesktopFocusSpan>& spans, size_t last) const;
    // Whether the IDE's stretch that the tick fell in began by the user's
    // doing.
    bool stretchWasUsers(const std::vector<DesktopFocusSpan>& spans, DWORD tick) const;

    CIDEQuestionOwner& m_owner;
    // Whether the IDE's project window has shown since its start (it has
    // read its files then).
    bool m_bLoaded = false;
    void projectLoaded(DWORD now);
    // When the IDE was taken on (file clock, its floor): a file changed
    // before then was on disk as it started.
    long long m_llStartedNs = 0;
    CString m_sFolder;
    DWORD m_dwProcess = 0;
    Stamps m_seen;
    Stamps m_proven;
    DWORD m_dwProvenAt = 0;
    // Files the IDE holds beyond the folder's and the project's (its layout
    // named them).
    std::set<std::string> m_extraFiles;
    std::set<std::string> m_editors;
    bool m_bEditorsKnown = true;
    DWORD m_dwUserAskedAt = 0;
    bool m_bUserAsked = false;
    // The looks: when the last one was, and from when the next reads the
    // user's keys.
    DWORD m_dwLookedAt = 0;
    bool m_bLooked = false;
    DWORD m_dwKeysFrom = 0;
    // The IDE as the looks saw it: the active window now, when it last
    // was, and when its present stretch began.
    bool m_bActiveNow = false;
    bool m_bActiveSighted = false;
    DWORD m_dwActiveSightedAt = 0;
    DWORD m_dwStretchSightedAt = 0;
    // The editor the title showed marked, and since when (file clock).
    CString m_sMarkedEditor;
    long long m_llMarkedSinceNs = 0;
    // Text that came in unasked: the editor's name and when.
    struct Unasked {
        CString editor;
        DWORD at = 0;
    };
    std::vector<Unasked> m_unasked;
    // The user's Save All at the IDE: the proof file's stamp last seen.
    CString m_sProofFile;
    FileStamp m_proofStamp;
    bool m_bProgramSaveSent = false;
    // The IDE's look at its files that came with an activation: when it
    // began, and the files as they were then.
    bool m_bVisiting = false;
    DWORD m_dwVisitAt = 0;
    Stamps m_visitStamps;
};
