#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/ui/controls/button.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/gdi_system.h"

using namespace velkari;
using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CButton, CWnd)

namespace {

UINT typeOf(DWORD style) { return style & BS_TYPEMASK; }

bool isCheckType(UINT t)
{
    return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}

bool isRadioType(UINT t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }

// The button state that lives with the widget, so that a control object bound
// later (DDX_Control) finds it.
struct ButtonState {
    int check = BST_UNCHECKED;
    bool highlighted = false;
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
};

void showImage(QAbstractButton* b, const ButtonState& s)
{
    if (const QImage* img = gdi::bitmapImage(s.bitmap)) {
        b->setIcon(QIcon(QPixmap::fromImage(*img)));
        b->setIconSize(img->size());
    } else if (const QImage* icon = gdi::iconImage(s.icon)) {
        b->setIcon(QIcon(QPixmap::fromImage(*icon)));
        b->setIconSize(icon->size());
    } else {
        b->setIcon(QIcon());
    }
}

// Radio buttons of one group: from the item with WS_GROUP at or before the
// button up to the next item with WS_GROUP.
void uncheckGroupSiblings(CWnd* pButton)
{
    CWnd* parent = pButton->GetParent();
    if (!parent)
        return;
    std::vector<CWnd*> kids;
    for (CWnd* c = parent->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT))
        kids.push_back(c);
    size_t at = 0;
    while (at < kids.size() && kids[at] != pButton)
        ++at;
    if (at == kids.size())
        return;
    size_t first = at;
    while (first > 0 && !(kids[first]->GetStyle() & WS_GROUP))
        --first;
    size_t last = at + 1;
    while (last < kids.size() && !(kids[last]->GetStyle() & WS_GROUP))
        ++last;
    for (size_t i = first; i < last; ++i) {
        CWnd* k = kids[i];
        if (k == pButton || !k->IsKindOf(RUNTIME_CLASS(CButton)))
            continue;
        if (typeOf(k->GetStyle()) == BS_AUTORADIOBUTTON)
            static_cast<CButton*>(k)->SetCheck(BST_UNCHECKED);
    }
}

// One widget class for every kind of button: the look comes from the kind,
// the behaviour (what a click does to the check) from the window's style.
template <class Base>
class ButtonWidget : public Base {
public:
    explicit ButtonWidget(QWidget* parent) : Base(parent)
    {
        this->setAutoExclusive(false);
        QObject::connect(this, &QAbstractButton::clicked, this, [this] { onClicked(); });
        // Letting go of the button ends the pushed look its owner may have
        // given it (BM_SETSTATE), as a button's own release does.
        QObject::connect(this, &QAbstractButton::released, this, [this] { state.highlighted = false; });
    }
    ButtonState state;

protected:
    // The check changes only through our own rules.
    void nextCheckState() override {}
    void checkStateSet() override {}
    // The whole window is the button, whatever its caption's length (Qt's
    // check boxes and radio buttons take clicks on the box and text only).
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

    void onClicked()
    {
        CWnd* w = windowOf(this);
        if (!w)
            return;
        auto* b = static_cast<CButton*>(w);
        const UINT t = typeOf(w->GetStyle());
        if (t == BS_AUTOCHECKBOX)
            b->SetCheck(b->GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        else if (t == BS_AUTO3STATE)
            b->SetCheck((b->GetCheck() + 1) % 3);
        else if (t == BS_AUTORADIOBUTTON) {
            b->SetCheck(BST_CHECKED);
            uncheckGroupSiblings(w);
        }
        notifyCommand(w, BN_CLICKED);
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        CWnd* w = windowOf(this);
        const UINT t = w ? typeOf(w->GetStyle()) : 0;
        if (w && ((w->GetStyle() & BS_NOTIFY) || isRadioType(t) || t == BS_OWNERDRAW)) {
            notifyCommand(w, BN_DOUBLECLICKED);
            return;
        }
        Base::mouseDoubleClickEvent(e);
    }

    void focusInEvent(QFocusEvent* e) override
    {
        Base::focusInEvent(e);
        if (CWnd* w = windowOf(this); w && (w->GetStyle() & BS_NOTIFY))
            notifyCommand(w, BN_SETFOCUS);
    }

    void focusOutEvent(QFocusEvent* e) override
    {
        Base::focusOutEvent(e);
        if (CWnd* w = windowOf(this); w && (w->GetStyle() & BS_NOTIFY))
            notifyCommand(w, BN_KILLFOCUS);
    }

    void paintEvent(QPaintEvent* e) override
    {
        CWnd* w = windowOf(this);
        const UINT type = w ? typeOf(w->GetStyle()) : 0;
        if (w && (isCheckType(type) || isRadioType(type)) && !(w->GetStyle() & BS_PUSHLIKE)) {
            // Check boxes and radio buttons take the parent's colours (WM_CTLCOLORSTATIC).
            QPainter p(this);
            const ControlColours c = askColours(w, p, WM_CTLCOLORSTATIC, GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_3DFACE));
            if (c.given) {
                if (c.fill)
                    p.fillRect(this->rect(), c.background);
                QStyleOptionButton opt;
                this->initStyleOption(&opt);
                opt.palette.setColor(QPalette::WindowText, c.text);
                opt.palette.setColor(QPalette::ButtonText, c.text);
                this->style()->drawControl(isRadioType(type) ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &opt, &p, this);
                return;
            }
            p.end();
            Base::paintEvent(e);
            return;
        }
        if (!w || type != BS_OWNERDRAW) {
            Base::paintEvent(e);
            return;
        }
        QPainter p(this);
        UINT st = 0;
        if (this->isDown() || state.highlighted)
            st |= ODS_SELECTED;
        if (this->hasFocus())
            st |= ODS_FOCUS;
        if (!this->isEnabled())
            st |= ODS_DISABLED;
        if (state.check == BST_CHECKED)
            st |= ODS_CHECKED;
        sendDrawItem(w, p, ODT_BUTTON, 0, ODA_DRAWENTIRE, st, this->rect(), 0);
    }
};

using PushWidget = ButtonWidget<QPushButton>;
using CheckWidget = ButtonWidget<QCheckBox>;
using RadioWidget = ButtonWidget<QRadioButton>;

ButtonState* stateOf(QWidget* w)
{
    if (auto* p = dynamic_cast<PushWidget*>(w))
        return &p->state;
    if (auto* c = dynamic_cast<CheckWidget*>(w))
        return &c->state;
    if (auto* r = dynamic_cast<RadioWidget*>(w))
        return &r->state;
    return nullptr;
}

// Shows a check value on whichever widget the button has.
void showCheck(QWidget* w, int check)
{
    if (auto* c = dynamic_cast<QCheckBox*>(w)) {
        c->setTristate(check == BST_INDETERMINATE || c->isTristate());
        c->setCheckState(check == BST_CHECKED ? Qt::Checked : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                                                         : Qt::Unchecked);
    } else if (auto* b = dynamic_cast<QAbstractButton*>(w)) {
        if (b->isCheckable())
            b->setChecked(check == BST_CHECKED);
    }
}

const ControlClassRegistrar s_register("BUTTON", []() -> CWnd* { return new CButton; });

}  // namespace

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

QWidget* CButton::createWidget(QWidget* pParentWidget)
{
    const DWORD style = GetStyle();
    const UINT t = typeOf(style);
    if (t == BS_GROUPBOX) {
        // A group box only frames its neighbours: it stays beneath them and
        // lets their clicks through, whatever order the dialog made them in.
        auto* g = new QGroupBox(pParentWidget);
        g->lower();
        return g;
    }
    if ((style & BS_PUSHLIKE) && (isCheckType(t) || isRadioType(t))) {
        auto* b = new PushWidget(pParentWidget);
        b->setCheckable(true);
        return b;
    }
    if (isCheckType(t)) {
        auto* c = new CheckWidget(pParentWidget);
        c->setTristate(t == BS_3STATE || t == BS_AUTO3STATE);
        return c;
    }
    if (isRadioType(t))
        return new RadioWidget(pParentWidget);
    auto* b = new PushWidget(pParentWidget);
    b->setDefault(t == BS_DEFPUSHBUTTON);
    b->setAutoDefault(false);
    if (style & BS_FLAT)
        b->setFlat(true);
    return b;
}

bool CButton::isMouseTransparent() const
{
    return typeOf(GetStyle()) == BS_GROUPBOX || CWnd::isMouseTransparent();
}

void CButton::applyWindowText(const CString& text)
{
    if (auto* b = dynamic_cast<QAbstractButton*>(widget()))
        b->setText(qs(text));
    else if (auto* g = dynamic_cast<QGroupBox*>(widget()))
        g->setTitle(qs(text));
    else
        CWnd::applyWindowText(text);
}

CString CButton::readWindowText() const
{
    if (auto* b = dynamic_cast<QAbstractButton*>(widget()))
        return cs(b->text());
    if (auto* g = dynamic_cast<QGroupBox*>(widget()))
        return cs(g->title());
    return CWnd::readWindowText();
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* w = widget();
    ButtonState* s = stateOf(w);
    switch (message) {
    case BM_GETCHECK:
        return s ? s->check : BST_UNCHECKED;
    case BM_SETCHECK: {
        const UINT t = typeOf(GetStyle());
        if (!s || !(isCheckType(t) || isRadioType(t)))
            return 0;
        int check = static_cast<int>(wParam);
        if (check == BST_INDETERMINATE && t != BS_3STATE && t != BS_AUTO3STATE)
            check = BST_CHECKED;
        s->check = check == BST_INDETERMINATE ? BST_INDETERMINATE : (check ? BST_CHECKED : BST_UNCHECKED);
        showCheck(w, s->check);
        if (w)
            w->update();
        return 0;
    }
    case BM_GETSTATE: {
        UINT st = s ? static_cast<UINT>(s->check) : 0;
        if (s && s->highlighted)
            st |= BST_PUSHED;
        if (w && w->hasFocus())
            st |= BST_FOCUS;
        return static_cast<LRESULT>(st);
    }
    case BM_SETSTATE:
        if (s)
            s->highlighted = wParam != 0;
        if (auto* b = dynamic_cast<QAbstractButton*>(w))
            b->setDown(wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        // Only the push-button kinds change in place (default or not).
        const DWORD old = GetStyle();
        ModifyStyle(BS_TYPEMASK, static_cast<DWORD>(wParam) & BS_TYPEMASK);
        if (auto* b = dynamic_cast<QPushButton*>(w))
            b->setDefault((wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        (void)old;
        if (w && lParam)
            w->update();
        return 0;
    }
    case BM_CLICK:
        if (auto* b = dynamic_cast<QAbstractButton*>(w))
            if (b->isEnabled())
                b->click();
        return 0;
    case BM_GETIMAGE:
        if (!s)
            return 0;
        return wParam == IMAGE_ICON ? reinterpret_cast<LRESULT>(s->icon) : reinterpret_cast<LRESULT>(s->bitmap);
    case BM_SETIMAGE: {
        if (!s)
            return 0;
        LRESULT old = 0;
        if (wParam == IMAGE_ICON) {
            old = reinterpret_cast<LRESULT>(s->icon);
            s->icon = reinterpret_cast<HICON>(lParam);
        } else {
            old = reinterpret_cast<LRESULT>(s->bitmap);
            s->bitmap = reinterpret_cast<HBITMAP>(lParam);
        }
        if (auto* b = dynamic_cast<QAbstractButton*>(w))
            showImage(b, *s);
        return old;
    }
    case WM_SETFONT: {
        LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        applyWindowFont(this, w);
        return r;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return reflectOwnerDraw(this, message, wParam, lParam, pResult);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

int CButton::GetCheck() const { return static_cast<int>(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
UINT CButton::GetState() const { return static_cast<UINT>(const_cast<CButton*>(this)->SendMessage(BM_GETSTATE)); }
void CButton::SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, bHighlight ? TRUE : FALSE); }
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) { SendMessage(BM_SETSTYLE, nStyle, bRedraw); }
HBITMAP CButton::SetBitmap(HBITMAP h)
{
    return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(h)));
}
HBITMAP CButton::GetBitmap() const
{
    return reinterpret_cast<HBITMAP>(const_cast<CButton*>(this)->SendMessage(BM_GETIMAGE, IMAGE_BITMAP));
}
HICON CButton::SetIcon(HICON h)
{
    return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(h)));
}
HICON CButton::GetIcon() const
{
    return reinterpret_cast<HICON>(const_cast<CButton*>(this)->SendMessage(BM_GETIMAGE, IMAGE_ICON));
}
void CButton::Click() { SendMessage(BM_CLICK); }
