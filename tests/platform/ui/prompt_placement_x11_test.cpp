// A message box on a desktop (a private X server under a window manager,
// openbox, as users have it) opens centred on the window it belongs to, its
// whole frame, title bar included, inside the screen's work area: also when
// its owner sits in the screen's top-left corner or runs off its bottom
// right, and also when the toolkit, once the box is up, asks again for the
// place the box's window had before the box was placed. The boxes are shown
// in a second run of this program on the X server of the test, where Qt
// draws real windows that the manager frames.
#include "platform/prompt.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_styles.h"
#include "platform/ui/wnd.h"
#include "prompt_desktop_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <optional>

namespace {

// Bounds of the waits for the window manager: they only fail a run whose
// manager never does its part, are long enough for a loaded machine, and
// all together stay inside the time the suite gives the test.
constexpr int kOwnerBoundMs = 30000;
constexpr int kBoxBoundMs = 45000;

using velkari::test::managedFrame;
using velkari::test::pumpUntil;
using velkari::test::rectText;

struct BoxSeen {
    std::optional<QRect> placed;  // the frame that met the condition
    std::optional<QRect> last;    // the last frame seen, for the report
};

// Answers the message box that AfxMessageBox puts up once the condition
// holds for its frame (the frame read as managedFrame gives it). When the
// toolkit asks for the box's old place again, the box is first seen meeting
// the condition and has handled all the manager told it, is then sent to its
// old place by the toolkit, and must meet the condition again once the
// manager has handled that request. When the box never meets the condition
// within the bound, it is closed (the run goes on) and `placed` stays empty.
BoxSeen answerBoxWhen(const std::function<bool(const QRect&)>& ready, bool oldPlaceAgain = false)
{
    BoxSeen seen;
    bool finished = false;  // answered, or given up on
    enum class Step { FirstInPlace, Settling, ManagerCatchingUp, AfterOldPlace } step = Step::FirstInPlace;
    std::optional<velkari::test::ManagerCatchUp> catchUp;
    // The checks' timers go with it: none is left to run after the box.
    QObject checks;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        finished = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->done(IDOK);
    });
    guard.start(kBoxBoundMs);
    std::function<void()> whenUp = [&] {
        if (finished)
            return;
        QTimer::singleShot(10, &checks, whenUp);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const std::optional<QRect> frame = box && box->isVisible() ? managedFrame(box) : std::nullopt;
        if (frame)
            seen.last = frame;
        switch (step) {
        case Step::FirstInPlace:
            if (!frame || !ready(*frame))
                return;
            if (!oldPlaceAgain)
                break;
            catchUp.emplace();
            step = Step::Settling;
            return;
        case Step::Settling:
            if (!catchUp->answered())
                return;
            if (!frame || !ready(*frame)) {
                step = Step::FirstInPlace;
                return;
            }
            // The place the box's window was made at, before the box was
            // placed: the screen's corner. The toolkit sends the box there
            // again with its next size when a busy manager reported that
            // place to it late; here the toolkit is asked for it at once.
            box->windowHandle()->setPosition(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
            catchUp.emplace();
            step = Step::ManagerCatchingUp;
            return;
        case Step::ManagerCatchingUp:
            if (catchUp->answered())
                step = Step::AfterOldPlace;
            return;
        case Step::AfterOldPlace:
            if (!frame || !ready(*frame))
                return;
            break;
        }
        seen.placed = frame;
        finished = true;
        box->buttons().first()->click();
    };
    QTimer::singleShot(0, &checks, whenUp);
    EXPECT_EQ(AfxMessageBox("Not a .PRJ file.", MB_OK), IDOK);
    guard.stop();
    return seen;
}

CRect clientRect(const QRect& r) { return CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }

// The second run's part, on the X server the first run names. Disabled, so
// that only the test below runs it, in a program of its own.
TEST(PromptPlacement, DISABLED_OnADesktop)
{
    if (!velkari::test::joinPromptDesktop())
        GTEST_SKIP() << "runs only as the second run of the test below";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    MessageBoxHandler previous = SetMessageBoxHandler({});
    AfxInstallQtPrompts();

    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* where;
        QRect owner;  // the owner's client area
        bool fits;    // the box fits centred on it
        bool oldPlaceAgain = false;  // the toolkit asks for the box's old place again once it is up
    };
    const QRect middle(work.center() - QPoint(300, 200), QSize(600, 400));
    const Case cases[] = {
        {"in the middle", middle, true},
        {"in the top-left corner", QRect(work.topLeft(), QSize(120, 60)), false},
        {"off the bottom right", QRect(work.bottomRight() - QPoint(100, 50), QSize(400, 300)), false},
        {"in the middle, the toolkit asking for the box's old place again", middle, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Velkari(tm)", WS_OVERLAPPEDWINDOW, clientRect(c.owner), nullptr, 0));
        owner.ShowWindow(SW_SHOW);
        QWidget* ownerWidget = owner.widget();
        // The box belongs to the active window: it opens once the manager has
        // framed the owner and made it active.
        std::optional<QRect> ownerFrame;
        ASSERT_TRUE(pumpUntil(
            [&] {
                ownerFrame = managedFrame(ownerWidget);
                return ownerFrame && ownerWidget->isActiveWindow();
            },
            kOwnerBoundMs))
            << "the manager did not frame the owner and make it active";
        // The window manager may map the box where it likes before the box
        // is told its place again: the box is checked once it is managed
        // and in place, and the run fails when it never comes to be.
        const auto inPlace = [&](const QRect& frame) {
            const bool centred = std::abs(frame.center().x() - ownerFrame->center().x()) <= 4 &&
                                 std::abs(frame.center().y() - ownerFrame->center().y()) <= 4;
            return work.contains(frame) && (!c.fits || centred);
        };
        const BoxSeen box = answerBoxWhen(inPlace, c.oldPlaceAgain);
        ASSERT_TRUE(box.last) << "the box was not shown framed";
        EXPECT_TRUE(box.placed) << "the box did not come to lie " << (c.fits ? "centred on its owner " : "")
                                << "inside the work area " << rectText(work) << ": its frame " << rectText(*box.last)
                                << ", its owner's " << rectText(*ownerFrame);
        owner.DestroyWindow();
    }

    // A box the program puts up as its main window comes up, before the
    // manager has framed that window (nothing tells the box how large a
    // frame is then): the box still ends with its whole frame on the screen.
    {
        SCOPED_TRACE("over a main window not framed yet, in the top-left corner");
        CWinApp app("Velkari");
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Velkari(tm)", WS_OVERLAPPEDWINDOW,
                                   clientRect(QRect(work.topLeft(), QSize(120, 60))), nullptr, 0));
        app.m_pMainWnd = &owner;
        owner.ShowWindow(SW_SHOW);
        const BoxSeen box = answerBoxWhen([&](const QRect& frame) { return work.contains(frame); });
        ASSERT_TRUE(box.last) << "the box was not shown framed";
        EXPECT_TRUE(box.placed) << "the box did not come to lie inside the work area " << rectText(work)
                                << ": its frame " << rectText(*box.last);
        app.m_pMainWnd = nullptr;
        owner.DestroyWindow();
    }
    SetMessageBoxHandler(std::move(previous));
}

TEST(PromptPlacement, AMessageBoxOpensCentredOnItsOwnerWithItsTitleBarOnTheScreen)
{
    velkari::test::runOnPromptDesktop("PromptPlacement.DISABLED_OnADesktop");
}

}  // namespace
