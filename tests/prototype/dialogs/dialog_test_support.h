// What the tests of the prototype's dialogs share: an item's text, a button
// clicked as the user does, a modal run driven by the test, and a picture of
// the dialog.
#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_grab.h"

#include "screenshot_file.h"

#include "../../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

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
}

// DoModal with the test driving the open dialog; exactly one dialog opens and closes.
inline INT_PTR runModal(CDialog& dlg, const std::function<void(CDialog&)>& drive)
{
    CDialog::ScopedModalDriver driver(drive);
    const INT_PTR result = dlg.DoModal();
    EXPECT_EQ(driver.dialogsShown(), 1);
    EXPECT_EQ(driver.dialogsLeftOpen(), 0);
    return result;
}

// The open dialog shown and grabbed into the test's picture folder.
inline void grabDialogPicture(CDialog& d, const char* pszName)
{
    d.ShowWindow(SW_SHOW);
    pumpEvents();
    const std::string path = screenshotFile(pszName, VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(&d, path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace velkari::test
