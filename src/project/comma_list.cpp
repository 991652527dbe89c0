#include "project/comma_list.h"

#include <algorithm>
#include <string_view>

namespace {

int countCommas(std::string_view list) { return static_cast<int>(std::count(list.begin(), list.end(), ',')); }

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
