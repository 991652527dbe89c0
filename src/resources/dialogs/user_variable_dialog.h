// Dialog 576, "Add/Remove a User Variable (Preset-stored)": declares a new
// user variable (data type, name, initial value) or picks a declared one for
// removal.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_USER_VARIABLE 576
#define IDC_USERVAR_DATATYPE 1831
#define IDC_USERVAR_NAME 1832
#define IDC_USERVAR_INITIAL_VALUE 1833
#define IDC_USERVAR_REMOVE_LIST 1834
#define IDC_USERVAR_ADD 1835
#define IDC_USERVAR_REMOVE 1836

inline const DialogItemTemplate kUserVariableItems[] = {
    // class       id                         text                         style                                                      x    y    cx   cy
    {"STATIC",   IDC_STATIC,                "User-variables are stored in your plug-in and initialized at construction time, but "
                                            "they do not connect to any GUI controls.",
                                                                           SS_LEFT,                                                     7,   7, 302,  18},
    {"STATIC",   IDC_STATIC,                "These variables are saved and loaded in the Presets so you can save more than just the "
                                            "control values in your presets. It is up to you to manipulate and interpret the data in "
                                            "your user-varables",
                                                                           SS_LEFT,                                                     7,  29, 302,  26},
    {"BUTTON",   IDC_USERVAR_ADD,           "Add New User Variable:",      BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,                  7,  62, 120,  10},
    {"STATIC",   IDC_STATIC,                "Variable Datatype:",          SS_LEFT,                                                    17,  78,  80,   8},
    {"COMBOBOX", IDC_USERVAR_DATATYPE,      "",                            CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,                17,  88,  80,  80},
    {"STATIC",   IDC_STATIC,                "Variable Name:",              SS_LEFT,                                                   105,  78, 100,   8},
    {"EDIT",     IDC_USERVAR_NAME,          "",                            ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                   105,  88, 120,  14},
    {"STATIC",   IDC_STATIC,                "Initial Value:",              SS_LEFT,                                                   233,  78,  76,   8},
    {"EDIT",     IDC_USERVAR_INITIAL_VALUE, "",                            ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                   233,  88,  76,  14},
    {"BUTTON",   IDC_USERVAR_REMOVE,        "Remove this variable:",       BS_AUTORADIOBUTTON | WS_TABSTOP,                             7, 116, 120,  10},
    {"COMBOBOX", IDC_USERVAR_REMOVE_LIST,   "",                            CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP,
                                                                                                                                       17, 130, 120,  80},
    {"BUTTON",   IDOK,                      "OK",                          BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP,                  205, 162,  50,  14},
    {"BUTTON",   IDCANCEL,                  "Cancel",                      BS_PUSHBUTTON | WS_TABSTOP,                                259, 162,  50,  14},
};

inline const DialogTemplate kUserVariableDialog = {
    IDD_USER_VARIABLE, "Add/Remove a User Variable (Preset-stored)", 0, 0, 316, 183,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kUserVariableItems, std::size(kUserVariableItems)};

inline const DialogTemplateRegistrar kUserVariableDialogRegistrar{kUserVariableDialog};
