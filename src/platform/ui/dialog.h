// CDialog: a dialog built from its template (resources/dialog_template.h),
// modal (DoModal/EndDialog) or modeless (Create), with OnInitDialog, OnOK,
// OnCancel and data exchange.
//
// Tests drive modal dialogs without a modal loop: a ScopedModalDriver gets
// each dialog once it is initialised and shown, and ends it (clicks, texts,
// EndDialog). A dialog that the driver leaves open is ended with IDABORT, so
// no test ever waits on a modal window.
#pragma once

#include "platform/ui/wnd.h"
#include "resources/dialog_template.h"

#include <functional>

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modal: runs until EndDialog and returns its result (-1 when the
    // dialog could not be made).
    virtual INT_PTR DoModal();
    // Modeless: makes the dialog and shows it when its template says WS_VISIBLE.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);
    BOOL IsModal() const { return m_bModal; }
    int GetModalResult() const { return m_nModalResult; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // The template's dialog units in pixels.
    void MapDialogRect(LPRECT lpRect) const;
    const DialogTemplate* GetTemplate() const { return m_pTemplate; }

    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl();
    void PrevDlgCtrl();
    void SetDefID(UINT nID) { m_nDefID = nID; }
    DWORD GetDefID() const { return m_nDefID; }

    // For tests: while alive, every DoModal calls the driver instead of
    // running a modal loop.
    using ModalDriver = std::function<void(CDialog& dialog)>;
    class ScopedModalDriver {
    public:
        explicit ScopedModalDriver(ModalDriver driver);
        ~ScopedModalDriver();
        ScopedModalDriver(const ScopedModalDriver&) = delete;
        ScopedModalDriver& operator=(const ScopedModalDriver&) = delete;
        int dialogsShown() const { return m_shown; }
        int dialogsLeftOpen() const { return m_leftOpen; }

    private:
        friend class CDialog;
        ModalDriver m_driver;
        ScopedModalDriver* m_previous;
        int m_shown = 0;
        int m_leftOpen = 0;
    };

    // Builds the template's controls as children of a window (also used by
    // form views).
    static void BuildDialogItems(CWnd* pParent, const DialogTemplate& dialogTemplate);

    UINT m_nIDHelp = 0;

protected:
    QWidget* createWidget(QWidget* pParentWidget) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT HandleInitDialog(WPARAM, LPARAM);
    // The key handling that a dialog gives its controls: Enter is the
    // default button (or IDOK), Escape is IDCANCEL.
    bool handleDialogKey(int vk);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    bool endsPreTranslateWalk() const override { return m_bModal; }

    UINT m_nIDTemplate = 0;
    const DialogTemplate* m_pTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    BOOL createFromTemplate(const DialogTemplate& t, CWnd* pParentWnd, bool modal);
    bool m_bModal = false;
    bool m_bInModalLoop = false;
    int m_nModalResult = -1;
    UINT m_nDefID = IDOK;
};
