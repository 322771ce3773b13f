// The shield's initial attitudes: the coded marker-point text of a row, the check of every row
// with the drawing of the current one, and the lookup by name.

#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/cstringarray.h"
#include "tunnel/input_columns.h"
#include "tunnel/sui_dao.h"

#include <numbers>
#include <string>
#include <unordered_map>

namespace {

// Longest point name in bytes: three double-byte characters.
constexpr int kMaxShieldPointName = 6;
// The front and rear centres and at least three markers fix the shield's attitude.
constexpr int kShieldPointCount = 5;
// Front and rear centres closer than this in plan give no usable axis.
constexpr double kShortestShieldAxis = 1.0;

} // namespace

// An empty answer means success. Each item becomes one point in text order, "A;1;2;3|B;4;5;6"
// giving A at (1, 2, 3) and then B; CheckShieldMarkers relies on that order to take points 0 and 1
// as the axis ends.
CString CSuiDao::ParseShieldAttitude(const CString& text, CArray<CDgZtPt>& points)
{
    points.RemoveAll();
    if (text.IsEmpty())
        return "无盾构姿态数据";
    CStringArray items;
    SplitString(text, items, '|');
    for (int i = 0; i < items.GetSize(); ++i) {
        if (items[i].IsEmpty())
            continue;
        // Skipped empty items still count: if item 1 is empty, item 2 is reported as row 3.
        const CString number = FormatInt(i + 1);
        CStringArray fields;
        SplitString(items[i], fields, ';');
        // Guards the fixed indices 0 to 3 used below; fields after the fourth are ignored.
        if (fields.GetSize() < 4)
            return "盾构姿态数据第" + number + "行数据不完整";
        const CString& name = fields[0];
        if (name.IsEmpty())
            return "盾构姿态数据第" + number + "行点名必须输入";
        if (name.GetLength() > kMaxShieldPointName)
            return "盾构姿态数据第" + number +
                   "行点名长度不允许长于3个中文字符或6个字母，建议不长于两个中文字符或4个字母。";
        for (int k = 0; k < points.GetSize(); ++k)
            if (points[k].m_strName == name)
                return "盾构姿态数据中的第" + number + "行点名不应与第" + FormatInt(k + 1) + "行点名相同";
        CDgZtPt point;
        point.m_strName = name;
        double* const coordinates[] = {&point.x, &point.y, &point.z};
        for (int k = 1; k <= 3; ++k)
            if (!ReadKeptNumber(tunnel_input_columns::kPoint[k], fields[k], *coordinates[k - 1]))
                return "盾构姿态数据第" + number + "行" + KeptTextFault(tunnel_input_columns::kPoint[k], fields[k]);
        // Added only once all three numbers are read, so a faulty item leaves no half-filled
        // point.
        points.Add(point);
    }
    return CString();
}

// The first fault ends the run with 0; an empty table answers 1. Without a main drawing the checks
// still run and only the output is skipped.
int CSuiDao::CheckShieldMarkers(int row, int draw)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        drawing->NewDrawing(12);
    std::unordered_map<std::string, int> firstRowOfName;
    CArray<CDgZtPt> points;
    for (int r = 0; r < m_arDgZtZero.GetSize(); ++r) {
        const CDgZtZero& attitude = m_arDgZtZero[r];
        const CString number = "第" + FormatInt(r + 1);
        CString fault;
        // The order of this chain matters: parsing fills points, and the count test must pass
        // before the axis test may read points[0] and points[1].
        if (attitude.m_strName.IsEmpty()) {
            fault = number + "行名称必须输入";
        } else if (const auto [first, added] = firstRowOfName.try_emplace(attitude.m_strName.str(), r); !added) {
            // try_emplace keeps the row that first used the name: with one name at r = 0 and r =
            // 2, row 3 is reported as repeating row 1.
            fault = number + "行名称不应与第" + FormatInt(first->second + 1) + "行名称相同";
        } else if (attitude.m_strCoordinateData.IsEmpty()) {
            fault = number + "行盾构姿态数据必须输入";
        } else if (const CString parseFault = ParseShieldAttitude(attitude.m_strCoordinateData, points);
                   !parseFault.IsEmpty()) {
            fault = number + "行盾构姿态数据有误：" + parseFault;
        } else if (points.GetSize() < kShieldPointCount) {
            fault = number + "行盾构姿态数据不足。盾构标志点第1行必须输入盾前中心 ，第2行输入盾后中心，"
                             "其他观测标志点不少于3个，相互间距离要尽量长，且不可接近直线。";
        } else if (PointDistance(points[0].x, points[0].y, points[1].x, points[1].y) < kShortestShieldAxis) {
            // Only x and y are compared, so centres directly above each other are refused whatever
            // their heights. A distance of 0.9 fails, 1.0 passes.
            fault = number + "行盾构姿态数据不足。盾构标志点第1行必须输入盾前中心 ，第2行输入盾后中心，"
                             "两点坐标不可重复或太短。";
        }
        if (!fault.IsEmpty()) {
            if (drawing)
                drawing->SetNoDrawingText(fault);
            return 0;
        }
        // Drawn inside the loop because the next row's parse overwrites points.
        if (draw && r == row && drawing) {
            for (const CDgZtPt& point : points)
                drawing->AddStationMark("盾构标志点", point.x, point.y, point.m_strName, CString(), 0,
                                        std::numbers::pi / 2.0, 1, 0.0);
            drawing->AddLine("盾构中线", points[0].x, points[0].y, points[1].x, points[1].y);
        }
    }
    return 1;
}

// Parses the text afresh without the count and axis tests of CheckShieldMarkers, so an empty
// answer does not promise five points.
CString CSuiDao::FindShieldInitialAttitude(const CString& name, CArray<CDgZtPt>& points) const
{
    points.RemoveAll();
    if (name.IsEmpty())
        return "初始姿态数据名称不可为空";
    if (m_arDgZtZero.GetSize() == 0)
        return "请先输入盾构初始姿态数据";
    const CDgZtZero* found = nullptr;
    for (const CDgZtZero& row : m_arDgZtZero) {
        if (row.m_strName == name) {
            found = &row;
            break;
        }
    }
    if (!found || found->m_strCoordinateData.IsEmpty())
        return "未输入有名称为 " + name + " 的盾构初始姿态数据";
    // On a fault, points may hold those read before it, so the answer and not the list's size
    // tells success.
    const CString fault = ParseShieldAttitude(found->m_strCoordinateData, points);
    if (!fault.IsEmpty())
        return "名称为 " + name + " 的盾构初始姿态数据有误：" + fault;
    return CString();
}
