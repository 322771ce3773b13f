// The retaining-wall checks: the wall library, one placement row resolved into the start and end
// wall shapes that capping uses, and a side's placement table after what it needs.

#include "crosssection/hdm.h"
#include "crosssection/name_index.h"
#include "crosssection/table_check_report.h"

#include "alignment/pmzd_view.h"
#include "alignment/station_records.h"
#include "crosssection/input_columns.h"
#include "geometry/number_text.h"
#include "model/model_host.h"

#include <cmath>

namespace {

constexpr double kStationUnset = -1e10;
// Only an embankment wall carries a fill height larger than this.
constexpr double kLeastFillHeight = 0.0001;

const char* const kCuttingWall = "路堑墙";

// The texts of one end of a placement row.
struct CWallEnd {
    const char* name;                   // "起点" or "终点"
    const CString& fillHeight;
    const CString& exposedHeight;
    double station;
};

// The wall-top elevation after a "*" as the fill height below the outer plate edge of the wall's
// side, in the shape's fill-height text; FALSE where the station has no design elevation.
BOOL SetFillHeightFromTop(CHdm::CDqMb& shape, const CString& text, double station, BOOL left)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return FALSE;
    CZh zh;
    zh.station = station;
    if (line->EvaluateStation(zh, false, false) != 1)
        return FALSE;
    double top = 0.0;
    ReadKeptNumber(cross_section_columns::kWallLibrary[2].column, text.Mid(1), top);
    shape.m_strFillHeight = FormatDouble(zh.GetSideEdgeElevation(left) - top, -line->m_nHeightDiffDecimals);
    return TRUE;
}

// The row's fill and exposed heights of one end over its library shape; the fault, or empty.
CString ApplyOverrides(CHdm::CDqMb& shape, const CWallEnd& end, BOOL left)
{
    // A height, or a top's elevation after its "*", that does not read whole is refused.
    const CInputColumn& height = cross_section_columns::kWallLibrary[2].column;
    const bool top = !end.fillHeight.IsEmpty() && end.fillHeight[0] == '*';
    const CString fillHeight = top ? end.fillHeight.Mid(1) : end.fillHeight;
    if (const CString fault = KeptTextFault(height, fillHeight); !fault.IsEmpty())
        return CString(end.name) + "处挡墙填土高度" + fault + "。";
    if (const CString fault = KeptTextFault(height, end.exposedHeight); !fault.IsEmpty())
        return CString(end.name) + "处挡墙外露高度" + fault + "。";
    if (top) {
        if (!SetFillHeightFromTop(shape, end.fillHeight, end.station, left))
            return CString(end.name) + "处挡墙填土高度前带有*号，表示输入的是墙顶高程。但该桩无法获取设计高程，请检查纵"
                                       "断面设计等相关数据。";
    } else if (!end.fillHeight.IsEmpty()) {
        shape.m_strFillHeight = end.fillHeight;
    }
    if (!end.exposedHeight.IsEmpty())
        shape.m_strExposedHeight = end.exposedHeight;
    return CString();
}

// The library's type rules on a shape the row's heights have changed, so that capping never
// meets a height it would have to ignore.
CString CheckHeightsAgainstType(const CHdm::CDqMb& shape, const char* end)
{
    double fillHeight = 0.0;
    ReadKeptNumber(cross_section_columns::kWallLibrary[2].column, shape.m_strFillHeight, fillHeight);
    if (shape.m_strType != "路堤墙" && std::fabs(fillHeight) > kLeastFillHeight)
        return CString(end) + "处挡墙类型不为“路堤墙”，填土高度请勿输入。";
    if (shape.m_strType == kCuttingWall && !shape.m_strExposedHeight.IsEmpty())
        return CString(end) + "处挡墙类型为“路堑墙”，外露高度请勿输入。";
    return CString();
}

// One placement row resolved against the library as its name index gives it: stations, the two
// shapes with the row's heights, and whether the one can change into the other.
CString ResolveWallRow(CHdm::CDqSet& row, BOOL left, const CArray<CHdm::CDqMb>& library,
                       const CFirstNameIndex& names)
{
    row.m_dStartStation = row.m_dEndStation = kStationUnset;
    if (row.m_strStartStation.IsEmpty())
        return "起点桩号必须输入。";
    row.m_dStartStation = model_host::ParseStation(row.m_strStartStation);
    if (row.m_dStartStation < kMissingStation)
        return "起点桩号不存在。";
    if (row.m_strEndStation.IsEmpty())
        return "终点桩号必须输入。";
    row.m_dEndStation = model_host::ParseStation(row.m_strEndStation);
    if (row.m_dEndStation < kMissingStation)
        return "终点桩号不存在。";
    if (row.m_dStartStation >= row.m_dEndStation)
        return "终点处里程应大于起点处里程。";
    if (row.m_strStartWall.IsEmpty())
        return "起点处挡墙必须选择。";

    CHdm::CDqMb& start = row.m_StartWall;
    CHdm::CDqMb& end = row.m_EndWall;
    start.Reset();
    end.Reset();
    const CString& endName = row.m_strEndWall.IsEmpty() ? row.m_strStartWall : row.m_strEndWall;
    if (const int i = names.Find(row.m_strStartWall); i >= 0)
        start = library[i];
    if (const int i = names.Find(endName); i >= 0)
        end = library[i];
    if (start.m_arrOutline.IsEmpty())
        return "起点处挡墙没能在挡墙库中找到，请重新选择。";
    if (end.m_arrOutline.IsEmpty())
        return "终点处挡墙没能在挡墙库中找到，请重新选择。";
    if (start.m_strType != end.m_strType)
        return "起点处挡墙类型为" + start.m_strType + "，终点处挡墙类型为" + end.m_strType + "，不同类型挡墙不可渐变";

    const CWallEnd ends[2] = {
        {"起点", row.m_strStartFillHeight, row.m_strStartExposedHeight, row.m_dStartStation},
        {"终点", row.m_strEndFillHeight, row.m_strEndExposedHeight, row.m_dEndStation},
    };
    for (int k = 0; k < 2; ++k) {
        const CString fault = ApplyOverrides(k == 0 ? start : end, ends[k], left);
        if (!fault.IsEmpty())
            return fault;
    }
    if (start.m_strExposedHeight.IsEmpty() != end.m_strExposedHeight.IsEmpty())
        return "起点处挡墙与终点处挡墙应同时输入外露高度或同时不输入外露高度";
    for (int k = 0; k < 2; ++k) {
        const CString fault = CheckHeightsAgainstType(k == 0 ? start : end, ends[k].name);
        if (!fault.IsEmpty())
            return fault;
    }

    start.UpdateDerived();
    end.UpdateDerived();
    if (start.m_nExposedSegment >= 0 && start.m_nExposedSegment != end.m_nExposedSegment) {
        if (start.m_strType == kCuttingWall)
            return "起点处挡墙与终点处挡墙为路堑墙，两挡墙的最高点应为同一位置，才能渐变。";
        return "起点处挡墙与终点处挡墙的外露高度设置要协调合理，才能渐变。";
    }
    if (start.m_arrOutline.GetSize() != end.m_arrOutline.GetSize())
        return "起点处挡墙与终点处挡墙不同，起终点的挡墙必须具有相同的形式,构成挡墙的线条数量一致，仅尺寸不同才能渐变。";
    return CString();
}

} // namespace

int CHdm::CheckWallLibrary()
{
    m_bWallLibChecked = 0;
    CString message;
    CFirstNameIndex names;
    for (int i = 0; i < m_arDqMb.GetSize(); ++i) {
        const CString fault = m_arDqMb[i].Check();
        if (!fault.IsEmpty()) {
            message = "第" + FormatInt(i + 1) + "行挡墙数据发现错误：" + fault;
            break;
        }
        // A repeated name is reported unless a later fault replaces it; the scan goes on.
        const int earlier = names.Add(m_arDqMb[i].m_strName, i);
        if (earlier >= 0)
            message.Format("第%d行挡墙数据发现错误：不应与第%d行数据的挡墙同名。", i + 1, earlier + 1);
    }
    const int sound = ReportTableCheck("HDM_DQK", message);
    m_bWallLibChecked = sound;
    return sound;
}

CString CHdm::CheckWallTransition(CDqSet* row, BOOL left)
{
    return ResolveWallRow(*row, left, m_arDqMb, CFirstNameIndex(m_arDqMb));
}

int CHdm::CheckWallPlacement(int left)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line || !line->CheckAllData())
        return 0;
    for (const char* key : {"HDM_LTBP", "HDM_RTBP", "HDM_LBG", "HDM_RBG"})
        if (!CheckTemplates(key))
            return 0;
    if (!m_bWallLibChecked && !CheckWallLibrary())
        return 0;
    CArray<CDqSet>& rows = m_arDqSet[left ? 0 : 1];
    const CString key = left ? "HDM_LDQSET" : "HDM_RDQSET";
    if (!rows.IsEmpty() && m_arDqMb.IsEmpty())
        return ReportTableCheck(key, "请先在挡墙库中输入挡墙。");

    const CFirstNameIndex names(m_arDqMb);
    CString message;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CString fault = ResolveWallRow(rows[i], left, m_arDqMb, names);
        if (!fault.IsEmpty()) {
            message = "第" + FormatInt(i + 1) + "行挡墙数据发现错误：" + fault;
            break;
        }
        if (i > 0 && rows[i].m_dStartStation < rows[i - 1].m_dEndStation - kTouchingRows) {
            message.Format("第%d行挡墙数据发现错误：起点桩号不应小于上一行数据的终点桩号。", i + 1);
            break;
        }
    }
    return ReportTableCheck(key, message);
}
