// CVkriGUIWnd: the designer's GUI host window (dialog 2446). The editor's
// frame draws the GUI being designed inside it. The designer view makes it
// with itself as parent, gives it its editor facade and itself, and seats
// it as a child right of its panel. It never ends like a dialog: Enter and
// Esc belong to the GUI being designed.
#pragma once

#include "platform/ui/dialog.h"

class CVSTGUIEditorProxy;

class CVkriGUIWnd : public CDialog {
public:
    enum { IDD = 2446 };
    // To the designer view when a user template was saved (wParam 0, lParam 0).
    static constexpr UINT kMsgUserTemplateSaved = 2024;

    explicit CVkriGUIWnd(CWnd* pParent = nullptr);

    void setEditor(CVSTGUIEditorProxy* pEditor) { m_pEditor = pEditor; }
    CVSTGUIEditorProxy* getEditor() const { return m_pEditor; }
    void setDesignerView(CWnd* pView) { m_pDesignerView = pView; }
    CWnd* getDesignerView() const { return m_pDesignerView; }

    // Tells the designer view that a user template was saved, so that its
    // user-template palette lists it.
    void notifyUserTemplateSaved();

    void OnOK() override;
    void OnCancel() override;

protected:
    CVSTGUIEditorProxy* m_pEditor = nullptr;
    CWnd* m_pDesignerView = nullptr;
};
