#pragma once
// The terrain-model tests' points: a 4 x 4 grid of 3-D point rows, 5 m apart, each a metre higher
// than the one before it in either direction.

#include "crosssection/hdm.h"

inline void AddTerrainPointGrid(CArray<CHdm::CTinPt>& rows)
{
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            CHdm::CTinPt row;
            row.m_strName.Format("P%d", 4 * j + i + 1);
            row.m_strX.Format("%d", 3500000 + 5 * i);
            row.m_strY.Format("%d", 500000 + 5 * j);
            row.m_strH.Format("%d", 100 + i + j);
            rows.Add(row);
        }
    }
}
