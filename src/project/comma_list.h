// Comma-separated name lists (the enumerations of controls): counting and
// picking items (never trimmed; a list's names carry no blanks), the clean-up
// of a list as the user typed it, the identifier clean-up, and the searches
// of existing lists (an identical list, or one that shares an item).
// Window-free: the list-box forms of the searches live with the dialogs.
#pragma once

#include "platform/collections_array.h"
#include "platform/cstring.h"

#include <optional>

// 0 for a text that is empty after trimming white space, else the number of
// commas plus 1 ("a,,b" has 3 items, "a,b," too).
int countCommaListItems(const CString& sList);
// Item n, counted from 1, untrimmed; the empty text when n is below 1 or the
// list has fewer items.
CString getCommaListItem(const CString& sList, int nItem);
// Item n counted from 0; nothing when the list holds fewer than n commas
// (an empty list gives the empty text for index 0).
std::optional<CString> getCommaToken(const CString& sList, int nIndex);

// Removes every occurrence of the 31 characters that a name may not hold:
// & / \ | : * ? < > ! @ # $ % ^ ( ) + - { } [ ] ' " ; . , ` blank and tab.
// Everything else stays (letters, digits, the underscore, and also '=', '~',
// other control characters and bytes above 127).
void stripIdentifierChars(CString& sText);
// Whether stripIdentifierChars would remove anything from the name.
bool hasInvalidIdentifierChars(const CString& sName);

// One comma at the end (or at the start) removed, when there is one.
void removeTrailingComma(CString& sText);
void removeLeadingComma(CString& sText);

// A list as the user typed it, cleaned: every blank removed, white space
// trimmed at both ends, then one comma removed at the end and one at the
// start. " SEL1 , SEL2 ," gives "SEL1,SEL2"; ",,a" gives ",a".
CString normalizeEnumList(const CString& sList);

// The index of the first of the lines that equals the list exactly; -1 when
// none does.
int findEnumListLine(const CString& sList, const CStringArray& lines);

// The first line (in order) that shares an item with the list, when the
// list is not itself one of the lines: true with sShared = that line.
// Otherwise false with sShared empty. Items compare exactly (case counts).
// nSkipLine (-1: none) is a line passed over.
bool findSharedEnumListLine(const CString& sList, CString& sShared, const CStringArray& lines, int nSkipLine = -1);

// The high limit of a control whose values are the items of the list: the
// number of items less one (the low limit is 0).
float enumListHighLimit(const CString& sList);
