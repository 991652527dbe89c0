// The GUI Template tab at the size the main window has on its first start:
// every sample of the palette can be reached, the whole of it on the screen
// or scrolled to with the tab's scroll bar, and a picture shows it.
#include "design_mode_fixture.h"

#include "platform/ui/window_grab.h"
#include "resources/dialogs/gui_designer_form_dialog.h"
#include "screenshot_file.h"
#include "templategui/gui_designer_form.h"

#include <QScrollBar>
#include <QWidget>

#include <filesystem>
#include <string>

namespace velkari::test {
namespace {

class TemplateFormDefaultSizeTest : public DesignModeTest {
protected:
    // No placement: the frame keeps the size the program gives it.
    TemplateFormDefaultSizeTest() : DesignModeTest(FramePlacement{}) {}

    CGUIDesignerForm* form() const { return frame->getTemplateForm(); }
    // The part of the screen where the form shows its controls: the view
    // less its scroll bars, inside the main window's client area.
    CRect visibleArea() const
    {
        CRect view;
        form()->GetWindowRect(&view);
        for (QScrollBar* bar : form()->widget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (!bar->isVisible())
                continue;
            if (bar->orientation() == Qt::Vertical)
                view.right -= bar->width();
            else
                view.bottom -= bar->height();
        }
        CRect client;
        frame->GetClientRect(&client);
        frame->ClientToScreen(&client);
        CRect visible;
        visible.IntersectRect(&view, &client);
        return visible;
    }
    CRect onScreen(int id) const
    {
        CRect r;
        form()->GetDlgItem(id)->GetWindowRect(&r);
        return r;
    }
    QScrollBar* verticalBar() const
    {
        for (QScrollBar* bar : form()->widget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (bar->orientation() == Qt::Vertical)
                return bar;
        return nullptr;
    }
};

TEST_F(TemplateFormDefaultSizeTest, EverySampleOfThePaletteCanBeReached)
{
    ASSERT_NE(form(), nullptr);
    frame->getTabCtrl().Click(2);
    pumpEvents();
    ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(form()));
    ASSERT_NE(form()->getTemplateDialog(), nullptr);

    // The samples, top to bottom; the last ones lie lowest on the palette.
    const int samples[] = {IDC_GDF_KNOB,     IDC_GDF_SLIDER,   IDC_GDF_TEXT_LABEL, IDC_GDF_LCD,
                           IDC_GDF_WHEEL,    IDC_GDF_ASSIGN_1, IDC_GDF_JOYSTICK_PLACE, IDC_GDF_SWITCH,
                           IDC_GDF_RADIO_1,  IDC_GDF_RADIO_4};
    const std::string picture = screenshotFile("template-palette-default-size.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(frame, picture.c_str()));

    // What lies below the visible part is brought up with the scroll bar,
    // as far as it goes.
    const CRect lowest = onScreen(IDC_GDF_RADIO_4);
    if (!visibleArea().PtInRect(CPoint(lowest.left, lowest.bottom - 1))) {
        QScrollBar* bar = verticalBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible()) << "the palette is cut and the tab shows no scroll bar";
        bar->setValue(bar->maximum());
        pumpEvents();
        ASSERT_TRUE(AfxGrabWindowToPng(
            frame, screenshotFile("template-palette-default-size-scrolled.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR)
                       .c_str()));
    }
    const CRect visible = visibleArea();
    for (int id : samples) {
        const CRect r = onScreen(id);
        CRect inside;
        inside.IntersectRect(&r, &visible);
        EXPECT_EQ(inside, r) << "sample " << id << " at " << r.left << ", " << r.top << " - " << r.right << ", "
                             << r.bottom << "; visible " << visible.left << ", " << visible.top << " - "
                             << visible.right << ", " << visible.bottom;
    }
    EXPECT_GT(std::filesystem::file_size(picture), 5000u);
}

}  // namespace
}  // namespace velkari::test
