// The main frame's menus: resource 128 item by item, the accelerators, the
// "&Modules" and "&User Plug-Ins" menus rebuilt from the document's lists,
// and the highlighted position that tells the document which of their
// identically numbered items was chosen.
#include "main_frame_fixture.h"

#include "audio/host/dsp_filter.h"
#include "resources/menus/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace velkari::test {
namespace {

struct Item {
    const char* text;  // nullptr: a separator
    UINT id;
};

struct Popup {
    const char* text;
    std::vector<Item> items;
};

const std::vector<Popup> kResource128 = {
    {"&File",
     {{"&New Project\tCtrl+N", 57600}, {"&Open Project\tCtrl+O", 57601}, {"E&dit Project", 32839},
      {"&Save Project As...", 32861}, {"&Clear Project", 32846}, {"&Import UI Controls from Project", 32862},
      {nullptr, 0}, {"Export Project as a &VST Project", 32883}, {"Export Project as an AU Project", 32884},
      {nullptr, 0}, {"O&pen Projects Folder", 32852}, {"Open &Current Project Folder", 32885}, {nullptr, 0},
      {"Recent File", ID_FILE_MRU_FILE1}, {nullptr, 0}, {"&Exit Velkari", 57665}}},
    {"&Modules", {{"MultiFilter", 144}, {"10 Band EQ + Shelving", 145}}},
    {"&User Plug-Ins", {{"&Reload", 179}}},
    {"&Audio/MIDI",
     {{"Load &Audio File", 32838}, {"O&pen Audio File Folder", 32854}, {"&Setup Audio Devices", 152}, {nullptr, 0},
      {"&Play", 132}, {"P&ause", 133}, {"&Stop", 134}, {"&Loop", 174}, {"&Bypass", 146},
      {"&Process into WAV file", 150}, {nullptr, 0}, {"&Sample Sound Card Input", 151}, {"&Wave File Input", 153},
      {"&Oscillators", 32807}, {"&Synth PlugIn", 32825}, {"&TMC Mode", 32897}, {nullptr, 0},
      {"Velkari &MIDI Piano Control", 32812}, {"&Re-scan MIDI Devices", 32865}, {nullptr, 0},
      {"Save Prese&t", 164}, {"Delete Pres&et", 32818}}},
    {"&PlugIn",
     {{"&Load", 32845}, {"&Reset -- call prepareForPlay()", 32826}, {"&Unload", 32827}, {nullptr, 0},
      {"Save Prese&t", 164}, {"&Delete Preset", 32818}, {nullptr, 0}, {"&Open PlugIns Folder", 32851},
      {"&Synchronize Code", 32855}, {"Load &Remote VKRI DLL", 32872}, {nullptr, 0},
      {"&Add/Remove User Variable", 32889}}},
    {"&View",
     {{"&Prototype", 32849}, {"&GUI Rezizido", 32850}, {nullptr, 0}, {"&Analyzer", 173}, {"&Oscillator", 32808},
      {"&Block Diagram", 177}, {"&Toolbar", 59392}, {"Sidechain Control", 32906}, {"&Status Bar", 59393},
      {"&Preferences", 181}, {"Status &Window", 32813}, {"Customi&ze Velkari GUI", 32832},
      {"B&&W Velkari GUI", 32860}, {nullptr, 0}, {"&Custom PlugIn GUI", 32820}}},
    {"&Utilities",
     {{"Open &AU Export Folder", 32907}, {"Open &VST Export Folder", 32908},
      {"Open Impulse &Response Folder", 32898}, {nullptr, 0}, {"Install VSTGUI4", 32899}, {nullptr, 0},
      {"&VST Template Generator", 32875}, {"&AU Template Generator", 32873}}},
    {"&Help", {{"&About Velkari(tm)...", 57664}, {"&Check for New Version", 32886}}},
};

TEST(MainMenuResourceTest, Resource128HoldsEveryItemWithItsId)
{
    uiApp();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(128));
    ASSERT_EQ(menu.GetMenuItemCount(), static_cast<int>(kResource128.size()));
    for (size_t p = 0; p < kResource128.size(); ++p) {
        CString title;
        menu.GetMenuString(static_cast<UINT>(p), title, MF_BYPOSITION);
        EXPECT_EQ(title, kResource128[p].text);
        CMenu* sub = menu.GetSubMenu(static_cast<int>(p));
        ASSERT_NE(sub, nullptr) << kResource128[p].text;
        const auto& items = kResource128[p].items;
        ASSERT_EQ(sub->GetMenuItemCount(), static_cast<int>(items.size())) << kResource128[p].text;
        for (size_t i = 0; i < items.size(); ++i) {
            const UINT pos = static_cast<UINT>(i);
            if (!items[i].text) {
                EXPECT_TRUE(sub->GetMenuState(pos, MF_BYPOSITION) & MF_SEPARATOR) << title.str() << " " << i;
                continue;
            }
            CString text;
            sub->GetMenuString(pos, text, MF_BYPOSITION);
            EXPECT_EQ(text, items[i].text) << title.str() << " " << i;
            EXPECT_EQ(sub->GetMenuItemID(static_cast<int>(i)), items[i].id) << items[i].text;
        }
    }
}

TEST(MainMenuResourceTest, FindMenuItemByTextMatchesTheWholeTextWithItsAmpersand)
{
    uiApp();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(128));
    EXPECT_EQ(findMenuItemByText(&menu, "&Modules"), 1);
    EXPECT_EQ(findMenuItemByText(&menu, "&User Plug-Ins"), 2);
    EXPECT_EQ(findMenuItemByText(&menu, "&Help"), 7);
    EXPECT_EQ(findMenuItemByText(&menu, "Modules"), -1) << "the '&' belongs to the text";
    EXPECT_EQ(findMenuItemByText(&menu, "&modules"), -1) << "case-sensitive";
    EXPECT_EQ(findMenuItemByText(&menu, "&Filters"), -1);
    EXPECT_EQ(findMenuItemByText(nullptr, "&File"), -1);
}

// Ctrl+N and Ctrl+O reach the document, which hands New and Open Project to
// the prototype view.
TEST_F(MainFrameTest, CtrlNAndCtrlOGiveNewAndOpenProject)
{
    ASSERT_NE(frame, nullptr);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    frameLog().clear();
    QTest::keyClick(frame->widget(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(frame->widget(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(frame->widget(), Qt::Key_N);
    QTest::keyClick(frame->widget(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    pumpEvents();
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"prototype: new project", "prototype: open project"}))
        << "only Ctrl alone with N or O";
}

TEST_F(MainFrameTest, ModulesMenuListsTheNineBuiltInModulesAsCommand999)
{
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(doc, nullptr);
    CMenu* modules = popup(1);
    const std::vector<std::string> expected = {"MultiFilter",           "StereoDelay",          "HP/LPFilter",
                                               "AllpassFilter",         "SmoothingFilter",      "Linkwitz-Riley Filter",
                                               "Ten Band EQ + shelving", "ImpulseConvolver1024", "FIR Rezizido"};
    EXPECT_EQ(itemTexts(modules), expected) << "the placeholders are gone";
    for (int i = 0; i < modules->GetMenuItemCount(); ++i) {
        EXPECT_EQ(modules->GetMenuItemID(i), 999u);
        // Each item carries its position in the document's list.
        MENUITEMINFO info;
        info.fMask = MIIM_DATA;
        info.dwItemData = 77;
        ASSERT_TRUE(modules->GetMenuItemInfo(static_cast<UINT>(i), &info, TRUE));
        EXPECT_EQ(info.dwItemData, static_cast<ULONG_PTR>(i));
    }
    // No plug-in in the data folder: "&Reload" is gone and one disabled item
    // says there is none.
    expectNoPlugInsItem();
}

// View > Toolbar and View > Status Bar, chosen from the menu, hide and show
// the main window's bars; each item is ticked while its bar shows.
TEST_F(MainFrameTest, ViewToolbarAndStatusBarHideAndShowTheBarsAndTickTheItems)
{
    ASSERT_NE(frame, nullptr);
    struct Case {
        const char* item;
        UINT command;
        CWnd* bar;
    };
    CMenu* viewMenu = popup(5);
    auto itemState = [&](UINT command) {
        frame->UpdateMenuItems(viewMenu);
        return viewMenu->GetMenuState(command, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED);
    };
    for (const Case& c : {Case{"Toolbar", 59392, &frame->getToolBar()}, Case{"Status Bar", 59393, &frame->getStatusBar()}}) {
        ASSERT_TRUE(c.bar->widget()->isVisibleTo(frame->widget())) << c.item;
        EXPECT_EQ(itemState(c.command), UINT(MF_CHECKED)) << c.item;
        ASSERT_TRUE(chooseMenuItemByText("&View", c.item));
        pumpEvents();
        EXPECT_FALSE(c.bar->widget()->isVisibleTo(frame->widget())) << c.item;
        EXPECT_EQ(itemState(c.command), 0u) << c.item;
        ASSERT_TRUE(chooseMenuItemByText("&View", c.item));
        pumpEvents();
        EXPECT_TRUE(c.bar->widget()->isVisibleTo(frame->widget())) << c.item;
        EXPECT_EQ(itemState(c.command), UINT(MF_CHECKED)) << c.item;
    }
}

TEST_F(MainFrameTest, PlugInsMenuFollowsTheDocumentsListAndClearsAndRefills)
{
    ASSERT_NE(doc, nullptr);
    for (const char* name : {"FirstPlug", "SecondPlug", "ThirdPlug"}) {
        auto* module = new CDSPFilter;
        module->m_sFilterName = name;
        doc->m_UserPlugIns.AddTail(module);
    }
    frame->updateMenus();
    EXPECT_EQ(itemTexts(popup(2)), (std::vector<std::string>{"FirstPlug", "SecondPlug", "ThirdPlug"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(popup(2)->GetMenuItemID(i), 2000u);

    frame->clearModulesMenu();
    frame->clearUserPlugInsMenu();
    EXPECT_EQ(popup(1)->GetMenuItemCount(), 0);
    EXPECT_EQ(popup(2)->GetMenuItemCount(), 0);
    EXPECT_EQ(frame->GetMenu()->GetMenuItemCount(), 8) << "the top-level items stay";

    // Back on the prototype tab both menus come back.
    frame->refreshModuleMenus();
    EXPECT_EQ(popup(1)->GetMenuItemCount(), 9);
    EXPECT_EQ(popup(2)->GetMenuItemCount(), 3);

    for (int i = 0; i < 3; ++i) {
        MENUITEMINFO info;
        info.fMask = MIIM_DATA | MIIM_STATE;
        ASSERT_TRUE(popup(2)->GetMenuItemInfo(static_cast<UINT>(i), &info, TRUE));
        EXPECT_EQ(info.dwItemData, static_cast<ULONG_PTR>(i));
        EXPECT_EQ(info.fState & MF_GRAYED, 0u);
    }

    // An emptied list leaves nothing stale: only the item that says so.
    doc->m_UserPlugIns.deleteAll();
    frame->fillUserPlugInsMenu();
    expectNoPlugInsItem();
    // Cleared (the GUI designer's tab), the menu is empty.
    frame->clearUserPlugInsMenu();
    EXPECT_EQ(popup(2)->GetMenuItemCount(), 0);
}

// Moves the user over the item at a position of an open popup, as Qt reports it.
void hoverItem(CMenu* menu, int position)
{
    QMenu* qm = menu->qmenu();
    ASSERT_NE(qm, nullptr);
    ASSERT_LT(position, qm->actions().size());
    emit qm->aboutToShow();
    qm->actions().at(position)->hover();
}

void closeMenu(CMenu* menu) { emit menu->qmenu()->aboutToHide(); }

}  // namespace

void MainFrameTest::expectNoPlugInsItem()
{
    CMenu* plugIns = popup(2);
    ASSERT_EQ(plugIns->GetMenuItemCount(), 1);
    EXPECT_EQ(itemTexts(plugIns), (std::vector<std::string>{CMainFrame::kNoUserPlugInsText}));
    EXPECT_TRUE(plugIns->GetMenuState(0, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_NE(plugIns->GetMenuItemID(0), static_cast<UINT>(CQuovinDoc::kChooseUserPlugInCommand))
        << "it chooses nothing";
    // Opened, Qt shows it disabled as well.
    QMenu* qm = plugIns->qmenu();
    ASSERT_NE(qm, nullptr);
    ASSERT_EQ(qm->actions().size(), 1);
    EXPECT_FALSE(qm->actions().at(0)->isEnabled());
}

namespace {

TEST_F(MainFrameTest, ThirdPlugInHighlightedThenClosedIsTheDocumentsChoice)
{
    ASSERT_NE(doc, nullptr);
    for (const char* name : {"FirstPlug", "SecondPlug", "ThirdPlug", "FourthPlug"}) {
        auto* module = new CDSPFilter;
        module->m_sFilterName = name;
        doc->m_UserPlugIns.AddTail(module);
    }
    frame->updateMenus();
    doc->m_nChosenPlugIn = -1;

    hoverItem(popup(2), 0);
    hoverItem(popup(2), 2);
    EXPECT_EQ(frame->getHighlightedPlugIn(), 2);
    EXPECT_EQ(doc->m_nChosenPlugIn, -1) << "handed over only when the menu closes";
    closeMenu(popup(2));
    EXPECT_EQ(doc->m_nChosenPlugIn, 2);
    EXPECT_EQ(popup(2)->GetMenuState(2, MF_BYPOSITION), 0u) << "the highlight goes with the menu";

    // The plug-ins' position says nothing about the modules' choice.
    EXPECT_EQ(doc->m_nChosenModule, -1);
}

TEST_F(MainFrameTest, ChoosingAModuleFromTheMenuMakesThatModuleCurrent)
{
    ASSERT_NE(doc, nullptr);
    struct Case {
        int position;
        const char* name;
    };
    for (const Case& c : {Case{3, "AllpassFilter"}, Case{0, "MultiFilter"}, Case{6, "Ten Band EQ + shelving"}}) {
        hoverItem(popup(1), c.position);
        closeMenu(popup(1));
        // The command comes after the menu closed, as the user's click gives it.
        popup(1)->qmenu()->actions().at(c.position)->trigger();
        ASSERT_TRUE(pumpUntil([&] { return doc->m_pCurrentModule == doc->m_BuiltInModules.getAt(c.position); }))
            << c.name;
        EXPECT_EQ(doc->m_pCurrentModule->m_sFilterName, c.name);
    }
}

// File > Clear Project lets the module go: the title names it no longer,
// also when the frame builds its title again.
TEST_F(MainFrameTest, ClearProjectTakesTheModulesNameOutOfTheTitle)
{
    ASSERT_NE(doc, nullptr);
    hoverItem(popup(1), 0);
    closeMenu(popup(1));
    popup(1)->qmenu()->actions().at(0)->trigger();
    ASSERT_TRUE(pumpUntil([&] { return doc->m_pCurrentModule == doc->m_BuiltInModules.getAt(0); }));
    CString title;
    frame->GetWindowText(title);
    ASSERT_GE(title.Find("MultiFilter"), 0) << title.str();

    ASSERT_TRUE(chooseMenuItemByText("&File", "Clear Project"));
    pumpEvents();
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
    frame->GetWindowText(title);
    EXPECT_EQ(title, CString(CQuovinDoc::kIdleWindowTitle));
    frame->OnUpdateFrameTitle(TRUE);
    frame->GetWindowText(title);
    EXPECT_EQ(title, CString(CQuovinDoc::kIdleWindowTitle));
}

TEST_F(MainFrameTest, ASharedIdSentWithAHighlightReachesTheDocument)
{
    ASSERT_NE(doc, nullptr);
    // The same road without Qt's menu: highlight, menu-select, close, command.
    CMenu* modules = popup(1);
    ASSERT_TRUE(HiliteMenuItem(frame->m_hWnd, modules->m_hMenu, 4, MF_BYPOSITION | MF_HILITE));
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(999, MF_HILITE), reinterpret_cast<LPARAM>(modules->m_hMenu));
    HiliteMenuItem(frame->m_hWnd, modules->m_hMenu, 4, MF_BYPOSITION | MF_UNHILITE);
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(doc->m_nChosenModule, 4);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(999, 0), 0);
    ASSERT_NE(doc->m_pCurrentModule, nullptr);
    EXPECT_EQ(doc->m_pCurrentModule->m_sFilterName, "SmoothingFilter");
}

}  // namespace
}  // namespace velkari::test
