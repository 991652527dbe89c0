// An editor whose views are built from a description written in the test,
// with images of known sizes served as the loaded plug-in's "PNG" resources.
#pragma once

#include "descgui_test_support.h"

#include "app/quovin_doc.h"
#include "platform/ui/resources.h"

#include <gtest/gtest.h>

#include <string>

namespace velkari::test {

class EditorApplyTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        velkari::ui::registerModuleResources(kModule, [](const std::string& type, const std::string& name)
                                                          -> std::optional<std::vector<char>> {
            if (type != "PNG")
                return std::nullopt;
            if (name == "apply-panel.png")
                return pngOfSize(150, 90);
            if (name == "apply-groove.png")
                return pngOfSize(20, 120);
            if (name == "apply-strip.png")
                return pngOfSize(30, 120);
            if (name == "apply-knob.png")
                return pngOfSize(40, 1600);
            return std::nullopt;
        });
        g_hCurrentPlugInModule = kModule;
    }
    void TearDown() override
    {
        g_hCurrentPlugInModule = nullptr;
        velkari::ui::unregisterModuleResources(kModule);
        EditorTest::TearDown();
    }

    // Loads the description around the templates and builds the "Editor" template.
    void build(const std::string& templates)
    {
        ASSERT_TRUE(load(description(
            "<font name=\"Caption\" font-name=\"DejaVu Sans\" size=\"11\"/>", "<color name=\"amber\" rgba=\"#ffa028ff\"/>",
            "",
            "<bitmap name=\"panel\" path=\"apply-panel.png\"/><bitmap name=\"groove\" path=\"apply-groove.png\"/>"
            "<bitmap name=\"strip\" path=\"apply-strip.png\"/><bitmap name=\"knob\" path=\"apply-knob.png\"/>"
            "<bitmap name=\"missing\" path=\"not-anywhere.png\"/>",
            "<control-tag name=\"Gain\" tag=\"0\"/><control-tag name=\"Mode\" tag=\"3\"/>"
            "<control-tag name=\"JOYSTICK\" tag=\"32776\"/>"
            "<control-tag name=\"JOYSTICK_X\" tag=\"32773\"/><control-tag name=\"JOYSTICK_Y\" tag=\"32774\"/>"
            "<control-tag name=\"A_DROP\" tag=\"60\"/><control-tag name=\"B_DROP\" tag=\"61\"/>"
            "<control-tag name=\"ASSIGNBUTTON_1\" tag=\"32768\"/><control-tag name=\"ASSIGNBUTTON_2\" tag=\"32769\"/>"
            "<control-tag name=\"ASSIGNBUTTON_3\" tag=\"32770\"/>"
            "<control-tag name=\"ALPHA_WHEEL\" tag=\"32771\"/><control-tag name=\"LCD_KNOB\" tag=\"32772\"/>",
            templates)));
        editor.createViews();
    }

    // The n-th view built from the Editor template's elements.
    VSTGUI::CView* top(int index) { return frame->getView(index); }
    pugi::xml_node templateNamed(const char* name) { return doc().findTemplate(name); }

    static inline const HMODULE kModule = reinterpret_cast<HMODULE>(0xa991);
};

}  // namespace velkari::test
