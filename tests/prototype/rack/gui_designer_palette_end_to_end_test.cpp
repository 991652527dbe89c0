// The designer's main road with the GUI test plug-in loaded for the open
// project: in the "GUI Rezizido" tab a knob is dragged from the Objects
// palette with the mouse, placed and moved in the frame, Update writes it
// into the project's description, Undo takes it out of the file and the
// frame again and Redo brings it back.
#include "gui_designer_fixture.h"

#include "../../app/quovin_doc_fixture.h"
#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "descgui/designer/vstgui_designer_view.h"
#include "descgui/runtime/vkri_editor.h"
#include "descgui/runtime/vkri_frame.h"
#include "platform/module_resources.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/tab_ctrl.h"
#include "platform/ui/image_list.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"
#include "screenshot_file.h"
#include "vstgui/vstgui.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <string>
#include <vector>

namespace velkari::test {
namespace {

using View = CVSTGUIDesignerView;

class GUIDesignerPaletteEndToEndTest : public GUIDesignerFixture {
protected:
    void TearDown() override
    {
        unloadGUITestPlugIn();
        GUIDesignerFixture::TearDown();
    }

    int knobsInFile() const
    {
        const std::string text = codegen_test::readBytes(descriptionFile);
        int n = 0;
        for (std::size_t at = text.find("\"CAnimKnob\""); at != std::string::npos;
             at = text.find("\"CAnimKnob\"", at + 1))
            ++n;
        return n;
    }
    int knobsShown() { return editor()->viewList(CVkriVSTEditor::kKnobs).count(); }
    void click(int id)
    {
        auto* button = dynamic_cast<CButton*>(designer()->GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        button->Click();
        pumpEvents();
    }
    // The main window as shown, with the drag image (a window of its own
    // over the desktop) painted where it is.
    void grabWithDragImage(const char* name)
    {
        QImage picture = frame->widget()->grab().toImage();
        QPainter painter(&picture);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* label = qobject_cast<QLabel*>(w); label && label->isVisible() &&
                                                        (label->windowFlags() & Qt::ToolTip) == Qt::ToolTip)
                painter.drawPixmap(frame->widget()->mapFromGlobal(label->pos()), label->pixmap());
        painter.end();
        const std::string path = screenshotFile(name, VELKARI_PROTOTYPE_SCREENSHOT_DIR);
        EXPECT_TRUE(picture.save(path.c_str()));
    }
};

TEST_F(GUIDesignerPaletteEndToEndTest, AKnobDraggedFromThePaletteIsSavedUndoneAndRedone)
{
    // The project's plug-in is the GUI test plug-in, its description the project's.
    loadGUITestPlugIn();
    enterTab();
    ASSERT_NE(editor(), nullptr);
    ASSERT_EQ(designer()->getPlugIn(), view->getModule()->getPlugIn());
    ASSERT_EQ(knobsShown(), 1);
    ASSERT_EQ(knobsInFile(), 1);

    // The Objects tab, clicked.
    auto* tabs = dynamic_cast<CTabCtrl*>(designer()->GetDlgItem(IDC_VGD_PALETTE_TABS));
    ASSERT_NE(tabs, nullptr);
    auto* bar = tabs->widget()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(View::kPaletteObjects).center());
    pumpEvents();
    ASSERT_EQ(designer()->getPaletteTab(), View::kPaletteObjects);
    ASSERT_EQ(designer()->getPaletteGrid().getCellText(0, 0), "Knob");

    // The "Knob" row pressed and dragged: the knob waits hidden, the row's picture follows.
    auto* list = static_cast<QTreeWidget*>(designer()->getPaletteGrid().widget());
    QWidget* rows = list->viewport();
    const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, inWindow(rows, row));
    for (int dx = 5; dx <= 60; dx += 5)
        QTest::mouseMove(window(), inWindow(rows, row + QPoint(dx, 0)));
    pumpEvents();
    ASSERT_TRUE(designer()->hasPaletteDragImage());
    ASSERT_TRUE(CImageList::dragImageShown());
    CVkriFrame* guiFrame = editor()->getVkriFrame();
    VSTGUI::CView* knob = guiFrame->getDragView();
    ASSERT_NE(knob, nullptr);
    EXPECT_FALSE(knob->isVisible());
    EXPECT_EQ(knobsShown(), 2);
    grabWithDragImage("gui_designer_palette_drag.png");

    // Into the GUI host window: the picture goes and the knob itself shows
    // under the pointer; it follows the pointer and lands where the button
    // comes up, with no further press.
    QWidget* surface = frameWidget();
    const QPoint drop(170, 60);
    QTest::mouseMove(window(), inWindow(surface, drop));
    pumpEvents();
    EXPECT_FALSE(designer()->hasPaletteDragImage());
    EXPECT_FALSE(CImageList::dragImageShown());
    EXPECT_TRUE(designer()->isPaletteDragInGUI());
    EXPECT_TRUE(knob->isVisible());
    for (int d = 4; d <= 20; d += 4)
        QTest::mouseMove(window(), inWindow(surface, drop + QPoint(d, d / 2)));
    pumpEvents();
    grabWithDragImage("gui_designer_palette_drop.png");
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, inWindow(surface, drop + QPoint(20, 10)));
    pumpEvents();
    EXPECT_EQ(guiFrame->getDragView(), nullptr);
    EXPECT_NE(CWnd::GetCapture(), static_cast<CWnd*>(designer())) << "the view lets the mouse go on release";
    const VSTGUI::CRect placed = knob->getViewSize();
    EXPECT_NEAR(placed.getCenter().x, drop.x() + 20, 12.0);
    EXPECT_NEAR(placed.getCenter().y, drop.y() + 10, 12.0);
    EXPECT_EQ(knobsInFile(), 1) << "not written before Update";

    // Update writes the description with the new knob.
    click(IDC_VGD_UPDATE);
    ASSERT_FALSE(prompts->prompts().empty());
    EXPECT_EQ(prompts->prompts().back().text, "XML file saved!");
    EXPECT_EQ(knobsInFile(), 2);
    EXPECT_EQ(knobsShown(), 2);

    // Undo: out of the file and the frame; Redo: back in both.
    click(IDC_VGD_UNDO);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(knobsInFile(), 1);
    EXPECT_EQ(knobsShown(), 1);
    click(IDC_VGD_REDO);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(knobsInFile(), 2);
    EXPECT_EQ(knobsShown(), 2);
}

}  // namespace
}  // namespace velkari::test
