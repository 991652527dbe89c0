// The prompt seam of the window layer: message boxes, file choosers, folder
// browsing and colour choice. In the program each goes to a real Qt dialog
// (AfxInstallQtPrompts, done by AfxWinMain); in tests a ScopedUiResponder
// records every prompt (kind, text, caption, buttons, icon, filter, ...) and
// answers it from a script, so no test waits on a window.
#pragma once

#include "platform/cstring.h"
#include "platform/folder_browser.h"
#include "platform/prompt.h"
#include "platform/types.h"

#include <deque>
#include <functional>
#include <vector>

// A file chooser as the program asked for it.
struct FileDialogRequest {
    bool open = true;      // open (TRUE) or save
    CString title;         // empty: "Open" / "Save As"
    CString initialFolder;
    CString fileName;      // proposed name
    CString defaultExt;    // without the dot
    CString filter;        // "Wave Files (*.wav)|*.wav||"
    DWORD flags = 0;       // OFN_ values
};
// TRUE with the chosen paths (one, or several for OFN_ALLOWMULTISELECT).
using FileDialogHandler = std::function<bool(const FileDialogRequest&, std::vector<CString>& chosen)>;
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);
bool AfxShowFileDialog(const FileDialogRequest& request, std::vector<CString>& chosen);

// A colour choice: TRUE with the colour chosen.
struct ColorDialogRequest {
    COLORREF initial = 0;
    DWORD flags = 0;
    CString title;
};
using ColorDialogHandler = std::function<bool(const ColorDialogRequest&, COLORREF& chosen)>;
ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler);
bool AfxShowColorDialog(const ColorDialogRequest& request, COLORREF& chosen);

// Installs the real dialogs for message boxes, file choosers, folders and colours.
void AfxInstallQtPrompts();

// Splits a filter "Text (*.txt)|*.txt|All (*.*)|*.*||" into (description, patterns) pairs.
std::vector<std::pair<CString, CString>> AfxParseFileFilter(const CString& filter);

// For tests: records every prompt and answers it. Message boxes take the
// queued answers (the default button when none is queued); file choosers,
// folders and colours take their queued results (cancel when none is queued).
class ScopedUiResponder {
public:
    enum class Kind { MessageBox, FileDialog, FolderBrowser, ColorDialog };
    struct Prompt {
        Kind kind = Kind::MessageBox;
        CString text;     // message text, or the chooser's title
        CString caption;  // message box caption
        UINT type = 0;    // MB_ value of a message box
        FileDialogRequest file;
        CString initialFolder;
        COLORREF initialColor = 0;
        UINT buttons() const { return type & MB_TYPEMASK; }
        UINT icon() const { return type & MB_ICONMASK; }
    };

    ScopedUiResponder();
    ~ScopedUiResponder();
    ScopedUiResponder(const ScopedUiResponder&) = delete;
    ScopedUiResponder& operator=(const ScopedUiResponder&) = delete;

    void answerMessageBox(int answer) { m_boxAnswers.push_back(answer); }
    // An empty path: the user cancels.
    void answerFile(const CString& path) { m_fileAnswers.push_back({path}); }
    void answerFiles(const std::vector<CString>& paths) { m_fileAnswers.push_back(paths); }
    void answerFolder(const CString& path) { m_folderAnswers.push_back(path); }
    void answerColor(COLORREF color) { m_colorAnswers.push_back(static_cast<long long>(color)); }
    void cancelColor() { m_colorAnswers.push_back(-1); }

    const std::vector<Prompt>& prompts() const { return m_prompts; }
    std::vector<Prompt> promptsOf(Kind kind) const;
    void clear() { m_prompts.clear(); }

private:
    std::vector<Prompt> m_prompts;
    std::deque<int> m_boxAnswers;
    std::deque<std::vector<CString>> m_fileAnswers;
    std::deque<CString> m_folderAnswers;
    std::deque<long long> m_colorAnswers;
    MessageBoxHandler m_prevBox;
    FileDialogHandler m_prevFile;
    FolderBrowserHandler m_prevFolder;
    ColorDialogHandler m_prevColor;
};
