// The GUI host window's LCD items and the picture chooser: the items are the
// plug-in's continuous and radio-switch controls with their real list
// indexes, whatever other controls come first, and are written back onto
// those controls before the LCD group's own properties; the chooser sets a
// picture (opaque), removes the picture's container with its Remove button,
// and changes nothing on Esc or the close box.
#include "gui_wnd_exchange_fixture.h"

#include "controls/generic_combo_chooser.h"
#include "descgui/designer/user_image_chooser.h"
#include "descgui/designer/vst_lcd_setup_dlg.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "resources/dialogs/vst_knob_group_editor_dialog.h"
#include "resources/dialogs/vst_lcd_setup_dialog.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/win_messages.h"
#include "resources/dialogs/generic_combo_chooser_dialog.h"
#include "vstgui/cknob.h"

#include <functional>
#include <tuple>

namespace velkari::test {
namespace {

using VSTGUI::CView;
// An item as (name, in LCD, control index, LCD position, count).
using ItemState = std::tuple<std::string, bool, int, int, int>;

std::vector<ItemState> statesOf(const CLcdItem* items, int count)
{
    std::vector<ItemState> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(items[i].name, items[i].inLcd, items[i].controlIndex, items[i].lcdPosition, items[i].count);
    return out;
}

// Controls that are no LCD candidates come first: the items must still be
// the counted controls at their own places in the list.
std::vector<PlugInControl> mixedControls()
{
    return {{104, "Wave"}, {103, "Level"}, {100, "Cutoff", true, 1}, {102, "Mode"}, {100, "Reso", true, 0}};
}

// The words 31 and 29 (member, position) of every control.
std::vector<std::pair<UINT, UINT>> lcdWords(const CPlugIn& plugIn)
{
    std::vector<std::pair<UINT, UINT>> out;
    for (const CUICtrl* c = plugIn.m_UIControlList.first(); c; c = plugIn.m_UIControlList.next(c))
        out.emplace_back(c->uControlTheme[31], c->uControlTheme[29]);
    return out;
}

TEST_F(GuiWndExchangeTest, LcdItemsAreTheCountedControlsAtTheirRealIndexes)
{
    open(mixedControls());
    const std::vector<CLcdItem> items = editor.getLcdControlEntries();
    EXPECT_EQ(statesOf(items.data(), static_cast<int>(items.size())),
              (std::vector<ItemState>{{"Cutoff", true, 2, 1, 3}, {"Mode", false, 3, -1, 3}, {"Reso", true, 4, 0, 3}}));

    // Mode joins at the top, Reso leaves: only the counted controls change.
    plugIn.m_UIControlList.getAt(0)->uControlTheme[31] = 7;
    plugIn.m_UIControlList.getAt(1)->uControlTheme[29] = 9;
    std::vector<CLcdItem> edited = items;
    edited[1].inLcd = true;
    edited[1].lcdPosition = 0;
    edited[0].lcdPosition = 1;
    edited[2].inLcd = false;
    edited[2].lcdPosition = -1;
    editor.applyLcdControlEntries(edited.data());
    EXPECT_EQ(lcdWords(plugIn),
              (std::vector<std::pair<UINT, UINT>>{{7, 0}, {0, 9}, {1, 1}, {1, 0}, {0, 0}}));

    // Nothing to write: no items, or a count below one.
    edited[0].count = 0;
    edited[0].inLcd = false;
    editor.applyLcdControlEntries(edited.data());
    editor.applyLcdControlEntries(nullptr);
    EXPECT_EQ(lcdWords(plugIn)[2], (std::pair<UINT, UINT>{1, 1}));
}

TEST_F(GuiWndExchangeTest, WithoutCountedControlsTheLcdTemplateOpensWithoutItems)
{
    open({{104, "Wave"}, {103, "Level"}});
    EXPECT_TRUE(editor.getLcdControlEntries().empty());
    openFor(2034, editor.createLcdGroup(editor.uniqueLcdGroupName(), 0, false));
    EXPECT_EQ(dlg().m_pLcdItems, nullptr);
    EXPECT_TRUE(host.getLcdItems().empty());
}

// Sees the LCD group's knob as it is when the LCD items are written.
class OrderProbeWnd : public CVkriGUIWnd {
public:
    using CVkriGUIWnd::CVkriGUIWnd;
    pugi::xml_node lcdKnob;
    std::string knobBitmapWhenWritten;
    int writes = 0;

protected:
    void writeLcdItems() override
    {
        ++writes;
        knobBitmapWhenWritten = attr(lcdKnob, "bitmap");
        CVkriGUIWnd::writeLcdItems();
    }
};

TEST_F(GuiWndExchangeTest, ApplyingAnLcdTemplateWritesItsMembersBeforeTheGroupsProperties)
{
    open(mixedControls());
    OrderProbeWnd probe(&view);
    ASSERT_TRUE(probe.Create(CVkriGUIWnd::IDD, &view));
    probe.setEditor(&editor);
    auto* lcd = editor.createLcdGroup(editor.uniqueLcdGroupName(), 0, false);
    ASSERT_NE(lcd, nullptr);
    lcd->forEachChild(
        [&](CView* child) {
            if (dynamic_cast<VSTGUI::CKnob*>(child) && attr(descgui::elementOfView(child), "control-tag") == "LCD_KNOB")
                probe.lcdKnob = descgui::elementOfView(child);
        },
        true);
    ASSERT_TRUE(probe.lcdKnob);
    const std::string oldBitmap = attr(probe.lcdKnob, "bitmap");

    probe.SendMessage(2034, 0, reinterpret_cast<LPARAM>(lcd));
    CVSTKnobGroupEditor& d = *probe.getPropertyDialog();
    ASSERT_NE(d.m_pLcdItems, nullptr);
    EXPECT_EQ(d.m_pLcdItems, probe.getLcdItems().data());
    EXPECT_EQ(statesOf(d.m_pLcdItems, d.m_pLcdItems[0].count),
              (std::vector<ItemState>{{"Cutoff", true, 2, 1, 3}, {"Mode", false, 3, -1, 3}, {"Reso", true, 4, 0, 3}}));
    d.m_pLcdItems[1].inLcd = true;
    d.m_pLcdItems[1].lcdPosition = 2;
    const std::string newBitmap = oldBitmap == "sslblue" ? "knob" : "sslblue";
    d.m_Record.lcd.lcdKnob.bitmap = newBitmap;

    probe.SendMessage(2027, 0, reinterpret_cast<LPARAM>(lcd));
    EXPECT_EQ(probe.writes, 1);
    EXPECT_EQ(probe.knobBitmapWhenWritten, oldBitmap) << "the members go first";
    EXPECT_EQ(attr(probe.lcdKnob, "bitmap"), newBitmap);
    EXPECT_EQ(lcdWords(plugIn)[3], (std::pair<UINT, UINT>{1, 2}));
    EXPECT_TRUE(d.IsWindowVisible());

    // Another group kind applied with 2027 writes no LCD items.
    auto* knobs = editor.createKnobGroup(editor.uniqueKnobGroupName(), 0, false);
    probe.SendMessage(2026, 0, reinterpret_cast<LPARAM>(knobs));
    probe.SendMessage(2027, 0, reinterpret_cast<LPARAM>(knobs));
    EXPECT_EQ(probe.writes, 1);
    probe.DestroyWindow();
}

TEST_F(GuiWndExchangeTest, TheLcdListSetUpFromTheDialogReachesThePlugInsControlsOnlyAfterOk)
{
    open(mixedControls());
    auto* lcd = editor.createLcdGroup(editor.uniqueLcdGroupName(), 0, false);
    ASSERT_NE(lcd, nullptr);
    const auto wordsBefore = lcdWords(plugIn);
    struct Case {
        const char* what;
        bool ok;
        std::vector<std::pair<UINT, UINT>> after;
    };
    // The LCD lists Reso then Cutoff; adding Mode sorts the list into the
    // controls' order (Cutoff, Mode, Reso), and Mode moves up to the top
    // (the second step would pass it: nothing).
    const Case cases[] = {
        {"Cancel", false, wordsBefore},
        {"OK", true, {{0, 0}, {0, 0}, {1, 1}, {1, 0}, {1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openFor(2034, lcd);
        ASSERT_TRUE(dlg().IsWindowVisible());
        const int snapshotsBefore = snapshotCount();
        std::vector<std::string> opened;
        {
            CDialog::ScopedModalDriver driver([&](CDialog& d) {
                auto& setup = dynamic_cast<CVSTLCDSetupDlg&>(d);
                for (int i = 0; i < setup.lcdList()->GetCount(); ++i) {
                    CString text;
                    setup.lcdList()->GetText(i, text);
                    opened.push_back(text.str());
                }
                setup.projectList()->SetCurSel(setup.projectList()->FindStringExact(-1, "Mode"));
                dynamic_cast<CButton*>(d.GetDlgItem(IDC_VST_LCD_ADD))->Click();
                setup.lcdList()->SetCurSel(setup.lcdList()->FindStringExact(-1, "Mode"));
                setup.nudgeArrows()->stepBy(true);
                setup.nudgeArrows()->stepBy(true);
                d.SendMessage(WM_COMMAND, MAKEWPARAM(c.ok ? IDOK : IDCANCEL, BN_CLICKED), 0);
            });
            auto* setupButton = dynamic_cast<CButton*>(dlg().GetDlgItem(IDC_KGE_SETUP));
            ASSERT_NE(setupButton, nullptr);
            setupButton->Click();
            pumpEvents();
            EXPECT_EQ(driver.dialogsShown(), 1);
        }
        EXPECT_EQ(opened, (std::vector<std::string>{"Reso", "Cutoff"}));
        EXPECT_EQ(lcdWords(plugIn), c.after);
        EXPECT_EQ(snapshotCount(), snapshotsBefore + 1) << "applied either way";
    }
}

// ---- the picture chooser ------------------------------------------------------

struct ChooserCase {
    const char* what;
    std::function<void(CDialog&)> act;
    bool removed;
    const char* bitmap;       // the container's picture after; null: unchanged
    const char* transparent;  // its "transparent" after; null: unchanged
};

TEST_F(GuiWndExchangeTest, ThePictureChooserSetsRemovesOrLeavesThePicture)
{
    open();
    auto choose = [](const char* name) {
        return [name](CDialog& d) {
            auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_COMBO_CHOOSER_LIST));
            ASSERT_NE(combo, nullptr);
            combo->SetCurSel(combo->FindStringExact(-1, name));
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        };
    };
    const ChooserCase cases[] = {
        {"OK with a picture", choose(kUntyped), false, kUntyped, "false"},
        {"the Remove button",
         [](CDialog& d) {
             auto* button = dynamic_cast<CButton*>(d.GetDlgItem(CUserImageChooser::kRemoveButtonId));
             ASSERT_NE(button, nullptr);
             button->Click();
         },
         true, nullptr, nullptr},
        {"Esc", [](CDialog& d) { d.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }, false, nullptr,
         nullptr},
        {"the close box", [](CDialog& d) { d.SendMessage(WM_CLOSE); }, false, nullptr, nullptr},
    };
    for (const ChooserCase& c : cases) {
        SCOPED_TRACE(c.what);
        CView* image = editor.createImage("image", false);
        ASSERT_NE(image, nullptr);
        const pugi::xml_node element = descgui::elementOfView(image);
        const std::string bitmapBefore = attr(element, "bitmap");
        const std::string transparentBefore = attr(element, "transparent");
        CString caption, prompt, second;
        std::vector<std::string> offered;
        int shown = 0;
        {
            CDialog::ScopedModalDriver driver([&](CDialog& d) {
                ++shown;
                d.GetWindowText(caption);
                d.GetDlgItemText(IDC_COMBO_CHOOSER_PROMPT, prompt);
                d.GetDlgItemText(CUserImageChooser::kRemoveButtonId, second);
                auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_COMBO_CHOOSER_LIST));
                for (int i = 0; combo && i < combo->GetCount(); ++i) {
                    CString text;
                    combo->GetLBText(i, text);
                    offered.push_back(text.str());
                }
                c.act(d);
            });
            host.SendMessage(CVkriGUIWnd::kMsgChooseUserImage, 0, reinterpret_cast<LPARAM>(image));
        }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(caption, "Select User Image");
        EXPECT_EQ(prompt, "User Images:");
        EXPECT_EQ(second, "Remove");
        EXPECT_EQ(offered, std::vector<std::string>{kUntyped});
        EXPECT_EQ(!element.parent(), c.removed);
        if (c.removed)
            continue;
        EXPECT_EQ(attr(element, "bitmap"), c.bitmap ? c.bitmap : bitmapBefore);
        EXPECT_EQ(attr(element, "transparent"), c.transparent ? c.transparent : transparentBefore);
    }
}

}  // namespace
}  // namespace velkari::test
