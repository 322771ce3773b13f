#include "tools/aux_model.h"

#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr double kSecondsPerRadian = 206264.806247096;
constexpr double kAuxHalfPi = 1.570796326794895;

// A cell holding a comma, or opening with a double quote, is stored between double quotes with its
// quotes doubled, so that it reads back whole; every other cell is stored as typed, as it always was.
void AppendRowCell(CString& row, const CString& cell)
{
    if (cell.Find(',') < 0 && (cell.IsEmpty() || cell[0] != '"')) {
        row += cell;
        return;
    }
    CString quoted = cell;
    quoted.Replace("\"", "\"\"");
    row += "\"" + quoted + "\"";
}

// The end of the quoted cell opening at from, its text into cell; npos unless it is exactly the form
// AppendRowCell writes, so a row stored before reads as it always did.
size_t QuotedCellEnd(std::string_view s, size_t from, CString* cell)
{
    if (from >= s.size() || s[from] != '"')
        return std::string_view::npos;
    std::string text;
    for (size_t i = from + 1; i < s.size(); ++i) {
        if (s[i] != '"') {
            text += s[i];
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '"') {
            text += '"';
            ++i;
            continue;
        }
        const bool ends = i + 1 == s.size() || s[i + 1] == ',';
        if (!ends || (text.find(',') == std::string::npos && (text.empty() || text[0] != '"')))
            return std::string_view::npos;
        cell->SetString(text.data(), static_cast<int>(text.size()));
        return i + 1;
    }
    return std::string_view::npos;
}

} // namespace

const char* const CAuxModel::kToolKeys[ToolCount] = {
    "XYZTOBLH",  "BLHTOXYZ",     "GSZHSH",    "GSFSH", "ZBHD1", "ZBHD2",  "FXBCHGH",
    "PMZBZHSH",  "PMZBFSH",      "JZB",       "ZBZHH4CSH", "ZBZHH4CSHFSH", "ZBZHH7CSH",
    "ZBXZH",     "JJZHJ",        "SJGCH",     "MJJSH", "ZHDX",  "JDZHH",  "QFJH",
    "CFJH",      "FWJH",         "BCHJH",     "HFJH",  "BJHFJH", "SBCLDATA",
};

int CAuxModel::FindTool(const CString& key)
{
    for (int i = 0; i < ToolCount; ++i)
        if (key == kToolKeys[i])
            return i;
    return -1;
}

int CAuxModel::GetRowCount(const CString& key) const
{
    const int tool = FindTool(key);
    return tool >= 0 ? m_arrToolRows[tool].GetSize() : 0;
}

void CAuxModel::ResetSettings()
{
    m_set = CSettings();
    for (CStringArray& rows : m_arrToolRows)
        rows.RemoveAll();
    m_arrFourParamPoints.RemoveAll();
    m_arrSevenParamPoints.RemoveAll();
}

CString CAuxModel::GetRowText(int row) const
{
    const CResultTable& table = ToolTable();
    CString text;
    for (int c = 1; c <= m_nInputCols; ++c) {
        AppendRowCell(text, table.GetCellText(row, c));
        if (c < m_nInputCols)
            text += ",";
    }
    return text;
}

void CAuxModel::SplitRowText(const CString& row, CStringArray& cells)
{
    if (row.Find('"') < 0) {
        SplitString(row, cells, ',');
        return;
    }
    const std::string_view s = row.view();
    cells.RemoveAll();
    size_t from = 0;
    for (;;) {
        CString cell;
        size_t end = QuotedCellEnd(s, from, &cell);
        if (end == std::string_view::npos) {
            end = std::min(s.find(',', from), s.size());
            cell.SetString(s.data() + from, static_cast<int>(end - from));
            cell.Trim(' ');
        }
        cells.Add(cell);
        if (end >= s.size())
            return;
        from = end + 1;
    }
}

int CAuxModel::StoreToolRows()
{
    const CResultTable& table = ToolTable();
    int n = table.GetRowCount();
    if (n == 0)
        return 0;
    bool lastRowBlank = true;
    for (int c = 1; c <= m_nInputCols && lastRowBlank; ++c)
        lastRowBlank = table.GetCellText(n, c).IsEmpty();
    if (lastRowBlank)
        --n;
    if (m_strToolKey.IsEmpty())
        return 0;
    m_bDrawn = 0;
    const int tool = FindTool(m_strToolKey);
    if (tool >= 0) {
        CStringArray& rows = m_arrToolRows[tool];
        rows.SetSize(n);
        for (int i = 1; i <= n; ++i)
            rows[i - 1] = GetRowText(i);
    }
    return 1;
}

int CAuxModel::ComputeDetailSurvey()
{
    const CSettings& s = m_set;
    if (s.strStationName.IsEmpty()) {
        Refuse("请先在“项目设置”中设定测站数据。");
        return 0;
    }
    CResultTable& table = ToolTable();
    const int coordDecimals = GetToolDecimals(Decimals::Coordinate);
    const int elevationDecimals = GetToolDecimals(Decimals::Elevation);
    const int distanceDecimals = GetToolDecimals(Decimals::Distance);
    const int heightDiffDecimals = GetToolDecimals(Decimals::HeightDifference);

    const double indexError = s.dIndexError / kSecondsPerRadian;
    const double orientation = AzimuthOf(s.dStationX, s.dStationY, s.dBacksightX, s.dBacksightY);
    CDrawingBuilder* drawing = Drawing();
    if (drawing) {
        drawing->NewDrawing(1);
        drawing->AddControlPoint(s.strStationName, 1, s.dStationX, s.dStationY,
                                 FormatDouble(s.dStationH, elevationDecimals), -1, -1, -1);
        drawing->AddControlPoint(s.strBacksightName, 1, s.dBacksightX, s.dBacksightY,
                                 FormatDouble(s.dBacksightH, elevationDecimals), -1, -1, -1);
    }
    const double zenithOfLevel = kAuxHalfPi + indexError;
    const bool horizontal = s.nDetailMode == 1;
    for (int r = 1; r <= table.GetRowCount(); ++r) {
        if (table.GetCellText(r, 2).IsEmpty() || table.GetCellText(r, 3).IsEmpty())
            continue;
        const double D = CellNumber(r, 3);
        const double beta = ParseAngleText(table.GetCellText(r, 2));
        double x = 0.0, y = 0.0;
        if (horizontal) {
            PolarPoint(s.dStationX, s.dStationY, orientation + beta, D, &x, &y);
            table.SetCellDouble(r, 6, x, coordDecimals);
            table.SetCellDouble(r, 7, y, coordDecimals);
            if (!table.GetCellText(r, 5).IsEmpty() && !table.GetCellText(r, 4).IsEmpty()) {
                const double H = s.dStationH + s.dInstrumentHeight
                    + CellNumber(r, 4) - CellNumber(r, 5);
                table.SetCellDouble(r, 8, H, elevationDecimals);
            }
        } else {
            if (table.GetCellText(r, 4).IsEmpty())
                continue;
            const double reading = ParseAngleText(table.GetCellText(r, 4));
            const double vertical = s.bClockwiseCircle ? zenithOfLevel - reading
                                                       : reading - zenithOfLevel;
            const double S = s.nDetailMode == 2 ? D * std::cos(vertical) * std::cos(vertical)
                                                : D * std::cos(vertical);
            table.SetCellDouble(r, 6, S, distanceDecimals);
            PolarPoint(s.dStationX, s.dStationY, orientation + beta, S, &x, &y);
            table.SetCellDouble(r, 8, x, coordDecimals);
            table.SetCellDouble(r, 9, y, coordDecimals);
            if (!table.GetCellText(r, 5).IsEmpty()) {
                const double dh = S * std::tan(vertical) + s.dInstrumentHeight
                    - CellNumber(r, 5);
                table.SetCellDouble(r, 7, dh, heightDiffDecimals);
                table.SetCellDouble(r, 10, s.dStationH + dh, elevationDecimals);
            }
        }
        if (drawing)
            drawing->AddDetailPoint("碎部点", table.GetCellText(r, 1),
                                    table.GetCellText(r, horizontal ? 8 : 10), x, y, s.nDetailLabel);
    }
    return 1;
}
