#include "codegen/source/marker_text.h"

#include <string>

namespace {

struct MarkerPair {
    size_t nStart = 0;  // first character of the start marker
    size_t nEnd = 0;    // first character of the end marker
};

bool findMarkers(const std::string& text, const std::string& start, const std::string& end, bool bEndAfterStart,
                 MarkerPair& pair)
{
    if (start.empty() || end.empty())
        return false;
    const size_t nStart = text.find(start);
    if (nStart == std::string::npos)
        return false;
    const size_t nEnd = text.find(end, bEndAfterStart ? nStart + start.size() : 0);
    if (nEnd == std::string::npos || nEnd < nStart + start.size())
        return false;
    pair.nStart = nStart;
    pair.nEnd = nEnd;
    return true;
}

std::string trimmed(const std::string& text)
{
    const char* const kSpace = " \t\n\r";
    const size_t nFirst = text.find_first_not_of(kSpace);
    if (nFirst == std::string::npos)
        return std::string();
    const size_t nLast = text.find_last_not_of(kSpace);
    return text.substr(nFirst, nLast - nFirst + 1);
}

void removeAll(std::string& text, const std::string& what)
{
    if (what.empty())
        return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool editList(CString& text, const CString& startMarker, const CString& endMarker, const CString& item, bool add,
              char separator, bool bEndAfterStart)
{
    std::string& s = text.str();
    MarkerPair pair;
    if (!findMarkers(s, startMarker.str(), endMarker.str(), bEndAfterStart, pair))
        return false;
    const size_t nListStart = pair.nStart + startMarker.str().size();
    const std::string region = s.substr(pair.nStart, pair.nEnd + endMarker.str().size() - pair.nStart);
    std::string list = trimmed(s.substr(nListStart, pair.nEnd - nListStart));
    const std::string entry = item.str();
    if (add) {
        if (list.empty())
            list = entry;
        else if (list.find(entry) == std::string::npos)
            list += separator + entry;
    } else if (!entry.empty()) {
        const std::string separated = separator + entry;
        if (list.find(separated) != std::string::npos)
            removeAll(list, separated);
        else
            removeAll(list, entry);
    }
    list = trimmed(list);
    replaceAll(s, region, startMarker.str() + list + endMarker.str());
    return true;
}

}  // namespace

bool clearMarkedRegion(CString& text, const CString& startMarker, const CString& endMarker)
{
    std::string& s = text.str();
    MarkerPair pair;
    if (!findMarkers(s, startMarker.str(), endMarker.str(), false, pair))
        return false;
    const size_t nAfterStart = pair.nStart + startMarker.str().size();
    s.replace(nAfterStart, pair.nEnd - nAfterStart, "\n\n");
    return true;
}

bool spliceMarkedRegion(CString& text, const CString& startMarker, const CString& endMarker, const CString& block,
                        const CString& endMarkerPrefix)
{
    std::string& s = text.str();
    MarkerPair pair;
    if (!findMarkers(s, startMarker.str(), endMarker.str(), false, pair))
        return false;
    const size_t nAfterStart = pair.nStart + startMarker.str().size();
    s.replace(nAfterStart, pair.nEnd - nAfterStart, "\n\n" + block.str() + "\n" + endMarkerPrefix.str());
    return true;
}

bool replaceBetweenMarkers(CString& text, const CString& startMarker, const CString& endMarker, const CString& item,
                           bool add)
{
    return editList(text, startMarker, endMarker, item, add, ';', false);
}

bool replaceBetweenMarkersSpaced(CString& text, const CString& startMarker, const CString& endMarker,
                                 const CString& item, bool add)
{
    return editList(text, startMarker, endMarker, item, add, ' ', true);
}
