// The drop list: the button's defaults, the popup's place and size, a choice
// posting 0x466 with the index, choices that do not count (a header, the
// cursor outside the popup), the caption, the hot face, groups and entries,
// and how the open list looks.
#include "controls_test_support.h"

#include "controls/drop_button.h"
#include "controls/drop_list.h"
#include "controls/list_wnd.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/gdi_objects.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using velkari::test::CRecordingPanel;
using velkari::test::pumpEvents;
using velkari::test::Posted;

constexpr UINT kButtonId = 4711;
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kDarkGrey = RGB(128, 128, 128);

// A panel that also records the drop list's choices.
class ChoicePanel : public CRecordingPanel {
public:
    std::vector<Posted> choices;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DROPLIST_CHOICE)
            choices.push_back({message, wParam, lParam});
        return CRecordingPanel::WindowProc(message, wParam, lParam);
    }
};

class DropListTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.createPanel(320, 260));
    }

    // As the prototype view makes its joystick lists: grey faces, black and
    // white text, the default font, a white list.
    void make(CDropButton& button, const char* caption = "A: none")
    {
        ASSERT_TRUE(button.create(caption, CRect(20, 20, 180, 42), &panel, kButtonId, kGrey, kDarkGrey, RGB(0, 0, 0),
                                  RGB(255, 255, 255), nullptr, RGB(255, 255, 255)));
    }

    static void fill(CDropButton& button, int entries)
    {
        for (int i = 0; i < entries; ++i) {
            CString text;
            text.Format("Entry %d", i);
            button.getDropList()->addItem(text, RGB(0, 0, 0), RGB(0, 0, 160));
        }
    }

    void clickButton(CDropButton& button)
    {
        QTest::mouseClick(button.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        pumpEvents();
    }

    static QWidget* viewportOf(CDropList* list)
    {
        auto* area = qobject_cast<QAbstractScrollArea*>(list->widget());
        return area ? area->viewport() : list->widget();
    }

    // Clicks an entry of the open list with the cursor over the popup, or
    // outside it.
    void clickEntry(CDropButton& button, int index, bool cursorInPopup = true)
    {
        CDropList* list = button.getDropList();
        CRect item;
        ASSERT_NE(list->GetItemRect(index, &item), LB_ERR);
        QWidget* viewport = viewportOf(list);
        const QPoint at = viewport->mapFrom(list->widget(), QPoint(item.CenterPoint().x, item.CenterPoint().y));
        QCursor::setPos(cursorInPopup ? viewport->mapToGlobal(at) : QPoint(button.getPopupRect().right + 200, 5));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        pumpEvents();
    }

    CString caption(CDropButton& button)
    {
        CString text;
        button.GetWindowText(text);
        return text;
    }

    ChoicePanel panel;
};

TEST_F(DropListTest, CreateMakesAnOwnerDrawnButtonWithItsFontAndAHiddenPopup)
{
    CDropButton button;
    make(button);
    EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    EXPECT_EQ(button.GetDlgCtrlID(), static_cast<int>(kButtonId));
    EXPECT_EQ(button.m_nPopupWidth, 160);
    EXPECT_EQ(button.m_nMaxPopupHeight, 100);
    EXPECT_TRUE(button.m_bCaptionFollowsSelection);
    EXPECT_FALSE(button.isHot());
    ASSERT_NE(button.getDropList(), nullptr);
    ASSERT_NE(button.getPopup(), nullptr);
    EXPECT_FALSE(button.isPopupVisible());
    EXPECT_TRUE(button.getPopup()->GetExStyle() & WS_EX_TOPMOST);
    EXPECT_EQ(button.getPopup()->GetOwner(), &button);
    CDropList* list = button.getDropList();
    EXPECT_EQ(list->GetDlgCtrlID(), 1125);
    EXPECT_EQ(list->GetStyle() & 0xFFFF, CListWnd::kListStyle & 0xFFFF);
    // The button's own Arial 15 gives the entries their height.
    LOGFONT lf;
    ASSERT_NE(button.GetFont(), nullptr);
    button.GetFont()->GetLogFont(&lf);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(lf.lfHeight, 15);
    EXPECT_EQ(list->GetItemHeight(0), 15);
    EXPECT_EQ(list->GetFont(), button.GetFont());
    EXPECT_EQ(list->getCurrentIndex(), 0);
    EXPECT_EQ(list->getGroupCount(), 0);
}

TEST_F(DropListTest, ChoosingAnEntryPostsItsIndexWithTheButtonsId)
{
    CDropButton button;
    make(button);
    fill(button, 3);
    clickButton(button);
    ASSERT_TRUE(button.isPopupVisible());
    clickEntry(button, 2);
    EXPECT_FALSE(button.isPopupVisible());
    ASSERT_EQ(panel.choices.size(), 1u);
    EXPECT_EQ(panel.choices[0].wParam, kButtonId);
    EXPECT_EQ(panel.choices[0].lParam, 2);
    EXPECT_EQ(caption(button), "Entry 2");
    EXPECT_EQ(button.getDropList()->getCurrentIndex(), 2);

    // Once more, another entry.
    clickButton(button);
    ASSERT_TRUE(button.isPopupVisible());
    clickEntry(button, 0);
    ASSERT_EQ(panel.choices.size(), 2u);
    EXPECT_EQ(panel.choices[1].wParam, kButtonId);
    EXPECT_EQ(panel.choices[1].lParam, 0);
    EXPECT_EQ(caption(button), "Entry 0");
}

TEST_F(DropListTest, ThePopupOpensUnderTheButtonAsHighAsItsEntriesUpToTheMaximum)
{
    struct Case {
        int entries;
        int height;
    };
    for (const Case c : {Case{3, 45}, Case{6, 90}, Case{10, 100}, Case{0, 100}}) {
        SCOPED_TRACE(c.entries);
        CDropButton button;
        make(button);
        fill(button, c.entries);
        clickButton(button);
        ASSERT_TRUE(button.isPopupVisible());
        CRect rcButton, rcPopup;
        button.GetWindowRect(&rcButton);
        button.getPopup()->GetWindowRect(&rcPopup);
        EXPECT_EQ(rcPopup, button.getPopupRect());
        EXPECT_EQ(rcPopup.left, rcButton.left);
        EXPECT_EQ(rcPopup.top, rcButton.bottom - 1);
        EXPECT_EQ(rcPopup.Width(), 160);
        EXPECT_EQ(rcPopup.Height(), c.height);
        CRect rcList;
        button.getDropList()->GetWindowRect(&rcList);
        EXPECT_EQ(rcList, rcPopup) << "the list fills the popup";
        // A click on the button closes it again.
        clickButton(button);
        EXPECT_FALSE(button.isPopupVisible());
        EXPECT_TRUE(panel.choices.empty());
    }
}

TEST_F(DropListTest, AChoiceWithTheCursorOutsideThePopupGoesBackToTheCommittedEntry)
{
    CDropButton button;
    make(button);
    fill(button, 4);
    clickButton(button);
    clickEntry(button, 1);
    ASSERT_EQ(panel.choices.size(), 1u);

    clickButton(button);
    ASSERT_TRUE(button.isPopupVisible());
    clickEntry(button, 3, false);
    EXPECT_FALSE(button.isPopupVisible());
    EXPECT_EQ(panel.choices.size(), 1u) << "nothing chosen";
    EXPECT_EQ(button.getDropList()->GetCurSel(), 1);
    EXPECT_EQ(button.getDropList()->getCurrentIndex(), 1);
    EXPECT_EQ(caption(button), "Entry 1");
}

TEST_F(DropListTest, AHeaderIsNoChoice)
{
    CDropButton button;
    make(button);
    CDropList* list = button.getDropList();
    list->addGroupItem("Filters", 1, RGB(0, 0, 128), RGB(0, 0, 128));
    list->addGroupItem("Low pass", 1, RGB(0, 0, 0), RGB(255, 0, 0));
    list->addGroupItem("Delays", 2, RGB(0, 0, 128), RGB(0, 0, 128));
    list->addGroupItem("Echo", 2, RGB(0, 0, 0), RGB(255, 0, 0));
    clickButton(button);
    clickEntry(button, 2);
    EXPECT_TRUE(button.isPopupVisible()) << "the popup stays open";
    EXPECT_TRUE(panel.choices.empty());
    clickEntry(button, 3);
    ASSERT_EQ(panel.choices.size(), 1u);
    EXPECT_EQ(panel.choices[0].lParam, 3);
}

TEST_F(DropListTest, WithoutCaptionFollowingTheCaptionStaysAndTheChoiceIsStillPosted)
{
    CDropButton button;
    make(button, "Assign");
    button.setCaptionFollowsSelection(false);
    fill(button, 3);
    clickButton(button);
    clickEntry(button, 1);
    EXPECT_EQ(caption(button), "Assign");
    ASSERT_EQ(panel.choices.size(), 1u);
    EXPECT_EQ(panel.choices[0].lParam, 1);
    EXPECT_EQ(button.getDropList()->getCurrentIndex(), 1);
}

TEST_F(DropListTest, LosingTheFocusClosesThePopup)
{
    CDropButton button;
    make(button);
    fill(button, 3);
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 200, 120, 220), &panel, 9));
    clickButton(button);
    ASSERT_TRUE(button.isPopupVisible());
    EXPECT_EQ(CWnd::GetFocus(), button.getDropList());
    panel.SetForegroundWindow();
    other.SetFocus();
    pumpEvents();
    EXPECT_FALSE(button.isPopupVisible());
    EXPECT_TRUE(panel.choices.empty());
}

TEST_F(DropListTest, TheFaceIsHotWhileTheMouseIsOverIt)
{
    CDropButton button;
    make(button);
    fill(button, 2);
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(30, 10));
    EXPECT_TRUE(button.isHot());
    EXPECT_EQ(CWnd::GetCapture(), &button) << "the button follows the mouse out";
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(-40), 10));
    EXPECT_FALSE(button.isHot());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    // A click ends the hot state; leaving the button and the open popup closes it.
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(30, 10));
    clickButton(button);
    EXPECT_FALSE(button.isHot());
    ASSERT_TRUE(button.isPopupVisible());
    const CRect popup = button.getPopupRect();
    CPoint inPopup(popup.left + 5, popup.top + 5);
    button.ScreenToClient(&inPopup);
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(inPopup.x), static_cast<WORD>(inPopup.y)));
    EXPECT_TRUE(button.isPopupVisible());
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(-40), static_cast<WORD>(-40)));
    EXPECT_FALSE(button.isPopupVisible());
}

TEST_F(DropListTest, EntriesGroupsAndTheCommittedIndex)
{
    CDropButton button;
    make(button);
    CDropList* list = button.getDropList();
    list->setCurrentIndex(0);
    EXPECT_EQ(list->addItem("one", 0, 0), 0);
    EXPECT_EQ(list->getGroupCount(), 1) << "the first entry starts the first group";
    EXPECT_EQ(list->GetCurSel(), -1);
    EXPECT_EQ(list->addItem("two", 0, 0), 1);
    EXPECT_EQ(list->GetCurSel(), 0) << "the second entry selects the committed one";
    EXPECT_FALSE(list->isHeader(0));

    EXPECT_EQ(list->addGroupItem("skipped", 3, 0, 0), -1);
    EXPECT_EQ(list->addGroupItem("Second", 2, 0, 0), 2);
    EXPECT_TRUE(list->isHeader(2));
    EXPECT_EQ(list->addGroupItem("a", 2, 0, 0), 3);
    EXPECT_EQ(list->addGroupItem("b", 1, 0, 0), 4) << "entries are always appended";
    EXPECT_EQ(list->addGroupItem("Third", 3, 0, 0), 5);
    EXPECT_EQ(list->addGroupItem("c", 3, 0, 0), 6);
    EXPECT_EQ(list->getGroupCount(), 3);

    // Deleting a header takes its group along, up to the next header.
    list->deleteItem(2);
    EXPECT_EQ(list->getGroupCount(), 2);
    ASSERT_EQ(list->GetCount(), 4);
    CString text;
    list->GetText(2, text);
    EXPECT_EQ(text, "Third");
    EXPECT_TRUE(list->isHeader(2));
    list->deleteItem(0);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->getGroupCount(), 2);

    list->setCurrentIndex(2);
    list->removeAllItems();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->getGroupCount(), 0);
    EXPECT_EQ(list->getCurrentIndex(), 0);
    EXPECT_EQ(list->getItem(0), nullptr);
}

TEST_F(DropListTest, TheOpenListShowsItsColoursHeadersAndSelection)
{
    CDropButton button;
    ASSERT_TRUE(button.create("Mode", CRect(20, 20, 200, 42), &panel, kButtonId, CDropButton::kDefaultColor, 0,
                              CDropButton::kDefaultColor, CDropButton::kDefaultColor, nullptr, RGB(211, 211, 211)));
    CDropList* list = button.getDropList();
    list->setBackColor(kDarkGrey);
    list->addGroupItem("Filters", 1, RGB(0, 0, 128), RGB(0, 0, 128));
    list->addGroupItem("Low pass", 1, RGB(0, 0, 0), RGB(255, 255, 255));
    list->addGroupItem("High pass", 1, RGB(0, 0, 0), RGB(255, 255, 255));
    list->addGroupItem("Delays", 2, RGB(0, 0, 128), RGB(0, 0, 128));
    list->addGroupItem("Echo with a very long name that does not fit", 2, RGB(128, 0, 0), RGB(255, 255, 255));
    list->SetCurSel(2);
    const QImage face = velkari::test::screenshot(&button, "drop_button");
    EXPECT_EQ(velkari::test::pixelOf(face, 3, 3), CDropButton::kDefaultFace);
    clickButton(button);
    list->SetCurSel(2);
    pumpEvents();
    const QImage open = velkari::test::screenshot(button.getPopup(), "drop_list_open");
    const int h = list->GetItemHeight(0);
    // The list's colour around the entries, the back colour under the selected one.
    EXPECT_EQ(velkari::test::pixelOf(open, open.width() - 8, h / 2 - 4), RGB(211, 211, 211));
    EXPECT_EQ(velkari::test::pixelOf(open, open.width() - 8, 2 * h + h / 2 - 4), kDarkGrey);
    // The header's rule runs to the right edge in its text colour.
    EXPECT_EQ(velkari::test::pixelOf(open, open.width() - 8, h / 2), RGB(0, 0, 128));
}

}  // namespace
