// CIDEFileRewriter: the one way the program rewrites files that the external
// IDE may hold open (the plug-in's header and source, its DLL main file, the
// generated resource source and the IDE's project files).
//
// Before the first rewrite the IDE saves what its editors hold, and the save
// is proven (ICodeSyncIDELink::saveAll); a command that rewrites many files
// asks for that once, through one rewriter. Then each rewrite reads its
// files, lets an edit change their texts in memory and writes only the files
// whose text changed. A file that changed on disk between its read and its
// write (the IDE's save landing late) is read and edited again, so a write
// never replaces text that was not read; and a rewritten file gets a write
// time that the IDE takes for a change of the file, not for its own save, so
// that it offers to reload it (the program answers that question when it
// next activates the IDE). Files keep their line ends.
#pragma once

#include "codegen/source/code_sync_ide_link.h"
#include "codegen/source/text_changes.h"
#include "platform/cstring.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

// One file of a rewrite: as read, and as the edit leaves it.
struct RewriteFile {
    CString path;
    // False: there is no such file (its text is empty). A missing file is
    // written only when the edit sets bCreate.
    bool exists = false;
    // False: the file exists but could not be read (its text is empty); it
    // is not written unless the edit sets bReplace.
    bool readable = true;
    bool bCreate = false;
    // The edit replaces the whole text (a generated file, whose old text
    // does not matter): written even when it could not be read.
    bool bReplace = false;
    CString text;
    // Set by an edit that records where it changed the text: the lines
    // between those changes are written with the file's own bytes for them.
    std::optional<CTextChanges> changes;
};

enum class RewriteOutcome {
    Done,          // every file whose text changed was written; maybe none
    NotSaved,      // the IDE's save could not be proven: nothing was read or written
    Stopped,       // the edit stopped the rewrite (having said why)
    WriteFailed,   // a file could not be written: failedPath() and failure() say which and why
    KeptChanging,  // the files kept changing on disk while they were rewritten
};

class CIDEFileRewriter {
public:
    CIDEFileRewriter(ICodeSyncIDELink& ide, const CString& projectName);

    ICodeSyncIDELink& ide() { return m_ide; }
    const CString& projectName() const { return m_sProjectName; }

    // The IDE's Save All, proven. It is asked for once in the rewriter's
    // life: later calls give the first answer. False with the reason.
    bool proveSaved(CString& reason);
    // Whether the save was asked for and proven.
    bool isSaveProven() const { return m_save == Save::Proven; }

    // How often the files are read and edited again when one of them
    // changed on disk before it was written.
    static constexpr int kMostAttempts = 5;

    // Reads the files (a file that the IDE holds locked is tried again
    // readRetries times, 2.5 s apart), lets the edit change their texts and
    // writes, in the order given, each file whose text changed. All files
    // are read and edited before any is written. The edit answers false to
    // stop (after its own message); it may run more than once, each time
    // on texts read anew. The save is proven first when it was not yet.
    using Edit = std::function<bool(std::vector<RewriteFile>& files)>;
    RewriteOutcome rewrite(const std::vector<CString>& paths, int readRetries, const Edit& edit);

    // The files that this rewriter wrote, each named once, in the order of
    // their first write.
    const std::vector<CString>& writtenFiles() const { return m_written; }
    // What was written, for a message: "Written: <path>, <path>." or
    // "Nothing was written."
    CString writtenText() const;
    // After WriteFailed: the file and the reason.
    const CString& failedPath() const { return m_sFailedPath; }
    const CString& failure() const { return m_sFailure; }

private:
    enum class Save { NotAsked, Asking, Proven, NotProven };

    ICodeSyncIDELink& m_ide;
    CString m_sProjectName;
    Save m_save = Save::NotAsked;
    CString m_sNotSavedReason;
    std::vector<CString> m_written;
    CString m_sFailedPath;
    CString m_sFailure;
};

