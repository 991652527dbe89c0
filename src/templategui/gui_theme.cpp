#include "templategui/gui_theme.h"

#include <initializer_list>

namespace {

struct RoleBitmaps {
    GUIThemeRole role;
    UINT defaultId;
    std::initializer_list<UINT> list;
};

// The order of every list is stored data: a project keeps indexes into them.
const RoleBitmaps kRoles[] = {
    {GUIThemeRole::Background, 371,
     {343, 341, 393, 389, 394, 390, 392, 391, 473, 475, 471, 476, 477, 478, 470, 479, 436, 437, 439, 438, 440, 372,
      396, 397, 398, 399, 395, 362, 356, 364, 363, 375, 376, 377, 378, 379, 380, 381, 382, 383, 384, 385, 386, 387}},
    {GUIThemeRole::LargeKnobBack, 355, {223, 224, 244}},
    {GUIThemeRole::LargeKnobFace, 489,
     {486, 492, 534, 535, 496, 542, 541, 543, 221, 220, 226, 296, 295, 197, 228, 408, 409, 410, 411, 412, 413, 4003,
      499}},
    {GUIThemeRole::LargeKnobDot, 368, {198, 222, 4007, 225, 406, 502}},
    {GUIThemeRole::RackKnobBack, 355, {}},
    {GUIThemeRole::RackKnobFace, 489, {486, 197, 492, 534, 535, 496, 542, 541, 543, 499, 228, 220, 226, 296, 295, 221}},
    {GUIThemeRole::RackKnobDot, 368, {222, 4007, 225, 198, 502}},
    {GUIThemeRole::MediumKnobBack, 358, {}},
    {GUIThemeRole::MediumKnobFace, 490,
     {487, 494, 536, 537, 497, 545, 544, 546, 279, 280, 276, 298, 297, 288, 416, 417, 418, 419, 420, 421, 4004, 500}},
    {GUIThemeRole::MediumKnobDot, 277, {290, 4008, 4005, 414, 503}},
    {GUIThemeRole::SmallKnobBack, 360, {}},
    {GUIThemeRole::SmallKnobFace, 491,
     {488, 495, 538, 539, 498, 548, 547, 552, 274, 273, 275, 299, 300, 285, 424, 425, 426, 427, 428, 429, 4002, 501}},
    {GUIThemeRole::SmallKnobDot, 291, {287, 4009, 4006, 422, 504}},
    {GUIThemeRole::RadioButtonOn, 517,
     {347, 350, 349, 348, 432, 431, 430, 232, 218, 231, 233, 402, 507, 529, 530, 531, 532, 533, 555, 559, 564, 566,
      557, 561, 521, 519, 523}},
    {GUIThemeRole::RadioButtonOff, 522,
     {403, 346, 506, 524, 525, 526, 527, 528, 554, 558, 563, 565, 556, 560, 520, 516, 518}},
    {GUIThemeRole::AssignButtonIn, 4010,
     {435, 434, 433, 405, 400, 338, 229, 205, 230, 513, 4013, 511, 4012, 509, 4011, 515}},
    {GUIThemeRole::AssignButtonOut, 508, {203, 401, 336, 512, 510, 514}},
};

struct DotRadius {
    int radius;
    std::initializer_list<UINT> faces;
};

const DotRadius kDotRadii[] = {
    {21, {486, 489}},
    {17, {487, 492, 496, 534, 535, 541, 542, 543}},
    {16, {220, 221, 226, 288, 295, 296, 416, 417, 418, 419, 420, 421, 490, 4004}},
    {14, {500}},
    {12, {276, 279, 280, 297, 298, 488, 494, 497, 536, 537, 544, 545, 546}},
    {11, {285, 424, 425, 426, 427, 428, 429, 491, 501, 4002}},
    {9, {273, 274, 275, 299, 300, 495, 538, 539}},
    {8, {498, 547, 548, 552}},
};
constexpr int kOtherFaceRadius = 20;

int roleIndex(GUIThemeRole role) { return static_cast<int>(role); }

}  // namespace

CGUITheme::CGUITheme()
{
    for (const RoleBitmaps& r : kRoles) {
        m_uDefault[roleIndex(r.role)] = r.defaultId;
        for (UINT id : r.list)
            m_list[roleIndex(r.role)].Add(id);
    }
}

CGUITheme::~CGUITheme() = default;

CGUIThemeList::CGUIThemeList() { m_themes.AddTail(new CGUITheme); }

CGUIThemeList::~CGUIThemeList() { m_themes.deleteAll(); }

int CGUIThemeList::getKnobDotRadius(UINT uFaceId)
{
    for (const DotRadius& d : kDotRadii)
        for (UINT face : d.faces)
            if (face == uFaceId)
                return d.radius;
    return kOtherFaceRadius;
}

int CGUIThemeList::getLcdLineCount(int nTheme) const
{
    const CGUITheme* t = getTheme(nTheme);
    return t ? t->m_nLcdLines : -1;
}

int CGUIThemeList::getLcdCharsPerLine(int nTheme) const
{
    const CGUITheme* t = getTheme(nTheme);
    return t ? t->m_nLcdCharsPerLine : -1;
}

#define VELKARI_THEME_VALUE(Type, Accessor, Field)         \
    Type CGUIThemeList::Accessor(int nTheme) const         \
    {                                                      \
        const CGUITheme* t = getTheme(nTheme);             \
        return t ? t->Field : 0;                           \
    }
VELKARI_THEME_VALUE(COLORREF, getLcdBackColor, m_crLcdBack)
VELKARI_THEME_VALUE(COLORREF, getLcdOnColor, m_crLcdOn)
VELKARI_THEME_VALUE(COLORREF, getLcdOffColor, m_crLcdOff)
VELKARI_THEME_VALUE(UINT, getArrowLeftLight, m_uArrowLeftLight)
VELKARI_THEME_VALUE(UINT, getArrowLeftDark, m_uArrowLeftDark)
VELKARI_THEME_VALUE(UINT, getArrowRightLight, m_uArrowRightLight)
VELKARI_THEME_VALUE(UINT, getArrowRightDark, m_uArrowRightDark)
VELKARI_THEME_VALUE(UINT, getArrowUpLight, m_uArrowUpLight)
VELKARI_THEME_VALUE(UINT, getArrowUpDark, m_uArrowUpDark)
VELKARI_THEME_VALUE(UINT, getArrowDownLight, m_uArrowDownLight)
VELKARI_THEME_VALUE(UINT, getArrowDownDark, m_uArrowDownDark)
#undef VELKARI_THEME_VALUE

UINT CGUIThemeList::getDefault(GUIThemeRole role, int nTheme) const
{
    const CGUITheme* t = getTheme(nTheme);
    return t ? t->m_uDefault[roleIndex(role)] : 0;
}

int CGUIThemeList::getCount(GUIThemeRole role, int nTheme) const
{
    const CGUITheme* t = getTheme(nTheme);
    return t ? static_cast<int>(t->m_list[roleIndex(role)].GetSize()) : 0;
}

UINT CGUIThemeList::getAt(GUIThemeRole role, int nTheme, int j) const
{
    const CGUITheme* t = getTheme(nTheme);
    return t ? t->m_list[roleIndex(role)].GetAt(j) : 0;
}

UINT CGUIThemeList::getChosen(GUIThemeRole role, int nTheme, int nChoice) const
{
    if (nChoice >= 1 && nChoice <= getCount(role, nTheme))
        return getAt(role, nTheme, nChoice - 1);
    return getDefault(role, nTheme);
}
