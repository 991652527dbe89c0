#include "desktop.h"

#include "x11_desktop.h"

#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

// No display: no window is ever found and keys go nowhere.
class CEmptyDesktop : public IDesktop {
public:
    std::vector<DesktopWindow> topLevelWindows() override { return {}; }
    std::vector<DesktopWindow> childWindows(DesktopWindow) override { return {}; }
    bool windowExists(DesktopWindow) override { return false; }
    CString windowText(DesktopWindow) override { return CString(); }
    CString windowClass(DesktopWindow) override { return CString(); }
    DWORD windowProcessId(DesktopWindow) override { return 0; }
    bool isWindowShown(DesktopWindow) override { return false; }
    DesktopWindow foregroundWindow() override { return 0; }
    bool setForegroundWindow(DesktopWindow) override { return false; }
    bool raiseWindow(DesktopWindow) override { return false; }
    bool postCloseRequest(DesktopWindow) override { return false; }
    bool showWindow(DesktopWindow, DesktopShow) override { return false; }
    bool isWindowMaximized(DesktopWindow) override { return false; }
    bool getWindowRect(DesktopWindow, RECT&) override { return false; }
    bool moveWindow(DesktopWindow, int, int, int, int) override { return false; }
    SHORT vkKeyScan(char32_t) override { return -1; }
    UINT scanCodeOfKey(UINT) override { return 0; }
    SHORT keyState(int) override { return 0; }
    bool sendKeyEvent(BYTE, BYTE, DWORD) override { return false; }
    // No program there asks for anything.
    void beginActivationWatch() override {}
    int activationRequests(DesktopWindow) override { return 0; }
    void endActivationWatch() override {}
};

std::mutex g_desktopMutex;
IDesktop* g_pInstalledDesktop = nullptr;

IDesktop& defaultDesktop()
{
    static IDesktop* pDefault = [] () -> IDesktop* {
        const char* display = std::getenv("DISPLAY");
        if (display && *display) {
            auto x11 = std::make_unique<CX11Desktop>(display);
            if (x11->isOpen())
                return x11.release();
        }
        return new CEmptyDesktop;
    }();
    return *pDefault;
}

}  // namespace

IDesktop& GetDesktop()
{
    std::lock_guard<std::mutex> lock(g_desktopMutex);
    return g_pInstalledDesktop ? *g_pInstalledDesktop : defaultDesktop();
}

IDesktop* SetDesktop(IDesktop* pDesktop)
{
    std::lock_guard<std::mutex> lock(g_desktopMutex);
    IDesktop* pPrevious = g_pInstalledDesktop;
    g_pInstalledDesktop = pDesktop;
    return pPrevious;
}
