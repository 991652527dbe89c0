// The selected text of a drop list: drawn whole in the box's field, from
// just inside its edge up to the arrow button, as the boxes the layouts
// were made for show it (the main window's 140-pixel tool-bar boxes in
// their height-14 font hold "Velkari Piano Control" and "No Audio File
// Loaded").
#include "control_test_support.h"

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/gdi_objects.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <cstring>
#include <string>

namespace {

using velkari::test::pumpEvents;
using velkari::test::RecordingParent;
using velkari::test::UiTest;

// The columns of dark pixels in a part of an image: first and last (-1, -1
// when none).
std::pair<int, int> inkColumns(const QImage& image, const QRect& area)
{
    int first = -1;
    int last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

class ControlComboText : public UiTest {};

TEST_F(ControlComboText, ADropListShowsItsWholeTextInTheFieldLeftOfTheArrow)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    LOGFONT lf{};
    lf.lfHeight = 14;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(lf.lfFaceName, "Microsoft Sans Serif", LF_FACESIZE - 1);
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    for (const char* text : {"Velkari Piano Control", "No Audio File Loaded"}) {
        SCOPED_TRACE(text);
        CComboBox combo;
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(10, 10, 150, 110), &parent, 7));
        combo.SetFont(&font, TRUE);
        combo.AddString(text);
        combo.SetCurSel(0);
        parent.ShowWindow(SW_SHOW);
        pumpEvents();
        auto* box = static_cast<QComboBox*>(combo.widget());
        ASSERT_EQ(box->width(), 140);
        const QImage shown = box->grab().toImage();

        // The same text drawn whole, in the same font, on white.
        QImage whole(400, box->height(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter p(&whole);
            p.setFont(box->font());
            p.setPen(Qt::black);
            p.drawText(QRect(10, 0, 380, whole.height()), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(text));
        }
        const auto [wholeFirst, wholeLast] = inkColumns(whole, whole.rect());
        ASSERT_GE(wholeFirst, 0);

        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.rect = box->rect();
        const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box);
        const QRect field(2, 3, arrow.left() - 2, box->height() - 6);
        const auto [first, last] = inkColumns(shown, field);
        ASSERT_GE(first, 0) << "the text shows";
        EXPECT_EQ(last - first, wholeLast - wholeFirst) << "the text is cut at the arrow";
        EXPECT_LT(last, arrow.left());
        combo.DestroyWindow();
    }
}

}  // namespace
