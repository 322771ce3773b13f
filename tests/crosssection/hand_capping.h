#pragma once
// Prepared sections capped by hand, for program tests that need capped sections but not the
// capping driver: each side falls from its riro edge 1:1.5 by 4 m, the land boundary 1 m beyond
// the toe. With levelGround the ground and clearing lines lie level at the toe, so that the slope
// ends on the ground.

#include "crosssection/hdm.h"

#include <gtest/gtest.h>

inline void CapByHand(CHdm& model, bool levelGround = false)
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
