// What the designer's dialog tests do as a user does: press buttons, pick
// list entries, double-click them; read what a dialog shows; take a picture
// of it; and check that no caption is cut off in the fonts of this machine.
#pragma once

#include "../runtime/descgui_test_support.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/win_messages.h"
#include "platform/ui/window_grab.h"

#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velkari::test {

inline CString itemText(const CWnd& d, int id)
{
    CString text;
    d.GetDlgItemText(id, text);
    return text;
}

inline void clickButton(CWnd& d, int id)
{
    auto* button = dynamic_cast<CButton*>(d.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    button->Click();
    pumpEvents();
}

// The user picks the entry of a combo box (-1: clears the choice).
inline void chooseComboEntry(CWnd& d, int id, const char* text)
{
    auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(id));
    ASSERT_NE(combo, nullptr) << id;
    const int item = text ? combo->FindStringExact(-1, text) : -1;
    if (text) {
        ASSERT_GE(item, 0) << text;
    }
    combo->SetCurSel(item);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    pumpEvents();
}

inline CString selectedComboEntry(const CWnd& d, int id)
{
    auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(id));
    CString text;
    if (combo && combo->GetCurSel() >= 0)
        combo->GetLBText(combo->GetCurSel(), text);
    return text;
}

inline std::vector<std::string> comboEntries(const CWnd& d, int id)
{
    std::vector<std::string> entries;
    auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(id));
    for (int i = 0; combo && i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        entries.push_back(text.str());
    }
    return entries;
}

inline std::vector<std::string> listEntries(const CWnd& d, int id)
{
    std::vector<std::string> entries;
    auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(id));
    for (int i = 0; list && i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        entries.push_back(text.str());
    }
    return entries;
}

// The user clicks entry `item` of a list box (double: a double click).
inline void clickListEntry(CWnd& d, int id, int item, bool doubleClick = false)
{
    auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(id));
    ASSERT_NE(list, nullptr) << id;
    ASSERT_LT(item, list->GetCount());
    list->SetCurSel(item);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list->GetSafeHwnd()));
    if (doubleClick)
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, LBN_DBLCLK), reinterpret_cast<LPARAM>(list->GetSafeHwnd()));
    pumpEvents();
}

inline int selectedListEntry(const CWnd& d, int id)
{
    auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(id));
    return list ? list->GetCurSel() : -1;
}

inline bool isEnabled(const CWnd& d, int id)
{
    CWnd* item = d.GetDlgItem(id);
    return item && item->IsWindowEnabled();
}

// The dialog's picture under the screenshot folder.
inline void grabDialogPicture(CWnd& d, const char* name)
{
    d.ShowWindow(SW_SHOW);
    pumpEvents();
    const std::string path = screenshotFile(name, VELKARI_DEFAULT_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(&d, path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

// Every one-line caption of the dialog's template (statics, buttons, check
// boxes) fits its control in the dialog's font, as it reads now (a static
// the dialog fills is measured with what it shows); a check box's text also
// leaves room for its box.
inline void expectCaptionsFit(CDialog& d)
{
    const DialogTemplate* t = d.GetTemplate();
    ASSERT_NE(t, nullptr);
    CWnd* child = d.GetWindow(GW_CHILD);
    for (std::size_t i = 0; i < t->itemCount && child; ++i, child = child->GetWindow(GW_HWNDNEXT)) {
        const DialogItemTemplate& item = t->items[i];
        const std::string cls = item.className;
        const bool captioned = cls == "STATIC" || cls == "BUTTON";
        // Taller items wrap their text over several lines.
        if (!captioned || !item.text || !*item.text || item.cy > 14)
            continue;
        CString text;
        child->GetWindowText(text);
        ASSERT_NE(child->widget(), nullptr);
        const QFontMetrics metrics(child->widget()->font());
        const int width = metrics.horizontalAdvance(QString::fromUtf8(text.str().c_str()));
        const DWORD kind = item.style & 0x0Fu;
        const bool boxed = cls == "BUTTON" && kind != 0 && kind != 1;  // not a push button
        CRect client;
        child->GetClientRect(&client);
        const int room = client.Width() - (boxed ? 20 : (cls == "BUTTON" ? 6 : 0));
        EXPECT_LE(width, room) << "\"" << text.str() << "\" is cut off";
    }
}

}  // namespace velkari::test
