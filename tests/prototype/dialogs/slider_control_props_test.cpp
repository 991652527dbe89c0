// The slider property dialog, created once and loaded as its owner does,
// edited through the grid's own in-place editors: a new slider's rows and
// look (with pictures of the dialog cut below the grid and grown for an
// enumerated list), the enum part growing and shrinking the dialog, the
// preview trackbar both ways, OK's checks in their order, a name typed fast
// into its cell, copying another slider, learning the MIDI binding (Cancel and Remove end it), and the
// messages to the owner.
#include "prototype/dialogs/slider_control_props.h"

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "project/dsp_project.h"
#include "project/units_field.h"
#include "prototype/dialogs/midi_controller_names.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/rack/new_control_records.h"
#include "resources/dialogs/slider_control_props_dialog.h"

#include "grid_editing.h"
#include "project_dialog_test_support.h"

#include <QSlider>

#include <functional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

using Row = CSliderControlProps::Row;
namespace rack = velkari::rack;
using velkari::dialogs::recordText;
using velkari::dialogs::setRecordText;

struct OwnerMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The owner's side: the messages the dialog sends, in order.
class CSliderOwner : public CWnd {
public:
    std::vector<OwnerMessage> messages;
    std::function<void(const OwnerMessage&)> onMessage;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CSliderControlProps::kMsgSetupDone || message == CSliderControlProps::kMsgSetupCancel) {
            messages.push_back({message, wParam, lParam});
            if (onMessage)
                onMessage(messages.back());
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

CUICtrl sliderControl(UINT id, const char* name, const char* variable)
{
    CUICtrl c = rack::newSliderRecord(id, false, 0);
    setRecordText(c.cControlName, name);
    setRecordText(c.cVariableName, variable);
    return c;
}

class SliderControlPropsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "view", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
        // The project: two sliders and a combo.
        project.m_UIControlList.append(sliderControl(0, "Gain", "m_fGain"));
        CUICtrl cutoff = sliderControl(1, "Cutoff", "m_fCutoff");
        cutoff.fUserDisplayDataLoLimit = 20.0f;
        cutoff.fUserDisplayDataHiLimit = 20000.0f;
        cutoff.fInitUserFloatValue = 1000.0f;
        cutoff.bLogSlider = true;
        cutoff.bMIDIControl = true;
        cutoff.uMIDIControlName = 74;
        cutoff.uMIDIControlChannel = 4;
        setRecordText(cutoff.cControlUnits, "Hz");
        cutoff.uControlTheme[5] = 77;
        project.m_UIControlList.append(cutoff);
        CUICtrl combo = sliderControl(70, "Mode", "m_uMode");
        combo.uControlType = FILTER_CONTROL_COMBO_VARIABLE;
        project.m_UIControlList.append(combo);
    }
    void TearDown() override
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        if (owner.GetSafeHwnd())
            owner.DestroyWindow();
        UiTest::TearDown();
    }
    // What the view does: created once, then loaded with a record and shown.
    void open(const CUICtrl& record, bool bExisting, int nControlId, bool bAlphaWheel = false)
    {
        if (!dlg.GetSafeHwnd()) {
            dlg.m_pOwnerView = &owner;
            auto* names = new CStringList;
            readMIDIControllerNames(*names);
            dlg.m_pMIDIControllerNames = names;
            dlg.m_pProject = &project;
            ASSERT_TRUE(dlg.Create(CSliderControlProps::IDD, nullptr));
        }
        dlg.m_bAlphaWheelControl = bAlphaWheel;
        dlg.m_pProject = &project;
        dlg.m_nControlId = nControlId;
        dlg.m_sUsedVariableNames = "m_fGain m_fCutoff m_uMode";
        dlg.m_saEnumLists.RemoveAll();
        dlg.m_saEnumLists.Add("LOW,HIGH");
        dlg.m_UICtrl = record;
        dlg.m_bExistingControl = bExisting;
        dlg.m_sOriginalVariableName = recordText(record.cVariableName);
        dlg.loadControl();
        dlg.ShowWindow(SW_SHOW);
        pumpEvents();
    }
    int windowHeight()
    {
        CRect r;
        dlg.GetClientRect(&r);
        return r.Height();
    }
    int fullHeight() const { return dlg.m_szFullClient.cy; }
    int previewPos() { return dynamic_cast<CSliderCtrl*>(dlg.GetDlgItem(IDC_SLIDER_PREVIEW))->GetPos(); }
    bool enabledItem(int id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }
    std::vector<CString> midiStatics()
    {
        return {itemText(dlg, IDC_SLIDER_MIDI_CHANNEL), itemText(dlg, IDC_SLIDER_MIDI_STATUS),
                itemText(dlg, IDC_SLIDER_MIDI_CONTROLLER)};
    }
    void closeOpenList()
    {
        pumpEvents();
        if (dlg.m_Grid.getInPlaceCombo()) {
            keyInFocus(Qt::Key_Escape);
            ASSERT_TRUE(pumpUntil([&] { return dlg.m_Grid.getInPlaceCombo() == nullptr; }));
        }
    }
    void type(int row, const std::string& text)
    {
        typeIntoGridCell(dlg.m_Grid, row, text);
        closeOpenList();
    }
    void choose(int row, const char* choice)
    {
        chooseInGridCell(dlg.m_Grid, row, choice);
        closeOpenList();
    }

    CSliderOwner owner;
    CSliderControlProps dlg;
    CDSPProject project;
};

TEST_F(SliderControlPropsTest, ANewSliderShowsItsDefaultsCutBelowTheGrid)
{
    open(rack::newSliderRecord(7, false, 0), false, 7);
    EXPECT_EQ(gridNames(dlg.m_Grid),
              (std::vector<CString>{"uControlType", "uControlID", "Control Name", "Units", "DataType", "Variable Name",
                                    "Control Low Limit", "Control High Limit", "Initial Value", "MIDI Control",
                                    "MIDI Control Channel", "MIDI Control Type", "MIDI Controller",
                                    "Control Method"}));
    EXPECT_EQ(gridValues(dlg.m_Grid),
              (std::vector<CString>{"Slider", "7", "Control Name", "Units", "float", "m_fMyVariable", "0.000000",
                                    "100.000000", "0.000000", "false", "1", "Continous Controller",
                                    "Undefined Controller 3", "automatic (recommended)"}))
        << "controller 3 by its name";
    EXPECT_EQ(previewPos(), 256) << "the preview at the bottom";
    EXPECT_EQ(itemText(dlg, IDC_SLIDER_PREVIEW_GROUP), "Control Name");
    EXPECT_EQ(itemText(dlg, IDC_SLIDER_PREVIEW_VALUE), "0.00");
    EXPECT_EQ(midiStatics(), (std::vector<CString>{"--n/a--", "--n/a--", "--n/a--"}));
    EXPECT_FALSE(enabledItem(IDC_SLIDER_LEARN_MIDI));
    EXPECT_TRUE(isVisible(dlg, IDC_REMOVE_CONTROL));
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SLIDER_KIND_LINEAR), static_cast<UINT>(BST_CHECKED));
    CRect grid;
    dlg.m_Grid.GetWindowRect(&grid);
    dlg.ScreenToClient(&grid);
    EXPECT_EQ(windowHeight(), grid.bottom + 10) << "cut 10 pixels below the grid";
    EXPECT_LT(windowHeight(), fullHeight());
    // The columns share out what the hundredths of the grid's width leave
    // over, so that every property's name shows whole (no "...").
    CRect gridWindow;
    dlg.m_Grid.GetWindowRect(&gridWindow);
    const int u = gridWindow.Width() / 100;
    const int h = (gridWindow.Width() - 100 * u) / 2 - 1;
    EXPECT_EQ(dlg.m_Grid.GetColumnWidth(0), 35 * u + h);
    {
        CClientDC dc(&dlg.m_Grid);
        CFont* old = dc.SelectObject(gridFontOf(&dlg.m_Grid));
        for (const CString& name : gridNames(dlg.m_Grid))
            EXPECT_LT(dc.GetTextExtent(name).cx, dlg.m_Grid.GetColumnWidth(0) - 4) << name.GetString();
        dc.SelectObject(old);
    }
    savePicture(dlg, "slider_control_props_new");

    // For the alpha wheel there is no "Remove Ctrl".
    open(rack::newSliderRecord(100, true, 2), false, 100, true);
    EXPECT_FALSE(isVisible(dlg, IDC_REMOVE_CONTROL));
}

TEST_F(SliderControlPropsTest, ControllerNumberPastTheNameListShowsAsItsNumber)
{
    CUICtrl c = sliderControl(3, "Far", "m_fFar");
    c.uMIDIControlName = 200;
    open(c, true, 3);
    EXPECT_EQ(dlg.m_Grid.getCellText(Row::kControllerRow, 1), "200");
    // Reading the grid back keeps the number.
    type(Row::kNameRow, "Far2");
    EXPECT_EQ(dlg.m_UICtrl.uMIDIControlName, 200u);
}

TEST_F(SliderControlPropsTest, EnumGrowsTheDialogAndFloatShrinksItAgain)
{
    open(rack::newSliderRecord(4, false, 0), false, 4);
    activateGridWindow(dlg.m_Grid);
    const int cut = windowHeight();
    EXPECT_FALSE(enabledItem(IDC_ENUM_LIST_EDIT));
    EXPECT_TRUE(dlg.m_Grid.isRowEditable(Row::kInitialValueRow));

    choose(Row::kDataTypeRow, "enum");
    EXPECT_EQ(windowHeight(), fullHeight());
    EXPECT_TRUE(enabledItem(IDC_ENUM_LIST_EDIT));
    EXPECT_TRUE(enabledItem(IDC_ENUM_LIST_BOX));
    for (int row : {Row::kLowLimitRow, Row::kHighLimitRow, Row::kInitialValueRow})
        EXPECT_FALSE(dlg.m_Grid.isRowEditable(row)) << "row " << row;
    for (int row : {Row::kNameRow, Row::kVariableRow, Row::kMIDIControlRow, Row::kMethodRow})
        EXPECT_TRUE(dlg.m_Grid.isRowEditable(row)) << "row " << row;
    // The list "SEL1,SEL2,SEL3" gives the limits 0 and 2 and the value 0.
    EXPECT_EQ(dlg.m_UICtrl.uUserDataType, static_cast<UINT>(UINTData));
    EXPECT_EQ(dlg.m_UICtrl.fUserDisplayDataLoLimit, 0.0f);
    EXPECT_EQ(dlg.m_UICtrl.fUserDisplayDataHiLimit, 2.0f);
    EXPECT_EQ(dlg.m_UICtrl.fInitUserUINTValue, 0.0f);
    EXPECT_EQ(dlg.m_Grid.getCellText(Row::kHighLimitRow, 1), "2.000000") << "the read-only rows show the list's limits";
    savePicture(dlg, "slider_control_props_enum");

    choose(Row::kDataTypeRow, "float");
    EXPECT_EQ(windowHeight(), cut);
    EXPECT_FALSE(enabledItem(IDC_ENUM_LIST_EDIT));
    EXPECT_TRUE(dlg.m_Grid.isRowEditable(Row::kInitialValueRow));

    // A one-item list is refused at a cell edit.
    choose(Row::kDataTypeRow, "enum");
    dlg.SetDlgItemText(IDC_ENUM_LIST_EDIT, "ONLY");
    ScopedPromptResponder prompts;
    type(Row::kNameRow, "Choice");
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(recordText(dlg.m_UICtrl.cEnumeratedList), "SEL1,SEL2,SEL3") << "the refused list is not taken";
}

TEST_F(SliderControlPropsTest, PreviewFollowsTheValueAndTheTrackbarWritesIt)
{
    CUICtrl c = sliderControl(5, "Pan", "m_fPan");
    c.fUserDisplayDataLoLimit = -10.0f;
    c.fUserDisplayDataHiLimit = 10.0f;
    open(c, true, 5);
    EXPECT_EQ(previewPos(), 128) << "0 between -10 and 10 in the middle";

    // The trackbar to its top (the high limit), the way the keyboard does.
    auto* slider = qobject_cast<QSlider*>(dlg.GetDlgItem(IDC_SLIDER_PREVIEW)->widget());
    ASSERT_NE(slider, nullptr);
    slider->setFocus();
    QTest::keyClick(slider, previewPos() == 0 ? Qt::Key_End : Qt::Key_Home);
    pumpEvents();
    if (previewPos() != 0) {
        QTest::keyClick(slider, Qt::Key_End);
        pumpEvents();
    }
    ASSERT_EQ(previewPos(), 0);
    EXPECT_EQ(dlg.m_UICtrl.fInitUserFloatValue, 10.0f);
    EXPECT_EQ(dlg.m_Grid.getCellText(Row::kInitialValueRow, 1), "10.00");

    // An integer slider shows a whole number; typed limits move the preview.
    activateGridWindow(dlg.m_Grid);
    choose(Row::kDataTypeRow, "integer");
    type(Row::kInitialValueRow, "7.9");
    EXPECT_EQ(itemText(dlg, IDC_SLIDER_PREVIEW_VALUE), "7");
    EXPECT_EQ(dlg.m_Grid.getCellText(Row::kInitialValueRow, 1), "7");
    type(Row::kLowLimitRow, "0");
    // The cell now reads 7: the next read-back takes the whole number.
    EXPECT_EQ(previewPos(), static_cast<int>((1.0f - 7.0f / 10.0f) * 256.0f));
    // Equal limits: the bottom, no division.
    type(Row::kHighLimitRow, "0");
    EXPECT_EQ(previewPos(), 256);
}

TEST_F(SliderControlPropsTest, OkChecksInOrderAndKeepsTheDialogOpen)
{
    open(rack::newSliderRecord(6, false, 0), false, 6);
    activateGridWindow(dlg.m_Grid);
    // Every fault at once: each OK names the first one left.
    dlg.CheckRadioButton(IDC_SLIDER_KIND_LOG, IDC_SLIDER_KIND_LINEAR, IDC_SLIDER_KIND_VOLT_OCTAVE);
    type(Row::kHighLimitRow, "0");
    type(Row::kNameRow, "Gain");
    type(Row::kVariableRow, "2fast");
    choose(Row::kDataTypeRow, "integer");
    type(Row::kInitialValueRow, "150");

    struct Step {
        const char* message;
        int focusRow;
        std::function<void()> fix;
    } steps[] = {
        {"Low limit must be greater than zero for a 1volt/octave control!", Row::kLowLimitRow,
         [&] { type(Row::kLowLimitRow, "20"); }},
        {"Low limit must be less than the high limit.", Row::kLowLimitRow,
         [&] { type(Row::kHighLimitRow, "100"); }},
        {"This Control Name already exists. All Control Names must be unique.", Row::kNameRow,
         [&] { type(Row::kNameRow, "none"); }},
        {"This Control Name already exists. All Control Names must be unique.", Row::kNameRow,
         [&] { type(Row::kNameRow, "Mode"); }},  // a combo's name is free for a slider
        {"Variable name can only contain letters, numbers and the underscore symbol, no spaces are allowed.",
         Row::kVariableRow, [&] { type(Row::kVariableRow, "m_fGain"); }},
        {"Variable name is already in use.", Row::kVariableRow, [&] { type(Row::kVariableRow, "m_nSpeed"); }},
    };
    for (const Step& s : steps) {
        ScopedPromptResponder prompts;
        click(dlg, IDOK);
        ASSERT_EQ(prompts.prompts().size(), 1u) << s.message;
        EXPECT_EQ(prompts.prompts()[0].text, s.message);
        EXPECT_EQ(dlg.m_Grid.getFocusRow(), s.focusRow) << s.message;
        EXPECT_TRUE(owner.messages.empty());
        EXPECT_TRUE(dlg.IsWindowVisible()) << "the dialog stays open";
        s.fix();
    }
    ScopedPromptResponder prompts;
    click(dlg, IDOK);
    EXPECT_TRUE(prompts.prompts().empty());
    ASSERT_EQ(owner.messages.size(), 1u);
    EXPECT_EQ(owner.messages[0].message, CSliderControlProps::kMsgSetupDone);
    EXPECT_EQ(owner.messages[0].wParam, 0u);
    EXPECT_EQ(owner.messages[0].lParam, 0);
    EXPECT_EQ(dlg.m_UICtrl.fInitUserIntValue, 100.0f) << "150 held to the high limit";
    EXPECT_TRUE(dlg.m_UICtrl.bExpSlider);
    EXPECT_STREQ(dlg.m_UICtrl.cVariableName, "m_nSpeed");
}

TEST_F(SliderControlPropsTest, ANameTypedFastIntoTheSelectedCellKeepsItsKeysInOrder)
{
    open(rack::newSliderRecord(6, false, 0), false, 6);
    activateGridWindow(dlg.m_Grid);
    const struct {
        const char* name;
        int sliceMs;  // -1: no event processing between the keys
    } typings[] = {{"Pan", -1}, {"Mix", -1}, {"Pan", 1}, {"Kept", 3}};
    for (const auto& t : typings) {
        clickGridCell(dlg.m_Grid, Row::kNameRow, 1);
        ASSERT_EQ(dlg.m_Grid.getInPlaceEdit(), nullptr) << "the cell is selected, not edited";
        typeWhereFocused(t.name, t.sliceMs);
        pumpEvents();
        keyInFocus(Qt::Key_Return);
        ASSERT_TRUE(pumpUntil([&] { return dlg.m_Grid.getInPlaceEdit() == nullptr; })) << t.name;
        closeOpenList();
        const CString name = t.name;
        EXPECT_EQ(dlg.m_Grid.getCellText(Row::kNameRow, 1), name) << "slice " << t.sliceMs;
        EXPECT_EQ(itemText(dlg, IDC_SLIDER_PREVIEW_GROUP), name) << "slice " << t.sliceMs;
    }
}

TEST_F(SliderControlPropsTest, CopyingAnotherSliderTakesItsSettingsAndOkRefusesItsName)
{
    open(rack::newSliderRecord(8, false, 0), false, 8);
    auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_SLIDER_COPY_EXISTING));
    ASSERT_NE(combo, nullptr);
    std::vector<CString> choices;
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString s;
        combo->GetLBText(i, s);
        choices.push_back(s);
    }
    EXPECT_EQ(choices, (std::vector<CString>{"none", "Gain", "Cutoff"})) << "sliders only";
    combo->SetCurSel(2);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SLIDER_COPY_EXISTING, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    pumpEvents();
    const CUICtrl& c = dlg.m_UICtrl;
    EXPECT_STREQ(c.cControlName, "Cutoff");
    EXPECT_EQ(getUnitsPart(c.cControlUnits), "Hz");
    EXPECT_EQ(c.fUserDisplayDataHiLimit, 20000.0f);
    EXPECT_EQ(c.fInitUserFloatValue, 1000.0f);
    EXPECT_TRUE(c.bMIDIControl);
    EXPECT_EQ(c.uMIDIControlName, 74u);
    EXPECT_EQ(c.uControlId, 8u) << "the id stays";
    EXPECT_EQ(c.uControlTheme[5], 0u) << "the template-GUI settings stay";
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SLIDER_KIND_LOG), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(midiStatics(), (std::vector<CString>{"5", "176", "74"}));
    ScopedPromptResponder prompts;
    click(dlg, IDOK);
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "This Control Name already exists. All Control Names must be unique.");
}

TEST_F(SliderControlPropsTest, LearnMIDITakesTheLastMessageAndEveryWayOutEndsIt)
{
    CUICtrl c = sliderControl(9, "Learn", "m_fLearn");
    open(c, true, 9);
    activateGridWindow(dlg.m_Grid);
    // MIDI off: learning is off and a message only shows "--n/a--".
    dlg.setLearnedMIDI(2, 224, 0);
    EXPECT_EQ(dlg.m_UICtrl.uMIDIControlCommand, 176u);
    EXPECT_EQ(midiStatics(), (std::vector<CString>{"--n/a--", "--n/a--", "--n/a--"}));

    choose(Row::kMIDIControlRow, "true");
    EXPECT_TRUE(enabledItem(IDC_SLIDER_LEARN_MIDI));
    dlg.setLearnedMIDI(5, 176, 7);  // not learning yet: nothing
    EXPECT_EQ(dlg.m_UICtrl.uMIDIControlChannel, 0u);
    click(dlg, IDC_SLIDER_LEARN_MIDI);
    EXPECT_EQ(itemText(dlg, IDC_SLIDER_LEARN_MIDI), "Done Learning");
    dlg.setLearnedMIDI(5, 176, 7);
    dlg.setLearnedMIDI(2, 224, 0);  // the last message wins
    EXPECT_EQ(midiStatics(), (std::vector<CString>{"3", "224", "--n/a--"}));
    click(dlg, IDC_SLIDER_LEARN_MIDI);
    EXPECT_EQ(itemText(dlg, IDC_SLIDER_LEARN_MIDI), "Learn MIDI");
    EXPECT_EQ(dlg.m_Grid.getCellText(Row::kChannelRow, 1), "3");
    EXPECT_EQ(dlg.m_Grid.getCellText(Row::kMIDITypeRow, 1), "");

    // Cancel, Remove and OK each end learning.
    struct Way {
        const char* what;
        int button;
        UINT message;
    } ways[] = {{"Cancel", IDCANCEL, CSliderControlProps::kMsgSetupCancel},
                {"Remove Ctrl", IDC_REMOVE_CONTROL, CSliderControlProps::kMsgSetupDone},
                {"OK", IDOK, CSliderControlProps::kMsgSetupDone}};
    for (const Way& w : ways) {
        open(dlg.m_UICtrl, true, 9);
        owner.messages.clear();
        click(dlg, IDC_SLIDER_LEARN_MIDI);
        ASSERT_TRUE(dlg.m_bLearningMIDI) << w.what;
        click(dlg, w.button);
        EXPECT_FALSE(dlg.m_bLearningMIDI) << w.what;
        EXPECT_EQ(itemText(dlg, IDC_SLIDER_LEARN_MIDI), "Learn MIDI") << w.what;
        ASSERT_EQ(owner.messages.size(), 1u) << w.what;
        EXPECT_EQ(owner.messages[0].message, w.message) << w.what;
        dlg.setLearnedMIDI(9, 176, 9);
        EXPECT_NE(dlg.m_UICtrl.uMIDIControlChannel, 9u) << w.what << ": no more learning";
    }
    EXPECT_EQ(dlg.m_UICtrl.uMIDIControlCommand, 224u) << "OK keeps the learnt status";
    EXPECT_TRUE(dlg.m_bRemoveControl == false);
}

TEST_F(SliderControlPropsTest, AnEnumListSharedWithAnotherIsAskedAboutAndReported)
{
    CUICtrl c = sliderControl(11, "Shape", "m_uShape");
    c.uUserDataType = UINTData;
    setRecordText(c.m_cEnumeratedListText, "LOW,HIGH");
    c.cEnumeratedList = c.m_cEnumeratedListText;
    open(c, true, 11, true);
    EXPECT_EQ(windowHeight(), fullHeight());
    dlg.SetDlgItemText(IDC_ENUM_LIST_EDIT, "LOW,HIGH,TOP");
    ScopedPromptResponder prompts({IDYES});
    click(dlg, IDOK);
    ASSERT_EQ(prompts.prompts().size(), 1u);
    ASSERT_EQ(owner.messages.size(), 1u);
    EXPECT_EQ(owner.messages[0].wParam, 1u) << "the alpha-wheel flag";
    EXPECT_EQ(owner.messages[0].lParam, 1) << "the shared list changed";
    EXPECT_EQ(dlg.m_sAlteredSharedList, "LOW,HIGH");
    EXPECT_STREQ(dlg.m_UICtrl.cEnumeratedList, "LOW,HIGH,TOP");
    EXPECT_EQ(dlg.m_UICtrl.fUserDisplayDataHiLimit, 2.0f);
}

}  // namespace
}  // namespace velkari::test
