// Dialog 257, "Vector Joystick Program": the table of a vector joystick
// program's 16 steps. Modeless and resizable; its owner keeps it hidden
// between uses.
#pragma once

#include "resources/dialog_template.h"
#include "resources/dialogs/property_grid_items.h"

#include <iterator>

#define IDD_VECTOR_JS_PROGRAM 257
#define IDC_JS_PROGRAM_GRID 1115
#define IDC_JS_STEP_COUNT 1534
#define IDC_JS_CLEAR_ROW 1533
#define IDC_JS_CLEAR_TABLE 1532
#define IDC_JS_MODE_ONE_SHOT 1536
#define IDC_JS_MODE_LOOP 1537
#define IDC_JS_MODE_SUSTAIN 1538
#define IDC_JS_MODE_BACK_AND_FORTH 1539
#define IDC_JS_STEP_COUNT_LABEL 1535

inline const DialogItemTemplate kVectorJSProgramItems[] = {
    // class            id                           text                          style                                   x    y    cx   cy  ex hidden
    {"SysListView32",  IDC_JS_PROGRAM_GRID,         "",                           kPropertyGridStyle,                     7,   7, 299, 196},
    {"STATIC",         IDC_JS_STEP_COUNT_LABEL,     "Step Count: ",               SS_LEFT,                                7, 210,  44,   8},
    {"STATIC",         IDC_JS_STEP_COUNT,           "count",                      SS_LEFT,                               52, 210,  30,   8},
    {"BUTTON",         IDC_JS_CLEAR_ROW,            "Clear Row",                  BS_PUSHBUTTON | WS_TABSTOP,             7, 226,  50,  14},
    {"BUTTON",         IDC_JS_CLEAR_TABLE,          "Clear Table",                BS_PUSHBUTTON | WS_TABSTOP,            61, 226,  50,  14},
    {"BUTTON",         IDOK,                        "OK",                         BS_DEFPUSHBUTTON | WS_TABSTOP,        202, 226,  50,  14},
    {"BUTTON",         IDCANCEL,                    "Cancel",                     BS_PUSHBUTTON | WS_TABSTOP,           256, 226,  50,  14},
    {"BUTTON",         IDC_JS_MODE_ONE_SHOT,        "One-Shot",                   BS_AUTORADIOBUTTON | WS_GROUP,        120, 210,  40,  10, 0, true},
    {"BUTTON",         IDC_JS_MODE_LOOP,            "Loop",                       BS_AUTORADIOBUTTON,                   120, 210,  40,  10, 0, true},
    {"BUTTON",         IDC_JS_MODE_SUSTAIN,         "Sustain on the N-1 Point",   BS_AUTORADIOBUTTON,                   120, 210,  40,  10, 0, true},
    {"BUTTON",         IDC_JS_MODE_BACK_AND_FORTH,  "Loop Back and Forth",        BS_AUTORADIOBUTTON,                   120, 210,  40,  10, 0, true},
};

inline const DialogTemplate kVectorJSProgramDialog = {
    IDD_VECTOR_JS_PROGRAM, "Vector Joystick Program", 0, 0, 313, 247,
    DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_THICKFRAME, "MS Shell Dlg", 8,
    kVectorJSProgramItems, std::size(kVectorJSProgramItems)};

inline const DialogTemplateRegistrar kVectorJSProgramDialogRegistrar{kVectorJSProgramDialog};
