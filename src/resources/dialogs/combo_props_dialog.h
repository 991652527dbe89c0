// Dialog 256, "Combo Properties": a combo box of the rack. The drop-down
// combo at the top left previews the items as the rack will show them.
#pragma once

#include "resources/dialog_template.h"
#include "resources/dialogs/property_grid_items.h"

#include <iterator>

#define IDD_COMBO_PROPS 256
#define IDC_COMBO_PREVIEW 1525
#define IDC_COMBO_IMPORT_TXT 1526

inline const DialogItemTemplate kComboPropsItems[] = {
    // class            id                        text                  style                                       x    y    cx   cy
    {"COMBOBOX",       IDC_COMBO_PREVIEW,        "",                   CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP,      16,   7,  65,  30},
    {"BUTTON",         IDC_USE_EXISTING_LIST,    "Use Existing String List",
                                                                       BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP,   6,  65,  60,  16, 0, true},
    {"SysListView32",  IDC_PROPERTY_GRID,        "",                   kPropertyGridStyle,                          88,   7, 211,  96},
    {"BUTTON",         IDOK,                     "OK",                 BS_DEFPUSHBUTTON | WS_TABSTOP,              306,   7,  50,  14},
    {"BUTTON",         IDCANCEL,                 "Cancel",             BS_PUSHBUTTON | WS_TABSTOP,                 306,  21,  50,  14},
    {"BUTTON",         IDC_REMOVE_CONTROL,       "Remove",             BS_PUSHBUTTON | WS_TABSTOP,                 306,  49,  50,  14},
    {"BUTTON",         IDC_COMBO_IMPORT_TXT,     "Import .txt",        BS_PUSHBUTTON | WS_TABSTOP,                 306,  65,  50,  14},
    {"STATIC",         IDC_STATIC,               "Enter enumerated list of STRINGS separated by commas or double-click on an existing "
                                                 "list to share it. All spaces will be removed from strings. NOTE: maximum is 256 strings. ",
                                                                       SS_LEFT,                                      6, 107,  78,  72},
    {"STATIC",         IDC_STATIC,               "This enum list",     SS_LEFT,                                     89, 107,  50,  10},
    {"EDIT",           IDC_ENUM_LIST_EDIT,       "",                   kEnumListEditStyle,                         140, 108, 158,  32},
    {"STATIC",         IDC_EXISTING_LISTS_LABEL, "Existing enum Lists\n(double click to select)",
                                                                       SS_LEFT,                                     88, 143,  49,  43},
    {"LISTBOX",        IDC_ENUM_LIST_BOX,        "",                   kEnumListBoxStyle,                          139, 143, 158,  70},
    {"STATIC",         IDC_STATIC,               "All underscores (_) will become SPACES in the combobox, so Grand_Piano will appear "
                                                 "\"Grand Piano\"",
                                                                       SS_LEFT,                                      6, 187,  83,  43},
};

inline const DialogTemplate kComboPropsDialog = {
    IDD_COMBO_PROPS, "Combo Properties", 0, 0, 363, 237,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kComboPropsItems, std::size(kComboPropsItems)};

inline const DialogTemplateRegistrar kComboPropsDialogRegistrar{kComboPropsDialog};
