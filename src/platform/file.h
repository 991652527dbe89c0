// CFile: an unbuffered-looking binary file with MFC's open flags and its
// failure reporting (CFileException thrown, or FALSE from Open with the
// exception filled in).
//
// Replacing a file is safe: an open with modeCreate (and no modeNoTruncate)
// for writing writes into a temporary file in the same folder, and Close
// renames it over the old file. Abort(), a failed write, or destruction while
// an exception unwinds the stack discards the temporary file and leaves the
// old file as it was. Sharing flags are accepted and have no effect.
// A symbolic link at the name is followed: the file it points at is replaced.
// With modeReplaceLink (not an MFC flag) the link itself is replaced by the
// new file and whatever it pointed at is never written; the program opens
// the files it generates in a project folder so.
// Names may use backslashes (see path.h).
#pragma once

#include "cstring.h"
#include "file_exception.h"
#include "object.h"
#include "types.h"

#include <cstdio>

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x00000,
        modeWrite = 0x00001,
        modeReadWrite = 0x00002,
        shareCompat = 0x00000,
        shareExclusive = 0x00010,
        shareDenyWrite = 0x00020,
        shareDenyRead = 0x00030,
        shareDenyNone = 0x00040,
        modeNoInherit = 0x00080,
        modeCreate = 0x01000,
        modeNoTruncate = 0x02000,
        typeText = 0x04000,
        typeBinary = 0x08000,
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        osRandomAccess = 0x40000,
        osSequentialScan = 0x80000,
        modeReplaceLink = 0x100000,
    };
    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };

    CFile();
    // Opens or throws CFileException.
    CFile(const char* lpszFileName, UINT nOpenFlags);
    ~CFile() override;

    // FALSE on failure; the cause goes into *pError when given.
    virtual BOOL Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    // Reads up to nCount bytes; fewer at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    // Writes all bytes or throws.
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    // Closes; a file being replaced is renamed over the old one here. Throws on failure.
    virtual void Close();
    // Closes without reporting errors; a file being replaced is discarded.
    virtual void Abort();

    // The full path as opened (native form), its last component, and that without extension.
    virtual CString GetFilePath() const { return m_strFilePath; }
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;

    bool IsOpen() const { return m_pStream != nullptr; }

    static void Rename(const char* lpszOldName, const char* lpszNewName);
    static void Remove(const char* lpszFileName);

protected:
    // Hooks for text-mode subclasses: the stream, readied for the next read or write.
    std::FILE* StreamForRead();
    std::FILE* StreamForWrite();
    [[noreturn]] void ThrowErrno(int err) const;
    void RequireOpen() const;

    std::FILE* m_pStream = nullptr;
    CString m_strFilePath;

private:
    enum class LastOp { none, read, write };
    void Reset();

    CString m_strTempPath;       // set while a replacement is being written
    CString m_strReplaceTarget;  // the file it replaces (a followed link resolved to its file)
    mutable LastOp m_lastOp = LastOp::none;
    int m_nUncaughtAtOpen = 0;
};
