// How the code services read and write the files of a plug-in project: a
// file is read whole only when it exists (reading never makes one, and a
// file that cannot be read is never written back), and written whole
// through a temporary file.
#pragma once

#include "platform/cstring.h"

// The read retries of a file that the IDE may hold (2.5 s apart).
inline constexpr int kProjectFileReadRetries = 5;

// True with the whole text when the file exists and could be read; false
// (text empty) when it is missing, is a folder or stays unreadable.
bool readExistingFile(const CString& path, CString& text);

// True when the file exists and holds the text (written or already so).
bool writeProjectFile(const CString& path, const CString& text);

// Reads the file, lets the edit change the text and writes it back when the
// text changed. False when the file is missing or unreadable or the write
// fails; the edit's own answer otherwise.
template <class Edit>
bool editExistingFile(const CString& path, Edit&& edit)
{
    CString text;
    if (!readExistingFile(path, text))
        return false;
    const CString before = text;
    const bool bResult = edit(text);
    if (text != before && !writeProjectFile(path, text))
        return false;
    return bResult;
}

// folder + separator + name.
CString projectFilePath(const CString& folder, const CString& name);
