// The plug-in's custom GUI window from the prototype view: View > Custom
// PlugIn GUI opens and closes it, the plug-in is asked whether it draws its
// own GUI, the description GUI opens in the host window otherwise, and the
// teardown follows the order the plug-in expects.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"
#include "stand_in_template_gui.h"
#include "codegen_test_support.h"

#include "../../audio/plugins/test_gui_plugin.h"
#include "audio/host/user_dsp_filter.h"
#include "descgui/runtime/vkri_editor.h"
#include "platform/module_resources.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/gdi_system.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "vstgui/vstgui.h"

#include <QWidget>
#include <QWindow>

#include <optional>

namespace velkari::test {
namespace {

using velkari_test_gui::CTestGUIPlugIn;
using Messages = std::vector<UINT>;

const char kDescription[] =
    "<vstgui-ui-description version=\"1\"><fonts/><colors/><custom/><bitmaps/>"
    "<control-tags><control-tag name=\"Gain\" tag=\"0\"/></control-tags>"
    "<template name=\"Editor\" class=\"CViewContainer\" size=\"210, 130\">"
    "<view class=\"CAnimKnob\" origin=\"10, 10\" size=\"42, 42\" control-tag=\"Gain\"/></template>"
    "</vstgui-ui-description>";

class MenuStateUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override { enabled = bOn != FALSE; }
    void SetCheck(int nCheck) override { checked = nCheck; }
    bool enabled = false;
    int checked = -1;
};

// A plug-in whose only control is a user variable: nothing to bind.
class CNoBindablePlugIn : public CTestGUIPlugIn {
public:
    CNoBindablePlugIn()
    {
        m_UIControlList.removeAll();
        CUICtrl user;
        user.uControlType = FILTER_CONTROL_USER_VARIABLE;
        user.uControlId = 7;
        m_UIControlList.append(user);
    }
};

class CustomGUITest : public ProgramTest<CTestDesignerView> {
protected:
    CustomGUITest() : ProgramTest(RUNTIME_CLASS(CTestDesignerView), RUNTIME_CLASS(CQuovinDoc), {1560, 800}) {}
    void SetUp() override
    {
        CTestDesignerView::s_bHasProject = false;
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        if (view)
            view->destroyCustomGUI();
        if (view)
            view->forgetModule();
        if (m_bModuleRegistered)
            velkari::unregisterModuleResources(kModule);
        ProgramTest::TearDown();
        module.reset();
        plugIn.reset();
    }
    // The plug-in wrapped as the view's module; with a description, its
    // module carries one.
    void attach(std::unique_ptr<CTestGUIPlugIn> p, bool withDescription)
    {
        attachWith(std::move(p), withDescription ? std::string(kDescription) : std::string());
    }
    // The same with the description's text (none when empty).
    void attachWith(std::unique_ptr<CTestGUIPlugIn> p, const std::string& description)
    {
        module.reset();
        plugIn = std::move(p);
        module = std::make_unique<CUserDSPFilter>();
        module->setPlugIn(plugIn.get());
        ASSERT_TRUE(module->createControls());
        if (!description.empty()) {
            velkari::registerModuleResources(kModule, [description](const std::string& type, const std::string& name)
                                                          -> std::optional<std::vector<char>> {
                if (type == "DATA" && name == "VKRI.UIDESC")
                    return std::vector<char>(description.begin(), description.end());
                return std::nullopt;
            });
            m_bModuleRegistered = true;
            module->m_hParentDLL = kModule;
        }
        view->attachModule(module.get());
        plugIn->m_messages.clear();
        // (Start-up may have said that no sound device was found.)
        m_nPromptBase = prompts->prompts().size();
    }
    // The texts of the message boxes shown since the plug-in was attached.
    // View > Custom PlugIn GUI, twice: each time the message on how to make
    // a GUI, and no window.
    void expectToldHowToMakeAGUI();
    std::vector<CString> newPrompts() const
    {
        std::vector<CString> texts;
        for (size_t i = m_nPromptBase; i < prompts->prompts().size(); ++i)
            texts.push_back(prompts->prompts()[i].text);
        return texts;
    }
    void choose() { frame->SendMessage(WM_COMMAND, MAKEWPARAM(32820, 0), 0); }
    CString caption() { return windowText(*view->GetDlgItem(IDC_SHOW_GUI)); }
    CVSTGUIDlg& window() { return view->getCustomGUIDialog(); }
    CSize windowSize()
    {
        CRect rc;
        window().GetWindowRect(&rc);
        return CSize(rc.Width(), rc.Height());
    }
    CSize clientSize()
    {
        CRect rc;
        window().GetClientRect(&rc);
        return CSize(rc.Width(), rc.Height());
    }
    // The GUI fills the client area, and the window is the client under the
    // frame it has (one caption bar, on a desktop): no strip of the window's
    // own background below the GUI.
    void expectGUISize(CSize gui)
    {
        EXPECT_EQ(clientSize(), gui);
        const CSize outer = windowSize();
        EXPECT_GE(outer.cx, gui.cx);
        EXPECT_GE(outer.cy, gui.cy);
        EXPECT_LE(outer.cy - gui.cy, GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME));
    }
    MenuStateUI menuState()
    {
        MenuStateUI ui;
        ui.m_nID = 32820;
        ui.DoUpdate(frame, FALSE);
        return ui;
    }

    static inline const HMODULE kModule = reinterpret_cast<HMODULE>(0x6a11);
    bool m_bModuleRegistered = false;
    size_t m_nPromptBase = 0;
    std::unique_ptr<CTestGUIPlugIn> plugIn;
    std::unique_ptr<CUserDSPFilter> module;
};

TEST_F(CustomGUITest, TheMenuEntryOpensTheDescriptionGUIAndClosesItAgain)
{
    choose();  // no module: nothing happens
    EXPECT_EQ(caption(), CString("Show GUI"));
    EXPECT_FALSE(menuState().enabled);

    attach(std::make_unique<CTestGUIPlugIn>(), true);
    EXPECT_TRUE(menuState().enabled);
    EXPECT_EQ(menuState().checked, 0);
    choose();
    EXPECT_EQ(caption(), CString("Hide GUI"));
    EXPECT_EQ(plugIn->m_messages, (Messages{HOST_MSG_QUERY_OWN_GUI, HOST_MSG_OPEN_VELKARI_GUI}));
    EXPECT_EQ(plugIn->m_nDescriptionSizeSeen, sizeof kDescription - 1);
    ASSERT_NE(plugIn->m_pTableSeen, nullptr);
    EXPECT_EQ(view->getCustomGUIControlTable(), (std::vector<int>{0, 1}));  // the gain and the meter
    EXPECT_TRUE(view->getCustomGUILCDTable().empty());
    ASSERT_TRUE(view->getCustomGUIEditor().hasEditor());
    EXPECT_TRUE(view->getCustomGUIEditor().editor()->isOpen());
    EXPECT_TRUE(window().IsWindowVisible());
    EXPECT_EQ(windowText(window()), CString("VelkariTestGUI"));
    // The editor's size under one caption bar.
    expectGUISize(CSize(210, 130));
    EXPECT_EQ(menuState().checked, 1);
    EXPECT_TRUE(newPrompts().empty());

    // The knob is bound to the plug-in's "Gain".
    CVkriVSTEditor* editor = view->getCustomGUIEditor().editor();
    EXPECT_EQ(editor->controlForTagName("Gain"), plugIn->m_UIControlList.getAt(0));

    plugIn->m_fGain = 0.75f;
    plugIn->m_messages.clear();
    choose();
    EXPECT_EQ(caption(), CString("Show GUI"));
    EXPECT_EQ(plugIn->m_messages, (Messages{HOST_MSG_CLOSE_VELKARI_GUI, HOST_MSG_CLOSE_VELKARI_GUI}));
    EXPECT_FALSE(view->getCustomGUIEditor().hasEditor());
    EXPECT_FALSE(window().IsWindowVisible());
    EXPECT_EQ(menuState().checked, 0);
    // The rack shows the value the GUI left.
    EXPECT_EQ(windowText(*view->GetDlgItem(velkari::rack::slotEditId(0))).Left(4), CString("0.75"));
}

TEST_F(CustomGUITest, APlugInThatDrawsItsOwnGUIGetsAWindowOfItsSize)
{
    auto p = std::make_unique<CTestGUIPlugIn>();
    p->m_bOwnGUI = true;
    p->m_nOwnWidth = 320;
    p->m_nOwnHeight = 200;
    attach(std::move(p), true);
    choose();
    EXPECT_EQ(plugIn->m_messages, (Messages{HOST_MSG_QUERY_OWN_GUI, HOST_MSG_OPEN_OWN_GUI, HOST_MSG_GUI_OPENED}));
    EXPECT_EQ(plugIn->m_hOwnGUIParent, window().GetSafeHwnd());
    EXPECT_FALSE(view->getCustomGUIEditor().hasEditor());
    EXPECT_TRUE(window().IsWindowVisible());
    expectGUISize(CSize(320, 200));

    // Closing asks 10; a plug-in that answers it gets 7, and 10 again.
    plugIn->m_messages.clear();
    plugIn->m_bAnswerClose = true;
    choose();
    EXPECT_EQ(plugIn->m_messages,
              (Messages{HOST_MSG_CLOSE_VELKARI_GUI, HOST_MSG_CLOSE_OWN_GUI, HOST_MSG_CLOSE_VELKARI_GUI}));
    EXPECT_FALSE(window().IsWindowVisible());
}

// A plug-in with no GUI designed yet (no description, or the plain grey
// editor that a new project's description holds, and no GUI of its own):
// no empty window, but the program says how to make one; the plug-in is
// told the GUI closed again, and the menu entry stays unticked.
TEST_F(CustomGUITest, WithoutADescriptionTheUserIsToldHowToMakeOneAndNoWindowOpens)
{
    attach(std::make_unique<CTestGUIPlugIn>(), false);
    expectToldHowToMakeAGUI();
    EXPECT_EQ(plugIn->m_nDescriptionSizeSeen, 0u);

    const std::string stock = codegen_test::readBytes(codegen_test::installedFolder("BaseClassFiles") / "Velkari.uidesc");
    ASSERT_NE(stock.find("name=\"Editor\""), std::string::npos);
    attachWith(std::make_unique<CTestGUIPlugIn>(), stock);
    expectToldHowToMakeAGUI();
}

void CustomGUITest::expectToldHowToMakeAGUI()
{
    choose();
    ASSERT_EQ(newPrompts().size(), 1u);
    const CString text = newPrompts()[0];
    EXPECT_EQ(text, CString(CDesignerView::kNoCustomGUIText));
    for (const char* part : {"no custom GUI yet", "GUI Rezizido tab", "GUI Template tab", "rebuild the plug-in"})
        EXPECT_NE(text.Find(part), -1) << part;
    EXPECT_FALSE(window().IsWindowVisible());
    EXPECT_EQ(caption(), CString("Show GUI"));
    EXPECT_FALSE(view->getCustomGUIEditor().hasEditor());
    EXPECT_EQ(plugIn->m_messages, (Messages{HOST_MSG_QUERY_OWN_GUI, HOST_MSG_OPEN_VELKARI_GUI, HOST_MSG_QUERY_OWN_GUI,
                                            HOST_MSG_CLOSE_VELKARI_GUI}));
    EXPECT_EQ(menuState().checked, 0);
    // Chosen again, the same answer (the entry does not stick half open).
    choose();
    EXPECT_EQ(newPrompts().size(), 2u);
    EXPECT_FALSE(window().IsWindowVisible());
}

// A plug-in whose GUI is the GUI Template, with no control on the template:
// View > Custom PlugIn GUI opens no window and says why and how to fill
// it, as it does for a plug-in without a GUI description.
TEST_F(CustomGUITest, AnEmptyGUITemplateOpensNoWindowAndSaysHowToFillIt)
{
    CStandInMaker maker;
    maker.services.visible = false;
    CCustomGUILink::setMaker(&maker);
    struct UnsetMaker {
        ~UnsetMaker() { CCustomGUILink::setMaker(nullptr); }
    } unsetMaker;
    auto p = std::make_unique<CTestGUIPlugIn>();
    p->m_nGUIType = 68;
    attach(std::move(p), false);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        choose();
        EXPECT_EQ(maker.made, time);
        ASSERT_EQ(newPrompts().size(), static_cast<size_t>(time));
        EXPECT_EQ(newPrompts().back(), CString(CDesignerView::kEmptyTemplateGUIText));
        EXPECT_EQ(view->customGUILink().m_pGUIDialog, nullptr) << "no window kept";
        EXPECT_FALSE(view->isCustomGUIVisible());
        EXPECT_EQ(menuState().checked, 0);
        EXPECT_EQ(plugIn->m_hParentWnd, view->GetSafeHwnd()) << "the plug-in talks to the view";
    }
}

// The window belongs to the main window: a click on the rack leaves it in
// front, as the other floating windows stay in front of their owner.
TEST_F(CustomGUITest, TheWindowIsOwnedByTheMainWindow)
{
    attach(std::make_unique<CTestGUIPlugIn>(), true);
    choose();
    ASSERT_TRUE(window().IsWindowVisible());
    EXPECT_EQ(window().GetOwner(), frame);
    QWindow* shown = window().widget()->windowHandle();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transientParent(), frame->widget()->windowHandle()) << "transient for the main window";
    EXPECT_TRUE(window().widget()->isWindow());
}

TEST_F(CustomGUITest, APlugInWithoutBindableControlsGetsNoTableAndStillItsGUI)
{
    attach(std::make_unique<CNoBindablePlugIn>(), true);
    choose();
    EXPECT_EQ(plugIn->m_pTableSeen, nullptr);
    EXPECT_TRUE(view->getCustomGUIControlTable().empty());
    ASSERT_TRUE(view->getCustomGUIEditor().hasEditor());
    EXPECT_TRUE(view->getCustomGUIEditor().editor()->isOpen());
    EXPECT_EQ(view->getCustomGUIEditor().editor()->controlForTagName("Gain"), nullptr);
    EXPECT_TRUE(newPrompts().empty());
    EXPECT_TRUE(window().IsWindowVisible());
}

TEST_F(CustomGUITest, TheCloseBoxClosesTheGUIThroughTheView)
{
    attach(std::make_unique<CTestGUIPlugIn>(), true);
    choose();
    ASSERT_TRUE(window().IsWindowVisible());
    plugIn->m_messages.clear();
    window().widget()->close();
    pumpEvents();
    EXPECT_EQ(caption(), CString("Show GUI"));
    EXPECT_FALSE(window().IsWindowVisible());
    EXPECT_FALSE(view->getCustomGUIEditor().hasEditor());
    EXPECT_EQ(plugIn->m_messages, (Messages{HOST_MSG_CLOSE_VELKARI_GUI, HOST_MSG_CLOSE_VELKARI_GUI}));
}

TEST_F(CustomGUITest, TeardownAsksWhichGUIToCloseAndHidingTheViewClosesIt)
{
    struct Case {
        bool ownGUI;
        Messages expected;
    };
    for (const Case& c : {Case{false, {HOST_MSG_QUERY_OWN_GUI, HOST_MSG_CLOSE_VELKARI_GUI}},
                          Case{true, {HOST_MSG_QUERY_OWN_GUI, HOST_MSG_CLOSE_OWN_GUI}}}) {
        SCOPED_TRACE(c.ownGUI ? "own GUI" : "description GUI");
        view->forgetModule();
        auto p = std::make_unique<CTestGUIPlugIn>();
        p->m_bOwnGUI = c.ownGUI;
        p->m_nOwnWidth = p->m_nOwnHeight = 50;
        if (m_bModuleRegistered)
            velkari::unregisterModuleResources(kModule);
        attach(std::move(p), true);
        choose();
        ASSERT_TRUE(window().IsWindowVisible());
        plugIn->m_messages.clear();
        view->destroyCustomGUI();
        EXPECT_EQ(plugIn->m_messages, c.expected);
        EXPECT_FALSE(window().IsWindowVisible());
        EXPECT_FALSE(view->getCustomGUIEditor().hasEditor());
        EXPECT_EQ(caption(), CString("Show GUI"));
    }
    // A non-zero answer to 10 is reported; the GUI closes all the same.
    plugIn->m_bOwnGUI = false;
    choose();
    plugIn->m_nCloseResult = 3;
    view->destroyCustomGUI();
    EXPECT_EQ(newPrompts(), std::vector<CString>{CString("Error destroying Velkari GUI.")});
    EXPECT_FALSE(window().IsWindowVisible());
    plugIn->m_nCloseResult = 0;
    // With no plug-in nothing is sent; the window is hidden all the same.
    view->forgetModule();
    plugIn->m_messages.clear();
    view->destroyCustomGUI();
    EXPECT_TRUE(plugIn->m_messages.empty());

    // Hiding the view closes an open GUI; showing it again does not reopen it.
    view->attachModule(module.get());
    choose();
    ASSERT_TRUE(window().IsWindowVisible());
    view->OnShowWindow(FALSE, 0);
    EXPECT_FALSE(window().IsWindowVisible());
    view->OnShowWindow(TRUE, 3);
    EXPECT_FALSE(window().IsWindowVisible());
    EXPECT_EQ(caption(), CString("Show GUI"));
}

TEST_F(CustomGUITest, ThePlugInsUpdateRequestAndARefreshBringTheOpenGUIInLine)
{
    attach(std::make_unique<CTestGUIPlugIn>(), true);
    choose();
    CVkriVSTEditor* editor = view->getCustomGUIEditor().editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->viewList(CVkriVSTEditor::kKnobs).count(), 1);
    auto* knob = dynamic_cast<VSTGUI::CControl*>(editor->viewList(CVkriVSTEditor::kKnobs).at(0));
    ASSERT_NE(knob, nullptr);
    EXPECT_NEAR(knob->getValue(), 0.5f, 1e-4f);
    auto tick = [&] { view->SendMessage(WM_TIMER, CDesignerView::kDisplayTimer, 0); };

    // The plug-in changes its gain itself: the GUI follows on its request only.
    plugIn->m_fGain = 0.25f;
    tick();
    EXPECT_NEAR(knob->getValue(), 0.5f, 1e-4f);
    plugIn->sendUpdateGUI();
    tick();
    EXPECT_NEAR(knob->getValue(), 0.25f, 1e-4f);
    // A plug-in that answers the query keeps the GUI as it is.
    plugIn->m_bOwnGUI = true;
    plugIn->m_fGain = 0.9f;
    plugIn->sendUpdateGUI();
    tick();
    EXPECT_NEAR(knob->getValue(), 0.25f, 1e-4f);
    plugIn->m_bOwnGUI = false;

    // A refresh of the rack (a preset, a value box) sets the GUI and asks the plug-in (11).
    plugIn->m_messages.clear();
    view->refreshCustomGUI();
    EXPECT_NEAR(knob->getValue(), 0.9f, 1e-4f);
    EXPECT_EQ(plugIn->m_messages, Messages{HOST_MSG_PRESET_APPLIED});
}

TEST_F(CustomGUITest, TheRackShowsTheValueThePlugInRunsWithInBothDirections)
{
    attach(std::make_unique<CTestGUIPlugIn>(), true);
    choose();
    CVkriVSTEditor* editor = view->getCustomGUIEditor().editor();
    ASSERT_NE(editor, nullptr);
    auto* knob = dynamic_cast<VSTGUI::CControl*>(editor->viewList(CVkriVSTEditor::kKnobs).at(0));
    ASSERT_NE(knob, nullptr);
    const int nEdit = view->slotEditId(0);
    const auto box = [&] { return windowText(*view->GetDlgItem(nEdit)); };
    const auto trackbar = [&] { return view->m_SlotSliders[0].GetPos(); };
    const CString boxBefore = box();
    const int nBefore = trackbar();

    // The user turns the GUI's gain knob: the plug-in and the rack's slot 0 follow.
    knob->setValue(0.24f);
    knob->valueChanged();
    EXPECT_NEAR(plugIn->m_fGain, 0.24f, 1e-4f);
    EXPECT_NE(box(), boxBefore);
    EXPECT_EQ(box().Left(4), "0.24");
    EXPECT_NE(trackbar(), nBefore) << "the slider moved with it";

    // A value typed into the rack's box reaches the plug-in and the knob.
    view->GetDlgItem(nEdit)->SetWindowText("0.80");
    view->onRackEditCommitted(nEdit);
    pumpEvents();
    EXPECT_NEAR(plugIn->m_fGain, 0.8f, 1e-4f);
    EXPECT_NEAR(knob->getValue(), 0.8f, 1e-4f);
}

}  // namespace
}  // namespace velkari::test
