// Dialog 192: names the three assignable buttons of the rack and sets which
// of them latch. The three push buttons preview the captions as they are typed.
// The two explanatory texts are given the room their lines take in the
// dialog font here, down to the controls below them.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_ASSIGNABLE_BUTTON 192
#define IDC_ASSIGNABLE_FRAME 1315
#define IDC_ASSIGNABLE_PREVIEW1 1364
#define IDC_ASSIGNABLE_PREVIEW2 1148
#define IDC_ASSIGNABLE_PREVIEW3 1365
#define IDC_ASSIGNABLE_NAME1 1366
#define IDC_ASSIGNABLE_NAME2 1367
#define IDC_ASSIGNABLE_NAME3 1368
#define IDC_ASSIGNABLE_LATCHING1 1454
#define IDC_ASSIGNABLE_LATCHING2 1455
#define IDC_ASSIGNABLE_LATCHING3 1456

inline const DialogItemTemplate kAssignableButtonItems[] = {
    // class     id                        text                  style                                                    x    y    cx   cy
    {"BUTTON", IDC_ASSIGNABLE_FRAME,     "Assignable Buttons", BS_GROUPBOX,                                            19,  15, 180,  31},
    {"BUTTON", IDC_ASSIGNABLE_PREVIEW1,  "B1",                 BS_PUSHBUTTON | WS_TABSTOP,                              25,  26,  50,  14},
    {"BUTTON", IDC_ASSIGNABLE_PREVIEW2,  "B2",                 BS_PUSHBUTTON | WS_TABSTOP,                              84,  26,  50,  14},
    {"BUTTON", IDC_ASSIGNABLE_PREVIEW3,  "B3",                 BS_PUSHBUTTON | WS_TABSTOP,                             143,  26,  50,  14},
    {"STATIC", IDC_STATIC,               "Enter custom Button Strings here, or use the defaults if you wish.",
                                                               SS_CENTER,                                                7,  47, 212,  16},
    {"EDIT",   IDC_ASSIGNABLE_NAME1,     "",                   ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,     28,  63,  48,  14},
    {"EDIT",   IDC_ASSIGNABLE_NAME2,     "",                   ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,     85,  63,  48,  14},
    {"EDIT",   IDC_ASSIGNABLE_NAME3,     "",                   ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,    143,  63,  48,  14},
    {"BUTTON", IDC_ASSIGNABLE_LATCHING1, "Latching",           BS_AUTOCHECKBOX | WS_TABSTOP,                            30,  86,  44,  10},
    {"BUTTON", IDC_ASSIGNABLE_LATCHING2, "Latching",           BS_AUTOCHECKBOX | WS_TABSTOP,                            89,  86,  44,  10},
    {"BUTTON", IDC_ASSIGNABLE_LATCHING3, "Latching",           BS_AUTOCHECKBOX | WS_TABSTOP,                           147,  86,  44,  10},
    {"STATIC", IDC_STATIC,               "These three assignable buttons will trigger function calls to your userInterfaceChange() "
                                         "function with their control IDs set. There is no underlying variable to declare or maintiain.",
                                                               SS_LEFT,                                                  7, 105, 212,  40},
    {"STATIC", IDC_STATIC,               "You can use these buttons for tap-tempo timing, or to send a user message to initiate an event "
                                         "in your Plug-In or for debugging purposes.",
                                                               SS_LEFT,                                                  7, 146, 212,  26},
    {"BUTTON", IDOK,                     "OK",                 BS_DEFPUSHBUTTON | WS_TABSTOP,                           60, 178,  50,  14},
    {"BUTTON", IDCANCEL,                 "Cancel",             BS_PUSHBUTTON | WS_TABSTOP,                             113, 178,  50,  14},
};

inline const DialogTemplate kAssignableButtonDialog = {
    IDD_ASSIGNABLE_BUTTON, "Assignable Button Setup", 0, 0, 226, 199,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kAssignableButtonItems, std::size(kAssignableButtonItems)};

inline const DialogTemplateRegistrar kAssignableButtonDialogRegistrar{kAssignableButtonDialog};
