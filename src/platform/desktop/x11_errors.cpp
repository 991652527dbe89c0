#include "x11_errors.h"

#include <X11/Xlib.h>

#include <map>
#include <mutex>

namespace {

std::mutex g_errorMutex;
// The registered connections and the last error of each (0: none).
std::map<Display*, int> g_lastErrors;
XErrorHandler g_previousHandler = nullptr;
bool g_handlerInstalled = false;

int onXError(Display* display, XErrorEvent* event)
{
    {
        std::lock_guard<std::mutex> lock(g_errorMutex);
        const auto it = g_lastErrors.find(display);
        if (it != g_lastErrors.end()) {
            it->second = event->error_code;
            return 0;
        }
    }
    return g_previousHandler ? g_previousHandler(display, event) : 0;
}

}  // namespace

void registerX11Display(Display* display)
{
    std::lock_guard<std::mutex> lock(g_errorMutex);
    g_lastErrors[display] = 0;
    if (!g_handlerInstalled) {
        g_previousHandler = XSetErrorHandler(onXError);
        g_handlerInstalled = true;
    }
}

void unregisterX11Display(Display* display)
{
    std::lock_guard<std::mutex> lock(g_errorMutex);
    g_lastErrors.erase(display);
}

CX11ErrorTrap::CX11ErrorTrap(Display* display) : m_display(display)
{
    XSync(m_display, False);
    std::lock_guard<std::mutex> lock(g_errorMutex);
    const auto it = g_lastErrors.find(m_display);
    if (it != g_lastErrors.end())
        it->second = 0;
}

bool CX11ErrorTrap::failed()
{
    XSync(m_display, False);
    std::lock_guard<std::mutex> lock(g_errorMutex);
    const auto it = g_lastErrors.find(m_display);
    return it != g_lastErrors.end() && it->second != 0;
}
