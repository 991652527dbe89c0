// Dialog 188: "Oscillator", the test oscillator's panel. Sliders with their
// value edits for frequency, amplitude, sweep period, pulse frequency and
// duty cycle, the seven waveform radios, the two oscillator-class radios,
// Start/Stop, Fire Impulse with its height edit. The units statics, the
// impulse-height label and the group box start without the visible style.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_OSCILLATOR 188

#define IDC_OSC_FREQ_SLIDER 1270
#define IDC_OSC_FREQ_EDIT 1221
#define IDC_OSC_FREQ_LABEL 1085
#define IDC_OSC_FREQ_UNITS 1216
#define IDC_OSC_LEVEL_SLIDER 1051
#define IDC_OSC_LEVEL_EDIT 1039
#define IDC_OSC_LEVEL_LABEL 1090
#define IDC_OSC_LEVEL_UNITS 1268
#define IDC_OSC_SWEEP_SLIDER 1314
#define IDC_OSC_SWEEP_EDIT 1312
#define IDC_OSC_SWEEP_LABEL 1091
#define IDC_OSC_SWEEP_UNITS 1313
#define IDC_OSC_PULSE_SLIDER 1271
#define IDC_OSC_PULSE_EDIT 1222
#define IDC_OSC_PULSE_LABEL 1086
#define IDC_OSC_PULSE_UNITS 1218
#define IDC_OSC_DUTY_SLIDER 1052
#define IDC_OSC_DUTY_EDIT 1040
#define IDC_OSC_DUTY_LABEL 1092
#define IDC_OSC_DUTY_UNITS 1220
#define IDC_OSC_SINUSOID 1273
#define IDC_OSC_SQUARE 1274
#define IDC_OSC_WHITE_NOISE 1065
#define IDC_OSC_IMPULSES 1278
#define IDC_OSC_SINGLE_IMPULSE 1282
#define IDC_OSC_PULSED_NOISE 1283
#define IDC_OSC_PULSED_SINUSOID 1279
#define IDC_OSC_STANDARD 1280
#define IDC_OSC_SWEEP 1281
#define IDC_OSC_START 1276
#define IDC_OSC_FIRE 1277
#define IDC_OSC_IMPULSE_HEIGHT 1315
#define IDC_OSC_IMPULSE_LABEL 1219
#define IDC_OSC_GROUP 1267

#define OSC_SLIDER (TBS_HORZ | TBS_NOTICKS | WS_TABSTOP)
#define OSC_EDIT (ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP)

inline const DialogItemTemplate kOscillatorItems[] = {
    // class               id                        text                   style                                        x    y    cx   cy   ex hidden
    {"BUTTON",            IDC_OSC_GROUP,            "Oscillator",          BS_GROUPBOX,                                   4,   2, 239, 226, 0, true},
    {"STATIC",            IDC_OSC_FREQ_LABEL,       "Frequency",           SS_LEFT,                                      10,  14,  50,   8},
    {"msctls_trackbar32", IDC_OSC_FREQ_SLIDER,      "",                    OSC_SLIDER,                                   60,  12, 110,  14},
    {"EDIT",              IDC_OSC_FREQ_EDIT,        "",                    OSC_EDIT,                                    174,  12,  64,  13},
    {"STATIC",            IDC_OSC_FREQ_UNITS,       "Hz",                  SS_LEFT,                                     226,  14,  12,   8, 0, true},
    {"STATIC",            IDC_OSC_LEVEL_LABEL,      "Amplitude",           SS_LEFT,                                      10,  32,  50,   8},
    {"msctls_trackbar32", IDC_OSC_LEVEL_SLIDER,     "",                    OSC_SLIDER,                                   60,  30, 110,  14},
    {"EDIT",              IDC_OSC_LEVEL_EDIT,       "",                    OSC_EDIT,                                    174,  30,  64,  13},
    {"STATIC",            IDC_OSC_LEVEL_UNITS,      "dBFS",                SS_LEFT,                                     222,  32,  19,   8, 0, true},
    {"BUTTON",            IDC_OSC_SINUSOID,         "Sinusoid",            BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,  10,  52,  70,  10},
    {"BUTTON",            IDC_OSC_SQUARE,           "Square",              BS_AUTORADIOBUTTON,                           10,  63,  70,  10},
    {"BUTTON",            IDC_OSC_WHITE_NOISE,      "White Noise",         BS_AUTORADIOBUTTON,                           10,  74,  70,  10},
    {"BUTTON",            IDC_OSC_IMPULSES,         "Impulses",            BS_AUTORADIOBUTTON,                           10,  85,  70,  10},
    {"BUTTON",            IDC_OSC_SINGLE_IMPULSE,   "Single Impulse",      BS_AUTORADIOBUTTON,                           10,  96,  70,  10},
    {"BUTTON",            IDC_OSC_PULSED_NOISE,     "Pulsed Noise",        BS_AUTORADIOBUTTON,                           10, 107,  70,  10},
    {"BUTTON",            IDC_OSC_PULSED_SINUSOID,  "Pulsed Sinusoid",     BS_AUTORADIOBUTTON,                           10, 118,  70,  10},
    {"BUTTON",            IDC_OSC_STANDARD,         "Standard Oscillator", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,  96,  52,  90,  10},
    {"BUTTON",            IDC_OSC_SWEEP,            "Sweep Oscillator",    BS_AUTORADIOBUTTON,                           96,  63,  90,  10},
    {"STATIC",            IDC_OSC_SWEEP_LABEL,      "Sweep\nPeriod",       SS_LEFT,                                      96,  78,  30,  16},
    {"msctls_trackbar32", IDC_OSC_SWEEP_SLIDER,     "",                    OSC_SLIDER,                                  126,  96,  60,  14},
    {"EDIT",              IDC_OSC_SWEEP_EDIT,       "",                    OSC_EDIT,                                    126,  80,  60,  13},
    {"STATIC",            IDC_OSC_SWEEP_UNITS,      "Sec",                 SS_LEFT,                                     188,  82,  14,   8, 0, true},
    {"STATIC",            IDC_OSC_PULSE_LABEL,      "Frequency",           SS_LEFT,                                      10, 140,  50,   8},
    {"msctls_trackbar32", IDC_OSC_PULSE_SLIDER,     "",                    OSC_SLIDER,                                   60, 138, 110,  14},
    {"EDIT",              IDC_OSC_PULSE_EDIT,       "",                    OSC_EDIT,                                    174, 138,  64,  13},
    {"STATIC",            IDC_OSC_PULSE_UNITS,      "Hz",                  SS_LEFT,                                     226, 140,  12,   8, 0, true},
    {"STATIC",            IDC_OSC_DUTY_LABEL,       "Duty Cycle",          SS_LEFT,                                      10, 158,  50,   8},
    {"msctls_trackbar32", IDC_OSC_DUTY_SLIDER,      "",                    OSC_SLIDER,                                   60, 156, 110,  14},
    {"EDIT",              IDC_OSC_DUTY_EDIT,        "",                    OSC_EDIT,                                    174, 156,  64,  13},
    {"STATIC",            IDC_OSC_DUTY_UNITS,       "%",                   SS_LEFT,                                     226, 158,  12,   8, 0, true},
    {"STATIC",            IDC_OSC_IMPULSE_LABEL,    "Impulse Ht",          SS_LEFT,                                     120, 182,  40,   8, 0, true},
    {"EDIT",              IDC_OSC_IMPULSE_HEIGHT,   "1.0",                 OSC_EDIT,                                    160, 180,  40,  13},
    {"BUTTON",            IDC_OSC_START,            "Start",               BS_PUSHBUTTON | WS_TABSTOP,                   10, 180,  50,  16},
    {"BUTTON",            IDC_OSC_FIRE,             "Fire Impulse",        BS_PUSHBUTTON | WS_TABSTOP,                   64, 180,  52,  16},
};

inline const DialogTemplate kOscillatorDialog = {
    IDD_OSCILLATOR, "Oscillator", 0, 0, 247, 232,
    DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kOscillatorItems, std::size(kOscillatorItems)};

inline const DialogTemplateRegistrar kOscillatorDialogRegistrar{kOscillatorDialog};
