// Dialog 172, "Edit Project Properties": the name, folder and settings of a
// new or an existing plug-in project. The solution choice, the stock objects,
// the VST compatibility and wrapper switches and the Audio Units fields are
// part of the layout but hidden; the dialog never shows them. It opens centred
// on the window it belongs to.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_EDIT_PROJECT 172
#define IDC_EDITPROJ_NAME 1122
#define IDC_EDITPROJ_FOLDER 1123
#define IDC_EDITPROJ_HEADER 1124
#define IDC_EDITPROJ_SOLUTION 1125
#define IDC_EDITPROJ_COMPANY 1126
#define IDC_EDITPROJ_AU_COMPANY_CODE 1127
#define IDC_EDITPROJ_AU_PLUGIN_CODE 1128
#define IDC_EDITPROJ_VST_PLUGIN_CODE 1129
#define IDC_EDITPROJ_BROWSE 1132
#define IDC_EDITPROJ_PICK_SOLUTION 1133
#define IDC_EDITPROJ_SOURCE 1136
#define IDC_EDITPROJ_NEW_SOLUTION 1167
#define IDC_EDITPROJ_EXISTING_SOLUTION 1168
#define IDC_EDITPROJ_COMMISSION 1202
#define IDC_EDITPROJ_PROJECT_PLUGINS 1321
#define IDC_EDITPROJ_EXISTING_PLUGINS 1322
#define IDC_EDITPROJ_ADD 1323
#define IDC_EDITPROJ_REMOVE 1324
#define IDC_EDITPROJ_STOCK_OBJECTS 1325
#define IDC_EDITPROJ_FOLDER_LABEL 1367
#define IDC_EDITPROJ_ADD_STOCK 1370
#define IDC_EDITPROJ_REVERB 1371
#define IDC_EDITPROJ_FFT 1372
#define IDC_EDITPROJ_VST_COMPATIBLE 1373
#define IDC_EDITPROJ_OUTPUT_ONLY 1374
#define IDC_EDITPROJ_OWN_GUI 1375
#define IDC_EDITPROJ_WRITE_AU 1376
#define IDC_EDITPROJ_WRITE_VST 1379
#define IDC_EDITPROJ_CLIENT_GUI 1455
#define IDC_EDITPROJ_CUSTOM_GUI 1456
#define IDC_EDITPROJ_AU_FIRST 1799
#define IDC_EDITPROJ_AU_VALIDATION_FX 1803
#define IDC_EDITPROJ_AU_COPY 1804
#define IDC_EDITPROJ_AU_VALIDATION 1805
#define IDC_EDITPROJ_AU_GROUP 1821
#define IDC_EDITPROJ_AU_COPY_FX 1822
#define IDC_EDITPROJ_AU_NOTE 1823
#define IDC_EDITPROJ_LATENCY 1963
#define IDC_EDITPROJ_SIDECHAIN 1971

inline const DialogItemTemplate kEditProjectItems[] = {
    // class     id                              text                                style                                                  x    y    cx   cy  ex hidden
    {"STATIC", IDC_STATIC,                     "Project Name:",                     SS_LEFT,                                                 7,   8, 200,   8},
    {"EDIT",   IDC_EDITPROJ_NAME,              "",                                  ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                 7,  18, 228,  14},
    {"STATIC", IDC_EDITPROJ_FOLDER_LABEL,      "Project Folder:",                   SS_LEFT,                                                 7,  37, 180,   8},
    {"EDIT",   IDC_EDITPROJ_FOLDER,            "",                                  ES_MULTILINE | ES_READONLY | WS_BORDER,                  7,  47, 186,  22},
    {"BUTTON", IDC_EDITPROJ_BROWSE,            "Browse",                            BS_PUSHBUTTON | WS_TABSTOP,                            197,  47,  38,  14},
    {"STATIC", IDC_STATIC,                     ".h File:",                          SS_LEFT,                                                 7,  75, 100,   8},
    {"EDIT",   IDC_EDITPROJ_HEADER,            "",                                  ES_AUTOHSCROLL | ES_READONLY | WS_BORDER,                7,  85, 110,  14},
    {"STATIC", IDC_STATIC,                     ".cpp File:",                        SS_LEFT,                                               125,  75, 100,   8},
    {"EDIT",   IDC_EDITPROJ_SOURCE,            "",                                  ES_AUTOHSCROLL | ES_READONLY | WS_BORDER,              125,  85, 110,  14},
    {"STATIC", IDC_STATIC,                     "Company Name (Vendor):",            SS_LEFT,                                                 7, 106, 200,   8},
    {"EDIT",   IDC_EDITPROJ_COMPANY,           "",                                  ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                 7, 116, 228,  14},
    {"STATIC", IDC_STATIC,                     "Pugin Latency in Samples:",         SS_LEFT,                                                 7, 139, 100,   8},
    {"EDIT",   IDC_EDITPROJ_LATENCY,           "",                                  ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP,   110, 137,  50,  14},
    {"BUTTON", IDC_STATIC,                     "GUI for VST2/VST3 Compatibility, Make VST, and Make AU",
                                                                                    BS_GROUPBOX,                                             7, 158, 228,  42},
    {"BUTTON", IDC_EDITPROJ_CLIENT_GUI,        "Use Client's GUI",                  BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,             15, 170, 200,  10},
    {"BUTTON", IDC_EDITPROJ_CUSTOM_GUI,        "Use Velkari Custom GUI ",           BS_AUTORADIOBUTTON,                                     15, 184, 200,  10},
    {"BUTTON", IDC_EDITPROJ_SIDECHAIN,         "Enable Sidechain Input for VST and AU",
                                                                                    BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,                 7, 208, 228,  10},
    {"BUTTON", IDC_EDITPROJ_OUTPUT_ONLY,       "Output Only Synthesizer Plug-In",   BS_AUTOCHECKBOX | WS_TABSTOP,                            7, 222, 228,  10},
    {"BUTTON", IDC_EDITPROJ_FFT,               "Include CFFT Object (advanced)",    BS_AUTOCHECKBOX | WS_TABSTOP,                            7, 236, 228,  10},
    {"BUTTON", IDC_EDITPROJ_REVERB,            "Include Velkari Reverb Objects (advanced)",
                                                                                    BS_AUTOCHECKBOX | WS_TABSTOP,                            7, 250, 228,  10},

    {"STATIC", IDC_STATIC,                     "Existing Plug-Ins:",                SS_LEFT,                                               247,   8,  96,   8},
    {"LISTBOX", IDC_EDITPROJ_EXISTING_PLUGINS, "",                                  LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                                                                                                                                           247,  18,  96, 120},
    {"BUTTON", IDC_EDITPROJ_ADD,               "Add ->",                            BS_PUSHBUTTON | WS_TABSTOP,                            347,  62,  28,  14},
    {"STATIC", IDC_STATIC,                     "Your Project:",                     SS_LEFT,                                               379,   8,  88,   8},
    {"LISTBOX", IDC_EDITPROJ_PROJECT_PLUGINS,  "",                                  LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                                                                                                                                           379,  18,  88, 120},
    {"STATIC", IDC_STATIC,                     "You can add existing Plug-Ins to your new Plug-In.\n\nClick on the Add button to copy over the "
                                               "<project>.h and <project>.cpp files and automatically add them to the project.",
                                                                                    SS_LEFT,                                               247, 146, 220,  50},
    {"STATIC", IDC_STATIC,                     "REMEMBER to forward all calls to prepareForPlay() and initUI() to these child objects so "
                                               "that they initialize properly.",
                                                                                    SS_LEFT,                                               247, 200, 220,  26},
    {"STATIC", IDC_STATIC,                     "You must remove modules manually by removing them from the solution.",
                                                                                    SS_LEFT,                                               247, 230, 220,  18},
    {"BUTTON", IDOK,                           "OK",                                BS_DEFPUSHBUTTON | WS_TABSTOP,                         361, 281,  50,  14},
    {"BUTTON", IDCANCEL,                       "Cancel",                            BS_PUSHBUTTON | WS_TABSTOP,                            417, 281,  50,  14},

    // Hidden: the solution, the stock objects, VST compatibility and wrappers, Audio Units.
    {"EDIT",   IDC_EDITPROJ_SOLUTION,          "",                                  ES_AUTOHSCROLL | ES_READONLY | WS_BORDER,                7, 270, 186,  14, 0, true},
    {"BUTTON", IDC_EDITPROJ_PICK_SOLUTION,     "...",                               BS_PUSHBUTTON,                                         197, 270,  20,  14, 0, true},
    {"BUTTON", IDC_EDITPROJ_NEW_SOLUTION,      "Create New Solution",               BS_AUTORADIOBUTTON | WS_GROUP,                           7, 286, 100,  10, 0, true},
    {"BUTTON", IDC_EDITPROJ_EXISTING_SOLUTION, "Add to Existing Solution",          BS_AUTORADIOBUTTON,                                    110, 286, 110,  10, 0, true},
    {"BUTTON", IDC_EDITPROJ_COMMISSION,        "Commission",                        BS_AUTOCHECKBOX | WS_GROUP,                            247, 252, 100,  10, 0, true},
    {"LISTBOX", IDC_EDITPROJ_STOCK_OBJECTS,    "",                                  LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER,        247, 146,  96,  60, 0, true},
    {"BUTTON", IDC_EDITPROJ_REMOVE,            "<-",                                BS_PUSHBUTTON,                                         347,  80,  28,  14, 0, true},
    {"BUTTON", IDC_EDITPROJ_ADD_STOCK,         "Add Stock Object ->",               BS_PUSHBUTTON,                                         347, 146,  28,  14, 0, true},
    {"BUTTON", IDC_EDITPROJ_VST_COMPATIBLE,    "Make VST2 and VST3 Compatible",     BS_AUTOCHECKBOX,                                         7, 264, 150,  10, 0, true},
    {"BUTTON", IDC_EDITPROJ_OWN_GUI,           "Use My Own GUI",                    BS_AUTOCHECKBOX,                                       160, 264,  75,  10, 0, true},
    {"BUTTON", IDC_EDITPROJ_WRITE_AU,          "Write AU Wrappers",                 BS_AUTOCHECKBOX,                                       247, 264, 100,  10, 0, true},
    {"BUTTON", IDC_EDITPROJ_WRITE_VST,         "Write VST(Win) Wrapper",            BS_AUTOCHECKBOX,                                       350, 264, 110,  10, 0, true},
    {"EDIT",   IDC_EDITPROJ_VST_PLUGIN_CODE,   "",                                  ES_AUTOHSCROLL | WS_BORDER,                            350, 250,  50,  12, 0, true},
    {"STATIC", IDC_EDITPROJ_AU_FIRST,          "AU Company Code:",                  SS_LEFT,                                               247, 160,  70,   8, 0, true},
    {"EDIT",   IDC_EDITPROJ_AU_COMPANY_CODE,   "",                                  ES_AUTOHSCROLL | WS_BORDER,                            320, 158,  40,  12, 0, true},
    {"STATIC", 1800,                           "AU Plug-In Code:",                  SS_LEFT,                                               247, 174,  70,   8, 0, true},
    {"EDIT",   IDC_EDITPROJ_AU_PLUGIN_CODE,    "",                                  ES_AUTOHSCROLL | WS_BORDER,                            320, 172,  40,  12, 0, true},
    {"STATIC", 1801,                           "AU Validation Code: Cocoa GUI",     SS_LEFT,                                               247, 188, 120,   8, 0, true},
    {"STATIC", 1802,                           "AU Validation Code: No Cocoa GUI",  SS_LEFT,                                               247, 214, 120,   8, 0, true},
    {"EDIT",   IDC_EDITPROJ_AU_VALIDATION_FX,  "",                                  ES_AUTOHSCROLL | ES_READONLY | WS_BORDER,              247, 224, 180,  12, 0, true},
    {"BUTTON", IDC_EDITPROJ_AU_COPY,           "Copy",                              BS_PUSHBUTTON,                                         430, 198,  30,  12, 0, true},
    {"EDIT",   IDC_EDITPROJ_AU_VALIDATION,     "",                                  ES_AUTOHSCROLL | ES_READONLY | WS_BORDER,              247, 198, 180,  12, 0, true},
    {"BUTTON", IDC_EDITPROJ_AU_GROUP,          "Audio Units",                       BS_GROUPBOX,                                           243, 150, 224,  90, 0, true},
    {"BUTTON", IDC_EDITPROJ_AU_COPY_FX,        "Copy",                              BS_PUSHBUTTON,                                         430, 224,  30,  12, 0, true},
    {"STATIC", IDC_EDITPROJ_AU_NOTE,           "Validate on the Mac with auval.",   SS_LEFT,                                               247, 240, 180,   8, 0, true},
};

inline const DialogTemplate kEditProjectDialog = {
    IDD_EDIT_PROJECT, "Edit Project Properties", 0, 0, 474, 302,
    DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kEditProjectItems, std::size(kEditProjectItems)};

inline const DialogTemplateRegistrar kEditProjectDialogRegistrar{kEditProjectDialog};
