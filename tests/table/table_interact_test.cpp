// The table view as the user drives it: clicks, typing and keys, strips, dragging and scrolling,
// in-place edits, the editing commands with the clipboard, and undo.

#include "scripted_interaction.h"

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "platform/codepage.h"
#include "platform/list_ctrl.h"
#include "platform/menu.h"
#include "table/table_view.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Builds one mouse event and hands it straight to the widget, bypassing the window system. The
// point is in the widget's own coordinates; the global position is worked out from it. A click
// therefore takes two calls, a press and then a release.
void SendTableMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt reports the buttons down after the event: none after a release, the button itself for a
    // press. For a move it is the button dragged with, so a move sent with Qt::NoButton is a plain
    // hover.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // A move has no button of its own in Qt; the one held goes in the button set alone.
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
    // sendEvent() runs the handler before it returns, so an event on the stack is enough.
    QCoreApplication::sendEvent(widget, &event);
}

// Sends a press without a release, to the widget named and not to whichever has the focus. Callers
// must therefore pick the view or its open editor. The text is given apart from the key because
// QKeyEvent does not derive one from the other.
void PressTableKey(QWidget* widget, int key, const QString& text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
}

// Gives each test a fresh document and a shown, focused view. The tests drive the view by events
// or commands and then read its members directly.
class TableInteractTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The document is set before the view is shown, so event handlers run by the calls below
        // already find it.
        g_pDoc = &m_doc;
        m_view.resize(900, 700);
        m_view.show();
        // A widget gets the keyboard focus only in the active window, so activation comes before
        // setFocus(). Edits here end through loss of focus and depend on it.
        QApplication::setActiveWindow(&m_view);
        m_view.setFocus();
        QApplication::processEvents();
    }

    // Runs before the fixture's members are destroyed, so the global pointer does not outlive
    // m_doc.
    void TearDown() override { g_pDoc = nullptr; }

    // An input table of rows × cols with every cell editable, each holding "r.c".
    void MakeInputTable(int rows, int cols)
    {
        // Filling the table through these setters leaves the document unmodified and, after the
        // closing paint, the undo position at 0. Tests that expect exactly one undo step after an
        // edit build on this.
        m_view.CreateTable(rows, cols, "表");
        for (int c = 1; c <= cols; ++c)
            m_view.SetColumn(c, "列", "");
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) {
                CString text;
                text.Format("%d.%d", r, c);
                m_view.SetCellText(r, c, text);
                // Protection is lifted cell by cell, so a test can protect a single cell or a
                // whole column again afterwards.
                m_view.SetCellReadOnly(r, c, FALSE);
            }
        // With 0 as the first argument the table accepts input; the tests that pass 1 expect the
        // changing commands to be refused.
        m_view.SetEditMode(0, 1, 0);
        Paint();
    }

    // Painting lays the table out and takes the first snapshot.
    void Paint()
    {
        // repaint() paints before it returns, where update() would only queue the work. It has no
        // effect on a hidden widget, which is one reason SetUp() shows the view.
        m_view.repaint();
        QApplication::processEvents();
    }

    CString Text(int r, int c) const { return m_view.GetCellText(r, c); }
    // The point is in the view's coordinates, as SendTableMouse() wants it, and follows the layout
    // and scroll position of the moment. Take it again after scrolling.
    QPoint CellCentre(int r, int c) const
    {
        const CPoint centre = m_view.CellRect(r, c).CenterPoint();
        return {centre.x, centre.y};
    }
    void Click(int r, int c, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The centre is computed before ClickAt() is entered, so the paint in there would come too
        // late for it. Without this one a click after a change could aim at the old layout.
        Paint();
        ClickAt(CellCentre(r, c), modifiers);
    }
    // The user clicks on what was painted.
    void ClickAt(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Paint();
        SendTableMouse(&m_view, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        SendTableMouse(&m_view, QEvent::MouseButtonRelease, at, Qt::LeftButton, modifiers);
        // Lets events posted by the click be delivered before the test looks at the result.
        QApplication::processEvents();
    }
    // One editor widget serves all cells and the title, so its visibility tells whether an edit is
    // open.
    bool Editing() const { return m_view.m_wndInPlaceEdit.isVisible(); }
    // Ends an open edit the way the user does, by giving the view the focus.
    void TypeAndCommit(int r, int c, const QString& text)
    {
        // The cell must be editable and the document unlocked. Otherwise the click opens no
        // editor, and the text set below goes into a hidden widget.
        Click(r, c);
        m_view.m_wndInPlaceEdit.setText(text);
        m_view.setFocus();
        QApplication::processEvents();
    }
    void Select(int r0, int c0, int r1, int c1)
    {
        // The first call sets the anchor; the second, with MK_SHIFT, moves just the current end,
        // so the block runs between the two cells.
        m_view.SelectCell(r0, c0, 0);
        m_view.SelectCell(r1, c1, MK_SHIFT);
    }
    // A position in the list of snapshots, not its length: 0 when only the first snapshot exists,
    // and -1 when there is none.
    int UndoSteps() const { return m_view.m_nUndoPos; }

    // Declared before the view, so it is destroyed after it.
    CVazaDoc m_doc;
    CTableView m_view;
};

// Follows an edit through its ways in, a click or a typed character, and two ways out, loss of
// focus or Enter. Both ways out commit, but a step is recorded only when the text differs.
TEST_F(TableInteractTest, OneClickOpensAnEditableCellAndTypingReplacesItsText)
{
    MakeInputTable(5, 3);
    m_view.SetCellReadOnly(2, 2, TRUE);

    Click(2, 2);
    EXPECT_FALSE(Editing()) << "a protected cell is only selected";
    EXPECT_EQ(m_view.m_nAnchorRow, 2);
    EXPECT_EQ(m_view.m_nAnchorCol, 2);

    Click(3, 1);
    ASSERT_TRUE(Editing());
    EXPECT_EQ(m_view.m_wndInPlaceEdit.m_nRow, 3);
    EXPECT_EQ(m_view.m_wndInPlaceEdit.m_nCol, 1);
    EXPECT_EQ(FromQString(m_view.m_wndInPlaceEdit.text()), CString("3.1"));
    m_view.setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(Editing());
    EXPECT_FALSE(m_doc.IsModified()) << "an unchanged commit changes nothing";
    EXPECT_EQ(UndoSteps(), 0);

    // Typing on a selected cell starts the edit with that character alone.
    m_view.SelectCell(4, 2, 0);
    // The 7 goes to the view, which opens the editor with "7" in place of "4.2". From then on the
    // editor takes the keys, so the 8 is sent there and makes "78".
    PressTableKey(&m_view, Qt::Key_7, "7");
    PressTableKey(&m_view.m_wndInPlaceEdit, Qt::Key_8, "8");
    ASSERT_TRUE(Editing());
    EXPECT_EQ(FromQString(m_view.m_wndInPlaceEdit.text()), CString("78"));
    PressTableKey(&m_view.m_wndInPlaceEdit, Qt::Key_Return, "\r");
    EXPECT_FALSE(Editing());
    EXPECT_EQ(Text(4, 2), CString("78"));
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(m_view.m_nAnchorCol, 3) << "Enter moves on to the next editable cell";
}

// Escape discards the editor's text before anything is stored. A title edit does change the
// project, but snapshots do not count it, so the modified flag and the undo position part here.
TEST_F(TableInteractTest, EscapeKeepsTheCellAndATitleEditTakesNoUndoStep)
{
    MakeInputTable(3, 2);
    Click(1, 1);
    m_view.m_wndInPlaceEdit.setText("changed");
    PressTableKey(&m_view.m_wndInPlaceEdit, Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(Editing());
    EXPECT_EQ(Text(1, 1), CString("1.1"));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(UndoSteps(), 0);

    // Releases the title for editing; the paint then brings its rectangle up to date for the
    // click.
    m_view.m_bTitleFixed = 0;
    Paint();
    const CRect& title = m_view.m_rectTitle;
    ClickAt({title.CenterPoint().x, title.CenterPoint().y});
    ASSERT_TRUE(Editing());
    // Row -10 stands for the title, which has no cell of its own.
    EXPECT_EQ(m_view.m_nAnchorRow, -10);
    m_view.m_wndInPlaceEdit.setText(ToQString(CString("新表")));
    m_view.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(m_view.m_strTitle, CString("新表"));
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(TableInteractTest, AutoAppendAddsARowBeforeEditingTheLastRowAndTakesItBackUnused)
{
    MakeInputTable(3, 2);
    m_view.m_bAutoAppend = 1;
    // Opening an edit in row 3 of 3 appends row 4 at once, while the edit itself stays on row 3.
    Click(3, 2);
    ASSERT_TRUE(Editing());
    EXPECT_EQ(m_view.GetRowCount(), 4);
    EXPECT_EQ(m_view.m_wndInPlaceEdit.m_nRow, 3);

    // Escape has to remove the row appended for this edit as well, giving 3 rows again.
    PressTableKey(&m_view.m_wndInPlaceEdit, Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(Editing());
    EXPECT_EQ(m_view.GetRowCount(), 3);
    EXPECT_FALSE(m_doc.IsModified()) << "a blank row is no change to the project";

    Click(3, 2);
    m_view.m_wndInPlaceEdit.setText("typed");
    PressTableKey(&m_view.m_wndInPlaceEdit, Qt::Key_Return, "\r");
    EXPECT_EQ(Text(3, 2), CString("typed"));
    EXPECT_EQ(m_view.GetRowCount(), 4) << "a stored text keeps the blank row below it";
    EXPECT_TRUE(m_doc.IsModified());

    // A carried column has no value after the last row.
    m_view.setFocus();
    // Row 4 is now the last. Auto append is off so that it stays so, and the cell is made editable
    // so that protection cannot be the reason for the refusal.
    m_view.m_bAutoAppend = 0;
    m_view.SetColumnCarry(1, TRUE);
    m_view.SelectCell(4, 1, 0);
    m_view.SetCellReadOnly(4, 1, FALSE);
    EXPECT_FALSE(m_view.BeginCellEdit());
}

// Enter and Tab walk through the cells in reading order, and Shift+Tab walks back. Sixty rows make
// the table longer than the window, which the last part needs.
TEST_F(TableInteractTest, EnterSkipsProtectedAndUnshownCellsAndStopsAtTheLastEditable)
{
    MakeInputTable(60, 3);
    // With column 2 and cell (1,3) protected, row 1 leaves just (1,1). Enter therefore goes from
    // (1,1) to (2,1), and Tab passes (2,2) to reach (2,3).
    m_view.SetColumnReadOnly(2, TRUE);
    m_view.SetCellReadOnly(1, 3, TRUE);
    Paint();
    m_view.SelectCell(1, 1, 0);
    PressTableKey(&m_view, Qt::Key_Return);
    EXPECT_EQ(m_view.m_nAnchorRow, 2);
    EXPECT_EQ(m_view.m_nAnchorCol, 1);
    PressTableKey(&m_view, Qt::Key_Tab);
    EXPECT_EQ(m_view.m_nAnchorCol, 3);
    // Shift+Tab goes back the same way, over the row's start to the row above.
    const struct {
        // From (2,3): back over (2,2) to (2,1), then over (1,3) and (1,2) to (1,1). The third
        // press finds nothing earlier and stays.
        int row, col;
    } back[] = {{2, 1}, {1, 1}, {1, 1}};
    for (const auto& b : back) {
        PressTableKey(&m_view, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        EXPECT_EQ(m_view.m_nAnchorRow, b.row);
        EXPECT_EQ(m_view.m_nAnchorCol, b.col);
    }

    // The top row counts as shown, hence the -1: with top row 1 and 20 visible rows the last is
    // row 20.
    const int lastShown = m_view.m_nTopRow + m_view.m_nVisibleRows - 1;
    ASSERT_LT(lastShown, 60);
    // Placed by hand in the last editable column, so the next candidate would be column 1 of a row
    // that is not laid out.
    m_view.m_nAnchorRow = m_view.m_nCurRow = lastShown;
    m_view.m_nAnchorCol = m_view.m_nCurCol = 3;
    PressTableKey(&m_view, Qt::Key_Return);
    EXPECT_EQ(m_view.m_nAnchorRow, lastShown) << "rows not laid out are passed over";
    EXPECT_EQ(m_view.m_nAnchorCol, 3);
}

TEST_F(TableInteractTest, StripsSelectColumnsRowsAndTheTable)
{
    MakeInputTable(6, 5);
    const int h = m_view.m_nRowHeight;
    // One row height above the middle of row 1 lies in the strip over the columns.
    const auto columnStrip = [&](int c) {
        const QPoint centre = CellCentre(1, c);
        return QPoint(centre.x(), centre.y() - h);
    };
    ClickAt(columnStrip(2));
    // The four numbers are anchor row, anchor column, current row and current column. Column 2 of
    // 6 rows thus reads 1, 2, 6, 2.
    EXPECT_EQ((std::array{m_view.m_nAnchorRow, m_view.m_nAnchorCol, m_view.m_nCurRow, m_view.m_nCurCol}),
              (std::array{1, 2, 6, 2}));
    // Shift keeps the anchor in column 2 and moves the current end to column 4.
    ClickAt(columnStrip(4), Qt::ShiftModifier);
    EXPECT_EQ((std::array{m_view.m_nAnchorRow, m_view.m_nAnchorCol, m_view.m_nCurRow, m_view.m_nCurCol}),
              (std::array{1, 2, 6, 4}));

    const CRect first = m_view.CellRect(3, 1);
    // One row height left of column 1 lies in the strip beside the rows. The corner click below
    // combines both offsets to take the whole table.
    ClickAt({first.left - h, first.CenterPoint().y});
    EXPECT_EQ((std::array{m_view.m_nAnchorRow, m_view.m_nAnchorCol, m_view.m_nCurRow, m_view.m_nCurCol}),
              (std::array{3, 1, 3, 5}));

    const CRect corner = m_view.CellRect(1, 1);
    ClickAt({corner.left - h, corner.top - h});
    EXPECT_EQ((std::array{m_view.m_nAnchorRow, m_view.m_nAnchorCol, m_view.m_nCurRow, m_view.m_nCurCol}),
              (std::array{1, 1, 6, 5}));

    // A point below the six rows hits neither cell nor strip, and the selection is dropped: the
    // anchor row becomes -1.
    ClickAt({5, m_view.height() - 5});
    EXPECT_EQ(m_view.m_nAnchorRow, -1);
}

// Covers a selection dragged out of the window. The press starts a timer, ticks scroll and extend
// the block, and the release stops it. No release is sent until the end, as it would end the drag.
TEST_F(TableInteractTest, DragBelowTheWindowScrollsOneRowPerTick)
{
    MakeInputTable(200, 3);
    m_view.SetEditMode(1, 1, 0);
    SendTableMouse(&m_view, QEvent::MouseButtonPress, CellCentre(2, 2), Qt::LeftButton);
    EXPECT_TRUE(m_view.m_pDragTimer->isActive());
    // One row per tick of 50 ms comes to 20 rows a second.
    EXPECT_EQ(m_view.m_pDragTimer->interval(), 50);

    // No move event is sent: the tick has to find the pointer by itself, here 40 pixels below the
    // lower edge.
    QCursor::setPos(m_view.mapToGlobal(QPoint(CellCentre(2, 2).x(), m_view.height() + 40)));
    const int top = m_view.m_nTopRow;
    const int end = m_view.m_nCurRow;
    // Called directly instead of waiting for the timer. No events are processed between the two
    // calls, so exactly two ticks are counted.
    m_view.OnTimer(CTableView::DRAG_TIMER);
    EXPECT_EQ(m_view.m_nTopRow, top + 1);
    // The first tick takes the block from row 2 to the bottom of the window, by a number of rows
    // that depends on the layout. After that each tick adds one.
    EXPECT_GT(m_view.m_nCurRow, end);
    const int extended = m_view.m_nCurRow;
    m_view.OnTimer(CTableView::DRAG_TIMER);
    EXPECT_EQ(m_view.m_nTopRow, top + 2);
    EXPECT_EQ(m_view.m_nCurRow, extended + 1);
    EXPECT_EQ(m_view.m_nAnchorRow, 2);

    SendTableMouse(&m_view, QEvent::MouseButtonRelease, CellCentre(m_view.m_nTopRow, 2), Qt::LeftButton);
    EXPECT_FALSE(m_view.m_pDragTimer->isActive());
}

TEST_F(TableInteractTest, ScrollBarsStepByLinesAndPagesAndTheWheelScrollsOverAnEditor)
{
    MakeInputTable(300, 40);
    const int left = m_view.m_nTableLeft;
    m_view.OnHScroll(CTableView::SB_LINEDOWN, 0);
    // A line is 50 pixels and a page 500, so the two steps together move the table's left edge by
    // 550.
    EXPECT_EQ(m_view.m_nTableLeft, left - 50);
    m_view.OnHScroll(CTableView::SB_PAGEDOWN, 0);
    EXPECT_EQ(m_view.m_nTableLeft, left - 550);
    m_view.OnHScroll(CTableView::SB_TOP, 0);
    EXPECT_EQ(m_view.m_nTableLeft, left);

    m_view.OnVScroll(CTableView::SB_PAGEDOWN, 0);
    EXPECT_EQ(m_view.m_nTopRow, 11);
    m_view.OnVScroll(CTableView::SB_LINEUP, 0);
    EXPECT_EQ(m_view.m_nTopRow, 10);

    // The top row is 10 at this point, so row 12 is in view and can be clicked.
    Click(12, 1);
    ASSERT_TRUE(Editing());
    // An angle of -120 is one notch towards the user. The event goes to the editor, which must
    // pass it on: the view scrolls from row 10 to row 11.
    QWheelEvent wheel(QPointF(5, 5), QPointF(m_view.m_wndInPlaceEdit.mapToGlobal(QPoint(5, 5))),
                      QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&m_view.m_wndInPlaceEdit, &wheel);
    QApplication::processEvents();
    EXPECT_EQ(m_view.m_nTopRow, 11);
    EXPECT_FALSE(Editing()) << "the view took the focus, which ends the edit";
}

TEST_F(TableInteractTest, CopyAndCutPlaceTheBlockWithoutTrailingSeparators)
{
    MakeInputTable(4, 4);
    // These go into rows 2 and 3. Column 4 stays empty so that a block including it ends in a
    // separator.
    const char* texts[2][4] = {{"a", "b", "c", ""}, {"d", "e", "f", ""}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            m_view.SetCellText(r + 2, c + 1, texts[r][c]);
    m_view.SetCellReadOnly(3, 2, TRUE);

    Select(2, 1, 3, 3);
    m_view.OnCopy();
    EXPECT_EQ(Responder().ClipboardText(), CString("a\tb\tc\r\nd\te\tf"));
    // Row 2 now ends in a tab, which stays because a line end and more text follow. The tab after
    // "f" closes the whole text and is trimmed.
    Select(2, 1, 3, 4);
    m_view.OnCopy();
    EXPECT_EQ(Responder().ClipboardText(), CString("a\tb\tc\t\r\nd\te\tf"))
        << "white space only at the very end goes";

    // With the clipboard refused cut leaves the cells alone.
    Responder().SetClipboardOpenable(false);
    Select(2, 1, 3, 3);
    // Cut has to copy first and clear only once that worked, or the texts would be lost.
    m_view.OnCut();
    EXPECT_EQ(Text(2, 1), CString("a"));
    EXPECT_FALSE(m_doc.IsModified());

    Responder().SetClipboardOpenable(true);
    // The selection is still the one made above. The whole block is copied, the protected "e"
    // included, and then the unprotected cells are cleared.
    m_view.OnCut();
    EXPECT_EQ(Responder().ClipboardText(), CString("a\tb\tc\r\nd\te\tf"));
    EXPECT_EQ(Text(2, 1), CString(""));
    EXPECT_EQ(Text(3, 3), CString(""));
    EXPECT_EQ(Text(3, 2), CString("e")) << "a protected cell keeps its text";
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(TableInteractTest, PasteSplitsLinesAndFieldsAndAsksOnceAboutTheExcess)
{
    MakeInputTable(5, 4);
    m_view.SetCellReadOnly(2, 2, TRUE);

    // Three lines: the first has a tab, so its comma does not split the field and is stored as an
    // underscore. The final line end does not count as a fourth line.
    Responder().SetClipboardText("x,y\tz\r\nl1\r\nm,n\r\n");
    // One selected cell against a block of three lines and two columns brings up the question.
    m_view.SelectCell(1, 1, 0);
    Responder().AnswerMessageBox(IDNO, "要粘贴的内容超出当前选择区域");
    m_view.OnPaste();
    EXPECT_EQ(Text(1, 1), CString("x_y"));
    EXPECT_EQ(Text(1, 2), CString("1.2")) << "No keeps the fields beyond the selection out";
    EXPECT_EQ(Text(2, 1), CString("2.1"));
    Responder().VerifyAllAnswersUsed();

    m_view.SelectCell(1, 1, 0);
    Responder().AnswerMessageBox(IDYES);
    m_view.OnPaste();
    EXPECT_EQ(Text(1, 2), CString("z"));
    EXPECT_EQ(Text(2, 1), CString("l1"));
    EXPECT_EQ(Text(3, 1), CString("m"));
    EXPECT_EQ(Text(3, 2), CString("n")) << "a line without tabs splits at commas";
    EXPECT_EQ(Responder().Messages().size(), 2u) << "asked once per paste";
    // After the paste the block runs from its far corner (3,2), the anchor, back to the starting
    // cell (1,1).
    EXPECT_EQ((std::array{m_view.m_nAnchorRow, m_view.m_nAnchorCol, m_view.m_nCurRow, m_view.m_nCurCol}),
              (std::array{3, 2, 1, 1}));

    // A protected cell keeps its text; the line's other fields still land in their columns.
    Responder().SetClipboardText("p\tq\tr");
    // The selection is as wide as the pasted line, so no question comes up and no answer is
    // prepared.
    Select(2, 1, 2, 3);
    m_view.OnPaste();
    EXPECT_EQ(Text(2, 1), CString("p"));
    EXPECT_EQ(Text(2, 2), CString("2.2"));
    EXPECT_EQ(Text(2, 3), CString("r"));

    // Yes grows the table for lines beyond its end.
    Responder().SetClipboardText("s\nt\nu");
    // Three lines from row 5 of 5 need rows 5, 6 and 7, so two rows are added.
    m_view.SelectCell(5, 1, 0);
    Responder().AnswerMessageBox(IDYES);
    m_view.OnPaste();
    EXPECT_EQ(m_view.GetRowCount(), 7);
    EXPECT_EQ(Text(7, 1), CString("u"));

    // Fields beyond the table's last column are named.
    Responder().SetClipboardText("a\tb\tc");
    Select(4, 3, 4, 4);
    Responder().ClearEvents();
    m_view.OnPaste();
    EXPECT_EQ(Text(4, 4), CString("b"));
    ASSERT_EQ(Responder().Messages().size(), 1u);
    // Pasted at column 3 of 4: room for two of its three fields.
    EXPECT_EQ(Responder().Messages()[0], "粘贴内容有3列，表格从第3列起只有2列，粘贴内容的第3列未粘贴。");
}

TEST_F(TableInteractTest, RowCommandsKeepAtLeastOneRowAndBeepAtTheEnds)
{
    MakeInputTable(3, 2);
    m_view.SelectCell(2, 1, 0);
    // The new row goes in above the selected one: row 2 is blank and the former row 2 moves to 3.
    m_view.OnInsertRow();
    EXPECT_EQ(m_view.GetRowCount(), 4);
    EXPECT_EQ(Text(2, 1), CString(""));
    EXPECT_EQ(Text(3, 1), CString("2.1"));
    EXPECT_EQ(m_view.m_nCurRow, 2);

    m_view.SelectCell(3, 2, 0);
    // The row trades places with its neighbour and the selection goes with it, so that a second
    // command would act on the same row.
    m_view.OnRowUp();
    EXPECT_EQ(Text(2, 1), CString("2.1"));
    EXPECT_EQ(Text(3, 1), CString(""));
    EXPECT_EQ(m_view.m_nAnchorRow, 2);
    m_view.OnRowDown();
    EXPECT_EQ(Text(3, 1), CString("2.1"));
    EXPECT_EQ(m_view.m_nAnchorRow, 3);

    Responder().ClearEvents();
    m_view.SelectCell(1, 1, 0);
    // Row 1 cannot go up and row 4 of 4 cannot go down; one beep for each.
    m_view.OnRowUp();
    m_view.SelectCell(4, 1, 0);
    m_view.OnRowDown();
    EXPECT_EQ(Responder().BeepCount(), 2);

    Select(1, 1, 4, 2);
    // Deleting all four rows leaves a single blank one, with the selection on it.
    m_view.OnDeleteRows();
    EXPECT_EQ(m_view.GetRowCount(), 1);
    EXPECT_EQ(Text(1, 1), CString(""));
    EXPECT_EQ(m_view.m_nAnchorRow, 1);
}

TEST_F(TableInteractTest, UndoAndRedoRestoreTextsExactly)
{
    MakeInputTable(3, 2);
    // A text with a comma and outer blanks would come back altered if a snapshot joined cells with
    // commas or trimmed them.
    m_view.SetCellText(2, 2, " a,b ");
    // Forgets the snapshot that still holds "2.2"; the paint then takes a new first one with the
    // text just set.
    m_view.ClearUndo();
    Paint();
    ASSERT_EQ(UndoSteps(), 0);

    TypeAndCommit(1, 1, "new");
    EXPECT_EQ(Text(1, 1), CString("new"));
    m_view.OnUndo();
    EXPECT_EQ(Text(1, 1), CString("1.1"));
    EXPECT_EQ(Text(2, 2), CString(" a,b ")) << "commas and outer blanks survive a snapshot";
    m_view.OnRedo();
    EXPECT_EQ(Text(1, 1), CString("new"));
    EXPECT_EQ(Text(2, 2), CString(" a,b "));

    // Leaves one step to redo. The edit of another cell then starts a new branch, so redo beeps
    // and (1,1) keeps "1.1".
    m_view.OnUndo();
    TypeAndCommit(3, 1, "other");
    Responder().ClearEvents();
    m_view.OnRedo();
    EXPECT_EQ(Responder().BeepCount(), 1) << "a new edit drops the redo step";
    EXPECT_EQ(Text(1, 1), CString("1.1"));

    // Deleted rows come back with their texts.
    Select(1, 1, 2, 1);
    m_view.OnDeleteRows();
    m_view.OnUndo();
    EXPECT_EQ(m_view.GetRowCount(), 3);
    EXPECT_EQ(Text(2, 2), CString(" a,b "));
}

TEST_F(TableInteractTest, FirstPaintWhileLockedCanBeUndoneTo)
{
    // Locked before the table is made, so that its first paint, and with it the first snapshot,
    // falls under the lock.
    m_doc.m_bLocked = TRUE;
    MakeInputTable(2, 2);
    EXPECT_EQ(UndoSteps(), 0) << "the first snapshot is taken whatever the lock";

    m_doc.m_bLocked = FALSE;
    TypeAndCommit(1, 1, "x");
    m_view.OnUndo();
    EXPECT_EQ(Text(1, 1), CString("1.1"));
    Responder().ClearEvents();
    // The first undo returned to the first snapshot; there is nothing before it.
    m_view.OnUndo();
    EXPECT_EQ(Responder().BeepCount(), 1);
}

TEST_F(TableInteractTest, UndoDepthFollowsTheTableLength)
{
    struct Case {
        int rows;
        int kept;   // snapshots kept: the depth and the current one
    };
    // Long tables keep fewer snapshots. One of them is the current state, so 31 kept allow 30
    // steps back, 20 allow 19 and 4 allow 3.
    const Case cases[] = {{10, 31}, {323, 31}, {500, 20}, {5000, 4}};
    for (const Case& c : cases) {
        MakeInputTable(c.rows, 1);
        // Forty pushes exceed the greatest depth, so the oldest snapshots must be dropped in all
        // four cases. The text changes each time so that no two neighbours are alike.
        for (int i = 0; i < 40; ++i) {
            m_view.SetCellText(1, 1, CString(std::to_string(i)));
            m_view.PushUndo();
        }
        EXPECT_EQ(m_view.m_arrUndo.GetSize(), c.kept) << c.rows << " rows";
        EXPECT_EQ(UndoSteps(), c.kept - 1);
    }

    MakeInputTable(10, 1);
    m_view.PushUndo();
    ASSERT_GT(m_view.m_arrUndo.GetSize(), 0);
    // At this length PushUndo() refuses and also empties the list, which puts the position at -1.
    m_view.SetRowCount(10001);
    EXPECT_FALSE(m_view.PushUndo());
    EXPECT_EQ(m_view.m_arrUndo.GetSize(), 0) << "undo cannot jump over an unrecorded change";
    EXPECT_EQ(UndoSteps(), -1);
}

TEST_F(TableInteractTest, ResultTablesOnlyCopyAndTheLockAsksOnce)
{
    MakeInputTable(3, 3);
    m_view.SetEditMode(1, 1, 0);
    Select(1, 1, 2, 2);
    Responder().SetClipboardText("q");
    const UINT changing[] = {CTableView::ID_UNDO, CTableView::ID_REDO, CTableView::ID_CUT,
                             CTableView::ID_PASTE, CTableView::ID_INSERT_ROW, CTableView::ID_DELETE_ROWS,
                             CTableView::ID_CLEAR, CTableView::ID_ROW_UP, CTableView::ID_ROW_DOWN};
    for (UINT id : changing) {
        Responder().ClearEvents();
        m_view.SelectCell(2, 2, 0);
        // A refused command still counts as handled: OnCommand() returns TRUE and the refusal
        // shows in the beep.
        EXPECT_TRUE(m_view.OnCommand(id));
        EXPECT_EQ(Responder().BeepCount(), 1) << id;
    }
    EXPECT_EQ(Text(2, 2), CString("2.2"));
    EXPECT_EQ(m_view.GetRowCount(), 3);
    m_view.OnCopy();
    EXPECT_EQ(Responder().ClipboardText(), CString("2.2"));

    m_view.SetEditMode(0, 1, 0);
    m_doc.m_bLocked = TRUE;
    // No leaves both the lock and the cell as they were. Yes, further down, unlocks and carries
    // out the same command at once.
    Responder().AnswerMessageBox(IDNO, "文件已锁定，解除锁定后才能进行本操作。\n是否解锁?");
    m_view.OnClear();
    EXPECT_EQ(Text(2, 2), CString("2.2"));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_doc.m_bLocked);

    Responder().AnswerMessageBox(IDYES);
    m_view.OnClear();
    EXPECT_EQ(Text(2, 2), CString(""));
    EXPECT_FALSE(m_doc.m_bLocked);
    Responder().SetClipboardText("q");
    m_view.OnPaste();
    EXPECT_EQ(Text(2, 2), CString("q"));
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Responder().Messages().size(), 2u) << "after Yes later commands do not ask";
}

TEST_F(TableInteractTest, LockedCellsShowTheUnlockTipInsteadOfAnEdit)
{
    MakeInputTable(3, 2);
    m_view.SetColumnHint(2, "输入高程");
    // The lock is set without telling the view, so a tip has to be judged anew at the next click
    // or move.
    m_doc.m_bLocked = TRUE;
    Click(2, 2);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(m_view.m_strToolTip, CString("文件已锁定，请在工具条或菜单“文件”下解锁"));

    // Unlocked from the toolbar, the same cell's tip says what the cell wants, and an edit clears
    // the tip that said it was locked.
    m_doc.m_bLocked = FALSE;
    SendTableMouse(&m_view, QEvent::MouseMove, CellCentre(2, 2), Qt::NoButton);
    EXPECT_EQ(m_view.m_strToolTip, CString("输入高程"));
    m_doc.m_bLocked = TRUE;
    Click(2, 2);
    m_doc.m_bLocked = FALSE;
    Click(2, 2);
    ASSERT_TRUE(Editing());
    EXPECT_EQ(m_view.m_strToolTip, CString(""));
    // The click opened the editor on the old text "2.2"; the typed 5 replaces it instead of being
    // appended.
    PressTableKey(&m_view.m_wndInPlaceEdit, Qt::Key_5, "5");
    PressTableKey(&m_view.m_wndInPlaceEdit, Qt::Key_Return, "\r");
    ASSERT_EQ(Text(2, 2), CString("5"));
    SendTableMouse(&m_view, QEvent::MouseMove, CellCentre(2, 2), Qt::NoButton);
    EXPECT_EQ(m_view.m_strToolTip, CString("输入高程"));
    SendTableMouse(&m_view, QEvent::MouseMove, CellCentre(3, 1), Qt::NoButton);
    EXPECT_EQ(m_view.m_strToolTip, CString("")) << "a column without hint";

    // A header text holding a page word other than the page field gets the advice.
    m_view.SetHeaderText(1, "共2页");
    Paint();
    // Read after the paint, which lays out the header with its new text.
    const CPoint inHeader = m_view.m_rectHeaderTexts[1].CenterPoint();
    SendTableMouse(&m_view, QEvent::MouseMove, {inHeader.x, inHeader.y}, Qt::NoButton);
    // Lengths count bytes here, and four Chinese characters take two bytes each in GBK.
    EXPECT_EQ(m_view.m_strToolTip.Left(8), CString("建议页码"));
}

// The labels of a menu (GBK, as the literals here), each followed by "-" when it is grayed.
std::vector<std::string> MenuLabels(const std::vector<CMenu::Item>& items)
{
    std::vector<std::string> labels;
    for (const CMenu::Item& item : items)
        labels.push_back(item.label.str() + (item.enabled ? "" : "-"));
    return labels;
}

TEST_F(TableInteractTest, ContextMenuOffersWhatTheTableAllows)
{
    MakeInputTable(3, 2);
    // A committed edit makes Undo available while Redo stays gray; the clipboard text does the
    // same for Paste.
    TypeAndCommit(2, 1, "x");
    Responder().SetClipboardText("y");
    const auto rightClick = [this](int r, int c) {
        Paint();
        // The menu comes up on the release of the right button, so no press is needed.
        SendTableMouse(&m_view, QEvent::MouseButtonRelease, CellCentre(r, c), Qt::RightButton);
        return MenuLabels(Responder().LastMenu());
    };
    const std::vector<std::string> editableAtRow1 = {
        "撤消\tCtrl+Z", "恢复\tCtrl+Y-", "剪切\tCtrl+X", "复制\tCtrl+C", "粘贴\tCtrl+V",
        "插入行\tCtrl+I", "删除行\tCtrl+D", "清除\tDel", "上移一行-", "下移一行",
        "批量上传到全站仪-", "全站仪实时放样-"};
    EXPECT_EQ(rightClick(1, 1), editableAtRow1);
    // Entries 8 and 9 are the two row moves. On the last row they swap states compared with row 1.
    EXPECT_EQ(rightClick(3, 1)[8], "上移一行");
    EXPECT_EQ(rightClick(3, 1)[9], "下移一行-");

    const std::vector<std::string> copyOnly = {"复制\tCtrl+C", "批量上传到全站仪-", "全站仪实时放样-"};
    m_doc.m_bLocked = TRUE;
    EXPECT_EQ(rightClick(1, 1), copyOnly);
    m_doc.m_bLocked = FALSE;
    m_view.SetEditMode(1, 1, 0);
    EXPECT_EQ(rightClick(1, 1), copyOnly);

    // The chosen item runs on the cell clicked.
    m_view.SetEditMode(0, 1, 0);
    // The answer is prepared first because the menu is answered while the click is still being
    // handled.
    Responder().AnswerMenu(CTableView::ID_CLEAR);
    rightClick(3, 2);
    EXPECT_EQ(Text(3, 2), CString(""));
    EXPECT_EQ(Text(3, 1), CString("3.1"));
}

} // namespace
