// The grid on screen: painting, the mouse, the keys and in-place editing, driven by input events
// on an offscreen window.

#include "grid_fixture.h"

#include "app/list_input_dlg.h"
#include "platform/cdc.h"
#include "recording_dc.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <string>

namespace {

// Drives the grid with Qt mouse and key events and then reads back cell text, selection, notices,
// undo snapshots and painted pixels. Mouse helpers turn a row and column into a viewport point
// through GetCellRect; key helpers follow the keyboard focus, so the same call reaches the grid
// before an edit and the open editor during one. Rows count from 0, column 0 holds the row number
// and the three data columns are 1 to 3. After Fill the grid keeps one blank row below the data,
// which many of the expected row numbers include.
class GridViewTest : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        AddColumns({"A", "B", "C"});
        // The key helpers and the hasFocus checks depend on QApplication::focusWidget(), which is
        // null while no window of the application is active.
        m_owner.Activate();
    }

    // The point is in viewport coordinates and holds for the present scroll position, so it has to
    // be asked for again after the grid scrolls.
    QPoint CellCentre(int row, int col)
    {
        CRect cell;
        m_grid.GetCellRect(row, col, &cell);
        const CPoint centre = cell.CenterPoint();
        return QPoint(centre.x, centre.y);
    }

    void Click(int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, modifiers, CellCentre(row, col));
    }

    // The target is looked up once per call, so the whole string goes to the widget that had the
    // focus at the start, even if its first key opens an editor and moves the focus. A test that
    // needs each key to follow the focus calls this once per key. With nothing focused the grid
    // gets the keys.
    void Type(const char* keys)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &m_grid;
        QTest::keyClicks(target, keys);
    }

    // The focus is looked up afresh here, so a Return or Escape sent after Type reaches the editor
    // that Type opened.
    void Key(Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &m_grid;
        QTest::keyClick(target, key);
    }

    // The grid's picture as it is painted now.
    QImage Picture()
    {
        // Grabbing the viewport runs the paint code at once, and that is not free of effects: the
        // first paint also takes the first undo snapshot.
        return m_grid.viewport()->grab().toImage();
    }

    // Cell coordinates index the image directly, which holds at a device pixel ratio of 1.
    QRgb PixelIn(const QImage& image, int row, int col)
    {
        CRect cell;
        m_grid.GetCellRect(row, col, &cell);
        // Near the cell's bottom-left corner, clear of its text and its frame.
        return image.pixel(cell.left + 2, cell.bottom - 3);
    }

    int SnapshotCount() { return m_grid.m_arrUndo.GetSize(); }
};

// A COLORREF keeps red in its lowest byte while a QRgb keeps blue there, so the raw numbers can't
// be compared. 0xC66931 is red 0x31, green 0x69, blue 0xC6.
QRgb Rgb(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

TEST_F(GridViewTest, TypingReplacesTheCellAndKeepsOneBlankRow)
{
    Fill({{"old"}});
    Picture();
    EXPECT_EQ(SnapshotCount(), 1) << "the first paint takes the first snapshot";
    Click(0, 1);
    // Drops the notices raised so far, so that the check after the edit counts only what the edit
    // sends.
    TakeNotices();
    Type("9");
    Key(Qt::Key_Return);
    EXPECT_EQ(m_grid.GetCellText(0, 1), CString("9"));
    EXPECT_EQ(TakeNotices(), (Codes{CListEx::NOTIFY_DATA_CHANGED}));
    EXPECT_EQ(SnapshotCount(), 2);

    // Row 1 is the blank row under the single data row. Once it holds "5" the grid has two data
    // rows and a new blank one, three in all.
    m_grid.SelectCells(1, 1, 0);
    Type("5");
    Key(Qt::Key_Return);
    EXPECT_EQ(m_grid.GetRowCount(), 3) << "typing in the blank row adds a blank row";

    m_grid.SelectCells(1, 1, 0);
    m_grid.StartEdit();
    // Committing an empty text leaves row 1 as blank as row 2 below it, and of the two only one
    // stays.
    m_grid.m_wndEdit.clear();
    Key(Qt::Key_Return);
    EXPECT_EQ(m_grid.GetRowCount(), 2) << "emptying the last data row removes the surplus blank row";

    // The same text again: no notice and no snapshot.
    m_grid.SelectCells(0, 1, 0);
    // The edits above may have added snapshots of their own, so the count is taken again here.
    const int snapshots = SnapshotCount();
    TakeNotices();
    Type("9");
    Key(Qt::Key_Return);
    EXPECT_EQ(TakeNotices(), Codes{});
    EXPECT_EQ(SnapshotCount(), snapshots);

    // Escape leaves the cell as it was.
    m_grid.SelectCells(0, 1, 0);
    Type("7");
    Key(Qt::Key_Escape);
    EXPECT_EQ(m_grid.GetCellText(0, 1), CString("9"));
}

// Every key typed on a drop-down that takes typing goes to the one combo the first key opened,
// as it goes to an edit box; a combo opened anew for each key would keep only the last one.
TEST_F(GridViewTest, TypingIntoADropDownKeepsEveryKey)
{
    m_grid.m_arrColAttrib[1].m_nType = 9;
    // Neither of the texts typed below is among these choices, and both are kept: this column type
    // accepts free text.
    m_grid.m_arrColAttrib[1].m_arrChoices.Add("5");
    m_grid.m_arrColAttrib[1].m_arrChoices.Add("10");
    Fill({{"3"}});
    m_grid.setFocus();
    // The second round starts on a cell that already holds "12.5", so it also shows that typing
    // replaces the old text instead of adding to it.
    for (const char* typed : {"12.5", "7.25"}) {
        m_grid.SelectCells(0, 1, 0);
        // One Type call per key lets each key go to the widget focused at that moment: the first
        // opens the combo, the later ones must find it focused.
        for (const char* key = typed; *key; ++key)
            Type(std::string(1, *key).c_str());
        Key(Qt::Key_Return);
        EXPECT_EQ(m_grid.GetCellText(0, 1), CString(typed));
    }
    m_grid.SelectCells(0, 1, 0);
    Type("9");
    Key(Qt::Key_Escape);
    EXPECT_EQ(m_grid.GetCellText(0, 1), CString("7.25")) << "Escape keeps the cell";
}

// Keys typed one by one with the events run between them, as a user types, on every way into a
// cell: the combo rebuilt for each drop-down edit used to lose its focus a moment after the first
// key (when Qt deleted its old edit part), so the cell kept only the last key.
TEST_F(GridViewTest, EveryTypedKeyReachesTheCellOnEveryWayIn)
{
    enum Way { MadeCurrent, Tab, FirstClick, ClickOnCurrent, SelectAllThenType };
    struct Case {
        const char* what;
        Way way;
        int col;  // 1 a drop-down, 2 an edit box
    };
    const Case cases[] = {
        {"drop-down made current", MadeCurrent, 1},  {"edit box made current", MadeCurrent, 2},
        {"drop-down reached by Tab", Tab, 1},         {"edit box reached by Tab", Tab, 2},
        {"drop-down first click", FirstClick, 1},    {"edit box first click", FirstClick, 2},
        {"drop-down clicked again", ClickOnCurrent, 1}, {"edit box clicked again", ClickOnCurrent, 2},
        {"drop-down after Ctrl+A", SelectAllThenType, 1},
    };
    m_grid.m_arrColAttrib[1].m_nType = 9;
    m_grid.m_arrColAttrib[1].m_arrChoices.Add("1000;1000");
    m_grid.m_arrColAttrib[1].m_arrChoices.Add("5");
    Fill({{"a", "b", "c"}, {"d", "e", "f"}});
    m_grid.setFocus();
    // Numbers the texts "100;1000", "200;1000" up to "900;1000", so a value left in a cell by an
    // earlier case can't pass for the present one.
    int typed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switch (c.way) {
        case MadeCurrent:
            m_grid.SelectCells(1, c.col, 0);
            break;
        case Tab:
            // From the cell before it: the previous row's last cell for column 1.
            m_grid.SelectCells(c.col == 1 ? 0 : 1, c.col == 1 ? 3 : c.col - 1, 0);
            // For column 1 this wraps from (0,3) to (1,1); for column 2 it steps from (1,1) to
            // (1,2).
            Key(Qt::Key_Tab);
            break;
        case FirstClick:
            // Puts the current cell elsewhere, so that the click is the first on its target and
            // not the second, which would start an edit.
            m_grid.SelectCells(0, 3, 0);
            Click(1, c.col);
            break;
        case ClickOnCurrent:
            m_grid.SelectCells(1, c.col, 0);
            Click(1, c.col);
            break;
        case SelectAllThenType:
            m_grid.SelectCells(1, c.col, 0);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            break;
        }
        // Runs the event loop so that deferred deletions and focus changes left by the way in
        // happen before the first key, as they would between a user's actions.
        QTest::qWait(1);
        // Ctrl+A selects the whole grid and leaves the first cell current: typing goes there.
        const int row = c.way == SelectAllThenType ? 0 : 1;
        // Typing into a wrong cell would make the text check below misleading, so the test stops
        // here if the way in ended elsewhere.
        ASSERT_EQ(m_grid.GetCurRow(), row);
        ASSERT_EQ(m_grid.GetCurCol(), c.col);
        const std::string text = std::to_string(++typed) + "00;1000";
        for (const char key : text) {
            // Asking for the focused widget at every key is the point of the test: if the editor
            // lost the focus, the remaining keys would go elsewhere and the cell would miss them.
            QTest::keyClick(QApplication::focusWidget(), key);
            QTest::qWait(1);
        }
        Key(Qt::Key_Return);
        QTest::qWait(1);
        EXPECT_EQ(m_grid.GetCellText(row, c.col), CString(text.c_str()));
    }
}

// In an open editor the keys of text editing edit its text; the grid's meaning of them waits
// until no editor is open.
TEST_F(GridViewTest, EditingKeysStayInAnOpenEditor)
{
    Fill({{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 2));
    ASSERT_TRUE(m_grid.m_wndEdit.hasFocus());
    // Selects the editor's text "e", so the "x1" typed next replaces it.
    QTest::keyClick(&m_grid.m_wndEdit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(m_grid.IsCellSelected(0, 1)) << "Ctrl+A selected the table";
    Type("x1");
    QTest::keyClick(&m_grid.m_wndEdit, Qt::Key_Home);
    // Home and Shift+Right select the "x" of "x1", and the "y" typed over it gives "y1".
    QTest::keyClick(&m_grid.m_wndEdit, Qt::Key_Right, Qt::ShiftModifier);
    Type("y");
    QTest::keyClick(&m_grid.m_wndEdit, Qt::Key_End);
    QTest::keyClick(&m_grid.m_wndEdit, Qt::Key_Left, Qt::ShiftModifier);
    // End and Shift+Left have selected the "1"; cutting it leaves "y" and the editor's own undo
    // brings back "y1", the text that Return commits.
    QTest::keyClick(&m_grid.m_wndEdit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&m_grid.m_wndEdit, Qt::Key_Z, Qt::ControlModifier);
    // Home, End and the arrows would have moved the current cell had the grid taken them.
    ASSERT_EQ(m_grid.GetCurRow(), 1);
    ASSERT_EQ(m_grid.GetCurCol(), 2);
    Key(Qt::Key_Return);
    EXPECT_EQ(m_grid.GetCellText(1, 2), "y1");
    EXPECT_EQ(m_grid.GetCellText(0, 1), "a");

    // With no editor open, Ctrl+A is the table's.
    m_grid.setFocus();
    QTest::keyClick(&m_grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(m_grid.IsCellSelected(2, 3));
}

// A choice picked from a cell's list is kept as the list commits it; a text that is none of the
// choices is refused, and the message says to pick one.
TEST_F(GridViewTest, AChoicePickedFromTheListIsKeptAndAnotherTextRefused)
{
    m_grid.m_arrColAttrib[1].m_nType = 10;
    // Only the part before the comma is the value: picking this entry stores "450", and the rest
    // is shown to the user in the list alone.
    m_grid.m_arrColAttrib[1].m_arrChoices.Add("450,1-2.0×2.0m钢筋混凝土箱涵");
    m_grid.m_arrColAttrib[1].m_arrChoices.Add("800");
    Fill({{"", "b"}});
    // Leaves no earlier message behind, so the later checks count only those of the pick and of
    // the paste.
    Responder().ClearEvents();
    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 1));
    ASSERT_TRUE(m_grid.m_wndCombo.isVisible());
    // Stands in for a pick from the dropped list; Return then commits it.
    m_grid.m_wndCombo.setCurrentIndex(0);
    Key(Qt::Key_Return);
    EXPECT_EQ(m_grid.GetCellText(0, 1), "450");
    EXPECT_TRUE(Responder().Messages().empty());

    m_grid.SelectCells(0, 1, 0);
    // A paste gets past the list, so the choices have to be checked there as well. "451" is none
    // of them, and the cell keeps "450".
    Responder().SetClipboardText("451\n");
    m_grid.OnEditPaste();
    EXPECT_EQ(m_grid.GetCellText(0, 1), "450");
    ASSERT_EQ(Responder().Messages().size(), 1u);
    // The message counts rows from 1, so row 0 is reported as 第1行, followed by the column's title.
    EXPECT_GE(Responder().Messages()[0].Find("第1行“A”：451（请从下拉列表中选择一项）"), 0);
}

// Ctrl+Home and Ctrl+End go to the first and the last row, keeping the column.
TEST_F(GridViewTest, ControlHomeAndEndGoToTheFirstAndLastRow)
{
    Fill({{"a", "b"}, {"c", "d"}, {"e", "f"}});
    m_grid.SelectCells(1, 2, 0);
    QTest::keyClick(&m_grid, Qt::Key_End, Qt::ControlModifier);
    // Three data rows take rows 0 to 2; the last row is the blank one, row 3.
    EXPECT_EQ(m_grid.GetCurRow(), 3);
    EXPECT_EQ(m_grid.GetCurCol(), 2);
    QTest::keyClick(&m_grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(m_grid.GetCurRow(), 0);
    EXPECT_EQ(m_grid.GetCurCol(), 2);
}

TEST_F(GridViewTest, FirstClickSelectsSecondClickEdits)
{
    Fill({{"1", "2"}});
    Click(0, 2);
    EXPECT_EQ(m_grid.GetCurCol(), 2);
    EXPECT_FALSE(m_grid.m_wndEdit.isVisible());
    Click(0, 2);
    EXPECT_TRUE(m_grid.m_wndEdit.isVisible());
    // Closes the editor, so that the double-click below starts from a grid with no edit running.
    Key(Qt::Key_Escape);

    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 1));
    EXPECT_TRUE(m_grid.m_wndEdit.isVisible()) << "a double-click edits at once";
    Key(Qt::Key_Escape);

    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 0));
    EXPECT_TRUE(m_grid.m_wndEdit.isHidden());
    EXPECT_EQ(m_owner.doubleClicks, 1) << "a row number's double-click goes to the owner";
}

TEST_F(GridViewTest, LockedDoubleClickOffersToUnlock)
{
    Fill({{"1"}});
    m_doc.m_bLocked = TRUE;
    Click(0, 1);
    // On an unlocked file this second click would open the editor.
    Click(0, 1);
    EXPECT_FALSE(m_grid.m_wndEdit.isVisible()) << "no editing while locked";
    // The answer is set before the event because the question is asked while the double-click is
    // being handled.
    Responder().AnswerMessageBox(IDYES, "文件已锁定，不可修改。\n是否要解锁？");
    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 1));
    Responder().VerifyAllAnswersUsed();
    EXPECT_FALSE(m_doc.m_bLocked);
    // The one double-click both unlocks and goes on to edit; the user need not repeat it.
    EXPECT_TRUE(m_grid.m_wndEdit.isVisible());
}

TEST_F(GridViewTest, DragSelectsAndFramesABlock)
{
    FillNumbered(8);
    QTest::mousePress(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 1));
    // A move names no button as its cause but lists the left one as held, and that is what makes
    // it part of a drag.
    QMouseEvent move(QEvent::MouseMove, CellCentre(5, 3), m_grid.viewport()->mapToGlobal(CellCentre(5, 3)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_grid.viewport(), &move);
    QTest::mouseRelease(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(5, 3));
    // Checks every data cell of the eight rows, so a selection that is too large fails as surely
    // as one too small. Rows 2 to 5 are expected in all three columns.
    for (int row = 0; row < 8; ++row)
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(m_grid.IsCellSelected(row, col) != FALSE, row >= 2 && row <= 5) << row << "," << col;
    EXPECT_FALSE(m_grid.HasCapture());

    const QImage image = Picture();
    CRect first;
    CRect last;
    m_grid.GetCellRect(2, 1, &first);
    m_grid.GetCellRect(5, 3, &last);
    EXPECT_EQ(image.pixel(first.left, first.top + 4), Rgb(0xC66931)) << "the block's left edge";
    // A rectangle's right and bottom lie just outside it, so the last pixel column is right - 1.
    // The few pixels up or down keep the probe off the corners.
    EXPECT_EQ(image.pixel(last.right - 1, last.bottom - 4), Rgb(0xC66931)) << "the block's right edge";
}

TEST_F(GridViewTest, DragBelowTheWindowScrollsARowEachTick)
{
    FillNumbered(60);
    QTest::mousePress(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 1));
    // The point is 20 pixels under the viewport's lower edge but still within column 1, so only
    // vertical scrolling is called for.
    const QPoint below(CellCentre(1, 1).x(), m_grid.viewport()->height() + 20);
    QMouseEvent move(QEvent::MouseMove, below, m_grid.viewport()->mapToGlobal(below), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_grid.viewport(), &move);
    // Read after the move, so that any scrolling done by the move itself isn't counted as a
    // tick's.
    const int top = m_grid.GetTopIndex();
    int lastSelected = -1;
    for (int tick = 1; tick <= 3; ++tick) {
        // Calls the timer's handler directly; no time has to pass, and each turn of the loop is
        // exactly one tick.
        m_grid.OnTimer(CListEx::DRAG_TIMER);
        EXPECT_EQ(m_grid.GetTopIndex(), top + tick);
        int selected = 0;
        // Counts the unbroken run of selected rows from row 1, where the drag began.
        while (m_grid.IsCellSelected(selected + 1, 1))
            ++selected;
        EXPECT_GT(selected, lastSelected) << "the block grows with every tick";
        lastSelected = selected;
    }
    QTest::mouseRelease(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, below);
    const int stopped = m_grid.GetTopIndex();
    m_grid.OnTimer(CListEx::DRAG_TIMER);
    EXPECT_EQ(m_grid.GetTopIndex(), stopped) << "no drag, no scrolling";
}

TEST_F(GridViewTest, EnterWalksTheEditableCells)
{
    // Makes column 2 read-only, so Return has a column to skip.
    m_grid.m_arrColAttrib[2].m_nType = 13;
    Fill({{"1", "x", "2"}, {"3", "y", "4"}});
    m_grid.SelectCells(0, 1, 0);
    m_grid.setFocus();
    struct Step {
        int row;
        int col;
    };
    // From (0,1) Return skips column 2, wraps to the next row after column 3 and goes on into the
    // blank row 2. At (2,3), the last cell, it stays where it is, hence the repeated step.
    const Step steps[] = {{0, 3}, {1, 1}, {1, 3}, {2, 1}, {2, 3}, {2, 3}};
    for (const Step& step : steps) {
        Key(Qt::Key_Return);
        EXPECT_EQ(m_grid.GetCurRow(), step.row);
        EXPECT_EQ(m_grid.GetCurCol(), step.col);
    }
}

TEST_F(GridViewTest, ArrowsMoveTheCurrentCellWithinTheGrid)
{
    Fill({{"1", "2", "3"}, {"4", "5", "6"}});
    m_grid.SelectCells(1, 2, 0);
    m_grid.setFocus();
    struct Step {
        Qt::Key key;
        int row;
        int col;
    };
    // Left stops at column 1 and doesn't wrap, while Right at column 3 goes on to column 1 of the
    // next row. Down in the blank last row and Up in row 0 change nothing.
    const Step steps[] = {{Qt::Key_Left, 1, 1}, {Qt::Key_Left, 1, 1},  {Qt::Key_Right, 1, 2},
                          {Qt::Key_Right, 1, 3}, {Qt::Key_Right, 2, 1}, {Qt::Key_Down, 2, 1},
                          {Qt::Key_Up, 1, 1},    {Qt::Key_Up, 0, 1},    {Qt::Key_Up, 0, 1}};
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(m_grid.GetCurRow(), step.row);
        EXPECT_EQ(m_grid.GetCurCol(), step.col);
    }
}

TEST_F(GridViewTest, ShortcutsWhileEditing)
{
    Fill({{"a", "b"}});
    // The undo at the end has to bring back "a" and "b", so this state must be in the history
    // before the paste changes it.
    m_grid.PushUndo();
    Click(0, 1);
    Click(0, 1);
    ASSERT_TRUE(m_grid.m_wndEdit.hasFocus());
    Key(Qt::Key_Left);
    EXPECT_TRUE(m_grid.m_wndEdit.hasFocus()) << "Left moves the caret of a running edit";
    EXPECT_EQ(m_grid.GetCurCol(), 1);

    const int undoPos = m_grid.m_nUndoPos;
    QTest::keyClick(&m_grid.m_wndEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_grid.m_nUndoPos, undoPos) << "Ctrl+Z in an editor is the editor's";

    // A block on the clipboard is the grid's paste even from inside an editor.
    SetClipboardText("1\t2\n");
    // The clipboard holds one row of two cells but only one cell is selected, so the grid asks
    // before it writes beyond the selection. Yes lets the "2" go into column 2.
    Responder().AnswerMessageBox(IDYES, "要粘贴的内容超出当前选择区域");
    QTest::keyClick(&m_grid.m_wndEdit, Qt::Key_V, Qt::ControlModifier);
    Responder().VerifyAllAnswersUsed();
    EXPECT_FALSE(m_grid.m_wndEdit.isVisible());
    EXPECT_EQ(m_grid.GetCellText(0, 1), CString("1"));
    EXPECT_EQ(m_grid.GetCellText(0, 2), CString("2"));

    // Sent to the grid itself, unlike the Ctrl+Z above, which went to the editor.
    QTest::keyClick(&m_grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_grid.GetCellText(0, 1), CString("a")) << "with the grid focused Ctrl+Z undoes";
    EXPECT_EQ(m_grid.GetCellText(0, 2), CString("b"));
}

// Columns 1 and 2 have the same type; the one with choices opens a combo and the one with
// sub-columns opens a dialog.
TEST_F(GridViewTest, SecondClickOnADataGroupCell)
{
    CListEx::CColAttrib& choices = m_grid.m_arrColAttrib[1];
    choices.m_nType = 11;
    choices.m_arrChoices.Add("甲");
    choices.m_arrChoices.Add("乙");
    CArray<CListEx::CColAttrib> sub;
    sub.SetSize(2);
    m_grid.m_arrColAttrib[2].m_nType = 11;
    m_grid.m_arrColAttrib[2].SetSubColumns(sub);
    // A group cell packs a small table into its text: ";" separates the values of a row and "|"
    // the rows. "1;2" is one row of two values.
    Fill({{"甲", "1;2"}});

    CRect cell;
    m_grid.GetCellRect(0, 1, &cell);
    // Three pixels inside the right edge falls on the drop-down button, which the centre of the
    // cell would miss.
    const QPoint button(cell.right - 3, cell.CenterPoint().y);
    Click(0, 1);
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, Qt::NoModifier, button);
    EXPECT_TRUE(m_grid.m_wndCombo.isVisible()) << "the button's square opens the combo";
    EXPECT_TRUE(m_grid.m_wndCombo.view()->isVisible()) << "with its list dropped";
    // Takes the focus away from the combo before the second half of the test.
    m_grid.setFocus();

    Click(0, 2);
    TakeNotices();
    // Registered before the click, as the dialog is opened and answered while that click is being
    // handled.
    Responder().AnswerDialog<CListInputDlg>(IDOK, [](CListInputDlg& dialog) {
        CListEx& group = dialog.m_wndList;
        EXPECT_EQ(group.GetCellText(0, 2), CString("2"));
        // Room for the existing row, the one added here and a blank last row; the blank row leaves
        // no trace in the resulting "1;2|3;4".
        group.SetRowCount(3);
        group.SetCellText(1, 1, "3");
        group.SetCellText(1, 2, "4");
    });
    Click(0, 2);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(m_grid.GetCellText(0, 2), CString("1;2|3;4")) << "the second click opens the group's dialog";
    EXPECT_EQ(TakeNotices(), (Codes{CListEx::NOTIFY_DATA_CHANGED}));
}

TEST_F(GridViewTest, CheckCellsToggle)
{
    struct Case {
        int type;
        const char* from;
        const char* to;
    };
    // Type 20 switches between 是 and 否 and takes an empty cell as unchecked, type 21 switches
    // between 是 and empty, and type 22 goes round 是, 否, empty and back to 是.
    const Case cases[] = {{20, "是", "否"}, {20, "否", "是"}, {20, "", "是"}, {21, "是", ""}, {21, "", "是"},
                          {22, "是", "否"}, {22, "否", ""},   {22, "", "是"}};
    for (const Case& c : cases) {
        m_grid.m_arrColAttrib[1].m_nType = c.type;
        Fill({{c.from}});
        m_grid.SelectCells(0, 1, 0);
        // A check cell has no editor to open or commit: StartEdit changes the text itself and
        // reports 4.
        EXPECT_EQ(m_grid.StartEdit(), 4);
        EXPECT_EQ(m_grid.GetCellText(0, 1), CString(c.to)) << c.type << " from " << c.from;
    }
    m_grid.SelectCells(1, 1, 0);
    EXPECT_EQ(m_grid.StartEdit(), 0) << "the blank row toggles nothing";
}

TEST_F(GridViewTest, ColoursOfCells)
{
    m_grid.m_arrColAttrib[2].m_nType = 13;
    m_grid.m_arrColAttrib[3].m_strHint = "自动";
    Fill({{"", "", ""}, {"", "", ""}});
    m_grid.SelectCells(0, 1, 0);
    m_grid.SelectCells(1, 1, 4);
    const QImage image = Picture();
    EXPECT_EQ(PixelIn(image, 1, 1), Rgb(0xEACAB6)) << "selected";
    EXPECT_EQ(PixelIn(image, 0, 2), Rgb(0xF0F0F0)) << "read-only";
    // An empty cell with a hint keeps its white background; the probe near the corner misses the
    // hint's strokes.
    EXPECT_EQ(PixelIn(image, 0, 3), qRgb(255, 255, 255));
    // The hint's grey, blended with the white cell where a stroke covers a pixel in part: green
    // and blue alike, red below them.
    bool hintDrawn = false;
    CRect cell;
    m_grid.GetCellRect(0, 3, &cell);
    // Where the strokes fall depends on the font, so the whole cell is searched for one pixel of
    // the hint's colour.
    for (int x = cell.left; x < cell.right; ++x)
        for (int y = cell.top; y < cell.bottom; ++y) {
            const QRgb pixel = image.pixel(x, y);
            // Red must lie more than 16 below green, so white and neutral greys, whose three parts
            // are equal, don't count.
            hintDrawn = hintDrawn || (qGreen(pixel) == qBlue(pixel) && qRed(pixel) + 16 < qGreen(pixel));
        }
    EXPECT_TRUE(hintDrawn) << "the hint is grey";

    m_grid.setEnabled(false);
    // A new picture is needed, since the one above is a copy taken before the grid was disabled.
    EXPECT_EQ(PixelIn(Picture(), 0, 3), Rgb(GetSysColor(COLOR_BTNFACE))) << "a disabled grid";
}

// A clipped hint reads as text typed into the cell: one too long for its cell ends in "…" and
// the cell's tip gives it whole; a short one is drawn as it is.
TEST_F(GridViewTest, AHintTooLongForItsCellEndsInAnEllipsisAndItsTipGivesItWhole)
{
    const CString hint = "本线段的终点相对于起点的平距，左-右+。";
    m_grid.m_arrColAttrib[2].m_strHint = hint;
    m_grid.m_arrColAttrib[3].m_strHint = "自动";
    Fill({{"1", "", ""}});
    CRect cell;
    m_grid.GetCellRect(0, 2, &cell);
    CRecordingDC dc(cell.right + 100, cell.bottom + 100);
    m_grid.PaintGrid(&dc);
    // Text is measured below with this device, so it needs the grid's own font for the widths to
    // match those of the painting. Without one the device keeps the font it has.
    if (m_grid.m_pFont)
        dc.SelectObject(m_grid.m_pFont);
    // The hint has to be wider than the cell, or there would be nothing to cut and the rest would
    // prove nothing.
    ASSERT_GT(dc.GetTextExtent(hint).cx, cell.Width());
    CString cut;
    bool shortHint = false;
    for (const CString& text : dc.Texts()) {
        EXPECT_NE(text, hint) << "never drawn clipped";
        // Lengths are in the string's char units, of which "…" takes two, as the comparison with
        // Right(2) relies on.
        if (text.Right(2) == "…")
            cut = text;
        shortHint = shortHint || text == "自动";
    }
    ASSERT_FALSE(cut.IsEmpty());
    // With the ellipsis removed, the drawn text must be an unchanged beginning of the hint.
    EXPECT_EQ(hint.Left(cut.GetLength() - 2), cut.Left(cut.GetLength() - 2));
    EXPECT_LE(dc.GetTextExtent(cut).cx, cell.Width());
    // Two units for the ellipsis and four more, at two each for a Chinese character, mean at least
    // two characters of the hint are drawn.
    EXPECT_GE(cut.GetLength(), 6) << "as much of it as fits";
    EXPECT_TRUE(shortHint);

    const auto tipOver = [this](int col) {
        // Forgets the cell the last tip was for, so the move is handled as an arrival at a new
        // cell.
        m_grid.m_rcTipCell.SetRectEmpty();
        QMouseEvent move(QEvent::MouseMove, CellCentre(0, col), m_grid.viewport()->mapToGlobal(CellCentre(0, col)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_grid.viewport(), &move);
        return m_grid.m_wndToolTip.m_strText;
    };
    EXPECT_EQ(tipOver(2), hint);
    EXPECT_EQ(tipOver(3), CString("自动"));
    EXPECT_EQ(tipOver(1), CString()) << "a typed cell has no hint to give";
}

TEST_F(GridViewTest, TipsInTheirOrder)
{
    Fill({{"a;b|c;d", "x"}});
    m_grid.m_arrColAttrib[2].m_strTip = "列提示";
    m_grid.SelectCells(0, 2, 0);
    struct Case {
        int col;
        bool locked;
        const char* tip;
    };
    // The first and third cases use the same cell: unlocked, it shows its group as a table with
    // tabs and line breaks; locked, the notice about the lock comes before that. A plain cell
    // shows its column's tip.
    const Case cases[] = {{1, false, "a\tb\nc\td"}, {2, false, "列提示"}, {1, true, "文件已锁定，请在工具条或双击解锁"}};
    for (const Case& c : cases) {
        m_doc.m_bLocked = c.locked;
        m_grid.m_rcTipCell.SetRectEmpty();
        QMouseEvent move(QEvent::MouseMove, CellCentre(0, c.col), m_grid.viewport()->mapToGlobal(CellCentre(0, c.col)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_grid.viewport(), &move);
        CString expected(c.tip);
        // The tip's text breaks its lines with a carriage return and a line feed, the table above
        // with a line feed alone.
        expected.Replace("\n", "\r\n");
        EXPECT_EQ(m_grid.m_wndToolTip.m_strText, expected) << c.col;
    }
    m_doc.m_bLocked = FALSE;
    // With no lock, no group and no column tip left, the general hint about the right button is
    // what remains.
    m_grid.m_arrColAttrib[2].m_strTip.Empty();
    m_grid.m_rcTipCell.SetRectEmpty();
    QMouseEvent move(QEvent::MouseMove, CellCentre(0, 2), m_grid.viewport()->mapToGlobal(CellCentre(0, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_grid.viewport(), &move);
    EXPECT_EQ(m_grid.m_wndToolTip.m_strText, CString("按右键进行编辑操作"));
}

// The tip that the file is locked goes once it is unlocked (from the toolbar) and the cell edited,
// though the pointer comes back to the same cell.
TEST_F(GridViewTest, TheLockedTipGoesOnceTheFileIsUnlocked)
{
    Fill({{"a", "x"}});
    m_grid.m_arrColAttrib[2].m_strTip = "列提示";
    const auto tipOver = [this](int col) {
        // The remembered tip cell is deliberately not emptied here, because coming back to the
        // same cell is the situation under test.
        QMouseEvent move(QEvent::MouseMove, CellCentre(0, col), m_grid.viewport()->mapToGlobal(CellCentre(0, col)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_grid.viewport(), &move);
        return m_grid.m_wndToolTip.m_strText;
    };
    m_doc.m_bLocked = TRUE;
    EXPECT_EQ(tipOver(2), CString("文件已锁定，请在工具条或双击解锁"));
    m_doc.m_bLocked = FALSE;
    Click(0, 2);
    Type("7");
    Key(Qt::Key_Return);
    ASSERT_EQ(m_grid.GetCellText(0, 2), CString("7"));
    EXPECT_EQ(tipOver(2), CString("列提示"));
}

TEST_F(GridViewTest, PaintedCellsDoNotDependOnTheRowCount)
{
    // Both grids are painted on a surface of the same size, so the same number of rows fits in
    // view.
    QImage image(600, 400, QImage::Format_RGB32);
    int counts[2] = {};
    const int rows[2] = {100, 100000};
    for (int i = 0; i < 2; ++i) {
        FillNumbered(rows[i]);
        // Scrolls to the middle, row 50 or row 50000, so that neither the start nor the end of the
        // table limits what is painted.
        m_grid.EnsureVisible(rows[i] / 2, FALSE);
        CDC dc(&image);
        counts[i] = m_grid.PaintGrid(&dc);
    }
    // Two counts of zero would be equal as well, so something must have been painted for the
    // comparison to mean anything.
    EXPECT_GT(counts[0], 0);
    EXPECT_EQ(counts[0], counts[1]);
}

} // namespace
