// Dialog 584: the attributes a GUI description keeps for one bitmap: the
// control type it is meant for and its nine-part tiling offsets.
#pragma once

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_VST_PNG_VIEWER 584
#define IDC_PNG_NAME 1840
#define IDC_PNG_TILED 1841
#define IDC_PNG_TOP 1842
#define IDC_PNG_LEFT 1843
#define IDC_PNG_RIGHT 1844
#define IDC_PNG_BOTTOM 1845
#define IDC_PNG_TYPE 1846

inline const DialogItemTemplate kVstPngViewerItems[] = {
    // class      id              text                       style                                              x    y    cx   cy
    {"STATIC",   IDC_STATIC,     "PNG File/Resource Name:", SS_LEFT,                                            7,   7, 206,   8},
    {"STATIC",   IDC_PNG_NAME,   "PNG Name:",               SS_LEFT | SS_NOPREFIX,                             15,  18, 198,   8},
    {"STATIC",   IDC_STATIC,     "VKRI Control Type:",      SS_LEFT,                                            7,  36,  72,   8},
    {"COMBOBOX", IDC_PNG_TYPE,   "",                        CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP,            82,  34, 131, 160},
    {"BUTTON",   IDC_PNG_TILED,  "Nine Part Tiled",         BS_AUTOCHECKBOX | WS_TABSTOP,                       7,  55, 100,  10},
    {"STATIC",   IDC_STATIC,     "Left Offset:",            SS_LEFT,                                           15,  74,  52,   8},
    {"EDIT",     IDC_PNG_LEFT,   "",                        ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 68, 72, 40,  14},
    {"STATIC",   IDC_STATIC,     "Top Offset:",             SS_LEFT,                                          118,  74,  52,   8},
    {"EDIT",     IDC_PNG_TOP,    "",                        ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 173, 72, 40,  14},
    {"STATIC",   IDC_STATIC,     "Right Offset:",           SS_LEFT,                                           15,  94,  52,   8},
    {"EDIT",     IDC_PNG_RIGHT,  "",                        ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 68, 92, 40,  14},
    {"STATIC",   IDC_STATIC,     "Bottom Offset:",          SS_LEFT,                                          118,  94,  54,   8},
    {"EDIT",     IDC_PNG_BOTTOM, "",                        ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 173, 92, 40,  14},
    {"BUTTON",   IDOK,           "OK",                      BS_DEFPUSHBUTTON | WS_TABSTOP,                    109, 118,  50,  14},
    {"BUTTON",   IDCANCEL,       "Cancel",                  BS_PUSHBUTTON | WS_TABSTOP,                       163, 118,  50,  14},
};

inline const DialogTemplate kVstPngViewerDialog = {
    IDD_VST_PNG_VIEWER, "PNG File Properties", 0, 0, 220, 139,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kVstPngViewerItems, std::size(kVstPngViewerItems)};

inline const DialogTemplateRegistrar kVstPngViewerDialogRegistrar{kVstPngViewerDialog};
