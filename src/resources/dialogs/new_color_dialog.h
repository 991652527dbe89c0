// Dialog 586: names a new colour of the GUI description and shows it.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_NEW_COLOR 586
#define IDC_NEW_COLOR_NAME 1854
#define IDC_NEW_COLOR_SWATCH 1855

inline const DialogItemTemplate kNewColorItems[] = {
    // class    id                     text                   style                                      x    y    cx   cy
    {"STATIC", IDC_STATIC,            "Name the New Color:", SS_LEFT,                                    7,   9,  80,   8},
    {"EDIT",   IDC_NEW_COLOR_NAME,    "",                    ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,    7,  21, 120,  14},
    {"STATIC", IDC_NEW_COLOR_SWATCH,  "",                    SS_WHITEFRAME,                            135,   7,  40,  28},
    {"BUTTON", IDOK,                  "OK",                  BS_DEFPUSHBUTTON | WS_TABSTOP,             71,  43,  50,  14},
    {"BUTTON", IDCANCEL,              "Cancel",              BS_PUSHBUTTON | WS_TABSTOP,               125,  43,  50,  14},
};

inline const DialogTemplate kNewColorDialog = {
    IDD_NEW_COLOR, "Add  New VSTGUI Color ", 0, 0, 182, 64,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kNewColorItems, std::size(kNewColorItems)};

inline const DialogTemplateRegistrar kNewColorDialogRegistrar{kNewColorDialog};
