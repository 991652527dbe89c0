// The prototype panel's LCD read back from pictures of the panel, after each
// text the program writes on it (the version title, a project, the build and
// IDE reports, a name as long as a line): every line stands in its own row
// of cells, whole, and shows its text. A close-up of the LCD after each text
// goes where the suite collects its pictures.
#include "platform/kits/matrix_static.h"
#include "platform/ui/window_grab.h"
#include "prototype/view/designer_view.h"
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"
#include "lcd_picture.h"
#include "screenshot_file.h"
#include "test_environment.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace velkari::test {
namespace {

class LCDRowsPictureTest : public DesignerViewTest {};

TEST_F(LCDRowsPictureTest, EveryLineStandsWholeInItsOwnRowAfterEachTextTheProgramWrites)
{
    CMatrixStatic& lcd = view->getLCD();
    struct Case {
        const char* name;
        std::function<void()> write;
        const char* lastLine;
    };
    const Case cases[] = {
        {"version", [&] { view->resetLCDText(); }, ""},
        {"project", [&] {
             CTestDesignerView::s_bHasProject = true;
             view->showProjectOnLCD();
         }, ""},
        {"building", [&] { view->SendMessage(CDesignerView::WM_VIEW_BUILD_RUNNING); }, "Building -"},
        {"rebuild-succeeded", [&] { view->SendMessage(CDesignerView::WM_VIEW_BUILD_SUCCEEDED); }, "Succeeded!"},
        {"rebuild-not-built", [&] {
             view->resetLCDText();
             view->showLCDMessage("Rebuild", false);
             view->showLCDMessage("Not built", false);
         }, "Not built"},
        {"compiler-ready", [&] {
             view->resetLCDText();
             view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
         }, "Ready"},
        {"preset-name", [&] {
             view->showLCDMessage("Deep Space Pad", false);
             view->showLCDMessage("gjpqy Preset 16", false);
         }, "gjpqy Preset 16"},
    };
    const std::string grab = (std::filesystem::path(testRoot()) / "panel.png").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        pumpEvents();
        EXPECT_EQ(lcd.GetLineText(3), CString(c.lastLine));
        ASSERT_TRUE(AfxGrabWindowToPng(view, grab.c_str()));
        const QImage picture(QString::fromStdString(grab));
        ASSERT_FALSE(picture.isNull());
        lcdCloseUp(picture, view, lcd)
            .save(QString::fromStdString(
                screenshotFile(std::string("lcd-") + c.name + ".png", VELKARI_PROTOTYPE_SCREENSHOT_DIR)));
        EXPECT_EQ(lcdPictureFaults(picture, view, lcd), "") << lcd.GetText().str();
    }
}

}  // namespace
}  // namespace velkari::test
