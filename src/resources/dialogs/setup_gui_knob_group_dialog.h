// Dialog 244: "Setup a GUI Control Group", a knob group of the template GUI:
// its control, the knob's face and dot (or the slider's groove and handle),
// the edit box and its colours and the label's font size, over a live
// preview on the left. The knob choosers and the slider boxes share the
// right-hand column: a group shows one set or the other (a knob group's
// dialog closes up the rows below, which the slider boxes need). Items
// marked hidden are part of the dialog but never shown.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_SETUP_GUI_KNOB_GROUP 244
#define IDC_KNOBSETUP_CONTROL 1458
#define IDC_KNOBSETUP_LINK_MENU 1586
#define IDC_KNOBSETUP_PERMANENT 1587
#define IDC_KNOBSETUP_BACK 1462
#define IDC_KNOBSETUP_FACE 1463
#define IDC_KNOBSETUP_DOT 1464
#define IDC_KNOBSETUP_FACE_CAPTION 1752
#define IDC_KNOBSETUP_DOT_CAPTION 1753
#define IDC_KNOBSETUP_KNOB 1383
#define IDC_KNOBSETUP_SLIDER 1003
#define IDC_KNOBSETUP_NAME 1386
#define IDC_KNOBSETUP_UNITS 1384
#define IDC_KNOBSETUP_EDIT 1387
#define IDC_KNOBSETUP_HIDE_EDIT 1460
#define IDC_KNOBSETUP_LABEL_COLOR 1466
#define IDC_KNOBSETUP_EDIT_TEXT_COLOR 1467
#define IDC_KNOBSETUP_EDIT_COLOR 1469
#define IDC_KNOBSETUP_LABEL_COLOR_CAPTION 1208
#define IDC_KNOBSETUP_EDIT_TEXT_CAPTION 1209
#define IDC_KNOBSETUP_EDIT_COLOR_CAPTION 1468
#define IDC_KNOBSETUP_GROOVE_BOX 1754
#define IDC_KNOBSETUP_TRANSPARENT_GROOVE 1599
#define IDC_KNOBSETUP_SLOTTED_GROOVE 1598
#define IDC_KNOBSETUP_FILLED_GROOVE 1597
#define IDC_KNOBSETUP_GROOVE_COLOR 1472
#define IDC_KNOBSETUP_GROOVE_OUTLINE 1596
#define IDC_KNOBSETUP_GROOVE_OUTLINE_COLOR 1473
#define IDC_KNOBSETUP_GROOVE_COLOR_CAPTION 1210
#define IDC_KNOBSETUP_GROOVE_OUTLINE_CAPTION 1211
#define IDC_KNOBSETUP_HANDLE_BOX 1755
#define IDC_KNOBSETUP_HANDLE_INACTIVE_COLOR 1474
#define IDC_KNOBSETUP_HANDLE_ACTIVE_COLOR 1476
#define IDC_KNOBSETUP_HANDLE_OUTLINE 1600
#define IDC_KNOBSETUP_HANDLE_ACTIVE_OUTLINE_COLOR 1475
#define IDC_KNOBSETUP_HANDLE_INACTIVE_OUTLINE_COLOR 1477
#define IDC_KNOBSETUP_HANDLE_INACTIVE_CAPTION 1212
#define IDC_KNOBSETUP_HANDLE_ACTIVE_CAPTION 1216
#define IDC_KNOBSETUP_HANDLE_ACTIVE_OUTLINE_CAPTION 1213
#define IDC_KNOBSETUP_HANDLE_INACTIVE_OUTLINE_CAPTION 1217
#define IDC_KNOBSETUP_FONT_SIZE 1788
#define IDC_KNOBSETUP_SLIDER_SIZE 1552
#define IDC_KNOBSETUP_SLIDER_SIZE_CAPTION 1793
#define IDC_KNOBSETUP_MATCH_FONT_SIZES 1478
#define IDC_KNOBSETUP_MATCH_COLORS 1461
#define IDC_KNOBSETUP_MATCH_KNOBS 1471
#define IDC_KNOBSETUP_DEFAULTS 1470
#define IDC_KNOBSETUP_REMOVE 1132

#define KNOBSETUP_COLOUR (BS_OWNERDRAW | WS_TABSTOP)
#define KNOBSETUP_BITMAPS (CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP)

inline const DialogItemTemplate kSetupGUIKnobGroupItems[] = {
    // class     id                                      text                          style                                            x    y    cx   cy
    {"STATIC",   -1,                                     "Control for this Knob Group:", SS_LEFT,                                       7,   7, 150,   9},
    {"COMBOBOX", IDC_KNOBSETUP_CONTROL,                  "",                           CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,      7,  18, 150, 150},
    {"BUTTON",   IDC_KNOBSETUP_LINK_MENU,                "Link to Menu item",          BS_AUTORADIOBUTTON | WS_GROUP,                 170,   7, 120,  10, 0, true},
    {"BUTTON",   IDC_KNOBSETUP_PERMANENT,                "Permanent Control (Non-Linked)", BS_AUTORADIOBUTTON,                        170,  19, 140,  10, 0, true},
    // the preview
    {"STATIC",   IDC_KNOBSETUP_NAME,                     "Cutoff Frequency",           SS_CENTER,                                      10,  44,  96,  10},
    {"EDIT",     IDC_KNOBSETUP_EDIT,                     "",                           ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP,        33,  58,  50,  12},
    {"STATIC",   IDC_KNOBSETUP_UNITS,                    "kHz",                        SS_LEFT,                                        86,  60,  20,   9},
    {"msctls_trackbar32", IDC_KNOBSETUP_KNOB,            "",                           TBS_NOTICKS,                                    38,  76,  40,  36},
    {"msctls_trackbar32", IDC_KNOBSETUP_SLIDER,          "",                           TBS_VERT | TBS_BOTH | TBS_NOTICKS,              51,  76,  15,  96},
    // knob groups: the choosers
    {"STATIC",   -1,                                     "Choose a Scale:",            SS_LEFT,                                       118,  36,  80,   9, 0, true},
    {"COMBOBOX", IDC_KNOBSETUP_BACK,                     "",                           KNOBSETUP_BITMAPS,                             118,  46,  80, 200, 0, true},
    {"STATIC",   IDC_KNOBSETUP_FACE_CAPTION,             "Choose a Knob:",             SS_LEFT,                                       118,  36,  90,   9},
    {"COMBOBOX", IDC_KNOBSETUP_FACE,                     "",                           KNOBSETUP_BITMAPS,                             118,  46,  90, 200},
    {"STATIC",   IDC_KNOBSETUP_DOT_CAPTION,              "Choose a Dot:",              SS_LEFT,                                       222,  36,  70,   9},
    {"COMBOBOX", IDC_KNOBSETUP_DOT,                      "",                           KNOBSETUP_BITMAPS,                             222,  46,  60, 150},
    // slider groups: groove and handle
    {"BUTTON",   IDC_KNOBSETUP_GROOVE_BOX,               "Groove",                     BS_GROUPBOX,                                   118,  34, 118, 104},
    {"BUTTON",   IDC_KNOBSETUP_TRANSPARENT_GROOVE,       "Transparent Groove",         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,    125,  47, 105,  10},
    {"BUTTON",   IDC_KNOBSETUP_SLOTTED_GROOVE,           "Slotted Groove",             BS_AUTORADIOBUTTON,                            125,  59, 105,  10},
    {"BUTTON",   IDC_KNOBSETUP_FILLED_GROOVE,            "Filled Groove",              BS_AUTORADIOBUTTON,                            125,  71, 105,  10},
    {"STATIC",   IDC_KNOBSETUP_GROOVE_COLOR_CAPTION,     "Color",                      SS_LEFT,                                       125,  87,  70,   9},
    {"BUTTON",   IDC_KNOBSETUP_GROOVE_COLOR,             "",                           KNOBSETUP_COLOUR | WS_GROUP,                   200,  84,  28,  14},
    {"BUTTON",   IDC_KNOBSETUP_GROOVE_OUTLINE,           "Paint Groove Outline",       BS_AUTOCHECKBOX | WS_TABSTOP,                  125, 103, 105,  10},
    {"STATIC",   IDC_KNOBSETUP_GROOVE_OUTLINE_CAPTION,   "Outline Color",              SS_LEFT,                                       125, 120,  70,   9},
    {"BUTTON",   IDC_KNOBSETUP_GROOVE_OUTLINE_COLOR,     "",                           KNOBSETUP_COLOUR,                              200, 117,  28,  14},
    {"BUTTON",   IDC_KNOBSETUP_HANDLE_BOX,               "Handle",                     BS_GROUPBOX,                                   242,  34, 134, 104},
    {"STATIC",   IDC_KNOBSETUP_HANDLE_INACTIVE_CAPTION,  "Inactive Color",             SS_LEFT,                                       249,  50,  86,   9},
    {"BUTTON",   IDC_KNOBSETUP_HANDLE_INACTIVE_COLOR,    "",                           KNOBSETUP_COLOUR,                              340,  47,  28,  14},
    {"STATIC",   IDC_KNOBSETUP_HANDLE_ACTIVE_CAPTION,    "Active Color",               SS_LEFT,                                       249,  68,  86,   9},
    {"BUTTON",   IDC_KNOBSETUP_HANDLE_ACTIVE_COLOR,      "",                           KNOBSETUP_COLOUR,                              340,  65,  28,  14},
    {"BUTTON",   IDC_KNOBSETUP_HANDLE_OUTLINE,           "Paint Handle Outline",       BS_AUTOCHECKBOX | WS_TABSTOP,                  249,  85, 120,  10},
    {"STATIC",   IDC_KNOBSETUP_HANDLE_ACTIVE_OUTLINE_CAPTION, "Active Outline Color",  SS_LEFT,                                       249, 102,  86,   9},
    {"BUTTON",   IDC_KNOBSETUP_HANDLE_ACTIVE_OUTLINE_COLOR, "",                        KNOBSETUP_COLOUR,                              340,  99,  28,  14},
    {"STATIC",   IDC_KNOBSETUP_HANDLE_INACTIVE_OUTLINE_CAPTION, "Inactive Outline Color", SS_LEFT,                                    249, 120,  86,   9},
    {"BUTTON",   IDC_KNOBSETUP_HANDLE_INACTIVE_OUTLINE_COLOR, "",                      KNOBSETUP_COLOUR,                              340, 117,  28,  14},
    // the texts
    {"STATIC",   IDC_KNOBSETUP_LABEL_COLOR_CAPTION,      "Main Text Color",            SS_LEFT,                                       118, 150,  86,   9, 0, true},
    {"BUTTON",   IDC_KNOBSETUP_LABEL_COLOR,              "",                           KNOBSETUP_COLOUR,                              208, 147,  28,  14, 0, true},
    {"STATIC",   IDC_KNOBSETUP_EDIT_TEXT_CAPTION,        "Edit Box Text Color",        SS_LEFT,                                       118, 150,  86,   9},
    {"BUTTON",   IDC_KNOBSETUP_EDIT_TEXT_COLOR,          "",                           KNOBSETUP_COLOUR,                              208, 147,  28,  14},
    {"STATIC",   IDC_KNOBSETUP_EDIT_COLOR_CAPTION,       "Edit Box Color",             SS_LEFT,                                       118, 168,  86,   9},
    {"BUTTON",   IDC_KNOBSETUP_EDIT_COLOR,               "",                           KNOBSETUP_COLOUR,                              208, 165,  28,  14},
    {"STATIC",   -1,                                     "Font Size:",                 SS_LEFT,                                       249, 150,  60,   9},
    {"COMBOBOX", IDC_KNOBSETUP_FONT_SIZE,                "",                           CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,    318, 148,  50, 120},
    {"STATIC",   IDC_KNOBSETUP_SLIDER_SIZE_CAPTION,      "Slider Size:",               SS_LEFT,                                       249, 168,  60,   9},
    {"COMBOBOX", IDC_KNOBSETUP_SLIDER_SIZE,              "",                           CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,    318, 166,  50,  80},
    {"BUTTON",   IDC_KNOBSETUP_HIDE_EDIT,                "Hide Edit Box",              BS_AUTOCHECKBOX | WS_TABSTOP,                  118, 185, 118,  10},
    {"BUTTON",   IDC_KNOBSETUP_MATCH_COLORS,             "Set all Colors to Match",    BS_AUTOCHECKBOX | WS_TABSTOP,                  118, 199, 250,  10},
    {"BUTTON",   IDC_KNOBSETUP_MATCH_KNOBS,              "Set all Knobs/Sliders to Match", BS_AUTOCHECKBOX | WS_TABSTOP,              118, 211, 250,  10},
    {"BUTTON",   IDC_KNOBSETUP_MATCH_FONT_SIZES,         "Set All Knob/Slider Font Sizes to Match", BS_AUTOCHECKBOX | WS_TABSTOP,     118, 223, 250,  10},
    // bottom
    {"BUTTON",   IDC_KNOBSETUP_DEFAULTS,                 "Defaults",                   BS_PUSHBUTTON | WS_TABSTOP,                      7, 243,  50,  14},
    {"BUTTON",   IDC_KNOBSETUP_REMOVE,                   "Remove",                     BS_PUSHBUTTON | WS_TABSTOP,                     62, 243,  50,  14},
    {"BUTTON",   IDOK,                                   "OK",                         BS_DEFPUSHBUTTON | WS_TABSTOP,                 264, 243,  50,  14},
    {"BUTTON",   IDCANCEL,                               "Cancel",                     BS_PUSHBUTTON | WS_TABSTOP,                    319, 243,  50,  14},
};

inline const DialogTemplate kSetupGUIKnobGroupDialog = {
    IDD_SETUP_GUI_KNOB_GROUP, "Setup a GUI Control Group", 0, 0, 383, 264,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kSetupGUIKnobGroupItems, std::size(kSetupGUIKnobGroupItems)};

inline const DialogTemplateRegistrar kSetupGUIKnobGroupDialogRegistrar{kSetupGUIKnobGroupDialog};
