// The settings panel of the "GUI Rezizido" tab as a user meets it: entering
// loads it from the description; a large grid size asks first and a small
// one is raised to 1; Auto measures the views and locks the size fields; a
// typed size is cut to the largest; the edited template steps to the
// off-screen views and back; Clear All asks; the colour lists list every
// colour once, and "- Add New Color -" adds one or, cancelled, keeps the
// colour there was.
#include "gui_designer_fixture.h"

#include "descgui/designer/vstgui_designer_view.h"
#include "descgui/runtime/vkri_editor.h"
#include "descgui/runtime/vkri_frame.h"
#include "vstgui/vstgui.h"
#include "platform/kits/color_picker_cb.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_messages.h"
#include "resources/dialogs/new_color_dialog.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

// A description with two labels on the main view (their extent: 360 x 180),
// a colour that shares a built-in colour's name and one of its own listed
// twice, and settings of every kind.
std::string panelDescription()
{
    return "<?xml version=\"1.0\"?>\n"
           "<vstgui-ui-description version=\"1\">\n"
           "<fonts/>\n"
           "<colors>"
           "<color name=\"~ RedCColor\" rgba=\"#ff0000ff\"/>"
           "<color name=\"Moss\" rgba=\"#406020ff\"/>"
           "<color name=\"Moss\" rgba=\"#000000ff\"/>"
           "</colors>\n"
           "<custom><attributes VKRIGridSize=\"8\" VKRIShowGrid=\"true\" VKRIGridColor=\"Red\" KnobAction=\"1\" "
           "VKRIAutosize=\"false\" VKRIAutosizeKnobs=\"false\" default-blurb-color=\"Moss\"/></custom>\n"
           "<bitmaps/>\n"
           "<control-tags/>\n"
           "<template background-color=\"Moss\" bitmap=\"\" class=\"CViewContainer\" maxSize=\"500, 300\" "
           "minSize=\"500, 300\" name=\"Editor\" origin=\"0, 0\" size=\"500, 300\">"
           "<view class=\"CTextLabel\" origin=\"30, 40\" size=\"100, 20\" title=\"one\"/>"
           "<view class=\"CTextLabel\" origin=\"300, 150\" size=\"60, 30\" title=\"two\"/>"
           "</template>\n"
           "</vstgui-ui-description>\n";
}

class GUIDesignerSettingsTest : public GUIDesignerFixture {
protected:
    void SetUp() override
    {
        GUIDesignerFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeDescription(panelDescription());
        enterTab();
        ASSERT_NE(editor(), nullptr);
        // The snapshots go where the test can count them.
        snapshots = folder / "test-snapshots";
        std::filesystem::create_directories(snapshots);
        designer()->getEditor().setCacheFolder(snapshots.string());
        prompts->clear();
    }
    void TearDown() override
    {
        if (frame && frame->getTabCtrl().GetCurSel() == 1) {
            frame->getTabCtrl().Click(0);
            pumpEvents();
        }
        GUIDesignerFixture::TearDown();
    }

    CUidescDocument& doc() const { return editor()->getDocument(); }
    std::string fileText() const { return codegen_test::readBytes(descriptionFile); }
    int snapshotCount() const
    {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(snapshots))
            n += entry.is_regular_file();
        return n;
    }
    CString itemText(int id) const
    {
        CString text;
        designer()->GetDlgItemText(id, text);
        return text;
    }
    bool isEnabled(int id) const { return designer()->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    CComboBox& combo(int id) const
    {
        auto* box = dynamic_cast<CComboBox*>(designer()->GetDlgItem(id));
        EXPECT_NE(box, nullptr) << id;
        return *box;
    }
    std::vector<std::string> entries(int id) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < combo(id).GetCount(); ++i) {
            CString text;
            combo(id).GetLBText(i, text);
            texts.push_back(text.str());
        }
        return texts;
    }
    std::string selected(int id) const
    {
        CComboBox& box = combo(id);
        CString text;
        if (box.GetCurSel() >= 0)
            box.GetLBText(box.GetCurSel(), text);
        return text.str();
    }
    // The user leaves a field (its text typed before).
    void typeAndLeave(int id, const char* text)
    {
        designer()->SetDlgItemText(id, text);
        designer()->SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                                reinterpret_cast<LPARAM>(designer()->GetDlgItem(id)->GetSafeHwnd()));
        pumpEvents();
    }
    void choose(int id, const char* entry)
    {
        CComboBox& box = combo(id);
        const int item = box.FindStringExact(-1, entry);
        ASSERT_GE(item, 0) << entry;
        box.SetCurSel(item);
        designer()->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                                reinterpret_cast<LPARAM>(box.GetSafeHwnd()));
        pumpEvents();
    }
    void click(int id)
    {
        designer()->GetDlgItem(id)->SendMessage(BM_CLICK);
        pumpEvents();
    }
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }
    std::string editorSize() const { return doc().getTemplateAttribute("Editor", "size"); }

    std::filesystem::path snapshots;
};

TEST_F(GUIDesignerSettingsTest, EnteringLoadsThePanelFromTheDescriptionListingEveryColourOnce)
{
    EXPECT_EQ(itemText(IDC_VGD_GRID_SIZE), "8");
    EXPECT_EQ(itemText(IDC_VGD_GUI_WIDTH), "500");
    EXPECT_EQ(itemText(IDC_VGD_GUI_HEIGHT), "300");
    EXPECT_EQ(designer()->IsDlgButtonChecked(IDC_VGD_AUTO), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_TRUE(isEnabled(IDC_VGD_GUI_WIDTH));
    EXPECT_TRUE(isEnabled(IDC_VGD_GUI_HEIGHT));
    EXPECT_EQ(designer()->IsDlgButtonChecked(IDC_VGD_AUTOSIZE_KNOBS), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(designer()->IsDlgButtonChecked(IDC_VGD_SHOW_GRID), static_cast<UINT>(BST_CHECKED));
    EXPECT_TRUE(editor()->getVkriFrame()->getShowGrid());

    EXPECT_EQ(entries(IDC_VGD_KNOB_MODE),
              (std::vector<std::string>{"circular", "rel circular", "linear", "DAW default"}));
    EXPECT_EQ(selected(IDC_VGD_KNOB_MODE), "rel circular");
    EXPECT_EQ(entries(IDC_VGD_GRID_COLOR), (std::vector<std::string>{"black", "white", "grey", "red", "green", "blue",
                                                                      "yellow", "magenta", "cyan"}));
    EXPECT_EQ(selected(IDC_VGD_GRID_COLOR), "red") << "the grid colour, whatever its letter case";
    EXPECT_EQ(entries(IDC_VGD_BACKGROUND_IMAGE), (std::vector<std::string>{"none"}));
    EXPECT_EQ(selected(IDC_VGD_BACKGROUND_IMAGE), "none");
    EXPECT_EQ(itemText(IDC_VGD_LOCK_VCS), "Lock VCs");

    std::vector<std::string> expected;
    for (const CColorPickerCB::NamedColor& c : CColorPickerCB::systemColors())
        expected.emplace_back(c.name);
    expected.emplace_back("Moss");
    for (int id : {IDC_VGD_BACKGROUND_COLOR, IDC_VGD_LABEL_COLOR}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(entries(id), expected) << "no colour listed twice";
        EXPECT_EQ(selected(id), "Moss");
        auto& colors = dynamic_cast<CColorPickerCB&>(combo(id));
        EXPECT_EQ(colors.GetColorAt(10), RGB(0x40, 0x60, 0x20)) << "the first colour of a name";
    }
}

TEST_F(GUIDesignerSettingsTest, ALargeGridSizeAsksFirstAndASmallOneIsRaisedToOne)
{
    struct Case {
        const char* typed;
        int answer;  // to the question, when one is asked
        bool asked;
        const char* shown;
        int gridSize;
    };
    const Case cases[] = {
        {"51", IDNO, true, "8", 8},    // No restores the size there was
        {"51", IDYES, true, "51", 51}, // Yes keeps it
        {"50", IDNO, false, "50", 50}, // the largest without a question
        {"0", IDNO, false, "1", 1},
        {"-3", IDNO, false, "1", 1},
        {"grid", IDNO, false, "1", 1},
        {" 12 ", IDNO, false, " 12 ", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        editor()->setGridSize(8);
        prompts->clear();
        const int before = snapshotCount();
        if (c.asked)
            prompts->queueAnswer(c.answer);
        typeAndLeave(IDC_VGD_GRID_SIZE, c.typed);
        if (c.asked) {
            ASSERT_EQ(promptTexts().size(), 1u);
            EXPECT_EQ(promptTexts()[0], std::string("The gridsize you entered: ") + c.typed +
                                            " appears to be very large - are you sure you want the gridsize this "
                                            "large?");
            EXPECT_EQ(prompts->prompts()[0].buttons(), static_cast<UINT>(MB_YESNO));
        } else {
            EXPECT_TRUE(promptTexts().empty());
        }
        EXPECT_EQ(itemText(IDC_VGD_GRID_SIZE), c.shown);
        EXPECT_EQ(editor()->getGridSize(), c.gridSize);
        EXPECT_EQ(editor()->getVkriFrame()->getGridSize(), c.gridSize);
        const bool changed = !(c.asked && c.answer == IDNO);
        EXPECT_EQ(snapshotCount() - before, changed ? 1 : 0) << "a snapshot before each change";
    }
}

TEST_F(GUIDesignerSettingsTest, AutoMeasuresTheViewsAndLocksTheSizeFieldsATypedSizeIsCutToTheLargest)
{
    const CRect largest = designer()->getMaxGuiRect();
    ASSERT_GT(largest.Width(), 400);
    ASSERT_GT(largest.Height(), 200);

    click(IDC_VGD_AUTO);
    EXPECT_EQ(designer()->IsDlgButtonChecked(IDC_VGD_AUTO), static_cast<UINT>(BST_CHECKED));
    EXPECT_FALSE(isEnabled(IDC_VGD_GUI_WIDTH));
    EXPECT_FALSE(isEnabled(IDC_VGD_GUI_HEIGHT));
    EXPECT_EQ(itemText(IDC_VGD_GUI_WIDTH), "380") << "the views' extent and 20 pixels";
    EXPECT_EQ(itemText(IDC_VGD_GUI_HEIGHT), "200");
    EXPECT_EQ(editorSize(), "380, 200");
    EXPECT_TRUE(editor()->getAutosize());
    EXPECT_NE(fileText().find("size=\"380, 200\""), std::string::npos) << "saved at once";
    EXPECT_EQ(snapshotCount(), 1);

    // With Auto on, leaving a size field only seats the window again.
    typeAndLeave(IDC_VGD_GUI_WIDTH, "250");
    EXPECT_EQ(editorSize(), "380, 200");
    EXPECT_EQ(snapshotCount(), 1);

    click(IDC_VGD_AUTO);
    EXPECT_TRUE(isEnabled(IDC_VGD_GUI_WIDTH));
    EXPECT_TRUE(isEnabled(IDC_VGD_GUI_HEIGHT));
    EXPECT_FALSE(editor()->getAutosize());
    EXPECT_EQ(editorSize(), "380, 200") << "the measured size stays";

    struct Typed {
        const char* width;
        const char* height;
        std::string shownWidth, shownHeight;
    };
    const Typed typed[] = {
        {"420", "260", "420", "260"},
        {"99999", "99999", std::to_string(largest.Width()), std::to_string(largest.Height())},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.width);
        designer()->SetDlgItemText(IDC_VGD_GUI_HEIGHT, t.height);
        typeAndLeave(IDC_VGD_GUI_WIDTH, t.width);
        EXPECT_EQ(itemText(IDC_VGD_GUI_WIDTH), t.shownWidth.c_str());
        EXPECT_EQ(itemText(IDC_VGD_GUI_HEIGHT), t.shownHeight.c_str());
        EXPECT_EQ(editorSize(), t.shownWidth + ", " + t.shownHeight);
        CRect seat;
        designer()->getGUIWnd()->GetWindowRect(&seat);
        EXPECT_EQ(seat.Width(), std::stoi(t.shownWidth)) << "the window takes the typed size";
        EXPECT_EQ(seat.Height(), std::stoi(t.shownHeight));
    }
}

TEST_F(GUIDesignerSettingsTest, TheSpinStepsToTheOffScreenViewsAfterSavingTheMainViewsSizeAndBack)
{
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(designer()->GetDlgItem(IDC_VGD_TEMPLATE_SPIN));
    ASSERT_NE(spin, nullptr);
    typeAndLeave(IDC_VGD_GUI_WIDTH, "440");
    codegen_test::writeBytes(descriptionFile, panelDescription());  // the file as it was before

    struct Step {
        bool up;
        const char* templateName;
        const char* label;
        int upper;  // the spin's upper limit afterwards
    };
    const Step steps[] = {
        {true, "Off Screen View 1", "Off Screen View 1", 3},
        {true, "Off Screen View 2", "Off Screen View 2", 4},
        {false, "Off Screen View 1", "Off Screen View 1", 4},
        {false, "Editor", "Main View", 4},
        {false, "Editor", "Main View", 4},  // no template below the main view
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.templateName);
        spin->stepBy(s.up);
        pumpEvents();
        ASSERT_NE(editor(), nullptr);
        EXPECT_TRUE(editor()->isOpen());
        EXPECT_EQ(editor()->getTemplateName(), s.templateName);
        EXPECT_EQ(designer()->getTemplateName(), s.templateName);
        CString label;
        designer()->GetDlgItem(IDC_VGD_TEMPLATE_LABEL)->GetWindowText(label);
        EXPECT_EQ(label, s.label);
        int lower = 0, upper = 0;
        spin->GetRange(lower, upper);
        EXPECT_EQ(lower, 1);
        EXPECT_EQ(upper, s.upper);
    }
    // The switch away from the main view saved its size first.
    EXPECT_NE(fileText().find("size=\"440, 300\""), std::string::npos);
    EXPECT_EQ(editor()->viewList(CVkriVSTEditor::kTextLabels).count(), 2) << "the main view's labels again";
}

TEST_F(GUIDesignerSettingsTest, EachListAndBoxWritesItsSettingSomeAfterASnapshot)
{
    CVkriFrame* guiFrame = editor()->getVkriFrame();
    ASSERT_NE(guiFrame, nullptr);
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> holds;
        int snapshots;  // taken before the change
    };
    const Case cases[] = {
        {"knob mode", [&] { choose(IDC_VGD_KNOB_MODE, "linear"); },
         [&] { return editor()->getKnobAction() == 2 && editor()->getKnobMode() == VSTGUI::kLinearMode; }, 1},
        {"grid colour", [&] { choose(IDC_VGD_GRID_COLOR, "cyan"); },
         [&] { return editor()->getGridColor() == "cyan" && guiFrame->getGridColor() == "cyan"; }, 0},
        {"show grid", [&] { click(IDC_VGD_SHOW_GRID); },
         [&] { return !editor()->getShowGrid() && !guiFrame->getShowGrid(); }, 0},
        {"ESC coordinates", [&] { click(IDC_VGD_SHOW_ESC_COORDS); },
         [&] { return !guiFrame->getShowEscCoordinates(); }, 0},
        {"lock button", [&] { click(IDC_VGD_LOCK_VCS); },
         [&] { return itemText(IDC_VGD_LOCK_VCS) == "Unlock VCs" && guiFrame->getLockViewContainerDrop(); }, 1},
        {"unlock button", [&] { click(IDC_VGD_LOCK_VCS); },
         [&] { return itemText(IDC_VGD_LOCK_VCS) == "Lock VCs" && !guiFrame->getLockViewContainerDrop(); }, 1},
        {"lock box", [&] { click(IDC_VGD_LOCK_VCS_CHECK); },
         [&] { return guiFrame->getLockViewContainerDrop(); }, 0},
        {"background picture", [&] { choose(IDC_VGD_BACKGROUND_IMAGE, "none"); },
         [&] { return std::string(doc().getTemplateAttribute("Editor", "bitmap")).empty(); }, 1},
        {"autosize knobs", [&] { click(IDC_VGD_AUTOSIZE_KNOBS); },
         // The knobs' sizes may change: the views are measured again.
         [&] { return editor()->getAutosizeKnobs() && editorSize() == "380, 200"; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A size field that loses the focus applies its size: none has it here.
        designer()->GetDlgItem(IDC_VGD_UPDATE)->SetFocus();
        pumpEvents();
        const int before = snapshotCount();
        c.act();
        EXPECT_TRUE(c.holds());
        EXPECT_EQ(snapshotCount() - before, c.snapshots);
    }
}

TEST_F(GUIDesignerSettingsTest, ClearAllAnsweredNoChangesNothingAndYesRemovesEveryView)
{
    const std::string before = fileText();
    prompts->queueAnswer(IDNO);
    click(IDC_VGD_CLEAR_ALL);
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"Are you sure?"}));
    EXPECT_EQ(prompts->prompts()[0].buttons(), static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(editor()->viewList(CVkriVSTEditor::kTextLabels).count(), 2);
    EXPECT_EQ(doc().countChildViews(doc().findTemplate("Editor")), 2);
    EXPECT_EQ(snapshotCount(), 0) << "no snapshot";
    EXPECT_EQ(fileText(), before);

    prompts->queueAnswer(IDYES);
    click(IDC_VGD_CLEAR_ALL);
    EXPECT_EQ(editor()->viewList(CVkriVSTEditor::kTextLabels).count(), 0);
    EXPECT_EQ(doc().countChildViews(doc().findTemplate("Editor")), 0);
    EXPECT_EQ(snapshotCount(), 1);
}

TEST_F(GUIDesignerSettingsTest, ANewColourIsAddedOnceAndACancelledOneKeepsTheColourThereWas)
{
    ScopedUiResponder ui;
    auto& colors = dynamic_cast<CColorPickerCB&>(combo(IDC_VGD_BACKGROUND_COLOR));
    struct Case {
        const char* what;
        COLORREF picked;       // white: the picker left where it started
        const char* named;     // the name typed into the new-colour dialog
        std::string selected;  // the entry selected afterwards
        std::string frameColor;
        int entries;
    };
    const Case cases[] = {
        {"left at white", RGB(255, 255, 255), "", "Moss", "Moss", 11},
        {"a new colour", RGB(0, 128, 128), "Teal", "Teal", "Teal", 12},
        {"a name listed already", RGB(1, 2, 3), "Moss", "Moss", "Moss", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.answerColor(c.picked);
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.SetDlgItemText(IDC_NEW_COLOR_NAME, c.named);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        choose(IDC_VGD_BACKGROUND_COLOR, CColorPickerCB::kAddNewColor);
        EXPECT_EQ(selected(IDC_VGD_BACKGROUND_COLOR), c.selected);
        EXPECT_EQ(colors.GetCount(), c.entries);
        EXPECT_EQ(doc().getTemplateAttribute("Editor", "background-color"), c.frameColor);
    }
    EXPECT_STREQ(doc().getColorAttribute("Teal", "rgba"), "#008080ff");
    EXPECT_EQ(editor()->getVkriFrame()->getBackgroundColor(), VSTGUI::CColor(0x40, 0x60, 0x20, 0xFF));

    // A fixed colour for the labels' default.
    choose(IDC_VGD_LABEL_COLOR, "~ CyanCColor");
    EXPECT_EQ(editor()->getDefaultLabelColor(), "~ CyanCColor");
    for (VSTGUI::CView* label : editor()->viewList(CVkriVSTEditor::kTextLabels).views())
        EXPECT_EQ(static_cast<VSTGUI::CTextLabel*>(label)->getFontColor(), VSTGUI::CColor(0, 255, 255, 255));
}

}  // namespace
}  // namespace velkari::test
