#include "app/settings_file_skin.h"

#include "controls/groove_style.h"
#include "templategui/gui_theme.h"

#include <algorithm>

namespace {

GUIThemeRole roleOf(SkinImageList list)
{
    static const GUIThemeRole kRoles[kSkinImageListCount] = {
        GUIThemeRole::RackKnobFace,   GUIThemeRole::RackKnobDot,    GUIThemeRole::MediumKnobFace,
        GUIThemeRole::MediumKnobDot,  GUIThemeRole::RadioButtonOn,  GUIThemeRole::RadioButtonOff,
        GUIThemeRole::AssignButtonIn, GUIThemeRole::AssignButtonOut,
    };
    return kRoles[static_cast<int>(list)];
}

}  // namespace

int skinImageListLength(SkinImageList list)
{
    const CGUIThemeList themes;
    return 1 + themes.getCount(roleOf(list), 0);
}

UINT skinImageId(SkinImageList list, int nIndex)
{
    const CGUIThemeList themes;
    const int index = clampSkinImageIndex(list, nIndex);
    return index == 0 ? themes.getDefault(roleOf(list), 0) : themes.getAt(roleOf(list), 0, index - 1);
}

int skinKnobDotRadius(UINT uFaceId) { return CGUIThemeList::getKnobDotRadius(uFaceId); }

int clampSkinImageIndex(SkinImageList list, long long nIndex)
{
    const long long last = skinImageListLength(list) - 1;
    return static_cast<int>(std::clamp<long long>(nIndex, 0, std::max(0LL, last)));
}

void CSkinSettings::setFactoryValues() { *this = CSkinSettings(); }

void CSkinSettings::clampImageIndexes()
{
    const std::pair<int*, SkinImageList> indexes[] = {
        {&m_nAlphaWheelFace, SkinImageList::RackKnobFace},  {&m_nAlphaWheelDot, SkinImageList::RackKnobDot},
        {&m_nLCDKnobFace, SkinImageList::MediumKnobFace},   {&m_nLCDKnobDot, SkinImageList::MediumKnobDot},
        {&m_nRadioInImage, SkinImageList::RadioButtonOn},   {&m_nRadioOutImage, SkinImageList::RadioButtonOff},
        {&m_nAssignInImage, SkinImageList::AssignButtonIn}, {&m_nAssignOutImage, SkinImageList::AssignButtonOut},
    };
    for (const auto& [pIndex, list] : indexes)
        *pIndex = clampSkinImageIndex(list, *pIndex);
}

int CSkinSettings::getGrooveStyleCode() const
{
    return sliderGrooveStyleCode(m_bFilledGroove, m_bSlottedGroove, m_bPaintGrooveOutline);
}
