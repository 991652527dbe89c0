#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

#include "platform/ui/controls/tool_bar.h"

#include "platform/ui/bitmap.h"
#include "platform/ui/control_registry.h"
#include "platform/ui/controls/bar_support.h"
#include "platform/ui/controls/control_support.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/resources.h"

#include <algorithm>
#include <map>

using namespace velkari;
using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CToolBar, CWnd)

namespace {

constexpr int kDefaultSeparator = 8;

struct Button {
    UINT id = 0;
    UINT style = TBBS_BUTTON;
    int image = -1;   // or the width of a separator
    QToolButton* tool = nullptr;
    QString text;
};

class ToolWidget : public QWidget {
public:
    explicit ToolWidget(QWidget* parent) : QWidget(parent) {}
    std::vector<Button> buttons;
    QImage strip;
    QSize imageSize{16, 15};
    QSize buttonSize{23, 22};

    QSize sizeHint() const override
    {
        int w = 4;
        for (const Button& b : buttons)
            w += width(b);
        return QSize(w, buttonSize.height() + 4);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    int width(const Button& b) const
    {
        if (b.style & TBBS_HIDDEN)
            return 0;
        if (b.style & TBBS_SEPARATOR)
            return b.image > 0 ? b.image : kDefaultSeparator;
        return b.text.isEmpty() ? buttonSize.width() : std::max(buttonSize.width(), fontMetrics().horizontalAdvance(b.text) + 12);
    }

    QRect rectOf(size_t index) const
    {
        int x = 2;
        for (size_t i = 0; i < index; ++i)
            x += width(buttons[i]);
        return QRect(x, 2, width(buttons[index]), buttonSize.height());
    }

    void refresh()
    {
        for (size_t i = 0; i < buttons.size(); ++i) {
            Button& b = buttons[i];
            const bool separator = (b.style & TBBS_SEPARATOR) != 0;
            if (separator) {
                delete b.tool;
                b.tool = nullptr;
                continue;
            }
            if (!b.tool) {
                b.tool = new QToolButton(this);
                b.tool->setAutoRaise(true);
                b.tool->setFocusPolicy(Qt::NoFocus);
                QToolButton* t = b.tool;
                QObject::connect(t, &QToolButton::clicked, this, [this, t] {
                    for (size_t k = 0; k < buttons.size(); ++k)
                        if (buttons[k].tool == t)
                            if (auto* bar = dynamic_cast<CToolBar*>(windowOf(this)))
                                bar->clickButton(static_cast<int>(k));
                });
            }
            QToolButton* t = b.tool;
            t->setGeometry(rectOf(i));
            t->setVisible(!(b.style & TBBS_HIDDEN));
            t->setEnabled(!(b.style & TBBS_DISABLED));
            t->setCheckable((b.style & TBBS_CHECKBOX) != 0);
            t->setChecked((b.style & TBBS_CHECKED) != 0);
            t->setDown((b.style & TBBS_PRESSED) != 0);
            // The command's string: the prompt, then the tool tip after a line break.
            CString prompt;
            if (t->toolTip().isEmpty() && AfxLoadString(b.id, prompt)) {
                const int nl = prompt.Find('\n');
                t->setToolTip(qs(nl >= 0 ? prompt.Mid(nl + 1) : prompt));
            }
            if (!b.text.isEmpty()) {
                t->setText(b.text);
                t->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            }
            if (!strip.isNull() && b.image >= 0 && (b.image + 1) * imageSize.width() <= strip.width()) {
                t->setIcon(QIcon(QPixmap::fromImage(strip.copy(b.image * imageSize.width(), 0, imageSize.width(),
                                                                imageSize.height()))));
                t->setIconSize(imageSize);
            }
        }
        updateGeometry();
    }
};

ToolWidget* barOf(const CWnd* w) { return dynamic_cast<ToolWidget*>(w->widget()); }

// Tool bar pictures: the light grey of Windows' classic pictures shows the background.
QImage keyed(const QImage& img)
{
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0, w = out.width(); x < w; ++x)
            if ((line[x] & 0xFFFFFFu) == 0xC0C0C0u)
                line[x] = 0;
    }
    return out;
}

struct ToolBarResource {
    std::vector<UINT> buttons;
    CSize image;
};
std::map<UINT, ToolBarResource>& toolBarResources()
{
    static std::map<UINT, ToolBarResource> map;
    return map;
}

class ButtonCmdUI : public CCmdUI {
public:
    ButtonCmdUI(CToolBar* bar, int index) : m_bar(bar), m_index(index) {}
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        const UINT s = m_bar->GetButtonStyle(m_index);
        m_bar->SetButtonStyle(m_index, bOn ? (s & ~TBBS_DISABLED) : (s | TBBS_DISABLED));
    }
    void SetCheck(int nCheck) override
    {
        UINT s = m_bar->GetButtonStyle(m_index) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1)
            s |= TBBS_CHECKED;
        else if (nCheck == 2)
            s |= TBBS_INDETERMINATE;
        m_bar->SetButtonStyle(m_index, s | TBBS_CHECKBOX);
    }
    void SetText(LPCTSTR) override {}

private:
    CToolBar* m_bar;
    int m_index;
};

const ControlClassRegistrar s_register("ToolbarWindow32", []() -> CWnd* { return new CToolBar; });

}  // namespace

CToolBar::CToolBar() : m_ctrl(this) {}
CToolBar::~CToolBar() = default;

void CToolBar::RegisterToolBarResource(UINT nIDResource, const std::vector<UINT>& buttons, CSize sizeImage)
{
    toolBarResources()[nIDResource] = ToolBarResource{buttons, sizeImage};
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID)
{
    if (!CWnd::CreateEx(0, "ToolbarWindow32", nullptr, dwStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    bar_support::attachBar(this, pParentWnd, nID, false, [](QWidget* bar) { return bar->sizeHint().height(); });
    return TRUE;
}

QWidget* CToolBar::createWidget(QWidget* pParentWidget) { return new ToolWidget(pParentWidget); }

BOOL CToolBar::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }

BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName)
{
    ToolWidget* t = barOf(this);
    CBitmap bmp;
    if (!t || !bmp.LoadBitmap(lpszResourceName))
        return FALSE;
    t->strip = keyed(*gdi::bitmapImage(bmp));
    t->refresh();
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    auto it = toolBarResources().find(nIDResource);
    if (it == toolBarResources().end())
        return FALSE;
    ToolWidget* t = barOf(this);
    if (!t)
        return FALSE;
    t->imageSize = QSize(it->second.image.cx, it->second.image.cy);
    t->buttonSize = QSize(it->second.image.cx + 7, it->second.image.cy + 7);
    const std::vector<UINT> ids = it->second.buttons;
    if (!SetButtons(ids.data(), static_cast<int>(ids.size())))
        return FALSE;
    LoadBitmap(nIDResource);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    return IS_INTRESOURCE(lpszResourceName)
               ? LoadToolBar(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(lpszResourceName)))
               : FALSE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    ToolWidget* t = barOf(this);
    if (!t || nIDCount < 0)
        return FALSE;
    for (Button& b : t->buttons)
        delete b.tool;
    t->buttons.clear();
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        Button b;
        b.id = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        if (b.id == ID_SEPARATOR) {
            b.style = TBBS_SEPARATOR;
            b.image = kDefaultSeparator;
        } else {
            b.image = image++;
        }
        t->buttons.push_back(b);
    }
    t->refresh();
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    if (ToolWidget* t = barOf(this)) {
        t->buttonSize = QSize(sizeButton.cx, sizeButton.cy);
        t->imageSize = QSize(sizeImage.cx, sizeImage.cy);
        t->refresh();
    }
}

int CToolBar::GetCount() const { return barOf(this) ? static_cast<int>(barOf(this)->buttons.size()) : 0; }

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    ToolWidget* t = barOf(this);
    return t ? bar_support::indexOfID(t->buttons, nIDFind) : -1;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    ToolWidget* t = barOf(this);
    return (t && nIndex >= 0 && nIndex < GetCount()) ? t->buttons[static_cast<size_t>(nIndex)].id : 0;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    ToolWidget* t = barOf(this);
    if (!lpRect)
        return;
    if (!t || nIndex < 0 || nIndex >= GetCount()) {
        *lpRect = CRect();
        return;
    }
    const QRect r = t->rectOf(static_cast<size_t>(nIndex));
    *lpRect = CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    ToolWidget* t = barOf(this);
    return (t && nIndex >= 0 && nIndex < GetCount()) ? t->buttons[static_cast<size_t>(nIndex)].style : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    ToolWidget* t = barOf(this);
    if (!t || nIndex < 0 || nIndex >= GetCount())
        return;
    Button& b = t->buttons[static_cast<size_t>(nIndex)];
    if (b.style == nStyle)
        return;
    b.style = nStyle;
    t->refresh();
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    ToolWidget* t = barOf(this);
    if (!t || nIndex < 0 || nIndex >= GetCount()) {
        nID = nStyle = 0;
        iImage = 0;
        return;
    }
    const Button& b = t->buttons[static_cast<size_t>(nIndex)];
    nID = b.id;
    nStyle = b.style;
    iImage = b.image;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    ToolWidget* t = barOf(this);
    if (!t || nIndex < 0 || nIndex >= GetCount())
        return;
    Button& b = t->buttons[static_cast<size_t>(nIndex)];
    b.id = nID;
    b.style = nStyle;
    b.image = iImage;
    t->refresh();
}

BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    ToolWidget* t = barOf(this);
    if (!t || nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    t->buttons[static_cast<size_t>(nIndex)].text = qs(lpszText);
    t->refresh();
    return TRUE;
}

CString CToolBar::GetButtonText(int nIndex) const
{
    ToolWidget* t = barOf(this);
    return (t && nIndex >= 0 && nIndex < GetCount()) ? cs(t->buttons[static_cast<size_t>(nIndex)].text) : CString();
}

void CToolBar::clickButton(int nIndex)
{
    ToolWidget* t = barOf(this);
    if (!t || nIndex < 0 || nIndex >= GetCount())
        return;
    Button& b = t->buttons[static_cast<size_t>(nIndex)];
    if (b.style & (TBBS_SEPARATOR | TBBS_DISABLED))
        return;
    // A check button keeps its state until its update handler says otherwise.
    if (b.style & TBBS_CHECKBOX) {
        b.style ^= TBBS_CHECKED;
        t->refresh();
    }
    const UINT id = b.id;
    CWnd* target = GetOwner();
    if (!target)
        target = GetParent();
    if (target)
        target->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    for (int i = 0; i < GetCount(); ++i) {
        const UINT style = GetButtonStyle(i);
        if (style & TBBS_SEPARATOR)
            continue;
        ButtonCmdUI ui(this, i);
        bar_support::prepareCmdUI(ui, this, GetItemID(i), i, GetCount());
        ui.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

LRESULT CToolBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI) {
        if (CWnd* target = bar_support::updateTarget(this))
            OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// ---- CToolBarCtrl ----

namespace {
template <class F>
BOOL withButton(CToolBar* bar, int nID, F f)
{
    const int i = bar->CommandToIndex(static_cast<UINT>(nID));
    if (i < 0)
        return FALSE;
    bar->SetButtonStyle(i, f(bar->GetButtonStyle(i)));
    return TRUE;
}
}  // namespace

BOOL CToolBarCtrl::CheckButton(int nID, BOOL b)
{
    return withButton(m_pBar, nID, [b](UINT s) { return b ? (s | TBBS_CHECKED) : (s & ~TBBS_CHECKED); });
}
BOOL CToolBarCtrl::EnableButton(int nID, BOOL b)
{
    return withButton(m_pBar, nID, [b](UINT s) { return b ? (s & ~TBBS_DISABLED) : (s | TBBS_DISABLED); });
}
BOOL CToolBarCtrl::HideButton(int nID, BOOL b)
{
    return withButton(m_pBar, nID, [b](UINT s) { return b ? (s | TBBS_HIDDEN) : (s & ~TBBS_HIDDEN); });
}
BOOL CToolBarCtrl::PressButton(int nID, BOOL b)
{
    return withButton(m_pBar, nID, [b](UINT s) { return b ? (s | TBBS_PRESSED) : (s & ~TBBS_PRESSED); });
}
BOOL CToolBarCtrl::IsButtonChecked(int nID) const
{
    const int i = m_pBar->CommandToIndex(static_cast<UINT>(nID));
    return i >= 0 && (m_pBar->GetButtonStyle(i) & TBBS_CHECKED) ? TRUE : FALSE;
}
BOOL CToolBarCtrl::IsButtonEnabled(int nID) const
{
    const int i = m_pBar->CommandToIndex(static_cast<UINT>(nID));
    return i >= 0 && !(m_pBar->GetButtonStyle(i) & TBBS_DISABLED) ? TRUE : FALSE;
}
BOOL CToolBarCtrl::IsButtonHidden(int nID) const
{
    const int i = m_pBar->CommandToIndex(static_cast<UINT>(nID));
    return i >= 0 && (m_pBar->GetButtonStyle(i) & TBBS_HIDDEN) ? TRUE : FALSE;
}
int CToolBarCtrl::GetButtonCount() const { return m_pBar->GetCount(); }
