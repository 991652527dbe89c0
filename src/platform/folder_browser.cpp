#include "folder_browser.h"

#include <utility>

namespace {
FolderBrowserHandler& handlerSlot()
{
    static FolderBrowserHandler handler;
    return handler;
}
}  // namespace

FolderBrowserHandler SetFolderBrowserHandler(FolderBrowserHandler handler)
{
    return std::exchange(handlerSlot(), std::move(handler));
}

bool ShowFolderBrowser(HWND hOwner, const CString& initialFolder, const CString& title, CString& chosen)
{
    const FolderBrowserHandler& handler = handlerSlot();
    if (!handler)
        return false;
    CString result;
    if (!handler(hOwner, initialFolder, title, result) || result.IsEmpty())
        return false;
    chosen = result;
    return true;
}
