// Dialog 255: the status window (a modeless log of the workbench).
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_STATUS_WINDOW 255
#define IDC_STATUS_LIST 1316
#define IDC_STATUS_CLEAR 1787
#define IDC_STATUS_CLIPBOARD 1788

inline const DialogItemTemplate kStatusWindowItems[] = {
    // class      id                    text             style                                                     x    y    cx   cy
    {"LISTBOX", IDC_STATUS_LIST,      "",              LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT |
                                                       WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP,           7,   7, 250, 243},
    {"BUTTON",  IDC_STATUS_CLEAR,     "Clear",         BS_PUSHBUTTON | WS_TABSTOP,                               147, 251,  50,  14},
    {"BUTTON",  IDC_STATUS_CLIPBOARD, "--> Clipboard", BS_PUSHBUTTON | WS_TABSTOP,                               207, 251,  50,  14},
};

inline const DialogTemplate kStatusWindowDialog = {
    IDD_STATUS_WINDOW, " Status Window", 0, 0, 264, 269,
    DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kStatusWindowItems, std::size(kStatusWindowItems)};

inline const DialogTemplateRegistrar kStatusWindowDialogRegistrar{kStatusWindowDialog};
