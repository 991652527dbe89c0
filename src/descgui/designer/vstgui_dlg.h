// CVSTGUIDlg: the window (dialog 578) in which the prototype view shows a
// plug-in's description GUI. It draws nothing: the GUI's frame is its child.
// Enter moves the focus on as Tab does, Esc does nothing, the plug-in's GUI
// update message (4031) goes on to the owner, and closing the window tells
// the owner (message 2106), which closes the GUI and hides the window.
#pragma once

#include "platform/ui/dialog.h"

class CVSTGUIDlg : public CDialog {
public:
    enum { IDD = 578 };
    static constexpr UINT kMsgPlugInUpdateGUI = 4031;
    static constexpr UINT kMsgClosed = 2106;

    explicit CVSTGUIDlg(CWnd* pParent = nullptr);

    void setOwner(CWnd* pOwner) { m_pOwner = pOwner; }
    CWnd* getOwner() const { return m_pOwner; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CWnd* m_pOwner = nullptr;
};
