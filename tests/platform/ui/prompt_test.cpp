// The prompt seam: the responder records every message box, file chooser,
// folder and colour choice and answers it; the shell opener and the
// clipboard go through their seams.
#include "platform/clipboard.h"
#include "platform/folder_browser.h"
#include "platform/prompt.h"
#include "platform/ui/clipboard_qt.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/folder_browse.h"
#include "platform/ui/shell.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <vector>

namespace {

using velkari::test::UiTest;
using Kind = ScopedUiResponder::Kind;

TEST_F(UiTest, ResponderRecordsMessageBoxesAndAnswersThem)
{
    ScopedUiResponder responder;
    responder.answerMessageBox(IDNO);
    responder.answerMessageBox(IDCANCEL);

    struct Case {
        const char* text;
        UINT type;
        int expected;
    };
    const Case cases[] = {
        {"Delete the preset?", MB_YESNO | MB_ICONQUESTION, IDNO},            // queued answer
        {"Overwrite \"impulse.sir\"?", MB_OKCANCEL | MB_ICONEXCLAMATION, IDCANCEL},  // queued answer
        {"Note out of range.", MB_OK, IDOK},                                  // default button
        {"Continue?", MB_YESNO | MB_DEFBUTTON2, IDNO},                        // default button 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxMessageBox(c.text, c.type), c.expected) << c.text;

    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(owner.MessageBox("Out of memory.", "GUI Rezizido Warning", MB_OK | MB_ICONSTOP), IDOK);

    const auto& prompts = responder.prompts();
    ASSERT_EQ(prompts.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(prompts[i].kind, Kind::MessageBox);
        EXPECT_EQ(prompts[i].text, cases[i].text);
        EXPECT_EQ(prompts[i].buttons(), cases[i].type & MB_TYPEMASK);
        EXPECT_EQ(prompts[i].icon(), cases[i].type & MB_ICONMASK);
    }
    EXPECT_EQ(prompts[4].caption, "GUI Rezizido Warning");
    EXPECT_EQ(prompts[4].icon(), MB_ICONSTOP);
}

TEST_F(UiTest, FileDialogTakesTheAnsweredPathAndReportsItsParts)
{
    ScopedUiResponder responder;
    responder.answerFile("/data/irs/hall");      // no extension typed: the default one is added
    responder.answerFile("");                     // cancelled
    responder.answerFiles({"/w/a.wav", "/w/b.wav"});

    CFileDialog save(FALSE, "sir", "impulse", OFN_HIDEREADONLY, "SIR Files (*.sir)|*.sir||");
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), "/data/irs/hall.sir");
    EXPECT_EQ(save.GetFileName(), "hall.sir");
    EXPECT_EQ(save.GetFileTitle(), "hall");
    EXPECT_EQ(save.GetFileExt(), "sir");
    EXPECT_EQ(save.GetFolderPath(), "/data/irs");

    CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, "Wave Files (*.wav)|*.wav||");
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_EQ(open.GetPathName(), "");

    CFileDialog multi(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT, "Wave Files (*.wav)|*.wav||");
    ASSERT_EQ(multi.DoModal(), IDOK);
    std::vector<CString> paths;
    for (void* pos = multi.GetStartPosition(); pos;)
        paths.push_back(multi.GetNextPathName(pos));
    EXPECT_EQ(paths, (std::vector<CString>{"/w/a.wav", "/w/b.wav"}));

    auto files = responder.promptsOf(Kind::FileDialog);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_FALSE(files[0].file.open);
    EXPECT_EQ(files[0].file.fileName, "impulse");
    EXPECT_EQ(files[0].file.filter, "SIR Files (*.sir)|*.sir||");
    EXPECT_TRUE(files[1].file.open);
}

TEST_F(UiTest, FileFilterSplitsIntoDescriptionAndPatterns)
{
    auto parts = AfxParseFileFilter("DSP Project Files (*.prj)|*.prj|All Files (*.*)|*.*||");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].first, "DSP Project Files (*.prj)");
    EXPECT_EQ(parts[0].second, "*.prj");
    EXPECT_EQ(parts[1].second, "*.*");
    EXPECT_TRUE(AfxParseFileFilter("").empty());
}

TEST_F(UiTest, FolderAndColourChoicesGoThroughTheResponder)
{
    ScopedUiResponder responder;
    responder.answerFolder("/home/user/projects");
    responder.answerColor(RGB(10, 20, 30));
    responder.cancelColor();

    CString chosen;
    EXPECT_TRUE(ShowFolderBrowser(nullptr, "/home/user", "Choose the projects folder", chosen));
    EXPECT_EQ(chosen, "/home/user/projects");
    EXPECT_FALSE(ShowFolderBrowser(nullptr, "/home/user", "Again", chosen));  // nothing queued: cancel

    CColorDialog pick(RGB(255, 255, 255));
    ASSERT_EQ(pick.DoModal(), IDOK);
    EXPECT_EQ(pick.GetColor(), RGB(10, 20, 30));
    CColorDialog unchanged(RGB(1, 2, 3));
    EXPECT_EQ(unchanged.DoModal(), IDCANCEL);
    EXPECT_EQ(unchanged.GetColor(), RGB(1, 2, 3));

    auto folders = responder.promptsOf(Kind::FolderBrowser);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].initialFolder, "/home/user");
    EXPECT_EQ(folders[0].text, "Choose the projects folder");
    auto colours = responder.promptsOf(Kind::ColorDialog);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0].initialColor, RGB(255, 255, 255));
}

TEST_F(UiTest, ShellExecuteHandsTheTargetToTheOpener)
{
    std::vector<std::pair<CString, CString>> opened;
    ShellOpenHandler previous = SetShellOpenHandler([&](const CString& target, const CString& verb) {
        opened.emplace_back(target, verb);
        return target != "/missing";
    });
    auto ok = [](HINSTANCE h) { return reinterpret_cast<std::intptr_t>(h) > 32; };
    EXPECT_TRUE(ok(ShellExecute(nullptr, "open", "/home/user/projects; rm -rf ~", nullptr, nullptr, SW_SHOW)));
    EXPECT_TRUE(ok(ShellExecute(nullptr, nullptr, "/tmp", nullptr, nullptr, SW_SHOW)));
    EXPECT_FALSE(ok(ShellExecute(nullptr, "open", "/missing", nullptr, nullptr, SW_SHOW)));
    EXPECT_FALSE(ok(ShellExecute(nullptr, "print", "/tmp/a.txt", nullptr, nullptr, SW_SHOW)));
    EXPECT_FALSE(ok(ShellExecute(nullptr, "open", "", nullptr, nullptr, SW_SHOW)));
    // No file: the folder given as the working directory is what opens.
    EXPECT_TRUE(ok(ShellExecute(nullptr, "open", nullptr, nullptr, "/data/Velkari Projects", SW_SHOWNORMAL)));
    EXPECT_FALSE(ok(ShellExecute(nullptr, "open", nullptr, nullptr, "/missing", SW_SHOWNORMAL)));
    EXPECT_FALSE(ok(ShellExecute(nullptr, "open", nullptr, nullptr, nullptr, SW_SHOWNORMAL)));
    SetShellOpenHandler(std::move(previous));
    ASSERT_EQ(opened.size(), 5u);
    // The target is passed whole, as one name: never a command line.
    EXPECT_EQ(opened[0].first, "/home/user/projects; rm -rf ~");
    EXPECT_EQ(opened[1].second, "open");
    EXPECT_EQ(opened[3].first, "/data/Velkari Projects");
    EXPECT_EQ(opened[3].second, "open");
}

TEST_F(UiTest, ClipboardTextRoundTripsThroughTheDesktopClipboard)
{
    AfxInstallQtClipboard();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));  // open once at a time
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(SetClipboardText("Level\t-6.0 dB\r\nPeak\t0.5"));
    ASSERT_TRUE(CloseClipboard());
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_OEMTEXT));
    EXPECT_EQ(GetClipboardText(), "Level\t-6.0 dB\r\nPeak\t0.5");
    CloseClipboard();
    SetClipboardBackend(nullptr);
}

}  // namespace

namespace {

int selectStart(HWND hwnd, UINT uMsg, LPARAM, LPARAM lpData)
{
    if (uMsg == BFFM_INITIALIZED) {
        ::SendMessage(hwnd, BFFM_SETSELECTION, TRUE, lpData);
        ::SendMessage(hwnd, BFFM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>("Pick the data folder"));
    }
    return 0;
}

TEST_F(UiTest, BrowseForFolderStartsWhereTheCallbackSelectsAndReturnsTheChoice)
{
    ScopedUiResponder responder;
    responder.answerFolder("/srv/velkari/impulses");
    char name[MAX_PATH] = {};
    const char* start = "/srv/velkari";
    BROWSEINFO bi;
    bi.pszDisplayName = name;
    bi.lpszTitle = "Choose the impulse folder";
    bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    bi.lpfn = &selectStart;
    bi.lParam = reinterpret_cast<LPARAM>(start);
    LPITEMIDLIST pidl = SHBrowseForFolder(&bi);
    ASSERT_NE(pidl, nullptr);
    char path[MAX_PATH] = {};
    EXPECT_TRUE(SHGetPathFromIDList(pidl, path));
    EXPECT_STREQ(path, "/srv/velkari/impulses");
    EXPECT_STREQ(name, "impulses");
    CoTaskMemFree(pidl);

    auto folders = responder.promptsOf(ScopedUiResponder::Kind::FolderBrowser);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].initialFolder, "/srv/velkari");
    EXPECT_EQ(folders[0].text, "Choose the impulse folder");
    EXPECT_EQ(SHBrowseForFolder(&bi), nullptr);  // nothing queued: cancelled
    EXPECT_FALSE(SHGetPathFromIDList(nullptr, path));
}

}  // namespace
