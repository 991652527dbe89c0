// Dialog 585: the designer's property dialog for every placed object. Three
// columns: the text label group over the graphic group and the bottom rows
// (left), the edit control group over the joystick/XY-pad group (middle),
// the radio button label group (right). The dialog shows, hides, moves and
// relabels these per kind of object, stacking the rows it shows; the places
// here are the rest places every opening starts from. Items marked hidden
// are shown only by the kinds that use them.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_VST_KNOB_GROUP_EDITOR 585

// Column anchors (invisible) and the button row marker.
#define IDC_KGE_LEFT_COLUMN 1876
#define IDC_KGE_MIDDLE_COLUMN 1877
#define IDC_KGE_RIGHT_COLUMN 1899
#define IDC_KGE_BUTTON_ROW 1936

// Text label group.
#define IDC_KGE_LABEL_FRAME 1937
#define IDC_KGE_LABEL_CAPTION 1939
#define IDC_KGE_LABEL_TEXT 1872
#define IDC_KGE_LABEL_TEXT_CAPTION 1970
#define IDC_KGE_LABEL_FONT 1866
#define IDC_KGE_LABEL_FONT_CAPTION 1971
#define IDC_KGE_LABEL_COLOR_CAPTION 1942
#define IDC_KGE_LABEL_COLOR 1865
#define IDC_KGE_LABEL_ORIGIN 1867
#define IDC_KGE_LABEL_ORIGIN_CAPTION 1972
#define IDC_KGE_LABEL_SIZE 1868
#define IDC_KGE_LABEL_SIZE_CAPTION 1973
#define IDC_KGE_LABEL_LINK_CAPTION 1926
#define IDC_KGE_LABEL_LINK 1871
#define IDC_KGE_SETUP 1927

// Graphic group (the main group).
#define IDC_KGE_GRAPHIC_FRAME 1938
#define IDC_KGE_MAIN_CAPTION 1114
#define IDC_KGE_LINK_CAPTION 1928
#define IDC_KGE_LINK 1869
#define IDC_KGE_GRAPHIC1_CAPTION 1873
#define IDC_KGE_GRAPHIC1 1847
#define IDC_KGE_GRAPHIC2_CAPTION 1874
#define IDC_KGE_GRAPHIC2 1860
#define IDC_KGE_ORIGIN_CAPTION 1923
#define IDC_KGE_ORIGIN 1861
#define IDC_KGE_SIZE_CAPTION 1929
#define IDC_KGE_SIZE 1862
#define IDC_KGE_IMAGE_HEIGHT_CAPTION 1210
#define IDC_KGE_IMAGE_HEIGHT 1848
#define IDC_KGE_IMAGES_CAPTION 1211
#define IDC_KGE_IMAGES 1849
#define IDC_KGE_EXTRA_CAPTION 1945
#define IDC_KGE_EXTRA 1921
#define IDC_KGE_HORIZONTAL 1953
#define IDC_KGE_FRAME_TRANSPARENT 1935

// Bottom rows.
#define IDC_KGE_REMOVE 1934
#define IDC_KGE_SAVE_AS 1943
#define IDC_KGE_VC_NAME_CAPTION 1952
#define IDC_KGE_VC_NAME 1951
#define IDC_KGE_CUSTOM_VIEW_CAPTION 1958
#define IDC_KGE_CUSTOM_VIEW 1957

// Edit control group.
#define IDC_KGE_EDIT_FRAME 1752
#define IDC_KGE_EDIT_LINK_CAPTION 1753
#define IDC_KGE_EDIT_LINK 1870
#define IDC_KGE_EDIT_FONT_CAPTION 1754
#define IDC_KGE_EDIT_FONT 1855
#define IDC_KGE_EDIT_TEXT_COLOR_CAPTION 1755
#define IDC_KGE_EDIT_TEXT_COLOR 1850
#define IDC_KGE_EDIT_INSET_CAPTION 1881
#define IDC_KGE_EDIT_INSET 1859
#define IDC_KGE_EDIT_BACK_COLOR_CAPTION 1920
#define IDC_KGE_EDIT_BACK_COLOR 1851
#define IDC_KGE_EDIT_TRANSPARENT 1857
#define IDC_KGE_EDIT_FRAME_COLOR_CAPTION 1882
#define IDC_KGE_EDIT_FRAME_COLOR 1852
#define IDC_KGE_EDIT_FRAME_WIDTH_CAPTION 1893
#define IDC_KGE_EDIT_FRAME_WIDTH 1853
#define IDC_KGE_EDIT_SHOW_FRAME 1856
#define IDC_KGE_EDIT_RADIUS_CAPTION 1894
#define IDC_KGE_EDIT_RADIUS 1854
#define IDC_KGE_EDIT_ROUNDED 1858
#define IDC_KGE_EDIT_ORIGIN_CAPTION 1900
#define IDC_KGE_EDIT_ORIGIN 1863
#define IDC_KGE_EDIT_SIZE_CAPTION 1901
#define IDC_KGE_EDIT_SIZE 1864

// Joystick / XY-pad group.
#define IDC_KGE_PAD_FRAME 1756
#define IDC_KGE_PAD_BACK_COLOR_CAPTION 1931
#define IDC_KGE_PAD_BACK_COLOR 1930
#define IDC_KGE_PAD_PUCK_COLOR_CAPTION 1933
#define IDC_KGE_PAD_PUCK_COLOR 1932
#define IDC_KGE_PAD_X_TAG_CAPTION 1947
#define IDC_KGE_PAD_X_TAG 1944
#define IDC_KGE_PAD_Y_TAG_CAPTION 1949
#define IDC_KGE_PAD_Y_TAG 1948

// Radio button label group.
#define IDC_KGE_RADIO_FRAME 1919
#define IDC_KGE_RADIO_FONT_CAPTION 1902
#define IDC_KGE_RADIO_FONT 1875
#define IDC_KGE_RADIO_COLOR_CAPTION 1903
#define IDC_KGE_RADIO_COLOR 1878
#define IDC_KGE_RADIO_TEXT1 1879
#define IDC_KGE_RADIO_ORIGIN1 1880
#define IDC_KGE_RADIO_TEXT2 1883
#define IDC_KGE_RADIO_ORIGIN2 1884
#define IDC_KGE_RADIO_TEXT3 1885
#define IDC_KGE_RADIO_ORIGIN3 1886
#define IDC_KGE_RADIO_TEXT4 1887
#define IDC_KGE_RADIO_ORIGIN4 1888
#define IDC_KGE_RADIO_TEXT5 1889
#define IDC_KGE_RADIO_ORIGIN5 1890
#define IDC_KGE_RADIO_TEXT6 1891
#define IDC_KGE_RADIO_ORIGIN6 1892
#define IDC_KGE_RADIO_TEXT7 1895
#define IDC_KGE_RADIO_ORIGIN7 1896
#define IDC_KGE_RADIO_TEXT8 1897
#define IDC_KGE_RADIO_ORIGIN8 1898
// The captions of the button rows: text n is 1980 + n - 1, origin 1990 + n - 1.
#define IDC_KGE_RADIO_TEXT_CAPTION1 1980
#define IDC_KGE_RADIO_ORIGIN_CAPTION1 1990
#define IDC_KGE_FONT_FACE_HOLDER 1954

#define KGE_EDIT (ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP)
#define KGE_LIST (CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)
#define KGE_COLORS (CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP)
#define KGE_CHECK (BS_AUTOCHECKBOX | WS_TABSTOP)

inline const DialogItemTemplate kVSTKnobGroupEditorItems[] = {
    // class     id                                 text                         style                     x    y    cx   cy  ex  hidden
    {"STATIC",   IDC_KGE_LEFT_COLUMN,               "",                          SS_LEFT,                  5,   5, 202, 412, 0, true},
    {"STATIC",   IDC_KGE_MIDDLE_COLUMN,             "",                          SS_LEFT,                210,   5, 202, 412, 0, true},
    {"STATIC",   IDC_KGE_RIGHT_COLUMN,              "",                          SS_LEFT,                415,   5, 250, 412, 0, true},
    // the text label group
    {"BUTTON",   IDC_KGE_LABEL_FRAME,               "",                          BS_GROUPBOX,              7,   5, 198, 136},
    {"STATIC",   IDC_KGE_LABEL_CAPTION,             "Text Label Attributes",     SS_LEFT,                 12,  14, 186,  10},
    {"STATIC",   IDC_KGE_LABEL_TEXT_CAPTION,        "Label Text:",               SS_LEFT,                 12,  30,  90,  10},
    {"EDIT",     IDC_KGE_LABEL_TEXT,                "",                          KGE_EDIT,               104,  28,  96,  13},
    {"STATIC",   IDC_KGE_LABEL_FONT_CAPTION,        "Font:",                     SS_LEFT,                 12,  48,  90,  10},
    {"COMBOBOX", IDC_KGE_LABEL_FONT,                "",                          KGE_LIST,               104,  46,  96, 120},
    {"STATIC",   IDC_KGE_LABEL_COLOR_CAPTION,       "Text Color:",               SS_LEFT,                 12,  66,  90,  10},
    {"COMBOBOX", IDC_KGE_LABEL_COLOR,               "",                          KGE_COLORS,             104,  64,  96, 120},
    {"STATIC",   IDC_KGE_LABEL_ORIGIN_CAPTION,      "Origin:",                   SS_LEFT,                 12,  84,  90,  10},
    {"EDIT",     IDC_KGE_LABEL_ORIGIN,              "",                          KGE_EDIT,               104,  82,  96,  13},
    {"STATIC",   IDC_KGE_LABEL_SIZE_CAPTION,        "Size:",                     SS_LEFT,                 12, 102,  90,  10},
    {"EDIT",     IDC_KGE_LABEL_SIZE,                "",                          KGE_EDIT,               104, 100,  96,  13},
    {"STATIC",   IDC_KGE_LABEL_LINK_CAPTION,        "Control Link:",             SS_LEFT,                 12, 120,  90,  10, 0, true},
    {"COMBOBOX", IDC_KGE_LABEL_LINK,                "",                          KGE_LIST,               104, 118,  96, 120, 0, true},
    {"BUTTON",   IDC_KGE_SETUP,                     "Setup LCD Control List",    BS_PUSHBUTTON | WS_TABSTOP, 12, 146, 150, 14, 0, true},
    // the graphic group
    {"BUTTON",   IDC_KGE_GRAPHIC_FRAME,             "",                          BS_GROUPBOX,              7, 164, 198, 200},
    {"STATIC",   IDC_KGE_MAIN_CAPTION,              "Knob Graphic Attributes",   SS_LEFT,                 12, 173, 186,  10},
    {"STATIC",   IDC_KGE_LINK_CAPTION,              "Control Link:",             SS_LEFT,                 12, 189,  90,  10},
    {"COMBOBOX", IDC_KGE_LINK,                      "",                          KGE_LIST,               104, 187,  96, 120},
    {"STATIC",   IDC_KGE_GRAPHIC1_CAPTION,          "Knob Graphic:",             SS_LEFT,                 12, 207,  90,  10},
    {"COMBOBOX", IDC_KGE_GRAPHIC1,                  "",                          KGE_LIST,               104, 205,  96, 120},
    {"STATIC",   IDC_KGE_GRAPHIC2_CAPTION,          "Handle Graphic:",           SS_LEFT,                 12, 225,  90,  10, 0, true},
    {"COMBOBOX", IDC_KGE_GRAPHIC2,                  "",                          KGE_LIST,               104, 223,  96, 120, 0, true},
    {"STATIC",   IDC_KGE_EXTRA_CAPTION,             "Origin",                    SS_LEFT,                 12, 243,  90,  10, 0, true},
    {"EDIT",     IDC_KGE_EXTRA,                     "",                          KGE_EDIT,               104, 241,  96,  13, 0, true},
    {"STATIC",   IDC_KGE_ORIGIN_CAPTION,            "Origin:",                   SS_LEFT,                 12, 261,  90,  10},
    {"EDIT",     IDC_KGE_ORIGIN,                    "",                          KGE_EDIT,               104, 259,  96,  13},
    {"STATIC",   IDC_KGE_SIZE_CAPTION,              "Size:",                     SS_LEFT,                 12, 279,  90,  10},
    {"EDIT",     IDC_KGE_SIZE,                      "",                          KGE_EDIT,               104, 277,  96,  13},
    {"STATIC",   IDC_KGE_IMAGE_HEIGHT_CAPTION,      "Image Ht:",                 SS_LEFT,                 12, 297,  90,  10},
    {"EDIT",     IDC_KGE_IMAGE_HEIGHT,              "",                          KGE_EDIT,               104, 295,  96,  13},
    {"STATIC",   IDC_KGE_IMAGES_CAPTION,            "Imges:",                    SS_LEFT,                 12, 315,  90,  10},
    {"EDIT",     IDC_KGE_IMAGES,                    "",                          KGE_EDIT,               104, 313,  96,  13},
    {"BUTTON",   IDC_KGE_FRAME_TRANSPARENT,         "Transparent Background",    KGE_CHECK,               12, 331, 150,  10, 0, true},
    {"BUTTON",   IDC_KGE_HORIZONTAL,                "Horizontal",                KGE_CHECK,               12, 347, 150,  10, 0, true},
    // the bottom rows
    {"STATIC",   IDC_KGE_CUSTOM_VIEW_CAPTION,       "Custom View:",              SS_LEFT,                 12, 370,  90,  10},
    {"EDIT",     IDC_KGE_CUSTOM_VIEW,               "",                          KGE_EDIT,               104, 368,  96,  13},
    {"STATIC",   IDC_KGE_VC_NAME_CAPTION,           "VC Name:",                  SS_LEFT,                 12, 386,  90,  10},
    {"EDIT",     IDC_KGE_VC_NAME,                   "",                          KGE_EDIT,               104, 384,  96,  13},
    {"STATIC",   IDC_KGE_BUTTON_ROW,                "",                          SS_LEFT,                 12, 401, 188,  14, 0, true},
    {"BUTTON",   IDOK,                              "Save",                      BS_DEFPUSHBUTTON | WS_TABSTOP, 12, 401, 50, 14},
    {"BUTTON",   IDC_KGE_REMOVE,                    "Remove",                    BS_PUSHBUTTON | WS_TABSTOP, 66, 401, 50, 14},
    {"BUTTON",   IDC_KGE_SAVE_AS,                   "Save As",                   BS_PUSHBUTTON | WS_TABSTOP, 120, 401, 50, 14, 0, true},
    {"BUTTON",   IDCANCEL,                          "Cancel",                    BS_PUSHBUTTON,          174, 401,  30,  14, 0, true},
    // the edit control group
    {"BUTTON",   IDC_KGE_EDIT_FRAME,                "Edit Control Attributes",   BS_GROUPBOX,            212,   5, 198, 258},
    {"STATIC",   IDC_KGE_EDIT_LINK_CAPTION,         "Control Link:",             SS_LEFT,                217,  22,  80,  10},
    {"COMBOBOX", IDC_KGE_EDIT_LINK,                 "",                          KGE_LIST,               299,  20, 106, 120},
    {"STATIC",   IDC_KGE_EDIT_FONT_CAPTION,         "Font:",                     SS_LEFT,                217,  40,  80,  10},
    {"COMBOBOX", IDC_KGE_EDIT_FONT,                 "",                          KGE_LIST,               299,  38, 106, 120},
    {"STATIC",   IDC_KGE_EDIT_TEXT_COLOR_CAPTION,   "Text Color:",               SS_LEFT,                217,  58,  80,  10},
    {"COMBOBOX", IDC_KGE_EDIT_TEXT_COLOR,           "",                          KGE_COLORS,             299,  56, 106, 120},
    {"STATIC",   IDC_KGE_EDIT_INSET_CAPTION,        "Text Inset:",               SS_LEFT,                217,  76,  80,  10},
    {"EDIT",     IDC_KGE_EDIT_INSET,                "",                          KGE_EDIT,               299,  74, 106,  13},
    {"STATIC",   IDC_KGE_EDIT_BACK_COLOR_CAPTION,   "Back Color:",               SS_LEFT,                217,  94,  80,  10},
    {"COMBOBOX", IDC_KGE_EDIT_BACK_COLOR,           "",                          KGE_COLORS,             299,  92, 106, 120},
    {"BUTTON",   IDC_KGE_EDIT_TRANSPARENT,          "Transparent Background",    KGE_CHECK,              217, 110, 150,  10},
    {"STATIC",   IDC_KGE_EDIT_FRAME_COLOR_CAPTION,  "Frame Color:",              SS_LEFT,                217, 130,  80,  10},
    {"COMBOBOX", IDC_KGE_EDIT_FRAME_COLOR,          "",                          KGE_COLORS,             299, 128, 106, 120},
    {"STATIC",   IDC_KGE_EDIT_FRAME_WIDTH_CAPTION,  "Frame Width:",              SS_LEFT,                217, 148,  80,  10},
    {"EDIT",     IDC_KGE_EDIT_FRAME_WIDTH,          "",                          KGE_EDIT,               299, 146, 106,  13},
    {"BUTTON",   IDC_KGE_EDIT_SHOW_FRAME,           "Show Frame",                KGE_CHECK,              217, 164, 150,  10},
    {"STATIC",   IDC_KGE_EDIT_RADIUS_CAPTION,       "Corner Radius:",            SS_LEFT,                217, 184,  80,  10},
    {"EDIT",     IDC_KGE_EDIT_RADIUS,               "",                          KGE_EDIT,               299, 182, 106,  13},
    {"BUTTON",   IDC_KGE_EDIT_ROUNDED,              "Rounded Corners",           KGE_CHECK,              217, 200, 150,  10},
    {"STATIC",   IDC_KGE_EDIT_ORIGIN_CAPTION,       "Origin:",                   SS_LEFT,                217, 220,  80,  10},
    {"EDIT",     IDC_KGE_EDIT_ORIGIN,               "",                          KGE_EDIT,               299, 218, 106,  13},
    {"STATIC",   IDC_KGE_EDIT_SIZE_CAPTION,         "Size:",                     SS_LEFT,                217, 238,  80,  10},
    {"EDIT",     IDC_KGE_EDIT_SIZE,                 "",                          KGE_EDIT,               299, 236, 106,  13},
    // the joystick / XY-pad group
    {"BUTTON",   IDC_KGE_PAD_FRAME,                 "Joystick/XY-Pad Attributes", BS_GROUPBOX,           212, 270, 198,  92, 0, true},
    {"STATIC",   IDC_KGE_PAD_BACK_COLOR_CAPTION,    "Back Color:",               SS_LEFT,                217, 287,  80,  10, 0, true},
    {"COMBOBOX", IDC_KGE_PAD_BACK_COLOR,            "",                          KGE_COLORS,             299, 285, 106, 120, 0, true},
    {"STATIC",   IDC_KGE_PAD_PUCK_COLOR_CAPTION,    "Puck Color:",               SS_LEFT,                217, 305,  80,  10, 0, true},
    {"COMBOBOX", IDC_KGE_PAD_PUCK_COLOR,            "",                          KGE_COLORS,             299, 303, 106, 120, 0, true},
    {"STATIC",   IDC_KGE_PAD_X_TAG_CAPTION,         "X-Tag:",                    SS_LEFT,                217, 323,  80,  10, 0, true},
    {"COMBOBOX", IDC_KGE_PAD_X_TAG,                 "",                          KGE_LIST,               299, 321, 106, 120, 0, true},
    {"STATIC",   IDC_KGE_PAD_Y_TAG_CAPTION,         "Y-Tag:",                    SS_LEFT,                217, 341,  80,  10, 0, true},
    {"COMBOBOX", IDC_KGE_PAD_Y_TAG,                 "",                          KGE_LIST,               299, 339, 106, 120, 0, true},
    // the radio button label group
    {"BUTTON",   IDC_KGE_RADIO_FRAME,               "Radio Button Label Attributes", BS_GROUPBOX,        417,   5, 246, 200},
    {"STATIC",   IDC_KGE_RADIO_FONT_CAPTION,        "Font:",                     SS_LEFT,                422,  22,  56,  10},
    {"COMBOBOX", IDC_KGE_RADIO_FONT,                "",                          KGE_LIST,               480,  20, 120, 120},
    {"STATIC",   IDC_KGE_RADIO_COLOR_CAPTION,       "Text Color:",               SS_LEFT,                422,  40,  56,  10},
    {"COMBOBOX", IDC_KGE_RADIO_COLOR,               "",                          KGE_COLORS,             480,  38, 120, 120},
    {"STATIC",   IDC_KGE_RADIO_TEXT_CAPTION1,       "Btn 1 Text:",               SS_LEFT,                422,  58,  50,  10},
    {"EDIT",     IDC_KGE_RADIO_TEXT1,               "",                          KGE_EDIT,               474,  56,  64,  13},
    {"STATIC",   IDC_KGE_RADIO_ORIGIN_CAPTION1,     "Btn 1 Origin:",             SS_LEFT,                542,  58,  60,  10},
    {"EDIT",     IDC_KGE_RADIO_ORIGIN1,             "",                          KGE_EDIT,               604,  56,  54,  13},
    {"STATIC",   IDC_KGE_RADIO_TEXT_CAPTION1 + 1,   "Btn 2 Text:",               SS_LEFT,                422,  76,  50,  10},
    {"EDIT",     IDC_KGE_RADIO_TEXT2,               "",                          KGE_EDIT,               474,  74,  64,  13},
    {"STATIC",   IDC_KGE_RADIO_ORIGIN_CAPTION1 + 1, "Btn 2 Origin:",             SS_LEFT,                542,  76,  60,  10},
    {"EDIT",     IDC_KGE_RADIO_ORIGIN2,             "",                          KGE_EDIT,               604,  74,  54,  13},
    {"STATIC",   IDC_KGE_RADIO_TEXT_CAPTION1 + 2,   "Btn 3 Text:",               SS_LEFT,                422,  94,  50,  10},
    {"EDIT",     IDC_KGE_RADIO_TEXT3,               "",                          KGE_EDIT,               474,  92,  64,  13},
    {"STATIC",   IDC_KGE_RADIO_ORIGIN_CAPTION1 + 2, "Btn 3 Origin:",             SS_LEFT,                542,  94,  60,  10},
    {"EDIT",     IDC_KGE_RADIO_ORIGIN3,             "",                          KGE_EDIT,               604,  92,  54,  13},
    {"STATIC",   IDC_KGE_RADIO_TEXT_CAPTION1 + 3,   "Btn 4 Text:",               SS_LEFT,                422, 112,  50,  10},
    {"EDIT",     IDC_KGE_RADIO_TEXT4,               "",                          KGE_EDIT,               474, 110,  64,  13},
    {"STATIC",   IDC_KGE_RADIO_ORIGIN_CAPTION1 + 3, "Btn 4 Origin:",             SS_LEFT,                542, 112,  60,  10},
    {"EDIT",     IDC_KGE_RADIO_ORIGIN4,             "",                          KGE_EDIT,               604, 110,  54,  13},
    {"STATIC",   IDC_KGE_RADIO_TEXT_CAPTION1 + 4,   "Btn 5 Text:",               SS_LEFT,                422, 130,  50,  10},
    {"EDIT",     IDC_KGE_RADIO_TEXT5,               "",                          KGE_EDIT,               474, 128,  64,  13},
    {"STATIC",   IDC_KGE_RADIO_ORIGIN_CAPTION1 + 4, "Btn 5 Origin:",             SS_LEFT,                542, 130,  60,  10},
    {"EDIT",     IDC_KGE_RADIO_ORIGIN5,             "",                          KGE_EDIT,               604, 128,  54,  13},
    {"STATIC",   IDC_KGE_RADIO_TEXT_CAPTION1 + 5,   "Btn 6 Text:",               SS_LEFT,                422, 148,  50,  10},
    {"EDIT",     IDC_KGE_RADIO_TEXT6,               "",                          KGE_EDIT,               474, 146,  64,  13},
    {"STATIC",   IDC_KGE_RADIO_ORIGIN_CAPTION1 + 5, "Btn 6 Origin:",             SS_LEFT,                542, 148,  60,  10},
    {"EDIT",     IDC_KGE_RADIO_ORIGIN6,             "",                          KGE_EDIT,               604, 146,  54,  13},
    {"STATIC",   IDC_KGE_RADIO_TEXT_CAPTION1 + 6,   "Btn 7 Text:",               SS_LEFT,                422, 166,  50,  10},
    {"EDIT",     IDC_KGE_RADIO_TEXT7,               "",                          KGE_EDIT,               474, 164,  64,  13},
    {"STATIC",   IDC_KGE_RADIO_ORIGIN_CAPTION1 + 6, "Btn 7 Origin:",             SS_LEFT,                542, 166,  60,  10},
    {"EDIT",     IDC_KGE_RADIO_ORIGIN7,             "",                          KGE_EDIT,               604, 164,  54,  13},
    {"STATIC",   IDC_KGE_RADIO_TEXT_CAPTION1 + 7,   "Btn 8 Text:",               SS_LEFT,                422, 184,  50,  10},
    {"EDIT",     IDC_KGE_RADIO_TEXT8,               "",                          KGE_EDIT,               474, 182,  64,  13},
    {"STATIC",   IDC_KGE_RADIO_ORIGIN_CAPTION1 + 7, "Btn 8 Origin:",             SS_LEFT,                542, 184,  60,  10},
    {"EDIT",     IDC_KGE_RADIO_ORIGIN8,             "",                          KGE_EDIT,               604, 182,  54,  13},
    {"STATIC",   IDC_KGE_FONT_FACE_HOLDER,          "USER FONT NAME HOLDER",     SS_LEFT,                422, 212, 150,  10, 0, true},
};

inline const DialogTemplate kVSTKnobGroupEditorDialog = {
    IDD_VST_KNOB_GROUP_EDITOR, "Edit VKRI Knob Template", 0, 0, 668, 420,
    DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kVSTKnobGroupEditorItems, std::size(kVSTKnobGroupEditorItems)};

inline const DialogTemplateRegistrar kVSTKnobGroupEditorDialogRegistrar{kVSTKnobGroupEditorDialog};
