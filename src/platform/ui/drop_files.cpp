#include "platform/ui/drop_files.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

struct DropRecord {
    std::vector<CString> files;
    POINT pt;
};

std::mutex g_lock;
std::unordered_map<HDROP, std::unique_ptr<DropRecord>> g_drops;

DropRecord* find(HDROP h)
{
    auto it = g_drops.find(h);
    return it == g_drops.end() ? nullptr : it->second.get();
}

}  // namespace

HDROP AfxCreateDropFiles(const std::vector<CString>& files, POINT pt)
{
    auto rec = std::make_unique<DropRecord>();
    rec->files = files;
    rec->pt = pt;
    HDROP h = reinterpret_cast<HDROP>(rec.get());
    std::lock_guard<std::mutex> guard(g_lock);
    g_drops[h] = std::move(rec);
    return h;
}

UINT DragQueryFile(HDROP hDrop, UINT iFile, LPSTR lpszFile, UINT cch)
{
    std::lock_guard<std::mutex> guard(g_lock);
    DropRecord* r = find(hDrop);
    if (!r)
        return 0;
    if (iFile == 0xFFFFFFFFu)
        return static_cast<UINT>(r->files.size());
    if (iFile >= r->files.size())
        return 0;
    const CString& name = r->files[iFile];
    UINT len = static_cast<UINT>(name.GetLength());
    if (!lpszFile)
        return len;
    if (cch == 0)
        return 0;
    UINT n = len < cch - 1 ? len : cch - 1;
    std::memcpy(lpszFile, name.GetString(), n);
    lpszFile[n] = '\0';
    return n;
}

BOOL DragQueryPoint(HDROP hDrop, LPPOINT lppt)
{
    std::lock_guard<std::mutex> guard(g_lock);
    DropRecord* r = find(hDrop);
    if (!r || !lppt)
        return FALSE;
    *lppt = r->pt;
    return TRUE;
}

void DragFinish(HDROP hDrop)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_drops.erase(hDrop);
}
