#pragma once
// Which record field each grid column of a tunnel table holds, and how: the layouts show the
// records through these lists and the stores read the grid back through the same lists, so that
// a column's field and conversion are stated once.

#include "datainput/grid_rows.h"
#include "geometry/number_text.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "table/list_ex.h"
#include "tunnel/sui_dao.h"

#include <cstddef>

// How a field becomes its cell and back: as typed; a number shown with up to eight decimals and
// read by its leading number; a flag shown as "是"/"否" and set only by an exact "是" (yes flag)
// or cleared only by an exact "否" (no flag).
enum class TunnelCell { Text, Number, YesFlag, NoFlag };

template <class T>
struct TunnelColumn {
    int column;
    TunnelCell cell;
    CString T::*text = nullptr;
    double T::*number = nullptr;
    int T::*flag = nullptr;
};

template <class T>
constexpr TunnelColumn<T> AsText(int column, CString T::*field)
{
    return {column, TunnelCell::Text, field};
}

template <class T>
constexpr TunnelColumn<T> AsNumber(int column, double T::*field)
{
    return {column, TunnelCell::Number, nullptr, field};
}

template <class T>
constexpr TunnelColumn<T> AsYesFlag(int column, int T::*field)
{
    return {column, TunnelCell::YesFlag, nullptr, nullptr, field};
}

template <class T>
constexpr TunnelColumn<T> AsNoFlag(int column, int T::*field)
{
    return {column, TunnelCell::NoFlag, nullptr, nullptr, field};
}

// The records into the grid, one row each and the blank row.
template <class T, std::size_t N>
void ShowTunnelRows(CListEx& grid, const CArray<T>& list, const TunnelColumn<T> (&columns)[N])
{
    grid.SetRows(list.GetSize(), [&](int r, CStringArray& texts) {
        const T& record = list[r];
        for (const TunnelColumn<T>& column : columns) {
            CString& cell = texts[column.column];
            switch (column.cell) {
            case TunnelCell::Text: cell = record.*column.text; break;
            case TunnelCell::Number: cell = FormatDouble(record.*column.number, -8); break;
            case TunnelCell::YesFlag:
            case TunnelCell::NoFlag: cell = record.*column.flag ? "是" : "否"; break;
            }
        }
    });
}

// The grid's data rows into the records; fields no column names keep their values.
template <class T, std::size_t N>
int StoreTunnelRows(CArray<T>& list, const CListEx& grid, const TunnelColumn<T> (&columns)[N])
{
    const int n = SizeToDataRows(list, grid);
    for (int r = 0; r < n; ++r) {
        T& record = list[r];
        for (const TunnelColumn<T>& column : columns) {
            const CString& text = grid.GetCellText(r, column.column);
            switch (column.cell) {
            case TunnelCell::Text: record.*column.text = text; break;
            case TunnelCell::Number: record.*column.number = CellNumber(grid, r, column.column); break;
            case TunnelCell::YesFlag: record.*column.flag = text == "是" ? 1 : 0; break;
            case TunnelCell::NoFlag: record.*column.flag = text == "否" ? 0 : 1; break;
            }
        }
    }
    return 1;
}

namespace tunnel_columns {

using Alert = CSuiDao::CSdAlert;
using MeasuredSection = CSuiDao::CSdDClDm;
using BlastHole = CSuiDao::CSdDmPy;
using ShieldAttitude = CSuiDao::CDgZtKzh;
using ShieldStart = CSuiDao::CDgZtZero;
using SectionAssignment = CSuiDao::CSdShjDmSet;
using StationPoints = CSuiDao::CDzhSdJgwFy;
using CircleFit = CSuiDao::CSdFit;
using SideChamber = CSuiDao::CSDFsDsh;
using SegmentRing = CSuiDao::CGpZtKzh;
using MeasuredPoint = CSuiDao::CSdLxClPt;
using PointQuery = CSuiDao::CSdDdChx;
using RangePoints = CSuiDao::CLxSdJgwFy;
using ChangePoint = CSuiDao::CSdZhx;
using SlopePoint = CSuiDao::CSdYp;

inline constexpr TunnelColumn<Alert> kEmbeddedParts[] = {
    AsText(1, &Alert::m_strName), AsText(2, &Alert::m_strStation), AsText(3, &Alert::m_strOffset),
    AsText(4, &Alert::m_strHeightDiff), AsText(5, &Alert::m_strRemark)};
// The grid moves the stage last, and swaps azimuth with H and the section with the tunnel.
inline constexpr TunnelColumn<MeasuredSection> kMeasuredSections[] = {
    AsText(1, &MeasuredSection::m_strStation), AsText(2, &MeasuredSection::m_strCentreX),
    AsText(3, &MeasuredSection::m_strCentreY), AsText(4, &MeasuredSection::m_strCentreH),
    AsText(5, &MeasuredSection::m_strAzimuth), AsNumber(6, &MeasuredSection::m_dTunnelOffset),
    AsText(7, &MeasuredSection::m_strTunnelName), AsText(8, &MeasuredSection::m_strDesignSection),
    AsText(9, &MeasuredSection::m_strStage), AsText(10, &MeasuredSection::m_strMeasuredPoints)};
inline constexpr TunnelColumn<BlastHole> kBlastHoles[] = {
    AsText(1, &BlastHole::m_strStation), AsNumber(2, &BlastHole::m_dHoleSpacing),
    AsNumber(3, &BlastHole::m_dRadialOffset), AsNoFlag(4, &BlastHole::m_bFeaturePoints)};
inline constexpr TunnelColumn<ShieldAttitude> kShieldAttitudes[] = {
    AsText(1, &ShieldAttitude::m_strName), AsText(2, &ShieldAttitude::m_strCentreOffset),
    AsText(3, &ShieldAttitude::m_strCentreHeightDiff), AsText(4, &ShieldAttitude::m_strInitialAttitude),
    AsText(5, &ShieldAttitude::m_strAttitudeData)};
inline constexpr TunnelColumn<ShieldStart> kShieldStarts[] = {
    AsText(1, &ShieldStart::m_strName), AsText(2, &ShieldStart::m_strCoordinateData)};
// The record holds the tunnel name first and the stations last.
inline constexpr TunnelColumn<SectionAssignment> kSectionAssignments[] = {
    AsText(1, &SectionAssignment::m_strStartStation), AsText(2, &SectionAssignment::m_strEndStation),
    AsText(3, &SectionAssignment::m_strStartSection), AsText(4, &SectionAssignment::m_strEndSection),
    AsText(5, &SectionAssignment::m_strTunnelName)};
inline constexpr TunnelColumn<StationPoints> kStationPoints[] = {
    AsText(1, &StationPoints::m_strName), AsText(2, &StationPoints::m_strStation),
    AsText(3, &StationPoints::m_strOffsets), AsText(4, &StationPoints::m_strHeightDiff),
    AsYesFlag(5, &StationPoints::m_bWithLift)};
// The remark comes first in the record and last in the grid.
inline constexpr TunnelColumn<CircleFit> kCircleFits[] = {
    AsText(1, &CircleFit::m_strCentreOffset), AsText(2, &CircleFit::m_strCentreHeightDiff),
    AsText(3, &CircleFit::m_strWithLift), AsText(4, &CircleFit::m_strRadius),
    AsText(5, &CircleFit::m_strMeasured), AsText(6, &CircleFit::m_strRemark)};
// The stage comes before the thickness in the grid.
inline constexpr TunnelColumn<SideChamber> kSideChambers[] = {
    AsText(1, &SideChamber::m_strName), AsText(2, &SideChamber::m_strDesignSection),
    AsText(3, &SideChamber::m_strStage), AsText(4, &SideChamber::m_strThickness),
    AsText(5, &SideChamber::m_strStation), AsText(6, &SideChamber::m_strAngle),
    AsText(7, &SideChamber::m_strEntranceDistance), AsText(8, &SideChamber::m_strEntranceElevation),
    AsText(9, &SideChamber::m_strGrade), AsText(10, &SideChamber::m_strMeasured)};
inline constexpr TunnelColumn<SegmentRing> kSegmentRings[] = {
    AsText(1, &SegmentRing::m_strRing), AsText(2, &SegmentRing::m_strCentreOffset),
    AsText(3, &SegmentRing::m_strCentreHeightDiff), AsText(4, &SegmentRing::m_strStaffHeightDiff),
    AsText(5, &SegmentRing::m_strX), AsText(6, &SegmentRing::m_strY), AsText(7, &SegmentRing::m_strH)};
// Column 6 is the point's station, which no one types.
inline constexpr TunnelColumn<MeasuredPoint> kMeasuredPoints[] = {
    AsText(1, &MeasuredPoint::m_strName), AsText(2, &MeasuredPoint::m_strX), AsText(3, &MeasuredPoint::m_strY),
    AsText(4, &MeasuredPoint::m_strH), AsText(5, &MeasuredPoint::m_strCode)};
inline constexpr TunnelColumn<PointQuery> kPointQueries[] = {
    AsText(1, &PointQuery::m_strName), AsText(2, &PointQuery::m_strX), AsText(3, &PointQuery::m_strY),
    AsText(4, &PointQuery::m_strH), AsText(5, &PointQuery::m_strDesignSection),
    AsText(6, &PointQuery::m_strThickness), AsText(7, &PointQuery::m_strStructureOffset),
    AsText(8, &PointQuery::m_strStructureHeightDiff), AsYesFlag(9, &PointQuery::m_bStructureWithLift),
    AsText(10, &PointQuery::m_strGradeCorrection), AsText(11, &PointQuery::m_strFacing)};
// The flag follows the nine texts in the record but stands in column 8.
inline constexpr TunnelColumn<RangePoints> kRangePoints[] = {
    AsText(1, &RangePoints::m_strName), AsText(2, &RangePoints::m_strStartStation),
    AsText(3, &RangePoints::m_strEndStation), AsText(4, &RangePoints::m_strInterval),
    AsText(5, &RangePoints::m_strIncrementMode), AsText(6, &RangePoints::m_strOffsets),
    AsText(7, &RangePoints::m_strHeightDiff), AsYesFlag(8, &RangePoints::m_bWithLift),
    AsText(9, &RangePoints::m_strStationPoint), AsText(10, &RangePoints::m_strBacksightPoint)};
inline constexpr TunnelColumn<ChangePoint> kChangePoints[] = {
    AsText(1, &ChangePoint::m_strStation), AsText(2, &ChangePoint::m_strValue)};
inline constexpr TunnelColumn<SlopePoint> kSlopePoints[] = {
    AsText(1, &SlopePoint::m_strName), AsText(2, &SlopePoint::m_strX), AsText(3, &SlopePoint::m_strY),
    AsText(4, &SlopePoint::m_strH), AsText(5, &SlopePoint::m_strSlopeData)};

} // namespace tunnel_columns
