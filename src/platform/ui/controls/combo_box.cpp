#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "platform/ui/controls/combo_box.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"
#include "platform/ui/wnd_bridge.h"

#include <algorithm>
#include <cstring>

using namespace velkari;
using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kHeightRole = Qt::UserRole + 2;
// Where a drop list's text starts: inside the box's 2-pixel edge, one pixel in.
constexpr int kDropListTextLeft = 3;

bool ownerDraw(DWORD style) { return (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }

class ComboWidget;

// Owner-drawn items of the list: the parent draws them.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(QComboBox* combo) : QStyledItemDelegate(combo), m_combo(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        CWnd* w = windowOf(m_combo);
        UINT state = 0;
        if (option.state & QStyle::State_Selected)
            state |= ODS_SELECTED;
        if (option.state & QStyle::State_HasFocus)
            state |= ODS_FOCUS;
        if (!(option.state & QStyle::State_Enabled))
            state |= ODS_DISABLED;
        sendDrawItem(w, *painter, ODT_COMBOBOX, static_cast<UINT>(index.row()), ODA_DRAWENTIRE, state, option.rect,
                     static_cast<DWORD_PTR>(index.data(kDataRole).toULongLong()));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        const QVariant h = index.data(kHeightRole);
        if (h.isValid())
            s.setHeight(h.toInt());
        return s;
    }

private:
    QComboBox* m_combo;
};

class ComboWidget : public QComboBox {
public:
    explicit ComboWidget(QWidget* parent) : QComboBox(parent) {}
    int droppedWidth = 0;
    int fixedItemHeight = 0;
    bool dropped = false;
    // The height the window was made with: the box and its dropped list
    // together, as a drop-down's rectangle gives them (0: not known).
    int windowHeight = 0;
    // The list closed; CBN_CLOSEUP is still to be sent.
    bool closeUpPending = false;

    // The dropped list's height: what the window's height leaves below the box.
    int listHeight() const { return windowHeight > height() ? windowHeight - height() : 0; }

    void showPopup() override
    {
        sendCloseUp();
        notifyCommand(this, CBN_DROPDOWN);
        if (droppedWidth > 0)
            view()->setMinimumWidth(droppedWidth);
        dropped = true;
        QComboBox::showPopup();
        // The list drops below the box, as high as the window's rectangle says.
        if (const int h = listHeight(); h > 0) {
            QWidget* popup = view()->window();
            const QPoint below = mapToGlobal(QPoint(0, height()));
            popup->setGeometry(below.x(), below.y(), std::max(popup->width(), width()), h);
        }
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (dropped) {
            dropped = false;
            // A choice from the list is made after the list closes: the parent
            // hears of the close-up once the choice stands (below, or on the
            // next turn of the event loop when nothing was chosen).
            closeUpPending = true;
            QPointer<ComboWidget> self = this;
            QMetaObject::invokeMethod(this, [self] {
                if (self)
                    self->sendCloseUp();
            }, Qt::QueuedConnection);
        }
    }
    void sendCloseUp()
    {
        if (!closeUpPending)
            return;
        closeUpPending = false;
        notifyCommand(this, CBN_CLOSEUP);
    }

protected:
    // The dropped list is part of the combo box: a key typed in it comes to
    // the box's window as the box's own key (its pre-translation and
    // handlers see it, Escape included), and what the window leaves to its
    // default processing goes back to the list.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == view() && !m_bKeyToList && view()->isVisible() && e->type() == QEvent::ShortcutOverride) {
            // No shortcut of the list's own: the key comes as a key press.
            e->accept();
            return true;
        }
        if (watched == view() && !m_bKeyToList && view()->isVisible() &&
            (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
            auto* key = static_cast<QKeyEvent*>(e);
            QKeyEvent own(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                          key->nativeModifiers(), key->text(), key->isAutoRepeat(), static_cast<quint16>(key->count()));
            QCoreApplication::sendEvent(this, &own);
            key->setAccepted(own.isAccepted());
            return true;
        }
        return QComboBox::eventFilter(watched, e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!keyToList(e))
            QComboBox::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (!keyToList(e))
            QComboBox::keyReleaseEvent(e);
    }

    void paintEvent(QPaintEvent* e) override
    {
        CWnd* w = windowOf(this);
        if (!w || isEditable()) {
            QComboBox::paintEvent(e);
            return;
        }
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        if (!ownerDraw(w->GetStyle()) && !opt.currentIcon.isNull()) {
            QComboBox::paintEvent(e);
            return;
        }
        // The frame and arrow as usual ...
        QStylePainter p(this);
        const QString text = opt.currentText;
        opt.currentText.clear();
        opt.currentIcon = QIcon();
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        if (!ownerDraw(w->GetStyle())) {
            // ... and the selected item's text in a drop list's own field:
            // from just inside the box's 2-pixel edge up to the arrow
            // button, as wide as the field of the boxes the layouts were
            // made for (the style's own field keeps a wider margin).
            const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
            const QRect field(kDropListTextLeft, 0, std::max(0, arrow.left() - kDropListTextLeft), height());
            p.setClipRect(field);
            p.setPen(palette().color(QPalette::Text));
            p.drawText(field, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            return;
        }
        // The selected item drawn by the parent.
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        UINT state = ODS_COMBOBOXEDIT;
        if (hasFocus())
            state |= ODS_SELECTED | ODS_FOCUS;
        if (!isEnabled())
            state |= ODS_DISABLED;
        const int cur = currentIndex();
        sendDrawItem(w, p, ODT_COMBOBOX, static_cast<UINT>(cur), ODA_DRAWENTIRE, state, field,
                     cur >= 0 ? static_cast<DWORD_PTR>(itemData(cur, kDataRole).toULongLong()) : 0);
    }

private:
    // A key of the window's default processing while the list is dropped:
    // the list takes it (moves its highlight, chooses, closes).
    bool keyToList(QKeyEvent* e)
    {
        if (!view()->isVisible())
            return false;
        QPointer<ComboWidget> self = this;
        QPointer<QAbstractItemView> list = view();
        auto copy = [e](QEvent::Type type) {
            return QKeyEvent(type, e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                             e->nativeModifiers(), e->text(), e->isAutoRepeat(), static_cast<quint16>(e->count()));
        };
        m_bKeyToList = true;
        // As the keyboard gives it: the list's shortcuts first (Enter
        // chooses the highlighted item), then the key itself.
        bool accepted = true;
        if (e->type() == QEvent::KeyPress) {
            QKeyEvent shortcut = copy(QEvent::ShortcutOverride);
            shortcut.ignore();
            QCoreApplication::sendEvent(list, &shortcut);
        }
        if (list && list->isVisible()) {
            QKeyEvent own = copy(e->type());
            QCoreApplication::sendEvent(list, &own);
            accepted = own.isAccepted();
        }
        if (self)
            m_bKeyToList = false;
        e->setAccepted(accepted);
        return true;
    }

    bool m_bKeyToList = false;
};

const ControlClassRegistrar s_register("COMBOBOX", []() -> CWnd* { return new CComboBox; });

}  // namespace

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CComboBox::createWidget(QWidget* pParentWidget)
{
    const DWORD style = GetStyle();
    auto* c = new ComboWidget(pParentWidget);
    const UINT kind = style & 0x3;
    c->setEditable(kind == CBS_SIMPLE || kind == CBS_DROPDOWN);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(30);
    if (ownerDraw(style))
        c->setItemDelegate(new OwnerDrawDelegate(c));
    c->view()->installEventFilter(c);
    QObject::connect(c, &QComboBox::activated, c, [c](int) {
        QPointer<ComboWidget> alive = c;
        notifyCommand(c, CBN_SELENDOK);
        if (alive)
            notifyCommand(c, CBN_SELCHANGE);
        if (alive)
            c->sendCloseUp();
    });
    if (c->lineEdit()) {
        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [c](const QString&) {
            notifyCommand(c, CBN_EDITUPDATE);
            notifyCommand(c, CBN_EDITCHANGE);
        });
        if (style & CBS_UPPERCASE)
            QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [c](const QString& t) {
                if (t != t.toUpper())
                    c->lineEdit()->setText(t.toUpper());
            });
    }
    c->setCurrentIndex(-1);
    // A drop-down's rectangle gives the height of its dropped list; the box
    // itself is one line high.
    if (kind != CBS_SIMPLE)
        c->setFixedHeight(c->sizeHint().height());
    return c;
}

void CComboBox::applyWindowText(const CString& text)
{
    auto* c = dynamic_cast<QComboBox*>(widget());
    if (c && c->lineEdit())
        c->lineEdit()->setText(qs(text));
    else if (!c)
        CWnd::applyWindowText(text);
}

CString CComboBox::readWindowText() const
{
    if (auto* c = dynamic_cast<QComboBox*>(widget()))
        return cs(c->currentText());
    return CWnd::readWindowText();
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* c = dynamic_cast<ComboWidget*>(widget());
    if (!c)
        return CWnd::DefWindowProc(message, wParam, lParam);
    const DWORD style = GetStyle();
    const int count = c->count();
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    const bool hasStrings = !ownerDraw(style) || (style & CBS_HASSTRINGS);
    auto measure = [&](int i) {
        if (!(style & CBS_OWNERDRAWVARIABLE))
            return;
        const UINT h = sendMeasureItem(this, ODT_COMBOBOX, static_cast<UINT>(i),
                                       static_cast<UINT>(c->fontMetrics().height() + 2),
                                       static_cast<DWORD_PTR>(c->itemData(i, kDataRole).toULongLong()));
        c->setItemData(i, static_cast<int>(h), kHeightRole);
    };
    switch (message) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        const QString text = hasStrings ? qs(reinterpret_cast<LPCTSTR>(lParam)) : QString();
        int at = message == CB_ADDSTRING ? count : (index < 0 || index > count ? count : index);
        if (message == CB_ADDSTRING && (style & CBS_SORT) && hasStrings) {
            at = 0;
            while (at < count && c->itemText(at).compare(text, Qt::CaseInsensitive) <= 0)
                ++at;
        }
        if (message == CB_INSERTSTRING && index > count)
            return CB_ERR;
        const QSignalBlocker block(c);
        const int keep = c->currentIndex();
        c->insertItem(at, text);
        // Without strings, the value given is the item's data.
        c->setItemData(at, QVariant::fromValue<qulonglong>(hasStrings ? 0 : static_cast<qulonglong>(lParam)), kDataRole);
        c->setCurrentIndex(keep >= at && keep >= 0 ? keep + 1 : keep);
        measure(at);
        return at;
    }
    case CB_DELETESTRING: {
        if (index < 0 || index >= count)
            return CB_ERR;
        const QSignalBlocker block(c);
        const int keep = c->currentIndex();
        c->removeItem(index);
        c->setCurrentIndex(keep == index ? -1 : keep > index ? keep - 1 : keep);
        return c->count();
    }
    case CB_RESETCONTENT: {
        const QSignalBlocker block(c);
        c->clear();
        if (c->lineEdit())
            c->lineEdit()->clear();
        return CB_OKAY;
    }
    case CB_GETCOUNT:
        return count;
    case CB_GETCURSEL:
        return c->currentIndex();
    case CB_SETCURSEL: {
        const QSignalBlocker block(c);
        if (index < 0 || index >= count) {
            c->setCurrentIndex(-1);
            if (c->lineEdit())
                c->lineEdit()->clear();
            return CB_ERR;
        }
        c->setCurrentIndex(index);
        return index;
    }
    case CB_GETLBTEXT: {
        if (index < 0 || index >= count)
            return CB_ERR;
        const QByteArray t = c->itemText(index).toUtf8();
        if (auto* buffer = reinterpret_cast<char*>(lParam)) {
            std::memcpy(buffer, t.constData(), static_cast<size_t>(t.size()));
            buffer[t.size()] = '\0';
        }
        return static_cast<LRESULT>(t.size());
    }
    case CB_GETLBTEXTLEN:
        if (index < 0 || index >= count)
            return CB_ERR;
        return static_cast<LRESULT>(c->itemText(index).toUtf8().size());
    case CB_GETITEMDATA:
        if (index < 0 || index >= count)
            return CB_ERR;
        return static_cast<LRESULT>(c->itemData(index, kDataRole).toULongLong());
    case CB_SETITEMDATA:
        if (index < 0 || index >= count)
            return CB_ERR;
        c->setItemData(index, QVariant::fromValue<qulonglong>(static_cast<qulonglong>(lParam)), kDataRole);
        return CB_OKAY;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING: {
        const int found = findItem(c->count(), [c](int i) { return c->itemText(i); }, index,
                                   qs(reinterpret_cast<LPCTSTR>(lParam)), message == CB_FINDSTRINGEXACT);
        if (message == CB_SELECTSTRING && found >= 0) {
            const QSignalBlocker block(c);
            c->setCurrentIndex(found);
        }
        return found < 0 ? CB_ERR : found;
    }
    case CB_SETDROPPEDWIDTH:
        c->droppedWidth = std::max(static_cast<int>(wParam), c->width());
        c->view()->setMinimumWidth(c->droppedWidth);
        return c->droppedWidth;
    case CB_GETDROPPEDWIDTH:
        return c->droppedWidth > 0 ? c->droppedWidth : c->width();
    case CB_SHOWDROPDOWN:
        if (wParam) {
            c->showPopup();
        } else {
            c->hidePopup();
            c->sendCloseUp();
        }
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return c->dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
        if (auto* r = reinterpret_cast<RECT*>(lParam)) {
            const QPoint g = c->mapToGlobal(QPoint(0, 0));
            const int w = c->droppedWidth > 0 ? c->droppedWidth : c->width();
            const int list = c->listHeight() > 0 ? c->listHeight() : c->view()->sizeHint().height();
            *r = CRect(g.x(), g.y(), g.x() + w, g.y() + c->height() + list);
        }
        return TRUE;
    }
    case CB_SETITEMHEIGHT:
        if (index == -1) {
            c->setFixedHeight(static_cast<int>(lParam) + 6);
        } else if (index >= 0 && index < count) {
            c->setItemData(index, static_cast<int>(lParam), kHeightRole);
        } else {
            return CB_ERR;
        }
        return CB_OKAY;
    case CB_GETITEMHEIGHT: {
        if (index == -1)
            return c->height() - 6;
        if (index >= count && count > 0)
            return CB_ERR;
        const QVariant h = index >= 0 && index < count ? c->itemData(index, kHeightRole) : QVariant();
        return h.isValid() ? h.toInt() : c->fontMetrics().height() + 2;
    }
    case CB_LIMITTEXT:
        if (c->lineEdit())
            c->lineEdit()->setMaxLength(wParam ? static_cast<int>(wParam) : 32767);
        return TRUE;
    case CB_GETEDITSEL: {
        int s = 0, e = 0;
        if (QLineEdit* le = c->lineEdit()) {
            s = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
            e = s + static_cast<int>(le->selectedText().size());
        }
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(e);
        return MAKELONG(static_cast<WORD>(s), static_cast<WORD>(e));
    }
    case CB_SETEDITSEL: {
        QLineEdit* le = c->lineEdit();
        if (!le)
            return CB_ERR;
        const int s = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        int e = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        if (s < 0)
            le->deselect();
        else {
            if (e < 0)
                e = static_cast<int>(le->text().size());
            le->setSelection(s, e - s);
        }
        return TRUE;
    }
    case WM_CREATE:
        if (const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam))
            c->windowHeight = cs->cy;
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_KEYUP:
        // The dropped list takes the keys left to the default processing
        // now, also when a handler dispatched the key itself: the arrows
        // move its highlight, Enter chooses, Escape closes it.
        if (c->dropped && runNativeInput(this, message))
            return 0;
        if (c->dropped && message == WM_KEYDOWN && wParam == VK_ESCAPE)
            c->hidePopup();  // a key the program sent: no input behind it
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_SETFOCUS:
        CWnd::DefWindowProc(message, wParam, lParam);
        notifyCommand(this, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        CWnd::DefWindowProc(message, wParam, lParam);
        notifyCommand(this, CBN_KILLFOCUS);
        return 0;
    case WM_SETFONT: {
        LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        applyWindowFont(this, c);
        // A closed drop-down stays one line of its (new) font high.
        if ((GetStyle() & 0x3) != CBS_SIMPLE)
            c->setFixedHeight(c->sizeHint().height());
        return r;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return reflectOwnerDraw(this, message, wParam, lParam, pResult);
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

#define VELKARI_SEND(msg, w, l) const_cast<CComboBox*>(this)->SendMessage((msg), (w), (l))

int CComboBox::GetCount() const { return static_cast<int>(VELKARI_SEND(CB_GETCOUNT, 0, 0)); }
int CComboBox::GetCurSel() const { return static_cast<int>(VELKARI_SEND(CB_GETCURSEL, 0, 0)); }
int CComboBox::SetCurSel(int n) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(n)))); }
int CComboBox::AddString(LPCTSTR s) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s))); }
int CComboBox::InsertString(int n, LPCTSTR s)
{
    return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(static_cast<std::intptr_t>(n)), reinterpret_cast<LPARAM>(s)));
}
int CComboBox::DeleteString(UINT n) { return static_cast<int>(SendMessage(CB_DELETESTRING, n)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetLBText(int n, LPTSTR s) const
{
    return static_cast<int>(VELKARI_SEND(CB_GETLBTEXT, static_cast<WPARAM>(static_cast<std::intptr_t>(n)), reinterpret_cast<LPARAM>(s)));
}
void CComboBox::GetLBText(int n, CString& r) const
{
    const int len = GetLBTextLen(n);
    if (len < 0) {
        r.Empty();
        return;
    }
    std::string buffer(static_cast<size_t>(len) + 1, '\0');
    GetLBText(n, buffer.data());
    buffer.resize(static_cast<size_t>(len));
    r = CString(buffer);
}
int CComboBox::GetLBTextLen(int n) const
{
    return static_cast<int>(VELKARI_SEND(CB_GETLBTEXTLEN, static_cast<WPARAM>(static_cast<std::intptr_t>(n)), 0));
}
DWORD_PTR CComboBox::GetItemData(int n) const
{
    return static_cast<DWORD_PTR>(VELKARI_SEND(CB_GETITEMDATA, static_cast<WPARAM>(static_cast<std::intptr_t>(n)), 0));
}
int CComboBox::SetItemData(int n, DWORD_PTR d)
{
    return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(static_cast<std::intptr_t>(n)), static_cast<LPARAM>(d)));
}
int CComboBox::FindString(int n, LPCTSTR s) const
{
    return static_cast<int>(VELKARI_SEND(CB_FINDSTRING, static_cast<WPARAM>(static_cast<std::intptr_t>(n)), reinterpret_cast<LPARAM>(s)));
}
int CComboBox::FindStringExact(int n, LPCTSTR s) const
{
    return static_cast<int>(VELKARI_SEND(CB_FINDSTRINGEXACT, static_cast<WPARAM>(static_cast<std::intptr_t>(n)), reinterpret_cast<LPARAM>(s)));
}
int CComboBox::SelectString(int n, LPCTSTR s)
{
    return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(static_cast<std::intptr_t>(n)), reinterpret_cast<LPARAM>(s)));
}
int CComboBox::SetDroppedWidth(UINT w) { return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, w)); }
int CComboBox::GetDroppedWidth() const { return static_cast<int>(VELKARI_SEND(CB_GETDROPPEDWIDTH, 0, 0)); }
void CComboBox::ShowDropDown(BOOL b) { SendMessage(CB_SHOWDROPDOWN, b); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(VELKARI_SEND(CB_GETDROPPEDSTATE, 0, 0)); }
void CComboBox::GetDroppedControlRect(LPRECT r) const { VELKARI_SEND(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(r)); }
int CComboBox::SetItemHeight(int n, UINT h)
{
    return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(static_cast<std::intptr_t>(n)), h));
}
int CComboBox::GetItemHeight(int n) const
{
    return static_cast<int>(VELKARI_SEND(CB_GETITEMHEIGHT, static_cast<WPARAM>(static_cast<std::intptr_t>(n)), 0));
}
BOOL CComboBox::LimitText(int n) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(n))); }
DWORD CComboBox::GetEditSel() const { return static_cast<DWORD>(VELKARI_SEND(CB_GETEDITSEL, 0, 0)); }
BOOL CComboBox::SetEditSel(int s, int e)
{
    return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(s), static_cast<WORD>(e))));
}
