// The grade-point table's right-click commands: radii from a tangent length, an external distance
// or the previous curve, and a level from a typed grade; the rows and values they refuse.

#include "data_view_fixture.h"

#include "platform/codepage.h"
#include "table/get_data_dlg.h"

#include <QLineEdit>

namespace {

// Each test seeds the model's grade points through Show, runs one command on the current row, then
// compares the cell, the model's own text and the messages raised.
class GradePointCommands : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        ComputeStraightPlan(m_line);
    }

    // The grade points as station, level and radius texts; the table shows them, current row row.
    void Show(const std::vector<std::vector<const char*>>& rows, int row)
    {
        // The points go straight into the model and the table is filled from there, so grid and
        // model start from the same texts.
        m_line.m_arrZdmShj.RemoveAll();
        for (const auto& texts : rows) {
            CPmZdView::CZdmShj point;
            point.m_strStation = texts[0];
            point.m_strElevation = texts[1];
            // A row given only two texts is a point without a curve; its radius stays empty, not
            // "0".
            point.m_strRadius = texts.size() > 2 ? texts[2] : "";
            m_line.m_arrZdmShj.Add(point);
        }
        // Going through the empty kind first makes the next call a change of kind even when this
        // table is already showing, as in tests that call Show repeatedly.
        m_view.ShowDataType("");
        m_view.ShowDataType("PMZD_ZDMSHJ");
        m_view.m_List.SetCurCell(row, 1);
        // Drops whatever showing the table raised, so that later message checks see only the
        // command's own.
        Responder().ClearEvents();
    }

    // Runs the command, typing this value into its value dialog.
    void RunTyping(UINT id, const char* value)
    {
        // The answer must be queued before the command runs, because the dialog opens and closes
        // inside OnCommand.
        Responder().AnswerDialog<CGetDataDlg>(IDOK, [value](CGetDataDlg& dialog) {
            dialog.m_editValue->setText(value);
        });
        // A failed ASSERT here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(m_view.OnCommand(id));
    }

    // Rows count from 0, while the data columns count from 1: station, level, radius.
    CString Cell(int row, int col) { return m_view.m_List.GetCellText(row, col); }
};

// Grades 1 % and 3 % meet at the second point.
const std::vector<std::vector<const char*>> kBend = {{"0", "100"}, {"100", "101"}, {"200", "104"}};

TEST_F(GradePointCommands, RadiusFromTangentOrExternalIsWrittenStoredAndComputed)
{
    Show(kBend, 1);
    // R = 2T / grade change = 2 * 40 / 0.02 = 4000.
    RunTyping(CDataView::ID_VERTICAL_RADIUS_FROM_TANGENT, "40");
    EXPECT_EQ(Cell(1, 3), "4000.0000");
    EXPECT_EQ(m_line.m_arrZdmShj[1].m_strRadius, "4000.0000");
    EXPECT_TRUE(m_doc.IsModified());

    // Shown afresh with an empty radius, so the 4000 below cannot be left over from the tangent
    // command.
    Show(kBend, 1);
    // R = 8E / (grade change squared) = 8 * 0.2 / 0.0004 = 4000, the same curve as from T = 40.
    RunTyping(CDataView::ID_VERTICAL_RADIUS_FROM_EXTERNAL, "0.2");
    EXPECT_EQ(Cell(1, 3), "4000.0000");
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{});
}

TEST_F(GradePointCommands, TheTangentDialogRefusesTooSmallAValueAndStaysOpen)
{
    Show(kBend, 1);
    Responder().AnswerDialog<CGetDataDlg>(IDOK, [](CGetDataDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "获取竖曲线切线长T");
        dialog.m_editValue->setText("0.005");
        // OnOK is called by hand, as the refusal has to be seen while the dialog is still running;
        // 0.005 is refused and 0.01 accepted.
        dialog.OnOK();
        EXPECT_FALSE(dialog.IsModalSessionEnded());
        dialog.m_editValue->setText("0.01");
        dialog.OnOK();
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_VERTICAL_RADIUS_FROM_TANGENT));
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"输入的数值太小，请重输！"});
    // Computed from the second value: 2 * 0.01 / 0.02 = 1.
    EXPECT_EQ(Cell(1, 3), "1.0000");
}

TEST_F(GradePointCommands, RadiusCommandsRefuseWithTheirMessagesAndChangeNothing)
{
    struct Case {
        const char* what;
        UINT id;
        std::vector<std::vector<const char*>> rows;
        // Counted from 0, whereas the messages count points from 1: row 2 is reported as point 3.
        int row;
        const char* typed;   // null: no dialog opens
        const char* message;
    };
    const std::vector<std::vector<const char*>> straight = {{"0", "100"}, {"100", "101"}, {"200", "102"}};
    // Missing or equal stations and levels are refused before a dialog opens; a straight grade or
    // a negative value only after one is answered. In the last case the previous curve has T =
    // 20000 * 0.02 / 2 = 200, so it ends at 100 + 200 = 300, which is 100 m past the current point
    // at 200.
    const Case cases[] = {
        {"first point", CDataView::ID_VERTICAL_RADIUS_FROM_TANGENT, kBend, 0, nullptr, "第一点处无曲线!"},
        {"blank row", CDataView::ID_VERTICAL_RADIUS_FROM_EXTERNAL, kBend, 3, nullptr, "该变坡点不存在，或尚未输入!"},
        {"last data row", CDataView::ID_VERTICAL_RADIUS_FROM_TANGENT, kBend, 2, nullptr,
         "您正在反算第3变坡点的半径，第4变坡点的桩号与高程应输入完整"},
        {"level missing", CDataView::ID_VERTICAL_RADIUS_FROM_TANGENT, {{"0", "100"}, {"100", ""}, {"200", "104"}}, 1,
         nullptr, "您正在反算第2变坡点的半径，第2变坡点的桩号与高程应输入完整"},
        {"equal stations", CDataView::ID_VERTICAL_RADIUS_FROM_TANGENT, {{"0", "100"}, {"100", "101"}, {"100", "104"}},
         1, nullptr, "您正在反算第2变坡点的半径，第3变坡点的桩号有误或与相邻变坡点相同"},
        {"straight grade", CDataView::ID_VERTICAL_RADIUS_FROM_TANGENT, straight, 1, "40",
         "您正在反算第2变坡点的半径，但当前变坡点前后坡度相差太小，不能反算半径!"},
        {"negative T", CDataView::ID_VERTICAL_RADIUS_FROM_TANGENT, kBend, 1, "-50", "竖曲线切线长T应大于0"},
        {"negative E", CDataView::ID_VERTICAL_RADIUS_FROM_EXTERNAL, kBend, 1, "-0.2", "竖曲线外距E应大于0"},
        {"no previous curve", CDataView::ID_JOIN_PREVIOUS_VERTICAL_CURVE, kBend, 1, nullptr, "前一变坡点处无曲线!"},
        {"current level empty", CDataView::ID_JOIN_PREVIOUS_VERTICAL_CURVE,
         {{"0", "100"}, {"100", "101", "2000"}, {"200", ""}, {"300", "100"}}, 2, nullptr,
         "您正在反算第3变坡点的半径，当前变坡点的高程必须输入"},
        {"previous curve too long", CDataView::ID_JOIN_PREVIOUS_VERTICAL_CURVE,
         {{"0", "100"}, {"100", "101", "20000"}, {"200", "104"}, {"300", "100"}}, 2, nullptr,
         "您正在反算第3变坡点的半径，但前一曲线半径太大，其终点桩号已大于当前变坡点桩号100.000000米"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(c.rows, c.row);
        // Read after Show, so it holds the radius as displayed before the command.
        const CString before = Cell(c.row, 3);
        if (c.typed)
            RunTyping(c.id, c.typed);
        else
            ASSERT_TRUE(m_view.OnCommand(c.id));
        // The whole list is compared, so a second message would fail the case too.
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
        EXPECT_EQ(Cell(c.row, 3), before);
        Responder().VerifyAllAnswersUsed();
    }
}

TEST_F(GradePointCommands, JoiningThePreviousCurveTakesTheTangentItLeaves)
{
    // Grades 1 %, 3 %, -1 %: the curve of 2000 at point 2 leaves 100 - 20 = 80 m of tangent.
    const std::vector<std::vector<const char*>> rows = {
        {"0", "100"}, {"100", "101", "2000"}, {"200", "104"}, {"300", "103"}};
    Show(rows, 2);
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_JOIN_PREVIOUS_VERTICAL_CURVE));
    // The remaining 80 m becomes this point's tangent, and the grade changes by 0.04: R = 2 * 80 /
    // 0.04 = 4000.
    EXPECT_EQ(Cell(2, 3), "4000.0000");

    // The previous curve reaching the point exactly leaves no tangent.
    const std::vector<std::vector<const char*>> reaching = {
        {"0", "100"}, {"100", "101", "10000"}, {"200", "104"}, {"300", "103"}};
    // T = 10000 * 0.02 / 2 = 100 ends exactly at station 200. That is still accepted and writes a
    // zero radius; only a curve running past the point is refused.
    Show(reaching, 2);
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_JOIN_PREVIOUS_VERTICAL_CURVE));
    EXPECT_EQ(Cell(2, 3), "0.0000");
}

TEST_F(GradePointCommands, LevelFromAGradeOffersThePresentGradeAndKeepsThePoint)
{
    Show({{"0", "100"}, {"50", "101"}}, 1);
    Responder().AnswerDialog<CGetDataDlg>(IDOK, [](CGetDataDlg& dialog) {
        // The offered value is the present grade in percent: 1 m over 50 m. Typing it back must
        // give the old level, 100 + 50 * 0.02 = 101.
        EXPECT_EQ(FromQString(dialog.m_editValue->text()), "2");
        dialog.m_editValue->setText("2");
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_GRADE_POINT_ELEVATION));
    // The expected text keeps its decimal point even with no decimals after it.
    EXPECT_EQ(Cell(1, 2), "101.");
    EXPECT_EQ(m_line.m_arrZdmShj[1].m_strElevation, "101.");
    EXPECT_TRUE(m_view.m_List.GetEnabledCommands() & 16);

    // The first point follows from the second backwards; an empty level offers 0.
    Show({{"0", ""}, {"50", "101"}}, 0);
    Responder().AnswerDialog<CGetDataDlg>(IDOK, [](CGetDataDlg& dialog) {
        EXPECT_EQ(FromQString(dialog.m_editValue->text()), "0");
        dialog.m_editValue->setText("-1.5");
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_GRADE_POINT_ELEVATION));
    // Worked back from the second point: 101 - 50 * (-0.015) = 101.75.
    EXPECT_EQ(Cell(0, 2), "101.75");
}

TEST_F(GradePointCommands, LevelCommandRefusesBeforeItsDialog)
{
    struct Case {
        std::vector<std::vector<const char*>> rows;
        int row;
        const char* message;
    };
    // Row 0 is worked out from the row after it, later rows from the row before, so the neighbour
    // that must be complete differs. Stations 0.0005 apart already count as too close.
    const Case cases[] = {
        {{{"", "100"}, {"50", "101"}}, 0, "当前变坡点的桩号必须输入"},
        {{{"0", ""}}, 0, "第2行变坡点的桩号与高程应输入完整，才能推算第1行的高程"},
        {{{"0", "100"}, {"0.0005", "101"}}, 0, "第2行变坡点的桩号与第一行变坡点桩号不可相同或太接近。"},
        {{{"0", ""}, {"50", "101"}}, 1, "前一变坡点的桩号与高程应输入完整"},
        {{{"10", "100"}, {"10", "101"}}, 1, "前一变坡点的桩号与当前变坡点桩号不可相同或太接近。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Show(c.rows, c.row);
        // No dialog answer is queued here, since each refusal comes first. The command still
        // returns TRUE when it refuses.
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_GRADE_POINT_ELEVATION));
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
    }
}

} // namespace
