#include "crosssection/terrain_model.h"

#include "crosssection/hdm.h"
#include "model/pending_entry_points.h"

#include <algorithm>

void CTin::Clear(int reserve)
{
    *this = CTin();
    m_arPoints.Reserve(reserve);
}

void CTin::AddPoint(double x, double y, double z)
{
    m_arPoints.Add(CVertex{x, y, z});
    m_dMinX = std::min(m_dMinX, x);
    m_dMaxX = std::max(m_dMaxX, x);
    m_dMinY = std::min(m_dMinY, y);
    m_dMaxY = std::max(m_dMaxY, y);
    m_dMinZ = std::min(m_dMinZ, z);
    m_dMaxZ = std::max(m_dMaxZ, z);
}

int CHdm::BuildTerrainModel(int model, int flag)
{
    return pending_entry_points::Called("CHdm::BuildTerrainModel", {model, flag});
}
