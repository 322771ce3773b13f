/*
 * Turns the rows of a section grid into inspection records and appends them to the arrays of the
 * records model. ExportLayer walks the grid, gathers section indices until a break row closes the
 * batch, and hands them to AddBatchRecords twice, first for the contractor's own records and then
 * for the spot checks. AddBatchRecords builds the data texts once per batch and adds one record
 * for each chosen kind. The kinds, the two check flags and the measured data maker are public
 * members that must be set before ExportLayer is called. The fault count and first fault run on
 * over all calls of one export object.
 */
#include "inspection/layer_export.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "inspection/section_batches.h"
#include "platform/local_date.h"

#include <algorithm>

namespace {

const char* const kDefaultCheckPositions = "左路基;左内侧;右内侧;右路基";
const char* const kUnknownBenchmark = "选择已知点";

// The separator goes in only between items, so a list never starts or ends with "|".
void AppendItem(CString& list, const CString& item)
{
    if (!list.IsEmpty())
        list += "|";
    list += item;
}

} // namespace

LayerRowCounts CountLayerRows(CJcModel& records)
{
    // Own rows sit at even indices and spot checks at the odd index after them: kind 3 fills 6 and
    // 7.
    LayerRowCounts counts{};
    for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind)
        for (const bool spotCheck : {false, true})
            counts[2 * kind + spotCheck] = records.LayerRows(CJcModel::LayerKind(kind), spotCheck).GetSize();
    return counts;
}

CLayerRecordExport::CLayerRecordExport(CJcModel& records, CPmZdView& line, const CString& positions)
    : m_records(records), m_line(line), m_recordPositions(positions == "默认" ? CString() : positions)
{
    // m_recordPositions stays empty for the standard positions, so the records store an empty
    // text, while m_positions holds the four names actually looked up.
    SplitString(m_recordPositions.IsEmpty() ? CString(kDefaultCheckPositions) : m_recordPositions, m_positions, ';');
    const CLocalDate today = TodayLocalDate();
    // Without a valid date m_date stays empty, and so does the date of the records.
    if (today.year > 0)
        m_date.Format("%04d年%02d月%02d日", today.year, today.month, today.day);
}

CString CLayerRecordExport::StationText(int section) const
{
    CString text = m_line.FormatStation(m_records.m_sections[section].m_section->m_Zh.station, 1, -100);
    // Only a text with a point is trimmed: "K0+5.500" becomes "K0+5.5" and "K1+200.000" becomes
    // "K1+200", but a plain "K1+200" would otherwise shrink to "K1+2".
    if (text.Find('.') > 0) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    return text;
}

CString CLayerRecordExport::BenchmarkItem(const CString& name) const
{
    // An empty name is not searched for; it takes the same path as an unknown one.
    const int index = name.IsEmpty() ? -1 : m_line.FindControlPoint(name);
    if (index < 0)
        return kUnknownBenchmark;
    const CPmZdView::CKzd& point = m_line.m_arrKzd[index];
    // The five semicolons put m_strH in the sixth field of the item.
    return point.m_strName + ";;;;;" + point.m_strH;
}

CString CLayerRecordExport::ExportLayer(int layer, const CSectionGridCells& grid)
{
    // The positions are checked before the first row, so a fault here leaves the arrays untouched.
    if (const CString fault = CJcModel::PositionListFault(m_positions); !fault.IsEmpty())
        return fault;
    int first = -1, last = -1;
    CString setup;
    std::vector<int> own, spot;
    const int rows = grid.GetRowCount();
    for (int row = 0; row < rows; ++row) {
        if (grid.IsBreakRow(row)) {
            if (first >= 0) {
                // The batch's ends are those of its first and last section that has the layer, and
                // the spot checks take the same ends even when they mark only sections between
                // them.
                const CString start = StationText(first), end = StationText(last);
                first = -1;
                AddBatchRecords(layer, start, end, setup, own, false);
                own.clear();
                AddBatchRecords(layer, start, end, setup, spot, true);
                spot.clear();
            }
            setup.Empty();
            continue;
        }
        const int section =
            m_records.SectionFromStation(m_line.ParseStation(grid.GetCellText(row, CSectionGridCells::Station)));
        if (section < 0)
            return "第" + FormatInt(row + 1) + "行断面不存在";
        // Only the first row of a batch gives the set-up, and it is read before the layer test
        // below, so it counts even if that row's section lacks the layer.
        if (row == 0 || grid.IsBreakRow(row - 1))
            setup = grid.GetCellText(row, CSectionGridCells::StationSetup);
        const CJcModel::CFcDm& layered = m_records.m_sections[section];
        // A section is passed over only when neither side reaches this layer; one side is enough.
        if (layered.m_leftLayers.GetSize() <= layer && layered.m_rightLayers.GetSize() <= layer)
            continue;
        last = section;
        if (first < 0)
            first = section;
        if (m_selfCheck)
            own.push_back(section);
        if (m_spotCheck && grid.GetCellText(row, CSectionGridCells::SpotCheck) == "是")
            spot.push_back(section);
    }
    return CString();
}

int CLayerRecordExport::AddBatchRecords(int layer, const CString& startStation, const CString& endStation,
                                        CString setup, const std::vector<int>& sections, bool spotCheck)
{
    if (sections.empty())
        return 1;
    CJcModel::CFcJc record;
    record.m_layerName = m_records.LayerNameFromIndex(layer);
    record.m_startStation = startStation;
    record.m_endStation = endStation;
    record.m_positions = m_recordPositions;
    record.m_date = m_date;
    // setup is a copy, so a proposal stays within this call: the own records and the spot checks
    // of one batch each get one from their own first and last section.
    if (setup.GetLength() < 3) {
        int found[4];
        setup = ProposeStationSetup(m_line, m_records.m_sections[sections.front()].m_section->m_Zh,
                                    m_records.m_sections[sections.back()].m_section->m_Zh, found);
    }
    CStringArray parts;
    SplitString(setup, parts, ';');
    // Exactly four parts are needed below: "A;B" is filled up with two empty ones, and a fifth is
    // cut off.
    parts.SetSize(4);

    const int distanceDecimals = std::max(3, m_line.m_nDistanceDecimals);
    CString stakeoutList, pointList, widthList;
    CArray<CDataUnit> points;
    const auto addPoints = [&](CString& list, int section, const CString& station, bool allPoints) {
        m_records.GetCheckPositions(section, layer, points, allPoints, &m_positions);
        for (int k = 0; k < points.GetSize(); ++k)
            AppendItem(list, station + ";" + FormatDouble(points[k].x, distanceDecimals));
    };
    for (const int section : sections) {
        const CString station = StationText(section);
        if (m_kinds[CJcModel::LayerStakeout])
            addPoints(stakeoutList, section, station, m_records.m_showAllPoints != 0);
        // Plan, levelling and crossfall share one list of the named positions, built once; only
        // the stakeout list can take in all points of the layer.
        if (m_kinds[CJcModel::LayerPlan] || m_kinds[CJcModel::LayerLevelling] || m_kinds[CJcModel::LayerCrossSlope])
            addPoints(pointList, section, station, false);
        if (m_kinds[CJcModel::LayerWidth])
            AppendItem(widthList, station);
    }
    if (m_kinds[CJcModel::LayerStakeout] || m_kinds[CJcModel::LayerPlan]) {
        record.m_stationPoint = parts[0];
        record.m_backsightPoint = parts[1];
    }
    // One record serves all kinds: m_data is overwritten in each pass and Add stores a copy, so
    // the other fields are the same in every kind.
    for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind) {
        if (!m_kinds[kind])
            continue;
        switch (kind) {
        case CJcModel::LayerStakeout: record.m_data = stakeoutList; break;
        case CJcModel::LayerLevelling:
            record.m_data = BenchmarkItem(parts[2]) + "|" + pointList + "|" + BenchmarkItem(parts[3]);
            break;
        case CJcModel::LayerWidth: record.m_data = widthList; break;
        default: record.m_data = pointList; break;
        }
        CArray<CJcModel::CFcJc>& rows = m_records.LayerRows(CJcModel::LayerKind(kind), spotCheck);
        rows.Add(record);
        if (!m_makeMeasured)
            continue;
        // The maker is told the index of the row just added, so it has to run after Add. A fault
        // is counted but the record stays.
        const CString fault = m_makeMeasured(CJcModel::LayerKey(CJcModel::LayerKind(kind), spotCheck), rows.GetSize() - 1);
        if (fault.IsEmpty())
            continue;
        if (m_measuredFaults++ == 0)
            m_firstMeasuredFault = fault;
    }
    return 1;
}
