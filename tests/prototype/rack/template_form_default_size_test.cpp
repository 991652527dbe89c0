// The GUI Template tab at the size the main window has on its first start:
// the palette fits, every sample of it whole on the screen without
// scrolling, and a picture shows it.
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
        visible.IntersectRect(view, client);
        return visible;
    }
    CRect onScreen(int id) const
    {
        CRect r;
        form()->GetDlgItem(id)->GetWindowRect(&r);
        return r;
    }
};

TEST_F(TemplateFormDefaultSizeTest, EverySampleOfThePaletteIsWholeOnTheScreen)
{
    ASSERT_NE(form(), nullptr);
    frame->getTabCtrl().Click(2);
    pumpEvents();
    ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(form()));
    ASSERT_NE(form()->getTemplateDialog(), nullptr);

    // The samples, top to bottom; the last ones lie lowest on the palette.
    const int samples[] = {IDC_GDF_KNOB,     IDC_GDF_SLIDER,   IDC_GDF_TEXT_LABEL, IDC_GDF_LCD,
                           IDC_GDF_WHEEL,    IDC_GDF_LCD_KNOB, IDC_GDF_ASSIGN_3,   IDC_GDF_JOYSTICK_PLACE,
                           IDC_GDF_SWITCH,   IDC_GDF_RADIO_1,  IDC_GDF_RADIO_4,    IDC_GDF_METER_IMAGE};
    const std::string picture = screenshotFile("template-palette-default-size.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(frame, picture.c_str()));

    const CRect visible = visibleArea();
    for (int id : samples) {
        const CRect r = onScreen(id);
        CRect inside;
        inside.IntersectRect(r, visible);
        EXPECT_EQ(inside, r) << "sample " << id << " at " << r.left << ", " << r.top << " - " << r.right << ", "
                             << r.bottom << "; visible " << visible.left << ", " << visible.top << " - "
                             << visible.right << ", " << visible.bottom;
    }
    EXPECT_GT(std::filesystem::file_size(picture), 5000u);
}

}  // namespace
}  // namespace velkari::test
