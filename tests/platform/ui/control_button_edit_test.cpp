// Buttons, edits and statics: what the user does reaches the parent as the
// Win32 notifications; what the program does changes state quietly.
#include "control_test_support.h"
#include "gdi_test_support.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/font_families.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/resources.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <string>
#include <utility>

namespace {

using velkari::test::centreOf;
using velkari::test::RecordingParent;
using velkari::test::UiTest;

class ControlButtonEdit : public UiTest {};

TEST_F(ControlButtonEdit, ClickSendsBnClickedWithIdAndHandle)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CButton button;
    ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 40), &parent, 1001));
    QTest::mouseClick(button.widget(), Qt::LeftButton, {}, centreOf(button.widget()));
    ASSERT_EQ(parent.count(WM_COMMAND, BN_CLICKED), 1);
    EXPECT_EQ(parent.notes.back().id, 1001u);
    EXPECT_EQ(parent.notes.back().from, button.m_hWnd);
    // BM_CLICK is a click too; a disabled button takes none.
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(parent.count(WM_COMMAND, BN_CLICKED), 2);
    button.EnableWindow(FALSE);
    QTest::mouseClick(button.widget(), Qt::LeftButton, {}, centreOf(button.widget()));
    EXPECT_EQ(parent.count(WM_COMMAND, BN_CLICKED), 2);
}

TEST_F(ControlButtonEdit, CheckBoxKindsDecideWhatAClickDoes)
{
    struct Case {
        DWORD type;
        int afterClick;
    };
    const Case cases[] = {{BS_AUTOCHECKBOX, BST_CHECKED}, {BS_CHECKBOX, BST_UNCHECKED}, {BS_AUTO3STATE, BST_CHECKED}};
    for (const Case& k : cases) {
        RecordingParent parent;
        ASSERT_TRUE(parent.create());
        CButton box;
        ASSERT_TRUE(box.Create("x", WS_CHILD | WS_VISIBLE | k.type, CRect(0, 0, 80, 20), &parent, 5));
        QTest::mouseClick(box.widget(), Qt::LeftButton, {}, QPoint(6, 10));
        EXPECT_EQ(box.GetCheck(), k.afterClick) << k.type;
        EXPECT_EQ(parent.count(WM_COMMAND, BN_CLICKED), 1) << k.type;
    }
}

TEST_F(ControlButtonEdit, SetCheckIsQuietAndIndeterminateNeedsThreeStates)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CButton two, three;
    two.Create("2", WS_CHILD | BS_AUTOCHECKBOX, CRect(0, 0, 50, 20), &parent, 1);
    three.Create("3", WS_CHILD | BS_AUTO3STATE, CRect(0, 30, 50, 50), &parent, 2);
    two.SetCheck(BST_CHECKED);
    three.SetCheck(BST_INDETERMINATE);
    two.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(two.GetCheck(), BST_CHECKED);
    EXPECT_EQ(three.GetCheck(), BST_INDETERMINATE);
    EXPECT_EQ(parent.notes.size(), 0u);
    parent.CheckDlgButton(1, BST_UNCHECKED);
    EXPECT_EQ(parent.IsDlgButtonChecked(1), static_cast<UINT>(BST_UNCHECKED));
}

TEST_F(ControlButtonEdit, AutoRadioButtonsUncheckTheirGroupOnly)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CButton a, b, c;
    a.Create("a", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(0, 0, 60, 20), &parent, 11);
    b.Create("b", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(0, 25, 60, 45), &parent, 12);
    c.Create("c", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(0, 50, 60, 70), &parent, 13);
    a.SetCheck(BST_CHECKED);
    c.SetCheck(BST_CHECKED);
    QTest::mouseClick(b.widget(), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(a.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(b.GetCheck(), BST_CHECKED);
    EXPECT_EQ(c.GetCheck(), BST_CHECKED);
    EXPECT_EQ(parent.GetCheckedRadioButton(11, 12), 12);
}

TEST_F(ControlButtonEdit, CheckBoxesAndRadioButtonsTakeClicksAnywhereInTheirWindow)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CButton radio, box;
    // A short caption in a wide window: the click lands right of the text.
    radio.Create("A", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(0, 0, 200, 20), &parent, 21);
    box.Create("B", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 30, 200, 50), &parent, 22);
    QTest::mouseClick(radio.widget(), Qt::LeftButton, {}, QPoint(180, 10));
    EXPECT_EQ(radio.GetCheck(), BST_CHECKED);
    QTest::mouseClick(box.widget(), Qt::LeftButton, {}, QPoint(180, 10));
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    EXPECT_EQ(parent.count(WM_COMMAND, BN_CLICKED), 2);
}

TEST_F(ControlButtonEdit, SetStateShowsPressedWithoutClicking)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CButton b;
    b.Create("p", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 50, 20), &parent, 3);
    b.SetState(TRUE);
    EXPECT_TRUE(b.GetState() & BST_PUSHED);
    b.SetState(FALSE);
    EXPECT_FALSE(b.GetState() & BST_PUSHED);
    EXPECT_EQ(parent.notes.size(), 0u);
}

TEST_F(ControlButtonEdit, ReleasingTheMouseEndsThePushedStateTheOwnerGave)
{
    // An owner-drawn button whose owner shows it pushed while the mouse is
    // down (as skinned buttons do) is drawn released once the mouse lets go.
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    for (DWORD kind : {DWORD(BS_OWNERDRAW), DWORD(BS_PUSHBUTTON), DWORD(BS_AUTORADIOBUTTON)}) {
        CButton b;
        b.Create("p", WS_CHILD | WS_VISIBLE | kind, CRect(0, 0, 50, 20), &parent, 4);
        QTest::mousePress(b.widget(), Qt::LeftButton, {}, QPoint(10, 10));
        b.SetState(TRUE);
        EXPECT_TRUE(b.GetState() & BST_PUSHED) << kind;
        QTest::mouseRelease(b.widget(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(b.GetState() & BST_PUSHED) << kind;
        b.DestroyWindow();
    }
}

TEST_F(ControlButtonEdit, GroupBoxMadeLastLetsClicksThroughToTheButtonsInIt)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CButton inside, group;
    inside.Create("in", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 30, 100, 55), &parent, 31);
    group.Create("Group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(10, 10, 200, 100), &parent, 32);
    QWidget* hit = parent.widget()->childAt(QPoint(60, 42));
    EXPECT_EQ(hit, inside.widget());
    QTest::mouseClick(parent.widget()->childAt(QPoint(60, 42)), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(parent.count(WM_COMMAND, BN_CLICKED), 1);
}

class SwatchButton : public CButton {
public:
    int drawn = 0;
    UINT lastState = 0;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++drawn;
        lastState = dis->itemState;
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, RGB(200, 0, 0));
    }
};

TEST_F(ControlButtonEdit, OwnerDrawButtonDrawsThroughItsParent)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    SwatchButton b;
    ASSERT_TRUE(b.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 40, 20), &parent, 77));
    b.SetState(TRUE);
    const QImage shot = b.widget()->grab().toImage();
    ASSERT_GE(parent.count(WM_DRAWITEM, 0), 1);
    EXPECT_EQ(parent.notes.back().id, 77u);
    EXPECT_GE(b.drawn, 1);
    EXPECT_TRUE(b.lastState & ODS_SELECTED);
    EXPECT_EQ(shot.pixelColor(20, 10), QColor(200, 0, 0));
}

// Notes the height of the font its drawing context holds.
class FontNotingButton : public CButton {
public:
    LONG fontHeight = 0;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        LOGFONT lf{};
        CFont* font = CDC::FromHandle(dis->hDC)->GetCurrentFont();
        if (font && font->GetLogFont(&lf))
            fontHeight = lf.lfHeight;
    }
};

TEST_F(ControlButtonEdit, AnOwnerDrawnButtonDrawsInTheFontItsDialogGaveItsControls)
{
    // The dialog's font (7 points: 9 pixels) reaches the button's drawing
    // context, as the text of its other controls shows in it; a font given
    // to the button itself wins; without either, the default GUI font.
    struct Case { int points; bool ownFont; bool dialogFont; LONG height; };
    for (const Case& c : {Case{7, false, true, -9}, Case{12, false, true, -16}, Case{7, true, true, -20},
                          Case{7, false, false, -11}}) {
        SCOPED_TRACE(c.points);
        RecordingParent parent;
        ASSERT_TRUE(parent.create());
        if (c.dialogFont)
            parent.widget()->setFont(AfxDialogFont("MS Shell Dlg", c.points));
        FontNotingButton b;
        ASSERT_TRUE(b.Create("Make VST", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 60, 20), &parent, 78));
        CFont own;
        if (c.ownFont) {
            LOGFONT lf{};
            lf.lfHeight = -20;
            std::strcpy(lf.lfFaceName, "Arial");
            own.CreateFontIndirect(&lf);
            b.SetFont(&own, FALSE);
        }
        b.widget()->grab();
        EXPECT_EQ(b.fontHeight, c.height);
    }
}

TEST_F(ControlButtonEdit, EditTextChangesSendUpdateThenChange)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 22), &parent, 40));
    // A window made with a text says nothing about it.
    CEdit made;
    ASSERT_TRUE(made.CreateEx(0, "EDIT", "initial", WS_CHILD | WS_VISIBLE, CRect(0, 30, 100, 52), &parent, 41));
    EXPECT_TRUE(parent.notes.empty());
    CString initial;
    made.GetWindowText(initial);
    EXPECT_STREQ(initial, "initial");
    edit.SetWindowText("abc");
    ASSERT_EQ(parent.notes.size(), 2u);
    EXPECT_EQ(parent.notes[0].code, static_cast<UINT>(EN_UPDATE));
    EXPECT_EQ(parent.notes[1].code, static_cast<UINT>(EN_CHANGE));
    EXPECT_EQ(parent.notes[1].id, 40u);
    parent.clear();
    QTest::keyClicks(edit.widget(), "de");
    EXPECT_EQ(parent.count(WM_COMMAND, EN_CHANGE), 2);
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "abcde");
}

TEST_F(ControlButtonEdit, EditStylesFilterTyping)
{
    struct Case {
        DWORD style;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {ES_UPPERCASE, "abC1", "ABC1"},
        {ES_LOWERCASE, "AbC", "abc"},
        {ES_NUMBER, "1a2b3", "123"},
        {0, "Mixed 1", "Mixed 1"},
    };
    for (const Case& k : cases) {
        RecordingParent parent;
        ASSERT_TRUE(parent.create());
        CEdit edit;
        edit.Create(WS_CHILD | WS_VISIBLE | k.style, CRect(0, 0, 100, 22), &parent, 1);
        QTest::keyClicks(edit.widget(), k.typed);
        CString text;
        edit.GetWindowText(text);
        EXPECT_STREQ(text, k.result) << k.style;
    }
}

TEST_F(ControlButtonEdit, EditSelectionReplaceAndLimit)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 22), &parent, 1);
    edit.SetWindowText("hello world");
    edit.SetSel(0, 5);
    int s = -1, e = -1;
    edit.GetSel(s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 5);
    edit.ReplaceSel("HELLO");
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "HELLO world");
    edit.SetSel(0, -1);
    edit.GetSel(s, e);
    EXPECT_EQ(e, 11);
    edit.SetSel(-1, 0);
    edit.GetSel(s, e);
    EXPECT_EQ(s, e);

    edit.SetWindowText("");
    edit.LimitText(4);
    QTest::keyClicks(edit.widget(), "123456");
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "1234");
    EXPECT_EQ(edit.GetLimitText(), 4u);

    edit.SetReadOnly(TRUE);
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
    QTest::keyClicks(edit.widget(), "x");
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "1234");
}

// The ink's left and right of what an edit draws differently with a text
// than without it.
std::pair<int, int> editInk(CEdit& edit, const char* text)
{
    edit.SetWindowText(text);
    const QImage with = edit.widget()->grab().toImage();
    edit.SetWindowText("");
    const QImage without = edit.widget()->grab().toImage();
    int left = INT_MAX, right = INT_MIN;
    for (int y = 0; y < with.height() && y < without.height(); ++y)
        for (int x = 0; x < with.width() && x < without.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    return {left, right};
}

// The formatting rectangle is where the text goes: inside the client area,
// and a text as wide as it shows whole where a short one stands (neither
// cut nor scrolled), with or without a border and however it is aligned.
TEST_F(ControlButtonEdit, EditFormattingRectangleHoldsATextOfItsWidth)
{
    const DWORD styles[] = {WS_BORDER | ES_CENTER | ES_AUTOHSCROLL, ES_AUTOHSCROLL, WS_BORDER | ES_RIGHT};
    for (DWORD style : styles) {
        RecordingParent parent;
        ASSERT_TRUE(parent.create());
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | style, CRect(0, 0, 80, 20), &parent, 1));
        CRect client, area;
        edit.GetClientRect(&client);
        edit.GetRect(&area);
        EXPECT_GE(area.left, client.left) << style;
        EXPECT_LE(area.right, client.right) << style;
        EXPECT_GT(area.Width(), client.Width() - 16) << style;
        // The longest run of digits the rectangle holds, and its ink drawn whole.
        const QFontMetrics metrics(edit.widget()->font());
        std::string text = "8";
        while (metrics.horizontalAdvance(QString::fromStdString(text + "8")) <= area.Width())
            text += "8";
        const QString whole = QString::fromStdString(text);
        QImage image(metrics.horizontalAdvance(whole) + 20, metrics.height() + 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(edit.widget()->font());
            painter.setPen(Qt::black);
            painter.drawText(10, 5 + metrics.ascent(), whole);
        }
        int left = INT_MAX, right = INT_MIN;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
        const auto [inkLeft, inkRight] = editInk(edit, text.c_str());
        EXPECT_GE(inkRight - inkLeft + 1, right - left) << style << " \"" << text << "\" cut";
        EXPECT_GE(inkLeft, area.left - 1) << style;
        EXPECT_LE(inkRight, area.right + 1) << style;
        const auto [shortLeft, shortRight] = editInk(edit, "8");
        if (style & ES_RIGHT)
            EXPECT_EQ(inkRight, shortRight) << style << " \"" << text << "\" scrolled";
        else if (style & ES_CENTER)
            EXPECT_LE(std::abs((inkLeft + inkRight) - (shortLeft + shortRight)), 2) << style << " \"" << text << "\" scrolled";
        else
            EXPECT_EQ(inkLeft, shortLeft) << style << " \"" << text << "\" scrolled";
    }
}

TEST_F(ControlButtonEdit, MultiLineEditKeepsWindowsLineBreaks)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL, CRect(0, 0, 200, 80), &parent, 1);
    edit.SetWindowText("one\r\ntwo\r\nthree");
    EXPECT_EQ(edit.GetLineCount(), 3);
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "one\r\ntwo\r\nthree");
    EXPECT_EQ(edit.LineLength(edit.LineIndex(2)), 5);
}

TEST_F(ControlButtonEdit, StaticBitmapAndFrameStyles)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CStatic pic;
    ASSERT_TRUE(pic.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(0, 0, 20, 20), &parent, 9));
    CBitmap bmp;
    ASSERT_TRUE(bmp.LoadBitmap(505));
    EXPECT_EQ(pic.SetBitmap(bmp), nullptr);
    EXPECT_EQ(pic.GetBitmap(), static_cast<HBITMAP>(bmp));
    EXPECT_EQ(reinterpret_cast<HBITMAP>(pic.SendMessage(STM_GETIMAGE, IMAGE_BITMAP)), static_cast<HBITMAP>(bmp));

    CStatic frame;
    ASSERT_TRUE(frame.Create("", WS_CHILD | WS_VISIBLE | SS_WHITEFRAME, CRect(30, 0, 60, 30), &parent, 10));
    frame.ModifyStyle(SS_TYPEMASK, SS_BLACKFRAME);
    QImage shot = frame.widget()->grab().toImage();
    const COLORREF black = GetSysColor(COLOR_WINDOWFRAME);
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(GetRValue(black), GetGValue(black), GetBValue(black)));
    EXPECT_EQ(shot.pixelColor(29, 29), QColor(GetRValue(black), GetGValue(black), GetBValue(black)));

    CStatic label;
    label.Create("&Name:", WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(0, 40, 100, 60), &parent, 11);
    CString text;
    label.GetWindowText(text);
    EXPECT_STREQ(text, "&Name:");
    EXPECT_EQ(static_cast<QLabel*>(label.widget())->text(), QString("Name:"));
}

TEST_F(ControlButtonEdit, NotifyingStaticReportsClicks)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    CStatic s;
    s.Create("click", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 60, 20), &parent, 21);
    QTest::mouseClick(s.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(parent.count(WM_COMMAND, STN_CLICKED), 1);
}

class ColouringParent : public RecordingParent {
public:
    CBrush brush{RGB(0, 0, 120)};
    int asked = 0;
    UINT kind = 99;

protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
    {
        ++asked;
        kind = nCtlColor;
        pDC->SetTextColor(RGB(255, 255, 0));
        return brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColouringParent, RecordingParent)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST_F(ControlButtonEdit, StaticTextTakesTheColoursItsParentGives)
{
    ColouringParent parent;
    ASSERT_TRUE(parent.create());
    CStatic label;
    label.Create("WWWW", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 24), &parent, 12);
    CButton check;
    check.Create("WWWW", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 30, 80, 54), &parent, 13);
    const QImage shot = label.widget()->grab().toImage();
    EXPECT_GE(parent.asked, 1);
    EXPECT_EQ(parent.kind, static_cast<UINT>(CTLCOLOR_STATIC));
    EXPECT_EQ(shot.pixelColor(78, 22), QColor(0, 0, 120));
    int yellow = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            yellow += (c.red() > 200 && c.green() > 200 && c.blue() < 100) ? 1 : 0;
        }
    EXPECT_GT(yellow, 5);
    const QImage box = check.widget()->grab().toImage();
    EXPECT_EQ(box.pixelColor(78, 22), QColor(0, 0, 120));
}

}  // namespace
