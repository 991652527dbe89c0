// Menu 194: the context menu of a response point in the analyzer's plot
// windows (first popup: "Delete Point").
#pragma once

#include "platform/ui/menu.h"
#include "resources/menu_template.h"

#include <iterator>

#define IDR_RESPONSE_POINT_MENU 194
#define ID_DELETE_RESPONSE_POINT 32950

inline const MenuItemTemplate kResponsePointItems[] = {
    {MF_STRING, ID_DELETE_RESPONSE_POINT, "Delete Point"},
};
inline const MenuItemTemplate kResponsePointMenuItems[] = {
    {MF_POPUP, 0, "Point", kResponsePointItems, std::size(kResponsePointItems)},
};
inline const MenuTemplate kResponsePointMenu = {IDR_RESPONSE_POINT_MENU, kResponsePointMenuItems,
                                                std::size(kResponsePointMenuItems)};
inline const MenuTemplateRegistrar kResponsePointMenuRegistrar{kResponsePointMenu};
