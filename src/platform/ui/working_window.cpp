#include "platform/ui/working_window.h"

#include "platform/ui/wnd.h"

#include <QApplication>
#include <QWidget>

namespace {

struct WorkingWindows {
    QWidget* main = nullptr;
    QWidget* working = nullptr;
};

// The program's shown top-level window of the title; none for no title.
QWidget* shownWindowTitled(const CString& title)
{
    if (title.IsEmpty())
        return nullptr;
    const QString wanted = QString::fromUtf8(title.GetString());
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == wanted)
            return widget;
    return nullptr;
}

WorkingWindows workingWindows(CWnd* pMainWnd, const CString& preferred)
{
    WorkingWindows found;
    if (pMainWnd && pMainWnd->widget() && pMainWnd->widget()->window()->isVisible())
        found.main = pMainWnd->widget()->window();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        found.working = modal;
    else if (QWidget* before = shownWindowTitled(preferred))
        found.working = before;
    else if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        found.working = active;
    else
        found.working = found.main;
    if (!found.main)
        found.main = found.working;
    return found;
}

std::vector<CString> titlesOf(const WorkingWindows& windows)
{
    std::vector<CString> titles;
    if (!windows.working)
        return titles;
    titles.emplace_back(windows.main->windowTitle().toUtf8().constData());
    if (windows.working != windows.main)
        titles.emplace_back(windows.working->windowTitle().toUtf8().constData());
    return titles;
}

}  // namespace

std::vector<CString> AfxWorkingWindowTitles(CWnd* pMainWnd, const CString& preferred)
{
    return titlesOf(workingWindows(pMainWnd, preferred));
}

std::vector<CString> AfxActivateWorkingWindow(CWnd* pMainWnd, const CString& preferred)
{
    const WorkingWindows windows = workingWindows(pMainWnd, preferred);
    if (windows.working) {
        windows.working->raise();
        windows.working->activateWindow();
    }
    return titlesOf(windows);
}
