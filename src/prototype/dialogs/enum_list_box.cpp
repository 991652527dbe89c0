#include "prototype/dialogs/enum_list_box.h"

#include "platform/ui/controls/list_box.h"
#include "project/comma_list.h"

namespace {

// The lines of the list box that stand for the lists.
void readListLines(const CStringArray& lists, const CListBox& listBox, CStringArray& lines)
{
    lines.RemoveAll();
    const int n = static_cast<int>(lists.GetSize());
    for (int i = 0; i < n && i < listBox.GetCount(); ++i) {
        CString line;
        listBox.GetText(i, line);
        lines.Add(line);
    }
}

}  // namespace

bool findEnumListInListBox(const CString& sList, int* pIndex, const CStringArray& lists, const CListBox& listBox)
{
    CStringArray lines;
    readListLines(lists, listBox, lines);
    const int index = findEnumListLine(sList, lines);
    if (pIndex)
        *pIndex = index;
    return index >= 0;
}

bool findSharedEnumList(const CString& sList, CString& sShared, const CStringArray& lists, const CListBox& listBox,
                        int nSkipLine)
{
    CStringArray lines;
    readListLines(lists, listBox, lines);
    return findSharedEnumListLine(sList, sShared, lines, nSkipLine);
}
