#include "prototype/dialogs/setup_hand_over.h"

#include "platform/ui/wnd.h"

#include <memory>

void handOverSetup(CWnd& dialog, const std::function<void()>& hand)
{
    // The owner may close the dialog for good while it waits.
    const std::weak_ptr<bool> alive = dialog.lifeToken();
    if (dialog.GetSafeHwnd()) {
        dialog.EnableWindow(FALSE);
        dialog.ShowWindow(SW_HIDE);
    }
    hand();
    if (!alive.expired() && dialog.GetSafeHwnd())
        dialog.EnableWindow(TRUE);
}
