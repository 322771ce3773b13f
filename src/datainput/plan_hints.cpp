// The plan table's computed values as grey hints of the cells left empty, and the element table's
// descriptions.

#include "datainput/plan_hints.h"

#include "alignment/input_columns.h"
#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

// A computed double at or below this has not been computed.
constexpr double kPlanValueUnset = -1e9;

bool IsComputed(double value)
{
    return value > kPlanValueUnset;
}

// A computed number with up to decimals decimals; a value that rounds to zero is written "0",
// never "-0".
CString HintNumber(double value, int decimals)
{
    return FormatDouble(std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value, -decimals);
}

// The grey hints of the intersection-point table: stations, and the spirals' outer radii where a
// spiral was computed and the radius left to the program.
void WritePiHints(CListEx& grid, CPmZdView& line)
{
    const int d = std::max(line.m_nStationDecimals, 4);
    const int e = std::max(line.m_nDistanceDecimals, 4);
    for (int i = 0; i < line.m_arrJd.GetSize(); ++i) {
        const CPmZdView::CJd& jd = line.m_arrJd[i];
        grid.SetCellHint(i, 2, jd.m_strStation.IsEmpty() && IsComputed(jd.m_dStation)
                                   ? line.FormatStation(jd.m_dStation, 0, -d)
                                   : CString());
        grid.SetCellHint(i, 8, jd.m_dLs1 > 0.0 && jd.m_strStartRadius.IsEmpty() &&
                                       CPmZdView::IsUsableRadius(jd.m_dRs1)
                                   ? HintNumber(jd.m_dRs1, e)
                                   : CString());
        grid.SetCellHint(i, 9, jd.m_dLs2 > 0.0 && jd.m_strEndRadius.IsEmpty() &&
                                       CPmZdView::IsUsableRadius(jd.m_dRe2)
                                   ? HintNumber(jd.m_dRe2, e)
                                   : CString());
    }
}

CString DescribedRadius(double radius)
{
    return CPmZdView::IsUsableRadius(radius) ? FormatDouble(radius, -4) : CString("∞");
}

} // namespace

CString DescribeElement(const CArray<CPmZdView::CJm>& elements, int i)
{
    const CPmZdView::CJm& jm = elements[i];
    const int last = elements.GetSize() - 1;
    if (i == last)
        return i == 0 ? "需继续输入数据。" : "该点为终点或继续输入下一行数据。";
    const CString& kind = jm.m_strKind;
    if (kind.IsEmpty())
        return "需选择线型。";
    const bool circle = kind.Find("圆") >= 0;
    if (circle && TakenNumber(jm, &CPmZdView::CJm::m_strStartRadius, whole_line_columns::kElements) < 1e-10)
        return "需输入圆曲线半径。";

    CString text = kind + " 长度";
    double length = 0.0;
    const double nextStation = elements[i + 1].m_dStation;
    if (IsComputed(jm.m_dStation) && IsComputed(nextStation)) {
        length = nextStation - jm.m_dStation;
        text += FormatDouble(length, -4);
    }
    if (circle)
        text += " 半径" + jm.m_strStartRadius;
    if (kind.Find("缓") >= 0) {
        if (length > 0.0) {
            auto clothoidRadius = [](double r) {
                return CPmZdView::IsUsableRadius(r) ? r : kInfiniteRadius;
            };
            CClothoid spiral;
            if (spiral.SetByLengthRadii(length, clothoidRadius(jm.m_dStartRadius),
                                        clothoidRadius(jm.m_dEndRadius), 1.0))
                text += " A=" + FormatDouble(spiral.m_dA, -4);
            else
                text += " 长度或半径有误";
        }
        text += " 半径从" + DescribedRadius(jm.m_dStartRadius) + "变化到" +
                DescribedRadius(jm.m_dEndRadius);
    }
    return text;
}

namespace {

// The grey hints of the element table and its description column.
void WriteElementHints(CListEx& grid, CPmZdView& line)
{
    const int d = std::max(line.m_nStationDecimals, 4);
    const int c = std::max(line.m_nCoordDecimals, 4);
    const int e = std::max(line.m_nDistanceDecimals, 4);
    for (int i = 0; i < line.m_arrJm.GetSize(); ++i) {
        const CPmZdView::CJm& jm = line.m_arrJm[i];
        grid.SetCellHint(i, 1, grid.GetCellText(i, 1).IsEmpty() && IsComputed(jm.m_dStation)
                                   ? line.FormatStation(jm.m_dStation, 0, -d)
                                   : CString());
        // The Y hint follows the X cell: a point is given by both or by neither.
        const bool xHint = grid.GetCellText(i, 2).IsEmpty() && IsComputed(jm.m_dX);
        grid.SetCellHint(i, 2, xHint ? HintNumber(jm.m_dX, c) : CString());
        grid.SetCellHint(i, 3, xHint ? HintNumber(jm.m_dY, c) : CString());
        grid.SetCellHint(i, 4, grid.GetCellText(i, 4).IsEmpty() && IsComputed(jm.m_dAzimuth)
                                   ? FormatAngle(jm.m_dAzimuth, 1, 2, 0)
                                   : CString());
        if (jm.m_strKind.Find("缓") >= 0) {
            grid.SetCellHint(i, 6, jm.m_strStartRadius.IsEmpty() &&
                                           CPmZdView::IsUsableRadius(jm.m_dStartRadius)
                                       ? HintNumber(jm.m_dStartRadius, e)
                                       : CString());
            grid.SetCellHint(i, 7, jm.m_strEndRadius.IsEmpty() &&
                                           CPmZdView::IsUsableRadius(jm.m_dEndRadius)
                                       ? HintNumber(jm.m_dEndRadius, e)
                                       : CString());
        }
        grid.SetCellText(i, 8, DescribeElement(line.m_arrJm, i));
    }
}

} // namespace

void WritePlanHints(CListEx& grid, CPmZdView& line)
{
    if (line.m_nPlanDataType == 0)
        WritePiHints(grid, line);
    else
        WriteElementHints(grid, line);
}
