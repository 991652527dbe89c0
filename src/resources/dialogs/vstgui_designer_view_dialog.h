// Form 2447: the description GUI designer view. A black frame (1586) holds
// the left-hand panel: the template switch, the commands, the grid and size
// settings, the frame's lists, and the palette (tabs over a grid) with its
// buttons; the GUI host window is seated right of the frame. The controls
// at the bottom of the table are never shown. The panel is a quarter wider
// than the Windows form (every x and width of its controls scaled by 1.25),
// so that its captions fit in the desktop's fonts, and 30 units wider again
// so that the five palette tabs show side by side and the PNG names fit.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_VSTGUI_DESIGNER_VIEW 2447

#define IDC_VGD_PANEL_FRAME 1586
#define IDC_VGD_TEMPLATE_LABEL 1960
#define IDC_VGD_TEMPLATE_SPIN 1959
#define IDC_VGD_UNDO 1952
#define IDC_VGD_REDO 1953
#define IDC_VGD_UPDATE 1837
#define IDC_VGD_QUIT 1839
#define IDC_VGD_CLEAR_ALL 1786
#define IDC_VGD_GRID_SIZE 1947
#define IDC_VGD_GUI_WIDTH 1948
#define IDC_VGD_GUI_HEIGHT 1949
#define IDC_VGD_AUTO 1950
#define IDC_VGD_GRID_COLOR 1847
#define IDC_VGD_SHOW_GRID 1956
#define IDC_VGD_AUTOSIZE_KNOBS 1954
#define IDC_VGD_KNOB_MODE 1845
#define IDC_VGD_SHOW_ESC_COORDS 1955
#define IDC_VGD_BACKGROUND_IMAGE 1843
#define IDC_VGD_BACKGROUND_COLOR 1844
#define IDC_VGD_LABEL_COLOR 1846
#define IDC_VGD_PALETTE_TABS 1047
#define IDC_VGD_PALETTE_GRID 1115
#define IDC_VGD_HELP 1965
#define IDC_VGD_NEW 1966
#define IDC_VGD_RENAME 1967
#define IDC_VGD_DELETE 1968
#define IDC_VGD_PALETTE_HELP 1944
#define IDC_VGD_LOAD_RESOURCE 1838
#define IDC_VGD_LOCK_VCS 1951
#define IDC_VGD_LOCK_VCS_CHECK 1957

inline constexpr DWORD kVGDEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kVGDComboStyle = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kVGDColorListStyle =
    CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kVGDCheckStyle = BS_AUTOCHECKBOX | WS_TABSTOP;
inline constexpr DWORD kVGDButtonStyle = BS_PUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kVGDPaletteGridStyle =
    LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_BORDER | WS_TABSTOP;

inline const DialogItemTemplate kVSTGUIDesignerViewItems[] = {
    // class              id                         text                    style                          x    y    cx   cy
    {"STATIC",           IDC_VGD_PANEL_FRAME,       "",                     SS_BLACKFRAME,                    2,   2, 265, 396},
    {"STATIC",           IDC_VGD_TEMPLATE_LABEL,    "Editor",               SS_LEFT,                          5,   6, 169,  12},
    {"msctls_updown32",  IDC_VGD_TEMPLATE_SPIN,     "",                     UDS_HORZ | UDS_ARROWKEYS,     219,   4,  45,  14},
    {"BUTTON",           IDC_VGD_UNDO,              "Undo",                 kVGDButtonStyle,                  5,  19,  44,  14},
    {"BUTTON",           IDC_VGD_REDO,              "Redo",                 kVGDButtonStyle,                50,  19,  44,  14},
    {"BUTTON",           IDC_VGD_UPDATE,            "Update",               kVGDButtonStyle,                96,  19,  44,  14},
    {"BUTTON",           IDC_VGD_QUIT,              "Quit",                 kVGDButtonStyle,              142,  19,  44,  14},
    {"BUTTON",           IDC_VGD_CLEAR_ALL,         "Clear All",            kVGDButtonStyle,              189,  19,  44,  14},
    {"STATIC",           -1,                        "Grid Size:",           SS_LEFTNOWORDWRAP,               9,  38,  39,   8},
    {"EDIT",             IDC_VGD_GRID_SIZE,         "",                     kVGDEditStyle,                  50,  36,  24,  14},
    {"STATIC",           -1,                        "GUI XY:",              SS_LEFTNOWORDWRAP,             84,  38,  32,   8},
    {"EDIT",             IDC_VGD_GUI_WIDTH,         "",                     kVGDEditStyle,                 118,  36,  30,  14},
    {"STATIC",           -1,                        "x",                    SS_LEFTNOWORDWRAP,           148,  38,  10,   8},
    {"EDIT",             IDC_VGD_GUI_HEIGHT,        "",                     kVGDEditStyle,                160,  36,  30,  14},
    {"BUTTON",           IDC_VGD_AUTO,              "Auto",                 kVGDCheckStyle,               195,  39,  36,  10},
    {"STATIC",           -1,                        "Grid Color:",          SS_LEFTNOWORDWRAP,               4,  57,  44,   8},
    {"COMBOBOX",         IDC_VGD_GRID_COLOR,        "",                     kVGDComboStyle,                 49,  55,  72,  30},
    {"BUTTON",           IDC_VGD_SHOW_GRID,         "Show Grid",            kVGDCheckStyle,               126,  55,  60,  10},
    {"BUTTON",           IDC_VGD_AUTOSIZE_KNOBS,    "Autosize Knobs",       kVGDCheckStyle,               126,  65,  78,  10},
    {"STATIC",           -1,                        "Knob:",                SS_LEFTNOWORDWRAP,             21,  73,  25,   8},
    {"COMBOBOX",         IDC_VGD_KNOB_MODE,         "",                     kVGDComboStyle,                 50,  71,  71,  30},
    {"BUTTON",           IDC_VGD_SHOW_ESC_COORDS,   "Show ESC coords",      kVGDCheckStyle,               126,  75,  92,  10},
    {"BUTTON",           -1,                        "Frame",                BS_GROUPBOX,                      6,  89, 255,  58},
    {"STATIC",           -1,                        "Background Image:",    SS_LEFTNOWORDWRAP,             14,  99,  79,   8},
    {"COMBOBOX",         IDC_VGD_BACKGROUND_IMAGE,  "",                     kVGDComboStyle,                 94,  97, 159,  30},
    {"STATIC",           -1,                        "Background Color:",    SS_LEFTNOWORDWRAP,             18, 115,  75,   8},
    {"COMBOBOX",         IDC_VGD_BACKGROUND_COLOR,  "",                     kVGDColorListStyle,             94, 112, 159,  30},
    {"STATIC",           -1,                        "Global Label Color:",  SS_LEFTNOWORDWRAP,             16, 131,  75,   8},
    {"COMBOBOX",         IDC_VGD_LABEL_COLOR,       "",                     kVGDColorListStyle,             94, 129, 159,  30},
    {"SysTabControl32",  IDC_VGD_PALETTE_TABS,      "",                     WS_TABSTOP,                       6, 148, 254,  14},
    {"SysListView32",    IDC_VGD_PALETTE_GRID,      "",                     kVGDPaletteGridStyle,             6, 161, 255, 221},
    {"BUTTON",           IDC_VGD_HELP,              "Help",                 kVGDButtonStyle,                  6, 383,  50,  14},
    {"BUTTON",           IDC_VGD_NEW,               "New",                  kVGDButtonStyle,                74, 383,  50,  14},
    {"BUTTON",           IDC_VGD_RENAME,            "Rename",               kVGDButtonStyle,              143, 383,  50,  14},
    {"BUTTON",           IDC_VGD_DELETE,            "Delete",               kVGDButtonStyle,              211, 383,  50,  14},
    {"STATIC",           IDC_VGD_PALETTE_HELP,      "Help:",                SS_LEFT,                      329, 134, 170,  43, 0, true},
    {"BUTTON",           IDC_VGD_LOAD_RESOURCE,     "Lock VCs",             kVGDButtonStyle,              312, 105,  45,  14, 0, true},
    {"BUTTON",           IDC_VGD_LOCK_VCS,          "Lock VCs",             kVGDButtonStyle,              312,  88,  40,  14, 0, true},
    {"BUTTON",           IDC_VGD_LOCK_VCS_CHECK,    "Lock View Containers", kVGDCheckStyle,               319,  70,  86,  10, 0, true},
};

inline const DialogTemplate kVSTGUIDesignerViewDialog = {
    IDD_VSTGUI_DESIGNER_VIEW, "", 0, 0, 902, 399,
    DS_SETFONT | WS_CHILD, "MS Shell Dlg", 8,
    kVSTGUIDesignerViewItems, std::size(kVSTGUIDesignerViewItems)};

inline const DialogTemplateRegistrar kVSTGUIDesignerViewDialogRegistrar{kVSTGUIDesignerViewDialog};
