// Paint passes: a window whose paint invalidates its children (so that they
// are drawn over what it drew) is painted once and its children after it,
// not again and again; a child that paints its whole client repaints alone;
// a hidden window painted ahead has run its own and its children's paints
// while it stays hidden.
#include "platform/ui/bitmap.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/print_client.h"
#include "platform/ui/window_paint.h"
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::pumpUntil;
using velkari::test::UiTest;

// The order the paints came in, across the windows of one test.
std::vector<std::string>& paintLog()
{
    static std::vector<std::string> log;
    return log;
}

class CountedChild : public CWnd {
public:
    explicit CountedChild(std::string name, bool bWhole) : m_name(std::move(name)), m_bWhole(bWhole) {}
    int paints = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        AfxSetPaintsWholeClient(this, m_bWhole ? TRUE : FALSE);
        return 0;
    }
    void OnPaint()
    {
        CPaintDC dc(this);
        ++paints;
        paintLog().push_back(m_name);
        QPainter p(widget());
        p.fillRect(widget()->rect(), QColor(20, 20, 20));
    }
    DECLARE_MESSAGE_MAP()

private:
    std::string m_name;
    bool m_bWhole;
};

BEGIN_MESSAGE_MAP(CountedChild, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

// Each paint asks its children to be drawn again over it, as a panel that
// tiles its background under its meters and pads does.
class InvalidatingParent : public CWnd {
public:
    int paints = 0;
    std::vector<CWnd*> children;

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        ++paints;
        paintLog().push_back("parent");
        QPainter p(widget());
        p.fillRect(widget()->rect(), QColor(200, 200, 200));
        p.end();
        for (CWnd* child : children)
            child->Invalidate(FALSE);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(InvalidatingParent, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class PaintPassTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        paintLog().clear();
    }
    void TearDown() override
    {
        for (CWnd* w : {static_cast<CWnd*>(&whole), static_cast<CWnd*>(&whole2), static_cast<CWnd*>(&seeThrough),
                        static_cast<CWnd*>(&parent)})
            if (w->GetSafeHwnd())
                w->DestroyWindow();
        pumpEvents();
    }
    // The parent with two children that paint their whole client, apart
    // from each other, and one that lets the parent show through.
    bool build(bool bVisible = true)
    {
        const DWORD dwVisible = bVisible ? WS_VISIBLE : 0;
        if (!parent.CreateEx(0, nullptr, "panel", WS_POPUP | dwVisible, CRect(40, 30, 440, 330), nullptr, 0))
            return false;
        if (!whole.Create(nullptr, "meter 1", WS_CHILD | WS_VISIBLE, CRect(10, 10, 30, 200), &parent, 1) ||
            !whole2.Create(nullptr, "meter 2", WS_CHILD | WS_VISIBLE, CRect(50, 10, 70, 200), &parent, 2) ||
            !seeThrough.Create(nullptr, "pad", WS_CHILD | WS_VISIBLE, CRect(200, 50, 300, 150), &parent, 3))
            return false;
        parent.children = {&whole, &whole2, &seeThrough};
        return true;
    }
    // Paints of the parent while nothing asks for one, over a bounded
    // quiet interval (the assertion is about a count, not about speed).
    int parentPaintsWhileQuiet(int ms = 300)
    {
        const int before = parent.paints;
        velkari::test::pumpFor(ms);
        return parent.paints - before;
    }
    InvalidatingParent parent;
    CountedChild whole{"meter 1", true};
    CountedChild whole2{"meter 2", true};
    CountedChild seeThrough{"pad", false};
};

TEST_F(PaintPassTest, AWindowThatInvalidatesItsChildrenWhilePaintingPaintsOnceAndTheChildrenAfterIt)
{
    ASSERT_TRUE(build());
    ASSERT_TRUE(pumpUntil([&] { return parent.paints > 0 && whole.paints > 0 && whole2.paints > 0 && seeThrough.paints > 0; }));
    // Settled: nothing paints any more.
    EXPECT_LE(parentPaintsWhileQuiet(), 1);
    EXPECT_EQ(parentPaintsWhileQuiet(), 0);

    // One request for the whole window: the parent once, each child after it.
    const int wholeBefore = whole.paints;
    const int padBefore = seeThrough.paints;
    paintLog().clear();
    parent.Invalidate(FALSE);
    ASSERT_TRUE(pumpUntil([&] { return parent.paints > 0 && seeThrough.paints > padBefore && whole.paints > wholeBefore; }));
    EXPECT_EQ(parentPaintsWhileQuiet(), 0);
    ASSERT_FALSE(paintLog().empty());
    EXPECT_EQ(paintLog().front(), "parent");
    EXPECT_EQ(std::count(paintLog().begin(), paintLog().end(), "parent"), 1);
    EXPECT_EQ(std::count(paintLog().begin(), paintLog().end(), "pad"), 1);
    EXPECT_GE(std::count(paintLog().begin(), paintLog().end(), "meter 1"), 1);
}

TEST_F(PaintPassTest, AChildThatPaintsItsWholeClientRepaintsAloneAndOneThatLetsItsParentShowRepaintsOverIt)
{
    ASSERT_TRUE(build());
    EXPECT_TRUE(AfxPaintsWholeClient(&whole));
    EXPECT_FALSE(AfxPaintsWholeClient(&seeThrough));
    ASSERT_TRUE(pumpUntil([&] { return whole.paints > 0 && seeThrough.paints > 0; }));
    parentPaintsWhileQuiet();

    struct Case {
        CountedChild* child;
        bool parentPaints;
    };
    for (const Case& c : {Case{&whole, false}, Case{&whole2, false}, Case{&seeThrough, true}}) {
        const int parentBefore = parent.paints;
        const int childBefore = c.child->paints;
        c.child->Invalidate(FALSE);
        ASSERT_TRUE(pumpUntil([&] { return c.child->paints > childBefore; }));
        // The parent's paint asks for the child again, which this pass already paints: it ends here.
        const int more = parentPaintsWhileQuiet();
        EXPECT_EQ(parent.paints > parentBefore, c.parentPaints) << c.child->paints;
        EXPECT_EQ(more, 0);
    }
}

TEST_F(PaintPassTest, CopyingTheParentsPixelsLeavesTheChildrensRequestsStanding)
{
    // A rendering into an image is no paint of the screen: what the
    // parent's paint asks of its children there still reaches the screen.
    ASSERT_TRUE(build());
    ASSERT_TRUE(pumpUntil([&] { return whole.paints > 0 && seeThrough.paints > 0; }));
    parentPaintsWhileQuiet();
    const int before = whole.paints;
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&mem, 400, 300));
    CBitmap* old = mem.SelectObject(&bitmap);
    const int parentBefore = parent.paints;
    EXPECT_TRUE(PrintClientArea(&parent, &mem, 0, 0));
    mem.SelectObject(old);
    EXPECT_EQ(parent.paints, parentBefore + 1);
    EXPECT_TRUE(pumpUntil([&] { return whole.paints > before; }));
}

TEST_F(PaintPassTest, AHiddenWindowPaintedAheadHasRunItsPaintsAndStaysHidden)
{
    ASSERT_TRUE(build(false));
    EXPECT_EQ(parent.paints, 0);
    EXPECT_EQ(whole.paints, 0);
    AfxPaintWindowAhead(&parent);
    EXPECT_FALSE(parent.IsWindowVisible());
    EXPECT_EQ(parent.paints, 1);
    EXPECT_EQ(whole.paints, 1);
    EXPECT_EQ(seeThrough.paints, 1);
    // A visible window is painted by the screen's passes only.
    parent.ShowWindow(SW_SHOW);
    ASSERT_TRUE(pumpUntil([&] { return parent.paints > 1; }));
    parentPaintsWhileQuiet();
    const int shown = parent.paints;
    AfxPaintWindowAhead(&parent);
    EXPECT_EQ(parent.paints, shown);
}

}  // namespace
