// Dialog 100: the About box (version, copyright, data folder, the libraries'
// and components' links, and the scrolling credits display).
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_ABOUTBOX 100
#define IDC_ABOUT_COPYRIGHT 1081
#define IDC_ABOUT_VERSION 1082
#define IDC_ABOUT_DESCRIPTION 1083
#define IDC_ABOUT_USES 1084
#define IDC_ABOUT_ICON 1540
#define IDC_ABOUT_DATA_FOLDER 1541
#define IDC_ABOUT_CREDITS 1551
#define IDC_ABOUT_LINK_SNDFILE 1763
#define IDC_ABOUT_LINK_PORTAUDIO 1764
#define IDC_ABOUT_LINK_LCD_MATRIX 1765
#define IDC_ABOUT_LINK_VM_ROTARY 1766
#define IDC_ABOUT_LINK_VSTGUI 1767
#define IDC_ABOUT_LINK_KNOBMAN 1768

inline const DialogItemTemplate kAboutBoxItems[] = {
    // class     id                          text                                                   style                          x    y    cx   cy
    {"STATIC", IDC_ABOUT_ICON,             "",                                                   SS_ICON,                        9,   8,  21,  20},
    {"STATIC", IDC_ABOUT_VERSION,          "Velkari Version",                                    SS_LEFT | SS_NOPREFIX,         40,   8, 253,   9},
    {"STATIC", IDC_ABOUT_COPYRIGHT,        "Copyright",                                          SS_LEFT | SS_NOPREFIX,         40,  19, 253,   9},
    {"STATIC", IDC_ABOUT_DESCRIPTION,      "A workbench for audio plug-in developers.",          SS_LEFT | SS_NOPREFIX,         40,  30, 253,   9},
    {"STATIC", IDC_STATIC,                 "appData Directory:",                                 SS_LEFTNOWORDWRAP,              9,  45,  80,   9},
    {"STATIC", IDC_ABOUT_DATA_FOLDER,      "",                                                   SS_LEFT | SS_NOPREFIX,         90,  45, 203,   9},
    {"STATIC", IDC_STATIC,                 "",                                                   SS_ETCHEDHORZ,                  9,  58, 284,   1},
    {"STATIC", IDC_ABOUT_USES,             "Velkari is built with these libraries and components:", SS_LEFT,                     9,  63, 284,   9},
    {"STATIC", IDC_STATIC,                 "libsndfile:",                                        SS_LEFT,                       15,  76,  50,   9},
    {"STATIC", IDC_ABOUT_LINK_SNDFILE,     "",                                                   SS_LEFT | SS_NOTIFY,           66,  76, 227,   9},
    {"STATIC", IDC_STATIC,                 "PortAudio:",                                         SS_LEFT,                       15,  87,  50,   9},
    {"STATIC", IDC_ABOUT_LINK_PORTAUDIO,   "",                                                   SS_LEFT | SS_NOTIFY,           66,  87, 227,   9},
    {"STATIC", IDC_STATIC,                 "LCD Matrix:",                                        SS_LEFT,                       15,  98,  50,   9},
    {"STATIC", IDC_ABOUT_LINK_LCD_MATRIX,  "",                                                   SS_LEFT | SS_NOTIFY,           66,  98, 227,   9},
    {"STATIC", IDC_STATIC,                 "VM Rotary:",                                         SS_LEFT,                       15, 109,  50,   9},
    {"STATIC", IDC_ABOUT_LINK_VM_ROTARY,   "",                                                   SS_LEFT | SS_NOTIFY,           66, 109, 227,   9},
    {"STATIC", IDC_STATIC,                 "VSTGUI4:",                                           SS_LEFT,                       15, 120,  50,   9},
    {"STATIC", IDC_ABOUT_LINK_VSTGUI,      "",                                                   SS_LEFT | SS_NOTIFY,           66, 120, 227,   9},
    {"STATIC", IDC_STATIC,
     "The VSTGUI4 control graphics are licensed under public domain. All controls and licensing information can be found at the KnobMan Gallery:",
                                                                                                 SS_LEFT,                       15, 134, 278,  18},
    {"STATIC", IDC_ABOUT_LINK_KNOBMAN,     "",                                                   SS_LEFT | SS_NOTIFY,           15, 153, 278,   9},
    {"STATIC", IDC_STATIC,                 "",                                                   SS_ETCHEDHORZ,                  9, 167, 284,   1},
    {"STATIC", IDC_ABOUT_CREDITS,          "",                                                   SS_LEFT,                        9, 173, 182,  40},
    {"BUTTON", IDOK,                       "OK",                                                 BS_DEFPUSHBUTTON | WS_TABSTOP, 243, 199,  50,  14},
};

inline const DialogTemplate kAboutBoxDialog = {
    IDD_ABOUTBOX, "About Velkari(tm)", 0, 0, 300, 220,
    DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kAboutBoxItems, std::size(kAboutBoxItems)};

inline const DialogTemplateRegistrar kAboutBoxDialogRegistrar{kAboutBoxDialog};
