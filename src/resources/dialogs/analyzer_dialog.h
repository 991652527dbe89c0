// Dialog 169: "Analyzer". Two plot frames stacked on the left (1055 above,
// 1056 below), the strip of always-visible buttons under them, the tab
// control with the shared panel frame 1953, and the right-hand column (x 384
// to 502) with the IR1024 list or the FIR design controls. The column is as
// wide as its label's longest caption in the dialog font, and starts where
// the window ends while the list is closed (the window then narrows by the
// list's width and 8 pixels), so no part of it shows then. The FFT, the IR
// and graphics and the device-under-test panels are laid out below the
// window's visible part in their own frames (1954, 1955, 1956); the window
// moves them into frame 1953 when it starts. The scope panel is laid out in
// frame 1953 itself. Controls marked hidden are in the template without the
// visible style.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_ANALYZER 169

// Plot frames and labels.
#define IDC_AN_GRAPH_FRAME_UPPER 1055
#define IDC_AN_GRAPH_FRAME_LOWER 1056
#define IDC_AN_LABEL_UPPER 1206
#define IDC_AN_LABEL_LOWER 1207
#define IDC_AN_GRAPH_UPPER 1001
#define IDC_AN_GRAPH_LOWER 1002

// The button strip.
#define IDC_AN_FFT_MODE 1099
#define IDC_AN_SCOPE_MODE 1104
#define IDC_AN_LIN_X 1063
#define IDC_AN_LOG_X 1064
#define IDC_AN_GRAPH_SOURCES 1380
#define IDC_AN_SNAPSHOT 1369
#define IDC_AN_CLEAR_SNAPS 1370
#define IDC_AN_SNAPS_ONLY 1371
#define IDC_AN_SNAPS_DATA 1372
#define IDC_AN_SAVE_DATA 1166
#define IDC_AN_FREEZE 1368
#define IDC_AN_RESP_FREQUENCY 1134
#define IDC_AN_RESP_IMPULSE 1156
#define IDC_AN_RESP_PHASE 1135
#define IDC_AN_RESP_STEP 1133
#define IDC_AN_CONTROLS 1136
#define IDC_AN_IR_FILES 1137
#define IDC_AN_IMPORT_IR 1366
#define IDC_AN_CLIP_TO_H 1324
#define IDC_AN_SAVE_H 1163
#define IDC_AN_H_TO_CLIP 1159
#define IDC_AN_FIR_TOOLS 1362
#define IDC_AN_IR_DIRECTORY 1363
#define IDC_AN_CLEAR_GRAPHS 1357
// Maximum readouts of the responses: upper plot 1220, 1221, 1225-1227,
// lower plot 1228-1232, and 1235, 1236.
#define IDC_AN_MAX_UPPER_LABEL 1220
#define IDC_AN_MAX_UPPER_VALUE 1221
#define IDC_AN_MAX_UPPER_AT 1225
#define IDC_AN_MAX_UPPER_FREQ 1226
#define IDC_AN_MAX_UPPER_HZ 1227
#define IDC_AN_MAX_LOWER_LABEL 1228
#define IDC_AN_MAX_LOWER_VALUE 1229
#define IDC_AN_MAX_LOWER_AT 1230
#define IDC_AN_MAX_LOWER_FREQ 1231
#define IDC_AN_MAX_LOWER_HZ 1232
#define IDC_AN_MAX_UPPER_TAG 1235
#define IDC_AN_MAX_LOWER_TAG 1236

// The right-hand column: the IR1024 list.
#define IDC_AN_IR_LIST 1325
#define IDC_AN_IR_LIST_LABEL 1326
// The FIR design controls (1327-1356).
#define IDC_AN_FIR_LOW_PASS 1327
#define IDC_AN_FIR_HIGH_PASS 1328
#define IDC_AN_FIR_BAND_PASS 1329
#define IDC_AN_FIR_BAND_STOP 1330
#define IDC_AN_FIR_EDGE1 1331
#define IDC_AN_FIR_EDGE2 1332
#define IDC_AN_FIR_EDGE3 1333
#define IDC_AN_FIR_EDGE4 1334
#define IDC_AN_FIR_EDGE1_LABEL 1335
#define IDC_AN_FIR_EDGE2_LABEL 1336
#define IDC_AN_FIR_EDGE3_LABEL 1337
#define IDC_AN_FIR_EDGE4_LABEL 1338
#define IDC_AN_FIR_RIPPLE_LABEL 1339
#define IDC_AN_FIR_RIPPLE 1340
#define IDC_AN_FIR_ATTEN_LABEL 1341
#define IDC_AN_FIR_ATTEN 1342
#define IDC_AN_FIR_ORDER_LABEL 1343
#define IDC_AN_FIR_ORDER 1344
#define IDC_AN_FIR_ORDER_SLIDER 1345
#define IDC_AN_FIR_ORDER_SPIN 1346
#define IDC_AN_FIR_EQUAL_RIPPLE 1347
#define IDC_AN_FIR_COMPLEMENT 1348
#define IDC_AN_FIR_TYPE_GROUP 1349
#define IDC_AN_FIR_CALCULATE 1350
#define IDC_AN_FIR_FREQ_SAMPLING 1351
#define IDC_AN_FIR_METHOD_GROUP 1352
#define IDC_AN_FIR_OPTIMAL 1353
#define IDC_AN_FIR_SPEC_GROUP 1354
#define IDC_AN_LINK_LR 1355
#define IDC_AN_FIR_HZ_LABEL 1356

// Template controls that nothing shows.
#define IDC_AN_SAVE_BMP 1158
#define IDC_AN_MAGNITUDE 1107
#define IDC_AN_MAG_DB 1108
#define IDC_AN_BLACK_WHITE 1517
#define IDC_AN_LOAD_H 1164
#define IDC_AN_RST 1162
#define IDC_AN_T1 1165
#define IDC_AN_AUTO_TRIGGER 1115
#define IDC_AN_OPTIONS 1515
#define IDC_AN_GRAPH_SOURCES_LABEL 1213
#define IDC_AN_SWEEP_START 1957
#define IDC_AN_SWEEP_STOP 1138
#define IDC_AN_SWEEP_SAVE 1958
#define IDC_AN_SWEEP_LABEL 1251
#define IDC_AN_STIMULUS_1 1762
#define IDC_AN_STIMULUS_2 1763
#define IDC_AN_STIMULUS_3 1764

// The tabbed control area.
#define IDC_AN_TABS 1047
#define IDC_AN_PANEL_FRAME 1953
#define IDC_AN_FFT_FRAME 1954
#define IDC_AN_IR_FRAME 1955
#define IDC_AN_DUT_FRAME 1956

// FFT panel.
#define IDC_AN_FFT_LENGTH_LABEL 1233
#define IDC_AN_FFT_LENGTH 1543
#define IDC_AN_SAMPLE_RATE_LABEL 1224
#define IDC_AN_SAMPLE_RATE 1388
#define IDC_AN_SAMPLE_RATE_HZ 1217
#define IDC_AN_YMAX_LABEL 1210
#define IDC_AN_YMAX 1161
#define IDC_AN_YMAX_DB 1211
#define IDC_AN_YMIN_LABEL 1209
#define IDC_AN_YMIN 1160
#define IDC_AN_YMIN_DB 1212
#define IDC_AN_YOFFSET_LABEL 1223
#define IDC_AN_YOFFSET_SPIN 1365
#define IDC_AN_YOFFSET 1387
#define IDC_AN_FILLED 1320
#define IDC_AN_INTERP_LOG_FFT 1523
#define IDC_AN_WINDOWING_LABEL 1234
#define IDC_AN_WIN_RECTANGULAR 1091
#define IDC_AN_WIN_TRIANGULAR 1098
#define IDC_AN_WIN_HANN 1092
#define IDC_AN_WIN_HAMMING 1093
#define IDC_AN_WIN_BLACKMAN 1094
#define IDC_AN_WIN_BLACKMAN_HARRIS 1096
#define IDC_AN_WIN_WELCH 1097
#define IDC_AN_WIN_NONE 1100

// Scope panel.
#define IDC_AN_AMP_RANGE_LABEL 1215
#define IDC_AN_AMP_RANGE_SPIN 1358
#define IDC_AN_AMP_RANGE 1382
#define IDC_AN_TIME_DIV_LABEL 1216
#define IDC_AN_TIME_DIV_SPIN 1359
#define IDC_AN_TIME_DIV 1383
#define IDC_AN_TIMEBASE_LABEL 1222
#define IDC_AN_TIMEBASE_SPIN 1364
#define IDC_AN_TIMEBASE 1386
#define IDC_AN_DELAY_LABEL 1219
#define IDC_AN_DELAY_SPIN 1361
#define IDC_AN_DELAY 1385
#define IDC_AN_TRIGGER_LABEL 1245
#define IDC_AN_FREE_RUNNING 1509
#define IDC_AN_RISING_EDGE 1510
#define IDC_AN_FALLING_EDGE 1114
#define IDC_AN_TRIG_THRESH_LABEL 1218
#define IDC_AN_TRIG_THRESH_SPIN 1360
#define IDC_AN_TRIG_THRESH 1384
#define IDC_AN_LINK_INDEPENDENT 1766
#define IDC_AN_LINK_L_TRIGGERS 1767
#define IDC_AN_LINK_R_TRIGGERS 1768
#define IDC_AN_INVERT_LEFT 1521
#define IDC_AN_INVERT_RIGHT 1520

// IR and graphics panel.
#define IDC_AN_IR_LENGTH_LABEL 1247
#define IDC_AN_IR_LENGTH_MS 1214
#define IDC_AN_DEFAULT_IR_LENGTH 1757
#define IDC_AN_LONG_IR_LENGTH 1758
#define IDC_AN_LONG_IR_EDIT 1759
#define IDC_AN_IR_OPTIONS_LABEL 1249
#define IDC_AN_AUTOSCALE_IMPORTS 1598
#define IDC_AN_NORMALIZED_TD 1322
#define IDC_AN_FORCE_LENGTH 1516
#define IDC_AN_TRUNCATE_IRS 1596
#define IDC_AN_AUTOSAVE_TRUNCATED 1597
#define IDC_AN_GRAPHICS_LABEL 1248
#define IDC_AN_SHOW_0DB 1595
#define IDC_AN_BW_GRAPH 1592
#define IDC_AN_GREY_GRATICULE 1593
#define IDC_AN_WHITE_SCOPE 1321
#define IDC_AN_INTERP_SCOPE 1513
#define IDC_AN_THICK_PEN 1594

// Device-under-test panel.
#define IDC_AN_DUT_LABEL 1250
#define IDC_AN_DUT_MONO 1760
#define IDC_AN_DUT_STEREO 1761
#define IDC_AN_MONITOR_LABEL 1252
#define IDC_AN_MONITOR_DUT 1765
#define IDC_AN_MONITOR_PLUGIN 1769
#define IDC_AN_SWEEP_DATA_LABEL 1253
#define IDC_AN_SWEEP_OCTAVE 1770
#define IDC_AN_SWEEP_HALF 1771
#define IDC_AN_SWEEP_THIRD 1772

namespace velkari::analyzer_layout {
// The window radios in the order of the window types they choose (0 to 7).
// Their ids are not a range: "FFT Analyzer" lies among them.
constexpr int kWindowRadios[8] = {IDC_AN_WIN_RECTANGULAR, IDC_AN_WIN_TRIANGULAR,      IDC_AN_WIN_HANN,
                                  IDC_AN_WIN_HAMMING,     IDC_AN_WIN_BLACKMAN,        IDC_AN_WIN_BLACKMAN_HARRIS,
                                  IDC_AN_WIN_WELCH,       IDC_AN_WIN_NONE};
// Frames of the panels, in dialog units (x, y of the top left corner).
constexpr int kPanelFrameY = 285;
constexpr int kFFTFrameY = 370;
constexpr int kIRFrameY = 450;
constexpr int kDUTFrameY = 530;
}  // namespace velkari::analyzer_layout

#define AN_RADIO_FIRST (BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP)
#define AN_CHECK (BS_AUTOCHECKBOX | WS_TABSTOP)
#define AN_PUSH (BS_PUSHBUTTON | WS_TABSTOP)
#define AN_VALUE_EDIT (ES_AUTOHSCROLL | ES_READONLY | WS_BORDER)
#define AN_EDIT (ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP)
#define AN_SPIN (UDS_ALIGNRIGHT | UDS_ARROWKEYS)

// Every item of the FFT panel lies inside frame 1954 (y 370-444), of the IR
// and graphics panel inside 1955 (y 450-524), of the DUT panel inside 1956
// (y 530-604 less the window's last line), of the scope panel inside 1953
// (y 285-359).
inline const DialogItemTemplate kAnalyzerItems[] = {
    // class               id                           text                                  style                                        x    y    cx   cy   ex hidden
    // ---- plots ----
    {"STATIC",            IDC_AN_LABEL_UPPER,          "Left",                               SS_LEFT,                                         3,   1,  56,   8},
    {"STATIC",            IDC_AN_MAX_UPPER_LABEL,      "Max Amplitude:",                     SS_LEFT,                                       90,   1,  60,   8, 0, true},
    {"STATIC",            IDC_AN_MAX_UPPER_VALUE,      "",                                   SS_LEFT,                                     152,   1,  34,   8, 0, true},
    {"STATIC",            IDC_AN_MAX_UPPER_AT,         "dB @ f = ",                          SS_LEFT,                                     188,   1,  36,   8, 0, true},
    {"STATIC",            IDC_AN_MAX_UPPER_FREQ,       "",                                   SS_LEFT,                                     224,   1,  46,   8, 0, true},
    {"STATIC",            IDC_AN_MAX_UPPER_HZ,         "Hz",                                 SS_LEFT,                                     272,   1, 104,   8, 0, true},
    {"STATIC",            IDC_AN_MAX_UPPER_TAG,        "Max",                                SS_LEFT,                                       62,   1,  24,   8, 0, true},
    {"STATIC",            IDC_AN_GRAPH_FRAME_UPPER,    "",                                   SS_BLACKFRAME,                                 3,  10, 377, 104, 0, true},
    {"STATIC",            IDC_AN_LABEL_LOWER,          "Right",                              SS_LEFT,                                         3, 124,  56,   8},
    {"STATIC",            IDC_AN_MAX_LOWER_LABEL,      "Max Amplitude:",                     SS_LEFT,                                       90, 124,  60,   8, 0, true},
    {"STATIC",            IDC_AN_MAX_LOWER_VALUE,      "",                                   SS_LEFT,                                     152, 124,  34,   8, 0, true},
    {"STATIC",            IDC_AN_MAX_LOWER_AT,         "dB @ f = ",                          SS_LEFT,                                     188, 124,  36,   8, 0, true},
    {"STATIC",            IDC_AN_MAX_LOWER_FREQ,       "",                                   SS_LEFT,                                     224, 124,  46,   8, 0, true},
    {"STATIC",            IDC_AN_MAX_LOWER_HZ,         "Hz",                                 SS_LEFT,                                     272, 124, 104,   8, 0, true},
    {"STATIC",            IDC_AN_MAX_LOWER_TAG,        "Max",                                SS_LEFT,                                       62, 124,  24,   8, 0, true},
    {"STATIC",            IDC_AN_GRAPH_FRAME_LOWER,    "",                                   SS_BLACKFRAME,                                 3, 133, 377, 104, 0, true},

    // ---- the button strip ----
    {"BUTTON",            IDC_AN_FFT_MODE,             "FFT Analyzer",                       AN_RADIO_FIRST,                                  3, 240,  64,  10},
    {"BUTTON",            IDC_AN_SCOPE_MODE,           "Oscilloscope",                       BS_AUTORADIOBUTTON,                            69, 240,  62,  10},
    {"BUTTON",            IDC_AN_LIN_X,                "Lin X",                              AN_RADIO_FIRST,                              133, 240,  36,  10},
    {"BUTTON",            IDC_AN_LOG_X,                "Log X",                              BS_AUTORADIOBUTTON,                          171, 240,  38,  10},
    {"COMBOBOX",          IDC_AN_GRAPH_SOURCES,        "",                                   CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 211, 238,  96,  60},
    {"BUTTON",            IDC_AN_FREEZE,               "Freeze",                             AN_PUSH,                                     310, 238,  70,  11},
    {"BUTTON",            IDC_AN_CONTROLS,             "Controls",                           AN_PUSH,                                     329, 250,  51,  11},
    {"BUTTON",            IDC_AN_IR_FILES,             "IR Files",                           AN_PUSH,                                     329, 261,  51,  11},
    {"BUTTON",            IDC_AN_SNAPSHOT,             "Snapshot",                           AN_PUSH,                                         3, 250,  46,  11},
    {"BUTTON",            IDC_AN_CLEAR_SNAPS,          "Clear Snaps",                        AN_PUSH,                                       51, 250,  54,  11},
    {"BUTTON",            IDC_AN_SNAPS_ONLY,           "Snaps Only",                         AN_PUSH,                                      107, 250,  52,  11},
    {"BUTTON",            IDC_AN_SNAPS_DATA,           "Snaps+Data",                         AN_PUSH,                                     161, 250,  54,  11},
    {"BUTTON",            IDC_AN_SAVE_DATA,            "Save Data",                          AN_PUSH,                                     217, 250,  50,  11},
    {"BUTTON",            IDC_AN_CLEAR_GRAPHS,         "Clear Graphs",                       AN_PUSH,                                     269, 250,  58,  11},
    {"BUTTON",            IDC_AN_RESP_FREQUENCY,       "Frequency",                          AN_PUSH,                                       3, 261,  50,  11},
    {"BUTTON",            IDC_AN_RESP_IMPULSE,         "Impulse",                            AN_PUSH,                                      55, 261,  44,  11},
    {"BUTTON",            IDC_AN_RESP_PHASE,           "Phase",                              AN_PUSH,                                     101, 261,  40,  11},
    {"BUTTON",            IDC_AN_RESP_STEP,            "Step",                               AN_PUSH,                                     143, 261,  36,  11},

    // ---- the right-hand column ----
    {"STATIC",            IDC_AN_IR_LIST_LABEL,        "IR1024 Files (Double-Click to Load)", SS_LEFT,                                    384,   1, 118,   8},
    {"LISTBOX",           IDC_AN_IR_LIST,              "",                                   LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 384, 10, 114, 212},
    {"BUTTON",            IDC_AN_FIR_TOOLS,            "FIR Tools",                          AN_RADIO_FIRST,                              384, 226,  50,  10, 0, true},
    {"BUTTON",            IDC_AN_IR_DIRECTORY,         "IR Directory",                       BS_AUTORADIOBUTTON,                          438, 226,  56,  10, 0, true},
    {"BUTTON",            IDC_AN_IMPORT_IR,            "Import IR",                          AN_PUSH,                                     384, 240,  56,  12, 0, true},
    {"BUTTON",            IDC_AN_CLIP_TO_H,            "Clip->h(n)",                         AN_PUSH,                                     442, 240,  56,  12, 0, true},
    {"BUTTON",            IDC_AN_SAVE_H,               "Save h(n)",                          AN_PUSH,                                     384, 256,  56,  12},
    {"BUTTON",            IDC_AN_H_TO_CLIP,            "h(n)->Clip",                         AN_PUSH,                                     442, 256,  56,  12},
    // FIR design controls (hidden until the FIR design panel is active).
    {"BUTTON",            IDC_AN_FIR_TYPE_GROUP,       "Filter Type",                        BS_GROUPBOX,                                 384,   1, 114,  36, 0, true},
    {"BUTTON",            IDC_AN_FIR_LOW_PASS,         "Low Pass",                           AN_RADIO_FIRST,                              388,  10,  50,  10, 0, true},
    {"BUTTON",            IDC_AN_FIR_HIGH_PASS,        "High Pass",                          BS_AUTORADIOBUTTON,                          440,  10,  50,  10, 0, true},
    {"BUTTON",            IDC_AN_FIR_BAND_PASS,        "Band Pass",                          BS_AUTORADIOBUTTON,                          388,  22,  50,  10, 0, true},
    {"BUTTON",            IDC_AN_FIR_BAND_STOP,        "Band Stop",                          BS_AUTORADIOBUTTON,                          440,  22,  50,  10, 0, true},
    {"BUTTON",            IDC_AN_FIR_SPEC_GROUP,       "Specifications",                     BS_GROUPBOX,                                 384,  40, 114, 124, 0, true},
    {"STATIC",            IDC_AN_FIR_EDGE1_LABEL,      "F_pass low",                         SS_LEFT,                                     388,  52,  54,   8, 0, true},
    {"EDIT",              IDC_AN_FIR_EDGE1,            "500.0",                              AN_EDIT,                                     444,  50,  34,  12, 0, true},
    {"STATIC",            IDC_AN_FIR_EDGE2_LABEL,      "F_stop high",                        SS_LEFT,                                     388,  66,  54,   8, 0, true},
    {"EDIT",              IDC_AN_FIR_EDGE2,            "2000.0",                             AN_EDIT,                                     444,  64,  34,  12, 0, true},
    {"STATIC",            IDC_AN_FIR_EDGE3_LABEL,      "F_pass high",                        SS_LEFT,                                     388,  80,  54,   8, 0, true},
    {"EDIT",              IDC_AN_FIR_EDGE3,            "5000.0",                             AN_EDIT,                                     444,  78,  34,  12, 0, true},
    {"STATIC",            IDC_AN_FIR_EDGE4_LABEL,      "F_stop high",                        SS_LEFT,                                     388,  94,  54,   8, 0, true},
    {"EDIT",              IDC_AN_FIR_EDGE4,            "7000.0",                             AN_EDIT,                                     444,  92,  34,  12, 0, true},
    {"STATIC",            IDC_AN_FIR_HZ_LABEL,         "Hz",                                 SS_LEFT,                                     480,  52,  12,   8, 0, true},
    {"STATIC",            IDC_AN_FIR_RIPPLE_LABEL,     "PB Ripple +/-",                      SS_LEFT,                                     388, 108,  54,   8, 0, true},
    {"EDIT",              IDC_AN_FIR_RIPPLE,           "1.0",                                AN_EDIT,                                     444, 106,  34,  12, 0, true},
    {"STATIC",            IDC_AN_FIR_ATTEN_LABEL,      "SB Atten -",                         SS_LEFT,                                     388, 122,  54,   8, 0, true},
    {"EDIT",              IDC_AN_FIR_ATTEN,            "60.0",                               AN_EDIT,                                     444, 120,  34,  12, 0, true},
    {"STATIC",            IDC_AN_FIR_ORDER_LABEL,      "Order (even)",                       SS_LEFT,                                     388, 136,  54,   8, 0, true},
    {"EDIT",              IDC_AN_FIR_ORDER,            "64",                                 AN_EDIT,                                     444, 134,  26,  12, 0, true},
    {"msctls_updown32",   IDC_AN_FIR_ORDER_SPIN,       "",                                   AN_SPIN,                                     470, 134,   9,  12, 0, true},
    {"msctls_trackbar32", IDC_AN_FIR_ORDER_SLIDER,     "",                                   TBS_HORZ | TBS_NOTICKS | WS_TABSTOP,         386, 148, 106,  12, 0, true},
    {"BUTTON",            IDC_AN_FIR_EQUAL_RIPPLE,     "Equal Ripple",                       AN_CHECK,                                    388, 166,  58,  10, 0, true},
    {"BUTTON",            IDC_AN_FIR_METHOD_GROUP,     "Method",                             BS_GROUPBOX,                                 384, 178, 114,  34, 0, true},
    {"BUTTON",            IDC_AN_FIR_OPTIMAL,          "Optimal Method",                     AN_RADIO_FIRST,                              388, 188, 100,  10, 0, true},
    {"BUTTON",            IDC_AN_FIR_FREQ_SAMPLING,    "Frequency Sampling Method",          BS_AUTORADIOBUTTON,                          388, 199, 108,  10, 0, true},
    {"BUTTON",            IDC_AN_LINK_LR,              "Link L/R",                           AN_CHECK,                                    450, 166,  42,  10, 0, true},
    {"BUTTON",            IDC_AN_FIR_CALCULATE,        "Calculate",                          AN_PUSH,                                     440, 212,  52,  12, 0, true},
    {"BUTTON",            IDC_AN_FIR_COMPLEMENT,       "Complement",                         AN_PUSH,                                     388, 212,  50,  12, 0, true},

    // ---- the tabbed control area ----
    {"SysTabControl32",   IDC_AN_TABS,                 "",                                   WS_TABSTOP,                                    3, 273, 325,  13},
    {"STATIC",            IDC_AN_PANEL_FRAME,          "",                                   SS_ETCHEDFRAME,                                3, 285, 377,  74},

    // Scope panel (in frame 1953).
    {"STATIC",            IDC_AN_AMP_RANGE_LABEL,      "Amplitude Range",                    SS_LEFT,                                         8, 291,  80,   8, 0, true},
    {"EDIT",              IDC_AN_AMP_RANGE,            "1.0",                                AN_VALUE_EDIT,                                 90, 289,  28,  12, 0, true},
    {"msctls_updown32",   IDC_AN_AMP_RANGE_SPIN,       "",                                   AN_SPIN,                                     118, 289,   9,  12, 0, true},
    {"STATIC",            IDC_AN_TIME_DIV_LABEL,       "Time (mSec/div)",                    SS_LEFT,                                         8, 305,  80,   8, 0, true},
    {"EDIT",              IDC_AN_TIME_DIV,             "2.00",                               AN_VALUE_EDIT,                                 90, 303,  28,  12, 0, true},
    {"msctls_updown32",   IDC_AN_TIME_DIV_SPIN,        "",                                   AN_SPIN,                                     118, 303,   9,  12, 0, true},
    {"STATIC",            IDC_AN_TIMEBASE_LABEL,       "TimeBase Multiplier",                SS_LEFT,                                         8, 319,  80,   8, 0, true},
    {"EDIT",              IDC_AN_TIMEBASE,             "1.00",                               AN_VALUE_EDIT,                                 90, 317,  28,  12, 0, true},
    {"msctls_updown32",   IDC_AN_TIMEBASE_SPIN,        "",                                   AN_SPIN,                                     118, 317,   9,  12, 0, true},
    {"STATIC",            IDC_AN_DELAY_LABEL,          "Delay Offset",                       SS_LEFT,                                         8, 333,  80,   8, 0, true},
    {"EDIT",              IDC_AN_DELAY,                "0.0",                                AN_VALUE_EDIT,                                 90, 331,  28,  12, 0, true},
    {"msctls_updown32",   IDC_AN_DELAY_SPIN,           "",                                   AN_SPIN,                                     118, 331,   9,  12, 0, true},
    {"STATIC",            IDC_AN_TRIGGER_LABEL,        "Trigger:",                           SS_LEFT,                                     134, 291,  60,   8, 0, true},
    {"BUTTON",            IDC_AN_FREE_RUNNING,         "Free Running",                       AN_RADIO_FIRST,                              134, 301,  64,  10, 0, true},
    {"BUTTON",            IDC_AN_RISING_EDGE,          "Rising Edge",                        BS_AUTORADIOBUTTON,                          134, 312,  64,  10, 0, true},
    {"BUTTON",            IDC_AN_FALLING_EDGE,         "Falling Edge",                       BS_AUTORADIOBUTTON,                          134, 323,  64,  10, 0, true},
    {"BUTTON",            IDC_AN_AUTO_TRIGGER,         "Auto Trigger",                       BS_AUTORADIOBUTTON,                          134, 334,  64,  10, 0, true},
    {"STATIC",            IDC_AN_TRIG_THRESH_LABEL,    "Trig Thresh (%)",                    SS_LEFT,                                     134, 346,  62,   8, 0, true},
    {"EDIT",              IDC_AN_TRIG_THRESH,          "0.01",                               AN_VALUE_EDIT,                               198, 344,  26,  12, 0, true},
    {"msctls_updown32",   IDC_AN_TRIG_THRESH_SPIN,     "",                                   AN_SPIN,                                     224, 344,   9,  12, 0, true},
    {"BUTTON",            IDC_AN_LINK_INDEPENDENT,     "Independent",                        AN_RADIO_FIRST,                              240, 291,  76,  10, 0, true},
    {"BUTTON",            IDC_AN_LINK_L_TRIGGERS,      "L triggers L&&R",                    BS_AUTORADIOBUTTON,                          240, 302,  76,  10, 0, true},
    {"BUTTON",            IDC_AN_LINK_R_TRIGGERS,      "R triggers L&&R",                    BS_AUTORADIOBUTTON,                          240, 313,  76,  10, 0, true},
    {"BUTTON",            IDC_AN_INVERT_LEFT,          "Invert Left Channel",                AN_CHECK,                                    240, 328,  96,  10, 0, true},
    {"BUTTON",            IDC_AN_INVERT_RIGHT,         "Invert Right Channel",               AN_CHECK,                                    240, 339,  96,  10, 0, true},

    // FFT panel (frame 1954).
    {"STATIC",            IDC_AN_FFT_FRAME,            "",                                   SS_ETCHEDFRAME,                                3, 370, 377,  74, 0, true},
    {"STATIC",            IDC_AN_FFT_LENGTH_LABEL,     "FFT Length",                         SS_LEFT,                                           8, 376,  50,   8},
    {"COMBOBOX",          IDC_AN_FFT_LENGTH,           "",                                   CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,     60, 374,  48,  90},
    {"STATIC",            IDC_AN_SAMPLE_RATE_LABEL,    "Sample Rate",                        SS_LEFT,                                           8, 390,  50,   8},
    {"EDIT",              IDC_AN_SAMPLE_RATE,          "44100",                              AN_EDIT | ES_READONLY,                          60, 388,  34,  12},
    {"STATIC",            IDC_AN_SAMPLE_RATE_HZ,       "Hz",                                 SS_LEFT,                                        96, 390,  12,   8},
    {"STATIC",            IDC_AN_YMAX_LABEL,           "Y-Max",                              SS_LEFT,                                     112, 376,  26,   8},
    {"EDIT",              IDC_AN_YMAX,                 "12.0",                               AN_EDIT,                                     140, 374,  30,  12},
    {"STATIC",            IDC_AN_YMAX_DB,              "dB",                                 SS_LEFT,                                     172, 376,  12,   8},
    {"STATIC",            IDC_AN_YMIN_LABEL,           "Y-Min",                              SS_LEFT,                                     112, 390,  26,   8},
    {"EDIT",              IDC_AN_YMIN,                 "-60.0",                              AN_EDIT,                                     140, 388,  30,  12},
    {"STATIC",            IDC_AN_YMIN_DB,              "dB",                                 SS_LEFT,                                     172, 390,  12,   8},
    {"STATIC",            IDC_AN_YOFFSET_LABEL,        "Y-Axis Offset",                      SS_LEFT,                                     112, 404,  52,   8},
    {"EDIT",              IDC_AN_YOFFSET,              "0",                                  AN_VALUE_EDIT,                               166, 402,  22,  12},
    {"msctls_updown32",   IDC_AN_YOFFSET_SPIN,         "",                                   AN_SPIN,                                     188, 402,   9,  12},
    {"BUTTON",            IDC_AN_FILLED,               "Filled Frequency Response",          AN_CHECK,                                          8, 420, 120,  10},
    {"BUTTON",            IDC_AN_INTERP_LOG_FFT,       "Interpolate Log FFT",                AN_CHECK,                                          8, 431, 120,  10},
    {"STATIC",            IDC_AN_WINDOWING_LABEL,      "Windowing",                          SS_LEFT,                                     204, 376,  50,   8},
    {"BUTTON",            IDC_AN_WIN_RECTANGULAR,      "Rectangular",                        AN_RADIO_FIRST,                              204, 386,  66,  10},
    {"BUTTON",            IDC_AN_WIN_TRIANGULAR,       "Triangular",                         BS_AUTORADIOBUTTON,                          204, 397,  66,  10},
    {"BUTTON",            IDC_AN_WIN_HANN,             "Hann",                               BS_AUTORADIOBUTTON,                          204, 408,  66,  10},
    {"BUTTON",            IDC_AN_WIN_HAMMING,          "Hamming",                            BS_AUTORADIOBUTTON,                          204, 419,  66,  10},
    {"BUTTON",            IDC_AN_WIN_BLACKMAN,         "Blackman",                           BS_AUTORADIOBUTTON,                          274, 386,  84,  10},
    {"BUTTON",            IDC_AN_WIN_BLACKMAN_HARRIS,  "Blackman-Harris",                    BS_AUTORADIOBUTTON,                          274, 397,  84,  10},
    {"BUTTON",            IDC_AN_WIN_WELCH,            "Welch",                              BS_AUTORADIOBUTTON,                          274, 408,  84,  10},
    {"BUTTON",            IDC_AN_WIN_NONE,             "none",                               BS_AUTORADIOBUTTON,                          274, 419,  84,  10},

    // IR and graphics panel (frame 1955).
    {"STATIC",            IDC_AN_IR_FRAME,             "",                                   SS_ETCHEDFRAME,                                3, 450, 377,  74, 0, true},
    {"STATIC",            IDC_AN_IR_LENGTH_LABEL,      "IR Length",                          SS_LEFT,                                         8, 456,  60,   8},
    {"BUTTON",            IDC_AN_DEFAULT_IR_LENGTH,    "Default IR Length",                  AN_RADIO_FIRST,                                  8, 466,  84,  10},
    {"BUTTON",            IDC_AN_LONG_IR_LENGTH,       "Long IR Length",                     BS_AUTORADIOBUTTON,                              8, 477,  84,  10},
    {"EDIT",              IDC_AN_LONG_IR_EDIT,         "500",                                AN_EDIT,                                        8, 490,  28,  12},
    {"STATIC",            IDC_AN_IR_LENGTH_MS,         "mSec",                               SS_LEFT,                                      38, 492,  22,   8},
    {"STATIC",            IDC_AN_IR_OPTIONS_LABEL,     "IR Options",                         SS_LEFT,                                      96, 456,  60,   8},
    {"BUTTON",            IDC_AN_AUTOSCALE_IMPORTS,    "Autoscale Imports",                  AN_CHECK,                                     96, 466, 108,  10},
    {"BUTTON",            IDC_AN_NORMALIZED_TD,        "Normalized TD Reponses",             AN_CHECK,                                     96, 477, 108,  10},
    {"BUTTON",            IDC_AN_FORCE_LENGTH,         "Force Impulse/Step Length",          AN_CHECK,                                     96, 488, 108,  10},
    {"BUTTON",            IDC_AN_TRUNCATE_IRS,         "Truncate IRs to 1024",               AN_CHECK,                                     96, 499, 108,  10},
    {"BUTTON",            IDC_AN_AUTOSAVE_TRUNCATED,   "Autosave Truncated",                 AN_CHECK,                                     96, 510, 108,  10},
    {"STATIC",            IDC_AN_GRAPHICS_LABEL,       "Graphics Options",                   SS_LEFT,                                     204, 456,  72,   8},
    {"BUTTON",            IDC_AN_SHOW_0DB,             "Show 0dB Line",                      AN_CHECK,                                    204, 466,  72,  10},
    {"BUTTON",            IDC_AN_BW_GRAPH,             "B&&W Graph",                         AN_CHECK,                                    204, 477,  72,  10},
    {"BUTTON",            IDC_AN_GREY_GRATICULE,       "Grey Graticule",                     AN_CHECK,                                    204, 488,  72,  10},
    {"BUTTON",            IDC_AN_WHITE_SCOPE,          "White Scope Background",             AN_CHECK,                                    278, 466, 100,  10},
    {"BUTTON",            IDC_AN_INTERP_SCOPE,         "Interpolate Scope",                  AN_CHECK,                                    278, 477, 100,  10},
    {"BUTTON",            IDC_AN_THICK_PEN,            "Thick Pen",                          AN_CHECK,                                    278, 488, 100,  10},

    // Device-under-test panel (frame 1956).
    {"STATIC",            IDC_AN_DUT_FRAME,            "",                                   SS_ETCHEDFRAME,                                3, 530, 377,  60, 0, true},
    {"STATIC",            IDC_AN_DUT_LABEL,            "Device Under Test (DUT)",            SS_LEFT,                                         8, 536, 100,   8},
    {"BUTTON",            IDC_AN_DUT_MONO,             "Mono",                               AN_RADIO_FIRST,                                  8, 546,  60,  10},
    {"BUTTON",            IDC_AN_DUT_STEREO,           "Stereo",                             BS_AUTORADIOBUTTON,                              8, 557,  60,  10},
    {"STATIC",            IDC_AN_MONITOR_LABEL,        "Output Monitor Source",              SS_LEFT,                                     112, 536,  96,   8},
    {"BUTTON",            IDC_AN_MONITOR_DUT,          "DUT",                                AN_RADIO_FIRST,                              112, 546,  60,  10},
    {"BUTTON",            IDC_AN_MONITOR_PLUGIN,       "PlugIn",                             BS_AUTORADIOBUTTON,                          112, 557,  60,  10},
    {"STATIC",            IDC_AN_SWEEP_DATA_LABEL,     "Frequency Sweep Data",               SS_LEFT,                                     216, 536,  96,   8},
    {"BUTTON",            IDC_AN_SWEEP_OCTAVE,         "1 octave",                           AN_RADIO_FIRST,                              216, 546,  60,  10},
    {"BUTTON",            IDC_AN_SWEEP_HALF,           "1/2 octave",                         BS_AUTORADIOBUTTON,                          216, 557,  60,  10},
    {"BUTTON",            IDC_AN_SWEEP_THIRD,          "1/3 octave",                         BS_AUTORADIOBUTTON,                          216, 568,  60,  10},

    // ---- template controls without the visible style ----
    {"BUTTON",            IDOK,                        "OK",                                 BS_DEFPUSHBUTTON | WS_TABSTOP,               404, 580,  40,  12, 0, true},
    {"BUTTON",            IDCANCEL,                    "Cancel",                             AN_PUSH,                                     448, 580,  40,  12, 0, true},
    {"BUTTON",            IDC_AN_SAVE_BMP,             "Save BMP",                           AN_PUSH,                                     404, 564,  40,  12, 0, true},
    {"BUTTON",            IDC_AN_MAGNITUDE,            "Magnitude",                          AN_RADIO_FIRST,                              404, 540,  50,  10, 0, true},
    {"BUTTON",            IDC_AN_MAG_DB,               "Mag (dB)",                           BS_AUTORADIOBUTTON,                          404, 551,  50,  10, 0, true},
    {"BUTTON",            IDC_AN_BLACK_WHITE,          "Black && White",                     AN_CHECK,                                    404, 529,  60,  10, 0, true},
    {"BUTTON",            IDC_AN_LOAD_H,               "Load h(n)",                          AN_PUSH,                                     404, 514,  40,  12, 0, true},
    {"BUTTON",            IDC_AN_RST,                  "Rst",                                AN_PUSH,                                     448, 514,  20,  12, 0, true},
    {"BUTTON",            IDC_AN_T1,                   "T1",                                 AN_PUSH,                                     470, 514,  20,  12, 0, true},
    {"BUTTON",            IDC_AN_OPTIONS,              "Options",                            BS_GROUPBOX,                                 404, 440,  90,  70, 0, true},
    {"STATIC",            IDC_AN_GRAPH_SOURCES_LABEL,  "Graph Sources",                      SS_LEFT,                                     404, 430,  60,   8, 0, true},
    {"STATIC",            1237,                        "",                                   SS_LEFT,                                     404, 370,  40,   8, 0, true},
    {"STATIC",            1238,                        "",                                   SS_LEFT,                                     404, 378,  40,   8, 0, true},
    {"STATIC",            1239,                        "",                                   SS_LEFT,                                     404, 386,  40,   8, 0, true},
    {"STATIC",            1240,                        "",                                   SS_LEFT,                                     404, 394,  40,   8, 0, true},
    {"STATIC",            1241,                        "",                                   SS_LEFT,                                     404, 402,  40,   8, 0, true},
    {"STATIC",            1242,                        "",                                   SS_LEFT,                                     404, 410,  40,   8, 0, true},
    {"STATIC",            1243,                        "",                                   SS_LEFT,                                     404, 418,  40,   8, 0, true},
    {"STATIC",            1244,                        "",                                   SS_LEFT,                                     448, 370,  40,   8, 0, true},
    {"STATIC",            1246,                        "",                                   SS_LEFT,                                     448, 378,  40,   8, 0, true},
    {"BUTTON",            1511,                        "",                                   BS_GROUPBOX,                                 448, 390,  40,  10, 0, true},
    {"BUTTON",            1512,                        "",                                   BS_GROUPBOX,                                 448, 402,  40,  10, 0, true},
    {"BUTTON",            1514,                        "",                                   BS_GROUPBOX,                                 448, 414,  40,  10, 0, true},
    {"BUTTON",            1518,                        "",                                   BS_GROUPBOX,                                 448, 426,  40,  10, 0, true},
    {"BUTTON",            1519,                        "",                                   BS_GROUPBOX,                                 448, 438,  40,  10, 0, true},
    {"BUTTON",            IDC_AN_SWEEP_START,          "Start Sweep",                        AN_PUSH,                                     300, 546,  50,  12, 0, true},
    {"BUTTON",            IDC_AN_SWEEP_STOP,           "Stop Sweep",                         AN_PUSH,                                     300, 560,  50,  12, 0, true},
    {"BUTTON",            IDC_AN_SWEEP_SAVE,           "Save Sweep",                         AN_PUSH,                                     300, 574,  50,  12, 0, true},
    {"STATIC",            IDC_AN_SWEEP_LABEL,          "Stimulus",                           SS_LEFT,                                     352, 536,  30,   8, 0, true},
    {"BUTTON",            IDC_AN_STIMULUS_1,           "Sine",                               AN_RADIO_FIRST,                              352, 546,  34,  10, 0, true},
    {"BUTTON",            IDC_AN_STIMULUS_2,           "Noise",                              BS_AUTORADIOBUTTON,                          352, 557,  34,  10, 0, true},
    {"BUTTON",            IDC_AN_STIMULUS_3,           "Pulse",                              BS_AUTORADIOBUTTON,                          352, 568,  34,  10, 0, true},
};

inline const DialogTemplate kAnalyzerDialog = {
    IDD_ANALYZER, "Analyzer", 0, 0, 503, 596,
    DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, "MS Shell Dlg", 8,
    kAnalyzerItems, std::size(kAnalyzerItems)};

inline const DialogTemplateRegistrar kAnalyzerDialogRegistrar{kAnalyzerDialog};
