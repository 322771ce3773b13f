// The result pages of a lining stage's continuous sections, point queries and blast holes, and of
// the single sections' blast holes: a table in the whole line's result pane and the sections drawn
// side by side in the main drawing view. Section points are drawn at (height, offset), height up
// the page.

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/c_locale.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Outline = CSuiDao::CSdShjDmX;
using Element = CSuiDao::CSdElement;

// Parts of the interval between two measured points a fitted curve is summed over.
constexpr int kSplineSteps = 16;
// A blast hole is drawn as a circle this big.
constexpr double kHoleMark = 0.05;
// Holes and element ends closer than this along the outline are one.
constexpr double kSameHole = 1e-6;

constexpr const char* kMeasuredLayer = "实测断面";
constexpr const char* kPointNameLayer = "实测点名";
constexpr const char* kOverUnderLayer = "超欠挖值";
constexpr const char* kHoleLayer = "炮眼";
constexpr const char* kStationLayer = "隧道断面文字";

// A normal distance (positive inside the outline: under-excavation) as the settings show it: in
// their unit, with the distance decimals less two for centimetres and three for millimetres, as
// "超"/"欠" and the size, or signed with over positive or over negative.
CString OverUnderText(const CSuiDao& tunnel, double normal, int distanceDecimals)
{
    const double scale = tunnel.m_nOverUnderUnit == 1 ? 100.0 : tunnel.m_nOverUnderUnit == 2 ? 1000.0 : 1.0;
    const int less = tunnel.m_nOverUnderUnit == 1 ? 2 : tunnel.m_nOverUnderUnit == 2 ? 3 : 0;
    const int decimals = std::max(distanceDecimals - less, 0);
    const double size = std::fabs(normal) * scale;
    switch (tunnel.m_nOverUnderSign) {
    case 0:
        if (normal == 0.0)
            return FormatDouble(0.0, decimals);
        return (normal < 0.0 ? "超" : "欠") + FormatDouble(size, decimals);
    case 1:
        return FormatDouble(RoundToDecimals(-normal * scale, decimals) + 0.0, decimals);
    default:
        return FormatDouble(RoundToDecimals(normal * scale, decimals) + 0.0, decimals);
    }
}

// The over (outside) and under (inside) parts of a straight run of the normal distance from d0 to
// d1 over a length.
void StraightParts(double d0, double d1, double length, double& over, double& under)
{
    if (d0 >= 0.0 && d1 >= 0.0) {
        under += (d0 + d1) / 2.0 * length;
    } else if (d0 <= 0.0 && d1 <= 0.0) {
        over -= (d0 + d1) / 2.0 * length;
    } else {
        // Crossing the outline: two triangles meeting at the crossing.
        const double at = length * d0 / (d0 - d1);
        const double first = d0 / 2.0 * at, second = d1 / 2.0 * (length - at);
        (d0 > 0.0 ? under : over) += std::fabs(first);
        (d1 > 0.0 ? under : over) += std::fabs(second);
    }
}

// The natural cubic spline's second derivatives through the points (s, d) of a run.
std::vector<double> SplineMoments(const std::vector<double>& s, const std::vector<double>& d)
{
    const size_t n = s.size();
    std::vector<double> m(n, 0.0);
    if (n < 3)
        return m;
    std::vector<double> diagonal(n, 0.0), right(n, 0.0);
    for (size_t i = 1; i + 1 < n; ++i) {
        const double h0 = s[i] - s[i - 1], h1 = s[i + 1] - s[i];
        diagonal[i] = 2.0 * (h0 + h1);
        right[i] = 6.0 * ((d[i + 1] - d[i]) / h1 - (d[i] - d[i - 1]) / h0);
    }
    // The tridiagonal system, its ends held at zero curvature.
    for (size_t i = 2; i + 1 < n; ++i) {
        const double h = s[i] - s[i - 1];
        const double factor = h / diagonal[i - 1];
        diagonal[i] -= factor * h;
        right[i] -= factor * right[i - 1];
    }
    for (size_t i = n - 2; i >= 1; --i) {
        const double next = i + 1 < n - 1 ? (s[i + 1] - s[i]) * m[i + 1] : 0.0;
        m[i] = (right[i] - next) / diagonal[i];
    }
    return m;
}

// The over and under areas of a section, integrating the normal distance along the outline over
// runs of points, a run broken where the points lie farther apart than the interval when local
// areas are asked for; by straights between the points or by a fitted curve.
void SectionAreas(const CSuiDao& tunnel, const CArray<CSuiDao::CSdClPt>& points, double& over, double& under)
{
    over = under = 0.0;
    const bool local = tunnel.m_bPartialAreas != 0;
    std::vector<double> s, d;
    const auto closeRun = [&] {
        if (s.size() < 2) {
            s.clear();
            d.clear();
            return;
        }
        const std::vector<double> m = tunnel.m_nAreaMode == 1 ? SplineMoments(s, d) : std::vector<double>(s.size());
        for (size_t i = 0; i + 1 < s.size(); ++i) {
            const double h = s[i + 1] - s[i];
            if (!(h > 0.0))
                continue;
            if (tunnel.m_nAreaMode != 1) {
                StraightParts(d[i], d[i + 1], h, over, under);
                continue;
            }
            double previous = d[i];
            for (int k = 1; k <= kSplineSteps; ++k) {
                const double t = h * k / kSplineSteps, a = (h - t) / h, b = t / h;
                const double value = a * d[i] + b * d[i + 1] +
                                     ((a * a * a - a) * m[i] + (b * b * b - b) * m[i + 1]) * h * h / 6.0;
                StraightParts(previous, value, h / kSplineSteps, over, under);
                previous = value;
            }
        }
        s.clear();
        d.clear();
    };
    for (const CSuiDao::CSdClPt& point : points) {
        if (!s.empty() && local && point.m_dParameter - s.back() > tunnel.m_dAreaInterval)
            closeRun();
        s.push_back(point.m_dParameter);
        d.push_back(point.m_dNormalDistance);
    }
    closeRun();
}

// The outline's point at a length along it and its direction of travel there; false beyond it.
bool PointAlong(const Outline& outline, double along, double& offset, double& height, double& direction)
{
    for (const Element& element : outline.m_arElement) {
        const double into = along - element.m_dStartParameter;
        if (into < -kSameHole || into > element.m_dLength + kSameHole)
            continue;
        if (!element.IsArc()) {
            direction = element.m_dStartDirection;
            offset = element.m_dStartOffset + into * std::sin(direction);
            height = element.m_dStartHeight + into * std::cos(direction);
            return true;
        }
        direction = element.m_dStartDirection + element.m_nTurn * into / element.m_dRadius;
        const double radial = direction - element.m_nTurn * std::numbers::pi / 2.0;
        offset = element.m_dCentreOffset + element.m_dRadius * std::sin(radial);
        height = element.m_dCentreHeight + element.m_dRadius * std::cos(radial);
        return true;
    }
    return false;
}

// The tunnel centre and the design outline of a stage at a station, the outline owned when it was
// built for the station.
struct StationSection {
    double x = 0.0;
    double y = 0.0;
    double h = 0.0;
    double azimuth = 0.0;
    int kind = CSuiDao::CSdDmFx::NoOutline;
    Outline* outline = nullptr;

    StationSection() = default;
    StationSection(const StationSection&) = delete;
    StationSection& operator=(const StationSection&) = delete;
    ~StationSection()
    {
        if (kind == CSuiDao::CSdDmFx::OwnedOutline)
            delete outline;
    }
    bool IsUsable() const { return outline && !outline->m_arElement.IsEmpty(); }
};

// The centre at a station, then its outline: false without the centre's elevation.
bool FindStationSection(CSuiDao& tunnel, double station, const CString& name, int stage, StationSection& section)
{
    double offset = 0.0;
    const int found = tunnel.EvaluateTunnelCentre(station, offset, section.x, section.y, section.h, section.azimuth, 1);
    if (!(found & CSuiDao::CentreLevelFound))
        return false;
    section.kind = tunnel.MatchDesignSection(station, name, stage, section.outline);
    return true;
}

// A point of the section plane in the world: offset to the right of the forward direction.
void SectionToWorld(double cx, double cy, double ch, double azimuth, double offset, double height, double& x,
                    double& y, double& h)
{
    PolarPoint(cx, cy, azimuth + std::numbers::pi / 2.0, offset, &x, &y);
    h = ch + height;
}

struct BlastHole {
    double offset;
    double height;
};

// Holes along the outline every spacing from its start, the element ends too when asked, each
// moved inward along the normal (right of the outline's clockwise run) by the radial offset.
std::vector<BlastHole> BlastHoles(const Outline& outline, double spacing, double inward, bool featurePoints)
{
    std::vector<double> along;
    if (spacing > 0.0)
        for (double t = 0.0; t < outline.m_dPerimeter - kSameHole; t += spacing)
            along.push_back(t);
    if (featurePoints)
        for (const Element& element : outline.m_arElement)
            along.push_back(element.m_dStartParameter);
    std::sort(along.begin(), along.end());
    along.erase(std::unique(along.begin(), along.end(), [](double a, double b) { return b - a < kSameHole; }),
                along.end());
    std::vector<BlastHole> holes;
    for (double t : along) {
        double offset = 0.0, height = 0.0, direction = 0.0;
        if (!PointAlong(outline, t, offset, height, direction))
            continue;
        const double normal = direction + std::numbers::pi / 2.0;
        holes.push_back({offset + inward * std::sin(normal), height + inward * std::cos(normal)});
    }
    return holes;
}

// The holes of one row drawn on its outline, the section's centre line at the shift.
void DrawHoles(CDrawingBuilder& drawing, const Outline& outline, const std::vector<BlastHole>& holes, double shift,
               const CString& label)
{
    outline.Draw(0, shift, 0.0);
    for (const BlastHole& hole : holes)
        drawing.AddCircle(kHoleLayer, hole.height, hole.offset + shift, kHoleMark);
    drawing.AddText(kStationLayer, label, outline.m_dMinHeight - 2.0, shift, 3, 0.0, 1);
}

struct HoleRow {
    CString station;
    int hole;
    BlastHole at;
    double x;
    double y;
    double h;
};

// The blast-hole table: station, hole number, offset, height difference, X, Y, H.
void FillHoleTable(CPmZdView& line, const CString& title, const std::vector<HoleRow>& rows)
{
    if (rows.empty() || !line.CreateTable(static_cast<int>(rows.size()), 7, title, TRUE)) {
        line.ActivateTable("", "无炮眼数据。");
        return;
    }
    const char* const headings[][2] = {{"桩号", ""}, {"孔号", ""}, {"偏距", "(m)"}, {"高差", "(m)"},
                                       {"X", "(m)"}, {"Y", "(m)"}, {"H", "(m)"}};
    for (int c = 0; c < 7; ++c)
        line.SetColumn(c + 1, headings[c][0], headings[c][1], 1, 4);
    line.SetPointColumns(2, 1, 5, 6, 7, 3, 0, 0, 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const HoleRow& row = rows[i];
        line.SetCellText(r, 1, row.station);
        line.SetCellInt(r, 2, row.hole, 0);
        line.SetCellDouble(r, 3, row.at.offset, line.m_nDistanceDecimals);
        line.SetCellDouble(r, 4, row.at.height, line.m_nHeightDiffDecimals);
        line.SetCellDouble(r, 5, row.x, line.m_nCoordDecimals);
        line.SetCellDouble(r, 6, row.y, line.m_nCoordDecimals);
        line.SetCellDouble(r, 7, row.h, line.m_nElevationDecimals);
    }
}

// The holes of one section in the table's rows and the drawing.
void AddSectionHoles(std::vector<HoleRow>& rows, CDrawingBuilder* drawing, const CString& station, const Outline& outline,
                     double cx, double cy, double ch, double azimuth, const CSuiDao::CSdDmPy& setting, double shift)
{
    const std::vector<BlastHole> holes =
        BlastHoles(outline, setting.m_dHoleSpacing, setting.m_dRadialOffset, setting.m_bFeaturePoints != 0);
    for (size_t k = 0; k < holes.size(); ++k) {
        HoleRow row{station, static_cast<int>(k) + 1, holes[k], 0.0, 0.0, 0.0};
        SectionToWorld(cx, cy, ch, azimuth, holes[k].offset, holes[k].height, row.x, row.y, row.h);
        rows.push_back(row);
    }
    if (drawing)
        DrawHoles(*drawing, outline, holes, shift, station);
}

} // namespace

void CSuiDao::ShowContinuousSectionPage(int stage)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line || stage < 0 || stage >= StageCount || !m_bStageResult[stage][StagePointsSplit] ||
        m_arLxDmFx[stage].IsEmpty())
        return;
    CArray<CSdDmFx>& sections = m_arLxDmFx[stage];
    int rows = 0;
    for (CSdDmFx& section : sections) {
        section.Compute(m_nPointOrdering);
        // The analysed points, without the copy that closes the drawn polyline, and a summary.
        rows += std::max(section.m_arPoint.GetSize() - 1, 0) + 1;
    }
    line->ActivateTable("", "");
    if (!line->CreateTable(rows, 5, GetTunnelStageName(stage) + "隧道断面分析数据表", TRUE))
        return;
    const char* const headings[][2] = {{"桩号", ""}, {"点号", ""}, {"偏距", "(m)"}, {"高差", "(m)"}, {"超欠挖", ""}};
    for (int c = 0; c < 5; ++c)
        line->SetColumn(c + 1, headings[c][0], headings[c][1], 1, 4);
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        drawing->NewDrawing(10);
    const int decimals = line->m_nDistanceDecimals;
    int row = 1;
    for (int k = 0; k < sections.GetSize(); ++k) {
        const CSdDmFx& section = sections[k];
        const CString station = line->FormatStation(section.m_dStation);
        const int count = std::max(section.m_arPoint.GetSize() - 1, 0);
        double mostOver = 0.0, mostUnder = 0.0;
        for (int i = 0; i < count; ++i, ++row) {
            const CSdClPt& point = section.m_arPoint[i];
            line->SetCellText(row, 1, station);
            line->SetCellText(row, 2, point.m_strName);
            line->SetCellDouble(row, 3, point.m_dOffset, decimals);
            line->SetCellDouble(row, 4, point.m_dHeight, line->m_nHeightDiffDecimals);
            line->SetCellText(row, 5, OverUnderText(*this, point.m_dNormalDistance, decimals));
            mostOver = std::min(mostOver, point.m_dNormalDistance);
            mostUnder = std::max(mostUnder, point.m_dNormalDistance);
        }
        double over = 0.0, under = 0.0;
        SectionAreas(*this, section.m_arPoint, over, under);
        line->SetCellText(row, 1, "本断面");
        line->SetCellText(row, 2, "最大超挖" + OverUnderText(*this, mostOver, decimals));
        line->SetCellText(row, 3, "最大欠挖" + OverUnderText(*this, mostUnder, decimals));
        line->SetCellText(row, 4, "超挖面积" + FormatDouble(over, decimals));
        line->SetCellText(row, 5, "欠挖面积" + FormatDouble(under, decimals));
        ++row;

        if (!drawing || !section.m_pOutline)
            continue;
        const double shift = k * m_dDrawingSpacing;
        section.m_pOutline->Draw(0, shift, 0.0);
        drawing->AddPolyLine(kMeasuredLayer);
        for (const CSdClPt& point : section.m_arPoint)
            drawing->AddPolyLineVertex(point.m_dHeight, point.m_dOffset + shift, 0.0, -1);
        for (int i = 0; i < count; ++i) {
            const CSdClPt& point = section.m_arPoint[i];
            if (m_bShowPointNames)
                drawing->AddText(kPointNameLayer, point.m_strName, point.m_dHeight, point.m_dOffset + shift, 1, 0.0, 0);
            if (m_bShowOverUnder)
                drawing->AddText(kOverUnderLayer, OverUnderText(*this, point.m_dNormalDistance, decimals),
                                 point.m_dFootHeight, point.m_dFootOffset + shift, 13, 0.0, 0);
        }
        drawing->AddText(kStationLayer, station, section.m_pOutline->m_dMinHeight - 2.0, shift, 3, 0.0, 1);
    }
}

void CSuiDao::ShowStageSectionResults(int stage)
{
    if (stage < 0 || stage >= StageCount)
        return;
    if (!m_bStageResult[stage][StagePointsSplit] && !SplitContinuousSections(stage))
        return;
    ShowContinuousSectionPage(stage);
}

void CSuiDao::ShowPointQueryPage(int stage, int row)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line || stage < 0 || stage >= StageCount)
        return;
    model_host::ShowDrawingSwitchButtons(1);
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        drawing->NewDrawing(20);
    CArray<CSdDdChx>& queries = m_arLxDdChx[stage];
    if (queries.IsEmpty()) {
        line->ResetTable(TRUE);
        return;
    }
    line->ActivateTable("", "");
    if ((!m_bLibraryChecked && !CheckSectionLibrary()) || (!m_bSectionLayoutChecked && !CheckSectionLayout()) ||
        (!m_bOffsetTableChecked && !CheckOffsetTable()) || (!m_bLiftTableChecked && !CheckLiftTable())) {
        line->ActivateTable("", "隧道设计断面、断面布置、中线偏移或升降数据有误，无法查询。");
        return;
    }
    if (!line->CreateTable(queries.GetSize(), 10, GetTunnelStageName(stage) + "隧道单点查询表", TRUE))
        return;
    const char* const headings[][2] = {{"点号", ""},     {"桩号", ""},        {"隧中偏距", "(m)"}, {"隧中高差", "(m)"},
                                       {"设计断面", ""}, {"超欠挖", ""},      {"横向偏差", "(m)"}, {"竖向偏差", "(m)"},
                                       {"纵坡校正", ""}, {"断面朝向", ""}};
    for (int c = 0; c < 10; ++c)
        line->SetColumn(c + 1, headings[c][0], headings[c][1], 1, 4);
    const int decimals = line->m_nDistanceDecimals;
    CString correction, facing;
    for (int i = 0; i < queries.GetSize(); ++i) {
        CSdDdChx& query = queries[i];
        const int r = i + 1;
        line->SetCellText(r, 1, query.m_strName);
        // An empty correction or facing is the row's above.
        if (!query.m_strGradeCorrection.IsEmpty())
            correction = query.m_strGradeCorrection;
        if (!query.m_strFacing.IsEmpty())
            facing = query.m_strFacing;
        line->SetCellText(r, 9, correction);
        line->SetCellText(r, 10, facing);
        query.m_dStation = -1e10;
        double station = -1e10, lineOffset = 0.0;
        if (query.m_strX.IsEmpty() || query.m_strY.IsEmpty() || query.m_strH.IsEmpty() ||
            !line->PointToStationOffset(atof_c(query.m_strX), atof_c(query.m_strY), &station, &lineOffset)) {
            line->SetCellText(r, 2, "无法求得桩号");
            continue;
        }
        query.m_dStation = station;
        line->SetCellText(r, 2, line->FormatStation(station));
        StationSection section;
        const CString name = query.m_strDesignSection.IsEmpty() ? CString("自动匹配") : query.m_strDesignSection;
        if (!FindStationSection(*this, station, name, stage, section)) {
            line->SetCellText(r, 3, "无法求得隧道中心");
            continue;
        }
        const double offset = lineOffset - GetOffset(station);
        const double height = atof_c(query.m_strH) - section.h;
        line->SetCellDouble(r, 3, offset, decimals);
        line->SetCellDouble(r, 4, height, line->m_nHeightDiffDecimals);
        if (!section.IsUsable()) {
            line->SetCellText(r, 5, "未找到设计断面");
            continue;
        }
        line->SetCellText(r, 5, query.m_strDesignSection.IsEmpty() ? CString("自动匹配") : section.outline->m_strName);
        double footOffset, footHeight, normal, direction;
        int element;
        section.outline->ProjectMeasuredPoint(offset, height, &footOffset, &footHeight, &normal, &direction, &element);
        // Against the surface the structure layer leaves inside the outline.
        line->SetCellText(r, 6, OverUnderText(*this, normal - atof_c(query.m_strThickness), decimals));
        if (!query.m_strStructureOffset.IsEmpty() || !query.m_strStructureHeightDiff.IsEmpty()) {
            const double lift = query.m_bStructureWithLift ? GetLift(station) : 0.0;
            line->SetCellDouble(r, 7, offset - atof_c(query.m_strStructureOffset), decimals);
            line->SetCellDouble(r, 8, height - atof_c(query.m_strStructureHeightDiff) - lift,
                                line->m_nHeightDiffDecimals);
        }
        if (drawing && i == row) {
            section.outline->Draw(0, 0.0, 0.0);
            drawing->AddCircle(kMeasuredLayer, height, offset, kHoleMark);
            drawing->AddText(kPointNameLayer, query.m_strName, height, offset, 1, 0.0, 0);
        }
    }
}

void CSuiDao::ShowContinuousOffsetPage(int stage, int)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line || stage < 0 || stage >= StageCount)
        return;
    line->ActivateTable("", "");
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        drawing->NewDrawing(10);
    if ((!m_bLibraryChecked && !CheckSectionLibrary()) || (!m_bSectionLayoutChecked && !CheckSectionLayout()) ||
        (!m_bOffsetTableChecked && !CheckOffsetTable()) || (!m_bLiftTableChecked && !CheckLiftTable())) {
        line->ActivateTable("", "隧道设计断面、断面布置、中线偏移或升降数据有误，无法计算炮眼。");
        return;
    }
    std::vector<HoleRow> rows;
    const CArray<CSdDmPy>& settings = m_arLxDmPy[stage];
    for (int i = 0; i < settings.GetSize(); ++i) {
        const CSdDmPy& setting = settings[i];
        const double station = line->ParseStation(setting.m_strStation);
        StationSection section;
        if (station < -1e9 || !FindStationSection(*this, station, CString(), stage, section) || !section.IsUsable()) {
            line->ActivateTable("", "第" + FormatInt(i + 1) + "行数据有误：桩号不存在或该处没有" +
                                        GetTunnelStageName(stage) + "设计断面。");
            return;
        }
        AddSectionHoles(rows, drawing, line->FormatStation(station), *section.outline, section.x, section.y, section.h,
                        section.azimuth, setting, i * m_dDrawingSpacing);
    }
    FillHoleTable(*line, GetTunnelStageName(stage) + "隧道周边炮眼坐标表", rows);
}

int CSuiDao::ShowSingleOffsetTablePage(int)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return 0;
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (m_arDDmPy.IsEmpty())
        return 0;
    if (!m_bSingleSectionResult[SingleSectionsChecked] && !CheckSingleSections())
        return 0;
    line->ActivateTable("", "");
    if (drawing)
        drawing->NewDrawing(10);
    std::vector<HoleRow> rows;
    for (int i = 0; i < m_arDDmPy.GetSize(); ++i) {
        const CSdDmPy& setting = m_arDDmPy[i];
        int found = -1;
        for (int k = 0; k < m_arDClDm.GetSize() && found < 0; ++k)
            if (m_arDClDm[k].m_strStation == setting.m_strStation && k < m_arDClDmFx.GetSize())
                found = k;
        if (found < 0 || !m_arDClDmFx[found].m_pOutline) {
            line->ActivateTable("", "第" + FormatInt(i + 1) + "行数据有误：该桩号没有单断面实测数据。");
            return 0;
        }
        const CSdDmFx& section = m_arDClDmFx[found];
        AddSectionHoles(rows, drawing, setting.m_strStation, *section.m_pOutline, section.m_dResult[CSdDmFx::CentreX],
                        section.m_dResult[CSdDmFx::CentreY], section.m_dResult[CSdDmFx::CentreH],
                        section.m_dResult[CSdDmFx::Azimuth], setting, i * m_dDrawingSpacing);
    }
    FillHoleTable(*line, "单断面周边炮眼坐标表", rows);
    return 0;
}
