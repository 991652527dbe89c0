// Dialog 553: "Set GUI Font", the font face of the whole template GUI. The
// size and weight lists, their captions and the universal-default switch
// are part of the dialog but stay hidden.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_SETUP_FONT 553
#define IDC_SETUP_FONT_FACE 1790
#define IDC_SETUP_FONT_SIZE 1788
#define IDC_SETUP_FONT_WEIGHT 1789
#define IDC_SETUP_FONT_UNIVERSAL 1791

inline const DialogItemTemplate kSetupFontItems[] = {
    // class      id                        text            style                                                                   x    y    cx   cy
    {"STATIC",   -1,                       "Font: ",        SS_LEFT,                                                                7,  10,  24,   8},
    {"COMBOBOX", IDC_SETUP_FONT_FACE,      "",              CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP,
                                                                                                                                   34,   8, 214, 140},
    {"STATIC",   -1,                       "Font Size:",    SS_LEFT,                                                                7,  30,  40,   8, 0, true},
    {"COMBOBOX", IDC_SETUP_FONT_SIZE,      "",              CBS_DROPDOWNLIST | WS_VSCROLL,                                         50,  28,  40,  80, 0, true},
    {"STATIC",   -1,                       "Font Weight: ", SS_LEFT,                                                               96,  30,  44,   8, 0, true},
    {"COMBOBOX", IDC_SETUP_FONT_WEIGHT,    "",              CBS_DROPDOWNLIST | WS_VSCROLL,                                        142,  28,  72,  80, 0, true},
    {"BUTTON",   IDC_SETUP_FONT_UNIVERSAL, "Use Universal Default Font (works with most languages/computers)",
                                                            BS_AUTOCHECKBOX,                                                        7,  46, 235,  10, 0, true},
    {"BUTTON",   IDOK,                     "OK",            BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP,                             142,  64,  50,  14},
    {"BUTTON",   IDCANCEL,                 "Cancel",        BS_PUSHBUTTON | WS_TABSTOP,                                           198,  64,  50,  14},
};

inline const DialogTemplate kSetupFontDialog = {
    IDD_SETUP_FONT, "Set GUI Font", 0, 0, 255, 85,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kSetupFontItems, std::size(kSetupFontItems)};

inline const DialogTemplateRegistrar kSetupFontDialogRegistrar{kSetupFontDialog};
