#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/gdi_system.h"

#include "platform/ui/gdi_internal.h"
#include "platform/ui/gdi_objects.h"

#include <array>
#include <mutex>
#include <optional>

namespace {

// The classic light desktop scheme.
constexpr std::array<COLORREF, 31> kSysColors = {
    RGB(200, 200, 200),  // COLOR_SCROLLBAR
    RGB(0, 78, 152),     // COLOR_BACKGROUND
    RGB(153, 180, 209),  // COLOR_ACTIVECAPTION
    RGB(191, 205, 219),  // COLOR_INACTIVECAPTION
    RGB(240, 240, 240),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(100, 100, 100),  // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(0, 0, 0),        // COLOR_CAPTIONTEXT
    RGB(180, 180, 180),  // COLOR_ACTIVEBORDER
    RGB(244, 247, 252),  // COLOR_INACTIVEBORDER
    RGB(171, 171, 171),  // COLOR_APPWORKSPACE
    RGB(0, 120, 215),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240),  // COLOR_BTNFACE
    RGB(160, 160, 160),  // COLOR_BTNSHADOW
    RGB(109, 109, 109),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105),  // COLOR_3DDKSHADOW
    RGB(227, 227, 227),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(0, 0, 0),        // (unused)
    RGB(0, 102, 204),    // COLOR_HOTLIGHT
    RGB(185, 209, 234),  // COLOR_GRADIENTACTIVECAPTION
    RGB(215, 228, 242),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(51, 153, 255),   // COLOR_MENUHILIGHT
    RGB(240, 240, 240),  // COLOR_MENUBAR
};

QRect screenRect(bool available, bool virtualDesktop)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(0, 0, 1024, 768);
    if (virtualDesktop)
        return screen->virtualGeometry();
    return available ? screen->availableGeometry() : screen->geometry();
}

}  // namespace

COLORREF GetSysColor(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(kSysColors.size()))
        return 0;
    return kSysColors[static_cast<size_t>(nIndex)];
}

HBRUSH GetSysColorBrush(int nIndex)
{
    static std::mutex lock;
    static std::array<HBRUSH, kSysColors.size()> brushes{};
    if (nIndex < 0 || nIndex >= static_cast<int>(kSysColors.size()))
        return nullptr;
    std::lock_guard<std::mutex> guard(lock);
    HBRUSH& b = brushes[static_cast<size_t>(nIndex)];
    if (!b) {
        b = CreateSolidBrush(kSysColors[static_cast<size_t>(nIndex)]);
        velkari::gdi::object(velkari::gdi::untyped(b))->stock = true;
    }
    return b;
}

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXSCREEN: return screenRect(false, false).width();
    case SM_CYSCREEN: return screenRect(false, false).height();
    case SM_CXFULLSCREEN: return screenRect(true, false).width();
    case SM_CYFULLSCREEN: return screenRect(true, false).height() - 23;
    case SM_CXMAXIMIZED: return screenRect(true, false).width() + 16;
    case SM_CYMAXIMIZED: return screenRect(true, false).height() + 16;
    case SM_CXVIRTUALSCREEN: return screenRect(false, true).width();
    case SM_CYVIRTUALSCREEN: return screenRect(false, true).height();
    case SM_CMONITORS: return static_cast<int>(std::max<qsizetype>(1, QGuiApplication::screens().size()));
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION:
    case SM_CYSMCAPTION: return 23;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    case SM_CXMIN: return 136;
    case SM_CYMIN: return 39;
    case SM_CXSIZE: return 36;
    case SM_CYSIZE: return 22;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    default: return 0;
    }
}

namespace {
std::optional<RECT> workAreaOverride;
}  // namespace

void velkari::ui::setWorkAreaOverride(const RECT* pArea)
{
    if (pArea)
        workAreaOverride = *pArea;
    else
        workAreaOverride.reset();
}

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT)
{
    if (uiAction != SPI_GETWORKAREA || !pvParam)
        return FALSE;
    if (workAreaOverride) {
        *static_cast<RECT*>(pvParam) = *workAreaOverride;
        return TRUE;
    }
    const QRect r = screenRect(true, false);
    *static_cast<RECT*>(pvParam) = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}
