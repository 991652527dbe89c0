// Dialog 567, "AU FX/Synth Template Generator": the OS versions, the kind of
// template with its class/project name, the company name, the two
// four-character codes (forced to capitals), the validation line the user
// can run on the Mac, and the folder the templates go to. The OS 10.6 box,
// the UI-helper box and the tutorial line are hidden in the layout; a right
// double click on the dialog reveals the UI-helper box. The layout gives the
// texts room for the wider fonts of the Linux desktop (no text is cut). The
// kinds stand in one block that never moves; only one kind's name row shows
// at a time, so the three share one place under the block.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_AU_TEMPLATE 567
#define IDC_AUTPL_COMPANY 1126
#define IDC_AUTPL_COMPANY_CODE 1127
#define IDC_AUTPL_PLUGIN_CODE 1128
#define IDC_AUTPL_FOLDER 1129
#define IDC_AUTPL_BROWSE 1137
#define IDC_AUTPL_COMPANY_LABEL 1799
#define IDC_AUTPL_COMPANY_CODE_LABEL 1800
#define IDC_AUTPL_PLUGIN_CODE_LABEL 1801
#define IDC_AUTPL_VALIDATION_LABEL 1802
#define IDC_AUTPL_VALIDATION 1803
#define IDC_AUTPL_OS106 1804
#define IDC_AUTPL_OS107 1805
#define IDC_AUTPL_UI_HELPER 1807
#define IDC_AUTPL_UNIQUE_NOTE 1808
#define IDC_AUTPL_BLANK_NAME 1809
#define IDC_AUTPL_BLANK 1810
#define IDC_AUTPL_VOLUME_MUTE_NAME 1811
#define IDC_AUTPL_GUI_NAME 1812
#define IDC_AUTPL_VOLUME_MUTE 1813
#define IDC_AUTPL_GUI 1814
#define IDC_AUTPL_BLANK_LABEL 1815
#define IDC_AUTPL_BLANK_NOTE 1816
#define IDC_AUTPL_VOLUME_MUTE_LABEL 1817
#define IDC_AUTPL_VOLUME_MUTE_NOTE 1818
#define IDC_AUTPL_GUI_LABEL 1819
#define IDC_AUTPL_GUI_NOTE 1820
#define IDC_AUTPL_REMINDER_TITLE 1821
#define IDC_AUTPL_REMINDER 1822
#define IDC_AUTPL_TUTORIAL 1823
#define IDC_AUTPL_SYNTH 1824

#define AUTPL_NAME_NOTE "NOTE: Must be a valid C++ Class Name, no numbers or special characters!"

inline const DialogItemTemplate kAUTemplateItems[] = {
    // class     id                            text                                                    style                                                      x    y    cx   cy  ex hidden
    // The 10.6 box never shows; the helper box takes the place beside 10.7
    // when the user reveals it.
    {"BUTTON", IDC_AUTPL_OS106,              "Make AU Template(s) for OS 10.6",                       BS_AUTOCHECKBOX | WS_TABSTOP,                            209,   7, 140,  10, 0, true},
    {"BUTTON", IDC_AUTPL_OS107,              "Make AU Template(s) for OS 10.7 and higher",            BS_AUTOCHECKBOX | WS_TABSTOP,                              10,   7, 190,  10},
    {"BUTTON", IDC_AUTPL_UI_HELPER,          "Add CUIControlList UI Helper",                          BS_AUTOCHECKBOX | WS_TABSTOP,                            209,   7, 140,  10, 0, true},
    // The four kinds stand together and never move; the name row of the
    // chosen kind shows under them, the three rows in one place.
    {"BUTTON", IDC_AUTPL_BLANK,              "FX Template: Blank, no Cocoa GUI, pass-though audio",   BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,                10,  21, 260,  10},
    {"BUTTON", IDC_AUTPL_VOLUME_MUTE,        "FX Template: Volume/Mute, no Cocoa GUI",                BS_AUTORADIOBUTTON,                                        10,  33, 200,  10},
    {"BUTTON", IDC_AUTPL_GUI,                "FX Template: Volume/Mute with connected Cocoa GUI",     BS_AUTORADIOBUTTON,                                        10,  45, 250,  10},
    {"BUTTON", IDC_AUTPL_SYNTH,              "Synth/Instrument Template: Volume/Mute and connected Cocoa GUI",
                                                                                                      BS_AUTORADIOBUTTON,                                        10,  57, 300,  10},
    {"STATIC", IDC_AUTPL_BLANK_LABEL,        "Project/Class Name:",                                   SS_LEFT | WS_GROUP,                                        21,  74,  78,   8},
    {"EDIT",   IDC_AUTPL_BLANK_NAME,         "",                                                      ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                 101,  72, 100,  14},
    {"STATIC", IDC_AUTPL_BLANK_NOTE,         AUTPL_NAME_NOTE,                                         SS_LEFT,                                                 206,  68, 166,  21},
    {"STATIC", IDC_AUTPL_VOLUME_MUTE_LABEL,  "Project/Class Name:",                                   SS_LEFT,                                                   21,  74,  78,   8},
    {"EDIT",   IDC_AUTPL_VOLUME_MUTE_NAME,   "",                                                      ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                 101,  72, 100,  14},
    {"STATIC", IDC_AUTPL_VOLUME_MUTE_NOTE,   AUTPL_NAME_NOTE,                                         SS_LEFT,                                                 206,  68, 166,  21},
    {"STATIC", IDC_AUTPL_GUI_LABEL,          "Project/Class Name:",                                   SS_LEFT,                                                   21,  74,  78,   8},
    {"EDIT",   IDC_AUTPL_GUI_NAME,           "",                                                      ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                 101,  72, 100,  14},
    {"STATIC", IDC_AUTPL_GUI_NOTE,           AUTPL_NAME_NOTE,                                         SS_LEFT,                                                 206,  68, 166,  21},
    {"STATIC", IDC_AUTPL_REMINDER_TITLE,     "~~~~ REMINDER ~~~~",                                    SS_CENTER | WS_GROUP,                                      80,  95, 220,  10},
    {"STATIC", IDC_AUTPL_REMINDER,           "The templates with the Cocoa GUI build and work as they are. To keep their view from "
                                             "clashing with another Audio Unit's, give the NSView class that is connected to the NIB "
                                             "a new name and select that class name in the NIB editor.",
                                                                                                      SS_CENTER,                                                 11, 106, 358,  30},
    {"STATIC", IDC_AUTPL_TUTORIAL,           "A video tutorial shows each step: www.velkari-audio.example/au-templates",
                                                                                                      SS_CENTER,                                                 40, 137, 300,  10, 0, true},
    {"STATIC", IDC_AUTPL_COMPANY_LABEL,      "Company Name:",                                         SS_RIGHT,                                                  20, 155, 100,   8},
    {"EDIT",   IDC_AUTPL_COMPANY,            "",                                                      ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                 124, 153, 110,  14},
    {"STATIC", IDC_AUTPL_PLUGIN_CODE_LABEL,  "4-Character PlugIn Code:",                              SS_RIGHT,                                                  20, 172, 124,   8},
    {"EDIT",   IDC_AUTPL_PLUGIN_CODE,        "",                                                      ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 148, 170,  37,  14},
    {"STATIC", IDC_AUTPL_UNIQUE_NOTE,        "This must be UNIQUE for a given 4Char Company code.",   SS_LEFT,                                                 192, 174, 180,  21},
    {"STATIC", IDC_AUTPL_COMPANY_CODE_LABEL, "4-Character Company Code:",                             SS_RIGHT,                                                  20, 189, 124,   8},
    {"EDIT",   IDC_AUTPL_COMPANY_CODE,       "",                                                      ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 148, 187,  37,  14},
    {"STATIC", IDC_AUTPL_VALIDATION_LABEL,   "AU Validation Code",                                    SS_CENTER,                                                 58, 207, 130,   8},
    {"EDIT",   IDC_AUTPL_VALIDATION,         "",                                                      ES_CENTER | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER,      58, 218, 130,  14},
    {"STATIC", IDC_STATIC,                   "AU Template Folder:",                                   SS_LEFT,                                                     9, 237, 120,   8},
    {"EDIT",   IDC_AUTPL_FOLDER,             "",                                                      ES_MULTILINE | ES_READONLY | WS_BORDER,                      7, 247, 300,  33},
    {"BUTTON", IDC_AUTPL_BROWSE,             "Browse",                                                BS_PUSHBUTTON | WS_TABSTOP,                              313, 247,  55,  14},
    {"BUTTON", IDOK,                         "OK",                                                    BS_DEFPUSHBUTTON | WS_TABSTOP,                           135, 288,  50,  14},
    {"BUTTON", IDCANCEL,                     "Cancel",                                                BS_PUSHBUTTON | WS_TABSTOP,                              191, 288,  50,  14},
};

inline const DialogTemplate kAUTemplateDialog = {
    IDD_AU_TEMPLATE, "AU FX/Synth Template Generator", 0, 0, 378, 309,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kAUTemplateItems, std::size(kAUTemplateItems)};

inline const DialogTemplateRegistrar kAUTemplateDialogRegistrar{kAUTemplateDialog};
