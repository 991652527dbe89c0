// User templates: saving a placed container under a name with copies of
// the templates its children refer to, placing instances (twice, into
// another template, a name with a blank), renaming, deleting with the
// nested copies, unknown names, templates that refer to themselves, and
// the facade with and without an editor.
#include "descgui_test_support.h"

#include "app/quovin_doc.h"
#include "audio/plugin/plugin.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "descgui/runtime/vkri_frame.h"
#include "platform/ui/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace VSTGUI;
using VSTGUI::CView;
using VSTGUI::CViewContainer;
using velkari::test::attr;

// Panel holds a knob group instance and a label; Loop refers to itself;
// Ping and Pong refer to each other; the "custom" element holds a user
// template Echo and an untyped nested copy Mirror that refer to themselves.
constexpr const char* kDescription = R"(<?xml version="1.0"?>
<vstgui-ui-description version="1">
	<fonts/>
	<colors/>
	<custom>
		<attributes VKRIGridSize="5" KnobAction="3" default-blurb-color="~ BlackCColor"/>
		<template class="CViewContainer" name="Echo" origin="0, 0" size="60, 40" vkritemplate-type="VkriUserTemplate">
			<view class="CViewContainer" origin="0, 0" size="30, 20" template="Echo" vkritemplate-type="viewcontainer"/>
		</template>
		<template class="CViewContainer" name="Mirror" origin="0, 0" size="60, 40">
			<view class="CViewContainer" origin="0, 0" size="30, 20" template="Mirror" vkritemplate-type="viewcontainer"/>
		</template>
	</custom>
	<bitmaps/>
	<control-tags/>
	<template class="CViewContainer" name="Editor" origin="0, 0" size="700, 320" transparent="false">
		<view class="CViewContainer" origin="10, 10" size="75, 85" template="Vkri KnobGroup 3" vkritemplate-type="knobgroup"/>
		<view class="CViewContainer" origin="100, 10" size="200, 100" template="Panel" vkritemplate-type="viewcontainer"/>
		<view class="CViewContainer" origin="320, 10" size="60, 40" template="Loop" vkritemplate-type="viewcontainer"/>
		<view class="CViewContainer" origin="400, 10" size="60, 40"/>
		<view class="CViewContainer" origin="480, 10" size="60, 40" template="Gone" vkritemplate-type="viewcontainer"/>
	</template>
	<template class="CViewContainer" name="Second" origin="0, 0" size="300, 200"/>
	<template class="CViewContainer" name="Vkri KnobGroup 3" origin="0, 0" size="75, 85">
		<view class="CTextLabel" origin="0, 0" size="75, 15" title="Gain"/>
		<view class="CTextEdit" origin="0, 20" size="40, 15" title="0.5"/>
		<view class="CTextLabel" origin="0, 40" size="75, 15" title="dB"/>
	</template>
	<template class="CViewContainer" name="Panel" origin="0, 0" size="200, 100">
		<view class="CViewContainer" origin="0, 0" size="75, 85" template="Vkri KnobGroup 3" vkritemplate-type="knobgroup"/>
		<view class="CTextLabel" origin="100, 0" size="60, 15" title="Panel"/>
	</template>
	<template class="CViewContainer" name="Loop" origin="0, 0" size="60, 40">
		<view class="CViewContainer" origin="0, 0" size="30, 20" template="Loop" vkritemplate-type="viewcontainer"/>
	</template>
	<template class="CViewContainer" name="Ping" origin="0, 0" size="60, 40">
		<view class="CViewContainer" origin="0, 0" size="30, 20" template="Pong" vkritemplate-type="viewcontainer"/>
	</template>
	<template class="CViewContainer" name="Pong" origin="0, 0" size="60, 40">
		<view class="CViewContainer" origin="0, 0" size="30, 20" template="Ping" vkritemplate-type="viewcontainer"/>
	</template>
</vstgui-ui-description>
)";

// What a "template" element holds: its name, its type and the "template"
// each of its "view" children names ("" for none).
struct TemplateShape {
    std::string name;
    std::string type;
    std::vector<std::string> childTemplates;
    bool operator==(const TemplateShape&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TemplateShape& t)
{
    out << "{" << t.name << " [" << t.type << "]";
    for (const std::string& c : t.childTemplates)
        out << " ->'" << c << "'";
    return out << "}";
}

TemplateShape shapeOf(pugi::xml_node t)
{
    TemplateShape s{attr(t, "name"), attr(t, "vkritemplate-type"), {}};
    for (pugi::xml_node v = t.child("view"); v; v = v.next_sibling("view"))
        s.childTemplates.push_back(attr(v, "template"));
    return s;
}

std::vector<TemplateShape> shapesUnder(pugi::xml_node parent)
{
    std::vector<TemplateShape> shapes;
    for (pugi::xml_node t = parent.child("template"); t; t = t.next_sibling("template"))
        shapes.push_back(shapeOf(t));
    return shapes;
}

// The shapes past the first "from" ones.
std::vector<TemplateShape> added(const std::vector<TemplateShape>& all, size_t from)
{
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}

std::string documentText(const CUidescDocument& document)
{
    std::ostringstream out;
    document.xml().save(out);
    return out.str();
}

class UserTemplatesTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 700, 320), nullptr, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.widget()));
    }
    void TearDown() override
    {
        editor.close();
        proxy.close();
        m_host.DestroyWindow();
        UiTest::TearDown();
    }
    void openEditor()
    {
        const std::string text = kDescription;
        ASSERT_TRUE(editor.open(m_host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), true, 700, 320, 0, 0,
                                &plugIn, nullptr, nullptr));
    }
    CUidescDocument& doc() { return editor.getDocument(); }
    std::vector<TemplateShape> customShapes() { return shapesUnder(doc().getCustomSection()); }
    std::vector<TemplateShape> rootShapes() { return shapesUnder(doc().getRoot()); }
    // The top-level container on the frame whose element names the template
    // ("" for the one without template).
    CView* containerNaming(const std::string& templateName)
    {
        CView* found = nullptr;
        editor.getFrame()->forEachChild([&](CView* v) {
            const pugi::xml_node e = editor.getViewNode(v);
            if (!found && e && attr(e, "class") == "CViewContainer" && attr(e, "template") == templateName)
                found = v;
        });
        return found;
    }

    CWnd m_host;
    CPlugIn plugIn;
    CVkriVSTEditor editor;
    CVSTGUIEditorProxy proxy;
};

TEST_F(UserTemplatesTest, SavingAppendsTheUserTemplateAndCopiesOfTheTemplatesItsChildrenReferTo)
{
    const struct {
        const char* label;
        const char* viewTemplate;  // names the saved container on the frame
        const char* name;
        std::vector<TemplateShape> appended;
    } kCases[] = {
        {"a knob group instance: its three children, nothing nested", "Vkri KnobGroup 3", "Fader",
         {{"Fader", "VkriUserTemplate", {"", "", ""}}}},
        {"a container holding a knob group: the group's template copied under a fresh knob group name",
         "Panel", "Strip",
         {{"Strip", "VkriUserTemplate", {"Vkri KnobGroup 0", ""}}, {"Vkri KnobGroup 0", "", {"", "", ""}}}},
        {"saved again: a second copy under the next free name", "Panel", "Strip Two",
         {{"Strip Two", "VkriUserTemplate", {"Vkri KnobGroup 1", ""}}, {"Vkri KnobGroup 1", "", {"", "", ""}}}},
        {"a container that refers to itself: its copy refers to the user template, and the save ends",
         "Loop", "Knot", {{"Knot", "VkriUserTemplate", {"Knot"}}}},
        {"a container without template saves nothing", "", "Nothing", {}},
        {"a container whose template is missing saves nothing", "Gone", "Nothing", {}},
    };
    openEditor();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        CView* view = containerNaming(c.viewTemplate);
        ASSERT_NE(view, nullptr);
        const std::vector<TemplateShape> rootBefore = rootShapes();
        const size_t customBefore = customShapes().size();
        const int frameViews = static_cast<int>(editor.getFrame()->getNbViews());

        editor.saveAsUserTemplate(c.name, view);

        EXPECT_EQ(added(customShapes(), customBefore), c.appended);
        // The saved template and the frame do not change.
        EXPECT_EQ(rootShapes(), rootBefore);
        EXPECT_EQ(static_cast<int>(editor.getFrame()->getNbViews()), frameViews);
        EXPECT_EQ(containerNaming(c.viewTemplate), view);
    }
    // The copies keep the attributes of what they copy; only user templates are listed.
    const pugi::xml_node copy = doc().findUserTemplate("Vkri KnobGroup 0");
    EXPECT_EQ(attr(copy, "size"), "75, 85");
    EXPECT_EQ(attr(copy.child("view"), "title"), "Gain");
    int count = 0;
    const std::unique_ptr<std::string[]> names = editor.getUserTemplateNames(&count);
    EXPECT_EQ(std::vector<std::string>(names.get(), names.get() + count),
              (std::vector<std::string>{"Echo", "Fader", "Strip", "Strip Two", "Knot"}));
}

TEST_F(UserTemplatesTest, PlacingMakesAnInstanceWithItsOwnCopiesInTheShownTemplate)
{
    openEditor();
    editor.saveAsUserTemplate("Fader", containerNaming("Vkri KnobGroup 3"));
    editor.saveAsUserTemplate("My Fader", containerNaming("Vkri KnobGroup 3"));
    editor.saveAsUserTemplate("Strip", containerNaming("Panel"));  // nested copy "Vkri KnobGroup 0"
    const struct {
        const char* label;
        const char* shownTemplate;
        const char* userTemplate;
        std::vector<TemplateShape> rootAppended;
        int members;  // the instance container's direct child views
    } kCases[] = {
        {"first instance", "Editor", "Fader", {{"Fader 0", "userViewContainer", {"", "", ""}}}, 3},
        {"second instance", "Editor", "Fader", {{"Fader 1", "userViewContainer", {"", "", ""}}}, 3},
        {"a name with a blank takes no second blank", "Editor", "My Fader",
         {{"My Fader0", "userViewContainer", {"", "", ""}}}, 3},
        {"the nested knob group copied again under the root", "Editor", "Strip",
         {{"Strip 0", "userViewContainer", {"Vkri KnobGroup 1", ""}}, {"Vkri KnobGroup 1", "", {"", "", ""}}}, 2},
        {"into another template", "Second", "Strip",
         {{"Strip 1", "userViewContainer", {"Vkri KnobGroup 2", ""}}, {"Vkri KnobGroup 2", "", {"", "", ""}}}, 2},
        {"a user template that refers to itself: its instance refers to the instance", "Editor", "Echo",
         {{"Echo 0", "userViewContainer", {"Echo 0"}}}, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        editor.setTemplateName(c.shownTemplate);
        const pugi::xml_node shown = doc().findTemplate(c.shownTemplate);
        const size_t rootBefore = rootShapes().size();
        const size_t shownBefore = shapeOf(shown).childTemplates.size();
        const std::vector<TemplateShape> customBefore = customShapes();

        CViewContainer* instance = editor.createUserTemplateInstance(c.userTemplate, false);

        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(added(rootShapes(), rootBefore), c.rootAppended);
        EXPECT_EQ(customShapes(), customBefore);
        // One "view" element in the shown template names the instance.
        const std::string instanceName = c.rootAppended.front().name;
        const pugi::xml_node element = editor.getViewNode(instance);
        EXPECT_EQ(element.parent(), shown);
        EXPECT_EQ(shapeOf(shown).childTemplates.size(), shownBefore + 1);
        EXPECT_EQ(attr(element, "template"), instanceName);
        EXPECT_EQ(attr(element, "vkritemplate-type"), "userViewContainer");
        EXPECT_EQ(attr(element, "background-color"), "~ BlackCColor");
        EXPECT_EQ(attr(element, "size"), attr(doc().findTemplate(instanceName.c_str()), "size"));
        // The container sits on the frame itself, with its members.
        EXPECT_EQ(instance->getParentView(), editor.getFrame());
        EXPECT_TRUE(editor.viewList(CVkriVSTEditor::kContainers).contains(instance));
        EXPECT_EQ(static_cast<int>(instance->getNbViews()), c.members);
        EXPECT_TRUE(instance->isVisible());
    }
}

TEST_F(UserTemplatesTest, ASelectedInstanceWaitsHiddenAndAnUnknownNamePlacesNothing)
{
    openEditor();
    editor.saveAsUserTemplate("Fader", containerNaming("Vkri KnobGroup 3"));
    const std::string before = documentText(doc());
    const int frameViews = static_cast<int>(editor.getFrame()->getNbViews());
    EXPECT_EQ(editor.createUserTemplateInstance("Nobody", true), nullptr);
    EXPECT_EQ(editor.createUserTemplateInstance("", false), nullptr);
    EXPECT_EQ(documentText(doc()), before);
    EXPECT_EQ(static_cast<int>(editor.getFrame()->getNbViews()), frameViews);

    CViewContainer* instance = editor.createUserTemplateInstance("Fader", true);
    ASSERT_NE(instance, nullptr);
    EXPECT_FALSE(instance->isVisible());
    instance->forEachChild([](CView* v) { EXPECT_FALSE(v->isVisible()); });
    EXPECT_EQ(editor.getVkriFrame()->getDragView(), instance);
    EXPECT_TRUE(editor.getVkriFrame()->isPlacingNewGroup());
}

TEST_F(UserTemplatesTest, AnInstanceTakesTheBitmapItsUserTemplateNamesWhenTheDescriptionHoldsIt)
{
    const HMODULE module = reinterpret_cast<HMODULE>(0xa992);
    velkari::ui::registerModuleResources(
        module, [](const std::string& type, const std::string& name) -> std::optional<std::vector<char>> {
            if (type == "PNG" && name == "user-template-panel.png")
                return velkari::test::pngOfSize(60, 40);
            return std::nullopt;
        });
    g_hCurrentPlugInModule = module;
    openEditor();
    pugi::xml_node bitmaps = doc().getRoot().child("bitmaps");
    pugi::xml_node bitmap = bitmaps.append_child("bitmap");
    bitmap.append_attribute("name") = "panel";
    bitmap.append_attribute("path") = "user-template-panel.png";
    const struct {
        const char* label;
        const char* bitmapName;
        bool background;
    } kCases[] = {
        {"a bitmap the description holds", "panel", true},
        {"a bitmap name the description does not hold", "elsewhere", false},
        {"no bitmap", "", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        pugi::xml_node echo = doc().findUserTemplate("Echo");
        echo.attribute("bitmap") ? (void)echo.attribute("bitmap").set_value(c.bitmapName)
                                 : (void)echo.append_attribute("bitmap").set_value(c.bitmapName);
        CViewContainer* instance = editor.createUserTemplateInstance("Echo", false);
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(attr(editor.getViewNode(instance), "bitmap"), c.bitmapName);
        EXPECT_EQ(instance->getBackground() != nullptr, c.background);
        if (c.background) {
            EXPECT_EQ(instance->getBackground()->getWidth(), 60);
        }
    }
    g_hCurrentPlugInModule = nullptr;
    velkari::ui::unregisterModuleResources(module);
}

TEST_F(UserTemplatesTest, RenamingAndDeletingUserTemplates)
{
    openEditor();
    editor.saveAsUserTemplate("Fader", containerNaming("Vkri KnobGroup 3"));
    editor.saveAsUserTemplate("Strip", containerNaming("Panel"));  // with "Vkri KnobGroup 0"
    editor.saveAsUserTemplate("Knot", containerNaming("Loop"));    // refers to itself
    ASSERT_NE(editor.createUserTemplateInstance("Strip", false), nullptr);  // "Strip 0", "Vkri KnobGroup 1"
    const std::vector<TemplateShape> rootBefore = rootShapes();

    const struct {
        const char* label;
        bool rename;
        const char* name;
        const char* newName;
        bool result;
        std::vector<std::string> customAfter;
    } kCases[] = {
        {"rename", true, "Fader", "Big Fader", true, {"Echo", "Mirror", "Big Fader", "Strip", "Vkri KnobGroup 0", "Knot"}},
        {"rename an unknown name", true, "Fader", "Other", false,
         {"Echo", "Mirror", "Big Fader", "Strip", "Vkri KnobGroup 0", "Knot"}},
        {"delete with its nested copy", false, "Strip", "", true, {"Echo", "Mirror", "Big Fader", "Knot"}},
        {"delete an unknown name", false, "Strip", "", false, {"Echo", "Mirror", "Big Fader", "Knot"}},
        {"delete a saved template that refers to itself", false, "Knot", "", true, {"Echo", "Mirror", "Big Fader"}},
        {"delete a user template that refers to itself", false, "Echo", "", true, {"Mirror", "Big Fader"}},
        {"delete the renamed one", false, "Big Fader", "", true, {"Mirror"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        const std::string before = documentText(doc());
        const bool result = c.rename ? editor.renameUserTemplate(c.name, c.newName) : editor.deleteUserTemplate(c.name);
        EXPECT_EQ(result, c.result);
        std::vector<std::string> names;
        for (const TemplateShape& t : customShapes())
            names.push_back(t.name);
        EXPECT_EQ(names, c.customAfter);
        if (!c.result) {
            EXPECT_EQ(documentText(doc()), before);
        }
        // Instances placed earlier keep their own copies.
        EXPECT_EQ(rootShapes(), rootBefore);
    }
}

TEST_F(UserTemplatesTest, CopyingTemplatesThatReferToThemselvesEnds)
{
    openEditor();
    const struct {
        const char* label;
        std::function<std::string(CVkriVSTEditor&)> copy;
        std::string result;
        bool intoCustom;
        std::vector<TemplateShape> appended;
    } kCases[] = {
        {"a template naming itself", [](CVkriVSTEditor& e) { return e.copyTemplateNodes("Loop"); }, "Loop 0", true,
         {{"Loop 0", "", {"Loop 0"}}}},
        {"two templates naming each other", [](CVkriVSTEditor& e) { return e.copyTemplateNodes("Ping"); }, "Ping 0",
         true, {{"Ping 0", "", {"Pong 0"}}, {"Pong 0", "", {"Ping 0"}}}},
        {"a user-section template naming itself",
         [](CVkriVSTEditor& e) { return e.copyUserTemplateNodes("Mirror"); }, "Mirror 0", false,
         {{"Mirror 0", "", {"Mirror 0"}}}},
        {"a missing template: nothing copied, the name kept",
         [](CVkriVSTEditor& e) { return e.copyTemplateNodes("Gone"); }, "Gone", true, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        const size_t customBefore = customShapes().size();
        const size_t rootBefore = rootShapes().size();
        EXPECT_EQ(c.copy(editor), c.result);
        EXPECT_EQ(added(customShapes(), customBefore), c.intoCustom ? c.appended : std::vector<TemplateShape>{});
        EXPECT_EQ(added(rootShapes(), rootBefore), c.intoCustom ? std::vector<TemplateShape>{} : c.appended);
    }
}

TEST_F(UserTemplatesTest, TheFacadeForwardsEachOperationAndAnswersEmptyWithoutAnEditor)
{
    const std::string text = kDescription;
    ASSERT_TRUE(proxy.open(m_host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), true, 700, 320, 0, 0, &plugIn,
                           nullptr, nullptr));
    CVkriVSTEditor* e = proxy.editor();
    CView* group = nullptr;
    e->getFrame()->forEachChild([&](CView* v) {
        if (!group && attr(e->getViewNode(v), "template") == "Vkri KnobGroup 3")
            group = v;
    });
    ASSERT_NE(group, nullptr);
    proxy.saveAsUserTemplate("Fader", group);
    EXPECT_TRUE(e->getDocument().findUserTemplate("Fader"));
    CViewContainer* instance = proxy.createUserTemplateInstance("Fader", false);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(attr(e->getViewNode(instance), "template"), "Fader 0");
    EXPECT_TRUE(proxy.renameUserTemplate("Fader", "Ramp"));
    EXPECT_TRUE(proxy.deleteUserTemplate("Ramp"));
    EXPECT_FALSE(e->getDocument().findUserTemplate("Ramp"));
    proxy.close();

    CView loose(VSTGUI::CRect(0, 0, 10, 10));
    const struct {
        const char* label;
        std::function<bool()> emptyAnswer;
    } kWithoutEditor[] = {
        {"save", [&] { proxy.saveAsUserTemplate("Fader", &loose); return proxy.editor() == nullptr; }},
        {"place", [&] { return proxy.createUserTemplateInstance("Echo", true) == nullptr; }},
        {"rename", [&] { return !proxy.renameUserTemplate("Echo", "Other"); }},
        {"delete", [&] { return !proxy.deleteUserTemplate("Echo"); }},
    };
    for (const auto& c : kWithoutEditor) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(c.emptyAnswer());
    }
}

}  // namespace
