#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "platform/ui/controls/static.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/gdi_system.h"

using namespace velkari;
using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace {

class StaticWidget : public QLabel {
public:
    explicit StaticWidget(QWidget* parent) : QLabel(parent) {}
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
    QString text;

    void refresh()
    {
        CWnd* w = windowOf(this);
        const DWORD style = w ? w->GetStyle() : 0;
        const UINT type = style & SS_TYPEMASK;
        const QImage* img = type == SS_BITMAP ? gdi::bitmapImage(bitmap) : type == SS_ICON ? gdi::iconImage(icon) : nullptr;
        if (img) {
            setPixmap(QPixmap::fromImage(*img));
            setAlignment((style & SS_CENTERIMAGE) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        } else if (type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) {
            setPixmap(QPixmap());
            QString shown = text;
            setTextFormat(Qt::PlainText);
            if (!(style & SS_NOPREFIX))
                shown.replace(QLatin1String("&&"), QString(QChar(0x1))).remove(QLatin1Char('&')).replace(QChar(0x1), QLatin1Char('&'));
            QLabel::setText(shown);
            Qt::Alignment a = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
            a |= (style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
            setAlignment(a);
            setWordWrap(type <= SS_RIGHT);
        } else {
            setPixmap(QPixmap());
            QLabel::setText(QString());
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        CWnd* w = windowOf(this);
        const DWORD style = w ? w->GetStyle() : 0;
        const UINT type = style & SS_TYPEMASK;
        QPainter p(this);
        auto colour = [](int index) { return gdi::toQColor(GetSysColor(index)); };
        const QRect r = rect();
        switch (type) {
        case SS_OWNERDRAW:
            sendDrawItem(w, p, ODT_STATIC, 0, ODA_DRAWENTIRE, isEnabled() ? 0 : ODS_DISABLED, r, 0);
            return;
        case SS_BLACKRECT: p.fillRect(r, colour(COLOR_WINDOWFRAME)); return;
        case SS_GRAYRECT: p.fillRect(r, colour(COLOR_BACKGROUND)); return;
        case SS_WHITERECT: p.fillRect(r, colour(COLOR_WINDOW)); return;
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME: {
            const int index = type == SS_BLACKFRAME ? COLOR_WINDOWFRAME : type == SS_GRAYFRAME ? COLOR_BACKGROUND
                                                                                               : COLOR_WINDOW;
            p.setPen(colour(index));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            return;
        }
        case SS_ETCHEDHORZ:
            p.fillRect(QRect(0, 0, width(), 1), colour(COLOR_3DSHADOW));
            p.fillRect(QRect(0, 1, width(), 1), colour(COLOR_3DHILIGHT));
            return;
        case SS_ETCHEDVERT:
            p.fillRect(QRect(0, 0, 1, height()), colour(COLOR_3DSHADOW));
            p.fillRect(QRect(1, 0, 1, height()), colour(COLOR_3DHILIGHT));
            return;
        case SS_ETCHEDFRAME:
            p.setPen(colour(COLOR_3DHILIGHT));
            p.drawRect(r.adjusted(1, 1, -1, -1));
            p.setPen(colour(COLOR_3DSHADOW));
            p.drawRect(r.adjusted(0, 0, -2, -2));
            return;
        default: break;
        }
        // The parent may give the text its own colours (WM_CTLCOLORSTATIC).
        const ControlColours c = askColours(w, p, WM_CTLCOLORSTATIC, GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_3DFACE));
        if (c.given && pixmap().isNull()) {
            if (c.fill)
                p.fillRect(r, c.background);
            QPalette pal = palette();
            pal.setColor(QPalette::WindowText, c.text);
            QWidget::style()->drawItemText(&p, contentsRect(), static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0),
                                  pal, isEnabled(), QLabel::text(), QPalette::WindowText);
        } else {
            if (c.given && c.fill)
                p.fillRect(r, c.background);
            p.end();
            QLabel::paintEvent(e);
        }
        if (style & SS_SUNKEN) {
            QPainter q(this);
            q.setPen(colour(COLOR_3DSHADOW));
            q.drawLine(0, 0, width() - 1, 0);
            q.drawLine(0, 0, 0, height() - 1);
            q.setPen(colour(COLOR_3DHILIGHT));
            q.drawLine(0, height() - 1, width() - 1, height() - 1);
            q.drawLine(width() - 1, 0, width() - 1, height() - 1);
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        CWnd* w = windowOf(this);
        if (w && (w->GetStyle() & SS_NOTIFY) && e->button() == Qt::LeftButton)
            notifyCommand(w, STN_CLICKED);
        QLabel::mousePressEvent(e);
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        CWnd* w = windowOf(this);
        if (w && (w->GetStyle() & SS_NOTIFY) && e->button() == Qt::LeftButton)
            notifyCommand(w, STN_DBLCLK);
        QLabel::mouseDoubleClickEvent(e);
    }
};

const ControlClassRegistrar s_register("STATIC", []() -> CWnd* { return new CStatic; });

}  // namespace

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}

QWidget* CStatic::createWidget(QWidget* pParentWidget)
{
    auto* w = new StaticWidget(pParentWidget);
    w->setAutoFillBackground(false);
    return w;
}

void CStatic::applyWindowText(const CString& text)
{
    if (auto* s = dynamic_cast<StaticWidget*>(widget())) {
        s->text = qs(text);
        s->refresh();
    } else {
        CWnd::applyWindowText(text);
    }
}

CString CStatic::readWindowText() const
{
    if (auto* s = dynamic_cast<StaticWidget*>(widget()))
        return cs(s->text);
    return CWnd::readWindowText();
}

void CStatic::onStyleChanged(DWORD, DWORD)
{
    if (auto* s = dynamic_cast<StaticWidget*>(widget()))
        s->refresh();
}

LRESULT CStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* s = dynamic_cast<StaticWidget*>(widget());
    switch (message) {
    case STM_SETIMAGE:
    case STM_SETICON: {
        if (!s)
            return 0;
        const bool icon = message == STM_SETICON || wParam == IMAGE_ICON || wParam == IMAGE_CURSOR;
        LRESULT old = 0;
        if (icon) {
            old = reinterpret_cast<LRESULT>(s->icon);
            s->icon = reinterpret_cast<HICON>(message == STM_SETICON ? wParam : static_cast<WPARAM>(lParam));
        } else {
            old = reinterpret_cast<LRESULT>(s->bitmap);
            s->bitmap = reinterpret_cast<HBITMAP>(lParam);
        }
        s->refresh();
        return old;
    }
    case STM_GETIMAGE:
        if (!s)
            return 0;
        return (wParam == IMAGE_ICON || wParam == IMAGE_CURSOR) ? reinterpret_cast<LRESULT>(s->icon)
                                                                : reinterpret_cast<LRESULT>(s->bitmap);
    case STM_GETICON:
        return s ? reinterpret_cast<LRESULT>(s->icon) : 0;
    case WM_SETFONT: {
        LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        applyWindowFont(this, s);
        return r;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return reflectOwnerDraw(this, message, wParam, lParam, pResult);
}

void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}

HBITMAP CStatic::SetBitmap(HBITMAP h)
{
    if ((GetStyle() & SS_TYPEMASK) != SS_BITMAP)
        ModifyStyle(SS_TYPEMASK, SS_BITMAP);
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(h)));
}

HBITMAP CStatic::GetBitmap() const
{
    return reinterpret_cast<HBITMAP>(const_cast<CStatic*>(this)->SendMessage(STM_GETIMAGE, IMAGE_BITMAP));
}

HICON CStatic::SetIcon(HICON h)
{
    if ((GetStyle() & SS_TYPEMASK) != SS_ICON)
        ModifyStyle(SS_TYPEMASK, SS_ICON);
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(h)));
}

HICON CStatic::GetIcon() const
{
    return reinterpret_cast<HICON>(const_cast<CStatic*>(this)->SendMessage(STM_GETICON));
}
