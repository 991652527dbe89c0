// Rebuild with Code::Blocks driven through its menus on the accessibility
// bus: the IDE asks for the front by itself as its build log comes up, and
// the window manager gives it. The view holds the keyboard for the
// program's window from the build on and looks after the hold by itself
// until the front is back and the IDE's build is over: what the user types
// meanwhile stays the program's, and afterwards the keys go where the focus
// is again.
#include "build_cycle_fixture.h"
#include "platform/desktop/fake_accessibility.h"

#include <gtest/gtest.h>

namespace velkari::test {
namespace {

class KeyboardHoldTest : public BuildCycleTest {
protected:
    CFakeAccessibility m_bus;
    CScopedAccessibility m_busScope{m_bus};
};

TEST_F(KeyboardHoldTest, ARebuildHoldsTheKeyboardForTheProgramUntilTheFrontIsBack)
{
    ScopedUiResponder responder;
    openEcho();
    openIDE();
    m_ide->publish(m_bus);
    openProgramWindow();
    view->m_compiler.watchProjectFolder(folder().c_str());
    view->m_compiler.m_dwKeyboardHoldMs = 0;
    view->m_compiler.setIdleCpuReader([](DWORD, unsigned long long& ms) {
        ms = 0;
        return true;
    });
    int holds = 0;
    view->m_compiler.setKeyboardHold([&](bool hold) {
        holds += hold ? 1 : 0;
        m_desktop.holdKeyboardFor(hold ? m_program : 0);
        return true;
    });

    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    ASSERT_TRUE(pumpUntil([&] { return m_ide->buildActions > 0; }, 30000)) << "the build through the IDE's menu";
    EXPECT_EQ(m_ide->frontRequests, 1);
    EXPECT_EQ(holds, 1);
    EXPECT_TRUE(view->m_compiler.isHoldingKeyboard());
    // The user types on at the program while the IDE has the front it took.
    for (BYTE key : {'W', 'E', 'T'})
        m_desktop.userTypes(key);
    EXPECT_EQ(m_ide->keysTyped, "") << "the user's keys went into the IDE";
    // The build ends (the plug-in written): the front is handed back, and
    // the view lets the keyboard go by itself.
    build();
    EXPECT_TRUE(pumpUntil([&] { return !view->m_compiler.isHoldingKeyboard(); }, 20000))
        << "the keyboard is still held; front: " << m_desktop.windowText(m_desktop.foregroundWindow()).str();
    EXPECT_EQ(m_desktop.foregroundWindow(), m_program);
    EXPECT_EQ(m_ide->keysTyped, "");
    // Now a key goes where the focus is: the user clicks the IDE and types.
    m_desktop.userClicks(m_ide->window());
    m_desktop.userTypes('Z');
    EXPECT_EQ(m_ide->keysTyped, "z");
}

}  // namespace
}  // namespace velkari::test
