#include "prompt.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex& handlerLock()
{
    static std::mutex m;
    return m;
}

MessageBoxHandler& currentHandler()
{
    static MessageBoxHandler h;
    return h;
}

int defaultHandler(const MessageBoxRequest& request)
{
    std::fprintf(stderr, "[message box] %s%s%s\n", request.caption.GetString(),
                 request.caption.IsEmpty() ? "" : ": ", request.text.GetString());
    return DefaultMessageBoxAnswer(request.type);
}

int ask(MessageBoxRequest request)
{
    MessageBoxHandler handler;
    {
        std::lock_guard<std::mutex> guard(handlerLock());
        handler = currentHandler();
    }
    return handler ? handler(request) : defaultHandler(request);
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    std::lock_guard<std::mutex> guard(handlerLock());
    MessageBoxHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

int DefaultMessageBoxAnswer(UINT nType)
{
    static const int kButtons[][3] = {
        {IDOK, IDOK, IDOK},                   // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},           // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},         // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},              // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},                  // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},        // MB_RETRYCANCEL
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE},   // MB_CANCELTRYCONTINUE
    };
    UINT buttons = nType & MB_TYPEMASK;
    if (buttons > 6)
        buttons = 0;
    UINT def = (nType & MB_DEFMASK) >> 8;
    if (def > 2)
        def = 0;
    return kButtons[buttons][def];
}

int AfxMessageBox(const char* lpszText, UINT nType, UINT)
{
    return ask(MessageBoxRequest{CString(lpszText), CString(), nType});
}

int MessageBox(HWND, const char* lpszText, const char* lpszCaption, UINT nType)
{
    return ask(MessageBoxRequest{CString(lpszText), CString(lpszCaption), nType});
}

ScopedPromptResponder::ScopedPromptResponder(std::deque<int> answers)
    : m_answers(std::move(answers))
{
    m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
        m_prompts.push_back(request);
        if (m_answers.empty())
            return DefaultMessageBoxAnswer(request.type);
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

ScopedPromptResponder::~ScopedPromptResponder()
{
    SetMessageBoxHandler(std::move(m_previous));
}
