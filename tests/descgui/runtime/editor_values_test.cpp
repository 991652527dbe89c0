// The value path of a description GUI: a view's change reaching the plug-in
// (with the reserved tags), the other views of the control following it,
// text entry, the refresh of every view from the plug-in in run and design
// mode, the LCD, and closing.
#include "descgui_test_support.h"

#include "audio/host/plugin_guard.h"
#include "audio/plugin/plugin.h"
#include "descgui/runtime/value_mappings.h"
#include "descgui/runtime/vkri_controls.h"
#include "descgui/runtime/vkri_switch_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

using namespace VSTGUI;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using velkari::test::description;

// Records what the GUI sends.
class RecordingPlugIn : public CPlugIn {
public:
    bool userInterfaceChange(int id) override
    {
        changes.push_back(id);
        if (throwOnChange)
            throw std::runtime_error("broken");
        return true;
    }
    bool handleJoystickChange(float a, float b, float c, float d, float ac, float bd) override
    {
        joystick.push_back({a, b, c, d, ac, bd});
        return true;
    }
    std::vector<int> changes;
    std::vector<std::array<float, 6>> joystick;
    bool throwOnChange = false;
};

constexpr int kControls = 20;

// Controls: 0 Gain float 0..10; 1 Cutoff float 20..20480 volt per octave
// (units " Hz "); 2 Mode UINT "SINE,SAW,TRI"; 3 Steps int 0..100; 4 Level
// log float 0..1; 5 Drive double 0..2; 6 Blank UINT with an empty list;
// 7 Sub float 0..1000 volt per octave with lo 0; 8 Switch UINT
// "SWITCH_OFF,SWITCH_ON"; 9..19 plain floats 0..1 (16 and 17 among them).
// Control i has the tag i and the id 100 + i.
class EditorValuesTest : public velkari::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        std::string tags;
        for (int i = 0; i < kControls; ++i)
            tags += "<control-tag name=\"c" + std::to_string(i) + "\" tag=\"" + std::to_string(i) + "\"/>";
        const char* reserved[] = {"ASSIGNBUTTON_1", "ASSIGNBUTTON_2", "ASSIGNBUTTON_3", "ALPHA_WHEEL",
                                  "LCD_KNOB",       "JOYSTICK_X",     "JOYSTICK_Y",     "JOYSTICK",
                                  "TRACKPAD",       "LCD_TITLE",      "LCD_COUNT"};
        for (int i = 0; i < 11; ++i)
            tags += std::string("<control-tag name=\"") + reserved[i] + "\" tag=\"" + std::to_string(32768 + i) +
                    "\"/>";
        tags += "<control-tag name=\"TAB_CTRL_3\" tag=\"65539\"/>";
        ASSERT_TRUE(load(description("", "", "", "", tags,
                                     "<template name=\"Editor\" size=\"400, 300\">"
                                     "<view class=\"CTextLabel\" sub-controller=\"LCDControllerControlName\"/>"
                                     "<view class=\"CTextLabel\" sub-controller=\"LCDControllerIndexCount\"/>"
                                     "</template>")));
        addControl(0, floatData, 0, 10, "Gain");
        addControl(1, floatData, 20, 20480, "Cutoff", false, true);
        std::strcpy(controls[1].cControlUnits, " Hz ");
        addControl(2, UINTData, 0, 2, "Mode");
        std::strcpy(controls[2].cEnumeratedList, "SINE,SAW,TRI");
        addControl(3, intData, 0, 100, "Steps");
        addControl(4, floatData, 0, 1, "Level", true);
        addControl(5, doubleData, 0, 2, "Drive");
        addControl(6, UINTData, 0, 0, "Blank");
        addControl(7, floatData, 0, 1000, "Sub", false, true);
        addControl(8, UINTData, 0, 1, "Switch");
        std::strcpy(controls[8].cEnumeratedList, "SWITCH_OFF,SWITCH_ON");
        for (int i = 9; i < kControls; ++i)
            addControl(i, floatData, 0, 1, ("p" + std::to_string(i)).c_str());
        for (CUICtrl& c : controls)
            plugIn.m_UIControlList.append(c);
        editor.setPlugIn(&plugIn);
        for (int i = 0; i < kControls; ++i)
            tagTable[i] = i;
    }

    void addControl(int i, UINT type, float lo, float hi, const char* name, bool log = false, bool octave = false)
    {
        CUICtrl& c = controls[i];
        c.uControlType = 100;
        c.uControlId = static_cast<UINT>(100 + i);
        c.uUserDataType = type;
        c.fUserDisplayDataLoLimit = lo;
        c.fUserDisplayDataHiLimit = hi;
        c.bLogSlider = log;
        c.bExpSlider = octave;
        std::strcpy(c.cControlName, name);
        c.m_pUserCookedIntData = &ints[i];
        c.m_pUserCookedFloatData = &floats[i];
        c.m_pUserCookedDoubleData = &doubles[i];
        c.m_pUserCookedUINTData = &uints[i];
    }

    void bind(const std::vector<std::int32_t>& lcd = {})
    {
        editor.bindControlTables(tagTable, kControls, lcd.empty() ? nullptr : lcd.data(),
                                 static_cast<int>(lcd.size()));
    }

    template <class View>
    View* add(View* view, CVkriVSTEditor::ViewListKind kind)
    {
        frame->addView(view);
        editor.registerView(kind, view);
        return view;
    }
    CVKRIKnob* knob(int tag)
    {
        return add(new CVKRIKnob(CRect(0, 0, 20, 20), &editor, tag, 1, 20, nullptr, CPoint(), false),
                   CVkriVSTEditor::kKnobs);
    }
    CTextEdit* edit(int tag)
    {
        return add(new CTextEdit(CRect(0, 0, 40, 14), &editor, tag), CVkriVSTEditor::kTextEdits);
    }
    COptionMenu* menu(int tag, int entries)
    {
        auto* m = add(new COptionMenu(CRect(0, 0, 40, 14), &editor, tag), CVkriVSTEditor::kOptionMenus);
        for (int i = 0; i < entries; ++i)
            m->addEntry(("e" + std::to_string(i)).c_str());
        return m;
    }
    CVerticalSwitch* vswitch(int tag, float max)
    {
        auto* s = add(new CVerticalSwitch(CRect(0, 0, 10, 40), &editor, tag, 4, 10, 4, nullptr),
                      CVkriVSTEditor::kVerticalSwitches);
        s->setMax(max);
        return s;
    }
    CHorizontalSwitch* hswitch(int tag, float max)
    {
        auto* s = add(new CHorizontalSwitch(CRect(0, 0, 40, 10), &editor, tag, 4, 10, 4, nullptr),
                      CVkriVSTEditor::kHorizontalSwitches);
        s->setMax(max);
        return s;
    }
    CVKRIXYPad* pad(int tag, int tagX, int tagY)
    {
        auto* p = new CVKRIXYPad(CRect(0, 0, 60, 60));
        p->setListener(&editor);
        p->setTag(tag);
        p->setJoystick(tag == CVkriVSTEditor::kTagJoystick);
        p->setAxisTags(tagX, tagY);
        return add(p, CVkriVSTEditor::kXYPads);
    }
    CVKRISwitchView* switchView(int tag, int pages)
    {
        auto* s = add(new CVKRISwitchView(CRect(0, 0, 50, 50)), CVkriVSTEditor::kContainers);
        s->setAnimationTime(0);
        s->setSwitchControlTag(tag);
        for (int i = 0; i < pages; ++i)
            s->addPage(new CView(CRect(0, 0, 50, 50)));
        s->setCurrentViewIndex(0);
        return s;
    }
    // The LCD labels of the description, built as the view builder does.
    void buildLcdLabels()
    {
        pugi::xml_node t = doc().findTemplate("Editor");
        for (pugi::xml_node v = t.child("view"); v; v = v.next_sibling("view"))
            frame->addView(editor.createTextLabelFromNode(v));
    }
    // The user's move of a pad: its own value (y growing downwards).
    static void drag(CVKRIXYPad* p, float x, float yDown) { p->CControl::setValue(CXYPad::calculateValue(x, yDown)); }
    static void padXY(CVKRIXYPad* p, float& x, float& yDown) { CXYPad::calculateXY(p->getValue(), x, yDown); }

    RecordingPlugIn plugIn;
    std::array<CUICtrl, kControls> controls;
    int ints[kControls] = {};
    float floats[kControls] = {};
    double doubles[kControls] = {};
    UINT uints[kControls] = {};
    std::int32_t tagTable[kControls];
};

// ---------------------------------------------------------------------------
// Text entry

TEST_F(EditorValuesTest, TextEntryReadsEachTypeClampedIntoItsLimits)
{
    uints[2] = 1;
    const struct {
        int control;
        const char* typed;
        const char* text;
        float position;
    } cases[] = {
        {0, "7.5", "7.50", 0.75f},          {0, "12", "10.00", 1.f},       {0, "-3", "0.00", 0.f},
        {0, "abc", "0.00", 0.f},            {3, "42.9xyz", "42", 0.42f},   {3, "250", "100", 1.f},
        {3, "letters", "0", 0.f},           {5, "1.234", "1.23", 1.234f / 2}, {4, "0.74036", "0.74", 0.5f},
        {1, "640", "640.00", 0.5f},         {7, "250", "250.00", 0.25f},   {2, "TRI", "TRI", 1.f},
        {2, "SAW", "SAW", 0.5f},            {2, "SA", "SINE", 0.f},        {2, "nothing", "SAW", 0.5f},
        {2, "", "SINE", 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.control << " typed \"" << c.typed << "\"");
        CTextEdit field(CRect(0, 0, 40, 14), nullptr, c.control);
        field.setText(c.typed);
        const float position = editor.parseTextEntry(&field, &controls[static_cast<std::size_t>(c.control)]);
        EXPECT_NEAR(position, c.position, 2e-4f);
        EXPECT_STREQ(field.getText(), c.text);
        EXPECT_NEAR(field.getValue(), c.position, 2e-4f);
    }
    CTextEdit field(CRect(0, 0, 40, 14), nullptr, 0);
    EXPECT_FLOAT_EQ(editor.parseTextEntry(&field, nullptr), -1.f);
    EXPECT_FLOAT_EQ(editor.parseTextEntry(nullptr, &controls[0]), -1.f);
}

TEST_F(EditorValuesTest, PositionOfAView)
{
    COptionMenu* three = menu(-1, 3);
    three->setValue(2);
    COptionMenu* one = menu(-1, 1);
    one->setValue(0);
    CVerticalSwitch* sw = vswitch(-1, 3);
    sw->setValue(2);
    CVerticalSwitch* flat = vswitch(-1, 0);
    CVKRIKnob* k = knob(-1);
    k->setValue(0.3f);
    const struct {
        CView* view;
        float position;
    } cases[] = {{three, 1.f}, {one, 0.f}, {sw, 2.f / 3.f}, {flat, 0.f}, {k, 0.3f}, {nullptr, 0.9f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(editor.normalizeControlValue(0.9f, c.view), c.position);
}

// ---------------------------------------------------------------------------
// Views to the plug-in and to each other

TEST_F(EditorValuesTest, KnobAndEditOfOneControlFollowEachOther)
{
    CVKRIKnob* k = knob(0);
    CTextEdit* e = edit(0);
    bind();
    k->setValue(0.5f);
    editor.valueChanged(k);
    EXPECT_FLOAT_EQ(floats[0], 5.f);
    EXPECT_EQ(plugIn.changes, std::vector<int>{100});
    EXPECT_STREQ(e->getText(), "5.00");
    EXPECT_FLOAT_EQ(e->getValue(), 0.5f);

    e->setText("7.5");
    editor.valueChanged(e);
    EXPECT_FLOAT_EQ(floats[0], 7.5f);
    EXPECT_FLOAT_EQ(k->getValue(), 0.75f);
    EXPECT_STREQ(e->getText(), "7.50");

    // A log knob sends log10(9 x + 1); a volt-per-octave knob its octaves.
    CVKRIKnob* level = knob(4);
    level->setValue(0.5f);
    editor.valueChanged(level);
    EXPECT_NEAR(floats[4], 0.74036f, 1e-5f);
    CVKRIKnob* cutoff = knob(1);
    cutoff->setValue(0.5f);
    editor.valueChanged(cutoff);
    EXPECT_NEAR(floats[1], 640.f, 0.5f);
}

TEST_F(EditorValuesTest, SwitchesMenusAndPadsFollowAControl)
{
    CVKRIKnob* k = knob(9);
    CVerticalSwitch* v = vswitch(9, 3);
    CHorizontalSwitch* h = hswitch(9, 1);
    CVKRIXYPad* onY = pad(CVkriVSTEditor::kTagTrackPad, 10, 9);
    CVKRIXYPad* onX = pad(CVkriVSTEditor::kTagTrackPad, 9, 10);
    // A menu of four entries on an enumerated control.
    CUICtrl* mode = plugIn.m_UIControlList.getAt(2);
    std::strcpy(mode->cEnumeratedList, "A,B,C,D");
    mode->fUserDisplayDataHiLimit = 3;
    CVKRIKnob* modeKnob = knob(2);
    COptionMenu* m = menu(2, 1);
    bind();
    ASSERT_EQ(m->getNbEntries(), 4);
    drag(onY, 0.2f, 0.5f);
    drag(onX, 0.2f, 0.5f);
    const struct {
        float n;
        float vertical, horizontal;
        int entry;
    } cases[] = {{0.7f, 2, 0, 2}, {0.99f, 2, 0, 2}, {1.f, 3, 1, 3}, {0.f, 0, 0, 0}, {0.34f, 1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        k->setValue(c.n);
        editor.valueChanged(k);
        EXPECT_FLOAT_EQ(floats[9], c.n);
        EXPECT_FLOAT_EQ(v->getValue(), c.vertical);
        EXPECT_FLOAT_EQ(h->getValue(), c.horizontal);
        float x = 0, y = 0;
        padXY(onY, x, y);
        EXPECT_NEAR(x, 0.2f, 2e-3f);
        EXPECT_NEAR(y, 1.f - c.n, 2e-3f);
        padXY(onX, x, y);
        EXPECT_NEAR(x, c.n, 2e-3f);
        EXPECT_NEAR(y, 0.5f, 2e-3f);
        modeKnob->setValue(c.n);
        editor.valueChanged(modeKnob);
        EXPECT_EQ(m->getCurrentIndex(), c.entry);
    }
    // The y axis at 0.25: the handle three quarters of the way down.
    k->setValue(0.25f);
    editor.valueChanged(k);
    float x = 0, y = 0;
    padXY(onY, x, y);
    EXPECT_NEAR(y, 0.75f, 2e-3f);

    // A menu's choice reaches the control and the knob.
    m->setCurrent(2);
    editor.valueChanged(m);
    EXPECT_EQ(uints[2], 2u);
    EXPECT_NEAR(modeKnob->getValue(), 2.f / 3.f, 1e-6f);
}

TEST_F(EditorValuesTest, SwitchesAndMenusPageTheSwitchViewsOfTheirTag)
{
    // Tag 12 is bound, 30 is no control at all: both page.
    CVKRISwitchView* bound = switchView(12, 4);
    CVKRISwitchView* unbound = switchView(30, 4);
    CVKRISwitchView* other = switchView(13, 4);
    CVerticalSwitch* s12 = vswitch(12, 3);
    CHorizontalSwitch* s30 = hswitch(30, 3);
    COptionMenu* m12 = menu(12, 4);
    bind();
    s12->setValue(2);
    editor.valueChanged(s12);
    EXPECT_EQ(bound->getCurrentViewIndex(), 2);
    EXPECT_NEAR(floats[12], 2.f / 3.f, 1e-6f);
    s30->setValue(3);
    editor.valueChanged(s30);
    EXPECT_EQ(unbound->getCurrentViewIndex(), 3);
    m12->setCurrent(1);
    editor.valueChanged(m12);
    EXPECT_EQ(bound->getCurrentViewIndex(), 1);
    EXPECT_EQ(other->getCurrentViewIndex(), 0);
}

TEST_F(EditorValuesTest, TabControlsPageAndKeepEachOtherInStep)
{
    const int tab = 65539;
    CVKRISwitchView* pages = switchView(tab, 4);
    CHorizontalSwitch* h = hswitch(tab, 3);
    CVerticalSwitch* v = vswitch(tab, 3);
    COptionMenu* m = menu(tab, 4);
    bind();
    h->setValue(2);
    editor.valueChanged(h);
    EXPECT_EQ(pages->getCurrentViewIndex(), 2);
    EXPECT_FLOAT_EQ(v->getValue(), 2.f);
    EXPECT_EQ(m->getCurrentIndex(), 2);
    m->setCurrent(3);
    editor.valueChanged(m);
    EXPECT_EQ(pages->getCurrentViewIndex(), 3);
    EXPECT_FLOAT_EQ(h->getValue(), 3.f);
    EXPECT_TRUE(plugIn.changes.empty());
}

TEST_F(EditorValuesTest, ReservedTags)
{
    CVKRIKickButton* b2 = add(new CVKRIKickButton(CRect(0, 0, 10, 10), &editor, CVkriVSTEditor::kTagAssignButton2,
                                                  nullptr, CPoint()),
                              CVkriVSTEditor::kKickButtons);
    CVKRIKickButton* b3 = add(new CVKRIKickButton(CRect(0, 0, 10, 10), &editor, CVkriVSTEditor::kTagAssignButton3,
                                                  nullptr, CPoint()),
                              CVkriVSTEditor::kKickButtons);
    CVKRIKnob* title = knob(CVkriVSTEditor::kTagLcdTitle);
    bind();
    // Press and release both notify.
    b2->setValue(1);
    editor.valueChanged(b2);
    b2->setValue(0);
    editor.valueChanged(b2);
    editor.valueChanged(b3);
    EXPECT_EQ(plugIn.changes, (std::vector<int>{51, 51, 52}));
    plugIn.changes.clear();
    editor.valueChanged(title);
    EXPECT_TRUE(plugIn.changes.empty());
}

TEST_F(EditorValuesTest, VectorJoystickSendsItsMix)
{
    CVKRIXYPad* stick = pad(CVkriVSTEditor::kTagJoystick, -1, -1);
    bind();
    const struct {
        float x, yDown;
        float joystickX, joystickY;
    } cases[] = {{0.5f, 0.5f, 0.f, 0.f}, {1.f, 0.5f, 1.f, 0.f}, {0.5f, 0.f, 0.f, 1.f}, {0.25f, 0.6f, -0.5f, -0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.yDown);
        plugIn.joystick.clear();
        drag(stick, c.x, c.yDown);
        editor.valueChanged(stick);
        EXPECT_NEAR(editor.getJoystickX(), c.joystickX, 2e-3f);
        EXPECT_NEAR(editor.getJoystickY(), c.joystickY, 2e-3f);
        const auto mix = descgui::computeVectorJoystickMix(editor.getJoystickX(), editor.getJoystickY());
        ASSERT_EQ(plugIn.joystick.size(), 1u);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(plugIn.joystick[0][i], static_cast<float>(mix[i])) << "part " << i;
    }
    // Nothing reaches controls 16 and 17, the tags the unbound axes carry.
    EXPECT_TRUE(plugIn.changes.empty());
    EXPECT_FLOAT_EQ(floats[16], 0.f);
    EXPECT_FLOAT_EQ(floats[17], 0.f);
}

TEST_F(EditorValuesTest, PadAxesDriveOnlyTheControlsTheyAreBoundTo)
{
    // A track pad bound to controls 16 and 17 drives them; one with its y
    // axis unbound leaves control 17 alone.
    CVKRIXYPad* both = pad(CVkriVSTEditor::kTagTrackPad, 16, 17);
    CVKRIXYPad* xOnly = pad(CVkriVSTEditor::kTagTrackPad, 11, -1);
    CVKRIXYPad* joystickBound = pad(CVkriVSTEditor::kTagJoystick, 16, 17);
    CVKRIKnob* k16 = knob(16);
    bind();
    drag(both, 0.25f, 0.2f);
    editor.valueChanged(both);
    EXPECT_NEAR(floats[16], 0.25f, 2e-3f);
    EXPECT_NEAR(floats[17], 0.8f, 2e-3f);
    EXPECT_NEAR(k16->getValue(), 0.25f, 2e-3f);
    EXPECT_EQ(plugIn.changes, (std::vector<int>{116, 117}));

    plugIn.changes.clear();
    drag(xOnly, 0.6f, 0.9f);
    editor.valueChanged(xOnly);
    EXPECT_NEAR(floats[11], 0.6f, 2e-3f);
    EXPECT_NEAR(floats[17], 0.8f, 2e-3f);
    EXPECT_EQ(plugIn.changes, std::vector<int>{111});

    plugIn.changes.clear();
    drag(joystickBound, 0.5f, 0.5f);
    editor.valueChanged(joystickBound);
    EXPECT_TRUE(plugIn.joystick.empty());
    EXPECT_EQ(plugIn.changes, (std::vector<int>{116, 117}));

    // Another view moving control 17 moves no unbound y axis.
    drag(xOnly, 0.6f, 0.3f);
    CVKRIKnob* k17 = knob(17);
    k17->setValue(0.1f);
    editor.valueChanged(k17);
    float x = 0, y = 0;
    padXY(xOnly, x, y);
    EXPECT_NEAR(y, 0.3f, 2e-3f);
    padXY(both, x, y);
    EXPECT_NEAR(y, 0.9f, 2e-3f);
}

TEST_F(EditorValuesTest, AlphaWheelStepsThroughTheLcd)
{
    buildLcdLabels();
    CVKRIKnob* wheel = knob(CVkriVSTEditor::kTagAlphaWheel);
    CVKRIKnob* lcdKnob = knob(CVkriVSTEditor::kTagLcdKnob);
    CTextEdit* lcdEdit = edit(CVkriVSTEditor::kTagLcdKnob);
    CVKRIKnob* gain = knob(0);
    floats[0] = 2.5f;
    floats[4] = 0.74036f;
    bind({9, 10, 11, 12, 13, 14, 4, 0});
    const struct {
        float wheel;
        int index;
        const char* count;
    } cases[] = {{0.99f, 6, "7/8"}, {0.9f, 6, "7/8"}, {1.f, 7, "8/8"}, {0.f, 0, "1/8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wheel);
        wheel->setValue(c.wheel);
        editor.valueChanged(wheel);
        EXPECT_EQ(editor.getCurrentLcdIndex(), c.index);
        EXPECT_STREQ(editor.getLcdCountLabel()->getText(), c.count);
    }
    wheel->setValue(0.99f);
    editor.valueChanged(wheel);
    EXPECT_STREQ(editor.getLcdTitleLabel()->getText(), "Level");
    EXPECT_NEAR(lcdKnob->getValue(), 0.5f, 1e-4f);
    EXPECT_STREQ(lcdEdit->getText(), "0.74");
    wheel->setValue(1.f);
    editor.valueChanged(wheel);
    EXPECT_FLOAT_EQ(lcdKnob->getValue(), 0.25f);
    EXPECT_FLOAT_EQ(gain->getValue(), 0.25f);
    EXPECT_TRUE(plugIn.changes.empty());

    // The LCD knob moves the control it shows, and its other views.
    lcdKnob->setValue(0.6f);
    editor.valueChanged(lcdKnob);
    EXPECT_FLOAT_EQ(floats[0], 6.f);
    EXPECT_FLOAT_EQ(gain->getValue(), 0.6f);
    EXPECT_STREQ(lcdEdit->getText(), "6.00");
    // Typing into the LCD's edit sends the typed value.
    lcdEdit->setText("8.25");
    editor.valueChanged(lcdEdit);
    EXPECT_FLOAT_EQ(floats[0], 8.25f);
    EXPECT_FLOAT_EQ(lcdKnob->getValue(), 0.825f);
    EXPECT_FLOAT_EQ(gain->getValue(), 0.825f);
    EXPECT_EQ(plugIn.changes, (std::vector<int>{100, 100}));
}

TEST_F(EditorValuesTest, NothingReachesThePlugInInDesignModeOrUnbound)
{
    CVKRIKnob* k = knob(0);
    CVKRIKnob* noTag = knob(-1);
    CVKRIKnob* unknown = knob(55);
    k->setValue(0.5f);
    editor.valueChanged(k);  // no tables yet
    bind();
    editor.setDesignMode(true);
    editor.valueChanged(k);
    editor.setDesignMode(false);
    editor.valueChanged(noTag);
    editor.valueChanged(unknown);
    EXPECT_TRUE(plugIn.changes.empty());
    EXPECT_FLOAT_EQ(floats[0], 0.f);
}

TEST_F(EditorValuesTest, APlugInThatThrowsIsCalledNoMore)
{
    CVKRIKnob* k = knob(0);
    bind();
    int faults = 0;
    std::string entry;
    editor.setPlugInFaultHandler([&](const CPlugInFault& fault) {
        ++faults;
        entry = fault.szEntry;
    });
    plugIn.throwOnChange = true;
    k->setValue(0.5f);
    editor.valueChanged(k);
    editor.valueChanged(k);
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(entry, "userInterfaceChange");
    EXPECT_TRUE(editor.plugInFaulted());
    EXPECT_EQ(plugIn.changes.size(), 1u);
    // Another plug-in is called again.
    RecordingPlugIn next;
    for (CUICtrl& c : controls)
        next.m_UIControlList.append(c);
    editor.setPlugIn(&next);
    EXPECT_FALSE(editor.plugInFaulted());
    editor.valueChanged(k);
    EXPECT_EQ(next.changes, std::vector<int>{100});
}

// ---------------------------------------------------------------------------
// The plug-in to the views

TEST_F(EditorValuesTest, RefreshInRunAndDesignMode)
{
    CVKRIKnob* level = knob(4);
    CVKRIKnob* gain = knob(0);
    CVKRIKnob* cutoff = knob(1);
    CVKRIKnob* sub = knob(7);
    CTextEdit* gainEdit = edit(0);
    CTextEdit* stepsEdit = edit(3);
    CTextEdit* modeEdit = edit(2);
    CTextEdit* switchEdit = edit(8);
    COptionMenu* floatMenu = menu(0, 5);
    COptionMenu* modeMenu = menu(2, 1);
    COptionMenu* blankMenu = menu(6, 3);
    CVerticalSwitch* sw = vswitch(2, 2);
    auto* onOff = add(new COnOffButton(CRect(0, 0, 10, 10), &editor, 8, nullptr), CVkriVSTEditor::kOnOffButtons);
    auto* slider = add(new CVerticalVKRISlider(CRect(0, 0, 10, 60), &editor, 2, 0, 50, nullptr, nullptr, CPoint()),
                       CVkriVSTEditor::kSliders);

    floats[4] = 0.74036f;
    floats[0] = 2.5f;
    floats[1] = 640.f;
    floats[7] = 250.f;
    ints[3] = 42;
    uints[2] = 2;
    uints[8] = 1;
    controls[0].fInitUserFloatValue = 1.f;
    controls[1].fInitUserFloatValue = 1000.f;
    controls[1].fUserDisplayDataHiLimit = 20000.f;
    controls[3].fInitUserIntValue = 7.f;
    controls[2].fInitUserUINTValue = 1.f;
    controls[8].fInitUserUINTValue = 0.f;
    plugIn.m_UIControlList.removeAll();
    for (CUICtrl& c : controls)
        plugIn.m_UIControlList.append(c);
    struct Expected {
        float level, gain, cutoff, sub, gainEdit;
        const char *gainText, *stepsText, *modeText, *switchText;
        float modeMenu, sw, onOff, slider;
    };
    const Expected run{0.5f, 0.25f, descgui::octavePosition(640.f, 20.f, 20000.f), 0.25f, 0.25f,
                       "2.50", "42", "TRI", "ON", 2.f, 2.f, 1.f, 1.f};
    const Expected design{0.f, 0.1f, (1000.f - 20.f) / 19980.f, 0.f, 0.1f,
                          "1.00", "7", "SINE", "OFF", 1.f, 1.f, 0.f, 0.5f};
    for (bool designMode : {false, true}) {
        SCOPED_TRACE(designMode ? "design" : "run");
        const Expected& e = designMode ? design : run;
        editor.setDesignMode(designMode);
        bind();
        EXPECT_NEAR(level->getValue(), e.level, 1e-4f);
        EXPECT_NEAR(gain->getValue(), e.gain, 1e-6f);
        EXPECT_NEAR(cutoff->getValue(), e.cutoff, 1e-4f);
        EXPECT_NEAR(sub->getValue(), e.sub, 1e-6f);
        EXPECT_FALSE(std::isnan(sub->getValue()));
        EXPECT_NEAR(gainEdit->getValue(), e.gainEdit, 1e-6f);
        EXPECT_STREQ(gainEdit->getText(), e.gainText);
        EXPECT_STREQ(stepsEdit->getText(), e.stepsText);
        EXPECT_STREQ(modeEdit->getText(), e.modeText);
        EXPECT_STREQ(switchEdit->getText(), e.switchText);
        EXPECT_EQ(gainEdit->getMouseEnabled(), !designMode);
        // A float control's menu offers "min" and "max" at 0; an empty
        // list offers "-n/a-".
        ASSERT_EQ(floatMenu->getNbEntries(), 2);
        EXPECT_EQ(floatMenu->getEntry(0)->getTitle(), "min");
        EXPECT_EQ(floatMenu->getEntry(1)->getTitle(), "max");
        EXPECT_FLOAT_EQ(floatMenu->getValue(), 0.f);
        ASSERT_EQ(modeMenu->getNbEntries(), 3);
        EXPECT_EQ(modeMenu->getEntry(2)->getTitle(), "TRI");
        EXPECT_FLOAT_EQ(modeMenu->getValue(), e.modeMenu);
        ASSERT_EQ(blankMenu->getNbEntries(), 1);
        EXPECT_EQ(blankMenu->getEntry(0)->getTitle(), "-n/a-");
        EXPECT_FLOAT_EQ(sw->getValue(), e.sw);
        EXPECT_FLOAT_EQ(onOff->getValue(), e.onOff);
        EXPECT_FLOAT_EQ(slider->getValueNormalized(), e.slider);
    }
    // An enumerated slider steps through its entries outside design mode.
    EXPECT_FLOAT_EQ(slider->getSwitchSteps(), 2.f);
}

TEST_F(EditorValuesTest, RefreshPlacesPadsAndTheVectorJoystick)
{
    CVKRIXYPad* stick = pad(CVkriVSTEditor::kTagJoystick, -1, -1);
    CVKRIXYPad* track = pad(CVkriVSTEditor::kTagTrackPad, 16, -1);
    CVKRIXYPad* both = pad(CVkriVSTEditor::kTagTrackPad, 16, 17);
    bind();
    // The joystick left near its top corner (the corner itself is outside
    // the diamond the handle keeps to).
    drag(stick, 0.5f, 0.02f);
    editor.valueChanged(stick);
    EXPECT_NEAR(editor.getJoystickY(), 0.96f, 2e-3f);
    floats[16] = 0.3f;
    floats[17] = 0.6f;
    stick->CControl::setValue(0);
    editor.updateControlsFromPlugin();
    float x = 0, y = 0;
    padXY(stick, x, y);
    EXPECT_NEAR(x, 0.5f, 2e-3f);
    EXPECT_NEAR(y, 0.02f, 2e-3f);
    padXY(track, x, y);
    EXPECT_NEAR(x, 0.3f, 2e-3f);
    EXPECT_NEAR(y, 1.f, 2e-3f);  // the unbound axis shows 0
    padXY(both, x, y);
    EXPECT_NEAR(x, 0.3f, 2e-3f);
    EXPECT_NEAR(y, 0.4f, 2e-3f);
}

TEST_F(EditorValuesTest, LcdTitleAndCountLabels)
{
    buildLcdLabels();
    CVKRIKnob* wheel = knob(CVkriVSTEditor::kTagAlphaWheel);
    std::vector<std::int32_t> lcd = {9, 10, 11, 1, 12, 13, 14, 15, 16, 17, 18, 19};
    bind(lcd);
    wheel->setValue(3.5f / 11.f);
    editor.valueChanged(wheel);
    const struct {
        const char* units;
        const char* title;
    } cases[] = {{" Hz ", "Cutoff (Hz)"}, {"   ", "Cutoff"}, {"", "Cutoff"}, {"dB", "Cutoff (dB)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        std::strcpy(plugIn.m_UIControlList.getAt(1)->cControlUnits, c.units);
        wheel->setValue(0);
        editor.updateControlsFromPlugin();
        EXPECT_STREQ(editor.getLcdTitleLabel()->getText(), c.title);
        EXPECT_STREQ(editor.getLcdCountLabel()->getText(), "4/12");
        EXPECT_FLOAT_EQ(wheel->getValue(), 3.f / 11.f);
    }
    EXPECT_FLOAT_EQ(editor.updateLcd(3), descgui::octavePosition(0.f, 20.f, 20480.f));
    editor.setDesignMode(true);
    EXPECT_FLOAT_EQ(editor.updateLcd(3), 0.f);
    editor.setDesignMode(false);
    editor.bindControlTables(tagTable, kControls, nullptr, 0);
    EXPECT_FLOAT_EQ(editor.updateLcd(0), -1.f);
}

TEST_F(EditorValuesTest, OneEntryLcdAndMenuStayAtZero)
{
    CVKRIKnob* wheel = knob(CVkriVSTEditor::kTagAlphaWheel);
    COptionMenu* single = menu(-1, 1);
    bind({0});
    wheel->setValue(0.7f);
    editor.updateControlsFromPlugin();
    EXPECT_FLOAT_EQ(wheel->getValue(), 0.f);
    editor.valueChanged(wheel);
    EXPECT_EQ(editor.getCurrentLcdIndex(), 0);
    EXPECT_FLOAT_EQ(editor.normalizeControlValue(0, single), 0.f);
}

TEST_F(EditorValuesTest, TablesAreTheEditorsOwnCopies)
{
    CVKRIKnob* k = knob(3);
    std::vector<std::int32_t> tags(tagTable, tagTable + kControls);
    std::vector<std::int32_t> lcd = {3};
    editor.bindControlTables(tags.data(), kControls, lcd.data(), 1);
    tags.assign(kControls, 0);
    lcd.assign(1, 0);
    tags.clear();
    k->setValue(0.5f);
    editor.valueChanged(k);
    EXPECT_EQ(ints[3], 50);
    EXPECT_EQ(editor.getLcdControlTable(), std::vector<std::int32_t>{3});
    // Reserved tags bind nothing, even where a longer table reaches their
    // position.
    std::vector<std::int32_t> longTable(40);
    for (int i = 0; i < 40; ++i)
        longTable[static_cast<std::size_t>(i)] = i % kControls;
    editor.setTagControlTable(longTable.data(), 40);
    EXPECT_EQ(editor.controlIndexForTag(5), 5);
    for (int reserved : {32768, 32771, 32772, 32775, 32778, 65539})
        EXPECT_EQ(editor.controlIndexForTag(reserved), -1) << reserved;
    EXPECT_EQ(editor.controlIndexForTag(-1), -1);
    // The count trims the LCD table, never grows it.
    editor.setLcdControlCount(5);
    EXPECT_EQ(editor.getLcdControlCount(), 1);
    editor.setLcdControlCount(0);
    EXPECT_EQ(editor.getLcdControlCount(), 0);
}

TEST_F(EditorValuesTest, IdleTickFeedsTheMetersAndReleaseViewsEmptiesEverything)
{
    float level = 0.6f;
    controls[0].m_pCurrentMeterValue = &level;
    plugIn.m_UIControlList.removeAll();
    for (CUICtrl& c : controls)
        plugIn.m_UIControlList.append(c);
    auto* meter = add(new CVKRIVuMeter(CRect(0, 0, 10, 50), nullptr, nullptr, 10, false, false, kVertical),
                      CVkriVSTEditor::kMeters);
    bind();
    editor.onIdleTimer();
    EXPECT_FLOAT_EQ(meter->getValue(), 0.6f);
    knob(0);
    editor.releaseViews();
    for (int kind = 0; kind < CVkriVSTEditor::kViewListCount; ++kind)
        EXPECT_TRUE(editor.viewList(static_cast<CVkriVSTEditor::ViewListKind>(kind)).empty());
    EXPECT_EQ(frame->getNbViews(), 0);
}


TEST_F(EditorValuesTest, ClosingLeavesNothingBehindAndLaterTicksDoNothing)
{
    const std::string text = description(
        "", "", "", "", "<control-tag name=\"c0\" tag=\"0\"/><control-tag name=\"ALPHA_WHEEL\" tag=\"32771\"/>",
        "<template name=\"Editor\" size=\"200, 100\">"
        "<view class=\"CAnimKnob\" origin=\"0, 0\" size=\"20, 20\" control-tag=\"c0\"/>"
        "<view class=\"CTextEdit\" origin=\"30, 0\" size=\"40, 14\" control-tag=\"c0\"/>"
        "<view class=\"CAnimKnob\" origin=\"0, 30\" size=\"20, 20\" control-tag=\"ALPHA_WHEEL\"/>"
        "<view class=\"CTextLabel\" origin=\"30, 30\" size=\"60, 14\" sub-controller=\"LCDControllerControlName\"/>"
        "</template>");
    for (bool design : {false, true}) {
        SCOPED_TRACE(design ? "design" : "run");
        plugIn.m_uControlTheme[25] = 0;
        ASSERT_TRUE(editor.open(m_host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), design, 200, 100, 0, 0,
                                &plugIn, nullptr, nullptr));
        floats[0] = 4.f;
        bind({0});
        ASSERT_EQ(editor.viewList(CVkriVSTEditor::kKnobs).count(), 2);
        auto* gain = dynamic_cast<CControl*>(editor.viewList(CVkriVSTEditor::kKnobs).at(0));
        ASSERT_NE(gain, nullptr);
        EXPECT_FLOAT_EQ(gain->getValue(), design ? 0.f : 0.4f);
        EXPECT_NE(editor.getLcdTitleLabel(), nullptr);
        editor.close();
        for (int kind = 0; kind < CVkriVSTEditor::kViewListCount; ++kind)
            EXPECT_TRUE(editor.viewList(static_cast<CVkriVSTEditor::ViewListKind>(kind)).empty()) << kind;
        EXPECT_EQ(editor.getLcdTitleLabel(), nullptr);
        EXPECT_FALSE(editor.hasTagTable());
        EXPECT_EQ(editor.getLcdControlCount(), 0);
        // A designer GUI with the LCD's wheel tells the plug-in it has an LCD.
        EXPECT_EQ(plugIn.m_uControlTheme[25], design ? 1u : 0u);
        // A tick (or a refresh) still queued for the closed GUI does nothing.
        floats[0] = 9.f;
        editor.notify(nullptr, CVSTGUITimer::kMsgTimer);
        editor.onIdleTimer();
        editor.updateControlsFromPlugin();
        EXPECT_FLOAT_EQ(editor.updateLcd(0), design ? 0.f : -1.f);
    }
}


TEST_F(EditorValuesTest, AMouseDragOnAKnobOfTheOpenGuiReachesThePlugInAndTheKnobsEdit)
{
    const std::string text = description(
        "", "", "", "", "<control-tag name=\"c0\" tag=\"0\"/>",
        "<template name=\"Editor\" size=\"300, 200\">"
        "<view class=\"CAnimKnob\" origin=\"50, 50\" size=\"100, 100\" control-tag=\"c0\"/>"
        "<view class=\"CTextEdit\" origin=\"160, 90\" size=\"60, 16\" control-tag=\"c0\"/>"
        "</template>");
    ASSERT_TRUE(editor.open(m_host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), false, 300, 200, 0, 0,
                            &plugIn, nullptr, nullptr));
    bind();
    auto* edit = dynamic_cast<CTextEdit*>(editor.viewList(CVkriVSTEditor::kTextEdits).at(0));
    ASSERT_NE(edit, nullptr);
    EXPECT_STREQ(edit->getText(), "0.00");
    QWindow* window = m_host.widget()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    for (int y = 95; y >= 60; y -= 5)
        QTest::mouseMove(window, QPoint(100, y));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
    velkari::test::pumpEvents();
    // Linear knob action: 200 pixels for the whole range.
    EXPECT_NEAR(floats[0], 2.f, 0.01f);
    ASSERT_FALSE(plugIn.changes.empty());
    EXPECT_EQ(plugIn.changes.back(), 100);
    EXPECT_STREQ(edit->getText(), "2.00");
    editor.close();
}

}  // namespace
