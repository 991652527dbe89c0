// Dialog 102, "MIDI Piano": the on-screen keyboard with its channel, lowest
// note, velocity, HOLD, PANIC! and the pitch and modulation sliders, and the
// last message sent. Modeless; the prototype view keeps it hidden between uses.
#pragma once

#include "resources/dialog_template.h"

#include <iterator>

#define IDD_MIDI_PIANO 102
#define IDC_PIANO_KEYBOARD 1000
#define IDC_PIANO_CHANNEL 1490
#define IDC_PIANO_LOWEST_NOTE 1491
#define IDC_PIANO_VELOCITY 1492
#define IDC_PIANO_HOLD 1152
#define IDC_PIANO_PANIC 1132
#define IDC_PIANO_MOD 1761
#define IDC_PIANO_PITCH 1760
#define IDC_PIANO_LAST_COMMAND 1006
#define IDC_PIANO_LAST_CHANNEL 1007
#define IDC_PIANO_LAST_DATA1 1009
#define IDC_PIANO_LAST_DATA2 1008
#define IDC_PIANO_PITCH_BEND 1010
#define IDC_PIANO_MOD_VALUE 1011

inline const DialogItemTemplate kMIDIPianoItems[] = {
    // class                 id                        text                        style                                              x    y    cx   cy
    {"STATIC",              IDC_STATIC,               "MIDI Channel:",            SS_RIGHT,                                           2,   9,  56,   8},
    {"COMBOBOX",            IDC_PIANO_CHANNEL,        "",                         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,        60,   7,  36, 150},
    {"STATIC",              IDC_STATIC,               "Lowest Note:",             SS_RIGHT,                                           2,  25,  56,   8},
    {"COMBOBOX",            IDC_PIANO_LOWEST_NOTE,    "",                         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,        60,  23,  36, 100},
    {"STATIC",              IDC_STATIC,               "(MIDI octaves)",           SS_LEFT,                                          100,  25,  80,   8},
    {"STATIC",              IDC_STATIC,               "Velocity:",                SS_RIGHT,                                           2,  41,  56,   8},
    {"EDIT",                IDC_PIANO_VELOCITY,       "127",                      ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60,  39,  28,  12},
    {"BUTTON",              IDC_PIANO_HOLD,           "HOLD",                     BS_AUTOCHECKBOX | WS_TABSTOP,                      100,  40,  36,  10},
    {"BUTTON",              IDC_PIANO_PANIC,          "PANIC!",                   BS_PUSHBUTTON | WS_TABSTOP,                        140,  38,  44,  14},
    {"STATIC",              IDC_STATIC,               "Mod",                      SS_RIGHT,                                           7,  60,  20,   8},
    {"msctls_trackbar32",   IDC_PIANO_MOD,            "",                         TBS_HORZ | WS_TABSTOP,                              30,  57, 154,  14},
    {"STATIC",              IDC_STATIC,               "Pitch",                    SS_RIGHT,                                           7,  78,  20,   8},
    {"msctls_trackbar32",   IDC_PIANO_PITCH,          "",                         TBS_HORZ | WS_TABSTOP,                              30,  75, 154,  14},
    {"BUTTON",              IDC_STATIC,               "Last MIDI Message Sent",   BS_GROUPBOX,                                       192,   4, 133,  88},
    {"STATIC",              IDC_STATIC,               "Command:",                 SS_RIGHT,                                          198,  16,  50,   8},
    {"STATIC",              IDC_PIANO_LAST_COMMAND,   "",                         SS_LEFT,                                           252,  16,  60,   8},
    {"STATIC",              IDC_STATIC,               "Channel:",                 SS_RIGHT,                                          198,  28,  50,   8},
    {"STATIC",              IDC_PIANO_LAST_CHANNEL,   "",                         SS_LEFT,                                           252,  28,  60,   8},
    {"STATIC",              IDC_STATIC,               "Data 1:",                  SS_RIGHT,                                          198,  40,  50,   8},
    {"STATIC",              IDC_PIANO_LAST_DATA1,     "",                         SS_LEFT,                                           252,  40,  60,   8},
    {"STATIC",              IDC_STATIC,               "Data 2:",                  SS_RIGHT,                                          198,  52,  50,   8},
    {"STATIC",              IDC_PIANO_LAST_DATA2,     "",                         SS_LEFT,                                           252,  52,  60,   8},
    {"STATIC",              IDC_STATIC,               "PitchBend:",               SS_RIGHT,                                          198,  64,  50,   8},
    {"STATIC",              IDC_PIANO_PITCH_BEND,     "",                         SS_LEFT,                                           252,  64,  60,   8},
    {"STATIC",              IDC_STATIC,               "Mod:",                     SS_RIGHT,                                          198,  76,  50,   8},
    {"STATIC",              IDC_PIANO_MOD_VALUE,      "",                         SS_LEFT,                                           252,  76,  60,   8},
    {"PianoCtrl",           IDC_PIANO_KEYBOARD,       "",                         WS_TABSTOP,                                          7,  98, 318,  62},
};

inline const DialogTemplate kMIDIPianoDialog = {
    IDD_MIDI_PIANO, "MIDI Piano", 0, 0, 332, 167,
    DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Sans Serif", 8,
    kMIDIPianoItems, std::size(kMIDIPianoItems)};

inline const DialogTemplateRegistrar kMIDIPianoDialogRegistrar{kMIDIPianoDialog};
