// The cells edited in their owners' dialogs: which rows each command takes, what it hands the
// dialog, what it writes back, and whether it takes an undo step, stores and computes; the checks
// that refuse with a message; and the menu of a dialog column in a locked project.

#include "data_view_fixture.h"

#include "app/input_pt_dlg.h"
#include "bridge/ui/ql_dt_center_dlg.h"
#include "bridge/ui/ql_h_dlg.h"
#include "bridge/ui/ql_jg_dim_dlg.h"
#include "bridge/ui/ql_jg_mb_dlg.h"
#include "crosssection/ui/dmx_input_dlg.h"
#include "crosssection/ui/dq_set_dlg.h"
#include "crosssection/ui/hdm_sjx_dlg.h"
#include "crosssection/ui/hmq_set_dlg.h"
#include "crosssection/ui/section_cell_dlgs.h"
#include "designaids/ui/jchk_dlg.h"
#include "designaids/ui/jchk_shx_dlg.h"
#include "designaids/ui/jdf_tsh_qx_dlg.h"
#include "designaids/ui/rail_chg_set_dlg.h"
#include "geometry/number_text.h"
#include "inspection/ui/jgw_xch_dlg.h"
#include "platform/codepage.h"
#include "setout/ui/fz_bzh_dlg.h"
#include "tunnel/ui/sd_shj_dm_dlg.h"
#include "tunnel/ui/yp_set_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

using CellTextRows = std::vector<std::vector<const char*>>;
using Cells = std::vector<std::tuple<int, int, const char*>>;

// Every test here follows one path: Prepare fills the grid and picks the current cell, Responder
// is given the dialog's answer, and OnCommand runs the command by its number. The answer has to be
// scripted first, because the dialog opens and closes inside OnCommand. What is checked afterwards
// is the grid text, the growth of the undo stack, the document's modified mark and the events
// Responder recorded.
class CellDialogCommands : public DataViewFixture {
protected:
    // The design-line and ground-line dialogs write into the program's data-input grid.
    void SetUp() override
    {
        // The base set-up runs before the global is pointed at the view, and TearDown undoes the
        // two steps in reverse.
        DataViewFixture::SetUp();
        g_pDataView = &m_view;
    }
    void TearDown() override
    {
        // Cleared before the base tear-down, so that the global does not point at a view that is
        // being taken down.
        g_pDataView = nullptr;
        DataViewFixture::TearDown();
    }

    // Lays the key out with unnamed columns and rows, makes (row, col) current, and starts from
    // an unmodified project with no events.
    void Prepare(const char* key, int columns, const CellTextRows& rows, int row, int col)
    {
        // Rows count from 0 and columns from 1: with the row {"J1", "", "0;60;50", ""} the third
        // text is Cell(0, 3). A row shorter than the column count leaves its remaining cells
        // empty, and the row after the last one given is the blank input row.
        LayOutColumns(key, columns, rows);
        AcceptAnyStore(key);
        m_view.m_List.SetCurCell(row, col);
        // The mark and the events are reset last, so that nothing caused by laying out the table
        // or moving the current cell counts as the command's doing.
        m_doc.SetModifiedFlag(FALSE);
        Responder().ClearEvents();
    }

    // Prepare does not reset the undo stack, so a test has to compare this count before and after
    // a command; the number alone says nothing.
    int UndoSteps() const { return m_view.m_List.m_arrUndo.GetSize(); }
    CString Cell(int row, int col) const { return m_view.m_List.GetCellText(row, col); }
};

// Lets a case be written against its own dialog class although the table stores one function type
// for all of them. D has to be named at the call, since it cannot be deduced from a lambda. If a
// dialog of another class opens, the reference dynamic_cast throws instead of reading the wrong
// members.
template <class D>
std::function<void(CDialog&)> Fill(std::function<void(D&)> fill)
{
    // Captured by copy, because the returned function outlives the parameter.
    return [fill](CDialog& dialog) { fill(dynamic_cast<D&>(dialog)); };
}

// One table drives all the commands. Every case lays out its own grid, so cases do not depend on
// one another's cells, and a new command needs only a new entry.
TEST_F(CellDialogCommands, EachCommandTakesItsRowsAndWritesItsCells)
{
    // The construction-line dialog needs the line its table shows.
    m_sections.m_arShgX.SetSize(1);
    // The fields up to col describe the grid, those up to fill describe the command and its
    // dialog, and the last three describe the outcome. With a null dialog, answer and fill are not
    // used.
    struct Case {
        const char* name;
        const char* key;
        int columns;
        CellTextRows rows;
        int row, col;
        UINT id;
        const char* dialog;                  // null: no dialog may open
        int answer;
        std::function<void(CDialog&)> fill;
        // Only the cells listed here are compared, so a cell that must stay as it was has to be
        // listed with its old text.
        Cells expected;
        // True means that the undo stack grew, by however many steps; false means that it did not
        // grow.
        bool undo;
        // Compared with the document's modified mark, which Prepare cleared. It is independent of
        // undo: many commands store without taking a step.
        bool stored;
    };
    const Case cases[] = {
        {"2033 refuses the input row", "HDM_CHQWJC", 3, {{"A", "", ""}}, 1, 3, 2033, nullptr, 0, {}, {}, false, false},
        {"2064 refuses the input row", "PMZD_DZHFY_FZ", 4, {{"A", "2", ""}}, 1, 3, 2064, nullptr, 0, {}, {}, false, false},
        {"2374 refuses the input row", "JGWJC_PM", 3, {{"A", "5", ""}}, 1, 2, 2374, nullptr, 0, {}, {}, false, false},
        {"2224 refuses the input row", "SD_SHJDMK", 6, {{"A", "", ""}}, 1, 2, 2224, nullptr, 0, {}, {}, false, false},
        {"2033 writes the point list", "PMZD_JGWZB", 3, {{"100", "10;5", "S1"}}, 0, 2, 2033, "CGetZbData", IDOK,
         Fill<CGetZbData>([](CGetZbData& d) {
             // The checks at the top of a fill see the dialog as the command opened it; the
             // changes that follow stand for the user's input.
             EXPECT_EQ(d.m_strKey, "PMZD_JGWZB");
             EXPECT_EQ(d.m_nRow, 0);
             EXPECT_EQ(d.m_strText, "10;5");
             d.m_strText = "10;5|20;6";
             // The grid is loaded again from the new text, so that the two agree when the dialog
             // is answered.
             d.LoadGrid();
         }),
         {{0, 2, "10;5|20;6"}}, true, true},
        {"2045 on column 1 edits column 3", "PMZD_JCHK", 4, {{"J1", "", "0;60;50", ""}}, 0, 1, 2045, "CJchkDlg", IDOK,
         Fill<CJchkDlg>([](CJchkDlg& d) {
             // The current cell is in column 1, yet the text handed over is that of column 3, and
             // the result goes back to column 3 while J1 stays.
             EXPECT_EQ(d.m_strText, "0;60;50");
             // Length is the third value of the left side, so 50 becomes 80 and 60 stays. The
             // result has both sides written out in full, although the cell held only three values
             // of one side.
             d.m_editValues[CJchkDlg::Left][CJchkDlg::Length]->setText("80");
         }),
         {{0, 1, "J1"}, {0, 3, "0;60;80;;;;;;;;|0;;;;;;;;;;"}}, false, true},
        {"2089 starts from the filled cell above", "PMZD_DDFY", 8, {{"", "", "", "", "", "", "否"}, {}}, 1, 7, 2089,
         "CRailChgSetDlg", IDOK,
         Fill<CRailChgSetDlg>([](CRailChgSetDlg& d) {
             // The current cell (1, 7) is empty, so this text can only come from (0, 7). The
             // source cell must keep its value when the answer goes into row 1.
             EXPECT_EQ(d.m_strText, "否");
             EXPECT_TRUE(d.m_rbNoRotation->isChecked());
             d.m_rbRotation->setChecked(true);
         }),
         {{0, 7, "否"}, {1, 7, "是"}}, true, true},
        // A size the user left keeps every digit it had.
        {"2127 writes sizes without trailing zeros", "HDM_HMQK", 9,
         {{"M1", "底宽不变", "7.50", "1", "", "0.4", "", "", "2.123456789"}}, 0, 3, 2127, "CHmqSetDlg", IDOK,
         Fill<CHmqSetDlg>([](CHmqSetDlg& d) {
             // The cell held 7.50 and the dialog shows 7.5, which is also what is written back.
             // The 2.123456789 in column 9 is left alone here and must return with all its digits,
             // while the blank column 7 comes back as 0.
             EXPECT_EQ(d.m_cbHeightMode->currentText(), ToQString("底宽不变"));
             EXPECT_EQ(d.m_editWallHeight->text(), "7.5");
             EXPECT_EQ(d.m_editFoundationDepth->text(), "1");
             EXPECT_EQ(d.m_editTopWidth->text(), "0.4");
             d.m_editBaseSlope->setText("0.25");
             d.m_editEarSpacing->setText("2.5");
         }),
         {{0, 2, "底宽不变"}, {0, 3, "7.5"}, {0, 4, "1"}, {0, 5, "0.25"}, {0, 6, "0.4"}, {0, 7, "0"}, {0, 8, "2.5"},
          {0, 9, "2.123456789"}},
         false, true},
        {"2127 on an equal-thickness wall writes no base width", "HDM_HMQK", 9,
         {{"M1", "等厚", "6", "1", "0.5", "0.4", "0.9", "", ""}}, 0, 3, 2127, "CHmqSetDlg", IDOK,
         Fill<CHmqSetDlg>([](CHmqSetDlg& d) {
             // The cell held 0.9, but in this mode the base width is shown as 0 and cannot be
             // edited, so OK replaces the 0.9 with 0.
             EXPECT_EQ(d.m_editBaseWidth->text(), "0");
             EXPECT_TRUE(d.m_editBaseWidth->isReadOnly());
         }),
         {{0, 2, "等厚"}, {0, 5, "0.5"}, {0, 7, "0"}}, false, true},
        {"2127 on an unknown mode writes an empty one", "HDM_HMQK", 9, {{"M1", "等高", "6"}}, 0, 3, 2127, "CHmqSetDlg",
         IDOK, Fill<CHmqSetDlg>([](CHmqSetDlg& d) { EXPECT_EQ(d.m_cbHeightMode->currentIndex(), -1); }),
         {{0, 1, "M1"}, {0, 2, ""}, {0, 3, "6"}}, false, true},
        {"2135 over a station range writes nothing", "HDM_FQSHGX0", 4, {{"100", "20", "1;2", "3;4"}}, 0, 3, 2135,
         "CShgxInputDlg", IDOK,
         Fill<CShgxInputDlg>([](CShgxInputDlg& d) {
             EXPECT_EQ(d.m_edCenterElevation->text(), "20");
             // In this mode the edit below does not reach the current row even though the dialog
             // ends with IDOK: the cell keeps 1;2 and the project stays unmodified.
             d.m_rbModes[CShgxInputDlg::ModeStationRange]->click();
             d.m_listLeft.SetCellText(0, 1, "changed");
         }),
         {{0, 3, "1;2"}}, false, false},
        {"2135 at one station writes the four cells", "HDM_FQSHGX0", 4, {{"100", "20", "1;2", "3;4"}}, 0, 3, 2135,
         "CShgxInputDlg", IDOK,
         Fill<CShgxInputDlg>([](CShgxInputDlg& d) {
             // The list's values start at column 1, so column 2 is the second value and 1;2
             // becomes 1;5. Station and right side are written back unchanged.
             d.m_edCenterElevation->setText("20.125");
             d.m_listLeft.SetCellText(0, 2, "5");
         }),
         {{0, 1, "100"}, {0, 2, "20.125"}, {0, 3, "1;5"}, {0, 4, "3;4"}}, false, true},
        {"2134 cancelled still stores", "HDM_DMX", 4, {{"100", "20", "1;2", "3;4"}}, 0, 3, 2134, "CDmxInputDlg", IDCANCEL,
         Fill<CDmxInputDlg>([](CDmxInputDlg& d) {
             // Grid row 0 arrives as row 1: this dialog counts its rows from one.
             EXPECT_EQ(d.m_nSection, -1);
             EXPECT_EQ(d.m_nRow, 1);
             EXPECT_EQ(d.m_listRight.GetCellText(0, 2), "4");
             // The edit is dropped and (0, 4) keeps 3;4, yet the project is marked as modified.
             // The other cancelled cases in this table leave the mark clear, so this difference is
             // deliberate in the expectation.
             d.m_listRight.SetCellText(0, 2, "lost");
         }),
         {{0, 3, "1;2"}, {0, 4, "3;4"}}, false, true},
        {"2134 writes the row itself", "HDM_DMX", 4, {{"100", "20", "1;2", "3;4"}}, 0, 4, 2134, "CDmxInputDlg", IDOK,
         Fill<CDmxInputDlg>([](CDmxInputDlg& d) { d.m_listRight.SetCellText(0, 2, "5"); }),
         {{0, 3, "1;2"}, {0, 4, "3;5"}}, false, true},
        {"2324 edits the junction's five cells", "DLFY_JCHK", 7, {{"A", "B", "1;2;3", "", "", "5;6;1;8;-2"}}, 0, 3, 2324,
         "CJchkShxDlg", IDOK,
         Fill<CJchkShxDlg>([](CJchkShxDlg& d) {
             // The 3 is the last value of column 3 and the 8 is the fourth value of column 6.
             // Column 4 is empty, so the radius of 20 is the dialog's own default; OK writes it
             // into the cell, together with defaults for the empty columns 5 and 7.
             EXPECT_EQ(d.m_dOh, 3.0);
             EXPECT_EQ(d.m_dWidth1, 8.0);
             EXPECT_EQ(d.m_dRadius, 20.0);
         }),
         {{0, 1, "A"}, {0, 3, "1;2;3"}, {0, 4, "20"}, {0, 5, "0.02"}, {0, 6, "5;6;1;8;-2"}, {0, 7, "0;0;-2;10;-2"}},
         true, true},
        {"2324 cancelled changes nothing", "DLFY_JCHK", 7, {{"A", "B", "1;2;3"}}, 0, 3, 2324, "CJchkShxDlg", IDCANCEL,
         Fill<CJchkShxDlg>([](CJchkShxDlg& d) { d.m_editOh->setText("9"); }), {{0, 3, "1;2;3"}, {0, 4, ""}}, false,
         false},
        {"2374 on the plan position hands kind 2", "JGWJC_PM", 3, {{"A", "5", ""}}, 0, 2, 2374, "CJgwXchDlg", IDOK,
         Fill<CJgwXchDlg>([](CJgwXchDlg& d) {
             // The same command with the key JGWJC_OTHER, two cases on, opens nothing, so the key
             // decides whether there is a kind to hand over.
             EXPECT_EQ(d.m_nKind, CJgwXchDlg::KindPlanPosition);
             EXPECT_EQ(d.m_strTolerance, "5");
             d.m_cbPlan->setEditText("8");
         }),
         {{0, 2, "8"}}, true, true},
        {"2374 on another key does nothing", "JGWJC_OTHER", 3, {{"A", "5", ""}}, 0, 2, 2374, nullptr, 0, {}, {}, false, false},
        {"2087 fills the blank last row", "PMZD_QLDTMB", 5, {{"T", "桩基", "圆形", "1;0;0;1"}}, 1, 3, 2087, "CQlJgMbDlg", IDOK,
         Fill<CQlJgMbDlg>([](CQlJgMbDlg& d) {
             // Row 1 is the blank row after the only template, so there is no old name to replace.
             // Unlike the commands refused on the input row above, this one creates the row's
             // content.
             EXPECT_TRUE(d.m_strOldName.IsEmpty());
             d.m_cbNewName->setEditText(ToQString("U"));
             d.m_cbPart->setEditText(ToQString("承台"));
             d.m_cbShape->setCurrentIndex(d.m_cbShape->findText(ToQString("四边形")));
             // The shape's handler runs before the grid is filled, because the text below belongs
             // to the new shape: five values, where the round pile in row 0 has four.
             d.OnSelChangeShape();
             d.m_grid.SetTableText("1;0;0;2;3", '|', ';');
         }),
         {{1, 1, "U"}, {1, 2, "承台"}, {1, 3, "四边形"}, {1, 4, "1;0;0;2;3"}}, true, true},
        {"2126 edits the wall's five cells", "HDM_DQK", 5, {{"W1", "路堤墙", "3", "", "1000;-1|0;-2|1000;1|0;2"}}, 0, 5,
         2126, "CDqSetDlg", IDOK,
         Fill<CDqSetDlg>([](CDqSetDlg& d) {
             EXPECT_EQ(d.m_cbType->currentText(), ToQString("路堤墙"));
             // The text has four groups; the grid shows one row more.
             EXPECT_EQ(d.m_grid.GetRowCount(), 5);
             d.m_editExposedHeight->setText("2");
             d.m_cbName->setEditText("W2");
             // Rows 1 and 3 are the groups 0;-2 and 0;2, whose second value is the length. They
             // become 0;-3 and 0;3, and the other two groups must come back untouched.
             d.m_grid.SetCellText(1, CDqSetDlg::ColLength, "-3");
             d.m_grid.SetCellText(3, CDqSetDlg::ColLength, "3");
         }),
         {{0, 1, "W2"}, {0, 2, "路堤墙"}, {0, 3, "3"}, {0, 4, "2"}, {0, 5, "1000;-1|0;-3|1000;1|0;3"}}, false, true},
        {"2126 cancelled changes nothing", "HDM_DQK", 5, {{"W1", "路堤墙", "3", "", "1000;-1|0;-2|1000;1|0;2"}}, 0, 5,
         2126, "CDqSetDlg", IDCANCEL,
         Fill<CDqSetDlg>([](CDqSetDlg& d) {
             d.m_cbSample->setCurrentIndex(CDqSetDlg::SampleToeWall);
             // The handler called next asks for confirmation, so the answer has to be waiting. An
             // answer left unused would fail the case, which also proves that the question was
             // asked.
             Responder().AnswerMessageBox(IDYES, "选择挡墙样板");
             d.OnSelchangeSample();
             // By now both the sample and the name have been changed inside the dialog; cancelling
             // has to drop both.
             d.m_cbName->setEditText("W2");
         }),
         {{0, 1, "W1"}, {0, 3, "3"}, {0, 4, ""}, {0, 5, "1000;-1|0;-2|1000;1|0;2"}}, false, false},
        {"2126 only on the wall library", "HDM_DQFY_L", 5, {{"W1"}}, 0, 5, 2126, nullptr, 0, {}, {}, false, false},
        {"2038 edits the radius column", "PMZD_PM", 9, {{"JD1", "", "", "", "", "300"}}, 0, 6, 2038, "CJdfTshQxDlg", IDOK,
         Fill<CJdfTshQxDlg>([](CJdfTshQxDlg& d) {
             EXPECT_EQ(d.m_strText, "300");
             d.m_strText = "S300";
             // The fill ends the dialog itself, so the text goes back exactly as set above.
             d.EndDialog(IDOK);
         }),
         {{0, 6, "S300"}}, false, true},
        {"2128 on a design line hands the slope form", "HDM_SJX", 8, {{"100", "", "", "", "1:1.5;2"}}, 0, 5, 2128,
         "CHdmSjxDlg", IDOK,
         Fill<CHdmSjxDlg>([](CHdmSjxDlg& d) {
             // Column 5 gives 1 and column 4, in the next case, gives 0: for the same key the
             // current column selects the form.
             EXPECT_EQ(d.m_bDesignLine, 1);
             EXPECT_EQ(d.m_strText, "1:1.5;2");
             // Column 2 is the second value, so 1:1.5;2 becomes 1:1.5;3; with a closing separator
             // that the typed text did not have.
             d.m_grid.SetCellText(0, 2, "3");
         }),
         {{0, 5, "1:1.5;3;"}}, false, true},
        {"2128 on a clearing line hands the offset form", "HDM_SJX", 8, {{"100"}}, 0, 4, 2128, "CHdmSjxDlg", IDCANCEL,
         Fill<CHdmSjxDlg>([](CHdmSjxDlg& d) { EXPECT_EQ(d.m_bDesignLine, 0); }), {{0, 4, ""}}, false, false},
        {"2084 writes station, axis and structure", "PMZD_BRIDGE0", 6, {{"1#墩", "", "A;5", "", "", ""}, {}}, 1, 3, 2084,
         "CQlDtCenterDlg", IDOK,
         Fill<CQlDtCenterDlg>([](CQlDtCenterDlg& d) {
             // Row 1 is empty, so the A;5 comes from column 3 of the row above. The short form is
             // written back in full: the offset 5 becomes 6 and both angles are 90.
             EXPECT_EQ(d.m_bVarSection, 0);
             EXPECT_EQ(d.m_strCenter, "A;5");
             d.m_strStation = "1250";
             d.m_edOffset->setText(QStringLiteral("6"));
             d.m_strTemplateName = "T1";
         }),
         {{1, 2, "1250"}, {1, 3, "斜向偏移;6;夹角;90;夹角;90"}, {1, 4, "T1"}}, false, true},
        {"2084 on a variable section writes its template column", "PMZD_BJMQLJG_FY", 8,
         {{"Q", "1#墩", "", "A;5", "X"}}, 0, 4, 2084, "CQlDtCenterDlg", IDOK,
         Fill<CQlDtCenterDlg>([](CQlDtCenterDlg& d) {
             // This table has one more column in front, so station, axis and template go to
             // columns 3, 4 and 5 instead of 2, 3 and 4. The offset is left alone, so A;5 is
             // written out with its 5.
             EXPECT_EQ(d.m_bVarSection, 1);
             d.m_strTemplateName = "Y";
         }),
         {{0, 3, ""}, {0, 4, "斜向偏移;5;夹角;90;夹角;90"}, {0, 5, "Y"}}, false, true},
        {"2086 writes the composed dimension text", "PMZD_QLDTMB", 5, {{"T", "墩身", "四边形", "2*3"}}, 0, 4, 2086,
         "CQlJgDimDlg", IDOK,
         Fill<CQlJgDimDlg>([](CQlJgDimDlg& d) {
             // The short form 2*3 is accepted as input, but OK always writes the composed form,
             // here 四边;4;3. The cancelled case that follows keeps 2*3 as it was typed.
             EXPECT_EQ(d.m_strText, "2*3");
             d.m_pA->setText(QStringLiteral("4"));
         }),
         {{0, 4, "四边;4;3"}}, false, true},
        {"2086 cancelled changes nothing", "PMZD_QLDTMB", 5, {{"T", "墩身", "四边形", "2*3"}}, 0, 4, 2086,
         "CQlJgDimDlg", IDCANCEL, {}, {{0, 4, "2*3"}}, false, false},
        {"2227 edits the portal slope", "SD_YP", 5, {{"P", "", "", "", "K1;350"}}, 0, 5, 2227, "CYpSetDlg", IDOK,
         Fill<CYpSetDlg>([](CYpSetDlg& d) {
             // The edits follow the order of the values in the cell: K1 is number 0 and 350 is
             // number 1. Filling number 2 gives K1;350;1.5 followed by empty values.
             EXPECT_EQ(d.m_edit[1]->text(), QStringLiteral("350"));
             d.m_edit[2]->setText(QStringLiteral("1.5"));
         }),
         {{0, 5, "K1;350;1.5;;;;;;"}}, false, true},
        {"2224 edits a stage's section", "SD_SHJDMK", 6, {{"D", "s1"}}, 0, 2, 2224, "CSdShjDmDlg", IDCANCEL,
         Fill<CSdShjDmDlg>([](CSdShjDmDlg& d) { d.m_strText = "lost"; }), {{0, 2, "s1"}}, false, false},
        {"2064 hands the stake count", "PMZD_DZHFY_FZ", 4, {{"A", "3", "K0+100|90|1;2;3"}}, 0, 3, 2064, "CFzBzhDlg", IDOK,
         Fill<CFzBzhDlg>([](CFzBzhDlg& d) {
             // The count comes from column 2 of the same row, not from the number of values in the
             // text.
             EXPECT_EQ(d.m_nCount, 3);
             EXPECT_EQ(d.m_strText, "K0+100|90|1;2;3");
             // Columns 1 and 2 hold K0+100 and 90, so the stakes start at column 3 and column 5 is
             // the third one: 1;2;3 becomes 1;2;4.
             d.m_grid.SetCellText(0, 5, "4");
         }),
         {{0, 3, "K0+100|90|1;2;4"}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.key, c.columns, c.rows, c.row, c.col);
        // Taken after Prepare, so that steps left by laying out the table are not counted.
        const int undoSteps = UndoSteps();
        if (c.dialog)
            Responder().AnswerDialog(c.dialog, c.answer, c.fill);
        // A refused command still counts as handled: OnCommand returns true in the cases without a
        // dialog too.
        ASSERT_TRUE(m_view.OnCommand(c.id));
        // Fails when the expected dialog did not open. Without this check a cancelled case could
        // pass although its command did nothing at all.
        Responder().VerifyAllAnswersUsed();
        // These refusals are silent: neither a dialog nor a message may appear. Refusals that
        // explain themselves are tested in ChecksRefuseWithTheirMessages.
        if (!c.dialog) {
            EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());
            EXPECT_TRUE(Responder().Messages().empty());
        }
        for (const auto& [row, col, text] : c.expected)
            EXPECT_EQ(Cell(row, col), text) << row << "," << col;
        EXPECT_EQ(UndoSteps() > undoSteps, c.undo);
        EXPECT_EQ(m_doc.IsModified() != FALSE, c.stored);
    }
}

// What a dialog gives back passes the check typing passes: the plan's radius cell takes a number
// or the special curve's own text, never a text a computation would read as another number.
TEST_F(CellDialogCommands, ADialogsTextTheColumnRefusesIsNamedAndNotWritten)
{
    // The text in cell is expected both in the grid and in the line's record, so a refused result
    // must leave the old 300 in both.
    struct Case {
        const char* result;
        const char* cell;
        bool refused;
    };
    const Case cases[] = {{"abc", "300", true}, {"1e300", "300", true}, {"0;100;120|圆;50;300", "0;100;120|圆;50;300", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        m_line.m_arrJd.SetSize(2);
        m_line.m_arrJd[1].m_strRadius = "300";
        // Switching to no table and back makes the grid load again from m_arrJd, so a case does
        // not see the text the previous one left.
        m_view.ShowDataType("");
        m_view.ShowDataType("PMZD_PM");
        m_view.m_List.SetCurCell(1, 6);
        Responder().ClearEvents();
        Responder().AnswerDialog("CJdfTshQxDlg", IDOK,
                                 Fill<CJdfTshQxDlg>([&c](CJdfTshQxDlg& d) {
                                     d.m_strText = c.result;
                                     d.EndDialog(IDOK);
                                 }));
        ASSERT_TRUE(m_view.OnCommand(2038));
        EXPECT_EQ(Cell(1, 6), c.cell);
        EXPECT_EQ(m_line.m_arrJd[1].m_strRadius, c.cell);
        const std::vector<CString> messages = Responder().Messages();
        // Grid row 1 is reported as row 2, because the message counts rows from one. It also names
        // the column and quotes the refused text.
        const CString refusal = "有1个单元格的数据不符合该列的输入要求，未写入：\n第2行“圆曲半径(m)”：" + CString(c.result);
        // Counted among all messages, so others may appear as well, but a refusal must be reported
        // exactly once and an accepted text not at all.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), refusal), c.refused ? 1 : 0);
    }
}

TEST_F(CellDialogCommands, ChecksRefuseWithTheirMessages)
{
    // The list of messages is compared as a whole, so the refusal has to be the only one; that
    // works because Prepare clears the events first. A failing ASSERT leaves only this lambda, and
    // the test goes on with the next check.
    auto expectRefused = [&](UINT id, const char* message) {
        ASSERT_TRUE(m_view.OnCommand(id));
        EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString(message)});
        EXPECT_FALSE(m_doc.IsModified());
    };

    // A layered table needs a layer its layering knows.
    m_inspection.m_layerTotal = 12;
    // Twelve layers are built in total, and the only zone is 96 with three layers. The accepted
    // and refused texts below depend on these numbers.
    m_inspection.m_builtLayerCount = 12;
    CJcView::CFqUnit zone;
    zone.m_label = 96;
    zone.m_firstLayer = 0;
    zone.m_zoneLayerCount = 3;
    m_inspection.m_zones.Add(zone);
    // Refused in turn: no layer at all, a zone that was not added, and layer 5 of a zone with
    // three layers, with a stray letter behind it.
    for (const char* layer : {"", "94区第1层", "96区第5层x"}) {
        SCOPED_TRACE(layer);
        Prepare("LJFC_PM", 4, {{layer, "100", "", ""}}, 0, 4);
        expectRefused(2033, "请先输入或选择分层");
    }
    // Both ways of naming a layer pass: zone and layer, or a plain number, here 10 of the 12.
    for (const char* layer : {"96区第1层", "10"}) {
        SCOPED_TRACE(layer);
        Prepare("LJFC_PM", 4, {{layer, "", "", ""}}, 0, 4);
        // Cancelling is enough here: that the dialog opened at all shows that the layer was
        // accepted.
        Responder().AnswerDialog("CGetZbData", IDCANCEL);
        ASSERT_TRUE(m_view.OnCommand(2033));
        Responder().VerifyAllAnswersUsed();
    }

    // The cell needed first is column 2 of the same row, which is left empty.
    Prepare("JGWJC_PM_JL", 3, {{"A", "", ""}}, 0, 3);
    expectRefused(2033, "请先输入限差");
    // A count that is not a number and a negative one get the same message as a missing one; only
    // a count that is too large has its own.
    Prepare("PMZD_DZHFY_FZ", 4, {{"A", "两", ""}}, 0, 3);
    expectRefused(2064, "请先输入边桩数量");
    Prepare("PMZD_DZHFY_FZ", 4, {{"A", "-2", ""}}, 0, 3);
    expectRefused(2064, "请先输入边桩数量");
    // A grid of that many columns is no help to anyone.
    Prepare("PMZD_DZHFY_FZ", 4, {{"A", "100000", ""}}, 0, 3);
    expectRefused(2064, "边桩数量不应超过1000");
    Prepare("HDM_SJX", 8, {{"", "1:1.5;2"}}, 0, 2);
    expectRefused(2128, "请先输入桩号");

    // The elevations need a structure text that stands for components.
    CBridge::CQlJg pile;
    // This is the only template in the list, and its name is what column 4 must contain. The three
    // rows below go through an empty text, a name that is not in the list and this name.
    pile.m_strMbName = "示例桥墩";
    pile.m_strPart = "桩基";
    pile.m_strForm = "圆形";
    pile.m_strSize = "1;0;0;1.5";
    m_bridges.m_aJgMb.Add(pile);
    Prepare("PMZD_BRIDGE0", 6, {{"1#墩", "100", "", "", "300"}}, 0, 5);
    expectRefused(2085, "请先选择桥梁结构模板或输入桥梁结构数据。");
    Prepare("PMZD_BRIDGE0", 6, {{"1#墩", "100", "", "无此模板", "300"}}, 0, 5);
    expectRefused(2085, "桥梁结构模板或数据有误，请先改正错误后再输入高程。");
    Prepare("PMZD_BRIDGE0", 6, {{"1#墩", "100", "", "示例桥墩", "300"}}, 0, 5);
    Responder().AnswerDialog<CQlHDlg>(IDOK, [](CQlHDlg& d) {
        // One component in the template gives one row, which already shows the 300 from the cell.
        ASSERT_EQ(d.m_gridLeft.GetRowCount(), 1);
        EXPECT_EQ(d.m_gridLeft.GetCellText(0, CQlHDlg::ColPart), "桩基");
        EXPECT_EQ(d.m_gridLeft.GetCellText(0, CQlHDlg::ColElevation), "300");
        // Typed in lower case; the cell must receive D-2.
        d.m_gridLeft.SetCellText(0, CQlHDlg::ColElevation, "d-2");
    });
    const int undoSteps = UndoSteps();
    ASSERT_TRUE(m_view.OnCommand(2085));
    EXPECT_EQ(Cell(0, 5), "D-2");
    EXPECT_GT(UndoSteps(), undoSteps);
}

TEST_F(CellDialogCommands, ShieldPointsComeFromTheNamedInitialAttitude)
{
    // Adds an initial attitude with the first few of five fixed points, joined by a bar. With two
    // points the text is 盾首;0;0;0|盾尾;1;0;0. The array has five names, so points must not exceed 5.
    auto attitude = [this](const char* name, int points) {
        CSuiDao::CDgZtZero row;
        row.m_strName = name;
        const char* const names[] = {"盾首", "盾尾", "M1", "M2", "M3"};
        for (int k = 0; k < points; ++k)
            row.m_strCoordinateData += CString(k ? "|" : "") + names[k] + ";" + FormatInt(k) + ";0;0";
        m_tunnel.m_arDgZtZero.Add(row);
    };
    // A has the two centres and three markers. B lacks M3, and its four points are too few for the
    // command.
    attitude("A", 5);
    attitude("B", 4);
    // The row numbers passed to Prepare count from 0, so row 5 is r6. The only name stands in r2,
    // four rows higher, and the rows between have none.
    const CellTextRows rows = {{"r1"}, {"r2", "", "", "A"}, {"r3"}, {"r4"}, {"r5"}, {"r6"}};

    // Row 5 without a name takes row 2's; the markers after the two centres are offered.
    Prepare("SD_DGZT_KZH", 5, rows, 5, 5);
    Responder().AnswerDialog<CInputPtDlg>(IDOK, [](CInputPtDlg& d) {
        EXPECT_EQ(d.m_strTitle, "盾构实时姿态标志点观测坐标");
        EXPECT_EQ(d.m_nNameMode, 2);
        // 盾首 and 盾尾 are the first two of A's five points and must not be offered.
        EXPECT_EQ(std::vector<CString>(d.m_arrNames.begin(), d.m_arrNames.end()),
                  (std::vector<CString>{"M1", "M2", "M3"}));
        d.m_wndList.SetTableText("M1;1;2;3", '|', ';');
    });
    ASSERT_TRUE(m_view.OnCommand(2334));
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Cell(5, 5), "M1;1;2;3");
    EXPECT_TRUE(m_doc.IsModified());

    struct Refusal {
        const char* name;
        const char* message;
    };
    const Refusal refusals[] = {
        {"B", "名称为B的盾构初始姿态数据坐标点数不足"},
        {"C", "未输入有名称为 C 的盾构初始姿态数据"},
        {"", "请先选择盾构初始姿态数据名称"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // There is just one row, so the empty name has no row above to borrow from and the user is
        // asked to choose one.
        Prepare("SD_DGZT_KZH", 5, {{"r1", "", "", refusal.name}}, 0, 5);
        ASSERT_TRUE(m_view.OnCommand(2334));
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString(refusal.message)});
        EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());
    }

    // The same command on the table of the initial attitudes themselves: another title, another
    // name mode and a fixed list of names, which needs no attitude to be looked up.
    Prepare("SD_DGZT_ZERO", 2, {{"A", "x"}}, 0, 2);
    Responder().AnswerDialog<CInputPtDlg>(IDCANCEL, [](CInputPtDlg& d) {
        EXPECT_EQ(d.m_strTitle, "盾构初始姿态坐标数据");
        EXPECT_EQ(d.m_nNameMode, 1);
        // An ASSERT, because index 14 is read below.
        ASSERT_EQ(d.m_arrNames.GetSize(), 15);
        EXPECT_EQ(d.m_arrNames[0], "盾首");
        EXPECT_EQ(d.m_arrNames[14], "10");
        EXPECT_EQ(d.m_strText, "x");
    });
    ASSERT_TRUE(m_view.OnCommand(2334));
    Responder().VerifyAllAnswersUsed();
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(CellDialogCommands, LockedProjectOffersOnlyCopyAndUnlock)
{
    m_view.ShowDataType("HDM_DQK");
    CListEx& grid = m_view.m_List;
    CRect cell;
    // The click has to fall on column 5, the one edited in a dialog, since the menu depends on the
    // column under the pointer.
    grid.GetCellRect(0, 5, &cell);
    m_doc.m_bLocked = TRUE;
    grid.OnRButtonUp(0, cell.CenterPoint());
    std::vector<CMenu::Item> menu = Responder().LastMenu();
    // The exact size proves that the dialog command is absent, and stopping here keeps the two
    // lookups below within the menu.
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].label, "复制\tCtrl+C");
    EXPECT_EQ(menu[1].label, "解锁文件");

    // The same click on the same cell without the lock, so the lock alone accounts for the
    // difference: 2126 is now the first item.
    m_doc.m_bLocked = FALSE;
    grid.OnRButtonUp(0, cell.CenterPoint());
    menu = Responder().LastMenu();
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu[0].id, 2126u);
    EXPECT_EQ(menu[0].label, "由对话框输入");
}

} // namespace
