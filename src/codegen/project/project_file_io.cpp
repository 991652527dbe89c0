#include "codegen/project/project_file_io.h"

#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/path.h"

namespace {

thread_local ScopedProjectFileFailures* t_pFailures = nullptr;

}  // namespace

ScopedProjectFileFailures::ScopedProjectFileFailures() : m_pOuter(t_pFailures) { t_pFailures = this; }

ScopedProjectFileFailures::~ScopedProjectFileFailures() { t_pFailures = m_pOuter; }

void ScopedProjectFileFailures::note(const CString& line)
{
    if (t_pFailures)
        t_pFailures->add(line);
}

bool ScopedProjectFileFailures::anyNoted() { return t_pFailures && !t_pFailures->empty(); }

bool readExistingFile(const CString& path, CString& text)
{
    text.Empty();
    // A folder is no file: it is not read (nor waited for).
    const DWORD attributes = GetFileAttributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    if (readTextFile(path, text, true, kProjectFileReadRetries))
        return true;
    ScopedProjectFileFailures::note("could not be read: " + path);
    return false;
}

bool writeProjectFile(const CString& path, const CString& text)
{
    if (writeTextFile(path, text))
        return true;
    ScopedProjectFileFailures::note("could not be written: " + path);
    return false;
}

bool writeKeepingLineEnds(const CString& path, const CString& text, const CTextChanges* pChanges)
{
    if (writeTextFile(path, text, nullptr, TextLineEnds::asTheFileHas, pChanges ? &pChanges->changes() : nullptr))
        return true;
    ScopedProjectFileFailures::note("could not be written: " + path);
    return false;
}

bool copyProjectFile(const CString& from, const CString& to, bool bKeepExisting)
{
    if (bKeepExisting && fileExists(to))
        return true;
    if (CopyFile(from, to, bKeepExisting ? TRUE : FALSE))
        return true;
    ScopedProjectFileFailures::note("could not be copied: " + from);
    return false;
}

CString projectFilePath(const CString& folder, const CString& name) { return joinPath(folder, name); }
