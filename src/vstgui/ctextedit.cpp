#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

#include "vstgui/ctextedit.h"

#include "vstgui/cframe.h"
#include "vstgui/qt_bridge.h"

#include <cstring>

namespace VSTGUI {

// The edit field: Escape cancels, Return and leaving it take the text.
class TextEditField : public QLineEdit {
public:
    TextEditField(QWidget* parent, CTextEdit* owner) : QLineEdit(parent), m_owner(owner) {}
    void detach() { m_owner = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_owner && event->key() == Qt::Key_Escape) {
            m_owner->closeEditor(false);
            return;
        }
        if (m_owner && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            m_owner->closeEditor(true);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (m_owner && event->reason() != Qt::PopupFocusReason)
            m_owner->closeEditor(true);
    }

private:
    CTextEdit* m_owner;
};

CTextEdit::CTextEdit(const CRect& size, CControlListener* listener, int32 tag, UTF8StringPtr text, CBitmap* background,
                     int32 style)
    : CTextLabel(size, text, background, style)
{
    setListener(listener);
    setTag(tag);
    setWantsFocus(true);
}

CTextEdit::CTextEdit(const CTextEdit& other) : CTextLabel(other), m_immediate(other.m_immediate) {}

CTextEdit::~CTextEdit() { closeEditor(false); }

void CTextEdit::takeFocus() { openEditor(); }

void CTextEdit::looseFocus() { closeEditor(true); }

CMouseEventResult CTextEdit::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (listenerTookPress(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    if (CFrame* frame = getFrame()) {
        if (frame->getFocusView() != this)
            frame->setFocusView(this);
        else
            openEditor();
    }
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

int32 CTextEdit::onKeyDown(VstKeyCode& keyCode)
{
    if (!m_editor && (keyCode.virt == VKEY_RETURN || keyCode.virt == VKEY_ENTER)) {
        openEditor();
        return 1;
    }
    return -1;
}

bool CTextEdit::removed(CView* parent)
{
    closeEditor(false);
    return CTextLabel::removed(parent);
}

void CTextEdit::openEditor()
{
    CFrame* frame = getFrame();
    if (m_editor || !frame || !frame->getPlatformWidget())
        return;
    CRect r(m_size);
    CPoint topLeft = r.getTopLeft();
    localToFrame(topLeft);
    r.moveTo(topLeft);
    auto* field = new TextEditField(frame->getPlatformWidget(), this);
    field->setGeometry(qtRect(r));
    field->setFrame(false);
    field->setFont(qtFont(m_font));
    field->setAlignment(m_horiAlign == kLeftText    ? Qt::AlignLeft
                        : m_horiAlign == kRightText ? Qt::AlignRight
                                                    : Qt::AlignHCenter);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, qtColor(m_backColor));
    palette.setColor(QPalette::Text, qtColor(m_fontColor));
    field->setPalette(palette);
    field->setText(QString::fromUtf8(m_text.c_str()));
    field->selectAll();
    QObject::connect(field, &QLineEdit::textEdited, [this](const QString&) { fieldTextEdited(); });
    m_editor = field;
    field->show();
    field->setFocus(Qt::OtherFocusReason);
    beginEdit();
}

void CTextEdit::fieldTextEdited()
{
    if (!m_immediate || !m_editor)
        return;
    setText(m_editor->text().toUtf8().constData());
    valueChanged();
}

void CTextEdit::closeEditor(bool keep)
{
    if (!m_editor)
        return;
    auto* field = static_cast<TextEditField*>(m_editor);
    m_editor = nullptr;
    field->detach();
    const std::string typed = field->text().toUtf8().constData();
    field->hide();
    field->deleteLater();
    if (keep && typed != m_text) {
        setText(typed.c_str());
        valueChanged();
    }
    endEdit();
    invalid();
    if (CFrame* frame = getFrame(); frame && frame->getFocusView() == this)
        frame->setFocusView(nullptr);
}

bool CTextEdit::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CTextEdit") == 0 || CTextLabel::isTypeOf(type);
}

}  // namespace VSTGUI
