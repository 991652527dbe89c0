// Key-downs taken from the queue are translated into characters (as a
// message loop's TranslateMessage does), a PreTranslateMessage can translate
// and dispatch a typed key itself, and an edit types the characters it gets,
// whether the user typed them or the program posted them.
#include "control_test_support.h"

#include "platform/ui/controls/edit.h"

#include <QLineEdit>
#include <QTest>

#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::UiTest;

struct Seen {
    UINT message;
    WPARAM wParam;
};

class KeyWindow : public CWnd {
public:
    std::vector<Seen> seen;
    bool swallowKeyDown = false;
    bool translateItself = false;

    std::vector<Seen> keys() const
    {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            if (s.message == WM_KEYDOWN || s.message == WM_CHAR)
                out.push_back(s);
        return out;
    }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message != WM_KEYDOWN)
            return CWnd::PreTranslateMessage(pMsg);
        if (swallowKeyDown)
            return TRUE;
        if (translateItself) {
            TranslateMessage(pMsg);
            DispatchMessage(pMsg);
            return TRUE;
        }
        return CWnd::PreTranslateMessage(pMsg);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        seen.push_back({message, wParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(UiTest, APostedKeyDownIsFollowedByItsCharacter)
{
    struct Case {
        UINT vk;
        WPARAM ch;  // 0: no character
    };
    const Case cases[] = {
        {VK_SPACE, ' '}, {'A', 'a'}, {'7', '7'}, {VK_RETURN, '\r'}, {VK_ESCAPE, 0x1B},
        {VK_BACK, 0x08}, {VK_NUMPAD4, '4'}, {VK_DOWN, 0}, {VK_F5, 0},
    };
    for (const Case& c : cases) {
        KeyWindow w;
        ASSERT_TRUE(w.CreateEx(0, nullptr, "keys", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
        w.PostMessage(WM_KEYDOWN, c.vk, 1);
        pumpEvents();
        const auto keys = w.keys();
        ASSERT_EQ(keys.size(), c.ch ? 2u : 1u) << c.vk;
        EXPECT_EQ(keys[0].message, static_cast<UINT>(WM_KEYDOWN));
        if (c.ch) {
            EXPECT_EQ(keys[1].message, static_cast<UINT>(WM_CHAR));
            EXPECT_EQ(keys[1].wParam, c.ch) << c.vk;
        }
    }
    // A key-down that PreTranslateMessage swallows gives no character.
    KeyWindow w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "keys", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    w.swallowKeyDown = true;
    w.PostMessage(WM_KEYDOWN, VK_SPACE, 1);
    pumpEvents();
    EXPECT_TRUE(w.keys().empty());
    // Nor does a key-down sent straight to the window.
    w.swallowKeyDown = false;
    w.SendMessage(WM_KEYDOWN, VK_SPACE, 1);
    pumpEvents();
    EXPECT_EQ(w.keys().size(), 1u);
}

TEST_F(UiTest, PreTranslateMessageTranslatesAndDispatchesATypedKeyOnce)
{
    KeyWindow w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "keys", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    w.translateItself = true;
    QTest::keyClick(w.widget(), Qt::Key_Q);
    pumpEvents();
    const auto keys = w.keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>('Q'));
    EXPECT_EQ(keys[1].message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(keys[1].wParam, static_cast<WPARAM>('q')) << "the typed character";
}

// An edit whose character handler looks at the text after the default.
class WatchingEdit : public CEdit {
public:
    std::vector<CString> textAfterDefault;

protected:
    void OnChar(UINT, UINT, UINT)
    {
        Default();
        CString text;
        GetWindowText(text);
        textAfterDefault.push_back(text);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WatchingEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

TEST_F(UiTest, AnEditTypesItsCharactersInItsDefaultProcessing)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 60), nullptr, 0));
    WatchingEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(5, 5, 150, 25), &parent, 12));
    edit.SetWindowText("12");
    edit.SetSel(0, -1);
    // Posted by the program: it replaces the selection.
    edit.PostMessage(WM_CHAR, '5', 0);
    pumpEvents();
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "5");
    // Typed by the user: in the text once, already when Default returns.
    QTest::keyClick(edit.widget(), Qt::Key_8);
    edit.GetWindowText(text);
    EXPECT_EQ(text, "58");
    ASSERT_EQ(edit.textAfterDefault.size(), 2u);
    EXPECT_EQ(edit.textAfterDefault[1], "58");
    // Backspace sent by the program.
    edit.SendMessage(WM_CHAR, 0x08, 0);
    edit.GetWindowText(text);
    EXPECT_EQ(text, "5");
}

}  // namespace
