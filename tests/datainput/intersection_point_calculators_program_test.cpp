// The calculators of the intersection-point table in the running program: rows typed into the
// grid, the column commands run with their dialogs answered, and the results reaching the cells,
// the plan and the saved project. The special curve's tangents come from an independent
// integration of its elements.

#include "../app/started_program_fixture.h"
#include "curve_reference.h"
#include "grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "designaids/ui/hxx_csh_dlg.h"
#include "designaids/ui/jdf_tsh_qx_dlg.h"
#include "designaids/ui/xjd_to_shjd_dlg.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using IntersectionPointCalculatorsProgram = StartedProgramTest;

void TypeRows(CListEx& grid, const std::vector<std::vector<const char*>>& rows)
{
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (*rows[r][c])
                TypeCell(grid, r, c + 1, rows[r][c]);
}

CString Printed(double value)
{
    CString text;
    text.Format("%.6f", value);
    return text;
}

TEST_F(IntersectionPointCalculatorsProgram, SpecialCurveIsComposedComputedAndSaved)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("special.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;
    view.ShowDataType("PMZD_PM");
    // A right turn of 90 degrees at JD1.
    TypeRows(grid, {{"QD", "0", "0", "0"}, {"JD1", "", "1000", "0"}, {"ZD", "", "1000", "1000"}});

    // Spiral 50, arc of radius 250, spiral 50, turning 90 degrees in all: its tangents are where
    // the integrated curve ends.
    using namespace curve_reference;
    const double arc = 250 * 3.14159265358979323846 / 2 - 50;
    Pose end = Advance(Advance(Advance({}, {50, 0, 1.0 / 250}), {arc, 1.0 / 250, 1.0 / 250}), {50, 1.0 / 250, 0});
    const CString t1 = Printed(end.x);
    const CString t2 = Printed(end.y);
    const CString text = "T;" + FormatDouble(end.x, -6) + ";" + FormatDouble(end.y, -6) + "|缓;50;|圆;" +
                         FormatDouble(arc, -6) + ";250|缓;50;";

    grid.SetCurCell(1, 6);
    Responder().ClearEvents();
    Responder().AnswerDialog<CJdfTshQxDlg>(IDOK, [&](CJdfTshQxDlg& dialog) {
        dialog.m_editT1->setText(ToQString(t1));
        dialog.m_editT2->setText(ToQString(t2));
        const std::vector<std::vector<CString>> rows = {{"缓", "50", ""}, {"圆", FormatDouble(arc, -6), "250"}, {"缓", "50", ""}};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                TypeCell(dialog.m_grid, r, c + 1, rows[r][c].GetString());
        }
    });
    grid.OnColumnCommand(CDataView::ID_SPECIAL_CURVE_DIALOG);
    Responder().VerifyAllAnswersUsed();
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(grid.GetCellText(1, 6), text);
    ASSERT_EQ(g_pPmZdView->m_arrJd.GetSize(), 3);
    EXPECT_EQ(g_pPmZdView->m_arrJd[1].m_strRadius, text);
    // The plan holds the curve's three elements between its two straights.
    CString types;
    for (int k = 0; k < g_pPmZdView->m_arrPmElement.GetSize(); ++k)
        types += CString(g_pPmZdView->m_arrPmElement[k].m_cType);
    EXPECT_EQ(types.Find("ZHYHZ"), 0) << types;
    EXPECT_TRUE(g_pDoc->IsModified());

    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    const std::string saved = ReadFileBytes(path);
    const std::string row = (CString("\r\nJD1,,1000,0,,") + text + ",,,\r\n").str();
    const size_t block = saved.find(CString("[交点数据]").str());
    ASSERT_NE(block, std::string::npos);
    EXPECT_NE(saved.find(row, block), std::string::npos);
}

TEST_F(IntersectionPointCalculatorsProgram, SpiralLengthFromItsParameter)
{
    ASSERT_TRUE(StartAndRefresh());
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;
    view.ShowDataType("PMZD_PM");
    TypeRows(grid, {{"QD", "0", "0", "0"}, {"JD1", "", "500", "0", "", "600"}, {"ZD", "", "500", "500"}});

    // From the straight to the arc of 600: L = A²/600.
    grid.SetCurCell(1, 5);
    Responder().AnswerDialog<CHxxCshDlg>(IDOK, [](CHxxCshDlg& dialog) { dialog.m_editA->setText("268.32816"); });
    grid.OnColumnCommand(CDataView::ID_SPIRAL_FROM_PARAMETER);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(grid.GetCellText(1, 5), "120.0000");
    EXPECT_EQ(g_pPmZdView->m_arrJd[1].m_strLs1, "120.0000");
}

TEST_F(IntersectionPointCalculatorsProgram, VirtualPointBecomesTwoRows)
{
    ASSERT_TRUE(StartAndRefresh());
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;
    view.ShowDataType("PMZD_PM");
    // A switchback's virtual point between P (100, 0) and N at 5 degrees.
    TypeRows(grid, {{"QD", "0", "100", "0"}, {"JD1", "", "0", "0"}, {"ZD", "", "99.619470", "8.715574"}});
    grid.SetCurCell(1, 3);
    Responder().AnswerDialog<CXjdToShjdDlg>(IDOK, [](CXjdToShjdDlg& dialog) { dialog.m_chkCheckTurn->setChecked(false); });
    grid.OnColumnCommand(CDataView::ID_VIRTUAL_TO_DOUBLE);
    Responder().VerifyAllAnswersUsed();
    ASSERT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetCellText(1, 1), "JD1-1");
    EXPECT_EQ(grid.GetCellText(2, 1), "JD1-2");
    EXPECT_EQ(grid.GetCellText(2, 6), "-1");
    ASSERT_EQ(g_pPmZdView->m_arrJd.GetSize(), 4);
    EXPECT_EQ(g_pPmZdView->m_arrJd[2].m_strRadius, "-1");
    EXPECT_NEAR(atof_c(grid.GetCellText(1, 3)), 400, 1e-3);
}

} // namespace
