#include "codegen/source/text_changes.h"

#include <algorithm>

void CTextChanges::replaced(size_t begin, size_t end, size_t length)
{
    // The changes that this replacement touches or overlaps, and the read
    // position of a place of the edited text outside every change.
    auto first = m_changes.begin();
    while (first != m_changes.end() && first->newEnd < begin)
        ++first;
    auto last = first;
    while (last != m_changes.end() && last->newBegin <= end)
        ++last;
    const long shiftBefore = first == m_changes.begin()
                                 ? 0
                                 : static_cast<long>((first - 1)->newEnd) - static_cast<long>((first - 1)->readEnd);

    TextChange merged;
    merged.newBegin = begin;
    size_t newEnd = end;
    if (first != last) {
        merged.newBegin = std::min(begin, first->newBegin);
        newEnd = std::max(end, (last - 1)->newEnd);
    }
    merged.readBegin = first != last && first->newBegin <= begin
                           ? first->readBegin
                           : static_cast<size_t>(static_cast<long>(merged.newBegin) - shiftBefore);
    const long shiftAfter = first != last ? static_cast<long>((last - 1)->newEnd) - static_cast<long>((last - 1)->readEnd)
                                          : shiftBefore;
    merged.readEnd = first != last && (last - 1)->newEnd >= end
                         ? (last - 1)->readEnd
                         : static_cast<size_t>(static_cast<long>(newEnd) - shiftAfter);
    const long growth = static_cast<long>(length) - static_cast<long>(end - begin);
    merged.newEnd = static_cast<size_t>(static_cast<long>(newEnd) + growth);

    const auto at = m_changes.erase(first, last);
    const auto inserted = m_changes.insert(at, merged);
    for (auto later = inserted + 1; later != m_changes.end(); ++later) {
        later->newBegin = static_cast<size_t>(static_cast<long>(later->newBegin) + growth);
        later->newEnd = static_cast<size_t>(static_cast<long>(later->newEnd) + growth);
    }
}

CTextChanges CTextChanges::undoing() const
{
    CTextChanges undo;
    undo.m_changes.reserve(m_changes.size());
    for (const TextChange& change : m_changes)
        undo.m_changes.push_back({change.newBegin, change.newEnd, change.readBegin, change.readEnd});
    return undo;
}

int replaceAll(std::string& text, std::string_view from, std::string_view to, CTextChanges* pChanges)
{
    if (from.empty())
        return 0;
    int count = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        if (pChanges)
            pChanges->replaced(at, at + from.size(), to.size());
        ++count;
    }
    return count;
}
