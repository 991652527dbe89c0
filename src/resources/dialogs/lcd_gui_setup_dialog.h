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
                                                                              SS_LEFT,                                  7,   7, 300,   8},
    {"STATIC",          IDC_LCD_SETUP_LEFT_CAPTION,  "Project Controls",      SS_LEFT,                                  7,  22, 100,   8},
    {"LISTBOX",         IDC_LCD_SETUP_CANDIDATES,    "",                      LCD_SETUP_LIST,                           7,  32, 100, 100},
    {"BUTTON",          IDC_LCD_SETUP_ADD,           "Add -->",               BS_PUSHBUTTON | WS_TABSTOP,             113,  58,  52,  14},
    {"BUTTON",          IDC_LCD_SETUP_REMOVE_ITEM,   "<-- Remove",            BS_PUSHBUTTON | WS_TABSTOP,             113,  78,  52,  14},
    {"STATIC",          IDC_STATIC,                  "LCD Item List",         SS_LEFT,                                171,  22, 100,   8},
    {"LISTBOX",         IDC_LCD_SETUP_ITEMS,         "",                      LCD_SETUP_LIST,                         171,  32, 100, 100},
    {"STATIC",          IDC_STATIC,                  "Move ln List",          SS_LEFT,                                277,  58,  44,   8},
    {"msctls_updown32", IDC_LCD_SETUP_MOVE,          "",                      UDS_ARROWKEYS,                          290,  69,  14,  22},
    {"BUTTON",          IDC_LCD_SETUP_CONTROLS_MODE, "Project Controls",      BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
                                                                                                                        7, 140,  78,  10},
    {"BUTTON",          IDC_LCD_SETUP_MENU_MODE,     "Project Menu Items",    BS_AUTORADIOBUTTON,                      88, 140,  80,  10},
    {"STATIC",          IDC_LCD_SETUP_MENU_CAPTION,  "Menu Name",             SS_LEFT,                                171, 141,  44,   8},
    {"EDIT",            IDC_LCD_SETUP_MENU_NAME,     "",                      ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 217, 139, 104,  12},
    {"STATIC",          IDC_LCD_SETUP_PREVIEW,       "",                      SS_LEFT,                                327,   7, 120,  40},
    {"STATIC",          IDC_STATIC,                  "LCD Background Color",  SS_LEFT,                                327,  60,  88,   8},
    {"BUTTON",          IDC_LCD_SETUP_BACKGROUND,    "",                      LCD_SETUP_PICK,                         419,  57,  28,  14},
    {"STATIC",          IDC_STATIC,                  "LCD On Color",          SS_LEFT,                                327,  79,  88,   8},
    {"BUTTON",          IDC_LCD_SETUP_ON,            "",                      LCD_SETUP_PICK,                         419,  76,  28,  14},
    {"STATIC",          IDC_STATIC,                  "LCD Off Color",         SS_LEFT,                                327,  98,  88,   8},
    {"BUTTON",          IDC_LCD_SETUP_OFF,           "",                      LCD_SETUP_PICK,                         419,  95,  28,  14},
    {"BUTTON",          IDC_LCD_SETUP_REMOVE_LCD,    "Remove",                BS_PUSHBUTTON | WS_TABSTOP,               7, 161,  50,  14},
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
