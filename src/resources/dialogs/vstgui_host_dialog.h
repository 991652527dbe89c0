// Dialog 578: the window that holds a plug-in's description GUI at run time.
// Its one control, "OK", is made hidden.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_VSTGUI_HOST 578

inline const DialogItemTemplate kVSTGUIHostItems[] = {
    // class   id    text  style                                       x    y    cx  cy
    {"BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP,              509, 340, 50, 14, 0, true},
};

inline const DialogTemplate kVSTGUIHostDialog = {
    IDD_VSTGUI_HOST, "Dialog", 0, 0, 566, 361,
    DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kVSTGUIHostItems, std::size(kVSTGUIHostItems)};

inline const DialogTemplateRegistrar kVSTGUIHostDialogRegistrar{kVSTGUIHostDialog};
