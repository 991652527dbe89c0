// Dialog 190, "Button Properties": a bank of radio buttons or a switch of the
// rack. The eight radio buttons on the left preview the list's first eight
// items; a switch shows its two default-state buttons instead. The texts are
// given the room their lines take in the dialog font here.
#pragma once

#include "resources/dialog_template.h"
#include "resources/dialogs/property_grid_items.h"

#include <iterator>

#define IDD_BUTTON_PROPS 190
#define IDC_BUTTON_PREVIEW_GROUP 1072
#define IDC_BUTTON_PREVIEW1 1071
#define IDC_BUTTON_PREVIEW2 1074
#define IDC_BUTTON_PREVIEW3 1075
#define IDC_BUTTON_PREVIEW4 1076
#define IDC_BUTTON_PREVIEW5 1100
#define IDC_BUTTON_PREVIEW6 1101
#define IDC_BUTTON_PREVIEW7 1102
#define IDC_BUTTON_PREVIEW8 1103
#define IDC_THIS_ENUM_LIST_LABEL 1214
#define IDC_SWITCH_DEFAULT_OFF 1822
#define IDC_SWITCH_DEFAULT_ON 1823

inline const DialogItemTemplate kButtonPropsItems[] = {
    // class            id                        text                  style                                       x    y    cx   cy
    {"BUTTON",         IDC_BUTTON_PREVIEW_GROUP, "",                   BS_GROUPBOX,                                  8,   4,  52,  98},
    {"BUTTON",         IDC_BUTTON_PREVIEW1,      "Radio1",             BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,  16,  11,  40,  10},
    {"BUTTON",         IDC_BUTTON_PREVIEW2,      "Radio2",             BS_AUTORADIOBUTTON,                          16,  22,  40,  10},
    {"BUTTON",         IDC_BUTTON_PREVIEW3,      "Radio3",             BS_AUTORADIOBUTTON,                          16,  33,  40,  10},
    {"BUTTON",         IDC_BUTTON_PREVIEW4,      "Radio4",             BS_AUTORADIOBUTTON,                          16,  44,  40,  10},
    {"BUTTON",         IDC_BUTTON_PREVIEW5,      "Radio5",             BS_AUTORADIOBUTTON,                          16,  55,  40,  10},
    {"BUTTON",         IDC_BUTTON_PREVIEW6,      "Radio6",             BS_AUTORADIOBUTTON,                          16,  66,  40,  10},
    {"BUTTON",         IDC_BUTTON_PREVIEW7,      "Radio7",             BS_AUTORADIOBUTTON,                          16,  77,  40,  10},
    {"BUTTON",         IDC_BUTTON_PREVIEW8,      "Radio8",             BS_AUTORADIOBUTTON,                          16,  88,  40,  10},
    {"SysListView32",  IDC_PROPERTY_GRID,        "",                   kPropertyGridStyle | WS_GROUP,               88,   7, 205,  96},
    {"BUTTON",         IDOK,                     "OK",                 BS_DEFPUSHBUTTON | WS_TABSTOP,              298,   7,  50,  14},
    {"BUTTON",         IDCANCEL,                 "Cancel",             BS_PUSHBUTTON | WS_TABSTOP,                 298,  21,  50,  14},
    {"BUTTON",         IDC_REMOVE_CONTROL,       "Remove",             BS_PUSHBUTTON | WS_TABSTOP,                 298,  49,  50,  14},
    {"BUTTON",         IDC_USE_EXISTING_LIST,    "Use Existing String List",
                                                                       BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP, 300,  89,  50,  16, 0, true},
    {"STATIC",         IDC_STATIC,               "Enter enumerated list of STRINGS separated by commas or double-click on an existing "
                                                 "list to share it. All spaces will be removed from strings. NOTE: maximum is 8 strings. ",
                                                                       SS_LEFT,                                      6, 106,  78,  98},
    {"STATIC",         IDC_THIS_ENUM_LIST_LABEL, "This enum List",     SS_LEFT,                                     91, 106,  46,  20},
    {"EDIT",           IDC_ENUM_LIST_EDIT,       "",                   kEnumListEditStyle,                         139, 106, 153,  33},
    {"STATIC",         IDC_EXISTING_LISTS_LABEL, "Existing enum Lists\n(double click to select)",
                                                                       SS_LEFT,                                     89, 153,  48,  34},
    {"LISTBOX",        IDC_ENUM_LIST_BOX,        "",                   kEnumListBoxStyle,                          141, 152, 151,  51},
    {"BUTTON",         IDC_SWITCH_DEFAULT_OFF,   "Default OFF",        BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 298, 107,  58,  10},
    {"BUTTON",         IDC_SWITCH_DEFAULT_ON,    "Default ON",         BS_AUTORADIOBUTTON,                         298, 118,  58,  10},
};

inline const DialogTemplate kButtonPropsDialog = {
    IDD_BUTTON_PROPS, "Button Properties", 0, 0, 358, 210,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kButtonPropsItems, std::size(kButtonPropsItems)};

inline const DialogTemplateRegistrar kButtonPropsDialogRegistrar{kButtonPropsDialog};
