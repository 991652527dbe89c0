#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QValidator>

#include "platform/ui/controls/edit.h"

#include "platform/ui/control_colours.h"
#include "platform/ui/control_registry.h"
#include "platform/ui/controls/control_support.h"
#include "platform/ui/wnd_bridge.h"

#include <climits>
#include <cstring>

using namespace velkari;
using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

// Case and digit rules of the edit styles, applied as the user types.
class StyleValidator : public QValidator {
public:
    StyleValidator(QObject* parent, DWORD style) : QValidator(parent), m_style(style) {}
    State validate(QString& input, int&) const override
    {
        if (m_style & ES_UPPERCASE)
            input = input.toUpper();
        else if (m_style & ES_LOWERCASE)
            input = input.toLower();
        if (m_style & ES_NUMBER)
            for (QChar c : input)
                if (!c.isDigit())
                    return Invalid;
        return Acceptable;
    }

private:
    DWORD m_style;
};

struct EditState {
    bool readOnly = false;
    int limit = 0;         // 0: no limit
    bool created = false;  // the window text of the creation has been shown
};

class LineWidget : public QLineEdit {
public:
    explicit LineWidget(QWidget* parent) : QLineEdit(parent) {}
    EditState state;

    // Where the line edit lays out its text: the style's contents area
    // less the text margins and the line edit's own margins of 2 pixels
    // across and 1 pixel down, and the caret's pixel after the text (a
    // wider text scrolls).
    QRect textArea() const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        r = r.marginsRemoved(textMargins());
        return r.adjusted(2, 1, -3, -1);
    }
};

class TextWidget : public QPlainTextEdit {
public:
    explicit TextWidget(QWidget* parent) : QPlainTextEdit(parent) {}
    EditState state;
};

void applyStyle(QWidget* w, DWORD style)
{
    if (auto* e = dynamic_cast<QLineEdit*>(w)) {
        delete e->validator();
        if (style & (ES_UPPERCASE | ES_LOWERCASE | ES_NUMBER))
            e->setValidator(new StyleValidator(e, style));
        else
            e->setValidator(nullptr);
        e->setReadOnly(style & ES_READONLY);
        e->setEchoMode((style & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
        const Qt::Alignment h = (style & ES_CENTER) ? Qt::AlignHCenter : (style & ES_RIGHT) ? Qt::AlignRight
                                                                                             : Qt::AlignLeft;
        e->setAlignment(h | Qt::AlignVCenter);
    } else if (auto* t = dynamic_cast<QPlainTextEdit*>(w)) {
        t->setReadOnly(style & ES_READONLY);
        t->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
        t->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
}

// Edit text uses CR LF between lines, as Windows keeps it.
QString toWindowsLines(const QString& s)
{
    QString out = s;
    out.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return out;
}

QString fromWindowsLines(const QString& s)
{
    QString out = s;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

void sendChange(QWidget* w)
{
    CWnd* e = windowOf(w);
    notifyCommand(e, EN_UPDATE);
    notifyCommand(e, EN_CHANGE);
}

const ControlClassRegistrar s_register("EDIT", []() -> CWnd* { return new CEdit; });

}  // namespace

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CEdit::createWidget(QWidget* pParentWidget)
{
    const DWORD style = GetStyle();
    QWidget* w = nullptr;
    if (style & ES_MULTILINE) {
        auto* t = new TextWidget(pParentWidget);
        t->setTabChangesFocus(!(style & ES_WANTRETURN));
        QObject::connect(t, &QPlainTextEdit::textChanged, t, [t] {
            // The length limit holds for typing and pasting alike.
            if (t->state.limit > 0 && t->toPlainText().size() > t->state.limit) {
                QTextCursor c = t->textCursor();
                const QString text = t->toPlainText().left(t->state.limit);
                const QSignalBlocker block(t);
                t->setPlainText(text);
                c.setPosition(static_cast<int>(text.size()));
                t->setTextCursor(c);
            }
            sendChange(t);
        });
        w = t;
    } else {
        auto* e = new LineWidget(pParentWidget);
        e->setFrame(style & WS_BORDER || (GetExStyle() & WS_EX_CLIENTEDGE));
        QObject::connect(e, &QLineEdit::textChanged, e, [e] { sendChange(e); });
        w = e;
    }
    applyStyle(w, style);
    return w;
}

void CEdit::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    // Before each paint the parent is asked for the colours (WM_CTLCOLOREDIT,
    // reflected to the edit when the parent leaves it). Installed once the
    // window's own event handling is in place, so that it runs before it.
    velkari::ui::followCtlColor(widget(), WM_CTLCOLOREDIT);
}

void CEdit::onStyleChanged(DWORD, DWORD dwNewStyle)
{
    applyStyle(widget(), dwNewStyle);
}

void CEdit::applyWindowText(const CString& text)
{
    // The text a window is created with is no change the parent hears of.
    auto* line = dynamic_cast<LineWidget*>(widget());
    auto* multi = dynamic_cast<TextWidget*>(widget());
    EditState* s = line ? &line->state : multi ? &multi->state : nullptr;
    if (!s) {
        CWnd::applyWindowText(text);
        return;
    }
    const bool quiet = !s->created;
    s->created = true;
    const QSignalBlocker block(quiet ? widget() : nullptr);
    if (line)
        line->setText(qs(text));
    else
        multi->setPlainText(fromWindowsLines(qs(text)));
}

CString CEdit::readWindowText() const
{
    if (auto* e = dynamic_cast<QLineEdit*>(widget()))
        return cs(e->text());
    if (auto* t = dynamic_cast<QPlainTextEdit*>(widget()))
        return cs(toWindowsLines(t->toPlainText()));
    return CWnd::readWindowText();
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* w = widget();
    auto* line = dynamic_cast<LineWidget*>(w);
    auto* text = dynamic_cast<TextWidget*>(w);
    EditState* s = line ? &line->state : text ? &text->state : nullptr;
    auto length = [&]() -> int {
        return line ? static_cast<int>(line->text().size()) : text ? static_cast<int>(text->toPlainText().size()) : 0;
    };
    switch (message) {
    case EM_GETRECT: {
        auto* out = reinterpret_cast<RECT*>(lParam);
        if (!out)
            return 0;
        QRect r = line ? line->textArea() : text ? text->viewport()->geometry() : w ? w->rect() : QRect();
        *out = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return 0;
    }
    case EM_SETSEL: {
        int start = static_cast<int>(static_cast<std::intptr_t>(wParam));
        int end = static_cast<int>(lParam);
        const int n = length();
        if (start == -1) {
            // No selection; the caret stays.
            if (line)
                line->deselect();
            if (text) {
                QTextCursor c = text->textCursor();
                c.clearSelection();
                text->setTextCursor(c);
            }
            return 0;
        }
        if (end < 0 || end > n)
            end = n;
        start = std::clamp(start, 0, n);
        if (line)
            line->setSelection(start, end - start);
        if (text) {
            QTextCursor c = text->textCursor();
            c.setPosition(start);
            c.setPosition(end, QTextCursor::KeepAnchor);
            text->setTextCursor(c);
        }
        return 0;
    }
    case EM_GETSEL: {
        int start = 0, end = 0;
        if (line) {
            if (line->hasSelectedText()) {
                start = line->selectionStart();
                end = start + static_cast<int>(line->selectedText().size());
            } else {
                start = end = line->cursorPosition();
            }
        } else if (text) {
            const QTextCursor c = text->textCursor();
            start = c.selectionStart();
            end = c.selectionEnd();
        }
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
    }
    case EM_REPLACESEL: {
        const QString t = qs(reinterpret_cast<LPCTSTR>(lParam));
        if (line) {
            QString all = line->text();
            int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
            int end = line->hasSelectedText() ? start + static_cast<int>(line->selectedText().size()) : start;
            all.replace(start, end - start, t);
            if (s && s->limit > 0)
                all = all.left(s->limit);
            line->setText(all);
            line->setCursorPosition(std::min<int>(start + static_cast<int>(t.size()), static_cast<int>(all.size())));
        } else if (text) {
            text->textCursor().insertText(fromWindowsLines(t));
        }
        return 0;
    }
    case EM_LIMITTEXT:
        if (s)
            s->limit = static_cast<int>(wParam);
        if (line)
            line->setMaxLength(wParam ? static_cast<int>(wParam) : 32767);
        return 0;
    case EM_GETLIMITTEXT:
        if (s && s->limit > 0)
            return s->limit;
        return line ? line->maxLength() : INT_MAX;
    case EM_SETREADONLY: {
        ModifyStyle(wParam ? 0 : ES_READONLY, wParam ? ES_READONLY : 0);
        return TRUE;
    }
    case EM_GETMODIFY:
        return line ? line->isModified() : text ? text->document()->isModified() : 0;
    case EM_SETMODIFY:
        if (line)
            line->setModified(wParam != 0);
        if (text)
            text->document()->setModified(wParam != 0);
        return 0;
    case EM_GETLINECOUNT:
        return text ? text->document()->blockCount() : 1;
    case EM_LINEINDEX: {
        if (!text)
            return 0;
        int lineNo = static_cast<int>(static_cast<std::intptr_t>(wParam));
        if (lineNo < 0)
            lineNo = text->textCursor().blockNumber();
        QTextBlock b = text->document()->findBlockByNumber(lineNo);
        return b.isValid() ? b.position() : -1;
    }
    case EM_LINELENGTH: {
        if (!text)
            return length();
        const int at = static_cast<int>(static_cast<std::intptr_t>(wParam));
        QTextBlock b = at < 0 ? text->textCursor().block() : text->document()->findBlock(at);
        return b.isValid() ? b.length() - 1 : 0;
    }
    case EM_LINEFROMCHAR: {
        if (!text)
            return 0;
        const int at = static_cast<int>(static_cast<std::intptr_t>(wParam));
        return at < 0 ? text->textCursor().blockNumber() : text->document()->findBlock(at).blockNumber();
    }
    case EM_GETLINE: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer)
            return 0;
        WORD max = 0;
        std::memcpy(&max, buffer, sizeof(max));
        QString l = line ? line->text() : QString();
        if (text) {
            QTextBlock b = text->document()->findBlockByNumber(static_cast<int>(wParam));
            if (!b.isValid())
                return 0;
            l = b.text();
        }
        const QByteArray bytes = l.toUtf8();
        const int n = std::min<int>(static_cast<int>(bytes.size()), max);
        std::memcpy(buffer, bytes.constData(), static_cast<size_t>(n));
        return n;  // not terminated, as Windows does it
    }
    case EM_LINESCROLL:
        if (text) {
            text->verticalScrollBar()->setValue(text->verticalScrollBar()->value() + static_cast<int>(lParam));
            text->horizontalScrollBar()->setValue(text->horizontalScrollBar()->value() + static_cast<int>(wParam));
        }
        return TRUE;
    case EM_SCROLLCARET:
        if (text)
            text->ensureCursorVisible();
        return TRUE;
    case EM_CANUNDO:
        return line ? line->isUndoAvailable() : text ? text->document()->isUndoAvailable() : FALSE;
    case EM_UNDO:
    case WM_UNDO:
        if (line)
            line->undo();
        if (text)
            text->undo();
        return TRUE;
    case EM_EMPTYUNDOBUFFER:
        if (text)
            text->document()->clearUndoRedoStacks();
        return 0;
    case EM_SETPASSWORDCHAR:
        if (line)
            line->setEchoMode(wParam ? QLineEdit::Password : QLineEdit::Normal);
        return 0;
    case WM_CUT:
        if (line) line->cut();
        if (text) text->cut();
        return 0;
    case WM_COPY:
        if (line) line->copy();
        if (text) text->copy();
        return 0;
    case WM_PASTE:
        if (line) line->paste();
        if (text) text->paste();
        return 0;
    case WM_CLEAR:
        return DefWindowProc(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(""));
    case WM_CHAR:
        // A typed character goes into the text now (so that a handler that
        // asked for the default processing sees it there); one that the
        // program sent or posted is typed as well.
        CWnd::DefWindowProc(message, wParam, lParam);
        if (nativeInputOf(this, message))
            runNativeInput(this, message);
        else
            deliverTypedChar(w, static_cast<UINT>(wParam));
        return 0;
    case WM_SETFOCUS:
        CWnd::DefWindowProc(message, wParam, lParam);
        notifyCommand(this, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        CWnd::DefWindowProc(message, wParam, lParam);
        notifyCommand(this, EN_KILLFOCUS);
        return 0;
    case WM_SETFONT: {
        LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        applyWindowFont(this, w);
        return r;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    SendMessage(EM_SETSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(nStartChar)), nEndChar);
}
void CEdit::SetSel(DWORD dwSelection, BOOL b)
{
    SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)), b);
}
void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD s = 0, e = 0;
    const_cast<CEdit*>(this)->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    nStartChar = static_cast<int>(s);
    nEndChar = static_cast<int>(e);
}
void CEdit::GetRect(LPRECT lpRect) const
{
    const_cast<CEdit*>(this)->SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(lpRect));
}
DWORD CEdit::GetSel() const { return static_cast<DWORD>(const_cast<CEdit*>(this)->SendMessage(EM_GETSEL)); }
void CEdit::ReplaceSel(LPCTSTR t, BOOL b) { SendMessage(EM_REPLACESEL, b, reinterpret_cast<LPARAM>(t)); }
void CEdit::LimitText(int n) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(n)); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(const_cast<CEdit*>(this)->SendMessage(EM_GETLIMITTEXT)); }
BOOL CEdit::SetReadOnly(BOOL b) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, b)); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(const_cast<CEdit*>(this)->SendMessage(EM_GETMODIFY)); }
void CEdit::SetModify(BOOL b) { SendMessage(EM_SETMODIFY, b); }
int CEdit::GetLineCount() const { return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_GETLINECOUNT)); }
int CEdit::LineIndex(int n) const
{
    return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_LINEINDEX, static_cast<WPARAM>(static_cast<std::intptr_t>(n))));
}
int CEdit::LineLength(int n) const
{
    return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_LINELENGTH, static_cast<WPARAM>(static_cast<std::intptr_t>(n))));
}
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    if (!lpszBuffer || nMaxLength < 2)
        return 0;
    WORD max = static_cast<WORD>(nMaxLength);
    std::memcpy(lpszBuffer, &max, sizeof(max));
    return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_GETLINE, static_cast<WPARAM>(nIndex),
                                                                  reinterpret_cast<LPARAM>(lpszBuffer)));
}
void CEdit::LineScroll(int nLines, int nChars) { SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines); }
BOOL CEdit::CanUndo() const { return static_cast<BOOL>(const_cast<CEdit*>(this)->SendMessage(EM_CANUNDO)); }
BOOL CEdit::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
void CEdit::SetPasswordChar(TCHAR ch) { SendMessage(EM_SETPASSWORDCHAR, static_cast<unsigned char>(ch)); }
