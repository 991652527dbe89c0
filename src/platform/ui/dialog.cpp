#include "platform/ui/dialog.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/font_families.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd_bridge.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>

#include <cstdio>
#include <string_view>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

CDialog::ScopedModalDriver* g_driver = nullptr;

// The dialog's widget: Escape and the window's close button become IDCANCEL.
class DialogWidget : public QDialog {
public:
    DialogWidget(CDialog* owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}
    void detach() { m_owner = nullptr; }

    void reject() override
    {
        if (m_owner && m_owner->m_hWnd)
            m_owner->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    void accept() override
    {
        if (m_owner && m_owner->m_hWnd)
            m_owner->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }

private:
    CDialog* m_owner;
};

bool offscreenPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

}  // namespace

CDialog::ScopedModalDriver::ScopedModalDriver(ModalDriver driver) : m_driver(std::move(driver)), m_previous(g_driver)
{
    g_driver = this;
}

CDialog::ScopedModalDriver::~ScopedModalDriver() { g_driver = m_previous; }

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(dialogTemplate.id), m_pTemplate(&dialogTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    if (m_hWnd)
        DestroyWindow();
}

QWidget* CDialog::createWidget(QWidget* pParentWidget)
{
    auto* w = new DialogWidget(this, pParentWidget);
    if (GetStyle() & WS_CHILD)
        w->setWindowFlags(Qt::Widget);
    return w;
}

void CDialog::BuildDialogItems(CWnd* pParent, const DialogTemplate& t)
{
    DialogBaseUnits base = AfxDialogBaseUnits(t.fontSize, t.fontName);
    for (std::size_t i = 0; i < t.itemCount; ++i) {
        const DialogItemTemplate& item = t.items[i];
        CWnd* obj = AfxCreateControlObject(item.className);
        if (!obj)
            obj = new CWnd;
        obj->setAutoDelete(true);
        int x = AfxDialogUnitsToPixelsX(item.x, base);
        int y = AfxDialogUnitsToPixelsY(item.y, base);
        int cx = AfxDialogUnitsToPixelsX(item.cx, base);
        int cy = AfxDialogUnitsToPixelsY(item.cy, base);
        DWORD style = (item.style | WS_CHILD) & ~WS_POPUP;
        if (!item.hidden)
            style |= WS_VISIBLE;
        if (!obj->CreateEx(item.exStyle, item.className, item.text, style, CRect(x, y, x + cx, y + cy), pParent,
                           static_cast<UINT>(item.id))) {
            std::fprintf(stderr, "dialog %u: item %d (%s) could not be made\n", t.id, item.id, item.className);
            delete obj;
        }
    }
}

BOOL CDialog::createFromTemplate(const DialogTemplate& t, CWnd* pParentWnd, bool modal)
{
    m_pTemplate = &t;
    m_nIDTemplate = t.id;
    m_bModal = modal;
    m_nModalResult = -1;
    for (std::size_t i = 0; i < t.itemCount; ++i) {
        if (CString(t.items[i].className).CompareNoCase("BUTTON") == 0 && (t.items[i].style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            m_nDefID = static_cast<UINT>(t.items[i].id);
    }
    DialogBaseUnits base = AfxDialogBaseUnits(t.fontSize, t.fontName);
    int cx = AfxDialogUnitsToPixelsX(t.cx, base);
    int cy = AfxDialogUnitsToPixelsY(t.cy, base);
    int x = AfxDialogUnitsToPixelsX(t.x, base);
    int y = AfxDialogUnitsToPixelsY(t.y, base);
    DWORD style = t.style & ~WS_VISIBLE;
    if (modal)
        style = (style & ~WS_CHILD) | WS_POPUP;
    if (!(style & WS_CHILD) && pParentWnd && pParentWnd->widget()) {
        // Pop-up dialogs are placed from the owner's client origin.
        POINT origin{0, 0};
        pParentWnd->ClientToScreen(&origin);
        x += origin.x;
        y += origin.y;
    }
    if (!CWnd::CreateEx(t.exStyle, "#32770", t.caption, style, CRect(x, y, x + cx, y + cy), pParentWnd, 0))
        return FALSE;
    if (QWidget* w = widget()) {
        w->setFont(AfxDialogFont(t.fontName, t.fontSize));
        w->resize(cx, cy);
        if (modal)
            w->setWindowModality(Qt::ApplicationModal);
    }
    BuildDialogItems(this, t);
    HWND self = m_hWnd;
    CRect created;
    GetWindowRect(&created);
    LRESULT focusDefault = SendMessage(WM_INITDIALOG, 0, 0);
    if (!CWnd::FromHandle(self))
        return FALSE;
    // A modal dialog that its initialisation left where its template put
    // it opens centred on the window it belongs to, as one that asks for it.
    CRect initialised;
    GetWindowRect(&initialised);
    const bool bLeftInPlace = modal && initialised.TopLeft() == created.TopLeft();
    if (((t.style & DS_CENTER) || bLeftInPlace) && !(style & WS_CHILD))
        CenterWindow();
    if (focusDefault) {
        if (CWnd* first = GetNextDlgTabItem(nullptr))
            first->SetFocus();
    }
    return TRUE;
}

BOOL CDialog::CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    if (!createFromTemplate(dialogTemplate, pParentWnd, false))
        return FALSE;
    if ((dialogTemplate.style & WS_VISIBLE) && widget() && m_nModalResult == -1)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    const DialogTemplate* t = AfxFindDialogTemplate(nIDTemplate);
    if (!t) {
        std::fprintf(stderr, "no dialog template %u\n", nIDTemplate);
        return FALSE;
    }
    return CreateIndirect(*t, pParentWnd);
}

INT_PTR CDialog::DoModal()
{
    const DialogTemplate* t = m_pTemplate ? m_pTemplate : AfxFindDialogTemplate(m_nIDTemplate);
    if (!t) {
        std::fprintf(stderr, "no dialog template %u\n", m_nIDTemplate);
        return -1;
    }
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (owner == this)
        owner = nullptr;
    if (!createFromTemplate(*t, owner, true))
        return m_nModalResult;
    if (m_nModalResult == -1 && m_hWnd) {
        auto* dlg = static_cast<QDialog*>(widget());
        if (g_driver) {
            ScopedModalDriver* driver = g_driver;
            ShowWindow(SW_SHOW);
            ++driver->m_shown;
            // Let what the dialog posted to itself while starting arrive first.
            QCoreApplication::processEvents();
            if (m_hWnd && m_nModalResult == -1)
                driver->m_driver(*this);
            if (m_hWnd && m_nModalResult == -1) {
                ++driver->m_leftOpen;
                EndDialog(IDABORT);
            }
        } else if (offscreenPlatform()) {
            // Nobody could answer it.
            std::fprintf(stderr, "modal dialog %u without a driver on the offscreen platform: cancelled\n", t->id);
            m_nModalResult = IDCANCEL;
        } else {
            m_bInModalLoop = true;
            dlg->exec();
            m_bInModalLoop = false;
        }
    }
    int result = m_nModalResult;
    if (m_hWnd)
        DestroyWindow();
    m_bModal = false;
    return result;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (!widget())
        return;
    if (m_bModal) {
        auto* dlg = static_cast<QDialog*>(widget());
        if (m_bInModalLoop)
            dlg->done(nResult);
        else
            dlg->hide();
    } else {
        ShowWindow(SW_HIDE);
    }
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        // Closing a dialog is its Cancel; OnCancel decides what happens.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

bool CDialog::handleDialogKey(int vk)
{
    if (vk == VK_ESCAPE) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }
    if (vk == VK_RETURN) {
        CWnd* focus = CWnd::GetFocus();
        UINT id = m_nDefID;
        // A focused push button is the default while it has the focus.
        if (focus && focus->GetParent() == this && focus->GetWindowClassName().CompareNoCase("BUTTON") == 0) {
            DWORD type = focus->GetStyle() & BS_TYPEMASK;
            if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)
                id = static_cast<UINT>(focus->GetDlgCtrlID());
        }
        CWnd* button = GetDlgItem(static_cast<int>(id));
        if (button && !button->IsWindowEnabled())
            return true;
        SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                    reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
        return true;
    }
    return false;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE))
        return CWnd::PreTranslateMessage(pMsg);
    CWnd* target = CWnd::FromHandle(pMsg->hwnd);
    if (!target || (target != this && !IsChild(target)))
        return FALSE;
    // A control that wants the key gets it.
    if (target != this) {
        UINT code = static_cast<UINT>(target->SendMessage(WM_GETDLGCODE, pMsg->wParam, reinterpret_cast<LPARAM>(pMsg)));
        if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))
            return FALSE;
        // A child dialog (a page) leaves the keys to the dialog that holds it.
        for (CWnd* p = target->GetParent(); p && p != this; p = p->GetParent()) {
            if (p->IsKindOf(RUNTIME_CLASS(CDialog)))
                return FALSE;
        }
    }
    if (GetStyle() & WS_CHILD)
        return FALSE;  // a page: the top-level dialog or frame handles it
    return handleDialogKey(static_cast<int>(pMsg->wParam)) ? TRUE : FALSE;
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    DialogBaseUnits base = AfxDialogBaseUnits(m_pTemplate ? m_pTemplate->fontSize : 8, m_pTemplate ? m_pTemplate->fontName : nullptr);
    lpRect->left = AfxDialogUnitsToPixelsX(lpRect->left, base);
    lpRect->right = AfxDialogUnitsToPixelsX(lpRect->right, base);
    lpRect->top = AfxDialogUnitsToPixelsY(lpRect->top, base);
    lpRect->bottom = AfxDialogUnitsToPixelsY(lpRect->bottom, base);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl)
        pWndCtrl->SetFocus();
}

void CDialog::NextDlgCtrl()
{
    if (CWnd* next = GetNextDlgTabItem(CWnd::GetFocus(), FALSE))
        next->SetFocus();
}

void CDialog::PrevDlgCtrl()
{
    if (CWnd* prev = GetNextDlgTabItem(CWnd::GetFocus(), TRUE))
        prev->SetFocus();
}
