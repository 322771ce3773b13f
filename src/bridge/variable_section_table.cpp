// The stake-out of a variable-section pier at the construction elevations of its row: a point
// table per elevation and component, the sections in the plan, and a front and a side view of the
// tapering structure in the second drawing view.

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "bridge/bridge_output.h"
#include "bridge/input_columns.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/cstringarray.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kStakeOutPlanKind = 12;
constexpr int kStakeOutViewsKind = 18;
constexpr const char* kStartSectionLayer = "渐变开始模板";
constexpr const char* kTaperLayer = "变截面放样";
constexpr const char* kCurrentSectionLayer = "当前变截面结构";
// A start elevation below this was not found yet.
constexpr double kUnsetStartElevation = -1e10;
// Unit centres within this of each other share one start elevation.
constexpr double kSameStartElevation = 0.001;

struct VarSectionColumn {
    const char* heading;
    const char* line2;
    int span;
};

constexpr VarSectionColumn kVarSectionColumns[] = {
    {"分节", "序号", 1}, {"施工高程", "(m)", 1}, {"结构", "部位", 1}, {"结构", "尺寸", 1},
    {"编号", "", 1},     {"坐标", "X(m)", 3},   {"", "Y(m)", 1},     {"", "H(m)", 1},
};

// A point in the front and side views' frame: u along the pier's transverse axis, v across it.
struct ViewPoint {
    double u;
    double v;
};

// The points a unit shows in the front and side views: its outline corners, or for a circle the
// ends of its two diameters, so that piles stand in the views at their place.
const CArray<CCadPt>& SectionPoints(const CBridge::CQlJg& component, const CBridge::CQlJgUnit& unit)
{
    return component.m_strForm.Find("圆形") == 0 ? unit.m_aCross : unit.m_aCorner;
}

ViewPoint ToView(const CBridge::CQlDt& pier, double x, double y)
{
    ViewPoint point{};
    WorldToLocal(pier.m_dCenterX, pier.m_dCenterY, pier.m_dHzAzimuth, x, y, &point.u, &point.v);
    return point;
}

// The view points of every unit of a section's shown components, unit by unit in list order;
// hidden components keep an empty entry, so that both sections index alike.
using SectionViewPoints = std::vector<std::vector<std::vector<ViewPoint>>>;

SectionViewPoints ViewPointsOf(CBridge& model, const CBridge::CQlDt& pier)
{
    SectionViewPoints points(pier.m_aJg.GetSize());
    for (int c = 0; c < pier.m_aJg.GetSize(); ++c) {
        const CBridge::CQlJg& component = pier.m_aJg[c];
        if (!model.FindShowSetting(component.m_strPart).m_bShow)
            continue;
        for (const CBridge::CQlJgUnit& unit : component.m_aUnit) {
            std::vector<ViewPoint>& unitPoints = points[c].emplace_back();
            for (const CCadPt& point : SectionPoints(component, unit))
                unitPoints.push_back(ToView(pier, point.x, point.y));
        }
    }
    return points;
}

// A section line of the views: the points at elevation x, across the front view (Y = u) or the
// side view (Y = offset + v).
void AddSectionLine(CDrawingBuilder& views, const CString& layer, double x, const std::vector<ViewPoint>& points,
                    bool side, double offset)
{
    const int line = views.AddPolyLine(layer);
    for (const ViewPoint& point : points)
        views.AddPolyLineVertex(x, side ? offset + point.v : point.u, 0.0, line);
}

// A failed interpolation leaves the components it did not reach as new, empty ones: they are
// not part of the section.
void DropUnreachedComponents(CArray<CBridge::CQlJg>& components)
{
    int reached = components.GetSize();
    while (reached > 0 && components[reached - 1].m_strPart.IsEmpty() && components[reached - 1].m_aUnit.IsEmpty())
        --reached;
    components.SetSize(reached);
}

} // namespace

int CBridge::MakeVariableSectionTable(int row)
{
    CPmZdView* line = model_host::WholeLineModel();
    CDrawingBuilder* plan = model_host::MainDrawing();
    CDrawingBuilder* views = model_host::SecondDrawing();
    if (!line || !plan || !views)
        return 0;
    plan->NewDrawing(kStakeOutPlanKind);
    plan->SetFixedTextHeight(0);
    line->ActivateTable("", CString());
    const auto report = [line](const CString& message) {
        line->ActivateTable("", message);
        return 0;
    };

    if (m_aBjmFy.IsEmpty())
        return 0;
    if (row < 0 || row >= m_aBjmFy.GetSize())
        return report("请先选择要计算的一行数据");
    if (!line->CheckAllData() || line->GetPlanElementCount() == 0)
        return 0;
    if ((!m_bJgMbChecked && !CheckStructureTemplates()) || (!m_bBjmMbChecked && !CheckVariableSectionTemplates()))
        return 0;
    const CBjmQlJgFy& stakeOut = m_aBjmFy[row];
    // Nothing is staked out from the digits before a bad character, nor drawn to such an elevation.
    CString untaken = UntakenTextFaults<CBjmQlJgFy>(stakeOut, bridge_columns::kVarSectionStructures);
    CStringArray entries;
    SplitString(stakeOut.m_strSgElev, entries, ';');
    for (const CString& entry : entries) {
        double elevation = 0.0;
        if (const CString unread = ReadTextNumber(entry, elevation); !unread.IsEmpty())
            untaken += "  " + unread + "；\n";
    }
    if (!untaken.IsEmpty())
        return report(RowFaultHead("变截面桥梁结构放样数据", row + 1, "墩台", stakeOut.m_strDtName) + "\n" + untaken);
    if (stakeOut.m_strQlName.IsEmpty())
        return report("请输入桥梁名称");
    if (stakeOut.m_strDtName.IsEmpty())
        return report("请输入墩台名称");
    if (stakeOut.m_strStation.IsEmpty())
        return report("请输入桩号");
    if (stakeOut.m_strBjmMb.IsEmpty())
        return report("请选择变截面结构模板");
    const CBjmQlJgMb* found = nullptr;
    for (const CBjmQlJgMb& candidate : m_aBjmMb)
        if (candidate.m_strName == stakeOut.m_strBjmMb) {
            found = &candidate;
            break;
        }
    if (!found)
        return report("变截面模板名称有误，未能在变截面模板库中找到。");
    const CBjmQlJgMb& varTemplate = *found;

    CQlDt pier;
    pier.m_strName = stakeOut.m_strDtName;
    pier.m_strStation = stakeOut.m_strStation;
    pier.m_strCenter = stakeOut.m_strCenter;
    CString fault = pier.PrepareComponents();
    if (!fault.IsEmpty())
        return report("变截面数据有误：" + fault);
    const CString& startText = stakeOut.m_strStartElev;
    if (startText.IsEmpty())
        return report("请先输入变截面渐变开始处的高程");
    if (startText.Find('|') >= 0)
        return report("变截面渐变开始处的高程只能输入统一的高程值");

    // The table and the plan.
    line->DrawCenterLine(-1, FALSE);
    if (!line->CreateTable(BridgePointRows::kRowsStep, 8, stakeOut.m_strQlName + stakeOut.m_strDtName + "计算表", TRUE))
        return 0;
    line->SetPointColumns(5, -1, 6, 7, 8, -1, 3, 0, 0);
    line->EnableTotalStation(TRUE);
    for (int c = 0; c < 8; ++c)
        line->SetColumn(c + 1, kVarSectionColumns[c].heading, kVarSectionColumns[c].line2, kVarSectionColumns[c].span, 4);
    DrawPierMark(*plan, "偏距" + FormatDouble(pier.m_dOffset, -8), line->FormatStation(pier.m_zh.station, 1, -100),
                 pier, true);

    views->NewDrawing(kStakeOutViewsKind);
    views->SetFixedTextHeight(0);
    views->SetLayer(kCurrentSectionLayer, -1, 1, 16, 1);
    const double textStep = 1.2 * (views->GetTextHeight() / 10.0) * views->GetScale() / 1000.0;

    // The start section, placed at the start elevation.
    CQlDt start = pier;
    fault = InterpolateVariableSection(varTemplate, 0.0, start.m_aJg);
    if (!fault.IsEmpty())
        report("变截面模板有误：" + fault);
    start.m_strElev = startText;
    // A section whose placement stopped would list points of the template's own frame.
    fault = start.PlaceComponents();
    if (!fault.IsEmpty())
        return report(fault);
    const SectionViewPoints startPoints = ViewPointsOf(*this, start);
    double minU = 1e20;
    double maxU = -1e20;
    double minV = 1e20;
    double e0 = kUnsetStartElevation;
    for (int c = 0; c < start.m_aJg.GetSize(); ++c)
        for (std::size_t j = 0; j < startPoints[c].size(); ++j) {
            for (const ViewPoint& point : startPoints[c][j]) {
                minU = std::min(minU, point.u);
                maxU = std::max(maxU, point.u);
                minV = std::min(minV, point.v);
            }
            const double z = start.m_aJg[c].m_aUnit[static_cast<int>(j)].m_ptCenter.z;
            if (e0 < -1e9)
                e0 = z;
            else if (std::fabs(e0 - z) > kSameStartElevation)
                return report("变截面模板中含有多个结构，渐变开始处的高程只能输入统一的高程值");
        }
    // Without any shown point the views are laid out about the pier's axis.
    if (minU > maxU)
        minU = maxU = minV = 0.0;

    const double sideOffset = (std::fabs(minV) + std::fabs(maxU)) * 1.5 + 20.0;
    views->AddLine(kStartSectionLayer, e0, minU, e0, maxU);
    for (const std::vector<std::vector<ViewPoint>>& units : startPoints)
        for (const std::vector<ViewPoint>& unitPoints : units)
            AddSectionLine(*views, kStartSectionLayer, e0, unitPoints, true, sideOffset);
    views->AddText(kStartSectionLayer, startText, e0, 0.0, 12, kHalfPi, 0);
    views->AddText(kStartSectionLayer, startText, e0, sideOffset, 12, kHalfPi, 0);

    // The construction elevations, and the far end of the drawing beyond them.
    if (stakeOut.m_strSgElev.IsEmpty()) {
        entries.RemoveAll();
        entries.Add(FormatDouble(e0, -8));
    }
    std::vector<double> elevations;
    for (const CString& entry : entries) {
        double elevation = 0.0;
        ReadTextNumber(entry, elevation);
        elevations.push_back(elevation);
    }
    const double eMin = *std::min_element(elevations.begin(), elevations.end());
    const double eMax = *std::max_element(elevations.begin(), elevations.end());
    double e1 = e0 + varTemplate.m_dHeight;
    if (eMax < e0 + 1.0 && eMin < e0 - 1.5)
        e1 = std::min(eMin, e1);
    else if (eMin > e0 - 1.0 && eMax > e0 + 1.5)
        e1 = std::max(eMax, e1);

    // The outline edges from the start section to the far end.
    if (InterpolateVariableSection(varTemplate, e1 - e0, pier.m_aJg).IsEmpty()) {
        fault = pier.PlaceComponents();
        if (!fault.IsEmpty())
            return report(fault);
        const SectionViewPoints endPoints = ViewPointsOf(*this, pier);
        const std::size_t components = std::min(startPoints.size(), endPoints.size());
        for (std::size_t c = 0; c < components; ++c)
            for (std::size_t j = 0; j < std::min(startPoints[c].size(), endPoints[c].size()); ++j)
                for (std::size_t k = 0; k < std::min(startPoints[c][j].size(), endPoints[c][j].size()); ++k) {
                    const ViewPoint& s = startPoints[c][j][k];
                    const ViewPoint& e = endPoints[c][j][k];
                    views->AddLine(kTaperLayer, e1, e.u, e0, s.u);
                    views->AddLine(kTaperLayer, e1, sideOffset + e.v, e0, sideOffset + s.v);
                }
    }
    const double low = std::min(e1, e0) - 3.0;
    const double high = std::max(e1, e0) + 3.0;
    views->AddLine(kTaperLayer, low, 0.0, high, 0.0);
    views->AddLine(kTaperLayer, low, sideOffset, high, sideOffset);
    views->AddText(kTaperLayer, "正面图(平行横轴)", low - 4.0 * textStep, 0.0, 3, 0.0, 2);
    views->AddText(kTaperLayer, "侧面图(垂直横轴)", low - 4.0 * textStep, sideOffset, 3, 0.0, 2);

    // A segment of rows, the plan and a section line in both views per construction elevation.
    BridgePointRows rows(*line);
    for (int n = 0; n < entries.GetSize(); ++n) {
        const double e = elevations[static_cast<std::size_t>(n)];
        // A section is built afresh: placing moves its points in place.
        pier.m_aJg.RemoveAll();
        const CString interpolation = InterpolateVariableSection(varTemplate, e - e0, pier.m_aJg);
        if (!interpolation.IsEmpty())
            DropUnreachedComponents(pier.m_aJg);
        pier.m_strElev = entries[n];
        fault = pier.PlaceComponents();
        if (!fault.IsEmpty())
            return report(fault);
        pier.DrawComponents(2);
        if (!interpolation.IsEmpty())
            report("模板渐变时出现错误：" + interpolation);

        for (const CQlJg& component : pier.m_aJg) {
            const CQlJgShow show = FindShowSetting(component.m_strPart);
            if (!show.m_bShow)
                continue;
            const int first = rows.NextRow();
            line->SetCellInt(first, 1, n + 1, 0);
            line->SetCellText(first, 2, FormatDouble(e, -line->m_nHeightDiffDecimals));
            line->SetCellText(first, 3, component.m_strPart);
            rows.WriteUnits(component, show);
            for (const CQlJgUnit& unit : component.m_aUnit) {
                const CArray<CCadPt>& points = SectionPoints(component, unit);
                std::vector<ViewPoint> unitPoints;
                for (const CCadPt& point : points)
                    unitPoints.push_back(ToView(pier, point.x, point.y));
                AddSectionLine(*views, kCurrentSectionLayer, e, unitPoints, false, sideOffset);
                AddSectionLine(*views, kCurrentSectionLayer, e, unitPoints, true, sideOffset);
                if (points.IsEmpty())
                    continue;
                const ViewPoint centre = ToView(pier, unit.m_ptCenter.x, unit.m_ptCenter.y);
                views->AddText(kCurrentSectionLayer, entries[n], e, centre.u, 12, kHalfPi, 0);
                views->AddText(kCurrentSectionLayer, entries[n], e, sideOffset + centre.v, 12, kHalfPi, 0);
            }
        }
    }
    line->SetRowCount(rows.Row());
    return 1;
}
