#include "audio/plugin/pluginconstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

CUICtrl control(UINT uId, UINT uType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE, const char* pName = "")
{
    CUICtrl ctrl;
    ctrl.uControlId = uId;
    ctrl.uControlType = uType;
    std::strcpy(ctrl.cControlName, pName);
    return ctrl;
}

std::vector<std::string> names(const CUIControlList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i)
        out.emplace_back(list.getAt(i)->cControlName);
    return out;
}

using Names = std::vector<std::string>;

} // namespace

TEST(UICtrlTest, DefaultRecord)
{
    CUICtrl ctrl;
    EXPECT_EQ(ctrl.uDetectorMode, 2u);
    EXPECT_EQ(ctrl.uUserDataType, 4u);
    EXPECT_EQ(ctrl.m_pUserCookedIntData, nullptr);
    EXPECT_EQ(ctrl.m_pUserCookedFloatData, nullptr);
    EXPECT_EQ(ctrl.m_pUserCookedDoubleData, nullptr);
    EXPECT_EQ(ctrl.m_pUserCookedUINTData, nullptr);
    EXPECT_EQ(ctrl.m_pCurrentMeterValue, nullptr);
    for (const char* pText : {ctrl.cControlName, ctrl.cControlUnits, ctrl.cVariableName, ctrl.cEnumeratedList,
                              ctrl.cMeterVariableName})
        EXPECT_STREQ(pText, "");
    EXPECT_EQ(ctrl.cControlName, ctrl.m_cControlNameText);
    EXPECT_EQ(ctrl.cEnumeratedList, ctrl.m_cEnumeratedListText);
    EXPECT_EQ(ctrl.fMeterAttack_ms, 10.0f);
    EXPECT_EQ(ctrl.fMeterRelease_ms, 500.0f);
    EXPECT_EQ(ctrl.uMIDIControlCommand, 176u);
    EXPECT_EQ(ctrl.uMIDIControlName, 3u);
    EXPECT_EQ(ctrl.uMIDIControlChannel, 0u);
    EXPECT_EQ(ctrl.nGUIRow, -1);
    EXPECT_EQ(ctrl.nGUIColumn, -1);
    for (bool b : {ctrl.bOwnerControl, ctrl.bUseMeter, ctrl.bUpsideDownMeter, ctrl.bLogMeter, ctrl.bLogSlider,
                   ctrl.bExpSlider, ctrl.bMIDIControl})
        EXPECT_FALSE(b);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(ctrl.uFluxCapControl[i], 0u);
        EXPECT_EQ(ctrl.fFluxCapData[i], 0.0f);
    }
    for (double d : ctrl.dPresetData)
        EXPECT_EQ(d, 0.0);
}

TEST(UICtrlTest, CopyTakesTextsIntoItsOwnBuffersAndKeepsBindings)
{
    float fGain = 0.0f;
    const std::string longName(2000, 'n');
    CUICtrl source;
    source.uControlId = 12;
    source.m_pUserCookedFloatData = &fGain;
    source.cControlName = const_cast<char*>(longName.c_str()); // as generated code points at literals
    source.cControlUnits = const_cast<char*>("dB");
    source.cEnumeratedList = nullptr; // read as empty
    source.uControlTheme[31] = 1;
    source.dPresetData[15] = 2.5;
    source.fFluxCapData[63] = -1.0f;

    CUICtrl copy(source);
    EXPECT_EQ(copy.cControlName, copy.m_cControlNameText);
    EXPECT_EQ(copy.cControlUnits, copy.m_cControlUnitsText);
    EXPECT_EQ(copy.cEnumeratedList, copy.m_cEnumeratedListText);
    EXPECT_EQ(std::string(copy.cControlName), std::string(1023, 'n'));
    EXPECT_STREQ(copy.cControlUnits, "dB");
    EXPECT_STREQ(copy.cEnumeratedList, "");
    EXPECT_EQ(copy.m_pUserCookedFloatData, &fGain);
    EXPECT_EQ(copy.uControlId, 12u);
    EXPECT_EQ(copy.uControlTheme[31], 1u);
    EXPECT_EQ(copy.dPresetData[15], 2.5);
    EXPECT_EQ(copy.fFluxCapData[63], -1.0f);
    // The source is unchanged.
    EXPECT_EQ(source.cControlName, longName.c_str());

    // Assignment into an existing record behaves the same, also onto itself.
    CUICtrl target;
    std::strcpy(target.cVariableName, "old");
    target = copy;
    EXPECT_STREQ(target.cVariableName, "");
    EXPECT_EQ(std::string(target.cControlName), std::string(1023, 'n'));
    EXPECT_EQ(target.cControlName, target.m_cControlNameText);
    CUICtrl& alias = target;
    target = alias;
    EXPECT_EQ(std::string(target.cControlName), std::string(1023, 'n'));
    EXPECT_EQ(target.cControlName, target.m_cControlNameText);
}

TEST(UIControlListTest, AppendStoresAnIndependentCopy)
{
    float fVolume = 0.5f;
    CUIControlList list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.getAt(0), nullptr);

    const std::string longName(2000, 'a');
    CUICtrl record = control(1);
    record.cControlName = const_cast<char*>(longName.c_str());
    record.m_pUserCookedFloatData = &fVolume;
    list.append(record);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(std::strlen(list.getAt(0)->cControlName), 1023u);
    EXPECT_EQ(std::strlen(record.cControlName), 2000u);

    record.cControlName = record.m_cControlNameText;
    std::strcpy(record.cControlName, "changed");
    record.uControlId = 99;
    EXPECT_EQ(list.getAt(0)->uControlId, 1u);
    EXPECT_EQ(list.getAt(0)->m_pUserCookedFloatData, record.m_pUserCookedFloatData);
    EXPECT_EQ(list.getAt(1), nullptr);
    EXPECT_EQ(list.getAt(-1), nullptr);
}

TEST(UIControlListTest, InsertionOrder)
{
    CUIControlList list;
    list.append(control(1, 100, "b"));
    list.prepend(control(2, 100, "a"));
    list.append(control(3, 100, "d"));
    list.insertAt(1, control(4, 100, "c")); // after position 1
    EXPECT_EQ(names(list), (Names{"a", "b", "c", "d"}));
    list.insertAt(4, control(5, 100, "x")); // no record at 4: nothing
    list.insertAt(-1, control(5, 100, "x"));
    EXPECT_EQ(names(list), (Names{"a", "b", "c", "d"}));
    list.insertAt(3, control(6, 100, "e")); // after the tail
    EXPECT_EQ(names(list), (Names{"a", "b", "c", "d", "e"}));

    CUIControlList empty;
    empty.insertAt(0, control(1));
    EXPECT_EQ(empty.count(), 0);
}

TEST(UIControlListTest, UpdateAndRemoveByIdTouchTheFirstMatchOnly)
{
    CUIControlList list;
    list.append(control(1, 100, "head"));
    list.append(control(2, 100, "first two"));
    list.append(control(3, 100, "three"));
    list.append(control(2, 100, "second two"));

    list.updateByID(control(2, 102, "updated two"));
    EXPECT_EQ(names(list), (Names{"head", "updated two", "three", "second two"}));
    EXPECT_EQ(list.getAt(1)->uControlType, 102u);
    EXPECT_EQ(list.getAt(1)->cControlName, list.getAt(1)->m_cControlNameText);

    list.updateByID(control(9, 100, "nobody"));
    list.removeByID(control(9));
    EXPECT_EQ(list.count(), 4);

    list.removeByID(control(2));
    EXPECT_EQ(names(list), (Names{"head", "three", "second two"}));
    list.removeByID(control(1));
    EXPECT_EQ(names(list), (Names{"three", "second two"}));
    list.removeByID(control(2));
    list.removeByID(control(3));
    EXPECT_EQ(list.count(), 0);
    list.removeByID(control(3));
    list.updateByID(control(3));
    EXPECT_EQ(list.count(), 0);
}

TEST(UIControlListTest, RemovingAGivenRecordTakesThatOneEvenAmongEqualIds)
{
    CUIControlList list;
    list.append(control(7, 100, "first seven"));
    list.append(control(7, 101, "second seven"));
    list.append(control(8, 100, "eight"));
    CUICtrl stranger = control(7, 101, "second seven");

    EXPECT_FALSE(list.remove(&stranger)) << "an equal copy outside the list is not in it";
    EXPECT_FALSE(list.remove(nullptr));
    EXPECT_TRUE(list.remove(list.getAt(1)));
    EXPECT_EQ(names(list), (Names{"first seven", "eight"}));
    EXPECT_TRUE(list.remove(list.getAt(1)));
    EXPECT_TRUE(list.remove(list.getAt(0)));
    EXPECT_EQ(list.count(), 0);
}

TEST(UIControlListTest, CountsSlidersAndRadioSwitches)
{
    CUIControlList list;
    EXPECT_EQ(list.countSliderAndRadioControls(), 0);
    for (UINT uKind : {100u, 101u, 102u, 102u, 103u, 104u, 105u, 106u})
        list.append(control(uKind, uKind));
    EXPECT_EQ(list.countSliderAndRadioControls(), 3);
}

TEST(UIControlListTest, CopiedListOwnsItsRecords)
{
    auto* pList = new CUIControlList;
    pList->append(control(1, 100, "one"));
    pList->append(control(2, 100, "two"));
    CUIControlList copy(*pList);
    delete pList;
    EXPECT_EQ(names(copy), (Names{"one", "two"}));
    EXPECT_EQ(copy.getAt(1)->cControlName, copy.getAt(1)->m_cControlNameText);

    CUIControlList other;
    other.append(control(3, 100, "three"));
    other = copy;
    EXPECT_EQ(names(other), (Names{"one", "two"}));
    other.removeAll();
    EXPECT_EQ(other.count(), 0);
    EXPECT_EQ(copy.count(), 2);
}
