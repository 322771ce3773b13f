#include "crosssection/hdm.h"

#include <algorithm>

namespace {

// The last row, in the checked tables' rising order, whose start is not beyond the chainage; -1
// when none is.
template <class Row>
int LastRowStartingBy(const CArray<Row>& rows, double chainage)
{
    const Row* first = rows.GetData();
    const Row* past = std::upper_bound(first, first + rows.GetSize(), chainage,
                                       [](double c, const Row& row) { return c < row.m_dStation; });
    return static_cast<int>(past - first) - 1;
}

} // namespace

double CHdm::GetLandWidening(double chainage, int side, BOOL cut)
{
    const int k = LastRowStartingBy(m_arZhdJk, chainage);
    if (k < 0)
        return 0.0;
    const CZhdJk& row = m_arZhdJk[k];
    if (side)
        return cut ? row.m_dCutWidenL : row.m_dFillWidenL;
    return cut ? row.m_dCutWidenR : row.m_dFillWidenR;
}

double CHdm::GetSectionLandWidening(int i, int side)
{
    const CDDmSj& section = m_arDDmSj[i];
    return GetLandWidening(section.m_Zh.station, side, side ? section.m_bCutL : section.m_bCutR);
}

BOOL CHdm::GetDrainSlopeLevel(double chainage, int side, double& level)
{
    constexpr double kSlack = 1e-6;
    // Stretches need not follow each other in the table, so the rows are walked in their order.
    for (const CPsgLp& row : m_arPsgLp[side ? 0 : 1]) {
        if (chainage < row.m_dStartStation - kSlack)
            return FALSE;
        if (row.m_dEndStation + kSlack < chainage)
            continue;
        const double length = row.m_dEndStation - row.m_dStartStation;
        level = length > 0.0 ? row.m_dStartElev + (row.m_dEndElev - row.m_dStartElev) * (chainage - row.m_dStartStation) / length
                             : row.m_dStartElev;
        return TRUE;
    }
    return FALSE;
}

int CHdm::FindDrainRow(double chainage, int side)
{
    return LastRowStartingBy(m_arMb[TemplateTableIndex(side ? "HDM_LPSG" : "HDM_RPSG")], chainage);
}

int CHdm::FindSideDitchRow(double chainage, int side)
{
    return LastRowStartingBy(m_arMb[TemplateTableIndex(side ? "HDM_LBG" : "HDM_RBG")], chainage);
}

double CHdm::GetOverfillWidth(int i, int side)
{
    const CArray<CChaoTian>& rows = m_arChaoTian[side ? 0 : 1];
    const int k = LastRowStartingBy(rows, m_arDDmSj[i].m_Zh.station);
    return k < 0 ? 0.0 : rows[k].m_dWidth;
}
