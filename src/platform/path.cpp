#include "path.h"

#include <algorithm>
#include <cstring>

std::string toNativePath(const char* path)
{
    std::string s = path ? path : "";
    std::replace(s.begin(), s.end(), '\\', kPathSeparator);
    return s;
}

CString toNativePath(const CString& path)
{
    return CString(toNativePath(path.GetString()));
}

CString joinPath(const CString& folder, const CString& name)
{
    std::string a = toNativePath(folder.GetString());
    std::string b = toNativePath(name.GetString());
    if (a.empty())
        return CString(b);
    if (b.empty())
        return CString(a);
    const bool aEnds = a.back() == kPathSeparator;
    const bool bStarts = b.front() == kPathSeparator;
    if (aEnds && bStarts)
        a.pop_back();
    else if (!aEnds && !bStarts)
        a += kPathSeparator;
    return CString(a + b);
}

CString pathFileName(const CString& path)
{
    const std::string s = toNativePath(path.GetString());
    const size_t pos = s.rfind(kPathSeparator);
    return CString(pos == std::string::npos ? s : s.substr(pos + 1));
}

CString pathFolder(const CString& path)
{
    const std::string s = toNativePath(path.GetString());
    const size_t pos = s.rfind(kPathSeparator);
    if (pos == std::string::npos)
        return CString();
    if (pos == 0)
        return CString("/");
    return CString(s.substr(0, pos));
}

bool hasFileSuffix(const CString& path, const char* suffix)
{
    const int nSuffix = suffix ? static_cast<int>(std::strlen(suffix)) : 0;
    if (nSuffix == 0 || path.GetLength() <= nSuffix)
        return false;
    return path.Right(nSuffix).CompareNoCase(suffix) == 0;
}

CString fileBaseNameOf(const CString& text)
{
    std::string name = text.str();
    for (char& c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '_';
    if (name.find_first_not_of('.') == std::string::npos)
        name.assign(name.empty() ? 1 : name.size(), '_');
    return CString(std::move(name));
}
