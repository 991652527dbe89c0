#include "project/comma_list.h"

#include <algorithm>
#include <string_view>

namespace {

int countCommas(std::string_view list) { return static_cast<int>(std::count(list.begin(), list.end(), ',')); }

// In the order the clean-up removes them.
constexpr std::string_view kNonIdentifierChars = "&/\\|:*?<>!@#$%^()+-{}[]'\";.,` \t";
static_assert(kNonIdentifierChars.size() == 31);

}  // namespace

int countCommaListItems(const CString& sList)
{
    CString trimmed = sList;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return 0;
    return countCommas(std::string_view(trimmed.GetString(), static_cast<size_t>(trimmed.GetLength()))) + 1;
}

CString getCommaListItem(const CString& sList, int nItem)
{
    const std::string_view list(sList.GetString(), static_cast<size_t>(sList.GetLength()));
    if (nItem < 1 || list.empty())
        return CString();
    size_t start = 0;
    for (int i = 1; i < nItem; ++i) {
        const size_t comma = list.find(',', start);
        if (comma == std::string_view::npos)
            return CString();
        start = comma + 1;
    }
    const size_t end = list.find(',', start);
    const std::string_view item = list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    return CString(item.data(), static_cast<int>(item.size()));
}

std::optional<CString> getCommaToken(const CString& sList, int nIndex)
{
    const std::string_view list(sList.GetString(), static_cast<size_t>(sList.GetLength()));
    if (nIndex < 0 || countCommas(list) < nIndex)
        return std::nullopt;
    return getCommaListItem(sList, nIndex + 1);
}

void stripIdentifierChars(CString& sText)
{
    for (const char ch : kNonIdentifierChars)
        sText.Remove(ch);
}

bool hasInvalidIdentifierChars(const CString& sName)
{
    CString stripped = sName;
    stripIdentifierChars(stripped);
    return stripped.GetLength() != sName.GetLength();
}

void removeTrailingComma(CString& sText)
{
    const int n = sText.GetLength();
    if (n > 0 && sText[n - 1] == ',')
        sText = sText.Left(n - 1);
}

void removeLeadingComma(CString& sText)
{
    if (!sText.IsEmpty() && sText[0] == ',')
        sText = sText.Mid(1);
}

CString normalizeEnumList(const CString& sList)
{
    CString list = sList;
    list.Remove(' ');
    list.Trim();
    removeTrailingComma(list);
    removeLeadingComma(list);
    return list;
}

int findEnumListLine(const CString& sList, const CStringArray& lines)
{
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        if (lines.GetAt(i) == sList)
            return static_cast<int>(i);
    return -1;
}

bool findSharedEnumListLine(const CString& sList, CString& sShared, const CStringArray& lines, int nSkipLine)
{
    sShared.Empty();
    if (findEnumListLine(sList, lines) >= 0)
        return false;  // an existing list taken unchanged alters nothing
    const int nItems = countCommaListItems(sList);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        if (static_cast<int>(i) == nSkipLine)
            continue;
        const CString& line = lines.GetAt(i);
        const int nLineItems = countCommaListItems(line);
        for (int j = 1; j <= nItems; ++j) {
            const CString item = getCommaListItem(sList, j);
            for (int k = 1; k <= nLineItems; ++k) {
                if (item == getCommaListItem(line, k)) {
                    sShared = line;
                    return true;
                }
            }
        }
    }
    return false;
}

float enumListHighLimit(const CString& sList)
{
    return static_cast<float>(countCommaListItems(sList) - 1);
}
