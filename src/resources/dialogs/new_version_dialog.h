// Dialog 575: "New Version Available!", the offered and the running version,
// the downloads page as a link and the choice not to be warned again.
#pragma once

#include "platform/prompt.h"
#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_NEW_VERSION 575
#define IDC_NEW_VERSION_LINK 1824
#define IDC_NEW_VERSION_DONT_WARN 1825
#define IDC_NEW_VERSION_OFFERED 1826
#define IDC_NEW_VERSION_RUNNING 1827

inline const DialogItemTemplate kNewVersionItems[] = {
    // class     id                          text                                                     style                                      x    y    cx   cy
    {"STATIC",  IDC_STATIC,                 "A newer version of Velkari is available for download.\n\nPlease upgrade to the new version at your earliest convenience. ",
                                                                                                      SS_LEFT,                                  10,  10, 240,  34},
    {"STATIC",  IDC_STATIC,                 "New Version:",                                          SS_LEFT,                                  10,  50,  60,   8},
    {"STATIC",  IDC_NEW_VERSION_OFFERED,    "",                                                      SS_LEFT,                                  75,  50, 175,   8},
    {"STATIC",  IDC_STATIC,                 "Your Version:",                                         SS_LEFT,                                  10,  62,  60,   8},
    {"STATIC",  IDC_NEW_VERSION_RUNNING,    "",                                                      SS_LEFT,                                  75,  62, 175,   8},
    {"STATIC",  IDC_STATIC,                 "You can find the latest version at:",                   SS_LEFT,                                  10,  80, 240,   8},
    {"STATIC",  IDC_NEW_VERSION_LINK,       "",                                                      SS_LEFT | SS_NOTIFY,                      10,  91, 240,   9},
    {"BUTTON",  IDC_NEW_VERSION_DONT_WARN,  "Don't warn me again about this version.",              BS_AUTOCHECKBOX | WS_TABSTOP,             10, 108, 240,  10},
    {"STATIC",  IDC_STATIC,                 "You can disable automatic update checking in View->Preferences.",
                                                                                                      SS_LEFT,                                  10, 124, 240,   8},
    {"BUTTON",  IDOK,                       "OK",                                                    BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 105, 142,  50,  14},
};

inline const DialogTemplate kNewVersionDialog = {
    IDD_NEW_VERSION, "New Version Available!", 0, 0, 260, 164,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kNewVersionItems, std::size(kNewVersionItems)};

inline const DialogTemplateRegistrar kNewVersionDialogRegistrar{kNewVersionDialog};
