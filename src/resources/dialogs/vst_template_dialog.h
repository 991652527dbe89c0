// Dialog 568, "VST2 and VST3 FX/Synth Template Generator": the kind of
// template, the kind of plug-in, the class/project name, the 4-character
// plug-in code and the two folders the templates go to. The check box that
// adds the control-list UI helper is hidden until a right-button double click
// on the dialog reveals it. The layout gives the texts room for the wider
// fonts of the Linux desktop (no text is cut).
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_VST_TEMPLATE 568
#define IDC_VSTTPL_NAME 1122
#define IDC_VSTTPL_CODE 1128
#define IDC_VSTTPL_VST2_FOLDER 1129
#define IDC_VSTTPL_VST3_FOLDER 1130
#define IDC_VSTTPL_BROWSE_VST2 1137
#define IDC_VSTTPL_BROWSE_VST3 1138
#define IDC_VSTTPL_CODE_LABEL 1801
#define IDC_VSTTPL_VST2_ONLY 1802
#define IDC_VSTTPL_BLANK 1810
#define IDC_VSTTPL_VOLUME_MUTE 1811
#define IDC_VSTTPL_NAME_LABEL 1815
#define IDC_VSTTPL_NAME_NOTE 1816
#define IDC_VSTTPL_MAC_NOTE 1817
#define IDC_VSTTPL_CONTROL_LIST 1821
#define IDC_VSTTPL_EFFECT 1828
#define IDC_VSTTPL_SYNTH 1829

inline const DialogItemTemplate kVSTTemplateItems[] = {
    // class     id                       text                                                   style                                                 x    y    cx   cy  ex hidden
    {"STATIC", IDC_STATIC,              "Template Type",                                       SS_LEFT,                                             10,   8,  55,   8},
    {"BUTTON", IDC_VSTTPL_BLANK,        "Blank Template, no VSTGUI4",                          BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,          19,  18, 140,  10},
    {"BUTTON", IDC_VSTTPL_VOLUME_MUTE,  "Volume/Mute Template, 2 Presets, VSTGUI4 (with VST3 only)",
                                                                                               BS_AUTORADIOBUTTON,                                  19,  28, 300,  10},
    {"STATIC", IDC_STATIC,              "Plug-In Type",                                        SS_LEFT,                                             11,  44,  55,   8},
    {"BUTTON", IDC_VSTTPL_EFFECT,       "Audio Effect (FX) Plug-In",                           BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,          19,  53, 140,  10},
    {"BUTTON", IDC_VSTTPL_SYNTH,        "Instrument/Synth Plug-In",                            BS_AUTORADIOBUTTON,                                  19,  64, 140,  10},
    {"STATIC", IDC_VSTTPL_NAME_LABEL,   "Project/Class Name:",                                 SS_LEFT | WS_GROUP,                                   7,  81,  80,   8},
    {"EDIT",   IDC_VSTTPL_NAME,         "",                                                    ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,             90,  80, 100,  14},
    {"STATIC", IDC_VSTTPL_NAME_NOTE,    "NOTE: Must be a valid C++ Class Name, no numbers or special characters!",
                                                                                               SS_LEFT,                                            196,  76, 160,  27},
    {"STATIC", IDC_VSTTPL_CODE_LABEL,   "4-Character PlugIn Code:",                            SS_RIGHT,                                             7, 103, 120,   8},
    {"EDIT",   IDC_VSTTPL_CODE,         "",                                                    ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 131, 101, 37, 14},
    {"STATIC", IDC_VSTTPL_VST2_ONLY,    "(VST2 only)",                                         SS_LEFT,                                            175, 104,  90,   8, 0, true},
    {"STATIC", IDC_VSTTPL_MAC_NOTE,     "NOTE: The VST3 MacOS project is located in the \\mac subfolder of the project folder.",
                                                                                               SS_LEFT,                                              7, 120, 348,   8},
    {"STATIC", IDC_STATIC,              "VST2 Template Folder:",                               SS_LEFT,                                              9, 134, 102,   8},
    {"EDIT",   IDC_VSTTPL_VST2_FOLDER,  "",                                                    ES_MULTILINE | ES_READONLY | WS_BORDER,               7, 145, 290,  33},
    {"BUTTON", IDC_VSTTPL_BROWSE_VST2,  "Browse",                                              BS_PUSHBUTTON | WS_TABSTOP,                         303, 145,  50,  14},
    {"STATIC", IDC_STATIC,              "VST3 Template Folder:",                               SS_LEFT,                                              9, 181, 102,   8},
    {"EDIT",   IDC_VSTTPL_VST3_FOLDER,  "",                                                    ES_MULTILINE | ES_READONLY | WS_BORDER,               7, 192, 290,  33},
    {"BUTTON", IDC_VSTTPL_BROWSE_VST3,  "Browse",                                              BS_PUSHBUTTON | WS_TABSTOP,                         303, 192,  50,  14},
    {"BUTTON", IDOK,                    "OK",                                                  BS_DEFPUSHBUTTON | WS_TABSTOP,                      120, 232,  50,  14},
    {"BUTTON", IDCANCEL,                "Cancel",                                              BS_PUSHBUTTON | WS_TABSTOP,                         171, 232,  50,  14},
    {"BUTTON", IDC_VSTTPL_CONTROL_LIST, "Add CUIControlList UI Helper",                        BS_AUTOCHECKBOX | WS_TABSTOP,                       232, 234, 124,  10},
};

inline const DialogTemplate kVSTTemplateDialog = {
    IDD_VST_TEMPLATE, "VST2 and VST3 FX/Synth Template Generator", 0, 0, 362, 253,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kVSTTemplateItems, std::size(kVSTTemplateItems)};

inline const DialogTemplateRegistrar kVSTTemplateDialogRegistrar{kVSTTemplateDialog};
