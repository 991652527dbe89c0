#include "platform/ui/clipboard_qt.h"

#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

class QtClipboardBackend : public CClipboardBackend {
public:
    bool Open(HWND) override
    {
        if (m_open || !QGuiApplication::clipboard())
            return false;
        m_open = true;
        return true;
    }
    void Close() override { m_open = false; }
    bool Empty() override
    {
        QGuiApplication::clipboard()->clear();
        return true;
    }
    bool HasText() const override
    {
        const QMimeData* m = QGuiApplication::clipboard()->mimeData();
        return m && m->hasText();
    }
    CString GetText() const override
    {
        return CString(QGuiApplication::clipboard()->text().toUtf8().constData());
    }
    bool SetText(const CString& text) override
    {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text.GetString()));
        return true;
    }

private:
    bool m_open = false;
};

}  // namespace

void AfxInstallQtClipboard()
{
    static QtClipboardBackend backend;
    SetClipboardBackend(&backend);
}
