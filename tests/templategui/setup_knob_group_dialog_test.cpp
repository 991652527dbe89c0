// The knob group set-up dialog: the control preselected by name (prefixes,
// unknown names, "none", the menu-linked list), the edit box hidden and
// shown under the preview, the groove styles, what Defaults resets and what
// it leaves, Remove and Cancel, the choosers of each knob size, fixed-knob
// mode and the label's font size; with pictures.
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/ui_prompts.h"
#include "resources/dialogs/setup_gui_knob_group_dialog.h"
#include "templategui/gui_theme.h"
#include "templategui/setup_gui_knob_group_dlg.h"

#include "../prototype/dialogs/project_dialog_test_support.h"
#include "setup_dialog_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace velkari::test {
namespace {

const CSetupControlChoices kControls = {{"none", 0}, {"Volume", 11}, {"Vol", 12}, {"Cutoff", 13}};

CRect rectIn(CDialog& dlg, int id)
{
    CRect rc;
    if (CWnd* pItem = dlg.GetDlgItem(id)) {
        pItem->GetWindowRect(&rc);
        dlg.ScreenToClient(&rc);
    }
    return rc;
}

CComboBox& comboOf(CDialog& dlg, int id)
{
    return *dynamic_cast<CComboBox*>(dlg.GetDlgItem(id));
}

// A combo's entry chosen as the user does: selected, then the dialog told.
void choose(CDialog& dlg, int id, int index)
{
    CComboBox& list = comboOf(dlg, id);
    ASSERT_EQ(list.SetCurSel(index), index) << id;
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
    pumpEvents();
}

CString selectedText(CDialog& dlg, int id)
{
    CString text;
    CComboBox& list = comboOf(dlg, id);
    if (list.GetCurSel() >= 0)
        list.GetLBText(list.GetCurSel(), text);
    return text;
}

class SetupKnobGroupDialogTest : public UiTest {
protected:
    CSetupGUIKnobGroupDlg dlg;
    void SetUp() override
    {
        UiTest::SetUp();
        dlg.m_PermanentControls = kControls;
    }
};

TEST_F(SetupKnobGroupDialogTest, TheControlIsPreselectedByTheBeginningOfItsNameAndOKReturnsItsNameAndId)
{
    struct Case {
        const char* name;
        int selected;
        const char* shownName;  // the preview's name label
        int id;
    };
    const Case cases[] = {
        {"", 1, "Volume", 11},             // a new group takes the first control, not "none"
        {"Vol", 1, "Volume", 11},          // the beginning of an earlier entry selects that entry
        {"Cutoff", 3, "Cutoff", 13},
        {"Resonance", 1, "Volume", 11},    // an unknown name counts as empty
        {"none", 0, "", 0},                // no control: the labels are empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSetupGUIKnobGroupDlg d;
        d.m_PermanentControls = kControls;
        d.m_sControlName = c.name;
        const INT_PTR result = runModal(d, [&](CDialog& shown) {
            EXPECT_EQ(comboOf(shown, IDC_KNOBSETUP_CONTROL).GetCurSel(), c.selected);
            EXPECT_EQ(itemText(shown, IDC_KNOBSETUP_NAME), CString(c.shownName));
            EXPECT_EQ(itemText(shown, IDC_KNOBSETUP_UNITS), CString("")) << "the units label is emptied";
            EXPECT_EQ(itemText(shown, IDC_KNOBSETUP_EDIT), CString("123.45"));
            click(shown, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(d.m_nControlId, c.id);
        EXPECT_EQ(d.m_sControlName, c.id == 0 ? CString("none") : CString(c.shownName));
    }
}

TEST_F(SetupKnobGroupDialogTest, TheMenuLinkedListIsOfferedWhenAskedForAndAChosenControlIsRead)
{
    dlg.m_bMenuLinked = true;
    dlg.m_MenuLinkedControls = {{"none", 0}, {"Attack", 21}, {"Decay", 22}};
    runModal(dlg, [&](CDialog& shown) {
        CComboBox& list = comboOf(shown, IDC_KNOBSETUP_CONTROL);
        EXPECT_EQ(list.GetCount(), 3);
        EXPECT_EQ(selectedText(shown, IDC_KNOBSETUP_CONTROL), CString("Attack"));
        choose(shown, IDC_KNOBSETUP_CONTROL, 2);
        EXPECT_EQ(itemText(shown, IDC_KNOBSETUP_NAME), CString("Decay")) << "the preview follows the choice";
        click(shown, IDOK);
    });
    EXPECT_EQ(dlg.m_sControlName, CString("Decay"));
    EXPECT_EQ(dlg.m_nControlId, 22);
}

TEST_F(SetupKnobGroupDialogTest, AListWithoutControlsSelectsNothingAndLeavesThePreviewAsLaidOut)
{
    dlg.m_PermanentControls = {{"none", 0}};
    runModal(dlg, [&](CDialog& shown) {
        EXPECT_EQ(comboOf(shown, IDC_KNOBSETUP_CONTROL).GetCurSel(), CB_ERR);
        EXPECT_EQ(itemText(shown, IDC_KNOBSETUP_NAME), CString("Cutoff Frequency"));
        EXPECT_EQ(itemText(shown, IDC_KNOBSETUP_EDIT), CString(""));
        click(shown, IDCANCEL);
    });
}

TEST_F(SetupKnobGroupDialogTest, HidingTheEditBoxMovesThePreviewUpUnderWhereTheBoxWasAndShowingItMovesItBack)
{
    struct Case {
        bool slider;
        bool hiddenAtStart;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "slider " << c.slider << " hidden " << c.hiddenAtStart);
        CSetupGUIKnobGroupDlg d;
        d.m_PermanentControls = kControls;
        d.m_bSliderGroup = c.slider;
        d.m_bHideEditBox = c.hiddenAtStart;
        const int previewId = c.slider ? IDC_KNOBSETUP_SLIDER : IDC_KNOBSETUP_KNOB;
        runModal(d, [&](CDialog& shown) {
            const CRect edit = rectIn(shown, IDC_KNOBSETUP_EDIT);
            auto check = [&](bool hidden) {
                EXPECT_EQ(isVisible(shown, IDC_KNOBSETUP_EDIT), !hidden);
                EXPECT_EQ(shown.IsDlgButtonChecked(IDC_KNOBSETUP_HIDE_EDIT) == BST_CHECKED, hidden);
                const CRect preview = rectIn(shown, previewId);
                EXPECT_EQ(preview.top, hidden ? edit.top + 3 : edit.bottom + 9);
                EXPECT_NEAR(preview.CenterPoint().x, edit.CenterPoint().x, 1) << "centred under the edit box";
                EXPECT_TRUE(isVisible(shown, previewId));
                EXPECT_FALSE(isVisible(shown, c.slider ? IDC_KNOBSETUP_KNOB : IDC_KNOBSETUP_SLIDER));
            };
            check(c.hiddenAtStart);
            click(shown, IDC_KNOBSETUP_HIDE_EDIT);
            check(!c.hiddenAtStart);
            click(shown, IDOK);
        });
        EXPECT_EQ(d.m_bHideEditBox, !c.hiddenAtStart);
    }
}

TEST_F(SetupKnobGroupDialogTest, EachGrooveGivesItsStyleCodeAndTypeAndSlottedIgnoresTheOutline)
{
    struct Case {
        int radio;
        bool outline;
        int styleCode;
        int grooveType;
    };
    const Case cases[] = {
        {IDC_KNOBSETUP_TRANSPARENT_GROOVE, true, 3, 1}, {IDC_KNOBSETUP_TRANSPARENT_GROOVE, false, 2, 1},
        {IDC_KNOBSETUP_FILLED_GROOVE, true, 1, 3},      {IDC_KNOBSETUP_FILLED_GROOVE, false, 0, 3},
        {IDC_KNOBSETUP_SLOTTED_GROOVE, true, 5, 2},     {IDC_KNOBSETUP_SLOTTED_GROOVE, false, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radio << " outline " << c.outline);
        CSetupGUIKnobGroupDlg d;
        d.m_PermanentControls = kControls;
        d.m_bSliderGroup = true;
        d.m_bPaintGrooveOutline = true;
        runModal(d, [&](CDialog& shown) {
            EXPECT_EQ(d.sliderPreview().m_nBackStyle, 3) << "transparent with outline as opened";
            click(shown, c.radio);
            if (!c.outline)
                click(shown, IDC_KNOBSETUP_GROOVE_OUTLINE);
            EXPECT_EQ(d.sliderPreview().m_nBackStyle, c.styleCode);
            click(shown, IDOK);
        });
        EXPECT_EQ(d.grooveType(), c.grooveType);
        EXPECT_EQ(d.m_bPaintGrooveOutline, c.outline);
    }
}

TEST_F(SetupKnobGroupDialogTest, TheSliderSizeAndHandleOutlineReachThePreviewAndOK)
{
    dlg.m_bSliderGroup = true;
    dlg.m_nSliderSize = 3;
    runModal(dlg, [&](CDialog& shown) {
        EXPECT_EQ(selectedText(shown, IDC_KNOBSETUP_SLIDER_SIZE), CString("Normal"));
        const int normalHeight = rectIn(shown, IDC_KNOBSETUP_SLIDER).Height();
        choose(shown, IDC_KNOBSETUP_SLIDER_SIZE, 0);
        EXPECT_EQ(rectIn(shown, IDC_KNOBSETUP_SLIDER).Height(), normalHeight - 40) << "Micro";
        click(shown, IDC_KNOBSETUP_HANDLE_OUTLINE);
        EXPECT_FALSE(dlg.sliderPreview().m_bPaintHandleOutline);
        for (int id : {IDC_KNOBSETUP_GROOVE_BOX, IDC_KNOBSETUP_HANDLE_BOX, IDC_KNOBSETUP_SLIDER_SIZE})
            EXPECT_TRUE(isVisible(shown, id)) << id;
        for (int id : {IDC_KNOBSETUP_FACE, IDC_KNOBSETUP_DOT})
            EXPECT_FALSE(isVisible(shown, id)) << id;
        click(shown, IDOK);
    });
    EXPECT_EQ(dlg.m_nSliderSize, 1);
    EXPECT_FALSE(dlg.m_bPaintHandleOutline);
}

TEST_F(SetupKnobGroupDialogTest, AKnobGroupReturnsSliderSizeZeroAndShowsNoSliderSettings)
{
    runModal(dlg, [&](CDialog& shown) {
        for (int id : {IDC_KNOBSETUP_GROOVE_BOX, IDC_KNOBSETUP_HANDLE_BOX, IDC_KNOBSETUP_SLIDER_SIZE,
                       IDC_KNOBSETUP_GROOVE_COLOR})
            EXPECT_FALSE(isVisible(shown, id)) << id;
        for (int id : {IDC_KNOBSETUP_FACE, IDC_KNOBSETUP_DOT, IDC_KNOBSETUP_FACE_CAPTION})
            EXPECT_TRUE(isVisible(shown, id)) << id;
        for (int id : {IDC_KNOBSETUP_BACK, IDC_KNOBSETUP_LABEL_COLOR, IDC_KNOBSETUP_LINK_MENU, IDC_KNOBSETUP_PERMANENT})
            EXPECT_FALSE(isVisible(shown, id)) << "never shown: " << id;
        click(shown, IDOK);
    });
    EXPECT_EQ(dlg.m_nSliderSize, 0);
}

TEST_F(SetupKnobGroupDialogTest, DefaultsResetsTheEditColoursAndBitmapsAndLeavesSliderFontAndEditBoxAlone)
{
    dlg.m_bSliderGroup = true;
    dlg.m_nKnobSize = 1;
    dlg.m_nBackIndex = 0;
    dlg.m_nFaceIndex = 5;
    dlg.m_nDotIndex = 3;
    dlg.m_crEditTextColour = RGB(1, 2, 3);
    dlg.m_crEditBoxColour = RGB(4, 5, 6);
    dlg.m_crReadOnlyEditBoxColour = RGB(7, 8, 9);
    dlg.m_crGrooveColour = RGB(10, 20, 30);
    dlg.m_crActiveHandleColour = RGB(40, 50, 60);
    dlg.m_bFilledGroove = true;
    dlg.m_bTransparentGroove = false;
    dlg.m_nSliderSize = 2;
    dlg.m_nFontSize = 20;
    dlg.m_bHideEditBox = true;
    const CGUIThemeList themes;
    const CGUITheme& theme = *themes.getTheme(0);
    runModal(dlg, [&](CDialog& shown) {
        EXPECT_EQ(dlg.faceChooser().GetCurSel(), 5);
        EXPECT_EQ(dlg.m_nDotRadius, CGUIThemeList::getKnobDotRadius(dlg.faceIds()[5]));
        click(shown, IDC_KNOBSETUP_DEFAULTS);
        EXPECT_EQ(dlg.faceChooser().GetCurSel(), 0);
        EXPECT_EQ(dlg.dotChooser().GetCurSel(), 0);
        EXPECT_EQ(dlg.backChooser().GetCurSel(), 0);
        EXPECT_EQ(dlg.editPreview().getTextColor(), theme.m_crEditText);
        EXPECT_EQ(selectedText(shown, IDC_KNOBSETUP_FONT_SIZE), CString("20"));
        EXPECT_EQ(selectedText(shown, IDC_KNOBSETUP_SLIDER_SIZE), CString("Short"));
        EXPECT_FALSE(isVisible(shown, IDC_KNOBSETUP_EDIT)) << "the edit box stays hidden";
        EXPECT_EQ(dlg.sliderPreview().m_crBack, RGB(10, 20, 30));
        click(shown, IDOK);
    });
    EXPECT_EQ(dlg.m_crEditTextColour, RGB(255, 255, 0));
    EXPECT_EQ(dlg.m_crEditBoxColour, RGB(0, 0, 0));
    EXPECT_EQ(dlg.m_crReadOnlyEditBoxColour, RGB(169, 169, 169));
    EXPECT_EQ(dlg.m_nBackIndex, 0);
    EXPECT_EQ(dlg.m_nFaceIndex, 0);
    EXPECT_EQ(dlg.m_nDotIndex, 0);
    EXPECT_EQ(dlg.m_nDotRadius, 16) << "the medium default face 490";
    EXPECT_EQ(dlg.m_crGrooveColour, RGB(10, 20, 30));
    EXPECT_EQ(dlg.m_crActiveHandleColour, RGB(40, 50, 60));
    EXPECT_TRUE(dlg.m_bFilledGroove);
    EXPECT_EQ(dlg.m_nSliderSize, 2);
    EXPECT_EQ(dlg.m_nFontSize, 20);
    EXPECT_TRUE(dlg.m_bHideEditBox);
}

TEST_F(SetupKnobGroupDialogTest, RemoveEndsWithOKAndTheNameNoneEvenAfterColoursWereChanged)
{
    dlg.m_sControlName = "Cutoff";
    ScopedUiResponder ui;
    ui.answerColor(RGB(200, 100, 50));
    const INT_PTR result = runModal(dlg, [&](CDialog& shown) {
        click(shown, IDC_KNOBSETUP_EDIT_TEXT_COLOR);
        ASSERT_TRUE(pumpUntil([&] { return dlg.editPreview().getTextColor() == RGB(200, 100, 50); }))
            << "the picked colour reaches the preview";
        click(shown, IDC_KNOBSETUP_REMOVE);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_sControlName, CString("none"));
}

TEST_F(SetupKnobGroupDialogTest, CancelEndsWithCancel)
{
    EXPECT_EQ(runModal(dlg, [&](CDialog& shown) { click(shown, IDCANCEL); }), IDCANCEL);
}

TEST_F(SetupKnobGroupDialogTest, EachKnobSizeListsItsDefaultAndItsThemeListInTheChoosers)
{
    struct Case {
        int size;
        int backs, faces, dots;
        UINT firstFace, firstDot;
    };
    const Case cases[] = {
        {0, 4, 24, 7, 489, 368},
        {1, 1, 23, 6, 490, 277},
        {2, 1, 23, 6, 491, 291},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        CSetupGUIKnobGroupDlg d;
        d.m_PermanentControls = kControls;
        d.m_nKnobSize = c.size;
        runModal(d, [&](CDialog& shown) {
            EXPECT_EQ(d.backChooser().GetCount(), c.backs);
            EXPECT_EQ(d.faceChooser().GetCount(), c.faces);
            EXPECT_EQ(d.dotChooser().GetCount(), c.dots);
            ASSERT_EQ(d.faceIds().size(), static_cast<size_t>(c.faces));
            EXPECT_EQ(d.faceIds()[0], c.firstFace);
            EXPECT_EQ(d.dotIds()[0], c.firstDot);
            for (int i = 0; i < c.faces; ++i)
                EXPECT_NE(d.faceChooser().GetBitmapAt(i), nullptr) << "face " << i << " is loaded";
            choose(shown, IDC_KNOBSETUP_FACE, c.faces - 1);
            click(shown, IDOK);
        });
        EXPECT_EQ(d.m_nFaceIndex, c.faces - 1);
        EXPECT_EQ(d.m_nDotRadius, CGUIThemeList::getKnobDotRadius(d.faceIds().back()));
    }
}

TEST_F(SetupKnobGroupDialogTest, TheMediumLastFaceHasRadius14AndTheKnobPreviewTakesTheBackSize)
{
    dlg.m_nKnobSize = 1;
    runModal(dlg, [&](CDialog& shown) {
        choose(shown, IDC_KNOBSETUP_FACE, 22);  // face 500
        EXPECT_EQ(dlg.faceIds()[22], 500u);
        EXPECT_EQ(dlg.knobPreview().getRadius(), 14);
        EXPECT_EQ(rectIn(shown, IDC_KNOBSETUP_KNOB).Size(), CSize(46, 46)) << "the medium back plate";
        click(shown, IDOK);
    });
    EXPECT_EQ(dlg.m_nDotRadius, 14);
}

TEST_F(SetupKnobGroupDialogTest, FixedKnobModeOffersNoControlNoLabelsNoEditBoxAndRemoveKeepsTheChoice)
{
    dlg.m_PermanentControls = {{"AW Knob", 0}};
    dlg.m_bFixedKnob = true;
    dlg.m_nFaceIndex = 2;
    const INT_PTR result = runModal(dlg, [&](CDialog& shown) {
        CComboBox& list = comboOf(shown, IDC_KNOBSETUP_CONTROL);
        EXPECT_FALSE(list.IsWindowEnabled());
        EXPECT_EQ(list.GetCount(), 0);
        for (int id : {IDC_KNOBSETUP_NAME, IDC_KNOBSETUP_UNITS, IDC_KNOBSETUP_EDIT, IDC_KNOBSETUP_HIDE_EDIT,
                       IDC_KNOBSETUP_EDIT_TEXT_COLOR, IDC_KNOBSETUP_EDIT_COLOR, IDC_KNOBSETUP_EDIT_TEXT_CAPTION,
                       IDC_KNOBSETUP_DEFAULTS, IDC_KNOBSETUP_MATCH_COLORS})
            EXPECT_FALSE(isVisible(shown, id)) << id;
        EXPECT_TRUE(isVisible(shown, IDC_KNOBSETUP_KNOB));
        EXPECT_EQ(rectIn(shown, IDC_KNOBSETUP_KNOB).top, rectIn(shown, IDC_KNOBSETUP_EDIT).top + 3);
        choose(shown, IDC_KNOBSETUP_DOT, 4);
        click(shown, IDC_KNOBSETUP_REMOVE);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_nFaceIndex, 2);
    EXPECT_EQ(dlg.m_nDotIndex, 4);
    EXPECT_EQ(dlg.m_nDotRadius, CGUIThemeList::getKnobDotRadius(dlg.faceIds()[2]));
}

TEST_F(SetupKnobGroupDialogTest, TheFontSizeListRunsFrom4To36AndALargerSizeReseatsTheNameOnTheEditBox)
{
    dlg.m_nFontSize = 14;
    runModal(dlg, [&](CDialog& shown) {
        CComboBox& sizes = comboOf(shown, IDC_KNOBSETUP_FONT_SIZE);
        EXPECT_EQ(sizes.GetCount(), 33);
        EXPECT_EQ(selectedText(shown, IDC_KNOBSETUP_FONT_SIZE), CString("14"));
        const CRect edit = rectIn(shown, IDC_KNOBSETUP_EDIT);
        const CRect before = rectIn(shown, IDC_KNOBSETUP_NAME);
        EXPECT_EQ(before.bottom, edit.top);
        choose(shown, IDC_KNOBSETUP_FONT_SIZE, sizes.FindStringExact(-1, "28"));
        const CRect after = rectIn(shown, IDC_KNOBSETUP_NAME);
        EXPECT_EQ(after.bottom, edit.top) << "the label sits on the edit box";
        EXPECT_GT(after.Height(), before.Height());
        EXPECT_GT(after.Width(), before.Width());
        EXPECT_NEAR(after.CenterPoint().x, edit.CenterPoint().x, 1);
        click(shown, IDOK);
    });
    EXPECT_EQ(dlg.m_nFontSize, 28);
}

TEST_F(SetupKnobGroupDialogTest, ANameLongerThanTheFormsSampleIsShownWholeOnTheEditBox)
{
    dlg.m_PermanentControls = {{"none", 0}, {"Vol", 1}, {"Filter Envelope Amt", 2}};
    runModal(dlg, [&](CDialog& shown) {
        const CRect edit = rectIn(shown, IDC_KNOBSETUP_EDIT);
        const CRect shortName = rectIn(shown, IDC_KNOBSETUP_NAME);
        choose(shown, IDC_KNOBSETUP_CONTROL, 2);
        const CRect longName = rectIn(shown, IDC_KNOBSETUP_NAME);
        int cx = 0;
        int cy = 0;
        dlg.nameLabel().getTextExtent(&cx, &cy);
        EXPECT_EQ(longName.Width(), cx) << "the label is as wide as its text";
        EXPECT_GT(longName.Width(), shortName.Width());
        EXPECT_EQ(longName.bottom, edit.top);
        EXPECT_NEAR(longName.CenterPoint().x, edit.CenterPoint().x, 1);
        EXPECT_LT(longName.right, rectIn(shown, IDC_KNOBSETUP_FACE).left) << "clear of the choosers";
        click(shown, IDOK);
    });
}

TEST_F(SetupKnobGroupDialogTest, TheMatchChecksAreClearedOnOpeningAndReadAtOK)
{
    dlg.m_bSetAllColoursToMatch = dlg.m_bSetAllKnobsToMatch = dlg.m_bSetAllFontSizesToMatch = true;
    runModal(dlg, [&](CDialog& shown) {
        for (int id : {IDC_KNOBSETUP_MATCH_COLORS, IDC_KNOBSETUP_MATCH_KNOBS, IDC_KNOBSETUP_MATCH_FONT_SIZES})
            EXPECT_EQ(shown.IsDlgButtonChecked(id), static_cast<UINT>(BST_UNCHECKED)) << id;
        click(shown, IDC_KNOBSETUP_MATCH_KNOBS);
        click(shown, IDOK);
    });
    EXPECT_FALSE(dlg.m_bSetAllColoursToMatch);
    EXPECT_TRUE(dlg.m_bSetAllKnobsToMatch);
    EXPECT_FALSE(dlg.m_bSetAllFontSizesToMatch);
}

TEST_F(SetupKnobGroupDialogTest, EveryKindOfGroupIsLaidOutWithoutOverlapsAndTheKnobGroupClosesUpUnderItsChoosers)
{
    struct Case {
        const char* picture;
        bool slider;
        bool fixed;
        int backIndex;  // 3: the large list's last, 97-pixel back plate
    };
    const Case cases[] = {
        {"setup_knob_group_knob", false, false, 0},
        {"setup_knob_group_knob_large_back", false, false, 3},
        {"setup_knob_group_slider", true, false, 0},
        {"setup_knob_group_fixed_knob", false, true, 0},
    };
    int sliderDialogHeight = 0;
    int knobDialogHeight = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        CSetupGUIKnobGroupDlg d;
        d.m_PermanentControls = c.fixed ? CSetupControlChoices{{"AW Knob", 0}} : kControls;
        d.m_sControlName = "Cutoff";
        d.m_bSliderGroup = c.slider;
        d.m_bFixedKnob = c.fixed;
        d.m_nBackIndex = c.backIndex;
        d.m_nFaceIndex = 3;
        runModal(d, [&](CDialog& shown) {
            expectCleanLayout(shown);
            CRect client;
            shown.GetClientRect(&client);
            (c.slider ? sliderDialogHeight : knobDialogHeight) = client.Height();
            if (!c.slider) {
                const CRect choosers = rectIn(shown, IDC_KNOBSETUP_FACE);
                EXPECT_LE(rectIn(shown, IDC_KNOBSETUP_EDIT_TEXT_COLOR).top - choosers.bottom, 40)
                    << "no gap where a slider group's boxes would be";
            }
            savePicture(shown, c.picture);
            click(shown, IDCANCEL);
        });
    }
    EXPECT_LT(knobDialogHeight, sliderDialogHeight);
}

}  // namespace
}  // namespace velkari::test
