// Pictures of windows: several top-level windows grabbed together as they
// lie on the screen, each at its place, a later one over an earlier one.
#include "platform/ui/window_grab.h"
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <filesystem>
#include <string>

namespace velkari::test {
namespace {

// A window painted in one colour.
class ColourPane : public CWnd {
public:
    explicit ColourPane(QColor colour) : m_colour(colour) {}

protected:
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint()
    {
        QPainter p(widget());
        p.fillRect(widget()->rect(), m_colour);
    }
    DECLARE_MESSAGE_MAP()

private:
    QColor m_colour;
};

BEGIN_MESSAGE_MAP(ColourPane, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

bool makeTopAt(CWnd& w, const CRect& rc)
{
    if (!w.CreateEx(0, nullptr, "top", WS_POPUP | WS_VISIBLE, rc, nullptr, 0))
        return false;
    pumpEvents();
    return true;
}

TEST_F(UiTest, WindowsGrabbedTogetherLieAtTheirScreenPlaces)
{
    ColourPane red(QColor(255, 0, 0)), blue(QColor(0, 0, 255)), green(QColor(0, 160, 0)), hidden(QColor(0, 0, 0));
    ASSERT_TRUE(makeTopAt(red, CRect(100, 50, 160, 90)));     // 60 x 40
    ASSERT_TRUE(makeTopAt(blue, CRect(160, 70, 200, 150)));   // touches red's right edge, 20 lower
    ASSERT_TRUE(makeTopAt(green, CRect(150, 60, 170, 80)));   // over both
    ASSERT_TRUE(makeTopAt(hidden, CRect(0, 0, 400, 400)));
    hidden.ShowWindow(SW_HIDE);
    pumpEvents();
    const std::string png = (std::filesystem::current_path() / "windows_together.png").string();
    CWnd* windows[] = {&red, nullptr, &blue, &hidden, &green};
    ASSERT_TRUE(AfxGrabWindowsToPng(windows, 5, png.c_str()));
    QImage shot(QString::fromStdString(png));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(100, 100)) << "from (100,50) to (200,150); the hidden window is left out";
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(95, 95), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(55, 15), QColor(0, 160, 0)) << "the later window over the earlier";
    EXPECT_EQ(shot.pixelColor(5, 95), QColor(255, 255, 255)) << "no window there";

    CWnd* none[] = {&hidden, nullptr};
    EXPECT_FALSE(AfxGrabWindowsToPng(none, 2, png.c_str()));
    EXPECT_FALSE(AfxGrabWindowsToPng(windows, 5, nullptr));
    for (CWnd* w : {static_cast<CWnd*>(&red), static_cast<CWnd*>(&blue), static_cast<CWnd*>(&green), static_cast<CWnd*>(&hidden)})
        w->DestroyWindow();
}

}  // namespace
}  // namespace velkari::test
