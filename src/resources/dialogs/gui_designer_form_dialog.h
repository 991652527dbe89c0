// Form 2444: the template GUI designer. A column on the left holds the
// GUI-wide settings and the commands; the template itself is seated right
// of the column (static 1586 marks it).
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_GUI_DESIGNER_FORM 2444
#define IDC_GDF_PALETTE_COLUMN 1586
#define IDC_GDF_BACKGROUND 1485
#define IDC_GDF_ENABLE_IN_VST 1486
#define IDC_GDF_ENABLE_TEMPLATE 1578
#define IDC_GDF_TEMPLATES 1457
#define IDC_GDF_UPDATE_CODE 1179
#define IDC_GDF_REBUILD 1166

inline const DialogItemTemplate kGUIDesignerFormItems[] = {
    // class      id                        text                                     style                                        x    y    cx   cy
    {"STATIC",   IDC_GDF_PALETTE_COLUMN,  "",                                      SS_LEFT,                                     0,   0, 180, 300, 0, true},
    {"STATIC",   -1,                      "Background:",                           SS_LEFT,                                     7,   9,  60,   8},
    {"COMBOBOX", IDC_GDF_BACKGROUND,      "",                                      CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,  7,  19, 166, 120},
    {"BUTTON",   IDC_GDF_ENABLE_IN_VST,   "Enable this GUI in VST Plug-Ins",       BS_AUTOCHECKBOX | WS_TABSTOP,                7,  40, 166,  10},
    {"BUTTON",   IDC_GDF_ENABLE_TEMPLATE, "Enable this GUI Template for my PlugIn", BS_AUTOCHECKBOX | WS_TABSTOP,               7,  54, 166,  10},
    {"LISTBOX",  IDC_GDF_TEMPLATES,       "",                                      LBS_NOTIFY | WS_BORDER,                      7,  68, 146,  20, 0, true},
    {"BUTTON",   IDC_GDF_UPDATE_CODE,     "Update Code",                           BS_PUSHBUTTON | WS_TABSTOP,                  7,  94,  70,  14},
    {"BUTTON",   IDC_GDF_REBUILD,         "Rebuild",                               BS_PUSHBUTTON | WS_TABSTOP,                 83, 112,  70,  14, 0, true},
};

inline const DialogTemplate kGUIDesignerFormDialog = {
    IDD_GUI_DESIGNER_FORM, "", 0, 0, 640, 380,
    DS_SETFONT | WS_CHILD, "MS Shell Dlg", 8,
    kGUIDesignerFormItems, std::size(kGUIDesignerFormItems)};

inline const DialogTemplateRegistrar kGUIDesignerFormDialogRegistrar{kGUIDesignerFormDialog};
