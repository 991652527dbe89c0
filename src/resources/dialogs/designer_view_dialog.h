// Form 171: the prototype view, the first tab of the main window, an
// instrument panel. On the left the rack: 40 slider slots in four rows of ten
// (each slot an outline with its name, value box, slider and the hidden units
// label and frame) and beside them the column of the four radio banks. On the
// right two columns: the LCD with its alpha wheel, value knob and CPU meter,
// the project buttons, the ten control meters, the switches, the assignable
// buttons and the combo boxes; then the analysis panes (graph placeholder
// 1091, which the vector joystick and its A-D lists share), the track pad,
// and the input/output gains and meters with the routing buttons.
//
// The rack's items are made from the id tables of prototype/rack/rack_ids.h
// and the slot grid below; the rest of the panel is a plain table.
#pragma once

#include "platform/ui/win_styles.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialog_template.h"

#include <iterator>
#include <vector>

#define IDD_DESIGNER_VIEW 171
#define IDC_LCD 1551
#define IDC_ALPHA_WHEEL 1550
#define IDC_LCD_VALUE_KNOB 1553
#define IDC_LCD_SPIN 1557
#define IDC_LCD_FRAME 1316
#define IDC_CPU_METER 1381
#define IDC_CPU_LABEL 1490
#define IDC_NEW_PROJECT 1140
#define IDC_OPEN_PROJECT 1132
#define IDC_LOAD_PLUGIN 1151
#define IDC_EDIT_PROJECT 1213
#define IDC_IMPORT 1216
#define IDC_REBUILD 1166
#define IDC_DEBUG 1171
#define IDC_TO_CPP 1179
#define IDC_MAKE_AU 1182
#define IDC_MAKE_VST 1186
#define IDC_SHOW_GUI 1487
#define IDC_GRAPH_PLACEHOLDER 1091
#define IDC_JOYSTICK_PLACEHOLDER 1362
#define IDC_VECTOR_JOYSTICK_LABEL 1363
#define IDC_JOYSTICK_MIX 1474
#define IDC_GRAPH_SCOPE 1123
#define IDC_GRAPH_LOG 1124
#define IDC_GRAPH_LIN 1136
#define IDC_GRAPH_JOYSTICK 1178
#define IDC_SAMPLE_RATE_LABEL 1494
// The hidden list of the status lines (the status window shows them).
#define IDC_STATUS_LINES 1603
#define IDC_JS_PROGRAM 1531
#define IDC_TRACK_PAD_LABEL 1366
#define IDC_TRACK_PAD_PLACEHOLDER 1358
#define IDC_TRACK_PAD_X 1519
#define IDC_TRACK_PAD_Y 1520
#define IDC_INPUT_LABEL 1445
#define IDC_OUTPUT_LABEL 1446
#define IDC_FX_ROUTING_LABEL 1447
#define IDC_INPUT_GAIN 1318
#define IDC_OUTPUT_GAIN 1321
#define IDC_INPUT_METER_L 1385
#define IDC_INPUT_METER_R 1386
#define IDC_OUTPUT_METER_L 1387
#define IDC_OUTPUT_METER_R 1388
#define IDC_UNITY 1451
#define IDC_ROUTE_INSERT 1104
#define IDC_ROUTE_AUX 1105
#define IDC_ROUTE_2_2 1106
#define IDC_ROUTE_1_2 1107
#define IDC_ROUTE_1_1 1108
#define IDC_ASSIGN_B1 1364
#define IDC_ASSIGN_B2 1493
#define IDC_ASSIGN_B3 1365
#define IDC_ASSIGN_FRAME 1315
// The meters are windows the view makes over their placeholders, which stay
// hidden. Windows the view creates itself (no template items): the vector joystick
// over its placeholder, and the two graph panes over the graph placeholder.
#define IDC_VECTOR_JOYSTICK 1001
#define IDC_UPPER_GRAPH_PANE 1092
#define IDC_LOWER_GRAPH_PANE 1093
#define IDC_TRACK_PAD 1359

// The letters round the vector joystick (A left, B above, C right, D below
// its diamond) and beside its assignment lists A-D.
#define IDC_JOYSTICK_CORNER_A 1466
#define IDC_JOYSTICK_CORNER_B 1467
#define IDC_JOYSTICK_CORNER_C 1464
#define IDC_JOYSTICK_CORNER_D 1465
#define IDC_JOYSTICK_LIST_A_LETTER 1468
#define IDC_JOYSTICK_LIST_B_LETTER 1469
#define IDC_JOYSTICK_LIST_C_LETTER 1470
#define IDC_JOYSTICK_LIST_D_LETTER 1471

// The dB scale marks beside the gain sliders, +12 dB at the top to -60 dB
// at the bottom in steps of 12 dB: the input/send slider's, then the
// output/return slider's.
inline constexpr int kInputGainScaleIds[7] = {1440, 1452, 1454, 1457, 1458, 1459, 1448};
inline constexpr int kOutputGainScaleIds[7] = {1449, 1453, 1455, 1460, 1461, 1462, 1450};
inline constexpr const char* kGainScaleTexts[7] = {"+12 --", "0 --", "-12 --", "-24 --", "-36 --", "-48 --", "-60 --"};

// The slot grid in dialog units: slot n's outline (57 x 98) lies in row n / 10
// and column n % 10; the bank column stands right of the last column.
struct DesignerRackGrid {
    static constexpr int kLeft = 4;
    static constexpr int kTop = 3;
    static constexpr int kColumnStep = 58;
    static constexpr int kRowStep = 99;
    static constexpr int kSlotWidth = 57;
    static constexpr int kSlotHeight = 98;
    static constexpr int kBankLeft = 586;
    static constexpr int kBankWidth = 54;
    static constexpr int kBankButtonTop = 13;   // level with the slots' value boxes
    // Tall enough for the height-12 caption inside the buttons' picture
    // edges; stacked a pixel apart, the eight end above the next bank's label.
    static constexpr int kBankButtonStep = 11;
    static constexpr int kBankButtonHeight = 10;
};

// The gain sliders' dB marks: 30 units wide, ending where the slider begins.
struct DesignerGainScale {
    static constexpr int kTop = 280;      // the sliders' top
    static constexpr int kTravel = 88;    // the thumb centre's travel (96 high, 4 off each end)
    static constexpr int kInputLeft = 834;
    static constexpr int kOutputLeft = 900;
    static constexpr int kWidth = 30;
};

// The panel around the rack.
inline const DialogItemTemplate kDesignerPanelItems[] = {
    {"BUTTON", IDC_STATIC, "LCD", BS_GROUPBOX, 646, 3, 180, 104},
    {"BUTTON", IDC_LCD_FRAME, "", BS_GROUPBOX, 649, 10, 174, 94, 0, true},
    {"STATIC", IDC_LCD, "", SS_LEFT, 652, 14, 168, 40},
    // The knobs take the size of their body picture (64 x 64 pixels).
    {"msctls_trackbar32", IDC_ALPHA_WHEEL, "", TBS_NOTICKS | WS_TABSTOP, 654, 59, 52, 47},
    {"msctls_updown32", IDC_LCD_SPIN, "", UDS_ARROWKEYS, 710, 69, 10, 22},
    {"msctls_trackbar32", IDC_LCD_VALUE_KNOB, "", TBS_NOTICKS | WS_TABSTOP, 728, 57, 52, 47},
    {"STATIC", IDC_CPU_METER, "", SS_BLACKFRAME, 800, 58, 8, 34, 0, true},
    {"STATIC", IDC_CPU_LABEL, "CPU", SS_CENTER, 790, 94, 28, 8},
    {"BUTTON", IDC_STATIC, "Project", BS_GROUPBOX, 646, 110, 180, 62},
    {"BUTTON", IDC_NEW_PROJECT, "New", BS_PUSHBUTTON | WS_TABSTOP, 650, 121, 42, 14},
    {"BUTTON", IDC_OPEN_PROJECT, "Open", BS_PUSHBUTTON | WS_TABSTOP, 693, 121, 42, 14},
    {"BUTTON", IDC_LOAD_PLUGIN, "Load", BS_PUSHBUTTON | WS_TABSTOP, 736, 121, 42, 14},
    {"BUTTON", IDC_EDIT_PROJECT, "Edit", BS_PUSHBUTTON | WS_TABSTOP, 779, 121, 42, 14},
    {"BUTTON", IDC_IMPORT, "Import", BS_PUSHBUTTON | WS_TABSTOP, 650, 137, 42, 14},
    {"BUTTON", IDC_REBUILD, "Rebuild", BS_PUSHBUTTON | WS_TABSTOP, 693, 137, 42, 14},
    {"BUTTON", IDC_DEBUG, "Debug", BS_PUSHBUTTON | WS_TABSTOP, 736, 137, 42, 14},
    {"BUTTON", IDC_TO_CPP, "-> C++", BS_PUSHBUTTON | WS_TABSTOP, 779, 137, 42, 14},
    {"BUTTON", IDC_MAKE_AU, "Make AU", BS_PUSHBUTTON | WS_TABSTOP, 650, 153, 42, 14},
    {"BUTTON", IDC_MAKE_VST, "Make VST", BS_PUSHBUTTON | WS_TABSTOP, 693, 153, 42, 14},
    {"BUTTON", IDC_SHOW_GUI, "Show GUI", BS_PUSHBUTTON | WS_TABSTOP, 736, 153, 42, 14, 0, true},
    {"BUTTON", IDC_STATIC, "Control Meters", BS_GROUPBOX, 646, 175, 180, 92},
    {"STATIC", velkari::rack::kMeterPlaceholderIds[0], "", SS_BLACKFRAME, 656, 187, 8, 60, 0, true},
    {"STATIC", velkari::rack::kMeterLabelIds[0], "1", SS_CENTER, 652, 250, 16, 8},
    {"STATIC", velkari::rack::kMeterPlaceholderIds[1], "", SS_BLACKFRAME, 673, 187, 8, 60, 0, true},
    {"STATIC", velkari::rack::kMeterLabelIds[1], "2", SS_CENTER, 669, 250, 16, 8},
    {"STATIC", velkari::rack::kMeterPlaceholderIds[2], "", SS_BLACKFRAME, 690, 187, 8, 60, 0, true},
    {"STATIC", velkari::rack::kMeterLabelIds[2], "3", SS_CENTER, 686, 250, 16, 8},
    {"STATIC", velkari::rack::kMeterPlaceholderIds[3], "", SS_BLACKFRAME, 707, 187, 8, 60, 0, true},
    {"STATIC", velkari::rack::kMeterLabelIds[3], "4", SS_CENTER, 703, 250, 16, 8},
    {"STATIC", velkari::rack::kMeterPlaceholderIds[4], "", SS_BLACKFRAME, 724, 187, 8, 60, 0, true},
    {"STATIC", velkari::rack::kMeterLabelIds[4], "5", SS_CENTER, 720, 250, 16, 8},
    {"STATIC", velkari::rack::kMeterPlaceholderIds[5], "", SS_BLACKFRAME, 741, 187, 8, 60, 0, true},
    {"STATIC", velkari::rack::kMeterLabelIds[5], "6", SS_CENTER, 737, 250, 16, 8},
    {"STATIC", velkari::rack::kMeterPlaceholderIds[6], "", SS_BLACKFRAME, 758, 187, 8, 60, 0, true},
    {"STATIC", velkari::rack::kMeterLabelIds[6], "7", SS_CENTER, 754, 250, 16, 8},
    {"STATIC", velkari::rack::kMeterPlaceholderIds[7], "", SS_BLACKFRAME, 775, 187, 8, 60, 0, true},
    {"STATIC", velkari::rack::kMeterLabelIds[7], "8", SS_CENTER, 771, 250, 16, 8},
    {"STATIC", velkari::rack::kMeterPlaceholderIds[8], "", SS_BLACKFRAME, 792, 187, 8, 60, 0, true},
    {"STATIC", velkari::rack::kMeterLabelIds[8], "9", SS_CENTER, 788, 250, 16, 8},
    {"STATIC", velkari::rack::kMeterPlaceholderIds[9], "", SS_BLACKFRAME, 809, 187, 8, 60, 0, true},
    {"STATIC", velkari::rack::kMeterLabelIds[9], "10", SS_CENTER, 805, 250, 16, 8},
    {"BUTTON", IDC_STATIC, "Switches", BS_GROUPBOX, 646, 270, 180, 36},
    {"BUTTON", velkari::rack::kSwitchFrameIds[0], "", BS_GROUPBOX, 650, 279, 43, 23, 0, true},
    {"BUTTON", velkari::rack::kSwitchButtonIds[0], "SW 1", BS_PUSHBUTTON | WS_TABSTOP, 652, 284, 39, 14},
    {"BUTTON", velkari::rack::kSwitchFrameIds[1], "", BS_GROUPBOX, 693, 279, 43, 23, 0, true},
    {"BUTTON", velkari::rack::kSwitchButtonIds[1], "SW 2", BS_PUSHBUTTON | WS_TABSTOP, 695, 284, 39, 14},
    {"BUTTON", velkari::rack::kSwitchFrameIds[2], "", BS_GROUPBOX, 736, 279, 43, 23, 0, true},
    {"BUTTON", velkari::rack::kSwitchButtonIds[2], "SW 3", BS_PUSHBUTTON | WS_TABSTOP, 738, 284, 39, 14},
    {"BUTTON", velkari::rack::kSwitchFrameIds[3], "", BS_GROUPBOX, 779, 279, 43, 23, 0, true},
    {"BUTTON", velkari::rack::kSwitchButtonIds[3], "SW 4", BS_PUSHBUTTON | WS_TABSTOP, 781, 284, 39, 14},
    {"BUTTON", IDC_STATIC, "Assignable Buttons", BS_GROUPBOX, 646, 309, 180, 36},
    {"BUTTON", IDC_ASSIGN_FRAME, "", BS_GROUPBOX, 650, 318, 131, 23, 0, true},
    {"BUTTON", IDC_ASSIGN_B1, "B1", BS_PUSHBUTTON | WS_TABSTOP, 652, 323, 39, 14},
    {"BUTTON", IDC_ASSIGN_B2, "B2", BS_PUSHBUTTON | WS_TABSTOP, 695, 323, 39, 14},
    {"BUTTON", IDC_ASSIGN_B3, "B3", BS_PUSHBUTTON | WS_TABSTOP, 738, 323, 39, 14},
    {"BUTTON", IDC_STATIC, "Combo Boxes", BS_GROUPBOX, 646, 348, 180, 51},
    {"STATIC", velkari::rack::kComboCaptionIds[0], "CMBO1", SS_LEFT, 651, 361, 28, 8},
    {"COMBOBOX", velkari::rack::kComboBoxIds[0], "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 680, 359, 56, 60},
    {"STATIC", velkari::rack::kComboCaptionIds[1], "CMBO2", SS_LEFT, 739, 361, 28, 8},
    {"COMBOBOX", velkari::rack::kComboBoxIds[1], "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 768, 359, 56, 60},
    {"STATIC", velkari::rack::kComboCaptionIds[2], "CMBO3", SS_LEFT, 651, 379, 28, 8},
    {"COMBOBOX", velkari::rack::kComboBoxIds[2], "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 680, 377, 56, 60},
    {"STATIC", velkari::rack::kComboCaptionIds[3], "CMBO4", SS_LEFT, 739, 379, 28, 8},
    {"COMBOBOX", velkari::rack::kComboBoxIds[3], "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 768, 377, 56, 60},
    {"BUTTON", IDC_STATIC, "Analysis", BS_GROUPBOX, 832, 3, 180, 146},
    {"STATIC", IDC_GRAPH_PLACEHOLDER, "", SS_BLACKFRAME, 838, 14, 168, 88},
    {"STATIC", IDC_JOYSTICK_PLACEHOLDER, "", SS_BLACKFRAME, 846, 22, 84, 72, 0, true},
    {"STATIC", IDC_JOYSTICK_CORNER_A, "A", SS_CENTER, 838, 54, 7, 8, 0, true},
    {"STATIC", IDC_JOYSTICK_CORNER_B, "B", SS_CENTER, 885, 13, 7, 8, 0, true},
    {"STATIC", IDC_JOYSTICK_CORNER_C, "C", SS_CENTER, 931, 54, 7, 8, 0, true},
    {"STATIC", IDC_JOYSTICK_CORNER_D, "D", SS_CENTER, 885, 95, 7, 8, 0, true},
    {"STATIC", IDC_JOYSTICK_LIST_A_LETTER, "A", SS_CENTER, 939, 18, 7, 8, 0, true},
    {"COMBOBOX", velkari::rack::kJoystickListComboIds[0], "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 947, 16, 59, 60, 0, true},
    {"STATIC", velkari::rack::kJoystickDropListIds[0], "", SS_BLACKFRAME, 947, 14, 59, 20, 0, true},
    {"STATIC", IDC_JOYSTICK_LIST_B_LETTER, "B", SS_CENTER, 939, 40, 7, 8, 0, true},
    {"COMBOBOX", velkari::rack::kJoystickListComboIds[1], "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 947, 38, 59, 60, 0, true},
    {"STATIC", velkari::rack::kJoystickDropListIds[1], "", SS_BLACKFRAME, 947, 36, 59, 20, 0, true},
    {"STATIC", IDC_JOYSTICK_LIST_C_LETTER, "C", SS_CENTER, 939, 62, 7, 8, 0, true},
    {"COMBOBOX", velkari::rack::kJoystickListComboIds[2], "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 947, 60, 59, 60, 0, true},
    {"STATIC", velkari::rack::kJoystickDropListIds[2], "", SS_BLACKFRAME, 947, 58, 59, 20, 0, true},
    {"STATIC", IDC_JOYSTICK_LIST_D_LETTER, "D", SS_CENTER, 939, 84, 7, 8, 0, true},
    {"COMBOBOX", velkari::rack::kJoystickListComboIds[3], "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 947, 82, 59, 60, 0, true},
    {"STATIC", velkari::rack::kJoystickDropListIds[3], "", SS_BLACKFRAME, 947, 80, 59, 20, 0, true},
    // One line of the panel's height-14 type, descenders included, between
    // the graph and the pane buttons.
    {"STATIC", IDC_VECTOR_JOYSTICK_LABEL, "Vector Joystick", SS_CENTER, 838, 102, 96, 10, 0, true},
    {"STATIC", IDC_JOYSTICK_MIX, "", SS_LEFT, 938, 102, 68, 10, 0, true},
    {"BUTTON", IDC_GRAPH_SCOPE, "Scope", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 838, 114, 40, 14},
    {"BUTTON", IDC_GRAPH_LOG, "Log (f)", BS_AUTORADIOBUTTON | WS_TABSTOP, 880, 114, 40, 14},
    {"BUTTON", IDC_GRAPH_LIN, "Lin (f)", BS_AUTORADIOBUTTON | WS_TABSTOP, 922, 114, 40, 14},
    {"BUTTON", IDC_GRAPH_JOYSTICK, "Joystick", BS_AUTORADIOBUTTON | WS_TABSTOP, 964, 114, 44, 14},
    {"STATIC", IDC_SAMPLE_RATE_LABEL, "Sample Rate", SS_LEFT, 838, 134, 100, 8},
    {"LISTBOX", IDC_STATUS_LINES, "", LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, 838, 134, 100, 8, 0, true},
    {"BUTTON", IDC_JS_PROGRAM, "JS Program", BS_PUSHBUTTON | WS_TABSTOP, 952, 131, 54, 14},
    {"BUTTON", IDC_STATIC, "", BS_GROUPBOX, 832, 152, 180, 92},
    {"STATIC", IDC_TRACK_PAD_LABEL, "Track Pad", SS_LEFT | SS_NOTIFY, 838, 160, 60, 8},
    {"STATIC", IDC_TRACK_PAD_PLACEHOLDER, "", SS_BLACKFRAME, 838, 170, 80, 70},
    {"STATIC", IDC_STATIC, "X axis", SS_LEFT, 924, 172, 60, 8},
    {"COMBOBOX", IDC_TRACK_PAD_X, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 924, 181, 82, 60},
    {"STATIC", IDC_STATIC, "Y axis", SS_LEFT, 924, 200, 60, 8},
    {"COMBOBOX", IDC_TRACK_PAD_Y, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 924, 209, 82, 60},
    {"BUTTON", IDC_STATIC, "Input / Output", BS_GROUPBOX, 832, 247, 180, 152},
    // The three headings take two lines of the panel's height-14 type.
    {"STATIC", IDC_INPUT_LABEL, "Input/Send (dB)", SS_CENTER, 834, 255, 64, 22},
    {"STATIC", IDC_OUTPUT_LABEL, "Output/Return (dB)", SS_CENTER, 900, 255, 64, 22},
    {"msctls_trackbar32", IDC_INPUT_GAIN, "", TBS_VERT | TBS_NOTICKS | WS_TABSTOP, 864, 280, 14, 96},
    {"STATIC", IDC_INPUT_METER_L, "", SS_BLACKFRAME, 880, 280, 8, 96, 0, true},
    {"STATIC", IDC_INPUT_METER_R, "", SS_BLACKFRAME, 890, 280, 8, 96, 0, true},
    {"msctls_trackbar32", IDC_OUTPUT_GAIN, "", TBS_VERT | TBS_NOTICKS | WS_TABSTOP, 930, 280, 14, 96},
    {"STATIC", IDC_OUTPUT_METER_L, "", SS_BLACKFRAME, 946, 280, 8, 96, 0, true},
    {"STATIC", IDC_OUTPUT_METER_R, "", SS_BLACKFRAME, 956, 280, 8, 96, 0, true},
    {"STATIC", 1441, "L", SS_CENTER, 880, 379, 8, 8},
    {"STATIC", 1442, "R", SS_CENTER, 890, 379, 8, 8},
    {"STATIC", 1443, "L", SS_CENTER, 946, 379, 8, 8},
    {"STATIC", 1444, "R", SS_CENTER, 956, 379, 8, 8},
    {"STATIC", IDC_FX_ROUTING_LABEL, "FX Routing", SS_CENTER, 967, 255, 42, 22},
    {"BUTTON", IDC_ROUTE_INSERT, "Insert", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 967, 280, 42, 13},
    {"BUTTON", IDC_ROUTE_AUX, "Aux FX", BS_AUTORADIOBUTTON, 967, 294, 42, 13},
    {"BUTTON", IDC_ROUTE_2_2, "2 -> 2", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 967, 311, 42, 13},
    {"BUTTON", IDC_ROUTE_1_1, "1 -> 1", BS_AUTORADIOBUTTON, 967, 325, 42, 13},
    {"BUTTON", IDC_ROUTE_1_2, "1 -> 2", BS_AUTORADIOBUTTON, 967, 339, 42, 13},
    {"BUTTON", IDC_UNITY, "Unity", BS_PUSHBUTTON | WS_TABSTOP, 967, 356, 40, 12, 0, true},
};

// The bank buttons' captions: "RB" with the bank and the button number.
inline constexpr const char* kDesignerBankButtonCaptions[4][8] = {
    {"RB11", "RB12", "RB13", "RB14", "RB15", "RB16", "RB17", "RB18"},
    {"RB21", "RB22", "RB23", "RB24", "RB25", "RB26", "RB27", "RB28"},
    {"RB31", "RB32", "RB33", "RB34", "RB35", "RB36", "RB37", "RB38"},
    {"RB41", "RB42", "RB43", "RB44", "RB45", "RB46", "RB47", "RB48"}};

// The whole form: the rack (slots row by row, then the bank column), then the panel.
inline std::vector<DialogItemTemplate> makeDesignerViewItems()
{
    using G = DesignerRackGrid;
    std::vector<DialogItemTemplate> items;
    for (int slot = 0; slot < velkari::rack::kSlotCount; ++slot) {
        const velkari::rack::SlotIds& ids = velkari::rack::kSlotIds[slot];
        const int x = G::kLeft + G::kColumnStep * (slot % velkari::rack::kSlotColumns);
        const int y = G::kTop + G::kRowStep * (slot / velkari::rack::kSlotColumns);
        const bool plural = slot == 1 || slot == 10 || slot == 20 || slot == 30;
        items.push_back({"STATIC", ids.label, "", SS_WHITEFRAME, x, y, G::kSlotWidth, G::kSlotHeight});
        // The name is as tall as one line of the skin's labels (height 14),
        // so its descenders are not cut; the value box starts right below.
        items.push_back({"STATIC", ids.name, "Control", SS_CENTER, x + 1, y + 2, 55, 10});
        items.push_back({"EDIT", ids.edit, "", ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, x + 4, y + 13, 50, 12});
        items.push_back({"STATIC", ids.units, plural ? "Units" : "Unit", SS_LEFT, x + 37, y + 14, 18, 8, 0, true});
        items.push_back({"msctls_trackbar32", ids.slider, "", TBS_VERT | TBS_BOTH | TBS_NOTICKS | WS_TABSTOP, x + 17, y + 30, 21, 56});
        items.push_back({"BUTTON", ids.frame, "", BS_GROUPBOX, x + 1, y, 55, G::kSlotHeight, 0, true});
    }
    items.push_back({"STATIC", velkari::rack::kBankColumnFrameId, "", SS_WHITEFRAME, G::kBankLeft - 1, G::kTop,
                     G::kBankWidth + 2, G::kRowStep * 3 + G::kSlotHeight, 0, true});
    for (int bank = 0; bank < velkari::rack::kBankCount; ++bank) {
        const velkari::rack::BankIds& ids = velkari::rack::kBankIds[bank];
        const int y = G::kTop + G::kRowStep * bank;
        items.push_back({"BUTTON", ids.frame, "", BS_GROUPBOX, G::kBankLeft, y, G::kBankWidth, G::kSlotHeight, 0, true});
        items.push_back({"STATIC", ids.label, "Button Bank", SS_CENTER, G::kBankLeft + 1, y + 2, G::kBankWidth - 2, 8});
        for (int button = 0; button < velkari::rack::kButtonsPerBank; ++button) {
            const DWORD style = BS_AUTORADIOBUTTON | WS_TABSTOP | (button == 0 ? WS_GROUP : 0u);
            items.push_back({"BUTTON", ids.buttons[button], kDesignerBankButtonCaptions[bank][button], style,
                             G::kBankLeft + 3, y + G::kBankButtonTop + G::kBankButtonStep * button, G::kBankWidth - 6,
                             G::kBankButtonHeight});
        }
    }
    items.insert(items.end(), std::begin(kDesignerPanelItems), std::end(kDesignerPanelItems));
    // The dB marks left of each gain slider, level with the thumb's centre
    // for their gain: the thumb's travel runs from 4 units below the
    // slider's top to 4 units above its bottom.
    for (int k = 0; k < 7; ++k) {
        using S = DesignerGainScale;
        const int centre = S::kTop + 4 + (S::kTravel * k + 3) / 6;
        items.push_back({"STATIC", kInputGainScaleIds[k], kGainScaleTexts[k], SS_RIGHT, S::kInputLeft, centre - 4,
                         S::kWidth, 8});
        items.push_back({"STATIC", kOutputGainScaleIds[k], kGainScaleTexts[k], SS_RIGHT, S::kOutputLeft, centre - 4,
                         S::kWidth, 8});
    }
    return items;
}

inline const std::vector<DialogItemTemplate> kDesignerViewItems = makeDesignerViewItems();

inline const DialogTemplate kDesignerViewDialog = {
    IDD_DESIGNER_VIEW, "", 0, 0, 1016, 402,
    DS_SETFONT | WS_CHILD, "MS Shell Dlg", 7,
    kDesignerViewItems.data(), kDesignerViewItems.size()};

inline const DialogTemplateRegistrar kDesignerViewDialogRegistrar{kDesignerViewDialog};
