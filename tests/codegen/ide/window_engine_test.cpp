// Window searches by title, class and child text, and the window actions,
// on a desktop held in memory.
#include "codegen/ide/window_engine.h"
#include "platform/desktop/fake_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velkari::test {
namespace {

class WindowEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Made bottom first: the last window made is the topmost.
        m_untitled = m_desktop.addWindow("", "EditorClass");
        m_editor = m_desktop.addWindow("Echo.cpp - Editor", "EditorClass");
        m_editorChild = m_desktop.addWindow("toolbar", "", 0, m_editor);
        m_desktop.addWindow("Build output: 0 errors", "", 0, m_editorChild);  // a grandchild
        m_exact = m_desktop.addWindow("Editor", "EditorClassic");
        m_noClass = m_desktop.addWindow("Editor settings", "");
    }

    std::vector<DesktopWindow> found(const char* title, const char* className, const char* childText, bool exact,
                                     bool findAll, bool caseSensitive)
    {
        return CWindowEngine(title, className, childText, exact, findAll, caseSensitive).foundWindows();
    }

    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
    DesktopWindow m_untitled = 0, m_editor = 0, m_editorChild = 0, m_exact = 0, m_noClass = 0;
};

TEST_F(WindowEngineTest, SearchesMatchTitleClassAndChildTextAsTheyAreAsked)
{
    using W = std::vector<DesktopWindow>;
    const struct {
        const char* title;
        const char* className;
        const char* childText;
        bool exact, findAll, caseSensitive;
        W expected;
        const char* what;
    } cases[] = {
        {"Editor", nullptr, nullptr, false, true, true, {m_noClass, m_exact, m_editor}, "title contained, top first"},
        {"Editor", nullptr, nullptr, false, false, true, {m_noClass}, "without find-all: the first one only"},
        {"editor", nullptr, nullptr, false, true, true, {}, "case-sensitive"},
        {"editor", nullptr, nullptr, false, true, false, {m_noClass, m_exact, m_editor}, "ignoring case"},
        {"EDITOR", nullptr, nullptr, true, true, false, {m_exact}, "exact, ignoring case: no longer titles"},
        {"EDITOR", nullptr, nullptr, true, true, true, {}, "exact and case-sensitive"},
        {nullptr, "EditorClass", nullptr, false, true, true, {m_editor, m_untitled}, "class, never a prefix"},
        {nullptr, "editorclass", nullptr, false, true, false, {m_editor, m_untitled}, "class ignoring case"},
        {nullptr, "EditorClas", nullptr, false, true, false, {}, "no shorter class"},
        {"Editor", "EditorClass", nullptr, false, true, true, {m_editor}, "title and class"},
        {nullptr, nullptr, "0 errors", false, true, true, {m_editor}, "child text at any depth"},
        {nullptr, nullptr, "0 ERRORS", false, true, false, {m_editor}, "child text ignoring case"},
        {nullptr, nullptr, "0 ERRORS", false, true, true, {}, "child text case-sensitive"},
        {"Settings", nullptr, "toolbar", false, true, false, {}, "every test must hold"},
        {"", "", "", false, true, true, {m_noClass, m_exact, m_editor, m_untitled}, "no pattern: every window"},
        {nullptr, nullptr, nullptr, false, false, true, {m_noClass}, "no pattern, first only"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(c.title, c.className, c.childText, c.exact, c.findAll, c.caseSensitive), c.expected) << c.what;

    // A window with no class never matches a class search (and the untitled
    // one never matched a title search above).
    m_desktop.window(m_untitled)->className.Empty();
    EXPECT_EQ(found(nullptr, "EditorClass", nullptr, false, true, false), std::vector<DesktopWindow>{m_editor});
}

TEST_F(WindowEngineTest, ActionsReachEveryWindowFoundAndNothingElse)
{
    CWindowEngine none("No such window", nullptr, nullptr, false, true, true);
    for (bool result : {none.activate(), none.close(), none.minimize(), none.maximize(), none.restore(), none.hide(),
                        none.move(1, 2), none.resize(3, 4)})
        EXPECT_FALSE(result);
    EXPECT_TRUE(m_desktop.log.empty()) << "nothing was called";

    m_desktop.window(m_editor)->rect = RECT{10, 20, 110, 70};
    m_desktop.window(m_noClass)->rect = RECT{5, 5, 55, 25};
    CWindowEngine editors("Editor", nullptr, nullptr, false, true, true);
    ASSERT_EQ(editors.foundWindows().size(), 3u);
    const std::string a = std::to_string(m_noClass), b = std::to_string(m_exact), c = std::to_string(m_editor);

    const auto logOf = [this](auto action) {
        m_desktop.log.clear();
        EXPECT_TRUE(action());
        return m_desktop.log;
    };
    using L = std::vector<std::string>;
    EXPECT_EQ(logOf([&] { return editors.minimize(); }),
              (L{"minimize " + a, "foreground " + a, "minimize " + b, "foreground " + b, "minimize " + c,
                 "foreground " + c}));
    EXPECT_EQ(m_desktop.foregroundWindow(), m_editor) << "a minimised window is left in the foreground";
    EXPECT_EQ(logOf([&] { return editors.maximize(); }), (L{"maximize " + a, "maximize " + b, "maximize " + c}));
    EXPECT_EQ(logOf([&] { return editors.restore(); }), (L{"restore " + a, "restore " + b, "restore " + c}));
    EXPECT_EQ(logOf([&] { return editors.hide(); }), (L{"hide " + a, "hide " + b, "hide " + c}));
    EXPECT_EQ(logOf([&] { return editors.activate(); }), (L{"foreground " + a, "foreground " + b, "foreground " + c}));

    CWindowEngine editor("Echo.cpp", nullptr, nullptr, false, false, true);
    EXPECT_EQ(logOf([&] { return editor.move(300, 400); }), L{"move " + c + " 300 400 100 50"}) << "the size stays";
    EXPECT_EQ(logOf([&] { return editor.resize(640, 480); }), L{"move " + c + " 300 400 640 480"})
        << "the corner stays";
    EXPECT_EQ(logOf([&] { return editor.close(); }), L{"close " + c});
}

TEST_F(WindowEngineTest, TheListHoldsTheLastSearch)
{
    CWindowEngine editor("Echo.cpp", nullptr, nullptr, false, true, true);
    ASSERT_EQ(editor.foundWindows(), std::vector<DesktopWindow>{m_editor});
    m_desktop.removeWindow(m_editor);
    EXPECT_EQ(editor.foundWindows().size(), 1u) << "a window closed since the search stays listed";
    EXPECT_TRUE(editor.activate()) << "an action on a stale window is harmless";
    editor.findWindows();
    EXPECT_TRUE(editor.foundWindows().empty());

    // Every search holds the process-wide lock and names its engine.
    EXPECT_EQ(g_pActiveWindowEngine, &editor);
    EXPECT_TRUE(g_windowSearchLock.Lock(0));
    g_windowSearchLock.Unlock();
}

TEST_F(WindowEngineTest, WaitsEndWhenTheirConditionHoldsOrTheTimeIsUp)
{
    CWindowEngine editor("Echo.cpp", nullptr, nullptr, false, true, true);
    const int reads = m_desktop.listReads;
    EXPECT_TRUE(editor.waitForWindow(0)) << "found at the first search";
    EXPECT_EQ(m_desktop.listReads, reads + 1);
    EXPECT_FALSE(editor.waitForWindowGone(1000)) << "the window stays";
    EXPECT_GE(m_desktop.listReads, reads + 3) << "it searched again every 750 ms until the time was up";

    CWindowEngine missing("Missing", nullptr, nullptr, false, true, true);
    EXPECT_TRUE(missing.waitForWindowGone(0));
    EXPECT_FALSE(missing.waitForWindow(1));
}

}  // namespace
}  // namespace velkari::test
