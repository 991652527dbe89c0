// The facade's doors to the designer's document edits: empty answers without
// an editor (nothing written out), the editor's answers once one is open.
#include "../runtime/descgui_test_support.h"

#include "descgui/designer/vstgui_editor_proxy.h"

#include <gtest/gtest.h>

namespace {

using velkari::test::description;

class EditorProxyEditsTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override
    {
        proxy.close();
        m_host.DestroyWindow();
        UiTest::TearDown();
    }
    bool open()
    {
        const std::string text = description(
            "<font name=\"F\" font-name=\"Sans\" size=\"10\"/>", "<color name=\"Moss\" rgba=\"#406020ff\"/>", "",
            "<bitmap name=\"tiled\" path=\"t.png\" nineparttiled-offsets=\"1, 2, 3, 4\"/>", "",
            "<template name=\"Editor\" class=\"CViewContainer\" size=\"120, 80\" bitmap=\"wood\" "
            "background-color=\"Moss\"/>");
        return proxy.open(m_host.GetSafeHwnd(), nullptr, text.data(), text.size(), true, 120, 80, 0, 0, nullptr,
                          nullptr);
    }

    CWnd m_host;
    CVSTGUIEditorProxy proxy;
};

TEST_F(EditorProxyEditsTest, EveryDoorAnswersEmptyWithoutAnEditorAndTheEditorsAnswerWithOne)
{
    for (bool withEditor : {false, true}) {
        SCOPED_TRACE(withEditor);
        if (withEditor) {
            ASSERT_TRUE(open());
        }
        int offsets[4] = {9, 9, 9, 9};
        EXPECT_EQ(proxy.getNinePartOffsets("tiled", &offsets[0], &offsets[1], &offsets[2], &offsets[3]), withEditor);
        EXPECT_EQ(std::vector<int>(offsets, offsets + 4),
                  withEditor ? std::vector<int>({1, 2, 3, 4}) : std::vector<int>({9, 9, 9, 9}))
            << "nothing written without an editor";
        EXPECT_FALSE(proxy.hasLcdControl());
        EXPECT_FALSE(proxy.isControlMeterInverted("Gain"));
        EXPECT_EQ(proxy.setKnobAction(2), withEditor);
        EXPECT_EQ(proxy.getKnobAction(), withEditor ? 2 : 0);
        EXPECT_EQ(proxy.setBackgroundColor("~ BlueCColor", 0), withEditor);
        EXPECT_EQ(proxy.setDefaultLabelColor("Moss", 0), withEditor);
        EXPECT_EQ(proxy.getDefaultLabelColor(), withEditor ? "Moss" : "");
        EXPECT_EQ(proxy.getTemplateBitmap() != nullptr, withEditor);
        EXPECT_EQ(proxy.getTemplateBackgroundColor() ? std::string(proxy.getTemplateBackgroundColor()) : "",
                  withEditor ? "~ BlueCColor" : "");
        EXPECT_EQ(proxy.addFont("Big", "Sans", "30", "true", "false"), withEditor);
        EXPECT_EQ(proxy.getFontFace("Big") ? std::string(proxy.getFontFace("Big")) : "<none>",
                  withEditor ? "Sans" : "<none>");
        EXPECT_EQ(proxy.setFontAttribute("Big", "size", "31"), withEditor);
        EXPECT_EQ(proxy.removeFont("Big"), withEditor);
    }
}

}  // namespace

namespace {

// The free names and the bitmap entries: empty answers without an editor,
// the editor's answers with one.
TEST_F(EditorProxyEditsTest, NamesAndBitmapEntriesPassThroughToTheEditor)
{
    for (bool withEditor : {false, true}) {
        SCOPED_TRACE(withEditor);
        if (withEditor) {
            ASSERT_TRUE(open());
        }
        const auto none = [](const char* text) { return text ? std::string(text) : "<none>"; };
        EXPECT_EQ(proxy.uniqueKnobGroupName(), withEditor ? "Vkri KnobGroup 0" : "");
        EXPECT_EQ(proxy.uniqueSliderGroupName(), withEditor ? "Vkri SliderGroup 0" : "");
        EXPECT_EQ(proxy.uniqueRadioButtonGroupName(), withEditor ? "Vkri RadioButtonGroup 0" : "");
        EXPECT_EQ(proxy.uniqueSwitchGroupName(), withEditor ? "Vkri 2-StateSwitchGroup 0" : "");
        EXPECT_EQ(proxy.uniqueMeterGroupName(), withEditor ? "Vkri MeterGroup 0" : "");
        EXPECT_EQ(proxy.uniqueAssignButtonGroupName(), withEditor ? "Vkri AssignButtonGroup 0" : "");
        EXPECT_EQ(proxy.uniqueLcdGroupName(), withEditor ? "Vkri LCDGroup 0" : "");
        EXPECT_EQ(proxy.uniqueJoystickGroupName(), withEditor ? "Vkri JSGroup 0" : "");
        EXPECT_EQ(proxy.uniqueViewContainerName(), withEditor ? "User ViewContainer 0" : "");
        EXPECT_EQ(proxy.uniqueSwitchViewName(), withEditor ? "UISwitchView 0" : "");
        EXPECT_EQ(proxy.makeUniqueTemplateName("Editor"), withEditor ? "Editor 0" : "");
        int count = -1;
        EXPECT_EQ(proxy.getUserTemplateNames(&count) != nullptr, withEditor);
        EXPECT_EQ(count, withEditor ? 0 : -1) << "nothing written without an editor";

        EXPECT_EQ(none(proxy.getBitmapNameAt(0)), withEditor ? "tiled" : "<none>");
        EXPECT_EQ(proxy.setBitmapType("tiled", "background"), withEditor);
        EXPECT_EQ(none(proxy.getBitmapType("tiled")), withEditor ? "background" : "");
        EXPECT_EQ(proxy.setBitmapPath("wood", "wood.png"), withEditor);
        EXPECT_EQ(none(proxy.getBitmapNameAt(1)), withEditor ? "wood" : "<none>");
        const int offsets[4] = {5, 6, 7, 8};
        EXPECT_EQ(proxy.setNinePartOffsets("wood", true, &offsets[0], &offsets[1], &offsets[2], &offsets[3]),
                  withEditor);
        int back[4] = {0, 0, 0, 0};
        proxy.getNinePartOffsets("wood", &back[0], &back[1], &back[2], &back[3]);
        EXPECT_EQ(std::vector<int>(back, back + 4),
                  withEditor ? std::vector<int>({5, 6, 7, 8}) : std::vector<int>({0, 0, 0, 0}));
    }
}

}  // namespace
