// Dialog 203, "LED Meter Properties": one LED meter of the rack. The hidden
// frame 1375 only gives the preview meter its place; the static under it
// shows the meter's name.
#pragma once

#include "resources/dialog_template.h"
#include "resources/dialogs/property_grid_items.h"

#include <iterator>

#define IDD_LED_METER_PROPS 203
#define IDC_METER_PREVIEW_FRAME 1375
#define IDC_METER_PREVIEW_NAME 1425
#define IDC_METER_PREVIEW 1001

inline const DialogItemTemplate kLEDMeterPropsItems[] = {
    // class            id                        text         style                               x    y    cx   cy
    {"BUTTON",         IDOK,                     "OK",        BS_DEFPUSHBUTTON | WS_TABSTOP,    367,   7,  50,  14},
    {"BUTTON",         IDCANCEL,                 "Cancel",    BS_PUSHBUTTON | WS_TABSTOP,       367,  21,  50,  14},
    {"BUTTON",         IDC_REMOVE_CONTROL,       "Remove",    BS_PUSHBUTTON | WS_TABSTOP,       367,  49,  50,  14},
    {"SysListView32",  IDC_PROPERTY_GRID,        "",          kPropertyGridStyle,                88,   7, 274, 188},
    {"STATIC",         IDC_METER_PREVIEW_FRAME,  "",          SS_BLACKFRAME,                     35,  18,  11,  52, 0, true},
    {"STATIC",         IDC_METER_PREVIEW_NAME,   "kHz",       SS_CENTER,                         33,  71,  16,   8},
};

inline const DialogTemplate kLEDMeterPropsDialog = {
    IDD_LED_METER_PROPS, "LED Meter Properties", 0, 0, 424, 230,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kLEDMeterPropsItems, std::size(kLEDMeterPropsItems)};

inline const DialogTemplateRegistrar kLEDMeterPropsDialogRegistrar{kLEDMeterPropsDialog};
