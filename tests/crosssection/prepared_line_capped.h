#pragma once
// The fixture project prepared_line.kvf in the running program with its three sections capped by
// hand, for program tests that need capped sections but not the capping driver: its stake K0+140
// given the centre elevation it lacks, the sections prepared, and each side falling from its riro
// edge 1:1.5 by 4 m, the land boundary 1 m beyond the toe. With levelGround the ground and
// clearing lines lie level at the toe, so that the slope ends on the ground. Or the same project
// on level ground typed into its ground-line table, for the capping run.

#include "../datainput/grid_typing.h"
#include "scripted_interaction.h"

#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"

#include <gtest/gtest.h>

#include <vector>

inline void CapByHand(CHdm& model, bool levelGround)
{
    for (int i = model.m_nCalcFirst; i <= model.m_nCalcLast; ++i) {
        CHdm::CDDmSj& section = model.m_arDDmSj[i];
        for (int side : {0, 1}) {
            const CArray<CDataUnit>& surface = section.Surface(side);
            ASSERT_FALSE(surface.IsEmpty());
            const CDataUnit edge = surface[surface.GetSize() - 1];
            const CDataUnit toe{edge.x + 6.0, edge.y - 4.0};
            section.SideLine(side).RemoveAll();
            section.SideLine(side).Add(toe);
            section.OuterPoint(side) = toe;
            (side ? section.m_dLandL : section.m_dLandR) = toe.x + 1.0;
            if (!levelGround)
                continue;
            for (CArray<CDataUnit>* ground : {&section.Ground(side), &section.Clear(side)}) {
                ground->RemoveAll();
                ground->Add(CDataUnit{0.0, toe.y});
                ground->Add(CDataUnit{toe.x + 10.0, toe.y});
            }
        }
        section.m_OldEdgeL.dHeight = section.m_OldEdgeR.dHeight = 1e10;
    }
    model.m_bCapped = 1;
}

// The fixture opened, its stake K0+140 given the centre elevation it lacks and the sections
// prepared.
inline void OpenPreparedLine(CMainFrame& frame)
{
    Responder().AnswerFileDialog(TESSELIN_FIXTURES "/cross_section/prepared_line.kvf");
    ASSERT_TRUE(frame.RunCommand(ID_FILE_OPEN));
    g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
    g_pDataView->ShowDataType("HDM_DMX");
    CListEx& grid = g_pDataView->m_List;
    int row = 0;
    while (row < grid.GetRowCount() && grid.GetCellText(row, 1) != "K0+140")
        ++row;
    TypeCell(grid, row, 2, "100.5");
    CHdm& model = *g_pHdm;
    ASSERT_EQ(model.m_arDmx[2].m_strCenterElev, "100.5");
    ASSERT_EQ(model.ComputeStakeDesignData(-1), "");
    ASSERT_EQ(model.m_nCalcLast - model.m_nCalcFirst, 2);
}

inline void OpenPreparedLineCapped(CMainFrame& frame, bool levelGround = false)
{
    OpenPreparedLine(frame);
    if (!::testing::Test::HasFatalFailure())
        CapByHand(*g_pHdm, levelGround);
}

// The fixture with each stake's ground typed level, depth below its design elevation, across
// both ground lines, left for the capping run.
inline void OpenPreparedLineOnLevelGround(CMainFrame& frame, double depth)
{
    OpenPreparedLine(frame);
    if (::testing::Test::HasFatalFailure())
        return;
    CHdm& model = *g_pHdm;
    std::vector<CString> levels;
    for (int i = model.m_nCalcFirst; i <= model.m_nCalcLast; ++i)
        levels.push_back(FormatDouble(model.m_arDDmSj[i].m_dDesignElev - depth, 3));
    CListEx& grid = g_pDataView->m_List;
    for (int row = 0; row < static_cast<int>(levels.size()); ++row) {
        TypeCell(grid, row, 2, levels[row]);
        TypeCell(grid, row, 3, "40;" + levels[row]);
        TypeCell(grid, row, 4, "40;" + levels[row]);
    }
    ASSERT_EQ(model.ComputeStakeDesignData(-1), "");
}
