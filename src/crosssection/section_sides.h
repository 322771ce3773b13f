#pragma once
// What capping and the typed design lines both read of a section: where a side's riro ends and
// which topsoil row covers the stake.

#include "crosssection/hdm.h"

// The riro edge of a side (1 left): its offset and the level of the side's last plate.
inline CDataUnit RiroEdgePoint(const CZh& station, int side)
{
    return CDataUnit{side ? station.leftWidth : station.rightWidth, station.GetSideEdgeElevation(side)};
}

// The first topsoil row, in table order, whose stretch holds the section's stake becomes its
// row, with its depth; none leaves the section as it was.
inline void FindSectionTopsoil(CHdm& model, CHdm::CDDmSj& section)
{
    const int k = model.m_TopsoilIndex.Find(section.m_Zh.station);
    if (k >= 0 && k < model.m_arQchBt.GetSize()) {
        section.m_nTopsoil = k;
        section.m_dTopsoilDepth = model.m_arQchBt[k].m_dThickness;
    }
}
