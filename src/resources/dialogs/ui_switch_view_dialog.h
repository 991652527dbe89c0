// Dialog 2448: the templates a UI switch view pages through, in their order,
// and the time the switch between them is animated.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_UI_SWITCH_VIEW 2448
#define IDC_USV_MOVE 1558
#define IDC_USV_CHOSEN 1560
#define IDC_USV_AVAILABLE 1561
#define IDC_USV_ADD 1562
#define IDC_USV_REMOVE 1563
#define IDC_USV_AVAILABLE_LABEL 1585
#define IDC_USV_ANIMATION_TIME 1962

inline const DialogItemTemplate kUISwitchViewItems[] = {
    // class              id                        text                      style                                              x    y    cx   cy
    {"STATIC",           IDC_USV_AVAILABLE_LABEL,  "View Containers",        SS_LEFT,                                            7,   7, 110,   8},
    {"LISTBOX",          IDC_USV_AVAILABLE,        "",                       LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL |
                                                                             WS_BORDER | WS_TABSTOP,                             7,  18, 110, 120},
    {"STATIC",           IDC_STATIC,               "Click on a View Container then use the Add and Remove Buttons to place in the Switch Container",
                                                                             SS_LEFT,                                          123,  18,  74,  58},
    {"BUTTON",           IDC_USV_ADD,              "Add -->",                BS_PUSHBUTTON | WS_TABSTOP,                       127,  82,  66,  14},
    {"BUTTON",           IDC_USV_REMOVE,           "<-- Remove",             BS_PUSHBUTTON | WS_TABSTOP,                       127, 100,  66,  14},
    {"STATIC",           IDC_STATIC,               "Switch View List",       SS_LEFT,                                          203,   7, 110,   8},
    {"LISTBOX",          IDC_USV_CHOSEN,           "",                       LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL |
                                                                             WS_BORDER | WS_TABSTOP,                           203,  18, 110, 120},
    {"msctls_updown32",  IDC_USV_MOVE,             "",                       UDS_ARROWKEYS,                                    319,  18,  16,  24},
    {"STATIC",           IDC_STATIC,               "Move ln List",           SS_LEFT,                                          338,  26,  60,   8},
    {"STATIC",           IDC_STATIC,               "Use the nudge buttons to arrange the View Containers in the order they will be displayed for the user",
                                                                             SS_LEFT,                                          319,  50,  76,  64},
    {"STATIC",           IDC_STATIC,               "Animation Time (mSecs):", SS_LEFT,                                          7, 150, 110,   8},
    {"EDIT",             IDC_USV_ANIMATION_TIME,   "",                       ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,          120, 148,  50,  14},
    {"BUTTON",           IDOK,                     "OK",                     BS_DEFPUSHBUTTON | WS_TABSTOP,                    291, 148,  50,  14},
    {"BUTTON",           IDCANCEL,                 "Cancel",                 BS_PUSHBUTTON | WS_TABSTOP,                       345, 148,  50,  14},
};

inline const DialogTemplate kUISwitchViewDialog = {
    IDD_UI_SWITCH_VIEW, "Setup UI Switch View Container", 0, 0, 402, 169,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kUISwitchViewItems, std::size(kUISwitchViewItems)};

inline const DialogTemplateRegistrar kUISwitchViewDialogRegistrar{kUISwitchViewDialog};
