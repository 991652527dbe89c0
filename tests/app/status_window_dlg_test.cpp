// The status window: which line its list selects, what its clipboard button
// copies and says, and the keys it swallows. Also grabs it to a PNG.
#include "app/status_window_dlg.h"
#include "platform/clipboard.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/window_grab.h"

#include "../platform/ui/list_work_counter.h"
#include "../platform/ui/ui_test_support.h"

#include <QAbstractScrollArea>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using velkari::test::pumpEvents;

// A clipboard that records what it is given; it can refuse to open.
class RecordingClipboard : public CClipboardBackend {
public:
    bool m_bRefuse = false;
    int m_nSets = 0;
    CString m_text = "untouched";
    bool Open(HWND) override { return !m_bRefuse; }
    void Close() override {}
    bool Empty() override
    {
        m_text.Empty();
        return true;
    }
    bool HasText() const override { return true; }
    CString GetText() const override { return m_text; }
    bool SetText(const CString& text) override
    {
        ++m_nSets;
        m_text = text;
        return true;
    }
};

class StatusWindowTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_previousClipboard = SetClipboardBackend(&m_clipboard);
        ASSERT_TRUE(m_dlg.Create(CStatusWindowDlg::IDD, nullptr));
        m_dlg.ShowWindow(SW_SHOW);
        pumpEvents();
    }
    void TearDown() override
    {
        m_dlg.DestroyWindow();
        SetClipboardBackend(m_previousClipboard);
        UiTest::TearDown();
    }
    void click(int id)
    {
        auto* button = dynamic_cast<CButton*>(m_dlg.GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        button->Click();
    }

    RecordingClipboard m_clipboard;
    CClipboardBackend* m_previousClipboard = nullptr;
    CStatusWindowDlg m_dlg;
};

TEST_F(StatusWindowTest, TemplateAndInitialisation)
{
    CString caption;
    m_dlg.GetWindowText(caption);
    EXPECT_EQ(caption, " Status Window");
    EXPECT_EQ(m_dlg.GetDlgItem(1316), &m_dlg.m_List);
    CString text;
    m_dlg.GetDlgItemText(1787, text);
    EXPECT_EQ(text, "Clear");
    m_dlg.GetDlgItemText(1788, text);
    EXPECT_EQ(text, "--> Clipboard");
    EXPECT_TRUE(m_dlg.m_List.m_bAlwaysEnabled);
    EXPECT_EQ(m_dlg.m_List.GetCount(), 0);
    // The list box is owner-drawn with strings and keyboard input.
    EXPECT_TRUE(m_dlg.m_List.GetStyle() & LBS_OWNERDRAWFIXED);
    EXPECT_TRUE(m_dlg.m_List.GetStyle() & LBS_HASSTRINGS);
    EXPECT_TRUE(m_dlg.m_List.GetStyle() & LBS_WANTKEYBOARDINPUT);
}

TEST_F(StatusWindowTest, TheLineJustAddedIsSelected)
{
    struct Case {
        const char* what;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"first line", {"Entering Processing Loop: Audio File"}},
        {"two different lines", {"Loading DLL", "Unloading DLL"}},
        {"two equal lines", {"Exiting Processing Loop: Audio File", "Exiting Processing Loop: Audio File"}},
        {"new line begins like an earlier one", {"Loading DLL: Delay.so", "Loading DLL"}},
        {"earlier line begins like the new one", {"Loading", "Loading DLL: Delay.so"}},
        {"prefix differing in case", {"LOADING DLL", "loading"}},
        {"three equal lines", {"tick", "tick", "tick"}},
        {"empty line after lines", {"one", "two", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_dlg.clearLines();
        for (const char* line : c.lines)
            m_dlg.addLine(line);
        const int count = static_cast<int>(c.lines.size());
        ASSERT_EQ(m_dlg.m_List.GetCount(), count);
        EXPECT_EQ(m_dlg.m_List.GetCurSel(), count - 1);
        CString last;
        m_dlg.m_List.GetText(count - 1, last);
        EXPECT_EQ(last, c.lines.back());
    }
}

TEST_F(StatusWindowTest, TheListScrollsToTheNewestLine)
{
    for (int i = 0; i < 200; ++i)
        m_dlg.addLine(CString("line ") + std::to_string(i).c_str());
    pumpEvents();
    EXPECT_EQ(m_dlg.m_List.GetCurSel(), 199);
    const int top = m_dlg.m_List.GetTopIndex();
    EXPECT_GT(top, 0);
    CRect client, item;
    m_dlg.m_List.GetClientRect(&client);
    m_dlg.m_List.GetItemRect(199, &item);
    EXPECT_GE(item.top, client.top);
    EXPECT_LE(item.bottom, client.bottom);
}

TEST_F(StatusWindowTest, LinesAddedBeforeTheWindowExistsAppearWhenItIsCreated)
{
    CStatusWindowDlg early;
    early.addLine("Velkari started");
    early.addLine("Loading Modules");
    ASSERT_TRUE(early.Create(CStatusWindowDlg::IDD, nullptr));
    EXPECT_EQ(early.m_List.GetCount(), 2);
    EXPECT_EQ(early.m_List.GetCurSel(), 1);
    early.DestroyWindow();
}

TEST_F(StatusWindowTest, ClearEmptiesTheLog)
{
    m_dlg.addLine("a");
    m_dlg.addLine("b");
    click(1787);
    EXPECT_EQ(m_dlg.m_List.GetCount(), 0);
    m_dlg.addLine("c");
    EXPECT_EQ(m_dlg.m_List.GetCount(), 1);
    EXPECT_EQ(m_dlg.m_List.GetCurSel(), 0);
}

TEST_F(StatusWindowTest, ClipboardGetsEveryLineWithALineFeedAndTheUserIsTold)
{
    struct Case {
        const char* what;
        std::vector<const char*> lines;
        bool refuse;
        const char* clipboard;  // what the clipboard holds afterwards
    };
    const Case cases[] = {
        {"three lines", {"Entering Processing Loop: Oscillator", "", "Exiting Processing Loop: Oscillator"}, false,
         "Entering Processing Loop: Oscillator\n\nExiting Processing Loop: Oscillator\n"},
        {"empty log", {}, false, ""},
        {"clipboard cannot be opened", {"x"}, true, "untouched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_dlg.clearLines();
        for (const char* line : c.lines)
            m_dlg.addLine(line);
        m_clipboard = RecordingClipboard();
        m_clipboard.m_bRefuse = c.refuse;
        ScopedPromptResponder responder;
        click(1788);
        EXPECT_EQ(m_clipboard.m_text, c.clipboard);
        EXPECT_EQ(m_clipboard.m_nSets, c.refuse ? 0 : 1);
        ASSERT_EQ(responder.prompts().size(), 1u);
        EXPECT_EQ(responder.prompts()[0].text, "Status Window Text has been copied to the Clipboard!");
        EXPECT_EQ(responder.prompts()[0].buttons(), MB_OK);
        // The log is left as it was.
        EXPECT_EQ(m_dlg.m_List.GetCount(), static_cast<int>(c.lines.size()));
    }
}

TEST_F(StatusWindowTest, EnterAndEscapeLeaveTheWindowOpen)
{
    m_dlg.addLine("one");
    m_dlg.m_List.SetFocus();
    pumpEvents();
    ScopedPromptResponder responder;  // no button may be pressed either
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(m_dlg.m_List.widget(), key);
        pumpEvents();
        ASSERT_TRUE(::IsWindow(m_dlg.GetSafeHwnd()));
        EXPECT_TRUE(m_dlg.IsWindowVisible()) << key;
        EXPECT_EQ(m_dlg.m_List.GetCount(), 1);
    }
    // Focus on a button: Enter does not press it.
    m_dlg.GetDlgItem(1787)->SetFocus();
    pumpEvents();
    QTest::keyClick(m_dlg.GetDlgItem(1787)->widget(), Qt::Key_Return);
    pumpEvents();
    EXPECT_EQ(m_dlg.m_List.GetCount(), 1);
    EXPECT_TRUE(m_dlg.IsWindowVisible());
    EXPECT_TRUE(responder.prompts().empty());
}

TEST_F(StatusWindowTest, TheCaptionCloseButtonHidesTheWindowAndKeepsTheLog)
{
    m_dlg.addLine("kept");
    m_dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    pumpEvents();
    ASSERT_TRUE(::IsWindow(m_dlg.GetSafeHwnd()));
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    m_dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(m_dlg.m_List.GetCount(), 1);
}

// A plug-in that writes a status line at every buffer: the log keeps the
// newest lines up to its bound, the oldest go, the newest is selected, and
// lines waiting for the window are bounded alike.
TEST_F(StatusWindowTest, TheLogKeepsTheNewestLinesUpToItsBound)
{
    const int kMax = CStatusWindowDlg::kMaxLines;
    ASSERT_GE(kMax, 1000) << "a bound a user can still scroll through is thousands of lines";
    const int kWritten = kMax + 1500;
    auto lineText = [](int i) { return CString("Echo: buffer ") + std::to_string(i).c_str(); };
    for (int i = 0; i < kWritten; ++i)
        m_dlg.addLine(lineText(i));
    ASSERT_EQ(m_dlg.m_List.GetCount(), kMax);
    CString first, last;
    m_dlg.m_List.GetText(0, first);
    m_dlg.m_List.GetText(kMax - 1, last);
    EXPECT_EQ(first, lineText(kWritten - kMax)) << "the oldest lines went";
    EXPECT_EQ(last, lineText(kWritten - 1));
    EXPECT_EQ(m_dlg.m_List.GetCurSel(), kMax - 1) << "the newest line is selected";

    CStatusWindowDlg early;
    for (int i = 0; i < kWritten; ++i)
        early.addLine(lineText(i));
    EXPECT_EQ(early.getLogText().Find(lineText(kWritten - kMax - 1) + "\n"), -1) << "dropped before the window";
    ASSERT_TRUE(early.Create(CStatusWindowDlg::IDD, nullptr));
    ASSERT_EQ(early.m_List.GetCount(), kMax);
    early.m_List.GetText(0, first);
    EXPECT_EQ(first, lineText(kWritten - kMax));
    early.DestroyWindow();
}

// A line added to a full log costs what it costs in a short one: the list
// reads no line on the way to the new one (to select it) and is not laid
// out line by line; the shown window is laid out once when the event loop
// runs, and shows the newest line selected.
TEST_F(StatusWindowTest, AddingALineCostsTheSameInAFullLogAsInAShortOne)
{
    struct Work {
        long textReads = 0;
        long sizeQuestions = 0;
    };
    auto workOfTwentyLines = [&](int nLinesBefore) {
        m_dlg.clearLines();
        for (int i = 0; i < nLinesBefore; ++i)
            m_dlg.addLine(CString("Echo: buffer ") + std::to_string(i).c_str());
        pumpEvents();
        Work w;
        velkari::test::ListWorkCounter counter(static_cast<QListWidget*>(m_dlg.m_List.widget()));
        for (int i = 0; i < 20; ++i)
            m_dlg.addLine(CString("Echo: level ") + std::to_string(i).c_str());
        w.textReads = counter.textReads();
        pumpEvents();
        w.sizeQuestions = counter.sizeQuestions();
        const int expected = std::min(nLinesBefore + 20, CStatusWindowDlg::kMaxLines);
        EXPECT_EQ(m_dlg.m_List.GetCount(), expected);
        EXPECT_EQ(m_dlg.m_List.GetCurSel(), expected - 1);
        CString last;
        m_dlg.m_List.GetText(expected - 1, last);
        EXPECT_EQ(last, "Echo: level 19");
        CRect client, item;
        m_dlg.m_List.GetClientRect(&client);
        m_dlg.m_List.GetItemRect(expected - 1, &item);
        EXPECT_LE(item.bottom, client.bottom) << "the newest line is in view";
        return w;
    };
    const Work few = workOfTwentyLines(5);
    const Work full = workOfTwentyLines(CStatusWindowDlg::kMaxLines);
    EXPECT_EQ(full.textReads, few.textReads) << "lines read to add twenty";
    EXPECT_LE(full.sizeQuestions, few.sizeQuestions) << "item sizes asked to add and show twenty";
}

// A line wider than the window is not cut: the list scrolls sideways to its
// end (the picture shows the scroll bar under the long line).
TEST_F(StatusWindowTest, ALongLineScrollsSidewaysIntoView)
{
    const CString longLine = "Rebuild: Echo.so was not built (the compiler reported errors; see the build log in "
                             "Code::Blocks for the first one) and the plug-in that was loaded stays loaded";
    m_dlg.addLine("Velkari(TM) 6.6.2.3A");
    m_dlg.addLine(longLine);
    m_dlg.addLine("Ready");
    pumpEvents();
    CRect client;
    m_dlg.m_List.GetClientRect(&client);
    CClientDC dc(&m_dlg.m_List);
    CFont* pOld = m_dlg.m_List.GetFont() ? dc.SelectObject(m_dlg.m_List.GetFont()) : nullptr;
    const int textWidth = dc.GetTextExtent(longLine).cx;
    if (pOld)
        dc.SelectObject(pOld);
    ASSERT_GT(textWidth, client.Width()) << "the line is wider than the window";
    EXPECT_TRUE(m_dlg.m_List.GetStyle() & WS_HSCROLL);
    EXPECT_GE(m_dlg.m_List.GetHorizontalExtent(), textWidth) << "the list scrolls as far as the line is long";
    auto* view = qobject_cast<QAbstractScrollArea*>(m_dlg.m_List.widget());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->horizontalScrollBar(), nullptr);
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible()) << "the scroll bar shows";
    EXPECT_GE(view->horizontalScrollBar()->maximum() + client.Width(), textWidth) << "to the line's end";
    EXPECT_TRUE(AfxGrabWindowToPng(&m_dlg, "status_window_long_line.png"));
    if (const char* dir = std::getenv("VELKARI_SCREENSHOT_DIR")) {
        EXPECT_TRUE(AfxGrabWindowToPng(&m_dlg, (std::string(dir) + "/status_window_long_line.png").c_str()));
    }
}

TEST_F(StatusWindowTest, ScreenshotWithAFewLines)
{
    const char* lines[] = {"Velkari(TM) 6.6.2.3A", "Loading Modules and User Plug-Ins",
                           "Loading DLL: StereoDelay.so", "Entering Processing Loop: Audio File",
                           "Exiting Processing Loop: Audio File"};
    for (const char* line : lines)
        m_dlg.addLine(line);
    pumpEvents();
    EXPECT_TRUE(AfxGrabWindowToPng(&m_dlg, "status_window.png"));
    if (const char* dir = std::getenv("VELKARI_SCREENSHOT_DIR")) {
        EXPECT_TRUE(AfxGrabWindowToPng(&m_dlg, (std::string(dir) + "/status_window.png").c_str()));
    }
}

}  // namespace
