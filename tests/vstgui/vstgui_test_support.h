// Shared pieces of the view library's tests: a layer window holding an open
// frame, real mouse and key input through the window system, pictures of
// the frame, film strips of known colours, and a listener that records what
// the controls tell it.
#pragma once

#include "../platform/ui/ui_test_support.h"
#include "screenshot_file.h"

#include "platform/ui/wnd.h"
#include "vstgui/vstgui.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <string>
#include <vector>

namespace velkari::test {

// Colours that tell the frames of a test strip apart.
inline QColor frameColour(int i)
{
    static const QColor colours[] = {QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),
                                     QColor(255, 255, 0), QColor(0, 255, 255), QColor(255, 0, 255),
                                     QColor(128, 64, 0),  QColor(0, 128, 64)};
    return colours[i % 8];
}

// A film strip of `frames` frames of w x h, each filled with frameColour(i).
inline VSTGUI::CBitmap* stripBitmap(int w, int h, int frames)
{
    QImage image(w, h * frames, QImage::Format_ARGB32);
    for (int i = 0; i < frames; ++i)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixelColor(x, i * h + y, frameColour(i));
    return new VSTGUI::CBitmap(image);
}

inline QColor rgb(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)).toRgb(); }

inline bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The index of the strip colour a pixel shows, -1 for none.
inline int stripFrameAt(const QImage& image, int x, int y)
{
    for (int i = 0; i < 8; ++i)
        if (near(rgb(image, x, y), frameColour(i)))
            return i;
    return -1;
}

// Every call the controls make to their listener.
class RecordingListener : public VSTGUI::CControlListener {
public:
    struct Call {
        std::string what;
        VSTGUI::CControl* control;
        float value;
    };
    std::vector<Call> calls;

    void valueChanged(VSTGUI::CControl* c) override { calls.push_back({"value", c, c->getValue()}); }
    void controlBeginEdit(VSTGUI::CControl* c) override { calls.push_back({"begin", c, c->getValue()}); }
    void controlEndEdit(VSTGUI::CControl* c) override { calls.push_back({"end", c, c->getValue()}); }

    std::vector<float> values() const
    {
        std::vector<float> out;
        for (const Call& c : calls)
            if (c.what == "value")
                out.push_back(c.value);
        return out;
    }
    std::vector<std::string> sequence() const
    {
        std::vector<std::string> out;
        for (const Call& c : calls)
            out.push_back(c.what);
        return out;
    }
};

// A layer window with an open frame filling it, shown on the offscreen
// platform. Mouse and keys go through the window system to whatever widget
// lies at the point, as a user's input does.
class FrameTest : public UiTest {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, kWidth, kHeight),
                                    nullptr, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.widget()));
        frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, kWidth, kHeight), m_host.GetSafeHwnd(), nullptr);
        ASSERT_TRUE(frame->isOpen());
        pumpEvents();
    }

    void TearDown() override
    {
        if (frame)
            frame->forget();
        frame = nullptr;
        m_host.DestroyWindow();
        UiTest::TearDown();
    }

    QWidget* frameWidget() const { return frame->getPlatformWidget(); }
    QWindow* window() const { return m_host.widget()->windowHandle(); }
    static QPoint pt(double x, double y) { return QPoint(static_cast<int>(x), static_cast<int>(y)); }

    // The frame as it draws now.
    QImage picture()
    {
        pumpEvents();
        return frameWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void press(double x, double y, Qt::KeyboardModifiers m = Qt::NoModifier, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(window(), b, m, pt(x, y));
        pumpEvents();
    }
    void move(double x, double y, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mouseMove(window(), pt(x, y));
        Q_UNUSED(m);
        pumpEvents();
    }
    void release(double x, double y, Qt::KeyboardModifiers m = Qt::NoModifier, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(window(), b, m, pt(x, y));
        pumpEvents();
    }
    void click(double x, double y, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        press(x, y, m);
        release(x, y, m);
    }
    void drag(VSTGUI::CPoint from, VSTGUI::CPoint to, int steps = 4)
    {
        press(from.x, from.y);
        for (int i = 1; i <= steps; ++i)
            move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        release(to.x, to.y);
    }

    // Saves the picture for people to look at; returns it.
    QImage saveScreenshot(const std::string& name)
    {
        const QImage image = picture();
#ifdef VELKARI_DEFAULT_SCREENSHOT_DIR
        image.save(QString::fromStdString(screenshotFile(name + ".png", VELKARI_DEFAULT_SCREENSHOT_DIR)));
#endif
        return image;
    }

    CWnd m_host;
    VSTGUI::CFrame* frame = nullptr;
};

}  // namespace velkari::test
