/*
 * Builds the grid in which the sizes of one structure are typed, with columns chosen by its shape,
 * and converts between grid and size text. FillStructureSizeGrid rebuilds the grid from a shape
 * and a text; ChangeStructureShape first takes the text out of the grid and then rebuilds it for
 * the new shape. The caller owns shape and text and passes them in again.
 */
#include "bridge/ui/structure_size_columns.h"

#include "datainput/grid_layout.h"
#include "table/list_ex.h"

namespace {

constexpr int kSizeNumberChoiceColumn = 9;
constexpr int kSignedNumberColumn = 4;
constexpr int kReadOnlyColumn = 13;

// Point numbers as they are usually written; "*" stands for the pier's number.
const char* const kPointNumberChoices[] = {"1",    "2",    "Z1",   "C1",   "G1",   "D1",   "S1",
                                           "J1",   "*Z1",  "*C1",  "*G1",  "*D1",  "*S1",  "*J1",
                                           "*-Z1", "*-C1", "*-G1", "*-D1", "*-S1", "*-J1"};

struct SizeColumn {
    const char* heading;
    const char* hint;
};

const SizeColumn kPileColumns[] = {
    {"桩编号", "该桩的编号。可以用*代表墩台号，如“*-1”，当用于计算3#墩时，表示的是“3-1”"},
    {"纵向距离", "该桩中心距墩台中心的纵向距离"},
    {"横向距离", "该桩中心距墩台中心的横向距离"},
    {"直径D", "该桩直径"},
};

const SizeColumn kCornerPointColumns[] = {
    {"角点编号", "该结构角点的编号.可以用*代表墩台号，如“*-1”，当用于计算3#墩时，表示的是“3-1”"},
    {"纵向距离", "该结构角点距墩台中心的纵向距离"},
    {"横向距离", "该结构角点墩台中心的横向距离"},
    {"弧半径R", "该结构角点至下一点（或闭合至第一点时如为直线则不输入，为圆弧则输入半径，左转输入负号，如-1表示左转的圆弧"
                "半径为1。大于等于180度的圆弧请在中点分开为两条。"},
};

// The radius must stay last: it is cut off by the column count for shapes without rounded corners.
const SizeColumn kBlockColumns[] = {
    {"首点编号", "该结构第一个角点的编号，其他点依次递增。可以用*代表墩台号，如“*-1”，当用于计算3#墩时，表示的是“3-1”"},
    {"纵向距离", "该结构的中心距墩台中心的纵向距离"},
    {"横向距离", "该结构的中心距墩台中心的横向距离"},
    {"横向长度A", "该结构尺寸的横向长度，输入负值可以表示垂直于纵向"},
    {"纵向长度B", "该结构尺寸的纵向长度，输入负值可以表示垂直于横向"},
    {"圆角半径R", "该结构尺寸的圆角半径R"},
};

} // namespace

void AddStructureSizeColumns(CListEx& grid, const CString& shape, bool readOnly)
{
    // The shape is recognized by how its name begins. 圆形 gets the 4 pile columns, 其他 the 4 corner
    // point columns and 圆角 all 6 block columns; any other name, such as 圆端形 or an empty one, gets
    // the first 5 block columns.
    const SizeColumn* columns = kBlockColumns;
    int count = 5;
    if (shape.Find("圆形") == 0) {
        columns = kPileColumns;
        count = 4;
    } else if (shape.Find("其他") == 0) {
        columns = kCornerPointColumns;
        count = 4;
    } else if (shape.Find("圆角") == 0) {
        count = 6;
    }
    grid.InsertColumn(0, "序号", LVCFMT_LEFT, 60, -1);
    std::vector<CGridColumn> dataColumns;
    for (int k = 0; k < count; ++k) {
        // Read only overrides the column's own type; otherwise the first column offers point
        // numbers and the rest take signed numbers, as distances and sizes may be negative.
        const int type = readOnly ? kReadOnlyColumn : k == 0 ? kSizeNumberChoiceColumn : kSignedNumberColumn;
        dataColumns.push_back(GridColumn(columns[k].heading, 75, type, columns[k].hint));
    }
    for (const char* choice : kPointNumberChoices)
        dataColumns[0].choices.emplace_back(choice);
    AddGridColumns(grid, dataColumns);
}

// The old columns have to go first, and the new ones must exist before the text can be spread over
// them.
void FillStructureSizeGrid(CListEx& grid, const CString& shape, const CString& sizes, bool readOnly)
{
    grid.Reset();
    AddStructureSizeColumns(grid, shape, readOnly);
    grid.FitColumnWidths();
    grid.SetTableText(sizes, '|', ';');
}

// Picking the same shape again returns false and touches nothing: sizes then keeps its earlier
// text, even if the grid has been edited since.
bool ChangeStructureShape(CListEx& grid, const CString& picked, CString& shape, CString& sizes, bool readOnly)
{
    if (picked == shape)
        return false;
    shape = picked;
    // Read before the rebuild, which resets the grid and would lose what was typed.
    sizes = grid.GetTableText('|', ';');
    FillStructureSizeGrid(grid, shape, sizes, readOnly);
    return true;
}
