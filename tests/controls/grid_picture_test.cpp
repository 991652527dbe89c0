// What a filled property grid looks like with its drop list open: pictures
// for a look (VELKARI_SCREENSHOT_DIR collects them), and the colours that
// must show in them.
#include "grid_test_support.h"

#include "platform/ui/gdi_system.h"

#include <QComboBox>
#include <QPainter>

#include <filesystem>

namespace {

using velkari::test::GridTest;
using velkari::test::pixelOf;
using velkari::test::pumpEvents;

// The owner window as it shows, with an open drop-down list drawn over it
// where it lies on the screen; saved as <name>.png, twice the size.
QImage picture(CWnd& window, QWidget* popup, const std::string& name)
{
    pumpEvents();
    QImage image = window.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (popup && popup->isVisible()) {
        QPainter painter(&image);
        painter.drawImage(window.widget()->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab().toImage());
    }
    const QImage big = image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const std::filesystem::path local = std::filesystem::path(velkari::test::testRoot()) / (name + ".png");
    big.save(QString::fromStdString(local.string()));
    if (const std::filesystem::path dir = velkari::test::screenshotDir(); !dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::filesystem::copy_file(local, dir / (name + ".png"), std::filesystem::copy_options::overwrite_existing, ec);
    }
    return image;
}

TEST_F(GridTest, AFilledGridWithItsDropListOpen)
{
    makePropertyGrid(2, 7);
    grid.setCellText(7, 1, "0.123456789", 3);
    click(4, 1);
    CComboBox* combo = grid.getInPlaceCombo();
    ASSERT_NE(combo, nullptr);
    const QImage closed = picture(owner, nullptr, "grid_drop_list");
    // The grid's own colours around the drop list.
    CRect inOwner;
    grid.GetWindowRect(&inOwner);
    owner.ScreenToClient(&inOwner);
    auto at = [&](const QImage& image, int row, int column) {
        const CRect r = grid.getCellRect(row, column);
        return pixelOf(image, inOwner.left + r.right - 6, inOwner.top + r.top + 3);
    };
    EXPECT_EQ(at(closed, 0, 0), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(at(closed, 6, 1), RGB(255, 255, 255));
    EXPECT_EQ(at(closed, 4, 0), GetSysColor(COLOR_HIGHLIGHT)) << "the selected row's label";
    // The box covers its cell.
    CRect box;
    combo->GetWindowRect(&box);
    grid.ScreenToClient(&box);
    const CRect cell = grid.getCellRect(4, 1);
    EXPECT_LE(box.left, cell.left + 1);
    EXPECT_GE(box.right, cell.right - 1);
    EXPECT_EQ(box.top, cell.top - 2);
    EXPECT_EQ(box.Height(), cell.Height() - 1);
    EXPECT_EQ(grid.GetItemText(7, 1), "0.123");

    combo->ShowDropDown(TRUE);
    QWidget* popup = qobject_cast<QComboBox*>(combo->widget())->view()->window();
    const QImage open = picture(owner, popup, "grid_drop_list_open");
    EXPECT_NE(open, closed);
    combo->ShowDropDown(FALSE);
}

}  // namespace
