#include "project/units_field.h"

#include "audio/plugin/pluginconstants.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

CString fieldPart(const char* pField, std::size_t nFrom)
{
    if (!pField)
        return CString();
    const std::size_t length = strnlen(pField, nFrom + kUnitsHalfLength);
    if (length <= nFrom)
        return CString();
    CString part(pField + nFrom, static_cast<int>(std::min<std::size_t>(length - nFrom, kUnitsHalfLength)));
    part.Trim();
    return part;
}

}  // namespace

CString getUnitsPart(const char* pField) { return fieldPart(pField, 0); }

CString getMenuGroupPart(const char* pField) { return fieldPart(pField, kUnitsHalfLength); }

void packUnitsAndMenuGroup(char* pField, std::size_t nFieldSize, const CString& sUnits, const CString& sGroup)
{
    if (!pField || nFieldSize == 0)
        return;
    std::string packed(2 * kUnitsHalfLength, ' ');
    packed.replace(0, std::min<std::size_t>(sUnits.GetLength(), kUnitsHalfLength), sUnits.GetString(),
                   std::min<std::size_t>(sUnits.GetLength(), kUnitsHalfLength));
    packed.replace(kUnitsHalfLength, std::min<std::size_t>(sGroup.GetLength(), kUnitsHalfLength), sGroup.GetString(),
                   std::min<std::size_t>(sGroup.GetLength(), kUnitsHalfLength));
    const std::size_t count = std::min(packed.size(), nFieldSize - 1);
    std::memcpy(pField, packed.data(), count);
    pField[count] = '\0';
}

void packUnitsAndMenuGroup(CUICtrl& ctrl, const CString& sUnits, const CString& sGroup)
{
    ctrl.cControlUnits = ctrl.m_cControlUnitsText;
    packUnitsAndMenuGroup(ctrl.m_cControlUnitsText, sizeof(ctrl.m_cControlUnitsText), sUnits, sGroup);
}
