#include "codegen/source/marker_text.h"

#include <string>

namespace {

struct MarkerPlaces {
    size_t nStart = 0;  // first character of the start marker
    size_t nEnd = 0;    // first character of the end marker
};

size_t countOf(const std::string& text, const std::string& what)
{
    size_t n = 0;
    if (what.empty())
        return 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

bool findMarkers(const std::string& text, const std::string& start, const std::string& end, bool bEndAfterStart,
                 MarkerPlaces& pair)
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

bool editList(CString& text, const CString& startMarker, const CString& endMarker, const CString& item, bool add,
              char separator, bool bEndAfterStart)
{
    std::string& s = text.str();
    MarkerPlaces pair;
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
    replaceAll(s, region, startMarker.str() + list + endMarker.str(), nullptr);
    return true;
}

}  // namespace

bool clearMarkedRegion(CString& text, const CString& startMarker, const CString& endMarker)
{
    std::string& s = text.str();
    MarkerPlaces pair;
    if (!findMarkers(s, startMarker.str(), endMarker.str(), false, pair))
        return false;
    const size_t nAfterStart = pair.nStart + startMarker.str().size();
    s.replace(nAfterStart, pair.nEnd - nAfterStart, "\n\n");
    return true;
}

bool checkMarkerPairs(const CString& text, std::initializer_list<MarkerPair> pairs, CString& problem)
{
    const std::string& s = text.str();
    problem.Empty();
    for (const MarkerPair& pair : pairs) {
        for (const char* marker : {pair.start, pair.end}) {
            const size_t n = countOf(s, marker);
            if (n == 0) {
                problem = CString("The marker ") + marker + " is missing.";
                return false;
            }
            if (n > 1) {
                problem = CString("The marker ") + marker + " occurs " + CString(std::to_string(n)) +
                          " times; it must occur exactly once (a comment that holds the marker text counts too).";
                return false;
            }
        }
        const std::string start = pair.start;
        if (s.find(pair.end) < s.find(start) + start.size()) {
            problem = CString("The marker ") + pair.end + " stands before the marker " + pair.start + ".";
            return false;
        }
    }
    for (const MarkerPair& region : pairs) {
        const size_t from = s.find(region.start);
        const size_t to = s.find(region.end);
        for (const MarkerPair& other : pairs) {
            if (&other == &region)
                continue;
            for (const char* marker : {other.start, other.end}) {
                const size_t at = s.find(marker);
                if (at > from && at < to) {
                    problem = CString("The marker ") + marker + " stands between the markers " + region.start +
                              " and " + region.end + ".";
                    return false;
                }
            }
        }
    }
    return true;
}

bool spliceMarkedRegion(CString& text, const CString& startMarker, const CString& endMarker, const CString& block,
                        const CString& endMarkerPrefix, CTextChanges* pChanges)
{
    std::string& s = text.str();
    MarkerPlaces pair;
    if (countOf(s, startMarker.str()) != 1 || countOf(s, endMarker.str()) != 1 ||
        !findMarkers(s, startMarker.str(), endMarker.str(), false, pair))
        return false;
    const size_t nAfterStart = pair.nStart + startMarker.str().size();
    const std::string region = "\n\n" + block.str() + "\n" + endMarkerPrefix.str();
    s.replace(nAfterStart, pair.nEnd - nAfterStart, region);
    if (pChanges)
        pChanges->replaced(nAfterStart, pair.nEnd, region.size());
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
