// Placing the designer's single objects on the frame and removing them: the
// one element each kind writes (and the template of its own that a view
// container and a UI switch view add), the view and list it fills, the
// borrowed placement defaults it leaves for later placements, the facade
// without an editor, and a new control waiting hidden for the next press.
#include "editor_place_fixture.h"

#include "audio/plugin/plugin.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_frame.h"

#include <gtest/gtest.h>

#include <QWindow>

#include <array>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace VSTGUI;
using velkari::test::attr;
using velkari::test::defaultDescription;
using velkari::test::documentText;
using velkari::test::listCounts;
using VSTGUI::CRect;
using VSTGUI::CView;
using Editor = CVkriVSTEditor;

// One single object: how it is placed (with the designer view's name), the
// element it writes, the list its view joins (kViewListCount: none besides
// the containers), whether a template of its own goes under the root, and
// how it is removed given its element.
struct Single {
    const char* label;
    std::function<CView*(Editor&, bool)> place;
    const char* cls;
    std::vector<std::pair<const char*, const char*>> attributes;
    Editor::ViewListKind list;
    const char* ownTemplateClass;  // null: none
    std::function<bool(Editor&, pugi::xml_node, CView*)> remove;
};

template <class Record, bool (Editor::*Remove)(Record&, CView*)>
bool removeBy(Editor& e, pugi::xml_node element, CView* view)
{
    Record r;
    r.element = element;
    return (e.*Remove)(r, view);
}

bool removeLabel(Editor& e, pugi::xml_node element, CView* view)
{
    descgui::TemplateRecord r;
    r.groupLabel.element = element;
    return e.removeTextLabel(r, view);
}

std::vector<Single> singles()
{
    using namespace descgui;
    return {
        {"knob", [](Editor& e, bool s) { return e.createKnob("knob", s); }, "CAnimKnob", {{"bitmap", "sslblue"}},
         Editor::kKnobs, nullptr, removeBy<KnobRecord, &Editor::removeKnob>},
        {"vertical slider", [](Editor& e, bool s) { return e.createSlider("vertSlider", s); }, "CSlider",
         {{"bitmap", "vsbackground"}, {"handle-bitmap", "vshandle"}, {"size", "32, 96"}, {"orientation", "vertical"}},
         Editor::kSliders, nullptr, removeBy<SliderRecord, &Editor::removeSlider>},
        {"horizontal slider", [](Editor& e, bool s) { return e.createSlider("horizSlider", s); }, "CSlider",
         {{"bitmap", "hsbackground"}, {"handle-bitmap", "hshandle"}, {"size", "96, 32"}, {"orientation", "horizontal"}},
         Editor::kSliders, nullptr, removeBy<SliderRecord, &Editor::removeSlider>},
        {"slider named otherwise is horizontal", [](Editor& e, bool s) { return e.createSlider("vertslider", s); },
         "CSlider", {{"bitmap", "hsbackground"}, {"size", "96, 32"}}, Editor::kSliders, nullptr,
         removeBy<SliderRecord, &Editor::removeSlider>},
        {"text edit", [](Editor& e, bool s) { return e.createTextEdit("edit", s); }, "CTextEdit",
         {{"title", "1234.56"}}, Editor::kTextEdits, nullptr, removeBy<TextRecord, &Editor::removeTextEdit>},
        {"option menu", [](Editor& e, bool s) { return e.createOptionMenu("om", s); }, "COptionMenu",
         {{"title", "SEL 1"}, {"size", "40, 20"}}, Editor::kOptionMenus, nullptr,
         removeBy<TextRecord, &Editor::removeOptionMenu>},
        {"momentary button", [](Editor& e, bool s) { return e.createKickButton("kb", s); }, "CKickButton",
         {{"bitmap", "medprophetbutton"}, {"origin", "23, 2"}, {"size", "25, 35"}, {"control-tag", ""}},
         Editor::kKickButtons, nullptr, removeBy<ButtonRecord, &Editor::removeKickButton>},
        {"on/off button", [](Editor& e, bool s) { return e.createOnOffButton("oob", s); }, "COnOffButton",
         {{"bitmap", "medtoggleswitch"}, {"origin", "14, 3"}, {"size", "52, 36"}, {"control-tag", ""}},
         Editor::kOnOffButtons, nullptr, removeBy<ButtonRecord, &Editor::removeOnOffButton>},
        {"vertical switch", [](Editor& e, bool s) { return e.createVerticalSwitch("vswc", s); }, "CVerticalSwitch", {},
         Editor::kVerticalSwitches, nullptr, removeBy<SwitchRecord, &Editor::removeVerticalSwitch>},
        {"horizontal switch", [](Editor& e, bool s) { return e.createHorizontalSwitch("hswc", s); },
         "CHorizontalSwitch", {}, Editor::kHorizontalSwitches, nullptr,
         removeBy<SwitchRecord, &Editor::removeHorizontalSwitch>},
        {"text label", [](Editor& e, bool s) { return e.createTextLabel("Text Label", s); }, "CTextLabel",
         {{"title", "Text Label"}}, Editor::kTextLabels, nullptr, removeLabel},
        {"LED meter", [](Editor& e, bool s) { return e.createMeter("LED Meter", 0, 0, s); }, "CVuMeter",
         {{"bitmap", "vuledon"}, {"size", "17, 86"}}, Editor::kMeters, nullptr,
         removeBy<MeterRecord, &Editor::removeMeter>},
        {"analog meter", [](Editor& e, bool s) { return e.createMeter("Analog Meter", 0, 1, s); }, "CVuMeter",
         {{"bitmap", "medanalogvumeter"}, {"origin", "0, 0"}, {"size", "122, 65"}}, Editor::kMeters, nullptr,
         removeBy<MeterRecord, &Editor::removeMeter>},
        {"track pad", [](Editor& e, bool s) { return e.createXYPad("trackpad", s); }, "CXYPad",
         {{"control-tag", "TRACKPAD"}, {"size", "60, 60"}, {"custom-view-name", "TrackPad"}}, Editor::kXYPads, nullptr,
         removeBy<XYPadRecord, &Editor::removeXYPad>},
        {"user view", [](Editor& e, bool s) { return e.createUserView("view", s); }, "CView",
         {{"origin", "0, 0"}, {"size", "100, 100"}, {"transparent", "false"}}, Editor::kUserViews, nullptr,
         removeBy<ContainerRecord, &Editor::removeUserView>},
        {"image", [](Editor& e, bool s) { return e.createImage("image", s); }, "CViewContainer",
         {{"vkritemplate-type", "imagecontrol"}, {"template", ""}, {"size", "100, 100"}}, Editor::kViewListCount,
         nullptr, removeBy<ContainerRecord, &Editor::removeImage>},
        {"view container", [](Editor& e, bool s) { return e.createViewContainer("User ViewContainer 0", s); },
         "CViewContainer",
         {{"vkritemplate-type", "userViewContainer"}, {"template", "User ViewContainer 0"},
          {"background-color", "~ BlackCColor"}},
         Editor::kViewListCount, "CViewContainer", removeBy<ContainerRecord, &Editor::removeViewContainer>},
        {"UI switch view", [](Editor& e, bool s) { return e.createSwitchView("UISwitchView 0", s); },
         "UIViewSwitchContainer",
         {{"template", "UISwitchView 0"}, {"animation-time", "120"}, {"background-color", "~ BlackCColor"}},
         Editor::kViewListCount, "UIViewSwitchContainer", removeBy<ContainerRecord, &Editor::removeSwitchView>},
    };
}

class PlaceSingleTest : public velkari::test::PlaceOnFrameTest {
protected:
    int rootTemplates()
    {
        return static_cast<int>(
            std::distance(doc().getRoot().children("template").begin(), doc().getRoot().children("template").end()));
    }
};

TEST_F(PlaceSingleTest, EachKindWritesOneElementAndItsRemovalTakesBackExactlyWhatPlacingWrote)
{
    openDefault();
    for (const Single& s : singles()) {
        SCOPED_TRACE(s.label);
        const std::string before = documentText(doc());
        const auto listsBefore = listCounts(editor);
        const int32 framed = vframe()->getNbViews();
        const int shownViews = doc().countChildViews(shown());
        const int templates = rootTemplates();

        CView* view = s.place(editor, false);
        ASSERT_NE(view, nullptr);
        // One element, the shown template's last child, tied to the view.
        ASSERT_EQ(doc().countChildViews(shown()), shownViews + 1);
        const pugi::xml_node element = shown().last_child();
        EXPECT_EQ(editor.getViewNode(view), element);
        EXPECT_EQ(attr(element, "class"), s.cls);
        for (const auto& [name, value] : s.attributes)
            EXPECT_EQ(attr(element, name), value) << name;
        // Its template under the root, for the kinds that have one.
        EXPECT_EQ(rootTemplates(), templates + (s.ownTemplateClass ? 1 : 0));
        if (s.ownTemplateClass) {
            const pugi::xml_node own = doc().findTemplate(attr(element, "template").c_str());
            ASSERT_TRUE(own);
            EXPECT_EQ(own.parent(), doc().getRoot());
            EXPECT_EQ(attr(own, "class"), s.ownTemplateClass);
            EXPECT_EQ(doc().countChildViews(own), 0);
        }
        // The view: at the frame's top level, shown, listed once.
        EXPECT_EQ(view->getParentView(), vframe());
        EXPECT_TRUE(view->isVisible());
        const Editor::ViewListKind list = s.list == Editor::kViewListCount ? Editor::kContainers : s.list;
        EXPECT_TRUE(editor.viewList(list).contains(view));
        auto grown = listCounts(editor);
        for (int i = 0; i < Editor::kViewListCount; ++i)
            EXPECT_EQ(grown[i] - listsBefore[i], i == list ? 1 : 0) << "list " << i;

        // No view: refused, nothing changed.
        EXPECT_FALSE(s.remove(editor, element, nullptr));
        EXPECT_EQ(doc().countChildViews(shown()), shownViews + 1);

        // The removal takes the element, any template of its own, the list
        // entry and the view away: the UI switch view as well, which is not
        // left behind hidden in its parent.
        EXPECT_TRUE(s.remove(editor, element, view));
        EXPECT_EQ(documentText(doc()), before);
        EXPECT_EQ(listCounts(editor), listsBefore);
        EXPECT_EQ(vframe()->getNbViews(), framed);
    }
}

TEST_F(PlaceSingleTest, TheBorrowedRecordsAreLeftAsTheNextPlacementsWantThem)
{
    openDefault();
    descgui::PlacementDefaults& d = editor.placementDefaults();
    auto lastElement = [&] { return shown().last_child(); };
    const struct {
        const char* label;
        std::function<void()> place;
        std::function<void()> check;
    } kCases[] = {
        {"a horizontal slider, then a slider group is vertical again",
         [&] {
             editor.createSlider("horizSlider", false);
             editor.createSliderGroup("Vkri SliderGroup 0", 1, false);
         },
         [&] {
             EXPECT_EQ(d.sliderGroup.slider.orientation, 5);
             EXPECT_EQ(d.sliderGroup.slider.bitmap, "vsbackground");
             EXPECT_EQ(d.sliderGroup.slider.handleBitmap, "vshandle");
             EXPECT_EQ(d.sliderGroup.slider.size, "32, 96");
             EXPECT_EQ(d.sliderGroup.slider.handleOffset, "-1, 0");
             const pugi::xml_node t = doc().findTemplate("Vkri SliderGroup 0");
             EXPECT_EQ(attr(doc().childViewAt(t, 1), "size"), "32, 96");
             EXPECT_EQ(attr(doc().childViewAt(t, 1), "bitmap"), "vsbackground");
         }},
        {"a horizontal slider, then a vertical one",
         [&] {
             editor.createSlider("horizSlider", false);
             editor.createSlider("vertSlider", false);
         },
         [&] {
             EXPECT_EQ(attr(lastElement(), "size"), "32, 96");
             EXPECT_EQ(attr(lastElement(), "orientation"), "vertical");
         }},
        {"an option menu, then a text edit",
         [&] {
             editor.createOptionMenu("om", false);
             editor.createTextEdit("edit", false);
         },
         [&] {
             EXPECT_EQ(d.knobGroup.valueEdit.title, "1234.56");
             EXPECT_EQ(attr(lastElement(), "size"), "40, 20");
             EXPECT_EQ(attr(lastElement(), "title"), "1234.56");
         }},
        {"an option menu, then a knob group's value box",
         [&] {
             editor.createOptionMenu("om", false);
             editor.createKnobGroup("Vkri KnobGroup 0", 0, false);
         },
         [&] {
             const pugi::xml_node t = doc().findTemplate("Vkri KnobGroup 0");
             EXPECT_EQ(attr(doc().childViewAt(t, 2), "size"), "40, 20");
             EXPECT_EQ(attr(doc().childViewAt(t, 2), "title"), "1234.56");
         }},
        {"a momentary button, then an assignable-button group",
         [&] {
             editor.createKickButton("kb", false);
             descgui::AssignButtonDescription b;
             b.names = {"B1", "B2", "B3"};
             editor.createAssignButtonGroup("Vkri AssignButtonGroup 0", b, 0, false);
         },
         [&] {
             const descgui::ButtonRecord& first = d.assignButtonGroup.buttons[0];
             EXPECT_EQ(first.controlTag, "ASSIGNBUTTON_1");
             EXPECT_EQ(first.bitmap, "assignbamber");
             EXPECT_EQ(first.size, "75, 23");
             const pugi::xml_node t = doc().findTemplate("Vkri AssignButtonGroup 0");
             EXPECT_EQ(attr(doc().childViewAt(t, 0), "origin"), "0, 0");
             EXPECT_EQ(attr(doc().childViewAt(t, 0), "control-tag"), "ASSIGNBUTTON_1");
             EXPECT_EQ(attr(doc().childViewAt(t, 2), "origin"), "82, 5");
             EXPECT_EQ(attr(doc().childViewAt(t, 4), "origin"), "159, 5");
         }},
        {"an on/off button leaves the first button momentary",
         [&] { editor.createOnOffButton("oob", false); },
         [&] {
             const descgui::ButtonRecord& first = d.assignButtonGroup.buttons[0];
             EXPECT_EQ(first.latching, 0);
             EXPECT_EQ(first.controlTag, "ASSIGNBUTTON_1");
             EXPECT_EQ(first.origin, "0, 0");
             EXPECT_EQ(first.bitmap, "assignbamber");
         }},
        {"a track pad, then a joystick group",
         [&] {
             editor.createXYPad("trackpad", false);
             editor.createJoystickGroup("Vkri JSGroup 0", {1, 1, 1, 1}, 2, false);
         },
         [&] {
             const pugi::xml_node pad = doc().childViewAt(doc().findTemplate("Vkri JSGroup 0"), 0);
             EXPECT_EQ(attr(pad, "control-tag"), "JOYSTICK");
             EXPECT_EQ(attr(pad, "size"), "80, 80");
             EXPECT_EQ(attr(pad, "custom-view-name"), "JoyStick");
         }},
        {"an inverted analog meter, then an LED meter",
         [&] {
             editor.createMeter("Analog Meter", 1, 1, false);
             editor.createMeter("LED Meter", 0, 0, false);
         },
         [&] {
             EXPECT_EQ(d.meterGroup.meter.analog, 0);
             EXPECT_EQ(d.meterGroup.meter.inverted, 0);
             EXPECT_EQ(d.meterGroup.meter.origin, "7, 0");
             EXPECT_EQ(attr(lastElement(), "size"), "17, 86");
             EXPECT_EQ(attr(lastElement(), "bitmap"), "vuledon");
         }},
        {"a text label keeps its title for the next",
         [&] { editor.createTextLabel("Gain", false); },
         [&] { EXPECT_EQ(d.textLabel.title, "Gain"); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        c.place();
        c.check();
    }
}

TEST_F(PlaceSingleTest, AnAnalogMetersElementCarriesTheAnalogNumbers)
{
    openDefault();
    CView* meter = editor.createMeter("Analog Meter", 0, 1, false);
    ASSERT_NE(meter, nullptr);
    const pugi::xml_node element = shown().last_child();
    EXPECT_EQ(attr(element, "num-led"), "80");
    EXPECT_NE(attr(element, "custom-view-name").find("65"), std::string::npos) << attr(element, "custom-view-name");
    EXPECT_NE(attr(element, "custom-view-name").find("52"), std::string::npos) << attr(element, "custom-view-name");
}

TEST_F(PlaceSingleTest, TheFacadeWithoutAnEditorPlacesAndRemovesNothing)
{
    CVSTGUIEditorProxy proxy;
    CView loose(CRect(0, 0, 1, 1));
    const std::function<CView*()> kCreates[] = {
        [&] { return proxy.createKnob("knob", true); },
        [&] { return proxy.createSlider("vertSlider", true); },
        [&] { return proxy.createTextEdit("edit", true); },
        [&] { return proxy.createOptionMenu("om", true); },
        [&] { return proxy.createKickButton("kb", true); },
        [&] { return proxy.createOnOffButton("oob", true); },
        [&] { return proxy.createVerticalSwitch("vswc", true); },
        [&] { return proxy.createHorizontalSwitch("hswc", true); },
        [&] { return proxy.createMeter("Analog Meter", 0, 1, true); },
        [&] { return proxy.createXYPad("trackpad", true); },
        [&] { return proxy.createTextLabel("Text Label", true); },
        [&] { return proxy.createUserView("view", true); },
        [&] { return proxy.createViewContainer("User ViewContainer 0", true); },
        [&] { return proxy.createSwitchView("UISwitchView 0", true); },
    };
    for (const auto& create : kCreates)
        EXPECT_EQ(create(), nullptr);
    descgui::TemplateRecord r;
    const std::function<bool()> kRemoves[] = {
        [&] { return proxy.removeKnob(r.knob, &loose); },
        [&] { return proxy.removeSlider(r.slider, &loose); },
        [&] { return proxy.removeTextEdit(r.valueBox, &loose); },
        [&] { return proxy.removeOptionMenu(r.valueBox, &loose); },
        [&] { return proxy.removeKickButton(r.assignButtons[0], &loose); },
        [&] { return proxy.removeOnOffButton(r.assignButtons[0], &loose); },
        [&] { return proxy.removeVerticalSwitch(r.verticalSwitch, &loose); },
        [&] { return proxy.removeHorizontalSwitch(r.horizontalSwitch, &loose); },
        [&] { return proxy.removeMeter(r.meter, &loose); },
        [&] { return proxy.removeXYPad(r.joystick, &loose); },
        [&] { return proxy.removeTextLabel(r, &loose); },
        [&] { return proxy.removeUserView(r.frame, &loose); },
        [&] { return proxy.removeViewContainer(r.frame, &loose); },
        [&] { return proxy.removeSwitchView(r.frame, &loose); },
    };
    for (const auto& remove : kRemoves)
        EXPECT_FALSE(remove());
}

TEST_F(PlaceSingleTest, ASelectedControlWaitsHiddenForThePressThatDropsItUnderTheMouse)
{
    // Through the designer's facade, with real presses in the frame's window.
    CVSTGUIEditorProxy proxy;
    const std::string text = velkari::test::readFile(defaultDescription());
    ASSERT_TRUE(proxy.open(m_host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), true, 760, 340, 0, 0, &plugIn,
                           nullptr, nullptr));
    Editor* e = proxy.editor();
    QWindow* window = m_host.widget()->windowHandle();
    const struct {
        const char* label;
        std::function<CView*()> place;
        QPoint press;
    } kCases[] = {
        {"knob", [&] { return proxy.createKnob("knob", true); }, QPoint(80, 80)},
        {"analog meter", [&] { return proxy.createMeter("Analog Meter", 0, 1, true); }, QPoint(250, 100)},
        {"UI switch view", [&] { return proxy.createSwitchView("UISwitchView 0", true); }, QPoint(450, 150)},
        {"text label", [&] { return proxy.createTextLabel("Text Label", true); }, QPoint(620, 250)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        CView* view = c.place();
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(e->getVkriFrame()->getDragView(), view);
        EXPECT_TRUE(e->getVkriFrame()->isPlacingNewControl());
        const double w = view->getWidth(), h = view->getHeight();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, c.press);
        velkari::test::pumpEvents();
        EXPECT_TRUE(view->isVisible());
        const CRect r = view->getViewSize();
        EXPECT_LT(std::abs(r.left - (c.press.x() - w / 2)), e->getGridSize());
        EXPECT_LT(std::abs(r.top - (c.press.y() - h / 2)), e->getGridSize());
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, c.press);
        velkari::test::pumpEvents();
        EXPECT_EQ(Editor::elementRect(e->getViewNode(view)), view->getViewSize());
        EXPECT_FALSE(e->getVkriFrame()->isPlacingNewControl());
    }
    e->getVkriFrame()->invalid();
    velkari::test::pumpEvents();
    const QImage picture = e->getVkriFrame()->getPlatformWidget()->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QString::fromStdString(
        velkari::test::screenshotFile("designer_placed_single_objects.png", VELKARI_DEFAULT_SCREENSHOT_DIR))));

    // A knob removed through the facade as the GUI host window asks for it.
    CView* knob = e->viewList(Editor::kKnobs).views().back();
    descgui::KnobRecord record;
    record.element = e->getViewNode(knob);
    const int knobs = e->viewList(Editor::kKnobs).count();
    const int shownViews = e->getDocument().countChildViews(e->getDocument().findTemplate("Editor"));
    EXPECT_TRUE(proxy.removeKnob(record, knob));
    EXPECT_EQ(e->viewList(Editor::kKnobs).count(), knobs - 1);
    EXPECT_EQ(e->getDocument().countChildViews(e->getDocument().findTemplate("Editor")), shownViews - 1);
    proxy.close();
}

}  // namespace
