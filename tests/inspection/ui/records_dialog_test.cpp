// The stake-out and inspection records dialog: a fresh and a second opening, the statistics kept
// up by the grid's notices, splitting into batches, measured points imported from files and from
// CAD, the tolerance command, the station choice and the layout when the window is stretched.

#include "app/czh_sel_dlg.h"
#include "app/get_one_data_dlg.h"
#include "geometry/number_text.h"
#include "graphics/cad/ui/inport_cad_pt_dlg.h"
#include "inspection/ui/fy_jc_dlg.h"
#include "inspection/ui/jgw_xch_dlg.h"
#include "platform/codepage.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The text for a table without points: the counts after 点数 and 抽取 stay blank, not 0, and there is
// no ratio line. Once there are points a fourth line, 比例, follows and has no line break after it.
constexpr const char* kNoPoints = "批数:0\r\n点数:\r\n抽取:\r\n";

CString Statistics(const CFyJcDlg& d)
{
    return FromQString(d.m_stStatistics->text());
}

// Rows of "name;X;Y;H", the blank row after them.
void FillPoints(CFyJcDlg& d, const std::vector<const char*>& rows)
{
    // Fields go in from column 1 because column 0 belongs to the dialog, which writes the batch
    // and point number there. The grid adds its blank row itself, so eight strings make nine rows.
    // An empty string gives a blank row between points, which is a batch break.
    d.m_grid.SetRows(static_cast<int>(rows.size()), [&](int row, CStringArray& cells) {
        CStringArray fields;
        SplitString(rows[row], fields, ';');
        for (int k = 0; k < fields.GetSize(); ++k)
            cells[k + 1] = fields[k];
    });
}

// Every row's cells 1 to 8 joined by "|".
std::vector<CString> RecordRows(const CFyJcDlg& d)
{
    std::vector<CString> rows;
    for (int r = 0; r < d.m_grid.GetRowCount(); ++r) {
        // Column 0 is left out, so a row reads as eight cells with seven bars. In "|||||否||" the 否
        // is therefore cell 6, the column whose 是 counts a point as drawn.
        CString row = d.m_grid.GetCellText(r, 1);
        for (int c = 2; c <= 8; ++c)
            row += "|" + d.m_grid.GetCellText(r, c);
        rows.push_back(row);
    }
    return rows;
}

TEST(RecordsDialog, AFreshOpeningAndASecondOne)
{
    CFyJcDlg d;
    // The session opens the dialog and returns at once, so the test can go on to set controls and
    // call handlers itself. The closing state is read later through IsModalSessionEnded and
    // GetModalResult.
    d.BeginModalSession();
    for (QCheckBox* check : d.m_checks)
        EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(d.m_cbSpotRatio->currentText(), "30");
    EXPECT_TRUE(d.m_cbProjectPart->currentText().isEmpty());
    EXPECT_TRUE(d.m_cbTolerance->currentText().isEmpty());
    EXPECT_EQ(d.m_cbTolerance->count(), 7);
    EXPECT_EQ(d.m_grid.GetRowCount(), 1);
    EXPECT_EQ(Statistics(d), kNoPoints);

    // One box, the ratio and the project part are changed and a point is added, to tell apart what
    // the second opening keeps and what it drops.
    d.m_checks[1]->setChecked(false);
    d.m_cbSpotRatio->setEditText("25");
    d.m_cbProjectPart->setEditText(ToQString("桥1#墩"));
    FillPoints(d, {"A;1;2;3"});
    d.OnExit();
    EXPECT_TRUE(d.IsModalSessionEnded());
    EXPECT_EQ(d.GetModalResult(), IDCANCEL);

    // The same object is opened again. The box, ratio and project part come back as they were
    // left, while the grid is down to its blank row.
    d.BeginModalSession();
    EXPECT_FALSE(d.m_checks[1]->isChecked());
    EXPECT_EQ(d.m_cbSpotRatio->currentText(), "25");
    EXPECT_EQ(FromQString(d.m_cbProjectPart->currentText()), "桥1#墩");
    EXPECT_EQ(d.m_grid.GetRowCount(), 1);
    // Opening must not append to lists filled the first time: a second fill would show 14
    // tolerance entries here and two menu items for column 7 below.
    EXPECT_EQ(d.m_cbTolerance->count(), 7);
    EXPECT_EQ(d.m_grid.m_arrColAttrib[7].m_arrMenuId.GetSize(), 1);
    EXPECT_EQ(d.m_grid.m_arrColAttrib[7].m_arrMenuText[0], "选择测站");
}

TEST(RecordsDialog, GridNoticesKeepTheStatistics)
{
    CFyJcDlg d;
    d.BeginModalSession();
    // Rows 0 to 2 are the first batch, row 3 the break, rows 4 and 5 the second batch, and row 6
    // the blank row the grid adds.
    FillPoints(d, {"A;1", "B;1", "C;1", "", "D;1", "E;1"});
    d.m_grid.SetCellText(0, 6, "是");
    d.m_grid.SetCellText(4, 6, "是");
    // The notice is sent by hand, and the checks below read what its handler wrote. Two of five
    // points are marked 是, hence 40%.
    d.m_grid.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
    EXPECT_EQ(Statistics(d), "批数:2\r\n点数:5\r\n抽取:2\r\n比例:40%");
    // A break row carries a single space in column 0, not an empty text. Row 5 is the second point
    // of the second batch, so it reads "2-2".
    EXPECT_EQ(d.m_grid.GetCellText(3, 0), " ");
    EXPECT_EQ(d.m_grid.GetCellText(5, 0), "2-2");
    EXPECT_TRUE(d.IsBatchBreak(3));
    EXPECT_FALSE(d.IsBatchBreak(4));
    // The blank row below the last point counts as a break too, just like the one between the
    // batches.
    EXPECT_TRUE(d.IsBatchBreak(6));
}

TEST(RecordsDialog, SplittingIntoBatches)
{
    CFyJcDlg d;
    d.BeginModalSession();
    FillPoints(d, {"A;1"});
    // With one point the command stops at a message and does not reach the prompt, so no answer is
    // queued for CGetOneDataDlg.
    d.OnSplitEvery();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"表格中数据太少，无法隔行插入"});

    FillPoints(d, {"1;1", "2;1", "", "3;1", "4;1", "5;1", "6;1", "7;1"});
    // The filled table goes on the undo stack here; this is the state that OnUndo is checked
    // against below.
    d.m_grid.PushUndo();
    // The answer has to be queued before OnSplitEvery, because the prompt opens and closes inside
    // that call.
    Responder().AnswerDialog<CGetOneDataDlg>(IDOK, [](CGetOneDataDlg& prompt) {
        EXPECT_EQ(prompt.m_strCaption, "输入隔行数");
        EXPECT_EQ(prompt.m_arrChoices.GetSize(), 16);
        prompt.m_cbValue->setEditText("3");
    });
    d.OnSplitEvery();
    // Seven points in batches of at most three make three batches. Seven points, two breaks and
    // the blank row at the end give 10 rows.
    EXPECT_EQ(Statistics(d).Find("批数:3\r\n点数:7\r\n"), 0);
    EXPECT_EQ(d.m_grid.GetRowCount(), 10);
    d.m_grid.OnUndo();
    // Undo brings back the eight filled rows and the blank one, with the break again at row 2.
    EXPECT_EQ(d.m_grid.GetRowCount(), 9);
    EXPECT_EQ(d.m_grid.GetCellText(2, 1), "");

    // Cancelling the prompt leaves the table as it is, at 9 rows.
    Responder().AnswerDialog<CGetOneDataDlg>(IDCANCEL);
    d.OnSplitEvery();
    EXPECT_EQ(d.m_grid.GetRowCount(), 9);
}

TEST(RecordsDialog, MeasuredPointsFromFiles)
{
    QTemporaryDir folder;
    // Writes the bytes unchanged and returns the path. The files last until the folder object goes
    // out of scope at the end of the test, so both tables below can build their paths up front.
    const auto file = [&](const char* name, const std::string& bytes) {
        const CString path = FromQString(folder.filePath(QString::fromUtf8(name)));
        WriteFileBytes(path, bytes);
        return path;
    };
    struct Case {
        const char* name;
        std::vector<const char*> before;
        CString path;
        std::vector<CString> rows;
        const char* statistics;   // its first line
    };
    // One text in three encodings: the two rows must come out the same from UTF-8 with the mark,
    // UTF-8 without it, and GBK. Without the mark, only the bytes themselves can tell the last two
    // apart.
    const CString gbkCsv = CString("P名,1,2,3\n") + "Q,4,5,6\n";
    // A .dat line is name, code, Y, X, H, so "A1,,20.5,10.5,3.2" gives X 10.5 and Y 20.5, whatever
    // the case of the extension. Other extensions fill the columns in order, and the same line
    // leaves X empty. Points already in the table are followed by a break row, so the imported
    // ones form batch 2. The ninth field of "nine fields" lies beyond the cells RecordRows reads.
    const Case cases[] = {
        {"a CASS line", {}, file("a.dat", "A1,,20.5,10.5,3.2\n"), {"A1|10.5|20.5|3.2||||", "|||||否||"}, "批数:1"},
        {"the same line by columns", {}, file("a.txt", "A1,,20.5,10.5,3.2\n"), {"A1||20.5|10.5|3.2|||", "|||||否||"},
         "批数:1"},
        {"upper-case CASS and empty lines", {}, file("POINTS.DAT", "\nA1,,20.5,10.5,3.2\n\nC,,1,2,3\n"),
         {"A1|10.5|20.5|3.2||||", "C|2|1|3||||", "|||||否||"}, "批数:1"},
        {"nine fields", {}, file("n.csv", "1,2,3,4,5,是,7,否,9\n"), {"1|2|3|4|5|是|7|否", "|||||否||"}, "批数:1"},
        {"after five points", {"A;1", "B;1", "C;1", "D;1", "E;1"}, file("b.txt", "F,1,1\nG,2,2\n"),
         {"A|1||||||", "B|1||||||", "C|1||||||", "D|1||||||", "E|1||||||", "|||||否||", "F|1|1|||||", "G|2|2|||||",
          "|||||否||"},
         "批数:2"},
        {"UTF-8 with a byte-order mark", {}, file("u.csv", "\xEF\xBB\xBF" + GbkToUtf8(gbkCsv.GetString())),
         {"P名|1|2|3||||", "Q|4|5|6||||", "|||||否||"}, "批数:1"},
        {"its GBK twin", {}, file("g.csv", gbkCsv.GetString()), {"P名|1|2|3||||", "Q|4|5|6||||", "|||||否||"}, "批数:1"},
        {"UTF-8 without a byte-order mark", {}, file("v.csv", GbkToUtf8(gbkCsv.GetString())),
         {"P名|1|2|3||||", "Q|4|5|6||||", "|||||否||"}, "批数:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFyJcDlg d;
        d.BeginModalSession();
        FillPoints(d, c.before);
        // Answer 1 leads to the file dialog, 2 to the CAD picker, and 0 gives the import up. Both
        // answers are queued in the order OnImport asks for them.
        Responder().AnswerMessageDlg(1, "选择从外部文件导入的文件类型");
        Responder().AnswerFileDialog(c.path);
        d.OnImport();
        EXPECT_EQ(RecordRows(d), c.rows);
        EXPECT_EQ(Statistics(d).Find(c.statistics), 0);
    }

    // A damaged file is named by its line and adds nothing to the points there were.
    const std::string cutName = CString("P名").str().substr(0, 2);
    const struct Refused {
        const char* name;
        CString path;
        const char* message;
    } refused[] = {
        {"X with a letter", file("x.txt", "P1,1,2,3\nP2,153.2x9,2,3\n"),
         "文件第2行数据有误：“153.2x9”不符合“X”列的输入要求。\n未导入任何数据。"},
        {"H of letters", file("h.dat", "P1,,2,1,3\nP2,,2,1,abc\n"),
         "文件第2行数据有误：“abc”不符合“H”列的输入要求。\n未导入任何数据。"},
        {"a row cut short", file("c.txt", "P1,1,2,3\nP2,1\n"),
         "文件第2行数据有误：该行只有2项数据，应有4项，数据不全。\n未导入任何数据。"},
        {"a CASS row cut short", file("c.dat", "P1,,2,1,3\n\nP2,,2,1\n"),
         "文件第3行数据有误：该行只有4项数据，应有5项，数据不全。\n未导入任何数据。"},
        {"a GBK character cut at the end", file("g.txt", "P1,1,2,3\n" + cutName),
         "文件第2行数据有误：该行末尾的汉字不完整，文件可能被截断。\n未导入任何数据。"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.name);
        CFyJcDlg d;
        d.BeginModalSession();
        FillPoints(d, {"A;1"});
        // Earlier rounds leave their messages behind; they are cleared so that the last message
        // can only come from this import.
        Responder().ClearEvents();
        Responder().AnswerMessageDlg(1, "选择从外部文件导入的文件类型");
        Responder().AnswerFileDialog(c.path);
        d.OnImport();
        EXPECT_EQ(Responder().Messages().back(), c.message);
        // A refused file still leaves 否 in the blank row, whereas an import cancelled before a
        // file is chosen, as at the end of this test, leaves that row empty.
        EXPECT_EQ(RecordRows(d), (std::vector<CString>{"A|1||||||", "|||||否||"}));
    }

    CFyJcDlg d;
    d.BeginModalSession();
    FillPoints(d, {"A;1"});
    // The first import is given up at the question of the file type, the second at the file
    // dialog.
    Responder().AnswerMessageDlg(0);
    d.OnImport();
    Responder().AnswerMessageDlg(1);
    Responder().CancelFileDialog();
    d.OnImport();
    EXPECT_EQ(RecordRows(d), (std::vector<CString>{"A|1||||||", "|||||||"}));
}

TEST(RecordsDialog, MeasuredPointsFromCad)
{
    CScriptedCadProgram cad;
    // The scope is declared after the program it points to, so it is destroyed first and does not
    // outlast it.
    CadProgramScope scope(&cad);
    // The drawing's x goes to column Y and its y to column X: the point (500.5, 300.5) is expected
    // as X 300.5 and Y 500.5.
    const auto drawing = cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::Point, {{500.5, 300.5, 12.5, 0}}),
                                            MakeCadEntity(DxfEntityType::Point, {{501, 301, 13, 0}})});
    // The points go below every row, named by their row; a table with points first gets a second
    // blank row, so that they make a batch of their own.
    const struct {
        const char* name;
        std::vector<const char*> before;
        std::vector<CString> rows;
        const char* statistics;   // its first line
    } cases[] = {
        {"an empty table", {}, {"|||||否||", "2|300.5|500.5|12.5||||", "3|301|501|13||||", "|||||否||"}, "批数:1"},
        {"after a point",
         {"A;1;2;3"},
         {"A|1|2|3||||", "|||||否||", "|||||否||", "4|300.5|500.5|12.5||||", "5|301|501|13||||", "|||||否||"},
         "批数:2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFyJcDlg d;
        d.BeginModalSession();
        FillPoints(d, c.before);
        Responder().AnswerMessageDlg(2, "选择从外部文件导入的文件类型");
        Responder().AnswerDialog<CInportCadPtDlg>(IDOK, [](CInportCadPtDlg& picker) {
            // The batch mode is chosen before the import is started, as the user would do it.
            picker.m_rbBatch->click();
            picker.OnImportAll();
        });
        d.OnImport();
        // Shows that both queued dialogs really opened; otherwise the picker's steps could be
        // skipped unnoticed.
        Responder().VerifyAllAnswersUsed();
        EXPECT_EQ(RecordRows(d), c.rows);
        EXPECT_EQ(Statistics(d).Find(c.statistics), 0);
    }
}

TEST(RecordsDialog, TheToleranceTakesEveryItem)
{
    CFyJcDlg d;
    d.BeginModalSession();
    Responder().AnswerDialog<CJgwXchDlg>(IDOK, [](CJgwXchDlg& t) {
        EXPECT_EQ(t.m_nKind, CJgwXchDlg::KindAll);
        // Ticking the box adds M, here its default 2, as a fifth field. Left unticked, the text
        // would end after C, as "10;-10;10;6".
        t.m_checkMutual->setChecked(true);
    });
    d.OnTolerance();
    EXPECT_EQ(d.m_toleranceText, "10;-10;10;6;2");
    EXPECT_EQ(d.m_cbTolerance->currentText(), "10;-10;10;6;2");
}

TEST(RecordsDialog, AStationChosenForTheCurrentRow)
{
    CFyJcDlg d;
    d.BeginModalSession();
    FillPoints(d, {"A;1", "B;1"});
    // The station goes to the current row, so the current cell is set before the command is sent.
    // Cell 7 of that row is empty, which is why the chooser opens with an empty set-up.
    d.m_grid.SetCurCell(1, 7);
    Responder().AnswerDialog<CCzhSelDlg>(IDOK, [](CCzhSelDlg& s) {
        EXPECT_TRUE(s.m_strSetup.IsEmpty());
        s.m_strSetup = "P;Q;;";
        s.EndDialog(IDOK);
    });
    SendMessage(&d, WM_COMMAND, CFyJcDlg::ID_SELECT_STATION);
    EXPECT_EQ(d.m_grid.GetCellText(1, 7), "P;Q;;");
}

TEST(RecordsDialog, StretchedControlsStandAtMostOneAndAHalfTimesOut)
{
    CFyJcDlg d;
    d.BeginModalSession();
    // The minimum size equals the initial one, so the stretch factor cannot fall below 1. Twice
    // the width would give a factor of 2, which is held at 1.5.
    const QRect initial = d.m_initialRect;
    EXPECT_EQ(d.minimumSize(), initial.size());
    d.resize(2 * initial.width(), initial.height());
    // A window never shown is sent no resize event.
    d.LayoutControls();
    // The loop reads both lists by one index, so unequal lengths must stop the test here.
    ASSERT_EQ(d.m_children.size(), d.m_childRects.size());
    for (std::size_t i = 0; i < d.m_children.size(); ++i) {
        const QWidget* child = d.m_children[i];
        const QRect& at = d.m_childRects[i];
        // The grid is not bound by the factor: it keeps its left edge and fills the window up to
        // an equal margin on the right.
        if (child == &d.m_grid) {
            EXPECT_EQ(child->x(), at.x());
            EXPECT_EQ(child->width(), d.width() - 2 * at.x());
            continue;
        }
        EXPECT_EQ(child->x(), static_cast<int>(at.left() * 1.5)) << i;
        // Both edges are scaled and cut to whole pixels, and the width is what lies between them.
        // With left 11 and width 11 the edges are 16 and 33, so the width is 17, while scaling the
        // width alone would give 16. The right edge is left plus width, because QRect::right() is
        // one pixel less.
        EXPECT_EQ(child->x() + child->width(), static_cast<int>((at.left() + at.width()) * 1.5)) << i;
        EXPECT_EQ(child->y(), at.y()) << i;
    }
}

} // namespace
