// Typing into the grids of the sample project through the real widgets, at the window size a
// user has: the cell double-clicked, and no other, gets what is typed, in the data-input grid
// and in a tool's table; and a project just opened offers nothing to undo.

#include "sample_project.h"
#include "started_program_fixture.h"

#include "test_support.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/document_lock.h"
#include "table/list_ex.h"
#include "tools/ui/aux_view.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class GridEditingProgramTest : public StartedProgramTest {
protected:
    // A copy of the sample opened as the program opens a file named on its command line.
    void OpenSample()
    {
        ASSERT_TRUE(m_folder.isValid());
        const QString copy = m_folder.filePath(QStringLiteral("sample.kvf"));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(SampleProjectPath()), copy));
        ASSERT_TRUE(Start({copy}));
        QApplication::processEvents();
    }

    // The sample opened, unlocked, in a window of 1600 by 1000, with a kind shown.
    CListEx& OpenSampleAt(const char* kind)
    {
        OpenSample();
        Frame()->resize(1600, 1000);
        QApplication::processEvents();
        SetDocumentLocked(false);
        g_pDataView->ShowDataType(kind);
        QApplication::processEvents();
        return g_pDataView->m_List;
    }

    static QPoint CellCentre(CListEx& grid, int row, int col)
    {
        CRect cell;
        grid.GetCellRect(row, col, &cell);
        return QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    }

    // What the window system delivers for a double click: the second press comes before the
    // double click itself.
    static void DoubleClick(QWidget* target, QPoint at)
    {
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(1);
    }

    static void Type(const char* text)
    {
        for (const char* p = text; *p; ++p) {
            QTest::keyClick(QApplication::focusWidget(), *p);
            QTest::qWait(1);
        }
    }

    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        QTest::qWait(1);
    }

    DataHomeScope m_dataHome;
    QTemporaryDir m_folder;
};

TEST_F(GridEditingProgramTest, DoubleClickEditsTheCellUnderThePointerWhicheverWayTheLayoutToggles)
{
    CListEx& grid = OpenSampleAt("PMZD_PM");
    ASSERT_GT(grid.GetRowCount(), 2);
    int radius = -1;
    for (int c = 1; c < grid.GetColumnCount(); ++c)
        if (grid.m_arrColAttrib[c].m_strTitle.Find("圆曲半径") >= 0)
            radius = c;
    ASSERT_GT(radius, 0);
    for (int toggle = 0; toggle < 2; ++toggle) {
        SCOPED_TRACE(toggle == 0 ? "maximising the data pane" : "restoring the default layout");
        const int row = 1 + toggle;
        const CString before = grid.GetCellText(row, radius + 1);
        DoubleClick(grid.viewport(), CellCentre(grid, row, radius));
        EXPECT_EQ(Frame()->m_nLayoutState, toggle == 0 ? 1 : 0);
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(toggle == 0 ? "450" : "550");
        Key(Qt::Key_Return);
        EXPECT_EQ(grid.GetCellText(row, radius), toggle == 0 ? "450" : "550");
        EXPECT_EQ(grid.GetCellText(row, radius + 1), before);
    }
}

// A sign typed over a selected value is kept: the crossfalls of the sample take a new one.
TEST_F(GridEditingProgramTest, ASignTypedOverASelectedValueIsKept)
{
    CListEx& grid = OpenSampleAt("PMZD_HP");
    int signedColumn = -1;
    for (int c = grid.GetColumnCount() - 1; c > 0; --c)
        if (grid.m_arrColAttrib[c].m_nType == 4 && !grid.GetCellText(1, c).IsEmpty())
            signedColumn = c;
    ASSERT_GT(signedColumn, 0);
    DoubleClick(grid.viewport(), CellCentre(grid, 1, signedColumn));
    ASSERT_TRUE(grid.m_wndEdit.hasFocus());
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("-2.5");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid.GetCellText(1, signedColumn), "-2.5");
}

// A tool's table toggles the result pane on a double click, and Ctrl+A in its open editor
// selects the editor's text: what is typed goes into the cell double-clicked, and no other.
TEST_F(GridEditingProgramTest, DoubleClickInAToolsTableEditsTheCellUnderThePointer)
{
    OpenSampleAt("");
    g_pLeftView->SelectMode(CLeftView::ModeTools);
    g_pAuxView->SelectTool("GSFSH");
    QApplication::processEvents();
    CAuxView& table = *g_pAuxView;
    ASSERT_GE(table.GetRowCount(), 2);
    const CString name = table.GetCellText(1, 1);
    for (int toggle = 0; toggle < 2; ++toggle) {
        SCOPED_TRACE(toggle == 0 ? "maximising the result pane" : "restoring the default layout");
        const int row = 1 + toggle;
        const CString before = table.GetCellText(row, 3);
        const CPoint centre = table.CellRect(row, 2).CenterPoint();
        DoubleClick(&table, QPoint(centre.x, centre.y));
        EXPECT_EQ(Frame()->m_nLayoutState, toggle == 0 ? -1 : 0);
        Key(Qt::Key_A, Qt::ControlModifier);
        Type("3386000.5");
        Key(Qt::Key_Return);
        EXPECT_EQ(table.GetCellText(row, 2), "3386000.5");
        EXPECT_EQ(table.GetCellText(row, 3), before);
        EXPECT_EQ(table.GetCellText(1, 1), name);
    }
}

// A project just opened has nothing to undo: its data grid's 撤消 is disabled.
TEST_F(GridEditingProgramTest, AProjectJustOpenedHasNothingToUndo)
{
    OpenSample();
    g_pDataView->repaint();
    QApplication::processEvents();
    ASSERT_FALSE(g_pDataView->m_strDataType.IsEmpty());
    EXPECT_FALSE(g_pDataView->m_btnUndo.isEnabled());
}

} // namespace
