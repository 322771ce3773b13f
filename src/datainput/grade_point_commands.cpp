// The right-click commands of the grade-point table: the level of a grade point from a typed
// grade, and the radius of its vertical curve from a tangent length, an external distance or the
// end of the previous curve. They read the grid as it stands, so that rows not yet stored count.

#include "datainput/data_view.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/grid_rows.h"
#include "platform/user_interaction.h"
#include "table/get_data_dlg.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

enum GradePointColumn { kGradeStationColumn = 1, kGradeLevelColumn = 2, kGradeRadiusColumn = 3 };
// Smaller grade differences leave no curve to size.
constexpr double kLeastGradeDifference = 0.0001;
// Stations closer than this give no usable grade.
constexpr double kLeastGradeLength = 0.001;

class GradePointRows {
public:
    explicit GradePointRows(const CListEx& grid) : m_grid(grid) {}

    bool IsComplete(int row) const
    {
        return !m_grid.GetCellText(row, kGradeStationColumn).IsEmpty() &&
               !m_grid.GetCellText(row, kGradeLevelColumn).IsEmpty();
    }
    double Station(int row) const { return g_pPmZdView->ParseStation(m_grid.GetCellText(row, kGradeStationColumn)); }
    double Level(int row) const { return CellNumber(m_grid, row, kGradeLevelColumn); }
    double Radius(int row) const { return CellNumber(m_grid, row, kGradeRadiusColumn); }
    double Grade(int from, int to) const { return (Level(to) - Level(from)) / (Station(to) - Station(from)); }

    // The first of the rows from first to last whose station names none or lies on the station
    // of the row before it; -1 when every grade between them is defined.
    int FindBadStation(int first, int last) const
    {
        for (int row = first; row <= last; ++row) {
            const double station = Station(row);
            if (std::isnan(station) || station <= -1e9)
                return row;
            if (row > first && std::fabs(station - Station(row - 1)) < kLeastGradeLength)
                return row;
        }
        return -1;
    }

private:
    const CListEx& m_grid;
};

void ShowGradePointMessage(const char* format, int row)
{
    CString text;
    text.Format(format, row + 1);
    AfxMessageBox(text, MB_OK);
}

void ShowGradePointPairMessage(const char* format, int row, int other)
{
    CString text;
    text.Format(format, row + 1, other + 1);
    AfxMessageBox(text, MB_OK);
}

// Refuses the last row, which is no grade point or the end point, where no curve lies.
bool RefuseGradeEndRow(const CListEx& grid, int row)
{
    if (row != grid.GetRowCount() - 1)
        return false;
    if (!grid.GetCellText(row, kGradeStationColumn).IsEmpty())
        AfxMessageBox("终点不应设置半径!如果不是终点请先输入下一点数据后反算半径", MB_OK);
    else
        AfxMessageBox("该变坡点不存在，或尚未输入!", MB_OK);
    return true;
}

// Refuses the first incomplete row of these, in this order, then the first row from the first
// listed to the last whose station names none or repeats the one before it.
bool RefuseGradeNeighbours(const GradePointRows& rows, int current, std::initializer_list<int> needed)
{
    for (int row : needed) {
        if (!rows.IsComplete(row)) {
            ShowGradePointPairMessage("您正在反算第%d变坡点的半径，第%d变坡点的桩号与高程应输入完整", current, row);
            return true;
        }
    }
    const int bad = rows.FindBadStation(*needed.begin(), *(needed.end() - 1));
    if (bad >= 0) {
        ShowGradePointPairMessage("您正在反算第%d变坡点的半径，第%d变坡点的桩号有误或与相邻变坡点相同", current, bad);
        return true;
    }
    return false;
}

// The value typed into the value dialog; false when it was cancelled.
bool AskGradePointValue(const char* title, const char* prompt, const char* note, double least,
                        double initial, double& value)
{
    CGetDataDlg dialog;
    dialog.m_strTitle = title;
    dialog.m_strPrompt = prompt;
    dialog.m_strNote = note;
    dialog.m_dMinAbs = least;
    dialog.m_dValue = initial;
    if (dialog.DoModal() != IDOK)
        return false;
    value = dialog.m_dValue;
    return true;
}

// The texts of the level command for the first grade point and for any later one.
struct GradeLevelQuestion {
    const char* incomplete;
    const char* tooClose;
    const char* prompt;
    const char* note;
};
const GradeLevelQuestion kGradeLevelQuestions[2] = {
    {"第2行变坡点的桩号与高程应输入完整，才能推算第1行的高程", "第2行变坡点的桩号与第一行变坡点桩号不可相同或太接近。",
     "请输入第一个变坡点至第二个变坡点的坡度，仅输%号前面的数字",
     "根据第二变坡点的高程及坡度计算当前变坡点的高程。第2个变坡点高程比第1个变坡点高程大则坡度为正，反之为负。"},
    {"前一变坡点的桩号与高程应输入完整", "前一变坡点的桩号与当前变坡点桩号不可相同或太接近。",
     "请输入前变坡点至当前变坡点的坡度，仅输%号前面的数字",
     "根据前变坡点的高程及其至当前变坡点的坡度计算当前变坡点的高程。当前变坡点高程比前一变坡点高程大则坡度为正，反之为负。"},
};

// A grade in percent cut to five decimals, as the level dialog offers it.
double OfferedGradePercent(double rise, double length)
{
    return std::trunc(rise / length * 1e7) / 1e5;
}

// Trailing zeros go, the point stays: "101." tells a computed level from a typed "101".
CString GradePointLevelText(double level)
{
    CString text;
    text.Format("%.*f", std::max(g_pPmZdView->m_nElevationDecimals + 1, 4), level);
    text.TrimRight('0');
    return text;
}

// Writes the radius of the current grade point's curve and recomputes.
void WriteGradePointRadius(CDataView& view, int row, double radius)
{
    CString text;
    text.Format("%.4f", radius);
    view.m_List.SetCellText(row, kGradeRadiusColumn, text);
    view.StoreGridToDoc(TRUE);
    view.OnCompute();
}

// The question of a radius command and its refusal of a negative answer.
struct CurveValueQuestion {
    const char* title;
    const char* prompt;
    const char* note;
    double least;
    const char* negativeRefusal;
};

// The radius of the current grade point's curve from one typed value of the curve and the grade
// difference at the point.
void VerticalRadiusFromValue(CDataView& view, const CurveValueQuestion& question,
                             double (*radiusOf)(double value, double omega))
{
    const CListEx& grid = view.m_List;
    const int c = grid.GetCurRow();
    const GradePointRows rows(grid);
    if (c == 0) {
        AfxMessageBox("第一点处无曲线!", MB_OK);
        return;
    }
    if (c < 0 || RefuseGradeEndRow(grid, c) || RefuseUntakenRows(grid, {c - 1, c, c + 1}) ||
        RefuseGradeNeighbours(rows, c, {c - 1, c, c + 1}))
        return;
    double value = 0.0;
    if (!AskGradePointValue(question.title, question.prompt, question.note, question.least, 0.0, value))
        return;
    // The dialog bounds the size only; a negative curve would write a negative radius.
    if (value < 0.0) {
        AfxMessageBox(question.negativeRefusal, MB_OK);
        return;
    }
    const double omega = std::fabs(rows.Grade(c, c + 1) - rows.Grade(c - 1, c));
    if (omega < kLeastGradeDifference) {
        ShowGradePointMessage("您正在反算第%d变坡点的半径，但当前变坡点前后坡度相差太小，不能反算半径!", c);
        return;
    }
    WriteGradePointRadius(view, c, radiusOf(value, omega));
}

} // namespace

void CDataView::OnVerticalRadiusFromTangent()
{
    const CurveValueQuestion question = {"获取竖曲线切线长T", "请输入竖曲线切线长T",
                                         "根据输入的竖曲线切线长T反算竖曲线半径。", 0.01,
                                         "竖曲线切线长T应大于0"};
    VerticalRadiusFromValue(*this, question, [](double tangent, double omega) { return 2.0 * tangent / omega; });
}

void CDataView::OnVerticalRadiusFromExternal()
{
    const CurveValueQuestion question = {"获取竖曲线外距E", "请输入竖曲线外距E",
                                         "根据输入的竖曲线外距E反算竖曲线半径R。", 0.001,
                                         "竖曲线外距E应大于0"};
    VerticalRadiusFromValue(*this, question,
                            [](double external, double omega) { return 8.0 * external / (omega * omega); });
}

void CDataView::OnVerticalJoinPreviousCurve()
{
    const int c = m_List.GetCurRow();
    const GradePointRows rows(m_List);
    if (c <= 1) {
        AfxMessageBox("前一变坡点处无曲线!", MB_OK);
        return;
    }
    if (RefuseGradeEndRow(m_List, c))
        return;
    if (m_List.GetCellText(c, kGradeStationColumn).IsEmpty()) {
        ShowGradePointMessage("您正在反算第%d变坡点的半径，当前变坡点的桩号必须输入", c);
        return;
    }
    // An empty level would be read as 0 and size the curve for a made-up grade.
    if (m_List.GetCellText(c, kGradeLevelColumn).IsEmpty()) {
        ShowGradePointMessage("您正在反算第%d变坡点的半径，当前变坡点的高程必须输入", c);
        return;
    }
    if (RefuseUntakenRows(m_List, {c - 2, c - 1, c, c + 1}) || RefuseGradeNeighbours(rows, c, {c - 2, c - 1, c + 1}))
        return;
    const double g1 = rows.Grade(c - 2, c - 1);
    const double g2 = rows.Grade(c - 1, c);
    const double g3 = rows.Grade(c, c + 1);
    const double previousTangent = std::fabs(g2 - g1) * rows.Radius(c - 1) * 0.5;
    const double tangent = (rows.Station(c) - rows.Station(c - 1)) - previousTangent;
    if (tangent < 0.0) {
        CString text;
        text.Format("您正在反算第%d变坡点的半径，但前一曲线半径太大，其终点桩号已大于当前变坡点桩号%f米", c + 1,
                    std::fabs(tangent));
        AfxMessageBox(text, MB_OK);
        return;
    }
    const double omega = std::fabs(g3 - g2);
    if (omega < kLeastGradeDifference) {
        ShowGradePointMessage("您正在反算第%d变坡点的半径，但当前变坡点前后坡度相差太小，不能反算半径!", c);
        return;
    }
    WriteGradePointRadius(*this, c, 2.0 * tangent / omega);
}

void CDataView::OnGradePointLevel()
{
    const int c = m_List.GetCurRow();
    const GradePointRows rows(m_List);
    if (c < 0 || m_List.GetCellText(c, kGradeStationColumn).IsEmpty()) {
        AfxMessageBox("当前变坡点的桩号必须输入", MB_OK);
        return;
    }
    // The level follows from the previous point, the first point's from the second backwards.
    const GradeLevelQuestion& question = kGradeLevelQuestions[c == 0 ? 0 : 1];
    const int known = c == 0 ? 1 : c - 1;
    if (known >= m_List.GetRowCount() || !rows.IsComplete(known)) {
        AfxMessageBox(question.incomplete, MB_OK);
        return;
    }
    if (RefuseUntakenRows(m_List, {known, c}))
        return;
    const double length = rows.Station(c) - rows.Station(known);
    if (std::fabs(length) < kLeastGradeLength) {
        AfxMessageBox(question.tooClose, MB_OK);
        return;
    }
    const bool hasLevel = !m_List.GetCellText(c, kGradeLevelColumn).IsEmpty();
    const double offered = hasLevel ? OfferedGradePercent(rows.Level(c) - rows.Level(known), length) : 0.0;
    double percent = 0.0;
    if (!AskGradePointValue("推算变坡点高程", question.prompt, question.note, -1.0, offered, percent))
        return;
    m_List.SetCellText(c, kGradeLevelColumn, GradePointLevelText(rows.Level(known) + length * percent / 100.0));
    PushUndoAndUpdateButtons();
    StoreGridToDoc(TRUE);
    OnCompute();
}
