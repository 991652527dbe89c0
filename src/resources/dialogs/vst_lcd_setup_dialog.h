// Dialog 588: "Setup LCD Controls". Every project control on the left, the
// LCD's list in the middle with the buttons that move a control across, and
// right of it the arrows that set the order in which the LCD shows them.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_VST_LCD_SETUP 588
#define IDC_VST_LCD_PROJECT_CAPTION 1585
#define IDC_VST_LCD_PROJECT_LIST 1561
#define IDC_VST_LCD_ITEM_LIST 1560
#define IDC_VST_LCD_ADD 1562
#define IDC_VST_LCD_REMOVE 1563
#define IDC_VST_LCD_NUDGE 1558

#define VST_LCD_LIST (LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP)

inline const DialogItemTemplate kVstLcdSetupItems[] = {
    // class             id                           text                 style                                    x    y    cx   cy
    {"STATIC",          IDC_STATIC,                  "Click on a Control then use the Add and Remove Buttons to place in the LCD Group",
                                                                           SS_LEFT,                                   7,   5, 316,  18},
    {"STATIC",          IDC_VST_LCD_PROJECT_CAPTION, "Project Controls",   SS_LEFT,                                   7,  25, 100,   8},
    {"LISTBOX",         IDC_VST_LCD_PROJECT_LIST,    "",                   VST_LCD_LIST,                              7,  35, 100, 120},
    {"BUTTON",          IDC_VST_LCD_ADD,             "Add -->",            BS_PUSHBUTTON | WS_TABSTOP,              113,  70,  54,  14},
    {"BUTTON",          IDC_VST_LCD_REMOVE,          "<-- Remove",         BS_PUSHBUTTON | WS_TABSTOP,              113,  90,  54,  14},
    {"STATIC",          IDC_STATIC,                  "LCD Item List",      SS_LEFT,                                 173,  25, 100,   8},
    {"LISTBOX",         IDC_VST_LCD_ITEM_LIST,       "",                   VST_LCD_LIST,                            173,  35, 100, 120},
    {"msctls_updown32", IDC_VST_LCD_NUDGE,           "",                   UDS_ARROWKEYS,                           279,  35,  14,  24},
    {"STATIC",          IDC_STATIC,                  "Move ln List",       SS_LEFT,                                 279,  63,  46,   8},
    {"STATIC",          IDC_STATIC,                  "The arrows set the order in which the controls are shown to the user",
                                                                           SS_LEFT,                                 279,  75,  46,  80},
    {"BUTTON",          IDOK,                        "OK",                 BS_DEFPUSHBUTTON | WS_TABSTOP,           219, 161,  50,  14},
    {"BUTTON",          IDCANCEL,                    "Cancel",             BS_PUSHBUTTON | WS_TABSTOP,              273, 161,  50,  14},
};

#undef VST_LCD_LIST

inline const DialogTemplate kVstLcdSetupDialog = {
    IDD_VST_LCD_SETUP, "Setup LCD Controls", 0, 0, 330, 182,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kVstLcdSetupItems, std::size(kVstLcdSetupItems)};

inline const DialogTemplateRegistrar kVstLcdSetupDialogRegistrar{kVstLcdSetupDialog};
