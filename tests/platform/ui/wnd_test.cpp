// Windows: Qt input as window messages (mouse, keys, size, show, close,
// paint, drops), mouse input of "STATIC" panes going to the parent, geometry
// in client and screen coordinates, styles, capture and destruction.
#include "platform/ui/drop_files.h"
#include "platform/ui/window_frame.h"
#include "platform/ui/window_grab.h"
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::pumpUntil;
using velkari::test::UiTest;

struct Seen {
    UINT message;
    UINT flags;
    CPoint point;
};

class InputPane : public CWnd {
public:
    std::vector<Seen> mouse;
    std::vector<std::pair<UINT, UINT>> keys;  // message, key or character
    std::vector<std::string> log;
    bool keepOpenOnClose = false;
    std::vector<MSG> preTranslated;

protected:
    void record(UINT message, UINT flags, CPoint p) { mouse.push_back({message, flags, p}); }
    void OnLButtonDown(UINT f, CPoint p) { record(WM_LBUTTONDOWN, f, p); }
    void OnLButtonUp(UINT f, CPoint p) { record(WM_LBUTTONUP, f, p); }
    void OnLButtonDblClk(UINT f, CPoint p) { record(WM_LBUTTONDBLCLK, f, p); }
    void OnRButtonUp(UINT f, CPoint p) { record(WM_RBUTTONUP, f, p); }
    void OnMouseMove(UINT f, CPoint p) { record(WM_MOUSEMOVE, f, p); }
    void OnMouseLeave() { log.push_back("leave"); }
    void OnKeyDown(UINT nChar, UINT, UINT) { keys.emplace_back(WM_KEYDOWN, nChar); }
    void OnKeyUp(UINT nChar, UINT, UINT) { keys.emplace_back(WM_KEYUP, nChar); }
    void OnChar(UINT nChar, UINT, UINT) { keys.emplace_back(WM_CHAR, nChar); }
    void OnSize(UINT, int cx, int cy) { log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy)); }
    void OnShowWindow(BOOL bShow, UINT) { log.push_back(bShow ? "show" : "hide"); }
    void OnClose()
    {
        log.push_back("close");
        if (!keepOpenOnClose)
            CWnd::OnClose();
    }
    void OnDestroy() { log.push_back("destroy"); }
    void OnDropFiles(HDROP hDrop)
    {
        UINT n = DragQueryFile(hDrop, 0xFFFFFFFFu, nullptr, 0);
        for (UINT i = 0; i < n; ++i) {
            char name[260];
            DragQueryFile(hDrop, i, name, sizeof name);
            log.push_back(std::string("drop ") + name);
        }
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
            preTranslated.push_back(*pMsg);
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F9)
            return TRUE;  // swallowed: the window never sees it
        return CWnd::PreTranslateMessage(pMsg);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(InputPane, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_DROPFILES()
END_MESSAGE_MAP()

bool makeTop(CWnd& w, int cx = 300, int cy = 200)
{
    if (!w.CreateEx(0, nullptr, "top", WS_POPUP | WS_VISIBLE, CRect(40, 30, 40 + cx, 30 + cy), nullptr, 0))
        return false;
    pumpEvents();
    return true;
}

TEST_F(UiTest, MouseInputBecomesMouseMessagesInClientCoordinates)
{
    InputPane pane;
    ASSERT_TRUE(makeTop(pane));
    pane.mouse.clear();
    // Through the window, as the desktop delivers input.
    QWindow* win = pane.widget()->windowHandle();
    ASSERT_NE(win, nullptr);
    QTest::mousePress(win, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(11, 21));
    QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, QPoint(12, 22));
    QTest::mouseClick(win, Qt::RightButton, Qt::ControlModifier, QPoint(30, 40));
    std::vector<Seen> clicks;
    for (const Seen& s : pane.mouse) {
        if (s.message != WM_MOUSEMOVE)
            clicks.push_back(s);
    }
    const Seen expected[] = {
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, CPoint(10, 20)},
        {WM_LBUTTONUP, 0, CPoint(11, 21)},
        {WM_LBUTTONDOWN, MK_LBUTTON, CPoint(12, 22)},
        {WM_LBUTTONUP, 0, CPoint(12, 22)},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, CPoint(12, 22)},
        {WM_LBUTTONUP, 0, CPoint(12, 22)},
        {WM_RBUTTONUP, MK_CONTROL, CPoint(30, 40)},
    };
    ASSERT_EQ(clicks.size(), std::size(expected));
    for (size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_EQ(clicks[i].message, expected[i].message) << i;
        EXPECT_EQ(clicks[i].flags, expected[i].flags) << i;
        EXPECT_EQ(clicks[i].point, expected[i].point) << i;
    }
    pane.mouse.clear();
    QTest::mouseMove(win, QPoint(50, 60));
    ASSERT_FALSE(pane.mouse.empty());
    EXPECT_EQ(pane.mouse.back().message, UINT(WM_MOUSEMOVE));
    EXPECT_EQ(pane.mouse.back().point, CPoint(50, 60));
}

TEST_F(UiTest, MouseOverStaticPaneReachesTheParentUnlessItNotifies)
{
    InputPane parent;
    ASSERT_TRUE(makeTop(parent));
    InputPane meter;    // "STATIC" without SS_NOTIFY: a drawing pane
    InputPane button;   // "STATIC" with SS_NOTIFY: takes its own input
    ASSERT_TRUE(meter.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(100, 50, 160, 150), &parent, 1001));
    ASSERT_TRUE(button.Create("STATIC", "", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(200, 50, 260, 150), &parent, 1002));
    pumpEvents();
    parent.mouse.clear();

    // Through the window: the desktop's input goes to the window under the point.
    QWindow* win = parent.widget()->windowHandle();
    ASSERT_NE(win, nullptr);
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, QPoint(110, 60));
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, QPoint(210, 60));
    std::vector<Seen> parentDowns;
    for (const Seen& s : parent.mouse) {
        if (s.message == WM_LBUTTONDOWN)
            parentDowns.push_back(s);
    }
    ASSERT_EQ(parentDowns.size(), 1u);
    EXPECT_EQ(parentDowns[0].point, CPoint(110, 60));  // in the parent's client area
    EXPECT_TRUE(meter.mouse.empty());
    ASSERT_FALSE(button.mouse.empty());
    EXPECT_EQ(button.mouse.front().point, CPoint(10, 10));

    // Making the pane notify takes its input back.
    meter.ModifyStyle(0, SS_NOTIFY);
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, QPoint(110, 60));
    EXPECT_FALSE(meter.mouse.empty());
}

TEST_F(UiTest, KeysBecomeKeyAndCharMessagesAfterPreTranslation)
{
    InputPane parent;
    ASSERT_TRUE(makeTop(parent));
    InputPane child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &parent, 5));
    child.widget()->setFocusPolicy(Qt::StrongFocus);
    QTest::keyClick(child.widget(), Qt::Key_A);
    QTest::keyClick(child.widget(), Qt::Key_Left);
    QTest::keyClick(child.widget(), Qt::Key_F9);
    const std::pair<UINT, UINT> expected[] = {
        {WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYUP, 'A'}, {WM_KEYDOWN, VK_LEFT}, {WM_KEYUP, VK_LEFT}, {WM_KEYUP, VK_F9},
    };
    const std::vector<std::pair<UINT, UINT>> wanted(std::begin(expected), std::end(expected));
    EXPECT_EQ(child.keys, wanted);
    // The child's key downs were offered to the child and then the parent.
    ASSERT_EQ(parent.preTranslated.size(), 2u);
    EXPECT_EQ(parent.preTranslated[0].hwnd, child.m_hWnd);
    EXPECT_EQ(parent.preTranslated[1].wParam, WPARAM{VK_LEFT});
    EXPECT_TRUE(parent.keys.empty());  // keys are the focus window's alone
}

TEST_F(UiTest, HeldKeyRepeatsKeyDownWithoutKeyUpsAndKeypadHasItsOwnKeys)
{
    InputPane pane;
    ASSERT_TRUE(makeTop(pane));
    QWidget* w = pane.widget();
    w->setFocusPolicy(Qt::StrongFocus);
    auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers mods, bool repeat) {
        QKeyEvent e(type, key, mods, QString(), repeat);
        QCoreApplication::sendEvent(w, &e);
    };
    // A piano key held down: press, repeated (release, press) pairs, release.
    send(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, false);
    send(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, true);
    send(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, true);
    send(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, false);
    send(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, false);
    send(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, false);
    const std::vector<std::pair<UINT, UINT>> wanted = {
        {WM_KEYDOWN, 'Z'}, {WM_KEYDOWN, 'Z'}, {WM_KEYUP, 'Z'}, {WM_KEYDOWN, VK_NUMPAD7}, {WM_KEYDOWN, '7'},
    };
    EXPECT_EQ(pane.keys, wanted);
}

TEST_F(UiTest, GeometryInClientAndScreenCoordinates)
{
    CWnd parent;
    ASSERT_TRUE(makeTop(parent, 400, 300));
    CWnd child;
    ASSERT_TRUE(child.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 70), &parent, 1001));
    CRect r;
    child.GetWindowRect(&r);
    CRect top;
    parent.GetWindowRect(&top);
    EXPECT_EQ(r.Size(), CSize(100, 50));
    parent.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(10, 20, 110, 70));

    child.SetWindowPos(nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(30, 40, 130, 90));
    child.SetWindowPos(nullptr, 0, 0, 20, 10, SWP_NOMOVE | SWP_NOZORDER);
    child.GetClientRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 20, 10));
    child.MoveWindow(CRect(1, 2, 11, 12));
    CPoint p(0, 0);
    child.ClientToScreen(&p);
    parent.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(1, 2));
}

TEST_F(UiTest, SizingForAClientAreaGivesExactlyThatClientAreaAndTheFrameOnTop)
{
    // A shown window (framed where there is a window manager) and a child;
    // each is placed in its own coordinates (the screen, the parent's client).
    CWnd top;
    ASSERT_TRUE(makeTop(top, 400, 300));
    top.ShowWindow(SW_SHOW);
    pumpEvents();
    CRect topBefore;
    top.GetWindowRect(&topBefore);
    CWnd child;
    ASSERT_TRUE(child.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 70), &top, 1001));
    struct Case {
        CWnd* wnd;
        CPoint at;
    };
    for (const Case& c : {Case{&top, topBefore.TopLeft() + CPoint(5, 7)}, Case{&child, CPoint(15, 27)}}) {
        ASSERT_TRUE(AfxSetWindowPosForClient(c.wnd, c.at.x, c.at.y, 210, 130, 0));
        pumpEvents();
        CRect client;
        c.wnd->GetClientRect(&client);
        EXPECT_EQ(client.Size(), CSize(210, 130));
        CRect window;
        c.wnd->GetWindowRect(&window);
        EXPECT_GE(window.Width(), 210);
        EXPECT_GE(window.Height(), 130);
    }
    CRect topRect;
    top.GetWindowRect(&topRect);
    EXPECT_EQ(topRect.TopLeft(), topBefore.TopLeft() + CPoint(5, 7));
    CRect childRect;
    child.GetWindowRect(&childRect);
    top.ScreenToClient(&childRect);
    EXPECT_EQ(childRect, CRect(15, 27, 225, 157));
    // No window: nothing to size.
    CWnd none;
    EXPECT_FALSE(AfxSetWindowPosForClient(&none, 0, 0, 10, 10, 0));
    EXPECT_FALSE(AfxSetWindowPosForClient(nullptr, 0, 0, 10, 10, 0));
}

TEST_F(UiTest, ShowEnableAndStyleFollowTheWidget)
{
    InputPane parent;
    ASSERT_TRUE(makeTop(parent));
    InputPane child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 7));
    EXPECT_FALSE(child.IsWindowVisible());
    EXPECT_FALSE(child.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(child.ShowWindow(SW_SHOW));
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_TRUE(child.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(child.ShowWindow(SW_HIDE));
    std::vector<std::string> shows;
    for (const std::string& e : child.log) {
        if (e == "show" || e == "hide")
            shows.push_back(e);
    }
    EXPECT_EQ(shows, (std::vector<std::string>{"show", "hide"}));

    EXPECT_FALSE(child.EnableWindow(FALSE));
    EXPECT_TRUE(child.GetStyle() & WS_DISABLED);
    EXPECT_TRUE(child.EnableWindow(TRUE));
    EXPECT_TRUE(child.IsWindowEnabled());

    EXPECT_TRUE(child.ModifyStyle(0, SS_GRAYFRAME));
    EXPECT_FALSE(child.ModifyStyle(0, SS_GRAYFRAME));  // nothing changed
    EXPECT_EQ(child.GetStyle() & SS_TYPEMASK, SS_GRAYFRAME);
    EXPECT_EQ(parent.GetDlgItem(7), &child);
    EXPECT_EQ(child.GetParent(), &parent);
}

// A tool window of the program (a property dialog) closed with OK and opened
// again later: hidden, it hands the keyboard to the window it belongs to;
// shown again, it is the active window and its keys reach its focus child.
// Without the hand-over it stayed the focus window while hidden, so the
// second showing activated nothing and every key went nowhere.
TEST_F(UiTest, AToolWindowHiddenAndShownAgainHasTheKeyboardEachTime)
{
    CWnd owner;
    ASSERT_TRUE(makeTop(owner, 400, 300));
    CWnd tool;
    ASSERT_TRUE(tool.CreateEx(0, nullptr, "Properties", WS_POPUP | WS_CAPTION | WS_SYSMENU, CRect(60, 60, 260, 200),
                              &owner, 0));
    InputPane field;
    ASSERT_TRUE(field.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 40), &tool, 5));
    field.widget()->setFocusPolicy(Qt::StrongFocus);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        tool.ShowWindow(SW_SHOW);
        tool.SetForegroundWindow();
        ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == tool.widget(); }));
        field.SetFocus();
        pumpEvents();
        EXPECT_EQ(QApplication::focusWidget(), field.widget()) << "the keys reach the dialog's field";
        tool.ShowWindow(SW_HIDE);
        pumpEvents();
        EXPECT_EQ(QApplication::activeWindow(), owner.widget()) << "the owner has the keyboard again";
        EXPECT_NE(QGuiApplication::focusWindow(), tool.widget()->windowHandle());
    }
}

TEST_F(UiTest, PopupRestyledAsChildMovesIntoTheOwnersClientArea)
{
    CWnd owner;
    ASSERT_TRUE(makeTop(owner, 400, 300));
    CWnd popup;
    CPoint origin(0, 0);
    owner.ClientToScreen(&origin);
    ASSERT_TRUE(popup.CreateEx(0, nullptr, "page", WS_POPUP | WS_BORDER | WS_SYSMENU | WS_VISIBLE,
                               CRect(origin.x + 50, origin.y + 60, origin.x + 150, origin.y + 120), &owner, 0));
    EXPECT_TRUE(popup.widget()->isWindow());
    popup.ModifyStyle(WS_POPUP | WS_BORDER | WS_SYSMENU, WS_CHILD);
    EXPECT_FALSE(popup.widget()->isWindow());
    EXPECT_EQ(popup.GetParent(), &owner);
    CRect r;
    popup.GetWindowRect(&r);
    owner.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(50, 60, 150, 120));
    EXPECT_TRUE(popup.IsWindowVisible());
}

TEST_F(UiTest, SizeShowAndCloseMessages)
{
    InputPane pane;
    ASSERT_TRUE(makeTop(pane));
    pane.log.clear();
    pane.MoveWindow(40, 30, 320, 240);
    ASSERT_FALSE(pane.log.empty());
    EXPECT_EQ(pane.log.back(), "size 320x240");

    pane.keepOpenOnClose = true;
    pane.log.clear();
    pane.widget()->close();
    EXPECT_EQ(pane.log, std::vector<std::string>{"close"});
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_TRUE(::IsWindow(pane.m_hWnd));

    pane.keepOpenOnClose = false;
    pane.log.clear();
    HWND h = pane.m_hWnd;
    pane.SendMessage(WM_CLOSE);
    EXPECT_EQ(pane.log, (std::vector<std::string>{"close", "destroy"}));
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_EQ(pane.m_hWnd, nullptr);
}

// Destruction: WM_DESTROY, children first gone, PostNcDestroy last.
class TrackedWnd : public CWnd {
public:
    explicit TrackedWnd(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}

protected:
    void OnDestroy() { m_log.push_back(m_name + " destroy"); }
    void PostNcDestroy() override { m_log.push_back(m_name + " gone"); }
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

BEGIN_MESSAGE_MAP(TrackedWnd, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST_F(UiTest, DestroyWindowTakesTheChildrenAndEndsWithPostNcDestroy)
{
    std::vector<std::string> log;
    TrackedWnd parent(log, "parent");
    TrackedWnd child(log, "child");
    ASSERT_TRUE(makeTop(parent));
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 3));
    HWND hChild = child.m_hWnd;
    child.SetTimer(1, 10);
    EXPECT_TRUE(parent.DestroyWindow());
    EXPECT_EQ(log, (std::vector<std::string>{"parent destroy", "child destroy", "child gone", "parent gone"}));
    EXPECT_FALSE(::IsWindow(hChild));
    EXPECT_EQ(CWnd::FromHandle(hChild), nullptr);
    EXPECT_FALSE(parent.DestroyWindow());
}

TEST_F(UiTest, CaptureSendsTheMouseToTheCapturingWindow)
{
    InputPane parent;
    ASSERT_TRUE(makeTop(parent));
    InputPane knob;
    ASSERT_TRUE(knob.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 40, 40), &parent, 9));
    pumpEvents();
    EXPECT_EQ(knob.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &knob);
    EXPECT_EQ(::GetCapture(), knob.m_hWnd);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(UiTest, CaptureOnAStaticPaneBringsItTheMouse)
{
    InputPane parent;
    ASSERT_TRUE(makeTop(parent));
    InputPane pane;  // a drawing pane: normally the mouse passes through it
    ASSERT_TRUE(pane.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(100, 50, 160, 150), &parent, 1001));
    pumpEvents();
    pane.SetCapture();
    QWindow* win = parent.widget()->windowHandle();
    QTest::mouseMove(win, QPoint(20, 30));
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    ReleaseCapture();
    bool sawUp = false;
    for (const Seen& s : pane.mouse) {
        if (s.message == WM_LBUTTONUP) {
            sawUp = true;
            EXPECT_EQ(s.point, CPoint(-80, -20));  // in the pane's client area
        }
    }
    EXPECT_TRUE(sawUp);
    // Released: the mouse passes through again.
    pane.mouse.clear();
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, QPoint(110, 60));
    EXPECT_TRUE(pane.mouse.empty());
}

TEST_F(UiTest, MouseLeaveComesOnceAfterTrackMouseEvent)
{
    InputPane pane;
    ASSERT_TRUE(makeTop(pane));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(pane.widget(), &leave);
    EXPECT_TRUE(pane.log.empty() || pane.log.back() != "leave");
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = pane.m_hWnd;
    ASSERT_TRUE(TrackMouseEvent(&tme));
    pane.log.clear();
    QCoreApplication::sendEvent(pane.widget(), &leave);
    QCoreApplication::sendEvent(pane.widget(), &leave);
    EXPECT_EQ(pane.log, std::vector<std::string>{"leave"});
}

TEST_F(UiTest, DroppedFilesArriveAsWmDropFilesWhenAccepted)
{
    InputPane pane;
    ASSERT_TRUE(makeTop(pane));
    pane.log.clear();
    auto drop = [&] {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile("/tmp/one.wav"), QUrl::fromLocalFile("/tmp/two words.wav"),
                      QUrl("https://example.org/x")});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pane.widget(), &enter);
        QDropEvent e(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pane.widget(), &e);
    };
    drop();
    EXPECT_TRUE(pane.log.empty());  // not accepting files
    pane.DragAcceptFiles(TRUE);
    drop();
    EXPECT_EQ(pane.log, (std::vector<std::string>{"drop /tmp/one.wav", "drop /tmp/two words.wav"}));
}

// Painting: WM_PAINT runs inside the widget's paint event; a grab shows it.
class PaintedPane : public CWnd {
public:
    int paints = 0;
    int erases = 0;

protected:
    BOOL OnEraseBkgnd(CDC*) { ++erases; return TRUE; }
    void OnPaint()
    {
        ++paints;
        ASSERT_NE(currentPaintEvent(), nullptr);
        QPainter p(widget());
        p.fillRect(widget()->rect(), QColor(255, 0, 255));
        p.fillRect(QRect(10, 10, 20, 20), QColor(0, 128, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedPane, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TEST_F(UiTest, PaintHandlerDrawsTheWindowAndGrabShowsIt)
{
    PaintedPane pane;
    ASSERT_TRUE(makeTop(pane, 64, 48));
    std::string png = (std::filesystem::current_path() / "pane.png").string();
    ASSERT_TRUE(AfxGrabWindowToPng(&pane, png.c_str()));
    QImage shot(QString::fromStdString(png));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(64, 48));
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(255, 0, 255));
    EXPECT_EQ(shot.pixelColor(15, 15), QColor(0, 128, 0));
    EXPECT_GE(pane.paints, 1);
    EXPECT_GE(pane.erases, 1);

    // SetRedraw(FALSE) holds painting back until it is on again.
    pane.SetRedraw(FALSE);
    int before = pane.paints;
    pane.Invalidate();
    pane.UpdateWindow();
    EXPECT_EQ(pane.paints, before);
    pane.SetRedraw(TRUE);
    pane.Invalidate();
    pane.UpdateWindow();
    EXPECT_GT(pane.paints, before);
}

class MovingFrame : public CWnd {
public:
    std::vector<std::string> log;

protected:
    void OnMoving(UINT, LPRECT r) { log.push_back("moving " + std::to_string(r->left) + "," + std::to_string(r->top)); }
    void OnMove(int x, int y) { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void OnSizing(UINT side, LPRECT r)
    {
        log.push_back("sizing " + std::to_string(side) + " " + std::to_string(r->right - r->left));
    }
    void OnSize(UINT, int cx, int) { log.push_back("size " + std::to_string(cx)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MovingFrame, CWnd)
    ON_WM_MOVING()
    ON_WM_MOVE()
    ON_WM_SIZING()
    ON_WM_SIZE()
END_MESSAGE_MAP()

TEST_F(UiTest, DesktopMovesAndResizesComeWithMovingAndSizing)
{
    MovingFrame f;
    ASSERT_TRUE(makeTop(f));
    f.log.clear();
    f.MoveWindow(100, 110, 300, 200);  // the program's own move: no WM_MOVING
    EXPECT_EQ(f.log, (std::vector<std::string>{"move 100,110"}));
    f.log.clear();
    f.widget()->move(120, 130);  // as the desktop moves it
    EXPECT_EQ(f.log, (std::vector<std::string>{"moving 120,130", "move 120,130"}));
    f.log.clear();
    f.widget()->resize(333, 200);
    EXPECT_EQ(f.log, (std::vector<std::string>{"sizing 8 333", "size 333"}));
}

BOOL collectChild(HWND h, LPARAM lParam)
{
    auto* ids = reinterpret_cast<std::vector<int>*>(lParam);
    ids->push_back(GetDlgCtrlID(h));
    return ids->size() < 3;  // stop after three
}

TEST_F(UiTest, DesktopClassNamesAndChildEnumeration)
{
    CRect desktop;
    CWnd::GetDesktopWindow()->GetWindowRect(&desktop);
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(desktop, CRect(screen.left(), screen.top(), screen.left() + screen.width(), screen.top() + screen.height()));
    EXPECT_TRUE(::IsWindow(::GetDesktopWindow()));

    CWnd parent;
    ASSERT_TRUE(makeTop(parent));
    CWnd a, b, c, d;
    ASSERT_TRUE(a.Create("STATIC", "", WS_CHILD, CRect(0, 0, 5, 5), &parent, 11));
    ASSERT_TRUE(b.Create(nullptr, "", WS_CHILD, CRect(0, 0, 5, 5), &parent, 12));
    ASSERT_TRUE(c.Create("STATIC", "", WS_CHILD, CRect(0, 0, 5, 5), &b, 13));
    ASSERT_TRUE(d.Create("STATIC", "", WS_CHILD, CRect(0, 0, 5, 5), &parent, 14));
    char cls[16];
    EXPECT_EQ(GetClassName(a.m_hWnd, cls, sizeof cls), 6);
    EXPECT_STREQ(cls, "STATIC");
    EXPECT_EQ(GetClassName(a.m_hWnd, cls, 4), 3);
    EXPECT_STREQ(cls, "STA");
    std::vector<int> ids;
    EnumChildWindows(parent.m_hWnd, &collectChild, reinterpret_cast<LPARAM>(&ids));
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13}));  // depth first, stopped by the callback
}

}  // namespace

namespace {

// Records when PreSubclassWindow runs, against WM_CREATE.
class SubclassRecorder : public CWnd {
public:
    std::vector<std::string> log;
    HWND handleSeen = nullptr;
    DWORD styleSeen = 0;
    CRect rectSeen;

protected:
    void PreSubclassWindow() override
    {
        log.push_back("presubclass");
        handleSeen = m_hWnd;
        styleSeen = GetStyle();
        GetClientRect(&rectSeen);
        ModifyStyle(0, WS_TABSTOP);
    }
    int OnCreate(LPCREATESTRUCT cs)
    {
        log.push_back("create");
        return CWnd::OnCreate(cs);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SubclassRecorder, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

}  // namespace

TEST_F(UiTest, CreateCallsPreSubclassWindowOnceBeforeWmCreate)
{
    InputPane parent;
    ASSERT_TRUE(makeTop(parent));
    SubclassRecorder made;
    ASSERT_TRUE(made.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(5, 6, 45, 26), &parent, 7));
    EXPECT_EQ(made.log, (std::vector<std::string>{"presubclass", "create"}));
    EXPECT_EQ(made.handleSeen, made.m_hWnd) << "the object has its window already";
    EXPECT_TRUE(made.styleSeen & WS_CHILD);
    EXPECT_EQ(made.rectSeen, CRect(0, 0, 40, 20));
    EXPECT_TRUE(made.GetStyle() & WS_TABSTOP) << "what PreSubclassWindow changes stays";

    SubclassRecorder madeEx;
    ASSERT_TRUE(madeEx.CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 8));
    EXPECT_EQ(madeEx.log, (std::vector<std::string>{"presubclass", "create"}));

    // A bound window sees it once, when it is bound.
    CWnd plain;
    ASSERT_TRUE(plain.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 9));
    SubclassRecorder bound;
    ASSERT_TRUE(bound.SubclassDlgItem(9, &parent));
    EXPECT_EQ(bound.log, (std::vector<std::string>{"presubclass"}));
    bound.UnsubclassWindow();
}
