// Release numbers as the version resource and the update server write them:
// numbers joined by dots, the last one possibly followed by letters
// ("6.6.2.3A"). Two releases compare number by number, so "7.0.1" is newer
// than "6.6.2.3" and "6.6.10.0" newer than "6.6.2.3".
#pragma once

#include "platform/cstring.h"

#include <vector>

struct CVersionNumber {
    // The release number as it was written (trimmed).
    CString m_strText;
    // Its numbers in order; missing trailing numbers count as 0.
    std::vector<int> m_Parts;

    // Reads a release number from a text that may come from anywhere: a
    // byte-order mark, blanks and line ends around it are dropped and only
    // its first line is read; that line must be 1 to 8 numbers of 1 to 9
    // digits joined by dots, with at most 8 letters after the last number.
    // False (and nothing changed) for anything else.
    static bool parse(const CString& text, CVersionNumber& version);

    // < 0, 0 or > 0 as this release is older than, the same as or newer than the other.
    int compare(const CVersionNumber& other) const;

    // The number the settings keep for a release the user chose not to hear
    // about again: its digits with the dots removed ("6.6.2.4" gives 6624),
    // at most the largest int.
    int silenceKey() const;
};
