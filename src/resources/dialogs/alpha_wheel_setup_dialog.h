// Dialog 269: the list of the controls on the LCD's alpha wheel, in wheel
// order, with the buttons that add, edit and remove one and the arrows that
// move the selected one up or down the list. Cancel is hidden: Escape
// reaches it.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_ALPHA_WHEEL_SETUP 269
#define IDC_ALPHA_WHEEL_LIST 1552
#define IDC_ALPHA_WHEEL_NEW 1553
#define IDC_ALPHA_WHEEL_REMOVE 1554
#define IDC_ALPHA_WHEEL_EDIT 1555
#define IDC_ALPHA_WHEEL_MOVE 1558

inline const DialogItemTemplate kAlphaWheelSetupItems[] = {
    // class              id                       text                      style                                              x    y    cx   cy
    {"STATIC",           IDC_STATIC,              "Alpha Wheel Controller", SS_CENTER,                                         11,   7,  96,   8},
    {"LISTBOX",          IDC_ALPHA_WHEEL_LIST,    "",                       LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                                                                                                                                7,  16,  81, 146},
    {"BUTTON",           IDC_ALPHA_WHEEL_NEW,     "New",                    BS_PUSHBUTTON | WS_TABSTOP,                        93,  17,  50,  14},
    {"BUTTON",           IDC_ALPHA_WHEEL_EDIT,    "Edit",                   BS_PUSHBUTTON | WS_TABSTOP,                        93,  32,  50,  14},
    {"BUTTON",           IDC_ALPHA_WHEEL_REMOVE,  "Remove",                 BS_PUSHBUTTON | WS_TABSTOP,                        93,  54,  50,  14},
    {"STATIC",           IDC_STATIC,              "Move ln List",           SS_LEFT,                                           97,  73,  52,   8},
    {"msctls_updown32",  IDC_ALPHA_WHEEL_MOVE,    "",                       UDS_ARROWKEYS,                                    107,  84,  16,  20},
    {"BUTTON",           IDCANCEL,                "Cancel",                 BS_PUSHBUTTON | WS_TABSTOP,                        93, 126,  50,  14, 0, true},
    {"BUTTON",           IDOK,                    "OK",                     BS_DEFPUSHBUTTON | WS_TABSTOP,                     93, 148,  50,  14},
};

inline const DialogTemplate kAlphaWheelSetupDialog = {
    IDD_ALPHA_WHEEL_SETUP, "Alpha Wheel Setup", 0, 0, 150, 169,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION, "MS Shell Dlg", 8,
    kAlphaWheelSetupItems, std::size(kAlphaWheelSetupItems)};

inline const DialogTemplateRegistrar kAlphaWheelSetupDialogRegistrar{kAlphaWheelSetupDialog};
