// A message box on a busy desktop is shown whole: its text and its button,
// at a size that holds them, painted. On a loaded machine the window manager
// handles the box's requests late and reports sizes the box had for a moment
// after the box has taken its own; such a report must never become the box's
// size. The desktop is made busy in the ways it was met: the manager is held
// still while the box is shown (it then handles the box's requests in a
// burst once it runs again), and a size the box no longer has is reported to
// it once it is up; in some runs a layout request is pending at the moment
// the old size comes, as one from the box's making was on the busy desktop.
#include "platform/prompt.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_styles.h"
#include "platform/ui/wnd.h"
#include "manager_hold.h"
#include "prompt_desktop_support.h"
#include "screenshot_file.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using velkari::test::desktopConnection;
using velkari::test::managedFrame;
using velkari::test::pumpUntil;

// Bounds of the waits for the window manager: they only fail a run whose
// box never comes to be whole, are long enough for a loaded machine, and all
// together stay inside the time the suite gives the test.
constexpr int kOwnerBoundMs = 30000;
constexpr int kBoxBoundMs = 30000;

constexpr const char* kText = "Open or Create a new Project first!";
// A size reported to a box that no longer has it: the one the toolkit gives
// a window before its layout has run.
const QSize kOldSize(100, 30);

struct WholeCase {
    const char* what;
    bool holdManager;    // the manager is held still while the box is shown
    bool reportOldSize;  // once the box is up, the old size is reported to it
    bool layoutOnCramp;  // a layout request is pending when the box gets a size too small for it
};

std::string sizeText(const QSize& s) { return std::to_string(s.width()) + " x " + std::to_string(s.height()); }

// Whether a size holds a box's content: the width its layout needs at
// least, and the height the layout needs at that width.
bool holdsContent(const QMessageBox* box, const QSize& size)
{
    const QLayout* layout = box->layout();
    if (!layout)
        return true;
    const QSize least = layout->totalMinimumSize();
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(size.width()) : least.height();
    return size.width() >= least.width() && size.height() >= std::max(height, least.height());
}

// Every size the display reported for a window (a ConfigureNotify from the
// server or one the window manager sent).
class ReportedSizes : public QAbstractNativeEventFilter {
public:
    ReportedSizes() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~ReportedSizes() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    ReportedSizes(const ReportedSizes&) = delete;
    ReportedSizes& operator=(const ReportedSizes&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
            const auto* c = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            m_sizes.emplace_back(c->window, QSize(c->width, c->height));
        }
        return false;
    }
    std::vector<QSize> of(xcb_window_t window) const
    {
        std::vector<QSize> sizes;
        for (const auto& [w, size] : m_sizes)
            if (w == window)
                sizes.push_back(size);
        return sizes;
    }

private:
    std::vector<std::pair<xcb_window_t, QSize>> m_sizes;
};

// Sees each message box resized to a size that does not hold its content,
// and may post a layout request to it at that moment: the request is then
// handled while the box has that size.
class CrampWatch : public QObject {
public:
    explicit CrampWatch(bool postLayoutRequest) : m_post(postLayoutRequest) { qApp->installEventFilter(this); }
    ~CrampWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* box = event->type() == QEvent::Resize ? qobject_cast<QMessageBox*>(object) : nullptr;
        if (box && box->isVisible()) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            if (size == kOldSize)
                m_oldSizeTaken = true;
            if (!holdsContent(box, size) && m_post)
                QCoreApplication::postEvent(box, new QEvent(QEvent::LayoutRequest));
        }
        return false;
    }
    // Whether a box took the old size (the report reached it).
    bool oldSizeTaken() const { return m_oldSizeTaken; }

private:
    bool m_post;
    bool m_oldSizeTaken = false;
};

// The size of a window as the display has it.
QSize shownSize(xcb_window_t window)
{
    xcb_connection_t* c = desktopConnection();
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    const QSize size = g ? QSize(g->width, g->height) : QSize();
    std::free(g);
    return size;
}

// What the display shows in a window: its pixels, read back from the server.
QImage shownImage(xcb_window_t window, const QSize& size)
{
    xcb_connection_t* c = desktopConnection();
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<uint16_t>(size.width()),
                      static_cast<uint16_t>(size.height()), ~0u),
        nullptr);
    QImage image;
    if (reply && xcb_get_image_data_length(reply) == size.width() * size.height() * 4)
        image = QImage(xcb_get_image_data(reply), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32)
                    .copy();
    std::free(reply);
    return image;
}

// The share of pixels in which two pictures of one size differ visibly.
double differingShare(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 24 || std::abs(qGreen(p) - qGreen(q)) > 24 ||
                std::abs(qBlue(p) - qBlue(q)) > 24)
                ++differing;
        }
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

// Why the box is not shown whole, or nothing when it is: the display shows
// its window at the box's size, that size holds the box's content, its text
// and its buttons lie inside it at their size, and the display shows what
// the box paints.
std::string notWhole(QMessageBox* box)
{
    const auto window = static_cast<xcb_window_t>(box->internalWinId());
    const QSize shown = shownSize(window);
    if (shown != box->size())
        return "the display shows the box at " + sizeText(shown) + ", the box has " + sizeText(box->size());
    if (!holdsContent(box, box->size()))
        return "the box is " + sizeText(box->size()) + ", too small for its content (at least " +
               sizeText(box->layout()->totalMinimumSize()) + ")";
    QLabel* text = nullptr;
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8(kText))
            text = label;
    if (!text || !text->isVisible() || !box->rect().contains(text->geometry()) ||
        text->height() < text->fontMetrics().height())
        return "the text is not shown whole";
    if (box->buttons().isEmpty())
        return "the box has no button";
    for (QAbstractButton* button : box->buttons()) {
        const QSize least = button->minimumSizeHint();
        if (!button->isVisible() || !box->rect().contains(button->geometry()) || button->width() < least.width() ||
            button->height() < least.height())
            return "the button \"" + button->text().toStdString() + "\" is not shown whole";
    }
    const QImage onScreen = shownImage(window, shown);
    if (onScreen.isNull())
        return "the display gave no picture of the box";
    const QImage painted = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (painted.size() != onScreen.size() || differingShare(painted, onScreen) > 0.01)
        return "the display does not show what the box paints";
    return {};
}

// The display told by the manager that the window has a size (a synthetic
// ConfigureNotify, as managers send when they place a window), where it is.
void reportSize(QWidget* box, const QSize& size)
{
    xcb_connection_t* c = desktopConnection();
    const auto window = static_cast<xcb_window_t>(box->internalWinId());
    const std::optional<QPoint> at = velkari::ui::shownClientPosition(box);
    xcb_configure_notify_event_t event{};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = window;
    event.window = window;
    event.x = static_cast<int16_t>(at ? at->x() : 0);
    event.y = static_cast<int16_t>(at ? at->y() : 0);
    event.width = static_cast<uint16_t>(size.width());
    event.height = static_cast<uint16_t>(size.height());
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// The picture the display shows of the box, kept for a look where
// VELKARI_SCREENSHOT_DIR names a folder.
void keepPicture(QMessageBox* box, const WholeCase& c, const char* state)
{
    const char* dir = std::getenv("VELKARI_SCREENSHOT_DIR");
    if (!dir || !*dir || !box->internalWinId())
        return;
    const auto window = static_cast<xcb_window_t>(box->internalWinId());
    const std::string name = std::string("message-box-") + (c.holdManager ? "held" : "up") +
                             (c.reportOldSize ? "-old-size" : "") + (c.layoutOnCramp ? "-layout" : "") + "-" +
                             state + ".png";
    shownImage(window, shownSize(window)).save(QString::fromStdString(velkari::test::screenshotFile(name, dir)));
}

struct BoxOutcome {
    std::string problem;         // why the box was not whole when last seen
    std::vector<QSize> cramped;  // sizes the display reported for it that did not hold its content
    bool answered = false;       // it was seen whole and answered
};

// Shows the box as AfxMessageBox does on the busy desktop of the case, and
// answers it once it is seen whole (or closes it when it never is).
BoxOutcome showBox(const WholeCase& c, pid_t manager)
{
    BoxOutcome outcome;
    ReportedSizes sizes;
    CrampWatch cramps(c.layoutOnCramp);
    std::optional<velkari::test::ManagerHold> hold;
    if (c.holdManager) {
        hold.emplace(std::getenv(velkari::test::kPromptDesktopDisplayVariable));
        if (!hold->hold(manager)) {
            outcome.problem = "the manager could not be held still: " + hold->error();
            return outcome;
        }
        if (hold->grabsWaitedOut() > 0)
            std::cout << "The manager was stopped inside a server grab " << hold->grabsWaitedOut()
                      << " time(s) and ran on until it was over." << std::endl;
    }
    bool gaveUp = false;
    bool reported = false;
    const auto noteCramped = [&](const QMessageBox* box) {
        outcome.cramped.clear();
        for (const QSize& size : sizes.of(static_cast<xcb_window_t>(box->internalWinId())))
            if (!holdsContent(box, size))
                outcome.cramped.push_back(size);
    };
    QObject checks;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        gaveUp = true;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                keepPicture(box, c, "not-whole");
                noteCramped(box);
                box->done(IDOK);
            }
        }
    });
    guard.start(kBoxBoundMs);
    std::function<void()> check = [&] {
        if (gaveUp)
            return;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            QTimer::singleShot(10, &checks, check);
            return;
        }
        // The box has asked to be mapped and the event loop runs: the
        // manager now takes the box's requests in one burst.
        if (hold)
            hold->release();
        if (!managedFrame(box)) {
            QTimer::singleShot(10, &checks, check);
            return;
        }
        outcome.problem = notWhole(box);
        if (c.reportOldSize && !reported && outcome.problem.empty()) {
            reportSize(box, kOldSize);
            reported = true;
        }
        const bool waitingForOldSize = c.reportOldSize && !cramps.oldSizeTaken();
        if (!outcome.problem.empty() || waitingForOldSize) {
            if (waitingForOldSize && outcome.problem.empty())
                outcome.problem = "the old size did not reach the box";
            QTimer::singleShot(10, &checks, check);
            return;
        }
        keepPicture(box, c, "whole");
        noteCramped(box);
        outcome.answered = true;
        box->buttons().first()->click();
    };
    QTimer::singleShot(0, &checks, check);
    EXPECT_EQ(AfxMessageBox(kText, MB_OK), IDOK);
    guard.stop();
    return outcome;
}

// The second run's part, on the X server the first run names. Disabled, so
// that only the test below runs it, in a program of its own.
TEST(PromptWhole, DISABLED_OnABusyDesktop)
{
    const std::optional<pid_t> manager = velkari::test::joinPromptDesktop();
    if (!manager)
        GTEST_SKIP() << "runs only as the second run of the test below";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    MessageBoxHandler previous = SetMessageBoxHandler({});
    AfxInstallQtPrompts();

    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    CWnd owner;
    const QRect client(work.center() - QPoint(300, 200), QSize(600, 400));
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Velkari(tm)", WS_OVERLAPPEDWINDOW,
                               CRect(client.left(), client.top(), client.right() + 1, client.bottom() + 1), nullptr,
                               0));
    owner.ShowWindow(SW_SHOW);

    const WholeCase cases[] = {
        {"the manager held still while the box is shown", true, false, false},
        {"held still, a layout request pending when a size too small comes", true, false, true},
        {"an old size reported once the box is up", false, true, false},
        {"an old size reported once the box is up, a layout request pending then", false, true, true},
    };
    for (const WholeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Printed at once, so that the first run shows the case a hang
        // happened in.
        std::cout << "Case: " << c.what << std::endl;
        // The box belongs to the active window: it opens once the manager
        // has framed the owner and made it active.
        ASSERT_TRUE(pumpUntil([&] { return managedFrame(owner.widget()) && owner.widget()->isActiveWindow(); },
                              kOwnerBoundMs))
            << "the manager did not frame the owner and make it active";
        const BoxOutcome box = showBox(c, *manager);
        EXPECT_TRUE(box.answered) << "the box was not shown whole: " << box.problem;
        if (!c.reportOldSize) {
            // Nothing the manager reported late was a size too small for the
            // box: the box never asked the display for one.
            for (const QSize& size : box.cramped)
                ADD_FAILURE() << "the display reported the box at " << sizeText(size)
                              << ", too small for its content";
        }
    }
    owner.DestroyWindow();
    SetMessageBoxHandler(std::move(previous));
}

TEST(PromptWhole, AMessageBoxIsShownWithItsTextAndButtonOnABusyDesktop)
{
    velkari::test::runOnPromptDesktop("PromptWhole.DISABLED_OnABusyDesktop");
}

}  // namespace
