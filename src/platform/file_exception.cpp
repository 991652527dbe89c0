#include "file_exception.h"

#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CFileException, CException)

int CFileException::ErrnoToException(int errnoValue)
{
    switch (errnoValue) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    default: return genericException;
    }
}

void CFileException::ThrowOsError(LONG lOsError, const char* lpszFileName)
{
    throw new CFileException(ErrnoToException(static_cast<int>(lOsError)), lOsError, lpszFileName);
}

CString CFileException::ErrorText() const
{
    const CString name = m_strFileName.IsEmpty() ? CString("an unnamed file") : m_strFileName;
    CString text;
    switch (m_cause) {
    case none: return CString();
    case fileNotFound: text.Format("%s was not found.", name); break;
    case badPath: text.Format("%s contains an invalid path.", name); break;
    case tooManyOpenFiles: text.Format("%s could not be opened because there are too many open files.", name); break;
    case accessDenied: text.Format("Access to %s was denied.", name); break;
    case invalidFile: text.Format("An invalid file handle was associated with %s.", name); break;
    case removeCurrentDir: text.Format("%s could not be removed because it is the current directory.", name); break;
    case directoryFull: text.Format("%s could not be created because the directory is full.", name); break;
    case badSeek: text.Format("Seek failed on %s.", name); break;
    case hardIO: text.Format("A hardware I/O error was reported while accessing %s.", name); break;
    case sharingViolation: text.Format("A sharing violation occurred while accessing %s.", name); break;
    case lockViolation: text.Format("A locking violation occurred while accessing %s.", name); break;
    case diskFull: text.Format("Disk full while accessing %s.", name); break;
    case endOfFile: text.Format("An attempt was made to access %s past its end.", name); break;
    default: text.Format("An unexpected error occurred while accessing %s.", name); break;
    }
    if (m_lOsError > 0)
        text.AppendFormat(" (%s)", std::strerror(static_cast<int>(m_lOsError)));
    return text;
}

void AfxThrowFileException(int cause, LONG lOsError, const char* lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}
