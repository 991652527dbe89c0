// Dialog 2446: the designer's GUI host window, in which the editor's frame
// draws the GUI being designed. Made as a pop-up; the designer view seats it
// as a child right of its panel.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#define IDD_VKRI_GUI_WND 2446

inline const DialogTemplate kVkriGUIWndDialog = {
    IDD_VKRI_GUI_WND, "", 0, 0, 633, 383,
    DS_SETFONT | WS_POPUP | WS_CAPTION, "MS Shell Dlg", 8,
    nullptr, 0};

inline const DialogTemplateRegistrar kVkriGUIWndDialogRegistrar{kVkriGUIWndDialog};
