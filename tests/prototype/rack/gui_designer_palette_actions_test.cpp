// The palette's row actions as a user meets them on the "GUI Rezizido" tab:
// a double click on a row, the buttons below the grid and the User Tmplts
// menu rename and delete user templates, edit a bitmap's control type and
// tiling in the PNG dialog, and add, edit and delete fonts; each change
// reaches the description and the tab is built again.
#include "gui_designer_fixture.h"

#include "controls/grid_ctrl.h"
#include "descgui/designer/add_font_dialog.h"
#include "descgui/designer/vstgui_designer_view.h"
#include "descgui/runtime/vkri_editor.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/win_messages.h"
#include "resources/dialogs/add_font_dialog.h"
#include "resources/dialogs/generic_name_change_dialog.h"
#include "resources/dialogs/vst_png_viewer_dialog.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"
#include "resources/menus/user_template_menu.h"

#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

// The default description with two fonts, two user templates and a bitmap
// without a type besides the default bitmaps (among them "background" and
// "groupframe", tiled, and "knob", not tiled).
std::string paletteDescription()
{
    std::string text = defaultDescriptionWith("");
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("<fonts/>",
            "<fonts>"
            "<font bold=\"false\" font-name=\"Arial\" italic=\"false\" name=\"Body\" size=\"12\"/>"
            "<font bold=\"true\" font-name=\"Arial\" italic=\"TRUE\" name=\"Title\" size=\"18\"/>"
            "<font name=\"Mono\" size=\"9\"/>"
            "</fonts>");
    replace("</custom>",
            "<template class=\"CViewContainer\" name=\"Fader\" vkritemplate-type=\"VkriUserTemplate\" "
            "origin=\"0, 0\" size=\"60, 100\"/>"
            "<template class=\"CViewContainer\" name=\"Meter Pair\" vkritemplate-type=\"VkriUserTemplate\" "
            "origin=\"0, 0\" size=\"80, 100\"/>"
            "</custom>");
    replace("</bitmaps>", "<bitmap name=\"plainpic\" path=\"plainpic.png\"/></bitmaps>");
    return text;
}

// How the user reaches an action.
enum class Trigger { DoubleClick, EditButton, DeleteButton, MenuRename, MenuDelete, NewButton };

class PaletteActionsTest : public GUIDesignerFixture {
protected:
    void SetUp() override
    {
        GUIDesignerFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeDescription(paletteDescription());
        enterTab();
        ASSERT_NE(editor(), nullptr);
        prompts->clear();
    }
    void TearDown() override
    {
        leaveTab();
        GUIDesignerFixture::TearDown();
    }

    CGridCtrl& grid() { return designer()->getPaletteGrid(); }
    CUidescDocument& doc() { return editor()->getDocument(); }
    QTreeWidget* gridView() { return static_cast<QTreeWidget*>(grid().widget()); }

    // A click on the palette's tab, as the user chooses it.
    void chooseTab(int tab)
    {
        CWnd* tabs = designer()->GetDlgItem(IDC_VGD_PALETTE_TABS);
        ASSERT_NE(tabs, nullptr);
        auto* bar = tabs->widget()->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        pumpEvents();
        ASSERT_EQ(designer()->getPaletteTab(), tab);
    }
    std::vector<std::string> column(int col)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < grid().getRowCount(); ++row)
            texts.push_back(grid().getCellText(row, col).str());
        return texts;
    }
    int rowOf(const char* name)
    {
        for (int row = 0; row < grid().getRowCount(); ++row)
            if (grid().getCellText(row, 0) == name)
                return row;
        ADD_FAILURE() << name << " is not listed";
        return -1;
    }
    QPoint cellPoint(int row)
    {
        grid().ensureCellVisible(row, 0);
        const CRect r = grid().getCellRect(row, 0);
        return gridView()->viewport()->mapFrom(gridView(), QPoint(r.CenterPoint().x, r.CenterPoint().y));
    }
    void clickRow(const char* name)
    {
        const int row = rowOf(name);
        ASSERT_GE(row, 0);
        QTest::mouseClick(gridView()->viewport(), Qt::LeftButton, {}, cellPoint(row));
        pumpEvents();
        ASSERT_EQ(grid().getNextSelectedItem(-1), row);
    }
    void doubleClickRow(const char* name)
    {
        clickRow(name);
        QTest::mouseDClick(gridView()->viewport(), Qt::LeftButton, {}, cellPoint(rowOf(name)));
        pumpEvents();
        EXPECT_FALSE(designer()->isPaletteDragStarted()) << "a double click drags nothing";
    }
    void rightClickRow(const char* name)
    {
        const int row = rowOf(name);
        ASSERT_GE(row, 0);
        QTest::mouseClick(gridView()->viewport(), Qt::RightButton, {}, cellPoint(row));
        pumpEvents();
    }
    void pressButton(int id)
    {
        auto* button = dynamic_cast<CButton*>(designer()->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        button->Click();
        pumpEvents();
    }
    bool buttonShown(int id)
    {
        CWnd* button = designer()->GetDlgItem(id);
        return button && button->IsWindowVisible();
    }
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }
    // The row clicked (none: no row selected), then the action reached as
    // the user reaches it.
    void reach(Trigger trigger, const char* row)
    {
        if (row) {
            clickRow(row);
        } else {
            grid().clearSelection();
        }
        switch (trigger) {
        case Trigger::DoubleClick:
            doubleClickRow(row);
            break;
        case Trigger::EditButton:
            pressButton(IDC_VGD_RENAME);
            break;
        case Trigger::DeleteButton:
            pressButton(IDC_VGD_DELETE);
            break;
        case Trigger::NewButton:
            pressButton(IDC_VGD_NEW);
            break;
        case Trigger::MenuRename:
        case Trigger::MenuDelete:
            rightClickRow(row);
            break;
        }
    }
    // The description written anew and the tab entered again on that tab.
    void reenterOnTab(int tab)
    {
        leaveTab();
        writeDescription(paletteDescription());
        enterTab();
        chooseTab(tab);
        prompts->clear();
    }
    std::string bitmapAttribute(const char* name, const char* attribute)
    {
        return doc().getBitmapAttribute(name, attribute);
    }
};

TEST_F(PaletteActionsTest, UserTemplatesAreRenamedAndDeletedFromTheButtonsTheMenuAndADoubleClick)
{
    const struct {
        const char* name;
        Trigger trigger;
        const char* row;  // nullptr: no row selected
        // The rename dialog: names typed in turn, then OK (nullptr: Cancel).
        std::vector<const char*> typed;
        int answer;  // to "Are you sure?"
        std::vector<std::string> rowsAfter;
        std::vector<std::string> prompts;
    } kCases[] = {
        {"Rename", Trigger::EditButton, "Fader", {"Slide"}, 0, {"Slide", "Meter Pair"}, {}},
        {"menu Rename", Trigger::MenuRename, "Meter Pair", {"Meters"}, 0, {"Fader", "Meters"}, {}},
        {"double click", Trigger::DoubleClick, "Fader", {"Slide"}, 0, {"Slide", "Meter Pair"}, {}},
        {"rename cancelled", Trigger::EditButton, "Fader", {nullptr}, 0, {"Fader", "Meter Pair"}, {}},
        {"a taken name is refused and asked again",
         Trigger::EditButton,
         "Fader",
         {"Meter Pair", "", "Slide"},
         0,
         {"Slide", "Meter Pair"},
         {CVSTGUIDesignerView::kTemplateNameTakenText}},
        {"rename without a row", Trigger::EditButton, nullptr, {}, 0, {"Fader", "Meter Pair"},
         {CVSTGUIDesignerView::kSelectRowText}},
        {"Delete, Yes", Trigger::DeleteButton, "Fader", {}, IDYES, {"Meter Pair"},
         {CVSTGUIDesignerView::kAreYouSureText}},
        {"Delete, No", Trigger::DeleteButton, "Fader", {}, IDNO, {"Fader", "Meter Pair"},
         {CVSTGUIDesignerView::kAreYouSureText}},
        {"menu Delete, Yes", Trigger::MenuDelete, "Meter Pair", {}, IDYES, {"Fader"},
         {CVSTGUIDesignerView::kAreYouSureText}},
        {"delete without a row", Trigger::DeleteButton, nullptr, {}, IDYES, {"Fader", "Meter Pair"},
         {CVSTGUIDesignerView::kSelectRowText}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        reenterOnTab(CVSTGUIDesignerView::kPaletteUserTemplates);
        ASSERT_EQ(column(0), (std::vector<std::string>{"Fader", "Meter Pair"}));
        if (c.answer)
            prompts->queueAnswer(c.answer);

        std::size_t typedAt = 0;
        std::vector<std::string> labels;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            auto text = [&d](int id) {
                CString s;
                d.GetDlgItemText(id, s);
                return s.str();
            };
            labels = {text(IDC_NAME_CHANGE_OLD_LABEL), text(IDC_NAME_CHANGE_OLD_NAME), text(IDC_NAME_CHANGE_NEW_LABEL)};
            while (typedAt < c.typed.size()) {
                const char* name = c.typed[typedAt++];
                if (!name) {
                    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
                    return;
                }
                d.SetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, name);
                d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                pumpEvents();
                if (!d.IsWindowVisible())
                    return;
            }
        });
        int menus = 0;
        CMenu::ScopedPopupMenuResponder menu([&](CMenu& m, CWnd* owner, POINT pt) {
            ++menus;
            CString rename, remove;
            m.GetMenuString(0, rename, MF_BYPOSITION);
            m.GetMenuString(1, remove, MF_BYPOSITION);
            EXPECT_EQ(m.GetMenuItemCount(), 2);
            EXPECT_EQ(rename, "Rename");
            EXPECT_EQ(remove, "Delete");
            EXPECT_EQ(owner, static_cast<CWnd*>(designer()));
            CRect onScreen;
            grid().GetWindowRect(&onScreen);
            EXPECT_TRUE(onScreen.PtInRect(CPoint(pt.x, pt.y))) << "at the clicked point";
            return static_cast<UINT>(c.trigger == Trigger::MenuRename ? ID_USER_TEMPLATE_RENAME
                                                                      : ID_USER_TEMPLATE_DELETE);
        });
        reach(c.trigger, c.row);

        EXPECT_EQ(driver.dialogsShown(), c.typed.empty() ? 0 : 1);
        if (!c.typed.empty()) {
            EXPECT_EQ(labels, (std::vector<std::string>{"Old Template:", c.row, "New Template:"}));
        }
        EXPECT_EQ(menus, c.trigger == Trigger::MenuRename || c.trigger == Trigger::MenuDelete ? 1 : 0);
        EXPECT_EQ(column(0), c.rowsAfter) << "the palette shows the templates";
        int count = 0;
        std::unique_ptr<std::string[]> names = designer()->getEditor().getUserTemplateNames(&count);
        EXPECT_EQ(std::vector<std::string>(names.get(), names.get() + count), c.rowsAfter) << "the description";
        EXPECT_EQ(promptTexts(), c.prompts);
    }
}

TEST_F(PaletteActionsTest, APngRowOpensThePngDialogAndWritesWhatChanged)
{
    // What the user does in the dialog.
    struct Edit {
        bool clickTiled = false;
        const char* type = nullptr;  // entry chosen
        const char* left = nullptr;  // typed offsets
        const char* bottom = nullptr;
        bool ok = true;
    };
    const struct {
        const char* name;
        Trigger trigger;
        const char* row;
        Edit edit;
        // What the dialog showed.
        const char* shownType;
        bool shownTiled;
        // The bitmap afterwards.
        const char* offsets;
        const char* type;
        std::vector<std::string> prompts;
    } kCases[] = {
        {"cancelled after ticking and typing: tiling unchanged, type written unchanged",
         Trigger::DoubleClick, "knob", {true, "vuon", "3", nullptr, false}, "knob", false, "", "knob", {}},
        {"a type chosen", Trigger::EditButton, "knob", {false, "other knob"}, "knob", false, "", "otherknob", {}},
        {"made a background", Trigger::DoubleClick, "knob", {false, "background"}, "knob", false, "", "backgnd", {}},
        {"a radio button's image", Trigger::DoubleClick, "plainpic", {false, "radio button"}, "not set", false, "",
         "radiobtn", {}},
        {"a group frame is stored as a background", Trigger::DoubleClick, "groupframe", {}, "background", true,
         "25, 25, 25, 25", "backgnd", {}},
        {"OK without changes writes no tiling and says nothing", Trigger::EditButton, "background", {},
         "background", true, "150, 160, 150, 160", "backgnd", {}},
        // Only the offsets of an image that stays tiled: written, and said.
        {"offsets of a tiled image", Trigger::DoubleClick, "background", {false, nullptr, "10", "0"}, "background",
         true, "10, 160, 150, 0", "backgnd", {CVSTGUIDesignerView::kPngUpdatedText}},
        {"tiling switched on", Trigger::DoubleClick, "knob", {true, nullptr, "4", "5"}, "knob", false,
         "4, 0, 0, 5", "knob", {CVSTGUIDesignerView::kPngUpdatedText}},
        {"tiling switched off", Trigger::EditButton, "groupframe", {true}, "background", true, "", "backgnd",
         {CVSTGUIDesignerView::kPngUpdatedText}},
        {"edit without a row", Trigger::EditButton, nullptr, {}, nullptr, false, "", "",
         {CVSTGUIDesignerView::kSelectRowText}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        reenterOnTab(CVSTGUIDesignerView::kPalettePngs);
        // "New" and "Delete" are hidden on this tab, and "New" does nothing.
        EXPECT_FALSE(buttonShown(IDC_VGD_NEW));
        EXPECT_FALSE(buttonShown(IDC_VGD_DELETE));
        EXPECT_TRUE(buttonShown(IDC_VGD_RENAME));
        CString edit;
        designer()->GetDlgItemText(IDC_VGD_RENAME, edit);
        EXPECT_EQ(edit, "Edit");

        std::string shownName, shownType;
        bool shownTiled = false;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            CString s;
            d.GetDlgItemText(IDC_PNG_NAME, s);
            shownName = s.str();
            auto* types = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_PNG_TYPE));
            ASSERT_NE(types, nullptr);
            if (types->GetCurSel() >= 0) {
                types->GetLBText(types->GetCurSel(), s);
                shownType = s.str();
            }
            shownTiled = d.IsDlgButtonChecked(IDC_PNG_TILED) != 0;
            if (c.edit.clickTiled)
                dynamic_cast<CButton*>(d.GetDlgItem(IDC_PNG_TILED))->Click();
            if (c.edit.type) {
                types->SetCurSel(types->FindStringExact(-1, c.edit.type));
                d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PNG_TYPE, CBN_SELCHANGE));
            }
            if (c.edit.left)
                d.SetDlgItemText(IDC_PNG_LEFT, c.edit.left);
            if (c.edit.bottom)
                d.SetDlgItemText(IDC_PNG_BOTTOM, c.edit.bottom);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(c.edit.ok ? IDOK : IDCANCEL, BN_CLICKED));
        });
        reach(c.trigger, c.row);
        pressButton(IDC_VGD_NEW);

        EXPECT_EQ(promptTexts(), c.prompts);
        EXPECT_EQ(driver.dialogsShown(), c.row ? 1 : 0);
        if (!c.row)
            continue;
        EXPECT_EQ(shownName, std::string(c.row) + ".png");
        EXPECT_EQ(shownType, c.shownType);
        EXPECT_EQ(shownTiled, c.shownTiled);
        EXPECT_EQ(bitmapAttribute(c.row, "nineparttiled-offsets"), c.offsets);
        EXPECT_EQ(bitmapAttribute(c.row, "vkritype"), c.type);
        // The tab is built again and shows the stored type.
        EXPECT_EQ(designer()->getPaletteTab(), CVSTGUIDesignerView::kPalettePngs);
        const int row = rowOf(c.row);
        ASSERT_GE(row, 0);
        EXPECT_EQ(grid().getCellText(row, 2), c.type);
        // The background-image list offers the program's images stored as backgrounds.
        auto* images = dynamic_cast<CComboBox*>(designer()->GetDlgItem(IDC_VGD_BACKGROUND_IMAGE));
        ASSERT_NE(images, nullptr);
        EXPECT_EQ(images->FindStringExact(-1, c.row) >= 0, std::string(c.type) == "backgnd");
    }
}

TEST_F(PaletteActionsTest, FontsAreAddedEditedAndDeletedThroughTheFontDialog)
{
    // What the user does in the font dialog: a new name and size, bold and
    // italic toggled, OK or Cancel.
    struct Edit {
        const char* name = nullptr;
        const char* size = nullptr;
        bool toggleBold = false;
        bool toggleItalic = false;
        bool ok = true;
    };
    struct FontState {
        std::string name, face, size, bold, italic;
        bool operator==(const FontState&) const = default;
    };
    const struct {
        const char* name;
        Trigger trigger;
        const char* row;
        Edit edit;
        int answer;
        // What the dialog opened with (name, size, bold, italic).
        FontState shown;
        std::vector<std::string> rowsAfter;
        FontState edited;  // the font written (name empty: none looked at)
        std::vector<std::string> prompts;
    } kCases[] = {
        {"renamed: every attribute written before the name changes",
         Trigger::EditButton,
         "Title",
         {"Heading", "24", true, false, true},
         0,
         {"Title", "Arial", "18", "true", "true"},
         {"Body", "Heading", "Mono"},
         {"Heading", "Arial", "24", "false", "true"},
         {}},
        {"edited by a double click", Trigger::DoubleClick, "Body", {nullptr, "10", false, true, true}, 0,
         {"Body", "Arial", "12", "false", "false"}, {"Body", "Title", "Mono"},
         {"Body", "Arial", "10", "false", "true"}, {}},
        {"a font stored without a face keeps its name as face", Trigger::DoubleClick, "Mono",
         {nullptr, "10", false, false, true}, 0, {"Mono", "Mono", "9", "false", "false"}, {"Body", "Title", "Mono"},
         {"Mono", "Mono", "10", "false", "false"}, {}},
        {"edit cancelled", Trigger::EditButton, "Body", {"Other", "30", true, true, false}, 0,
         {"Body", "Arial", "12", "false", "false"}, {"Body", "Title", "Mono"},
         {"Body", "Arial", "12", "false", "false"}, {}},
        {"New adds a font", Trigger::NewButton, nullptr, {"Small", "8", true, false, true}, 0,
         {"Arial 10  ", "Arial", "10", "false", "false"}, {"Body", "Title", "Mono", "Small"},
         {"Small", "Arial", "8", "true", "false"}, {}},
        {"New cancelled", Trigger::NewButton, nullptr, {"Small", "8", false, false, false}, 0,
         {"Arial 10  ", "Arial", "10", "false", "false"}, {"Body", "Title", "Mono"}, {}, {}},
        {"Delete, Yes", Trigger::DeleteButton, "Body", {}, IDYES, {}, {"Title", "Mono"}, {},
         {CVSTGUIDesignerView::kAreYouSureText}},
        {"Delete, No", Trigger::DeleteButton, "Body", {}, IDNO, {}, {"Body", "Title", "Mono"}, {},
         {CVSTGUIDesignerView::kAreYouSureText}},
        {"delete without a row", Trigger::DeleteButton, nullptr, {}, IDYES, {}, {"Body", "Title", "Mono"}, {},
         {CVSTGUIDesignerView::kSelectRowText}},
        {"edit without a row", Trigger::EditButton, nullptr, {}, 0, {}, {"Body", "Title", "Mono"}, {},
         {CVSTGUIDesignerView::kSelectRowText}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        reenterOnTab(CVSTGUIDesignerView::kPaletteFonts);
        if (c.answer)
            prompts->queueAnswer(c.answer);
        EXPECT_TRUE(buttonShown(IDC_VGD_NEW));
        EXPECT_TRUE(buttonShown(IDC_VGD_DELETE));

        FontState shown;
        bool dialogRun = false;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            dialogRun = true;
            CString s;
            d.GetDlgItemText(IDC_ADD_FONT_NAME, s);
            shown.name = s.str();
            auto* sizes = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_ADD_FONT_SIZE));
            ASSERT_NE(sizes, nullptr);
            if (sizes->GetCurSel() >= 0) {
                sizes->GetLBText(sizes->GetCurSel(), s);
                shown.size = s.str();
            }
            // The face the dialog was given (its list shows installed faces only).
            auto* fontDialog = dynamic_cast<CAddFontDialog*>(&d);
            ASSERT_NE(fontDialog, nullptr);
            shown.face = fontDialog->m_sFace.str();
            shown.bold = d.IsDlgButtonChecked(IDC_ADD_FONT_BOLD) ? "true" : "false";
            shown.italic = d.IsDlgButtonChecked(IDC_ADD_FONT_ITALIC) ? "true" : "false";
            if (c.edit.size) {
                sizes->SetCurSel(sizes->FindStringExact(-1, c.edit.size));
                d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ADD_FONT_SIZE, CBN_SELCHANGE));
            }
            if (c.edit.toggleBold)
                dynamic_cast<CButton*>(d.GetDlgItem(IDC_ADD_FONT_BOLD))->Click();
            if (c.edit.toggleItalic)
                dynamic_cast<CButton*>(d.GetDlgItem(IDC_ADD_FONT_ITALIC))->Click();
            if (c.edit.name)
                d.SetDlgItemText(IDC_ADD_FONT_NAME, c.edit.name);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(c.edit.ok ? IDOK : IDCANCEL, BN_CLICKED));
        });
        reach(c.trigger, c.row);

        EXPECT_EQ(promptTexts(), c.prompts);
        EXPECT_EQ(dialogRun, !c.shown.name.empty());
        if (dialogRun) {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_EQ(column(0), c.rowsAfter) << "the Fonts tab built again";
        if (!c.edited.name.empty()) {
            const char* n = c.edited.name.c_str();
            const FontState written{n, doc().getFontAttribute(n, "font-name"), doc().getFontAttribute(n, "size"),
                                    doc().getFontAttribute(n, "bold"), doc().getFontAttribute(n, "italic")};
            EXPECT_EQ(written, c.edited);
            const int row = rowOf(n);
            ASSERT_GE(row, 0);
            EXPECT_EQ(grid().getCellText(row, 1), c.edited.size.c_str());
        }
        // A renamed font no longer answers to its old name.
        if (c.row && c.edited.name != c.row && !c.edited.name.empty()) {
            EXPECT_FALSE(doc().findFont(c.row));
        }
    }
}

TEST_F(PaletteActionsTest, TemplatesAndObjectsRowsAreDraggedNotEdited)
{
    for (int tab : {CVSTGUIDesignerView::kPaletteTemplates, CVSTGUIDesignerView::kPaletteObjects}) {
        SCOPED_TRACE(tab);
        chooseTab(tab);
        prompts->clear();
        CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDCANCEL); });
        CMenu::ScopedPopupMenuResponder menu([](CMenu&, CWnd*, POINT) { return 0u; });
        const char* row = tab == CVSTGUIDesignerView::kPaletteTemplates ? "Knob Group A" : "Knob";
        doubleClickRow(row);
        rightClickRow(row);
        for (int id : {IDC_VGD_NEW, IDC_VGD_RENAME, IDC_VGD_DELETE}) {
            EXPECT_FALSE(buttonShown(id)) << id;
            pressButton(id);
        }
        EXPECT_EQ(driver.dialogsShown(), 0);
        EXPECT_EQ(menu.menusShown(), 0);
        EXPECT_TRUE(promptTexts().empty());
        EXPECT_EQ(grid().getRowCount(), CVSTGUIDesignerView::kFixedPaletteRows);
    }
}

}  // namespace
}  // namespace velkari::test
