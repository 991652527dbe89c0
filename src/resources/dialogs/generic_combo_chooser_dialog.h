// Dialog 590: picks one string from a list.
#pragma once

#include "platform/prompt.h"
#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_GENERIC_COMBO_CHOOSER 590
#define IDC_COMBO_CHOOSER_PROMPT 1935
#define IDC_COMBO_CHOOSER_LIST 1525

inline const DialogItemTemplate kGenericComboChooserItems[] = {
    // class       id                         text      style                                                   x    y    cx   cy
    {"STATIC",   IDC_COMBO_CHOOSER_PROMPT,  "",       SS_LEFT,                                                  7,   7, 161,  18},
    {"COMBOBOX", IDC_COMBO_CHOOSER_LIST,    "",       CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
                                                                                                                7,  30, 161, 100},
    {"BUTTON",   IDOK,                      "OK",     BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP,                 31,  66,  50,  14},
    {"BUTTON",   IDCANCEL,                  "Cancel", BS_PUSHBUTTON | WS_TABSTOP,                               94,  66,  50,  14},
};

inline const DialogTemplate kGenericComboChooserDialog = {
    IDD_GENERIC_COMBO_CHOOSER, "", 0, 0, 175, 87,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kGenericComboChooserItems, std::size(kGenericComboChooserItems)};

inline const DialogTemplateRegistrar kGenericComboChooserDialogRegistrar{kGenericComboChooserDialog};
