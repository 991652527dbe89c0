// Dialog 361: "Joystick Setup " (the caption ends with a blank). The hidden
// frame marks the preview's place, with the corner letters around it; the
// three colour buttons and a note on the program button are on the right.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_SETUP_GUI_JOYSTICK 361
#define IDC_JOYSTICK_SETUP_FRAME 1362
#define IDC_JOYSTICK_SETUP_A 1466
#define IDC_JOYSTICK_SETUP_B 1467
#define IDC_JOYSTICK_SETUP_C 1464
#define IDC_JOYSTICK_SETUP_D 1465
#define IDC_JOYSTICK_SETUP_BACKGROUND 1482
#define IDC_JOYSTICK_SETUP_PUCK 1483
#define IDC_JOYSTICK_SETUP_BORDER 1468
#define IDC_JOYSTICK_SETUP_REMOVE 1132

inline const DialogItemTemplate kSetupGuiJoystickItems[] = {
    // class    id                              text                          style                             x    y    cx   cy
    {"STATIC", IDC_JOYSTICK_SETUP_FRAME,       "",                           SS_BLACKFRAME,                   18,  16,  92,  74, 0, true},
    {"STATIC", IDC_JOYSTICK_SETUP_A,           "A",                          SS_CENTER,                        7,  49,   8,   8},
    {"STATIC", IDC_JOYSTICK_SETUP_B,           "B",                          SS_CENTER,                       60,   6,   8,   8},
    {"STATIC", IDC_JOYSTICK_SETUP_C,           "C",                          SS_CENTER,                      113,  49,   8,   8},
    {"STATIC", IDC_JOYSTICK_SETUP_D,           "D",                          SS_CENTER,                       60,  92,   8,   8},
    {"STATIC", IDC_STATIC,                     "Joystick Background Color",  SS_LEFT,                         130,  12,  96,   8},
    {"BUTTON", IDC_JOYSTICK_SETUP_BACKGROUND,  "",                           BS_OWNERDRAW | WS_TABSTOP,      230,   9,  31,  14},
    {"STATIC", IDC_STATIC,                     "Joystick Puck Color",        SS_LEFT,                         130,  31,  96,   8},
    {"BUTTON", IDC_JOYSTICK_SETUP_PUCK,        "",                           BS_OWNERDRAW | WS_TABSTOP,      230,  28,  31,  14},
    {"STATIC", IDC_STATIC,                     "Joystick Border Color",      SS_LEFT,                         130,  50,  96,   8},
    {"BUTTON", IDC_JOYSTICK_SETUP_BORDER,      "",                           BS_OWNERDRAW | WS_TABSTOP,      230,  47,  31,  14},
    {"STATIC", IDC_STATIC,                     "The \"JS Program\" button takes the look of Assignable Button 1.",
                                                                             SS_LEFT,                         130,  68, 131,  18},
    {"BUTTON", IDC_JOYSTICK_SETUP_REMOVE,      "Remove",                     BS_PUSHBUTTON | WS_TABSTOP,       7, 103,  50,  14},
    {"BUTTON", IDOK,                           "OK",                         BS_DEFPUSHBUTTON | WS_TABSTOP,  155, 103,  50,  14},
    {"BUTTON", IDCANCEL,                       "Cancel",                     BS_PUSHBUTTON | WS_TABSTOP,     211, 103,  50,  14},
};

inline const DialogTemplate kSetupGuiJoystickDialog = {
    IDD_SETUP_GUI_JOYSTICK, "Joystick Setup ", 0, 0, 268, 123,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kSetupGuiJoystickItems, std::size(kSetupGuiJoystickItems)};

inline const DialogTemplateRegistrar kSetupGuiJoystickDialogRegistrar{kSetupGuiJoystickDialog};
