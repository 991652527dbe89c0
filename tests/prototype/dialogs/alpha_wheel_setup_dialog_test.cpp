// The alpha-wheel set-up dialog over a project's LCD controls, as the view
// keeps it (created once without a parent, hidden, filled before showing):
// the list in wheel order, "New" at the lowest free id and the end of the
// list, "Edit" and a double click, "Remove" with the view's refill, the
// arrows moving the selected control (and nothing at the ends), and what
// each posts to the owner.
#include "prototype/dialogs/alpha_wheel_setup_dialog.h"

#include "platform/prompt.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "project/dsp_project.h"
#include "resources/dialogs/alpha_wheel_setup_dialog.h"

#include "dialog_test_support.h"

#include <string>
#include <vector>

namespace velkari::test {
namespace {

struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Posted&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Posted& p)
{
    return os << "{" << p.message << ", " << p.wParam << ", " << p.lParam << "}";
}

// The view's side: the messages the dialog posts to it.
class CPostedOwner : public CWnd {
public:
    std::vector<Posted> posted;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= CAlphaWheelSetupDialog::kMsgEditLCDControl && message <= CAlphaWheelSetupDialog::kMsgLCDOrderChanged) {
            posted.push_back({message, wParam, lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

constexpr UINT kEdit = CAlphaWheelSetupDialog::kMsgEditLCDControl;
constexpr UINT kRemove = CAlphaWheelSetupDialog::kMsgRemoveLCDControl;
constexpr UINT kOrder = CAlphaWheelSetupDialog::kMsgLCDOrderChanged;

class AlphaWheelSetupTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "view", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
        dlg.m_pOwner = &owner;
        ASSERT_TRUE(dlg.Create(CAlphaWheelSetupDialog::IDD, nullptr));
        dlg.ShowWindow(SW_HIDE);
    }
    void TearDown() override
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        if (owner.GetSafeHwnd())
            owner.DestroyWindow();
        UiTest::TearDown();
    }
    // An LCD control (id, wheel position) or, with position -1, a rack slider.
    void add(UINT id, const char* name, int position)
    {
        CUICtrl c;
        c.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
        c.uControlId = id;
        c.cControlName = const_cast<char*>(name);
        if (position >= 0) {
            c.uFluxCapControl[PROJECT_LCD_FLAG] = 1;
            c.uFluxCapControl[PROJECT_LCD_POSITION] = static_cast<UINT>(position);
        }
        project.m_UIControlList.append(c);
    }
    // What the view does before showing it.
    void show()
    {
        dlg.m_pProject = &project;
        dlg.fillList();
        dlg.ShowWindow(SW_SHOW);
        pumpEvents();
        owner.posted.clear();
    }
    CListBox& list() { return *dlg.listBox(); }
    CSpinButtonCtrl& arrows() { return *dlg.moveArrows(); }
    // "name:id" per line.
    std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        for (int i = 0; i < list().GetCount(); ++i) {
            CString text;
            list().GetText(i, text);
            out.push_back(std::string(text.GetString()) + ":" + std::to_string(list().GetItemData(i)));
        }
        return out;
    }
    std::vector<Posted> takePosted()
    {
        pumpEvents();
        std::vector<Posted> out;
        out.swap(owner.posted);
        return out;
    }
    void select(int item)
    {
        list().SetCurSel(item);
        arrows().SetPos32(item);
    }
    void doubleClick()
    {
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALPHA_WHEEL_LIST, LBN_DBLCLK),
                        reinterpret_cast<LPARAM>(list().GetSafeHwnd()));
    }
    void range(int& lo, int& hi) { arrows().GetRange32(lo, hi); }

    CPostedOwner owner;
    CAlphaWheelSetupDialog dlg;
    CDSPProject project;
};

TEST_F(AlphaWheelSetupTest, TheViewsDialogStartsHiddenWithNoProjectAndNothingSelected)
{
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetParent(), nullptr);
    EXPECT_EQ(dlg.m_pProject, nullptr);
    EXPECT_EQ(dlg.m_nSelection, -1);
    EXPECT_EQ(list().GetCount(), 0);
    EXPECT_EQ(dlg.findFreeControlId(), -1) << "no project";
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, CString("Alpha Wheel Setup"));
    EXPECT_FALSE(dlg.GetDlgItem(IDCANCEL)->IsWindowVisible());
    EXPECT_EQ(itemText(dlg, IDC_ALPHA_WHEEL_NEW), CString("New"));
    EXPECT_EQ(itemText(dlg, IDC_ALPHA_WHEEL_EDIT), CString("Edit"));
    EXPECT_EQ(itemText(dlg, IDC_ALPHA_WHEEL_REMOVE), CString("Remove"));
}

TEST_F(AlphaWheelSetupTest, AnEmptyListSelectsNothingAndOnlyNewPosts)
{
    add(3, "Rack slider", -1);
    show();
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(list().GetCurSel(), LB_ERR);
    EXPECT_EQ(dlg.m_nSelection, -1);
    int lo = 1, hi = 1;
    range(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, -1);
    click(dlg, IDC_ALPHA_WHEEL_EDIT);
    click(dlg, IDC_ALPHA_WHEEL_REMOVE);
    doubleClick();
    arrows().stepBy(true);
    arrows().stepBy(false);
    EXPECT_TRUE(takePosted().empty());
    click(dlg, IDC_ALPHA_WHEEL_NEW);
    EXPECT_EQ(takePosted(), (std::vector<Posted>{{kEdit, 100, 0}}));
}

TEST_F(AlphaWheelSetupTest, TheListShowsTheLCDControlsInWheelOrderAndSelectsTheFirst)
{
    // Listed out of wheel order, between rack controls.
    add(0, "Volume", -1);
    add(102, "Mix", 2);
    add(100, "Depth", 1);
    add(41, "Mode", -1);
    add(101, "Rate", 0);
    show();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Rate:101", "Depth:100", "Mix:102"}));
    EXPECT_EQ(list().GetCurSel(), 0);
    EXPECT_EQ(dlg.m_nSelection, 0);
    int lo = 0, hi = 0;
    range(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 2);
    EXPECT_EQ(arrows().GetPos32(), 0);
    grabDialogPicture(dlg, "alpha_wheel_setup.png");
    // A refill keeps the selection the dialog holds.
    dlg.m_nSelection = 2;
    dlg.fillList();
    EXPECT_EQ(list().GetCurSel(), 2);
    EXPECT_EQ(arrows().GetPos32(), 2);
}

TEST_F(AlphaWheelSetupTest, NewTakesTheLowestFreeIdAndTheEndOfTheList)
{
    struct Case {
        std::vector<UINT> ids;  // LCD controls at positions 0, 1, ...
        WPARAM id;
        LPARAM position;
    };
    for (const Case& c : {Case{{}, 100, 0}, Case{{100, 101}, 102, 2}, Case{{100, 102, 103}, 101, 3},
                          Case{{101}, 100, 1}, Case{{1123, 100}, 101, 2}}) {
        project.m_UIControlList.removeAll();
        for (size_t k = 0; k < c.ids.size(); ++k)
            add(c.ids[k], "c", static_cast<int>(k));
        show();
        click(dlg, IDC_ALPHA_WHEEL_NEW);
        EXPECT_EQ(takePosted(), (std::vector<Posted>{{kEdit, c.id, c.position}})) << c.ids.size();
        EXPECT_EQ(dlg.m_nSelection, c.position);
    }
}

TEST_F(AlphaWheelSetupTest, NewWithAllIdsUsedSaysSoAndPostsNothing)
{
    for (UINT id = 100; id <= 1123; ++id)
        add(id, "c", static_cast<int>(id - 100));
    show();
    EXPECT_EQ(list().GetCount(), 1024);
    ScopedPromptResponder prompts;
    click(dlg, IDC_ALPHA_WHEEL_NEW);
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, CString("All 1024 controls are used."));
    EXPECT_EQ(prompts.prompts()[0].buttons(), MB_OK);
    EXPECT_TRUE(takePosted().empty());
    EXPECT_EQ(dlg.findFreeControlId(), -1);
}

TEST_F(AlphaWheelSetupTest, EditAndADoubleClickAskForTheSelectedControl)
{
    add(100, "Depth", 1);
    add(101, "Rate", 0);
    add(102, "Mix", 2);
    show();
    select(1);
    click(dlg, IDC_ALPHA_WHEEL_EDIT);
    EXPECT_EQ(takePosted(), (std::vector<Posted>{{kEdit, 100, 1}}));
    EXPECT_EQ(dlg.m_nSelection, 1);
    select(2);
    doubleClick();
    EXPECT_EQ(takePosted(), (std::vector<Posted>{{kEdit, 102, 2}}));
    EXPECT_EQ(dlg.m_nSelection, 2);
    // Nothing selected: nothing asked.
    list().SetCurSel(-1);
    click(dlg, IDC_ALPHA_WHEEL_EDIT);
    doubleClick();
    click(dlg, IDC_ALPHA_WHEEL_REMOVE);
    EXPECT_TRUE(takePosted().empty());
}

TEST_F(AlphaWheelSetupTest, RemoveAsksTheViewAndItsRefillRenumbersAndSelectsTheFirst)
{
    add(100, "A", 0);
    add(101, "B", 1);
    add(102, "C", 2);
    add(103, "D", 3);
    show();
    // D moved to the top first.
    select(3);
    for (int k = 0; k < 3; ++k)
        arrows().stepBy(true);
    EXPECT_EQ(lines(), (std::vector<std::string>{"D:103", "A:100", "B:101", "C:102"}));
    takePosted();
    select(2);
    click(dlg, IDC_ALPHA_WHEEL_REMOVE);
    EXPECT_EQ(takePosted(), (std::vector<Posted>{{kRemove, 101, 2}}));
    EXPECT_EQ(dlg.m_nSelection, 0);
    // The view's removal: the record goes, the rest close up, the list is
    // refilled; the ids close up and the order the user gave stays.
    CUICtrl gone;
    gone.uControlId = 101;
    project.m_UIControlList.removeByID(gone);
    project.renumberLCDControls();
    dlg.fillList();
    EXPECT_EQ(lines(), (std::vector<std::string>{"D:102", "A:100", "C:101"}));
    EXPECT_EQ(list().GetCurSel(), 0);
    int lo = 0, hi = 0;
    range(lo, hi);
    EXPECT_EQ(hi, 2);
    // "New" now finds the end of the shorter list and the id after it.
    click(dlg, IDC_ALPHA_WHEEL_NEW);
    EXPECT_EQ(takePosted(), (std::vector<Posted>{{kEdit, 103, 3}}));
}

TEST_F(AlphaWheelSetupTest, TheArrowsMoveTheSelectedControlAndPostItsNewPlace)
{
    struct Case {
        int selected;
        bool up;
        std::vector<std::string> after;  // the list afterwards
        int selection;                   // the selection afterwards
        std::vector<Posted> posted;
    };
    const std::vector<std::string> start{"A:100", "B:101", "C:102"};
    const std::vector<Case> cases = {
        {1, true, {"B:101", "A:100", "C:102"}, 0, {{kOrder, 0, 0}}},
        {1, false, {"A:100", "C:102", "B:101"}, 2, {{kOrder, 2, 0}}},
        {2, true, {"A:100", "C:102", "B:101"}, 1, {{kOrder, 1, 0}}},
        {0, true, start, 0, {}},   // the first cannot go up
        {2, false, start, 2, {}},  // the last cannot go down
    };
    for (const Case& c : cases) {
        project.m_UIControlList.removeAll();
        add(100, "A", 0);
        add(101, "B", 1);
        add(102, "C", 2);
        show();
        select(c.selected);
        arrows().stepBy(c.up);
        EXPECT_EQ(lines(), c.after) << c.selected << (c.up ? " up" : " down");
        EXPECT_EQ(list().GetCurSel(), c.selection) << c.selected;
        EXPECT_EQ(arrows().GetPos32(), c.selection) << "the arrows keep the refill's position";
        EXPECT_EQ(takePosted(), c.posted) << c.selected << (c.up ? " up" : " down");
        // The project holds the order: positions 0.. in list order.
        for (int k = 0; k < 3; ++k) {
            const CUICtrl* p = project.getLCDControl(k);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(std::string(p->cControlName) + ":" + std::to_string(p->uControlId), c.after[static_cast<size_t>(k)]);
        }
    }
}

TEST_F(AlphaWheelSetupTest, OKAndEscapeHideTheDialogWhichKeepsItsWindow)
{
    add(100, "A", 0);
    for (int id : {IDOK, IDCANCEL}) {
        show();
        ASSERT_TRUE(dlg.IsWindowVisible());
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        pumpEvents();
        EXPECT_FALSE(dlg.IsWindowVisible()) << id;
        EXPECT_NE(dlg.GetSafeHwnd(), nullptr) << id;
    }
    EXPECT_TRUE(takePosted().empty());
}

}  // namespace
}  // namespace velkari::test
