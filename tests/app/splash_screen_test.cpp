// The splash screen: shown at once when its thread is resumed, up for at
// least its minimum time, closed only through closeSplash; its text lines
// and palette. Also grabs it to a PNG.
#include "app/splash_thread.h"
#include "platform/sync_clock.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/window_grab.h"

#include "../platform/ui/gdi_test_support.h"
#include "../platform/ui/ui_test_support.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using velkari::test::MemoryCanvas;
using velkari::test::pumpEvents;
using velkari::test::pumpUntil;

class SplashTest : public velkari::test::UiTest {
protected:
    // A splash thread as the application makes it: suspended, configured.
    CSplashThread* makeSplash(DWORD minimumTime)
    {
        CWinThread* t = AfxBeginThread(RUNTIME_CLASS(CSplashThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
        auto* splash = dynamic_cast<CSplashThread*>(t);
        EXPECT_NE(splash, nullptr);
        if (!splash)
            return nullptr;
        splash->m_bAutoDelete = FALSE;  // the test looks at it after it ended
        splash->setBitmapResource(599);
        splash->setTextRect(CRect(25, 500, 257, 650));
        splash->setTextLine("Velkari(TM) 6.6.2.3A", 0);
        splash->setTextLine("Loading Modules and User Plug-Ins", 1);
        splash->setTextLine(" ", 2);
        splash->setTextLine("www.velkari.example", 3);
        splash->setMinimumTime(minimumTime);
        m_threads.push_back(splash);
        return splash;
    }
    void TearDown() override
    {
        for (CSplashThread* t : m_threads)
            delete t;
        m_threads.clear();
        UiTest::TearDown();
    }
    static bool up(CSplashThread* t) { return ::IsWindow(t->m_wndSplash.GetSafeHwnd()) != FALSE; }

    std::vector<CSplashThread*> m_threads;
};

TEST_F(SplashTest, ResumingShowsThePictureAtOnce)
{
    CSplashThread* splash = makeSplash(0);
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(up(splash));
    splash->ResumeThread();
    ASSERT_TRUE(up(splash));
    EXPECT_TRUE(splash->m_wndSplash.IsWindowVisible());
    EXPECT_EQ(splash->GetMainWnd(), &splash->m_wndSplash);
    CRect rc;
    splash->m_wndSplash.GetWindowRect(&rc);
    EXPECT_EQ(rc.Width(), 508);
    EXPECT_EQ(rc.Height(), 620);
    EXPECT_EQ(splash->m_wndSplash.m_nBitmapWidth, 508);
    EXPECT_EQ(splash->m_wndSplash.m_nBitmapHeight, 620);
    EXPECT_NE(splash->shownAt(), 0u);
    // On top of everything, centred on the screen.
    EXPECT_TRUE(splash->m_wndSplash.GetExStyle() & WS_EX_TOPMOST);
    EXPECT_NEAR(rc.CenterPoint().x, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR(rc.CenterPoint().y, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    splash->closeSplash();
    EXPECT_FALSE(up(splash));
}

TEST_F(SplashTest, CloseFromElsewhereIsIgnored)
{
    CSplashThread* splash = makeSplash(0);
    splash->ResumeThread();
    ASSERT_TRUE(up(splash));
    splash->m_wndSplash.SendMessage(WM_CLOSE);
    splash->m_wndSplash.PostMessage(WM_CLOSE);
    splash->m_wndSplash.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);  // Alt+F4
    splash->m_wndSplash.widget()->close();                         // the window manager
    pumpEvents();
    ASSERT_TRUE(up(splash));
    EXPECT_TRUE(splash->m_wndSplash.IsWindowVisible());
    EXPECT_TRUE(splash->IsRunning());
    splash->closeSplash();
    EXPECT_FALSE(up(splash));
    pumpEvents();
    EXPECT_FALSE(splash->IsRunning());  // the thread ended with its window
}

TEST_F(SplashTest, StaysUpForItsMinimumTime)
{
    // Long against a loaded machine's delays: closing comes well inside it.
    const DWORD minimum = 2000;
    CSplashThread* splash = makeSplash(minimum);
    splash->ResumeThread();
    ASSERT_TRUE(up(splash));
    splash->closeSplash();  // early: the splash stays
    EXPECT_TRUE(up(splash));
    EXPECT_TRUE(pumpUntil([&] { return !up(splash); }, 20000));
    const DWORD closedAt = GetTickCount();
    EXPECT_GE(closedAt - splash->shownAt(), minimum);
    EXPECT_LT(closedAt - splash->shownAt(), 2 * minimum);
    pumpEvents();
    EXPECT_FALSE(splash->IsRunning());
}

TEST_F(SplashTest, ClosesAtOnceOnceTheMinimumTimeHasPassed)
{
    const DWORD minimum = 150;
    CSplashThread* splash = makeSplash(minimum);
    splash->ResumeThread();
    ASSERT_TRUE(up(splash));
    pumpUntil([&] { return GetTickCount() - splash->shownAt() > minimum; }, 2000);
    splash->closeSplash();
    EXPECT_FALSE(up(splash));
}

// Records what the splash window is sent, and keeps the window where it is.
class RecordingSplashWnd : public CSplashWnd {
public:
    std::vector<std::pair<UINT, WPARAM>> seen;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONUP || message == WM_SYSCOMMAND) {
            seen.push_back({message, wParam});
            return 0;
        }
        return CSplashWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(SplashTest, PressingTheLeftButtonStartsADragOfTheWindow)
{
    RecordingSplashWnd wnd;
    wnd.m_lpszResource = MAKEINTRESOURCE(599);
    ASSERT_TRUE(wnd.create());
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 30));
    ASSERT_EQ(wnd.seen.size(), 2u);
    EXPECT_EQ(wnd.seen[0].first, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(wnd.seen[1].first, static_cast<UINT>(WM_SYSCOMMAND));
    EXPECT_EQ(wnd.seen[1].second, 0xF012u);  // SC_MOVE with the caption-drag code
    wnd.m_bCloseAllowed = TRUE;
}

TEST_F(SplashTest, TheDefaultMinimumIsFourSeconds)
{
    CSplashThread* splash = makeSplash(0);
    CSplashThread fresh;
    EXPECT_EQ(fresh.getMinimumTime(), 4000u);
    (void)splash;
}

TEST_F(SplashTest, ClosedBeforeItShowsItNeverShows)
{
    CSplashThread* splash = makeSplash(0);
    splash->closeSplash();
    splash->ResumeThread();
    pumpEvents();
    EXPECT_FALSE(up(splash));
    EXPECT_FALSE(splash->IsRunning());
}

TEST_F(SplashTest, AMissingPictureGivesAnEmptyHiddenWindowAndTheStartGoesOn)
{
    CSplashThread* splash = makeSplash(0);
    splash->setBitmapResource(59999);
    splash->ResumeThread();
    ASSERT_TRUE(up(splash));
    EXPECT_FALSE(splash->m_wndSplash.hasPicture());
    EXPECT_EQ(splash->m_wndSplash.m_nBitmapWidth, 0);
    EXPECT_EQ(splash->m_wndSplash.m_nBitmapHeight, 0);
    EXPECT_FALSE(splash->m_wndSplash.IsWindowVisible());
    splash->closeSplash();
    EXPECT_FALSE(up(splash));
}

// The first and last rows with ink in a column band of a canvas.
std::vector<std::pair<int, int>> inkBands(const MemoryCanvas& canvas, int w, int h, COLORREF paper)
{
    std::vector<std::pair<int, int>> bands;
    int start = -1;
    for (int y = 0; y < h; ++y) {
        bool ink = false;
        for (int x = 0; x < w && !ink; ++x)
            ink = canvas.at(x, y) != paper;
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            bands.push_back({start, y - 1});
            start = -1;
        }
    }
    if (start >= 0)
        bands.push_back({start, h - 1});
    return bands;
}

TEST_F(SplashTest, EachLineIsOneTextHeightPlusTwoBelowThePrevious)
{
    // Lines 0 and 3 only: line 3 is three text heights plus 6 pixels below line 0.
    CSplashWnd wnd;
    wnd.m_rcText = CRect(10, 20, 210, 300);
    wnd.m_strTextLine[0] = "HgH";
    wnd.m_strTextLine[3] = "HgH";
    const int w = 220, h = 320;
    const COLORREF paper = RGB(255, 255, 255);
    MemoryCanvas canvas(w, h, paper);
    wnd.drawSplash(&canvas.dc);

    CFont font;
    ASSERT_TRUE(CSplashWnd::createTextFont(font));
    MemoryCanvas probe(4, 4, paper);
    probe.dc.SelectObject(&font);
    TEXTMETRIC tm{};
    probe.dc.GetTextMetrics(&tm);
    ASSERT_GT(tm.tmHeight, 0);

    auto bands = inkBands(canvas, w, h, paper);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[1].first - bands[0].first, 3 * tm.tmHeight + 6);
    EXPECT_EQ(bands[1].second - bands[0].second, 3 * tm.tmHeight + 6);
    // The text starts in the rectangle (drawn from its top) and is centred across it.
    EXPECT_GE(bands[0].first, 20);
    EXPECT_LT(bands[0].first, 20 + tm.tmHeight);
    EXPECT_EQ(wnd.lineRect(3, tm.tmHeight).top, 20 + 3 * (tm.tmHeight + 2));
    int left = w, right = 0;
    for (int y = bands[0].first; y <= bands[0].second; ++y) {
        for (int x = 0; x < w; ++x) {
            if (canvas.at(x, y) != paper) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_NEAR((left + right) / 2.0, 110.0, 2.0);
    // The transparent background left the paper between the letters.
    EXPECT_GT(canvas.count(CRect(left, bands[0].first, right, bands[0].second), paper), 0);
}

TEST_F(SplashTest, ATrueColourPictureGetsTheHalftonePalette)
{
    CSplashThread* splash = makeSplash(0);
    splash->ResumeThread();
    ASSERT_TRUE(up(splash));
    CPalette halftone;
    ASSERT_TRUE(halftone.CreateHalftonePalette(nullptr));
    CPalette& palette = splash->m_wndSplash.m_palette;
    ASSERT_NE(palette.GetSafeHandle(), nullptr);
    ASSERT_EQ(palette.GetEntryCount(), halftone.GetEntryCount());
    std::vector<PALETTEENTRY> a(256), b(256);
    palette.GetPaletteEntries(0, 256, a.data());
    halftone.GetPaletteEntries(0, 256, b.data());
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(a[i].peRed, b[i].peRed) << i;
        EXPECT_EQ(a[i].peGreen, b[i].peGreen) << i;
        EXPECT_EQ(a[i].peBlue, b[i].peBlue) << i;
    }
    splash->closeSplash();
}

// Writes an 8-bit .bmp of 4 x 2 pixels with a colour table of `colours` entries.
void writeEightBitBmp(const std::string& path, const std::vector<RGBQUAD>& table)
{
    const int w = 4, h = 2;
    const uint32_t tableBytes = static_cast<uint32_t>(table.size()) * 4;
    const uint32_t offset = 14 + 40 + tableBytes;
    const uint32_t size = offset + w * h;
    std::vector<uint8_t> f;
    auto u16 = [&](uint16_t v) {
        f.push_back(v & 0xFF);
        f.push_back(v >> 8);
    };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            f.push_back((v >> (8 * i)) & 0xFF);
    };
    f.push_back('B');
    f.push_back('M');
    u32(size);
    u32(0);
    u32(offset);
    u32(40);
    u32(w);
    u32(h);
    u16(1);
    u16(8);
    u32(0);
    u32(w * h);
    u32(2835);
    u32(2835);
    u32(static_cast<uint32_t>(table.size()));
    u32(0);
    for (const RGBQUAD& q : table) {
        f.push_back(q.rgbBlue);
        f.push_back(q.rgbGreen);
        f.push_back(q.rgbRed);
        f.push_back(0);
    }
    for (int i = 0; i < w * h; ++i)
        f.push_back(static_cast<uint8_t>(i % table.size()));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
}

TEST_F(SplashTest, AnEightBitPictureGetsAPaletteFromItsColourTable)
{
    std::vector<RGBQUAD> table(3);
    table[0].rgbRed = 200, table[0].rgbGreen = 10, table[0].rgbBlue = 20;
    table[1].rgbRed = 30, table[1].rgbGreen = 150, table[1].rgbBlue = 40;
    table[2].rgbRed = 50, table[2].rgbGreen = 60, table[2].rgbBlue = 250;
    writeEightBitBmp("eight.bmp", table);
    CSplashThread* splash = makeSplash(0);
    splash->setBitmapFile("eight.bmp");
    splash->ResumeThread();
    ASSERT_TRUE(up(splash));
    CRect rc;
    splash->m_wndSplash.GetWindowRect(&rc);
    EXPECT_EQ(rc.Width(), 4);
    EXPECT_EQ(rc.Height(), 2);
    CPalette& palette = splash->m_wndSplash.m_palette;
    ASSERT_EQ(palette.GetEntryCount(), 256);
    std::vector<PALETTEENTRY> e(256);
    palette.GetPaletteEntries(0, 256, e.data());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e[i].peRed, table[i].rgbRed) << i;
        EXPECT_EQ(e[i].peGreen, table[i].rgbGreen) << i;
        EXPECT_EQ(e[i].peBlue, table[i].rgbBlue) << i;
    }
    for (int i = 3; i < 256; ++i)
        EXPECT_EQ(e[i].peRed + e[i].peGreen + e[i].peBlue, 0) << i;
    splash->closeSplash();
}

TEST_F(SplashTest, Screenshot)
{
    CSplashThread* splash = makeSplash(0);
    splash->ResumeThread();
    ASSERT_TRUE(up(splash));
    pumpEvents();
    EXPECT_TRUE(AfxGrabWindowToPng(&splash->m_wndSplash, "splash_screen.png"));
    if (const char* dir = std::getenv("VELKARI_SCREENSHOT_DIR")) {
        EXPECT_TRUE(AfxGrabWindowToPng(&splash->m_wndSplash, (std::string(dir) + "/splash_screen.png").c_str()));
    }
    splash->closeSplash();
}

}  // namespace
