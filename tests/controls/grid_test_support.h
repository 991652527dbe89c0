// A property grid as the control dialogs set one up, on a dialog-like window
// that owns it and records what the grid tells it.
#pragma once

#include "controls_test_support.h"

#include "controls/grid_ctrl.h"
#include "controls/in_place_combo.h"
#include "controls/in_place_edit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include <optional>
#include <string>
#include <vector>

namespace velkari::test {

// What the grid sent its owner. A commit's record lives only while it is
// sent: its row, column and text are copied then.
struct GridNote {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    int row = -1;
    int column = -1;
    std::optional<std::string> text;  // empty: NULL text
};

class GridOwner : public CWnd {
public:
    std::vector<GridNote> notes;
    // Read while a commit is being reported (the owner reads values back then).
    std::vector<CString> cellAtCommit;
    CGridCtrl* grid = nullptr;

    bool create(int width, int height)
    {
        if (!CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0))
            return false;
        widget()->activateWindow();
        return QTest::qWaitForWindowExposed(widget()) && QTest::qWaitForWindowActive(widget());
    }
    std::vector<GridNote> of(UINT message) const
    {
        std::vector<GridNote> out;
        for (const GridNote& n : notes)
            if (n.message == message)
                out.push_back(n);
        return out;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GRID_CELL_COMMITTED || message == WM_GRID_CLICKED || message == WM_GRID_DBLCLK) {
            GridNote note;
            note.message = message;
            note.wParam = wParam;
            note.lParam = lParam;
            if (message == WM_GRID_CELL_COMMITTED) {
                const auto* info = reinterpret_cast<const NMLVDISPINFO*>(wParam);
                note.row = info->item.iItem;
                note.column = info->item.iSubItem;
                if (info->item.pszText)
                    note.text = info->item.pszText;
                if (grid)
                    cellAtCommit.push_back(grid->getCellText(note.row, note.column));
            }
            notes.push_back(note);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The style the dialog templates give the grid.
constexpr DWORD kGridStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                             LVS_SHOWSELALWAYS | LVS_EDITLABELS | LVS_OWNERDRAWFIXED | LVS_ALIGNLEFT;

struct GridRow {
    const char* label;
    const char* value;
};

// The rows of a slider's property grid; row 4 is a drop-list cell.
inline const std::vector<GridRow>& sliderRows()
{
    static const std::vector<GridRow> rows = {
        {"uControlType", "100"},  {"uControlID", "17"},      {"cControlName", "Gain"},
        {"cControlUnits", "dB"},   {"uUserDataType", "float"}, {"fUserDisplayDataLoLimit", "-96.00"},
        {"fUserDisplayDataHiLimit", "12.00"}, {"fInitUserValue", "0.00"},
    };
    return rows;
}

class GridTest : public UiTest {
protected:
    GridOwner owner;
    CGridCtrl grid;

    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(owner.create(420, 300));
        owner.grid = &grid;
    }

    void makeGrid(const CRect& rect = CRect(10, 10, 350, 280), UINT id = 1115)
    {
        ASSERT_TRUE(grid.Create(kGridStyle, rect, &owner, id));
    }

    // As a control property dialog sets its grid up and fills it.
    void makePropertyGrid(int firstEditable = 2, int lastEditable = 7)
    {
        makeGrid();
        CRect window;
        grid.GetWindowRect(&window);
        const int unit = window.Width() / 100;
        grid.insertColumn(0, "UI Item", LVCFMT_LEFT, 35 * unit, -1, -1);
        grid.insertColumn(1, "Property", LVCFMT_LEFT, 65 * unit, -1, -1);
        grid.setAutoFitColumnWidth(65 * unit);
        grid.setAutoFitLastColumn(true);
        grid.setSelectionColors(TRUE, TRUE);
        grid.setRowHeightScale(40);
        grid.setRestrictEditing(true);
        grid.clearEditableRows();
        grid.addEditableColumn(1);
        grid.setLockedColumn(0);
        grid.addEditableRowRange(firstEditable, lastEditable);
        grid.setCellSelectMode(true);
        grid.setHighlightFocusColumnOnly(true);
        grid.m_pOwner = &owner;
        grid.enableHeaderColumn();
        fill();
    }

    void fill()
    {
        grid.DeleteAllItems();
        int row = 0;
        for (const GridRow& r : sliderRows()) {
            grid.insertRow(row, r.label, -1);
            if (row == 4) {
                auto* items = new CStringList;
                for (const char* item : {"int", "float", "double", "UINT"})
                    items->AddTail(item);
                grid.setCellDropList(row, 1, RGB(255, 255, 255), items, "float");
            }
            grid.setCellText(row, 1, r.value, -1);
            ++row;
        }
    }

    QTreeWidget* view() { return static_cast<QTreeWidget*>(grid.widget()); }

    // The centre of a cell in the viewport's coordinates (where the rows take clicks).
    QPoint cellPoint(int row, int column)
    {
        const CRect r = grid.getCellRect(row, column);
        return view()->viewport()->mapFrom(view(), QPoint(r.CenterPoint().x, r.CenterPoint().y));
    }
    void click(int row, int column)
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellPoint(row, column));
        pumpEvents();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(grid.widget(), k, mods);
        pumpEvents();
    }
    // A key pressed and released in the widget that has the focus.
    void keyInFocus(Qt::Key k)
    {
        QPointer<QWidget> target = QApplication::focusWidget();
        ASSERT_TRUE(target);
        QTest::keyPress(target, k);
        if (target)
            QTest::keyRelease(target, k);
        pumpEvents();
    }
    QLineEdit* editWidget()
    {
        CEdit* edit = grid.getInPlaceEdit();
        return edit ? qobject_cast<QLineEdit*>(edit->widget()) : nullptr;
    }
    CString editText()
    {
        CString text;
        if (CEdit* edit = grid.getInPlaceEdit())
            edit->GetWindowText(text);
        return text;
    }
};

}  // namespace velkari::test
