// Dialog 180: "Setup Velkari Preferences", the folders, the code IDE, the
// company name and the options the document keeps as settings. The hidden
// edits, Browse buttons and compiler radio buttons carry settings through
// unchanged; the compiler combo box decides the compiler.
#pragma once

#include "platform/prompt.h"
#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_PREFERENCES 180
// Folder and file edits with their Browse buttons.
#define IDC_PREF_PROJECT_FOLDER 1123
#define IDC_PREF_AUDIO_FOLDER 1124
#define IDC_PREF_CODEBLOCKS_FOLDER 1125
#define IDC_PREF_DEFAULT_AUDIO_FILE 1126
#define IDC_PREF_AU_TEMPLATES_FOLDER 1127
#define IDC_PREF_VST_TEMPLATES_FOLDER 1128
#define IDC_PREF_VST3_TEMPLATES_FOLDER 1830
#define IDC_PREF_VST_EXPORT_FOLDER 1831
#define IDC_PREF_AU_EXPORT_FOLDER 1832
#define IDC_PREF_COMPANY_NAME 1130
#define IDC_PREF_BROWSE_PROJECT_FOLDER 1132
#define IDC_PREF_BROWSE_AUDIO_FOLDER 1133
#define IDC_PREF_BROWSE_CODEBLOCKS_FOLDER 1134
#define IDC_PREF_BROWSE_AUDIO_FILE 1135
#define IDC_PREF_BROWSE_AU_TEMPLATES_FOLDER 1136
#define IDC_PREF_BROWSE_VST_TEMPLATES_FOLDER 1137
#define IDC_PREF_BROWSE_VST3_TEMPLATES_FOLDER 1138
#define IDC_PREF_BROWSE_VST_EXPORT_FOLDER 1139
#define IDC_PREF_BROWSE_AU_EXPORT_FOLDER 1140
// Export folders: the project's own folder or a custom one.
#define IDC_PREF_VST_EXPORT_PROJECT 1973
#define IDC_PREF_VST_EXPORT_CUSTOM 1974
#define IDC_PREF_AU_EXPORT_PROJECT 1975
#define IDC_PREF_AU_EXPORT_CUSTOM 1976
// Compiler and VST3 SDK.
#define IDC_PREF_COMPILER 1972
#define IDC_PREF_VST3_SDK 1977
#define IDC_PREF_VC2008_EXPRESS 1168
#define IDC_PREF_CODEBLOCKS 1169
#define IDC_PREF_VC2010_EXPRESS 1173
#define IDC_PREF_VC2008_PRO 1174
#define IDC_PREF_VC2010_PRO 1175
#define IDC_PREF_VC2012_EXPRESS 1177
#define IDC_PREF_VC2012_PRO 1178
#define IDC_PREF_VC2013_EXPRESS 1180
#define IDC_PREF_VC2013_PRO 1181
#define IDC_PREF_VC2015_PRO 1184
// Options.
#define IDC_PREF_CODE_CONTROL 1170
#define IDC_PREF_CLOSE_COMPILER 1171
#define IDC_PREF_START_MINIMIZED 1172
#define IDC_PREF_FOLLOW_IDE_BUILD 1176
#define IDC_PREF_HUNGARIAN_NAMES 1179
#define IDC_PREF_CHECK_UPDATES 1182
#define IDC_PREF_OPEN_LAST_PROJECT 1183
#define IDC_PREF_EDIT_REPLACE 1756
#define IDC_PREF_EDIT_APPEND 1757

inline const DialogItemTemplate kPreferencesItems[] = {
    // class     id                                    text                                            style                                                    x    y    cx   cy  ex  hidden
    {"STATIC",  IDC_STATIC,                           "Default Project Folder:",                      SS_LEFT,                                                 10,  10, 200,   8},
    {"EDIT",    IDC_PREF_PROJECT_FOLDER,              "",                                             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,      10,  20, 355,  13},
    {"BUTTON",  IDC_PREF_BROWSE_PROJECT_FOLDER,       "Browse",                                       BS_PUSHBUTTON | WS_TABSTOP,                             372,  19,  53,  15},
    {"STATIC",  IDC_STATIC,                           "Default WAV File Folder:",                     SS_LEFT,                                                 10,  39, 200,   8},
    {"EDIT",    IDC_PREF_AUDIO_FOLDER,                "",                                             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                 10,  49, 355,  13},
    {"BUTTON",  IDC_PREF_BROWSE_AUDIO_FOLDER,         "Browse",                                       BS_PUSHBUTTON | WS_TABSTOP,                             372,  48,  53,  15},
    {"STATIC",  IDC_STATIC,                           "Default WAV File:",                            SS_LEFT,                                                 10,  68, 200,   8},
    {"EDIT",    IDC_PREF_DEFAULT_AUDIO_FILE,          "",                                             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                 10,  78, 355,  13},
    {"BUTTON",  IDC_PREF_BROWSE_AUDIO_FILE,           "Browse",                                       BS_PUSHBUTTON | WS_TABSTOP,                             372,  77,  53,  15},
    // Hidden folders: carried through a Save unchanged.
    {"EDIT",    IDC_PREF_CODEBLOCKS_FOLDER,           "",                                             ES_AUTOHSCROLL | WS_BORDER,                              10,  78, 355,  13, 0, true},
    {"BUTTON",  IDC_PREF_BROWSE_CODEBLOCKS_FOLDER,    "Browse",                                       BS_PUSHBUTTON,                                          372,  77,  53,  15, 0, true},
    {"EDIT",    IDC_PREF_AU_TEMPLATES_FOLDER,         "",                                             ES_AUTOHSCROLL | WS_BORDER,                              10,  78, 355,  13, 0, true},
    {"BUTTON",  IDC_PREF_BROWSE_AU_TEMPLATES_FOLDER,  "Browse",                                       BS_PUSHBUTTON,                                          372,  77,  53,  15, 0, true},
    {"EDIT",    IDC_PREF_VST_TEMPLATES_FOLDER,        "",                                             ES_AUTOHSCROLL | WS_BORDER,                              10,  78, 355,  13, 0, true},
    {"BUTTON",  IDC_PREF_BROWSE_VST_TEMPLATES_FOLDER, "Browse",                                       BS_PUSHBUTTON,                                          372,  77,  53,  15, 0, true},
    {"EDIT",    IDC_PREF_VST3_TEMPLATES_FOLDER,       "",                                             ES_AUTOHSCROLL | WS_BORDER,                              10,  78, 355,  13, 0, true},
    {"BUTTON",  IDC_PREF_BROWSE_VST3_TEMPLATES_FOLDER, "Browse",                                      BS_PUSHBUTTON,                                          372,  77,  53,  15, 0, true},
    // Export folders.
    {"STATIC",  IDC_STATIC,                           "<Make VST> Project Folder:",                   SS_LEFT,                                                 10, 101, 200,   8},
    {"BUTTON",  IDC_PREF_VST_EXPORT_PROJECT,          "Use \\ Project Folder\\ VST Files \\ VST3 ",   BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP,              20, 112, 250,  10},
    {"BUTTON",  IDC_PREF_VST_EXPORT_CUSTOM,           "Use Custom Folder:",                           BS_AUTORADIOBUTTON,                                      20, 126,  92,  10},
    {"EDIT",    IDC_PREF_VST_EXPORT_FOLDER,           "",                                             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,     114, 124, 251,  13},
    {"BUTTON",  IDC_PREF_BROWSE_VST_EXPORT_FOLDER,    "Browse",                                       BS_PUSHBUTTON | WS_TABSTOP,                             372, 123,  53,  15},
    {"STATIC",  IDC_STATIC,                           "<Make AU> Project Folder:",                    SS_LEFT,                                                 10, 146, 200,   8},
    {"BUTTON",  IDC_PREF_AU_EXPORT_PROJECT,           "Use \\ Project Folder\\ AU Files",             BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP,              20, 157, 250,  10},
    {"BUTTON",  IDC_PREF_AU_EXPORT_CUSTOM,            "Use Custom Folder:",                           BS_AUTORADIOBUTTON,                                      20, 171,  92,  10},
    {"EDIT",    IDC_PREF_AU_EXPORT_FOLDER,            "",                                             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,     114, 169, 251,  13},
    {"BUTTON",  IDC_PREF_BROWSE_AU_EXPORT_FOLDER,     "Browse",                                       BS_PUSHBUTTON | WS_TABSTOP,                             372, 168,  53,  15},
    {"STATIC",  IDC_STATIC,                           "",                                             SS_ETCHEDHORZ,                                           10, 192, 415,   1},
    // Company, compiler, VST3 SDK.
    {"STATIC",  IDC_STATIC,                           "Company Name (Vendor):",                       SS_LEFT,                                                 10, 204, 116,   8},
    {"EDIT",    IDC_PREF_COMPANY_NAME,                "",                                             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                130, 202, 150,  13},
    {"STATIC",  IDC_STATIC,                           "Visual Studio C++ Compiler:",                  SS_LEFT,                                                 10, 222, 116,   8},
    {"COMBOBOX", IDC_PREF_COMPILER,                   "",                                             CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,             130, 220, 150, 120},
    {"STATIC",  IDC_STATIC,                           "VST3 SDK:",                                    SS_RIGHT,                                               292, 222,  40,   8},
    {"COMBOBOX", IDC_PREF_VST3_SDK,                   "",                                             CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,             336, 220,  60,  60},
    // Options.
    {"BUTTON",  IDC_PREF_HUNGARIAN_NAMES,             "Automatically make new Plug-In object names Hungarian (e.g. CMyPlugIn) to match the book",
                                                                                                      BS_AUTOCHECKBOX | WS_TABSTOP,                            10, 242, 415,  10},
    {"BUTTON",  IDC_PREF_CODE_CONTROL,                "Enable C++ Control/Switching (do NOT disable unless you are an advanced user)",
                                                                                                      BS_AUTOCHECKBOX,                                         10, 242, 415,  10, 0, true},
    {"BUTTON",  IDC_PREF_CLOSE_COMPILER,              "Close Compiler when you open a new Project or Velkari Closes",
                                                                                                      BS_AUTOCHECKBOX | WS_TABSTOP,                            10, 256, 415,  10},
    {"BUTTON",  IDC_PREF_START_MINIMIZED,             "Start C++ Compiler Minimized (VS2008 Only)",   BS_AUTOCHECKBOX | WS_TABSTOP,                            10, 270, 415,  10},
    {"BUTTON",  IDC_PREF_FOLLOW_IDE_BUILD,            "Follow the Visual Studio Rebuild/Debug",       BS_AUTOCHECKBOX | WS_TABSTOP,                            10, 284, 415,  10},
    {"BUTTON",  IDC_PREF_CHECK_UPDATES,               "Automatically check for updates on startup",   BS_AUTOCHECKBOX | WS_TABSTOP,                            10, 298, 415,  10},
    {"BUTTON",  IDC_PREF_OPEN_LAST_PROJECT,           "Automatically open the last project you worked on when starting Velkari",
                                                                                                      BS_AUTOCHECKBOX | WS_TABSTOP,                            10, 312, 415,  10},
    // Editing options.
    {"STATIC",  IDC_STATIC,                           "Editing Options: ",                            SS_LEFT,                                                 10, 333,  90,   8},
    {"STATIC",  IDC_STATIC,                           "Slider && Button Setup",                       SS_LEFT,                                                 10, 343,  90,   8},
    {"BUTTON",  IDC_PREF_EDIT_REPLACE,                "Edit-Replace",                                 BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP,             104, 332,  70,  10},
    {"BUTTON",  IDC_PREF_EDIT_APPEND,                 "Edit-Append",                                  BS_AUTORADIOBUTTON,                                     180, 332,  70,  10},
    // Hidden compiler choices, kept in step with the combo box.
    {"BUTTON",  IDC_PREF_VC2008_EXPRESS,              "Visual C++ 2008 Express",                      BS_AUTORADIOBUTTON | WS_GROUP,                           10, 360, 120,  10, 0, true},
    {"BUTTON",  IDC_PREF_VC2010_EXPRESS,              "Visual C++ 2010 Express",                      BS_AUTORADIOBUTTON,                                      10, 360, 120,  10, 0, true},
    {"BUTTON",  IDC_PREF_VC2012_EXPRESS,              "Visual C++ 2012 Express",                      BS_AUTORADIOBUTTON,                                      10, 360, 120,  10, 0, true},
    {"BUTTON",  IDC_PREF_VC2013_EXPRESS,              "Visual C++ 2013 Express",                      BS_AUTORADIOBUTTON,                                      10, 360, 120,  10, 0, true},
    {"BUTTON",  IDC_PREF_VC2008_PRO,                  "Visual C++ 2008 Professional",                 BS_AUTORADIOBUTTON,                                      10, 360, 120,  10, 0, true},
    {"BUTTON",  IDC_PREF_VC2010_PRO,                  "Visual C++ 2010 Professional",                 BS_AUTORADIOBUTTON,                                      10, 360, 120,  10, 0, true},
    {"BUTTON",  IDC_PREF_VC2012_PRO,                  "Visual C++ 2012 Professional",                 BS_AUTORADIOBUTTON,                                      10, 360, 120,  10, 0, true},
    {"BUTTON",  IDC_PREF_VC2013_PRO,                  "Visual C++ 2013 Professional/Community",       BS_AUTORADIOBUTTON,                                      10, 360, 120,  10, 0, true},
    {"BUTTON",  IDC_PREF_VC2015_PRO,                  "Visual C++ 2015 Professional/Community",       BS_AUTORADIOBUTTON,                                      10, 360, 120,  10, 0, true},
    {"BUTTON",  IDC_PREF_CODEBLOCKS,                  "CodeBlocks",                                   BS_AUTORADIOBUTTON,                                      10, 360, 120,  10, 0, true},
    // Save and Cancel.
    {"BUTTON",  IDOK,                                 "Save",                                         BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,               310, 366,  55,  15},
    {"BUTTON",  IDCANCEL,                             "Cancel",                                       BS_PUSHBUTTON | WS_TABSTOP,                             370, 366,  55,  15},
};

inline const DialogTemplate kPreferencesDialog = {
    IDD_PREFERENCES, "Setup Velkari Preferences", 0, 0, 435, 390,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kPreferencesItems, std::size(kPreferencesItems)};

inline const DialogTemplateRegistrar kPreferencesDialogRegistrar{kPreferencesDialog};
