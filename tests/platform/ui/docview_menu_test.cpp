// Menus and accelerators: context menus answered by the test responder,
// WM_MENUSELECT while the user is on an item and when the menu closes,
// check and enable states, accelerators turned into commands.
#include "platform/ui/dialog.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <iterator>
#include <string>
#include <vector>

namespace {

using velkari::test::pumpUntil;
using velkari::test::UiTest;

constexpr UINT ID_COPY_ROW = 32893;
constexpr UINT ID_PASTE_ROW = 32896;
constexpr UINT ID_SUB_ITEM = 32900;

class MenuOwner : public CWnd {
public:
    std::vector<UINT> commands;
    std::vector<std::pair<UINT, UINT>> selects;  // item, flags
    int popupsOpened = 0;

protected:
    void OnCommandRange(UINT id) { commands.push_back(id); }
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU) { selects.emplace_back(nItemID, nFlags); }
    LRESULT OnInitMenuPopup(WPARAM, LPARAM)
    {
        ++popupsOpened;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MenuOwner, CWnd)
    ON_COMMAND_RANGE(32800, 32999, &MenuOwner::OnCommandRange)
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_INITMENUPOPUP, &MenuOwner::OnInitMenuPopup)
END_MESSAGE_MAP()

void buildContextMenu(CMenu& menu, CMenu& sub)
{
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(sub.CreatePopupMenu());
    sub.AppendMenu(MF_STRING, ID_SUB_ITEM, "Deeper");
    menu.AppendMenu(MF_STRING, ID_COPY_ROW, "&Copy Row");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, ID_PASTE_ROW, "&Paste Row");
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "&More");
}

TEST_F(UiTest, PopupMenuStructureAndStates)
{
    CMenu menu, sub;
    buildContextMenu(menu, sub);
    EXPECT_EQ(menu.GetMenuItemCount(), 4);
    EXPECT_EQ(menu.GetMenuItemID(0), ID_COPY_ROW);
    EXPECT_EQ(menu.GetMenuItemID(1), 0u);
    EXPECT_EQ(menu.GetMenuItemID(3), 0xFFFFFFFFu);
    ASSERT_NE(menu.GetSubMenu(3), nullptr);
    EXPECT_EQ(menu.GetSubMenu(3)->GetMenuItemID(0), ID_SUB_ITEM);
    CString text;
    menu.GetMenuString(ID_PASTE_ROW, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Paste Row");

    EXPECT_EQ(menu.CheckMenuItem(ID_SUB_ITEM, MF_CHECKED), UINT(MF_UNCHECKED));  // found in the sub-menu
    EXPECT_EQ(menu.CheckMenuItem(ID_SUB_ITEM, MF_UNCHECKED), UINT(MF_CHECKED));
    EXPECT_EQ(menu.EnableMenuItem(ID_PASTE_ROW, MF_ENABLED), UINT(MF_GRAYED));
    EXPECT_EQ(menu.EnableMenuItem(4711, MF_ENABLED), 0xFFFFFFFFu);
    EXPECT_TRUE(menu.RemoveMenu(1, MF_BYPOSITION));
    EXPECT_EQ(menu.GetMenuItemCount(), 3);
}

TEST_F(UiTest, ItemInfoCarriesTheApplicationsDataTheIdAndTheState)
{
    CMenu menu, sub;
    buildContextMenu(menu, sub);
    // Data by position and by command (also inside the sub-menu).
    MENUITEMINFO set;
    set.fMask = MIIM_DATA;
    set.dwItemData = 4242;
    EXPECT_TRUE(menu.SetMenuItemInfo(0, &set, TRUE));
    set.dwItemData = 7;
    EXPECT_TRUE(menu.SetMenuItemInfo(ID_SUB_ITEM, &set));
    MENUITEMINFO got;
    got.fMask = MIIM_DATA | MIIM_ID | MIIM_STATE;
    ASSERT_TRUE(menu.GetMenuItemInfo(ID_COPY_ROW, &got));
    EXPECT_EQ(got.dwItemData, 4242u);
    EXPECT_EQ(got.wID, static_cast<UINT>(ID_COPY_ROW));
    ASSERT_TRUE(menu.GetSubMenu(3)->GetMenuItemInfo(0, &got, TRUE));
    EXPECT_EQ(got.dwItemData, 7u);
    // Other items keep no data; a popup item reports its sub-menu.
    ASSERT_TRUE(menu.GetMenuItemInfo(3, &got, TRUE));
    EXPECT_EQ(got.dwItemData, 0u);
    EXPECT_EQ(got.hSubMenu, menu.GetSubMenu(3)->m_hMenu);
    // The state part greys and checks the item as EnableMenuItem and CheckMenuItem do.
    MENUITEMINFO state;
    state.fMask = MIIM_STATE;
    state.fState = MF_GRAYED | MF_CHECKED;
    EXPECT_TRUE(menu.SetMenuItemInfo(ID_COPY_ROW, &state));
    EXPECT_EQ(menu.GetMenuState(ID_COPY_ROW, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), UINT(MF_GRAYED | MF_CHECKED));
    // The data survives a state change; nothing is found for a missing item.
    ASSERT_TRUE(menu.GetMenuItemInfo(0, &got, TRUE));
    EXPECT_EQ(got.dwItemData, 4242u);
    EXPECT_FALSE(menu.SetMenuItemInfo(4711, &set));
    EXPECT_FALSE(menu.GetMenuItemInfo(9, &got, TRUE));
    EXPECT_FALSE(menu.GetMenuItemInfo(0, nullptr, TRUE));
}

TEST_F(UiTest, ItemInfoWithoutItsSizeIsRefusedAndChangesNothing)
{
    CMenu menu, sub;
    buildContextMenu(menu, sub);
    MENUITEMINFO set;
    set.fMask = MIIM_DATA | MIIM_STATE;
    set.dwItemData = 99;
    set.fState = MF_GRAYED;
    for (UINT size : {0u, static_cast<UINT>(sizeof(MENUITEMINFO) + 4)}) {
        set.cbSize = size;
        EXPECT_FALSE(menu.SetMenuItemInfo(ID_COPY_ROW, &set)) << size;
        MENUITEMINFO got;
        got.cbSize = size;
        got.fMask = MIIM_DATA;
        EXPECT_FALSE(menu.GetMenuItemInfo(ID_COPY_ROW, &got)) << size;
    }
    MENUITEMINFO got;
    got.fMask = MIIM_DATA;
    ASSERT_TRUE(menu.GetMenuItemInfo(ID_COPY_ROW, &got));
    EXPECT_EQ(got.dwItemData, 0u);
    EXPECT_EQ(menu.GetMenuState(ID_COPY_ROW, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST_F(UiTest, TrackPopupMenuPostsTheChosenCommand)
{
    MenuOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    CMenu menu, sub;
    buildContextMenu(menu, sub);
    std::vector<UINT> answers = {ID_COPY_ROW, ID_PASTE_ROW, ID_SUB_ITEM, 0};
    size_t next = 0;
    POINT shownAt{};
    CMenu::ScopedPopupMenuResponder responder([&](CMenu&, CWnd* pOwner, POINT pt) {
        EXPECT_EQ(pOwner, &owner);
        shownAt = pt;
        return answers[next++];
    });
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 120, 80, &owner));
    EXPECT_FALSE(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &owner));  // a grayed item cannot be chosen
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &owner));
    EXPECT_FALSE(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &owner));  // dismissed
    EXPECT_EQ(shownAt.x, 0);
    EXPECT_EQ(responder.menusShown(), 4);
    EXPECT_EQ(owner.popupsOpened, 4);
    EXPECT_TRUE(owner.commands.empty());  // posted
    ASSERT_TRUE(pumpUntil([&] { return owner.commands.size() == 2; }));
    EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_COPY_ROW, ID_SUB_ITEM}));
    // The menu closing is told with flags 0xFFFF.
    ASSERT_FALSE(owner.selects.empty());
    EXPECT_EQ(owner.selects.back(), std::make_pair(0u, 0xFFFFu));

    // TPM_RETURNCMD gives the id back instead of a command.
    answers = {ID_COPY_ROW};
    next = 0;
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, &owner), static_cast<BOOL>(ID_COPY_ROW));
}

TEST_F(UiTest, HoveringMenuItemsSendsMenuSelectWithHighlightState)
{
    MenuOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    CMenu menu, sub;
    buildContextMenu(menu, sub);
    menu.setOwner(&owner);
    QMenu* qm = menu.qmenu();
    ASSERT_NE(qm, nullptr);
    QAction* copy = qm->actions().at(0);
    copy->hover();
    ASSERT_EQ(owner.selects.size(), 1u);
    EXPECT_EQ(owner.selects[0], std::make_pair(ID_COPY_ROW, UINT(MF_HILITE)));
    emit qm->aboutToHide();
    EXPECT_EQ(owner.selects.back(), std::make_pair(0u, 0xFFFFu));
}

class AccelFrame : public CFrameWnd {
public:
    std::vector<UINT> commands;

protected:
    void OnRange(UINT id) { commands.push_back(id); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AccelFrame, CFrameWnd)
    ON_COMMAND_RANGE(32800, 32999, &AccelFrame::OnRange)
END_MESSAGE_MAP()

TEST_F(UiTest, AcceleratorsTurnKeysIntoCommands)
{
    const ACCEL table[] = {
        {FVIRTKEY | FCONTROL, 'C', ID_COPY_ROW},
        {FVIRTKEY, VK_F5, ID_PASTE_ROW},
    };
    AfxRegisterAcceleratorTable(9301, table, 2);
    auto* frame = new AccelFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Accelerators"));
    ASSERT_TRUE(frame->LoadAccelTable(9301));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, AFX_IDW_PANE_FIRST));
    frame->ShowWindow(SW_SHOW);
    child.widget()->setFocusPolicy(Qt::StrongFocus);
    // A key in a child window reaches the frame's accelerators first.
    QTest::keyClick(child.widget(), Qt::Key_F5);
    QTest::keyClick(child.widget(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(child.widget(), Qt::Key_C);  // no Ctrl: no accelerator
    EXPECT_EQ(frame->commands, (std::vector<UINT>{ID_PASTE_ROW, ID_COPY_ROW}));
    frame->DestroyWindow();  // deletes the frame
}

const DialogItemTemplate kToolItems[] = {
    {"STATIC", 1301, "", SS_NOTIFY, 4, 4, 40, 12},
};
const DialogTemplate kToolDialog = {9302, "Tools", 0, 0, 80, 30, WS_POPUP | WS_CAPTION, "MS Sans Serif", 8, kToolItems,
                                    std::size(kToolItems)};

TEST_F(UiTest, ModelessDialogKeysReachTheOwnersAcceleratorsModalOnesDoNot)
{
    const ACCEL table[] = {{FVIRTKEY, VK_F5, ID_PASTE_ROW}};
    AfxRegisterAcceleratorTable(9303, table, 1);
    auto* frame = new AccelFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Owner"));
    ASSERT_TRUE(frame->LoadAccelTable(9303));
    frame->ShowWindow(SW_SHOW);

    CDialog tools(kToolDialog, frame);
    ASSERT_TRUE(tools.CreateIndirect(kToolDialog, frame));
    QWidget* item = tools.GetDlgItem(1301)->widget();
    item->setFocusPolicy(Qt::StrongFocus);
    QTest::keyClick(item, Qt::Key_F5);
    EXPECT_EQ(frame->commands, std::vector<UINT>{ID_PASTE_ROW});
    tools.DestroyWindow();

    frame->commands.clear();
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            QWidget* w = d.GetDlgItem(1301)->widget();
            w->setFocusPolicy(Qt::StrongFocus);
            QTest::keyClick(w, Qt::Key_F5);
            d.EndDialog(IDOK);
        });
        CDialog modal(kToolDialog, frame);
        EXPECT_EQ(modal.DoModal(), IDOK);
    }
    EXPECT_TRUE(frame->commands.empty());
    frame->DestroyWindow();
}

}  // namespace
