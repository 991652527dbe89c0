// The clipboard, in the shape of the Win32 clipboard functions, over a
// replaceable backend. The window layer installs the backend over the desktop
// clipboard; until one is installed the clipboard cannot be opened. Tests
// install a backend of their own.
#pragma once

#include "cstring.h"
#include "types.h"

#define CF_TEXT 1u
#define CF_OEMTEXT 7u
#define CF_UNICODETEXT 13u

class CClipboardBackend {
public:
    virtual ~CClipboardBackend() = default;
    virtual bool Open(HWND hWndNewOwner) = 0;
    virtual void Close() = 0;
    virtual bool Empty() = 0;
    virtual bool HasText() const = 0;
    virtual CString GetText() const = 0;
    virtual bool SetText(const CString& text) = 0;
};

// Installs a backend (not owned; NULL: none) and returns the one it replaces.
CClipboardBackend* SetClipboardBackend(CClipboardBackend* pBackend);

BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// CF_TEXT, CF_OEMTEXT and CF_UNICODETEXT are all the backend's text.
BOOL IsClipboardFormatAvailable(UINT format);
// Text in place of the global-memory handles of Win32: the clipboard must be open.
BOOL SetClipboardText(const char* lpszText);
CString GetClipboardText();
