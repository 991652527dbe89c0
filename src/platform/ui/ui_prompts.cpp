#include "platform/ui/ui_prompts.h"

#include "platform/ui/frame_extents.h"
#include "platform/ui/prompt_placement.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_frame.h"
#include "platform/ui/wnd.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace {

std::mutex g_lock;
FileDialogHandler g_fileHandler;
ColorDialogHandler g_colorHandler;

// The window a prompt belongs to: the one named, else the modal dialog that
// is up, else the program's window that is active (a prompt of a dialog's
// own check, answered, must give the focus back to that dialog, modal or
// not, not to the main window behind it), else the main window.
QWidget* ownerWidget(HWND hWnd)
{
    if (CWnd* w = CWnd::FromHandle(hWnd))
        return w->widget();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    CWnd* w = AfxGetMainWnd();
    return w ? w->widget() : nullptr;
}

QString qs(const CString& s) { return QString::fromUtf8(s.GetString()); }
CString cs(const QString& s) { return CString(s.toUtf8().constData()); }

// "Wave Files (*.wav)|*.wav||" -> "Wave Files (*.wav)" with the patterns Qt reads.
QString qtFilter(const CString& filter)
{
    QStringList parts;
    for (const auto& [desc, patterns] : AfxParseFileFilter(filter)) {
        QString p = qs(patterns);
        p.replace(';', ' ');
        parts << QString("%1 (%2)").arg(qs(desc).section(" (", 0, 0), p);
    }
    return parts.join(";;");
}

// While a prompt is up, the program's always-on-top windows (the splash
// screen, while the program starts) step aside: they are hidden, and shown
// again when the prompt is answered, so that no prompt opens behind one and
// leaves the program looking frozen.
class TopMostWindowsStepAside {
public:
    TopMostWindowsStepAside()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !(w->windowFlags() & Qt::WindowStaysOnTopHint))
                continue;
            m_hidden.emplace_back(w);
            if (CWnd* pWnd = CWnd::FromWidget(w))
                pWnd->ShowWindow(SW_HIDE);
            else
                w->hide();
        }
    }
    ~TopMostWindowsStepAside()
    {
        for (const QPointer<QWidget>& w : m_hidden) {
            if (!w)
                continue;  // gone while the prompt was up
            if (CWnd* pWnd = CWnd::FromWidget(w))
                pWnd->ShowWindow(SW_SHOWNA);
            else
                w->show();
        }
    }
    TopMostWindowsStepAside(const TopMostWindowsStepAside&) = delete;
    TopMostWindowsStepAside& operator=(const TopMostWindowsStepAside&) = delete;

private:
    std::vector<QPointer<QWidget>> m_hidden;
};

// A message box as wide as its title needs on a desktop's frame: Qt sizes
// the box for its text, so a short text gave a box whose title bar, after
// the frame's icon and buttons, had room for one letter of the title.
//
// Its size is its own: the one its layout and its title give it. What the
// display says of the box's size lags the box's requests (a busy window
// manager handles them late and reports sizes the box had for a moment
// after it has taken its own), so a size the display reports never becomes
// the box's: the box tells the display its own size again.
class TitledMessageBox : public QMessageBox {
public:
    explicit TitledMessageBox(QWidget* pParent)
        : QMessageBox(pParent), m_frameWatch(
              this, [this] { placeAgainIfStale(); }, [this] { keepWherePlaced(); })
    {
    }

    // Sized before its native window is made, so that the window is made
    // at the box's size. Made at the toolkit's size for a window not laid
    // out yet (100 x 30), the box told the display that size again with its
    // first moves, after it had its own; a busy manager reported it back
    // late, and the box, taking it for its own, showed as an empty strip.
    void setVisible(bool visible) override
    {
        if (visible && !testAttribute(Qt::WA_WState_Created))
            sizeBeforeMade();
        QMessageBox::setVisible(visible);
    }

protected:
    bool event(QEvent* e) override
    {
        const bool done = QMessageBox::event(e);
        if (e->type() == QEvent::LayoutRequest)
            widenForTitle();
        else if (e->type() == QEvent::Resize && isVisible())
            placeAgainLater();
        return done;
    }
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        widenForTitle();
        // The manager's report of the box's own frame, asked for before the
        // box is mapped, re-places it when it differs from the owner's.
        velkari::ui::requestFrameExtents(this);
        placeOverOwner();
    }

private:
    // The size the box gives itself: the fixed size its layout sets once it
    // is shown (widened for the title); before that, the size it has.
    QSize ownSize() const
    {
        const QSize fixed = minimumSize();
        return fixed == maximumSize() && !fixed.isEmpty() ? fixed : size();
    }
    // The height the layout needs at a width; at least the height given.
    int heightAt(int width, int atLeast) const
    {
        const QLayout* l = layout();
        const int height = l && l->hasHeightForWidth() ? l->totalHeightForWidth(width) : atLeast;
        return std::max(height, atLeast);
    }
    // The size it will be shown at, as far as it is known while the box is
    // not shown yet: its layout's, widened for the title. Showing settles
    // it (the box fixes its size to its layout's), and whatever the display
    // hears after that is that size.
    void sizeBeforeMade()
    {
        adjustSize();
        const int width = AfxTitleBarWidth(cs(windowTitle()));
        if (this->width() < width)
            resize(width, heightAt(width, height()));
    }
    // Widened from its own size, never from a size the display reported.
    void widenForTitle()
    {
        const QSize own = ownSize();
        const int width = AfxTitleBarWidth(cs(windowTitle()));
        if (own.width() >= width)
            return;
        setFixedSize(width, heightAt(width, own.height()));
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
    // The frame the box gets: the one the window manager reports for the box,
    // else the one it reports for the owner (a desktop frames its windows
    // alike), else none (no manager, or none has framed anything yet).
    QMargins expectedFrame(const QWidget* owner) const
    {
        if (std::optional<QMargins> own = velkari::ui::reportedFrameExtents(this))
            return *own;
        if (std::optional<QMargins> owners = owner ? velkari::ui::reportedFrameExtents(owner) : std::nullopt)
            return *owners;
        return QMargins();
    }
    QWidget* shownOwner() const
    {
        QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        return owner && owner->isVisible() ? owner : nullptr;
    }
    // Centred on the window it belongs to (on the work area when that is not
    // shown), its whole frame inside the work area: never a title bar above
    // the screen. Placed by its client area, once its size is final and
    // before it is mapped, with the frame it is expected to get.
    void placeOverOwner()
    {
        QWidget* owner = shownOwner();
        QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect work = screen->availableGeometry();
        const QMargins frame = expectedFrame(owner);
        // The owner's outer rectangle from its client area and the frame the
        // manager reports for it: the toolkit's own frame geometry is not
        // sound while a manager is still framing a window.
        const QRect around =
            owner ? owner->geometry().marginsAdded(velkari::ui::reportedFrameExtents(owner).value_or(frame)) : work;
        m_placedFrame = frame;
        m_placedSize = ownSize();
        m_placed = true;
        m_placedAt = velkari::ui::promptClientRect(around, frame, m_placedSize, work);
        m_settled = false;
        m_corrections = 0;
        m_toldFrom.reset();
        placeNativeWindow();
    }
    // The place goes to the native window at once, so that the position the
    // window manager is told before the map is this one: the toolkit
    // otherwise may leave a box placed while it is being shown at the
    // position it had before (it sends nothing where it believes the window
    // is already placed), where the manager then takes it.
    void placeNativeWindow()
    {
        setGeometry(m_placedAt);
        if (QWindow* native = windowHandle())
            native->setGeometry(m_placedAt);
        velkari::ui::moveNativeWindow(this, m_placedAt.topLeft());
    }
    // Once the box is mapped, it is where it was placed: a window manager
    // may take the box at a position the toolkit had before (the box then
    // opened in the screen's corner, its title bar above the screen), and
    // is told the place again. Checked until the box is seen in place (or
    // the manager turned the place down twice): a move of the user's after
    // that stands. Told once from each place it is found at: while a busy
    // manager has not yet handled the request, the box is found where it
    // was, which is no refusal.
    //
    // A box found with its title bar above the work area, where no user can
    // take it, is put back at any time (a few times at most): the toolkit
    // asks for a place it was told of late (a busy manager reports places
    // the box had before it was placed) again with the box's next size, and
    // that place may be the screen's corner the box's window was made at.
    void keepWherePlaced()
    {
        if (!m_placed)
            return;
        const std::optional<QPoint> at = velkari::ui::shownClientPosition(this);
        if (!at)
            return;  // not mapped yet: the map's events come back here
        if (*at == m_placedAt.topLeft()) {
            m_settled = true;
            m_toldFrom.reset();
            return;
        }
        if (m_toldFrom == *at)
            return;
        const bool outOfReach = titleBarAboveWorkArea(*at);
        if (outOfReach ? m_rescues == kMostRescues : m_settled || m_corrections == kMostCorrections) {
            m_settled = true;
            return;
        }
        ++(outOfReach ? m_rescues : m_corrections);
        m_toldFrom = *at;
        placeNativeWindow();
    }
    // Whether the top of the box's frame, its client area at the point,
    // lies above the work area of its screen.
    bool titleBarAboveWorkArea(const QPoint& clientTopLeft) const
    {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        return s && clientTopLeft.y() - expectedFrame(shownOwner()).top() < s->availableGeometry().top();
    }
    // Placed with a frame or a size it no longer has (the manager's report
    // came after the box was placed, or the box's own size changed): placed
    // again, once the event that told is done. Resized by the display to a
    // size that is not its own (an old one, reported late): given its own
    // again where it lies, a few times at most (a manager that insists on
    // a size has its way). A box the user moved keeps its place: moving
    // changes none of these.
    void placeAgainIfStale()
    {
        if (!m_placed || !isVisible())
            return;
        if (expectedFrame(shownOwner()) != m_placedFrame || ownSize() != m_placedSize) {
            placeOverOwner();
            return;
        }
        if (size() != m_placedSize && m_sizeRestores < kMostSizeRestores) {
            ++m_sizeRestores;
            resize(m_placedSize);
        }
    }
    void placeAgainLater()
    {
        if (m_placed && (size() != m_placedSize || ownSize() != m_placedSize))
            QMetaObject::invokeMethod(this, [this] { placeAgainIfStale(); }, Qt::QueuedConnection);
    }

    static constexpr int kMostSizeRestores = 3;
    static constexpr int kMostCorrections = 2;
    static constexpr int kMostRescues = 3;

    velkari::ui::FrameExtentsWatch m_frameWatch;
    QMargins m_placedFrame;
    QSize m_placedSize;
    QRect m_placedAt;
    bool m_placed = false;
    bool m_settled = false;
    int m_corrections = 0;
    int m_rescues = 0;
    std::optional<QPoint> m_toldFrom;  // where the box was when last told its place
    int m_sizeRestores = 0;
};

int qtMessageBox(const MessageBoxRequest& r)
{
    TopMostWindowsStepAside stepAside;
    TitledMessageBox box(ownerWidget(nullptr));
    box.setText(qs(r.text));
    box.setWindowTitle(r.caption.IsEmpty() ? qs(CString(AfxGetAppName())) : qs(r.caption));
    switch (r.icon()) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B {
        const char* text;
        QMessageBox::ButtonRole role;
        int id;
    };
    std::vector<B> buttons;
    switch (r.buttons()) {
    case MB_OKCANCEL: buttons = {{"OK", QMessageBox::AcceptRole, IDOK}, {"Cancel", QMessageBox::RejectRole, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{"&Abort", QMessageBox::RejectRole, IDABORT}, {"&Retry", QMessageBox::AcceptRole, IDRETRY},
                   {"&Ignore", QMessageBox::AcceptRole, IDIGNORE}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{"&Yes", QMessageBox::YesRole, IDYES}, {"&No", QMessageBox::NoRole, IDNO},
                   {"Cancel", QMessageBox::RejectRole, IDCANCEL}};
        break;
    case MB_YESNO: buttons = {{"&Yes", QMessageBox::YesRole, IDYES}, {"&No", QMessageBox::NoRole, IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{"&Retry", QMessageBox::AcceptRole, IDRETRY}, {"Cancel", QMessageBox::RejectRole, IDCANCEL}}; break;
    default: buttons = {{"OK", QMessageBox::AcceptRole, IDOK}}; break;
    }
    std::vector<QAbstractButton*> made;
    for (const B& b : buttons)
        made.push_back(box.addButton(b.text, b.role));
    size_t def = (r.type & MB_DEFMASK) >> 8;
    if (def < made.size())
        box.setDefaultButton(static_cast<QPushButton*>(made[def]));
    box.exec();
    // The focus goes back to the window the box belongs to, whatever the
    // window manager picks when the box goes.
    if (QWidget* owner = box.parentWidget(); owner && owner->isVisible())
        owner->activateWindow();
    for (size_t i = 0; i < made.size(); ++i) {
        if (box.clickedButton() == made[i])
            return buttons[i].id;
    }
    // Closed without a button: Cancel where there is one, else the default answer.
    for (const B& b : buttons) {
        if (b.id == IDCANCEL)
            return IDCANCEL;
    }
    return r.buttons() == MB_YESNO ? IDNO : IDOK;
}

bool qtFileDialog(const FileDialogRequest& r, std::vector<CString>& chosen)
{
    TopMostWindowsStepAside stepAside;
    QFileDialog dlg(ownerWidget(nullptr));
    dlg.setWindowTitle(qs(r.title.IsEmpty() ? CString(r.open ? "Open" : "Save As") : r.title));
    dlg.setAcceptMode(r.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (r.open)
        dlg.setFileMode((r.flags & 0x00000200u) ? QFileDialog::ExistingFiles
                        : (r.flags & 0x00001000u) ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
    if (!(r.flags & 0x00000002u) && !r.open)
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!r.filter.IsEmpty())
        dlg.setNameFilter(qtFilter(r.filter));
    if (!r.initialFolder.IsEmpty())
        dlg.setDirectory(qs(r.initialFolder));
    if (!r.fileName.IsEmpty())
        dlg.selectFile(qs(r.fileName));
    if (!r.defaultExt.IsEmpty())
        dlg.setDefaultSuffix(qs(r.defaultExt));
    if (dlg.exec() != QDialog::Accepted)
        return false;
    for (const QString& f : dlg.selectedFiles())
        chosen.push_back(cs(f));
    return !chosen.empty();
}

bool qtFolderBrowser(HWND hOwner, const CString& initialFolder, const CString& title, CString& chosen)
{
    TopMostWindowsStepAside stepAside;
    QString dir = QFileDialog::getExistingDirectory(ownerWidget(hOwner), qs(title), qs(initialFolder));
    if (dir.isEmpty())
        return false;
    chosen = cs(dir);
    return true;
}

bool qtColorDialog(const ColorDialogRequest& r, COLORREF& chosen)
{
    TopMostWindowsStepAside stepAside;
    QColor start(GetRValue(r.initial), GetGValue(r.initial), GetBValue(r.initial));
    QColor c = QColorDialog::getColor(start, ownerWidget(nullptr), qs(r.title));
    if (!c.isValid())
        return false;
    chosen = RGB(c.red(), c.green(), c.blue());
    return true;
}

ScopedUiResponder* g_responder = nullptr;

}  // namespace

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler)
{
    std::lock_guard<std::mutex> guard(g_lock);
    FileDialogHandler old = std::move(g_fileHandler);
    g_fileHandler = std::move(handler);
    return old;
}

bool AfxShowFileDialog(const FileDialogRequest& request, std::vector<CString>& chosen)
{
    FileDialogHandler h;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        h = g_fileHandler;
    }
    return h ? h(request, chosen) : false;
}

ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler)
{
    std::lock_guard<std::mutex> guard(g_lock);
    ColorDialogHandler old = std::move(g_colorHandler);
    g_colorHandler = std::move(handler);
    return old;
}

bool AfxShowColorDialog(const ColorDialogRequest& request, COLORREF& chosen)
{
    ColorDialogHandler h;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        h = g_colorHandler;
    }
    return h ? h(request, chosen) : false;
}

void AfxInstallQtPrompts()
{
    SetMessageBoxHandler(&qtMessageBox);
    SetFileDialogHandler(&qtFileDialog);
    SetFolderBrowserHandler(&qtFolderBrowser);
    SetColorDialogHandler(&qtColorDialog);
}

std::vector<std::pair<CString, CString>> AfxParseFileFilter(const CString& filter)
{
    std::vector<std::pair<CString, CString>> out;
    std::vector<CString> parts;
    CString cur;
    for (int i = 0; i < filter.GetLength(); ++i) {
        char ch = filter[i];
        if (ch == '|') {
            parts.push_back(cur);
            cur.Empty();
        } else {
            cur += ch;
        }
    }
    if (!cur.IsEmpty())
        parts.push_back(cur);
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].IsEmpty())
            break;
        out.emplace_back(parts[i], parts[i + 1]);
    }
    return out;
}

// ---------------------------------------------------------------------------
// the test responder

ScopedUiResponder::ScopedUiResponder()
{
    m_prevBox = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
        Prompt p;
        p.kind = Kind::MessageBox;
        p.text = r.text;
        p.caption = r.caption;
        p.type = r.type;
        m_prompts.push_back(p);
        if (m_boxAnswers.empty())
            return DefaultMessageBoxAnswer(r.type);
        int a = m_boxAnswers.front();
        m_boxAnswers.pop_front();
        return a;
    });
    m_prevFile = SetFileDialogHandler([this](const FileDialogRequest& r, std::vector<CString>& chosen) {
        Prompt p;
        p.kind = Kind::FileDialog;
        p.text = r.title;
        p.file = r;
        m_prompts.push_back(p);
        if (m_fileAnswers.empty())
            return false;
        std::vector<CString> a = m_fileAnswers.front();
        m_fileAnswers.pop_front();
        if (a.empty() || (a.size() == 1 && a[0].IsEmpty()))
            return false;
        chosen = a;
        return true;
    });
    m_prevFolder = SetFolderBrowserHandler([this](HWND, const CString& initial, const CString& title, CString& chosen) {
        Prompt p;
        p.kind = Kind::FolderBrowser;
        p.text = title;
        p.initialFolder = initial;
        m_prompts.push_back(p);
        if (m_folderAnswers.empty())
            return false;
        CString a = m_folderAnswers.front();
        m_folderAnswers.pop_front();
        if (a.IsEmpty())
            return false;
        chosen = a;
        return true;
    });
    m_prevColor = SetColorDialogHandler([this](const ColorDialogRequest& r, COLORREF& chosen) {
        Prompt p;
        p.kind = Kind::ColorDialog;
        p.text = r.title;
        p.initialColor = r.initial;
        m_prompts.push_back(p);
        if (m_colorAnswers.empty())
            return false;
        long long a = m_colorAnswers.front();
        m_colorAnswers.pop_front();
        if (a < 0)
            return false;
        chosen = static_cast<COLORREF>(a);
        return true;
    });
    g_responder = this;
}

ScopedUiResponder::~ScopedUiResponder()
{
    SetMessageBoxHandler(std::move(m_prevBox));
    SetFileDialogHandler(std::move(m_prevFile));
    SetFolderBrowserHandler(std::move(m_prevFolder));
    SetColorDialogHandler(std::move(m_prevColor));
    if (g_responder == this)
        g_responder = nullptr;
}

std::vector<ScopedUiResponder::Prompt> ScopedUiResponder::promptsOf(Kind kind) const
{
    std::vector<Prompt> out;
    for (const Prompt& p : m_prompts) {
        if (p.kind == kind)
            out.push_back(p);
    }
    return out;
}
