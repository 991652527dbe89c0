// The plug-in's description GUI end to end on the private JACK server: the
// GUI test plug-in (a gain with its own description and knob picture)
// plays a file, View > Custom PlugIn GUI opens its window, a mouse drag on
// the knob turns the gain up, the meter follows the output, and the close
// box closes the GUI while the rack takes the new value.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include "../../app/jack_program_fixture.h"
#include "../../audio/plugins/test_gui_plugin.h"
#include "descgui/runtime/vkri_editor.h"
#include "platform/module_resources.h"
#include "platform/ui/menu.h"
#include "platform/ui/window_grab.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "vstgui/vstgui.h"

#include <QMenu>
#include <QTest>

#include <algorithm>
#include <filesystem>

namespace velkari::test {
namespace {

using velkari_test_gui::CTestGUIPlugIn;

class CustomGUIStreamTest : public JackProgramTest<CTestDesignerView> {
protected:
    CustomGUIStreamTest() : ProgramTest(RUNTIME_CLASS(CTestDesignerView), RUNTIME_CLASS(CQuovinDoc), {1560, 800, true})
    {
    }
    void SetUp() override
    {
        CTestDesignerView::s_bHasProject = false;
        ProgramTest::SetUp();
    }
    // View > Custom PlugIn GUI, picked as the user picks it.
    void chooseCustomGUIFromMenu() { ASSERT_TRUE(chooseMenuItemByText("&View", "Custom PlugIn GUI")); }
    // The widget that shows the GUI's frame inside the host window.
    QWidget* frameWidget(int width, int height)
    {
        for (QWidget* w : view->getCustomGUIDialog().widget()->findChildren<QWidget*>())
            if (w->isVisible() && w->width() == width && w->height() == height)
                return w;
        return nullptr;
    }
};

TEST_F(CustomGUIStreamTest, TheKnobTurnsTheGainAndTheMeterFollowsTheOutput)
{
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, static_cast<size_t>(kRate) * 30, 0.5, 0.5));
    ASSERT_NE(doc->loadPlugIn(testPlugInPath("VelkariTestGUI").c_str(), true), nullptr);
    ASSERT_NE(view->getModule(), nullptr);
    auto* plugIn = static_cast<CTestGUIPlugIn*>(view->getModule()->getPlugIn());
    ASSERT_STREQ(plugIn->m_PlugInName, "VelkariTestGUI");
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(132, 0), 0);  // Play
    ASSERT_EQ(doc->getTransportMode(), CQuovinDoc::kModePlaying);
    // Gain 0.5 on a 0.5 tone.
    ASSERT_TRUE(pumpUntil([&] { return doc->getOutputLevelL() > 0.15f; })) << doc->getOutputLevelL();

    chooseCustomGUIFromMenu();
    pumpEvents();
    CVSTGUIDlg& window = view->getCustomGUIDialog();
    ASSERT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(windowText(*view->GetDlgItem(IDC_SHOW_GUI)), CString("Hide GUI"));
    CVkriVSTEditor* editor = view->getCustomGUIEditor().editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isOpen());
    for (const MessageBoxRequest& r : prompts->prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();

    // The description's knob, drawn with the plug-in's own picture (31 frames of 40 x 40).
    ASSERT_EQ(editor->viewList(CVkriVSTEditor::kKnobs).count(), 1);
    auto* knob = dynamic_cast<VSTGUI::CAnimKnob*>(editor->viewList(CVkriVSTEditor::kKnobs).views().front());
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(knob->getBackground(), nullptr);
    EXPECT_EQ(knob->getBackground()->getWidth(), 40);
    EXPECT_EQ(knob->getBackground()->getHeight(), 40 * 31);
    EXPECT_NEAR(knob->getValue(), 0.5f, 0.01f);

    // The meter follows the plug-in's output level.
    ASSERT_EQ(editor->viewList(CVkriVSTEditor::kMeters).count(), 1);
    auto* meter = dynamic_cast<VSTGUI::CControl*>(editor->viewList(CVkriVSTEditor::kMeters).views().front());
    ASSERT_NE(meter, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return meter->getValue() > 0.15f; })) << meter->getValue();
    const float meterBefore = meter->getValue();
    const float outputBefore = doc->getOutputLevelL();

    // A real drag on the knob, 40 pixels up.
    QWidget* surface = frameWidget(240, 150);
    ASSERT_NE(surface, nullptr);
    plugIn->m_changedIds.clear();
    const QPoint centre(60, 60);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, centre);
    for (int dy = 5; dy <= 40; dy += 5)
        QTest::mouseMove(surface, centre - QPoint(0, dy));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, centre - QPoint(0, 40));
    pumpEvents();
    EXPECT_GT(plugIn->m_fGain, 0.6f);
    EXPECT_NEAR(knob->getValue(), plugIn->m_fGain, 0.01f);
    ASSERT_FALSE(plugIn->m_changedIds.empty());
    EXPECT_TRUE(std::all_of(plugIn->m_changedIds.begin(), plugIn->m_changedIds.end(), [](int id) { return id == 0; }));
    const float gain = plugIn->m_fGain;
    // The output is louder now (the document's level is on the meters' scale), and the meter shows it.
    ASSERT_TRUE(pumpUntil([&] { return doc->getOutputLevelL() > outputBefore + 0.02f; }))
        << outputBefore << " -> " << doc->getOutputLevelL();
    ASSERT_TRUE(pumpUntil([&] { return meter->getValue() > meterBefore * 1.15f; }))
        << meterBefore << " -> " << meter->getValue();

    pumpEvents();
    const std::string path = screenshotFile("custom_plugin_gui.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(&window, path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // The close box closes the GUI; the rack shows the gain the knob set.
    window.widget()->close();
    ASSERT_TRUE(pumpUntil([&] { return windowText(*view->GetDlgItem(IDC_SHOW_GUI)) == CString("Show GUI"); }));
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_FALSE(view->getCustomGUIEditor().hasEditor());
    EXPECT_EQ(windowText(*view->GetDlgItem(velkari::rack::slotEditId(0))),
              CDesignerView::formatControlValue(plugIn->m_UIControlList.getAt(0)));
    EXPECT_FLOAT_EQ(plugIn->m_fGain, gain);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(134, 0), 0);  // Stop
    pumpEvents();

    // Unloaded, the plug-in's resources are gone with it.
    const HMODULE hModule = view->getModule()->m_hParentDLL;
    ASSERT_TRUE(velkari::hasModuleResources(hModule));
    EXPECT_TRUE(doc->unloadPlugIn(true));
    EXPECT_FALSE(velkari::hasModuleResources(hModule));
}

}  // namespace
}  // namespace velkari::test
