#include "platform/ui/font_families.h"

#include "platform/ui/gdi_types.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include <cmath>
#include <mutex>

namespace {

struct WindowsFamily {
    const char* name;
    FontFamilyKind kind;
};

// Every Windows family the program or its descriptions name, with the kind
// of its metric-compatible replacement.
constexpr WindowsFamily kWindowsFamilies[] = {
    {"MS Shell Dlg", FontFamilyKind::Sans},
    {"MS Shell Dlg 2", FontFamilyKind::Sans},
    {"Microsoft Sans Serif", FontFamilyKind::Sans},
    {"MS Sans Serif", FontFamilyKind::Sans},
    {"Arial", FontFamilyKind::Sans},
    {"Tahoma", FontFamilyKind::Sans},
    {"Verdana", FontFamilyKind::Sans},
    {"Segoe UI", FontFamilyKind::Sans},
    {"Helvetica", FontFamilyKind::Sans},
    {"System", FontFamilyKind::Sans},
    {"Small Fonts", FontFamilyKind::Sans},
    {"Trebuchet MS", FontFamilyKind::Sans},
    {"Lucida Sans Unicode", FontFamilyKind::Sans},
    {"Times New Roman", FontFamilyKind::Serif},
    {"Times", FontFamilyKind::Serif},
    {"MS Serif", FontFamilyKind::Serif},
    {"Georgia", FontFamilyKind::Serif},
    {"Book Antiqua", FontFamilyKind::Serif},
    {"Palatino Linotype", FontFamilyKind::Serif},
    {"Garamond", FontFamilyKind::Serif},
    {"Century Schoolbook", FontFamilyKind::Serif},
    {"Cambria", FontFamilyKind::Serif},
    {"Courier New", FontFamilyKind::Mono},
    {"Courier", FontFamilyKind::Mono},
    {"Consolas", FontFamilyKind::Mono},
    {"Lucida Console", FontFamilyKind::Mono},
    {"Lucida Sans Typewriter", FontFamilyKind::Mono},
    {"Fixedsys", FontFamilyKind::Mono},
    {"Terminal", FontFamilyKind::Mono},
    {"Andale Mono", FontFamilyKind::Mono},
};

// Metric-compatible families first (Liberation, the Chrome OS fonts, the
// URW fonts of the same design), then the common desktop families.
const QStringList& kindFamilies(FontFamilyKind kind)
{
    static const QStringList sans{"Liberation Sans", "Arimo",      "Nimbus Sans", "Nimbus Sans L",
                                  "DejaVu Sans",     "Noto Sans",  "FreeSans"};
    static const QStringList serif{"Liberation Serif", "Tinos",       "Nimbus Roman", "Nimbus Roman No9 L",
                                   "DejaVu Serif",     "Noto Serif",  "FreeSerif"};
    static const QStringList mono{"Liberation Mono",  "Cousine",        "Nimbus Mono PS", "Nimbus Mono L",
                                  "DejaVu Sans Mono", "Noto Sans Mono", "FreeMono"};
    switch (kind) {
    case FontFamilyKind::Serif: return serif;
    case FontFamilyKind::Mono: return mono;
    case FontFamilyKind::Sans: break;
    }
    return sans;
}

// The generic names ("sans-serif", "serif", "monospace"): no family of
// their own; the desktop answers them with anything.
bool isGeneric(const QString& lower)
{
    static const char* const names[] = {"sans-serif", "sans serif", "sans", "serif", "monospace", "mono"};
    for (const char* n : names)
        if (lower == QLatin1String(n))
            return true;
    return false;
}

FontFamilyKind genericKind(const QString& face, BYTE pitchAndFamily)
{
    const QString lower = face.toLower();
    if (lower == QLatin1String("monospace") || lower == QLatin1String("mono"))
        return FontFamilyKind::Mono;
    if (lower == QLatin1String("serif"))
        return FontFamilyKind::Serif;
    if (face.isEmpty()) {
        if ((pitchAndFamily & 0xF0) == FF_MODERN || (pitchAndFamily & 0x0F) == FIXED_PITCH)
            return FontFamilyKind::Mono;
        if ((pitchAndFamily & 0xF0) == FF_ROMAN)
            return FontFamilyKind::Serif;
    }
    return FontFamilyKind::Sans;
}

std::mutex& cacheLock()
{
    static std::mutex m;
    return m;
}

QHash<QString, QString>& cache()
{
    static QHash<QString, QString> c;
    return c;
}

}  // namespace

bool AfxIsMappedWindowsFamily(const QString& face, FontFamilyKind* kind)
{
    const QString name = face.trimmed();
    for (const WindowsFamily& w : kWindowsFamilies)
        if (name.compare(QLatin1String(w.name), Qt::CaseInsensitive) == 0) {
            if (kind)
                *kind = w.kind;
            return true;
        }
    return false;
}

QStringList AfxFontFamilyCandidates(const QString& face, BYTE pitchAndFamily)
{
    const QString name = face.trimmed();
    FontFamilyKind kind = FontFamilyKind::Sans;
    if (AfxIsMappedWindowsFamily(name, &kind))
        return kindFamilies(kind);
    QStringList list;
    if (!name.isEmpty() && !isGeneric(name.toLower()))
        list << name;
    list << kindFamilies(genericKind(name, pitchAndFamily));
    return list;
}

QString AfxResolveFontFamily(const QString& face, BYTE pitchAndFamily)
{
    const QStringList candidates = AfxFontFamilyCandidates(face, pitchAndFamily);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return candidates.front();
    const QString key = face.trimmed().toLower() + QChar(u'\x01') + QString::number(pitchAndFamily);
    std::lock_guard<std::mutex> guard(cacheLock());
    auto it = cache().constFind(key);
    if (it != cache().constEnd())
        return *it;
    const QStringList installed = QFontDatabase::families();
    QString found;
    for (const QString& want : candidates) {
        for (const QString& have : installed)
            if (have.compare(want, Qt::CaseInsensitive) == 0) {
                found = have;
                break;
            }
        if (!found.isEmpty())
            break;
    }
    if (found.isEmpty()) {
        FontFamilyKind kind = genericKind(face.trimmed(), pitchAndFamily);
        AfxIsMappedWindowsFamily(face, &kind);
        found = QFontDatabase::systemFont(kind == FontFamilyKind::Mono ? QFontDatabase::FixedFont
                                                                        : QFontDatabase::GeneralFont)
                    .family();
    }
    cache().insert(key, found);
    return found;
}

QFont AfxMappedFont(const QString& face, int pixelSize)
{
    QFont f(AfxResolveFontFamily(face));
    f.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    return f;
}

QFont AfxDialogFont(const char* face, int points)
{
    return AfxMappedFont(QString::fromUtf8(face && *face ? face : "MS Shell Dlg"),
                         AfxPointsToPixels(points > 0 ? points : 8));
}

int AfxPointsToPixels(int points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

void AfxInstallFontFamilyMapping()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const WindowsFamily& w : kWindowsFamilies)
            QFont::insertSubstitutions(QString::fromLatin1(w.name), kindFamilies(w.kind));
    });
}

void AfxResetFontFamilyCache()
{
    std::lock_guard<std::mutex> guard(cacheLock());
    cache().clear();
}

// Fonts made by name anywhere in the program, Qt's own widgets included,
// meet the same families from the application object's birth on.
Q_COREAPP_STARTUP_FUNCTION(AfxInstallFontFamilyMapping)
