// Module controls: the four forms of one setting (variable, normalised value,
// slider position, text) under every taper, limits, and the archive form.
#include "project/dsp_filter_control.h"

#include "platform/archive.h"
#include "platform/memory_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A control bound to a variable of each type, with the limits of the case.
struct Bound {
    int i = 0;
    float f = 0.0f;
    double d = 0.0;
    UINT u = 0;
    CDSPFilterControl control;

    Bound(UINT type, float lo, float hi)
    {
        control.m_uDataType = type;
        control.m_fLoLimit = lo;
        control.m_fHiLimit = hi;
        control.m_pIntData = &i;
        control.m_pFloatData = &f;
        control.m_pDoubleData = &d;
        control.m_pUINTData = &u;
    }
    double value() const
    {
        switch (control.m_uDataType) {
        case DSP_DATA_INT: return i;
        case DSP_DATA_FLOAT: return f;
        case DSP_DATA_DOUBLE: return d;
        default: return u;
        }
    }
};

TEST(DSPFilterControlTest, NewControlHasItsInitialValues)
{
    CDSPFilterControl control;
    EXPECT_EQ(control.m_pFilter, nullptr);
    EXPECT_EQ(control.m_uDetectorMode, 3u);
    EXPECT_FLOAT_EQ(control.m_fMeterAttack_ms, 10.0f);
    EXPECT_FLOAT_EQ(control.m_fMeterRelease_ms, 500.0f);
    EXPECT_EQ(control.m_nMinPos, 0);
    EXPECT_EQ(control.m_nMaxPos, 256);
    EXPECT_EQ(control.m_nSliderPos, 100);
    EXPECT_FLOAT_EQ(control.m_fNormalizedValue, 1.0f);
    EXPECT_TRUE(control.isShownInRack());
    EXPECT_EQ(control.getVariableCount(), 0);
    EXPECT_EQ(control.getRadioItemCount(), 0);
    EXPECT_EQ(control.getVariable(0), nullptr);
    EXPECT_EQ(control.getRadioItem(-1), nullptr);
    EXPECT_FLOAT_EQ(control.getMeterValue(), 0.0f);
}

// A slider move: the variable and the text that the position gives.
struct SliderCase {
    const char* name;
    UINT type;
    float lo, hi;
    bool log, exp;
    const char* enumList;
    int position;
    double expected;
    double tolerance;
    const char* text;  // nullptr: not checked
};

TEST(DSPFilterControlTest, SliderPositionSetsVariableAndTextForEveryTaper)
{
    const std::vector<SliderCase> cases = {
        {"float linear middle", DSP_DATA_FLOAT, 20, 20000, false, false, "", 128, 10010.0, 0.0, "10010"},
        {"float linear bottom", DSP_DATA_FLOAT, -12, 12, false, false, "", 0, -12.0, 0.0, "-12.00"},
        {"float linear top", DSP_DATA_FLOAT, -12, 12, false, false, "", 256, 12.0, 0.0, "12.00"},
        {"int rounds by printing", DSP_DATA_INT, 0, 10, false, false, "", 100, 4.0, 0.0, "4"},
        {"int negative range", DSP_DATA_INT, -100, 100, false, false, "", 64, -50.0, 0.0, "-50"},
        {"double three decimals", DSP_DATA_DOUBLE, 0, 1, false, false, "", 64, 0.25, 1e-9, "0.250"},
        {"uint enum first slice", DSP_DATA_UINT, 0, 2, false, false, "A,B,C", 0, 0.0, 0.0, "0"},
        {"uint enum middle slice", DSP_DATA_UINT, 0, 2, false, false, "A,B,C", 128, 1.0, 0.0, "1"},
        {"uint enum last slice", DSP_DATA_UINT, 0, 2, false, false, "A,B,C", 254, 2.0, 0.0, "2"},
        {"uint enum 1.0 is the high limit", DSP_DATA_UINT, 0, 7, false, false, "A,B,C", 256, 7.0, 0.0, "7"},
        {"log taper bottom", DSP_DATA_FLOAT, 1, 100, true, false, "", 0, 1.0, 1e-5, nullptr},
        {"log taper top", DSP_DATA_FLOAT, 1, 100, true, false, "", 256, 100.0, 1e-3, nullptr},
        // log10(9 * 0.5 + 1) = 0.7404
        {"log taper middle", DSP_DATA_FLOAT, 0, 100, true, false, "", 128, 74.036, 1e-2, "74.04"},
        // Octave taper: the geometric mean at the middle (fast approximations, within 0.5 %).
        {"octave taper bottom", DSP_DATA_FLOAT, 20, 20000, false, true, "", 0, 20.0, 0.1, nullptr},
        {"octave taper middle", DSP_DATA_FLOAT, 20, 20000, false, true, "", 128, 632.46, 3.2, nullptr},
        {"octave taper top", DSP_DATA_FLOAT, 20, 20000, false, true, "", 256, 20000.0, 100.0, nullptr},
        // With lo 0 the octave taper gives the normalised value itself.
        {"octave taper lo 0", DSP_DATA_FLOAT, 0, 100, false, true, "", 64, 0.25, 1e-6, "0.25"},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bound b(c.type, c.lo, c.hi);
        b.control.m_bLogSlider = c.log;
        b.control.m_bExpSlider = c.exp;
        b.control.m_sEnumeratedList = c.enumList;
        EXPECT_TRUE(b.control.setFromSliderPosition(c.position));
        EXPECT_FLOAT_EQ(b.control.m_fNormalizedValue, c.position / 256.0f);
        if (c.tolerance == 0.0) {
            EXPECT_EQ(b.value(), c.expected);
        } else {
            EXPECT_NEAR(b.value(), c.expected, c.tolerance);
        }
        if (c.text) {
            EXPECT_EQ(b.control.m_sValueText, c.text);
        }
    }
}

TEST(DSPFilterControlTest, EnumerationSlicesOfTheNormalisedValue)
{
    Bound b(DSP_DATA_UINT, 0, 9);
    b.control.m_sEnumeratedList = "LPF,HPF,BPF";
    const struct {
        float normalized;
        float value;
    } cases[] = {{0.0f, 0}, {0.33f, 0}, {0.34f, 1}, {0.5f, 1}, {0.66f, 1}, {0.67f, 2}, {0.99f, 2}, {1.0f, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normalized);
        EXPECT_EQ(b.control.normalizedToValue(0, 9, c.normalized), c.value);
    }
    // An empty list has no slices: the value is linear in the limits.
    b.control.m_sEnumeratedList = "";
    EXPECT_FLOAT_EQ(b.control.normalizedToValue(0, 9, 0.5f), 4.5f);
}

TEST(DSPFilterControlTest, FloatTextDecimalsFollowTheIntegerPart)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {123.456f, "123.46"}, {1234.5f, "1234.5"}, {-123.4f, "-123.4"}, {10010.0f, "10010"},
        {0.5f, "0.50"},       {-0.5f, "-0.50"},    {-12.0f, "-12.00"},  {99999.9f, "100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Bound b(DSP_DATA_FLOAT, -1e6f, 1e6f);
        b.f = c.value;
        b.control.formatValueText();
        EXPECT_EQ(b.control.m_sValueText, c.text);
    }
}

TEST(DSPFilterControlTest, UintTextIsWholeAfterASliderMoveAndFixedAfterARefresh)
{
    Bound b(DSP_DATA_UINT, 0, 3);
    b.u = 2;
    b.control.formatValueText();
    EXPECT_EQ(b.control.m_sValueText, "2");
    b.control.updateFromVariable();
    EXPECT_EQ(b.control.m_sValueText, "2.000");
}

TEST(DSPFilterControlTest, TaperedValuesReadBackToTheirNormalisedValue)
{
    const struct {
        const char* name;
        float lo, hi;
        bool log, exp;
        float tolerance;
    } tapers[] = {
        {"linear", -60, 12, false, false, 1e-6f},
        {"log", 20, 20000, true, false, 1e-4f},
        {"octave", 20, 20000, false, true, 5e-3f},
    };
    for (const auto& t : tapers) {
        for (float normalized : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
            SCOPED_TRACE(std::string(t.name) + " at " + std::to_string(normalized));
            Bound b(DSP_DATA_FLOAT, t.lo, t.hi);
            b.control.m_bLogSlider = t.log;
            b.control.m_bExpSlider = t.exp;
            b.f = b.control.normalizedToValue(t.lo, t.hi, normalized);
            b.control.calcNormalizedFromVariable();
            EXPECT_NEAR(b.control.m_fNormalizedValue, normalized, t.tolerance);
        }
    }
}

TEST(DSPFilterControlTest, RefreshFromVariableGivesTextNormalisedValueAndPosition)
{
    Bound b(DSP_DATA_FLOAT, 0, 10);
    b.f = 2.5f;
    EXPECT_TRUE(b.control.refresh());
    EXPECT_EQ(b.control.m_sValueText, "2.50");
    EXPECT_FLOAT_EQ(b.control.m_fNormalizedValue, 0.25f);
    EXPECT_EQ(b.control.m_nSliderPos, 64);
}

TEST(DSPFilterControlTest, EqualLimitsGiveNoNaN)
{
    Bound b(DSP_DATA_FLOAT, 5, 5);
    b.f = 5.0f;
    b.control.updateFromVariable();
    EXPECT_FLOAT_EQ(b.control.m_fNormalizedValue, 0.0f);
    EXPECT_EQ(b.control.m_nSliderPos, 0);
    b.control.m_bExpSlider = true;
    b.control.updateFromVariable();
    EXPECT_FALSE(std::isnan(b.control.m_fNormalizedValue));
}

TEST(DSPFilterControlTest, SliderPositionIsClampedToTheRangeUnlessUnclamped)
{
    CDSPFilterControl control;
    control.setSliderPosition(300);
    EXPECT_EQ(control.m_nSliderPos, 256);
    control.setSliderPosition(-4);
    EXPECT_EQ(control.m_nSliderPos, 0);
    control.setPositionUnclamped(300);
    EXPECT_EQ(control.m_nSliderPos, 300);
}

// A typed value: the variable it gives, limited for int, float and double.
TEST(DSPFilterControlTest, TextSetsVariableWithinTheLimits)
{
    const struct {
        const char* name;
        UINT type;
        const char* text;
        double expected;
        const char* valueText;
    } cases[] = {
        {"float in range", DSP_DATA_FLOAT, "440.5", 440.5, "440.50"},
        {"float above", DSP_DATA_FLOAT, "50000", 20000.0, "20000"},
        {"float below", DSP_DATA_FLOAT, "-3", 20.0, "20.00"},
        {"float with blanks", DSP_DATA_FLOAT, "  100  ", 100.0, "100.00"},
        {"float no number", DSP_DATA_FLOAT, "abc", 20.0, "20.00"},
        {"float nan", DSP_DATA_FLOAT, "nan", 20.0, "20.00"},
        {"float infinity", DSP_DATA_FLOAT, "inf", 20000.0, "20000"},
        {"int fraction cut", DSP_DATA_INT, "77.9", 77.0, "77"},
        {"int above", DSP_DATA_INT, "1e9", 20000.0, "20000"},
        {"double", DSP_DATA_DOUBLE, "1234.5678", 1234.5678, "1234.568"},
        {"uint not limited", DSP_DATA_UINT, "30000", 30000.0, "30000.000"},
        {"uint never negative", DSP_DATA_UINT, "-1", 0.0, "0.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bound b(c.type, 20, 20000);
        EXPECT_TRUE(b.control.setValueFromText(c.text));
        EXPECT_NEAR(b.value(), c.expected, 1e-3);
        EXPECT_EQ(b.control.m_sValueText, c.valueText);
    }
}

TEST(DSPFilterControlTest, TextAlsoMovesTheSlider)
{
    Bound b(DSP_DATA_FLOAT, 0, 100);
    b.control.setValueFromText("75");
    EXPECT_FLOAT_EQ(b.control.m_fNormalizedValue, 0.75f);
    EXPECT_EQ(b.control.m_nSliderPos, 192);
}

TEST(DSPFilterControlTest, TextWithoutAModuleKeepsTheTypedText)
{
    CDSPFilterControl control;
    control.m_fLoLimit = 20;
    control.m_fHiLimit = 20000;
    EXPECT_TRUE(control.setValueTextAndNotify("50000"));
    EXPECT_EQ(control.m_sValueText, "50000");
}

TEST(DSPFilterControlTest, UnboundControlKeepsItsValues)
{
    CDSPFilterControl control;  // binds nothing
    control.m_bLogSlider = true;
    control.m_fNormalizedValue = 0.5f;
    control.m_sValueText = "unchanged";
    control.updateFromVariable();
    control.updateFromVariable();
    EXPECT_FLOAT_EQ(control.m_fNormalizedValue, 0.5f);
    EXPECT_EQ(control.m_sValueText, "unchanged");
    EXPECT_TRUE(control.setFromSliderPosition(64));
    EXPECT_EQ(control.m_sValueText, "unchanged");

    // A bound type whose pointer is missing writes nowhere.
    control.m_uDataType = DSP_DATA_FLOAT;
    EXPECT_TRUE(control.setFromSliderPosition(32));
    EXPECT_TRUE(control.setValueFromText("0.5"));
}

TEST(DSPFilterControlTest, MeterValueByDetectorMode)
{
    float meter = 0.25f;
    CDSPFilterControl control;
    control.m_pMeterValue = &meter;
    control.m_uDetectorMode = 3;
    EXPECT_FLOAT_EQ(control.getMeterValue(), 0.25f);
    // Peak mode with the detector's coefficients at 0 follows the input at once.
    control.m_uDetectorMode = 0;
    meter = -0.5f;
    EXPECT_FLOAT_EQ(control.getMeterValue(), 0.5f);
}

TEST(DSPFilterControlTest, RadioEntriesAreCountedByKind)
{
    CDSPFilterControl control;
    UINT choice = 0;
    for (const auto& [name, value] : std::vector<std::pair<const char*, int>>{{"1st APF", 308}, {"2nd APF", 309}}) {
        auto* entry = new CDSPFilterVariable;
        entry->m_sName = name;
        entry->m_nEnumValue = value;
        entry->m_nKind = DSP_VARIABLE_ENUM_ENTRY;
        control.m_RadioItemList.AddTail(entry);
    }
    auto* variable = new CDSPFilterVariable;
    variable->m_sName = "Filter Type";
    variable->m_pEnumValue = &choice;
    variable->m_nKind = DSP_VARIABLE_ENUM_VARIABLE;
    control.m_RadioItemList.AddTail(variable);

    EXPECT_EQ(control.getRadioItemCount(), 3);
    EXPECT_EQ(control.countType404Variables(), 2);
    EXPECT_EQ(control.getRadioItem(1)->m_nEnumValue, 309);
    EXPECT_EQ(control.getRadioItem(3), nullptr);
}

TEST(DSPFilterVariableTest, CopyTakesEveryMember)
{
    float coefficient = 0.5f;
    UINT choice = 1;
    CDSPFilterVariable original;
    original.m_sName = "a0";
    original.m_pValue = &coefficient;
    original.m_pEnumValue = &choice;
    original.m_nEnumValue = 7;
    original.m_nKind = DSP_VARIABLE_ENUM_ENTRY;
    original.m_bShowDecimal = true;

    const CDSPFilterVariable copy(original);
    EXPECT_EQ(copy.m_sName, "a0");
    EXPECT_EQ(copy.m_pValue, &coefficient);
    EXPECT_EQ(copy.m_pEnumValue, &choice);
    EXPECT_EQ(copy.m_nEnumValue, 7);
    EXPECT_EQ(copy.m_nKind, DSP_VARIABLE_ENUM_ENTRY);
    EXPECT_TRUE(copy.m_bShowDecimal);
}

std::vector<BYTE> storeObject(CObject& object)
{
    CMemoryStream stream;
    {
        CArchive ar(&stream, CArchive::store);
        object.Serialize(ar);
        ar.Close();
    }
    return stream.GetData();
}

void loadObject(CObject& object, const std::vector<BYTE>& bytes)
{
    CMemoryStream stream(bytes);
    CArchive ar(&stream, CArchive::load);
    object.Serialize(ar);
}

TEST(DSPFilterVariableTest, ArchiveBytesAndRoundTrip)
{
    float coefficient = 0.5f;
    CDSPFilterVariable variable;
    variable.m_sName = "b1";
    variable.m_pValue = &coefficient;
    variable.m_bShowDecimal = true;
    variable.m_nEnumValue = 258;
    variable.m_nKind = 404;

    const std::vector<BYTE> bytes = storeObject(variable);
    const std::vector<BYTE> expected = {1, 0, 0, 0,   2, 'b', '1', 1, 2, 1, 0, 0,  // schema, name, flag, value
                                        0x94, 1, 0, 0};                         // kind 404
    EXPECT_EQ(bytes, expected);

    CDSPFilterVariable loaded;
    loadObject(loaded, bytes);
    EXPECT_EQ(loaded.m_sName, "b1");
    EXPECT_TRUE(loaded.m_bShowDecimal);
    EXPECT_EQ(loaded.m_nEnumValue, 258);
    EXPECT_EQ(loaded.m_nKind, 404);
    EXPECT_EQ(loaded.m_pValue, nullptr);  // pointers are never archived
}

TEST(DSPFilterControlTest, ArchiveRoundTripKeepsTheStoredFieldsOnly)
{
    float a0 = 1.0f;
    CDSPFilterControl stored;
    for (const char* name : {"a0", "a1"}) {
        auto* variable = new CDSPFilterVariable;
        variable->m_sName = name;
        variable->m_pValue = &a0;
        stored.m_VariableList.AddTail(variable);
    }
    stored.m_nMinPos = 2;
    stored.m_nMaxPos = 200;
    stored.m_fNormalizedValue = 0.375f;
    stored.m_nSliderPos = 75;
    stored.m_bUpsideDownMeter = true;
    stored.m_bShowInRack = false;
    const std::vector<BYTE> bytes = storeObject(stored);

    // The loading control keeps its radio list and pointers; its own variable
    // list is replaced by the stored one.
    UINT choice = 0;
    CDSPFilterControl loaded;
    loaded.m_VariableList.AddTail(new CDSPFilterVariable);
    auto* entry = new CDSPFilterVariable;
    entry->m_nKind = DSP_VARIABLE_ENUM_ENTRY;
    loaded.m_RadioItemList.AddTail(entry);
    loaded.m_pUINTData = &choice;
    loadObject(loaded, bytes);

    ASSERT_EQ(loaded.getVariableCount(), 2);
    EXPECT_EQ(loaded.getVariable(0)->m_sName, "a0");
    EXPECT_EQ(loaded.getVariable(1)->m_sName, "a1");
    EXPECT_EQ(loaded.getVariable(0)->m_pValue, nullptr);
    EXPECT_EQ(loaded.m_nMinPos, 2);
    EXPECT_EQ(loaded.m_nMaxPos, 200);
    EXPECT_FLOAT_EQ(loaded.m_fNormalizedValue, 0.375f);
    EXPECT_EQ(loaded.m_nSliderPos, 75);
    EXPECT_TRUE(loaded.m_bUpsideDownMeter);
    EXPECT_FALSE(loaded.m_bShowInRack);
    EXPECT_EQ(loaded.getRadioItemCount(), 1);
    EXPECT_EQ(loaded.m_pUINTData, &choice);
}

TEST(DSPFilterControlTest, TruncatedArchiveThrowsInsteadOfReadingGarbage)
{
    CDSPFilterControl stored;
    stored.m_VariableList.AddTail(new CDSPFilterVariable);
    std::vector<BYTE> bytes = storeObject(stored);
    bytes.resize(bytes.size() - 3);

    CDSPFilterControl loaded;
    bool threw = false;
    try {
        loadObject(loaded, bytes);
    } catch (CArchiveException* e) {
        threw = e->m_cause == CArchiveException::endOfFile;
        e->Delete();
    }
    EXPECT_TRUE(threw);
}

// The cause of the archive exception that loading the bytes into the object
// throws; -1 when it throws none.
int loadCause(CObject& object, const std::vector<BYTE>& bytes)
{
    try {
        loadObject(object, bytes);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

using ControlList = cqzTypedPtrList<CObList, CDSPFilterControl*>;

// Two controls with two named variables each.
void fillControls(ControlList& controls)
{
    for (int c = 0; c < 2; ++c) {
        auto* control = new CDSPFilterControl;
        control->m_nSliderPos = 10 + c;
        for (const char* name : {"a0", "b1"}) {
            auto* variable = new CDSPFilterVariable;
            variable->m_sName = name;
            control->m_VariableList.AddTail(variable);
        }
        controls.AddTail(control);
    }
}

// A control owns its variables: the same variable twice in its list, or a
// variable of another control, would be deleted twice. Such archives are
// refused, and what was read is freed once (a double free or leak shows under
// the sanitizers).
TEST(DSPFilterControlTest, ArchivedVariableSharedByTwoOwnersIsRefused)
{
    auto* variable = new CDSPFilterVariable;
    variable->m_sName = "a0";

    CDSPFilterControl twice;
    twice.m_VariableList.AddTail(variable);
    twice.m_VariableList.AddTail(variable);
    const std::vector<BYTE> sameList = storeObject(twice);
    twice.m_VariableList.RemoveAll();

    ControlList shared(10);
    shared.AddTail(new CDSPFilterControl);
    shared.AddTail(new CDSPFilterControl);
    shared.getAt(0)->m_VariableList.AddTail(variable);
    shared.getAt(1)->m_VariableList.AddTail(variable);
    const std::vector<BYTE> twoLists = storeObject(shared);
    shared.getAt(1)->m_VariableList.RemoveAll();
    shared.deleteAll();

    CDSPFilterControl control;
    EXPECT_EQ(loadCause(control, sameList), CArchiveException::badIndex);
    EXPECT_EQ(control.getVariableCount(), 0);

    ControlList controls(10);
    EXPECT_EQ(loadCause(controls, twoLists), CArchiveException::badIndex);
    EXPECT_EQ(controls.GetCount(), 0);
}

// A variable list that names another class is refused before anything is made.
TEST(DSPFilterControlTest, ArchivedVariableOfAnotherClassIsRefused)
{
    const std::string name = "CDSPFilterControl";
    std::vector<BYTE> bytes = {1, 0, 0, 0, 1, 0, 0xFF, 0xFF, 1, 0, static_cast<BYTE>(name.size()), 0};
    bytes.insert(bytes.end(), name.begin(), name.end());
    CDSPFilterControl control;
    EXPECT_EQ(loadCause(control, bytes), CArchiveException::badClass);
    EXPECT_EQ(control.getVariableCount(), 0);
}

// Every cut of a valid archive of a control list throws the archive exception
// and leaves nothing read behind; the whole archive loads.
TEST(DSPFilterControlTest, EveryTruncationOfAControlListThrowsAndFreesWhatWasRead)
{
    ControlList stored(10);
    fillControls(stored);
    const std::vector<BYTE> bytes = storeObject(stored);
    stored.deleteAll();

    ControlList controls(10);
    for (size_t size = 0; size < bytes.size(); ++size) {
        const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(loadCause(controls, cut), CArchiveException::endOfFile) << size;
        EXPECT_EQ(controls.GetCount(), 0) << size;
    }
    EXPECT_EQ(loadCause(controls, bytes), -1);
    ASSERT_EQ(controls.GetCount(), 2);
    EXPECT_EQ(controls.getAt(1)->m_nSliderPos, 11);
    ASSERT_EQ(controls.getAt(1)->getVariableCount(), 2);
    EXPECT_EQ(controls.getAt(1)->getVariable(1)->m_sName, "b1");
    controls.deleteAll();
}

TEST(OctaveTaperTest, FastApproximationsStayCloseToTheExactFunctions)
{
    for (float x : {0.001f, 0.5f, 1.0f, 3.0f, 1000.0f, 1.0e6f})
        EXPECT_NEAR(approxLog2(x), std::log2(x), 1e-3f) << x;
    for (float p : {-10.0f, -0.5f, 0.0f, 0.5f, 3.3f, 20.0f})
        EXPECT_NEAR(approxPow2(p) / std::exp2(p), 1.0f, 1e-4f) << p;
    EXPECT_GT(approxPow2(-500.0f), 0.0f);  // clamped at 2^-126, never garbage
    EXPECT_FLOAT_EQ(valueToLogScale(0, 100, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(logScaleToValue(0, 100, 0.3f), 0.3f);
}

}  // namespace
