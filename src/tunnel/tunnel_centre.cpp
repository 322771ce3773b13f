// The tunnel centre along the line: the centre-line offset and lift tables, read and interpolated,
// and the tunnel centre point with its elevation at a station.

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"
#include "platform/c_locale.h"
#include "tunnel/input_columns.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Stations closer than this are one change point; the later one is nudged past the earlier.
constexpr double kSameChangeStation = 1e-6;

// What differs between the offset and lift tables, so that one checker serves both. The order of
// columns matters: index 1 must describe the value column, since its number is parsed by that
// entry.
struct ChangeTableKind {
    const char* rowPrefix;
    const char* valueMissing;
    model_host::TunnelTable node;
    std::span<const CKeptColumn<CSuiDao::CSdZhx>> columns;
};

constexpr ChangeTableKind kOffsetTable{"隧道中线偏移数据第", "行偏移值必须输入，无偏移可输入0。",
                                       model_host::TunnelTable::CentreOffset, tunnel_input_columns::kOffsets};
constexpr ChangeTableKind kLiftTable{"隧道升降数据第", "行升降值必须输入，无升降可输入0。",
                                     model_host::TunnelTable::Lift, tunnel_input_columns::kLifts};

// The value at a station of rows with ascending stations: constant beyond both ends, linear
// between. Only a station inside the table costs a search.
double InterpolateChangeTable(const CArray<CSuiDao::CSdZhx>& rows, double station)
{
    // Needs m_dStation and m_dValue already filled and ascending. With rows (100, 0) and (200,
    // 0.5), station 150 finds the row at 200 as next and gives 0 + 0.5 * 50 / 100 = 0.25. An empty
    // table gives 0.
    const int n = rows.GetSize();
    if (n == 0)
        return 0.0;
    if (station <= rows[0].m_dStation)
        return rows[0].m_dValue;
    if (station > rows[n - 1].m_dStation)
        return rows[n - 1].m_dValue;
    // The search starts at the second row, so the element before the result exists. A station
    // equal to a row's own station yields that row as next and its exact value.
    const auto after =
        std::lower_bound(rows.begin() + 1, rows.end(), station,
                         [](const CSuiDao::CSdZhx& row, double s) { return row.m_dStation < s; });
    const CSuiDao::CSdZhx& next = *after;
    const CSuiDao::CSdZhx& previous = *(after - 1);
    return previous.m_dValue +
           (next.m_dValue - previous.m_dValue) * (station - previous.m_dStation) /
               (next.m_dStation - previous.m_dStation);
}

// Checks one change table; both tables need the line and the layout.
int CheckChangeTable(CSuiDao& tunnel, CArray<CSuiDao::CSdZhx>& rows, int& checked,
                     const ChangeTableKind& kind)
{
    // Cleared before anything can fail, so an early return leaves the table unchecked and the next
    // query that needs it checks again.
    checked = 0;
    CPmZdView* line = model_host::WholeLineModel();
    if (!line || !line->CheckAllData())
        return 0;
    // No rows means no offset or lift anywhere, which is valid and does not need the section
    // layout.
    if (rows.IsEmpty()) {
        checked = 1;
        return 1;
    }
    CString fault;
    if ((!tunnel.m_bSectionLayoutChecked && !tunnel.CheckSectionLayout()) || tunnel.m_arShjDmSet.IsEmpty())
        fault = "请先输入隧道设计断面布置数据。";
    for (int i = 0; i < rows.GetSize() && fault.IsEmpty(); ++i) {
        CSuiDao::CSdZhx& row = rows[i];
        const CString number = kind.rowPrefix + FormatInt(i + 1);
        if (const CString untaken = UntakenTextFaults(row, kind.columns); !untaken.IsEmpty()) {
            fault = number + "行处发现错误：\n" + untaken;
            break;
        }
        if (row.m_strStation.IsEmpty()) {
            fault = number + "行桩号必须输入。";
            break;
        }
        // Parsed stations are written back into the rows, where interpolation reads them. A result
        // below -1e9 is taken as a station the line does not have.
        row.m_dStation = line->ParseStation(row.m_strStation);
        if (row.m_dStation < -1e9) {
            fault = number + "行桩号不存在，请检查断链数据。";
            break;
        }
        if (i > 0) {
            const double previous = rows[i - 1].m_dStation;
            // Two rows at one station describe a step. With both at 100 the second becomes
            // 100.000001, so station 100 still gets the first value and anything past the nudge
            // the second, and interpolation never divides by zero between them.
            if (std::fabs(row.m_dStation - previous) < kSameChangeStation)
                row.m_dStation = previous + kSameChangeStation;
            else if (previous > row.m_dStation)
                fault = number + "行桩号(" + row.m_strStation + ")不应比上一行桩号小。";
        }
        if (fault.IsEmpty() && row.m_strValue.IsEmpty())
            fault = number + kind.valueMissing;
        ReadKeptNumber(kind.columns[1].column, row.m_strValue, row.m_dValue);
    }
    // Both calls are made on success too, with an empty text and a true flag.
    model_host::ShowNoDrawingText(fault);
    model_host::MarkTunnelTable(kind.node, fault.IsEmpty());
    if (!fault.IsEmpty())
        return 0;
    checked = 1;
    return 1;
}

} // namespace

int CSuiDao::CheckOffsetTable()
{
    return CheckChangeTable(*this, m_arZhx, m_bOffsetTableChecked, kOffsetTable);
}

int CSuiDao::CheckLiftTable()
{
    return CheckChangeTable(*this, m_arUpDown, m_bLiftTableChecked, kLiftTable);
}

// Does not check the table itself: CheckOffsetTable must have succeeded first, as
// EvaluateTunnelCentre ensures.
double CSuiDao::GetOffset(double station) const
{
    return InterpolateChangeTable(m_arZhx, station);
}

// Not const, because the first query may run the check, which writes into the rows. A failed check
// gives 0, the same as no lift.
double CSuiDao::GetLift(double station)
{
    if (station < -1e9)
        return 0.0;
    if (!m_bLiftTableChecked && !CheckLiftTable())
        return 0.0;
    return InterpolateChangeTable(m_arUpDown, station);
}

// Returns 0 with no output written, CentrePlanFound when only offset, x, y and azimuth are set, or
// that flag together with CentreLevelFound when h is set as well. Callers must test the level flag
// before using h. The lift table is not added here.
int CSuiDao::EvaluateTunnelCentre(double station, double& offset, double& x, double& y, double& h,
                                  double& azimuth, int withElevation)
{
    if (!m_bOffsetTableChecked && !CheckOffsetTable())
        return 0;
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return 0;
    CZh zh;
    zh.station = station;
    if (!line->EvaluatePlan(zh, false))
        return 0;
    azimuth = zh.azimuth;
    offset = GetOffset(station);
    // The quarter turn added to the azimuth lays the offset off square to the line.
    PolarPoint(zh.x, zh.y, azimuth + std::numbers::pi / 2.0, offset, &x, &y);
    if (!withElevation)
        return CentrePlanFound;
    if (!line->EvaluateElevation(zh, false))
        return CentrePlanFound;

    // The centre's elevation by the project's reference: the profile, or the riro surface (at
    // the centre line, or where the tunnel centre lies across it) after superelevation.
    const int superAxis = line->m_nSuperAxis;
    // Mode 1 and track lines take the profile elevation directly, as does mode 0 when the
    // superelevation axis is 0 or 3. What remains needs the plate levels below.
    if (m_nCrownHeightMode == 1 || line->IsTrackLine() ||
        (m_nCrownHeightMode == 0 && (superAxis == 0 || superAxis == 3))) {
        h = zh.elevation;
        return CentrePlanFound | CentreLevelFound;
    }
    // Widths are evaluated ahead of levels on the same zh. Without DoneLevels the plan result
    // still stands, but no elevation is reported.
    line->EvaluatePlateWidths(zh, 0);
    line->EvaluatePlateLevels(zh);
    if (!(zh.doneFlags & CZh::DoneLevels))
        return CentrePlanFound;
    if (m_nCrownHeightMode == 0) {
        h = zh.centreLevel;
        return CentrePlanFound | CentreLevelFound;
    }
    // Reached in the remaining modes: the level is taken at the tunnel centre's own offset, not at
    // the centre line.
    double level = 0.0, crossfall = 0.0;
    if (!line->GetDesignLevelAtOffset(zh, offset, &level, &crossfall, CString(), 0))
        return CentrePlanFound;
    h = level;
    return CentrePlanFound | CentreLevelFound;
}
