// The grid as a table of texts: sorting, the clipboard, pasting a table and
// undoing the paste, transposition, searches and the ordered insert.
#include "grid_test_support.h"

#include "platform/clipboard.h"
#include "platform/ui/clipboard_qt.h"
#include "platform/prompt.h"

#include <optional>

namespace {

using velkari::test::GridTest;
using velkari::test::pumpEvents;

// On the desktop's clipboard, through the layer's clipboard functions.
class GridTableTest : public GridTest {
protected:
    CClipboardBackend* previous = nullptr;

    void SetUp() override
    {
        GridTest::SetUp();
        previous = SetClipboardBackend(nullptr);
        AfxInstallQtClipboard();
        setClipboard(nullptr);
    }
    void TearDown() override
    {
        SetClipboardBackend(previous);
        GridTest::TearDown();
    }
    static void setClipboard(const char* text)
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        if (text)
            SetClipboardText(text);
        CloseClipboard();
    }
    // The clipboard's text; nothing when it holds none.
    static std::optional<CString> clipboardText()
    {
        std::optional<CString> text;
        if (OpenClipboard(nullptr)) {
            if (IsClipboardFormatAvailable(CF_TEXT))
                text = GetClipboardText();
            CloseClipboard();
        }
        return text;
    }

    // A table grid: headings X, P, Q; rows a and b.
    void makeTable()
    {
        makeGrid();
        grid.insertColumn(0, "X", LVCFMT_LEFT, 60, -1, -1);
        grid.insertColumn(1, "P", LVCFMT_CENTER, 60, -1, -1);
        grid.insertColumn(2, "Q", LVCFMT_CENTER, 60, -1, -1);
        grid.insertRow(0, "a", -1);
        grid.setCellText(0, 1, "1.5", -1);
        grid.setCellText(0, 2, "2.25", -1);
        grid.insertRow(1, "b", -1);
        grid.setCellText(1, 1, "3.5", -1);
        grid.setCellText(1, 2, "4.75", -1);
    }
    std::vector<CString> column(int c)
    {
        std::vector<CString> out;
        for (int row = 0; row < grid.getRowCount(); ++row)
            out.push_back(grid.getCellText(row, c));
        return out;
    }
};

TEST_F(GridTableTest, SortingAColumnTwiceTurnsTheOrderAndItemDataStaysWithItsRow)
{
    makeGrid();
    grid.insertColumn(0, "Name", LVCFMT_LEFT, 80, -1, -1);
    grid.insertColumn(1, "Value", LVCFMT_LEFT, 80, -1, -1);
    const char* names[] = {"mix", "Gain", "cutoff", "drive"};
    for (int i = 0; i < 4; ++i) {
        grid.insertRow(i, names[i], -1);
        // Full texts differ from what shows: the sort goes by the full ones.
        grid.setCellText(i, 1, std::to_string(10 + i).c_str(), 0);
        grid.SetItemData(i, static_cast<DWORD_PTR>(100 + i));
    }
    auto* items = new CStringList;
    items->AddTail("x");
    grid.setCellDropList(0, 1, 0, items, "x");  // on "mix"
    NMLISTVIEW click;
    click.iSubItem = 0;
    LRESULT result = 9;
    grid.sortByColumn(&click, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(column(0), (std::vector<CString>{"cutoff", "drive", "Gain", "mix"})) << "no case";
    EXPECT_EQ(column(1), (std::vector<CString>{"12", "13", "11", "10"})) << "the full texts follow their rows";
    EXPECT_EQ(grid.GetItemData(0), 102u);
    EXPECT_EQ(grid.GetItemData(3), 100u);
    EXPECT_TRUE(grid.hasCellProps(3, 1)) << "the drop list stays with its row";
    grid.sortByColumn(&click, &result);
    EXPECT_EQ(column(0), (std::vector<CString>{"mix", "Gain", "drive", "cutoff"}));
    EXPECT_EQ(grid.GetItemData(0), 100u);
    // Another column starts ascending again.
    click.iSubItem = 1;
    grid.sortByColumn(&click, &result);
    EXPECT_EQ(column(1), (std::vector<CString>{"10", "11", "12", "13"}));
    // Two columns: the major column's text, then the minor's; a new column
    // descends, the same one again ascends.
    for (int row = 0; row < 4; ++row)
        grid.setCellText(row, 1, "same", -1);
    click.iSubItem = 0;
    grid.sortByTwoColumns(&click, &result, 0, 1);
    EXPECT_EQ(column(0), (std::vector<CString>{"mix", "Gain", "drive", "cutoff"}));
    grid.sortByTwoColumns(&click, &result, 0, 1);
    EXPECT_EQ(column(0), (std::vector<CString>{"cutoff", "drive", "Gain", "mix"}));
}

TEST_F(GridTableTest, CopiesToTheClipboard)
{
    makeGrid();
    grid.insertColumn(0, "A", LVCFMT_LEFT, 60, -1, -1);
    grid.insertColumn(1, "B", LVCFMT_LEFT, 60, -1, -1);
    grid.insertRow(0, "1", -1);
    grid.copyAllToClipboard();
    EXPECT_EQ(clipboardText(), CString("A\tB\n1\t \n"));
    grid.copyRowToClipboard(0);
    EXPECT_EQ(clipboardText(), CString("1\t"));
    grid.setColumnHeading(1, "", -1);
    grid.setCellText(0, 1, "x", -1);
    grid.insertRow(1, "", -1);
    grid.setCellText(1, 1, "y", -1);
    grid.copyColumnToClipboard(1);
    EXPECT_EQ(clipboardText(), CString("x\ny\n"));
    // A column of no width copies nothing.
    grid.SetColumnWidth(1, 0);
    setClipboard(nullptr);
    grid.copyColumnToClipboard(1);
    EXPECT_FALSE(clipboardText().has_value());
}

TEST_F(GridTableTest, PasteReplacesTheTableAndUndoBringsItBack)
{
    makeTable();
    grid.setAllowPaste(true);
    grid.m_pOwner = &owner;
    setClipboard("Freq\tGain\n100\t -3.5\n 1000\t6\n");
    grid.SetFocus();
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(grid.getColumnCount(), 2);
    ASSERT_EQ(grid.getRowCount(), 2);
    EXPECT_EQ(grid.getColumnHeading(0), "Freq");
    EXPECT_EQ(grid.getColumnHeading(1), "Gain");
    EXPECT_EQ(column(0), (std::vector<CString>{"100", "1000"}));
    EXPECT_EQ(column(1), (std::vector<CString>{"-3.5", "6"})) << "fields trimmed";
    LVCOLUMN col;
    col.mask = LVCF_FMT;
    ASSERT_TRUE(grid.GetColumn(1, &col));
    EXPECT_EQ(col.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_CENTER);
    EXPECT_EQ(grid.getNextSelectedItem(-1), 0);

    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(grid.getColumnCount(), 3);
    EXPECT_EQ(grid.getColumnHeadingFull(2), "Q");
    EXPECT_EQ(column(0), (std::vector<CString>{"a", "b"}));
    EXPECT_EQ(column(2), (std::vector<CString>{"2.25", "4.75"}));
    EXPECT_TRUE(owner.of(WM_GRID_CELL_COMMITTED).empty());
}

TEST_F(GridTableTest, TransposingTurnsRowsIntoColumns)
{
    makeTable();
    grid.transpose(nullptr);
    ASSERT_EQ(grid.getColumnCount(), 3);
    EXPECT_EQ(grid.getColumnHeading(0), "Depth");
    EXPECT_EQ(grid.getColumnHeading(1), "a");
    EXPECT_EQ(grid.getColumnHeading(2), "b");
    EXPECT_EQ(column(0), (std::vector<CString>{"P", "Q"}));
    // Row P under a holds the old cell of row a under P.
    EXPECT_EQ(grid.getCellText(0, 1), "1.5");
    EXPECT_EQ(grid.getCellText(1, 2), "4.75");

    // With decimals: the cells show rounded and keep their texts.
    CGridCopySpec spec;
    spec.heading = "Band";
    spec.cellDecimals = 0;
    grid.transpose(&spec);
    EXPECT_EQ(grid.getColumnHeading(0), "Band");
    EXPECT_EQ(column(0), (std::vector<CString>{"a", "b"}));
    EXPECT_EQ(grid.getCellText(1, 2), "4.75");
    EXPECT_EQ(grid.GetItemText(1, 2), "5");
}

TEST_F(GridTableTest, SearchesRangesAndTheOrderedInsert)
{
    makeTable();
    EXPECT_EQ(grid.findRowContaining(".5", 1, 0), 0);
    EXPECT_EQ(grid.findRowContaining(".5", 1, 1), 1);
    EXPECT_EQ(grid.findRowContaining("9", 1, 0), -1);
    EXPECT_EQ(grid.findRowContainingBackward("5", 1, -1), 1);
    EXPECT_EQ(grid.findRowContainingBackward("5", 1, 1), 0);
    float low = 0, high = 0;
    grid.getRowValueRange(1, &low, &high);
    EXPECT_FLOAT_EQ(low, 3.5f);
    EXPECT_FLOAT_EQ(high, 4.75f);
    grid.setColumnHeading(1, "1000", -1);
    grid.setColumnHeading(2, "62.5", -1);
    grid.getHeadingValueRange(&low, &high);
    EXPECT_FLOAT_EQ(low, 62.5f);
    EXPECT_FLOAT_EQ(high, 1000.0f);
    RECT clipped;
    grid.getRowRectClipped(0, &clipped);
    CRect client;
    grid.GetClientRect(&client);
    EXPECT_LE(clipped.right, client.right);
    EXPECT_EQ(clipped.top, grid.getCellRect(0, 1).top);

    // The demonstration drop list over cell (1, 2).
    grid.SetFocus();
    grid.showDemoDropList();
    CComboBox* demo = CInPlaceCombo::getInstance();
    ASSERT_NE(demo->GetSafeHwnd(), nullptr);
    EXPECT_EQ(demo->GetCount(), 3);
    CString first;
    demo->GetLBText(0, first);
    EXPECT_EQ(first, "Item 1");
    CRect box;
    demo->GetWindowRect(&box);
    grid.ScreenToClient(&box);
    EXPECT_EQ(box.left, grid.getCellRect(1, 2).left);
    grid.SetFocus();
    pumpEvents();

    ScopedPromptResponder prompts;
    CGridCtrl sorted;
    ASSERT_TRUE(sorted.Create(velkari::test::kGridStyle, CRect(0, 0, 200, 200), &owner, 1201));
    sorted.insertColumn(0, "Depth", LVCFMT_LEFT, 60, -1, -1);
    sorted.insertRow(0, "1", -1);
    sorted.insertRow(1, "3", -1);
    EXPECT_EQ(sorted.insertRowSorted("2"), 1);
    EXPECT_EQ(sorted.insertRowSorted("3"), -1);
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "This row already exists! Enter another row.");
    EXPECT_EQ(sorted.insertRowSorted("0"), 0);
    EXPECT_EQ(sorted.insertRowSorted("9"), 4);
    EXPECT_EQ(sorted.getRowCount(), 5);
    sorted.appendEmptyRows(2);
    EXPECT_EQ(sorted.getRowCount(), 7);
    sorted.clearAll();
    EXPECT_EQ(sorted.getRowCount(), 0);
    EXPECT_EQ(sorted.getColumnCount(), 0);
}

}  // namespace
