// Message boxes, through one replaceable seam. The window layer installs the
// handler that shows a real dialog; tests install a responder that records
// each prompt and answers it, so nothing ever waits on a modal window.
#pragma once

#include "cstring.h"
#include "types.h"

#include <deque>
#include <functional>
#include <vector>

// Buttons
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_CANCELTRYCONTINUE 0x00000006u
#define MB_TYPEMASK 0x0000000Fu
// Icons
#define MB_ICONHAND 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x000000F0u
// Default button
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFBUTTON4 0x00000300u
#define MB_DEFMASK 0x00000F00u
// Modality and placement
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_HELP 0x00004000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u

// Answers
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDTRYAGAIN 10
#define IDCONTINUE 11

// One prompt as the program asked it.
struct MessageBoxRequest {
    CString text;
    CString caption;  // empty: the program's name
    UINT type = MB_OK;

    UINT buttons() const { return type & MB_TYPEMASK; }
    UINT icon() const { return type & MB_ICONMASK; }
};

// Answers a prompt with one of the ID values.
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Installs the handler and returns the one it replaces. An empty handler
// restores the default, which writes the prompt to stderr and answers with
// the prompt's default button.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The answer the default button of a prompt of this type gives.
int DefaultMessageBoxAnswer(UINT nType);

int AfxMessageBox(const char* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int MessageBox(HWND hWnd, const char* lpszText, const char* lpszCaption = nullptr, UINT nType = MB_OK);

// For tests: while alive, records every prompt and answers from the queue of
// answers given (the default button once the queue is empty).
class ScopedPromptResponder {
public:
    explicit ScopedPromptResponder(std::deque<int> answers = {});
    ~ScopedPromptResponder();
    ScopedPromptResponder(const ScopedPromptResponder&) = delete;
    ScopedPromptResponder& operator=(const ScopedPromptResponder&) = delete;

    void queueAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<MessageBoxRequest>& prompts() const { return m_prompts; }
    void clear() { m_prompts.clear(); }

private:
    std::deque<int> m_answers;
    std::vector<MessageBoxRequest> m_prompts;
    MessageBoxHandler m_previous;
};
