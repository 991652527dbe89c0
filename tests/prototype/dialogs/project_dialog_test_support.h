// Driving the project dialogs in tests: modal runs through the layer's
// driver, clicks, typing, selections and pictures.
#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_grab.h"
#include "test_environment.h"

#include "../../platform/ui/ui_test_support.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace velkari::test {

inline CString itemText(const CWnd& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

inline void click(CDialog& dlg, int id)
{
    auto* button = dynamic_cast<CButton*>(dlg.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << "button " << id;
    button->Click();
    pumpEvents();
}

// Types into an edit the way the user does, key by key.
inline void typeInto(CDialog& dlg, int id, const char* text)
{
    CWnd* edit = dlg.GetDlgItem(id);
    ASSERT_NE(edit, nullptr) << "edit " << id;
    QTest::keyClicks(edit->widget(), text);
    pumpEvents();
}

// The characters of a UTF-8 text (edits count selections in characters).
inline int characterCount(const CString& text)
{
    int n = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// The selection of an edit as (start, end), in characters.
inline std::pair<int, int> selectionOf(CDialog& dlg, int id)
{
    auto* edit = dynamic_cast<CEdit*>(dlg.GetDlgItem(id));
    int start = -1, end = -1;
    if (edit)
        edit->GetSel(start, end);
    return {start, end};
}

inline bool isVisible(const CDialog& dlg, int id)
{
    const CWnd* item = dlg.GetDlgItem(id);
    return item && item->IsWindowVisible();
}

// Runs the dialog modally; the driver gets it once it shows. Every dialog
// must be ended by the driver.
inline INT_PTR runModal(CDialog& dialog, const std::function<void(CDialog&)>& drive)
{
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        pumpEvents();
        drive(d);
    });
    const INT_PTR result = dialog.DoModal();
    EXPECT_EQ(driver.dialogsShown(), 1);
    EXPECT_EQ(driver.dialogsLeftOpen(), 0);
    return result;
}

// Saves a picture of the dialog as <name>.png in the screenshot folder.
inline void savePicture(CDialog& dlg, const std::string& name)
{
    const char* dir = std::getenv("VELKARI_SCREENSHOT_DIR");
    const std::filesystem::path folder =
        dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    pumpEvents();
    ASSERT_TRUE(AfxGrabWindowToPng(&dlg, path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace velkari::test
