// Comma-separated name lists (the enumerations of controls): counting and
// picking items. Items are never trimmed; a list's names carry no blanks.
#pragma once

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
