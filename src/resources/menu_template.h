// Menu templates: a menu as C++ tables, the way a resource script gives it.
//
//     inline const MenuItemTemplate kFileItems[] = {
//         {MF_STRING, ID_FILE_OPEN, "&Open...\tCtrl+O"},
//         {MF_SEPARATOR, 0, nullptr},
//         {MF_STRING, ID_APP_EXIT, "E&xit"},
//     };
//     inline const MenuItemTemplate kMainItems[] = {
//         {MF_POPUP, 0, "&File", kFileItems, std::size(kFileItems)},
//     };
//     inline const MenuTemplate kMainMenu = {IDR_MAINFRAME, kMainItems, std::size(kMainItems)};
//     inline const MenuTemplateRegistrar kMainMenuRegistrar{kMainMenu};
//
// A popup item names the table of its items; flags are the MF_ values
// (MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP, ...).
#pragma once

#include "platform/types.h"

#include <cstddef>

struct MenuItemTemplate {
    UINT flags;
    UINT id;
    const char* text;
    const MenuItemTemplate* popupItems = nullptr;
    std::size_t popupCount = 0;
};

struct MenuTemplate {
    UINT id;
    const MenuItemTemplate* items;
    std::size_t itemCount;
};

void AfxRegisterMenuTemplate(const MenuTemplate* pTemplate);
const MenuTemplate* AfxFindMenuTemplate(UINT nID);

struct MenuTemplateRegistrar {
    explicit MenuTemplateRegistrar(const MenuTemplate& t) { AfxRegisterMenuTemplate(&t); }
};
