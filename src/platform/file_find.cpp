#include "file_find.h"

#include "last_error.h"
#include "path.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

char fold(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool matchFrom(const char* p, const char* n)
{
    while (*p) {
        if (*p == '*') {
            while (*p == '*')
                ++p;
            if (!*p)
                return true;
            for (const char* s = n; *s; ++s)
                if (matchFrom(p, s))
                    return true;
            return matchFrom(p, n + std::char_traits<char>::length(n));
        }
        if (!*n)
            return false;
        if (*p != '?' && fold(*p) != fold(*n))
            return false;
        ++p;
        ++n;
    }
    return *n == '\0';
}

}  // namespace

bool CFileFind::MatchesPattern(const char* pattern, const char* name)
{
    std::string p = pattern ? pattern : "*";
    if (p == "*.*")
        p = "*";
    return matchFrom(p.c_str(), name ? name : "");
}

BOOL CFileFind::FindFile(const char* pstrName, DWORD)
{
    Close();
    std::string pattern = toNativePath(pstrName && *pstrName ? pstrName : "*.*");
    std::string folder;
    std::string mask;
    const size_t slash = pattern.rfind(kPathSeparator);
    if (slash == std::string::npos) {
        folder = ".";
        mask = pattern;
    } else {
        folder = slash == 0 ? std::string("/") : pattern.substr(0, slash);
        mask = pattern.substr(slash + 1);
    }
    if (mask.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }

    std::error_code ec;
    fs::path root = fs::absolute(fs::path(folder), ec).lexically_normal();
    std::string rootText = root.string();
    while (rootText.size() > 1 && rootText.back() == kPathSeparator)
        rootText.pop_back();

    DIR* dir = ::opendir(rootText.c_str());
    if (!dir) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    const bool isRoot = rootText == "/";
    while (dirent* d = ::readdir(dir)) {
        const std::string name = d->d_name;
        const bool dots = name == "." || name == "..";
        if (dots && isRoot)
            continue;
        if (!MatchesPattern(mask.c_str(), name.c_str()))
            continue;
        Entry e;
        e.name = name;
        struct stat st{};
        const std::string full = (isRoot ? std::string() : rootText) + "/" + name;
        if (::stat(full.c_str(), &st) == 0) {
            e.directory = S_ISDIR(st.st_mode);
            e.readOnly = (st.st_mode & S_IWUSR) == 0;
            e.length = e.directory ? 0 : static_cast<ULONGLONG>(st.st_size);
        }
        m_entries.push_back(std::move(e));
    }
    ::closedir(dir);
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        const int c = ::strcasecmp(a.name.c_str(), b.name.c_str());
        return c != 0 ? c < 0 : a.name < b.name;
    });
    if (m_entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    m_root = rootText;
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (m_nIndex + 1 >= static_cast<int>(m_entries.size()))
        return FALSE;
    ++m_nIndex;
    return m_nIndex + 1 < static_cast<int>(m_entries.size());
}

void CFileFind::Close()
{
    m_root.clear();
    m_entries.clear();
    m_nIndex = -1;
}

const CFileFind::Entry* CFileFind::Current() const
{
    if (m_nIndex < 0 || m_nIndex >= static_cast<int>(m_entries.size()))
        return nullptr;
    return &m_entries[static_cast<size_t>(m_nIndex)];
}

CString CFileFind::GetFileName() const
{
    const Entry* e = Current();
    return e ? CString(e->name) : CString();
}

CString CFileFind::GetFilePath() const
{
    const Entry* e = Current();
    if (!e)
        return CString();
    return CString((m_root == "/" ? std::string() : m_root) + "/" + e->name);
}

CString CFileFind::GetFileTitle() const
{
    CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

CString CFileFind::GetRoot() const
{
    return CString(m_root);
}

ULONGLONG CFileFind::GetLength() const
{
    const Entry* e = Current();
    return e ? e->length : 0;
}

BOOL CFileFind::IsDirectory() const
{
    const Entry* e = Current();
    return e && e->directory;
}

BOOL CFileFind::IsDots() const
{
    const Entry* e = Current();
    return e && (e->name == "." || e->name == "..");
}

BOOL CFileFind::IsReadOnly() const
{
    const Entry* e = Current();
    return e && e->readOnly;
}

BOOL CFileFind::IsHidden() const
{
    const Entry* e = Current();
    return e && !e->name.empty() && e->name[0] == '.' && !IsDots();
}
