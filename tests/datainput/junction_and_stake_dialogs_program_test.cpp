// The junction, rail rotation and grouped side-stake dialogs in the running program: each run by
// its column command on a typed row with its dialog answered, its composed text left in the cell
// and in the stored record.

#include "../app/started_program_fixture.h"
#include "grid_typing.h"
#include "scripted_interaction.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "designaids/ui/jchk_dlg.h"
#include "designaids/ui/jchk_shx_dlg.h"
#include "designaids/ui/rail_chg_set_dlg.h"
#include "setout/dlfy_model.h"
#include "setout/ui/dlfy_view.h"
#include "setout/ui/fz_bzh_dlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using JunctionAndStakeDialogsProgram = StartedProgramTest;

TEST_F(JunctionAndStakeDialogsProgram, ComposedTextsReachTheirCellsAndRecords)
{
    ASSERT_TRUE(StartAndRefresh());
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;

    view.ShowDataType("PMZD_JCHK");
    TypeCell(grid, 0, 1, "J1");
    grid.SetCurCell(0, 3);
    Responder().AnswerDialog<CJchkDlg>(IDOK, [](CJchkDlg& dialog) {
        const char* const left[] = {"60", "50", "15", "20", "15", "20", "7.5", "10", "7.5", "10"};
        for (int k = 0; k < CJchkDlg::ValueCount; ++k)
            dialog.m_editValues[CJchkDlg::Left][k]->setText(left[k]);
        dialog.m_btnStraightLeft->click();
    });
    grid.OnColumnCommand(CDataView::ID_JUNCTION_DIALOG);
    Responder().VerifyAllAnswersUsed();
    // The other side's angle is written as degrees, minutes and seconds to hundredths.
    const CString junction = "1;60;50;15;20;15;20;7.5;10;7.5;10|1;120.000000;50;15;20;15;20;7.5;10;7.5;10";
    EXPECT_EQ(grid.GetCellText(0, 3), junction);
    ASSERT_EQ(g_pPmZdView->m_arrJchk.GetSize(), 1);
    EXPECT_EQ(g_pPmZdView->m_arrJchk[0].m_strData, junction);

    // A rail track's grouped side stakes, with their rotation.
    CPmZdView::CBzhHdm& plates = g_pPmZdView->m_BzhHdm;
    plates.SetDefaultsForType(6);
    plates.m_nRiroType = 6;
    view.ShowDataType("");
    view.ShowDataType("PMZD_DZHFY_FZ");
    TypeCell(grid, 0, 1, "G1");
    TypeCell(grid, 0, 2, "2");
    grid.SetCurCell(0, 3);
    Responder().AnswerDialog<CFzBzhDlg>(IDOK, [&plates](CFzBzhDlg& dialog) {
        // A track has no centre-left or centre-right stake.
        EXPECT_EQ(dialog.m_grid.m_arrColAttrib[3].m_arrChoices[1], plates.m_arrLeft[0].m_strName);
        dialog.m_grid.SetCellText(0, 1, "K0+100");
        dialog.m_grid.SetCellText(0, 2, "90");
        dialog.m_grid.SetCellText(0, 3, "-5");
        dialog.m_grid.SetCellText(0, 4, "中桩");
        dialog.m_grid.SetRowCount(2);
    });
    grid.OnColumnCommand(CDataView::ID_GROUPED_STAKES_DIALOG);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(grid.GetCellText(0, 3), "K0+100|90|-5;中桩");
    ASSERT_EQ(g_pPmZdView->m_arrDzhFyFz.GetSize(), 1);
    EXPECT_EQ(g_pPmZdView->m_arrDzhFyFz[0].m_strData, "K0+100|90|-5;中桩");

    ASSERT_EQ(grid.GetColumnTitle(6), "超高旋转");
    grid.SetCurCell(0, 6);
    Responder().AnswerDialog<CRailChgSetDlg>(IDOK, [](CRailChgSetDlg& dialog) {
        dialog.m_rbOther->setChecked(true);
        dialog.m_cbElevationRotation->setCurrentIndex(CRailChgSetDlg::RotationNo);
    });
    grid.OnColumnCommand(CDataView::ID_RAIL_SUPERELEVATION_DIALOG);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(grid.GetCellText(0, 6), "0.255;否");
    EXPECT_EQ(g_pPmZdView->m_arrDzhFyFz[0].m_strRotation, "0.255;否");

    // The setting-out junction table has no layout of its own yet: its seven columns are laid
    // out here, and the grid stores into the setting-out view's junction rows.
    view.ShowDataType("DLFY_JCHK");
    for (int col = 1; col <= 7; ++col)
        grid.InsertColumn(col, "列", LVCFMT_LEFT, 80, col);
    grid.SetRowCount(1);
    view.MarkLaidOut();
    TypeCell(grid, 0, 1, "交叉口1");
    grid.SetCurCell(0, 3);
    Responder().AnswerDialog<CJchkShxDlg>(IDOK, [](CJchkShxDlg& dialog) {
        dialog.m_editOx->setText("500");
        dialog.m_editOy->setText("600");
        dialog.m_editOh->setText("80.5");
        dialog.m_chkGiveB->click();
        dialog.m_gridB.SetCellText(0, 1, "10");
        dialog.m_gridB.SetCellText(0, 2, "80.3");
    });
    grid.OnColumnCommand(CDataView::ID_JUNCTION_VERTICAL_DIALOG);
    Responder().VerifyAllAnswersUsed();
    const std::vector<CString> cells = {"500;600;80.5", "20", "0.02", "0;0;0;12;-2", "0;0;-2;10;-2|10;80.3"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(grid.GetCellText(0, 3 + k), cells[k]) << k;
    ASSERT_EQ(g_pDlFyView->m_arJchkShx.GetSize(), 1);
    EXPECT_EQ(g_pDlFyView->m_arJchkShx[0].m_str[2], cells[0]);
    EXPECT_EQ(g_pDlFyView->m_arJchkShx[0].m_str[5], cells[4]);
}

} // namespace
