// Where a message box opens, without a desktop: the rectangle worked out
// from its owner's outer rectangle, the frame the box gets, its size and the
// work area. The whole frame lies inside the work area, the title bar never
// above it, and a box that fits is centred on its owner.
#include "platform/ui/prompt_placement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace {

struct PlacementCase {
    const char* name;
    QRect around;  // the owner's outer rectangle (or the work area)
    QMargins frame;
    QSize client;
    QRect work;
    QPoint clientTopLeft;  // where the box's client area goes
    bool centred;          // its outer rectangle is centred on `around`
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

const QRect kScreen(0, 0, 1280, 1024);
const QRect kUnderPanel(0, 30, 1280, 994);  // a panel across the top
const QMargins kFrame(1, 20, 1, 5);         // title bar 20, border 1, handle 5

class PromptPlacementTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PromptPlacementTable, FrameInsideTheWorkAreaAndCentredWhereItFits)
{
    const PlacementCase& c = GetParam();
    const QRect client = velkari::ui::promptClientRect(c.around, c.frame, c.client, c.work);
    EXPECT_EQ(client.size(), c.client);
    EXPECT_EQ(client.topLeft(), c.clientTopLeft);
    const QRect outer = client.marginsAdded(c.frame);
    if (c.client.width() + c.frame.left() + c.frame.right() <= c.work.width() &&
        c.client.height() + c.frame.top() + c.frame.bottom() <= c.work.height()) {
        EXPECT_TRUE(c.work.contains(outer));
    }
    // Larger than the work area: the title bar and the left edge stay on it.
    EXPECT_GE(outer.top(), c.work.top());
    EXPECT_GE(outer.left(), c.work.left());
    if (c.centred) {
        EXPECT_LE(std::abs(outer.center().x() - c.around.center().x()), 1);
        EXPECT_LE(std::abs(outer.center().y() - c.around.center().y()), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PromptPlacementTable,
    ::testing::Values(
        PlacementCase{"centred on an owner in the middle", QRect(340, 262, 600, 500), kFrame, QSize(300, 100),
                      kScreen, QPoint(490, 469), true},
        PlacementCase{"an owner in the top-left corner: the title bar on the screen", QRect(0, 0, 122, 85), kFrame,
                      QSize(300, 100), kScreen, QPoint(1, 20), false},
        PlacementCase{"an owner off the bottom right: the frame's bottom and right edges on the screen",
                      QRect(1179, 973, 402, 325), kFrame, QSize(300, 100), kScreen, QPoint(979, 919), false},
        PlacementCase{"a box larger than the work area: its title bar and left edge on the screen",
                      kScreen, kFrame, QSize(1400, 1100), kScreen, QPoint(1, 20), false},
        PlacementCase{"an owner in the corner under a panel: the title bar below the panel", QRect(0, 30, 122, 85),
                      kFrame, QSize(300, 100), kUnderPanel, QPoint(1, 50), false},
        PlacementCase{"no frame known: the client area itself centred", QRect(340, 262, 600, 500), QMargins(),
                      QSize(300, 100), kScreen, QPoint(490, 462), true},
        PlacementCase{"no owner shown: centred on the work area", kUnderPanel, kFrame, QSize(300, 100), kUnderPanel,
                      QPoint(490, 484), true}));

}  // namespace
