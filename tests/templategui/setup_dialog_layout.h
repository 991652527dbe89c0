// A set-up dialog's layout as the user sees it: every visible control
// inside the client area and no two overlapping (a group box holds the
// controls inside it; a label seated on the control under it only touches
// it).
#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/win_styles.h"

#include <gtest/gtest.h>

#include <vector>

namespace velkari::test {

inline void expectCleanLayout(CDialog& dlg)
{
    CRect client;
    dlg.GetClientRect(&client);
    struct Item {
        int id;
        CRect rc;
        bool groupBox;
    };
    std::vector<Item> items;
    for (CWnd* pChild = dlg.GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        if (!pChild->IsWindowVisible())
            continue;
        CRect rc;
        pChild->GetWindowRect(&rc);
        dlg.ScreenToClient(&rc);
        const bool groupBox = dynamic_cast<CButton*>(pChild) && (pChild->GetStyle() & 0x0F) == BS_GROUPBOX;
        items.push_back({pChild->GetDlgCtrlID(), rc, groupBox});
        EXPECT_TRUE(rc.left >= client.left && rc.top >= client.top && rc.right <= client.right &&
                    rc.bottom <= client.bottom)
            << "control " << pChild->GetDlgCtrlID() << " leaves the dialog";
    }
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Item& a = items[i];
            const Item& b = items[j];
            CRect both;
            if (!both.IntersectRect(a.rc, b.rc))
                continue;
            CRect inside;
            const bool nested = (a.groupBox && inside.IntersectRect(a.rc, b.rc) && inside == b.rc) ||
                                (b.groupBox && inside.IntersectRect(a.rc, b.rc) && inside == a.rc);
            EXPECT_TRUE(nested) << "controls " << a.id << " and " << b.id << " overlap";
        }
}

}  // namespace velkari::test
