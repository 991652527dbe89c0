// Dialog 258, "Vector Joystick MIDI Setup": the MIDI message each axis of the
// vector joystick follows. Modeless; the prototype view keeps it hidden
// between uses.
#pragma once

#include "resources/dialog_template.h"
#include "resources/dialogs/property_grid_items.h"

#include <iterator>

#define IDD_JOYSTICK_MIDI_SETUP 258
#define IDC_JS_MIDI_GRID_X 1115
#define IDC_JS_MIDI_GRID_Y 1116
#define IDC_JS_LEARN_X 1537
#define IDC_JS_LEARN_Y 1538
#define IDC_JS_X_CHANNEL 1506
#define IDC_JS_X_TYPE 1507
#define IDC_JS_X_NAME 1508
#define IDC_JS_Y_CHANNEL 1509
#define IDC_JS_Y_TYPE 1510
#define IDC_JS_Y_NAME 1511

inline const DialogItemTemplate kJoystickMIDISetupItems[] = {
    // class            id                    text                                  style                                        x    y    cx   cy
    {"BUTTON",         IDOK,                 "OK",                                 BS_DEFPUSHBUTTON | WS_TABSTOP,              344,   7,  50,  14},
    {"BUTTON",         IDCANCEL,             "Cancel",                             BS_PUSHBUTTON | WS_TABSTOP,                 344,  21,  50,  14},
    {"BUTTON",         IDC_STATIC,           "Vector Joystick MIDI X Axis Setup",  BS_GROUPBOX,                                 16,   7, 319,  93},
    {"BUTTON",         IDC_JS_LEARN_X,       "Learn MIDI X",                       BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP,  23,  20,  71,  14},
    {"STATIC",         IDC_STATIC,           "Channel",                            SS_LEFT,                                     23,  44,  54,   8},
    {"STATIC",         IDC_JS_X_CHANNEL,     "Channel",                            SS_LEFT,                                     78,  44,  28,   8},
    {"STATIC",         IDC_STATIC,           "Control Type",                       SS_LEFT,                                     23,  58,  54,   8},
    {"STATIC",         IDC_JS_X_TYPE,        "Type",                               SS_LEFT,                                     78,  58,  28,   8},
    {"STATIC",         IDC_STATIC,           "Control Name",                       SS_LEFT,                                     23,  72,  54,   8},
    {"STATIC",         IDC_JS_X_NAME,        "Name",                               SS_LEFT,                                     78,  72,  28,   8},
    {"SysListView32",  IDC_JS_MIDI_GRID_X,   "",                                   kPropertyGridStyle,                         107,  20, 218,  69},
    {"BUTTON",         IDC_STATIC,           "Vector Joystick MIDI Y Axis Setup",  BS_GROUPBOX,                                 16, 105, 318,  93},
    {"BUTTON",         IDC_JS_LEARN_Y,       "Learn MIDI Y",                       BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP,  23, 119,  71,  14},
    {"STATIC",         IDC_STATIC,           "Channel",                            SS_LEFT,                                     23, 143,  54,   8},
    {"STATIC",         IDC_JS_Y_CHANNEL,     "Channel",                            SS_LEFT,                                     78, 143,  28,   8},
    {"STATIC",         IDC_STATIC,           "Control Type",                       SS_LEFT,                                     23, 157,  54,   8},
    {"STATIC",         IDC_JS_Y_TYPE,        "Type",                               SS_LEFT,                                     78, 157,  28,   8},
    {"STATIC",         IDC_STATIC,           "Control Name",                       SS_LEFT,                                     23, 171,  54,   8},
    {"STATIC",         IDC_JS_Y_NAME,        "Name",                               SS_LEFT,                                     78, 171,  28,   8},
    {"SysListView32",  IDC_JS_MIDI_GRID_Y,   "",                                   kPropertyGridStyle,                         107, 119, 218,  69},
};

inline const DialogTemplate kJoystickMIDISetupDialog = {
    IDD_JOYSTICK_MIDI_SETUP, "Vector Joystick MIDI Setup", 0, 0, 403, 206,
    DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kJoystickMIDISetupItems, std::size(kJoystickMIDISetupItems)};

inline const DialogTemplateRegistrar kJoystickMIDISetupDialogRegistrar{kJoystickMIDISetupDialog};
