#include "platform/ui/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include <mutex>

namespace {

std::mutex g_lock;
ShellOpenHandler g_handler;

bool desktopOpen(const CString& target, const CString&)
{
    QString t = QString::fromUtf8(target.GetString());
    QUrl url = QUrl(t, QUrl::StrictMode);
    // A path (relative names from the current folder) or a URL with a scheme.
    if (!url.isValid() || url.scheme().size() <= 1)
        url = QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace

ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler)
{
    std::lock_guard<std::mutex> guard(g_lock);
    ShellOpenHandler old = std::move(g_handler);
    g_handler = std::move(handler);
    return old;
}

HINSTANCE ShellExecute(HWND, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR, LPCTSTR lpDirectory, int)
{
    // No file: the verb applies to the folder itself.
    if (!lpFile || !*lpFile)
        lpFile = lpDirectory;
    if (!lpFile || !*lpFile)
        return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(SE_ERR_FNF));
    CString verb = lpOperation ? lpOperation : "open";
    if (verb.CompareNoCase("open") != 0 && verb.CompareNoCase("explore") != 0)
        return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(SE_ERR_NOASSOC));
    ShellOpenHandler h;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        h = g_handler;
    }
    bool ok = h ? h(lpFile, verb) : desktopOpen(lpFile, verb);
    return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(ok ? 42 : SE_ERR_FNF));
}
