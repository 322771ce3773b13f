// The whole-line tables whose columns follow the standard cross-section or the plan: the edge
// line of one plate, the crossfall and width rows with a value per plate, and the plane
// junctions. Stations offered from the plan are written as they are typed.

#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/grid_rows.h"
#include "document/document_lock.h"
#include "geometry/number_text.h"
#include "platform/cstringarray.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The edge line of a plate of a side (leftSide 1 left), null when the side has no such plate.
CDlBx* EdgeLineOf(CPmZdView& line, int leftSide, int index)
{
    CArray<CDlBx>& lines = leftSide ? line.m_arrDlBxLeft : line.m_arrDlBxRight;
    return index >= 0 && index < lines.GetSize() ? &lines[index] : nullptr;
}

// The main points of the plan a change point usually lies on: the start unless the line begins
// with a clothoid, both ends of every clothoid, and the start of the last element when the one
// before it is no clothoid.
std::vector<CString> OfferedStations(CPmZdView& line)
{
    std::vector<CString> stations;
    const CArray<CPmZdView::CPmElement>& chain = line.m_arrPmElement;
    const int count = chain.GetSize();
    if (count == 0)
        return stations;
    auto offer = [&](int i) { stations.push_back(line.FormatStation(chain[i].m_dStartMileage, 0)); };
    if (chain[0].m_cType != 'H')
        offer(0);
    for (int i = 0; i < count; ++i) {
        if (chain[i].m_cType != 'H')
            continue;
        offer(i);
        if (i + 1 < count)
            offer(i + 1);
    }
    if (count > 2 && chain[count - 2].m_cType != 'H')
        offer(count - 1);
    return stations;
}

// One column per plate, named after it and hinted by its name and what its cells hold: the left
// plates outermost first, then the right plates innermost first.
void AddPlateColumns(std::vector<CGridColumn>& columns, const CPmZdView::CBzhHdm& plates, int type,
                     const CString& valueHint)
{
    auto add = [&](const CPmZdView::CBzhHdm::CBk& plate) {
        columns.push_back(GridColumn(plate.m_strName, 75, type, plate.m_strName + valueHint));
    };
    for (int i = plates.m_arrLeft.GetSize() - 1; i >= 0; --i)
        add(plates.m_arrLeft[i]);
    for (int i = 0; i < plates.m_arrRight.GetSize(); ++i)
        add(plates.m_arrRight[i]);
}

// The rows of a width or crossfall table and its plates: left values stand outermost first,
// right values innermost first, after the station and transition columns.
class PlateRowColumns {
public:
    explicit PlateRowColumns(const CPmZdView& line)
        : m_left(line.m_BzhHdm.m_arrLeft.GetSize()), m_right(line.m_BzhHdm.m_arrRight.GetSize())
    {
    }

    int LeftColumn(int plate) const { return 3 + m_left - 1 - plate; }
    int RightColumn(int plate) const { return 3 + m_left + plate; }
    int CircleColumn() const { return 3 + m_left + m_right; }

    // The record's values sized to the plates, as the table shows and stores them.
    void Fit(CPmZdView::CLkHpData& row) const
    {
        row.m_arrLeft.SetSize(m_left);
        row.m_arrRight.SetSize(m_right);
    }

    // One row per record, each record first sized to the plates.
    void Show(CArray<CPmZdView::CLkHpData>& rows, CListEx& grid, bool withCircle) const
    {
        grid.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) { Fill(rows[r], texts, withCircle); });
    }

    // Grid row r from the record, first sized to the plates.
    void ShowRow(CPmZdView::CLkHpData& row, CListEx& grid, int r) const
    {
        CStringArray texts;
        texts.SetSize(grid.GetColumnCount());
        Fill(row, texts, false);
        for (int c = 1; c < texts.GetSize(); ++c)
            grid.SetCellText(r, c, texts[c]);
    }

    void Store(CArray<CPmZdView::CLkHpData>& rows, const CListEx& grid, bool withCircle) const
    {
        const int n = SizeToDataRows(rows, grid);
        for (int r = 0; r < n; ++r) {
            CPmZdView::CLkHpData& row = rows[r];
            row.m_strStation = grid.GetCellText(r, 1);
            row.m_strTransition = grid.GetCellText(r, 2);
            Fit(row);
            for (int j = 0; j < m_left; ++j)
                row.m_arrLeft[j].m_strText = grid.GetCellText(r, LeftColumn(j));
            for (int j = 0; j < m_right; ++j)
                row.m_arrRight[j].m_strText = grid.GetCellText(r, RightColumn(j));
            if (withCircle)
                row.m_strCircleImprovement = grid.GetCellText(r, CircleColumn());
        }
    }

private:
    void Fill(CPmZdView::CLkHpData& row, CStringArray& texts, bool withCircle) const
    {
        Fit(row);
        texts[1] = row.m_strStation;
        texts[2] = row.m_strTransition;
        for (int j = 0; j < m_left; ++j)
            texts[LeftColumn(j)] = row.m_arrLeft[j].m_strText;
        for (int j = 0; j < m_right; ++j)
            texts[RightColumn(j)] = row.m_arrRight[j].m_strText;
        if (withCircle)
            texts[CircleColumn()] = row.m_strCircleImprovement;
    }

    int m_left;
    int m_right;
};

// The checks both superelevation stake commands make before the model inserts a stake; false
// after the message that refused.
bool CanInsertSuperelevationStakes(CPmZdView& line)
{
    if (!AskToUnlock(kUnlockToUseQuestion))
        return false;
    if (line.m_BzhHdm.m_nLeftCarriageway < 0 || line.m_BzhHdm.m_nRightCarriageway < 0) {
        AfxMessageBox("项目设置的板块设置中，左右侧都必须有属性为车道的板块。", MB_OK);
        return false;
    }
    if (!line.m_bCrossfallsDone && !line.CheckCrossfallChanges()) {
        AfxMessageBox("请先输入横坡变化数据。", MB_OK);
        return false;
    }
    if (line.m_arrHpData.GetSize() < 2) {
        AfxMessageBox("至少要先输入两行横坡变化数据。", MB_OK);
        return false;
    }
    return true;
}

// The current row before which a stake can go; -1 after the message that refused.
int SuperelevationStakeRow(const CListEx& grid)
{
    const int row = grid.GetCurRow();
    if (row < 0 || row >= grid.GetRowCount() - 1) {
        AfxMessageBox("请先选择要在前插入特征桩的一行数据。", MB_OK);
        return -1;
    }
    return row;
}

} // namespace

void CDataView::ShowEdgeLines(int leftSide, int index)
{
    CPmZdView& line = *g_pPmZdView;
    const CString hint = "变化点可以输入桩号与偏距或者坐标XY。";
    std::vector<CGridColumn> columns;
    for (const CInputColumn& cell : whole_line_columns::kEdgeLineCells)
        columns.push_back(GridColumn(cell, 75, hint));
    columns[0].choices = OfferedStations(line);
    columns[4].hint = "选择变化过渡方式，不输则默认同上一行";
    columns[4].defaultHint = "同上";
    columns[4].choices = {"线性", "三次抛物线", "四次抛物线", "直线", "圆左转", "圆右转"};
    columns[5].hint = "边线为圆曲线时输入半径";
    AddGridColumns(m_List, columns);

    // A number that names no edge line of the side shows an empty table, which is never stored.
    CStringArray rows;
    if (const CDlBx* edge = EdgeLineOf(line, leftSide, index))
        SplitString(edge->m_strInput, rows, '|');
    CStringArray cells;
    m_List.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
        SplitString(rows[r], cells, ',');
        const int shown = std::min(cells.GetSize(), static_cast<int>(columns.size()));
        for (int k = 0; k < shown; ++k)
            texts[k + 1] = std::move(cells[k]);
    });
}

int CDataView::StoreEdgeLines(int leftSide, int index)
{
    CDlBx* edge = EdgeLineOf(*g_pPmZdView, leftSide, index);
    if (!edge)
        return 0;
    const int n = m_List.GetRowCount() - 1;
    const int columns = m_List.GetColumnCount();
    CString text;
    for (int r = 0; r < n; ++r) {
        if (r > 0)
            text += '|';
        for (int c = 1; c < columns; ++c) {
            if (c > 1)
                text += ',';
            text += m_List.GetCellText(r, c);
        }
    }
    edge->m_strInput = text;
    return 1;
}

void CDataView::ShowCrossfall()
{
    CPmZdView& line = *g_pPmZdView;
    const bool track = line.IsTrackLine();
    AddAssistCommand("自动加宽超高设计", nullptr, 0, nullptr);
    AddAssistCommand("合并分幅/分板块数据", nullptr, 0, nullptr);
    if (!track) {
        AddAssistCommand("插入车道超高特征桩", nullptr, 0, nullptr);
        AddAssistCommand("加宽超高辅助输入", nullptr, 0, nullptr);
    }

    const std::pair<int, CString> insertStations{ID_INSERT_SUPERELEVATION_STATIONS, "插入车道超高特征桩"};
    std::vector<CGridColumn> columns(2);
    columns[0].heading = "变化点桩号";
    columns[0].type = 9;
    columns[0].hint = track ? "输入或选择轨道超高变化点桩号,通常为缓和曲线两端，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号。"
                            : "输入或选择路段起、终点及横坡变化点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号，如果全线道路各板块宽度无变化，可以只输入一行数据。";
    columns[0].choices = OfferedStations(line);
    columns[1].heading = "过渡方式";
    columns[1].type = 10;
    columns[1].choices = {"线性", "三次抛物线"};
    columns[1].hint = "选择变化过渡方式，不输则默认同上一行";
    columns[1].defaultHint = "同上";
    columns[1].menu = {insertStations};
    const CString valueHint = track ? "高出高程设计线的超高值，比高程设计线低为负。"
                                    : "横坡，该板块的外侧比内侧高为正，低为负。仅输%前的数字。只输入过渡段两端，处于过渡段中间可以留空不输。";
    AddPlateColumns(columns, line.m_BzhHdm, whole_line_columns::kPlateCrossfall.type, valueHint);
    for (CGridColumn& column : columns) {
        column.width = 75;
        // Under riro work the stations can be inserted from any column but the transition's.
        if (!track && column.menu.empty())
            column.menu = {insertStations};
    }
    if (track) {
        columns.push_back(GridColumn(whole_line_columns::kCircleImprovement, 75,
                                     "铁路超高插入改善圆曲线的长度。不输则不做圆改善。"));
    }
    AddGridColumns(m_List, columns);

    PlateRowColumns(line).Show(line.m_arrHpData, m_List, track);
}

void CDataView::ShowWidthTable()
{
    CPmZdView& line = *g_pPmZdView;
    const bool track = line.IsTrackLine();
    AddAssistCommand("自动加宽超高设计", nullptr, 0, nullptr);
    AddAssistCommand("合并分幅/分板块数据", nullptr, 0, nullptr);
    if (!track)
        AddAssistCommand("加宽超高辅助输入", nullptr, 0, nullptr);

    std::vector<CGridColumn> columns = {
        GridColumn("变化点桩号", 75, 9,
                   track ? "输入或选择轨距变化点桩号,通常为缓和曲线两端，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号。"
                         : "输入或选择路段起、终点及路宽变化点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号，如果全线道路各板块宽度无变化，可以只输入一行数据。"),
        GridColumn("过渡方式", 75, 10, "选择变化过渡方式，不输则默认同上一行"),
    };
    columns[0].choices = OfferedStations(line);
    columns[1].choices = {"线性", "三次抛物线", "四次抛物线"};
    columns[1].defaultHint = "同上";
    const CString valueHint = track || line.m_BzhHdm.m_nWidthType == 1
                                  ? "距中线距离。"
                                  : "宽度，只输入过渡段两端，处于过渡段中间可以留空不输。";
    AddPlateColumns(columns, line.m_BzhHdm, whole_line_columns::kPlateWidth.type, valueHint);
    AddGridColumns(m_List, columns);
    PlateRowColumns(line).Show(line.m_arrLkData, m_List, false);
}

int CDataView::StoreCrossfall()
{
    CPmZdView& line = *g_pPmZdView;
    PlateRowColumns(line).Store(line.m_arrHpData, m_List, line.IsTrackLine());
    return line.CheckCrossfallChanges();
}

void CDataView::OnInsertSuperelevationStake()
{
    CPmZdView& line = *g_pPmZdView;
    if (!CanInsertSuperelevationStakes(line))
        return;
    const int row = SuperelevationStakeRow(m_List);
    if (row < 0)
        return;
    const CString error = line.InsertSuperelevationStations(row);
    if (!error.IsEmpty()) {
        AfxMessageBox(error, MB_OK);
        return;
    }
    if (line.m_arrHpData.GetSize() < m_List.GetRowCount())
        return;
    m_List.InsertRow(row, CString());
    PlateRowColumns(line).ShowRow(line.m_arrHpData[row], m_List, row);
    StoreGridToDoc(TRUE);
    PushUndoAndUpdateButtons();
    OnCompute();
}

void CDataView::InsertSuperelevationStakes()
{
    CPmZdView& line = *g_pPmZdView;
    if (!CanInsertSuperelevationStakes(line))
        return;
    const int choice = ShowMessageDlg(
        "请选择",
        "本功能用于插入车道超高特征桩。即在横坡变化数据中，如果两行相邻的数据，一行输入为标准超高，另一行输入为全超高，使用该功能后自动在这两行数据间插入一行，自动填写左右侧车道形成单面坡的特征桩的桩号与车道横坡，其他板块请根据车道横坡自行输入横坡度。\r\n选择“全部行”，对所有数据添加超高特征桩，\r\n选择“当前行”，只在当前行与前一行数据间插入超高特征桩。",
        "取消", "当前行", "全部行");
    std::vector<int> rows;
    if (choice == 1) {
        const int row = SuperelevationStakeRow(m_List);
        if (row < 0)
            return;
        if (row == 0) {
            AfxMessageBox("第一行数据无法在前插入特征桩，请选择其他行。", MB_OK);
            return;
        }
        rows.push_back(row);
    } else if (choice == 2) {
        for (int row = 1; row < m_List.GetRowCount() - 1; ++row)
            rows.push_back(row);
    } else {
        return;
    }
    if (rows.empty()) {
        AfxMessageBox("请先输入两行相邻的数据，一行输入为标准超高，另一行输入为全超高，使用该功能后自动在这两行数据间插入特征桩。", MB_OK);
        return;
    }

    CWaitCursor wait;
    // From the last row up, so that an insertion leaves the rows still to be treated in place.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        line.InsertSuperelevationStations(*row);
    const int inserted = line.m_arrHpData.GetSize() - (m_List.GetRowCount() - 1);
    if (inserted <= 0) {
        AfxMessageBox("未成功已插入超高特征桩。必须在相邻的两行数据中，一行输入标准横坡数据，另一行输入全超高横坡数据，才可以插入超高特征桩。", MB_OK);
        return;
    }
    PlateRowColumns(line).Show(line.m_arrHpData, m_List, false);
    AfxMessageBox("已插入" + FormatInt(inserted) + "个超高特征桩。", MB_OK);
    StoreGridToDoc(TRUE);
    PushUndoAndUpdateButtons();
    OnCompute();
}

int CDataView::StoreWidthTable()
{
    CPmZdView& line = *g_pPmZdView;
    PlateRowColumns(line).Store(line.m_arrLkData, m_List, false);
    return line.CheckWidthData();
}

void CDataView::ShowIntersections()
{
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kJunctions[0].column, 160, "输入交叉口名称"),
        GridColumn(whole_line_columns::kJunctions[1].column, 120,
                   "输入加桩的桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        GridColumn(whole_line_columns::kJunctions[2].column, 500, ""),
    };
    columns[2].menu = {{ID_JUNCTION_DIALOG, "由对话框输入"}};
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pPmZdView->m_arrJchk, whole_line_columns::kJunctions);
}

int CDataView::StoreIntersections()
{
    CopyRows(g_pPmZdView->m_arrJchk, m_List, whole_line_columns::kJunctions);
    return 1;
}
