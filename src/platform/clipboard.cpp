#include "clipboard.h"

#include <atomic>

namespace {
std::atomic<CClipboardBackend*> g_backend{nullptr};
bool g_open = false;  // the clipboard is used from the UI thread only
}  // namespace

CClipboardBackend* SetClipboardBackend(CClipboardBackend* pBackend)
{
    g_open = false;
    return g_backend.exchange(pBackend);
}

BOOL OpenClipboard(HWND hWndNewOwner)
{
    CClipboardBackend* backend = g_backend.load();
    if (!backend || g_open || !backend->Open(hWndNewOwner))
        return FALSE;
    g_open = true;
    return TRUE;
}

BOOL CloseClipboard()
{
    CClipboardBackend* backend = g_backend.load();
    if (!backend || !g_open)
        return FALSE;
    backend->Close();
    g_open = false;
    return TRUE;
}

BOOL EmptyClipboard()
{
    CClipboardBackend* backend = g_backend.load();
    return backend && g_open && backend->Empty();
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    CClipboardBackend* backend = g_backend.load();
    if (!backend || (format != CF_TEXT && format != CF_OEMTEXT && format != CF_UNICODETEXT))
        return FALSE;
    return backend->HasText();
}

BOOL SetClipboardText(const char* lpszText)
{
    CClipboardBackend* backend = g_backend.load();
    return backend && g_open && backend->SetText(CString(lpszText));
}

CString GetClipboardText()
{
    CClipboardBackend* backend = g_backend.load();
    if (!backend || !g_open)
        return CString();
    return backend->GetText();
}
