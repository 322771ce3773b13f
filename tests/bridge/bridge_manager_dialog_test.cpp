// The bridge manager dialog: its buttons and grid change the bridge list at once and mark the
// project modified at once, a bridge travels with its piers, remark and computed flag, and OK
// insists on a name in every row.

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_mng_dlg.h"
#include "document/vaza_doc.h"
#include "scripted_interaction.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Holds the document, the model and the dialog working on that model, so a test can compare what
// the grid shows with what the bridges hold after each action.
class BridgeManagerDialog : public ::testing::Test {
protected:
    // m_bridges goes away with the fixture, so the global pointer is cleared before that.
    void TearDown() override { g_pBridge = nullptr; }

    // Bridges named "桥1" .. with remarks "备1" .., bridge i holding piers[i] piers and flag i % 2;
    // the dialog opened on them and the document unmodified.
    CQlMngDlg& Open(std::vector<int> piers)
    {
        g_pBridge = &m_bridges;
        // The bridges are filled in before the dialog is built, as the grid has to list them from
        // the start. Open({2, 0}) gives 桥1/备1/2/0 and 桥2/备2/0/1.
        m_bridges.m_aQl.SetSize(static_cast<int>(piers.size()));
        for (int i = 0; i < m_bridges.m_aQl.GetSize(); ++i) {
            CBridge::CQl& bridge = m_bridges.m_aQl[i];
            bridge.m_strName.Format("桥%d", i + 1);
            bridge.m_strRemark.Format("备%d", i + 1);
            bridge.m_aDt.SetSize(piers[i]);
            for (int k = 0; k < piers[i]; ++k)
                bridge.m_aDt[k].m_strName.Format("%d号墩", k);
            bridge.m_bComputed = i % 2;
        }
        // A second Open in the same test replaces the dialog, after which the reference returned
        // by the first must not be used.
        m_dialog = std::make_unique<CQlMngDlg>(m_bridges);
        m_dialog->BeginModalSession();
        // Cleared last, so that a modified document can only come from what the test does next.
        m_doc.SetModifiedFlag(FALSE);
        return *m_dialog;
    }

    // Each bridge as "name/remark/piers/flag".
    std::vector<CString> Bridges() const
    {
        // Reads the model, not the grid, and includes the computed flag, which the grid has no
        // column for.
        std::vector<CString> out;
        for (const CBridge::CQl& bridge : m_bridges.m_aQl) {
            CString text;
            text.Format("%s/%s/%d/%d", bridge.m_strName.GetString(), bridge.m_strRemark.GetString(),
                        bridge.m_aDt.GetSize(), bridge.m_bComputed);
            out.push_back(text);
        }
        return out;
    }

    std::vector<CString> GridRows() const
    {
        // Reads the grid's cells as name/remark/piers. An unnamed new bridge reads "//0" here and
        // "//0/0" in Bridges().
        std::vector<CString> out;
        for (int r = 0; r < m_dialog->m_grid.GetRowCount(); ++r)
            out.push_back(m_dialog->m_grid.GetCellText(r, 1) + "/" + m_dialog->m_grid.GetCellText(r, 2) + "/" +
                          m_dialog->m_grid.GetCellText(r, 3));
        return out;
    }

    // Members are destroyed in reverse order, so the dialog goes before the bridges and the
    // document it works with.
    CVazaDoc m_doc;
    CBridge m_bridges;
    std::unique_ptr<CQlMngDlg> m_dialog;
};

TEST_F(BridgeManagerDialog, GridListsEveryBridgeInFixedRows)
{
    CQlMngDlg& dialog = Open({2, 0});
    EXPECT_EQ(dialog.GetWindowText(), "桥梁管理");
    EXPECT_EQ(dialog.m_grid.GetColumnTitle(3), "已输数据量");
    EXPECT_TRUE(dialog.m_grid.m_bFixedRows);
    // The count comes from the bridge's piers and is for display only.
    EXPECT_FALSE(dialog.m_grid.IsColumnEditable(3));
    const CListEx::CColAttrib& names = dialog.m_grid.m_arrColAttrib[1];
    ASSERT_EQ(names.m_arrChoices.GetSize(), 2);
    EXPECT_EQ(names.m_arrChoices[0], "XX大桥");
    EXPECT_EQ(names.m_arrChoices[1], "XX桥");
    EXPECT_EQ(GridRows(), (std::vector<CString>{"桥1/备1/2", "桥2/备2/0"}));
}

TEST_F(BridgeManagerDialog, WithoutBridgesOnlyOkDoesSomething)
{
    CQlMngDlg& dialog = Open({});
    EXPECT_EQ(dialog.m_grid.GetRowCount(), 0);
    dialog.OnDelete();
    dialog.OnMoveUp();
    dialog.OnMoveDown();
    // The two moves beep for want of a row to move, while deleting nothing passes silently.
    EXPECT_EQ(Responder().BeepCount(), 2);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_FALSE(m_doc.IsModified());
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsModalSessionEnded());
    // OK marks the project modified even though no bridge was changed.
    EXPECT_TRUE(m_doc.IsModified());
}

// As the user adds a bridge: the button pressed, its name pasted and Return pressed, with the
// keys going where the window system sends them.
TEST_F(BridgeManagerDialog, AddedBridgeIsNamedInPlaceAndReturnEndsTheName)
{
    CQlMngDlg& dialog = Open({1});
    dialog.show();
    // The keys below go to the application's focus widget, which needs a shown and active window.
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    // The dialog's buttons carry their command number as object name.
    auto* add = dialog.findChild<QPushButton*>(QString::number(CQlMngDlg::IDC_ADD));
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_TRUE(dialog.m_grid.m_wndCombo.isVisible()) << "the new row's name cell is being edited";
    EXPECT_EQ(dialog.m_grid.GetCurCol(), CQlMngDlg::ColName);
    // The name is pasted because keyClick sends single keys and cannot type Chinese characters.
    QGuiApplication::clipboard()->setText(QStringLiteral(u"新桥"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    // Return has to stop at the cell editor. If it reached the dialog as well, it would press OK
    // and end the session.
    EXPECT_FALSE(dialog.IsModalSessionEnded());
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_FALSE(dialog.m_grid.m_wndCombo.isVisible());
    EXPECT_EQ(GridRows(), (std::vector<CString>{"桥1/备1/1", "新桥//0"}));
    EXPECT_EQ(m_bridges.m_aQl[1].m_strName, "新桥");
    dialog.hide();
}

TEST_F(BridgeManagerDialog, AddAndInsertMarkTheProjectModifiedAtOnce)
{
    CQlMngDlg& dialog = Open({1});
    dialog.OnAdd();
    EXPECT_EQ(GridRows(), (std::vector<CString>{"桥1/备1/1", "//0"}));
    // The new row is both current and selected, so naming and deleting apply to it without another
    // click.
    EXPECT_EQ(dialog.m_grid.GetCurRow(), 1);
    EXPECT_TRUE(dialog.m_grid.m_arrRowSel[1]) << "删除 takes the new row";
    // Esc keeps the bridge, and the project knows it has one more.
    EXPECT_TRUE(m_doc.IsModified());
    dialog.OnCancel();
    EXPECT_EQ(m_bridges.m_aQl.GetSize(), 2);

    // Without a current cell a new bridge goes first; with one, before it.
    CQlMngDlg& inserting = Open({1, 3});
    inserting.OnInsert();
    EXPECT_EQ(Bridges(), (std::vector<CString>{"//0/0", "桥1/备1/1/0", "桥2/备2/3/1"}));
    EXPECT_TRUE(m_doc.IsModified());
    // After the first insertion 桥2 is in row 2, so the next new bridge takes row 2 and 桥2 moves to
    // row 3.
    inserting.m_grid.SetCurCell(2, 1);
    inserting.OnInsert();
    EXPECT_EQ(GridRows(), (std::vector<CString>{"//0", "桥1/备1/1", "//0", "桥2/备2/3"}));
}

TEST_F(BridgeManagerDialog, DeleteAsksOnlyForBridgesWithPiers)
{
    CQlMngDlg& dialog = Open({2, 0, 1, 0});
    // Rows 0 to 2 end up selected. Only 桥1 and 桥3 have piers, so the question speaks of 2 bridges
    // although three are deleted.
    dialog.m_grid.SelectCells(0, 0, 0);
    dialog.m_grid.SelectCells(1, 0, 8);
    dialog.m_grid.SelectCells(2, 0, 8);
    const char* question = "即将删除2座输入有墩台数据的桥梁，\n删除后不可恢复，是否继续？";
    Responder().AnswerMessageBox(IDNO, question);
    dialog.OnDelete();
    EXPECT_EQ(m_bridges.m_aQl.GetSize(), 4);
    EXPECT_FALSE(m_doc.IsModified());

    // Answering no has kept the selection, so the same three rows are deleted without selecting
    // them again.
    Responder().AnswerMessageBox(IDYES, question);
    dialog.OnDelete();
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Bridges(), (std::vector<CString>{"桥4/备4/0/1"}));
    EXPECT_EQ(GridRows(), (std::vector<CString>{"桥4/备4/0"}));
    EXPECT_TRUE(m_doc.IsModified());

    // Bridges without piers go without a question.
    Responder().ClearEvents();
    // Only 桥4 is left, without piers. The events were cleared just before, so the empty message
    // list speaks for this deletion alone.
    dialog.m_grid.SelectCells(0, 1, 0);
    dialog.OnDelete();
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_TRUE(m_bridges.m_aQl.IsEmpty());
}

TEST_F(BridgeManagerDialog, MovesCarryTheWholeBridgeAndBeepAtTheEnds)
{
    CQlMngDlg& dialog = Open({2, 0, 5});
    const std::vector<CString> before = Bridges();
    dialog.m_grid.SetCurCell(1, 1);
    dialog.OnMoveDown();
    // The computed flag goes with its bridge: it says that bridge's piers were placed.
    EXPECT_EQ(Bridges(), (std::vector<CString>{"桥1/备1/2/0", "桥3/备3/5/0", "桥2/备2/0/1"}));
    EXPECT_EQ(m_bridges.m_aQl[2].m_aDt.GetSize(), 0);
    // The last of five piers is still in place, so the pier list has moved with its bridge, not
    // just the name and count.
    EXPECT_EQ(m_bridges.m_aQl[1].m_aDt[4].m_strName, "4号墩");
    // The current row follows the moved bridge, so pressing the button again moves the same one.
    EXPECT_EQ(dialog.m_grid.GetCurRow(), 2);
    EXPECT_TRUE(m_doc.IsModified());
    dialog.OnMoveDown();
    EXPECT_EQ(Responder().BeepCount(), 1);
    dialog.OnMoveUp();
    EXPECT_EQ(Bridges(), before);
    EXPECT_EQ(GridRows(), (std::vector<CString>{"桥1/备1/2", "桥2/备2/0", "桥3/备3/5"}));
    EXPECT_EQ(dialog.m_grid.GetCurRow(), 1);
    // 桥1 is already first: the move changes nothing and adds the second beep to the running count.
    dialog.m_grid.SetCurCell(0, 2);
    dialog.OnMoveUp();
    EXPECT_EQ(Responder().BeepCount(), 2);
    EXPECT_EQ(Bridges(), before);
}

TEST_F(BridgeManagerDialog, GridNoticeTakesRowsAndNamesButNotRemarks)
{
    CQlMngDlg& dialog = Open({1, 0});
    dialog.m_grid.SetCellText(0, 1, "沙河大桥");
    dialog.m_grid.SetCellText(0, 2, "新备注");
    // Setting a cell's text does not reach the bridges by itself; the notice does that. The new
    // remark stays in the grid until OK.
    dialog.m_grid.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
    EXPECT_EQ(Bridges(), (std::vector<CString>{"沙河大桥/备1/1/0", "桥2/备2/0/1"}));
    EXPECT_TRUE(m_doc.IsModified());

    m_doc.SetModifiedFlag(FALSE);
    // Moving to another row changes no data and must leave the project unmodified.
    dialog.m_grid.SendNotice(CListEx::NOTIFY_CUR_ROW_CHANGED);
    EXPECT_FALSE(m_doc.IsModified());
    // Row 1 is taken out of the grid first; the notice then cuts the bridge list to the rows that
    // are left.
    dialog.m_grid.SetRowCount(1);
    dialog.m_grid.SendNotice(CListEx::NOTIFY_ROWS_DELETED);
    EXPECT_EQ(Bridges(), (std::vector<CString>{"沙河大桥/备1/1/0"}));
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(BridgeManagerDialog, OkNamesTheFirstRowWithoutAName)
{
    CQlMngDlg& dialog = Open({0, 0, 0, 0});
    for (int r = 0; r < 4; ++r) {
        // Row index 2 is left without a name, which the message reports as row 3, counting from
        // one.
        dialog.m_grid.SetCellText(r, 1, r == 2 ? "" : "新名");
        dialog.m_grid.SetCellText(r, 2, "新备");
    }
    dialog.OnOK();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"第3行桥梁名称必须输入"});
    EXPECT_FALSE(dialog.IsModalSessionEnded());
    // OK takes the rows over in order and stops at the first empty name. Row 3 has its blank name
    // and new remark stored already, while 桥4 is untouched.
    EXPECT_EQ(Bridges(), (std::vector<CString>{"新名/新备/0/0", "新名/新备/0/1", "/新备/0/0", "桥4/备4/0/1"}));
    EXPECT_TRUE(m_doc.IsModified());

    dialog.m_grid.SetCellText(2, 1, "XX桥");
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsModalSessionEnded());
    EXPECT_EQ(Bridges()[3], "新名/新备/0/1");
}

} // namespace
