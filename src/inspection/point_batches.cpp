/*
 * Works on the table of points: checks its numbers, cuts it into batches, names the points from
 * the alignment and proposes control points for each batch. The last row is the closing blank one,
 * so point loops stop before it, while the station pass runs onto it to close the last batch.
 * NamePointRows and ProposeBatchStations run PointTableFault before they write a cell, because
 * PointCellNumber drops the outcome of its read. Lines of a measured file are turned into cells of
 * the same column order by ReadMeasuredLine.
 */
#include "inspection/point_batches.h"

#include "alignment/control_point_row.h"
#include "alignment/station_records.h"
#include "geometry/input_text.h"
#include "geometry/number_text.h"
#include "inspection/input_columns.h"
#include "model/kept_columns.h"

#include <cmath>

namespace {

bool HasCoordinates(const CPointTableCells& table, int row)
{
    return !table.GetCellText(row, CPointTableCells::ColX).IsEmpty() &&
           !table.GetCellText(row, CPointTableCells::ColY).IsEmpty();
}

} // namespace

CString PointTableFault(const CPointTableCells& table)
{
    for (int row = 0; row < table.GetRowCount() - 1; ++row) {
        CString faults;
        // The column list is indexed one lower than the table, which has the label in front: ColX
        // is 2 and reads entry 1.
        for (int col : {CPointTableCells::ColX, CPointTableCells::ColY, CPointTableCells::ColH})
            if (const CString fault = KeptTextFault(inspection_columns::kPointTable[col - 1], table.GetCellText(row, col));
                !fault.IsEmpty())
                faults += "  " + fault + "；\n";
        // The faults of one row are reported together, and the rows below it are not looked at
        // until it reads whole.
        if (!faults.IsEmpty())
            return RowFaultHead("检测点", row + 1, "点名", table.GetCellText(row, CPointTableCells::ColName)) + "\n" + faults;
    }
    return CString();
}

double PointCellNumber(const CPointTableCells& table, int row, int col)
{
    double value = 0.0;
    ReadKeptNumber(inspection_columns::kPointTable[col - 1], table.GetCellText(row, col), value);
    return value;
}

void SplitIntoBatches(CPointTableCells& table, int n)
{
    // Going upward, a deletion shifts just the rows already visited. The start at the count less
    // two spares the closing row.
    for (int row = table.GetRowCount() - 2; row >= 0; --row)
        if (table.IsBreakRow(row))
            table.DeleteRow(row);
    if (n <= 0)
        return;
    // Inserting from the bottom keeps i equal to the number of points above it. Seven points and n
    // 3 make eight rows: blanks go in at 6, then 3, giving batches of 3, 3 and 1. With six points
    // i starts at 5, so no blank lands beside the closing row.
    for (int i = table.GetRowCount() - 2; i >= 1; --i)
        if (i % n == 0)
            table.InsertBlankRow(i);
}

CString PointNameText(CPmZdView& line, double station, double offset)
{
    CString text = line.FormatStation(station, 1, -line.m_nStationDecimals);
    if (std::fabs(offset) <= 0.001)
        return text + "中";
    // The word carries the sign and the number the size: an offset of -2.5 ends in 左2.5m.
    return text + (offset < 0 ? "左" : "右") + FormatDouble(std::fabs(offset), -line.m_nDistanceDecimals) + "m";
}

CString NamePointRows(CPmZdView& line, CPointTableCells& table)
{
    if (table.GetRowCount() <= 1)
        return "无数据要生成点名。";
    if (const CString fault = PointTableFault(table); !fault.IsEmpty())
        return fault;
    int pointRows = 0, named = 0;
    for (int row = 0; row < table.GetRowCount() - 1; ++row) {
        if (table.IsBreakRow(row))
            continue;
        ++pointRows;
        // A row skipped here or by a failed projection keeps the name it had, and counts as a
        // point that was not named.
        if (!HasCoordinates(table, row))
            continue;
        CZh projected;
        if (!line.ProjectPoint(PointCellNumber(table, row, CPointTableCells::ColX),
                               PointCellNumber(table, row, CPointTableCells::ColY), &projected, -1e10,
                               CPmZdView::ProjectNearest))
            continue;
        table.SetCellText(row, CPointTableCells::ColName, PointNameText(line, projected.station, projected.offset));
        ++named;
    }
    if (named == 0)
        return "无数据生成了点名。请确认输入了坐标且坐标在线路范围内。";
    if (named < pointRows)
        return FormatInt(named) + "条数据生成了点名，还有" + FormatInt(pointRows - named) +
               "条数据无法生成，请确认输入了坐标且坐标在线路范围内。";
    return CString();
}

CString BatchStationText(CPmZdView& line, const CPointTableCells& table, const std::vector<int>& rows,
                         std::array<int, 4>& found)
{
    // Cleared before the first return, so a batch without coordinates reports -1 four times.
    found.fill(-1);
    double sumX = 0.0, sumY = 0.0, firstX = 0.0, firstY = 0.0;
    int count = 0;
    for (int row : rows) {
        if (!HasCoordinates(table, row))
            continue;
        const double x = PointCellNumber(table, row, CPointTableCells::ColX);
        const double y = PointCellNumber(table, row, CPointTableCells::ColY);
        if (count == 0) {
            firstX = x;
            firstY = y;
        }
        sumX += x;
        sumY += y;
        ++count;
    }
    if (count == 0)
        return CString();
    // Each second search is passed the index the first one found, so the calls of a pair must keep
    // their order.
    found[0] = line.FindNearestControlPoint(sumX / count, sumY / count, true, -1);
    found[1] = line.FindNearestControlPoint(sumX / count, sumY / count, true, found[0]);
    found[2] = line.FindNearestControlPoint(firstX, firstY, false, -1);
    found[3] = line.FindNearestControlPoint(firstX, firstY, false, found[2]);
    if (found[0] < 0 && found[1] < 0 && found[2] < 0 && found[3] < 0)
        return CString();
    CString text;
    // Separators are written for missing points too, so a name keeps its place: with only the
    // first and third found the text is "A;;B;".
    for (int k = 0; k < 4; ++k) {
        if (k > 0)
            text += ";";
        if (found[k] >= 0)
            text += line.m_arrKzd[found[k]].m_strName;
    }
    return text;
}

CString ProposeBatchStations(CPmZdView& line, CPointTableCells& table)
{
    if (!line.CheckControlPoints() || line.m_arrKzd.IsEmpty())
        return "全线测测设下未输入控制点数据，或者控制点数据有误。请先输入控制点。";
    const int last = table.GetRowCount() - 1;
    if (last <= 0)
        return "无检测数据";
    if (const CString fault = PointTableFault(table); !fault.IsEmpty())
        return fault;
    std::vector<int> batch;
    std::array<int, 4> found{};
    // A batch's text is written when the break row after it is reached. Its first row was emptied
    // earlier in the same pass, so the new text is not wiped.
    for (int row = 0; row <= last; ++row) {
        table.SetCellText(row, CPointTableCells::ColStation, CString());
        if (!table.IsBreakRow(row)) {
            batch.push_back(row);
            continue;
        }
        // Two break rows in a row leave the batch empty, and front() of an empty vector is
        // undefined.
        if (!batch.empty())
            table.SetCellText(batch.front(), CPointTableCells::ColStation, BatchStationText(line, table, batch, found));
        batch.clear();
    }
    return CString();
}

MeasuredFileKind MeasuredFileKindOf(const CString& path)
{
    CString ending = path.Right(4);
    ending.MakeLower();
    return ending == ".dat" ? MeasuredFileKind::Cass : MeasuredFileKind::Columns;
}

bool ReadMeasuredLine(MeasuredFileKind kind, const CString& line, CStringArray& cells, int& fields)
{
    if (line.IsEmpty())
        return false;
    SplitString(line, cells, ',');
    fields = cells.GetSize() == 1 && cells[0].IsEmpty() ? 0 : cells.GetSize();
    if (kind == MeasuredFileKind::Cass) {
        // A blank line adds no row from a CASS file, but in the other kind it goes on to give a
        // row of empty cells that ends a batch.
        if (fields == 0)
            return false;
        if (fields < kCassFields) {
            // Emptied before resizing, or the fields already split off would stay in the row. The
            // count in fields still tells the caller that the line was short.
            cells.RemoveAll();
            cells.SetSize(CPointTableCells::ColCount - 1);
            return true;
        }
        // name, code, Y, X, H → name, X, Y, H
        CString y = std::move(cells[2]);
        // Y was moved aside first because X and Y trade places: "P1,,500.1,300.2,12.5" becomes P1,
        // 300.2, 500.1, 12.5.
        cells[1] = std::move(cells[3]);
        cells[2] = std::move(y);
        cells[3] = std::move(cells[4]);
        cells[4] = CString();
        // Fields past the fifth would otherwise land in the spot-check, station and staff columns.
        for (int k = 5; k < cells.GetSize(); ++k)
            cells[k] = CString();
    }
    cells.SetSize(CPointTableCells::ColCount - 1);
    return true;
}
