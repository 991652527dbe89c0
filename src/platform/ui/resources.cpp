#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "platform/ui/resources.h"

#include "platform/ui/gdi_internal.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

using namespace velkari;

namespace {

std::mutex g_lock;

std::string resourceKey(LPCTSTR p)
{
    if (!p)
        return std::string();
    if (IS_INTRESOURCE(p))
        return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(p));
    return std::string(p);
}

// Folder of the program's resources for a type.
QString typeFolder(const std::string& type)
{
    if (type == "#2")
        return QStringLiteral("bitmap");
    if (type == "#3" || type == "#14" || type == "#1")
        return QStringLiteral("icon");
    if (type == "#10")
        return QStringLiteral("data");
    return QString::fromStdString(type).toLower();
}

std::optional<QString> programResourcePath(const std::string& type, const std::string& name)
{
    const QString folder = QStringLiteral(":/velkari/") + typeFolder(type) + QLatin1Char('/');
    QString base = QString::fromStdString(name);
    if (base.startsWith(QLatin1Char('#')))
        base = base.mid(1);
    for (const QString& n : {base, base.toLower(), base.toUpper()})
        for (const char* ext : {"", ".png", ".bmp", ".ico", ".txt"}) {
            const QString path = folder + n + QLatin1String(ext);
            if (QFile::exists(path))
                return path;
        }
    return std::nullopt;
}

std::optional<std::vector<char>> readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = f.readAll();
    return std::vector<char>(data.begin(), data.end());
}

QImage imageOf(HMODULE module, LPCTSTR type, LPCTSTR name)
{
    auto bytes = ui::resourceBytes(module, type, name);
    if (!bytes)
        return QImage();
    QImage img;
    img.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
    return img;
}

QString filePath(LPCTSTR name)
{
    QString path = QString::fromUtf8(name);
    if (!QFileInfo::exists(path))
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// The bits per pixel a bitmap made from an image reports.
int depthOf(const QImage& img)
{
    switch (img.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return 1;
    case QImage::Format_Indexed8: return img.colorCount() <= 16 ? 4 : 8;
    default: return img.hasAlphaChannel() ? 32 : 24;
    }
}

// The string table, read once.
const std::map<UINT, std::string>& stringTable()
{
    static std::map<UINT, std::string> table;
    static std::once_flag once;
    std::call_once(once, [] {
        QFile f(QStringLiteral(":/velkari/strings/string_table.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            QByteArray line = raw;
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            int i = 0;
            while (i < line.size() && line[i] >= '0' && line[i] <= '9')
                ++i;
            if (i == 0 || i >= line.size() || (line[i] != '\t' && line[i] != ' '))
                continue;
            const UINT id = static_cast<UINT>(line.left(i).toUInt());
            while (i < line.size() && (line[i] == '\t' || line[i] == ' '))
                ++i;
            std::string text;
            for (; i < line.size(); ++i) {
                char c = line[i];
                if (c == '\\' && i + 1 < line.size()) {
                    const char n = line[++i];
                    c = n == 'n' ? '\n' : n == 't' ? '\t' : n;
                }
                text += c;
            }
            table[id] = text;
        }
    });
    return table;
}

struct Resource {
    std::vector<char> bytes;
};

std::string modulePrefix(HMODULE m)
{
    return std::to_string(reinterpret_cast<std::uintptr_t>(m)) + '\x01';
}

// Found raw resources by module, type and name (guarded by g_lock).
std::map<std::string, std::unique_ptr<Resource>>& resourceCache()
{
    static std::map<std::string, std::unique_ptr<Resource>> cache;
    return cache;
}

}  // namespace

namespace velkari::ui {

namespace {

// What a module gave goes with it: the found raw resources of the module.
void dropModuleCopies(HMODULE module)
{
    std::lock_guard<std::mutex> guard(g_lock);
    const std::string prefix = modulePrefix(module);
    auto& cache = resourceCache();
    for (auto it = cache.begin(); it != cache.end();)
        it = it->first.rfind(prefix, 0) == 0 ? cache.erase(it) : std::next(it);
}

const bool g_dropHookAdded = [] {
    velkari::addModuleResourcesReleasedHook(dropModuleCopies);
    return true;
}();

}  // namespace

std::optional<std::vector<char>> resourceBytes(HMODULE module, LPCTSTR type, LPCTSTR name)
{
    const std::string t = resourceKey(type), n = resourceKey(name);
    if (module && velkari::hasModuleResources(module))
        return velkari::moduleResourceBytes(module, t, n);
    if (auto path = programResourcePath(t, n))
        return readFile(*path);
    return std::nullopt;
}

}  // namespace velkari::ui

BOOL EnumResourceNames(HMODULE hModule, LPCTSTR lpType, ENUMRESNAMEPROC lpEnumFunc, LPARAM lParam)
{
    if (!lpEnumFunc)
        return FALSE;
    const std::string type = resourceKey(lpType);
    std::vector<std::string> names;
    if (hModule) {
        // A module lists only what it gave itself.
        names = velkari::moduleResourceNames(hModule, type);
    } else {
        // The program's own: the files of the type's folder.
        QDir folder(QStringLiteral(":/velkari/") + typeFolder(type));
        const QStringList files = folder.entryList(QDir::Files, QDir::Name);
        for (const QString& file : files)
            names.push_back(file.toStdString());
    }
    if (names.empty())
        return FALSE;
    for (std::string& name : names)
        if (!lpEnumFunc(hModule, lpType, name.data(), lParam))
            return FALSE;
    return TRUE;
}

BOOL AfxLoadString(UINT nIDS, CString& rString)
{
    const auto& table = stringTable();
    auto it = table.find(nIDS);
    if (it == table.end()) {
        rString.Empty();
        return FALSE;
    }
    rString = it->second;
    return TRUE;
}

CString AfxLoadResourceString(UINT nIDS)
{
    CString s;
    AfxLoadString(nIDS, s);
    return s;
}

int LoadString(HINSTANCE, UINT uID, LPTSTR lpBuffer, int cchBufferMax)
{
    CString s;
    if (!AfxLoadString(uID, s) || !lpBuffer || cchBufferMax <= 0)
        return 0;
    const int n = std::min(s.GetLength(), cchBufferMax - 1);
    std::memcpy(lpBuffer, s.GetString(), static_cast<size_t>(n));
    lpBuffer[n] = '\0';
    return n;
}

HANDLE LoadImage(HINSTANCE hInst, LPCTSTR name, UINT type, int cx, int cy, UINT fuLoad)
{
    if (!name)
        return nullptr;
    QImage img;
    if (fuLoad & LR_LOADFROMFILE) {
        QImageReader reader(filePath(name));
        img = reader.read();
    } else {
        img = imageOf(static_cast<HMODULE>(hInst), type == IMAGE_BITMAP ? RT_BITMAP : RT_ICON, name);
    }
    if (img.isNull())
        return nullptr;
    if (type == IMAGE_BITMAP) {
        const int depth = (fuLoad & LR_MONOCHROME) ? 1 : depthOf(img);
        if (cx > 0 || cy > 0)
            img = img.scaled(cx > 0 ? cx : img.width(), cy > 0 ? cy : img.height(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
        return reinterpret_cast<HANDLE>(gdi::createBitmap(img, depth));
    }
    if (type == IMAGE_ICON || type == IMAGE_CURSOR) {
        int w = cx, h = cy;
        if ((fuLoad & LR_DEFAULTSIZE) && w == 0 && h == 0)
            w = h = 32;
        if (w > 0 || h > 0)
            img = img.scaled(w > 0 ? w : img.width(), h > 0 ? h : img.height(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
        return reinterpret_cast<HANDLE>(gdi::createIcon(img));
    }
    return nullptr;
}

HBITMAP LoadBitmap(HINSTANCE hInstance, LPCTSTR lpBitmapName)
{
    return static_cast<HBITMAP>(LoadImage(hInstance, lpBitmapName, IMAGE_BITMAP, 0, 0, 0));
}

HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpIconName)
{
    return static_cast<HICON>(LoadImage(hInstance, lpIconName, IMAGE_ICON, 0, 0, 0));
}

HICON AfxLoadIcon(UINT nIDResource)
{
    return LoadIcon(nullptr, MAKEINTRESOURCE(nIDResource));
}

BOOL DestroyIcon(HICON hIcon)
{
    if (!hIcon)
        return FALSE;
    delete reinterpret_cast<gdi::Icon*>(hIcon);
    return TRUE;
}

CSize GetIconSize(HICON hIcon)
{
    const QImage* img = gdi::iconImage(hIcon);
    return img ? CSize(img->width(), img->height()) : CSize();
}

HRSRC FindResource(HMODULE hModule, LPCTSTR lpName, LPCTSTR lpType)
{
    auto& cache = resourceCache();
    const std::string key = modulePrefix(hModule) + resourceKey(lpType) + '\x01' + resourceKey(lpName);
    {
        std::lock_guard<std::mutex> guard(g_lock);
        auto it = cache.find(key);
        if (it != cache.end())
            return reinterpret_cast<HRSRC>(it->second.get());
    }
    auto bytes = ui::resourceBytes(hModule, lpType, lpName);
    if (!bytes)
        return nullptr;
    auto res = std::make_unique<Resource>();
    res->bytes = std::move(*bytes);
    std::lock_guard<std::mutex> guard(g_lock);
    auto& slot = cache[key];
    if (!slot)
        slot = std::move(res);
    return reinterpret_cast<HRSRC>(slot.get());
}

HGLOBAL LoadResource(HMODULE, HRSRC hResInfo)
{
    return reinterpret_cast<HGLOBAL>(hResInfo);
}

DWORD SizeofResource(HMODULE, HRSRC hResInfo)
{
    return hResInfo ? static_cast<DWORD>(reinterpret_cast<Resource*>(hResInfo)->bytes.size()) : 0;
}

LPVOID LockResource(HGLOBAL hResData)
{
    return hResData ? reinterpret_cast<Resource*>(hResData)->bytes.data() : nullptr;
}
