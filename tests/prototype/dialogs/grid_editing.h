// Editing a property dialog's grid the way the user does: a click on the
// cell, the text typed key by key (the first key opens the cell's edit box),
// Enter; a drop-list cell's list opened by a click, the choice reached with
// the arrow keys and taken with Enter.
#pragma once

#include "controls/grid_ctrl.h"
#include "controls/in_place_combo.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"

#include "../../platform/ui/ui_test_support.h"

#include "platform/ui/controls/list_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velkari::test {

inline QTreeWidget* gridView(CGridCtrl& grid) { return static_cast<QTreeWidget*>(grid.widget()); }

// The window of the grid comes to the front, so that keys reach it.
inline void activateGridWindow(CGridCtrl& grid)
{
    QWidget* top = grid.widget()->window();
    top->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(top));
}

// The centre of a cell, in the coordinates of the rows' viewport.
inline QPoint gridCellPoint(CGridCtrl& grid, int row, int column)
{
    const CRect r = grid.getCellRect(row, column);
    return gridView(grid)->viewport()->mapFrom(gridView(grid), QPoint(r.CenterPoint().x, r.CenterPoint().y));
}

inline void clickGridCell(CGridCtrl& grid, int row, int column)
{
    activateGridWindow(grid);
    QTest::mouseClick(gridView(grid)->viewport(), Qt::LeftButton, {}, gridCellPoint(grid, row, column));
    pumpEvents();
}

// A key pressed and let go in the widget that has the keyboard focus.
inline void keyInFocus(Qt::Key key)
{
    QPointer<QWidget> target = QApplication::focusWidget();
    ASSERT_TRUE(target) << "nothing has the keyboard focus";
    QTest::keyPress(target, key);
    if (target)
        QTest::keyRelease(target, key);
    pumpEvents();
}

// Keys typed into a widget; a character beyond ASCII comes as a key event
// that carries only its text, as an input method gives it.
inline void typeKeys(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(widget, static_cast<char>(ch.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// A word typed key after key, each key going where the keyboard focus is
// when it comes (as the window system hands keys on): with sliceMs < 0
// nothing is processed between the keys (they waited while the program was
// busy), else the event loop runs for that slice after each key (a fast
// typist). ASCII only.
inline void typeWhereFocused(const std::string& word, int sliceMs)
{
    for (const char ch : word) {
        QPointer<QWidget> target = QApplication::focusWidget();
        ASSERT_TRUE(target) << "nothing has the keyboard focus for '" << ch << "' of " << word;
        QTest::keyClick(target, ch);
        if (sliceMs >= 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
    }
}

// Click, the text typed, Enter: the cell's edit box opens with the first
// character (replacing the text unless the grid keeps the caret at the end)
// and Enter commits it. An empty text is a character typed and taken back.
// (Enter moves the focus down; a drop-list cell there opens its list.)
inline void typeIntoGridCell(CGridCtrl& grid, int row, const std::string& text)
{
    clickGridCell(grid, row, 1);
    ASSERT_EQ(grid.getFocusRow(), row) << "the click chose the cell";
    const QString typed = QString::fromUtf8(text.empty() ? "x" : text.c_str());
    typeKeys(grid.widget(), typed.left(1));
    pumpEvents();
    CEdit* edit = grid.getInPlaceEdit();
    ASSERT_NE(edit, nullptr) << "typing opened the edit box of row " << row;
    typeKeys(edit->widget(), typed.mid(1));
    if (text.empty())
        QTest::keyClick(edit->widget(), Qt::Key_Backspace);
    pumpEvents();
    keyInFocus(Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return grid.getInPlaceEdit() == nullptr; })) << "Enter closed the edit box";
}

// A cell of a grid whose rows are not chosen by a click (a table, not a
// property list): the click on the cell, the text typed key by key (the
// first key opens the cell's edit box), Enter.
inline void typeIntoTableCell(CGridCtrl& grid, int row, int column, const std::string& text)
{
    activateGridWindow(grid);
    QTest::mouseClick(gridView(grid)->viewport(), Qt::LeftButton, {}, gridCellPoint(grid, row, column));
    pumpEvents();
    const QString typed = QString::fromUtf8(text.c_str());
    typeKeys(grid.widget(), typed.left(1));
    pumpEvents();
    CEdit* edit = grid.getInPlaceEdit();
    ASSERT_NE(edit, nullptr) << "typing opened the edit box of row " << row;
    typeKeys(edit->widget(), typed.mid(1));
    keyInFocus(Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return grid.getInPlaceEdit() == nullptr; })) << "Enter closed the edit box";
}

// The choices of the drop list open on the grid.
inline std::vector<CString> dropListChoices(CGridCtrl& grid)
{
    std::vector<CString> choices;
    if (CComboBox* combo = grid.getInPlaceCombo())
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString text;
            combo->GetLBText(i, text);
            choices.push_back(text);
        }
    return choices;
}

// Click on a drop-list cell, the arrow keys to the choice, Enter. The list
// comes up with the cell's value chosen. After the list has closed, the
// grid makes its move down (and opens the list of a drop-list cell there)
// before the test goes on, as it does before the user's next action.
inline void chooseInGridCell(CGridCtrl& grid, int row, const CString& choice)
{
    clickGridCell(grid, row, 1);
    CComboBox* combo = grid.getInPlaceCombo();
    ASSERT_NE(combo, nullptr) << "the click opened the list of row " << row;
    EXPECT_EQ(combo->GetCurSel(), combo->FindStringExact(-1, grid.getCellText(row, 1)))
        << "the list of row " << row << " opened on the cell's value";
    std::weak_ptr<bool> open = combo->lifeToken();
    const int wanted = combo->FindStringExact(-1, choice);
    ASSERT_GE(wanted, 0) << "no choice " << choice.GetString();
    while (combo->GetCurSel() < wanted)
        keyInFocus(Qt::Key_Down);
    while (combo->GetCurSel() > wanted)
        keyInFocus(Qt::Key_Up);
    keyInFocus(Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return open.expired(); })) << "Enter closed the list";
    pumpEvents();
}

// Column 1 of every row.
inline std::vector<CString> gridValues(const CGridCtrl& grid)
{
    std::vector<CString> values;
    for (int row = 0; row < grid.getRowCount(); ++row)
        values.push_back(grid.getCellText(row, 1));
    return values;
}

inline std::vector<CString> gridNames(const CGridCtrl& grid)
{
    std::vector<CString> names;
    for (int row = 0; row < grid.getRowCount(); ++row)
        names.push_back(grid.getCellText(row, 0));
    return names;
}

// A double click on line n of a list box.
inline void doubleClickListLine(CListBox& listBox, int n)
{
    auto* list = qobject_cast<QListWidget*>(listBox.widget());
    ASSERT_NE(list, nullptr);
    ASSERT_LT(n, list->count());
    const QRect line = list->visualItemRect(list->item(n));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
    pumpEvents();
}

}  // namespace velkari::test
