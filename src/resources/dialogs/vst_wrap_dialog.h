// Dialog 572, "Export as VST 2/3 Project (WinOS and MacOS)": the name of the
// exported VST2/VST3 project. The 4-character plug-in code and its label are
// part of the layout but hidden. The layout gives the texts room for the
// wider fonts of the Linux desktop (no text is cut).
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_VST_WRAP 572
#define IDC_VSTWRAP_NAME 1122
#define IDC_VSTWRAP_CODE 1128
#define IDC_VSTWRAP_CODE_LABEL 1801
#define IDC_VSTWRAP_NAME_LABEL 1815
#define IDC_VSTWRAP_NAME_NOTE 1816
#define IDC_VSTWRAP_SDK360_NOTE 1817
#define IDC_VSTWRAP_SDK365_NOTE 1818
#define IDC_VSTWRAP_FOLDER_NOTE 1819
#define IDC_VSTWRAP_CHOOSE_LABEL 1820
#define IDC_VSTWRAP_IDE_NOTE 1821

inline const DialogItemTemplate kVSTWrapItems[] = {
    // class     id                        text                                                  style                                                 x    y    cx   cy  ex hidden
    {"STATIC", IDC_VSTWRAP_FOLDER_NOTE,  "Generates a Universal Windows/MacOS VST2/3 Project located in the folder you set up in "
                                         "View->Preferences. The default folder is \\Your Project\\VST Files\\VST3",
                                                                                               SS_LEFT,                                             17,  12, 346,  19},
    {"STATIC", IDC_VSTWRAP_IDE_NOTE,     "WinOS: the Visual Studio .sln files are located in the Ported Project folder\n\nMacOS: the "
                                         "XCode .xcodeproj file is located in the \\mac subfolder of the Ported Project folder.",
                                                                                               SS_LEFT,                                             17,  36, 346,  38},
    {"STATIC", IDC_VSTWRAP_CODE_LABEL,   "4-Character PlugIn Code:",                           SS_RIGHT,                                           231,  78,  90,   8, 0, true},
    {"EDIT",   IDC_VSTWRAP_CODE,         "",                                                   ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 326, 76, 37,  14, 0, true},
    {"STATIC", IDC_VSTWRAP_CHOOSE_LABEL, "Choose a name for your VST3 Project:",               SS_LEFT,                                             17,  78, 190,  10},
    {"EDIT",   IDC_VSTWRAP_NAME,         "",                                                   ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,            100,  91, 100,  14},
    {"STATIC", IDC_VSTWRAP_NAME_LABEL,   "Project/Class Name:",                                SS_LEFT,                                             17,  93,  80,   8},
    {"STATIC", IDC_VSTWRAP_NAME_NOTE,    "NOTE: Must be a valid Visual Studio/XCode  Project Name!",
                                                                                               SS_LEFT,                                            206,  90, 157,  19},
    {"STATIC", IDC_VSTWRAP_SDK360_NOTE,  "VST3 SDK 3.6.0: The VST2/3 MacOS project is located in the \\mac subfolder of the project folder.",
                                                                                               SS_LEFT,                                             15, 114, 348,  16},
    {"STATIC", IDC_VSTWRAP_SDK365_NOTE,  "VST3 SDK 3.6.5: The VST2/3 MacOS project is located in the project folder",
                                                                                               SS_LEFT,                                             15, 132, 348,   8},
    {"BUTTON", IDOK,                     "OK",                                                 BS_DEFPUSHBUTTON | WS_TABSTOP,                      135, 148,  50,  14},
    {"BUTTON", IDCANCEL,                 "Cancel",                                             BS_PUSHBUTTON | WS_TABSTOP,                         186, 148,  50,  14},
};

inline const DialogTemplate kVSTWrapDialog = {
    IDD_VST_WRAP, "Export as VST 2/3 Project (WinOS and MacOS)", 0, 0, 370, 170,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kVSTWrapItems, std::size(kVSTWrapItems)};

inline const DialogTemplateRegistrar kVSTWrapDialogRegistrar{kVSTWrapDialog};
