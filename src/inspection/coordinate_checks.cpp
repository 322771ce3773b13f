// What a coordinate sheet reads before it is laid out: a structure row's check points from its
// data text, and the instrument station and backsight resolved and checked for a usable set-up.

#include "inspection/jc_model.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "geometry/field_scan.h"
#include "geometry/number_text.h"
#include "inspection/input_columns.h"
#include "model/model_host.h"

#include <span>
#include <string_view>
#include <vector>

CString CJcModel::ParseStructureData(const CString& key, int row, CArray<CJcPt>& points)
{
    points.RemoveAll();
    const CJgwJc* input = GetStructureRow(key, row);
    if (!input)
        return "";
    const bool stakeout = key.Find("JGWJC_QZHY") >= 0;
    const int fieldCount = stakeout ? 7 : 5;
    const std::span<const CInputColumn> columns = stakeout
                                                      ? std::span<const CInputColumn>(inspection_columns::kStructureStakeout)
                                                      : std::span<const CInputColumn>(inspection_columns::kStructurePlan);
    // Read in place: a row of thousands of points copies no line or field it does not keep. The
    // fields are cut as SplitString cuts them, lines and fields alike untrimmed until used.
    const std::string_view data = input->m_data.view();
    std::vector<std::string_view> lines;
    ForEachField(data, '|', [&](size_t from, size_t to) { lines.push_back(data.substr(from, to - from)); });
    points.SetSize(static_cast<int>(lines.size()));
    for (int i = 0; i < points.GetSize(); ++i) {
        // An empty line has no cells: it lacks its design coordinates like any other.
        std::string_view fields[7];
        int count = 0;
        ForEachField(lines[i], ';', [&](size_t from, size_t to) {
            if (count < fieldCount)
                fields[count++] = lines[i].substr(from, to - from);
        });
        const auto given = [&](int field) { return !TrimmedField(fields[field], 0, fields[field].size()).empty(); };
        const auto text = [&](int field) {
            CString kept;
            if (!fields[field].empty())
                AssignField(kept, fields[field], 0, fields[field].size());
            return kept;
        };
        // A coordinate that does not read whole refuses its point.
        for (int field = 1; field < count; ++field)
            if (const CString fault = KeptTextFault(columns[static_cast<size_t>(field)], text(field)); !fault.IsEmpty())
                return "检测数据中第" + FormatInt(i + 1) + "行发现错误：" + fault;
        const auto number = [&](int field) {
            double value = 0.0;
            ReadKeptNumber(columns[static_cast<size_t>(field)], text(field), value);
            return value;
        };
        CJcPt& point = points[i];
        point.Reset();
        point.name = text(0);
        if (!given(1) || !given(2))
            return "检测数据中设计坐标XY必须输入";
        point.x = number(1);
        point.y = number(2);
        point.m_backsightText = text(1);
        point.m_intermediateText = text(2);
        const int measured = stakeout ? 4 : 3;
        if (stakeout && given(3)) {
            point.z = number(3);
            point.m_foresightText = text(3);
        }
        if (given(measured) && given(measured + 1)) {
            point.m_measX = number(measured);
            point.m_measY = number(measured + 1);
        }
        if (stakeout && given(6))
            point.m_measZ = number(6);
    }
    return "";
}

CString CJcModel::CheckStationBacksight(const CString& stationText, const CString& backsightText,
                                        CPmZdView::CKzd& station, CPmZdView::CKzd& backsight)
{
    station = CPmZdView::CKzd();
    backsight = CPmZdView::CKzd();
    if (CPmZdView* line = model_host::WholeLineModel()) {
        line->LookupControlPoint(stationText, &station);
        line->LookupControlPoint(backsightText, &backsight);
    }
    if (!stationText.IsEmpty() && station.m_strX.IsEmpty())
        return "测站点不正确或非平面控制点。请选择控制点库中的平面控制点，或者直接输入控制点信息，格式“点名;X;Y;H”，H可以不输，中间以分号分隔。";
    if (!backsightText.IsEmpty() && backsight.m_strX.IsEmpty())
        return "后视点不正确或非平面控制点。请选择控制点库中的平面控制点，或者直接输入控制点信息，格式“点名;X;Y;H”，H可以不输，中间以分号分隔。";
    if (!backsightText.IsEmpty() && station.m_strX.IsEmpty())
        return "输入有后视点，则测站点必须正确输入。";
    if (!stationText.IsEmpty() && station.m_strX == backsight.m_strX && station.m_strY == backsight.m_strY)
        return "测站点与后视点不应相同。";
    return "";
}
