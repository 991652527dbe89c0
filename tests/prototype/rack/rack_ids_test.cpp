// The rack's id tables both ways, and form 171's layout: every rack item at
// its place, ids unique, nothing visible overlapping or outside the form.
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace velkari::test {
namespace {

using namespace velkari::rack;

const DialogItemTemplate* findItem(int id)
{
    for (const DialogItemTemplate& item : kDesignerViewItems)
        if (item.id == id)
            return &item;
    return nullptr;
}

TEST(RackIds, SlotTableBothWays)
{
    struct Case { UINT slot; int slider, edit, units, name, frame, label; };
    const Case cases[] = {{0, 1003, 1002, 1005, 1004, 1006, 1395},   {1, 1028, 1031, 1030, 1029, 1032, 1396},
                          {9, 1084, 1048, 1082, 1039, 1083, 1404},   {13, 1139, 1127, 1141, 1190, 1142, 1408},
                          {24, 1185, 11178, 1187, 1054, 1188, 1419}, {25, 1209, 11179, 1202, 1055, 1203, 1420},
                          {30, 1235, 1225, 1236, 1063, 1237, 1433},  {38, 1261, 1233, 1259, 1068, 1260, 1489},
                          {39, 1264, 1234, 1262, 1069, 1263, 1491}};
    for (const Case& c : cases) {
        EXPECT_EQ(slotSliderId(c.slot), c.slider) << c.slot;
        EXPECT_EQ(slotEditId(c.slot), c.edit) << c.slot;
        EXPECT_EQ(slotUnitsId(c.slot), c.units) << c.slot;
        EXPECT_EQ(slotNameId(c.slot), c.name) << c.slot;
        EXPECT_EQ(slotFrameId(c.slot), c.frame) << c.slot;
        EXPECT_EQ(slotLabelId(c.slot), c.label) << c.slot;
        for (int id : {c.slider, c.edit, c.units, c.name, c.frame, c.label})
            EXPECT_EQ(slotFromItemId(id), static_cast<int>(c.slot)) << id;
        EXPECT_EQ(slotFromEditId(c.edit), static_cast<int>(c.slot));
        EXPECT_EQ(slotFromSliderId(c.slider), static_cast<int>(c.slot));
    }
    // Every slot's six ids are distinct from every other slot's.
    std::set<int> all;
    for (UINT s = 0; s < kSlotCount; ++s)
        for (int id : {slotSliderId(s), slotEditId(s), slotUnitsId(s), slotNameId(s), slotFrameId(s), slotLabelId(s)}) {
            EXPECT_TRUE(all.insert(id).second) << id;
            EXPECT_EQ(slotFromItemId(id), static_cast<int>(s));
        }
    // Nothing outside the table: 1178 and 1179 are not the five-digit edits.
    for (int id : {0, -1, 1178, 1179, 1001, 1070, 2085})
        EXPECT_EQ(slotFromItemId(id), -1) << id;
    EXPECT_EQ(slotFromEditId(1003), -1);  // a slider is not an edit
    EXPECT_EQ(slotFromSliderId(1002), -1);
    for (UINT bad : {40u, 100u, 0xFFFFFFFFu}) {
        EXPECT_EQ(slotSliderId(bad), 0);
        EXPECT_EQ(slotEditId(bad), 0);
        EXPECT_EQ(slotNameId(bad), 0);
    }
}

TEST(RackIds, BanksSwitchesAndButtonIndexes)
{
    // Banks: the name and label of a bank are its label static, its frame its group box.
    const int labels[] = {1070, 1073, 1085, 1090};
    const int frames[] = {1072, 1081, 1089, 1099};
    for (UINT id = 41; id <= 44; ++id) {
        EXPECT_EQ(slotNameId(id), labels[id - 41]);
        EXPECT_EQ(slotLabelId(id), labels[id - 41]);
        EXPECT_EQ(slotFrameId(id), frames[id - 41]);
    }
    EXPECT_EQ(slotFrameId(40), 0);
    EXPECT_EQ(slotFrameId(45), 0);

    struct Case { UINT index; int button; int control; };
    const Case cases[] = {{0, 1071, 41},  {7, 1103, 41},  {8, 1077, 42},  {16, 2085, 43}, {17, 1086, 43},
                          {24, 1095, 44}, {31, 1120, 44}, {32, 1794, 45}, {33, 1795, 46}, {35, 1797, 48}};
    for (const Case& c : cases) {
        EXPECT_EQ(radioSwitchButtonId(c.index), c.button) << c.index;
        EXPECT_EQ(buttonIndexFromId(c.button), static_cast<int>(c.index));
        EXPECT_EQ(controlIdFromButtonId(c.button), c.control);
    }
    EXPECT_EQ(radioSwitchButtonId(36), 0);
    EXPECT_EQ(buttonIndexFromId(1085), -1);  // bank 3's label, not a button
    EXPECT_EQ(buttonIndexFromId(0), -1);
    EXPECT_EQ(controlIdFromButtonId(1364), -1);  // B1 is no bank or switch button
    // Switch control id -> button index id - 13.
    for (UINT id = 45; id <= 48; ++id)
        EXPECT_EQ(switchButtonId(id), radioSwitchButtonId(id - 13));
    EXPECT_EQ(switchButtonId(44), 0);
    EXPECT_EQ(switchFrameId(46), 1320);
    EXPECT_EQ(switchFrameId(48), 1323);
}

TEST(RackIds, MetersListsAndCombos)
{
    EXPECT_EQ(meterIndexFromControlId(50), 0);
    EXPECT_EQ(meterIndexFromControlId(59), 9);
    for (UINT id : {49u, 60u, 0u, 1000u})
        EXPECT_EQ(meterIndexFromControlId(id), -1) << id;
    EXPECT_EQ(meterPlaceholderId(50), 1380);
    EXPECT_EQ(meterPlaceholderId(55), 1375);
    EXPECT_EQ(meterLabelId(58), 1435);
    EXPECT_EQ(meterLabelId(59), 1436);
    EXPECT_EQ(joystickListComboId(60), 1527);
    EXPECT_EQ(joystickListComboId(63), 1523);
    EXPECT_EQ(joystickListComboId(64), 0);
    EXPECT_EQ(comboBoxId(70), 1525);
    EXPECT_EQ(comboBoxId(73), 1530);
    EXPECT_EQ(comboBoxId(69), 0);
}

TEST(DesignerViewForm, RackItemsStandOnTheSlotGrid)
{
    for (int s = 0; s < kSlotCount; ++s) {
        const int x = 4 + 58 * (s % 10);
        const int y = 3 + 99 * (s / 10);
        const DialogItemTemplate* label = findItem(slotLabelId(s));
        ASSERT_NE(label, nullptr) << s;
        EXPECT_EQ(label->x, x);
        EXPECT_EQ(label->y, y);
        EXPECT_EQ(label->cx, 57);
        EXPECT_EQ(label->cy, 98);
        EXPECT_EQ(label->style & 0x1F, SS_WHITEFRAME);
        EXPECT_FALSE(label->hidden);
        // The slot's items lie inside its outline; units and frame start hidden.
        for (int id : {slotNameId(s), slotEditId(s), slotUnitsId(s), slotSliderId(s), slotFrameId(s)}) {
            const DialogItemTemplate* item = findItem(id);
            ASSERT_NE(item, nullptr) << id;
            EXPECT_GE(item->x, x);
            EXPECT_GE(item->y, y);
            EXPECT_LE(item->x + item->cx, x + 57) << id;
            EXPECT_LE(item->y + item->cy, y + 98) << id;
            EXPECT_EQ(item->hidden, id == slotUnitsId(s) || id == slotFrameId(s)) << id;
        }
        EXPECT_STREQ(findItem(slotNameId(s))->text, "Control");
        EXPECT_STREQ(findItem(slotUnitsId(s))->text, s == 1 || s == 10 || s == 20 || s == 30 ? "Units" : "Unit");
        EXPECT_STREQ(findItem(slotSliderId(s))->className, "msctls_trackbar32");
        EXPECT_STREQ(findItem(slotEditId(s))->className, "EDIT");
    }
    // The bank column at x = 586 with its captions RB11 .. RB48.
    for (int b = 0; b < kBankCount; ++b) {
        EXPECT_EQ(findItem(kBankIds[b].frame)->x, 586);
        EXPECT_TRUE(findItem(kBankIds[b].frame)->hidden);
        EXPECT_STREQ(findItem(kBankIds[b].label)->text, "Button Bank");
        for (int k = 0; k < kButtonsPerBank; ++k) {
            const DialogItemTemplate* button = findItem(kBankIds[b].buttons[k]);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(std::string(button->text), "RB" + std::to_string(b + 1) + std::to_string(k + 1));
            EXPECT_GE(button->x, 586);
        }
    }
    EXPECT_STREQ(findItem(2085)->text, "RB31");
    for (int k = 0; k < kSwitchCount; ++k) {
        EXPECT_EQ(std::string(findItem(kSwitchButtonIds[k])->text), "SW " + std::to_string(k + 1));
        EXPECT_TRUE(findItem(kSwitchFrameIds[k])->hidden);
    }
    EXPECT_TRUE(findItem(kBankColumnFrameId)->hidden);
    EXPECT_TRUE(findItem(kLCDFrameId)->hidden);
    EXPECT_TRUE(findItem(kAssignableFrameId)->hidden);
}

TEST(DesignerViewForm, IdsAreUniqueAndTheWindowsTheViewMakesUseFreeIds)
{
    std::set<int> ids;
    for (const DialogItemTemplate& item : kDesignerViewItems)
        if (item.id != IDC_STATIC) {
            EXPECT_TRUE(ids.insert(item.id).second) << "id used twice: " << item.id;
        }
    // Items the rack and the panel code name must all be there.
    for (int id : {1316, 1315, 1364, 1493, 1365, 1492, 1525, 1528, 1529, 1530, 1475, 1476, 1477, 1478, 1527, 1526,
                   1521, 1523, 1382, 1390, 1391, 1479, 1551, 1550, 1553, 1557, 1381, 1380, 1434, 1437, 1438, 1439,
                   1375, 1376, 1377, 1378, 1379, 1385, 1386, 1387, 1388, 1425, 1436, 1474, 1358, 1366, 1519, 1520,
                   1487, 1151, 1166, 1171, 1179, 1213, 1182, 1186})
        EXPECT_EQ(ids.count(id), 1u) << id;
    // The graph panes and the track pad are windows of their own: their ids are no item's.
    EXPECT_EQ(ids.count(IDC_UPPER_GRAPH_PANE), 0u);
    EXPECT_EQ(ids.count(IDC_LOWER_GRAPH_PANE), 0u);
    EXPECT_EQ(ids.count(IDC_TRACK_PAD), 0u);
    EXPECT_NE(IDC_UPPER_GRAPH_PANE, IDC_VECTOR_JOYSTICK);
    EXPECT_NE(IDC_LOWER_GRAPH_PANE, IDC_VECTOR_JOYSTICK);
}

TEST(DesignerViewForm, NothingVisibleOverlapsOrLeavesTheForm)
{
    // Outlines (group boxes and frame statics) may hold other items; every
    // other visible item stands on its own.
    auto isOutline = [](const DialogItemTemplate& item) {
        const std::string cls = item.className;
        if (cls == "BUTTON" && (item.style & 0xF) == BS_GROUPBOX)
            return true;
        const DWORD kind = item.style & 0x1F;
        return cls == "STATIC" && (kind == SS_WHITEFRAME || kind == SS_GRAYFRAME);
    };
    std::vector<const DialogItemTemplate*> solid;
    for (const DialogItemTemplate& item : kDesignerViewItems) {
        EXPECT_GE(item.x, 0) << item.id;
        EXPECT_GE(item.y, 0) << item.id;
        EXPECT_LE(item.x + item.cx, kDesignerViewDialog.cx) << item.id;
        // A drop-down combo's height is its open list's; its closed box is 12 high.
        const int cy = std::string(item.className) == "COMBOBOX" ? 12 : item.cy;
        EXPECT_LE(item.y + cy, kDesignerViewDialog.cy) << item.id;
        if (!item.hidden && !isOutline(item))
            solid.push_back(&item);
    }
    auto bottom = [](const DialogItemTemplate& i) {
        return i.y + (std::string(i.className) == "COMBOBOX" ? 12 : i.cy);
    };
    for (size_t a = 0; a < solid.size(); ++a)
        for (size_t b = a + 1; b < solid.size(); ++b) {
            const DialogItemTemplate& p = *solid[a];
            const DialogItemTemplate& q = *solid[b];
            const bool apart = p.x + p.cx <= q.x || q.x + q.cx <= p.x || bottom(p) <= q.y || bottom(q) <= p.y;
            EXPECT_TRUE(apart) << p.id << " (" << p.text << ") overlaps " << q.id << " (" << q.text << ")";
        }
}

}  // namespace
}  // namespace velkari::test
