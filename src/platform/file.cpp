#include "file.h"

#include "path.h"

#include <atomic>
#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

// A fresh file next to `target` that no one else has opened; returns its fd.
int createTempNextTo(const std::string& target, std::string& tempPath, int& err)
{
    static std::atomic<unsigned> counter{0};
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "." + name + "." + std::to_string(getpid()) + "-" +
                   std::to_string(counter.fetch_add(1)) + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            err = errno;
            return -1;
        }
    }
    err = EEXIST;
    return -1;
}

// The cause for a failed open: a missing folder is a bad path, a missing file is not found.
int openFailureCause(const std::string& path, int err)
{
    if (err == ENOENT) {
        const size_t slash = path.rfind('/');
        if (slash != std::string::npos && slash > 0) {
            struct stat st{};
            if (::stat(path.substr(0, slash).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                return CFileException::badPath;
        }
        return CFileException::fileNotFound;
    }
    return CFileException::ErrnoToException(err);
}

}  // namespace

CFile::CFile() = default;

CFile::CFile(const char* lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    if (!IsOpen())
        return;
    if (std::uncaught_exceptions() > m_nUncaughtAtOpen) {
        // Unwinding from a failure part-way through: keep the old file.
        Abort();
        return;
    }
    try {
        Close();
    } catch (CFileException* e) {
        e->Delete();
    }
}

BOOL CFile::Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (IsOpen())
        Abort();
    const std::string path = toNativePath(lpszFileName);
    auto fail = [&](int cause, int err) {
        if (pError) {
            pError->m_cause = cause;
            pError->m_lOsError = err;
            pError->m_strFileName = path.c_str();
        }
        return FALSE;
    };
    if (path.empty())
        return fail(CFileException::badPath, ENOENT);

    const UINT access = nOpenFlags & 3u;
    const bool writing = access == modeWrite || access == modeReadWrite;
    const bool create = (nOpenFlags & modeCreate) != 0;
    bool replace = writing && create && (nOpenFlags & modeNoTruncate) == 0;
    // A link at the name that is to be replaced itself, not followed.
    struct stat linkStat{};
    const bool replaceLink = replace && (nOpenFlags & modeReplaceLink) != 0 &&
                             ::lstat(path.c_str(), &linkStat) == 0 && S_ISLNK(linkStat.st_mode);
    bool truncateInPlace = false;
    if (replace && !replaceLink) {
        // Devices, pipes and sockets are written in place, never renamed over.
        struct stat st{};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
            replace = false;
            truncateInPlace = true;
        }
    }

    int fd = -1;
    std::string tempPath;
    std::string replaceTarget;
    if (replaceLink) {
        // The new file takes the link's place in its folder; the link's
        // target keeps its bytes whatever it is.
        replaceTarget = path;
        int err = 0;
        fd = createTempNextTo(path, tempPath, err);
        if (fd < 0)
            return fail(openFailureCause(path, err), err);
    } else if (replace) {
        std::string target = path;
        struct stat st{};
        const bool exists = ::stat(target.c_str(), &st) == 0;
        if (exists && S_ISDIR(st.st_mode))
            return fail(CFileException::accessDenied, EISDIR);
        if (exists && ::access(target.c_str(), W_OK) != 0)
            return fail(CFileException::accessDenied, errno);
        std::error_code ec;
        if (exists && fs::is_symlink(target, ec)) {
            // Replace the file the link points at, not the link.
            const fs::path real = fs::canonical(target, ec);
            if (!ec)
                target = real.string();
        }
        replaceTarget = target;
        int err = 0;
        fd = createTempNextTo(target, tempPath, err);
        if (fd < 0)
            return fail(openFailureCause(target, err), err);
        if (exists)
            ::fchmod(fd, st.st_mode & 07777);
    } else {
        int flags = O_CLOEXEC;
        flags |= access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY;
        if (create && writing)
            flags |= O_CREAT;
        if (truncateInPlace)
            flags |= O_TRUNC;
        fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0)
            return fail(openFailureCause(path, errno), errno);
        struct stat st{};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            return fail(CFileException::accessDenied, EISDIR);
        }
    }

    const char* mode = access == modeWrite ? "w" : access == modeReadWrite || replace ? "r+" : "r";
    std::FILE* stream = ::fdopen(fd, mode);
    if (!stream) {
        const int err = errno;
        ::close(fd);
        if (!tempPath.empty())
            ::unlink(tempPath.c_str());
        return fail(CFileException::ErrnoToException(err), err);
    }

    m_pStream = stream;
    m_strTempPath = tempPath.c_str();
    m_strReplaceTarget = replaceTarget.c_str();
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(path), ec);
    m_strFilePath = ec ? path.c_str() : absolute.lexically_normal().string().c_str();
    m_lastOp = LastOp::none;
    m_nUncaughtAtOpen = std::uncaught_exceptions();
    return TRUE;
}

void CFile::RequireOpen() const
{
    if (!m_pStream)
        throw new CFileException(CFileException::invalidFile, EBADF, m_strFilePath);
}

void CFile::ThrowErrno(int err) const
{
    throw new CFileException(CFileException::ErrnoToException(err), err, m_strFilePath);
}

std::FILE* CFile::StreamForRead()
{
    RequireOpen();
    if (m_lastOp == LastOp::write && std::fflush(m_pStream) != 0)
        ThrowErrno(errno);
    m_lastOp = LastOp::read;
    return m_pStream;
}

std::FILE* CFile::StreamForWrite()
{
    RequireOpen();
    if (m_lastOp == LastOp::read && ::fseeko(m_pStream, 0, SEEK_CUR) != 0)
        ThrowErrno(errno);
    m_lastOp = LastOp::write;
    return m_pStream;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    std::FILE* f = StreamForRead();
    const size_t got = std::fread(lpBuf, 1, nCount, f);
    if (got < nCount && std::ferror(f)) {
        const int err = errno;
        std::clearerr(f);
        ThrowErrno(err ? err : EIO);
    }
    std::clearerr(f);  // a later write or a seek may still follow the end
    return static_cast<UINT>(got);
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    std::FILE* f = StreamForWrite();
    if (std::fwrite(lpBuf, 1, nCount, f) != nCount) {
        const int err = errno;
        std::clearerr(f);
        ThrowErrno(err ? err : EIO);
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    RequireOpen();
    const int whence = nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : SEEK_SET;
    if (::fseeko(m_pStream, static_cast<off_t>(lOff), whence) != 0)
        throw new CFileException(CFileException::badSeek, errno, m_strFilePath);
    m_lastOp = LastOp::none;
    return static_cast<ULONGLONG>(::ftello(m_pStream));
}

ULONGLONG CFile::GetLength() const
{
    RequireOpen();
    if (m_lastOp == LastOp::write)
        std::fflush(m_pStream);
    struct stat st{};
    if (::fstat(::fileno(m_pStream), &st) != 0)
        ThrowErrno(errno);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    RequireOpen();
    if (std::fflush(m_pStream) != 0 || ::ftruncate(::fileno(m_pStream), static_cast<off_t>(dwNewLen)) != 0)
        ThrowErrno(errno);
}

ULONGLONG CFile::GetPosition() const
{
    RequireOpen();
    const off_t pos = ::ftello(m_pStream);
    if (pos < 0)
        ThrowErrno(errno);
    return static_cast<ULONGLONG>(pos);
}

void CFile::Flush()
{
    if (!m_pStream)
        return;
    if (std::fflush(m_pStream) != 0)
        ThrowErrno(errno);
}

void CFile::Close()
{
    if (!m_pStream)
        return;
    int err = 0;
    if (std::fflush(m_pStream) != 0)
        err = errno;
    if (!err && !m_strTempPath.IsEmpty() && ::fsync(::fileno(m_pStream)) != 0)
        err = errno;
    if (std::fclose(m_pStream) != 0 && !err)
        err = errno;
    m_pStream = nullptr;

    if (!m_strTempPath.IsEmpty()) {
        const std::string temp = m_strTempPath.GetString();
        if (!err && ::rename(temp.c_str(), m_strReplaceTarget.GetString()) != 0)
            err = errno;
        if (err)
            ::unlink(temp.c_str());
    }
    const CString path = m_strFilePath;
    Reset();
    if (err)
        throw new CFileException(CFileException::ErrnoToException(err), err, path);
}

void CFile::Abort()
{
    if (m_pStream)
        std::fclose(m_pStream);
    m_pStream = nullptr;
    if (!m_strTempPath.IsEmpty())
        ::unlink(m_strTempPath.GetString());
    Reset();
}

void CFile::Reset()
{
    m_pStream = nullptr;
    m_strTempPath.Empty();
    m_strReplaceTarget.Empty();
    m_lastOp = LastOp::none;
}

CString CFile::GetFileName() const
{
    return pathFileName(m_strFilePath);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

void CFile::Rename(const char* lpszOldName, const char* lpszNewName)
{
    const std::string from = toNativePath(lpszOldName);
    const std::string to = toNativePath(lpszNewName);
    if (::rename(from.c_str(), to.c_str()) != 0)
        CFileException::ThrowOsError(errno, from.c_str());
}

void CFile::Remove(const char* lpszFileName)
{
    const std::string path = toNativePath(lpszFileName);
    if (::unlink(path.c_str()) != 0)
        CFileException::ThrowOsError(errno, path.c_str());
}
