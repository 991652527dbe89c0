// Using the grid: keys move the focus cell, typing opens the edit box with
// the character typed (the keys typed fast after it follow it in order),
// Enter, Tab, Escape and the arrows end the edit, the drop list of a
// drop-list cell, and what the owner hears of it all.
#include "grid_test_support.h"

#include "../prototype/dialogs/grid_editing.h"

#include "platform/prompt.h"
#include "platform/clipboard.h"

#include <memory>

namespace {

using velkari::test::GridTest;
using velkari::test::pumpEvents;
using velkari::test::pumpUntil;
using velkari::test::typeWhereFocused;

struct Move {
    int row;
    int column;
    Qt::Key key;
    int toRow;
    int toColumn;
};

TEST_F(GridTest, KeysMoveTheFocusCell)
{
    // Rows 2 to 7 of 8 may be edited; column 0 holds the labels.
    makePropertyGrid(2, 7);
    const Move moves[] = {
        {0, 1, Qt::Key_Left, 0, 1},   // the first value stays
        {3, 1, Qt::Key_Left, 2, 1},   // to the last column of the row above
        {2, 1, Qt::Key_Right, 3, 1},  // past the last column: the next row's first value
        {7, 1, Qt::Key_Right, 7, 1},  // the last cell stays
        {5, 1, Qt::Key_Up, 4, 1},
        {2, 1, Qt::Key_Up, 2, 1},     // the row above may not be edited
        {3, 1, Qt::Key_Down, 4, 1},
        {7, 1, Qt::Key_Down, 2, 1},   // from the last row to the first editable one
    };
    for (const Move& m : moves) {
        grid.setFocusCell(m.row, m.column);
        grid.SetFocus();
        pumpEvents();
        key(m.key);
        EXPECT_EQ(grid.getFocusRow(), m.toRow) << m.row << "," << m.column << " key " << m.key;
        EXPECT_EQ(grid.getFocusColumn(), m.toColumn) << m.row << "," << m.column << " key " << m.key;
        EXPECT_EQ(grid.getNextSelectedItem(-1), m.toRow);
        EXPECT_EQ(grid.GetSelectedCount(), 1u);
        // A move down onto the drop-list cell (row 4) has opened its list.
        EXPECT_EQ(grid.getInPlaceCombo() != nullptr, m.toRow == 4 && m.key == Qt::Key_Down);
        if (grid.getInPlaceCombo()) {
            grid.SetFocus();
            ASSERT_TRUE(pumpUntil([&] { return grid.getInPlaceCombo() == nullptr; }));
        }
    }
}

TEST_F(GridTest, TypingOpensTheEditBoxWithTheCharacterTyped)
{
    makePropertyGrid();
    grid.setCellText(3, 1, "12", -1);
    for (bool caretAtEnd : {false, true}) {
        grid.setCaretAtEndOnEdit(caretAtEnd);
        grid.setFocusCell(3, 1);
        grid.SetFocus();
        pumpEvents();
        key(Qt::Key_5);
        ASSERT_NE(grid.getInPlaceEdit(), nullptr);
        EXPECT_TRUE(grid.isEditing());
        EXPECT_EQ(editText(), caretAtEnd ? "125" : "5");
        EXPECT_EQ(CWnd::GetFocus(), grid.getInPlaceEdit()) << "the edit box has the focus";
        // The box lies over the cell.
        CRect box;
        grid.getInPlaceEdit()->GetWindowRect(&box);
        grid.ScreenToClient(&box);
        const CRect cell = grid.getCellRect(3, 1);
        EXPECT_EQ(box.top, cell.top);
        EXPECT_NEAR(box.left, cell.left + 4, 4);
        keyInFocus(Qt::Key_Tab);
        EXPECT_EQ(grid.getInPlaceEdit(), nullptr);
        EXPECT_EQ(grid.getCellText(3, 1), caretAtEnd ? "125" : "5");
        grid.setCellText(3, 1, "12", -1);
    }
    // Tab committed and stayed; the owner read the new value when it heard.
    const auto commits = owner.of(WM_GRID_CELL_COMMITTED);
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(commits[0].text, "5");
    EXPECT_EQ(owner.cellAtCommit[0], "5");
    EXPECT_EQ(grid.getFocusRow(), 3);
    EXPECT_FALSE(grid.isEditing());
}

// A word typed fast into the selected cell (see typeWhereFocused), and the
// cell's text after the commit.
struct FastTyping {
    const char* word;
    int sliceMs;  // -1: nothing processed between the keys
    bool caretAtEnd;
    const char* committed;
};

TEST_F(GridTest, KeysTypedIntoASelectedCellLandInTheOrderTyped)
{
    makePropertyGrid();
    const FastTyping typings[] = {
        {"Pan", -1, false, "Pan"},    {"Mix", -1, false, "Mix"},     {"Kept", -1, false, "Kept"},
        {"Pan", 0, false, "Pan"},     {"Mix", 2, false, "Mix"},      {"Mix", -1, true, "GainMix"},
        {"Kept", 2, true, "GainKept"},
    };
    for (const FastTyping& t : typings) {
        grid.setCellText(2, 1, "Gain", -1);
        grid.setCaretAtEndOnEdit(t.caretAtEnd);
        grid.setFocusCell(2, 1);
        grid.SetFocus();
        pumpEvents();
        typeWhereFocused(t.word, t.sliceMs);
        pumpEvents();
        const CString committed = t.committed;
        EXPECT_EQ(editText(), committed) << t.word << " slice " << t.sliceMs;
        keyInFocus(Qt::Key_Tab);
        ASSERT_EQ(grid.getInPlaceEdit(), nullptr) << t.word;
        EXPECT_EQ(grid.getCellText(2, 1), committed) << t.word << " slice " << t.sliceMs;
        const auto commits = owner.of(WM_GRID_CELL_COMMITTED);
        ASSERT_FALSE(commits.empty());
        EXPECT_EQ(commits.back().text, std::string(t.committed)) << t.word << " slice " << t.sliceMs;
    }
}

TEST_F(GridTest, EscapeCommitsNothing)
{
    makePropertyGrid();
    grid.setFocusCell(2, 1);
    grid.SetFocus();
    pumpEvents();
    key(Qt::Key_X);
    ASSERT_EQ(editText(), "x");
    std::weak_ptr<bool> editor = grid.getInPlaceEdit()->lifeToken();
    keyInFocus(Qt::Key_Escape);
    EXPECT_TRUE(editor.expired()) << "the edit box is gone";
    EXPECT_EQ(grid.getCellText(2, 1), "Gain");
    EXPECT_EQ(grid.GetItemText(2, 1), "Gain");
    const auto commits = owner.of(WM_GRID_CELL_COMMITTED);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_FALSE(commits[0].text.has_value()) << "a NULL text";
    EXPECT_EQ(commits[0].row, 2);
    EXPECT_EQ(commits[0].column, 1);
    EXPECT_EQ(commits[0].lParam, reinterpret_cast<LPARAM>(&grid));
    EXPECT_EQ(grid.getFocusRow(), 2) << "Escape stays";
}

TEST_F(GridTest, EnterCommitsTheTrimmedTextAndMovesDown)
{
    makePropertyGrid();
    grid.setFocusCell(2, 1);
    grid.SetFocus();
    pumpEvents();
    key(Qt::Key_Space);
    ASSERT_NE(grid.getInPlaceEdit(), nullptr);
    grid.getInPlaceEdit()->SetWindowText("  7 ");
    keyInFocus(Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return grid.getFocusRow() == 3; }));
    EXPECT_EQ(grid.getCellText(2, 1), "7");
    const auto commits = owner.of(WM_GRID_CELL_COMMITTED);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].text, "7");
    EXPECT_EQ(grid.getFocusColumn(), 1);

    // Enter on the grid itself: the edit box opens and commits at once with
    // the unchanged text; letting Enter go moves the focus down.
    owner.notes.clear();
    key(Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return grid.getFocusRow() == 4; }));
    pumpEvents();
    const auto again = owner.of(WM_GRID_CELL_COMMITTED);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].row, 3);
    EXPECT_EQ(again[0].text, "dB");
    EXPECT_EQ(grid.getCellText(3, 1), "dB");
}

TEST_F(GridTest, ReleasingUpOrDownInTheEditBoxCommitsAndMoves)
{
    makePropertyGrid();
    grid.setFocusCell(5, 1);
    grid.SetFocus();
    pumpEvents();
    key(Qt::Key_9);
    ASSERT_NE(editWidget(), nullptr);
    QTest::keyRelease(editWidget(), Qt::Key_Up);
    ASSERT_TRUE(pumpUntil([&] { return grid.getFocusRow() == 4; }));
    EXPECT_EQ(grid.getCellText(5, 1), "9");
    // Row 4 is a drop-list cell: moving onto it by Up opens nothing by itself.
    pumpEvents();
    EXPECT_EQ(grid.getInPlaceCombo(), nullptr);
}

TEST_F(GridTest, ClicksAndDoubleClicksReachTheOwner)
{
    makePropertyGrid();
    click(3, 1);
    auto clicks = owner.of(WM_GRID_CLICKED);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].wParam, 3u);
    EXPECT_EQ(clicks[0].lParam, reinterpret_cast<LPARAM>(&grid));
    EXPECT_EQ(grid.getFocusRow(), 3);
    EXPECT_EQ(grid.getFocusColumn(), 1);
    EXPECT_EQ(grid.getNextSelectedItem(-1), 3);
    EXPECT_EQ(CWnd::GetFocus(), &grid);

    // A refused cell is reported, and opens nothing.
    click(1, 1);
    clicks = owner.of(WM_GRID_CLICKED);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1].wParam, 1u);
    EXPECT_EQ(grid.getInPlaceEdit(), nullptr);

    // A double click on a label: 2105 and nothing more.
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, cellPoint(2, 0));
    pumpEvents();
    auto doubles = owner.of(WM_GRID_DBLCLK);
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0].wParam, 0u);
    EXPECT_EQ(doubles[0].lParam, 0);
    EXPECT_EQ(grid.getInPlaceEdit(), nullptr);

    // A double click on a value edits it; a click elsewhere commits it.
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, cellPoint(3, 1));
    pumpEvents();
    ASSERT_NE(grid.getInPlaceEdit(), nullptr);
    EXPECT_EQ(editText(), "dB");
    grid.getInPlaceEdit()->SetWindowText("Hz");
    click(6, 1);
    EXPECT_EQ(grid.getInPlaceEdit(), nullptr);
    EXPECT_EQ(grid.getCellText(3, 1), "Hz");
    const auto commits = owner.of(WM_GRID_CELL_COMMITTED);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].text, "Hz");
    EXPECT_EQ(grid.getFocusRow(), 6) << "no key replayed after a click";
    EXPECT_EQ(owner.of(WM_GRID_DBLCLK).size(), 2u);
}

TEST_F(GridTest, TheLockedColumnDiscardsItsEdits)
{
    makeGrid();
    grid.insertColumn(0, "Name", LVCFMT_LEFT, 120, -1, -1);
    grid.insertColumn(1, "Value", LVCFMT_LEFT, 120, -1, -1);
    grid.insertRow(0, "gain", -1);
    grid.setCellText(0, 1, "1", -1);
    grid.setLockedColumn(0);
    grid.m_pOwner = &owner;
    grid.SetFocus();
    ASSERT_NE(grid.editCell(0, 0, 'q'), nullptr);
    pumpEvents();
    keyInFocus(Qt::Key_Tab);
    EXPECT_EQ(grid.getCellText(0, 0), "gain");
    EXPECT_TRUE(owner.of(WM_GRID_CELL_COMMITTED).empty());
    EXPECT_FALSE(grid.isEditing()) << "the edit has ended";
    // The other column takes its edit.
    ASSERT_NE(grid.editCell(0, 1, '2'), nullptr);
    pumpEvents();
    keyInFocus(Qt::Key_Tab);
    EXPECT_EQ(grid.getCellText(0, 1), "2");
    EXPECT_EQ(owner.of(WM_GRID_CELL_COMMITTED).size(), 1u);
}

TEST_F(GridTest, TheEditBoxGrowsWithItsTextUpToTheGridsEdge)
{
    makeGrid(CRect(10, 10, 130, 200));
    grid.insertColumn(0, "Name", LVCFMT_LEFT, 36, -1, -1);
    grid.insertColumn(1, "Value", LVCFMT_LEFT, 60, -1, -1);
    grid.insertRow(0, "gain", -1);
    grid.SetFocus();
    ASSERT_NE(grid.editCell(0, 1, 0), nullptr);
    CRect before;
    grid.getInPlaceEdit()->GetWindowRect(&before);
    for (Qt::Key k : {Qt::Key_W, Qt::Key_W, Qt::Key_W, Qt::Key_W, Qt::Key_W, Qt::Key_W, Qt::Key_W, Qt::Key_W,
                      Qt::Key_W, Qt::Key_W, Qt::Key_W, Qt::Key_W, Qt::Key_W, Qt::Key_W})
        QTest::keyClick(editWidget(), k);
    CRect after;
    grid.getInPlaceEdit()->GetWindowRect(&after);
    CRect client;
    grid.GetClientRect(&client);
    grid.ClientToScreen(&client);
    EXPECT_GT(after.Width(), before.Width());
    EXPECT_EQ(after.right, client.right) << "no further than the grid's edge";
    EXPECT_EQ(after.left, before.left);
}

TEST_F(GridTest, TheDropListOfADropListCell)
{
    makePropertyGrid();
    click(4, 1);
    auto* combo = static_cast<CInPlaceCombo*>(grid.getInPlaceCombo());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCount(), 4);
    EXPECT_EQ(combo->GetCurSel(), 1) << "the cell's text chosen";
    EXPECT_EQ(CWnd::GetFocus(), combo);
    EXPECT_EQ(grid.getInPlaceEdit(), nullptr);
    // Four items drop a list of five rows of the cell's height.
    const CRect cell = grid.getCellRect(4, 1);
    CRect dropped;
    combo->GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Height(), (cell.Height() - 1) * 6);

    // Left and Right do nothing; Down changes the choice; Enter commits it
    // and moves down.
    keyInFocus(Qt::Key_Left);
    EXPECT_EQ(combo->GetCurSel(), 1);
    keyInFocus(Qt::Key_Down);
    EXPECT_EQ(combo->GetCurSel(), 2);
    keyInFocus(Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return grid.getFocusRow() == 5 && grid.getInPlaceCombo() == nullptr; }));
    EXPECT_EQ(grid.getCellText(4, 1), "double");
    auto commits = owner.of(WM_GRID_CELL_COMMITTED);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].text, "double");
    EXPECT_EQ(commits[0].row, 4);

    // Escape gives the cell's previous text back, and moves down too.
    grid.setFocusCell(3, 1);
    grid.SetFocus();
    pumpEvents();
    key(Qt::Key_Down);
    combo = static_cast<CInPlaceCombo*>(grid.getInPlaceCombo());
    ASSERT_NE(combo, nullptr) << "moving down onto a drop-list cell drops its list";
    keyInFocus(Qt::Key_Up);
    EXPECT_EQ(combo->GetCurSel(), 1);
    keyInFocus(Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return grid.getFocusRow() == 5 && grid.getInPlaceCombo() == nullptr; }));
    EXPECT_EQ(grid.getCellText(4, 1), "double");
    commits = owner.of(WM_GRID_CELL_COMMITTED);
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(commits[1].text, "double");
}

// Two grids on one window, as in the joystick's MIDI set-up: Down moves the
// first grid onto its drop-list cell, and a click on a drop-list cell of the
// second grid comes before the first cell's list has opened. Whichever list
// then shows is its own cell's list, filled with that cell's items, over
// that cell, with the cell's value chosen; Enter commits it to its own grid.
TEST_F(GridTest, EveryDropListIsItsOwnCellsListWhenTwoGridsOpenOne)
{
    makePropertyGrid();
    CGridCtrl second;
    ASSERT_TRUE(second.Create(velkari::test::kGridStyle, CRect(355, 10, 415, 280), &owner, 1116));
    second.insertColumn(0, "UI Item", LVCFMT_LEFT, 10, -1, -1);
    second.insertColumn(1, "Property", LVCFMT_LEFT, 45, -1, -1);
    second.setRowHeightScale(40);
    second.m_pOwner = &owner;
    for (int row = 0; row < 3; ++row) {
        second.insertRow(row, "axis", -1);
        second.setCellText(row, 1, "1", -1);
    }
    auto* levels = new CStringList;
    for (const char* item : {"low", "mid", "high"})
        levels->AddTail(item);
    second.setCellDropList(1, 1, 0, levels, "low");
    second.setCellText(1, 1, "mid", -1);

    grid.setFocusCell(3, 1);
    grid.SetFocus();
    pumpEvents();
    QTest::keyClick(grid.widget(), Qt::Key_Down);
    auto* view = static_cast<QTreeWidget*>(second.widget());
    const CRect cell = second.getCellRect(1, 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->viewport()->mapFrom(view, QPoint(cell.CenterPoint().x, cell.CenterPoint().y)));
    pumpEvents();

    // One list is open, and it is the list of the cell it stands for.
    CGridCtrl* grids[] = {&grid, &second};
    int open = 0;
    for (CGridCtrl* g : grids) {
        auto* combo = static_cast<CInPlaceCombo*>(g->getInPlaceCombo());
        if (!combo)
            continue;
        ++open;
        EXPECT_EQ(combo->GetParent(), g);
        const int row = combo->getRow();
        const CGridCellProps* record = g->findCellProps(row, combo->getColumn());
        ASSERT_NE(record, nullptr) << "row " << row;
        ASSERT_EQ(combo->GetCount(), static_cast<int>(record->m_pItems->GetCount()));
        CString first;
        combo->GetLBText(0, first);
        EXPECT_EQ(first, record->m_pItems->GetHead());
        CString chosen;
        if (combo->GetCurSel() >= 0)
            combo->GetLBText(combo->GetCurSel(), chosen);
        EXPECT_EQ(chosen, g->getCellText(row, 1)) << "the cell's value is chosen";
        CRect place;
        combo->GetWindowRect(&place);
        g->ScreenToClient(&place);
        EXPECT_EQ(place.top, g->getCellRect(row, 1).top - 2) << "over its own cell";
        // Enter commits the value shown, to its own grid.
        const CString value = g->getCellText(row, 1);
        owner.notes.clear();
        keyInFocus(Qt::Key_Return);
        ASSERT_TRUE(pumpUntil([&] { return g->getInPlaceCombo() == nullptr; }));
        const auto commits = owner.of(WM_GRID_CELL_COMMITTED);
        ASSERT_FALSE(commits.empty());
        EXPECT_EQ(commits[0].lParam, reinterpret_cast<LPARAM>(g));
        EXPECT_EQ(commits[0].row, row);
        EXPECT_EQ(commits[0].text, value.GetString());
        EXPECT_EQ(g->getCellText(row, 1), value);
    }
    EXPECT_EQ(open, 1);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_FALSE(second.isEditing()) << "a list that gave way has reported its cell";
    EXPECT_EQ(grid.getCellText(4, 1), "float");
    EXPECT_EQ(second.getCellText(1, 1), "mid");
    EXPECT_EQ(second.getCellText(2, 1), "1");
    grid.SetFocus();
    pumpEvents();
}

TEST_F(GridTest, TheDropListIsAsLongAsItsItemsUpToTen)
{
    makePropertyGrid();
    for (int count : {2, 20}) {
        auto* items = new CStringList;
        for (int i = 0; i < count; ++i)
            items->AddTail(CString("choice ") + std::to_string(i).c_str());
        grid.setCellDropList(6, 1, 0, items, "choice 1");
        grid.showDropList(6, 1, grid.findCellProps(6, 1));
        CComboBox* combo = grid.getInPlaceCombo();
        ASSERT_NE(combo, nullptr);
        const int rowHeight = grid.getCellRect(6, 1).Height() - 1;
        CRect dropped;
        combo->GetDroppedControlRect(&dropped);
        // The box and the list: three rows of list for two items, eleven for twenty.
        EXPECT_EQ(dropped.Height(), rowHeight * (count == 2 ? 4 : 12)) << count;
        combo->ShowDropDown(TRUE);
        pumpEvents();
        EXPECT_EQ(combo->widget()->height(), rowHeight);
        auto* box = qobject_cast<QComboBox*>(combo->widget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->view()->window()->height(), rowHeight * (count == 2 ? 3 : 11));
        combo->ShowDropDown(FALSE);
        grid.SetFocus();
        ASSERT_TRUE(pumpUntil([&] { return grid.getInPlaceCombo() == nullptr; }));
    }
}

// A long list dropped open (it scrolls), the pointer resting on one of its
// items and another item chosen by key before it dropped: Escape gives the
// cell's previous text back, and moves the focus down as Escape does.
TEST_F(GridTest, EscapeInADroppedLongListGivesTheCellsTextBack)
{
    makePropertyGrid();
    auto* items = new CStringList;
    for (int i = 0; i < 20; ++i)
        items->AddTail(CString("choice ") + std::to_string(i).c_str());
    grid.setCellDropList(6, 1, 0, items, "choice 0");
    grid.setCellText(6, 1, "choice 1", -1);
    click(6, 1);
    CComboBox* combo = grid.getInPlaceCombo();
    ASSERT_NE(combo, nullptr);
    std::weak_ptr<bool> open = combo->lifeToken();
    keyInFocus(Qt::Key_Down);
    ASSERT_EQ(combo->GetCurSel(), 2);
    auto* box = qobject_cast<QComboBox*>(combo->widget());
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    pumpEvents();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << "the click dropped the list";
    ASSERT_TRUE(combo->GetDroppedState());
    const QRect item = list->visualRect(list->model()->index(9, 0));
    ASSERT_TRUE(list->viewport()->rect().contains(item.center()));
    QTest::mouseMove(list->viewport(), item.center());
    pumpEvents();
    ASSERT_EQ(list->currentIndex().row(), 9) << "the pointer rests on item 9";

    keyInFocus(Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return open.expired(); }));
    pumpEvents();
    EXPECT_EQ(grid.getCellText(6, 1), "choice 1");
    EXPECT_EQ(grid.GetItemText(6, 1), "choice 1");
    const auto commits = owner.of(WM_GRID_CELL_COMMITTED);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].row, 6);
    EXPECT_EQ(commits[0].text, "choice 1") << "the cell's previous text, neither the item under the pointer nor the one chosen by key";
    EXPECT_EQ(owner.cellAtCommit[0], "choice 1");
    EXPECT_EQ(grid.getFocusRow(), 7) << "Escape moves the focus down";
    EXPECT_FALSE(grid.isEditing());

    // Dropped again, Enter takes the highlighted item and moves down once.
    owner.notes.clear();
    click(6, 1);
    combo = grid.getInPlaceCombo();
    ASSERT_NE(combo, nullptr);
    open = combo->lifeToken();
    box = qobject_cast<QComboBox*>(combo->widget());
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    pumpEvents();
    ASSERT_TRUE(box->view()->isVisible());
    keyInFocus(Qt::Key_Down);
    keyInFocus(Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return open.expired(); }));
    pumpEvents();
    EXPECT_EQ(grid.getCellText(6, 1), "choice 2");
    ASSERT_EQ(owner.of(WM_GRID_CELL_COMMITTED).size(), 1u);
    EXPECT_EQ(grid.getFocusRow(), 7);
    // The move is not kept for a later edit: Tab commits and stays.
    key(Qt::Key_5);
    ASSERT_NE(grid.getInPlaceEdit(), nullptr);
    keyInFocus(Qt::Key_Tab);
    pumpEvents();
    EXPECT_EQ(grid.getCellText(7, 1), "5");
    EXPECT_EQ(grid.getFocusRow(), 7);
}

TEST_F(GridTest, PasteIsRefusedWhereEditingIsRestrictedOrPastingNotAllowed)
{
    ScopedPromptResponder prompts;
    makePropertyGrid();
    grid.SetFocus();
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(prompts.prompts().empty()) << "restricted: nothing happens";
    EXPECT_EQ(grid.getRowCount(), 8);
    grid.setRestrictEditing(false);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "You are not allowed to Paste into this table.");
    EXPECT_EQ(grid.getRowCount(), 8);
}

TEST_F(GridTest, TheGridOwnsNothingItsEditorsOwn)
{
    // Destroyed with an edit box open: the box goes once, with no commit.
    {
        auto heap = std::make_unique<CGridCtrl>();
        ASSERT_TRUE(heap->Create(velkari::test::kGridStyle, CRect(10, 10, 300, 200), &owner, 2000));
        heap->insertColumn(0, "Name", LVCFMT_LEFT, 100, -1, -1);
        heap->insertColumn(1, "Value", LVCFMT_LEFT, 100, -1, -1);
        heap->insertRow(0, "gain", -1);
        heap->m_pOwner = &owner;
        heap->SetFocus();
        CEdit* edit = heap->editCell(0, 1, 'z');
        ASSERT_NE(edit, nullptr);
        std::weak_ptr<bool> editor = edit->lifeToken();
        heap.reset();
        EXPECT_TRUE(editor.expired());
        EXPECT_TRUE(owner.of(WM_GRID_CELL_COMMITTED).empty());
        pumpEvents();  // the posted character finds no window
    }
    // The window destroyed first, then the object: the same.
    {
        CGridCtrl g;
        ASSERT_TRUE(g.Create(velkari::test::kGridStyle, CRect(10, 10, 300, 200), &owner, 2001));
        g.insertColumn(0, "Name", LVCFMT_LEFT, 100, -1, -1);
        g.insertColumn(1, "Value", LVCFMT_LEFT, 100, -1, -1);
        g.insertRow(0, "gain", -1);
        g.SetFocus();
        std::weak_ptr<bool> editor = g.editCell(0, 1, 0)->lifeToken();
        g.DestroyWindow();
        EXPECT_TRUE(editor.expired());
    }
    // With a drop list open: it goes with the grid, and the next one is new.
    makePropertyGrid();
    click(4, 1);
    ASSERT_NE(grid.getInPlaceCombo(), nullptr);
    std::weak_ptr<bool> combo = grid.getInPlaceCombo()->lifeToken();
    grid.DestroyWindow();
    EXPECT_TRUE(combo.expired());
    EXPECT_EQ(grid.getInPlaceCombo(), nullptr);
    CInPlaceCombo* next = CInPlaceCombo::getInstance();
    EXPECT_EQ(next->GetSafeHwnd(), nullptr);
    CInPlaceCombo::deleteInstance();
    pumpEvents();
}

}  // namespace
