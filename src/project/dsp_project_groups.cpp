// CDSPProject: the LCD menu groups carried in the controls' units fields,
// and the enumerated lists that several controls share.
#include "project/dsp_project.h"

#include "project/units_field.h"

#include <algorithm>
#include <cstring>

namespace {

bool listHolds(const CStringList& names, const CString& name)
{
    for (POSITION pos = names.GetHeadPosition(); pos;)
        if (names.GetNext(pos) == name)
            return true;
    return false;
}

}  // namespace

void CDSPProject::getMenuGroupNames(CStringList& names) const
{
    names.RemoveAll();
    for (const CUICtrl* p = m_UIControlList.first(); p; p = m_UIControlList.next(p)) {
        const CString group = getMenuGroupPart(p->cControlUnits);
        if (!group.IsEmpty() && !listHolds(names, group))
            names.AddTail(group);
    }
}

void CDSPProject::removeUnlistedMenuGroups(const CStringList* pNames)
{
    for (CUICtrl* p = m_UIControlList.first(); p; p = m_UIControlList.next(p)) {
        const CString group = getMenuGroupPart(p->cControlUnits);
        if (!group.IsEmpty() && !(pNames && listHolds(*pNames, group)))
            packUnitsAndMenuGroup(*p, getUnitsPart(p->cControlUnits), CString());
    }
}

void CDSPProject::renameMenuGroup(const CString& oldName, const CString& newName)
{
    for (CUICtrl* p = m_UIControlList.first(); p; p = m_UIControlList.next(p))
        if (getMenuGroupPart(p->cControlUnits) == oldName)
            packUnitsAndMenuGroup(*p, getUnitsPart(p->cControlUnits), newName);
}

void CDSPProject::replaceEnumList(const CString& oldList, const CString& newList)
{
    const size_t n = std::min<size_t>(static_cast<size_t>(newList.GetLength()), UI_CTRL_TEXT_SIZE - 1);
    for (CUICtrl* p = m_UIControlList.first(); p; p = m_UIControlList.next(p)) {
        if (p->uUserDataType != UINTData || !p->cEnumeratedList || oldList != p->cEnumeratedList)
            continue;
        std::memcpy(p->m_cEnumeratedListText, newList.GetString(), n);
        p->m_cEnumeratedListText[n] = '\0';
        p->cEnumeratedList = p->m_cEnumeratedListText;
    }
}
