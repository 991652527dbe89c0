// CListWnd: the top-most popup window of a drop list. It holds the
// CDropList (id 1125) over its whole client area and turns a choice in it
// into the message 0x466 to its owner button.
#pragma once

#include "platform/ui/wnd.h"

class CDropButton;
class CDropList;

class CListWnd : public CWnd {
public:
    static constexpr UINT kListId = 1125;
    static constexpr DWORD kListStyle = 0x50200151;  // visible child, vertical scroll bar, owner-drawn fixed, notify, strings, no integral height

    CListWnd();
    ~CListWnd() override;

    // The popup (200 x 200 at 0,0, owned by the button) and its list.
    bool create(CDropButton* pOwner);
    CDropList* getList() const { return m_pList; }
    CDropButton* getOwnerButton() const { return m_pOwner; }
    // The list fills the client area (also what WM_SIZE does).
    void layoutList();

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnListSelChange();

    DECLARE_MESSAGE_MAP()

private:
    CDropButton* m_pOwner = nullptr;
    CDropList* m_pList = nullptr;
};
