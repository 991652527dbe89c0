// The last resort of the message dispatch: an exception that a message
// handler lets out ends that message only. Sent or posted (a menu command
// arrives posted), the message is answered 0, the user is told what the
// exception was, and the window and the program go on handling messages.
#include "platform/exception.h"
#include "platform/prompt.h"
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <stdexcept>
#include <string>

namespace {

using velkari::test::pumpEvents;
using velkari::test::pumpUntil;
using velkari::test::UiTest;

constexpr UINT WM_THROW = WM_USER + 71;  // wParam: 0 std::exception, 1 CException*, 2 an int
constexpr UINT WM_ECHO = WM_USER + 72;   // answers wParam + 1

class CThrowingWnd : public CWnd {
public:
    int nThrown = 0;

protected:
    LRESULT OnThrow(WPARAM w, LPARAM)
    {
        ++nThrown;
        if (w == 0)
            throw std::runtime_error("the handler gave up");
        if (w == 1)
            throw new CMemoryException;
        throw 42;
    }
    LRESULT OnEcho(WPARAM w, LPARAM) { return static_cast<LRESULT>(w) + 1; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
    ON_MESSAGE(WM_THROW, &CThrowingWnd::OnThrow)
    ON_MESSAGE(WM_ECHO, &CThrowingWnd::OnEcho)
END_MESSAGE_MAP()

std::string reportOf(const std::string& what)
{
    return "An error that nothing handled ended the last operation:\n\n" + what +
           "\n\nVelkari goes on running; save your work.";
}

TEST_F(UiTest, AnExceptionOutOfASentMessageEndsThatMessageAndIsReported)
{
    ScopedPromptResponder prompts;
    CThrowingWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "w", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    const struct {
        WPARAM kind;
        const char* what;
    } rows[] = {
        {0, "the handler gave up"},
        {1, "Out of memory."},
        {2, "an exception of an unknown type"},
    };
    for (const auto& r : rows) {
        prompts.clear();
        EXPECT_EQ(w.SendMessage(WM_THROW, r.kind, 0), 0);
        ASSERT_EQ(prompts.prompts().size(), 1u) << r.what;
        EXPECT_EQ(prompts.prompts()[0].text.str(), reportOf(r.what));
        EXPECT_EQ(prompts.prompts()[0].caption, "Error");
        // The window goes on answering.
        EXPECT_EQ(w.SendMessage(WM_ECHO, 4, 0), 5);
    }
    EXPECT_EQ(w.nThrown, 3);
}

TEST_F(UiTest, AnExceptionOutOfAPostedMessageLeavesTheEventLoopRunning)
{
    ScopedPromptResponder prompts;
    CThrowingWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "w", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(w.PostMessage(WM_THROW, 0, 0));
    ASSERT_TRUE(w.PostMessage(WM_THROW, 0, 0));
    ASSERT_TRUE(pumpUntil([&] { return w.nThrown == 2; }));
    pumpEvents();
    ASSERT_EQ(prompts.prompts().size(), 2u);
    EXPECT_EQ(prompts.prompts()[1].text.str(), reportOf("the handler gave up"));
    EXPECT_EQ(w.SendMessage(WM_ECHO, 1, 0), 2);
}

}  // namespace
