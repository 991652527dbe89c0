// Shared pieces of the control tests: a skinned panel that records what its
// controls post to it, and screenshots of windows.
#pragma once

#include "../platform/ui/ui_test_support.h"
#include "test_environment.h"

#include "controls/control_messages.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/wnd.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace velkari::test {

struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A top-level panel with a painted graphite gradient, as skinned panels
// have; it records the notifications its controls send or post.
class CRecordingPanel : public CWnd {
public:
    std::vector<Posted> received;

    BOOL createPanel(int width, int height)
    {
        if (!CreateEx(0, nullptr, "panel", WS_POPUP | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0))
            return FALSE;
        return QTest::qWaitForWindowExposed(widget()) ? TRUE : FALSE;
    }

    std::vector<Posted> of(UINT message) const
    {
        std::vector<Posted> out;
        for (const Posted& p : received)
            if (p.message == message)
                out.push_back(p);
        return out;
    }
    size_t count(UINT message) const { return of(message).size(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_COMMAND:
        case WM_VSCROLL:
        case WM_HSCROLL:
        case WM_SKIN_UNCHECK_GROUP:
        case WM_SKIN_BUTTON_CLICKED:
        case WM_SKIN_RADIO_CLICKED:
        case WM_SKIN_DESIGN_PRESS:
        case WM_SKIN_DESIGN_RELEASE:
        case WM_SKIN_DESIGN_MOVE:
        case WM_SKIN_RBUTTONUP:
        case WM_EDIT_TRANS_KEY:
        case WM_RBUTTONUP:
        case WM_MOUSEMOVE:
            received.push_back({message, wParam, lParam});
            break;
        default:
            break;
        }
        if (message == WM_PAINT) {
            paintPanel();
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    // A vertical graphite gradient with a fine grid, so that transparent
    // parts of the controls show that they are transparent.
    void paintPanel()
    {
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        for (int y = 0; y < rc.Height(); ++y) {
            const int v = 62 - (y * 26) / (rc.Height() > 0 ? rc.Height() : 1);
            dc.FillSolidRect(0, y, rc.Width(), 1, RGB(v, v + 4, v + 10));
        }
        for (int x = 0; x < rc.Width(); x += 16)
            dc.FillSolidRect(x, 0, 1, rc.Height(), RGB(70, 76, 86));
    }
};

// Where screenshots are copied besides the test's own folder.
inline std::filesystem::path screenshotDir()
{
    if (const char* env = std::getenv("VELKARI_SCREENSHOT_DIR"); env && *env)
        return env;
#ifdef VELKARI_DEFAULT_SCREENSHOT_DIR
    return VELKARI_DEFAULT_SCREENSHOT_DIR;
#else
    return {};
#endif
}

// The window as it shows now, scaled up `zoom` times (nearest pixel), saved
// as <name>.png in the test's folder and in the screenshot folder. Returns
// the picture at its own size.
inline QImage screenshot(CWnd* pWnd, const std::string& name, int zoom = 2)
{
    pumpEvents();
    QImage image = pWnd->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage big = zoom > 1 ? image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation) : image;
    const std::filesystem::path local = std::filesystem::path(testRoot()) / (name + ".png");
    big.save(QString::fromStdString(local.string()));
    const std::filesystem::path dir = screenshotDir();
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::filesystem::copy_file(local, dir / (name + ".png"), std::filesystem::copy_options::overwrite_existing, ec);
    }
    return image;
}

inline COLORREF pixelOf(const QImage& image, int x, int y)
{
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

}  // namespace velkari::test
