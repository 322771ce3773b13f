/*
 * Turns the rows of a point table, divided into batches by break rows, into records appended to
 * the structure lists of the model. The table cells and the tolerance are checked before the model
 * is touched; then the export loop gathers rows and passes each finished batch to one batch
 * object, which keeps the counters and shift limits for the whole run. For a chosen kind that
 * object writes the points into one data text, items parted by "|" and fields by ";", and adds it
 * first as the self-check, then from the marked rows as the spot check. The structure links are
 * refreshed before the first table, because IDs continue from there, and again after the last.
 */
#include "inspection/structure_export.h"

#include "alignment/control_point_row.h"
#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "inspection/point_batches.h"
#include "model/kept_columns.h"
#include "platform/c_locale.h"
#include "platform/cstringarray.h"
#include "platform/local_date.h"

#include <cmath>
#include <vector>

namespace {

// Nine tenths of a tolerance: generated values pass with a margin, as a careful surveyor's do.
constexpr double kMeasuredShare = 0.9;

CString PointCellText(const CPointTableCells& table, int row, int col)
{
    // Trimmed, so that a cell holding nothing but blanks passes for empty in the tests below.
    CString text = table.GetCellText(row, col);
    text.Trim();
    return text;
}

// A coordinate or elevation moved by millimetres, written to the tenth of a millimetre.
CString MovedByMillimetres(double value, double millimetres)
{
    // A value of 100 moved by 12.34 mm gives 100.0123.
    return FormatDouble(value + millimetres / 1000.0, 4);
}

// The tolerance fields of a kind: stake-out "P;L;U", plan "P", levelling "L;U;C[;M]".
CString KindTolerance(const CStringArray& fields, CJcModel::StructureKind kind)
{
    // Indexes into the split tolerance. Levelling starts at 1 because the plan part has no meaning
    // for it.
    std::vector<int> picked;
    switch (kind) {
    case CJcModel::StructureStakeout: picked = {0, 1, 2}; break;
    case CJcModel::StructurePlan: picked = {0}; break;
    default:
        picked = {1, 2, 3};
        // M is optional: without it the levelling text keeps three parts and gets no trailing ";".
        if (fields.GetSize() > 4 && !fields[4].IsEmpty())
            picked.push_back(4);
        break;
    }
    CString text;
    bool any = false;
    for (size_t k = 0; k < picked.size(); ++k) {
        // A part that is missing is written as an empty one, so the parts behind it keep their
        // places. Fields "20", "", "" and "30" give "20;;" for stake-out and ";;30" for levelling.
        const CString field = picked[k] < fields.GetSize() ? fields[picked[k]] : CString();
        any = any || !field.IsEmpty();
        text += (k ? ";" : "") + field;
    }
    // With no part given the result is an empty text, not a row of bare semicolons.
    return any ? text : CString();
}

// The refusal of the first part of a tolerance "P;L;U;C[;M]" that does not read whole, as the
// sheets refuse it ("限差“5O”不是有效的数值"); empty when every part reads.
CString ToleranceFault(const CStringArray& parts)
{
    for (const CString& part : parts) {
        double value = 0.0;
        // The number itself is dropped here; TolerancePart reads it again when the limits are
        // worked out.
        if (const CString fault = ReadTextNumber(part, value); !fault.IsEmpty())
            return "限差" + fault;
    }
    return CString();
}

// Makes the tables of one batch after another and counts them. It stores references to its five
// arguments, so these must outlive it; the date and the shift limits are worked out once and hold
// for every batch.
class CBatchTables {
public:
    // The tolerance's parts all read whole.
    CBatchTables(CJcModel& records, CPmZdView& line, const CPointTableCells& table, const CStructureExportChoice& choice,
                 const CStringArray& tolerance)
        : m_records(records), m_line(line), m_table(table), m_choice(choice), m_tolerance(tolerance)
    {
        const CLocalDate today = TodayLocalDate();
        // Without a usable date the text stays empty and the records carry no date.
        if (today.year > 0)
            m_date.Format("%04d.%02d.%02d", today.year, today.month, today.day);
        // Plane offsets drawn per axis so that the displacement stays inside the share too.
        m_planShift = kMeasuredShare * std::fabs(TolerancePart(0)) / std::sqrt(2.0);
        // The elevation limits keep their signs: parts -10 and 5 give a range from -9 to 4.5 mm. A
        // part not given counts as 0.
        m_low = kMeasuredShare * TolerancePart(1);
        m_high = kMeasuredShare * TolerancePart(2);
    }

    // The tables of one batch; false when it could make no levelling table for want of benchmarks.
    bool Add(const std::vector<int>& rows)
    {
        // The batch must hold at least one row; the export loop skips empty ones.
        const int first = rows.front();
        const CString part = PointCellText(m_table, first, CPointTableCells::ColPart);
        CString setup = PointCellText(m_table, first, CPointTableCells::ColStation);
        // A station text typed in the first row wins; the proposal from the control points is made
        // only when that cell is empty.
        if (setup.IsEmpty()) {
            std::array<int, 4> found{};
            setup = BatchStationText(m_line, m_table, rows, found);
        }
        CStringArray setupParts;
        SplitString(setup, setupParts, ';');
        // The parts are station, backsight, start benchmark and end benchmark. A shorter text is
        // padded with empty names, so the four indexes used below exist.
        setupParts.SetSize(4);
        const int start = Benchmark(setupParts[2]), end = Benchmark(setupParts[3]);
        const bool levellable = start >= 0 && end >= 0;

        // One record serves all kinds of the batch. Part name and date are set once, whereas the
        // fields that differ by kind have to be set again in each pass of the loop.
        CJcModel::CJgwJc record;
        record.m_workElement = m_choice.projectPart + part;
        record.m_date = m_date;
        std::vector<int> marked;
        for (const int row : rows)
            if (m_table.GetCellText(row, CPointTableCells::ColSpotCheck) == "是")
                marked.push_back(row);
        for (int kind = 0; kind < CJcModel::StructureKindCount; ++kind) {
            if (!m_choice.kinds[kind])
                continue;
            const auto structureKind = CJcModel::StructureKind(kind);
            // Only the levelling kind is passed over without both benchmarks; the other kinds of
            // the batch are still made.
            if (structureKind == CJcModel::StructureLevelling && !levellable)
                continue;
            record.m_tolerance = KindTolerance(m_tolerance, structureKind);
            const bool coordinates = structureKind != CJcModel::StructureLevelling;
            // Emptied for levelling, since the record may still hold the names from the kind
            // before.
            record.m_stationPoint = coordinates ? setupParts[0] : CString();
            record.m_backsightPoint = coordinates ? setupParts[1] : CString();
            // Ties the spot check to the self-check table made from the same batch and kind. It
            // stays 0 when no self-check was asked for or its text came out empty.
            int ownId = 0;
            if (m_choice.selfCheck) {
                record.m_data = DataText(structureKind, rows, start, end);
                if (!record.m_data.IsEmpty()) {
                    // The increment works on the model's own counter, so the next batch goes on
                    // from it: a last ID of 7 gives 8 here and 9 next time. It comes after the
                    // test for empty text, so no ID is used up without a table.
                    ownId = ++m_records.LastStructureId(structureKind);
                    record.m_id = ownId;
                    m_records.StructureRows(structureKind, false).Add(record);
                    ++m_tables;
                }
            }
            if (m_choice.spotCheck && !marked.empty()) {
                // The text is built anew from the marked rows rather than cut from the self-check,
                // so with measured values the same point gets other random deviations in the two
                // tables.
                record.m_data = DataText(structureKind, marked, start, end);
                if (!record.m_data.IsEmpty()) {
                    record.m_id = ownId;
                    m_records.StructureRows(structureKind, true).Add(record);
                    ++m_tables;
                }
            }
        }
        // Missing benchmarks matter only if levelling was chosen; otherwise the batch is reported
        // as complete.
        return levellable || !m_choice.kinds[CJcModel::StructureLevelling];
    }

    int Tables() const { return m_tables; }

private:
    // The control point of a name that carries an elevation, one that reads whole; -1 for none.
    int Benchmark(const CString& name) const
    {
        if (name.IsEmpty())
            return -1;
        // Index 0 is a valid control point, which is why -1 and not 0 means none.
        const int index = m_line.FindControlPoint(name);
        if (index < 0)
            return -1;
        const CString& h = m_line.m_arrKzd[index].m_strH;
        return !h.IsEmpty() && TakesKeptText(whole_line_columns::kControlPoints[3].column, h) ? index : -1;
    }

    // Builds the data of one table; an empty result tells Add to make no table. A stake-out point
    // with design values 100, 200 and 5 becomes "A;100;200;5", and with measured values three more
    // fields follow. A plan point has no elevation in either half.
    CString DataText(CJcModel::StructureKind kind, const std::vector<int>& rows, int start, int end)
    {
        if (kind == CJcModel::StructureLevelling)
            return LevellingText(rows, start, end);
        CString text;
        for (const int row : rows) {
            const CString x = PointCellText(m_table, row, CPointTableCells::ColX);
            const CString y = PointCellText(m_table, row, CPointTableCells::ColY);
            if (x.IsEmpty() || y.IsEmpty())
                continue;
            const CString h = PointCellText(m_table, row, CPointTableCells::ColH);
            CString item = PointCellText(m_table, row, CPointTableCells::ColName) + ";" + x + ";" + y;
            // Written even when empty, because the measured fields that follow are found by their
            // position.
            if (kind == CJcModel::StructureStakeout)
                item += ";" + h;
            if (m_choice.measured) {
                const auto number = [&](int col) { return PointCellNumber(m_table, row, col); };
                // X and Y are drawn independently; the limit per axis already allows for both
                // being at their largest.
                item += ";" + MovedByMillimetres(number(CPointTableCells::ColX), RandomInRange(-m_planShift, m_planShift));
                item += ";" + MovedByMillimetres(number(CPointTableCells::ColY), RandomInRange(-m_planShift, m_planShift));
                // A point without a design elevation gets an empty measured one, since there is
                // nothing to deviate from.
                if (kind == CJcModel::StructureStakeout)
                    item += ";" + (h.IsEmpty() ? CString()
                                               : MovedByMillimetres(number(CPointTableCells::ColH), RandomInRange(m_low, m_high)));
            }
            text += (text.IsEmpty() ? "" : "|") + item;
        }
        return text;
    }

    // The start benchmark as a known row, each point with its design elevation (and "是" for an
    // inverted staff), the end benchmark; with the staff readings of generated elevations when
    // measured values are asked for and they can be booked.
    CString LevellingText(const std::vector<int>& rows, int start, int end)
    {
        CArray<CJcPt> points;
        const auto known = [&](int index) {
            const CPmZdView::CKzd& benchmark = m_line.m_arrKzd[index];
            CJcPt point;
            point.name = benchmark.m_strName;
            point.m_knownElevText = benchmark.m_strH;
            // Design and measured elevation are set to the same number, so a benchmark enters the
            // readings without a deviation.
            point.z = point.m_measZ = TakenNumber(benchmark, &CPmZdView::CKzd::m_strH, whole_line_columns::kControlPoints);
            points.Add(point);
        };
        known(start);
        for (const int row : rows) {
            const CString h = PointCellText(m_table, row, CPointTableCells::ColH);
            if (h.IsEmpty())
                continue;
            CJcPt point;
            point.name = PointCellText(m_table, row, CPointTableCells::ColName);
            point.m_levelPosition = h;
            point.z = PointCellNumber(m_table, row, CPointTableCells::ColH);
            // The drawn deviation is in millimetres, the elevation in metres: 12.5 with a draw of
            // 4 becomes 12.504.
            point.m_measZ = point.z + RandomInRange(m_low, m_high) / 1000.0;
            point.m_inverted = m_table.GetCellText(row, CPointTableCells::ColInverted) == "是";
            points.Add(point);
        }
        // Only the start benchmark is in the list, so no point had an elevation. The test has to
        // stand before the end benchmark is added, as the count would be 2 after that.
        if (points.GetSize() == 1)
            return CString();
        known(end);
        CStringArray booked;
        // A non-empty result is a refusal. In that case, as when no measured values are wanted,
        // the points are written as plain rows and the table is still made.
        if (!m_choice.measured || !m_records.GenerateLevellingReadings(points, booked).IsEmpty()) {
            // Drops whatever a refused call has left in the list, so that plain rows and booked
            // rows do not mix.
            booked.RemoveAll();
            for (int k = 0; k < points.GetSize(); ++k)
                booked.Add(points[k].ToRowText());
        }
        CString text;
        for (int k = 0; k < booked.GetSize(); ++k)
            text += (k ? "|" : "") + booked[k];
        return text;
    }

    // Part i of the tolerance, 0 where it is not given.
    double TolerancePart(int i) const
    {
        double value = 0.0;
        if (i < m_tolerance.GetSize())
            ReadTextNumber(m_tolerance[i], value);
        return value;
    }

    CJcModel& m_records;
    CPmZdView& m_line;
    const CPointTableCells& m_table;
    const CStructureExportChoice& m_choice;
    const CStringArray& m_tolerance;
    CString m_date;
    double m_planShift = 0.0;
    double m_low = 0.0;
    double m_high = 0.0;
    int m_tables = 0;
};

} // namespace

StructureTableCounts CountStructureTables(CJcModel& records)
{
    StructureTableCounts counts{};
    for (int kind = 0; kind < CJcModel::StructureKindCount; ++kind)
        for (const bool spotCheck : {false, true})
            counts[2 * kind + spotCheck] = records.StructureRows(CJcModel::StructureKind(kind), spotCheck).GetSize();
    return counts;
}

CString ExportStructureBatches(CJcModel& records, CPmZdView& line, const CPointTableCells& table,
                               const CStructureExportChoice& choice)
{
    // Both refusals come before the first change to the model, so a returned fault means that the
    // lists are as they were.
    if (const CString fault = PointTableFault(table); !fault.IsEmpty())
        return fault;
    CStringArray tolerance;
    SplitString(choice.tolerance, tolerance, ';');
    if (const CString fault = ToleranceFault(tolerance); !fault.IsEmpty())
        return fault;
    // New contractor tables are numbered on from the largest ID there.
    records.RefreshStructureTableLinks();
    CBatchTables tables(records, line, table, choice, tolerance);
    CString unlevelled;
    std::vector<int> batch;
    int batches = 0;
    // A batch is handed on at the break row that follows it.
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (!table.IsBreakRow(row)) {
            batch.push_back(row);
            continue;
        }
        // Leading or doubled break rows make no batch and do not raise the number shown in the
        // report.
        if (batch.empty())
            continue;
        ++batches;
        if (!tables.Add(batch))
            unlevelled += "\n第" + FormatInt(batches) + "批未设置水准起点和终点，未生成水准高程检测表。";
        batch.clear();
    }
    // Run once more because the tables just added were not there at the first refresh.
    records.RefreshStructureTableLinks();
    CString report;
    report.Format("导出完成，共生成%d个检测表。", tables.Tables());
    return report + unlevelled;
}
