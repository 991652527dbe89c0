// Dialog 2445: "Setup Text Label". The label's text, its font, size and
// weight with a sample of the font, the two switches, and the notes on
// fonts. The "Old Name:" caption and the hint stay hidden.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_SETUP_TEXT_LABEL 2445
#define IDC_TEXT_LABEL_OLD_CAPTION 1764
#define IDC_TEXT_LABEL_NEW_CAPTION 1765
#define IDC_TEXT_LABEL_TEXT 1582
#define IDC_TEXT_LABEL_FONT 1790
#define IDC_TEXT_LABEL_SIZE 1788
#define IDC_TEXT_LABEL_WEIGHT 1789
#define IDC_TEXT_LABEL_SAMPLE 1769
#define IDC_TEXT_LABEL_UNIVERSAL 1791
#define IDC_TEXT_LABEL_MATCH 1478
#define IDC_TEXT_LABEL_REMOVE 1785
#define IDC_TEXT_LABEL_HINT 1581

inline const DialogItemTemplate kSetupTextLabelItems[] = {
    // class      id                          text                 style                                                      x    y    cx   cy
    {"STATIC",   IDC_TEXT_LABEL_OLD_CAPTION, "Old Name:",         SS_LEFT,                                                   7,   9,  64,   8, 0, true},
    {"STATIC",   IDC_TEXT_LABEL_NEW_CAPTION, "New Label:",        SS_LEFT,                                                   7,   9,  64,   8},
    {"EDIT",     IDC_TEXT_LABEL_TEXT,        "",                  ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,                  74,   7, 210,  12},
    {"STATIC",   IDC_STATIC,                 "Font: ",            SS_LEFT,                                                   7,  27,  64,   8},
    {"COMBOBOX", IDC_TEXT_LABEL_FONT,        "",                  CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP,
                                                                                                                           74,  25, 210, 140},
    {"STATIC",   IDC_STATIC,                 "Font Size:",        SS_LEFT,                                                   7,  46,  64,   8},
    {"COMBOBOX", IDC_TEXT_LABEL_SIZE,        "",                  CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,               74,  44,  42, 120},
    {"STATIC",   IDC_STATIC,                 "Font Weight: ",     SS_LEFT,                                                 126,  46,  52,   8},
    {"COMBOBOX", IDC_TEXT_LABEL_WEIGHT,      "",                  CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,              180,  44, 104, 120},
    {"STATIC",   IDC_TEXT_LABEL_SAMPLE,      "Sample Text Label", SS_LEFT,                                                   7,  64, 277,  16},
    {"BUTTON",   IDC_TEXT_LABEL_UNIVERSAL,   "Use Universal Default Font (works with most languages/computers)",
                                                                  BS_AUTOCHECKBOX | WS_TABSTOP,                              7,  96, 277,  10},
    {"BUTTON",   IDC_TEXT_LABEL_MATCH,       "Set All Text Label Fonts to Match",
                                                                  BS_AUTOCHECKBOX | WS_TABSTOP,                              7, 110, 277,  10},
    {"STATIC",   IDC_STATIC,                 "NOTE: Font must be available on target computer to use! You may need to include a Font to "
                                             "install with your Plug-In if you make VST Compatible for others and you use exotic fonts.",
                                                                  SS_LEFT,                                                   7, 126, 277,  26},
    {"STATIC",   IDC_STATIC,                 "If other fonts or sizes give trouble on some computers, use the Universal Default Font.",
                                                                  SS_LEFT,                                                   7, 155, 277,  18},
    {"STATIC",   IDC_TEXT_LABEL_HINT,        "Use your mouse wheel to scroll through sizes and weights. Some fonts have limited sizes or weights.",
                                                                  SS_LEFT,                                                   7, 155, 277,  18, 0, true},
    {"BUTTON",   IDC_TEXT_LABEL_REMOVE,      "Remove",            BS_PUSHBUTTON | WS_TABSTOP,                                7, 179,  50,  14},
    {"BUTTON",   IDOK,                       "OK",                BS_DEFPUSHBUTTON | WS_TABSTOP,                           178, 179,  50,  14},
    {"BUTTON",   IDCANCEL,                   "Cancel",            BS_PUSHBUTTON | WS_TABSTOP,                              234, 179,  50,  14},
};

inline const DialogTemplate kSetupTextLabelDialog = {
    IDD_SETUP_TEXT_LABEL, "Setup Text Label", 0, 0, 291, 200,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kSetupTextLabelItems, std::size(kSetupTextLabelItems)};

inline const DialogTemplateRegistrar kSetupTextLabelDialogRegistrar{kSetupTextLabelDialog};
