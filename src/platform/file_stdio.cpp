#include "file_stdio.h"

#include <cerrno>
#include <string>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(const char* lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CStdioFile::Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    m_bTextMode = (nOpenFlags & typeBinary) == 0;
    return CFile::Open(lpszFileName, nOpenFlags & ~(typeText | typeBinary), pError);
}

int CStdioFile::GetChar()
{
    std::FILE* f = StreamForRead();
    int ch = std::getc(f);
    if (ch == EOF) {
        if (std::ferror(f)) {
            const int err = errno;
            std::clearerr(f);
            ThrowErrno(err ? err : EIO);
        }
        std::clearerr(f);
        return EOF;
    }
    if (m_bTextMode && ch == '\r') {
        const int next = std::getc(f);
        if (next == '\n')
            return '\n';
        if (next != EOF)
            std::ungetc(next, f);
        else
            std::clearerr(f);
    }
    return ch;
}

BOOL CStdioFile::ReadString(CString& rString)
{
    std::string line;
    int ch = GetChar();
    if (ch == EOF) {
        rString.Empty();
        return FALSE;
    }
    while (ch != EOF && ch != '\n') {
        line += static_cast<char>(ch);
        ch = GetChar();
    }
    rString = CString(std::move(line));
    return TRUE;
}

char* CStdioFile::ReadString(char* lpsz, UINT nMax)
{
    if (!lpsz || nMax == 0)
        return nullptr;
    UINT n = 0;
    while (n + 1 < nMax) {
        const int ch = GetChar();
        if (ch == EOF)
            break;
        lpsz[n++] = static_cast<char>(ch);
        if (ch == '\n')
            break;
    }
    lpsz[n] = '\0';
    return n == 0 && nMax > 1 ? nullptr : lpsz;
}

void CStdioFile::WriteString(const char* lpsz)
{
    if (!lpsz)
        return;
    Write(lpsz, static_cast<UINT>(std::char_traits<char>::length(lpsz)));
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    if (!m_bTextMode)
        return CFile::Read(lpBuf, nCount);
    char* out = static_cast<char*>(lpBuf);
    UINT n = 0;
    while (n < nCount) {
        const int ch = GetChar();
        if (ch == EOF)
            break;
        out[n++] = static_cast<char>(ch);
    }
    return n;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    if (!m_bTextMode) {
        CFile::Write(lpBuf, nCount);
        return;
    }
    const char* in = static_cast<const char*>(lpBuf);
    std::string out;
    out.reserve(nCount + nCount / 16 + 2);
    for (UINT i = 0; i < nCount; ++i) {
        if (in[i] == '\n' && (i == 0 || in[i - 1] != '\r'))
            out += '\r';
        out += in[i];
    }
    CFile::Write(out.data(), static_cast<UINT>(out.size()));
}
