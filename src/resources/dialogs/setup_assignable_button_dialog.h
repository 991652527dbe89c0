// Dialog 246: "Setup an Assignable Button", one of the template GUI's three
// assignable push buttons: the pressed (IN) and released (OUT) bitmaps and
// their caption colours, over a one-button preview. The control chooser and
// the label colour are part of the dialog but stay hidden.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_SETUP_ASSIGNABLE_BUTTON 246
#define IDC_ASSIGNSETUP_IN 1462
#define IDC_ASSIGNSETUP_OUT 1463
#define IDC_ASSIGNSETUP_IN_TEXT_COLOR 1482
#define IDC_ASSIGNSETUP_OUT_TEXT_COLOR 1483
#define IDC_ASSIGNSETUP_PREVIEW 1484
#define IDC_ASSIGNSETUP_CONTROL 1458
#define IDC_ASSIGNSETUP_LABEL_COLOR 1466
#define IDC_ASSIGNSETUP_DEFAULTS 1470
#define IDC_ASSIGNSETUP_REMOVE 1132

#define ASSIGNSETUP_COLOUR (BS_OWNERDRAW | WS_TABSTOP)
#define ASSIGNSETUP_BITMAPS (CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP)

inline const DialogItemTemplate kSetupAssignableButtonItems[] = {
    // class     id                              text                     style                                        x    y    cx   cy
    {"BUTTON",   IDC_ASSIGNSETUP_PREVIEW,        "Button",                BS_PUSHBUTTON | BS_OWNERDRAW,               13,  24,  50,  15},
    {"STATIC",   -1,                             "Choose Button IN",      SS_LEFT,                                    80,   8, 120,   9},
    {"COMBOBOX", IDC_ASSIGNSETUP_IN,             "",                      ASSIGNSETUP_BITMAPS | WS_GROUP,             80,  18, 120, 160},
    {"STATIC",   -1,                             "Choose Button OUT",     SS_LEFT,                                    80,  42, 120,   9},
    {"COMBOBOX", IDC_ASSIGNSETUP_OUT,            "",                      ASSIGNSETUP_BITMAPS,                        80,  52, 120, 160},
    {"STATIC",   -1,                             "Button IN Text Color",  SS_LEFT,                                    80,  80,  90,   9},
    {"BUTTON",   IDC_ASSIGNSETUP_IN_TEXT_COLOR,  "",                      ASSIGNSETUP_COLOUR,                        172,  77,  28,  14},
    {"STATIC",   -1,                             "Button OUT Text Color", SS_LEFT,                                    80,  98,  90,   9},
    {"BUTTON",   IDC_ASSIGNSETUP_OUT_TEXT_COLOR, "",                      ASSIGNSETUP_COLOUR,                        172,  95,  28,  14},
    {"STATIC",   -1,                             "Control for this Button Group:", SS_LEFT,                           80, 116, 120,   9, 0, true},
    {"COMBOBOX", IDC_ASSIGNSETUP_CONTROL,        "",                      CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 80, 126, 120, 120, 0, true},
    {"STATIC",   -1,                             "Main Text Color",       SS_LEFT,                                    80, 116,  90,   9, 0, true},
    {"BUTTON",   IDC_ASSIGNSETUP_LABEL_COLOR,    "",                      ASSIGNSETUP_COLOUR,                        172, 113,  28,  14, 0, true},
    {"BUTTON",   IDC_ASSIGNSETUP_DEFAULTS,       "Defaults",              BS_PUSHBUTTON | WS_TABSTOP,                  7, 122,  46,  14},
    {"BUTTON",   IDC_ASSIGNSETUP_REMOVE,         "Remove",                BS_PUSHBUTTON | WS_TABSTOP,                 57, 122,  46,  14},
    {"BUTTON",   IDOK,                           "OK",                    BS_DEFPUSHBUTTON | WS_TABSTOP,             104, 122,  46,  14},
    {"BUTTON",   IDCANCEL,                       "Cancel",                BS_PUSHBUTTON | WS_TABSTOP,                154, 122,  46,  14},
};

inline const DialogTemplate kSetupAssignableButtonDialog = {
    IDD_SETUP_ASSIGNABLE_BUTTON, "Setup an Assignable Button", 0, 0, 207, 143,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kSetupAssignableButtonItems, std::size(kSetupAssignableButtonItems)};

inline const DialogTemplateRegistrar kSetupAssignableButtonDialogRegistrar{kSetupAssignableButtonDialog};
