// UTF-16 text (MFC archives write strings in it; Windows tools write text
// files in it) turned into the UTF-8 that CString holds.
#pragma once

#include <string>
#include <vector>

// Appends the UTF-8 form of one code point (at most U+10FFFF).
void appendUtf8(std::string& out, char32_t codePoint);

// Code units to UTF-8; surrogate pairs join into one code point, an unpaired
// surrogate becomes U+FFFD.
std::string utf16ToUtf8(const std::vector<char16_t>& units);

// Raw bytes of UTF-16 text, little or big endian, from byte nFirst on (past a
// byte-order mark); a trailing odd byte is dropped.
std::string utf16BytesToUtf8(const std::string& bytes, bool bBigEndian, size_t nFirst = 0);
