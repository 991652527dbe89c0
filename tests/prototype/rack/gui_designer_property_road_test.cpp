// A new user's first edit of a placed object on the "GUI Rezizido" tab: a
// knob group dropped on the GUI, a right click on the group opens the
// property dialog beside it, another knob image and another caption colour
// chosen there show on the GUI and in the description at once, and Undo
// takes both back; a view container saved as a user template from its
// dialog appears in the user templates' palette.
#include "gui_designer_fixture.h"

#include "descgui/designer/vkri_gui_wnd.h"
#include "descgui/designer/vst_knob_group_editor.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_editor.h"
#include "descgui/runtime/vkri_frame.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/win_messages.h"
#include "platform/ui/controls/tab_ctrl.h"
#include "resources/dialogs/generic_name_change_dialog.h"
#include "resources/dialogs/vst_knob_group_editor_dialog.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"
#include "vstgui/cbitmap.h"
#include "vstgui/ctextlabel.h"
#include "vstgui/cviewcontainer.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

class GUIDesignerPropertyRoadTest : public GUIDesignerFixture {
protected:
    void SetUp() override
    {
        GUIDesignerFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeDescription(defaultDescriptionWith(""));
    }

    QWidget* frameWidget() const { return editor()->getVkriFrame()->getPlatformWidget(); }
    QPoint at(int x, int y) const { return frameWidget()->mapTo(frameWidget()->window(), QPoint(x, y)); }
    QWindow* window() const { return frameWidget()->window()->windowHandle(); }
    void click(Qt::MouseButton button, int x, int y)
    {
        QTest::mouseMove(window(), at(x, y));
        pumpEvents();
        QTest::mousePress(window(), button, Qt::NoModifier, at(x, y));
        pumpEvents();
        QTest::mouseRelease(window(), button, Qt::NoModifier, at(x, y));
        pumpEvents();
    }
    // The user picks an entry of one of the dialog's combo boxes.
    static void choose(CDialog& d, int id, const std::string& text)
    {
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(id));
        ASSERT_NE(combo, nullptr) << id;
        const int item = combo->FindStringExact(-1, text.c_str());
        ASSERT_GE(item, 0) << text;
        combo->SetCurSel(item);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
        pumpEvents();
    }
    // The first view of a list inside the group.
    VSTGUI::CView* member(CVkriVSTEditor::ViewListKind kind, VSTGUI::CView* group) const
    {
        for (VSTGUI::CView* v : editor()->viewList(kind).views())
            if (v->getParentView() == group)
                return v;
        return nullptr;
    }
    // Whether the view shows the named picture of the description.
    bool shows(VSTGUI::CView* v, const std::string& bitmapName) const
    {
        VSTGUI::CBitmap* expected = editor()->loadNamedBitmap(bitmapName.c_str());
        const bool same = expected && v->getBackground() && !expected->image().isNull() &&
                          v->getBackground()->image() == expected->image();
        if (expected)
            expected->forget();
        return same;
    }
    static std::string attr(VSTGUI::CView* v, const char* name)
    {
        return descgui::elementOfView(v).attribute(name).value();
    }
};

TEST_F(GUIDesignerPropertyRoadTest, ANewKnobImageAndCaptionColourShowAtOnceAndUndoTakesThemBack)
{
    enterTab();
    ASSERT_NE(editor(), nullptr);
    CVkriGUIWnd* host = designer()->getGUIWnd();
    ASSERT_NE(host, nullptr);
    CVSTKnobGroupEditor* dlg = host->getPropertyDialog();
    ASSERT_NE(dlg, nullptr);

    // A knob group dropped on the GUI lands at the next press.
    VSTGUI::CViewContainer* group =
        designer()->getEditor().createKnobGroup(designer()->getEditor().uniqueKnobGroupName(), 0, true);
    ASSERT_NE(group, nullptr);
    click(Qt::LeftButton, 200, 160);
    const VSTGUI::CRect box = group->getViewSize();
    ASSERT_TRUE(box.pointInside(VSTGUI::CPoint(200, 160)));
    // A point of the group's own background, off its knob, caption and value box.
    VSTGUI::CPoint background(-1, -1);
    for (int y = static_cast<int>(box.top) + 1; y < box.bottom && background.x < 0; ++y)
        for (int x = static_cast<int>(box.left) + 1; x < box.right && background.x < 0; ++x) {
            VSTGUI::CPoint local(x - box.left, y - box.top);
            bool onChild = false;
            group->forEachChild([&](VSTGUI::CView* child) { onChild = onChild || child->getViewSize().pointInside(local); });
            if (!onChild)
                background = VSTGUI::CPoint(x, y);
        }
    ASSERT_GE(background.x, 0) << "the group shows some background";

    // A right click on it opens the dialog for the knob group, beside it.
    click(Qt::RightButton, static_cast<int>(background.x), static_cast<int>(background.y));
    ASSERT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(dlg->getKind(), descgui::kEditKnobGroup);
    EXPECT_EQ(dlg->m_pEditedView, static_cast<VSTGUI::CView*>(group));

    auto* knob = member(CVkriVSTEditor::kKnobs, group);
    auto* caption = dynamic_cast<VSTGUI::CTextLabel*>(member(CVkriVSTEditor::kTextLabels, group));
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(caption, nullptr);
    const std::string knobBefore = attr(knob, "bitmap");
    ASSERT_TRUE(shows(knob, knobBefore));
    const std::string colourBefore = attr(caption, "font-color");
    const VSTGUI::CColor shownColourBefore = caption->getFontColor();

    // Another knob image.
    const std::string newKnob = knobBefore == "sslblue" ? "blackgearknob" : "sslblue";
    choose(*dlg, IDC_KGE_GRAPHIC1, newKnob);
    knob = member(CVkriVSTEditor::kKnobs, group);
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(attr(knob, "bitmap"), newKnob) << "the description";
    EXPECT_TRUE(shows(knob, newKnob)) << "the GUI";
    EXPECT_FALSE(shows(knob, knobBefore));
    EXPECT_TRUE(dlg->IsWindowVisible()) << "the dialog stays for the next change";

    // Another caption colour.
    auto* colours = dynamic_cast<CComboBox*>(dlg->GetDlgItem(IDC_KGE_LABEL_COLOR));
    ASSERT_NE(colours, nullptr);
    std::string newColour;
    for (int i = 0; i < colours->GetCount() && newColour.empty(); ++i) {
        CString entry;
        colours->GetLBText(i, entry);
        if (entry.str() == "~ RedCColor" && entry.str() != colourBefore)
            newColour = entry.str();
    }
    ASSERT_FALSE(newColour.empty());
    choose(*dlg, IDC_KGE_LABEL_COLOR, newColour);
    caption = dynamic_cast<VSTGUI::CTextLabel*>(member(CVkriVSTEditor::kTextLabels, group));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(attr(caption, "font-color"), newColour);
    EXPECT_EQ(caption->getFontColor(), VSTGUI::CColor(255, 0, 0, 255));
    EXPECT_NE(caption->getFontColor(), shownColourBefore);

    // Undo, once per change: both back in the description and on the GUI.
    auto undo = [&] {
        auto* button = dynamic_cast<CButton*>(designer()->GetDlgItem(IDC_VGD_UNDO));
        ASSERT_NE(button, nullptr);
        button->Click();
        pumpEvents();
    };
    undo();
    undo();
    VSTGUI::CView* knobAfter = editor()->viewList(CVkriVSTEditor::kKnobs).at(0);
    ASSERT_NE(knobAfter, nullptr);
    EXPECT_EQ(attr(knobAfter, "bitmap"), knobBefore);
    EXPECT_TRUE(shows(knobAfter, knobBefore));
    auto* captionAfter = dynamic_cast<VSTGUI::CTextLabel*>(member(CVkriVSTEditor::kTextLabels, knobAfter->getParentView()));
    ASSERT_NE(captionAfter, nullptr);
    EXPECT_EQ(attr(captionAfter, "font-color"), colourBefore);
    EXPECT_EQ(captionAfter->getFontColor(), shownColourBefore);
}

TEST_F(GUIDesignerPropertyRoadTest, AViewContainerSavedAsAUserTemplateAppearsInTheUserTemplatesPalette)
{
    enterTab();
    ASSERT_NE(editor(), nullptr);
    CVSTKnobGroupEditor* dlg = designer()->getGUIWnd()->getPropertyDialog();
    ASSERT_NE(dlg, nullptr);
    // The user templates' palette tab.
    auto* tabs = dynamic_cast<CTabCtrl*>(designer()->GetDlgItem(IDC_VGD_PALETTE_TABS));
    ASSERT_NE(tabs, nullptr);
    tabs->SetCurSel(CVSTGUIDesignerView::kPaletteUserTemplates);
    NMHDR change;
    change.hwndFrom = tabs->GetSafeHwnd();
    change.idFrom = IDC_VGD_PALETTE_TABS;
    change.code = TCN_SELCHANGE;
    designer()->SendMessage(WM_NOTIFY, IDC_VGD_PALETTE_TABS, reinterpret_cast<LPARAM>(&change));
    ASSERT_EQ(designer()->getPaletteTab(), CVSTGUIDesignerView::kPaletteUserTemplates);
    auto rows = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < designer()->getPaletteGrid().getRowCount(); ++i)
            names.push_back(designer()->getPaletteGrid().getCellText(i, 0).str());
        return names;
    };
    ASSERT_TRUE(std::find(rows().begin(), rows().end(), "My Panel") == rows().end());

    VSTGUI::CViewContainer* container =
        designer()->getEditor().createViewContainer(designer()->getEditor().uniqueViewContainerName(), true);
    ASSERT_NE(container, nullptr);
    click(Qt::LeftButton, 200, 160);
    ASSERT_TRUE(container->getViewSize().pointInside(VSTGUI::CPoint(200, 160)));
    click(Qt::RightButton, 200, 160);
    ASSERT_TRUE(dlg->IsWindowVisible());
    ASSERT_EQ(dlg->getKind(), descgui::kEditViewContainer);

    // Save As: the name asked for, the template saved, the palette lists it.
    const std::filesystem::path cache = designer()->getCacheFolder().str();
    auto snapshots = [&] {
        return std::distance(std::filesystem::directory_iterator(cache), std::filesystem::directory_iterator());
    };
    const auto before = snapshots();
    {
        int prompts = 0;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            // A second prompt would mean the name was refused: end there.
            if (++prompts > 1) {
                d.EndDialog(IDCANCEL);
                return;
            }
            d.SetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, "My Panel");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        auto* saveAs = dynamic_cast<CButton*>(dlg->GetDlgItem(IDC_KGE_SAVE_AS));
        ASSERT_NE(saveAs, nullptr);
        saveAs->Click();
        pumpEvents();
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    const std::vector<std::string> listed = rows();
    EXPECT_NE(std::find(listed.begin(), listed.end(), "My Panel"), listed.end());
    EXPECT_GT(snapshots(), before);
    EXPECT_FALSE(dlg->IsWindowVisible()) << "Save As closes the dialog";
}

}  // namespace
}  // namespace velkari::test
