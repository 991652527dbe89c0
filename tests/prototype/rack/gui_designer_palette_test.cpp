// The palette of the "GUI Rezizido" tab as the user meets it: the five tabs
// clicked with the mouse, each with its columns, rows, help text and
// buttons; the PNG list's passes over the program's pictures and the
// plug-in's, each picture once; and a row dragged with the mouse, which
// makes its object at once and shows the row's picture until the pointer
// reaches the GUI, with the LCD control's and the plug-in rows' refusals.
#include "gui_designer_fixture.h"

#include "app/quovin_doc.h"
#include "audio/plugin/plugin.h"
#include "descgui/designer/vstgui_designer_view.h"
#include "descgui/runtime/vkri_editor.h"
#include "descgui/runtime/vkri_frame.h"
#include "platform/module_resources.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/controls/tab_ctrl.h"
#include "platform/ui/image_list.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"
#include "screenshot_file.h"
#include "vstgui/vstgui.h"

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using View = CVSTGUIDesignerView;

// The default description with two user templates, two fonts, and the
// bitmaps given.
std::string paletteDescription(const std::string& bitmaps = "")
{
    std::string text = defaultDescriptionWith("");
    auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("<fonts/>",
            "<fonts><font name=\"LabelFont\" font-name=\"Arial\" size=\"12\" bold=\"true\"/>"
            "<font name=\"BigFont\" font-name=\"Arial\" size=\"20\" italic=\"true\"/></fonts>");
    replace("</custom>",
            "<template class=\"CViewContainer\" name=\"Fader\" origin=\"0, 0\" size=\"60, 40\" "
            "vkritemplate-type=\"VkriUserTemplate\"/>"
            "<template class=\"CViewContainer\" name=\"My Strip\" origin=\"0, 0\" size=\"80, 40\" "
            "vkritemplate-type=\"VkriUserTemplate\"/></custom>");
    if (!bitmaps.empty())
        replace("<bitmaps>", "<bitmaps>" + bitmaps);
    return text;
}

class GUIDesignerPaletteTest : public GUIDesignerFixture {
protected:
    void SetUp() override
    {
        GUIDesignerFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeDescription(paletteDescription());
    }
    void TearDown() override
    {
        if (designer())
            designer()->SendMessage(WM_LBUTTONUP, 0, 0);
        g_hCurrentPlugInModule = m_hSavedModule;
        GUIDesignerFixture::TearDown();
    }
    void enterTab()
    {
        GUIDesignerFixture::enterTab();
        ASSERT_NE(editor(), nullptr);
    }

    CGridCtrl& grid() { return designer()->getPaletteGrid(); }
    QTreeWidget* gridView() { return static_cast<QTreeWidget*>(grid().widget()); }
    QWindow* window() { return designer()->widget()->window()->windowHandle(); }
    QPoint inWindow(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }

    // A tab clicked as the user clicks it.
    void clickTab(int tab)
    {
        auto* tabs = dynamic_cast<CTabCtrl*>(designer()->GetDlgItem(IDC_VGD_PALETTE_TABS));
        ASSERT_NE(tabs, nullptr);
        auto* bar = tabs->widget()->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
        pumpEvents();
        ASSERT_EQ(designer()->getPaletteTab(), tab);
    }
    Rows rows()
    {
        Rows all;
        for (int r = 0; r < grid().getRowCount(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < grid().getColumnCount(); ++c)
                row.push_back(grid().getCellText(r, c).str());
            all.push_back(row);
        }
        return all;
    }
    std::vector<std::string> headings()
    {
        std::vector<std::string> all;
        for (int c = 0; c < grid().getColumnCount(); ++c)
            all.push_back(grid().getColumnHeading(c).str());
        return all;
    }
    std::string itemText(int id)
    {
        CString text;
        designer()->GetDlgItemText(id, text);
        return text.str();
    }
    bool shown(int id) { return designer()->GetDlgItem(id)->IsWindowVisible() != FALSE; }

    // The left button pressed on a row and moved until the drag begins.
    void beginDrag(int row)
    {
        QWidget* viewport = gridView()->viewport();
        const QPoint at = gridView()->visualItemRect(gridView()->topLevelItem(row)).center();
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, inWindow(viewport, at));
        pumpEvents();
        for (int dx = 5; dx <= 25; dx += 5)
            QTest::mouseMove(window(), inWindow(viewport, at + QPoint(dx, 2)));
        pumpEvents();
        m_lastPointer = viewport->mapToGlobal(at + QPoint(25, 2));
    }
    // The button released over the palette: the drag image goes.
    void releaseOverPalette()
    {
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, inWindow(gridView(), QPoint(30, 30)));
        pumpEvents();
    }
    // The views of the edited template in the description.
    int templateViews()
    {
        int n = 0;
        pugi::xml_node shownTemplate = editor()->getDocument().findTemplate(designer()->getTemplateName());
        for (pugi::xml_node v = shownTemplate.child("view"); v; v = v.next_sibling("view"))
            ++n;
        return n;
    }
    // The frame forgets the hidden object that waits for its press.
    void forgetWaiting()
    {
        CVkriFrame* guiFrame = editor()->getVkriFrame();
        guiFrame->setDragView(nullptr);
        guiFrame->setPlacingNewGroup(false);
        guiFrame->setPlacingNewControl(false);
    }
    std::vector<std::string> promptTexts()
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }

    HMODULE m_hSavedModule = g_hCurrentPlugInModule;
    // The pointer's last place on the screen in a drag.
    QPoint m_lastPointer;
};

TEST_F(GUIDesignerPaletteTest, EachTabShowsItsColumnsRowsHelpAndButtons)
{
    enterTab();
    const int width = [&] {
        CRect r;
        grid().GetWindowRect(&r);
        return r.Width();
    }();
    const int u = width / 100;
    const int spare = (width - 100 * u) / 2 - 1;
    const int userSpare = (width - 105 * u) / 2 - 1;

    struct Tab {
        int tab;
        std::vector<std::string> headings;
        std::vector<int> widths;  // the columns the grid does not widen
        Rows firstRows;           // the rows from the top
        int rowCount;
        bool add, edit, remove;
        const char* editCaption;  // the caption of 1967 when shown
    };
    const Tab tabs[] = {
        {View::kPaletteObjects, {"Object", "Class"}, {40 * u + spare, 50 * u + spare},
         {{"Knob", "CAnimKnob"}, {"Vertical Slider", "CVerticalSlider"}, {"Horizontal Slider", "CHorizontalSlider"}},
         16, false, false, false, nullptr},
        {View::kPaletteUserTemplates, {"User Template"}, {110 * u + userSpare}, {{"Fader"}, {"My Strip"}}, 2, false,
         true, true, "Rename"},
        {View::kPalettePngs, {".PNG File Name", "Location", "Type"}, {35 * u + spare, 18 * u + spare},
         {{"alphablackgearknob1", "Velkari", "alphaknob270"}, {"alphablackgearknob2", "Velkari", "alphaknob360"}},
         32, false, true, false, "Edit"},
        {View::kPaletteFonts, {"Font", "Size", "Bold", "Italic"}, {50 * u + spare, 5 * u + spare, 5 * u + spare},
         {{"LabelFont", "12", "true", "false"}, {"BigFont", "20", "false", "true"}}, 2, true, true, true, "Edit"},
        {View::kPaletteTemplates, {"Template", "Contents"}, {40 * u + spare, 50 * u + spare},
         {{"Knob Group A", "knob, edit, label"}, {"Knob Group B", "knob, label"}}, 16, false, false, false, nullptr},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.tab);
        clickTab(t.tab);
        EXPECT_EQ(headings(), t.headings);
        for (std::size_t c = 0; c < t.widths.size(); ++c)
            EXPECT_EQ(grid().getColumnWidthValue(static_cast<int>(c)), t.widths[c]) << c;
        const Rows all = rows();
        ASSERT_EQ(static_cast<int>(all.size()), t.rowCount);
        for (std::size_t r = 0; r < t.firstRows.size(); ++r)
            EXPECT_EQ(all[r], t.firstRows[r]) << r;
        // Read only: no cell of the list is edited in place.
        for (int r = 0; r < grid().getRowCount(); ++r)
            for (int c = 0; c < grid().getColumnCount(); ++c)
                EXPECT_TRUE(grid().isCellRefused(r, c)) << r << ", " << c;
        // The help text in the hidden label and in the help window.
        EXPECT_EQ(itemText(IDC_VGD_PALETTE_HELP), View::paletteHelpText(t.tab).str());
        EXPECT_EQ(designer()->getHelpDlg().getPaletteHelp(), View::paletteHelpText(t.tab));
        EXPECT_FALSE(shown(IDC_VGD_PALETTE_HELP));
        // The buttons below the list.
        EXPECT_TRUE(shown(IDC_VGD_HELP));
        EXPECT_EQ(shown(IDC_VGD_NEW), t.add);
        EXPECT_EQ(shown(IDC_VGD_RENAME), t.edit);
        EXPECT_EQ(shown(IDC_VGD_DELETE), t.remove);
        if (t.editCaption) {
            EXPECT_EQ(itemText(IDC_VGD_RENAME), t.editCaption);
        }

        const std::string path = screenshotFile("gui_designer_palette_" + std::to_string(t.tab) + ".png",
                                                VELKARI_PROTOTYPE_SCREENSHOT_DIR);
        EXPECT_TRUE(AfxGrabWindowToPng(frame, path.c_str()));
    }
    EXPECT_EQ(rows()[15], (std::vector<std::string>{"Tab-View Container", "UIViewSwitchContainer"}));
    EXPECT_EQ(rows()[9], (std::vector<std::string>{"LCD Control", "knobs(2), edit, labels"}));

    // A click on a column heading changes nothing.
    const Rows before = rows();
    QHeaderView* header = gridView()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    pumpEvents();
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(promptTexts().empty());
}

TEST_F(GUIDesignerPaletteTest, ASavedUserTemplateRebuildsTheUserTemplateListOnlyWhileItIsShown)
{
    enterTab();
    VSTGUI::CViewContainer* box = designer()->getEditor().createViewContainer("Panel", false);
    ASSERT_NE(box, nullptr);
    designer()->getEditor().saveAsUserTemplate("Saved Box", box);

    // Not shown: the Templates list stays as it is.
    designer()->SendMessage(View::kMsgUserTemplateSaved, 0, 0);
    EXPECT_EQ(grid().getRowCount(), View::kFixedPaletteRows);
    EXPECT_EQ(headings(), (std::vector<std::string>{"Template", "Contents"}));

    clickTab(View::kPaletteUserTemplates);
    designer()->getEditor().saveAsUserTemplate("Later Box", box);
    EXPECT_EQ(rows(), (Rows{{"Fader"}, {"My Strip"}, {"Saved Box"}})) << "listed when the tab was built";
    designer()->SendMessage(View::kMsgUserTemplateSaved, 0, 0);
    EXPECT_EQ(rows(), (Rows{{"Fader"}, {"My Strip"}, {"Saved Box"}, {"Later Box"}}));
    EXPECT_EQ(headings(), (std::vector<std::string>{"User Template"}));
}

// A plug-in module whose PNG resources are listed in this order; names are
// found whatever their case, as a module's resources are.
class FakePlugInModule {
public:
    explicit FakePlugInModule(std::vector<std::string> names) : m_names(std::move(names))
    {
        velkari::registerModuleResources(
            handle(), [this](const std::string& type, const std::string& name) -> std::optional<std::vector<char>> {
                if (type != "PNG")
                    return std::nullopt;
                if (name.empty()) {
                    std::string list;
                    for (const std::string& n : m_names)
                        list += n + "\n";
                    return std::vector<char>(list.begin(), list.end());
                }
                for (const std::string& n : m_names)
                    if (lower(n) == lower(name))
                        return std::vector<char>{'P', 'N', 'G'};
                return std::nullopt;
            });
    }
    ~FakePlugInModule() { velkari::unregisterModuleResources(handle()); }
    HMODULE handle() { return &m_tag; }

private:
    static std::string lower(std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    int m_tag = 0;
    std::vector<std::string> m_names;
};

TEST_F(GUIDesignerPaletteTest, ThePngListNamesEachPictureOnceAndRegistersThePlugInsOwnOnce)
{
    // "Knob" and "knob" differ in case only; "knob" is also the plug-in's;
    // "plugface" is only the plug-in's; "gone" is nowhere.
    writeDescription(paletteDescription("<bitmap name=\"Knob\" path=\"knob.png\" vkritype=\"knob\"/>"
                                        "<bitmap name=\"plugface\" path=\"plugface.png\" vkritype=\"backgnd\"/>"
                                        "<bitmap name=\"gone\" path=\"gone.png\" vkritype=\"knob\"/>"));
    FakePlugInModule module({"knob.png", "plugface.png", "Extra.PNG"});
    g_hCurrentPlugInModule = module.handle();
    enterTab();
    std::vector<std::string> collected;
    for (int i = 0; i < designer()->getPluginPngNames().GetSize(); ++i)
        collected.push_back(designer()->getPluginPngNames().GetAt(i).str());
    EXPECT_EQ(collected, (std::vector<std::string>{"knob.png", "plugface.png", "Extra.PNG"}));
    const std::string plugIn = designer()->getPlugIn()->m_PlugInName;

    auto rowOf = [this](const std::string& name) {
        std::vector<std::vector<std::string>> found;
        for (const auto& row : rows())
            if (row[0] == name)
                found.push_back(row);
        return found;
    };
    struct Expected {
        const char* name;
        std::vector<std::string> row;
    };
    const Expected first[] = {
        {"knob", {"knob", "Velkari", "knob"}},
        {"plugface", {"plugface", plugIn, "backgnd"}},
        {"gone", {"gone", "! MISSING !", "knob"}},
        {"extra", {"extra", plugIn, "n/a"}},
    };
    clickTab(View::kPalettePngs);
    for (const Expected& e : first) {
        SCOPED_TRACE(e.name);
        const auto found = rowOf(e.name);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0], e.row);
    }
    EXPECT_EQ(rowOf("Knob").size(), 0u);
    // The plug-in's own picture became a bitmap of the description.
    pugi::xml_node extra = editor()->getDocument().findBitmap("extra");
    ASSERT_TRUE(extra);
    EXPECT_STREQ(extra.attribute("path").value(), "extra.png");
    EXPECT_EQ(designer()->getEditor().getBitmapNameAt(0) != nullptr, true);

    // Built again: the picture is one of the description's now, listed with
    // its bitmap type (given meanwhile, as its properties would give it).
    ASSERT_TRUE(designer()->getEditor().setBitmapType("extra", "knob"));
    clickTab(View::kPaletteFonts);
    clickTab(View::kPalettePngs);
    const auto again = rowOf("extra");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0][1], plugIn);
    EXPECT_EQ(again[0][2], "knob");
    int registered = 0;
    for (pugi::xml_node b = editor()->getDocument().getRoot().child("bitmaps").child("bitmap"); b;
         b = b.next_sibling("bitmap"))
        registered += std::string(b.attribute("name").value()) == "extra" ? 1 : 0;
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(rowOf("knob").size(), 1u);
    EXPECT_EQ(rowOf("knob")[0][1], "Velkari");
}

TEST_F(GUIDesignerPaletteTest, ADraggedRowMakesItsObjectAtOnceAndShowsItsPictureUntilReleased)
{
    enterTab();
    using VSTGUI::CView;
    auto isContainer = [](CView* v) { return dynamic_cast<VSTGUI::CViewContainer*>(v) != nullptr; };
    auto isKnob = [](CView* v) { return dynamic_cast<VSTGUI::CAnimKnob*>(v) != nullptr; };
    auto isPad = [](CView* v) { return dynamic_cast<VSTGUI::CXYPad*>(v) != nullptr; };
    auto isLabel = [](CView* v) { return dynamic_cast<VSTGUI::CTextLabel*>(v) != nullptr; };
    struct Drag {
        const char* label;
        int tab;
        int row;
        bool creates;
        std::function<bool(CView*)> kind;  // of the waiting view (empty: not asked)
    };
    const Drag drags[] = {
        {"knob group", View::kPaletteTemplates, 0, true, isContainer},
        {"text label template", View::kPaletteTemplates, 12, true, isLabel},
        {"tab-view container", View::kPaletteTemplates, 15, true, isContainer},
        {"knob", View::kPaletteObjects, 0, true, isKnob},
        {"XY-pad", View::kPaletteObjects, 13, true, isPad},
        {"user template", View::kPaletteUserTemplates, 1, true, isContainer},
        {"picture", View::kPalettePngs, 0, false, {}},
        {"font", View::kPaletteFonts, 0, false, {}},
    };
    CVkriFrame* guiFrame = editor()->getVkriFrame();
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.label);
        clickTab(d.tab);
        const int before = templateViews();
        forgetWaiting();
        beginDrag(d.row);
        EXPECT_TRUE(designer()->isPaletteDragStarted());
        EXPECT_TRUE(designer()->hasPaletteDragImage());
        EXPECT_TRUE(CImageList::dragImageShown());
        EXPECT_EQ(CWnd::GetCapture(), static_cast<CWnd*>(designer()));
        EXPECT_EQ(templateViews(), before + (d.creates ? 1 : 0));
        VSTGUI::CView* waiting = guiFrame->getDragView();
        if (d.creates) {
            ASSERT_NE(waiting, nullptr);
            EXPECT_FALSE(waiting->isVisible()) << "hidden until the frame places it";
            if (d.kind) {
                EXPECT_TRUE(d.kind(waiting));
            }
        } else {
            EXPECT_EQ(waiting, nullptr);
        }
        // The picture follows the pointer, hanging from (40, 10).
        POINT topLeft{};
        ASSERT_TRUE(CImageList::dragImageShown(&topLeft));
        EXPECT_EQ(topLeft.x, m_lastPointer.x() - View::kDragHotSpotX);
        EXPECT_EQ(topLeft.y, m_lastPointer.y() - View::kDragHotSpotY);
        releaseOverPalette();
        EXPECT_FALSE(designer()->hasPaletteDragImage());
        EXPECT_FALSE(CImageList::dragImageShown());
        EXPECT_NE(CWnd::GetCapture(), static_cast<CWnd*>(designer()));
    }
    EXPECT_TRUE(promptTexts().empty());
}

TEST_F(GUIDesignerPaletteTest, LeavingTheTabDuringADragTakesItsPictureOffTheDesktop)
{
    enterTab();
    beginDrag(3);
    ASSERT_TRUE(CImageList::dragImageShown());
    frame->getTabCtrl().Click(0);
    pumpEvents();
    EXPECT_FALSE(designer()->hasPaletteDragImage());
    EXPECT_FALSE(CImageList::dragImageShown());
    EXPECT_NE(CWnd::GetCapture(), static_cast<CWnd*>(designer()));
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    pumpEvents();
}

TEST_F(GUIDesignerPaletteTest, TheLcdRowIsRefusedOffTheMainViewAndForASecondLcd)
{
    enterTab();
    clickTab(View::kPaletteTemplates);

    // The first LCD control on the main view is made.
    const int before = templateViews();
    beginDrag(9);
    EXPECT_EQ(templateViews(), before + 1);
    EXPECT_TRUE(designer()->hasPaletteDragImage());
    // Taken as placed: a drag given up would take it away again.
    forgetWaiting();
    releaseOverPalette();
    EXPECT_TRUE(promptTexts().empty());

    // A second one is refused: nothing made, no picture.
    beginDrag(9);
    EXPECT_EQ(templateViews(), before + 1);
    EXPECT_FALSE(designer()->hasPaletteDragImage());
    EXPECT_FALSE(CImageList::dragImageShown());
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{View::kSecondLcdText}));
    releaseOverPalette();
    prompts->clear();

    // On an off-screen view the main-view rule speaks first.
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(designer()->GetDlgItem(IDC_VGD_TEMPLATE_SPIN));
    ASSERT_NE(spin, nullptr);
    spin->stepBy(true);
    pumpEvents();
    ASSERT_EQ(designer()->getTemplateName(), "Off Screen View 1");
    ASSERT_NE(editor(), nullptr);
    clickTab(View::kPaletteObjects);
    clickTab(View::kPaletteTemplates);
    const int offScreen = templateViews();
    beginDrag(9);
    EXPECT_EQ(templateViews(), offScreen);
    EXPECT_FALSE(designer()->hasPaletteDragImage());
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{View::kLcdOffScreenText}));
    releaseOverPalette();
}

TEST_F(GUIDesignerPaletteTest, ThePlugInRowsTakeTheButtonLabelsAndDropListSizesOrMakeNothingWithoutAPlugIn)
{
    // The project's assignable buttons and joystick drop lists A, B and D (no C).
    project->m_AssignButton1Name = "Hold";
    project->m_AssignButton2Name = "";
    project->m_AssignButton3Name = "Go";
    project->m_bLatchingAssignButton1 = true;
    auto dropList = [](UINT id, float hi) {
        CUICtrl c = codegen_test::control(FILTER_CONTROL_COMBO_VARIABLE, id, 0, "List", "m_uList");
        c.fUserDisplayDataHiLimit = hi;
        return c;
    };
    project->m_UIControlList.append(dropList(60, 5.9f));
    project->m_UIControlList.append(dropList(61, 3));
    project->m_UIControlList.append(dropList(63, 8));
    enterTab();
    clickTab(View::kPaletteTemplates);
    CVkriFrame* guiFrame = editor()->getVkriFrame();

    // The members of the group the drag made, class and title or max-value.
    auto members = [this, guiFrame] {
        std::vector<std::string> found;
        pugi::xml_node element = editor()->getViewNode(guiFrame->getDragView());
        pugi::xml_node group = editor()->getDocument().findTemplate(element.attribute("template").value());
        for (pugi::xml_node v = group.child("view"); v; v = v.next_sibling("view")) {
            const std::string cls = v.attribute("class").value();
            if (cls == "CTextLabel" && *v.attribute("title").value())
                found.push_back(cls + " " + v.attribute("title").value());
            else if (cls == "COptionMenu")
                found.push_back(cls + " " + v.attribute("max-value").value());
            else if (cls == "COnOffButton" || cls == "CKickButton")
                found.push_back(cls);
        }
        return found;
    };
    beginDrag(8);
    EXPECT_EQ(members(), (std::vector<std::string>{"COnOffButton", "CTextLabel Hold", "CKickButton",
                                                   "CTextLabel Go"}));
    releaseOverPalette();
    forgetWaiting();
    beginDrag(10);
    std::vector<std::string> menus = members();
    menus.erase(std::remove_if(menus.begin(), menus.end(),
                               [](const std::string& m) { return m.rfind("COptionMenu", 0) != 0; }),
                menus.end());
    EXPECT_EQ(menus, (std::vector<std::string>{"COptionMenu 4", "COptionMenu 2", "COptionMenu 0", "COptionMenu 7"}));
    releaseOverPalette();
    forgetWaiting();

    // Without a plug-in the three rows make nothing and show nothing.
    designer()->setPlugIn(nullptr);
    for (int row : {8, 10, 11}) {
        SCOPED_TRACE(row);
        const int before = templateViews();
        beginDrag(row);
        EXPECT_EQ(templateViews(), before);
        EXPECT_EQ(guiFrame->getDragView(), nullptr);
        EXPECT_FALSE(designer()->hasPaletteDragImage());
        EXPECT_FALSE(CImageList::dragImageShown());
        EXPECT_NE(CWnd::GetCapture(), static_cast<CWnd*>(designer()));
        releaseOverPalette();
    }
    EXPECT_TRUE(promptTexts().empty());
}

}  // namespace
}  // namespace velkari::test
