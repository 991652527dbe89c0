// The GUI host window's exchange with the property dialog: every opening
// message gives the dialog its kind, lists and the record part of its kind
// read from the clicked object and shows it beside the object; the clicked
// assignable button; the LCD knobs' single tag; applying leaves the dialog
// open, refreshes from the plug-in and takes a snapshot; removing hides it;
// saving a user template tells the designer view; a left click hides the
// dialog; Enter and Esc never close the window.
#include "gui_wnd_exchange_fixture.h"

#include "descgui/runtime/click_point.h"
#include "platform/ui/win_messages.h"
#include "vstgui/ccontrol.h"
#include "vstgui/cknob.h"
#include "vstgui/cviewcontainer.h"

#include <QTest>
#include <QWindow>

#include <functional>

namespace velkari::test {
namespace {

using Names = std::vector<std::string>;
using VSTGUI::CView;
using Record = descgui::TemplateRecord;

struct OpeningCase {
    UINT message;
    int kind;
    std::function<CView*(CVSTGUIEditorProxy&)> place;
    std::array<Names, 4> lists;
    // The record part the reader fills: its origin.
    std::function<const std::string&(const Record&)> origin;
};

const Names kKnobs = {"alphablackgearknob1", "blackgearknob", "knob", "plainpicture", "sslblue"};
const Names kVBacks = {"plainpicture", "vsbackground", "vsbackshort56"};
const Names kVHands = {"plainpicture", "vshandle", "vshandsmall56"};
const Names kButtons = {"amberonoff", "assignbamber", "medprophetbutton", "medtoggleswitch", "plainpicture",
                        "twossamber"};
const Names kBackgrounds = {"background", "groupframe", "plainpicture"};
const std::array<Names, 4> kMeters = {Names{"vuledon"}, Names{"vuledoff"}, Names{"vuledoninv"}, Names{"vuledoffinv"}};
const std::array<Names, 4> kNoLists{};

const std::string& frameOrigin(const Record& r) { return r.frame.origin; }

// Three captioned buttons, the last one latching.
descgui::AssignButtonDescription assignButtons()
{
    descgui::AssignButtonDescription d;
    d.names = {"Hold", "Shift", "Lock"};
    d.latching = {0, 0, 1};
    return d;
}

bool isLcdKnob(CView* v)
{
    const pugi::xml_node e = descgui::elementOfView(v);
    const std::string tag = attr(e, "control-tag");
    return dynamic_cast<VSTGUI::CKnob*>(v) && (tag == "ALPHA_WHEEL" || tag == "LCD_KNOB");
}

std::vector<OpeningCase> openingCases()
{
    using E = CVSTGUIEditorProxy;
    return {
        {2026, 0, [](E& e) { return e.createKnobGroup(e.uniqueKnobGroupName(), 0, false); }, {kKnobs}, frameOrigin},
        {2028, 1, [](E& e) { return e.createSliderGroup(e.uniqueSliderGroupName(), 0, false); }, {kVBacks, kVHands},
         frameOrigin},
        {2030, 2, [](E& e) { return e.createSwitchGroup(e.uniqueSwitchGroupName(), 0, false); },
         {Names{"amberonoff", "medprophetbutton", "medtoggleswitch", "plainpicture", "twossamber"}}, frameOrigin},
        {2031, 3, [](E& e) { return e.createRadioButtonGroup(e.uniqueRadioButtonGroupName(), 0, false); },
         {Names{"plainpicture", "rbstripamber2", "rbstripamber3", "rbstripamber4", "rbstripamber5", "rbstripamber6",
                "rbstripamber7", "rbstripamber8"}},
         frameOrigin},
        {2032, 4,
         [](E& e) {
             return e.createAssignButtonGroup(e.uniqueAssignButtonGroupName(), assignButtons(), 0,
                                              false);
         },
         {Names{"assignbamber", "plainpicture"}}, frameOrigin},
        {2033, 5, [](E& e) { return e.createMeterGroup(e.uniqueMeterGroupName(), 0, 0, false); }, kMeters,
         frameOrigin},
        {2034, 6, [](E& e) { return e.createLcdGroup(e.uniqueLcdGroupName(), 0, false); },
         {Names{"alphablackgearknob1", "plainpicture"}, Names{"blackgearknob", "knob", "plainpicture", "sslblue"}},
         frameOrigin},
        {2035, 7,
         [](E& e) { return e.createJoystickGroup(e.uniqueJoystickGroupName(), descgui::JoystickDropLimits{}, 0, false); },
         kNoLists, frameOrigin},
        {2036, 8, [](E& e) { return e.createTextLabel("label", false); }, kNoLists,
         [](const Record& r) -> const std::string& { return r.groupLabel.origin; }},
        {2048, 10, [](E& e) { return e.createKnob("knob", false); }, {kKnobs},
         [](const Record& r) -> const std::string& { return r.knob.origin; }},
        {2049, 11, [](E& e) { return e.createSlider("vertSlider", false); }, {kVBacks, kVHands},
         [](const Record& r) -> const std::string& { return r.slider.origin; }},
        {2050, 11, [](E& e) { return e.createSlider("horizSlider", false); },
         {Names{"hsbackground", "plainpicture"}, Names{"hshandle", "plainpicture"}},
         [](const Record& r) -> const std::string& { return r.slider.origin; }},
        {2051, 12, [](E& e) { return e.createTextEdit("edit", false); }, kNoLists,
         [](const Record& r) -> const std::string& { return r.valueBox.origin; }},
        {2052, 13, [](E& e) { return e.createOptionMenu("menu", false); }, kNoLists,
         [](const Record& r) -> const std::string& { return r.valueBox.origin; }},
        {2053, 14, [](E& e) { return e.createKickButton("kick", false); }, {kButtons},
         [](const Record& r) -> const std::string& { return r.assignButtons[0].origin; }},
        {2054, 15, [](E& e) { return e.createOnOffButton("onoff", false); }, {kButtons},
         [](const Record& r) -> const std::string& { return r.assignButtons[0].origin; }},
        {2055, 16, [](E& e) { return e.createViewContainer(e.uniqueViewContainerName(), false); }, {kBackgrounds},
         frameOrigin},
        {2056, 17, [](E& e) { return e.createXYPad("pad", false); }, kNoLists,
         [](const Record& r) -> const std::string& { return r.joystick.origin; }},
        {2057, 18, [](E& e) { return e.createMeter("led", 0, 0, false); }, kMeters,
         [](const Record& r) -> const std::string& { return r.meter.origin; }},
        {2058, 19, [](E& e) { return e.createMeter("vu", 0, 1, false); }, {Names{"medanalogvumeter"}},
         [](const Record& r) -> const std::string& { return r.meter.origin; }},
        {2085, 21, [](E& e) { return e.createUserView("user", false); }, {kBackgrounds}, frameOrigin},
        {2088, 22, [](E& e) { return e.createSwitchView(e.uniqueSwitchViewName(), false); }, kNoLists, frameOrigin},
        {2091, 23, [](E& e) { return e.createVerticalSwitch("vs", false); }, {Names{"vertswitchfilters"}},
         [](const Record& r) -> const std::string& { return r.verticalSwitch.origin; }},
        {2094, 24, [](E& e) { return e.createHorizontalSwitch("hs", false); }, {Names{"horizswitchsynth"}},
         [](const Record& r) -> const std::string& { return r.horizontalSwitch.origin; }},
    };
}

TEST_F(GuiWndExchangeTest, EveryOpeningMessageFillsTheDialogForItsKindAndShowsIt)
{
    open();
    Names tagNames, joystickNames, fonts, colors, colorValues;
    editor.getControlTagNames(&tagNames, 0);
    editor.getJoystickTagNames(&joystickNames);
    editor.getFontNames(&fonts);
    editor.getColors(&colors, &colorValues);
    ASSERT_FALSE(tagNames.empty());
    ASSERT_FALSE(joystickNames.empty());

    const std::vector<OpeningCase> cases = openingCases();
    ASSERT_EQ(cases.size(), 24u) << "every opening message";
    CView* previous = nullptr;
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "message " << c.message);
        CView* placed = c.place(editor);
        ASSERT_NE(placed, nullptr);
        // The reader is seen to fill the record part: a place of its own.
        const std::string origin = "1" + std::to_string(c.message % 100) + ", 7";
        descgui::elementOfView(placed).attribute("origin").set_value(origin.c_str());
        // The previous object's record must not leak into this one.
        record().knob.controlTag = "LEFT OVER";
        record().frame.bitmap = "LEFT OVER";

        openFor(c.message, placed);
        EXPECT_EQ(dlg().getKind(), c.kind);
        EXPECT_EQ(record().kind, c.kind);
        EXPECT_NE(record().frame.bitmap, "LEFT OVER");
        EXPECT_NE(record().knob.controlTag, "LEFT OVER");
        EXPECT_EQ(c.origin(record()), origin) << "read by the kind's reader into its record part";
        EXPECT_EQ(sorted(dlg().m_FirstGraphics), c.lists[0]);
        EXPECT_EQ(sorted(dlg().m_SecondGraphics), c.lists[1]);
        EXPECT_EQ(sorted(dlg().m_InvertedOnGraphics), c.lists[2]);
        EXPECT_EQ(sorted(dlg().m_InvertedOffGraphics), c.lists[3]);
        EXPECT_EQ(dlg().m_ControlTagNames, c.message == 2035 ? joystickNames : tagNames);
        EXPECT_EQ(dlg().m_FontNames, fonts);
        EXPECT_EQ(dlg().m_ColorNames, colors);
        EXPECT_EQ(dlg().m_ColorValues, colorValues);
        EXPECT_EQ(dlg().m_pEditedView, placed);
        EXPECT_EQ(dlg().m_pEditor, &editor);
        EXPECT_TRUE(dlg().IsWindowVisible());
        EXPECT_TRUE(dialogOpenFlag());
        EXPECT_NE(placed, previous);
        previous = placed;
    }
}

TEST_F(GuiWndExchangeTest, EachOpeningStartsFromTheRecordDefaults)
{
    open();
    CView* knob = editor.createKnob("knob", false);
    // Left overs of an earlier object in parts the knob's reader leaves alone.
    record().radio.labels[3].origin = "1, 1";
    record().meter.ledCount = "7";
    record().joystick.controlTag = "Cutoff";
    record().assignButtonIndex = 2;
    openFor(2048, knob);
    const Record& r = record();
    const struct {
        const char* what;
        std::string value;
        std::string expected;
    } kCases[] = {
        {"label size", r.groupLabel.size, "60, 20"},
        {"value box alignment", r.valueBox.textAlignment, "center"},
        {"value box frame width", std::to_string(r.valueBox.frameWidth), "1"},
        {"value box corner radius", std::to_string(r.valueBox.roundRectRadius), "6"},
        {"drop list corner radius", std::to_string(r.joystick.dropLists[2].roundRectRadius), "6"},
        {"first radio label", r.radio.labels[0].origin, "8, 22"},
        {"fourth radio label", r.radio.labels[3].origin, "8, 76"},
        {"last radio label", r.radio.labels[7].origin, "8, 148"},
        {"radio label size", r.radio.labels[5].size, "58, 15"},
        {"meter LEDs", r.meter.ledCount, "20"},
        {"analog zero frame", r.meter.analogZeroFrame, "52"},
        {"container transparent", r.frame.transparent, "true"},
        {"alpha wheel tag", r.lcd.alphaWheel.controlTag, "ALPHA_WHEEL"},
        {"LCD knob tag", r.lcd.lcdKnob.controlTag, "LCD_KNOB"},
        {"LCD sub-controller", r.lcd.container.subController, "LCDController"},
        {"LCD title view", r.lcd.nameLabel.customViewName, "LCDControllerControlName"},
        {"LCD count view", r.lcd.countLabel.customViewName, "LCDControllerIndexCount"},
        {"pad tag", r.joystick.controlTag, "JOYSTICK"},
        {"pad x tag", r.joystick.controlTagX, "JOYSTICK_X"},
        {"pad y tag", r.joystick.controlTagY, "JOYSTICK_Y"},
        {"pad view", r.joystick.customViewName, "VectorJoystick"},
        {"corner C tag", r.joystick.dropLists[2].controlTag, "C_DROP"},
        {"corner D text", r.joystick.dropLists[3].title, "D"},
        {"corner A label", r.joystick.labels[0].title, "A:"},
        {"pad back colour", r.joystick.backColor, "~ GreyCColor"},
        {"pad font colour", r.joystick.fontColor, "~ BlackCColor"},
        {"assignable index", std::to_string(r.assignButtonIndex), "0"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.value, c.expected) << c.what;
}

TEST_F(GuiWndExchangeTest, ALeftClickHidesTheDialogAndEnterOrEscNeverCloseTheWindow)
{
    open();
    CView* knob = editor.createKnob("knob", false);
    openFor(2048, knob);
    ASSERT_TRUE(dlg().IsWindowVisible());
    host.SendMessage(CVkriGUIWnd::kMsgHidePropertyDialog, 0, 0);
    EXPECT_FALSE(dlg().IsWindowVisible());
    EXPECT_FALSE(dialogOpenFlag());

    // Enter and Esc are no dialog keys: they pass on (to the designer view,
    // which hands them to the editor), whether the window or a child of it
    // has them, and the window stays.
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, ::CRect(0, 0, 20, 20), &host, 1));
    for (HWND target : {host.GetSafeHwnd(), child.GetSafeHwnd()})
        for (WPARAM key : {WPARAM(VK_RETURN), WPARAM(VK_ESCAPE)}) {
            MSG msg;
            msg.hwnd = target;
            msg.message = WM_KEYDOWN;
            msg.wParam = key;
            EXPECT_FALSE(host.PreTranslateMessage(&msg)) << key;
        }
    child.DestroyWindow();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QTest::keyClick(host.widget(), key);
        pumpEvents();
        EXPECT_TRUE(host.IsWindowVisible()) << key;
    }
    host.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
    host.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    host.SendMessage(WM_CLOSE);
    EXPECT_TRUE(host.IsWindowVisible());
    EXPECT_TRUE(host.GetSafeHwnd());
}

TEST_F(GuiWndExchangeTest, TheDialogStandsBesideTheObjectAndFlipsLeftAtTheScreensRightEdge)
{
    // Window-free: the vertical rule.
    const CRect screen(0, 0, 800, 600);
    const CRect window(100, 50, 700, 450);
    const struct {
        const char* what;
        int top;
        int height;
        int expected;
    } kCases[] = {
        {"within the screen", 100, 200, 100},
        {"bottom exactly at the screen's", 400, 200, 400},
        {"one pixel past the bottom: centred on the window", 400, 201, 149},
        {"above the top: centred on the window", -1, 200, 150},
        {"taller than the window", 500, 500, 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CVkriGUIWnd::dialogTop(c.top, c.height, screen, window), c.expected) << c.what;

    // The real dialog beside a knob of the window.
    open();
    CRect desktop;
    CWnd::GetDesktopWindow()->GetWindowRect(&desktop);
    CView* knob = editor.createKnob("knob", false);
    auto dialogRectFor = [&](const char* origin) {
        descgui::elementOfView(knob).attribute("origin").set_value(origin);
        openFor(2048, knob);
        CRect r;
        dlg().GetWindowRect(&r);
        return r;
    };
    const CRect first = dialogRectFor("20, 30");
    CPoint knobAt(20, 30);
    host.ClientToScreen(&knobAt);
    const CSize knobSize = CVkriGUIWnd::sizeFromText(record().knob.size);
    ASSERT_GT(knobSize.cx, 0);
    EXPECT_EQ(first.left, knobAt.x + knobSize.cx + 6);
    EXPECT_EQ(first.top, knobAt.y);

    // Far enough right that the dialog would pass the screen's edge.
    const int nearEdge = desktop.right - first.Width() / 2;
    CPoint hostAt(0, 0);
    host.ClientToScreen(&hostAt);
    const std::string origin = std::to_string(nearEdge - hostAt.x) + ", 30";
    const CRect flipped = dialogRectFor(origin.c_str());
    EXPECT_EQ(flipped.right, nearEdge - 6) << "6 pixels left of the object";
    EXPECT_EQ(flipped.Width(), first.Width());

    // Near the screen's bottom: centred vertically on the window.
    const std::string low = "20, " + std::to_string(desktop.bottom - hostAt.y - 10);
    const CRect centred = dialogRectFor(low.c_str());
    CRect client;
    host.GetClientRect(&client);
    host.ClientToScreen(&client);
    EXPECT_EQ(centred.left, first.left);
    EXPECT_EQ(centred.top, client.top + (client.Height() - centred.Height()) / 2);
}

TEST(GuiWndRecordTexts, APointLiesInARecordFromItsOriginToOriginPlusSizeWithoutTheFarEdges)
{
    const struct {
        const char* origin;
        const char* size;
        CPoint point;
        bool inside;
    } kCases[] = {
        {"10, 20", "30, 40", CPoint(10, 20), true},
        {"10, 20", "30, 40", CPoint(39, 59), true},
        {"10, 20", "30, 40", CPoint(40, 30), false},
        {"10, 20", "30, 40", CPoint(20, 60), false},
        {"10, 20", "30, 40", CPoint(9, 30), false},
        {"-5, -5", "10, 10", CPoint(-5, 4), true},
        {"10,20", "30,40", CPoint(15, 25), true},
        {", 20", "30, 40", CPoint(1, 1), false},
        {"10, 20", "30 40", CPoint(15, 25), false},
        {"", "", CPoint(0, 0), false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CVkriGUIWnd::isPointInRecord(c.origin, c.size, c.point), c.inside)
            << c.origin << " / " << c.size << " at " << c.point.x << ", " << c.point.y;
    int a = 7, b = 7;
    EXPECT_FALSE(CVkriGUIWnd::parsePairText(", 3", a, b)) << "a comma first is no pair";
    EXPECT_TRUE(CVkriGUIWnd::parsePairText("12, -4", a, b));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, -4);
}

TEST_F(GuiWndExchangeTest, TheAssignableIndexIsTheClickedButtonAndZeroOnTheBackground)
{
    open();
    CView* group =
        editor.createAssignButtonGroup(editor.uniqueAssignButtonGroupName(), assignButtons(), 0, false);
    ASSERT_NE(group, nullptr);
    openFor(2032, group);
    std::array<CPoint, 3> centres;
    for (int i = 0; i < 3; ++i) {
        const descgui::ButtonRecord& b = record().assignButtons[static_cast<std::size_t>(i)];
        const CPoint o = CVkriGUIWnd::pointFromText(b.origin);
        const CSize s = CVkriGUIWnd::sizeFromText(b.size);
        ASSERT_GT(s.cx, 0) << i;
        centres[static_cast<std::size_t>(i)] = CPoint(o.x + s.cx / 2, o.y + s.cy / 2);
    }
    const CPoint lastInside = CVkriGUIWnd::pointFromText(record().assignButtons[2].origin);
    const struct {
        const char* what;
        CPoint click;
        int index;
    } kCases[] = {
        {"the second button", centres[1], 1},
        {"the third button", centres[2], 2},
        {"the first button", centres[0], 0},
        {"the third button's top-left pixel", lastInside, 2},
        {"the group's background", CPoint(-50, -50), 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each opening starts from index 0 whatever the last one found.
        openFor(2032, group, c.click.x, c.click.y);
        EXPECT_EQ(record().assignButtonIndex, c.index);
    }
}

TEST_F(GuiWndExchangeTest, AnLcdKnobOffersOnlyItsOwnTag)
{
    open();
    auto* lcd = editor.createLcdGroup(editor.uniqueLcdGroupName(), 0, false);
    ASSERT_NE(lcd, nullptr);
    std::vector<CView*> lcdKnobs;
    lcd->forEachChild(
        [&](CView* child) {
            if (isLcdKnob(child))
                lcdKnobs.push_back(child);
        },
        true);
    ASSERT_EQ(lcdKnobs.size(), 2u);
    Names all;
    editor.getControlTagNames(&all, 0);
    ASSERT_GT(all.size(), 2u);
    for (CView* knob : lcdKnobs) {
        const std::string tag = attr(descgui::elementOfView(knob), "control-tag");
        SCOPED_TRACE(tag);
        openFor(2048, knob);
        EXPECT_EQ(dlg().m_ControlTagNames, Names{tag});
    }
    CView* ordinary = editor.createKnob("knob", false);
    openFor(2048, ordinary);
    EXPECT_EQ(dlg().m_ControlTagNames, all);
}

TEST_F(GuiWndExchangeTest, ApplyingLeavesTheDialogOpenRefreshesFromThePlugInAndTakesASnapshot)
{
    open();
    CUICtrl* cutoff = plugIn.m_UIControlList.getAt(0);
    cutoff->uUserDataType = floatData;
    cutoff->fUserDisplayDataLoLimit = 0.f;
    cutoff->fUserDisplayDataHiLimit = 1.f;
    cutoff->fInitUserFloatValue = 0.25f;
    auto* knob = dynamic_cast<VSTGUI::CControl*>(editor.createKnob("knob", false));
    ASSERT_NE(knob, nullptr);
    knob->setTag(0);
    openFor(2048, knob);
    record().knob.bitmap = "sslblue";
    knob->setValueNormalized(0.9f);
    const int before = snapshotCount();
    send(2069, knob);
    EXPECT_TRUE(dlg().IsWindowVisible());
    EXPECT_TRUE(dialogOpenFlag());
    EXPECT_EQ(attr(descgui::elementOfView(knob), "bitmap"), "sslblue");
    EXPECT_NEAR(knob->getValueNormalized(), 0.25f, 1e-4) << "refreshed from the plug-in";
    EXPECT_EQ(snapshotCount(), before + 1);
}

TEST_F(GuiWndExchangeTest, RemovingHidesTheDialogRemovesTheObjectAndTakesASnapshot)
{
    open();
    const struct {
        UINT open;
        UINT remove;
        std::function<CView*(CVSTGUIEditorProxy&)> place;
    } kCases[] = {
        {2026, 2037, [](CVSTGUIEditorProxy& e) { return e.createKnobGroup(e.uniqueKnobGroupName(), 0, false); }},
        {2048, 2059, [](CVSTGUIEditorProxy& e) { return e.createKnob("knob", false); }},
        {2036, 2045, [](CVSTGUIEditorProxy& e) { return e.createTextLabel("label", false); }},
        {2055, 2065,
         [](CVSTGUIEditorProxy& e) { return e.createViewContainer(e.uniqueViewContainerName(), false); }},
        {2057, 2067, [](CVSTGUIEditorProxy& e) { return e.createMeter("led", 0, 0, false); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "message " << c.remove);
        CView* placed = c.place(editor);
        ASSERT_NE(placed, nullptr);
        const pugi::xml_node element = descgui::elementOfView(placed);
        ASSERT_TRUE(element.parent());
        openFor(c.open, placed);
        ASSERT_TRUE(dlg().IsWindowVisible());
        const int before = snapshotCount();
        send(c.remove, placed);
        EXPECT_FALSE(dlg().IsWindowVisible());
        EXPECT_FALSE(dialogOpenFlag());
        EXPECT_FALSE(element.parent()) << "the element left the description";
        EXPECT_EQ(snapshotCount(), before + 1);
    }
}

TEST_F(GuiWndExchangeTest, SavingAUserTemplateTellsTheDesignerViewAndTakesASnapshot)
{
    open();
    CView* container = editor.createViewContainer(editor.uniqueViewContainerName(), false);
    openFor(2055, container);
    record().frame.templateName = "My Panel";
    const int before = snapshotCount();
    send(CVkriGUIWnd::kMsgSaveAsUserTemplate, container);
    EXPECT_EQ(view.saved, 1);
    EXPECT_EQ(snapshotCount(), before + 1);
    int count = 0;
    const auto names = editor.getUserTemplateNames(&count);
    Names listed(names.get(), names.get() + count);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "My Panel"), listed.end());
}

TEST_F(GuiWndExchangeTest, ARightClickInTheFrameOpensTheDialogAndALeftClickHidesIt)
{
    open();
    QWindow* window = host.widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto click = [&](Qt::MouseButton button, int x, int y) {
        QTest::mouseMove(window, QPoint(x, y));
        pumpEvents();
        QTest::mousePress(window, button, Qt::NoModifier, QPoint(x, y));
        pumpEvents();
        QTest::mouseRelease(window, button, Qt::NoModifier, QPoint(x, y));
        pumpEvents();
    };
    // A new knob lands where the next press is.
    CView* knob = editor.createKnob("knob", true);
    ASSERT_NE(knob, nullptr);
    click(Qt::LeftButton, 150, 120);
    ASSERT_TRUE(knob->getViewSize().pointInside(VSTGUI::CPoint(150, 120)));

    click(Qt::RightButton, 150, 120);
    EXPECT_TRUE(dlg().IsWindowVisible());
    EXPECT_EQ(dlg().getKind(), descgui::kEditKnob);
    EXPECT_EQ(dlg().m_pEditedView, knob);
    EXPECT_TRUE(dialogOpenFlag());

    click(Qt::LeftButton, 400, 300);
    EXPECT_FALSE(dlg().IsWindowVisible());
    EXPECT_FALSE(dialogOpenFlag());
}

TEST_F(GuiWndExchangeTest, WithoutFacadeTheMessagesChangeNothing)
{
    open();
    CView* knob = editor.createKnob("knob", false);
    host.setEditor(nullptr);
    openFor(2048, knob);
    EXPECT_FALSE(dlg().IsWindowVisible());
    send(2059, knob);
    EXPECT_TRUE(descgui::elementOfView(knob).parent());
    EXPECT_EQ(snapshotCount(), 0);
}

}  // namespace
}  // namespace velkari::test
