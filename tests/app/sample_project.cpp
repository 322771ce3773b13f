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
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "inspection/ui/jc_view.h"
#include "setout/ui/dlfy_view.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <tuple>
#include <utility>

namespace {

using Rows = std::vector<std::vector<CString>>;

// What the program said while the sample was typed, each message after its data kind.
std::vector<CString> g_said;

// Shows a data kind afresh, types the rows into its grid cell by cell (an empty text is a cell
// left alone) and presses "计算", as a user does; what the program says, or shows in place of a
// result table, is kept.
void TypeKind(const char* kind, const Rows& rows)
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
    view.m_List.SetCurCell(0, 1);
    view.OnCompute();
    for (const CString& message : Responder().Messages())
        g_said.push_back(CString(kind) + ": " + message);
    for (const CTableView* table : {static_cast<CTableView*>(g_pPmZdView), static_cast<CTableView*>(g_pDlFyView),
                                    static_cast<CTableView*>(g_pJcView)})
        if (!table->m_strErrorText.IsEmpty())
            g_said.push_back(CString(kind) + ": " + table->m_strErrorText);
}

CString Fixed(double value, int decimals = 3) { return FormatDouble(value, decimals); }

// Millimetres of scatter, the same on every run.
double Scatter(double seed, double millimetres) { return millimetres / 1000.0 * std::sin(seed * 12.9898); }

// --- the whole line ---

const double kPi = 3.14159265358979;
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
        return stretch.depth * std::sin(kPi * u) * 0.8 + stretch.depth * 0.2 +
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

// A point of the line's plan and levels: the centre at a station, or beside it (right positive).
struct CSectionPoint {
    double x, y, h;
};

CZh StakeAt(double station)
{
    CPmZdView& line = *g_pPmZdView;
    CZh stake;
    stake.station = line.ParseStation(Fixed(station));
    line.EvaluateStation(stake, true, false);
    return stake;
}

CSectionPoint Beside(const CZh& stake, double offset, double height)
{
    return {stake.x + offset * std::cos(stake.azimuth + kPi / 2.0), stake.y + offset * std::sin(stake.azimuth + kPi / 2.0),
            stake.elevation + height};
}

CSectionPoint PointBeside(double station, double offset) { return Beside(StakeAt(station), offset, 0.0); }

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
    // Control points of the line's survey. Each has its coordinates, so its station is the one
    // they give and none is typed: a typed one would stand in the grid in place of it.
    TypeKind("PMZD_KZD", {
        {"GPS01", "3386385.214", "486221.506", "150.862", "首级GNSS点"},
        {"GPS02", "3386958.730", "486612.148", "171.405", "首级GNSS点"},
        {"DX03", "3387298.355", "487457.920", "166.118", "一级导线点"},
        {"DX04", "3387402.617", "488309.774", "190.553", "一级导线点"},
        {"BM1", "3386520.006", "486301.442", "155.731", "水准点"},
    });
    // A reinforced-concrete box culvert of 2 m by 2 m square to the line.
    TypeKind("PMZD_QH_BODY", {{"450", "", "90", "2", "12", "12", "", "", "", "箱涵", "", "1-2.0×2.0m钢筋混凝土箱涵"}});
    // Points near the line whose station and offset are looked up.
    TypeKind("PMZD_ZBCHX", {
        {"ZK1", "3387000.512", "486760.905", "171.3"},
        {"ZK2", "3387420.880", "487890.402", "180.6"},
    });
    // A village road crossing at K1+700, a polar stake-out of the first 200 m from GPS01.
    TypeKind("PMZD_JCHK", {{"K1+700村道", "1700", "1;90;50;15;-10;15;-10;3.5;5;3.5;5"}});
    TypeKind("PMZD_JZBFY", {{"GPS01", "GPS02", "0", "200"}});
    TypeKind("PMZD_ZHXQJ1", {{"3387250.000", "487300.000", "3387450.000", "487400.000", "", "乡道"}});
}


// --- the bridge ---

// Six spans of 20 m over the valley on pile-and-column piers of the sample template, one pier
// tapering over its height.
void TypeBridge()
{
    CBridge& bridges = *g_pBridge;
    CBridge::CQl bridge;
    bridge.m_strName = "黄泥沟大桥";
    bridge.m_strRemark = "6×20m预应力混凝土空心板";
    bridges.m_aQl.Add(bridge);
    Rows piers;
    for (int k = 0; k <= 6; ++k)
        piers.push_back({Fixed(k, 0) + (k == 0 || k == 6 ? "#台" : "#墩"), Fixed(kBridgeStart + 20.0 * k),
                         k == 0 ? "斜向偏移;0;夹角;90" : "", "示例公路桥墩", "D-2"});
    TypeKind("PMZD_BRIDGE0", piers);
    TypeKind("PMZD_BJMQLJG_MB", {{"变截面墩身", "示例公路桥墩", "示例公路桥墩", "10", "40", "40"}});
    TypeKind("PMZD_BJMQLJG_FY", {{"黄泥沟大桥", "3#墩", Fixed(kBridgeStart + 60.0), "斜向偏移;0;夹角;90", "变截面墩身",
                                  "150.000", "152.000;154.000"}});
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
    // Trapezoid side ditches lined inside in the cuttings; the drains beside the fills are the
    // default ones.
    for (const char* side : {"HDM_LBG", "HDM_RBG"})
        TypeKind(side, {{"0", "1;-0.7|0%;0.6828|1;0.7", "0%;0.1414|1;-0.6|0%;0.6|1;0.6|0%;0.1414"}});
    // Bridge and tunnel carry no earthwork.
    TypeKind("HDM_FLKCHQJ", {{Fixed(kBridgeStart), Fixed(kBridgeEnd), "黄泥沟大桥"},
                             {Fixed(kTunnelStart), Fixed(kTunnelEnd), "青石岭隧道"}});
    TypeKind("HDM_LC", {{"0", "0.3", "0.72", "0.72", "", "", "0.72", "0.72", "0.3"}});
    TypeKind("HDM_QCHBT", {{"0", Fixed(kEndStation), "0.3"}});
    // Interceptor ditches above the long cutting, drains along the high fill, a wall at the
    // tunnel's cut, land taken wider and overfill on the shoulders.
    for (const char* side : {"HDM_LJSG", "HDM_RJSG"})
        TypeKind(side, {{"820", "1200", "5", "1;-1|0%;1|1;1"}});
    for (const char* side : {"HDM_LPSGLP", "HDM_RPSGLP"})
        TypeKind(side, {{"560", "740", Fixed(DesignLevel(560) + GroundAboveDesign(560) - 1.0),
                         Fixed(DesignLevel(740) + GroundAboveDesign(740) - 1.0)}});
    TypeKind("HDM_RDQSET", {{"2320", "2370", "路堑墙4", "路堑墙4"}});
    for (const char* side : {"HDM_LHMQSET", "HDM_RHMQSET"})
        TypeKind(side, {{"880", "960", "等厚6"}});
    // The first stage digs the long cutting 1.5 m down, the second 3 m.
    for (int stage : {0, 1}) {
        Rows lines;
        for (double station = 820.0; station <= 1200.0; station += 20.0) {
            const double centre = DesignLevel(station) + GroundAboveDesign(station) - 1.5 * (stage + 1);
            lines.push_back({Fixed(station), Fixed(centre), SideGround(station, centre, 0), SideGround(station, centre, 1)});
        }
        TypeKind(stage == 0 ? "HDM_FQSHGX0" : "HDM_FQSHGX1", lines);
    }
    // The second stage is measured from the first, as the construction-line manager sets it.
    g_pHdm->m_nMeasureStartLine = 0;
    g_pHdm->m_nMeasureEndLine = 1;
    // The section at K0+020 as a designer edits the capping fetched there: the left cut slope
    // eased to 1:0.75 where the rock is weathered and ended on the ground, the topsoil cleared up
    // to it; the right side as capped. Each side's steps start at its riro edge.
    TypeKind("HDM_SJX", {{"20", "1;-0.7;边沟|0%;0.6828|1;0.7|3%;2;边坡|0.75;2.0748", "",
                          "0;152.909|3;153.267|8;154.312|10.639;154.628|10.639;154.928|13.639;155.287",
                          "1.5;-0.2674;边坡|-3%;2;排水沟|1;-1|0%;1|1;1|3%;1|1.5;-0.9792", "",
                          "0;152.909|3;152.41|5.401;152.225|5.401;152.525|8;152.325|14.87;151.184"}});
    TypeKind("HDM_ZHDJK", {{"0", "1", "2", "1", "2"}});
    TypeKind("HDM_LCHT", {{"0", "0.5"}});
    TypeKind("HDM_RCHT", {{"0", "0.5"}});
    TypeKind("HDM_TSHFLBL", {{"0", "10", "50", "30", "10", "0", "0"}, {"2300", "0", "20", "40", "30", "10", "0"}});
}

// --- terrain models ---

// Ground points surveyed along the line (the natural terrain) and the design surface of the road
// between its edges (the design terrain), every 100 m.
void TypeTerrainModels()
{
    Rows ground;
    Rows design;
    for (double station = 0.0; station <= kEndStation; station += 100.0) {
        const double centre = DesignLevel(station) + GroundAboveDesign(station);
        for (double offset : {-40.0, -20.0, 0.0, 20.0, 40.0}) {
            const CSectionPoint p = PointBeside(station, offset);
            const CString name = "D" + Fixed(static_cast<double>(ground.size() + 1), 0);
            ground.push_back({name, Fixed(p.x), Fixed(p.y), Fixed(centre - CrossFallOfGround(station) * offset), "地形点"});
            if (std::fabs(offset) < 30.0)
                design.push_back({"S" + Fixed(static_cast<double>(design.size() + 1), 0), Fixed(p.x), Fixed(p.y),
                                  Fixed(p.h - 0.02 * std::fabs(offset)), "设计点"});
        }
    }
    TypeKind("TIN_PT_1", ground);
    TypeKind("TIN_PT_2", design);
    TypeKind("TIN_CHX_1", {{"Q1", "3386700.000", "486480.000"}, {"Q2", "3387100.000", "486850.000"}});
    TypeKind("TIN_CHX_2", {{"Q1", "3386700.000", "486480.000"}});
    TypeKind("TIN_CHX_TWO", {{"Q1", "3386700.000", "486480.000"}});
}

// --- the tunnel ---

// The crown arc of each lining stage of the sample section: its radius and the height of its top
// above the design line; every arc is centred 2.75 m above it.
struct CCrownArc {
    double radius;
    double top;
};
const CCrownArc kExcavation{6.22, 8.97};
const CCrownArc kPrimaryLining{5.97, 8.72};
const CCrownArc kSecondaryLining{5.4, 8.15};

// Where a point of a section lies: at degrees from up (clockwise, looking ahead) and this far
// from the arc's centre.
CSectionPoint PointOnSection(const CZh& stake, const CCrownArc& arc, int degrees, double distance)
{
    const double a = degrees * kPi / 180.0;
    return Beside(stake, distance * std::sin(a), arc.top - arc.radius + distance * std::cos(a));
}

// A section of a stage as a survey of the driven tunnel measures it: from the left wall half a
// metre above the design line, over the crown, down to the right wall at that height, a point
// about every 1.5 m of the outline; the floor lies under the muck or the road. Each point lies off
// the design outline by the stage's break at its place (positive: outside).
std::vector<CSectionPoint> MeasuredArch(const CZh& stake, int stage, const std::function<double(int)>& outside)
{
    const CSuiDao::CSdShjDmX& outline = g_pSuiDao->m_arShjDmK[0].m_Outline[stage];
    const int steps = static_cast<int>(std::round(outline.m_dPerimeter / 1.5));
    std::vector<CSectionPoint> points;
    for (int k = 0; k < steps; ++k) {
        const double along = outline.m_dPerimeter * (k + 0.5) / steps;
        double offset = 0.0, height = 0.0, direction = 0.0;
        for (const CSuiDao::CSdElement& element : outline.m_arElement)
            if (element.m_dStartParameter <= along)
                element.PointAt(along - element.m_dStartParameter, offset, height, direction);
        if (height < 0.5)
            continue;
        // Outwards is left of the outline's clockwise run.
        const double out = outside(static_cast<int>(points.size()));
        points.push_back(Beside(stake, offset - out * std::cos(direction), height + out * std::sin(direction)));
    }
    return points;
}

// The excavation broken out 2 to 14 cm beyond the outline; a lining within 1.5 cm of it.
double StageBreak(int stage, double station, int point)
{
    const double wave = std::sin(station + 1.7 * point);
    return stage == 0 ? 0.08 + 0.06 * wave : 0.015 * wave;
}

// The sections of a stage measured every 10 m, as its grid of continuous points takes them.
Rows MeasuredSections(double from, double to, int stage, const char* prefix)
{
    Rows points;
    int n = 0;
    for (double station = from; station <= to + 1e-6; station += 10.0)
        for (const CSectionPoint& p :
             MeasuredArch(StakeAt(station), stage, [&](int k) { return StageBreak(stage, station, k); }))
            points.push_back({prefix + Fixed(++n, 0), Fixed(p.x), Fixed(p.y), Fixed(p.h), Fixed(station)});
    return points;
}

CString Point3(const CSectionPoint& p) { return Fixed(p.x) + ";" + Fixed(p.y) + ";" + Fixed(p.h); }

void TypeTunnel()
{
    // The sections are measured over the arch and the walls alone: their areas leave out the span
    // across the floor. The setting is the one "计算局部面积" of the project settings' tunnel page
    // holds; set here alone, as the dialog's OK would store the whole line's pages too.
    g_pSuiDao->m_bPartialAreas = 1;
    // The sample section's waterproofing sheet and its finish follow the secondary lining.
    CDataView& view = *g_pDataView;
    view.ShowDataType("");
    view.ShowDataType("SD_SHJDMK");
    const CString lining = view.m_List.GetCellText(0, 4);
    TypeKind("SD_SHJDMK", {{"", "", "", "", lining, lining}});
    TypeKind("SD_SHJDMSET", {{Fixed(kTunnelStart), Fixed(kTunnelEnd), "示例隧道", "示例隧道", "青石岭隧道"}});
    TypeKind("SD_UPDOWN", {{"2560", "0"}, {Fixed(kTunnelEnd), "0.030"}});
    TypeKind("SD_LXCLDM0", MeasuredSections(kTunnelStart + 20.0, kTunnelStart + 60.0, 0, "K"));
    TypeKind("SD_LXCLDM1", MeasuredSections(kTunnelStart + 10.0, kTunnelStart + 40.0, 1, "C"));
    TypeKind("SD_LXCLDM2", MeasuredSections(kTunnelStart + 10.0, kTunnelStart + 20.0, 2, "E"));
    TypeKind("SD_LXCLDM3", MeasuredSections(kTunnelStart + 10.0, kTunnelStart + 10.0, 3, "W"));
    TypeKind("SD_LXCLDM4", MeasuredSections(kTunnelStart + 10.0, kTunnelStart + 10.0, 4, "S"));
    TypeKind("SD_ALERT", {{"预埋钢板", Fixed(kTunnelStart + 35.0), "-4.5", "1.2", "照明配电箱"}});
    // Points at the face of each stage, to set out how much is still to break or is broken
    // beyond, and the blast holes round the face.
    const CZh face = StakeAt(kTunnelStart + 70.0);
    const CCrownArc* arcs[] = {&kExcavation, &kPrimaryLining, &kSecondaryLining, &kSecondaryLining, &kSecondaryLining};
    for (int stage = 0; stage < 5; ++stage) {
        Rows points;
        for (int degrees : {-45, 0, 45}) {
            const CSectionPoint p = PointOnSection(face, *arcs[stage], degrees, arcs[stage]->radius - 0.08 + 0.07 * degrees / 45.0);
            points.push_back({"F" + Fixed(static_cast<double>(points.size() + 1), 0), Fixed(p.x), Fixed(p.y), Fixed(p.h), "示例隧道"});
        }
        TypeKind(("SD_LXDDCHX" + Fixed(stage, 0)).GetString(), points);
        TypeKind(("SD_LXDMPYZB" + Fixed(stage, 0)).GetString(), {{Fixed(kTunnelStart + 70.0), "0.5", "0"}});
    }
    // One section of the secondary lining measured on its own.
    const double singleStation = kTunnelStart + 100.0;
    const CZh single = StakeAt(singleStation);
    CString measured;
    int named = 0;
    for (const CSectionPoint& p : MeasuredArch(single, 2, [&](int k) { return StageBreak(2, singleStation, k); }))
        measured += (measured.IsEmpty() ? "" : "|") + ("L" + Fixed(++named, 0)) + ";" + Point3(p);
    TypeKind("SD_DCLDM", {{Fixed(singleStation), Fixed(single.x), Fixed(single.y), Fixed(single.elevation),
                           FormatDmsValue(RadianToDms(single.azimuth), 1), "0", "青石岭隧道", "示例隧道", "二衬", measured}});
    TypeKind("SD_DDMPYZB", {{Fixed(singleStation), "0.5", "0"}});
    // The portal slope above the entrance (1:1.5 from 10 m over the design line at its start),
    // and the roundness of the secondary lining at one ring.
    const double slopeStart = kTunnelStart - 5.0;
    const double slopeLevel = StakeAt(slopeStart).elevation + 10.0;
    Rows slope;
    for (double back : {3.0, 6.0, 9.0}) {
        const CSectionPoint p = PointBeside(slopeStart - back, back - 6.0);
        slope.push_back({"Y" + Fixed(static_cast<double>(slope.size() + 1), 0), Fixed(p.x), Fixed(p.y),
                         Fixed(slopeLevel + back / 1.5 + Scatter(back, 40)),
                         Fixed(slopeStart) + ";" + Fixed(slopeLevel) + ";1.5;;;;;;"});
    }
    TypeKind("SD_YP", slope);
    // The measured coordinates are a point list, each point named as its dialog names it.
    CString ring;
    int ringPoint = 0;
    for (int degrees = -60; degrees <= 60; degrees += 20)
        ring += (ring.IsEmpty() ? "" : "|") + ("N" + Fixed(++ringPoint, 0)) + ";" +
                Point3(PointOnSection(single, kSecondaryLining, degrees, kSecondaryLining.radius + Scatter(degrees, 15)));
    // The attitude pages on a stretch as a shield would drive it: the markers' first survey (front
    // and rear of the axis, three prisms), a survey 1.5 m further on, and one segment ring.
    const CZh start = StakeAt(kTunnelStart + 150.0);
    const CZh moved = StakeAt(kTunnelStart + 151.5);
    const auto marker = [&](const CZh& at, double back, double offset, double up) {
        const double c = std::cos(at.azimuth), s = std::sin(at.azimuth);
        const double r = std::cos(at.azimuth + kPi / 2.0), q = std::sin(at.azimuth + kPi / 2.0);
        return Fixed(at.x - back * c + offset * r) + ";" + Fixed(at.y - back * s + offset * q) + ";" +
               Fixed(at.elevation + kSecondaryLining.top - kSecondaryLining.radius + up);
    };
    const CString first = "F;" + marker(start, 0, 0, 0) + "|R;" + marker(start, 8, 0, 0) + "|A;" + marker(start, 6, -2, 1.5) +
                          "|B;" + marker(start, 6, 2, 1.5) + "|C;" + marker(start, 6, 0, 2.5);
    const CString later = "A;" + marker(moved, 6, -2, 1.5) + "|B;" + marker(moved, 6, 2, 1.5) + "|C;" + marker(moved, 6, 0, 2.5);
    TypeKind("SD_DGZT_ZERO", {{"始发", first}});
    TypeKind("SD_DGZT_KZH", {{"第1次", "0", Fixed(kSecondaryLining.top - kSecondaryLining.radius), "始发", later}});
    const CSectionPoint crown = PointOnSection(moved, kSecondaryLining, 0, kSecondaryLining.radius + 0.012);
    TypeKind("SD_GPZT_KZH", {{"R1", "0", Fixed(kSecondaryLining.top - kSecondaryLining.radius), Fixed(kSecondaryLining.radius),
                              Fixed(crown.x), Fixed(crown.y), Fixed(crown.h)}});
    TypeKind("SD_FIT", {{"0", Fixed(kSecondaryLining.top - kSecondaryLining.radius), "", Fixed(kSecondaryLining.radius), ring}});
}

// --- inspection records ---

void TypeLayeredRecords()
{
    // The sections are capped, then the embankment layered: three layers of 0.2 m compacted to
    // 96 %, two of 0.2 m to 94 % below them.
    Responder().ClearEvents();
    g_pHdm->DrawSections(-1);
    CJcView& inspection = *g_pJcView;
    inspection.m_layerPresets.Add("3,0.2,96,按车道,不变");
    inspection.m_layerPresets.Add("2,0.2,94,按车道,不变");
    inspection.BuildLayering();
    for (const CString& message : Responder().Messages())
        g_said.push_back("layering: " + message);

    // The highest layer built across the high fill east of the retaining wall is checked.
    const std::vector<double> stations = {700.0, 720.0, 740.0};
    std::vector<const CJcModel::CFcDm*> sections;
    for (double station : stations) {
        const double mileage = g_pPmZdView->ParseStation(Fixed(station));
        for (const CJcModel::CFcDm& candidate : inspection.m_sections)
            if (std::fabs(candidate.m_section->m_Zh.station - mileage) < 1e-6)
                sections.push_back(&candidate);
    }
    int layer = 0;
    const auto built = [&](int k) {
        for (const CJcModel::CFcDm* section : sections)
            if (!section->Layer(true, k) || !section->Layer(false, k))
                return false;
        return sections.size() == stations.size();
    };
    while (layer < 10 && !built(layer))
        ++layer;
    const CString name = inspection.LayerNameFromIndex(layer);
    CString widths, levels, plane, levelling = "TBM1;;1.500;;;172.500", stakeout;
    int point = 0;
    for (std::size_t i = 0; i < sections.size() && built(layer); ++i) {
        const double station = stations[i];
        const CJcModel::CFcDm* section = sections[i];
        const CString at = Fixed(station);
        widths += (widths.IsEmpty() ? "" : "|") + at + ";" + Fixed(section->Layer(true, layer)->m_width + Scatter(station, 30)) +
                  ";" + Fixed(section->Layer(false, layer)->m_width + Scatter(station + 1, 30));
        for (double offset : {-4.0, 0.0, 4.0}) {
            double level = 0.0;
            section->ElevationAt(layer, offset, level);
            const double seed = station + offset;
            const CSectionPoint p = PointBeside(station, offset);
            const CString where = at + ";" + Fixed(offset, 1) + ";";
            const CString id = "P" + Fixed(++point, 0);
            levels += (levels.IsEmpty() ? "" : "|") + where + Fixed(level + Scatter(seed, 12));
            plane += (plane.IsEmpty() ? "" : "|") + where + Fixed(p.x + Scatter(seed, 15)) + ";" + Fixed(p.y + Scatter(seed + 2, 15)) + ";" + id;
            levelling += "|" + where + ";" + Fixed(174.0 - level - Scatter(seed, 8)) + ";;";
            stakeout += (stakeout.IsEmpty() ? "" : "|") + where + Fixed(p.x + Scatter(seed, 10)) + ";" + Fixed(p.y + Scatter(seed + 3, 10)) +
                        ";" + Fixed(level + Scatter(seed, 10)) + ";" + id;
        }
    }
    const CString positions = "左路基;中桩;右路基";
    TypeKind("LJFC_QZHY", {{name, "700", "740", "", stakeout, "GPS01", "GPS02", "", "2026-05-12"}});
    TypeKind("LJFC_PM", {{name, "700", "740", positions, plane, "GPS01", "GPS02", "", "2026-05-13"}});
    TypeKind("LJFC_SHZH", {{name, "700", "740", positions, levelling, "", "2026-05-13"}});
    TypeKind("LJFC_HP", {{name, "700", "740", positions, levels, "", "2026-05-13"}});
    TypeKind("LJFC_KD", {{name, "700", "740", widths, "", "2026-05-13"}});
    TypeKind("LJFC_QZHY_JL", {{name, "700", "740", "", stakeout, "GPS01", "GPS02", "", "2026-05-14"}});
    TypeKind("LJFC_PM_JL", {{name, "700", "740", positions, plane, "GPS01", "GPS02", "", "2026-05-14"}});
    TypeKind("LJFC_SHZH_JL", {{name, "700", "740", positions, levelling, "", "2026-05-14"}});
    TypeKind("LJFC_HP_JL", {{name, "700", "740", positions, levels, "", "2026-05-14"}});
    TypeKind("LJFC_KD_JL", {{name, "700", "740", widths, "", "2026-05-14"}});
}

// The box culvert's footing set out, its walls checked in plan and its footing levelled.
void TypeStructureRecords()
{
    CString stakeout, plane, levelling = "TBM2;;1.406;;;162.850;";
    const double footing = 161.300;
    int n = 0;
    for (double along : {-1.2, 1.2})
        for (double across : {-6.0, 6.0}) {
            const CSectionPoint p = PointBeside(450.0 + along, across);
            const CString id = "A" + Fixed(++n, 0);
            const double seed = along * 7 + across;
            stakeout += (stakeout.IsEmpty() ? "" : "|") + id + ";" + Fixed(p.x) + ";" + Fixed(p.y) + ";" + Fixed(footing) + ";" +
                        Fixed(p.x + Scatter(seed, 8)) + ";" + Fixed(p.y + Scatter(seed + 1, 8)) + ";" + Fixed(footing + Scatter(seed, 6));
            plane += (plane.IsEmpty() ? "" : "|") + id + ";" + Fixed(p.x) + ";" + Fixed(p.y) + ";" + Fixed(p.x + Scatter(seed + 2, 9)) +
                     ";" + Fixed(p.y + Scatter(seed + 3, 9));
            levelling += "|" + id + ";" + Fixed(footing) + ";;" + Fixed(164.256 - footing - Scatter(seed, 5)) + ";;;";
        }
    TypeKind("JGWJC_QZHY", {{"K0+450箱涵基础", "10", stakeout, "GPS01", "GPS02", "", "2026-04-20"}});
    TypeKind("JGWJC_PM", {{"K0+450箱涵墙身", "10", plane, "GPS01", "GPS02", "", "2026-04-28"}});
    TypeKind("JGWJC_SHZH", {{"K0+450箱涵基础", "10", levelling, "", "2026-04-20"}});
    TypeKind("JGWJC_QZHY_JL", {{"K0+450箱涵基础", "10", stakeout, "GPS01", "GPS02", "", "2026-04-21", "1"}});
    TypeKind("JGWJC_PM_JL", {{"K0+450箱涵墙身", "10", plane, "GPS01", "GPS02", "", "2026-04-29", "1"}});
    TypeKind("JGWJC_SHZH_JL", {{"K0+450箱涵基础", "10", levelling, "", "2026-04-21", "1"}});
}

// --- local curves ---

void TypeLocalCurves()
{
    // The access road to the borrow pit, element by element and curve by curve: starts, points of
    // intersection (X, Y) and bearings of its first tangent in the site's coordinates.
    const CString x = "3386710.000";
    const CString y = "486300.000";
    TypeKind("DLFY_ZHXFY", {{"0", "3386500.000", "486100.000", "60", "200"}});
    TypeKind("DLFY_YQXFY", {{"200", "3386600.000", "486273.205", "", "", "60", "120", "300", "右"}});
    TypeKind("DLFY_HXXFY", {{"320", "3386650.000", "486380.000", "", "", "82.5510", "60", "0", "300", "右"}});
    TypeKind("DLFY_YQX", {{"500", "28.3015", "300", "", "", x, y, "60"}});
    TypeKind("DLFY_DCHJBX", {{"500", "28.3015", "40", "150", "", "", x, y, "60"}});
    TypeKind("DLFY_ZHQX", {{"500", "28.3015", "", "40", "150", "50", "", "", "", x, y, "60"}});
    TypeKind("DLFY_TXQX", {{"500", "28.3015", "60", "", "60", "", "", x, y, "60"}});
    TypeKind("DLFY_QJXQX", {{"500", "120", "15.2000", "13.1000", "40", "40", x, y, "60"}});
    TypeKind("DLFY_XJDQX", {{"500", "120", "15.2000", "13.1000", "40", "250", "40", x, y, "60"}});
    TypeKind("DLFY_SXQX", {{"500", "260", "15.2000", "-13.1000", "40", "300", "40", "40", "", "40", x, y, "60"}});
    TypeKind("DLFY_YWFQX", {{"500", "150", "15.2000", "13.1000", "40", "300", "", "", x, y, "60"}});
    TypeKind("DLFY_YWLXX", {{"500", "150", "15.2000", "13.1000", "40", "300", "", "40", x, y, "60"}});
    TypeKind("DLFY_SHQX", {{"350", "158.200", "2.5", "-1.5", "3000"}});
    TypeKind("DLFY_ZHPFY", {{x, y, "60", "8", "90", "6", "1", "1号桥台锥坡"}});
}

// --- the control survey ---

// A closed traverse of the first-order points round three new ones, angles and sides as
// measured, with the levelled height differences of its legs (section lengths in metres).
void TypeTraverse()
{
    CDxView& traverse = *g_pDxView;
    traverse.m_nTraverseType = CDxModel::ClosedTraverse;
    // Name, left angle (ddd.mmss), side, height difference, section length, X, Y, H.
    const char* const legs[][8] = {
        {"GPS02", "", "", "", "", "3386958.730", "486612.148", ""},
        {"GPS01", "299.26061", "262.395", "7.3529", "262.4", "3386385.214", "486221.506", "150.862"},
        {"T1", "251.56118", "315.282", "8.7222", "315.3", "", "", ""},
        {"T2", "286.34488", "260.622", "-5.5378", "260.6", "", "", ""},
        {"T3", "253.28307", "322.261", "-10.5425", "322.3", "", "", ""},
        {"GPS01", "348.34130", "", "", "", "3386385.214", "486221.506", "150.862"},
        {"GPS02", "", "", "", "", "3386958.730", "486612.148", ""},
    };
    traverse.rows.SetSize(static_cast<int>(std::size(legs)));
    for (int r = 0; r < traverse.rows.GetSize(); ++r) {
        CDxModel::CUnit& row = traverse.rows[r];
        CString* fields[] = {&row.name, &row.textAngle, &row.textSide, &row.textHeightDiff,
                             &row.textWeight, &row.textX, &row.textY, &row.textH};
        for (int c = 0; c < 8; ++c)
            *fields[c] = legs[r][c];
    }
}

// --- the survey tools ---

void AddToolRows(const char* key, std::initializer_list<const char*> rows)
{
    CAuxView& tools = *g_pAuxView;
    const int tool = CAuxModel::FindTool(key);
    for (const char* row : rows)
        tools.m_arrToolRows[tool].Add(row);
}

void TypeTools()
{
    CAuxView& tools = *g_pAuxView;
    // CGCS2000 in the 3-degree zone of 114 degrees. Three points known in it and in the site grid
    // (shifted, turned by 0.5 degrees), and in space coordinates of it and of an older datum.
    const double turn = 0.5 * kPi / 180.0;
    for (const auto& [x, y] : {std::pair{3386385.214, 486221.506}, {3386958.730, 486612.148}, {3387298.355, 487457.920}}) {
        const double u = x - 3386000.0;
        const double v = y - 486000.0;
        tools.m_arrFourParamPoints.Add(Fixed(x) + "," + Fixed(y) + "," + Fixed(1000.0 + u * std::cos(turn) - v * std::sin(turn)) +
                                       "," + Fixed(5000.0 + u * std::sin(turn) + v * std::cos(turn)));
    }
    for (const auto& [x, y, z] : {std::tuple{-2222401.192, 5025471.199, 3227655.863}, {-2222646.763, 5025062.420, 3228160.401},
                                  {-2222248.733, 5025414.698, 3227861.954}})
        tools.m_arrSevenParamPoints.Add(Fixed(x) + "," + Fixed(y) + "," + Fixed(z) + "," + Fixed(x + 120.507) + "," +
                                        Fixed(y - 80.212) + "," + Fixed(z + 45.714));
    tools.m_set.nCoordSystem = 4;
    // The parameters solved from the common points, as the settings' "由公共点解算" does.
    tools.SolveFourParameters(tools.m_set.dFourParams);
    tools.SolveSevenParameters(tools.m_set.dSevenParams);
    tools.m_set.strStationName = "GPS01";
    tools.m_set.dStationX = 3386385.214;
    tools.m_set.dStationY = 486221.506;
    tools.m_set.dStationH = 150.862;
    tools.m_set.dInstrumentHeight = 1.52;
    tools.m_set.strBacksightName = "GPS02";
    tools.m_set.dBacksightX = 3386958.730;
    tools.m_set.dBacksightY = 486612.148;
    tools.m_set.dBacksightH = 171.405;

    AddToolRows("GSZHSH", {"GPS01,30.35518335,113.51227831", "GPS02,30.36104730,113.51374203"});
    AddToolRows("GSFSH", {"GPS01,3386385.214,486221.506", "DX03,3387298.355,487457.920"});
    AddToolRows("XYZTOBLH", {"GPS01,-2222401.192,5025471.199,3227655.863"});
    AddToolRows("BLHTOXYZ", {"GPS01,30.35518335,113.51227831,138.562"});
    AddToolRows("ZBHD1", {"GPS01,3386385.214,486221.506"});
    AddToolRows("ZBHD2", {"GPS01,3386385.214,486221.506,138.562"});
    AddToolRows("ZBZHH4CSH", {"T1,3386620.441,486105.227"});
    AddToolRows("ZBZHH4CSHFSH", {"T1,1621.203,5099.758"});
    AddToolRows("ZBZHH7CSH", {"DX03,-2223347.861,5024557.635,3228450.907"});
    AddToolRows("FXBCHGH", {"3386385.214,486221.506,150.862,3386958.730,486612.148,171.405,693.925"});
    AddToolRows("PMZBZHSH", {"GPS01,3386385.214,486221.506,34.1537,693.918,GPS02"});
    AddToolRows("PMZBFSH", {"GPS01,3386385.214,486221.506,GPS02,3386958.730,486612.148"});
    AddToolRows("JZB", {"3386385.214,486221.506,3386958.730,486612.148,K0+100,3386455.925,486292.217"});
    AddToolRows("ZBXZH", {"3386385.214,486221.506,0.3000,T1,3386620.441,486105.227"});
    AddToolRows("JJZHJ", {"3386385.214,486221.506,3386958.730,486612.148,3387298.355,487457.920"});
    AddToolRows("SJGCH", {"GPS01,GPS02,1.4020,694.215,1.520,1.800"});
    AddToolRows("MJJSH", {"J1,3386500.000,486100.000", "J2,3386560.000,486180.000", "J3,3386520.000,486260.000",
                          "J4,3386440.000,486200.000"});
    AddToolRows("ZHDX", {"GPS01,34.1537,120.500,3386385.214,486221.506", "Z1,78.3010,85.260", "Z2"});
    AddToolRows("JDZHH", {"123.4567"});
    AddToolRows("QFJH", {"3386385.214,486221.506,44.0229,3386958.730,486612.148,36.4703"});
    AddToolRows("CFJH", {"3386385.214,486221.506,44.0229,3386958.730,486612.148,,99.1028"});
    AddToolRows("FWJH", {"3386385.214,486221.506,350.1308,3386958.730,486612.148,251.0240"});
    AddToolRows("BCHJH", {"3386385.214,486221.506,420.904,3386958.730,486612.148,488.647"});
    AddToolRows("HFJH", {"3386385.214,486221.506,3386958.730,486612.148,3386700.000,485700.000,99.1028,173.3424"});
    AddToolRows("BJHFJH", {"3386385.214,486221.506,420.904,3386958.730,486612.148,488.647,99.1028"});
    AddToolRows("SBCLDATA", {"D1,45.3000,35.262,1.215,1.800", "D2,112.1545,48.730,-0.652,1.800"});
}

} // namespace

std::string SampleProjectPath()
{
    return TESSELIN_SOURCE_DIR "/samples/sample-highway.kvf";
}

std::string FirstProjectDifference(const std::string& expectedPath, const std::string& actualPath)
{
    const auto lines = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> read;
        for (std::string line; std::getline(in, line);)
            read.push_back(line);
        if (read.size() > 2)
            read[2].clear();
        return read;
    };
    const std::vector<std::string> a = lines(expectedPath);
    const std::vector<std::string> b = lines(actualPath);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string left = i < a.size() ? a[i] : "(none)";
        const std::string right = i < b.size() ? b[i] : "(none)";
        if (left != right) {
            std::ostringstream said;
            said << "line " << i + 1 << ": expected \"" << GbkToUtf8(left) << "\", got \"" << GbkToUtf8(right) << '"';
            return said.str();
        }
    }
    return {};
}

std::vector<CString> TypeSampleProject()
{
    g_said.clear();
    TypeWholeLine();
    TypeBridge();
    TypeTerrainModels();
    TypeCrossSections();
    TypeTunnel();
    TypeLayeredRecords();
    TypeStructureRecords();
    TypeLocalCurves();
    TypeTraverse();
    TypeTools();
    return g_said;
}
