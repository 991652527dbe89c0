// Dialog 260: "Setup Audio Devices", the input and output devices with their
// channel pairs, host API names and ASIO buttons, the input sample rate, the
// latency and the buffer size. The device-under-test row is made hidden.
#pragma once

#include "platform/prompt.h"
#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_AUDIO_DRIVER_SETUP 260
#define IDC_AUDIO_DEFAULT_IO 3
#define IDC_AUDIO_OUTPUT_ASIO 4
#define IDC_AUDIO_INPUT_ASIO 5
#define IDC_AUDIO_DUT_ASIO 6
#define IDC_AUDIO_LATENCY_LOW 1541
#define IDC_AUDIO_LATENCY_HIGH 1542
#define IDC_AUDIO_BUFFER_SIZE 1543
#define IDC_AUDIO_LATENCY_MULTIPLIER 1544
#define IDC_AUDIO_INPUT_DEVICE 1545
#define IDC_AUDIO_OUTPUT_DEVICE 1546
#define IDC_AUDIO_SAMPLE_RATE 1547
#define IDC_AUDIO_DUT_DEVICE 1548
#define IDC_AUDIO_INPUT_PAIR 1549
#define IDC_AUDIO_OUTPUT_PAIR 1550
#define IDC_AUDIO_DUT_PAIR 1551
#define IDC_AUDIO_DUT_LABEL 1954
#define IDC_AUDIO_INPUT_DRIVER 1975
#define IDC_AUDIO_OUTPUT_DRIVER 1976
#define IDC_AUDIO_DUT_DRIVER 1977
#define IDC_AUDIO_DUT_PAIR_LABEL 1978
#define IDC_AUDIO_DUT_DRIVER_LABEL 1979

inline const DialogItemTemplate kAudioDriverSetupItems[] = {
    // class      id                            text                                         style                                                  x    y    cx   cy  ex  hidden
    {"BUTTON",   IDC_STATIC,                   "Select Audio Input/Output Devices",         BS_GROUPBOX,                                            7,   7, 316, 114},
    {"STATIC",   IDC_STATIC,                   "Input Device",                              SS_LEFT,                                               15,  20, 150,   8},
    {"COMBOBOX", IDC_AUDIO_INPUT_DEVICE,       "",                                          CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 15,  30, 150, 120},
    {"STATIC",   IDC_STATIC,                   "Bus Pair",                                  SS_LEFT,                                              171,  20,  44,   8},
    {"COMBOBOX", IDC_AUDIO_INPUT_PAIR,         "",                                          CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,           171,  30,  44, 120},
    {"STATIC",   IDC_STATIC,                   "Driver Type",                               SS_LEFT,                                              220,  20,  44,   8},
    {"EDIT",     IDC_AUDIO_INPUT_DRIVER,       "",                                          ES_AUTOHSCROLL | ES_READONLY | WS_BORDER,             220,  30,  44,  13},
    {"BUTTON",   IDC_AUDIO_INPUT_ASIO,         "ASIO Setup",                                BS_PUSHBUTTON | WS_TABSTOP,                           268,  29,  50,  15},
    {"STATIC",   IDC_STATIC,                   "Input Sample Rate",                         SS_LEFT,                                               15,  48, 150,   8},
    {"COMBOBOX", IDC_AUDIO_SAMPLE_RATE,        "",                                          CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,            15,  58,  70, 120},
    {"STATIC",   IDC_STATIC,                   "Output Device",                             SS_LEFT,                                               15,  78, 150,   8},
    {"COMBOBOX", IDC_AUDIO_OUTPUT_DEVICE,      "",                                          CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,            15,  88, 150, 120},
    {"STATIC",   IDC_STATIC,                   "Bus Pair",                                  SS_LEFT,                                              171,  78,  44,   8},
    {"COMBOBOX", IDC_AUDIO_OUTPUT_PAIR,        "",                                          CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,           171,  88,  44, 120},
    {"STATIC",   IDC_STATIC,                   "Driver Type",                               SS_LEFT,                                              220,  78,  44,   8},
    {"EDIT",     IDC_AUDIO_OUTPUT_DRIVER,      "",                                          ES_AUTOHSCROLL | ES_READONLY | WS_BORDER,             220,  88,  44,  13},
    {"BUTTON",   IDC_AUDIO_OUTPUT_ASIO,        "ASIO Setup",                                BS_PUSHBUTTON | WS_TABSTOP,                           268,  87,  50,  15},
    {"STATIC",   IDC_STATIC,                   "Output Sample Rate: WAV file Sample Rate",  SS_LEFT,                                               15, 106, 250,   8},
    // The device-under-test row: filled like the others, never shown.
    {"STATIC",   IDC_AUDIO_DUT_LABEL,          "Output to DUT Device",                      SS_LEFT,                                               15, 106, 150,   8, 0, true},
    {"COMBOBOX", IDC_AUDIO_DUT_DEVICE,         "",                                          CBS_DROPDOWNLIST | WS_VSCROLL,                         15,  88, 150, 120, 0, true},
    {"STATIC",   IDC_AUDIO_DUT_PAIR_LABEL,     "Bus Pair",                                  SS_LEFT,                                              171, 106,  44,   8, 0, true},
    {"COMBOBOX", IDC_AUDIO_DUT_PAIR,           "",                                          CBS_DROPDOWNLIST | WS_VSCROLL,                        171,  88,  44, 120, 0, true},
    {"STATIC",   IDC_AUDIO_DUT_DRIVER_LABEL,   "Driver Type",                               SS_LEFT,                                              220, 106,  44,   8, 0, true},
    {"EDIT",     IDC_AUDIO_DUT_DRIVER,         "",                                          ES_AUTOHSCROLL | ES_READONLY | WS_BORDER,             220,  88,  44,  13, 0, true},
    {"BUTTON",   IDC_AUDIO_DUT_ASIO,           "ASIO Setup",                                BS_PUSHBUTTON,                                        268,  87,  50,  15, 0, true},
    // Buffers and latency.
    {"BUTTON",   IDC_STATIC,                   "Setup Buffer Sizes and Latency",            BS_GROUPBOX,                                            7, 127, 316,  66},
    {"STATIC",   IDC_STATIC,                   "Audio Driver Latency:",                     SS_LEFT,                                               15, 142, 100,   8},
    {"BUTTON",   IDC_AUDIO_LATENCY_LOW,        "Low",                                       BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP,           122, 141,  36,  10},
    {"BUTTON",   IDC_AUDIO_LATENCY_HIGH,       "High",                                      BS_AUTORADIOBUTTON,                                   162, 141,  36,  10},
    {"STATIC",   IDC_STATIC,                   "Latency Multiplier:",                       SS_LEFT,                                               15, 158, 100,   8},
    {"COMBOBOX", IDC_AUDIO_LATENCY_MULTIPLIER, "",                                          CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 122, 156, 50, 120},
    {"STATIC",   IDC_STATIC,                   "Audio Buffer Size (samples):",              SS_LEFT,                                               15, 174, 104,   8},
    {"COMBOBOX", IDC_AUDIO_BUFFER_SIZE,        "",                                          CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,           122, 172,  50, 120},
    {"BUTTON",   IDC_AUDIO_DEFAULT_IO,         "Default I/O",                               BS_PUSHBUTTON | WS_TABSTOP,                             7, 202,  60,  15},
    {"BUTTON",   IDOK,                         "OK",                                        BS_DEFPUSHBUTTON | WS_TABSTOP,                        207, 202,  55,  15},
    {"BUTTON",   IDCANCEL,                     "Cancel",                                    BS_PUSHBUTTON | WS_TABSTOP,                           268, 202,  55,  15},
};

inline const DialogTemplate kAudioDriverSetupDialog = {
    IDD_AUDIO_DRIVER_SETUP, "Setup Audio Devices", 0, 0, 330, 225,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kAudioDriverSetupItems, std::size(kAudioDriverSetupItems)};

inline const DialogTemplateRegistrar kAudioDriverSetupDialogRegistrar{kAudioDriverSetupDialog};
