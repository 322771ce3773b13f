// The sample highway: a two-lane class II road (60 km/h, 10 m roadbed) of about 3 km in hilly
// country, in CGCS2000 coordinates of a 3-degree zone (false easting 500 km). Two curves of
// spiral, arc and spiral, a short chain break between them, a bridge over a valley, a box
// culvert, a tunnel through the ridge on the second curve and a retaining wall on a high fill.

#include "sample_project.h"

#include "../datainput/grid_typing.h"
#include "scripted_interaction.h"

#include "alignment/jd_row.h"
#include "alignment/pmzd_view.h"
#include "alignment/station_records.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"

#include <cmath>
#include <iterator>

namespace {

using Rows = std::vector<std::vector<CString>>;

// What the program said while the sample was typed, each message after its data kind.
std::vector<CString> g_said;

// Shows a data kind afresh, types the rows into its grid cell by cell (an empty text is a cell
// left alone) and presses "计算" when asked, as a user does.
void TypeKind(const char* kind, const Rows& rows, bool compute = true)
{
    CDataView& view = *g_pDataView;
    Responder().ClearEvents();
    view.ShowDataType("");
    view.ShowDataType(kind);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (!rows[r][c].IsEmpty())
                TypeCell(view.m_List, r, c + 1, rows[r][c]);
    view.StoreGridToDoc(TRUE);
    if (compute) {
        view.m_List.SetCurCell(0, 1);
        view.OnCompute();
    }
    for (const CString& message : Responder().Messages())
        g_said.push_back(CString(kind) + ": " + message);
}

CString Fixed(double value, int decimals = 3) { return FormatDouble(value, decimals); }

// --- the whole line ---

const double kBreakBack = 1600.0;   // "K1+600=K1+620": a short chain of 20 m
const double kBreakAhead = 1620.0;

// The design grade line: grade points with their vertical curves.
struct CGradePoint {
    double station;
    double elevation;
    double radius;
};
const double kEndStation = 3233.152;
const double kBridgeStart = 1320.0;
const double kBridgeEnd = 1440.0;
const double kTunnelStart = 2380.0;
const double kTunnelEnd = 2680.0;

const CGradePoint kGradeLine[] = {
    {0.0, 152.300, 0.0},
    {700.0, 173.300, 6000.0},   // +3.0 % then -1.0 %: a crest
    {1900.0, 161.300, 8000.0},  // then +2.5 %: a sag before the tunnel
    {2800.0, 183.800, 10000.0}, // then -0.8 %: a crest inside the ridge
    {kEndStation, 180.335, 0.0},
};

// Station of a continuous mileage on this line (the chain break lies on the straight between
// the curves).
double StationOf(double mileage) { return mileage < kBreakBack ? mileage : mileage + (kBreakAhead - kBreakBack); }
double MileageOf(double station) { return station < kBreakBack ? station : station - (kBreakAhead - kBreakBack); }

// The design level as the grade line gives it, its vertical curves as parabolas: close enough to
// lay the ground beside it.
double DesignLevel(double station)
{
    const double m = MileageOf(station);
    const int n = static_cast<int>(std::size(kGradeLine));
    for (int i = 0; i + 1 < n; ++i) {
        const double m0 = MileageOf(kGradeLine[i].station);
        const double m1 = MileageOf(kGradeLine[i + 1].station);
        if (m > m1 && i + 2 < n)
            continue;
        double level = kGradeLine[i].elevation +
                       (kGradeLine[i + 1].elevation - kGradeLine[i].elevation) * (m - m0) / (m1 - m0);
        for (int j : {i, i + 1}) {
            if (j == 0 || j == n - 1)
                continue;
            const double gIn = (kGradeLine[j].elevation - kGradeLine[j - 1].elevation) /
                               (MileageOf(kGradeLine[j].station) - MileageOf(kGradeLine[j - 1].station));
            const double gOut = (kGradeLine[j + 1].elevation - kGradeLine[j].elevation) /
                                (MileageOf(kGradeLine[j + 1].station) - MileageOf(kGradeLine[j].station));
            const double t = kGradeLine[j].radius * std::fabs(gOut - gIn) / 2.0;
            const double x = t - std::fabs(m - MileageOf(kGradeLine[j].station));
            if (x > 0.0)
                level += (gOut > gIn ? 1.0 : -1.0) * x * x / (2.0 * kGradeLine[j].radius);
        }
        return level;
    }
    return kGradeLine[n - 1].elevation;
}

// The ground on the centre line less the design level: fills are negative.
double GroundAboveDesign(double station)
{
    struct CStretch {
        double from, to, depth;
    };
    static const CStretch kStretches[] = {
        {0, 360, 0.0},      {360, 540, -4.0},    {540, 760, -7.5},   {760, 800, -1.0},
        {800, 1220, 4.5},   {1220, 1300, -3.0},  {1300, 1460, -16.0}, {1460, 1520, -3.0},
        {1520, 2300, 1.2},  {2300, 2380, 12.0},  {2380, 2700, 45.0},  {2700, 2780, 10.0},
        {2780, 4000, -1.5},
    };
    for (const CStretch& stretch : kStretches) {
        if (station >= stretch.to)
            continue;
        // A smooth rise and fall inside the stretch, a little roughness on top.
        const double u = (station - stretch.from) / (stretch.to - stretch.from);
        return stretch.depth * std::sin(3.14159265 * u) * 0.8 + stretch.depth * 0.2 +
               0.6 * std::sin(station / 37.0);
    }
    return 0.0;
}

// The ground's fall across the line, left to right, per metre.
double CrossFallOfGround(double station) { return 0.08 + 0.12 * (0.5 + 0.5 * std::sin(station / 410.0)); }

// Every 20 m from the start to the end; the break's ahead station is its back station's point.
std::vector<double> Stakes()
{
    std::vector<double> stations;
    for (double s = 0.0; s <= kEndStation + 1e-6; s += 20.0)
        if (s <= kBreakBack || s > kBreakAhead)
            stations.push_back(s);
    if (stations.back() < kEndStation - 1e-6)
        stations.push_back(kEndStation);
    return stations;
}

// The ground line of one side as "offset;level" points out to 40 m, from the centre's level.
CString SideGround(double station, double centre, int side)
{
    const double fall = CrossFallOfGround(station) * (side == 0 ? 1.0 : -1.0);
    CString text;
    for (double d : {3.0, 8.0, 15.0, 25.0, 40.0}) {
        const double level = centre + fall * d + 0.3 * std::sin(d + station / 53.0);
        text += (text.IsEmpty() ? "" : "|") + Fixed(d, 1) + ";" + Fixed(level, 3);
    }
    return text;
}

void TypeWholeLine()
{
    CPmZdView& line = *g_pPmZdView;
    line.m_strProjectName = "示例公路";
    line.m_strClient = "示例市交通运输局";
    line.m_strDesignUnit = "示例公路勘察设计院";
    TypeKind("PMZD_DUANLIAN", {{Fixed(kBreakBack), Fixed(kBreakAhead), "短链20m"}});
    // Intersection points: name, station, X (north), Y (east), first spiral, radius, second spiral.
    TypeKind("PMZD_PM", {
        {"QD", "0", "3386420.000", "486150.000"},
        {"JD1", "", "3387180.000", "486910.000", "70", "400", "70"},
        {"JD2", "", "3387350.000", "488050.000", "70", "350", "70"},
        {"ZD", "", "3388100.000", "488720.000"},
    });

    Rows grades;
    for (const CGradePoint& point : kGradeLine)
        grades.push_back({Fixed(point.station), Fixed(point.elevation), point.radius > 0 ? Fixed(point.radius, 0) : ""});
    TypeKind("PMZD_ZDMSHJ", grades);
    Rows ground;
    for (double station : Stakes())
        ground.push_back({Fixed(station), Fixed(DesignLevel(station) + GroundAboveDesign(station))});
    TypeKind("PMZD_ZDMDMX", ground);

    // Two lanes of 3.5 m, hard shoulders of 0.75 m and earth shoulders of 0.75 m: a 10 m roadbed.
    // Columns: station, transition, then the plates from the left earth shoulder to the right one.
    const std::vector<CString> plates = {"0.75", "0.75", "3.5", "0", "0", "3.5", "0.75", "0.75"};
    Rows widths;
    for (double station : {0.0, kEndStation}) {
        std::vector<CString> row = {Fixed(station), ""};
        row.insert(row.end(), plates.begin(), plates.end());
        widths.push_back(row);
    }
    TypeKind("PMZD_LK", widths);

    // Crossfalls: a crown of 2 % (earth shoulders 3 %), turned to full superelevation over each
    // spiral: 4 % on the 400 m curve to the right, 5 % on the 350 m curve to the left.
    const auto crossfallRow = [](double station, double left, double right) {
        return std::vector<CString>{Fixed(station), "", "-3", Fixed(left, 1), Fixed(left, 1), "", "",
                                    Fixed(right, 1), Fixed(right, 1), "-3"};
    };
    Rows crossfalls = {crossfallRow(0.0, -2, -2)};
    for (int i = 1; i + 1 < line.m_arrJd.GetSize(); ++i) {
        const CPmZdView::CJd& jd = line.m_arrJd[i];
        const double e = jd.m_dDeflection > 0 ? 4.0 : -5.0;
        const double zh = StationOf(jd.m_dStation - line.m_dMileageOrigin - jd.m_dT1);
        const double length = std::fabs(jd.m_dDeflection) * jd.m_dFirstRadius + jd.m_dLs1;
        const double hz = StationOf(MileageOf(zh) + length);
        crossfalls.push_back(crossfallRow(zh, -2, -2));
        crossfalls.push_back(crossfallRow(zh + jd.m_dLs1, e, -e));
        crossfalls.push_back(crossfallRow(hz - jd.m_dLs2, e, -e));
        crossfalls.push_back(crossfallRow(hz, -2, -2));
    }
    crossfalls.push_back(crossfallRow(kEndStation, -2, -2));
    TypeKind("PMZD_HP", crossfalls);

    TypeKind("PMZD_QLSD", {
        {"", Fixed(kBridgeStart), Fixed(kBridgeEnd), "桥梁", "黄泥沟大桥", "", "", "", "6*20m"},
        {"", Fixed(kTunnelStart), Fixed(kTunnelEnd), "隧道", "青石岭隧道"},
    });
    TypeKind("PMZD_JZH", {{"450", "箱涵中心"}, {"1115.5", "地质钻孔ZK1"}});
    // Control points of the line's survey, with the benchmarks' stations.
    TypeKind("PMZD_KZD", {
        {"GPS01", "3386385.214", "486221.506", "150.862", "首级GNSS点"},
        {"GPS02", "3386958.730", "486612.148", "171.405", "首级GNSS点"},
        {"DX03", "3387298.355", "487457.920", "166.118", "一级导线点"},
        {"DX04", "3387402.617", "488309.774", "190.553", "一级导线点"},
        {"BM1", "3386520.006", "486301.442", "155.731", "水准点", "120"},
    });
    // A reinforced-concrete box culvert of 2 m by 2 m square to the line.
    TypeKind("PMZD_QH_BODY", {{"450", "", "90", "2", "12", "12", "", "", "", "箱涵", "", "1-2.0×2.0m钢筋混凝土箱涵"}});
    // Points near the line whose station and offset are looked up.
    TypeKind("PMZD_ZBCHX", {
        {"ZK1", "3387000.512", "486760.905", "171.3"},
        {"ZK2", "3387420.880", "487890.402", "180.6"},
    });
    TypeKind("PMZD_ZHXQJ1", {{"3387250.000", "487300.000", "3387450.000", "487400.000", "", "乡道"}});
}


// --- cross-sections ---

void TypeCrossSections()
{
    // The ground across every stake; the centre's ground from the profile's ground line.
    Rows sections;
    for (double station : Stakes()) {
        const double centre = DesignLevel(station) + GroundAboveDesign(station);
        sections.push_back({Fixed(station), Fixed(centre), SideGround(station, centre, 0), SideGround(station, centre, 1)});
    }
    TypeKind("HDM_DMX", sections);
    // The high fill beside the culvert is held on the left by a shoulder wall.
    TypeKind("HDM_LDQSET", {{"600", "680", "路肩墙仰斜式06", "路肩墙仰斜式06"}});
    // Trapezoid side ditches lined inside in the cuttings, drains beside the fills.
    for (const char* side : {"HDM_LBG", "HDM_RBG"})
        TypeKind(side, {{"0", "1;-0.7|0%;0.6828|1;0.7", "0%;0.1414|1;-0.6|0%;0.6|1;0.6|0%;0.1414"}});
    // Bridge and tunnel carry no earthwork.
    TypeKind("HDM_FLKCHQJ", {{Fixed(kBridgeStart), Fixed(kBridgeEnd), "黄泥沟大桥"},
                             {Fixed(kTunnelStart), Fixed(kTunnelEnd), "青石岭隧道"}});
    TypeKind("HDM_LC", {{"0", "0.3", "0.72", "0.72", "", "", "0.72", "0.72", "0.3"}});
    TypeKind("HDM_QCHBT", {{"0", Fixed(kEndStation), "0.3"}});
    TypeKind("HDM_TSHFLBL", {{"0", "10", "50", "30", "10", "0", "0"}, {"2300", "0", "20", "40", "30", "10", "0"}});
}

// --- the tunnel ---

// Points measured on the excavated crown of the tunnel: the sample section's 6.22 m arc over
// 60 degrees each side, a few centimetres beyond it, at stations 10 m apart.
Rows MeasuredCrown(double from, double to)
{
    CPmZdView& line = *g_pPmZdView;
    Rows points;
    int n = 0;
    for (double station = from; station <= to + 1e-6; station += 10.0) {
        CZh stake;
        stake.station = line.ParseStation(Fixed(station));
        if (!line.EvaluateStation(stake, true, false))
            continue;
        for (int degrees = -60; degrees <= 60; degrees += 10) {
            const double a = degrees * 3.14159265358979 / 180.0;
            const double r = 6.22 + 0.06 + 0.05 * std::sin(station + degrees);
            const double offset = r * std::sin(a);   // right positive
            const double height = 8.97 - 6.22 + r * std::cos(a);
            const double x = stake.x + offset * std::cos(stake.azimuth + 3.14159265358979 / 2.0);
            const double y = stake.y + offset * std::sin(stake.azimuth + 3.14159265358979 / 2.0);
            points.push_back({"C" + Fixed(++n, 0), Fixed(x), Fixed(y), Fixed(stake.elevation + height), Fixed(station)});
        }
    }
    return points;
}

void TypeTunnel()
{
    TypeKind("SD_SHJDMSET", {{Fixed(kTunnelStart), Fixed(kTunnelEnd), "示例隧道", "示例隧道", "青石岭隧道"}});
    TypeKind("SD_LXCLDM0", MeasuredCrown(kTunnelStart + 20.0, kTunnelStart + 60.0));
    TypeKind("SD_LXCLDM1", MeasuredCrown(kTunnelStart + 10.0, kTunnelStart + 40.0));
    TypeKind("SD_ALERT", {{"预埋钢板", Fixed(kTunnelStart + 35.0), "-4.5", "1.2", "照明配电箱"}});
}

// --- local curves ---

void TypeLocalCurves()
{
    // The access road's curve to the borrow pit: a symmetric spiral-arc-spiral.
    TypeKind("DLFY_DCHJBX", {{"500", "28.3015", "40", "150", "", "", "3386710.000", "486300.000", "60"}});
    TypeKind("DLFY_ZHXFY", {{"0", "3386500.000", "486100.000", "60", "200"}});
    TypeKind("DLFY_SHQX", {{"350", "158.200", "2.5", "-1.5", "3000"}});
}

} // namespace

std::string SampleProjectPath()
{
    return std::string(TESSELIN_SOURCE_DIR) + "/samples/sample-highway.kvf";
}

std::vector<CString> TypeSampleProject()
{
    g_said.clear();
    TypeWholeLine();
    TypeCrossSections();
    TypeTunnel();
    TypeLocalCurves();
    return g_said;
}
