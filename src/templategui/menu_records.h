// The LCD menu of the template GUI as it lives in a project's control list.
// A menu record is a control record of type 101 with word 28 = 1, word 27 =
// its LCD number and word 26 = its slot; its enumerated list holds the menu's
// item names separated by commas and its high limit their number. A control
// linked to the menu carries the same LCD number in word 27, the slot in
// word 26 and its item (1-based) in word 25; a permanent control has 0 in
// all three. Window-free: the template's services and the LCD set-up use it.
#pragma once

#include "platform/cstring.h"

class CUICtrl;
class CUIControlList;

namespace velkari::templategui {

constexpr unsigned kMenuRecordType = 101;

bool isMenuRecord(const CUICtrl& ctrl);
// The menu-group name of a control: characters 32 to 63 of its units, trimmed.
CString menuGroupName(const CUICtrl& ctrl);

// The first menu record of an LCD number and slot, or none.
CUICtrl* findMenuRecord(const CUIControlList& list, int nLcdNumber, int nSlot);
// Deletes the first such record from the list; false when there was none.
bool removeMenuRecord(CUIControlList& list, int nLcdNumber, int nSlot);
// Every control linked to the menu (not a menu record, words 27 and 26 equal
// to the LCD number and slot) takes as its item the 1-based position of its
// menu-group name among the menu's items, 0 when the name is not one of them
// (the control then counts as permanent).
void renumberMenuMembers(CUIControlList& list, const CUICtrl& menu, int nLcdNumber, int nSlot);
// Every control linked to the LCD's menu gets item 0 and leaves its knob slot.
void unlinkMenuMembers(CUIControlList& list, int nLcdNumber);
// Every control on the LCD leaves it (words 29, 30, 31 := 0) and its knob slot.
void removeLcdMembers(CUIControlList& list, int nLcdNumber);
// Some control linked to the LCD's menu sits on the knob slot.
bool isMenuLinkedAt(const CUIControlList& list, int nLcdNumber, int nRow, int nColumn);
// The controls linked to the LCD's menu leave that knob slot (row and column
// -1); their menu links stay, so they can be placed again. The number of
// controls taken off.
int takeMenuLinkedOffSlot(CUIControlList& list, int nLcdNumber, int nRow, int nColumn);

}  // namespace velkari::templategui
