#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include "platform/ui/control_colours.h"

#include "platform/ui/dc.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/wnd.h"

using namespace velkari;

namespace {

class CtlColorFollower : public QObject {
public:
    CtlColorFollower(QWidget* w, UINT message) : QObject(w), m_widget(w), m_message(message) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint && !m_busy) {
            m_busy = true;
            apply();
            m_busy = false;
        }
        return false;
    }

private:
    void apply()
    {
        CWnd* control = CWnd::FromWidget(m_widget);
        CWnd* parent = control ? control->GetParent() : nullptr;
        if (!parent)
            return;
        CDC dc;
        if (!dc.CreateCompatibleDC(nullptr))
            return;
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SetBkColor(RGB(255, 255, 255));
        dc.SetBkMode(OPAQUE);
        CFont* before = dc.GetCurrentFont();
        const LRESULT answer = parent->SendMessage(m_message, reinterpret_cast<WPARAM>(&dc),
                                                   reinterpret_cast<LPARAM>(control->GetSafeHwnd()));
        if (!answer)
            return;  // nobody chose colours
        QPalette pal = m_widget->palette();
        const QColor text = gdi::toQColor(dc.GetTextColor());
        pal.setColor(QPalette::Text, text);
        pal.setColor(QPalette::WindowText, text);
        LOGBRUSH lb;
        CBrush* brush = CBrush::FromHandle(reinterpret_cast<HBRUSH>(answer));
        const bool hollow = !brush || !brush->GetLogBrush(&lb) || lb.lbStyle == BS_NULL || dc.GetBkMode() == TRANSPARENT;
        const QColor base = hollow ? QColor(Qt::transparent) : gdi::toQColor(lb.lbColor);
        pal.setColor(QPalette::Base, base);
        pal.setColor(QPalette::Window, base);
        if (pal != m_widget->palette())
            m_widget->setPalette(pal);
        if (auto* line = qobject_cast<QLineEdit*>(m_widget); line && hollow == line->hasFrame())
            line->setFrame(!hollow);
        CFont* font = dc.GetCurrentFont();
        LOGFONT lf;
        if (font && font != before && font->GetLogFont(&lf)) {
            const QFont qf = gdi::qtFont(lf);
            if (qf != m_widget->font())
                m_widget->setFont(qf);
        }
    }

    QPointer<QWidget> m_widget;
    UINT m_message;
    bool m_busy = false;
};

}  // namespace

void velkari::ui::followCtlColor(QWidget* w, UINT nCtlColorMessage)
{
    if (!w)
        return;
    for (QObject* child : w->children())
        if (dynamic_cast<CtlColorFollower*>(child))
            return;
    w->installEventFilter(new CtlColorFollower(w, nCtlColorMessage));
}

BOOL AfxFollowCtlColor(CWnd* pControl, UINT nCtlColorMessage)
{
    QWidget* w = pControl ? pControl->widget() : nullptr;
    if (!w)
        return FALSE;
    velkari::ui::followCtlColor(w, nCtlColorMessage);
    return TRUE;
}
