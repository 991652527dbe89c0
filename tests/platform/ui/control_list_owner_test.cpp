// What list boxes tell their parent about their items' lives and looks:
// WM_DELETEITEM for every item that goes, WM_COMPAREITEM to place an item of
// a sorted owner-drawn list, both reflected to the list; WM_CTLCOLORLISTBOX
// for the empty part; and the frame only with WS_BORDER. Also registered
// window classes and the thin frame of a pop-up.
#include "control_test_support.h"

#include "platform/ui/controls/list_box.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/wnd_class.h"

#include <QFrame>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velkari::test {
namespace {

struct Gone {
    UINT id;
    UINT item;
    DWORD_PTR data;
};

// A list that records what is reflected to it.
class OwnList : public CListBox {
public:
    std::vector<Gone> deleted;
    int compares = 0;
    void DeleteItem(LPDELETEITEMSTRUCT d) override { deleted.push_back({d->CtlID, d->itemID, d->itemData}); }
    // Sorts by item data, ascending.
    int CompareItem(LPCOMPAREITEMSTRUCT c) override
    {
        ++compares;
        return c->itemData1 < c->itemData2 ? -1 : c->itemData1 > c->itemData2 ? 1 : 0;
    }
};

class ControlListOwner : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.create());
    }
    RecordingParent parent;
};

TEST_F(ControlListOwner, EveryItemThatGoesIsReportedWithItsData)
{
    struct Case {
        DWORD style;
        std::vector<UINT> reported;  // items of the three (data 0, 7, 9) that are reported when deleted
    };
    const Case cases[] = {
        {LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, {0, 1, 2}},  // owner-drawn: every item
        {0, {1, 2}},                                       // plain: items with data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        OwnList list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | c.style, CRect(0, 0, 100, 100), &parent, 31));
        const DWORD_PTR data[3] = {0, 7, 9};
        auto fill = [&] {
            for (DWORD_PTR d : data)
                list.SetItemData(list.AddString("x"), d);
        };
        fill();
        list.DeleteString(1);  // the one with data 7
        ASSERT_EQ(list.deleted.size(), 1u);
        EXPECT_EQ(list.deleted[0].id, 31u);
        EXPECT_EQ(list.deleted[0].item, 1u);
        EXPECT_EQ(list.deleted[0].data, 7u);
        list.deleted.clear();
        list.ResetContent();  // 0 and 9 left
        std::vector<DWORD_PTR> gone;
        for (const Gone& g : list.deleted)
            gone.push_back(g.data);
        EXPECT_EQ(gone, c.style ? (std::vector<DWORD_PTR>{0, 9}) : (std::vector<DWORD_PTR>{9}));
        list.deleted.clear();
        fill();
        list.DestroyWindow();
        EXPECT_EQ(list.deleted.size(), c.reported.size()) << "the list's end takes its items";
    }
}

TEST_F(ControlListOwner, ASortedOwnerDrawnListWithoutStringsAsksWhereANewItemGoes)
{
    OwnList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_SORT, CRect(0, 0, 100, 100), &parent, 32));
    for (DWORD_PTR d : {50u, 10u, 30u, 30u, 70u})
        list.AddString(reinterpret_cast<LPCTSTR>(d));
    std::vector<DWORD_PTR> order;
    for (int i = 0; i < list.GetCount(); ++i)
        order.push_back(list.GetItemData(i));
    EXPECT_EQ(order, (std::vector<DWORD_PTR>{10, 30, 30, 50, 70}));
    EXPECT_GT(list.compares, 0);
    // Inserting is not sorting.
    list.compares = 0;
    list.InsertString(0, reinterpret_cast<LPCTSTR>(static_cast<DWORD_PTR>(99)));
    EXPECT_EQ(list.GetItemData(0), 99u);
    EXPECT_EQ(list.compares, 0);
}

// A list whose parent colours its empty part.
class ColouringParent : public RecordingParent {
public:
    CBrush brush{RGB(30, 140, 60)};
    int asked = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CTLCOLORLISTBOX) {
            ++asked;
            return reinterpret_cast<LRESULT>(static_cast<HBRUSH>(brush));
        }
        return RecordingParent::WindowProc(message, wParam, lParam);
    }
};

TEST_F(ControlListOwner, TheParentColoursTheEmptyPartAndOnlyWSBorderFramesTheList)
{
    ColouringParent owner;
    ASSERT_TRUE(owner.create());
    CListBox framed, bare;
    ASSERT_TRUE(framed.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 110), &owner, 41));
    ASSERT_TRUE(bare.Create(WS_CHILD | WS_VISIBLE, CRect(150, 10, 250, 110), &owner, 42));
    framed.AddString("one");
    EXPECT_NE(qobject_cast<QFrame*>(framed.widget())->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(qobject_cast<QFrame*>(bare.widget())->frameShape(), QFrame::NoFrame);
    const QImage picture = bare.widget()->grab().toImage();
    EXPECT_GT(owner.asked, 0);
    const QRgb corner = picture.pixel(2, 2);
    EXPECT_EQ(RGB(qRed(corner), qGreen(corner), qBlue(corner)), RGB(30, 140, 60));
}

TEST_F(ControlListOwner, RegisteredClassNamesKeepTheirStyle)
{
    const LPCTSTR saveBits = AfxRegisterWndClass(CS_SAVEBITS);
    const LPCTSTR again = AfxRegisterWndClass(CS_SAVEBITS);
    const LPCTSTR doubleClicks = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW);
    EXPECT_STREQ(saveBits, again);
    EXPECT_STRNE(saveBits, doubleClicks);
    EXPECT_EQ(AfxGetWndClassStyle(saveBits), CS_SAVEBITS);
    EXPECT_EQ(AfxGetWndClassStyle(doubleClicks), CS_DBLCLKS | CS_HREDRAW);
    EXPECT_EQ(AfxGetWndClassStyle("BUTTON"), 0u);
    // An own window made with such a class.
    CWnd popup;
    ASSERT_TRUE(popup.CreateEx(WS_EX_TOPMOST, saveBits, "", WS_POPUP | WS_BORDER, CRect(5, 6, 205, 106), &parent, 0));
    EXPECT_EQ(popup.GetWindowClassName(), saveBits);
    EXPECT_EQ(popup.GetOwner(), &parent);
}

TEST_F(ControlListOwner, APopupWithAThinBorderHasNoTitleBar)
{
    struct Case {
        DWORD style;
        bool titled;
    };
    for (const Case c : {Case{WS_POPUP | WS_BORDER, false}, Case{WS_POPUP, false}, Case{WS_POPUP | WS_CAPTION, true}}) {
        SCOPED_TRACE(c.style);
        CWnd popup;
        ASSERT_TRUE(popup.CreateEx(0, nullptr, "", c.style | WS_VISIBLE, CRect(20, 30, 220, 130), nullptr, 0));
        pumpEvents();
        EXPECT_EQ(!(popup.widget()->windowFlags() & Qt::FramelessWindowHint), c.titled);
        CRect window, client;
        popup.GetWindowRect(&window);
        popup.GetClientRect(&client);
        if (!c.titled) {
            EXPECT_EQ(window.Size(), CSize(200, 100));
            EXPECT_EQ(client.Size(), window.Size());
        }
        popup.DestroyWindow();
    }
}

}  // namespace
}  // namespace velkari::test
