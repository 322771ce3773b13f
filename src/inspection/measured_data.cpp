// Measured values made up for generated inspection rows: each drawn inside 90 % of its tolerance,
// so that a sheet built from them passes, and a spot check drawn near the contractor's value of
// the same point where the two are linked.

#include "inspection/jc_model.h"

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// Both NaN and a placeholder of 1e9 or more in size count as unset, so -1e10 is rejected just as
// NaN is.
bool MeasuredValueSet(double value)
{
    return !std::isnan(value) && std::fabs(value) < 1e9;
}

// The interval a value is drawn from; narrowing only ever moves its ends inward.
struct CDrawBand {
    double low = 0.0;
    double high = 0.0;

    // Intersects the band with centre ± half. A band of 9.990 to 10.010 narrowed to 10.008 ± 0.005
    // becomes 10.003 to 10.010: the upper end stays, because the new limit of 10.013 lies outside
    // it.
    void Narrow(double centre, double half)
    {
        low = std::max(low, centre - half);
        high = std::min(high, centre + half);
    }
    double Draw() const { return RandomInRange(low, high); }
};

// The first match in list order wins. The result points into the linked array, so it holds only
// while that array is left unchanged. With checkPointsOnly set, a known or turning point at the
// same place cannot stand in for the check point.
const CJcPt* FindSamePoint(const CJcPt& point, const CArray<CJcPt>& linked, bool checkPointsOnly)
{
    for (int k = 0; k < linked.GetSize(); ++k) {
        const CJcPt& candidate = linked[k];
        if (checkPointsOnly && (candidate.IsKnownPoint() || candidate.IsTurningPoint()))
            continue;
        if (point.IsSamePoint(candidate))
            return &candidate;
    }
    return nullptr;
}

// The member pointer lets one function serve each of the decimals settings. Without a line model
// the answer is 3.
int MeasuredDataDecimals(int CPmZdView::*member)
{
    const CPmZdView* line = model_host::WholeLineModel();
    return line ? line->*member : 3;
}

} // namespace

// Replaces the row's whole data. The separator goes between items only, so an empty list leaves
// empty data and a single item has no '|' at all.
void CJcModel::CFcJc::SetPointList(const CStringArray& items)
{
    m_data.Empty();
    for (int i = 0; i < items.GetSize(); ++i) {
        if (i > 0)
            m_data += '|';
        m_data += items[i];
    }
}

// Reduces a row to its layer index and section range, which is what rows are matched by, not the
// text of their stations. It returns false, leaving the range untouched, when the stations give no
// section range.
bool CJcModel::CLinkedRowIndex::Resolve(const CFcJc& row, Range& range) const
{
    const int layer = m_model.LayerIndexFromName(row.m_layerName);
    int first = 0, last = -1;
    if (!m_model.SectionRangeFromStations(layer, row.m_startStation, row.m_endStation, first, last).IsEmpty())
        return false;
    range = {layer, first, last};
    return true;
}

// Works from a cache kept per array and keyed by the array's address, so repeated searches do not
// resolve the same rows again. A row already resolved is not looked at a second time: its layer
// name and stations must not change while the index is in use. Rewriting its point data is
// harmless, as Resolve does not read that.
int CJcModel::CLinkedRowIndex::Find(const CFcJc& row, const CArray<CFcJc>& rows)
{
    Range range;
    if (!Resolve(row, range))
        return -1;
    CResolvedRows& resolved = m_arrays[&rows];
    // An array shorter than what has been counted no longer matches its cache, so its rows are
    // resolved afresh from the start.
    if (rows.GetSize() < resolved.count)
        resolved = CResolvedRows{};
    // The count lives in the cache, so this resumes after the last row seen and only takes in rows
    // appended since. A row that cannot be resolved is counted too, but gets no entry.
    for (; resolved.count < rows.GetSize(); ++resolved.count) {
        Range other;
        // An entry already present is kept, so of several rows with the same range the lowest
        // index is found.
        if (Resolve(rows[resolved.count], other))
            resolved.firstRow.emplace(other, resolved.count);
    }
    const auto found = resolved.firstRow.find(range);
    return found == resolved.firstRow.end() ? -1 : found->second;
}

// Builds an index for this one search and throws it away, which resolves the whole array on each
// call. Work on many rows should share one index instead.
int CJcModel::FindLinkedRow(const CFcJc& row, const CArray<CFcJc>& rows) const
{
    return CLinkedRowIndex(*this).Find(row, rows);
}

// Returns an empty string on success and otherwise the message for the user. The row's point data
// is replaced only in the last step, so a return with a message leaves it as it was. A null links
// is allowed and merely makes the search for the linked row slower.
CString CJcModel::GenerateMeasuredData(const CString& key, int row, CLinkedRowIndex* links)
{
    CFcJc* input = GetLayerRow(key, row);
    if (!input)
        return "请先选择要计算的一行数据。";
    if (LayerIndexFromName(input->m_layerName) < 0)
        return "分层不存在";
    CArray<CJcPt> points;
    CString error = ParseCheckData(key, row, nullptr, points);
    if (!error.IsEmpty())
        return error;

    const bool spotCheck = key.Find("_JL") > 0;
    const bool crossSlope = key.Find("LJFC_HP") >= 0;
    const bool fromLevelling = crossSlope && m_slopeElevFromLevelling;
    const bool levelling = key.Find("LJFC_SHZH") >= 0;
    CArray<CJcPt> linked;
    bool isLinked = false;
    const auto linkedRow = [&](const CArray<CFcJc>& rows) {
        return links ? links->Find(*input, rows) : FindLinkedRow(*input, rows);
    };
    // This source takes precedence over the link to the self-check: a spot-check cross-slope row
    // then reads the spot-check levelling record and is not compared with its self-check twin
    // here.
    if (fromLevelling) {
        const CString levellingKey = spotCheck ? "LJFC_SHZH_JL" : "LJFC_SHZH";
        const int index = linkedRow(*FindLayerRows(levellingKey));
        if (index < 0)
            return "设置中选择了纵断高程与横坡表从水准记录导入高程，但对应的水准记录表不存在。必须层名与起止桩号相同才能匹配。";
        error = ParseCheckData(levellingKey, index, nullptr, linked);
        if (error.IsEmpty()) {
            std::vector<CLevellingClosure> closures;
            error = ReduceLevelling(linked, closures);
        }
        if (!error.IsEmpty())
            return "设置中选择了纵断高程与横坡表从水准记录导入高程，但对应的水准记录表存在错误:" + error;
        isLinked = true;
    } else if (spotCheck && m_linkSpotToSelf) {
        // Drops the three characters of "_JL" from the end, so "LJFC_KD_JL" looks for its twin
        // under "LJFC_KD".
        const CString twinKey = key.Left(key.GetLength() - 3);
        const CArray<CFcJc>* twins = FindLayerRows(twinKey);
        if (!twins)
            return "设置中选择了抽检关联自检，但对应的自检表不存在";
        const int index = linkedRow(*twins);
        if (index < 0)
            return "设置中选择了抽检关联自检，但对应的自检表不存在。必须层名与起止桩号相同才能匹配。";
        error = ParseCheckData(twinKey, index, nullptr, linked);
        // Parsing a levelling line gives its check points their design elevations; the
        // contractor's measured ones come from reducing its readings.
        if (error.IsEmpty() && levelling) {
            std::vector<CLevellingClosure> closures;
            error = ReduceLevelling(linked, closures);
        }
        if (!error.IsEmpty())
            return "设置中选择了抽检关联自检，但对应的自检表存在错误:" + error;
        isLinked = true;
    }

    // x and y are drawn independently, so the tolerance is divided by √2 to keep the combined
    // offset within 90 % even when both are at their limit. A tolerance of 50 gives 0.0318 on each
    // axis and 0.045 on the diagonal.
    const double planHalf = m_tolPlan / std::numbers::sqrt2 / 1000.0 * 0.9;
    // Both elevation limits are signed offsets added to the design elevation: -20 and 10 give a
    // band from 0.018 below it to 0.009 above it.
    const double elevLow = m_tolElevLow / 1000.0 * 0.9;
    const double elevHigh = m_tolElevHigh / 1000.0 * 0.9;
    const double slopeRate = m_tolCrossSlope / 120.0;
    // The closure tolerance may carry either sign; the absolute value keeps the interval drawn
    // from it in order.
    const double closureHalf = std::fabs(m_tolClosure / 1000.0 * 0.9);
    const double spotPlanHalf = m_diffPlan / std::numbers::sqrt2 / 1000.0 * 0.9;
    const double spotElevHalf = m_diffElev / 1000.0 * (levelling ? 1.0 : 0.9);
    const double spotWidthHalf = m_diffWidth / 1000.0;
    const int coordDecimals = std::max(3, MeasuredDataDecimals(&CPmZdView::m_nCoordDecimals));
    const int elevDecimals = std::max(3, MeasuredDataDecimals(&CPmZdView::m_nElevationDecimals));
    const int widthDecimals = MeasuredDataDecimals(&CPmZdView::m_nDistanceDecimals);

    auto elevationBand = [&](const CJcPt& point) { return CDrawBand{point.z + elevLow, point.z + elevHigh}; };
    // Neighbouring points of a section keep the design cross slope within its tolerance over 1.2.
    auto keepCrossSlope = [&](CDrawBand& band, const CJcPt& point, const CJcPt& previous) {
        // Points at different stations belong to different sections and do not constrain each
        // other, and a neighbour without a measured elevation has no deviation to follow.
        if (std::fabs(point.m_station - previous.m_station) >= 0.0001 || !MeasuredValueSet(previous.m_measZ))
            return;
        // Centres the band on the neighbour's own deviation from design and lets it change in
        // proportion to the distance between the two. With a slope tolerance of 0.3, a neighbour 5
        // away and drawn 0.006 high, the half width is 5 × 0.0025 = 0.0125, so this point may lie
        // from 0.0065 below design to 0.0185 above it.
        band.Narrow(point.z + (previous.m_measZ - previous.z), std::fabs(point.m_offset - previous.m_offset) * slopeRate);
    };

    std::vector<int> notFound;
    CStringArray items;
    const bool coordinates = key.Find("LJFC_QZHY") >= 0 || key.Find("LJFC_PM") >= 0;
    if (coordinates) {
        const bool stakeout = key.Find("LJFC_QZHY") >= 0;
        for (int i = 0; i < points.GetSize(); ++i) {
            CJcPt& point = points[i];
            CDrawBand x{point.x - planHalf, point.x + planHalf};
            CDrawBand y{point.y - planHalf, point.y + planHalf};
            const bool hasElevation = point.HasElevation();
            CDrawBand z = hasElevation ? elevationBand(point) : CDrawBand{};
            if (isLinked) {
                const CJcPt* own = FindSamePoint(point, linked, false);
                // Both plan coordinates are required for a match. A linked point that lacks only
                // its elevation is still accepted, and the elevation then keeps its tolerance band
                // alone.
                if (own && !std::isnan(own->m_measX) && !std::isnan(own->m_measY)) {
                    x.Narrow(own->m_measX, spotPlanHalf);
                    y.Narrow(own->m_measY, spotPlanHalf);
                } else {
                    notFound.push_back(i);
                }
                if (own && hasElevation && MeasuredValueSet(own->m_measZ))
                    z.Narrow(own->m_measZ, spotElevHalf);
            }
            point.m_measX = x.Draw();
            point.m_measY = y.Draw();
            CString item = point.m_stationText + ";" + point.m_positionText + ";" +
                           FormatDouble(point.m_measX, coordDecimals) + ";" + FormatDouble(point.m_measY, coordDecimals);
            if (stakeout && hasElevation) {
                point.m_measZ = z.Draw();
                item += ";" + FormatDouble(point.m_measZ, elevDecimals);
            }
            items.Add(item);
        }
    } else if (crossSlope) {
        for (int i = 0; i < points.GetSize(); ++i) {
            CJcPt& point = points[i];
            CString item = point.m_stationText + ";" + point.m_positionText + ";";
            if (fromLevelling) {
                const CJcPt* level = FindSamePoint(point, linked, false);
                if (level && MeasuredValueSet(level->m_measZ)) {
                    // The reduced elevation is taken over as it is, with no draw and no tolerance
                    // applied, so that the two records agree.
                    point.m_measZ = level->m_measZ;
                    item += FormatDouble(point.m_measZ, elevDecimals);
                } else {
                    notFound.push_back(i);
                }
                items.Add(item);
                continue;
            }
            const bool hasElevation = point.HasElevation();
            CDrawBand z = hasElevation ? elevationBand(point) : CDrawBand{};
            // Relies on the points being handled in order: the previous one must already have its
            // drawn elevation.
            if (i > 0 && hasElevation)
                keepCrossSlope(z, point, points[i - 1]);
            if (isLinked) {
                const CJcPt* own = FindSamePoint(point, linked, false);
                if (own && hasElevation && MeasuredValueSet(own->m_measZ))
                    z.Narrow(own->m_measZ, spotElevHalf);
                else
                    notFound.push_back(i);
            }
            // A point drawn nothing for is no neighbour to keep the slope with.
            point.m_measZ = hasElevation ? z.Draw() : std::numeric_limits<double>::quiet_NaN();
            if (hasElevation)
                item += FormatDouble(point.m_measZ, elevDecimals);
            items.Add(item);
        }
    } else if (key.Find("LJFC_KD") >= 0) {
        for (int i = 0; i < points.GetSize(); ++i) {
            CJcPt& point = points[i];
            // In width rows x and y hold the left and right design widths, and NaN marks a side
            // that is not given.
            const bool leftSet = !std::isnan(point.x), rightSet = !std::isnan(point.y);
            CDrawBand left{point.x + m_tolOverfillLow, point.x + m_tolOverfillHigh};
            CDrawBand right{point.y + m_tolOverfillLow, point.y + m_tolOverfillHigh};
            if (isLinked) {
                const CJcPt* own = FindSamePoint(point, linked, false);
                bool narrowed = false;
                if (own && leftSet && !std::isnan(own->m_measX)) {
                    left.Narrow(own->m_measX, spotWidthHalf);
                    narrowed = true;
                }
                if (own && rightSet && !std::isnan(own->m_measY)) {
                    right.Narrow(own->m_measY, spotWidthHalf);
                    narrowed = true;
                }
                // One side tied to the linked row is enough, so a row with a width on one side
                // only is not reported.
                if (!narrowed)
                    notFound.push_back(i);
            }
            CString item = point.m_stationText + ";";
            if (leftSet) {
                point.m_measX = left.Draw();
                item += FormatDouble(point.m_measX, widthDecimals);
            }
            // Written even when the left width is missing, so that the right width stays in its
            // own field.
            item += ";";
            if (rightSet) {
                point.m_measY = right.Draw();
                item += FormatDouble(point.m_measY, widthDecimals);
            }
            items.Add(item);
        }
    } else if (levelling) {
        // Known and turning points may stand between two check points, so the neighbour for the
        // cross slope is remembered by index and not taken as the point before.
        int previousCheck = -1;
        for (int i = 0; i < points.GetSize(); ++i) {
            CJcPt& point = points[i];
            if (point.IsKnownPoint()) {
                // Here the measured elevation carries the closure error. The foresight is
                // generated from it, so a draw of 0.004 above the known elevation comes back as a
                // closure of about 4 when the line is reduced, apart from rounding.
                point.m_measZ = point.z + RandomInRange(-closureHalf, closureHalf);
                continue;
            }
            // Turning points get their elevation from the foresight made up for them when the
            // readings are generated.
            if (point.IsTurningPoint())
                continue;
            CDrawBand z = elevationBand(point);
            if (previousCheck >= 0)
                keepCrossSlope(z, point, points[previousCheck]);
            if (isLinked) {
                const CJcPt* own = FindSamePoint(point, linked, true);
                if (own && MeasuredValueSet(own->m_measZ))
                    z.Narrow(own->m_measZ, spotElevHalf);
                else
                    notFound.push_back(i);
            }
            // The slope and the linked value can leave nothing in common: 10.002 to 10.008
            // narrowed to 9.995 ± 0.005 gives a low of 10.002 and a high of 10.000. The design
            // elevation is used then.
            point.m_measZ = z.low < z.high ? z.Draw() : point.z;
            previousCheck = i;
        }
        // Plans the set-ups from the elevations drawn above, so it must come after the loop. It
        // may insert turning points, and the items can then outnumber the points.
        error = GenerateLevellingReadings(points, items);
        if (!error.IsEmpty())
            return error;
    }

    // A single unmatched point refuses the whole row. The numbers listed count from 1 in the
    // points as parsed, not in the generated items.
    if (!notFound.empty()) {
        const int count = static_cast<int>(notFound.size());
        CString text = fromLevelling ? "在设置中选择了从水准表导入高程，但关联的水准表或其数据可能有有误。\n共有"
                                     : "在设置中选择了抽检数据关联自检，但关联的自检表或其数据可能有有误。\n共有";
        text += FormatInt(count);
        text += fromLevelling ? "条数据没有从水准表中查询到，序号如下：\n" : "条数据没有从自检表中查询到，序号如下：\n";
        for (int k = 0; k < std::min(count, 11); ++k) {
            text += FormatInt(notFound[k] + 1);
            text += "\n";
        }
        if (count >= 11)
            text += "......\n";
        return text;
    }
    input->SetPointList(items);
    return CString();
}
