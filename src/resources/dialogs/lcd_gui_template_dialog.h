// Dialog 293: the fixed-layout template GUI. An LCD with its alpha wheel and
// the vector joystick down the left, forty knob groups in four rows of ten
// beside them, and under the knobs the four radio banks, the four switches,
// the three assignable buttons and the ten LED meters. The frames, the 64
// text labels, the bank buttons and the link buttons start hidden: the
// template GUI shows and places what the project uses.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <vector>

#define IDD_LCD_GUI_TEMPLATE 293

namespace velkari::resources::lcdgui {

// The item ids the template GUI registers.
inline constexpr int kWheelFrame = 1559, kWheel = 1550;
inline constexpr int kLcdStatic = 1560, kLcdKnob = 1553, kLcdDisplay = 1551, kLcdFrame = 1563;
inline constexpr int kRadioLabels[4] = {1433, 1439, 1440, 1441};
inline constexpr int kRadioButtons[4][8] = {{1071, 1074, 1075, 1076, 1100, 1101, 1102, 1103},
                                            {1072, 1077, 1078, 1079, 1104, 1105, 1106, 1107},
                                            {1073, 1080, 1081, 1082, 1108, 1109, 1110, 1111},
                                            {1083, 1084, 1085, 1086, 1112, 1113, 1114, 1115}};
inline constexpr int kRadioFrames[4] = {1738, 1739, 1741, 1740};
inline constexpr int kSwitchButtons[4] = {1807, 1808, 1809, 1810};
inline constexpr int kSwitchFrames[4] = {1319, 1320, 1322, 1323};
inline constexpr int kAssignButtons[3] = {1364, 1148, 1365};
inline constexpr int kAssignFrame = 1727;
inline constexpr int kMeterLabels[10] = {1425, 1426, 1427, 1428, 1429, 1430, 1431, 1432, 1435, 1436};
inline constexpr int kMeterPlaces[10] = {1375, 1359, 1367, 1368, 1369, 1370, 1371, 1372, 1373, 1374};
inline constexpr int kFirstMeterFrame = 1728;
inline constexpr int kBankButtons[6] = {1455, 1454, 1452, 1453, 1457, 1456};
inline constexpr int kButtonBanksCaption = 1434, kKnobBanksCaption = 1437;
inline constexpr int kLinkBanks = 1516, kMidiCtrl = 1518;
inline constexpr int kJoystickPlace = 1362;
inline constexpr int kAxisDropPlaces[4] = {1382, 1385, 1388, 1438};
inline constexpr int kCornerLabels[4] = {1466, 1467, 1464, 1465};
inline constexpr int kAxisLabels[4] = {1468, 1469, 1470, 1494};
inline constexpr int kMixText = 1498, kProgramButton = 1366, kJoystickFrame = 1726;

// Text label k (0 to 63): 1783 to 1806, 1815 to 1822, 1831 to 1862.
constexpr int textLabelId(int k) { return k < 24 ? 1783 + k : k < 32 ? 1815 + (k - 24) : 1831 + (k - 32); }

// The items of knob group i (0 to 39).
struct KnobGroupIds {
    int frame, knob, edit, name, slider;
};
constexpr KnobGroupIds knobGroupIds(int i)
{
    const int slider = i < 10 ? 1742 + i : 1743 + i;
    if (i == 0)
        return {1577, 1566, 1575, 1576, slider};
    if (i <= 8)
        return {1577 + 3 * i, 1566 + i, 1576 + 3 * i, 1575 + 3 * i, slider};
    const int k = 4 * (i - 9);
    return {1605 + k, 1602 + k, 1604 + k, 1603 + k, slider};
}

// Layout in dialog units.
inline constexpr int kKnobColumns = 10, kKnobRows = 4;
inline constexpr int kKnobLeft = 156, kKnobTop = 6, kKnobPitchX = 46, kKnobPitchY = 60;

inline std::vector<DialogItemTemplate> buildItems()
{
    std::vector<DialogItemTemplate> v;
    v.reserve(378);
    constexpr DWORD frame = SS_ETCHEDFRAME | WS_GROUP;
    constexpr DWORD label = SS_CENTER | WS_GROUP;
    constexpr DWORD push = BS_PUSHBUTTON | WS_GROUP;
    auto add = [&](const char* cls, int id, const char* text, DWORD style, int x, int y, int cx, int cy,
                   bool hidden = false) { v.push_back({cls, id, text, style, x, y, cx, cy, 0, hidden}); };

    // Frames first, so that every control lies above them.
    add("STATIC", kLcdFrame, "", frame, 6, 6, 144, 78, true);
    add("STATIC", kWheelFrame, "", frame, 6, 88, 48, 44, true);
    add("STATIC", kJoystickFrame, "", frame, 6, 138, 144, 230, true);
    for (int i = 0; i < kKnobColumns * kKnobRows; ++i) {
        const int x = kKnobLeft + (i % kKnobColumns) * kKnobPitchX;
        const int y = kKnobTop + (i / kKnobColumns) * kKnobPitchY;
        add("STATIC", knobGroupIds(i).frame, "", frame, x, y, 44, 56, true);
    }
    for (int b = 0; b < 4; ++b)
        add("STATIC", kRadioFrames[b], "", frame, 156 + b * 52, 250, 50, 118, true);
    for (int s = 0; s < 4; ++s)
        add("STATIC", kSwitchFrames[s], "", BS_GROUPBOX | WS_GROUP, 366 + (s % 2) * 44, 250 + (s / 2) * 28, 42, 26,
            true);
    add("STATIC", kAssignFrame, "", frame, 456, 250, 52, 60, true);
    for (int m = 0; m < 10; ++m)
        add("STATIC", kFirstMeterFrame + m, "", frame, 512 + (m % 5) * 20, 250 + (m / 5) * 60, 18, 58, true);

    // LCD and alpha wheel.
    add("STATIC", kLcdStatic, "", SS_LEFT | WS_GROUP, 12, 10, 8, 8, true);
    add("STATIC", kLcdDisplay, "", SS_LEFT | WS_GROUP, 12, 14, 98, 40);
    add("msctls_trackbar32", kLcdKnob, "", WS_GROUP, 114, 18, 31, 29);
    add("msctls_trackbar32", kWheel, "", WS_GROUP, 10, 92, 40, 36);

    // Knob groups: name, value box, knob, and the slider that can stand in
    // for the knob.
    for (int i = 0; i < kKnobColumns * kKnobRows; ++i) {
        const KnobGroupIds ids = knobGroupIds(i);
        const int x = kKnobLeft + (i % kKnobColumns) * kKnobPitchX;
        const int y = kKnobTop + (i / kKnobColumns) * kKnobPitchY;
        add("STATIC", ids.name, "Cutoff", label, x + 2, y + 2, 40, 8);
        add("EDIT", ids.edit, "", ES_CENTER | ES_AUTOHSCROLL | WS_GROUP, x + 5, y + 12, 34, 11);
        add("msctls_trackbar32", ids.knob, "", WS_GROUP, x + 11, y + 27, 23, 21);
        add("msctls_trackbar32", ids.slider, "", TBS_VERT | WS_GROUP, x + 15, y + 26, 14, 14, true);
    }

    // Radio banks and switches.
    static const char* const radioCaptions[8] = {"Radio11", "Radio12", "Radio13", "Radio14",
                                                 "Radio15", "Radio16", "Radio17", "Radio18"};
    for (int b = 0; b < 4; ++b) {
        add("STATIC", kRadioLabels[b], "Button 1", label, 158 + b * 52, 253, 46, 8);
        for (int j = 0; j < 8; ++j)
            add("BUTTON", kRadioButtons[b][j], radioCaptions[j],
                BS_AUTORADIOBUTTON | (j == 0 ? WS_GROUP : 0u), 160 + b * 52, 263 + j * 13, 42, 12);
    }
    for (int s = 0; s < 4; ++s) {
        static const char* const captions[4] = {"SW 1", "SW 2", "SW 3", "SW 4"};
        add("BUTTON", kSwitchButtons[s], captions[s], push, 370 + (s % 2) * 44, 256 + (s / 2) * 28, 34, 14);
    }

    // Assignable buttons.
    add("BUTTON", kAssignButtons[0], "B1", push, 462, 256, 40, 14);
    add("BUTTON", kAssignButtons[1], "B2", push, 462, 274, 40, 14);
    add("BUTTON", kAssignButtons[2], "B3", push, 462, 292, 40, 14);

    // Meters: the place of the LED bar and its label under it.
    for (int m = 0; m < 10; ++m) {
        const int x = 512 + (m % 5) * 20;
        const int y = 250 + (m / 5) * 60;
        add("STATIC", kMeterPlaces[m], "", SS_LEFT | WS_GROUP, x + 5, y + 4, 8, 42);
        add("STATIC", kMeterLabels[m], "kHz", label, x + 1, y + 48, 16, 8);
    }

    // The 64 text labels, placed by the project's words when used.
    for (int k = 0; k < 64; ++k)
        add("STATIC", textLabelId(k), "", SS_LEFT | WS_GROUP, 0, 0, 40, 8, true);

    // The bank buttons, their captions and the link buttons (never shown).
    static const char* const bankCaptions[6] = {"Up", "Down", "<", ">", "<<", ">>"};
    for (int i = 0; i < 6; ++i)
        add("BUTTON", kBankButtons[i], bankCaptions[i], push, 600, 250 + i * 14, 14, 12, true);
    add("STATIC", kButtonBanksCaption, "Button Banks", label, 560, 360, 50, 8, true);
    add("STATIC", kKnobBanksCaption, "Knob Banks", label, 560, 350, 50, 8, true);
    add("BUTTON", kLinkBanks, "Link Banks", push, 560, 330, 40, 14, true);
    add("BUTTON", kMidiCtrl, "MIDI CTRL", push, 560, 314, 40, 14, true);

    // Vector joystick: the diamond's place, the corner captions round it,
    // the axis captions beside the places of the four drop buttons, the mix
    // text and the program button.
    // The joystick is a square as high as its place (88 units high, about
    // 95 units wide): "C" stands right of that square's corner.
    add("STATIC", kJoystickPlace, "", SS_LEFT | WS_GROUP, 34, 154, 88, 88);
    static const char* const letters[4] = {"A", "B", "C", "D"};
    const int cornerX[4] = {24, 75, 132, 75};
    const int cornerY[4] = {194, 144, 194, 244};
    for (int k = 0; k < 4; ++k)
        add("STATIC", kCornerLabels[k], letters[k], label, cornerX[k], cornerY[k], 8, 8);
    for (int k = 0; k < 4; ++k) {
        add("STATIC", kAxisLabels[k], letters[k], label, 12, 260 + k * 16, 8, 10);
        add("STATIC", kAxisDropPlaces[k], "", SS_LEFT | WS_GROUP, 24, 259 + k * 16, 120, 12, true);
    }
    add("STATIC", kMixText, "", SS_LEFT | WS_GROUP, 12, 326, 134, 10);
    add("BUTTON", kProgramButton, "JS Program", push, 96, 344, 48, 16);
    return v;
}

inline const std::vector<DialogItemTemplate>& lcdGuiTemplateItems()
{
    static const std::vector<DialogItemTemplate> items = buildItems();
    return items;
}

inline const DialogTemplate kLcdGuiTemplateDialog = {
    IDD_LCD_GUI_TEMPLATE, "", 0, 0, 618, 374, DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "MS Shell Dlg", 8, lcdGuiTemplateItems().data(), lcdGuiTemplateItems().size()};
inline const DialogTemplateRegistrar kLcdGuiTemplateDialogRegistrar{kLcdGuiTemplateDialog};

}  // namespace velkari::resources::lcdgui
