// The rack's identifier tables: which items of form 171 belong to a slider
// slot, a radio bank, a switch or a meter, and back from an item to its slot
// or control. A plug-in control picks its rack item by its control id:
//
//   0-39   slider slot 0-39          41-44  radio bank 1-4
//   45-48  switch SW 1-4             50-59  control meter 1-10
//   60-63  joystick list A-D         70-73  combo box CMBO1-CMBO4
//
// Ids 40 and 49 select nothing. Every look-up answers 0 (or -1 for an index)
// for an argument outside its range, so values coming from a plug-in can be
// passed straight in.
#pragma once

#include "platform/types.h"

namespace velkari::rack {

inline constexpr int kSlotCount = 40;
inline constexpr int kSlotColumns = 10;
inline constexpr int kBankCount = 4;
inline constexpr int kButtonsPerBank = 8;
inline constexpr int kSwitchCount = 4;
inline constexpr int kRadioSwitchButtonCount = kBankCount * kButtonsPerBank + kSwitchCount;  // 36
inline constexpr int kMeterCount = 10;

// Control id ranges.
inline constexpr UINT kFirstBankControl = 41;
inline constexpr UINT kLastBankControl = 44;
inline constexpr UINT kFirstSwitchControl = 45;
inline constexpr UINT kLastSwitchControl = 48;
inline constexpr UINT kFirstMeterControl = 50;
inline constexpr UINT kLastMeterControl = 59;
inline constexpr UINT kFirstJoystickListControl = 60;
inline constexpr UINT kFirstComboControl = 70;

// The six items of one slider slot.
struct SlotIds {
    int slider;
    int edit;
    int units;
    int name;
    int frame;
    int label;
};

// Slot 0 to 39 (row slot / 10, column slot % 10). The ids follow no order of
// their own; the value edits of slots 24 and 25 have five-digit ids.
inline constexpr SlotIds kSlotIds[kSlotCount] = {
    {1003, 1002, 1005, 1004, 1006, 1395},  {1028, 1031, 1030, 1029, 1032, 1396},
    {1018, 1021, 1020, 1019, 1022, 1397},  {1013, 1016, 1015, 1014, 1017, 1398},
    {1008, 1011, 1010, 1009, 1012, 1399},  {1061, 1036, 1035, 1034, 1037, 1400},
    {1045, 1044, 1058, 1043, 1059, 1401},  {1024, 1023, 1026, 1025, 1027, 1402},
    {1049, 1038, 1040, 1050, 1041, 1403},  {1084, 1048, 1082, 1039, 1083, 1404},
    {1131, 1130, 1133, 1007, 1134, 1405},  {1147, 1125, 1149, 1148, 1150, 1406},
    {1143, 1126, 1145, 1144, 1146, 1407},  {1139, 1127, 1141, 1190, 1142, 1408},
    {1135, 1128, 1137, 1033, 1138, 1409},  {1159, 1129, 1152, 1042, 1153, 1410},
    {1155, 1154, 1157, 1046, 1158, 1411},  {1162, 1160, 1164, 1047, 1165, 1412},
    {1170, 1161, 1167, 1051, 1168, 1413},  {1174, 1169, 1172, 1052, 1173, 1414},
    {1181, 1180, 1183, 1053, 1184, 1415},  {1197, 1175, 1199, 1198, 1200, 1416},
    {1193, 1176, 1195, 1156, 1196, 1417},  {1189, 1177, 1191, 1194, 1192, 1418},
    {1185, 11178, 1187, 1054, 1188, 1419}, {1209, 11179, 1202, 1055, 1203, 1420},
    {1205, 1204, 1207, 1056, 1208, 1421},  {1212, 1210, 1214, 1057, 1215, 1422},
    {1220, 1211, 1217, 1060, 1218, 1423},  {1224, 1219, 1222, 1062, 1223, 1424},
    {1235, 1225, 1236, 1063, 1237, 1433},  {1247, 1226, 1248, 1201, 1249, 1480},
    {1244, 1227, 1245, 1163, 1246, 1481},  {1241, 1228, 1242, 1206, 1243, 1482},
    {1238, 1229, 1239, 1064, 1240, 1483},  {1255, 1230, 1250, 1065, 1251, 1484},
    {1252, 1231, 1253, 1066, 1254, 1485},  {1256, 1232, 1257, 1067, 1258, 1486},
    {1261, 1233, 1259, 1068, 1260, 1489},  {1264, 1234, 1262, 1069, 1263, 1491},
};

// The radio banks 1-4 (control ids 41-44): label, frame and eight buttons.
struct BankIds {
    int label;
    int frame;
    int buttons[kButtonsPerBank];
};
inline constexpr BankIds kBankIds[kBankCount] = {
    {1070, 1072, {1071, 1074, 1075, 1076, 1100, 1101, 1102, 1103}},
    {1073, 1081, {1077, 1078, 1079, 1080, 1109, 1110, 1111, 1112}},
    {1085, 1089, {2085, 1086, 1087, 1088, 1113, 1114, 1115, 1116}},
    {1090, 1099, {1095, 1096, 1097, 1098, 1117, 1118, 1119, 1120}},
};

// The switches SW 1-4 (control ids 45-48) and the group boxes around them.
inline constexpr int kSwitchButtonIds[kSwitchCount] = {1794, 1795, 1796, 1797};
inline constexpr int kSwitchFrameIds[kSwitchCount] = {1319, 1320, 1322, 1323};

// The white frame around the bank column.
inline constexpr int kBankColumnFrameId = 1492;

// Control meters 1-10 (control ids 50-59): the placeholder each meter is laid
// on and its number label.
inline constexpr int kMeterPlaceholderIds[kMeterCount] = {1380, 1434, 1437, 1438, 1439, 1375, 1376, 1377, 1378, 1379};
inline constexpr int kMeterLabelIds[kMeterCount] = {1425, 1426, 1427, 1428, 1429, 1430, 1431, 1432, 1435, 1436};

// Joystick lists A-D (control ids 60-63): combo box and drop-list placeholder.
inline constexpr int kJoystickListComboIds[4] = {1527, 1526, 1521, 1523};
inline constexpr int kJoystickDropListIds[4] = {1382, 1390, 1391, 1479};
// Combo boxes CMBO1-CMBO4 (control ids 70-73) and their captions.
inline constexpr int kComboBoxIds[4] = {1525, 1528, 1529, 1530};
inline constexpr int kComboCaptionIds[4] = {1475, 1476, 1477, 1478};

// The hidden group boxes around the LCD with its alpha wheel and around the
// assignable buttons B1-B3.
inline constexpr int kLCDFrameId = 1316;
inline constexpr int kAssignableFrameId = 1315;

// Controls that live off the rack: the LCD alpha wheel's (100-1123) and
// the user variables (0x10000 and above).
inline constexpr UINT kFirstLCDControl = 100;
inline constexpr UINT kLastLCDControl = 1123;
inline constexpr UINT kFirstUserVariable = 0x10000;
constexpr bool isOffRackControlId(UINT controlId)
{
    return (controlId >= kFirstLCDControl && controlId <= kLastLCDControl) || controlId >= kFirstUserVariable;
}

// ---- slot -> item ----
// Each gives 0 for a slot outside 0-39. The name, label and frame look-ups
// also take a bank's control id 41-44: a bank's name and label are its label
// static, its frame its group box.
int slotSliderId(UINT slot);
int slotEditId(UINT slot);
int slotUnitsId(UINT slot);
int slotNameId(UINT slotOrBank);
int slotFrameId(UINT slotOrBank);
int slotLabelId(UINT slotOrBank);

// ---- bank, switch, button ----
// The label / frame of bank control id 41-44; 0 for other ids.
int bankLabelId(UINT bankControlId);
int bankFrameId(UINT bankControlId);
// Radio/switch button index 0-35: 0-31 the bank buttons (8 x (bank - 1) +
// button - 1), 32-35 SW 1-4. 0 for other indexes.
int radioSwitchButtonId(UINT buttonIndex);
// The switch button of control id 45-48 (index id - 13); 0 for other ids.
int switchButtonId(UINT switchControlId);
int switchFrameId(UINT switchControlId);

// ---- item -> slot or control ----
// The slot that owns a dialog item (any of its six items); -1 when none.
int slotFromItemId(int itemId);
// The slot whose value edit / slider has this id; -1 when none.
int slotFromEditId(int editId);
int slotFromSliderId(int sliderId);
// The index 0-35 of a bank or switch button; -1 when the id is none of them.
int buttonIndexFromId(int buttonId);
// The control id 41-48 that a bank or switch button drives; -1 when none.
int controlIdFromButtonId(int buttonId);

// ---- meters ----
// The meter index 0-9 of control id 50-59; -1 for any other id.
int meterIndexFromControlId(UINT controlId);
int meterPlaceholderId(UINT controlId);
int meterLabelId(UINT controlId);

// ---- lists and combos ----
int joystickListComboId(UINT controlId);  // 60-63
int comboBoxId(UINT controlId);           // 70-73

}  // namespace velkari::rack
