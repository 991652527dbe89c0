// Dialog 359: the prototype panel's skin, edited over previews of every
// skinned control.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_CUSTOMIZE_SKIN 359
#define IDC_SKIN_BACKGROUND_LIST 1549
#define IDC_SKIN_SLOT_FRAME_LIST 1550
#define IDC_SKIN_HIDDEN_LIST 1551
#define IDC_SKIN_GROOVE_WIDTH_LIST 1552
#define IDC_SKIN_SLIDER_GROUP 1751
#define IDC_SKIN_LABEL_COLOR 1466
#define IDC_SKIN_EDIT_TEXT_COLOR 1467
#define IDC_SKIN_EDIT_BACK_COLOR 1469
#define IDC_SKIN_TRANSPARENT_GROOVE 1599
#define IDC_SKIN_SLOTTED_GROOVE 1598
#define IDC_SKIN_FILLED_GROOVE 1597
#define IDC_SKIN_GROOVE_COLOR 1470
#define IDC_SKIN_GROOVE_OUTLINE 1596
#define IDC_SKIN_GROOVE_OUTLINE_COLOR 1471
#define IDC_SKIN_HANDLE_INACTIVE_COLOR 1472
#define IDC_SKIN_HANDLE_ACTIVE_COLOR 1474
#define IDC_SKIN_HANDLE_OUTLINE 1600
#define IDC_SKIN_HANDLE_INACTIVE_OUTLINE_COLOR 1475
#define IDC_SKIN_HANDLE_ACTIVE_OUTLINE_COLOR 1473
#define IDC_SKIN_HANDLE_HEIGHT 1601
#define IDC_SKIN_HANDLE_HEIGHT_SPIN 1602
#define IDC_SKIN_SLOT_FRAME 1395
#define IDC_SKIN_SLOT_LABEL 1007
#define IDC_SKIN_SLOT_EDIT 1002
#define IDC_SKIN_SLOT_SLIDER 1003
#define IDC_SKIN_ALPHA_WHEEL 1553
#define IDC_SKIN_LCD 1554
#define IDC_SKIN_LCD_KNOB 1555
#define IDC_SKIN_LCD_BACK_COLOR 1482
#define IDC_SKIN_LCD_ON_COLOR 1483
#define IDC_SKIN_LCD_OFF_COLOR 1476
#define IDC_SKIN_ALPHA_FACE_PICKER 1463
#define IDC_SKIN_ALPHA_DOT_PICKER 1480
#define IDC_SKIN_LCD_FACE_PICKER 1481
#define IDC_SKIN_LCD_DOT_PICKER 1486
#define IDC_SKIN_BANK_NAME 1070
#define IDC_SKIN_RADIO_1 1071
#define IDC_SKIN_RADIO_2 1074
#define IDC_SKIN_RADIO_IN_PICKER 1743
#define IDC_SKIN_RADIO_OUT_PICKER 1487
#define IDC_SKIN_RADIO_IN_TEXT 1488
#define IDC_SKIN_RADIO_OUT_TEXT 1489
#define IDC_SKIN_ASSIGN_IN_PICKER 1749
#define IDC_SKIN_ASSIGN_OUT_PICKER 1490
#define IDC_SKIN_ASSIGN_IN_TEXT 1491
#define IDC_SKIN_ASSIGN_OUT_TEXT 1492
#define IDC_SKIN_ASSIGN_1 1364
#define IDC_SKIN_ASSIGN_2 1148
#define IDC_SKIN_ASSIGN_3 1365
#define IDC_SKIN_JOYSTICK_PLACE 1362
#define IDC_SKIN_JOYSTICK 1001
#define IDC_SKIN_JOYSTICK_BACK_COLOR 1484
#define IDC_SKIN_JOYSTICK_PUCK_COLOR 1485
#define IDC_SKIN_JOYSTICK_BORDER_COLOR 1479
#define IDC_SKIN_RESET 1140

#define SKIN_PICK (BS_OWNERDRAW | WS_TABSTOP)
#define SKIN_LIST (CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)
#define SKIN_BITMAPS (CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP)

inline const DialogItemTemplate kCustomizeSkinItems[] = {
    // left column
    {"STATIC",   -1,                               "Background Skin",      SS_LEFT,                            7,   7,  80,   9},
    {"COMBOBOX", IDC_SKIN_BACKGROUND_LIST,         "",                     SKIN_LIST,                          7,  17, 176, 100},
    {"BUTTON",   IDC_SKIN_SLIDER_GROUP,            "Slider",               BS_GROUPBOX,                        7,  34, 176,  94},
    {"STATIC",   -1,                               "Slider Box Ouline",    SS_LEFT,                           14,  48,  80,   9},
    {"COMBOBOX", IDC_SKIN_SLOT_FRAME_LIST,         "",                     SKIN_LIST,                        110,  46,  66,  80},
    {"STATIC",   -1,                               "Control Text Color",   SS_LEFT,                           14,  67,  90,   9},
    {"BUTTON",   IDC_SKIN_LABEL_COLOR,             "",                     SKIN_PICK,                        136,  64,  40,  14},
    {"STATIC",   -1,                               "Edit Box Text Color",  SS_LEFT,                           14,  86,  90,   9},
    {"BUTTON",   IDC_SKIN_EDIT_TEXT_COLOR,         "",                     SKIN_PICK,                        136,  83,  40,  14},
    {"STATIC",   -1,                               "Edit Box Color",       SS_LEFT,                           14, 105,  90,   9},
    {"BUTTON",   IDC_SKIN_EDIT_BACK_COLOR,         "",                     SKIN_PICK,                        136, 102,  40,  14},
    {"BUTTON",   -1,                               "Groove",               BS_GROUPBOX,                        7, 132, 176, 106},
    {"BUTTON",   IDC_SKIN_TRANSPARENT_GROOVE,      "Transparent Groove",   BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 14, 145, 90, 10},
    {"BUTTON",   IDC_SKIN_SLOTTED_GROOVE,          "Slotted Groove",       BS_AUTORADIOBUTTON,                14, 158,  90,  10},
    {"BUTTON",   IDC_SKIN_FILLED_GROOVE,           "Filled Groove",        BS_AUTORADIOBUTTON,                14, 171,  90,  10},
    {"STATIC",   -1,                               "Color",                SS_LEFT,                          110, 146,  24,   9},
    {"BUTTON",   IDC_SKIN_GROOVE_COLOR,            "",                     SKIN_PICK | WS_GROUP,             136, 143,  40,  14},
    {"BUTTON",   IDC_SKIN_GROOVE_OUTLINE,          "Paint Groove Outline", BS_AUTOCHECKBOX | WS_TABSTOP,      14, 186, 100,  10},
    {"STATIC",   -1,                               "Outline Color",        SS_LEFT,                           14, 204,  90,   9},
    {"BUTTON",   IDC_SKIN_GROOVE_OUTLINE_COLOR,    "",                     SKIN_PICK,                        136, 201,  40,  14},
    {"STATIC",   -1,                               "Groove Width",         SS_LEFT,                           14, 222,  60,   9},
    {"COMBOBOX", IDC_SKIN_GROOVE_WIDTH_LIST,       "",                     SKIN_LIST,                        110, 220,  66,  80},
    {"BUTTON",   -1,                               "Handle",               BS_GROUPBOX,                        7, 242, 175, 104},
    {"STATIC",   -1,                               "Inactive Color",       SS_LEFT,                           14, 257,  90,   9},
    {"BUTTON",   IDC_SKIN_HANDLE_INACTIVE_COLOR,   "",                     SKIN_PICK,                        136, 254,  40,  14},
    {"STATIC",   -1,                               "Active Color",         SS_LEFT,                           14, 275,  90,   9},
    {"BUTTON",   IDC_SKIN_HANDLE_ACTIVE_COLOR,     "",                     SKIN_PICK,                        136, 272,  40,  14},
    {"BUTTON",   IDC_SKIN_HANDLE_OUTLINE,          "Paint Handle Outline", BS_AUTOCHECKBOX | WS_TABSTOP,      14, 292, 100,  10},
    {"STATIC",   -1,                               "Inactive Outline Color", SS_LEFT,                         14, 311,  90,   9},
    {"BUTTON",   IDC_SKIN_HANDLE_INACTIVE_OUTLINE_COLOR, "",               SKIN_PICK,                        136, 308,  40,  14},
    {"STATIC",   -1,                               "Active Outline Color", SS_LEFT,                           14, 329,  90,   9},
    {"BUTTON",   IDC_SKIN_HANDLE_ACTIVE_OUTLINE_COLOR, "",                 SKIN_PICK,                        136, 326,  40,  14},
    // the slot preview
    {"STATIC",   IDC_SKIN_SLOT_LABEL,              "Control",              SS_CENTER,                        196,  10,  48,  10},
    {"STATIC",   IDC_SKIN_SLOT_FRAME,              "",                     SS_BLACKFRAME,                    196,  22,  48, 172},
    {"msctls_trackbar32", IDC_SKIN_SLOT_SLIDER,    "",                     TBS_VERT | TBS_BOTH | TBS_NOTICKS | WS_TABSTOP, 209, 28, 22, 140},
    {"EDIT",     IDC_SKIN_SLOT_EDIT,               "",                     ES_CENTER | ES_AUTOHSCROLL,       199, 176,  42,  12},
    // the LCD with its knobs and colours
    {"msctls_trackbar32", IDC_SKIN_ALPHA_WHEEL,    "",                     TBS_NOTICKS | WS_TABSTOP,         258,  12,  44,  40},
    {"STATIC",   IDC_SKIN_LCD,                     "",                     SS_LEFT,                          306,  10, 106,  40},
    {"msctls_trackbar32", IDC_SKIN_LCD_KNOB,       "",                     TBS_NOTICKS | WS_TABSTOP,         414, 112, 43, 43},
    {"STATIC",   1512,                             "LCD Background Color", SS_LEFT,                          306,  60,  90,   9},
    {"BUTTON",   IDC_SKIN_LCD_BACK_COLOR,          "",                     SKIN_PICK,                        400,  57,  40,  14},
    {"STATIC",   1219,                             "LCD On Color",         SS_LEFT,                          306,  78,  90,   9},
    {"BUTTON",   IDC_SKIN_LCD_ON_COLOR,            "",                     SKIN_PICK,                        400,  75,  40,  14},
    {"STATIC",   1220,                             "LCD Off Color",        SS_LEFT,                          306,  96,  90,   9},
    {"BUTTON",   IDC_SKIN_LCD_OFF_COLOR,           "",                     SKIN_PICK,                        400,  93,  40,  14},
    // the knob pickers
    {"STATIC",   1221,                             "Alpha Wheel Knob",     SS_LEFT,                          258, 116,  80,   9},
    {"COMBOBOX", IDC_SKIN_ALPHA_FACE_PICKER,       "",                     SKIN_BITMAPS,                     258, 126,  80, 160},
    {"STATIC",   1514,                             "Alpha Wheel Dot",      SS_LEFT,                          346, 116,  80,   9},
    {"COMBOBOX", IDC_SKIN_ALPHA_DOT_PICKER,        "",                     SKIN_BITMAPS,                     346, 126,  60, 120},
    {"STATIC",   1222,                             "LCD Knob",             SS_LEFT,                          258, 174, 80, 9},
    {"COMBOBOX", IDC_SKIN_LCD_FACE_PICKER,         "",                     SKIN_BITMAPS,                     258, 184, 80, 160},
    {"STATIC",   1739,                             "LCD Dot",              SS_LEFT,                          346, 174, 80, 9},
    {"COMBOBOX", IDC_SKIN_LCD_DOT_PICKER,          "",                     SKIN_BITMAPS,                     346, 184, 60, 120},
    // the radio preview
    {"STATIC",   IDC_SKIN_BANK_NAME,               "Bank Name",            SS_LEFT,                          462,  10,  60,   9},
    {"BUTTON",   IDC_SKIN_RADIO_1,                 "Radio11",              BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 462, 22, 42, 12},
    {"BUTTON",   IDC_SKIN_RADIO_2,                 "Radio12",              BS_AUTORADIOBUTTON,               462,  36,  42,  12},
    {"STATIC",   1740,                             "Radio Button IN",      SS_LEFT,                          512,  10,  86,   9},
    {"COMBOBOX", IDC_SKIN_RADIO_IN_PICKER,         "",                     SKIN_BITMAPS | WS_GROUP,          512,  20,  86, 160},
    {"STATIC",   1741,                             "Radio Button OUT",     SS_LEFT,                          512,  38,  86,   9},
    {"COMBOBOX", IDC_SKIN_RADIO_OUT_PICKER,        "",                     SKIN_BITMAPS,                     512,  48,  86, 160},
    {"STATIC",   1742,                             "IN Text",              SS_LEFT,                          462,  72,  30,   9},
    {"BUTTON",   IDC_SKIN_RADIO_IN_TEXT,           "",                     SKIN_PICK,                        494,  69,  30,  14},
    {"STATIC",   1744,                             "Out Text",             SS_LEFT,                          532,  72,  30,   9},
    {"BUTTON",   IDC_SKIN_RADIO_OUT_TEXT,          "",                     SKIN_PICK,                        566,  69,  30,  14},
    // the assignable buttons
    {"STATIC",   1745,                             "Assignable Button IN", SS_LEFT,                          462,  94, 136,   9},
    {"COMBOBOX", IDC_SKIN_ASSIGN_IN_PICKER,        "",                     SKIN_BITMAPS,                     462, 104, 136, 160},
    {"STATIC",   1746,                             "Assignable Button OUT", SS_LEFT,                         462, 124, 136,   9},
    {"COMBOBOX", IDC_SKIN_ASSIGN_OUT_PICKER,       "",                     SKIN_BITMAPS,                     462, 134, 136, 160},
    {"STATIC",   1223,                             "IN Text",              SS_LEFT,                          462, 158,  30,   9},
    {"BUTTON",   IDC_SKIN_ASSIGN_IN_TEXT,          "",                     SKIN_PICK,                        494, 155,  30,  14},
    {"STATIC",   1747,                             "Out Text",             SS_LEFT,                          532, 158,  30,   9},
    {"BUTTON",   IDC_SKIN_ASSIGN_OUT_TEXT,         "",                     SKIN_PICK,                        566, 155,  30,  14},
    {"BUTTON",   IDC_SKIN_ASSIGN_1,                "B1",                   BS_PUSHBUTTON | WS_TABSTOP,       462, 178,  42,  14},
    {"BUTTON",   IDC_SKIN_ASSIGN_2,                "B2",                   BS_PUSHBUTTON | WS_TABSTOP,       509, 178,  42,  14},
    {"BUTTON",   IDC_SKIN_ASSIGN_3,                "B3",                   BS_PUSHBUTTON | WS_TABSTOP,       556, 178,  42,  14},
    // the vector joystick
    {"STATIC",   IDC_SKIN_JOYSTICK_PLACE,          "",                     SS_LEFT,                          300, 228, 88, 88},
    {"STATIC",   1477,                             "A",                    SS_CENTER,                        288, 267, 10, 9},
    {"STATIC",   1478,                             "B",                    SS_CENTER,                        339, 218, 10, 9},
    {"STATIC",   1464,                             "C",                    SS_CENTER,                        390, 267, 10, 9},
    {"STATIC",   1465,                             "D",                    SS_CENTER,                        339, 318, 10, 9},
    {"STATIC",   1748,                             "Joystick Background Color", SS_LEFT,                     462, 220, 110, 9},
    {"BUTTON",   IDC_SKIN_JOYSTICK_BACK_COLOR,     "",                     SKIN_PICK,                        574, 217, 24, 14},
    {"STATIC",   1750,                             "Joystick Puck Color",  SS_LEFT,                          462, 240, 110, 9},
    {"BUTTON",   IDC_SKIN_JOYSTICK_PUCK_COLOR,     "",                     SKIN_PICK,                        574, 237, 24, 14},
    {"STATIC",   1224,                             "Joystick Border Color", SS_LEFT,                         462, 260, 110, 9},
    {"BUTTON",   IDC_SKIN_JOYSTICK_BORDER_COLOR,   "",                     SKIN_PICK,                        574, 257, 24, 14},
    // hidden and without function
    {"COMBOBOX", IDC_SKIN_HIDDEN_LIST,             "",                     SKIN_LIST,                        196, 300,  50,  60, 0, true},
    {"EDIT",     IDC_SKIN_HANDLE_HEIGHT,           "",                     ES_AUTOHSCROLL,                   196, 316,  40,  12, 0, true},
    {"msctls_updown32", IDC_SKIN_HANDLE_HEIGHT_SPIN, "",                   UDS_ARROWKEYS,                    236, 316,  10,  12, 0, true},
    {"STATIC",   -1,                               "(24-bit, RGB(255,0,255 ) = Transparency)", SS_LEFT,     196, 290, 150,   9, 0, true},
    {"STATIC",   1752,                             "",                     SS_LEFT,                          196, 280,  50,   9, 0, true},
    // bottom
    {"BUTTON",   IDC_SKIN_RESET,                   "Reset To Default",     BS_PUSHBUTTON | WS_TABSTOP,       196, 332,  70,  14},
    {"BUTTON",   IDOK,                             "OK",                   BS_DEFPUSHBUTTON | WS_TABSTOP,    488, 332,  50,  14},
    {"BUTTON",   IDCANCEL,                         "Cancel",               BS_PUSHBUTTON | WS_TABSTOP,       546, 332,  50,  14},
};

inline const DialogTemplate kCustomizeSkinDialog = {
    IDD_CUSTOMIZE_SKIN, "Customize Velkari GUI", 0, 0, 605, 353,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "Microsoft Sans Serif", 8,
    kCustomizeSkinItems, std::size(kCustomizeSkinItems)};

inline const DialogTemplateRegistrar kCustomizeSkinDialogRegistrar{kCustomizeSkinDialog};
