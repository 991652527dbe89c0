// Code::Blocks on a desktop held in memory, as the program meets the real
// one (tried on Code::Blocks 20.03 under Xvfb and openbox):
//   - a process of its own, whose environment names its configuration
//     folder (the program finds the configuration file as the IDE does);
//   - a main window titled "<front file> [<project>] - Code::Blocks 20.03",
//     marked "*" only for a modified editor in front: one behind another
//     tab is not marked;
//   - Save All (Ctrl+Shift+S into one of its windows) writes the
//     configuration file first, every time (a new file renamed over the
//     old one), then every modified editor; a busy IDE handles the keys
//     only after some looks at the desktop; keys can be lost on their way;
//   - its build key (Ctrl+F9) saves every modified editor before it
//     builds, as Save All does;
//   - activated while a file it holds has changed on disk, it asks "Reload
//     file?" (a window of its process, not focused: the program's window
//     keeps the focus) a few looks later (askAfterLooks), once per file,
//     one question at a time: the next only some looks after the last was
//     answered (nextAskAfterLooks), and none for a file already reloaded
//     meanwhile; and "Reload Project?" for its project file
//     ("<project>.cbp"); a Save
//     All or build key that reaches it before that look saves its editors
//     over the changed files, and then it has nothing to ask; while the
//     look is due it works (cpuReader); the focused "Yes"
//     (Enter into the question) reloads the editor or the project; a moment later
//     it may activate its main window again on its own; the user who
//     comes to it answers those questions the same way;
//   - the user who answers "No" to "Reload Project?" leaves it holding its
//     older project, marked modified: its next Save All writes that older
//     project over the file (userDeclinesProjectReload); "Yes" closes the
//     project, which writes its layout file ("<project>.layout", as on
//     quitting), and opens it again;
//   - the user removes a file from its project there and saves the project
//     (userRemovesFromProject);
//   - plain keys that reach its windows are typed into the front editor.
//   - its "Reload file?" names the file in a text of its own (a child
//     window); "Yes" replaces what the editor holds, saved or not; modal,
//     it may swallow the keys meant for the main window meanwhile
//     (questionsSwallowKeys); a Save All may be dropped (dropSaveAlls).
//   - a close request to its main window ends it (it quits by itself),
//     unless a build runs (it asks whether to stop it) or an editor holds
//     unsaved text (it asks whether to save it): it then waits for the
//     user's answer, which the program never gives;
//   - it asks the window manager for its main window on its own, as wxGTK
//     presents a window whose child is focused: as a build begins (its
//     build log comes up), after every Build-menu command, as a build ends
//     (buildLooks after its start) and after a reload; unless the front
//     guard started with it stops that (its environment preloads the
//     guard's library, whose own decision is asked: while none of its
//     windows is active and the gate is closed, nothing happens);
//   - its "Build" > "Rebuild" (Ctrl+F11) first asks "Rebuild project" (Yes,
//     No), behind the window the user is in unless it is active itself;
//     until answered, every later command does nothing;
//   - "Debug" > "Start / Continue" (F8) starts its debugger.
// The test wires the desktop's hooks to onKey, onLook, onActivated and
// onCloseRequest (or calls attach(), which chains them after the hooks set
// before).
// Published on an accessibility bus (publish()), it shows there what the
// real one shows: its main window as a frame named by its title, its menu
// bar's items ("File" > "Save everything", "Build" > "Build", "Build" >
// "Run", "Debug" > "Stop debugger") with the action "click", and each
// "Reload file?" / "Reload Project?" as a frame with a label that names the
// file's full path and the push buttons "Yes" and "No" ("Reload file?" has
// "All" as well: every changed file reloaded at once). An item done through
// its action works as its key would: a busy IDE handles it some looks
// later, and while a question shows (questionsSwallowKeys) it does nothing.
// Every activation of its windows through the desktop is counted
// (activations), whoever made it.
#pragma once

#include "platform/desktop/fake_accessibility.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/process.h"
#include "platform/sync_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace velkari::test {

class FakeCodeBlocks {
public:
    // An IDE on the project in folder whose configuration folder (its
    // XDG_CONFIG_HOME) is configHome; no editor is open yet. environment:
    // what else its environment holds ("NAME=value": the front guard's
    // entries, say).
    FakeCodeBlocks(CFakeDesktop& desktop, const std::filesystem::path& folder, const std::filesystem::path& configHome,
                   const std::string& project = "Echo", const std::vector<CString>& environment = {})
        : m_desktop(desktop), m_folder(folder), m_configHome(configHome), m_project(project)
    {
        std::filesystem::create_directories(configHome / "codeblocks");
        writeWhole(configurationFile(), "<CodeBlocksConfig version=\"1\" />\n");
        // A process that stands for the IDE: its environment is the IDE's.
        std::vector<CString> variables = environment;
        variables.push_back(("XDG_CONFIG_HOME=" + configHome.string()).c_str());
        EXPECT_TRUE(
            CreateProcessWithEnvironment("/bin/sleep", {"/bin/sleep", "600"}, variables, &m_process));
        CString configValue;
        for (int i = 0; i < 400; ++i) {
            const std::vector<CString> arguments = GetProcessArguments(m_process.dwProcessId);
            if (!arguments.empty() && arguments[0] == "/bin/sleep" &&
                GetProcessEnvironmentValue(m_process.dwProcessId, "XDG_CONFIG_HOME", configValue))
                break;
            Sleep(10);
        }
        m_window = desktop.addWindow(title(), "codeblocks", m_process.dwProcessId);
        m_projectStamp = stampOf(projectFile());
    }
    // Its process ends, and the desktop's hooks are as they were before
    // attach().
    ~FakeCodeBlocks()
    {
        end();
        if (m_bAttached) {
            m_desktop.afterKey = m_keyBefore;
            m_desktop.beforeList = m_lookBefore;
            m_desktop.afterForeground = m_activatedBefore;
            m_desktop.afterCloseRequest = m_closingBefore;
        }
    }
    // Its process ends (its windows stay until the test removes them).
    void end()
    {
        if (m_process.hProcess) {
            TerminateProcess(m_process.hProcess, 1);
            WaitForSingleObject(m_process.hProcess, 10000);
            CloseHandle(m_process.hProcess);
            m_process.hProcess = nullptr;
        }
    }
    FakeCodeBlocks(const FakeCodeBlocks&) = delete;
    FakeCodeBlocks& operator=(const FakeCodeBlocks&) = delete;

    DWORD processId() const { return m_process.dwProcessId; }
    DesktopWindow window() const { return m_window; }
    std::filesystem::path configurationFile() const { return m_configHome / "codeblocks" / "default.conf"; }

    // Its desktop's hooks run it, after any set before.
    void attach()
    {
        m_bAttached = true;
        m_keyBefore = m_desktop.afterKey;
        m_lookBefore = m_desktop.beforeList;
        m_activatedBefore = m_desktop.afterForeground;
        m_closingBefore = m_desktop.afterCloseRequest;
        auto key = m_desktop.afterKey;
        m_desktop.afterKey = [this, key](const FakeKeyEvent& e) {
            if (key)
                key(e);
            onKey(e);
        };
        auto look = m_desktop.beforeList;
        m_desktop.beforeList = [this, look] {
            if (look)
                look();
            onLook();
        };
        auto activated = m_desktop.afterForeground;
        m_desktop.afterForeground = [this, activated](DesktopWindow w) {
            if (activated)
                activated(w);
            onActivated(w);
        };
        auto closing = m_desktop.afterCloseRequest;
        m_desktop.afterCloseRequest = [this, closing](DesktopWindow w) {
            if (closing)
                closing(w);
            onCloseRequest(w);
        };
    }

    // ---- its accessibility ----
    // Publishes its windows on the bus from now on.
    void publish(CFakeAccessibility& bus)
    {
        m_bus = &bus;
        m_frame = bus.addFrame(m_process.dwProcessId, title().c_str());
        bus.addMenuItem(m_frame, {"File", "Save everything"}, [this] {
            ++saveAllActions;
            if (refusesActions())
                return;
            m_saveIn = busyLooks;
            if (m_saveIn == 0)
                handleSaveAll();
        });
        bus.addMenuItem(m_frame, {"Build", "Build"}, [this] {
            ++buildActions;
            if (refusesActions())
                return;
            startBuild();
        });
        bus.addMenuItem(m_frame, {"Build", "Rebuild"}, [this] {
            ++rebuildActions;
            if (refusesActions())
                return;
            askToRebuild();
        });
        bus.addMenuItem(m_frame, {"Build", "Run"}, [this] {
            ++runActions;
            if (!refusesActions())
                takesTheFront();
        });
        bus.addMenuItem(m_frame, {"Debug", "Start / Continue"}, [this] {
            if (!refusesActions())
                ++debugActions;
        });
        bus.addMenuItem(m_frame, {"Debug", "Stop debugger"}, [this] { ++stopActions; });
    }
    AccessibleElement frame() const { return m_frame; }
    // What reached it through its menu items.
    int saveAllActions = 0;
    int buildActions = 0;
    int rebuildActions = 0;
    int runActions = 0;
    int debugActions = 0;
    int stopActions = 0;
    // How many times one of its windows was made the active window
    // through the desktop (by the program or by the user's stand-in).
    int activations = 0;
    // The user answers its question about the file through the button
    // ("Yes" or "No"); false when it asks nothing about it.
    bool userAnswers(const std::string& fileName, const char* button)
    {
        for (auto& q : m_questions) {
            if (q.second != fileName)
                continue;
            const DesktopWindow question = q.first;
            if (std::string(button) == "Yes")
                answer(question);
            else
                decline(question);
            return true;
        }
        return false;
    }

    // The user goes to it (a click on its window): it looks at its files
    // a few looks later, as on any activation, and asks about those changed
    // on disk; the user answers nothing yet.
    void userGoesToIt()
    {
        m_desktop.userClicks(m_window);
        lookAtFilesSoon();
    }

    // ---- what the user does in it ----
    // Opens a file of the folder in an editor tab, now in front.
    void open(const std::string& fileName)
    {
        if (!editor(fileName))
            m_editors.push_back({fileName, readWhole(m_folder / fileName), false, stampOf(m_folder / fileName)});
        showTab(fileName);
    }
    // The user clicks the tab of an open editor.
    void showTab(const std::string& fileName)
    {
        m_front = fileName;
        retitle();
    }
    // The user types: the editor holds this text, not saved.
    void type(const std::string& fileName, const std::string& text)
    {
        Editor* e = editor(fileName);
        ASSERT_NE(e, nullptr) << fileName << " is open";
        e->text = text;
        e->modified = true;
        retitle();
    }
    // The user comes to it (a click on its window) and answers "Yes" to
    // each question it asks then: its editors and its project hold the
    // files changed on disk as they are now. The focus stays with it.
    void userReloads()
    {
        m_desktop.setForegroundWindow(m_window);
        for (int look = 0; look <= askAfterLooks && m_askIn >= 0; ++look)
            m_desktop.topLevelWindows();
        while (!m_questions.empty() || asksMore()) {
            if (m_questions.empty()) {
                m_desktop.topLevelWindows();  // the next question is on its way
                continue;
            }
            const DesktopWindow asked = m_questions.front().first;
            m_desktop.setForegroundWindow(asked);
            m_desktop.sendKeyEvent(VK_RETURN, 0, 0);
            m_desktop.sendKeyEvent(VK_RETURN, 0, KEYEVENTF_KEYUP);
            ASSERT_FALSE(m_desktop.window(asked)) << "the question took the user's answer";
        }
    }
    std::string editorText(const std::string& fileName)
    {
        Editor* e = editor(fileName);
        return e ? e->text : std::string();
    }
    bool isModified(const std::string& fileName)
    {
        Editor* e = editor(fileName);
        return e && e->modified;
    }

    // ---- how it behaves ----
    // Save All is handled this many looks at the desktop after its keys.
    int busyLooks = 0;
    // Keys never reach it.
    bool losesKeys = false;
    // Its Save All writes the configuration file but saves no editor (a
    // file it cannot write).
    bool savesNoEditor = false;
    // A close request to its main window ends it.
    bool quitsOnClose = true;
    // Its questions show this many looks after the activation: later than
    // the keys of a command sent right after it, which it handles first.
    int askAfterLooks = 8;
    // The next file's question shows this many looks after the last one
    // was answered.
    int nextAskAfterLooks = 3;
    // Whether it has files left to ask about in the questions under way.
    bool asksMore() const { return !m_toAsk.empty(); }
    // A moment after a question has gone it activates its main window on
    // its own, this many looks later (0: it does not).
    int reactivateAfterLooks = 0;

    // How often Save All's keys reached it, how many Save Alls it handled,
    // and questions it asked; how often its build key reached it.
    int saveAllKeys = 0;
    int buildKeys = 0;
    int savesHandled = 0;
    int questionsAsked = 0;
    int projectReloads = 0;
    // Plain keys that reached it (typed into its front editor).
    std::string keysTyped;
    bool saveAllPending() const { return m_saveIn >= 0; }
    // While a question shows, keys into its main window do nothing (the
    // question is modal).
    bool questionsSwallowKeys = false;
    // The next Save All keys that reach it are dropped (they came while it
    // finished something else), and how many were.
    int dropSaveAlls = 0;
    int saveAllsDropped = 0;
    // Another program changes a file of the folder (a pull): its editor
    // keeps what it holds until a question is answered.
    void changedByAnotherProgram(const std::string& fileName, const std::string& appended)
    {
        writeWhole(m_folder / fileName, readWhole(m_folder / fileName) + appended);
    }
    // Its questions name their file in a text the desktop gives (false: as
    // on an X11 desktop, whose toolkit draws its texts in no window).
    bool questionsNameTheirFile = true;
    // Whether its "Reload file?" offers "All" on the bus.
    bool offersReloadAll = true;
    // Runs as its "All" has reloaded the files (another program that
    // writes just then, say).
    std::function<void()> afterReloadAll;
    // The user saves the editor (Ctrl+S): the file holds its text. The
    // title shows it unmarked at once, or (titleLags) only once
    // showSavedTitle is called: a loaded toolkit passes the title on to the
    // desktop a while after the file has been written.
    void userSaves(const std::string& fileName, bool titleLags = false)
    {
        Editor* e = editor(fileName);
        ASSERT_NE(e, nullptr) << fileName << " is open";
        writeWhole(m_folder / e->file, e->text);
        e->modified = false;
        e->stamp = stampOf(m_folder / e->file);
        if (!titleLags)
            retitle();
    }
    void showSavedTitle() { retitle(); }
    // The questions it shows now.
    int questionsShown() const { return static_cast<int>(m_questions.size()); }
    // Its processor time as the program reads it (a reader for the
    // controller's idle watches): it works while its look at its files is
    // due, and is idle otherwise.
    std::function<bool(DWORD, unsigned long long&)> cpuReader()
    {
        return [this](DWORD, unsigned long long& ms) {
            if (m_askIn > 0 || m_nextAskIn > 0)
                m_cpuMs += 50;
            ms = m_cpuMs;
            return true;
        };
    }

    // ---- the desktop's hooks ----
    void onKey(const FakeKeyEvent& e)
    {
        if (losesKeys || !ownsWindow(e.target))
            return;
        const auto& pressed = m_desktop.pressedKeys();
        const bool ctrl = pressed.count(VK_CONTROL) != 0;
        const bool shift = pressed.count(VK_SHIFT) != 0;
        const bool alt = pressed.count(VK_MENU) != 0;
        if (e.target != m_window) {
            // A question: its focused "Yes" takes Enter.
            if (e.vk == VK_RETURN && e.isRelease() && !ctrl && !alt) {
                if (e.target == m_rebuildQuestion)
                    userAnswersRebuild(true);
                else
                    answer(e.target);
            }
            return;
        }
        if (e.isRelease())
            return;
        // Its "Rebuild project" is modal.
        if (rebuildQuestion())
            return;
        if (questionsSwallowKeys && !m_questions.empty())
            return;
        if (e.vk == 'S' && ctrl && shift && !alt && dropSaveAlls > 0) {
            --dropSaveAlls;
            ++saveAllsDropped;
            return;
        }
        if (e.vk == VK_F9 && ctrl && !shift && !alt) {
            ++buildKeys;
            startBuild();
            return;
        }
        if (e.vk == VK_F11 && ctrl && !shift && !alt) {
            askToRebuild();
            return;
        }
        if (e.vk == VK_F8 && !ctrl && !shift && !alt) {
            ++debugActions;
            return;
        }
        if (e.vk == 'S' && ctrl && shift && !alt) {
            ++saveAllKeys;
            m_saveIn = busyLooks;
            if (m_saveIn == 0)
                handleSaveAll();
            return;
        }
        if (ctrl || alt)
            return;
        char ch = 0;
        if (e.vk >= 'A' && e.vk <= 'Z')
            ch = static_cast<char>(shift ? e.vk : e.vk - 'A' + 'a');
        else if (e.vk >= '0' && e.vk <= '9' && !shift)
            ch = static_cast<char>(e.vk);
        else if (e.vk == VK_SPACE)
            ch = ' ';
        else if (e.vk == VK_RETURN)
            ch = '\n';
        if (!ch)
            return;
        keysTyped += ch;
        if (Editor* front = editor(m_front)) {
            front->text += ch;
            front->modified = true;
            retitle();
        }
    }
    void onLook()
    {
        if (m_saveIn > 0 && --m_saveIn == 0)
            handleSaveAll();
        if (m_askIn > 0 && --m_askIn == 0)
            ask();
        if (m_nextAskIn > 0 && --m_nextAskIn == 0)
            askNext();
        if (m_reactivateIn > 0 && --m_reactivateIn == 0 && m_desktop.window(m_window))
            takesTheFront();
        if (m_buildEndsIn > 0 && --m_buildEndsIn == 0) {
            building = false;
            // Its editor (or its build messages) is focused as its build ends.
            takesTheFront();
        }
    }
    void onCloseRequest(DesktopWindow w)
    {
        // Asked to close through its main window, it saves its settings and
        // quits, unless it asks the user first (see asksBeforeQuitting).
        if (w == m_window && !asksBeforeQuitting() && quitsOnClose) {
            writeLayout();
            end();
        }
    }
    void onActivated(DesktopWindow w)
    {
        if (ownsWindow(w))
            ++activations;
        // It looks at its files when it becomes the active program.
        if (w == m_window)
            lookAtFilesSoon();
    }

    // The user comes to it and answers "No" to its "Reload Project?": it
    // keeps the project it holds, and takes it for modified.
    void userDeclinesProjectReload()
    {
        m_desktop.setForegroundWindow(m_window);
        for (int look = 0; look <= askAfterLooks && m_askIn >= 0; ++look)
            m_desktop.topLevelWindows();
        const std::string project = projectFile().filename().string();
        // Its question comes in its turn.
        for (int look = 0; look < 100 && asksMore() && !std::any_of(m_questions.begin(), m_questions.end(),
                                                                      [&](const auto& q) { return q.second == project; });
             ++look)
            m_desktop.topLevelWindows();
        for (auto it = m_questions.begin(); it != m_questions.end(); ++it) {
            if (it->second != project)
                continue;
            const DesktopWindow question = it->first;
            m_desktop.removeWindow(question);
            unpublishQuestion(question);
            m_questions.erase(it);
            m_projectStamp = stampOf(projectFile());
            m_bHeldProjectModified = true;
            ++projectReloadsDeclined;
            questionGone();
            return;
        }
        ADD_FAILURE() << "it asked no \"Reload Project?\"";
    }
    int projectReloadsDeclined = 0;
    // The user removes the file from the project it holds and saves the
    // project: the project file lacks its entry.
    void userRemovesFromProject(const std::string& fileName)
    {
        const std::string entry = "<Unit filename=\"" + fileName + "\" />";
        const size_t at = m_heldProject.find(entry);
        ASSERT_NE(at, std::string::npos) << fileName << " is in the project it holds";
        const size_t lineStart = m_heldProject.rfind('\n', at);
        const size_t from = lineStart == std::string::npos ? at : lineStart;
        m_heldProject.erase(from, at + entry.size() - from);
        m_bHeldProjectModified = true;
        saveHeldProject();
    }
    // The user changes the project it holds there and saves it: the file
    // is its own save, and it asks nothing about it.
    void userEditsProject()
    {
        m_heldProject += "\n";
        m_bHeldProjectModified = true;
        saveHeldProject();
    }
    std::filesystem::path layoutFile() const { return m_folder / (m_project + ".layout"); }
    // Whether a "Reload Project?" of it is on the desktop.
    bool asksToReloadProject() const
    {
        const std::string project = projectFile().filename().string();
        return std::any_of(m_questions.begin(), m_questions.end(), [&](const auto& q) { return q.second == project; });
    }

    // ---- its quit questions ----
    // A build runs in it.
    bool building = false;
    static constexpr const char* kStopBuildQuestion = "Question";
    static constexpr const char* kSaveFileQuestion = "Save file";
    // The question it shows on its way out; 0 when none.
    DesktopWindow quitQuestion() const { return m_desktop.window(m_quitQuestion) ? m_quitQuestion : 0; }
    bool isRunning() const { return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT; }
    // Asked to close: a running build, or an editor that holds unsaved
    // text, makes it ask the user (a window of its process, in front) and
    // stay until the user answers. True when it asked.
    bool asksBeforeQuitting()
    {
        if (quitQuestion())
            return true;
        const bool unsaved = std::any_of(m_editors.begin(), m_editors.end(), [](const Editor& e) { return e.modified; });
        if (!building && !unsaved)
            return false;
        m_quitQuestion =
            m_desktop.addWindow(building ? kStopBuildQuestion : kSaveFileQuestion, "", m_process.dwProcessId);
        m_desktop.focus(m_quitQuestion);
        return true;
    }

    // ---- its own fronts ----
    // A build it starts (its build key, its menu's "Build", a "Rebuild"
    // confirmed) ends this many looks at the desktop later.
    int buildLooks = 4;
    // It asks the window manager for its main window on its own, as wxGTK
    // presents a top-level window whose child gets the focus while another
    // program is active: the window manager gives it, and as it becomes the
    // active program it looks at its files. The front guard started with it
    // (its environment preloads the guard's library) stops that while none
    // of its windows is active and the guard's gate is closed: the guard's
    // own decision is asked.
    void takesTheFront()
    {
        ++frontRequests;
        if (frontGuardStops()) {
            ++frontRequestsStopped;
            return;
        }
        m_desktop.requestActivation(m_window);
        lookAtFilesSoon();
    }
    int frontRequests = 0;
    int frontRequestsStopped = 0;
    // Whether the front guard of its environment stops a request now.
    bool frontGuardStops() const
    {
        CString preload;
        if (!GetProcessEnvironmentValue(m_process.dwProcessId, "LD_PRELOAD", preload))
            return false;
        const std::string library = guardLibraryIn(preload.str());
        if (library.empty())
            return false;
        CString gate;
        GetProcessEnvironmentValue(m_process.dwProcessId, "VELKARI_IDE_FRONT_GATE", gate);
        const DesktopWindow front = m_desktop.foregroundWindow();
        const bool active = front != 0 && m_desktop.windowProcessId(front) == m_process.dwProcessId;
        return !frontGuardLetsThrough(library, gate.str(), active);
    }
    // The question "Rebuild project" it shows now; 0 when none.
    DesktopWindow rebuildQuestion() const { return m_desktop.window(m_rebuildQuestion) ? m_rebuildQuestion : 0; }
    // The user chooses "Build" > "Rebuild" there (Ctrl+F11): it asks first.
    void userAsksToRebuild() { askToRebuild(); }
    // The user answers it (Yes: the build goes; No: nothing).
    void userAnswersRebuild(bool yes)
    {
        if (!rebuildQuestion())
            return;
        const DesktopWindow question = m_rebuildQuestion;
        m_rebuildQuestion = 0;
        m_desktop.removeWindow(question);
        if (m_bus && m_rebuildFrame)
            m_bus->remove(m_rebuildFrame);
        m_rebuildFrame = 0;
        if (yes)
            startBuild();
    }

private:
    DesktopWindow m_quitQuestion = 0;
    DesktopWindow m_rebuildQuestion = 0;
    AccessibleElement m_rebuildFrame = 0;
    int m_buildEndsIn = -1;
    // The guard's library named in a preload list, when it is one of them.
    static std::string guardLibraryIn(const std::string& preload)
    {
        std::string entry;
        for (size_t i = 0; i <= preload.size(); ++i) {
            if (i == preload.size() || preload[i] == ':' || preload[i] == ' ') {
                const std::string name = "libvelkari-ide-front-guard.so";
                if (entry.size() >= name.size() && entry.compare(entry.size() - name.size(), name.size(), name) == 0)
                    return entry;
                entry.clear();
            } else {
                entry += preload[i];
            }
        }
        return std::string();
    }
    // The guard library's own decision: whether a request for the front
    // goes through, the gate file given and the IDE active or not.
    static bool frontGuardLetsThrough(const std::string& library, const std::string& gate, bool active)
    {
        using Decision = int (*)(const char*, int);
        void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            ADD_FAILURE() << "the front guard's library did not load: " << dlerror();
            return true;
        }
        const auto decide = reinterpret_cast<Decision>(dlsym(handle, "velkari_ide_front_guard_lets_through"));
        const bool through = !decide || decide(gate.c_str(), active ? 1 : 0) != 0;
        dlclose(handle);
        return through;
    }
    // A build begins: its editors are saved, its build log comes up.
    void startBuild()
    {
        saveEditors();
        building = true;
        m_buildEndsIn = buildLooks;
        takesTheFront();
    }
    // Its "Rebuild" asks first.
    void askToRebuild()
    {
        if (rebuildQuestion())
            return;
        m_rebuildQuestion = m_desktop.addWindow("Rebuild project", "", m_process.dwProcessId);
        // Behind the window the user is in, unless that is its own.
        const DesktopWindow front = m_desktop.foregroundWindow();
        if (front && m_desktop.windowProcessId(front) == m_process.dwProcessId)
            m_desktop.focus(m_rebuildQuestion);
        if (m_bus) {
            m_rebuildFrame = m_bus->addFrame(m_process.dwProcessId, "Rebuild project");
            m_bus->addLabel(m_rebuildFrame, "Are you sure you want to rebuild the entire project?");
            m_bus->addButton(m_rebuildFrame, "Yes", [this] { userAnswersRebuild(true); });
            m_bus->addButton(m_rebuildFrame, "No", [this] { userAnswersRebuild(false); });
        }
    }

    struct Editor {
        std::string file;
        std::string text;
        bool modified = false;
        std::string stamp;  // of the file as the editor last read or wrote it
    };

    static std::string readWhole(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // As Code::Blocks writes: a new file, renamed over the old one.
    static void writeWhole(const std::filesystem::path& path, const std::string& text)
    {
        const std::filesystem::path temporary = path.string() + ".temp";
        std::ofstream(temporary, std::ios::binary) << text;
        std::filesystem::rename(temporary, path);
    }
    static std::string stampOf(const std::filesystem::path& path)
    {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0)
            return std::string();
        return std::to_string(info.st_ino) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
               std::to_string(info.st_mtim.tv_nsec) + ":" + std::to_string(info.st_size);
    }

    Editor* editor(const std::string& fileName)
    {
        for (Editor& e : m_editors)
            if (e.file == fileName)
                return &e;
        return nullptr;
    }
    bool ownsWindow(DesktopWindow w) { return w != 0 && m_desktop.windowProcessId(w) == m_process.dwProcessId; }
    // Its title names the editor in front by the file's name alone.
    std::string title()
    {
        const Editor* front = editor(m_front);
        return (front && front->modified ? "*" : "") + std::filesystem::path(m_front).filename().string() + " [" +
               m_project + "] - Code::Blocks 20.03";
    }
    void retitle()
    {
        if (m_desktop.window(m_window))
            m_desktop.setWindowText(m_window, title().c_str());
        if (m_bus)
            m_bus->setTitle(m_frame, title().c_str());
    }
    // A menu item done while a question shows does nothing (the question
    // is modal), as a key would.
    bool refusesActions() const { return (questionsSwallowKeys && !m_questions.empty()) || rebuildQuestion(); }
    CFakeAccessibility* m_bus = nullptr;
    AccessibleElement m_frame = 0;
    std::vector<std::pair<DesktopWindow, AccessibleElement>> m_questionFrames;
    void unpublishQuestion(DesktopWindow question)
    {
        for (auto it = m_questionFrames.begin(); it != m_questionFrames.end(); ++it) {
            if (it->first != question)
                continue;
            if (m_bus)
                m_bus->remove(it->second);
            m_questionFrames.erase(it);
            return;
        }
    }
    // "No": the editor keeps its text, now taken for modified; the project
    // it holds likewise.
    void decline(DesktopWindow question)
    {
        for (size_t i = 0; i < m_questions.size(); ++i) {
            if (m_questions[i].first != question)
                continue;
            if (Editor* e = editor(m_questions[i].second)) {
                e->modified = true;
                e->stamp = stampOf(m_folder / e->file);
            } else {
                m_projectStamp = stampOf(projectFile());
                m_bHeldProjectModified = true;
            }
            m_questions.erase(m_questions.begin() + static_cast<long>(i));
            m_desktop.removeWindow(question);
            unpublishQuestion(question);
            retitle();
            questionGone();
            return;
        }
    }
    void handleSaveAll()
    {
        m_saveIn = -1;
        ++savesHandled;
        writeWhole(configurationFile(), "<CodeBlocksConfig version=\"1\" saves=\"" + std::to_string(savesHandled) +
                                            "\" />\n");
        saveHeldProject();
        if (savesNoEditor)
            return;
        saveEditors();
    }
    void saveEditors()
    {
        for (Editor& e : m_editors) {
            if (!e.modified)
                continue;
            writeWhole(m_folder / e.file, e.text);
            e.modified = false;
            e.stamp = stampOf(m_folder / e.file);
        }
        retitle();
    }
    std::filesystem::path projectFile() const { return m_folder / (m_project + ".cbp"); }
    std::vector<std::string> changedFiles()
    {
        std::vector<std::string> changed;
        for (const Editor& e : m_editors)
            if (stampOf(m_folder / e.file) != e.stamp)
                changed.push_back(e.file);
        if (!m_projectStamp.empty() && stampOf(projectFile()) != m_projectStamp)
            changed.push_back(projectFile().filename().string());
        return changed;
    }
    // It looks at its files a few looks from now, unless it looks or asks
    // already.
    void lookAtFilesSoon()
    {
        if (m_questions.empty() && m_askIn < 0 && m_toAsk.empty() && !changedFiles().empty())
            m_askIn = askAfterLooks;
    }
    void ask()
    {
        m_askIn = -1;
        m_toAsk = changedFiles();
        askNext();
    }
    // The next question, about the first file left that is still changed.
    void askNext()
    {
        m_nextAskIn = -1;
        while (!m_toAsk.empty()) {
            const std::string file = m_toAsk.front();
            m_toAsk.erase(m_toAsk.begin());
            const std::vector<std::string> changed = changedFiles();
            if (std::find(changed.begin(), changed.end(), file) == changed.end())
                continue;
            const bool project = file == projectFile().filename().string();
            const DesktopWindow question =
                m_desktop.addWindow(project ? "Reload Project?" : "Reload file?", "", m_process.dwProcessId);
            std::error_code error;
            const std::filesystem::path named = std::filesystem::weakly_canonical(m_folder / file, error);
            const std::string text = "File " + (error ? (m_folder / file) : named).string() +
                                     " is modified outside the IDE...\nDo you want to reload it (you will lose "
                                     "any unsaved work)?";
            if (questionsNameTheirFile)
                m_desktop.addWindow(text.c_str(), "", m_process.dwProcessId, question);
            if (m_bus) {
                const AccessibleElement frame =
                    m_bus->addFrame(m_process.dwProcessId, project ? "Reload Project?" : "Reload file?");
                m_bus->addLabel(frame, text.c_str());
                m_bus->addButton(frame, "Yes", [this, question] {
                    answer(question);
                    // The reloaded editor is shown, and the IDE asks for the front.
                    takesTheFront();
                });
                m_bus->addButton(frame, "No", [this, question] { decline(question); });
                // "All": this file and every other changed one it holds are
                // reloaded, with no further question.
                if (!project && offersReloadAll)
                    m_bus->addButton(frame, "All", [this] {
                        reloadAll();
                        if (afterReloadAll)
                            afterReloadAll();
                        takesTheFront();
                    });
                m_questionFrames.push_back({question, frame});
            }
            // Shown behind the window that has the focus, unless that is
            // the IDE's own.
            if (m_desktop.foregroundWindow() == m_window)
                m_desktop.focus(question);
            m_questions.push_back({question, file});
            ++questionsAsked;
            return;
        }
    }
    // A question has gone: the next comes a few looks later.
    void questionGone()
    {
        if (!m_questions.empty() || m_toAsk.empty())
            return;
        m_nextAskIn = nextAskAfterLooks;
        if (m_nextAskIn <= 0)
            askNext();
    }
    // "All": the file asked about and every other changed file it holds
    // are reloaded; the project's own question is still asked.
    void reloadAll()
    {
        const std::string project = projectFile().filename().string();
        m_toAsk.erase(std::remove_if(m_toAsk.begin(), m_toAsk.end(),
                                     [&](const std::string& file) {
                                         if (file == project)
                                             return false;
                                         if (Editor* e = editor(file)) {
                                             e->text = readWhole(m_folder / e->file);
                                             e->modified = false;
                                             e->stamp = stampOf(m_folder / e->file);
                                         }
                                         return true;
                                     }),
                      m_toAsk.end());
        std::vector<DesktopWindow> files;
        for (const auto& [question, file] : m_questions)
            if (file != project)
                files.push_back(question);
        for (DesktopWindow question : files)
            answer(question);
    }
    void answer(DesktopWindow question)
    {
        for (size_t i = 0; i < m_questions.size(); ++i) {
            if (m_questions[i].first != question)
                continue;
            if (Editor* e = editor(m_questions[i].second)) {
                e->text = readWhole(m_folder / e->file);
                e->modified = false;
                e->stamp = stampOf(m_folder / e->file);
            } else if (m_questions[i].second == projectFile().filename().string()) {
                // It closes the project (writing its layout) and opens it again.
                writeLayout();
                m_projectStamp = stampOf(projectFile());
                m_heldProject = readWhole(projectFile());
                m_bHeldProjectModified = false;
                ++projectReloads;
            }
            m_questions.erase(m_questions.begin() + static_cast<long>(i));
            const bool focused = m_desktop.foregroundWindow() == question;
            m_desktop.removeWindow(question);
            unpublishQuestion(question);
            if (focused && !m_questions.empty())
                m_desktop.focus(m_questions.front().first);
            if (m_questions.empty() && m_toAsk.empty() && reactivateAfterLooks > 0)
                m_reactivateIn = reactivateAfterLooks;
            retitle();
            questionGone();
            return;
        }
    }

    CFakeDesktop& m_desktop;
    std::filesystem::path m_folder;
    std::filesystem::path m_configHome;
    std::string m_project;
    PROCESS_INFORMATION m_process{};
    DesktopWindow m_window = 0;
    std::vector<Editor> m_editors;
    std::string m_front;
    std::string m_projectStamp;  // of the project file as it last read it; empty: it has none
    int m_saveIn = -1;
    int m_askIn = -1;
    unsigned long long m_cpuMs = 0;
    int m_reactivateIn = -1;
    std::vector<std::pair<DesktopWindow, std::string>> m_questions;
    std::vector<std::string> m_toAsk;  // the files still to be asked about, in turn
    int m_nextAskIn = -1;
    bool m_bAttached = false;
    std::function<void(const FakeKeyEvent&)> m_keyBefore;
    std::function<void()> m_lookBefore;
    std::function<void(DesktopWindow)> m_activatedBefore;
    std::function<void(DesktopWindow)> m_closingBefore;

    // The project as it holds it (as read when it started or reloaded it),
    // and whether it takes it for modified (its reload declined).
    std::string m_heldProject = readWhole(m_folder / (m_project + ".cbp"));
    bool m_bHeldProjectModified = false;
    // On closing its project: the layout file, written anew each time.
    int m_layoutsWritten = 0;
    void writeLayout()
    {
        writeWhole(layoutFile(), "<CodeBlocks_layout_file closed=\"" + std::to_string(++m_layoutsWritten) + "\" />\n");
    }
    // Save All writes a modified project it holds over the file.
    void saveHeldProject()
    {
        if (!m_bHeldProjectModified)
            return;
        writeWhole(projectFile(), m_heldProject);
        m_projectStamp = stampOf(projectFile());
        m_bHeldProjectModified = false;
    }
};

}  // namespace velkari::test
