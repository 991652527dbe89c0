#include "platform/ui/folder_browse.h"

#include "platform/folder_browser.h"
#include "platform/ui/wnd.h"

#include <cstring>
#include <filesystem>
#include <string>

struct VelkariItemIdList {
    std::string path;
};

namespace {

// The stand-in for the browse dialog that the callback talks to.
class BrowseCallbackTarget : public CWnd {
public:
    CString selection;
    CString status;

protected:
    LRESULT OnSetSelection(WPARAM, LPARAM lParam)
    {
        selection = reinterpret_cast<LPCSTR>(lParam) ? reinterpret_cast<LPCSTR>(lParam) : "";
        return 0;
    }
    LRESULT OnSetStatusText(WPARAM, LPARAM lParam)
    {
        status = reinterpret_cast<LPCSTR>(lParam) ? reinterpret_cast<LPCSTR>(lParam) : "";
        return 0;
    }
    LRESULT OnEnableOk(WPARAM, LPARAM) { return 0; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BrowseCallbackTarget, CWnd)
    ON_MESSAGE(BFFM_SETSELECTION, &BrowseCallbackTarget::OnSetSelection)
    ON_MESSAGE(BFFM_SETSTATUSTEXT, &BrowseCallbackTarget::OnSetStatusText)
    ON_MESSAGE(BFFM_ENABLEOK, &BrowseCallbackTarget::OnEnableOk)
END_MESSAGE_MAP()

}  // namespace

LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi)
{
    if (!lpbi)
        return nullptr;
    CString initial;
    if (lpbi->pidlRoot)
        initial = lpbi->pidlRoot->path.c_str();
    if (lpbi->lpfn) {
        BrowseCallbackTarget target;
        target.CreateEx(0, nullptr, lpbi->lpszTitle, WS_POPUP, CRect(0, 0, 1, 1), CWnd::FromHandle(lpbi->hwndOwner), 0);
        lpbi->lpfn(target.m_hWnd, BFFM_INITIALIZED, 0, lpbi->lParam);
        if (!target.selection.IsEmpty())
            initial = target.selection;
        target.DestroyWindow();
    }
    CString chosen;
    if (!ShowFolderBrowser(lpbi->hwndOwner, initial, lpbi->lpszTitle ? lpbi->lpszTitle : "", chosen))
        return nullptr;
    if (lpbi->pszDisplayName) {
        std::string name = std::filesystem::path(chosen.GetString()).filename().string();
        if (name.empty())
            name = chosen.GetString();
        std::strncpy(lpbi->pszDisplayName, name.c_str(), MAX_PATH - 1);
        lpbi->pszDisplayName[MAX_PATH - 1] = '\0';
    }
    auto* pidl = new VelkariItemIdList;
    pidl->path = chosen.GetString();
    return pidl;
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPSTR pszPath)
{
    if (!pidl || !pszPath)
        return FALSE;
    if (pidl->path.size() >= MAX_PATH)
        return FALSE;
    std::memcpy(pszPath, pidl->path.c_str(), pidl->path.size() + 1);
    return TRUE;
}

void ILFree(LPITEMIDLIST pidl) { delete pidl; }

void CoTaskMemFree(void* pv) { delete static_cast<VelkariItemIdList*>(pv); }
