#include "resources/dialog_template.h"

#include "platform/ui/font_families.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace {

std::mutex& lock()
{
    static std::mutex m;
    return m;
}

std::map<UINT, const DialogTemplate*>& templates()
{
    static std::map<UINT, const DialogTemplate*> t;
    return t;
}

int mulDiv(int a, int b, int c)
{
    long long p = static_cast<long long>(a) * b;
    long long half = c / 2;
    return static_cast<int>(p >= 0 ? (p + half) / c : (p - half) / c);
}

}  // namespace

void AfxRegisterDialogTemplate(const DialogTemplate* pTemplate)
{
    std::lock_guard<std::mutex> guard(lock());
    templates()[pTemplate->id] = pTemplate;
}

const DialogTemplate* AfxFindDialogTemplate(UINT nIDTemplate)
{
    std::lock_guard<std::mutex> guard(lock());
    auto it = templates().find(nIDTemplate);
    return it == templates().end() ? nullptr : it->second;
}

std::vector<const DialogTemplate*> AfxDialogTemplates()
{
    std::lock_guard<std::mutex> guard(lock());
    std::vector<const DialogTemplate*> all;
    all.reserve(templates().size());
    for (const auto& [id, t] : templates())
        all.push_back(t);
    return all;
}

DialogBaseUnits AfxDialogBaseUnits(int fontSize, const char* fontName)
{
    if (fontSize <= 0)
        fontSize = 8;
    const QString face = QString::fromUtf8(fontName && *fontName ? fontName : "MS Shell Dlg");
    // Without the window layer's application no font can be measured: the
    // base units of the 8-point Windows dialog font, scaled.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return DialogBaseUnits{static_cast<int>(std::lround(6.0 * fontSize / 8.0)),
                               static_cast<int>(std::lround(13.0 * fontSize / 8.0))};
    static std::mutex cacheLock;
    static std::map<std::pair<QString, int>, DialogBaseUnits> cache;
    const std::pair<QString, int> key{AfxResolveFontFamily(face), fontSize};
    {
        std::lock_guard<std::mutex> guard(cacheLock);
        auto it = cache.find(key);
        if (it != cache.end())
            return it->second;
    }
    // The average width of the 52 Latin letters, rounded to whole pixels as
    // the dialog manager does, and the font's cell height.
    // (ascent and descent each rounded up, as the font's cell is).
    const QFontMetricsF fm(AfxMappedFont(face, AfxPointsToPixels(fontSize)));
    const int letters = static_cast<int>(std::lround(
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))));
    const int height = static_cast<int>(std::ceil(fm.ascent() - 0.01) + std::ceil(fm.descent() - 0.01));
    DialogBaseUnits base{std::max(1, (letters / 26 + 1) / 2), std::max(1, height)};
    std::lock_guard<std::mutex> guard(cacheLock);
    cache.emplace(key, base);
    return base;
}

int AfxDialogUnitsToPixelsX(int dlu, const DialogBaseUnits& base) { return mulDiv(dlu, base.cx, 4); }
int AfxDialogUnitsToPixelsY(int dlu, const DialogBaseUnits& base) { return mulDiv(dlu, base.cy, 8); }
