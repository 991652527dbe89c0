// Dialog 286: "LCD Control Setup". The candidates on the left, the LCD's
// list on the right with the buttons that move an item across and the
// arrows that move it within the list; the mode radios and the menu name
// under the lists; the preview display and the three colour buttons on the
// right.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_LCD_GUI_SETUP 286
#define IDC_LCD_SETUP_LEFT_CAPTION 1585
#define IDC_LCD_SETUP_CANDIDATES 1561
#define IDC_LCD_SETUP_ADD 1562
#define IDC_LCD_SETUP_REMOVE_ITEM 1563
#define IDC_LCD_SETUP_ITEMS 1560
#define IDC_LCD_SETUP_MOVE 1558
#define IDC_LCD_SETUP_CONTROLS_MODE 1583
#define IDC_LCD_SETUP_MENU_MODE 1584
#define IDC_LCD_SETUP_MENU_CAPTION 1591
#define IDC_LCD_SETUP_MENU_NAME 1588
#define IDC_LCD_SETUP_PREVIEW 1551
#define IDC_LCD_SETUP_BACKGROUND 1482
#define IDC_LCD_SETUP_ON 1483
#define IDC_LCD_SETUP_OFF 1466
#define IDC_LCD_SETUP_REMOVE_LCD 1132

#define LCD_SETUP_LIST (LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP)
#define LCD_SETUP_PICK (BS_OWNERDRAW | WS_TABSTOP)

inline const DialogItemTemplate kLcdGuiSetupItems[] = {
    // class             id                           text                    style                                   x    y    cx   cy
    {"STATIC",          IDC_STATIC,                  "Click on a Control then use the Add and Remove Buttons to place in the LCD Group",
                                                                              SS_LEFT,                                  7,   5, 316,  18},
    {"STATIC",          IDC_LCD_SETUP_LEFT_CAPTION,  "Project Controls",      SS_LEFT,                                  7,  25,  96,   8},
    {"LISTBOX",         IDC_LCD_SETUP_CANDIDATES,    "",                      LCD_SETUP_LIST,                           7,  35,  96,  94},
    {"BUTTON",          IDC_LCD_SETUP_ADD,           "Add -->",               BS_PUSHBUTTON | WS_TABSTOP,             109,  60,  52,  14},
    {"BUTTON",          IDC_LCD_SETUP_REMOVE_ITEM,   "<-- Remove",            BS_PUSHBUTTON | WS_TABSTOP,             109,  80,  52,  14},
    {"STATIC",          IDC_STATIC,                  "LCD Item List",         SS_LEFT,                                167,  25,  96,   8},
    {"LISTBOX",         IDC_LCD_SETUP_ITEMS,         "",                      LCD_SETUP_LIST,                         167,  35,  96,  94},
    {"STATIC",          IDC_STATIC,                  "Move ln List",          SS_CENTER,                              267,  60,  58,   8},
    {"msctls_updown32", IDC_LCD_SETUP_MOVE,          "",                      UDS_ARROWKEYS,                          289,  71,  14,  22},
    {"BUTTON",          IDC_LCD_SETUP_CONTROLS_MODE, "Project Controls",      BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
                                                                                                                        7, 134,  96,  10},
    {"BUTTON",          IDC_LCD_SETUP_MENU_MODE,     "Project Menu Items",    BS_AUTORADIOBUTTON,                       7, 146,  96,  10},
    {"STATIC",          IDC_LCD_SETUP_MENU_CAPTION,  "Menu Name",             SS_LEFT,                                167, 136,  52,   8},
    {"EDIT",            IDC_LCD_SETUP_MENU_NAME,     "",                      ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 221, 134, 100,  12},
    {"STATIC",          IDC_LCD_SETUP_PREVIEW,       "",                      SS_LEFT,                                329,   7, 118,  44},
    {"STATIC",          IDC_STATIC,                  "LCD Background Color",  SS_LEFT,                                329,  63,  86,   8},
    {"BUTTON",          IDC_LCD_SETUP_BACKGROUND,    "",                      LCD_SETUP_PICK,                         419,  60,  28,  14},
    {"STATIC",          IDC_STATIC,                  "LCD On Color",          SS_LEFT,                                329,  82,  86,   8},
    {"BUTTON",          IDC_LCD_SETUP_ON,            "",                      LCD_SETUP_PICK,                         419,  79,  28,  14},
    {"STATIC",          IDC_STATIC,                  "LCD Off Color",         SS_LEFT,                                329, 101,  86,   8},
    {"BUTTON",          IDC_LCD_SETUP_OFF,           "",                      LCD_SETUP_PICK,                         419,  98,  28,  14},
    {"BUTTON",          IDC_LCD_SETUP_REMOVE_LCD,    "Remove",                BS_PUSHBUTTON | WS_TABSTOP,             167, 161,  50,  14},
    {"BUTTON",          IDOK,                        "OK",                    BS_DEFPUSHBUTTON | WS_TABSTOP,          341, 161,  50,  14},
    {"BUTTON",          IDCANCEL,                    "Cancel",                BS_PUSHBUTTON | WS_TABSTOP,             397, 161,  50,  14},
};

#undef LCD_SETUP_LIST
#undef LCD_SETUP_PICK

inline const DialogTemplate kLcdGuiSetupDialog = {
    IDD_LCD_GUI_SETUP, "LCD Control Setup", 0, 0, 454, 182,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kLcdGuiSetupItems, std::size(kLcdGuiSetupItems)};

inline const DialogTemplateRegistrar kLcdGuiSetupDialogRegistrar{kLcdGuiSetupDialog};
