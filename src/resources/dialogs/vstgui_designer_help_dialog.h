// Dialog 594: the designer's help window, three wrapping texts one above
// the other: the palette tab in use, the buttons, the options. Each block
// is tall enough for the longest of its texts in the fonts of this desktop.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_VSTGUI_DESIGNER_HELP 594
#define IDC_VGH_PALETTE_HELP 1944
#define IDC_VGH_CONTROLS_HELP 1945
#define IDC_VGH_OPTIONS_HELP 1946

inline const DialogItemTemplate kVSTGUIDesignerHelpItems[] = {
    // class   id                      text     style     x    y    cx   cy
    {"STATIC", IDC_VGH_PALETTE_HELP,  "Help:", SS_LEFT,  7,   7, 179, 107},
    {"STATIC", IDC_VGH_CONTROLS_HELP, "Help:", SS_LEFT,  7, 117, 179, 107},
    {"STATIC", IDC_VGH_OPTIONS_HELP,  "Help:", SS_LEFT,  7, 227, 179, 107},
};

inline const DialogTemplate kVSTGUIDesignerHelpDialog = {
    IDD_VSTGUI_DESIGNER_HELP, "Help", 0, 0, 193, 341,
    DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kVSTGUIDesignerHelpItems, std::size(kVSTGUIDesignerHelpItems)};

inline const DialogTemplateRegistrar kVSTGUIDesignerHelpDialogRegistrar{kVSTGUIDesignerHelpDialog};
