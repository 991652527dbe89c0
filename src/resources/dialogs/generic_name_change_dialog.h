// Dialog 331: asks for a new name, with up to two options and "Remove".
// The options stand one above the other, each as wide as the name box, so
// that an option's text of up to about 35 letters ("Omit VST/GUI
// Libraries", "MATLAB Array: open with fscanf()") shows whole beside its
// radio in whatever font the machine draws the dialog (its units follow
// that font's letters).
#pragma once

#include "platform/prompt.h"
#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_GENERIC_NAME_CHANGE 331
#define IDC_NAME_CHANGE_OLD_LABEL 1764
#define IDC_NAME_CHANGE_OLD_NAME 1581
#define IDC_NAME_CHANGE_NEW_LABEL 1765
#define IDC_NAME_CHANGE_NEW_NAME 1582
#define IDC_NAME_CHANGE_OPTION1 1110
#define IDC_NAME_CHANGE_OPTION2 1064
#define IDC_NAME_CHANGE_REMOVE 1785

inline const DialogItemTemplate kGenericNameChangeItems[] = {
    // class     id                          text         style                                               x    y    cx   cy
    {"STATIC", IDC_NAME_CHANGE_OLD_LABEL,  "Old Name:", SS_LEFT,                                             7,   9,  50,  8},
    {"STATIC", IDC_NAME_CHANGE_OLD_NAME,   "",          SS_LEFT | SS_NOPREFIX,                              62,   9, 173,  8},
    {"STATIC", IDC_NAME_CHANGE_NEW_LABEL,  "New Name:", SS_LEFT,                                             7,  28,  50,  8},
    {"EDIT",   IDC_NAME_CHANGE_NEW_NAME,   "",          ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,            62,  26, 173, 14},
    {"BUTTON", IDC_NAME_CHANGE_OPTION1,    "",          BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,         62,  46, 173, 10},
    {"BUTTON", IDC_NAME_CHANGE_OPTION2,    "",          BS_AUTORADIOBUTTON,                                 62,  59, 173, 10},
    {"BUTTON", IDOK,                       "OK",        BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP,           73,  77,  50, 14},
    {"BUTTON", IDCANCEL,                   "Cancel",    BS_PUSHBUTTON | WS_TABSTOP,                        129,  77,  50, 14},
    {"BUTTON", IDC_NAME_CHANGE_REMOVE,     "Remove",    BS_PUSHBUTTON | WS_TABSTOP,                        185,  77,  50, 14},
};

inline const DialogTemplate kGenericNameChangeDialog = {
    IDD_GENERIC_NAME_CHANGE, "Change Name", 0, 0, 242, 98,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kGenericNameChangeItems, std::size(kGenericNameChangeItems)};

inline const DialogTemplateRegistrar kGenericNameChangeDialogRegistrar{kGenericNameChangeDialog};
