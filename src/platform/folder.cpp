#include "folder.h"

#include "path.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

BOOL failWith(DWORD code)
{
    SetLastError(code);
    return FALSE;
}

BOOL failErrno(int err)
{
    return failWith(ErrnoToWin32Error(err));
}

// ENOENT for a missing folder on the way is a path error, for the last part a file error.
DWORD missingCode(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        struct stat st{};
        if (::stat(path.substr(0, slash).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return ERROR_PATH_NOT_FOUND;
    }
    return ERROR_FILE_NOT_FOUND;
}

DWORD copyOut(const std::string& text, DWORD nBufferLength, char* lpBuffer)
{
    const DWORD needed = static_cast<DWORD>(text.size() + 1);
    if (!lpBuffer || nBufferLength < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return needed;
    }
    std::memcpy(lpBuffer, text.c_str(), needed);
    return needed - 1;
}

// Copies the open source into a new temporary file beside `target`; returns its
// path, or "" with errno set.
std::string copyToTempBeside(int src, mode_t mode, const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temp;
    int dst = -1;
    for (int attempt = 0; attempt < 100 && dst < 0; ++attempt) {
        temp = folder + "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1)) +
               ".tmp";
        dst = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (dst < 0 && errno != EEXIST)
            return {};
    }
    if (dst < 0)
        return {};
    char buffer[65536];
    int err = 0;
    for (;;) {
        const ssize_t got = ::read(src, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            break;
        }
        if (got == 0)
            break;
        ssize_t done = 0;
        while (done < got) {
            const ssize_t put = ::write(dst, buffer + done, static_cast<size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                err = errno;
                break;
            }
            done += put;
        }
        if (err)
            break;
    }
    if (!err && ::fchmod(dst, mode & 07777) != 0)
        err = errno;
    if (!err && ::fsync(dst) != 0)
        err = errno;
    if (::close(dst) != 0 && !err)
        err = errno;
    if (err) {
        ::unlink(temp.c_str());
        errno = err;
        return {};
    }
    return temp;
}

// rename() that refuses to replace an existing target.
int renameNoReplace(const char* from, const char* to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // File systems without the flag: link() refuses existing targets too (files only).
    struct stat st{};
    if (::lstat(from, &st) == 0 && !S_ISDIR(st.st_mode)) {
        if (::link(from, to) != 0)
            return -1;
        ::unlink(from);
        return 0;
    }
    if (::lstat(to, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}

}  // namespace

BOOL CreateDirectory(const char* lpPathName, LPSECURITY_ATTRIBUTES)
{
    std::string path = toNativePath(lpPathName);
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path.empty())
        return failWith(ERROR_PATH_NOT_FOUND);
    if (::mkdir(path.c_str(), 0777) == 0)
        return TRUE;
    if (errno == EEXIST)
        return failWith(ERROR_ALREADY_EXISTS);
    if (errno == ENOENT || errno == ENOTDIR)
        return failWith(ERROR_PATH_NOT_FOUND);
    return failErrno(errno);
}

BOOL RemoveDirectory(const char* lpPathName)
{
    const std::string path = toNativePath(lpPathName);
    if (::rmdir(path.c_str()) == 0)
        return TRUE;
    if (errno == ENOENT)
        return failWith(missingCode(path));
    if (errno == ENOTDIR)
        return failWith(ERROR_DIRECTORY);
    return failErrno(errno == EEXIST ? ENOTEMPTY : errno);
}

BOOL CopyFile(const char* lpExistingFileName, const char* lpNewFileName, BOOL bFailIfExists)
{
    const std::string from = toNativePath(lpExistingFileName);
    const std::string to = toNativePath(lpNewFileName);
    const int src = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (src < 0)
        return failWith(errno == ENOENT ? missingCode(from) : ErrnoToWin32Error(errno));
    struct stat st{};
    if (::fstat(src, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(src);
        return failWith(ERROR_ACCESS_DENIED);
    }
    struct stat dstStat{};
    const bool targetExists = ::stat(to.c_str(), &dstStat) == 0;
    if (targetExists && bFailIfExists) {
        ::close(src);
        return failWith(ERROR_FILE_EXISTS);
    }
    if (targetExists && S_ISDIR(dstStat.st_mode)) {
        ::close(src);
        return failWith(ERROR_ACCESS_DENIED);
    }
    if (targetExists && dstStat.st_dev == st.st_dev && dstStat.st_ino == st.st_ino) {
        ::close(src);
        return failWith(ERROR_SHARING_VIOLATION);  // a file copied onto itself
    }
    const std::string temp = copyToTempBeside(src, st.st_mode, to);
    const int copyErr = errno;
    ::close(src);
    if (temp.empty())
        return failWith(copyErr == ENOENT ? missingCode(to) : ErrnoToWin32Error(copyErr));
    const int rc = bFailIfExists ? renameNoReplace(temp.c_str(), to.c_str()) : ::rename(temp.c_str(), to.c_str());
    if (rc != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return failWith(err == EEXIST ? ERROR_FILE_EXISTS : ErrnoToWin32Error(err));
    }
    return TRUE;
}

BOOL MoveFile(const char* lpExistingFileName, const char* lpNewFileName)
{
    const std::string from = toNativePath(lpExistingFileName);
    const std::string to = toNativePath(lpNewFileName);
    struct stat st{};
    if (::lstat(from.c_str(), &st) != 0)
        return failWith(errno == ENOENT ? missingCode(from) : ErrnoToWin32Error(errno));
    if (renameNoReplace(from.c_str(), to.c_str()) == 0)
        return TRUE;
    if (errno == EEXIST || errno == ENOTEMPTY)
        return failWith(ERROR_ALREADY_EXISTS);
    if (errno == EXDEV && !S_ISDIR(st.st_mode)) {
        // Another file system: copy, then remove the original.
        if (!CopyFile(from.c_str(), to.c_str(), TRUE))
            return FALSE;
        if (::unlink(from.c_str()) != 0) {
            const int err = errno;
            ::unlink(to.c_str());
            return failErrno(err);
        }
        return TRUE;
    }
    if (errno == ENOENT)
        return failWith(ERROR_PATH_NOT_FOUND);
    return failErrno(errno);
}

BOOL DeleteFile(const char* lpFileName)
{
    const std::string path = toNativePath(lpFileName);
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0)
        return failWith(errno == ENOENT ? missingCode(path) : ErrnoToWin32Error(errno));
    if (S_ISDIR(st.st_mode))
        return failWith(ERROR_ACCESS_DENIED);
    if (::unlink(path.c_str()) != 0)
        return failErrno(errno);
    return TRUE;
}

DWORD GetFileAttributes(const char* lpFileName)
{
    const std::string path = toNativePath(lpFileName);
    struct stat st{};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        SetLastError(path.empty() ? ERROR_PATH_NOT_FOUND : missingCode(path));
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if ((st.st_mode & S_IWUSR) == 0)
        attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes;
}

CString GetCurrentDirectoryString()
{
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    return ec ? CString() : CString(cwd.string());
}

DWORD GetCurrentDirectory(DWORD nBufferLength, char* lpBuffer)
{
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    if (ec) {
        SetLastError(ErrnoToWin32Error(ec.value()));
        return 0;
    }
    return copyOut(cwd.string(), nBufferLength, lpBuffer);
}

BOOL SetCurrentDirectory(const char* lpPathName)
{
    const std::string path = toNativePath(lpPathName);
    if (::chdir(path.c_str()) != 0)
        return failWith(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ErrnoToWin32Error(errno));
    return TRUE;
}

CString GetFullPathString(const char* lpFileName)
{
    const std::string name = toNativePath(lpFileName);
    if (name.empty())
        return CString();
    std::error_code ec;
    fs::path full = fs::absolute(fs::path(name), ec);
    if (ec)
        return CString();
    std::string text = full.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return CString(text);
}

DWORD GetFullPathName(const char* lpFileName, DWORD nBufferLength, char* lpBuffer, char** lpFilePart)
{
    const CString full = GetFullPathString(lpFileName);
    if (full.IsEmpty()) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    const DWORD result = copyOut(full.str(), nBufferLength, lpBuffer);
    if (lpFilePart) {
        *lpFilePart = nullptr;
        if (lpBuffer && result < nBufferLength) {
            char* slash = std::strrchr(lpBuffer, '/');
            if (slash && slash[1])
                *lpFilePart = slash + 1;
        }
    }
    return result;
}

BOOL PathFileExists(const char* pszPath)
{
    const std::string path = toNativePath(pszPath);
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}
