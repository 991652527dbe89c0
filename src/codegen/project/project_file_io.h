// How the code services read and write the files of a plug-in project: a
// file is read whole only when it exists (reading never makes one, and a
// file that cannot be read is never written back), and written whole
// through a temporary file.
#pragma once

#include "codegen/source/text_changes.h"
#include "platform/cstring.h"

#include <vector>

// The read retries of a file that the IDE may hold (2.5 s apart).
inline constexpr int kProjectFileReadRetries = 5;

// True with the whole text when the file exists and could be read; false
// (text empty) when it is missing, is a folder or stays unreadable.
bool readExistingFile(const CString& path, CString& text);

// True when the file exists and holds the text (written or already so):
// a file the program makes, every line ended in CR LF.
bool writeProjectFile(const CString& path, const CString& text);
// The same for a rewrite of a file that is there already (a user's source
// or header, a file that the IDE also writes, such as its project): the
// lines keep the line ends the file has (Code::Blocks writes line feeds),
// and inserted or changed lines take the line end that most of the file's
// lines have (see TextLineEnds). The changes, when given, are those the
// edit made to the text as read: every line between them keeps its own
// bytes.
bool writeKeepingLineEnds(const CString& path, const CString& text, const CTextChanges* pChanges = nullptr);

// Reads the file, lets the edit change the text and writes it back, keeping
// its line ends, when the text changed. False when the file is missing or
// unreadable or the write fails; the edit's own answer otherwise.
template <class Edit>
bool editExistingFile(const CString& path, Edit&& edit)
{
    CString text;
    if (!readExistingFile(path, text))
        return false;
    const CString before = text;
    const bool bResult = edit(text);
    if (text != before && !writeKeepingLineEnds(path, text))
        return false;
    return bResult;
}

// folder + separator + name.
CString projectFilePath(const CString& folder, const CString& name);

// Copies a file beside a project; with bKeepExisting a file already at the
// destination is kept (and counts as done). False when the copy failed.
bool copyProjectFile(const CString& from, const CString& to, bool bKeepExisting);

// While one lives, every file of a project that exists but could not be
// read, that could not be written, or that could not be copied is noted in
// it (the innermost one of the thread), so that a command that runs many
// edits can tell the user afterwards which of them failed. A missing file
// that an edit passes over is no failure.
class ScopedProjectFileFailures {
public:
    ScopedProjectFileFailures();
    ~ScopedProjectFileFailures();
    ScopedProjectFileFailures(const ScopedProjectFileFailures&) = delete;
    ScopedProjectFileFailures& operator=(const ScopedProjectFileFailures&) = delete;

    // One line per failure: "could not be read: <path>" and the like.
    const std::vector<CString>& failures() const { return m_failures; }
    bool empty() const { return m_failures.empty(); }
    // Adds a line of the caller's own (a step that failed).
    void add(const CString& line) { m_failures.push_back(line); }
    // Notes a line in the innermost living log; nothing without one.
    static void note(const CString& line);
    // Whether the innermost living log holds a line (false without one).
    static bool anyNoted();

private:
    ScopedProjectFileFailures* m_pOuter;
    std::vector<CString> m_failures;
};
