// Message maps: a class's entries before its base's, commands and control
// notifications by id and code, reflection to the control, WindowProc and
// default processing.
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <string>
#include <vector>

namespace {

using velkari::test::UiTest;

constexpr UINT WM_PANE_PING = WM_USER + 24;

class BasePane : public CWnd {
public:
    std::vector<std::string> log;

protected:
    LRESULT OnPing(WPARAM w, LPARAM) { log.push_back("base ping " + std::to_string(w)); return 1; }
    LRESULT OnOnlyBase(WPARAM, LPARAM) { log.push_back("base only"); return 7; }
    void OnCommandA() { log.push_back("base A"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BasePane, CWnd)
    ON_MESSAGE(WM_PANE_PING, &BasePane::OnPing)
    ON_MESSAGE(WM_USER + 25, &BasePane::OnOnlyBase)
    ON_COMMAND(100, &BasePane::OnCommandA)
END_MESSAGE_MAP()

class DerivedPane : public BasePane {
protected:
    LRESULT OnPing(WPARAM w, LPARAM) { log.push_back("derived ping " + std::to_string(w)); return 2; }
    void OnRange(UINT id) { log.push_back("range " + std::to_string(id)); }
    void OnClicked() { log.push_back("clicked 7"); }
    void OnChange() { log.push_back("change 7"); }
    void OnNotifyDelta(NMHDR* hdr, LRESULT* result)
    {
        log.push_back("notify " + std::to_string(hdr->idFrom));
        *result = 33;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedPane, BasePane)
    ON_MESSAGE(WM_PANE_PING, &DerivedPane::OnPing)
    ON_COMMAND_RANGE(200, 209, &DerivedPane::OnRange)
    ON_BN_CLICKED(7, &DerivedPane::OnClicked)
    ON_EN_CHANGE(7, &DerivedPane::OnChange)
    ON_NOTIFY(UDN_DELTAPOS, 8, &DerivedPane::OnNotifyDelta)
END_MESSAGE_MAP()

TEST_F(UiTest, MessageMapDerivedEntryWinsAndBaseEntriesStillServe)
{
    DerivedPane pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP, CRect(0, 0, 100, 80), nullptr, 0));
    EXPECT_EQ(pane.SendMessage(WM_PANE_PING, 5), 2);
    EXPECT_EQ(pane.SendMessage(WM_USER + 25), 7);
    EXPECT_EQ(pane.SendMessage(WM_USER + 26), 0);  // nobody handles it
    EXPECT_EQ(pane.log, (std::vector<std::string>{"derived ping 5", "base only"}));
}

TEST_F(UiTest, CommandsAndNotificationsMatchIdAndCode)
{
    DerivedPane pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP, CRect(0, 0, 100, 80), nullptr, 0));
    CWnd child;
    ASSERT_TRUE(child.Create("STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &pane, 7));

    struct Case {
        WPARAM wParam;
        LPARAM lParam;
        const char* expected;  // nullptr: no handler runs
    };
    const Case cases[] = {
        {MAKEWPARAM(100, 0), 0, "base A"},
        {MAKEWPARAM(203, 0), 0, "range 203"},
        {MAKEWPARAM(210, 0), 0, nullptr},
        {MAKEWPARAM(7, BN_CLICKED), reinterpret_cast<LPARAM>(child.m_hWnd), "clicked 7"},
        {MAKEWPARAM(7, EN_CHANGE), reinterpret_cast<LPARAM>(child.m_hWnd), "change 7"},
        {MAKEWPARAM(7, BN_DOUBLECLICKED), reinterpret_cast<LPARAM>(child.m_hWnd), nullptr},
        {MAKEWPARAM(8, BN_CLICKED), reinterpret_cast<LPARAM>(child.m_hWnd), nullptr},
    };
    for (const Case& c : cases) {
        pane.log.clear();
        pane.SendMessage(WM_COMMAND, c.wParam, c.lParam);
        if (c.expected)
            EXPECT_EQ(pane.log, std::vector<std::string>{c.expected}) << LOWORD(c.wParam) << "/" << HIWORD(c.wParam);
        else
            EXPECT_TRUE(pane.log.empty()) << LOWORD(c.wParam) << "/" << HIWORD(c.wParam);
    }

    NMHDR hdr;
    hdr.hwndFrom = child.m_hWnd;
    hdr.idFrom = 8;
    hdr.code = UDN_DELTAPOS;
    pane.log.clear();
    EXPECT_EQ(pane.SendMessage(WM_NOTIFY, 8, reinterpret_cast<LPARAM>(&hdr)), 33);
    hdr.code = TCN_SELCHANGE;
    EXPECT_EQ(pane.SendMessage(WM_NOTIFY, 8, reinterpret_cast<LPARAM>(&hdr)), 0);
    EXPECT_EQ(pane.log, std::vector<std::string>{"notify 8"});
}

// A control that handles its own notification (reflection) keeps it from
// the parent; the _EX form lets the parent see it too.
class ReflectingChild : public CWnd {
public:
    int clicks = 0;
    int changes = 0;

protected:
    void OnReflectedClick() { ++clicks; }
    BOOL OnReflectedChange() { ++changes; return FALSE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingChild, CWnd)
    ON_CONTROL_REFLECT(BN_CLICKED, &ReflectingChild::OnReflectedClick)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &ReflectingChild::OnReflectedChange)
END_MESSAGE_MAP()

TEST_F(UiTest, ReflectedNotificationIsTheControlsFirst)
{
    DerivedPane pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP, CRect(0, 0, 100, 80), nullptr, 0));
    ReflectingChild child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &pane, 7));
    pane.SendMessage(WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), reinterpret_cast<LPARAM>(child.m_hWnd));
    pane.SendMessage(WM_COMMAND, MAKEWPARAM(7, EN_CHANGE), reinterpret_cast<LPARAM>(child.m_hWnd));
    EXPECT_EQ(child.clicks, 1);
    EXPECT_EQ(child.changes, 1);
    EXPECT_EQ(pane.log, std::vector<std::string>{"change 7"});
}

// A notification that a window sends itself from its own handle reaches its
// reflected handler, as a child's reaches the child's.
class SelfNotifier : public CWnd {
public:
    std::vector<UINT> reflected;
    std::vector<UINT> plain;

protected:
    void OnReflected(NMHDR* hdr, LRESULT* result)
    {
        reflected.push_back(hdr->code);
        *result = 5;
    }
    void OnPlain(NMHDR* hdr, LRESULT*) { plain.push_back(hdr->code); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfNotifier, CWnd)
    ON_NOTIFY_REFLECT(NM_RETURN, &SelfNotifier::OnReflected)
    ON_NOTIFY(NM_CLICK, 0, &SelfNotifier::OnPlain)
END_MESSAGE_MAP()

TEST_F(UiTest, ANotificationFromAWindowToItselfIsReflectedToIt)
{
    SelfNotifier w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "self", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    NMHDR hdr;
    hdr.hwndFrom = w.m_hWnd;
    hdr.idFrom = 0;
    hdr.code = NM_RETURN;
    EXPECT_EQ(w.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&hdr)), 5);
    // A code without a reflected entry goes to the ordinary one.
    hdr.code = NM_CLICK;
    w.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&hdr));
    EXPECT_EQ(w.reflected, std::vector<UINT>{static_cast<UINT>(NM_RETURN)});
    EXPECT_EQ(w.plain, std::vector<UINT>{static_cast<UINT>(NM_CLICK)});
}

// WindowProc runs before the map and can take a message or pass it on.
class ProcPane : public BasePane {
public:
    int seenByProc = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PANE_PING) {
            ++seenByProc;
            if (wParam == 99)
                return 42;  // taken here, the map never sees it
        }
        return BasePane::WindowProc(message, wParam, lParam);
    }
};

TEST_F(UiTest, WindowProcRunsBeforeTheMap)
{
    ProcPane pane;
    ASSERT_TRUE(pane.CreateEx(0, nullptr, "pane", WS_POPUP, CRect(0, 0, 100, 80), nullptr, 0));
    EXPECT_EQ(pane.SendMessage(WM_PANE_PING, 99), 42);
    EXPECT_EQ(pane.SendMessage(WM_PANE_PING, 1), 1);
    EXPECT_EQ(pane.seenByProc, 2);
    EXPECT_EQ(pane.log, std::vector<std::string>{"base ping 1"});
}

// The same private number means what each window's own map says.
class OtherPane : public CWnd {
public:
    std::vector<std::string> log;

protected:
    LRESULT OnOther(WPARAM, LPARAM) { log.push_back("other"); return 9; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OtherPane, CWnd)
    ON_MESSAGE(WM_PANE_PING, &OtherPane::OnOther)
END_MESSAGE_MAP()

TEST_F(UiTest, PrivateMessagesAreWindowLocal)
{
    DerivedPane a;
    OtherPane b;
    ASSERT_TRUE(a.CreateEx(0, nullptr, "a", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(b.CreateEx(0, nullptr, "b", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(a.SendMessage(WM_PANE_PING, 1), 2);
    EXPECT_EQ(b.SendMessage(WM_PANE_PING, 1), 9);
    EXPECT_EQ(a.log.size(), 1u);
    EXPECT_EQ(b.log.size(), 1u);
}

}  // namespace
