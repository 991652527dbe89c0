// The PNG properties dialog (a bitmap's control type and nine-part tiling)
// and the UI switch view dialog (a switch view's templates, their order and
// the animation time), each run as the user runs it; pictures of both.
#include "designer_dialog_test_support.h"

#include "descgui/designer/ui_switch_view_dialog.h"
#include "descgui/designer/vst_png_viewer_dlg.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/ui_prompts.h"
#include "resources/dialogs/ui_switch_view_dialog.h"
#include "resources/dialogs/vst_png_viewer_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velkari::test;

class PngPropertiesDialogTest : public UiTest {};

// What the dialog showed when it opened.
struct PngShown {
    std::string type;
    bool tiled = false;
    bool offsetsEnabled = false;
    std::string left, top, right, bottom, name;
};

PngShown shownBy(CDialog& d)
{
    PngShown s;
    s.type = selectedComboEntry(d, IDC_PNG_TYPE).str();
    s.tiled = d.IsDlgButtonChecked(IDC_PNG_TILED) != 0;
    s.offsetsEnabled = isEnabled(d, IDC_PNG_LEFT) && isEnabled(d, IDC_PNG_TOP) && isEnabled(d, IDC_PNG_RIGHT) &&
                       isEnabled(d, IDC_PNG_BOTTOM);
    s.left = itemText(d, IDC_PNG_LEFT).str();
    s.top = itemText(d, IDC_PNG_TOP).str();
    s.right = itemText(d, IDC_PNG_RIGHT).str();
    s.bottom = itemText(d, IDC_PNG_BOTTOM).str();
    s.name = itemText(d, IDC_PNG_NAME).str();
    return s;
}

TEST_F(PngPropertiesDialogTest, AStoredTypeOpensWithItsEntryAndOkWithoutAChoiceStoresTheEntrysType)
{
    const struct {
        const char* stored;
        const char* shown;     // "" no entry selected
        const char* afterOk;
    } kCases[] = {
        {"n/a", "not set", "n/a"},
        {"backgnd", "background", "backgnd"},
        {"groupframe", "background", "backgnd"},
        {"knob", "knob", "knob"},
        {"otherknob", "other knob", "otherknob"},
        {"onoffbtn", "onoff button", "onoffbtn"},
        {"assignbtn", "assign button", "assignbtn"},
        {"vertswitch", "vertical switch", "vertswitch"},
        {"horizswitch", "horizontal switch", "horizswitch"},
        {"radiobtn", "radio button", "radiobtn"},
        {"hsliderback", "hslider back", "hsliderback"},
        {"hsliderhand", "hslider handle", "hsliderhand"},
        {"vsliderback", "vslider back", "vsliderback"},
        {"vsliderhand", "vslider handle", "vsliderhand"},
        {"analogvu", "analog vu", "analogvu"},
        // Names that begin alike are told apart.
        {"vuoff", "vuoff", "vuoff"},
        {"vuon", "vuon", "vuon"},
        {"vuoffinv", "vuoff invert", "vuoffinv"},
        {"vuoninv", "vuon invert", "vuoninv"},
        {"alphaknob270", "alphaknob 270", "alphaknob270"},
        {"alphaknob360", "alphaknob 360", "alphaknob360"},
        {"userimage", "user image", "userimage"},
        // No type, or one the list does not know: no entry, the type kept.
        {"", "", ""},
        {"Knob", "", "Knob"},
        {"vuof", "", "vuof"},
        {"onoff switch", "", "onoff switch"},
    };
    for (const auto& c : kCases) {
        CVstPngViewerDlg dlg;
        dlg.m_sBitmapType = c.stored;
        std::string shown = "(not run)";
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            shown = selectedComboEntry(d, IDC_PNG_TYPE).str();
            clickButton(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.stored;
        EXPECT_EQ(shown, c.shown) << c.stored;
        EXPECT_EQ(dlg.m_sBitmapType, c.afterOk) << c.stored;
    }
}

TEST_F(PngPropertiesDialogTest, EveryControlTypeCanBeChosenAndIsStored)
{
    const struct {
        const char* chosen;
        const char* stored;
    } kCases[] = {
        {"not set", "n/a"},
        {"background", "backgnd"},
        {"knob", "knob"},
        {"other knob", "otherknob"},
        {"onoff button", "onoffbtn"},
        // The two-state switch groups take their images from "onoffbtn".
        {"onoff switch", "onoffbtn"},
        {"assign button", "assignbtn"},
        {"vertical switch", "vertswitch"},
        {"horizontal switch", "horizswitch"},
        {"radio button", "radiobtn"},
        {"hslider back", "hsliderback"},
        {"hslider handle", "hsliderhand"},
        {"vslider back", "vsliderback"},
        {"vslider handle", "vsliderhand"},
        {"analog vu", "analogvu"},
        {"vuoff", "vuoff"},
        {"vuon", "vuon"},
        {"vuoff invert", "vuoffinv"},
        {"vuon invert", "vuoninv"},
        {"alphaknob 270", "alphaknob270"},
        {"alphaknob 360", "alphaknob360"},
        {"user image", "userimage"},
    };
    std::vector<std::string> offered;
    for (const auto& c : kCases) {
        CVstPngViewerDlg dlg;
        dlg.m_sBitmapType = "knob";
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            offered = comboEntries(d, IDC_PNG_TYPE);
            chooseComboEntry(d, IDC_PNG_TYPE, c.chosen);
            clickButton(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.chosen;
        EXPECT_EQ(dlg.m_sBitmapType, c.stored) << c.chosen;
    }
    // The list offers exactly these, in this order.
    std::vector<std::string> expected;
    for (const auto& c : kCases)
        expected.push_back(c.chosen);
    EXPECT_EQ(offered, expected);

    // Every stored type of the description format opens with an entry.
    for (const char* type : {"n/a", "backgnd", "knob", "alphaknob270", "alphaknob360", "otherknob", "onoffbtn",
                             "assignbtn", "vertswitch", "horizswitch", "radiobtn", "vsliderback", "vsliderhand",
                             "hsliderback", "hsliderhand", "analogvu", "vuoff", "vuon", "vuoffinv", "vuoninv",
                             "userimage", "groupframe"})
        EXPECT_NE(CVstPngViewerDlg::entryForStoredType(type), nullptr) << type;
}

TEST_F(PngPropertiesDialogTest, OffsetsAreShownAndReadWhetherTilingIsOnOrOff)
{
    const struct {
        bool tiled;
        int left, top, right, bottom;
        // What the user types (nullptr: leaves the box) before OK.
        const char* typedLeft;
        const char* typedBottom;
        int leftAfter, bottomAfter;
    } kCases[] = {
        {true, 150, 160, 151, 161, nullptr, nullptr, 150, 161},
        {true, 25, 25, 25, 25, "7", "", 7, 0},
        {true, 0, 0, 0, 0, " 12 ", "30", 12, 30},
        // Greyed out, the stored offsets still show and OK still reads them.
        {false, 3, 4, 5, 6, nullptr, nullptr, 3, 6},
        {false, 3, 4, 5, 6, "9", nullptr, 9, 6},
    };
    for (const auto& c : kCases) {
        CVstPngViewerDlg dlg;
        dlg.m_sPngName = "groupframe.png";
        dlg.m_bTiled = c.tiled;
        dlg.m_nLeft = c.left;
        dlg.m_nTop = c.top;
        dlg.m_nRight = c.right;
        dlg.m_nBottom = c.bottom;
        PngShown shown;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            shown = shownBy(d);
            if (c.typedLeft)
                d.SetDlgItemText(IDC_PNG_LEFT, c.typedLeft);
            if (c.typedBottom)
                d.SetDlgItemText(IDC_PNG_BOTTOM, c.typedBottom);
            clickButton(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(shown.name, "groupframe.png");
        EXPECT_EQ(shown.tiled, c.tiled);
        EXPECT_EQ(shown.offsetsEnabled, c.tiled);
        EXPECT_EQ(shown.left, std::to_string(c.left));
        EXPECT_EQ(shown.top, std::to_string(c.top));
        EXPECT_EQ(shown.right, std::to_string(c.right));
        EXPECT_EQ(shown.bottom, std::to_string(c.bottom));
        EXPECT_EQ(dlg.m_bTiled, c.tiled);
        EXPECT_EQ(dlg.m_nLeft, c.leftAfter);
        EXPECT_EQ(dlg.m_nTop, c.top);
        EXPECT_EQ(dlg.m_nRight, c.right);
        EXPECT_EQ(dlg.m_nBottom, c.bottomAfter);
    }
}

TEST_F(PngPropertiesDialogTest, TheCheckBoxGreysTheOffsetsAtOnceAndItsStateOutlivesCancel)
{
    const struct {
        bool tiledAtStart;
        int clicks;
        int result;
        bool tiledAfter;
    } kCases[] = {
        {false, 1, IDCANCEL, true},
        {true, 1, IDCANCEL, false},
        {false, 2, IDCANCEL, false},
        {false, 1, IDOK, true},
        {true, 1, IDOK, false},
    };
    for (const auto& c : kCases) {
        CVstPngViewerDlg dlg;
        dlg.m_bTiled = c.tiledAtStart;
        dlg.m_nLeft = 8;
        dlg.m_sBitmapType = "knob";
        std::vector<bool> enabledAfterClicks;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            chooseComboEntry(d, IDC_PNG_TYPE, "user image");
            d.SetDlgItemText(IDC_PNG_LEFT, "99");
            for (int i = 0; i < c.clicks; ++i) {
                clickButton(d, IDC_PNG_TILED);
                enabledAfterClicks.push_back(isEnabled(d, IDC_PNG_LEFT) && isEnabled(d, IDC_PNG_BOTTOM));
            }
            clickButton(d, c.result);
        });
        ASSERT_EQ(dlg.DoModal(), c.result);
        bool expectedEnabled = c.tiledAtStart;
        for (bool enabled : enabledAfterClicks) {
            expectedEnabled = !expectedEnabled;
            EXPECT_EQ(enabled, expectedEnabled);
        }
        EXPECT_EQ(dlg.m_bTiled, c.tiledAfter);
        // Only OK takes the type and the offsets.
        EXPECT_EQ(dlg.m_sBitmapType, c.result == IDOK ? "userimage" : "knob");
        EXPECT_EQ(dlg.m_nLeft, c.result == IDOK ? 99 : 8);
    }
}

TEST_F(PngPropertiesDialogTest, PictureWithEveryCaptionWhole)
{
    CVstPngViewerDlg dlg;
    dlg.m_sPngName = "alphablackgearknob2.png";
    dlg.m_sBitmapType = "alphaknob270";
    dlg.m_bTiled = true;
    dlg.m_nLeft = 150;
    dlg.m_nTop = 160;
    dlg.m_nRight = 150;
    dlg.m_nBottom = 160;
    CString caption;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        d.GetWindowText(caption);
        expectCaptionsFit(d);
        grabDialogPicture(d, "png_properties_dialog.png");
        clickButton(d, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, "PNG File Properties");
}

// ---- the UI switch view dialog ----

class UISwitchViewDialogTest : public UiTest {
protected:
    // One arrow of the nudge control, as the user clicks it.
    static void nudge(CDialog& d, bool up)
    {
        auto* arrows = dynamic_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_USV_MOVE));
        ASSERT_NE(arrows, nullptr);
        arrows->stepBy(up);
        pumpEvents();
    }
    std::vector<std::string> available{"Vkri KnobGroup 0", "User ViewContainer 1", "Page B", "Page A"};
};

TEST_F(UISwitchViewDialogTest, ListsAndTimeAreShownFromTheMembers)
{
    std::vector<std::string> chosen{"Page B", "Page A", "Page B"};
    const struct {
        int time;
        const char* shown;
    } kCases[] = {{CUISwitchViewDialog::kDefaultAnimationTime, "120"}, {300, "300"}, {0, "0"}};
    for (const auto& c : kCases) {
        CUISwitchViewDialog dlg;
        dlg.m_pAvailableNames = &available;
        dlg.m_pChosenNames = &chosen;
        dlg.m_nAnimationTime = c.time;
        std::vector<std::string> left, right;
        std::string time;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            left = listEntries(d, IDC_USV_AVAILABLE);
            right = listEntries(d, IDC_USV_CHOSEN);
            time = itemText(d, IDC_USV_ANIMATION_TIME).str();
            clickButton(d, IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(left, (std::vector<std::string>{"Page A", "Page B", "User ViewContainer 1", "Vkri KnobGroup 0"}));
        EXPECT_EQ(right, chosen) << "in the list's order, twice listed twice";
        EXPECT_EQ(time, c.shown);
        EXPECT_EQ(dlg.m_nAnimationTime, c.time) << "Cancel keeps the time";
    }
    // Without lists the dialog shows empty boxes and Add does nothing.
    CUISwitchViewDialog bare;
    std::size_t entries = 99;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        clickButton(d, IDC_USV_ADD);
        clickButton(d, IDC_USV_REMOVE);
        entries = listEntries(d, IDC_USV_AVAILABLE).size() + listEntries(d, IDC_USV_CHOSEN).size();
        clickButton(d, IDOK);
    });
    EXPECT_EQ(bare.DoModal(), IDOK);
    EXPECT_EQ(entries, 0u);
}

TEST_F(UISwitchViewDialogTest, AddRemoveAndMovesEditTheCallersListInPlace)
{
    using Names = std::vector<std::string>;
    struct Step {
        enum What { AddButton, AddDoubleClick, Remove, Up, Down } what;
        int item;  // entry clicked first (below 0: none, the selection stays as it is)
    };
    const struct {
        const char* name;
        Names start;
        std::vector<Step> steps;
        Names after;
        int selectedAfter;  // in the chosen box
    } kCases[] = {
        {"added at the end", {"Page A"}, {{Step::AddButton, 0}}, {"Page A", "Page A"}, -1},
        {"a template added twice is listed twice",
         {},
         {{Step::AddButton, 1}, {Step::AddDoubleClick, 1}},
         {"Page B", "Page B"},
         -1},
        {"add without a selection does nothing", {"Page A"}, {{Step::AddButton, -1}}, {"Page A"}, -1},
        {"remove takes the first of two copies", {"X", "Page A", "Y", "Page A"}, {{Step::Remove, 3}},
         {"X", "Y", "Page A"}, -1},
        {"remove without a selection does nothing", {"X", "Y"}, {{Step::Remove, -1}}, {"X", "Y"}, -1},
        {"down from the first place", {"A", "B", "C"}, {{Step::Down, 0}}, {"B", "A", "C"}, 1},
        {"down onto the last place", {"A", "B", "C"}, {{Step::Down, 1}}, {"A", "C", "B"}, 2},
        {"up from the end", {"A", "B", "C"}, {{Step::Up, 2}}, {"A", "C", "B"}, 1},
        {"up onto the first place", {"A", "B", "C"}, {{Step::Up, 1}}, {"B", "A", "C"}, 0},
        {"the first entry up: nothing", {"A", "B", "C"}, {{Step::Up, 0}}, {"A", "B", "C"}, 0},
        {"the last entry down: nothing", {"A", "B", "C"}, {{Step::Down, 2}}, {"A", "B", "C"}, 2},
        // The copy that moves is the first one, whichever was selected.
        {"a second copy selected moves the first", {"X", "Page A", "Y", "Page A"}, {{Step::Up, 3}},
         {"X", "Y", "Page A", "Page A"}, 2},
        {"two moves down in a row", {"A", "B", "C", "D"}, {{Step::Down, 0}, {Step::Down, -2}},
         {"B", "C", "A", "D"}, 2},
    };
    for (const auto& c : kCases) {
        Names chosen = c.start;
        CUISwitchViewDialog dlg;
        dlg.m_pAvailableNames = &available;
        dlg.m_pChosenNames = &chosen;
        Names shown;
        int selected = -5;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            for (const Step& s : c.steps) {
                const bool onLeft = s.what == Step::AddButton || s.what == Step::AddDoubleClick;
                const int box = onLeft ? IDC_USV_AVAILABLE : IDC_USV_CHOSEN;
                if (s.item >= 0)
                    clickListEntry(d, box, s.item, s.what == Step::AddDoubleClick);
                switch (s.what) {
                case Step::AddButton:
                    clickButton(d, IDC_USV_ADD);
                    break;
                case Step::Remove:
                    clickButton(d, IDC_USV_REMOVE);
                    break;
                case Step::Up:
                    nudge(d, true);
                    break;
                case Step::Down:
                    nudge(d, false);
                    break;
                case Step::AddDoubleClick:
                    break;
                }
            }
            shown = listEntries(d, IDC_USV_CHOSEN);
            selected = selectedListEntry(d, IDC_USV_CHOSEN);
            clickButton(d, IDCANCEL);
        });
        ScopedUiResponder ui;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.name;
        // Cancel leaves every change in the caller's list.
        EXPECT_EQ(chosen, c.after) << c.name;
        EXPECT_EQ(shown, c.after) << c.name;
        EXPECT_EQ(selected, c.selectedAfter) << c.name;
        EXPECT_TRUE(ui.prompts().empty()) << c.name;
        EXPECT_EQ(available.size(), 4u) << "the available list is never changed";
    }
}

TEST_F(UISwitchViewDialogTest, AMoveWithoutASelectionAsksForOneOnlyWhenThereIsSomethingToMove)
{
    const struct {
        std::vector<std::string> chosen;
        bool up;
        bool asks;
    } kCases[] = {
        {{"A", "B"}, true, true},
        {{"A", "B"}, false, true},
        {{}, true, false},
        {{}, false, false},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> chosen = c.chosen;
        CUISwitchViewDialog dlg;
        dlg.m_pChosenNames = &chosen;
        ScopedUiResponder ui;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            nudge(d, c.up);
            clickButton(d, IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        const auto boxes = ui.promptsOf(ScopedUiResponder::Kind::MessageBox);
        ASSERT_EQ(boxes.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(boxes[0].text, "Select an item first");
        }
        EXPECT_EQ(chosen, c.chosen);
    }
}

TEST_F(UISwitchViewDialogTest, OkStoresTheTypedTimesAbsoluteValue)
{
    const struct {
        const char* typed;
        int stored;
    } kCases[] = {
        {"250", 250}, {"-250", 250}, {"  75 ", 75}, {"", 0}, {"   ", 0}, {"abc", 0}, {"40ms", 40}, {"0", 0},
    };
    for (const auto& c : kCases) {
        CUISwitchViewDialog dlg;
        dlg.m_nAnimationTime = 500;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.SetDlgItemText(IDC_USV_ANIMATION_TIME, c.typed);
            clickButton(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.typed;
        EXPECT_EQ(dlg.m_nAnimationTime, c.stored) << c.typed;
    }
}

TEST_F(UISwitchViewDialogTest, PictureWithEveryCaptionWhole)
{
    std::vector<std::string> chosen{"User ViewContainer 1", "Vkri KnobGroup 0", "User ViewContainer 1"};
    CUISwitchViewDialog dlg;
    dlg.m_pAvailableNames = &available;
    dlg.m_pChosenNames = &chosen;
    dlg.m_nAnimationTime = 250;
    CString caption;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        d.GetWindowText(caption);
        expectCaptionsFit(d);
        clickListEntry(d, IDC_USV_AVAILABLE, 1);
        clickListEntry(d, IDC_USV_CHOSEN, 1);
        grabDialogPicture(d, "ui_switch_view_dialog.png");
        clickButton(d, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, "Setup UI Switch View Container");
}

}  // namespace
