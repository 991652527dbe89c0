// Any bytes as the GUI description the editor opens: the first byte chooses
// design mode (odd) or run mode (even), the rest is the description. The
// editor builds its whole view tree in a frame of an offscreen window, runs
// its idle work once, and closes again.
#include "fuzz_support.h"

#include "descgui/runtime/vkri_editor.h"
#include "platform/ui/wnd.h"
#include "vstgui/vstgui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

CWnd* g_pHost = nullptr;

void pumpEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Window-free: the offscreen platform, whatever the machine has.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Kept for the life of the process and never destroyed: Qt's own
    // exit-time clean-up of its devices must not run after the application
    // object's destructor has taken the platform down.
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    velkari::fuzz::silencePrompts();
    g_pHost = new CWnd;
    if (!g_pHost->CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 700, 500), nullptr, 0))
        std::abort();
    pumpEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool bDesign = (data[0] & 1) != 0;
    {
        CVkriVSTEditor editor;
        int error = 0;
        if (editor.open(g_pHost->GetSafeHwnd(), nullptr, reinterpret_cast<const char*>(data + 1), size - 1, bDesign,
                        320, 240, 0, 0, nullptr, nullptr, &error)) {
            editor.onIdleTimer();
            pumpEvents();
            editor.close();
        }
    }
    pumpEvents();
    return 0;
}
