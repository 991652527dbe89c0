// Dialog 245: "Setup a GUI Button Group", a radio bank of the template GUI:
// the lit (IN) and unlit (OUT) button bitmaps, their caption colours and the
// bank label's font size, over a preview of the eight buttons under the
// bank's label. The control chooser and the label colour are part of the
// dialog but stay hidden.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_SETUP_GUI_BUTTON_GROUP 245
#define IDC_BANKSETUP_IN 1462
#define IDC_BANKSETUP_OUT 1463
#define IDC_BANKSETUP_IN_TEXT_COLOR 1482
#define IDC_BANKSETUP_OUT_TEXT_COLOR 1483
#define IDC_BANKSETUP_LABEL_COLOR 1466
#define IDC_BANKSETUP_CONTROL 1458
#define IDC_BANKSETUP_RB1 1071
#define IDC_BANKSETUP_RB2 1074
#define IDC_BANKSETUP_RB3 1075
#define IDC_BANKSETUP_RB4 1076
#define IDC_BANKSETUP_RB5 1100
#define IDC_BANKSETUP_RB6 1101
#define IDC_BANKSETUP_RB7 1102
#define IDC_BANKSETUP_RB8 1103
#define IDC_BANKSETUP_LABEL 1433
#define IDC_BANKSETUP_FONT_SIZE 1788
#define IDC_BANKSETUP_MATCH_COLORS 1461
#define IDC_BANKSETUP_MATCH_BUTTONS 1471
#define IDC_BANKSETUP_MATCH_FONT_SIZES 1478
#define IDC_BANKSETUP_DEFAULTS 1470
#define IDC_BANKSETUP_REMOVE 1132

#define BANKSETUP_COLOUR (BS_OWNERDRAW | WS_TABSTOP)
#define BANKSETUP_BITMAPS (CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP)
#define BANKSETUP_RADIO (BS_AUTORADIOBUTTON | BS_OWNERDRAW)

inline const DialogItemTemplate kSetupGUIButtonGroupItems[] = {
    // class     id                            text                     style                                          x    y    cx   cy
    // the preview: the bank's label over its eight buttons
    {"STATIC",   IDC_BANKSETUP_LABEL,          "Button 1",              SS_CENTER,                                    10,   8,  70,  10},
    {"BUTTON",   IDC_BANKSETUP_RB1,            "RB1",                   BANKSETUP_RADIO | WS_GROUP,                   25,  22,  39,  11},
    {"BUTTON",   IDC_BANKSETUP_RB2,            "RB2",                   BANKSETUP_RADIO,                              25,  35,  39,  11},
    {"BUTTON",   IDC_BANKSETUP_RB3,            "RB3",                   BANKSETUP_RADIO,                              25,  48,  39,  11},
    {"BUTTON",   IDC_BANKSETUP_RB4,            "RB4",                   BANKSETUP_RADIO,                              25,  61,  39,  11},
    {"BUTTON",   IDC_BANKSETUP_RB5,            "RB5",                   BANKSETUP_RADIO,                              25,  74,  39,  11},
    {"BUTTON",   IDC_BANKSETUP_RB6,            "RB6",                   BANKSETUP_RADIO,                              25,  87,  39,  11},
    {"BUTTON",   IDC_BANKSETUP_RB7,            "RB7",                   BANKSETUP_RADIO,                              25, 100,  39,  11},
    {"BUTTON",   IDC_BANKSETUP_RB8,            "RB8",                   BANKSETUP_RADIO,                              25, 113,  39,  11},
    // the choices
    {"STATIC",   -1,                           "Choose Button IN",      SS_LEFT,                                      96,   8, 110,   9},
    {"COMBOBOX", IDC_BANKSETUP_IN,             "",                      BANKSETUP_BITMAPS | WS_GROUP,                 96,  18, 110, 160},
    {"STATIC",   -1,                           "Choose Button OUT",     SS_LEFT,                                      96,  38, 110,   9},
    {"COMBOBOX", IDC_BANKSETUP_OUT,            "",                      BANKSETUP_BITMAPS,                            96,  48, 110, 160},
    {"STATIC",   -1,                           "Button IN Text Color",  SS_LEFT,                                      96,  72,  94,   9},
    {"BUTTON",   IDC_BANKSETUP_IN_TEXT_COLOR,  "",                      BANKSETUP_COLOUR,                            190,  69,  28,  14},
    {"STATIC",   -1,                           "Button OUT Text Color", SS_LEFT,                                      96,  90,  94,   9},
    {"BUTTON",   IDC_BANKSETUP_OUT_TEXT_COLOR, "",                      BANKSETUP_COLOUR,                            190,  87,  28,  14},
    {"STATIC",   -1,                           "Main Text Color",       SS_LEFT,                                      96, 108,  94,   9, 0, true},
    {"BUTTON",   IDC_BANKSETUP_LABEL_COLOR,    "",                      BANKSETUP_COLOUR,                            190, 105,  28,  14, 0, true},
    {"STATIC",   -1,                           "Font Size:",            SS_LEFT,                                      96, 108,  60,   9},
    {"COMBOBOX", IDC_BANKSETUP_FONT_SIZE,      "",                      CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,  168, 106,  50, 120},
    {"STATIC",   -1,                           "Control for this Button Group:", SS_LEFT,                             96, 124, 120,   9, 0, true},
    {"COMBOBOX", IDC_BANKSETUP_CONTROL,        "",                      CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,   96, 134, 120, 120, 0, true},
    // the apply-to-all choices
    {"BUTTON",   IDC_BANKSETUP_MATCH_COLORS,   "Set all Colors to Match", BS_AUTOCHECKBOX | WS_TABSTOP,                7, 136, 211,  10},
    {"BUTTON",   IDC_BANKSETUP_MATCH_BUTTONS,  "Set all Buttons to Match", BS_AUTOCHECKBOX | WS_TABSTOP,               7, 148, 211,  10},
    {"BUTTON",   IDC_BANKSETUP_MATCH_FONT_SIZES, "Set All Radio Bank Font Sizes to Match", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 160, 211,  10},
    // bottom
    {"BUTTON",   IDC_BANKSETUP_DEFAULTS,       "Defaults",              BS_PUSHBUTTON | WS_TABSTOP,                    7, 180,  46,  14},
    {"BUTTON",   IDC_BANKSETUP_REMOVE,         "Remove",                BS_PUSHBUTTON | WS_TABSTOP,                   57, 180,  46,  14},
    {"BUTTON",   IDOK,                         "OK",                    BS_DEFPUSHBUTTON | WS_TABSTOP,               122, 180,  46,  14},
    {"BUTTON",   IDCANCEL,                     "Cancel",                BS_PUSHBUTTON | WS_TABSTOP,                  172, 180,  46,  14},
};

inline const DialogTemplate kSetupGUIButtonGroupDialog = {
    IDD_SETUP_GUI_BUTTON_GROUP, "Setup a GUI Button Group", 0, 0, 225, 201,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kSetupGUIButtonGroupItems, std::size(kSetupGUIButtonGroupItems)};

inline const DialogTemplateRegistrar kSetupGUIButtonGroupDialogRegistrar{kSetupGUIButtonGroupDialog};
