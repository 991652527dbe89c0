// CFileException: a failed file operation, with MFC's cause codes. Thrown as a
// heap pointer like every exception of the layer:
//
//     try { CFile f(path, CFile::modeRead); ... }
//     catch (CFileException* e) { e->ReportError(); e->Delete(); }
#pragma once

#include "cstring.h"
#include "exception.h"

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, const char* lpszFileName = nullptr)
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName)
    {
    }

    int m_cause;
    LONG m_lOsError;  // the errno value behind the failure, -1 when none
    CString m_strFileName;

    // The cause code for an errno value.
    static int ErrnoToException(int errnoValue);
    [[noreturn]] static void ThrowOsError(LONG lOsError, const char* lpszFileName = nullptr);

protected:
    CString ErrorText() const override;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, const char* lpszFileName = nullptr);
