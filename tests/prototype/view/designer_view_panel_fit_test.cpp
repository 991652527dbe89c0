// The panel drawn whole: the LCD's edge uncut by the knobs laid out below
// it and clear of them, every skin button's caption inside its edges, and
// every label of the panel's own type (the headings, "CPU", the meter
// numbers, the dB marks, the bank and joystick labels) showing all of its
// text inside its rectangle, in the font the skin gives it. The joystick's
// mix text is the one label left out: its four levels
// ("A:0.25  C:0.25  B:0.25  D:0.25", height 14) take two lines in the 68
// units beside "Vector Joystick", and the graph-pane buttons stand right
// below that one-line row (the test shows both).
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include "resources/dialogs/designer_view_dialog.h"

#include "controls/transparent_static.h"
#include "platform/ui/dc.h"
#include "platform/ui/text_metrics.h"
#include "prototype/rack/rack_ids.h"
#include "../../platform/ui/gdi_test_support.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <vector>

namespace velkari::test {
namespace {

class DesignerViewPanelFitTest : public DesignerViewTest {
protected:
    // The child's rectangle in the view's client coordinates.
    CRect rectOf(CWnd* child)
    {
        CRect r;
        child->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    }
};

TEST_F(DesignerViewPanelFitTest, TheLCDsEdgeIsWholeOverTheKnobsBelowIt)
{
    frame->MoveWindow(0, 0, 1560, 800);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    CWnd* lcd = item(IDC_LCD);
    ASSERT_NE(lcd, nullptr);
    const CRect rc = rectOf(lcd);
    // The knobs reach into the display's rectangle (it is sized to its
    // grid), so the picture shows which of them is on top.
    for (int id : {IDC_ALPHA_WHEEL, IDC_LCD_VALUE_KNOB}) {
        CRect overlap;
        EXPECT_TRUE(overlap.IntersectRect(rc, rectOf(item(id)))) << id << ": the case shown here";
    }
    const QImage picture = view->widget()->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    const QRgb back = picture.pixel(rc.left + 1, rc.top + 1);
    int cut = 0;
    for (int y = rc.bottom - 2; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            cut += picture.pixel(x, y) != back ? 1 : 0;
    EXPECT_EQ(cut, 0) << "pixels of the LCD's bottom edge not in its background colour";
}

// Two pixels clearly apart (the knob's copy of the background under its
// transparent corners may differ from the panel's by a shade).
bool differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 48;
}

TEST_F(DesignerViewPanelFitTest, TheKnobsBelowTheLCDStandClearOfItsEdge)
{
    frame->MoveWindow(0, 0, 1560, 800);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    const CRect rc = rectOf(item(IDC_LCD));
    for (int id : {IDC_ALPHA_WHEEL, IDC_LCD_VALUE_KNOB}) {
        SCOPED_TRACE(id);
        // The knob's ink: what changes on the panel when the knob goes.
        CWnd* knob = item(id);
        const QImage with = view->widget()->grab().toImage();
        knob->ShowWindow(SW_HIDE);
        pumpEvents();
        const QImage without = view->widget()->grab().toImage();
        knob->ShowWindow(SW_SHOW);
        pumpEvents();
        ASSERT_EQ(with.size(), without.size());
        const CRect k = rectOf(knob);
        int top = INT_MAX;
        for (int y = std::max<int>(k.top, 0); y < k.bottom && top == INT_MAX; ++y)
            for (int x = k.left; x < k.right; ++x)
                if (differs(with.pixel(x, y), without.pixel(x, y))) {
                    top = y;
                    break;
                }
        ASSERT_NE(top, INT_MAX) << "the knob draws nothing";
        // One row of the panel at least between the display and the knob.
        EXPECT_GE(top, rc.bottom + 1) << "the knob's body begins at row " << top << ", the LCD ends above row "
                                      << rc.bottom;
    }
}

// The ink of a label's text as the label draws it (its own font and
// format), but unclipped, in the label's client coordinates.
CRect inkOf(CTransparentStatic& label)
{
    CRect client;
    label.GetClientRect(&client);
    CString text;
    label.GetWindowText(text);
    constexpr int kMargin = 40;
    MemoryCanvas canvas(client.Width() + 2 * kMargin, client.Height() + 2 * kMargin, RGB(255, 255, 255));
    // At the height the label draws at, on one line where it measured its
    // text to fit one.
    bool oneLine = false;
    LOGFONT lf = label.labelFont();
    lf.lfHeight = label.drawnFontHeight(&oneLine);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* old = canvas.dc.SelectObject(&font);
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextColor(RGB(0, 0, 0));
    const UINT type = label.GetStyle() & SS_TYPEMASK;
    UINT format = (oneLine ? DT_SINGLELINE : DT_WORDBREAK) | DT_NOPREFIX | DT_NOCLIP;
    if (type == SS_CENTER)
        format |= DT_CENTER;
    else if (type == SS_RIGHT)
        format |= DT_RIGHT;
    CRect at(kMargin, kMargin, kMargin + client.Width(), kMargin + client.Height());
    canvas.dc.DrawText(text, &at, format);
    canvas.dc.SelectObject(old);
    CRect ink(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < client.Height() + 2 * kMargin; ++y)
        for (int x = 0; x < client.Width() + 2 * kMargin; ++x) {
            const COLORREF c = canvas.at(x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 160) {
                ink.left = std::min<int>(ink.left, x - kMargin);
                ink.top = std::min<int>(ink.top, y - kMargin);
                ink.right = std::max<int>(ink.right, x - kMargin + 1);
                ink.bottom = std::max<int>(ink.bottom, y - kMargin + 1);
            }
        }
    return ink;
}

TEST_F(DesignerViewPanelFitTest, EveryPanelLabelShowsItsWholeTextInItsRectangle)
{
    frame->MoveWindow(0, 0, 1560, 800);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    const int ids[] = {IDC_SAMPLE_RATE_LABEL, IDC_VECTOR_JOYSTICK_LABEL, IDC_JOYSTICK_CORNER_A, IDC_JOYSTICK_CORNER_B,
                       IDC_JOYSTICK_CORNER_C, IDC_JOYSTICK_CORNER_D, 1425, 1426, 1427, 1428, 1429, 1430, 1431, 1432,
                       1435, 1436, IDC_INPUT_LABEL, IDC_OUTPUT_LABEL, IDC_FX_ROUTING_LABEL, IDC_CPU_LABEL, 1441, 1442,
                       1443, 1444, 1440, 1448, 1449, 1450, 1452, 1453, 1454, 1455, 1457, 1458, 1459, 1460, 1461, 1462,
                       1070, 1073, 1085, 1090};
    std::ostringstream report;
    int checked = 0;
    for (int id : ids) {
        auto* label = dynamic_cast<CTransparentStatic*>(item(id));
        ASSERT_NE(label, nullptr) << id;
        CString text;
        label->GetWindowText(text);
        if (text.Trim().IsEmpty())
            continue;
        ++checked;
        CRect client;
        label->GetClientRect(&client);
        const CRect ink = inkOf(*label);
        if (ink.left < client.left || ink.top < client.top || ink.right > client.right || ink.bottom > client.bottom)
            report << "  " << id << " \"" << text.GetString() << "\" (height " << label->labelFont().lfHeight
                   << "): ink " << ink.left << ',' << ink.top << " to " << ink.right << ',' << ink.bottom << " in "
                   << client.Width() << 'x' << client.Height() << '\n';
    }
    EXPECT_GT(checked, 30);
    EXPECT_TRUE(report.str().empty()) << "labels whose text is cut:\n" << report.str();

    // The exception, and why it stays one: the mix text's four levels take
    // two lines in the 68 units beside "Vector Joystick" (and one line of
    // them is wider than the row leaves), while the pane buttons stand
    // right below that one-line row, so the label cannot grow.
    view->updateJoystickMixText();
    auto* mix = dynamic_cast<CTransparentStatic*>(item(IDC_JOYSTICK_MIX));
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(windowText(*mix).Left(2), CString("A:"));
    const CRect mixInk = inkOf(*mix);
    CRect mixClient;
    mix->GetClientRect(&mixClient);
    EXPECT_GT(mixInk.Height(), mixClient.Height()) << "the four levels fit one line now: drop the exception";
    EXPECT_LT(rectOf(item(IDC_GRAPH_SCOPE)).top - rectOf(mix).top, mixInk.bottom)
        << "room below the mix text now: let it take its two lines";
}

// The slot name labels show a slot's name on one line, descenders and all,
// over every slot of the rack: the names of the empty slots, names a plug-in
// gives its controls, and a new slider's default name "Control Name", which
// at the skin's height 14 is wider than the slot's whole column: the label
// draws that one in a smaller font instead of wrapping it into a second line
// it cannot show. Names that fit keep the skin's height.
TEST_F(DesignerViewPanelFitTest, EverySlotNameShowsOnOneWholeLineInItsLabel)
{
    frame->MoveWindow(0, 0, 1560, 800);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    const struct {
        const char* name;
        bool atTheSkinsHeight;
    } names[] = {{"Control 39", true}, {"Depth", true},     {"Frequency", true},     {"Gain (dB)", true},
                 {"Delay Time", true}, {"Pan", true},       {"Control Name", false}, {"Q", true}};
    std::ostringstream report;
    for (int slot = 0; slot < velkari::rack::kSlotCount; ++slot) {
        auto* label = dynamic_cast<CTransparentStatic*>(item(velkari::rack::kSlotIds[slot].name));
        ASSERT_NE(label, nullptr) << slot;
        CRect client;
        label->GetClientRect(&client);
        for (const auto& n : names) {
            label->SetWindowText(n.name);
            const CRect ink = inkOf(*label);
            if (ink.left < client.left || ink.top < client.top || ink.right > client.right ||
                ink.bottom > client.bottom)
                report << "  slot " << slot << " \"" << n.name << "\" (height " << label->drawnFontHeight()
                       << "): ink " << ink.left << ',' << ink.top << " to " << ink.right << ',' << ink.bottom
                       << " in " << client.Width() << 'x' << client.Height() << '\n';
            if ((label->drawnFontHeight() == 14) != n.atTheSkinsHeight)
                report << "  slot " << slot << " \"" << n.name << "\" drawn at height " << label->drawnFontHeight()
                       << '\n';
        }
    }
    EXPECT_TRUE(report.str().empty()) << "slot names cut or drawn at the wrong height:\n" << report.str();
    // Why "Control Name" is drawn smaller: one line of it at the skin's
    // height is wider than the slot's outline, let alone its name label.
    auto* label = dynamic_cast<CTransparentStatic*>(item(velkari::rack::kSlotIds[0].name));
    EXPECT_GT(measureTextExtent(label->labelFont(), "Control Name").cx,
              rectOf(item(velkari::rack::kSlotIds[0].label)).Width())
        << "room for \"Control Name\" at the skin's height: no label needs to shrink it";
    // A picture of the first row with the names.
    for (int slot = 0; slot < 10; ++slot)
        view->SetDlgItemText(velkari::rack::kSlotIds[slot].name,
                             slot < static_cast<int>(std::size(names)) ? names[slot].name : "Control Name");
    pumpEvents();
    grabPicture("prototype_rack_slot_names.png");
}

// The ink of what a widget draws differently with a text than without it,
// in its client coordinates (empty when nothing).
CRect textInkOf(CWnd& wnd, const CString& text)
{
    wnd.SetWindowText(text);
    pumpEvents();
    const QImage with = wnd.widget()->grab().toImage();
    wnd.SetWindowText("");
    pumpEvents();
    const QImage without = wnd.widget()->grab().toImage();
    wnd.SetWindowText(text);
    pumpEvents();
    CRect ink(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < with.height() && y < without.height(); ++y)
        for (int x = 0; x < with.width() && x < without.width(); ++x)
            if (differs(with.pixel(x, y), without.pixel(x, y))) {
                ink.left = std::min<int>(ink.left, x);
                ink.top = std::min<int>(ink.top, y);
                ink.right = std::max<int>(ink.right, x + 1);
                ink.bottom = std::max<int>(ink.bottom, y + 1);
            }
    return ink;
}

// The width of a text's ink drawn whole, unclipped, in the font a widget
// draws with.
int wholeInkWidth(CWnd& wnd, const CString& text)
{
    const QFont font = wnd.widget()->font();
    const int w = QFontMetrics(font).horizontalAdvance(QString::fromUtf8(text.GetString())) + 40;
    const int h = QFontMetrics(font).height() + 20;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(20, 10 + QFontMetrics(font).ascent(), QString::fromUtf8(text.GetString()));
    }
    int left = INT_MAX, right = INT_MIN;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (differs(image.pixel(x, y), qRgb(255, 255, 255))) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    return left == INT_MAX ? 0 : right - left;
}

// A slot's value box shows the control's value, a blank and the units, or an
// enumerator: each of them whole inside the box, in the skin's colours, over
// every slot of the rack, and not shrunk past two thirds of the skin's height.
TEST_F(DesignerViewPanelFitTest, EverySlotValueBoxShowsItsWholeValueAndUnits)
{
    frame->MoveWindow(0, 0, 1560, 800);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    const char* texts[] = {"0.00 Units", "50.78 Units", "98.44 Units", "100.00 Units",
                           "-60.00 dB",  "20000.00 Hz", "SEL1"};
    std::ostringstream report;
    for (int slot = 0; slot < velkari::rack::kSlotCount; ++slot) {
        CWnd* box = item(velkari::rack::kSlotIds[slot].edit);
        ASSERT_NE(box, nullptr) << slot;
        CRect client;
        box->GetClientRect(&client);
        textInkOf(*box, "SEL1");
        const int fullPixels = QFontInfo(box->widget()->font()).pixelSize();
        for (const char* text : texts) {
            const CRect ink = textInkOf(*box, text);
            const int whole = wholeInkWidth(*box, text);
            const int pixels = QFontInfo(box->widget()->font()).pixelSize();
            if (ink.left == INT_MAX || ink.left < client.left + 1 || ink.right > client.right - 1 ||
                ink.top < client.top || ink.bottom > client.bottom || ink.Width() + 1 < whole ||
                pixels * 3 < fullPixels * 2)
                report << "  slot " << slot << " \"" << text << "\" (" << pixels << " px): ink " << ink.left << ','
                       << ink.top << " to " << ink.right << ',' << ink.bottom << " of " << whole << " wide, in "
                       << client.Width() << 'x' << client.Height() << '\n';
        }
    }
    EXPECT_TRUE(report.str().empty()) << "value boxes that cut their text:\n" << report.str();
    // A picture of the first row with such values.
    for (int slot = 0; slot < 10; ++slot)
        item(velkari::rack::kSlotIds[slot].edit)->SetWindowText(texts[slot % std::size(texts)]);
    pumpEvents();
    grabPicture("prototype_rack_value_boxes.png");
}

// The ink of a button's caption: what the button draws differently with its
// caption than without, in its client coordinates (empty when nothing).
CRect captionInkOf(CWnd& button)
{
    CString caption;
    button.GetWindowText(caption);
    const QImage with = button.widget()->grab().toImage();
    button.SetWindowText("");
    const QImage without = button.widget()->grab().toImage();
    button.SetWindowText(caption);
    CRect ink(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < with.height() && y < without.height(); ++y)
        for (int x = 0; x < with.width() && x < without.width(); ++x)
            if (differs(with.pixel(x, y), without.pixel(x, y))) {
                ink.left = std::min<int>(ink.left, x);
                ink.top = std::min<int>(ink.top, y);
                ink.right = std::max<int>(ink.right, x + 1);
                ink.bottom = std::max<int>(ink.bottom, y + 1);
            }
    return ink;
}

TEST_F(DesignerViewPanelFitTest, EverySkinButtonsCaptionStandsInsideItsEdges)
{
    frame->MoveWindow(0, 0, 1560, 800);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    std::vector<int> ids = {IDC_NEW_PROJECT, IDC_OPEN_PROJECT, IDC_LOAD_PLUGIN, IDC_EDIT_PROJECT, IDC_IMPORT,
                            IDC_REBUILD,     IDC_DEBUG,        IDC_TO_CPP,      IDC_MAKE_AU,      IDC_MAKE_VST,
                            IDC_ASSIGN_B1,   IDC_ASSIGN_B2,    IDC_ASSIGN_B3,   IDC_JS_PROGRAM,   IDC_GRAPH_SCOPE,
                            IDC_GRAPH_LOG,   IDC_GRAPH_LIN,    IDC_GRAPH_JOYSTICK, IDC_ROUTE_INSERT, IDC_ROUTE_AUX,
                            IDC_ROUTE_2_2,   IDC_ROUTE_1_1,    IDC_ROUTE_1_2};
    for (int sw : velkari::rack::kSwitchButtonIds)
        ids.push_back(sw);
    for (const velkari::rack::BankIds& bank : velkari::rack::kBankIds)
        for (int b : bank.buttons)
            ids.push_back(b);
    // The buttons' pictures edge them with two pixels at most on each side;
    // no letter of the caption reaches into them.
    constexpr int kClear = 2;
    std::ostringstream report;
    for (int id : ids) {
        CWnd* button = item(id);
        ASSERT_NE(button, nullptr) << id;
        CString caption;
        button->GetWindowText(caption);
        CRect client;
        button->GetClientRect(&client);
        const CRect ink = captionInkOf(*button);
        if (ink.left == INT_MAX) {
            report << "  " << id << " \"" << caption.GetString() << "\": no caption drawn\n";
            continue;
        }
        if (ink.left < kClear || ink.top < kClear || ink.right > client.right - kClear ||
            ink.bottom > client.bottom - kClear)
            report << "  " << id << " \"" << caption.GetString() << "\": ink " << ink.left << ',' << ink.top << " to "
                   << ink.right << ',' << ink.bottom << " in " << client.Width() << 'x' << client.Height() << '\n';
    }
    EXPECT_TRUE(report.str().empty()) << "captions that touch or cross their button's edge:\n" << report.str();
}

TEST_F(DesignerViewPanelFitTest, TheHeadingsOfTheGainSlidersNeitherOverlapEachOtherNorTheSliders)
{
    const int headings[] = {IDC_INPUT_LABEL, IDC_OUTPUT_LABEL, IDC_FX_ROUTING_LABEL};
    for (int a : headings) {
        for (int b : headings) {
            CRect overlap;
            if (a != b) {
                EXPECT_FALSE(overlap.IntersectRect(rectOf(item(a)), rectOf(item(b)))) << a << " and " << b;
            }
        }
        for (int below : {IDC_INPUT_GAIN, IDC_OUTPUT_GAIN, IDC_ROUTE_INSERT, 1440, 1449}) {
            CRect overlap;
            EXPECT_FALSE(overlap.IntersectRect(rectOf(item(a)), rectOf(item(below)))) << a << " and " << below;
        }
    }
}

}  // namespace
}  // namespace velkari::test
