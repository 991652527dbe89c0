// CStdioFile: a CFile with line access. Opened without typeBinary it is in
// Windows text mode, so that the files it writes have the bytes Windows wrote:
// "\n" is written as CR LF (a CR LF already in the text stays CR LF), and
// reading turns CR LF back into "\n". Reading accepts plain LF lines as well.
#pragma once

#include "file.h"

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    // Opens or throws CFileException.
    CStdioFile(const char* lpszFileName, UINT nOpenFlags);

    BOOL Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;

    // The next line without its line end; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);
    // Up to nMax - 1 characters of the next line, keeping its "\n"; NULL at the end of the file.
    virtual char* ReadString(char* lpsz, UINT nMax);
    // Writes the text as it stands (no line end is added).
    virtual void WriteString(const char* lpsz);

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;

    bool IsTextMode() const { return m_bTextMode; }

private:
    // The next character of the file, with CR LF read as "\n" in text mode; EOF at the end.
    int GetChar();

    bool m_bTextMode = true;
};
