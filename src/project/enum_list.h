// Enumerated lists and the names in them: the clean-up of an enumerated list
// typed by the user, identifier clean-up, and the search of existing lists
// (an identical list, or one that shares an item). Window-free: the list-box
// forms of the searches live with the dialogs that have the list box.
#pragma once

#include "platform/collections_array.h"
#include "platform/cstring.h"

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
