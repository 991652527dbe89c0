// Dialog 360: "Meter Setup". The colour and font-size lists and the match
// switch on the left; on the right the hidden frame that marks the meter
// preview's place, with the label preview under it.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_SETUP_GUI_METER 360
#define IDC_METER_SETUP_COLOUR 1549
#define IDC_METER_SETUP_FONT_SIZE 1788
#define IDC_METER_SETUP_MATCH 1478
#define IDC_METER_SETUP_LABEL 1792
#define IDC_METER_SETUP_FRAME 1380
#define IDC_METER_SETUP_REMOVE 1132

inline const DialogItemTemplate kSetupGuiMeterItems[] = {
    // class      id                          text                                 style                                        x    y    cx   cy
    {"STATIC",   IDC_STATIC,                 "Meter Color",                       SS_LEFT,                                     7,   9,  48,   8},
    {"COMBOBOX", IDC_METER_SETUP_COLOUR,     "",                                  CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 58,   7,  84, 120},
    {"STATIC",   IDC_STATIC,                 "Font Size:",                        SS_LEFT,                                     7,  28,  48,   8},
    {"COMBOBOX", IDC_METER_SETUP_FONT_SIZE,  "",                                  CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 58,  26,  42, 120},
    {"BUTTON",   IDC_METER_SETUP_MATCH,      "Set All Meter Font Sizes to Match", BS_AUTOCHECKBOX | WS_TABSTOP,                7,  48, 135,  10},
    {"STATIC",   IDC_METER_SETUP_FRAME,      "",                                  SS_BLACKFRAME,                             194,   7,  14,  92, 0, true},
    {"STATIC",   IDC_METER_SETUP_LABEL,      "Static",                            SS_LEFT,                                   181, 101,  40,  10},
    {"BUTTON",   IDC_METER_SETUP_REMOVE,     "Remove",                            BS_PUSHBUTTON | WS_TABSTOP,                  7, 128,  50,  14},
    {"BUTTON",   IDOK,                       "OK",                                BS_DEFPUSHBUTTON | WS_TABSTOP,             153, 128,  50,  14},
    {"BUTTON",   IDCANCEL,                   "Cancel",                            BS_PUSHBUTTON | WS_TABSTOP,                209, 128,  50,  14},
};

inline const DialogTemplate kSetupGuiMeterDialog = {
    IDD_SETUP_GUI_METER, "Meter Setup", 0, 0, 266, 149,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kSetupGuiMeterItems, std::size(kSetupGuiMeterItems)};

inline const DialogTemplateRegistrar kSetupGuiMeterDialogRegistrar{kSetupGuiMeterDialog};
