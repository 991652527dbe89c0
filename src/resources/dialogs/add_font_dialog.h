// Dialog 587: asks for a font of the GUI description (typeface, size,
// styles) and the name it gets there.
#pragma once

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_ADD_FONT 587
#define IDC_ADD_FONT_FACE 1790
#define IDC_ADD_FONT_FACE_LABEL 1767
#define IDC_ADD_FONT_SIZE 1788
#define IDC_ADD_FONT_SIZE_LABEL 1766
#define IDC_ADD_FONT_BOLD 1857
#define IDC_ADD_FONT_ITALIC 1858
#define IDC_ADD_FONT_NAME 1964

inline const DialogItemTemplate kAddFontItems[] = {
    // class      id                        text          style                                                        x    y    cx   cy
    {"STATIC",   IDC_ADD_FONT_FACE_LABEL,  "Font Name:", SS_LEFT,                                                       7,   9,  46,   8},
    {"COMBOBOX", IDC_ADD_FONT_FACE,        "",           CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT |
                                                         CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP,                     55,   7, 155, 150},
    {"STATIC",   IDC_ADD_FONT_SIZE_LABEL,  "Font Size:", SS_LEFT,                                                       7,  31,  46,   8},
    {"COMBOBOX", IDC_ADD_FONT_SIZE,        "",           CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP,                       55,  29,  40, 120},
    {"BUTTON",   IDC_ADD_FONT_BOLD,        "Bold",       BS_AUTOCHECKBOX | WS_TABSTOP,                                105,  30,  35,  10},
    {"BUTTON",   IDC_ADD_FONT_ITALIC,      "Italic",     BS_AUTOCHECKBOX | WS_TABSTOP,                                145,  30,  35,  10},
    {"EDIT",     IDC_ADD_FONT_NAME,        "",           ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                       7,  50, 203,  14},
    {"BUTTON",   IDOK,                     "OK",         BS_DEFPUSHBUTTON | WS_TABSTOP,                               105,  71,  50,  14},
    {"BUTTON",   IDCANCEL,                 "Cancel",     BS_PUSHBUTTON | WS_TABSTOP,                                  160,  71,  50,  14},
};

inline const DialogTemplate kAddFontDialog = {
    IDD_ADD_FONT, "Add Font", 0, 0, 217, 92,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kAddFontItems, std::size(kAddFontItems)};

inline const DialogTemplateRegistrar kAddFontDialogRegistrar{kAddFontDialog};
