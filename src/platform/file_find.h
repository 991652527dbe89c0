// CFileFind: lists the entries of a folder that match a pattern with the
// wildcards * and ? (compared without regard to case, as Windows does; "*.*"
// matches every name). "." and ".." are listed where the pattern matches them,
// as on Windows, so callers skip them with IsDots(). Entries come in name order.
//
//     CFileFind finder;
//     BOOL more = finder.FindFile(folder + "\\*.so");
//     while (more) { more = finder.FindNextFile(); use(finder.GetFilePath()); }
#pragma once

#include "cstring.h"
#include "types.h"

#include <string>
#include <vector>

class CFileFind {
public:
    CFileFind() = default;
    virtual ~CFileFind() = default;

    // Starts a search; "*.*" in the working folder when no pattern is given.
    // FALSE when nothing matches (GetLastError: ERROR_FILE_NOT_FOUND, or
    // ERROR_PATH_NOT_FOUND when the folder does not exist).
    virtual BOOL FindFile(const char* pstrName = nullptr, DWORD dwUnused = 0);
    // Moves to the next entry; FALSE when it is the last one.
    virtual BOOL FindNextFile();
    void Close();

    // The current entry (after FindNextFile).
    CString GetFileName() const;
    CString GetFilePath() const;   // folder (absolute) + "/" + name
    CString GetFileTitle() const;  // name without extension
    CString GetRoot() const;       // the folder searched (absolute)
    ULONGLONG GetLength() const;
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    BOOL IsReadOnly() const;
    BOOL IsHidden() const;  // names that start with "."

    // Wildcard match of a single name, as FindFile uses it.
    static bool MatchesPattern(const char* pattern, const char* name);

private:
    struct Entry {
        std::string name;
        bool directory = false;
        bool readOnly = false;
        ULONGLONG length = 0;
    };
    const Entry* Current() const;

    std::string m_root;
    std::vector<Entry> m_entries;
    int m_nIndex = -1;
};
