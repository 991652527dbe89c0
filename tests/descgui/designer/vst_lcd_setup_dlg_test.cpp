// The LCD control list set-up: which members the dialog opens with (a gap in
// the numbering ends the list), Add and Remove refilling the list in the
// controls' order, the arrows moving an entry within the list and nothing
// past either end, OK numbering the members without gaps and every other
// item -1, Cancel numbering nothing, a missing selection doing nothing or
// telling the user, and a picture of the dialog.
#include "../runtime/descgui_test_support.h"

#include "descgui/designer/vst_lcd_setup_dlg.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/vst_lcd_setup_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace velkari::test {
namespace {

using Names = std::vector<std::string>;
// An item's membership and position after the dialog.
using State = std::pair<bool, int>;

std::vector<CLcdItem> itemsOf(const std::vector<std::tuple<const char*, bool, int>>& spec)
{
    std::vector<CLcdItem> items;
    for (const auto& [name, in, position] : spec) {
        CLcdItem item;
        item.name = name;
        item.inLcd = in;
        item.lcdPosition = position;
        item.count = static_cast<int>(spec.size());
        item.controlIndex = static_cast<int>(items.size()) * 2;
        items.push_back(item);
    }
    return items;
}

Names texts(CListBox* pList)
{
    Names out;
    for (int i = 0; pList && i < pList->GetCount(); ++i) {
        CString text;
        pList->GetText(i, text);
        out.push_back(text.GetString());
    }
    return out;
}

void press(CDialog& dlg, int id)
{
    auto* button = dynamic_cast<CButton*>(dlg.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    button->Click();
}

INT_PTR runModal(CDialog& dlg, const std::function<void(CDialog&)>& drive)
{
    CDialog::ScopedModalDriver driver(drive);
    const INT_PTR result = dlg.DoModal();
    EXPECT_EQ(driver.dialogsShown(), 1);
    EXPECT_EQ(driver.dialogsLeftOpen(), 0);
    return result;
}

struct Step {
    enum Op { Add, Remove, Up, Down } op;
    const char* name;  // the entry selected first; null selects nothing
};

struct SetupCase {
    const char* what;
    std::vector<std::tuple<const char*, bool, int>> items;
    std::vector<Step> steps;
    Names openedWith;    // the LCD list as the dialog opens
    Names beforeClosing; // the LCD list after the steps
    int closeWith;       // IDOK or IDCANCEL
    std::vector<State> after;
};

class LcdSetupDialogTest : public UiTest {};

TEST_F(LcdSetupDialogTest, ListsAndNumbering)
{
    using S = Step;
    const SetupCase cases[] = {
        {"members at 0, 1 and 3: the gap ends the list and OK drops the third",
         {{"Cutoff", true, 0}, {"Reso", true, 1}, {"Drive", false, -1}, {"Mix", true, 3}},
         {},
         {"Cutoff", "Reso"},
         {"Cutoff", "Reso"},
         IDOK,
         {{true, 0}, {true, 1}, {false, -1}, {false, -1}}},
        {"members listed by position, not by the controls' order",
         {{"Cutoff", true, 2}, {"Reso", true, 0}, {"Drive", true, 1}},
         {},
         {"Reso", "Drive", "Cutoff"},
         {"Reso", "Drive", "Cutoff"},
         IDOK,
         {{true, 2}, {true, 0}, {true, 1}}},
        {"two added, the second moved up: OK numbers the new order",
         {{"Cutoff", false, -1}, {"Reso", false, -1}, {"Drive", false, -1}},
         {{S::Add, "Cutoff"}, {S::Add, "Drive"}, {S::Up, "Drive"}},
         {},
         {"Drive", "Cutoff"},
         IDOK,
         {{true, 1}, {false, -1}, {true, 0}}},
        {"adding to a nudged list sorts it back into the controls' order",
         {{"Cutoff", true, 0}, {"Reso", true, 1}, {"Drive", false, -1}},
         {{S::Up, "Reso"}, {S::Add, "Drive"}},
         {"Cutoff", "Reso"},
         {"Cutoff", "Reso", "Drive"},
         IDOK,
         {{true, 0}, {true, 1}, {true, 2}}},
        {"the top entry up and the bottom entry down change nothing",
         {{"Cutoff", true, 0}, {"Reso", true, 1}, {"Drive", true, 2}},
         {{S::Up, "Cutoff"}, {S::Down, "Drive"}},
         {"Cutoff", "Reso", "Drive"},
         {"Cutoff", "Reso", "Drive"},
         IDOK,
         {{true, 0}, {true, 1}, {true, 2}}},
        {"the first moved down one place",
         {{"Cutoff", true, 0}, {"Reso", true, 1}, {"Drive", true, 2}},
         {{S::Down, "Cutoff"}},
         {"Cutoff", "Reso", "Drive"},
         {"Reso", "Cutoff", "Drive"},
         IDOK,
         {{true, 1}, {true, 0}, {true, 2}}},
        {"the middle one removed: the rest close up",
         {{"Cutoff", true, 0}, {"Reso", true, 1}, {"Drive", true, 2}},
         {{S::Remove, "Reso"}},
         {"Cutoff", "Reso", "Drive"},
         {"Cutoff", "Drive"},
         IDOK,
         {{true, 0}, {false, -1}, {true, 1}}},
        {"a member added again stays once",
         {{"Cutoff", true, 0}, {"Reso", false, -1}},
         {{S::Add, "Cutoff"}},
         {"Cutoff"},
         {"Cutoff"},
         IDOK,
         {{true, 0}, {false, -1}}},
        {"Add and Remove without a selection do nothing",
         {{"Cutoff", true, 0}, {"Reso", false, -1}},
         {{S::Add, nullptr}, {S::Remove, nullptr}},
         {"Cutoff"},
         {"Cutoff"},
         IDOK,
         {{true, 0}, {false, -1}}},
        {"Cancel numbers nothing: the positions stay as they were",
         {{"Cutoff", true, 0}, {"Reso", true, 1}, {"Drive", false, -1}},
         {{S::Up, "Reso"}, {S::Add, "Drive"}},
         {"Cutoff", "Reso"},
         {"Cutoff", "Reso", "Drive"},
         IDCANCEL,
         {{true, 0}, {true, 1}, {true, -1}}},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CLcdItem> items = itemsOf(c.items);
        CVSTLCDSetupDlg dlg;
        dlg.m_pItems = items.data();
        Names opened, before, project;
        const INT_PTR result = runModal(dlg, [&](CDialog&) {
            opened = texts(dlg.lcdList());
            project = texts(dlg.projectList());
            for (const Step& s : c.steps) {
                CListBox* list = s.op == Step::Add ? dlg.projectList() : dlg.lcdList();
                list->SetCurSel(s.name ? list->FindStringExact(-1, s.name) : -1);
                if (s.op == Step::Add)
                    press(dlg, IDC_VST_LCD_ADD);
                else if (s.op == Step::Remove)
                    press(dlg, IDC_VST_LCD_REMOVE);
                else
                    dlg.nudgeArrows()->stepBy(s.op == Step::Up);
            }
            before = texts(dlg.lcdList());
            press(dlg, c.closeWith);
        });
        EXPECT_EQ(result, c.closeWith);
        Names all;
        for (const auto& item : c.items)
            all.push_back(std::get<0>(item));
        EXPECT_EQ(project, all) << "every control is offered, in the controls' order";
        EXPECT_EQ(opened, c.openedWith);
        EXPECT_EQ(before, c.beforeClosing);
        ASSERT_EQ(items.size(), c.after.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(State(items[i].inLcd, items[i].lcdPosition), c.after[i]) << items[i].name;
            EXPECT_EQ(items[i].controlIndex, static_cast<int>(i) * 2) << "the control index is never touched";
        }
    }
}

TEST_F(LcdSetupDialogTest, ArrowsWithoutSelectionTellTheUserOnlyOverAList)
{
    struct Case {
        const char* what;
        bool member;
        const char* told;
    };
    const Case cases[] = {
        {"a list with an entry", true, "Select an item first"},
        {"an empty list", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CLcdItem> items = itemsOf({{"Cutoff", c.member, c.member ? 0 : -1}});
        CVSTLCDSetupDlg dlg;
        dlg.m_pItems = items.data();
        ScopedUiResponder ui;
        Names shown;
        runModal(dlg, [&](CDialog&) {
            dlg.lcdList()->SetCurSel(-1);
            dlg.nudgeArrows()->stepBy(false);
            shown = texts(dlg.lcdList());
            press(dlg, IDOK);
        });
        const auto boxes = ui.promptsOf(ScopedUiResponder::Kind::MessageBox);
        if (c.told) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.told);
            EXPECT_EQ(shown, Names{"Cutoff"});
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

TEST_F(LcdSetupDialogTest, WithoutItemsBothListsStayEmptyAndOkChangesNothing)
{
    CVSTLCDSetupDlg dlg;
    Names project{"x"}, lcd{"x"};
    const INT_PTR result = runModal(dlg, [&](CDialog&) {
        project = texts(dlg.projectList());
        lcd = texts(dlg.lcdList());
        press(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(project.empty());
    EXPECT_TRUE(lcd.empty());
}

TEST_F(LcdSetupDialogTest, Picture)
{
    std::vector<CLcdItem> items = itemsOf({{"Filter Cutoff Frequency", true, 1},
                                  {"Resonance", true, 0},
                                  {"Drive", false, -1},
                                  {"Output Volume (dB)", false, -1},
                                  {"LFO Rate", true, 2}});
    CVSTLCDSetupDlg dlg;
    dlg.m_pItems = items.data();
    runModal(dlg, [&](CDialog& d) {
        dlg.lcdList()->SetCurSel(1);
        CString add, remove;
        d.GetDlgItemText(IDC_VST_LCD_ADD, add);
        d.GetDlgItemText(IDC_VST_LCD_REMOVE, remove);
        EXPECT_EQ(add, "Add -->");
        EXPECT_EQ(remove, "<-- Remove");
        d.ShowWindow(SW_SHOW);
        pumpEvents();
        const std::string path = screenshotFile("lcd-control-list-setup-dialog.png", VELKARI_DEFAULT_SCREENSHOT_DIR);
        EXPECT_TRUE(AfxGrabWindowToPng(&d, path.c_str()));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        press(dlg, IDCANCEL);
    });
    EXPECT_EQ(std::string(kVstLcdSetupDialog.caption), "Setup LCD Controls");
}

}  // namespace
}  // namespace velkari::test
