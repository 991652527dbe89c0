// The real prompts of the program: while a message box is up, an always-on-top
// window of the program (the splash screen at start-up) steps aside, so that
// the box never opens behind it, and comes back when the box is answered.
#include "platform/folder_browser.h"
#include "platform/prompt.h"
#include "platform/ui/dialog.h"
#include "platform/ui/font_families.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_frame.h"
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

using velkari::test::UiTest;

// Installs the real Qt prompts for the scope and puts back what was there.
class ScopedQtPrompts {
public:
    ScopedQtPrompts()
        : m_Box(SetMessageBoxHandler({})), m_File(SetFileDialogHandler({})), m_Folder(SetFolderBrowserHandler({})),
          m_Color(SetColorDialogHandler({}))
    {
        AfxInstallQtPrompts();
    }
    ~ScopedQtPrompts()
    {
        SetMessageBoxHandler(std::move(m_Box));
        SetFileDialogHandler(std::move(m_File));
        SetFolderBrowserHandler(std::move(m_Folder));
        SetColorDialogHandler(std::move(m_Color));
    }

private:
    MessageBoxHandler m_Box;
    FileDialogHandler m_File;
    FolderBrowserHandler m_Folder;
    ColorDialogHandler m_Color;
};

// What the windows looked like while the box was up; the box is then
// answered with its first button.
struct WhileTheBoxIsUp {
    bool boxShown = false;
    bool topMostVisible = true;
    bool plainVisible = false;
};

void answerWhenUp(WhileTheBoxIsUp& seen, CWnd& topMost, CWnd& plain)
{
    QTimer::singleShot(0, [&seen, &topMost, &plain] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            answerWhenUp(seen, topMost, plain);  // not up yet: look again
            return;
        }
        seen.boxShown = true;
        seen.topMostVisible = topMost.IsWindowVisible() != FALSE;
        seen.plainVisible = plain.IsWindowVisible() != FALSE;
        box->buttons().first()->click();
    });
}

TEST_F(UiTest, AMessageBoxComesAboveTheProgramsTopMostWindowWhichReturnsAfterIt)
{
    CWnd splash;
    ASSERT_TRUE(splash.CreateEx(WS_EX_TOPMOST, nullptr, "splash", WS_POPUP | WS_VISIBLE, CRect(10, 10, 210, 110),
                                nullptr, 0));
    splash.SetWindowPos(&CWnd::wndTopMost, 10, 10, 200, 100, SWP_SHOWWINDOW);
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(splash.IsWindowVisible());
    ASSERT_TRUE(plain.IsWindowVisible());

    ScopedQtPrompts real;
    WhileTheBoxIsUp seen;
    answerWhenUp(seen, splash, plain);
    EXPECT_EQ(AfxMessageBox("Error loading DLL/data/PlugIns/x.so invalid ELF header", MB_OK), IDOK);
    EXPECT_TRUE(seen.boxShown);
    EXPECT_FALSE(seen.topMostVisible) << "the always-on-top window stepped aside";
    EXPECT_TRUE(seen.plainVisible) << "other windows stay";
    EXPECT_TRUE(splash.IsWindowVisible()) << "and it is back once the box is answered";

    // A window that went while the box was up is not brought back.
    WhileTheBoxIsUp again;
    QTimer::singleShot(0, [&splash] { splash.DestroyWindow(); });
    answerWhenUp(again, splash, plain);
    EXPECT_EQ(AfxMessageBox("Second", MB_OK), IDOK);
    EXPECT_TRUE(again.boxShown);
    EXPECT_FALSE(splash.IsWindowVisible());
}

// A message box that a dialog's own check shows belongs to that dialog, not
// to the main window behind it: answered, the window manager gives the
// focus back to the dialog, and keys never reach the main window while the
// dialog is still up. So for a modal dialog and for the active modeless one
// (the slider's properties stay open beside the rack).
TEST_F(UiTest, AMessageBoxOverADialogBelongsToTheDialog)
{
    const DialogItemTemplate items[] = {{"BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 10, 50, 14}};
    const DialogTemplate properties = {9001, "Slider Properties", 0, 0, 120, 40,
                                       DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
                                       items, std::size(items)};
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CWnd* mainWindow = AfxGetMainWnd();
    QWidget* const mainWidget = mainWindow ? mainWindow->widget() : nullptr;
    ScopedQtPrompts real;
    struct Case {
        const char* when;
        bool inDialog;
        bool modeless;
    } cases[] = {{"no dialog up", false, false}, {"a modal dialog up", true, false},
                 {"an active modeless dialog", true, true}};
    for (const Case& c : cases) {
        std::optional<QWidget*> owner;  // the box's parent, once it was up
        std::function<void()> whenUp = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                QTimer::singleShot(0, whenUp);
                return;
            }
            owner = box->parentWidget();
            box->buttons().first()->click();
        };
        QWidget* dialogWidget = nullptr;
        auto ask = [&] {
            QTimer::singleShot(0, whenUp);
            EXPECT_EQ(AfxMessageBox("Variable name is already in use.", MB_OK), IDOK) << c.when;
        };
        if (c.modeless) {
            CDialog dlg;
            ASSERT_TRUE(dlg.CreateIndirect(properties, &main));
            dlg.ShowWindow(SW_SHOW);
            QApplication::setActiveWindow(dlg.widget());
            dialogWidget = dlg.widget();
            ask();
            dlg.DestroyWindow();
        } else if (c.inDialog) {
            CDialog::ScopedModalDriver driver([&](CDialog& d) {
                dialogWidget = d.widget();
                ask();
                d.EndDialog(IDCANCEL);
            });
            CDialog dlg(properties, &main);
            dlg.DoModal();
        } else {
            ask();
        }
        ASSERT_TRUE(owner.has_value()) << c.when;
        if (c.inDialog) {
            ASSERT_NE(dialogWidget, nullptr);
        }
        EXPECT_EQ(*owner, c.inDialog ? dialogWidget : mainWidget) << c.when;
    }
}

// A short message under a title: the box is wide enough for the whole title
// in a title bar's bold font beside the frame's three buttons, and a long
// message still decides the width itself.
TEST_F(UiTest, AMessageBoxIsWideEnoughForItsTitle)
{
    ScopedQtPrompts real;
    struct Case {
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {"XML file saved!", "Velkari"},
        {"OK", "GUI Rezizido Warning"},
        {"Knob groups were found outside the bounds of the current GUI have been removed.", "V"},
    };
    for (const Case& c : cases) {
        int boxWidth = 0;
        int textWidth = 0;
        std::function<void()> whenUp = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                QTimer::singleShot(0, whenUp);
                return;
            }
            boxWidth = box->width();
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label"))
                textWidth = label->geometry().right();
            box->buttons().first()->click();
        };
        QTimer::singleShot(0, whenUp);
        EXPECT_EQ(::MessageBox(nullptr, c.text, c.caption, MB_OK), IDOK);
        QFont titleFont = AfxMappedFont("MS Shell Dlg", kTitleBarFontPixels);
        titleFont.setBold(true);
        const int title = QFontMetrics(titleFont).horizontalAdvance(c.caption);
        EXPECT_GE(boxWidth, title + 3 * GetSystemMetrics(SM_CXSIZE)) << c.caption;
        EXPECT_GT(textWidth, 0) << c.text;
        EXPECT_GT(boxWidth, textWidth) << c.text;
    }
}

}  // namespace
