// Form 2444: the template GUI designer. A column on the left holds the
// GUI-wide settings and the commands; the template itself is seated right
// of the column (static 1586 marks it).
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_GUI_DESIGNER_FORM 2444
#define IDC_GDF_PALETTE_COLUMN 1586
#define IDC_GDF_BACKGROUND 1485
#define IDC_GDF_TEXT_COLOUR 1482
#define IDC_GDF_ENABLE_IN_VST 1486
#define IDC_GDF_ENABLE_TEMPLATE 1578
#define IDC_GDF_TEMPLATES 1457
#define IDC_GDF_UPDATE_CODE 1179
#define IDC_GDF_SET_FONT 1790
#define IDC_GDF_CLEAR_ALL 1786
#define IDC_GDF_REBUILD 1166
#define IDC_GDF_JOYSTICK_BUTTON 1132

// The palette: one sample of each kind of group, each with the frame that is
// dragged as its image.
#define IDC_GDF_KNOB 1566
#define IDC_GDF_KNOB_CAPTION 1576
#define IDC_GDF_KNOB_EDIT 1575
#define IDC_GDF_KNOB_IMAGE 1577
#define IDC_GDF_SLIDER 1742
#define IDC_GDF_SLIDER_KNOB 1567
#define IDC_GDF_SLIDER_CAPTION 1589
#define IDC_GDF_SLIDER_EDIT 1590
#define IDC_GDF_SLIDER_IMAGE 1591
#define IDC_GDF_LCD 1551
#define IDC_GDF_WHEEL 1550
#define IDC_GDF_LCD_KNOB 1553
#define IDC_GDF_LCD_IMAGE 1579
#define IDC_GDF_ASSIGN_1 1364
#define IDC_GDF_ASSIGN_2 1148
#define IDC_GDF_ASSIGN_3 1365
#define IDC_GDF_ASSIGN_IMAGE 1580
#define IDC_GDF_SWITCH 1794
#define IDC_GDF_SWITCH_IMAGE 1594
#define IDC_GDF_RADIO_1 1071
#define IDC_GDF_RADIO_2 1074
#define IDC_GDF_RADIO_3 1075
#define IDC_GDF_RADIO_4 1076
#define IDC_GDF_RADIO_IMAGE 1376
#define IDC_GDF_METER_PLACE 1380
#define IDC_GDF_METER_IMAGE 1375
#define IDC_GDF_JOYSTICK_PLACE 1362
#define IDC_GDF_JOYSTICK_IMAGE 1581
#define IDC_GDF_TEXT_LABEL 1784
// The windows the form makes over the meter and joystick places.
#define IDC_GDF_SAMPLE_WINDOW 1001

inline const DialogItemTemplate kGUIDesignerFormItems[] = {
    // class      id                        text                                      style                                        x    y    cx   cy
    {"STATIC",   IDC_GDF_PALETTE_COLUMN,  "",                                       SS_LEFT,                                     0,   0, 222, 330, 0, true},
    {"STATIC",   -1,                      "Background:",                            SS_LEFT,                                     7,   6,  60,   8},
    {"COMBOBOX", IDC_GDF_BACKGROUND,      "",                                       CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP,
                                                                                                                                 7,  16, 208, 120},
    {"STATIC",   -1,                      "GUI Text Colour:",                       SS_LEFT,                                     7,  36,  64,   8},
    {"BUTTON",   IDC_GDF_TEXT_COLOUR,     "",                                       BS_OWNERDRAW | WS_TABSTOP,                  74,  34,  30,  12},
    {"BUTTON",   IDC_GDF_ENABLE_IN_VST,   "Enable this GUI in VST Plug-Ins",        BS_AUTOCHECKBOX | WS_TABSTOP,                7,  50, 166,  10},
    {"BUTTON",   IDC_GDF_ENABLE_TEMPLATE, "Enable this GUI Template for my PlugIn", BS_AUTOCHECKBOX | WS_TABSTOP,                7,  62, 166,  10},
    {"LISTBOX",  IDC_GDF_TEMPLATES,       "",                                       LBS_NOTIFY | WS_BORDER,                      7,  74, 146,  20, 0, true},
    {"BUTTON",   IDC_GDF_UPDATE_CODE,     "Update Code",                            BS_PUSHBUTTON | WS_TABSTOP,                  7,  76,  54,  14},
    {"BUTTON",   IDC_GDF_SET_FONT,        "Set Font",                               BS_PUSHBUTTON | WS_TABSTOP,                 63,  76,  54,  14},
    {"BUTTON",   IDC_GDF_CLEAR_ALL,       "Clear All",                              BS_PUSHBUTTON | WS_TABSTOP,                119,  76,  54,  14},
    {"BUTTON",   IDC_GDF_REBUILD,         "Rebuild",                                BS_PUSHBUTTON | WS_TABSTOP,                 83, 112,  70,  14, 0, true},
    {"BUTTON",   IDC_GDF_JOYSTICK_BUTTON, "",                                       BS_PUSHBUTTON,                              83, 112,  10,  10, 0, true},
    {"STATIC",   -1,                      "Drag a sample onto the template:",       SS_LEFT,                                     7,  96, 166,   8},

    // Drag images first, so that the samples lie above them.
    {"STATIC",   IDC_GDF_KNOB_IMAGE,      "",                                       SS_ETCHEDFRAME,                              7, 108,  50,  62, 0, true},
    {"STATIC",   IDC_GDF_SLIDER_IMAGE,    "",                                       SS_ETCHEDFRAME,                             60, 108,  50,  62, 0, true},
    {"STATIC",   IDC_GDF_LCD_IMAGE,       "",                                       SS_ETCHEDFRAME,                              7, 176, 212,  48, 0, true},
    {"STATIC",   IDC_GDF_ASSIGN_IMAGE,    "",                                       SS_ETCHEDFRAME,                              7, 230, 106,  20, 0, true},
    {"STATIC",   IDC_GDF_JOYSTICK_IMAGE,  "",                                       SS_ETCHEDFRAME,                            122, 230,  52,  52, 0, true},
    {"STATIC",   IDC_GDF_SWITCH_IMAGE,    "",                                       SS_ETCHEDFRAME,                            178, 230,  40,  20, 0, true},
    {"STATIC",   IDC_GDF_RADIO_IMAGE,     "",                                       SS_ETCHEDFRAME,                              7, 256,  44,  70, 0, true},
    {"STATIC",   IDC_GDF_METER_IMAGE,     "",                                       SS_ETCHEDFRAME,                             58, 256,  20,  70, 0, true},

    // Knob and slider.
    {"STATIC",   IDC_GDF_KNOB_CAPTION,    "Ctrl Name",                              SS_CENTER,                                   8, 110,  48,  11},
    {"EDIT",     IDC_GDF_KNOB_EDIT,       "",                                       ES_CENTER | ES_AUTOHSCROLL | ES_READONLY,  12, 123,  40,  11},
    {"msctls_trackbar32", IDC_GDF_KNOB,   "",                                       WS_GROUP,                                   19, 138,  26,  26},
    {"STATIC",   IDC_GDF_SLIDER_CAPTION,  "Ctrl Name",                              SS_CENTER,                                  61, 110,  48,  11},
    {"EDIT",     IDC_GDF_SLIDER_EDIT,     "",                                       ES_CENTER | ES_AUTOHSCROLL | ES_READONLY,  65, 123,  40,  11},
    {"msctls_trackbar32", IDC_GDF_SLIDER, "",                                       TBS_VERT | WS_GROUP,                        78, 136,  14,  32},
    {"msctls_trackbar32", IDC_GDF_SLIDER_KNOB, "",                                  WS_GROUP,                                   78, 136,  14,  14, 0, true},
    {"STATIC",   IDC_GDF_TEXT_LABEL,      "Drag this Text Label",                   SS_LEFT,                                   114, 130,  64,  20},

    // LCD with its alpha wheel, and the vector joystick's place. The LCD
    // holds its 4 lines of 16 small characters; the two knobs take the size
    // of their 64-pixel back bitmap.
    {"STATIC",   IDC_GDF_LCD,             "",                                       SS_LEFT,                                     9, 180, 121,  40},
    {"msctls_trackbar32", IDC_GDF_WHEEL,  "",                                       WS_GROUP,                                  132, 178,  43,  40},
    {"msctls_trackbar32", IDC_GDF_LCD_KNOB, "",                                     WS_GROUP,                                  176, 178,  43,  40},
    {"STATIC",   IDC_GDF_JOYSTICK_PLACE,  "",                                       SS_LEFT,                                   125, 234,  46,  44},

    // Assignable buttons, the switch right of the joystick, and the radio
    // buttons with the meter under them: the whole palette fits the tab at
    // the window's first-start size.
    {"BUTTON",   IDC_GDF_ASSIGN_1,        "B1",                                     BS_PUSHBUTTON,                               9, 233,  32,  14},
    {"BUTTON",   IDC_GDF_ASSIGN_2,        "B2",                                     BS_PUSHBUTTON,                              43, 233,  32,  14},
    {"BUTTON",   IDC_GDF_ASSIGN_3,        "B3",                                     BS_PUSHBUTTON,                              77, 233,  32,  14},
    {"BUTTON",   IDC_GDF_SWITCH,          "SW 1",                                   BS_PUSHBUTTON,                             182, 233,  32,  14},
    {"BUTTON",   IDC_GDF_RADIO_1,         "SEL 1",                                  BS_AUTORADIOBUTTON | WS_GROUP,              10, 260,  38,  14},
    {"BUTTON",   IDC_GDF_RADIO_2,         "SEL 2",                                  BS_AUTORADIOBUTTON,                         10, 276,  38,  14},
    {"BUTTON",   IDC_GDF_RADIO_3,         "SEL 3",                                  BS_AUTORADIOBUTTON,                         10, 292,  38,  14},
    {"BUTTON",   IDC_GDF_RADIO_4,         "SEL 4",                                  BS_AUTORADIOBUTTON,                         10, 308,  38,  14},

    // The LED meter's place.
    {"STATIC",   IDC_GDF_METER_PLACE,     "",                                       SS_LEFT,                                    62, 260,  12,  62, 0, true},
};

inline const DialogTemplate kGUIDesignerFormDialog = {
    IDD_GUI_DESIGNER_FORM, "", 0, 0, 800, 380,
    DS_SETFONT | WS_CHILD, "MS Shell Dlg", 8,
    kGUIDesignerFormItems, std::size(kGUIDesignerFormItems)};

inline const DialogTemplateRegistrar kGUIDesignerFormDialogRegistrar{kGUIDesignerFormDialog};
