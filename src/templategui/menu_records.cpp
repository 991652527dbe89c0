#include "templategui/menu_records.h"

#include "audio/plugin/pluginconstants.h"
#include "project/comma_list.h"
#include "project/units_field.h"


namespace velkari::templategui {

namespace {

constexpr int kItemWord = 25, kSlotWord = 26, kMenuLcdWord = 27, kMenuRecordWord = 28;
constexpr int kLcdPositionWord = 29, kLcdNumberWord = 30, kOnLcdWord = 31;

bool linkedTo(const CUICtrl& c, int nLcdNumber)
{
    return c.uControlTheme[kMenuLcdWord] == static_cast<UINT>(nLcdNumber);
}

void leaveKnobSlot(CUICtrl& c)
{
    c.nGUIRow = -1;
    c.nGUIColumn = -1;
}

}  // namespace

bool isMenuRecord(const CUICtrl& ctrl)
{
    return ctrl.uControlType == kMenuRecordType && ctrl.uControlTheme[kMenuRecordWord] == 1;
}

CString menuGroupName(const CUICtrl& ctrl) { return getMenuGroupPart(ctrl.cControlUnits); }

CUICtrl* findMenuRecord(const CUIControlList& list, int nLcdNumber, int nSlot)
{
    for (CUICtrl* p = list.first(); p; p = list.next(p))
        if (isMenuRecord(*p) && linkedTo(*p, nLcdNumber) && p->uControlTheme[kSlotWord] == static_cast<UINT>(nSlot))
            return p;
    return nullptr;
}

bool removeMenuRecord(CUIControlList& list, int nLcdNumber, int nSlot)
{
    CUICtrl* menu = findMenuRecord(list, nLcdNumber, nSlot);
    return menu && list.remove(menu);
}

void renumberMenuMembers(CUIControlList& list, const CUICtrl& menu, int nLcdNumber, int nSlot)
{
    const CString items = menu.cEnumeratedList ? menu.cEnumeratedList : "";
    const int count = countCommaListItems(items);
    for (CUICtrl* p = list.first(); p; p = list.next(p)) {
        if (isMenuRecord(*p) || !linkedTo(*p, nLcdNumber) || p->uControlTheme[kSlotWord] != static_cast<UINT>(nSlot))
            continue;
        const CString group = menuGroupName(*p);
        UINT item = 0;
        for (int i = 1; i <= count && !group.IsEmpty(); ++i)
            if (getCommaListItem(items, i) == group) {
                item = static_cast<UINT>(i);
                break;
            }
        p->uControlTheme[kItemWord] = item;
    }
}

void unlinkMenuMembers(CUIControlList& list, int nLcdNumber)
{
    for (CUICtrl* p = list.first(); p; p = list.next(p))
        if (linkedTo(*p, nLcdNumber)) {
            p->uControlTheme[kItemWord] = 0;
            leaveKnobSlot(*p);
        }
}

void removeLcdMembers(CUIControlList& list, int nLcdNumber)
{
    for (CUICtrl* p = list.first(); p; p = list.next(p))
        if (p->uControlTheme[kLcdNumberWord] == static_cast<UINT>(nLcdNumber)) {
            p->uControlTheme[kLcdPositionWord] = 0;
            p->uControlTheme[kLcdNumberWord] = 0;
            p->uControlTheme[kOnLcdWord] = 0;
            leaveKnobSlot(*p);
        }
}

bool isMenuLinkedAt(const CUIControlList& list, int nLcdNumber, int nRow, int nColumn)
{
    for (const CUICtrl* p = list.first(); p; p = list.next(p))
        if (!isMenuRecord(*p) && linkedTo(*p, nLcdNumber) && p->nGUIRow == nRow && p->nGUIColumn == nColumn)
            return true;
    return false;
}

int takeMenuLinkedOffSlot(CUIControlList& list, int nLcdNumber, int nRow, int nColumn)
{
    int n = 0;
    for (CUICtrl* p = list.first(); p; p = list.next(p))
        if (!isMenuRecord(*p) && linkedTo(*p, nLcdNumber) && p->nGUIRow == nRow && p->nGUIColumn == nColumn) {
            leaveKnobSlot(*p);
            ++n;
        }
    return n;
}

}  // namespace velkari::templategui
