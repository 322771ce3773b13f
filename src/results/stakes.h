#pragma once
// The stakes of a station as the stake tables list them: the centre stake's elevation, and the
// side stakes, the outer edges of the shown plates from the left edge of the formation to the
// right.

#include "alignment/pmzd_view.h"
#include "results/result_columns.h"

#include <cstddef>
#include <vector>

// Whether the coordinate tables list a station: on the plan, and of a kind the table's station
// kinds select apart from those never listed.
inline bool IsListedStation(const CZh& zh, int stationKinds)
{
    return (zh.kind & stationKinds & ~kStationKindsNeverListed) != 0 &&
           (zh.doneFlags & CZh::DonePlan) != 0;
}

// The centre stake's level once the plates are levelled; without plate levels the design
// elevation is the centre line's only where the design line is the centre line. False: none.
inline bool CentreStakeElevation(const CZh& zh, int superAxis, double& elevation)
{
    if (zh.doneFlags & CZh::DoneLevels) {
        elevation = zh.centreLevel;
        return true;
    }
    if (superAxis == 0 && (zh.doneFlags & CZh::DoneElevation)) {
        elevation = zh.elevation;
        return true;
    }
    return false;
}

// X, Y, elevation and tangent azimuth of a station's centre stake, in four columns from the
// first.
inline void WriteCentreStake(CPmZdView& view, int row, int firstColumn, const CZh& zh)
{
    view.SetCellDouble(row, firstColumn, zh.x, view.m_nCoordDecimals);
    view.SetCellDouble(row, firstColumn + 1, zh.y, view.m_nCoordDecimals);
    double elevation = 0.0;
    if (CentreStakeElevation(zh, view.m_nSuperAxis, elevation))
        view.SetCellDouble(row, firstColumn + 2, elevation, view.m_nElevationDecimals);
    view.SetCellAngle(row, firstColumn + 3, zh.azimuth, view.m_nAngleDecimals);
}

// A shown plate whose outer edge is a side stake.
struct CSideStake {
    bool left;
    int index;  // in its side's plate list, innermost first
    CString name;

    // The plate at a station, null where the station holds no such plate.
    const CZh::CBk* PlateAt(const CZh& zh) const
    {
        const CArray<CZh::CBk>& side = left ? zh.leftPlates : zh.rightPlates;
        return index < side.GetSize() ? &side[index] : nullptr;
    }
    // Left of the centre line negative.
    double SignedOffset(const CZh::CBk& plate) const { return left ? -plate.offset : plate.offset; }
};

// Left plates outside in, then right plates inside out.
inline std::vector<CSideStake> ShownSideStakes(const CPmZdView::CBzhHdm& plates)
{
    std::vector<CSideStake> stakes;
    for (int i = plates.m_arrLeft.GetSize() - 1; i >= 0; --i)
        if (plates.m_arrLeft[i].m_bShown)
            stakes.push_back({true, i, plates.m_arrLeft[i].m_strName});
    for (int i = 0; i < plates.m_arrRight.GetSize(); ++i)
        if (plates.m_arrRight[i].m_bShown)
            stakes.push_back({false, i, plates.m_arrRight[i].m_strName});
    return stakes;
}

// Calls visit(index, stake, plate) for each side stake, by its index in the list, that the
// station holds; none before the station's widths are evaluated.
template <class Visit>
void ForEachSideStake(const CZh& zh, const std::vector<CSideStake>& stakes, Visit visit)
{
    if (!(zh.doneFlags & CZh::DoneWidths))
        return;
    for (std::size_t i = 0; i < stakes.size(); ++i)
        if (const CZh::CBk* plate = stakes[i].PlateAt(zh))
            visit(static_cast<int>(i), stakes[i], *plate);
}
