// Dialog 193: asks for the name under which the plug-in's current control
// settings are saved as a preset.
#pragma once

#include "platform/prompt.h"
#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_PRESET 193
#define IDC_PRESET_NAME 1366

inline const DialogItemTemplate kPresetItems[] = {
    // class     id               text                                  style                                     x    y    cx   cy
    {"STATIC", IDC_STATIC,      "Save Current Control Settings as:",  SS_LEFT,                                    7,   8, 160,   8},
    {"EDIT",   IDC_PRESET_NAME, "",                                   ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,    7,  20, 242,  14},
    {"BUTTON", IDOK,            "OK",                                 BS_DEFPUSHBUTTON | WS_TABSTOP,            145,  41,  50,  14},
    {"BUTTON", IDCANCEL,        "Cancel",                             BS_PUSHBUTTON | WS_TABSTOP,               199,  41,  50,  14},
};

inline const DialogTemplate kPresetDialog = {
    IDD_PRESET, "Save Preset", 0, 0, 256, 62,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kPresetItems, std::size(kPresetItems)};

inline const DialogTemplateRegistrar kPresetDialogRegistrar{kPresetDialog};
