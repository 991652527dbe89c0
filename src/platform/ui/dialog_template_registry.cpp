#include "resources/dialog_template.h"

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

DialogBaseUnits AfxDialogBaseUnits(int fontSize)
{
    if (fontSize <= 0)
        fontSize = 8;
    return DialogBaseUnits{static_cast<int>(std::lround(6.0 * fontSize / 8.0)),
                           static_cast<int>(std::lround(13.0 * fontSize / 8.0))};
}

int AfxDialogUnitsToPixelsX(int dlu, const DialogBaseUnits& base) { return mulDiv(dlu, base.cx, 4); }
int AfxDialogUnitsToPixelsY(int dlu, const DialogBaseUnits& base) { return mulDiv(dlu, base.cy, 8); }
