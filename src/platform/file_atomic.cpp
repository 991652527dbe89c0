#include "file_atomic.h"

#include "file.h"

#include <algorithm>
#include <limits>

BOOL ReplaceFileContents(const char* lpszFileName, LinkAtName link, const void* data, size_t size, CString* pError,
                         bool* pOpened)
{
    if (pOpened)
        *pOpened = false;
    CFile file;
    CFileException error;
    UINT flags = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary;
    if (link == LinkAtName::replaceLink)
        flags |= CFile::modeReplaceLink;
    if (!file.Open(lpszFileName, flags, &error)) {
        if (pError)
            *pError = error.GetErrorMessage();
        return FALSE;
    }
    if (pOpened)
        *pOpened = true;
    try {
        const BYTE* p = static_cast<const BYTE*>(data);
        while (size > 0) {
            const UINT chunk = static_cast<UINT>(std::min<size_t>(size, std::numeric_limits<UINT>::max()));
            file.Write(p, chunk);
            p += chunk;
            size -= chunk;
        }
        file.Close();
    } catch (CFileException* e) {
        if (pError)
            *pError = e->GetErrorMessage();
        e->Delete();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

BOOL ReplaceFileContents(const char* lpszFileName, LinkAtName link, const CString& text, CString* pError,
                         bool* pOpened)
{
    return ReplaceFileContents(lpszFileName, link, text.GetString(), static_cast<size_t>(text.GetLength()), pError,
                               pOpened);
}

BOOL ReplaceFileContents(const char* lpszFileName, const void* data, size_t size, CString* pError, bool* pOpened)
{
    return ReplaceFileContents(lpszFileName, LinkAtName::followLink, data, size, pError, pOpened);
}

BOOL ReplaceFileContents(const char* lpszFileName, const CString& text, CString* pError, bool* pOpened)
{
    return ReplaceFileContents(lpszFileName, LinkAtName::followLink, text, pError, pOpened);
}

BOOL ReadFileContents(const char* lpszFileName, std::string* pBytes, bool* pOpened)
{
    if (pOpened)
        *pOpened = false;
    pBytes->clear();
    CFile file;
    if (!file.Open(lpszFileName, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return FALSE;
    if (pOpened)
        *pOpened = true;
    try {
        char buffer[65536];
        for (;;) {
            const UINT n = file.Read(buffer, sizeof buffer);
            if (n == 0)
                break;
            pBytes->append(buffer, n);
        }
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        pBytes->clear();
        return FALSE;
    }
    return TRUE;
}
