// Dialog 595: "Sidechain Input", the side-chain file, its play mode, the
// Monitor and Enable switches, the gain fader with its dB scale and the two
// level meters (created over the placeholders 1385 and 1386).
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_SIDECHAIN_INPUT 595
#define IDC_SIDECHAIN_OPEN 1135
#define IDC_SIDECHAIN_FILE 1126
#define IDC_SIDECHAIN_ONCE 1967
#define IDC_SIDECHAIN_LOOP 1968
#define IDC_SIDECHAIN_MONITOR 1969
#define IDC_SIDECHAIN_GAIN 1970
#define IDC_SIDECHAIN_ENABLE 1971
#define IDC_SIDECHAIN_METER_L 1385
#define IDC_SIDECHAIN_METER_R 1386
#define IDC_SIDECHAIN_LABEL_L 1441
#define IDC_SIDECHAIN_LABEL_R 1442
#define IDC_SIDECHAIN_LEVEL_LABEL 1445
#define IDC_SIDECHAIN_SCALE_P12 1440
#define IDC_SIDECHAIN_SCALE_0 1452
#define IDC_SIDECHAIN_SCALE_M12 1454
#define IDC_SIDECHAIN_SCALE_M24 1457
#define IDC_SIDECHAIN_SCALE_M36 1458
#define IDC_SIDECHAIN_SCALE_M48 1459
#define IDC_SIDECHAIN_SCALE_M60 1448
// The id both meters are created with.
#define IDC_SIDECHAIN_METER_WINDOW 1001

// The fader is 23 x 92 units (35 x 150 pixels, the size of its pictures);
// the scale marks sit level with the thumb's index line at 12 dB steps.
inline const DialogItemTemplate kSidechainInputItems[] = {
    // class               id                          text                    style                                              x    y    cx   cy
    {"STATIC",            IDC_STATIC,                 "Sidechain WAV File:",  SS_LEFT,                                           8,   8,  100,   8},
    {"EDIT",              IDC_SIDECHAIN_FILE,         "",                     ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP, 8, 19, 170, 13},
    {"BUTTON",            IDC_SIDECHAIN_OPEN,         "Open",                 BS_PUSHBUTTON | WS_TABSTOP,                      184,  18,   48,  15},
    {"STATIC",            IDC_STATIC,                 "Playback Mode:",       SS_LEFT,                                           8,  44,   90,   8},
    {"BUTTON",            IDC_SIDECHAIN_ONCE,         "Once",                 BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,        8,  55,   48,  16},
    {"BUTTON",            IDC_SIDECHAIN_LOOP,         "Loop",                 BS_AUTORADIOBUTTON,                               60,  55,   48,  16},
    {"STATIC",            IDC_STATIC,                 "Sidechain:",           SS_LEFT,                                           8,  82,   90,   8},
    {"BUTTON",            IDC_SIDECHAIN_MONITOR,      "Monitor",              BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP,             8,  93,   48,  16},
    {"BUTTON",            IDC_SIDECHAIN_ENABLE,       "Enable",               BS_PUSHBUTTON | WS_TABSTOP,                       60,  93,   48,  16},
    {"STATIC",            IDC_SIDECHAIN_LEVEL_LABEL,  "Sidechain Level (dB)", SS_LEFT,                                         128,  44,  104,   8},
    {"STATIC",            IDC_SIDECHAIN_SCALE_P12,    "+12 --",               SS_RIGHT,                                        124,  56,   28,   8},
    {"STATIC",            IDC_SIDECHAIN_SCALE_0,      "0 --",                 SS_RIGHT,                                        124,  69,   28,   8},
    {"STATIC",            IDC_SIDECHAIN_SCALE_M12,    "-12 --",               SS_RIGHT,                                        124,  82,   28,   8},
    {"STATIC",            IDC_SIDECHAIN_SCALE_M24,    "-24 --",               SS_RIGHT,                                        124,  94,   28,   8},
    {"STATIC",            IDC_SIDECHAIN_SCALE_M36,    "-36 --",               SS_RIGHT,                                        124, 107,   28,   8},
    {"STATIC",            IDC_SIDECHAIN_SCALE_M48,    "-48 --",               SS_RIGHT,                                        124, 120,   28,   8},
    {"STATIC",            IDC_SIDECHAIN_SCALE_M60,    "-60 --",               SS_RIGHT,                                        124, 133,   28,   8},
    {"msctls_trackbar32", IDC_SIDECHAIN_GAIN,         "",                     TBS_VERT | TBS_NOTICKS | WS_TABSTOP,             154,  52,   23,  92},
    {"STATIC",            IDC_SIDECHAIN_METER_L,      "",                     SS_BLACKFRAME,                                   188,  52,   11,  92, 0, true},
    {"STATIC",            IDC_SIDECHAIN_METER_R,      "",                     SS_BLACKFRAME,                                   206,  52,   11,  92, 0, true},
    {"STATIC",            IDC_SIDECHAIN_LABEL_L,      "L",                    SS_CENTER,                                       188, 147,   11,   8},
    {"STATIC",            IDC_SIDECHAIN_LABEL_R,      "R",                    SS_CENTER,                                       206, 147,   11,   8},
    {"BUTTON",            IDOK,                       "OK",                   BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP,        128, 162,   50,  14},
    {"BUTTON",            IDCANCEL,                   "Cancel",               BS_PUSHBUTTON | WS_TABSTOP,                      182, 162,   50,  14},
};

inline const DialogTemplate kSidechainInputDialog = {
    IDD_SIDECHAIN_INPUT, "Sidechain Input", 0, 0, 240, 184,
    DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kSidechainInputItems, std::size(kSidechainInputItems)};

inline const DialogTemplateRegistrar kSidechainInputDialogRegistrar{kSidechainInputDialog};
