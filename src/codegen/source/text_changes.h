// Where an edit changed a text it read: the stretches of the text as read
// that it replaced, each with the stretch of the edited text that stands in
// its place. Everything between them is the read text, unchanged; a rewrite
// that knows this keeps those lines' own bytes on disk (their line ends)
// whatever the edited stretches hold, where a comparison of the two texts
// could pair a kept line with a like line of an edited stretch.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TextChange {
    size_t readBegin = 0, readEnd = 0;  // in the text as read
    size_t newBegin = 0, newEnd = 0;    // in the edited text
};

class CTextChanges {
public:
    // The edited text's bytes [begin, end), as the text stands now, were
    // replaced by length bytes. A replacement that touches or overlaps an
    // earlier one becomes one change with it.
    void replaced(size_t begin, size_t end, size_t length);

    // The changes in the order of the text, none touching another.
    const std::vector<TextChange>& changes() const { return m_changes; }

    // The changes that take the edited text back to the text as read (to
    // put a file back as it was): each one with its two sides swapped.
    CTextChanges undoing() const;

private:
    std::vector<TextChange> m_changes;
};

// Replaces every occurrence of from in the text by to, from left to right
// (a replacement is not searched again), and records each replacement in
// *pChanges when given. The number of replacements; none for an empty from.
int replaceAll(std::string& text, std::string_view from, std::string_view to, CTextChanges* pChanges);
