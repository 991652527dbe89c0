// The watch of a started IDE on a desktop held in memory: what the IDE does
// by itself as its project's window shows is undone a bounded number of
// times; its splash is left alone; the watch ends with the IDE's process.
#include "app/compiler_kinds.h"
#include "codegen/ide/compiler_controller.h"
#include "codegen/ide/ide_launch_watch.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/process.h"
#include "platform/sync_clock.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace velkari::test {
namespace {

TEST(IDELaunchWatchTest, WhatTheShowingIDEDoesByItselfIsUndoneAFewTimesAndTheWatchEndsWithItsProcess)
{
    CFakeDesktop desktop;
    CScopedDesktop scope(desktop);
    const DesktopWindow program = desktop.addWindow("Echo - Velkari(tm)", "velkari", static_cast<DWORD>(getpid()));
    desktop.focus(program);
    int kind = kCompilerCodeBlocks;
    CCompilerController controller;
    controller.setDocumentKind(&kind);
    int handBacks = 0;
    // The hand-back as the program's window side gives it.
    controller.setForegroundReturn([&] {
        ++handBacks;
        desktop.setForegroundWindow(program);
    });
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &process));
    controller.m_bLaunched = true;
    controller.m_dwProcessId = process.dwProcessId;
    controller.m_nIDEKind = kind;
    CIDELaunchWatch watch;
    watch.begin("Echo", process.dwProcessId);

    // Loading, its splash takes the keyboard: left to it.
    const DesktopWindow splash = desktop.addWindow("", "codeblocks", process.dwProcessId);
    desktop.focus(splash);
    EXPECT_TRUE(watch.poll(controller));
    EXPECT_EQ(handBacks, 0);
    desktop.removeWindow(splash);
    desktop.focus(program);
    // Another program's window of the project's title is none of the IDE's.
    const DesktopWindow stranger = desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", 999999);
    desktop.focus(stranger);
    EXPECT_TRUE(watch.poll(controller));
    EXPECT_EQ(handBacks, 0);
    desktop.removeWindow(stranger);
    desktop.focus(program);

    // Its window is listed over the program's, not mapped yet: awaited.
    const DesktopWindow ide = desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", process.dwProcessId);
    desktop.window(ide)->visible = false;
    EXPECT_TRUE(watch.poll(controller));
    EXPECT_EQ(handBacks, 0);
    // Shown over the program's window: the program's goes on top.
    desktop.window(ide)->visible = true;
    EXPECT_TRUE(watch.poll(controller));
    EXPECT_EQ(handBacks, 1);
    EXPECT_EQ(desktop.topLevelWindows().front(), program);
    // The manager gives it the keyboard, again and again: handed back a
    // few times, then left to it.
    for (int turn = 1; turn < CIDELaunchWatch::kMostHandBacks; ++turn) {
        desktop.requestActivation(ide);
        desktop.raiseOnItsOwn(ide);
        EXPECT_TRUE(watch.poll(controller));
        EXPECT_EQ(handBacks, turn + 1);
        EXPECT_EQ(desktop.foregroundWindow(), program);
    }
    desktop.requestActivation(ide);
    EXPECT_FALSE(watch.poll(controller));
    EXPECT_EQ(desktop.foregroundWindow(), ide);
    EXPECT_EQ(handBacks, CIDELaunchWatch::kMostHandBacks);

    // Started again, it ends before its window shows: so does the watch.
    desktop.removeWindow(ide);
    desktop.focus(program);
    watch.begin("Echo", process.dwProcessId);
    EXPECT_TRUE(watch.poll(controller));
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hProcess);
    EXPECT_FALSE(watch.poll(controller));
    EXPECT_FALSE(watch.isWatching());
    controller.m_bLaunched = false;
    controller.m_dwProcessId = CCompilerController::kNoId;
}

// The manager gives the new IDE window the keyboard and carries the
// program's hand-back out late (a loaded machine): the look after the
// hand-back still sees the IDE with the keyboard. A click on the IDE then is
// the user's, and it keeps the keyboard, also where the manager has raised
// the IDE for the click and not yet moved the keyboard to it (the look then
// sees the program with the keyboard under the IDE), or where it carries the
// click out only after the program's next look; a click into the program's
// window that the IDE took the keyboard over is not.
TEST(IDELaunchWatchTest, AClickOnTheIDEWhileTheHandBackIsStillUnderWayKeepsTheKeyboardThere)
{
    CFakeDesktop desktop;
    CScopedDesktop scope(desktop);
    const DesktopWindow program = desktop.addWindow("Echo - Velkari(tm)", "velkari", static_cast<DWORD>(getpid()));
    int kind = kCompilerCodeBlocks;
    CCompilerController controller;
    controller.setDocumentKind(&kind);
    int handBacks = 0;
    // The hand-back is asked for; the manager has not carried it out yet.
    controller.setForegroundReturn([&] { ++handBacks; });
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &process));
    controller.m_bLaunched = true;
    controller.m_dwProcessId = process.dwProcessId;
    controller.m_nIDEKind = kind;
    const DesktopWindow ide = desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", process.dwProcessId);
    enum class Click { OnTheIDE, OnTheIDENotYetFocused, OnTheIDECarriedOutAfterALook, IntoTheProgram };
    const struct {
        const char* name;
        Click click;
    } cases[] = {
        {"a click on the IDE", Click::OnTheIDE},
        {"a click on the IDE, raised and not yet given the keyboard", Click::OnTheIDENotYetFocused},
        {"a click on the IDE, carried out after a look", Click::OnTheIDECarriedOutAfterALook},
        {"a click into the program's window", Click::IntoTheProgram},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handBacks = 0;
        // The user works at the program as the IDE starts.
        desktop.userClicks(program);
        CIDELaunchWatch watch;
        watch.begin("Echo", process.dwProcessId);
        desktop.requestActivation(ide);
        EXPECT_TRUE(watch.poll(controller));
        EXPECT_EQ(handBacks, 1);
        EXPECT_EQ(desktop.foregroundWindow(), ide) << "the hand-back is still under way";
        switch (c.click) {
        case Click::OnTheIDE:
            desktop.userClicks(ide);
            break;
        case Click::OnTheIDENotYetFocused:
            // The hand-back is carried out, then the user's click raises
            // the IDE; the keyboard follows a moment later.
            desktop.focus(program);
            desktop.raiseOnItsOwn(program);
            desktop.userClicks(ide);
            desktop.focus(program);
            break;
        case Click::OnTheIDECarriedOutAfterALook:
            // The hand-back is carried out; the user clicks the IDE, and
            // the program looks before the manager has done anything for
            // the click; then the IDE is raised and has the keyboard.
            desktop.focus(program);
            desktop.raiseOnItsOwn(program);
            desktop.userClicks(ide);
            desktop.focus(program);
            desktop.raiseOnItsOwn(program);
            Sleep(5);
            EXPECT_TRUE(watch.poll(controller));
            Sleep(5);
            EXPECT_EQ(handBacks, 1);
            desktop.focus(ide);
            desktop.raiseOnItsOwn(ide);
            break;
        case Click::IntoTheProgram:
            // The click went into the program's window; the IDE has the
            // keyboard all the same.
            desktop.userClicks(program);
            desktop.requestActivation(ide);
            break;
        }
        if (c.click == Click::IntoTheProgram) {
            EXPECT_TRUE(watch.poll(controller));
            EXPECT_EQ(handBacks, 2);
        } else {
            EXPECT_FALSE(watch.poll(controller)) << "the watch ends: the user went to the IDE";
            EXPECT_EQ(handBacks, 1);
            EXPECT_EQ(desktop.topLevelWindows().front(), ide);
        }
    }
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hProcess);
    controller.m_bLaunched = false;
    controller.m_dwProcessId = CCompilerController::kNoId;
}

}  // namespace
}  // namespace velkari::test
