#pragma once
// The point table of the stake-out and inspection records, cut into batches: a batch is a run of
// point rows, and a row without name, X, Y and H (or the table's trailing blank row) separates
// them. Columns: 0 the label "batch-point", 1 name, 2 X, 3 Y, 4 H, 5 part, 6 spot-check mark
// "是", 7 station text, 8 inverted staff. With no points the statistics read
// "批数:0\r\n点数:\r\n抽取:\r\n", and a table of the blank row alone keeps its cells.

#include "alignment/pmzd_view.h"
#include "inspection/batch_grid.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"

#include <array>
#include <vector>

class CPointTableCells : public CBatchGridCells {
public:
    enum { ColLabel = 0, ColName, ColX, ColY, ColH, ColPart, ColSpotCheck, ColStation, ColInverted, ColCount };

    CPointTableCells() : CBatchGridCells(ColName, ColH, ColSpotCheck, "批数:0\r\n点数:\r\n抽取:\r\n") {}
    virtual void DeleteRow(int row) = 0;
    virtual void InsertBlankRow(int row) = 0;
};

// The refusal of the first point row whose X, Y or H its column does not take, named by its row:
// "检测点第2行(点名:P2)处发现错误：\n  “33x.1”不是有效的数值；\n"; empty when every one reads whole.
CString PointTableFault(const CPointTableCells& table);
// The number of an X, Y or H cell read whole, 0 for an empty one; of a table PointTableFault passes.
double PointCellNumber(const CPointTableCells& table, int row, int col);

// Removes every blank row above the trailing one, then puts one after every n points from the
// top; n 0 only removes them.
void SplitIntoBatches(CPointTableCells& table, int n);

// "K1+234.5" + "中" within 1 mm of the centre line, else "左"/"右" + offset + "m": the station and
// distance decimals of the project, trailing zeros removed.
CString PointNameText(CPmZdView& line, double station, double offset);

// Names every point row with coordinates inside the alignment; the message for rows left
// unnamed, empty when every point row was named. Blank separating rows are no points to name.
CString NamePointRows(CPmZdView& line, CPointTableCells& table);

// The station text of a batch: "set-up;backsight;levelling start;levelling end", the first two
// the control points nearest the mean of its points with coordinates (only points whose X and Y
// were typed), the other two nearest its first such point; empty when none was found. found gets
// the four control points' indices, -1 for none.
CString BatchStationText(CPmZdView& line, const CPointTableCells& table, const std::vector<int>& rows,
                         std::array<int, 4>& found);

// Every batch's station text into column 7 of its first row, the other rows' emptied; the
// refusal's message, empty when the texts were written.
CString ProposeBatchStations(CPmZdView& line, CPointTableCells& table);

// A file of measured points: a CASS coordinate file (".dat", any case: name, code, Y, X, H), or
// one whose fields go into the table's columns from the name on.
enum class MeasuredFileKind { Cass, Columns };
MeasuredFileKind MeasuredFileKindOf(const CString& path);
// The cells of columns 1 to 8 a line gives; false for an empty line, which adds no row. fields
// gets the number of fields the line holds, 0 for a line of blanks (a batch's end); a CASS line
// of fewer than kCassFields is cut short and gives no cells.
bool ReadMeasuredLine(MeasuredFileKind kind, const CString& line, CStringArray& cells, int& fields);
inline constexpr int kCassFields = 5;
