// The stake-out and inspection records dialog in the running program: "检测" on a result table
// opens it with the table's points and a part named after the table, and the plan-position
// tables it exports are the ones the data-input view then shows.

#include "../app/started_program_fixture.h"
#include "scripted_interaction.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/project_objects.h"
#include "geometry/random_in_range.h"
#include "inspection/point_batches.h"
#include "inspection/ui/fy_jc_dlg.h"
#include "inspection/ui/jc_view.h"
#include "platform/c_locale.h"
#include "platform/local_date.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <cmath>
#include <vector>

namespace {

class RecordsDialogProgram : public StartedProgramTest {
protected:
    void TearDown() override
    {
        SetLocalDateSource(nullptr);
        StartedProgramTest::TearDown();
    }
};

TEST_F(RecordsDialogProgram, AResultTablesPointsExportedThroughItsInspectionButtonShowAsPlanChecks)
{
    ASSERT_TRUE(StartAndRefresh());
    Responder().AnswerFileDialog(TESSELIN_FIXTURES "/cross_section/prepared_line.kvf");
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
    SetLocalDateSource([] { return CLocalDate{2024, 3, 5}; });

    // The station coordinate table from the navigation tree.
    g_pLeftView->SelectMode(CLeftView::ModeWholeLine);
    SendMessage(g_pLeftView, WM_TREEITEM, CLeftView::ModeWholeLine, 1050);
    CPmZdView& table = *g_pPmZdView;
    ASSERT_EQ(table.m_strTitle, "逐桩坐标计算表");
    const int points = table.GetRowCount();
    ASSERT_GE(points, 10);
    ASSERT_EQ(table.GetCellText(1, 2).Left(1), "K") << "stations in the second column";

    // Plan positions alone, checked by the contractor and spot-checked at 30 %, measured values
    // inside a 50 mm tolerance.
    std::vector<CString> marked;
    Responder().AnswerDialog<CFyJcDlg>(IDCANCEL, [&](CFyJcDlg& d) {
        ASSERT_EQ(d.m_grid.GetRowCount(), points + 1) << "the table's points and the blank row";
        for (int r = 0; r < points; ++r) {
            EXPECT_EQ(d.m_grid.GetCellText(r, CPointTableCells::ColName), table.GetCellText(r + 1, 2)) << r;
            EXPECT_EQ(d.m_grid.GetCellText(r, CPointTableCells::ColX), table.GetCellText(r + 1, 3)) << r;
            EXPECT_EQ(d.m_grid.GetCellText(r, CPointTableCells::ColY), table.GetCellText(r + 1, 4)) << r;
        }
        EXPECT_EQ(FromQString(d.m_cbProjectPart->currentText()), "逐桩") << "the title less 表, 计算 and 坐标";
        d.m_checks[0]->setChecked(false);
        d.m_checks[2]->setChecked(false);
        d.m_cbTolerance->setEditText("50;-15;10;6");
        d.findChild<QPushButton*>("1204")->click();
        for (int r = 0; r < points; ++r)
            if (d.m_grid.GetCellText(r, CPointTableCells::ColSpotCheck) == "是")
                marked.push_back(d.m_grid.GetCellText(r, CPointTableCells::ColName));
        SeedRandom(7);
        d.findChild<QPushButton*>("1205")->click();
        EXPECT_TRUE(d.findChild<QPushButton*>("1211")->isEnabled());
    });
    g_pDoc->SetModifiedFlag(FALSE);
    ASSERT_TRUE(table.OnCommand(CTableView::IDC_INSPECTION));
    Responder().VerifyAllAnswersUsed();
    ASSERT_FALSE(Responder().Messages().empty());
    EXPECT_EQ(Responder().Messages().back(), "导出完成，共生成2个检测表。");
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_EQ(static_cast<int>(marked.size()), (3 * points + 9) / 10) << "ceil(30 % of the points)";

    // The sheets' own parser reads the contractor's table back: every point of the result table,
    // measured within nine tenths of the tolerance on each axis.
    CJcView& records = *g_pJcView;
    CArray<CJcPt> read;
    ASSERT_EQ(records.ParseStructureData("JGWJC_PM", 0, read), "");
    ASSERT_EQ(read.GetSize(), points);
    const double axis = 0.9 * 0.050 / std::sqrt(2.0) + 5e-5;
    for (int r = 0; r < points; ++r) {
        EXPECT_EQ(read[r].name, table.GetCellText(r + 1, 2)) << r;
        EXPECT_NEAR(read[r].x, atof_c(table.GetCellText(r + 1, 3).GetString()), 1e-9) << r;
        EXPECT_NEAR(read[r].y, atof_c(table.GetCellText(r + 1, 4).GetString()), 1e-9) << r;
        EXPECT_LE(std::fabs(read[r].m_measX - read[r].x), axis) << r;
        EXPECT_LE(std::fabs(read[r].m_measY - read[r].y), axis) << r;
    }
    ASSERT_EQ(records.ParseStructureData("JGWJC_PM_JL", 0, read), "");
    ASSERT_EQ(read.GetSize(), static_cast<int>(marked.size()));
    for (int k = 0; k < read.GetSize(); ++k)
        EXPECT_EQ(read[k].name, marked[static_cast<size_t>(k)]) << k;

    // The data-input view shows both: part, tolerance, data, date and the IDs, the spot check
    // linked to the contractor's table.
    g_pLeftView->SelectMode(CLeftView::ModeInspection);
    CListEx& grid = g_pDataView->m_List;
    const CArray<CJcModel::CJgwJc>& own = records.StructureRows(CJcModel::StructurePlan, false);
    g_pDataView->ShowDataType("JGWJC_PM");
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetCellText(0, 1), "逐桩");
    EXPECT_EQ(grid.GetCellText(0, 2), "50");
    EXPECT_EQ(grid.GetCellText(0, 3), own[0].m_data);
    EXPECT_EQ(grid.GetCellText(0, 7), "2024.03.05");
    EXPECT_EQ(grid.GetCellText(0, 8), "1");
    const CArray<CJcModel::CJgwJc>& spot = records.StructureRows(CJcModel::StructurePlan, true);
    g_pDataView->ShowDataType("JGWJC_PM_JL");
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetCellText(0, 3), spot[0].m_data);
    EXPECT_EQ(grid.GetCellText(0, 8), "1");
    g_pDataView->ShowDataType("JGWJC_QZHY");
    EXPECT_EQ(grid.GetRowCount(), 1) << "no stake-out tables: the kind was not ticked";
}

} // namespace
