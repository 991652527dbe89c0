// The grid's table: full texts kept while numbers show rounded, rows and
// columns in step, cell records, row height by font and scale, the colours
// that tell editable cells, and the geometry of cells.
#include "grid_test_support.h"

#include "../platform/ui/gdi_test_support.h"

#include "controls/grid_text.h"
#include "platform/ui/gdi_system.h"

#include <clocale>
#include <string>

namespace {

using velkari::test::GridTest;
using velkari::test::MemoryCanvas;
using velkari::test::pixelOf;
using velkari::test::pumpEvents;

TEST(GridText, NumbersRoundAndReadInTheCLocale)
{
    struct Case {
        const char* text;
        int decimals;
        const char* rounded;
    };
    const Case cases[] = {
        {"0.123456789", 3, "0.123"}, {"12", 2, "12.00"},   {"-1.5e2", 1, "-150.0"}, {"  7.25 ", 1, "7.2"},
        {"volume", 2, "0.00"},       {"", 0, "0"},         {"3,75", 2, "3.00"},     {"0.5", 0, "0"},
    };
    // A user's locale with a decimal comma changes none of it.
    const std::string had = std::setlocale(LC_NUMERIC, nullptr);
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    for (const Case& c : cases)
        EXPECT_EQ(roundNumberText(c.text, c.decimals), c.rounded) << c.text << (german ? " (de_DE)" : "");
    struct NumberCase {
        const char* text;
        bool number;
    };
    const NumberCase numbers[] = {
        {"12.5", true}, {" \t-3 ", true}, {"0", true}, {"0.0", true}, {"1e3", true},
        {"abc", false}, {"", false},      {"12 dB", false}, {".0", false}, {"3,5", false},
    };
    for (const NumberCase& n : numbers)
        EXPECT_EQ(isNumberText(n.text), n.number) << "[" << n.text << "]";
    std::setlocale(LC_NUMERIC, had.c_str());
}

TEST(GridCellRecords, CopiesKeepTheCellButNotItsItems)
{
    auto* items = new CStringList;
    items->AddTail("a");
    CGridCellProps record(3, 1, RGB(1, 2, 3), GRID_CELL_DROPLIST, items, "a");
    const CGridCellProps copy(record);
    EXPECT_EQ(copy.m_nRow, 3);
    EXPECT_EQ(copy.m_nColumn, 1);
    EXPECT_EQ(copy.m_crColour, RGB(1, 2, 3));
    EXPECT_EQ(copy.m_nKind, GRID_CELL_DROPLIST);
    EXPECT_EQ(copy.m_pItems, nullptr);
    EXPECT_TRUE(copy.m_strText.IsEmpty());
    const CGridCellProps plain;
    EXPECT_EQ(plain.m_nKind, GRID_CELL_PLAIN);
    EXPECT_EQ(plain.m_crColour, GetSysColor(COLOR_WINDOW));
}

TEST_F(GridTest, NumbersShowRoundedWhileTheCellKeepsItsWholeText)
{
    makeGrid();
    grid.insertColumn(0, "Depth", LVCFMT_LEFT, 80, -1, -1);
    grid.insertColumn(1, "0.987654", LVCFMT_CENTER, 80, -1, 2);
    EXPECT_EQ(grid.insertRow(0, "0.123456789", 3), 0);
    EXPECT_EQ(grid.GetItemText(0, 0), "0.123");
    EXPECT_EQ(grid.getCellText(0, 0), "0.123456789");
    EXPECT_EQ(grid.getColumnHeading(1), "0.99");
    EXPECT_EQ(grid.getColumnHeadingFull(1), "0.987654");
    grid.setCellText(0, 1, "2.71828", 1);
    EXPECT_EQ(grid.GetItemText(0, 1), "2.7");
    EXPECT_EQ(grid.getCellText(0, 1), "2.71828");
    // A text that is no number shows as the rounded 0.
    grid.insertRow(1, "gain", 2);
    EXPECT_EQ(grid.GetItemText(1, 0), "0.00");
    EXPECT_EQ(grid.getCellText(1, 0), "gain");

    // Rows and columns that go take their full texts with them.
    grid.insertRow(0, "first", -1);
    EXPECT_EQ(grid.getCellText(1, 0), "0.123456789");
    EXPECT_TRUE(grid.deleteRow(0));
    EXPECT_EQ(grid.getCellText(0, 0), "0.123456789");
    EXPECT_TRUE(grid.deleteColumn(0));
    EXPECT_EQ(grid.getCellText(0, 0), "2.71828");
    EXPECT_FALSE(grid.deleteColumn(5));
    grid.DeleteAllItems();
    EXPECT_EQ(grid.getCellText(0, 0), "");
    grid.insertRow(0, "new", -1);
    EXPECT_EQ(grid.getCellText(0, 0), "new");
    EXPECT_EQ(grid.getCellText(0, 7), "");
    EXPECT_EQ(grid.getColumnHeading(9), "");
}

TEST_F(GridTest, WithoutFullTextsTheCellHoldsWhatItShows)
{
    grid.setKeepFullText(false);
    makeGrid();
    grid.insertColumn(0, "Depth", LVCFMT_LEFT, 80, -1, -1);
    grid.insertRow(0, "0.123456789", 3);
    EXPECT_EQ(grid.GetItemText(0, 0), "0.123456789");
    EXPECT_EQ(grid.getCellText(0, 0), "0.123456789");
}

TEST_F(GridTest, RowsAreAsHighAsTheFontAndTheScaleSay)
{
    struct Case {
        bool ownFont;
        int percent;
        int height;
    };
    // An 8-point font is 11 pixels high: 11 + 4, plus the scale's share of 15.4.
    const Case cases[] = {{false, 40, 21}, {false, 0, 15}, {true, 40, 21}, {true, 0, 15}, {false, 13, 17}};
    CFont eightPoint;
    ASSERT_TRUE(eightPoint.CreatePointFont(80, "MS Shell Dlg"));
    LOGFONT lf;
    eightPoint.GetLogFont(&lf);
    ASSERT_EQ(lf.lfHeight, -11);
    UINT id = 300;
    for (const Case& c : cases) {
        CGridCtrl g;
        ASSERT_TRUE(g.Create(velkari::test::kGridStyle, CRect(0, 0, 200, 150), &owner, ++id));
        if (c.ownFont)
            g.SetFont(&eightPoint);
        g.insertColumn(0, "A", LVCFMT_LEFT, 100, -1, -1);
        g.insertRow(0, "x", -1);
        g.insertRow(1, "y", -1);
        g.setRowHeightScale(c.percent);
        CRect r;
        ASSERT_TRUE(g.GetItemRect(1, &r, LVIR_BOUNDS));
        EXPECT_EQ(r.Height(), c.height) << "scale " << c.percent << (c.ownFont ? " own font" : "");
    }
}

TEST_F(GridTest, CellColoursTellLabelsEditableCellsAndTheFocusCell)
{
    makePropertyGrid(2, 3);
    // Drop-list cells with a colour of their own: one in an editable row,
    // one in a row that may not be edited.
    const COLORREF blue = RGB(200, 225, 250);
    for (int row : {3, 6}) {
        auto* items = new CStringList;
        items->AddTail("on");
        grid.setCellDropList(row, 1, blue, items, "on");
    }
    grid.setFocusCell(2, 1);
    pumpEvents();
    auto at = [&](const QImage& shot, int row, int column) {
        const CRect r = grid.getCellRect(row, column);
        // Inside the cell, clear of its text and its lines.
        return pixelOf(shot, r.right - 6, r.top + 3);
    };
    const QImage shot = grid.widget()->grab().toImage();
    EXPECT_EQ(at(shot, 0, 0), GetSysColor(COLOR_BTNFACE)) << "labels";
    EXPECT_EQ(at(shot, 3, 1), RGB(255, 255, 255)) << "an editable value is white whatever its record says";
    EXPECT_EQ(at(shot, 6, 1), blue) << "a value that may not be edited shows its record's colour";
    EXPECT_EQ(at(shot, 7, 1), GetSysColor(COLOR_WINDOW)) << "else the window colour";
    EXPECT_EQ(at(shot, 2, 1), RGB(0xD3, 0xD3, 0xD3)) << "the focus cell";
    EXPECT_EQ(at(shot, 2, 0), GetSysColor(COLOR_HIGHLIGHT)) << "the selected row's label";
    // The focus cell's frame.
    const CRect focus = grid.getCellRect(2, 1);
    EXPECT_EQ(pixelOf(shot, focus.left + 1, focus.top + focus.Height() / 2), GetSysColor(COLOR_WINDOWTEXT));

    // An empty range adds no editable row: no cell is painted as editable.
    grid.clearEditableRows();
    grid.addEditableRowRange(5, 2);
    grid.clearSelection();
    grid.Invalidate();
    pumpEvents();
    const QImage plain = grid.widget()->grab().toImage();
    EXPECT_EQ(at(plain, 3, 1), blue);
    EXPECT_EQ(at(plain, 2, 1), GetSysColor(COLOR_WINDOW));
}

TEST_F(GridTest, TextTooWideForItsCellShowsItsFirstCharacterAndDots)
{
    makeGrid();
    grid.insertColumn(0, "A", LVCFMT_LEFT, 10, -1, -1);
    grid.insertRow(0, "a long label", -1);
    // The row drawn on a bitmap, and what "a..." looks like in that cell.
    const CRect cell(0, 0, 10, 21);
    MemoryCanvas drawn(10, 21, RGB(9, 9, 9));
    drawn.dc.SelectObject(gridFontOf(&grid));
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_LISTVIEW;
    dis.itemID = 0;
    dis.hDC = drawn.dc.GetSafeHdc();
    dis.rcItem = cell;
    grid.DrawItem(&dis);
    MemoryCanvas expected(10, 21, RGB(9, 9, 9));
    expected.dc.SelectObject(gridFontOf(&grid));
    expected.dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    expected.dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    expected.dc.ExtTextOut(3, 2, ETO_OPAQUE | ETO_CLIPPED, &cell, CString("a..."), nullptr);
    int differ = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 10; ++x)
            differ += drawn.at(x, y) != expected.at(x, y) ? 1 : 0;
    EXPECT_EQ(differ, 0);
    EXPECT_LT(expected.count(cell, GetSysColor(COLOR_BTNFACE)), 10 * 21) << "the text shows";
    EXPECT_EQ(grid.getCellText(0, 0), "a long label");
}

TEST_F(GridTest, CellsAreFoundUnderPoints)
{
    makePropertyGrid();
    for (int row : {0, 3, 7}) {
        for (int column : {0, 1}) {
            const CRect r = grid.getCellRect(row, column);
            int found = -1;
            EXPECT_EQ(grid.hitTestCell(r.CenterPoint(), &found), row);
            EXPECT_EQ(found, column);
        }
    }
    CRect last = grid.getCellRect(1, 1);
    int column = 9;
    EXPECT_EQ(grid.hitTestCell(CPoint(last.right + 3, last.CenterPoint().y), &column), -1)
        << "right of the last column";
    EXPECT_EQ(grid.hitTestCell(CPoint(20, 265), &column), -1) << "below the rows";
}

TEST_F(GridTest, TheLastColumnGivesWayToTheScrollBarOnce)
{
    makeGrid(CRect(10, 10, 310, 120));
    grid.insertColumn(0, "A", LVCFMT_LEFT, 100, -1, -1);
    grid.insertColumn(1, "B", LVCFMT_LEFT, 150, -1, -1);
    grid.setAutoFitColumnWidth(150);
    grid.setAutoFitLastColumn(true);
    grid.setRowHeightScale(40);
    grid.insertRow(0, "one", -1);
    EXPECT_FALSE(grid.needsVerticalScrollBar());
    for (int row = 1; row < 12; ++row)
        grid.insertRow(row, "more", -1);
    EXPECT_TRUE(grid.needsVerticalScrollBar());
    grid.fitLastColumn();
    grid.fitLastColumn();
    EXPECT_EQ(grid.GetColumnWidth(1), 150 - GetSystemMetrics(SM_CXVSCROLL));
    // Drawing fits it too, and leaves it as it is.
    pumpEvents();
    grid.widget()->grab();
    EXPECT_EQ(grid.GetColumnWidth(1), 150 - GetSystemMetrics(SM_CXVSCROLL));
    while (grid.getRowCount() > 1)
        grid.deleteRow(grid.getRowCount() - 1);
    grid.fitLastColumn();
    EXPECT_EQ(grid.GetColumnWidth(1), 150);
}

TEST_F(GridTest, EditingRulesAndCellRecords)
{
    makePropertyGrid(2, 5);
    EXPECT_TRUE(grid.isCellRefused(1, 1));
    EXPECT_TRUE(grid.isCellRefused(3, 0));
    EXPECT_FALSE(grid.isCellRefused(3, 1));
    grid.setCellReadOnly(3, 1, true);
    grid.setCellReadOnly(3, 1, true);
    EXPECT_TRUE(grid.isCellRefused(3, 1));
    grid.setCellReadOnly(3, 1, false);
    EXPECT_FALSE(grid.isCellReadOnly(3, 1));
    EXPECT_EQ(grid.firstEditableRow(), 2);
    EXPECT_TRUE(grid.isValidRow(7));
    EXPECT_FALSE(grid.isValidRow(8));
    EXPECT_FALSE(grid.isValidRow(-1));

    // A new drop list replaces the old one and keeps the cell's colour.
    CGridCellProps* record = grid.findCellProps(4, 1);
    ASSERT_NE(record, nullptr);
    record->m_crColour = RGB(200, 220, 240);
    auto* items = new CStringList;
    items->AddTail("yes");
    items->AddTail("no");
    grid.setCellDropList(4, 1, RGB(1, 1, 1), items, "no");
    EXPECT_EQ(grid.findCellProps(4, 1), record);
    EXPECT_EQ(record->m_pItems, items);
    EXPECT_EQ(record->m_crColour, RGB(200, 220, 240));
    EXPECT_EQ(record->m_strText, "no");
    EXPECT_FALSE(grid.hasCellProps(5, 1));

    // The header keeps a value per column.
    EXPECT_EQ(grid.getColumnCount(), 2);
    EXPECT_TRUE(grid.setHeaderItemData(1, 77));
    EXPECT_EQ(grid.getHeaderItemData(1), 77);
    EXPECT_TRUE(grid.setColumnWidthValue(0, 90));
    EXPECT_EQ(grid.getColumnWidthValue(0), 90);
    grid.setColumnHeading(1, "Value", -1);
    EXPECT_EQ(grid.getColumnHeading(1), "Value");
    EXPECT_EQ(grid.getColumnHeadingFull(1), "Value");
}

}  // namespace
