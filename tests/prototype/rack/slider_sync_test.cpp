// The two directions of a user's change on a slider slot, on a real view
// (offscreen): a trackbar message writes the plug-in's variable and tells the
// plug-in once, a value typed into the value box is read with its units and
// held inside the control's limits, Enter moves the focus on, and the
// plug-in's slider update moves the trackbar. The gain trackbars give dB.
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "controls/control_messages.h"
#include "platform/prompt.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/win_app.h"
#include "project/dsp_filter_control.h"
#include "prototype/view/designer_view.h"
#include "../../app/program_fixture.h"
#include "../../app/quovin_doc_fixture.h"

#include "../../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace velkari::test {
namespace {

// A plug-in that writes down the ids userInterfaceChange is called with.
// Controls: 3 "Cutoff" float 0..100 Hz, 7 "Steps" int 0..10, 12 "Mode"
// enumerated LOW, HIGH, BAND.
class CRecordingPlugIn : public CPlugIn {
public:
    CRecordingPlugIn()
    {
        m_PlugInName = const_cast<char*>("Recording");
        add(3, floatData, 0, 100, "Cutoff", "Hz", "");
        m_UIControlList.getAt(0)->m_pUserCookedFloatData = &m_fCutoff;
        add(7, intData, 0, 10, "Steps", "", "");
        m_UIControlList.getAt(1)->m_pUserCookedIntData = &m_nSteps;
        add(12, UINTData, 0, 2, "Mode", "", "LOW,HIGH,BAND");
        m_UIControlList.getAt(2)->m_pUserCookedUINTData = &m_uMode;
    }
    bool userInterfaceChange(int nControlId) override
    {
        m_changes.push_back(nControlId);
        return true;
    }
    // Host message 11 is written down in the same list as -11, so the order
    // of the two calls shows.
    int handleHostMessage(HOST_MESSAGE_INFO* pMessage) override
    {
        if (pMessage && pMessage->uMessage == HOST_MSG_PRESET_APPLIED) {
            m_changes.push_back(-11);
            return m_nRefreshAnswer;
        }
        return CPlugIn::handleHostMessage(pMessage);
    }

    float m_fCutoff = 0;
    int m_nSteps = 0;
    UINT m_uMode = 0;
    int m_nRefreshAnswer = 0;
    std::vector<int> m_changes;

private:
    void add(UINT id, UINT type, float lo, float hi, const char* name, const char* units, const char* list)
    {
        CUICtrl ctrl;
        ctrl.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
        ctrl.uControlId = id;
        ctrl.uUserDataType = type;
        ctrl.fUserDisplayDataLoLimit = lo;
        ctrl.fUserDisplayDataHiLimit = hi;
        ctrl.cControlName = const_cast<char*>(name);
        ctrl.cControlUnits = const_cast<char*>(units);
        ctrl.cEnumeratedList = const_cast<char*>(list);
        m_UIControlList.append(ctrl);
    }
};

// The view with a way to bind a slot to a module control without a rack build.
class CSyncTestView : public CDesignerView {
    DECLARE_DYNCREATE(CSyncTestView)
public:
    void bindSlot(UINT slot, CDSPFilterControl* pControl)
    {
        auto* pBinding = new CDSPSliderCtrl;
        pBinding->m_nSliderId = slotSliderId(slot);
        pBinding->m_nEditId = slotEditId(slot);
        pBinding->m_nUnitsId = slotUnitsId(slot);
        pBinding->m_nNameId = slotNameId(slot);
        pBinding->m_pControl = pControl;
        m_SliderBindings.AddTail(pBinding);
        pBinding->attachToWindow(this);
    }
    void unbindAll() { m_SliderBindings.deleteAll(); }
};
IMPLEMENT_DYNCREATE(CSyncTestView, CDesignerView)

class SliderSyncTest : public ProgramTest<CSyncTestView> {
protected:
    SliderSyncTest() : ProgramTest(RUNTIME_CLASS(CSyncTestView)) {}
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        plugIn = new CRecordingPlugIn;
        module.setPlugIn(plugIn);
        module.createControls();
        view->attachModule(&module);
        view->unbindAll();
        for (UINT id : {3u, 7u, 12u})
            view->bindSlot(id, module.getControlByID(static_cast<int>(id)));
        pumpEvents();
        plugIn->m_changes.clear();
    }
    void TearDown() override
    {
        if (view) {
            view->unbindAll();
            if (view->getModule() == &module)
                view->forgetModule();
        }
        closeProgram();
        if (module.getPlugIn())
            module.deletePlugIn();
        NoAudioUiTest::TearDown();
    }

    CWnd* slider(UINT slot) { return view->GetDlgItem(view->slotSliderId(slot)); }
    CWnd* box(UINT slot) { return view->GetDlgItem(view->slotEditId(slot)); }
    CString boxText(UINT slot)
    {
        CString text;
        box(slot)->GetWindowText(text);
        return text;
    }
    int sliderPos(UINT slot) { return static_cast<int>(slider(slot)->SendMessage(TBM_GETPOS)); }
    void scroll(CWnd* pTrackbar, UINT code, int pos = 0)
    {
        view->SendMessage(WM_VSCROLL, MAKEWPARAM(code, static_cast<WORD>(pos)),
                          reinterpret_cast<LPARAM>(pTrackbar->GetSafeHwnd()));
    }
    // Enter released in a value box, as the box reports it.
    void enter(UINT slot, const char* text)
    {
        box(slot)->SetWindowText(text);
        view->SendMessage(WM_EDIT_TRANS_KEY, velkari::controls::notifyWParam(box(slot)),
                          static_cast<LPARAM>(view->slotEditId(slot)));
    }

    CUserDSPFilter module;
    CRecordingPlugIn* plugIn = nullptr;
};

TEST_F(SliderSyncTest, GainTrackbarsGiveDecibelsAndTheEnginesLinearGain)
{
    struct Case {
        UINT code;
        int pos;
        float dB;
    };
    const Case cases[] = {{TB_THUMBTRACK, 0, 12.0f},        {TB_THUMBTRACK, 42, 0.1875f},
                          {TB_THUMBTRACK, 43, -0.09375f},   {TB_THUMBTRACK, 128, -24.0f},
                          {TB_THUMBTRACK, 256, -60.0f},     {TB_THUMBPOSITION, 64, -6.0f},
                          {TB_THUMBTRACK, 300, -60.0f},     {TB_TOP, 200, 12.0f},
                          {TB_BOTTOM, 0, -60.0f}};
    for (const Case& c : cases) {
        scroll(&view->m_InputGainSlider, c.code, c.pos);
        EXPECT_EQ(view->m_fInputGain_dB, c.dB) << c.code << " " << c.pos;
        EXPECT_NEAR(doc->m_Engine.m_fInputGain.load(), std::pow(10.0f, c.dB / 20.0f), 1e-5f) << c.pos;
        scroll(&view->m_OutputGainSlider, c.code, c.pos);
        EXPECT_EQ(view->m_fOutputGain_dB, c.dB) << c.code << " " << c.pos;
        EXPECT_NEAR(doc->m_Engine.m_fOutputGain.load(), std::pow(10.0f, c.dB / 20.0f), 1e-5f) << c.pos;
    }
    // The end of a drag moves nothing.
    scroll(&view->m_InputGainSlider, TB_ENDTRACK, 0);
    EXPECT_EQ(view->m_fInputGain_dB, -60.0f);
    EXPECT_TRUE(plugIn->m_changes.empty());
}

TEST_F(SliderSyncTest, ASliderMessageWritesTheVariableAndNotifiesOnceWithTheControlId)
{
    struct Case {
        UINT code;
        int pos;
        float cutoff;
        const char* text;
    };
    // The trackbar's top is the control's maximum.
    const Case cases[] = {{TB_THUMBTRACK, 64, 75.0f, "75.00 Hz"},
                          {TB_THUMBTRACK, 0, 100.0f, "100.00 Hz"},
                          {TB_THUMBTRACK, 256, 0.0f, "0.00 Hz"},
                          {TB_TOP, 128, 100.0f, "100.00 Hz"},
                          {TB_BOTTOM, 128, 0.0f, "0.00 Hz"}};
    for (const Case& c : cases) {
        plugIn->m_changes.clear();
        scroll(slider(3), c.code, c.pos);
        EXPECT_EQ(plugIn->m_fCutoff, c.cutoff) << c.pos;
        EXPECT_EQ(plugIn->m_changes, std::vector<int>({3, -11})) << c.pos;
        EXPECT_EQ(boxText(3), CString(c.text));
    }
    // Posted, as the trackbar itself does: still one call.
    plugIn->m_changes.clear();
    view->PostMessage(WM_VSCROLL, MAKEWPARAM(TB_THUMBTRACK, 192), reinterpret_cast<LPARAM>(slider(3)->GetSafeHwnd()));
    ASSERT_TRUE(pumpUntil([&] { return !plugIn->m_changes.empty(); }));
    pumpEvents();
    EXPECT_EQ(plugIn->m_changes, std::vector<int>({3, -11}));
    EXPECT_EQ(plugIn->m_fCutoff, 25.0f);
    EXPECT_EQ(sliderPos(3), 192);

    // Line and page steps: the trackbar has moved itself; its own position
    // counts, not the message's.
    for (UINT code : {TB_LINEUP, TB_LINEDOWN, TB_PAGEUP, TB_PAGEDOWN}) {
        slider(3)->SendMessage(TBM_SETPOS, TRUE, 64);
        plugIn->m_changes.clear();
        scroll(slider(3), code, 200);
        EXPECT_EQ(plugIn->m_fCutoff, 75.0f) << code;
        EXPECT_EQ(plugIn->m_changes, std::vector<int>({3, -11})) << code;
    }

    // The end of a drag, and trackbars of empty slots, tell nobody.
    plugIn->m_changes.clear();
    scroll(slider(3), TB_ENDTRACK, 10);
    scroll(slider(5), TB_THUMBTRACK, 10);
    EXPECT_TRUE(plugIn->m_changes.empty());
    EXPECT_EQ(plugIn->m_fCutoff, 75.0f);

    // An int control rounds.
    scroll(slider(7), TB_THUMBTRACK, 256 - 77);  // 77/256 of 10 = 3.0
    EXPECT_EQ(plugIn->m_nSteps, 3);
    EXPECT_EQ(plugIn->m_changes, std::vector<int>({7, -11}));
}

TEST_F(SliderSyncTest, ATypedValueIsReadWithItsUnitsAndHeldInsideTheLimits)
{
    struct Case {
        const char* typed;
        float cutoff;
        const char* shown;
        int sliderPos;
    };
    const Case cases[] = {{"12.5 Hz", 12.5f, "12.50 Hz", 224}, {"150", 100.0f, "100.00 Hz", 0},
                          {"-3", 0.0f, "0.00 Hz", 256},       {"abc", 0.0f, "0.00 Hz", 256},
                          {" 50 ", 50.0f, "50.00 Hz", 128}};
    for (const Case& c : cases) {
        plugIn->m_changes.clear();
        enter(3, c.typed);
        EXPECT_EQ(plugIn->m_fCutoff, c.cutoff) << c.typed;
        EXPECT_EQ(plugIn->m_changes, std::vector<int>({3, -11})) << c.typed;
        EXPECT_EQ(boxText(3), CString(c.shown)) << c.typed;
        EXPECT_EQ(sliderPos(3), c.sliderPos) << c.typed;
    }
}

TEST_F(SliderSyncTest, EnterMovesTheFocusOnAndLeavingTheBoxDoesNotWriteAgain)
{
    enter(3, "12.5 Hz");
    // The focus goes to the next bound slot's box, its text selected.
    ASSERT_TRUE(pumpUntil([&] { return CWnd::GetFocus() == box(7); }));
    pumpEvents();
    EXPECT_EQ(plugIn->m_changes, std::vector<int>({3, -11})) << "the first box lost the focus without a second write";
    int start = -1, end = -1;
    static_cast<CEdit*>(box(7))->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, boxText(7).GetLength());

    // Enter in the last binding's box goes round to the first.
    plugIn->m_changes.clear();
    box(12)->SetFocus();
    enter(12, "HIGH");
    ASSERT_TRUE(pumpUntil([&] { return CWnd::GetFocus() == box(3); }));
    // An enumerated control's box is read-only and shows a name: nothing is written.
    EXPECT_EQ(plugIn->m_uMode, 0u);
    EXPECT_TRUE(plugIn->m_changes.empty());

    // A changed text is committed when the box loses the focus.
    box(3)->SetWindowText("33");
    box(7)->SetFocus();
    pumpEvents();
    EXPECT_EQ(plugIn->m_fCutoff, 33.0f);
    EXPECT_EQ(plugIn->m_changes, std::vector<int>({3, -11}));
    // An unchanged one is not: the shown value is rounded for display.
    plugIn->m_fCutoff = 12.3456f;
    view->SendMessage(CDesignerView::WM_PLUGIN_SLIDER_UPDATE, 0, 3);
    EXPECT_EQ(boxText(3), CString("12.35 Hz"));
    plugIn->m_changes.clear();
    box(3)->SetFocus();
    box(7)->SetFocus();
    pumpEvents();
    EXPECT_EQ(plugIn->m_fCutoff, 12.3456f);
    EXPECT_TRUE(plugIn->m_changes.empty());

    // An empty slot's box: nothing happens on Enter but a focus move to nowhere.
    enter(20, "5");
    box(20)->SetFocus();
    box(3)->SetFocus();
    pumpEvents();
    EXPECT_TRUE(plugIn->m_changes.empty());
    int next = 0;
    EXPECT_FALSE(view->findNextSlotEditId(view->slotEditId(20), &next));
    EXPECT_TRUE(view->findNextSlotEditId(view->slotEditId(7), &next));
    EXPECT_EQ(next, view->slotEditId(12));
}

TEST_F(SliderSyncTest, ThePlugInsSliderUpdateMovesTheTrackbarAndIgnoresIdsOutsideTheRack)
{
    plugIn->m_fCutoff = 25.0f;
    view->SendMessage(CDesignerView::WM_PLUGIN_SLIDER_UPDATE, 0, 3);
    EXPECT_EQ(sliderPos(3), 192);
    EXPECT_EQ(boxText(3), CString("25.00 Hz"));
    EXPECT_TRUE(plugIn->m_changes.empty()) << "the plug-in is not told about its own change";

    // Through the plug-in's own call, from the dispatcher.
    plugIn->m_fCutoff = 75.0f;
    view->deliverPlugInMessage(CDesignerView::WM_PLUGIN_SLIDER_UPDATE, 0, 3);
    EXPECT_EQ(sliderPos(3), 64);

    plugIn->m_fCutoff = 50.0f;
    plugIn->m_nSteps = 9;
    for (LPARAM id : {LPARAM(-1), LPARAM(40), LPARAM(1000), LPARAM(5), LPARAM(0x100000003)})
        view->SendMessage(CDesignerView::WM_PLUGIN_SLIDER_UPDATE, 0, id);
    EXPECT_EQ(sliderPos(3), 64);
    EXPECT_EQ(boxText(3), CString("75.00 Hz"));
    EXPECT_EQ(boxText(7), CString("0"));
}

TEST_F(SliderSyncTest, TheRefreshAfterAChangeGivesBackThePlugInsAnswerAndNeedsAPlugIn)
{
    plugIn->m_nRefreshAnswer = 5;
    EXPECT_EQ(view->refreshCustomGUI(), 5);
    EXPECT_EQ(plugIn->m_changes, std::vector<int>{-11});
    EXPECT_TRUE(view->onRackValueChanged());
    EXPECT_EQ(plugIn->m_changes, std::vector<int>({-11, -11}));

    // Without a module nobody is told.
    plugIn->m_changes.clear();
    view->unbindAll();
    view->forgetModule();
    EXPECT_EQ(view->refreshCustomGUI(), 0);
    EXPECT_TRUE(view->onRackValueChanged());
    EXPECT_TRUE(plugIn->m_changes.empty());
}

TEST_F(SliderSyncTest, RefreshShowsSlotsByTheirControlsAndSliderWindowsBySlot)
{
    module.getControlByID(7)->m_bShowInRack = false;
    EXPECT_TRUE(view->refreshRackBindings());
    EXPECT_FALSE(slider(7)->IsWindowVisible());
    EXPECT_FALSE(box(7)->IsWindowVisible());
    EXPECT_TRUE(slider(3)->IsWindowVisible());
    module.getControlByID(7)->m_bShowInRack = true;
    view->refreshRackBindings();
    EXPECT_TRUE(slider(7)->IsWindowVisible());

    EXPECT_EQ(view->getSliderWindow(3), slider(3));
    EXPECT_EQ(view->getSliderWindow(39), slider(39));
    EXPECT_EQ(view->getSliderWindow(-1), nullptr);
    EXPECT_EQ(view->getSliderWindow(40), nullptr);
}

}  // namespace
}  // namespace velkari::test
