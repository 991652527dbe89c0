// Dialog 573, "Export Audio Units (XCode) Project": the AU project name, the
// company name the project carries (read-only), the two four-character
// codes (forced to capitals) and the validation lines the user can run on
// the Mac once the Audio Unit is built. The synthesiser's validation line
// and its label are part of the layout but hidden. The layout gives the
// texts room for the wider fonts of the Linux desktop (no text is cut).
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_AU_WRAP 573
#define IDC_AUWRAP_NAME 1122
#define IDC_AUWRAP_COMPANY 1126
#define IDC_AUWRAP_COMPANY_CODE 1127
#define IDC_AUWRAP_PLUGIN_CODE 1128
#define IDC_AUWRAP_COMPANY_LABEL 1799
#define IDC_AUWRAP_COMPANY_CODE_LABEL 1800
#define IDC_AUWRAP_PLUGIN_CODE_LABEL 1801
#define IDC_AUWRAP_VALIDATION_LABEL 1802
#define IDC_AUWRAP_VALIDATION 1803
#define IDC_AUWRAP_SYNTH_VALIDATION_LABEL 1804
#define IDC_AUWRAP_SYNTH_VALIDATION 1805
#define IDC_AUWRAP_COMPANY_NOTE 1806
#define IDC_AUWRAP_NAME_LABEL 1815
#define IDC_AUWRAP_NAME_NOTE 1816
#define IDC_AUWRAP_FOLDER_NOTE 1819
#define IDC_AUWRAP_CHOOSE_NOTE 1820

inline const DialogItemTemplate kAUWrapItems[] = {
    // class     id                                 text                                                  style                                                    x    y    cx   cy  ex hidden
    {"STATIC", IDC_AUWRAP_FOLDER_NOTE,            "Generates a MacOS XCODE Audio Unit Project located in the folder you set up in View->Preferences. "
                                                  "The default folder is \\Your Project\\AU Files",     SS_LEFT,                                                  7,   7, 366,  19},
    {"STATIC", IDC_AUWRAP_CHOOSE_NOTE,            "Choose a name for the AU Project Directory. The C++ AU Class will have its own default name "
                                                  "(you may change it in XCode).",                      SS_LEFT,                                                  7,  36, 366,  19},
    {"STATIC", IDC_AUWRAP_NAME_LABEL,             "AU Project Name:",                                   SS_RIGHT,                                                 7,  63,  80,   8},
    {"EDIT",   IDC_AUWRAP_NAME,                   "",                                                   ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                 90,  60,  87,  14},
    {"STATIC", IDC_AUWRAP_NAME_NOTE,              "This is used as the folder name and the .xcodeproj file name. ",
                                                                                                        SS_LEFT,                                                183,  59, 190,  19},
    {"STATIC", IDC_AUWRAP_COMPANY_LABEL,          "Company Name:",                                      SS_RIGHT,                                                 7,  79,  80,   8},
    {"EDIT",   IDC_AUWRAP_COMPANY,                "",                                                   ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP,   90,  76,  87,  14},
    {"STATIC", IDC_AUWRAP_COMPANY_NOTE,           "This name is set in File->Edit Project.",            SS_LEFT,                                                183,  79, 190,   8},
    {"STATIC", IDC_AUWRAP_PLUGIN_CODE_LABEL,      "4-Character PlugIn Code:",                           SS_RIGHT,                                                 7,  96, 116,   8},
    {"EDIT",   IDC_AUWRAP_PLUGIN_CODE,            "",                                                   ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 126,  94,  37,  14},
    {"STATIC", IDC_AUWRAP_COMPANY_CODE_LABEL,     "4-Character Company Code:",                          SS_RIGHT,                                                 7, 112, 116,   8},
    {"EDIT",   IDC_AUWRAP_COMPANY_CODE,           "",                                                   ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 126, 110,  37,  14},
    {"STATIC", IDC_AUWRAP_VALIDATION_LABEL,       "AU Validation Code",                                 SS_LEFT,                                                 60, 135, 150,   8},
    {"EDIT",   IDC_AUWRAP_VALIDATION,             "",                                                   ES_CENTER | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER,    59, 146, 120,  14},
    {"STATIC", IDC_AUWRAP_SYNTH_VALIDATION_LABEL, "AU Validation Code: SYNTH Plugin",                   SS_LEFT,                                                240,  96, 133,   8, 0, true},
    {"EDIT",   IDC_AUWRAP_SYNTH_VALIDATION,       "",                                                   ES_CENTER | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER,   240, 107, 120,  14, 0, true},
    {"BUTTON", IDOK,                              "OK",                                                 BS_DEFPUSHBUTTON | WS_TABSTOP,                          135, 180,  50,  14},
    {"BUTTON", IDCANCEL,                          "Cancel",                                             BS_PUSHBUTTON | WS_TABSTOP,                             189, 180,  50,  14},
};

inline const DialogTemplate kAUWrapDialog = {
    IDD_AU_WRAP, "Export Audio Units (XCode) Project", 0, 0, 380, 201,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kAUWrapItems, std::size(kAUWrapItems)};

inline const DialogTemplateRegistrar kAUWrapDialogRegistrar{kAUWrapDialog};
