// The searches of existing enumerated lists as the property dialogs run
// them: over the first lines of their list box, as many as there are lists.
#pragma once

#include "platform/collections_array.h"
#include "platform/cstring.h"

class CListBox;

// True when one of the first lists.GetSize() lines of the list box equals
// the list exactly; *pIndex (when given) takes that line's number, or -1.
bool findEnumListInListBox(const CString& sList, int* pIndex, const CStringArray& lists, const CListBox& listBox);

// True when the list is no existing list but has an item in common with
// one: sShared takes the first such line. Otherwise false, sShared empty.
// nSkipLine (-1: none) is passed over.
bool findSharedEnumList(const CString& sList, CString& sShared, const CStringArray& lists, const CListBox& listBox,
                        int nSkipLine = -1);
