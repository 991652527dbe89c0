// Menu 591: the right-click menu of the designer's User Tmplts palette
// (first popup "UT Popup": "Rename", "Delete").
#pragma once

#include "platform/ui/menu.h"
#include "resources/menu_template.h"

#include <iterator>

#define IDR_USER_TEMPLATE_MENU 591
#define ID_USER_TEMPLATE_RENAME 32896
#define ID_USER_TEMPLATE_DELETE 32893

inline const MenuItemTemplate kUserTemplatePopupItems[] = {
    {MF_STRING, ID_USER_TEMPLATE_RENAME, "Rename"},
    {MF_STRING, ID_USER_TEMPLATE_DELETE, "Delete"},
};
inline const MenuItemTemplate kUserTemplateMenuItems[] = {
    {MF_POPUP, 0, "UT Popup", kUserTemplatePopupItems, std::size(kUserTemplatePopupItems)},
};
inline const MenuTemplate kUserTemplateMenu = {IDR_USER_TEMPLATE_MENU, kUserTemplateMenuItems,
                                               std::size(kUserTemplateMenuItems)};
inline const MenuTemplateRegistrar kUserTemplateMenuRegistrar{kUserTemplateMenu};
