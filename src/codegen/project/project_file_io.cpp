#include "codegen/project/project_file_io.h"

#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/path.h"

bool readExistingFile(const CString& path, CString& text)
{
    text.Empty();
    // A folder is no file: it is not read (nor waited for).
    const DWORD attributes = GetFileAttributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    return readTextFile(path, text, true, kProjectFileReadRetries);
}

bool writeProjectFile(const CString& path, const CString& text) { return writeTextFile(path, text); }

CString projectFilePath(const CString& folder, const CString& name) { return joinPath(folder, name); }
