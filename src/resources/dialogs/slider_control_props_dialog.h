// Dialog 168, "Slider Properties": one continuous control of the project.
// On the left the preview (a group box named after the control, its value
// box, units and trackbar), the slider kind, "Learn MIDI" and the MIDI
// binding; in the middle the property grid and, below it, the enumerated-
// list part that only an enum control shows; on the right the choice of
// another slider to copy and OK, Cancel and "Remove Ctrl". The menu-group
// editor, the progress bar and check box 1590 are part of the template but
// stay hidden. The MIDI labels keep to one line in any dialog font.
#pragma once

#include "resources/dialog_template.h"
#include "resources/dialogs/property_grid_items.h"

#include <iterator>

#define IDD_SLIDER_CONTROL_PROPS 168
#define IDC_SLIDER_PREVIEW_GROUP 1083
#define IDC_SLIDER_PREVIEW_VALUE 1048
#define IDC_SLIDER_PREVIEW_UNITS 1082
#define IDC_SLIDER_PREVIEW 1084
#define IDC_SLIDER_KIND_LINEAR 1764
#define IDC_SLIDER_KIND_LOG 1761
#define IDC_SLIDER_KIND_VOLT_OCTAVE 1763
#define IDC_SLIDER_LEARN_MIDI 1505
#define IDC_SLIDER_CHANNEL_LABEL 1208
#define IDC_SLIDER_TYPE_LABEL 1209
#define IDC_SLIDER_NAME_LABEL 1210
#define IDC_SLIDER_MIDI_CHANNEL 1506
#define IDC_SLIDER_MIDI_STATUS 1507
#define IDC_SLIDER_MIDI_CONTROLLER 1508
#define IDC_SLIDER_THIS_ENUM_LIST_LABEL 1214
#define IDC_SLIDER_COPY_EXISTING 1539
#define IDC_SLIDER_MENU_GROUPS 1579
#define IDC_SLIDER_NEW_MENU 1580
#define IDC_SLIDER_ADD_MENU 4
#define IDC_SLIDER_DELETE_MENU 5
#define IDC_SLIDER_EDIT_MENU 6
#define IDC_SLIDER_NEW_MENU_LABEL 1211
#define IDC_SLIDER_MENU_GROUPS_LABEL 1212
#define IDC_SLIDER_PROGRESS 1279

inline const DialogItemTemplate kSliderControlPropsItems[] = {
    // class               id                               text                   style                                           x    y    cx   cy
    {"BUTTON",            IDC_SLIDER_PREVIEW_GROUP,        "Label",               BS_GROUPBOX,                                      6,   3,  72, 132},
    {"EDIT",              IDC_SLIDER_PREVIEW_VALUE,        "",                    ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 14, 14,  30,  14},
    {"STATIC",            IDC_SLIDER_PREVIEW_UNITS,        "Unit",                SS_LEFT,                                         50,  16,  26,   8},
    {"msctls_trackbar32", IDC_SLIDER_PREVIEW,              "",                    TBS_VERT | TBS_NOTICKS | WS_TABSTOP,             21,  29,  17,  60},
    {"BUTTON",            IDC_SLIDER_KIND_LINEAR,          "Linear Slider",       BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,      14,  99,  60,  10},
    {"BUTTON",            IDC_SLIDER_KIND_LOG,             "Log Slider",          BS_AUTORADIOBUTTON,                              14, 111,  60,  10},
    {"BUTTON",            IDC_SLIDER_KIND_VOLT_OCTAVE,     "1 volt/oct Slider",   BS_AUTORADIOBUTTON,                              14, 122,  64,  10},
    {"BUTTON",            IDC_SLIDER_LEARN_MIDI,           "Learn MIDI",          BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_GROUP | WS_TABSTOP, 7, 139, 71, 14},
    {"STATIC",            IDC_SLIDER_CHANNEL_LABEL,        "Channel",             SS_LEFTNOWORDWRAP,                                        23, 158,  30,   8},
    {"STATIC",            IDC_SLIDER_TYPE_LABEL,           "Control Type",        SS_LEFTNOWORDWRAP,                                         7, 170,  46,   8},
    {"STATIC",            IDC_SLIDER_NAME_LABEL,           "Control Name",        SS_LEFTNOWORDWRAP,                                         7, 181,  48,   8},
    {"STATIC",            IDC_SLIDER_MIDI_CHANNEL,         "--n/a--",             SS_LEFT,                                         56, 158,  30,   8},
    {"STATIC",            IDC_SLIDER_MIDI_STATUS,          "--n/a--",             SS_LEFT,                                         56, 170,  30,   8},
    {"STATIC",            IDC_SLIDER_MIDI_CONTROLLER,      "--n/a--",             SS_LEFT,                                         56, 181,  30,   8},
    {"SysListView32",     IDC_PROPERTY_GRID,               "",                    kPropertyGridStyle | WS_GROUP,                   88,   7, 214, 199},
    {"STATIC",            IDC_SLIDER_THIS_ENUM_LIST_LABEL, "This enum List",      SS_LEFT,                                         89, 213,  46,  20},
    {"EDIT",              IDC_ENUM_LIST_EDIT,              "",                    kEnumListEditStyle,                             138, 212, 164,  27},
    {"STATIC",            IDC_EXISTING_LISTS_LABEL,        "Existing enum Lists\n(double click to select)",
                                                                                  SS_LEFT,                                         88, 247,  48,  34},
    {"LISTBOX",           IDC_ENUM_LIST_BOX,               "",                    kEnumListBoxStyle,                              138, 249, 164,  50},
    {"STATIC",            IDC_STATIC,                      "Enter enumerated list of STRINGS separated by commas or double-click on an existing "
                                                           "list to share it. All spaces will be removed from strings. NOTE: maximum is 256 strings. ",
                                                                                  SS_LEFT,                                          7, 228,  78,  72},
    {"STATIC",            IDC_STATIC,                      "Copy Existing Sider Control", SS_LEFT,                                307,   7,  98,   8},
    {"COMBOBOX",          IDC_SLIDER_COPY_EXISTING,        "",                    CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,     306,  15, 100,  80},
    {"BUTTON",            IDOK,                            "OK",                  BS_DEFPUSHBUTTON | WS_TABSTOP,                  356, 145,  50,  14},
    {"BUTTON",            IDCANCEL,                        "Cancel",              BS_PUSHBUTTON | WS_TABSTOP,                     356, 159,  50,  14},
    {"BUTTON",            IDC_REMOVE_CONTROL,              "Remove Ctrl",         BS_PUSHBUTTON | WS_TABSTOP,                     356, 176,  50,  14},
    // The menu-group editor, the progress bar and check box 1590: hidden.
    {"STATIC",            IDC_SLIDER_MENU_GROUPS_LABEL,    "Menu Groups:",        SS_LEFT,                                        307,  40,  60,   8},
    {"LISTBOX",           IDC_SLIDER_MENU_GROUPS,          "",                    LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 306, 50, 100, 40},
    {"STATIC",            IDC_SLIDER_NEW_MENU_LABEL,       "New Menu",            SS_LEFT,                                        307,  93,  40,   8},
    {"EDIT",              IDC_SLIDER_NEW_MENU,             "",                    ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,        306, 102, 100,  12},
    {"BUTTON",            IDC_SLIDER_ADD_MENU,             "Add Menu",            BS_PUSHBUTTON | WS_TABSTOP,                     306, 117,  32,  12},
    {"BUTTON",            IDC_SLIDER_DELETE_MENU,          "Delete Menu",         BS_PUSHBUTTON | WS_TABSTOP,                     340, 117,  32,  12},
    {"BUTTON",            IDC_SLIDER_EDIT_MENU,            "Edit Menu",           BS_PUSHBUTTON | WS_TABSTOP,                     374, 117,  32,  12},
    {"msctls_progress32", IDC_SLIDER_PROGRESS,             "",                    WS_BORDER,                                      306, 194, 100,   8, 0, true},
    {"BUTTON",            IDC_USE_EXISTING_LIST,           "Use Existing String List", BS_AUTOCHECKBOX | WS_TABSTOP,              306, 210, 100,  10, 0, true},
};

inline const DialogTemplate kSliderControlPropsDialog = {
    IDD_SLIDER_CONTROL_PROPS, "Slider Properties", 0, 0, 413, 301,
    DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kSliderControlPropsItems, std::size(kSliderControlPropsItems)};

inline const DialogTemplateRegistrar kSliderControlPropsDialogRegistrar{kSliderControlPropsDialog};
