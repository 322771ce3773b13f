// Continuous measured points split into sections on the test line, by station difference, by code
// and by given stations, with the real section builder; the faults that stop a split; the
// stations asked of a scan; and the points a scanned circular tunnel gives.

#include "tunnel_line_fixture.h"

#include "crosssection/tin/vertex.h"
#include "geometry/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kSplitStage = 0;
const char* const kSplitCircle = "0;5.2|;;5.2;180|;;5.2;180";

class ContinuousSplit : public TunnelOnALine {
protected:
    void SetUp() override
    {
        TunnelOnALine::SetUp();
        m_line.m_dStationTolerance = 0.01;
        SetLayout({{"K0+040", "K0+300"}});
        m_tunnel.m_nSplitMode = 0;
        m_tunnel.m_dSplitTolerance = 0.5;
        m_tunnel.m_strSplitCode = "SEC";
    }

    // A point 3 m right of the straight and 2 m above its profile at a mileage past K0+000.
    void AddPoint(double mileage, const char* code = "", double offset = 3.0)
    {
        CSuiDao::CSdLxClPt p;
        p.m_strName = "P" + FormatInt(m_tunnel.m_arLxClPt[kSplitStage].GetSize() + 1);
        p.m_strX = FormatDouble(kStartX + mileage, 6);
        p.m_strY = FormatDouble(kStartY + offset, 6);
        p.m_strH = FormatDouble(100.0 + 0.01 * mileage + 2.0, 6);
        p.m_strCode = code;
        m_tunnel.m_arLxClPt[kSplitStage].Add(p);
    }

    // The stations of the sections built and the rows each holds.
    std::vector<std::pair<double, int>> Sections() const
    {
        std::vector<std::pair<double, int>> sections;
        for (const CSuiDao::CSdDmFx& s : m_tunnel.m_arLxDmFx[kSplitStage])
            sections.emplace_back(s.m_dStation - kOrigin, s.m_arPoint.GetSize());
        return sections;
    }

    int Split() { return m_tunnel.SplitContinuousSections(kSplitStage); }
    CString Shown() const { return m_drawing.GetShownText(); }
};

TEST_F(ContinuousSplit, ByStationEachSectionIsMeasuredFromItsFirstPoint)
{
    for (double d : {0.0, 0.3, 0.6, 1.2})
        AddPoint(100.0 + d);
    ASSERT_EQ(Split(), 1) << Shown();
    const auto sections = Sections();
    ASSERT_EQ(sections.size(), 3u);
    const double expected[][2] = {{100.15, 2}, {100.6, 1}, {101.2, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(sections[i].first, expected[i][0], 1e-9) << i;
        EXPECT_EQ(sections[i].second, expected[i][1]) << i;
    }
    EXPECT_EQ(m_tunnel.m_bStageResult[kSplitStage][CSuiDao::StagePointsSplit], 1);
    EXPECT_EQ(Shown(), "");
    // Each point keeps its station, and its frame at that station.
    EXPECT_NEAR(m_tunnel.m_arLxClPt[kSplitStage][1].m_dStation, kOrigin + 100.3, 1e-9);
    EXPECT_NEAR(m_tunnel.m_arLxClPt[kSplitStage][1].m_dOffset, 3.0, 1e-9);
    EXPECT_NEAR(m_tunnel.m_arLxClPt[kSplitStage][1].m_dHeight, 2.0, 1e-9);

    // Split again after the results were cleared, and once more over them: the sections' point
    // lists are kept for reuse, and hold only the new rows.
    m_tunnel.m_arLxClPt[kSplitStage].RemoveAt(0);
    for (const bool cleared : {true, false}) {
        if (cleared)
            m_tunnel.Reset();
        ASSERT_EQ(Split(), 1) << Shown();
        const auto again = Sections();
        ASSERT_EQ(again.size(), 2u) << cleared;
        EXPECT_NEAR(again[0].first, 100.45, 1e-9);
        EXPECT_EQ(again[0].second, 2);
        EXPECT_EQ(again[1].second, 1);
        EXPECT_EQ(m_tunnel.m_arLxDmFx[kSplitStage][0].m_arPoint[0].m_strName, "P2");
        EXPECT_EQ(m_tunnel.m_arLxDmFx[kSplitStage][1].m_arPoint[0].m_strName, "P4");
    }
}

TEST_F(ContinuousSplit, CodesAndGivenStationsOpenSections)
{
    struct Case {
        const char* what;
        int mode;
        std::vector<std::pair<double, const char*>> points;
        std::vector<std::pair<double, int>> sections;
    };
    const Case cases[] = {
        {"the split code exactly", 1, {{100.0, ""}, {100.3, ""}, {100.5, "sec"}, {100.9, "SEC"}},
         {{300.8 / 3.0, 3}, {100.9, 1}}},
        {"a point 0.8 away in mode 1", 1, {{100.0, ""}, {100.8, ""}}, {{100.4, 2}}},
        {"a point 0.8 away in mode 2", 2, {{100.0, "K0+100"}, {100.8, ""}}, {{100.0, 2}}},
        {"a given station within the tolerance", 2, {{100.0, "K0+100"}, {100.2, "K0+100.005"}, {101.0, "K0+101"}},
         {{100.0, 2}, {101.0, 1}}},
        {"a single point", 0, {{150.0, ""}}, {{150.0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_tunnel.m_arLxClPt[kSplitStage].RemoveAll();
        m_tunnel.m_nSplitMode = c.mode;
        m_tunnel.m_dSplitTolerance = c.mode == 0 ? 0.5 : 0.2;
        for (const auto& [mileage, code] : c.points)
            AddPoint(mileage, code);
        ASSERT_EQ(Split(), 1) << Shown();
        const auto sections = Sections();
        ASSERT_EQ(sections.size(), c.sections.size());
        for (size_t i = 0; i < sections.size(); ++i) {
            EXPECT_NEAR(sections[i].first, c.sections[i].first, 1e-9) << i;
            EXPECT_EQ(sections[i].second, c.sections[i].second) << i;
        }
    }
}

TEST_F(ContinuousSplit, APointThatCannotBeSplitIsNamedByItsRow)
{
    const CString heading = "当前图形无法显示：隧道连续断面实测数据有误或尚未输入完整：\r\n";
    struct Case {
        const char* what;
        int mode;
        std::vector<std::pair<double, const char*>> points;
        const char* message;
        int sectionsBefore;
    };
    const Case cases[] = {
        {"no first code in mode 2", 2, {{100.0, ""}, {100.2, "K0+100"}},
         "您选择的连续断面实测点分解方式是在断面首点编码处输入桩号，则每个断面的第一个测点的编码处应输入桩号，以实数表示。"
         "第一行数据的编码必须填写。\r\n",
         0},
        {"a code that is no station", 2, {{100.0, "K0+100"}, {100.2, "abc"}},
         "第2行数据输入有误：该点指定有桩号，但桩号不存在，请检查与全线测设断链等数据是否一致。", 0},
        {"a code in a chain break's gap", 2, {{100.0, "K0+100"}, {100.2, "K0+650"}},
         "第2行数据输入有误：该点指定有桩号，但桩号不存在，请检查与全线测设断链等数据是否一致。", 0},
        {"a point too far from its section", 1, {{100.0, ""}, {101.5, ""}},
         "第2行数据输入有误：该点桩号为K0+101.500,与断面指定桩号(K0+100.000)相差太大，请检查数据或在该点属性中指定为新的"
         "断面。",
         0},
    };
    // Stations go on from K0+600 at K0+700: K0+650 names none.
    CPmZdView::CDuanLian chainBreak;
    chainBreak.m_strBackStation = "600";
    chainBreak.m_strAheadStation = "700";
    m_line.m_arrDuanLian.Add(chainBreak);
    m_line.m_bChainBreaksDone = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_tunnel.m_arLxClPt[kSplitStage].RemoveAll();
        m_tunnel.m_nSplitMode = c.mode;
        for (const auto& [mileage, code] : c.points)
            AddPoint(mileage, code);
        EXPECT_EQ(Split(), 0);
        EXPECT_EQ(Shown(), heading + c.message);
        EXPECT_EQ(static_cast<int>(Sections().size()), c.sectionsBefore);
        EXPECT_EQ(m_tunnel.m_bStageResult[kSplitStage][CSuiDao::StagePointsSplit], 0);
    }

    // An empty X, and a point south of the line's start: the sections before them stay.
    m_tunnel.m_nSplitMode = 0;
    m_tunnel.m_arLxClPt[kSplitStage].RemoveAll();
    AddPoint(100.0);
    AddPoint(110.0);
    m_tunnel.m_arLxClPt[kSplitStage][1].m_strX.Empty();
    EXPECT_EQ(Split(), 0);
    EXPECT_EQ(Shown(), heading + "第2行数据输入尚不完整：X、Y、H三维坐标数据必须输入完整。");
    m_tunnel.m_arLxClPt[kSplitStage][1].m_strX = "500";
    EXPECT_EQ(Split(), 0);
    EXPECT_EQ(Shown(), heading + "第2行数据输入有误：该点无法在全线测设线路中求得桩号，请检查该点坐标与全线测设数据是否一致。");
    EXPECT_TRUE(m_tunnel.m_arLxClPt[kSplitStage][1].m_dStation < -1e9);
}

// A design that is not usable is named line by line before any point is looked at, and the
// sections split before stay.
TEST_F(ContinuousSplit, MissingDesignIsNamedWholeAndKeepsTheSectionsBefore)
{
    AddPoint(100.0);
    m_tunnel.m_arLxDmFx[kSplitStage].SetSize(2);
    m_tunnel.m_arShjDmK[0].m_strName.Empty();
    m_tunnel.m_bLibraryChecked = 0;
    m_tunnel.m_bSectionLayoutChecked = 0;
    EXPECT_EQ(Split(), 0);
    EXPECT_EQ(Shown(), "当前图形无法显示：必须先输入隧道设计断面数据\r\n必须先输入隧道设计断面布置数据\r\n");
    EXPECT_EQ(m_tunnel.m_arLxDmFx[kSplitStage].GetSize(), 2);

    // Without points nothing is said.
    m_tunnel.m_arLxClPt[kSplitStage].RemoveAll();
    EXPECT_EQ(Split(), 0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(ContinuousSplit, ATrackLevelsItsTunnelFromTheDesignProfile)
{
    AddPoint(100.0);
    m_line.m_BzhHdm.m_nRiroType = 6;
    m_tunnel.m_nCrownHeightMode = 0;
    ASSERT_EQ(Split(), 1) << Shown();
    EXPECT_EQ(m_tunnel.m_nCrownHeightMode, 1);
}

TEST_F(ContinuousSplit, StationsAskedOfAScan)
{
    CArray<double> stations;
    ASSERT_EQ(m_tunnel.CloudSectionStations(FALSE, "", "K0+050", "K0+080", 0.1, stations), "");
    ASSERT_GT(stations.GetSize(), 100);
    EXPECT_EQ(stations[0], kOrigin + 50.0);
    EXPECT_NEAR(stations[1] - stations[0], 0.2, 1e-9);
    for (double s : stations)
        EXPECT_LE(s, kOrigin + 80.0);
    EXPECT_GT(stations[stations.GetSize() - 1], kOrigin + 79.8);

    ASSERT_EQ(m_tunnel.CloudSectionStations(FALSE, "", "K0+000", "K0+900", 100.0, stations), "");
    EXPECT_EQ(stations[0], kOrigin + 40.0);
    EXPECT_LE(stations[stations.GetSize() - 1], kOrigin + 300.0);
    EXPECT_EQ(m_tunnel.CloudSectionStations(FALSE, "", "K0+200", "K0+100", 5.0, stations), "终点桩号不应小于起点桩号。");

    ASSERT_EQ(m_tunnel.CloudSectionStations(TRUE, "K0+100,K0+120\r\nabc\r\nK0+140", "", "", 5.0, stations), "");
    ASSERT_EQ(stations.GetSize(), 3);
    EXPECT_EQ(stations[0], kOrigin + 100.0);
    EXPECT_EQ(stations[2], kOrigin + 140.0);
    EXPECT_EQ(m_tunnel.CloudSectionStations(TRUE, "", "", "", 5.0, stations), "您选择了自定义桩号，但没有输入桩号。");
}

std::vector<std::string> PointsTriedOneByOne(CSuiDao& tunnel, CPmZdView& line, const CArray<CVertex>& cloud,
                                             const CArray<double>& stations, int stage);

// A circular tunnel of radius 5.2 about its centre, scanned every 0.02 m around and along, on the
// straight and on the arc, each ring from another place round the profile, every other one the
// other way round: each section's points lie on the circle, in the section, thinned, and are the
// points every point tried alone gives.
TEST_F(ContinuousSplit, AScannedCircularTunnelGivesPointsOnItsCircle)
{
    m_tunnel.m_arShjDmK[0].m_strStage[kSplitStage] = kSplitCircle;
    m_tunnel.m_bLibraryChecked = 0;
    ASSERT_EQ(m_tunnel.CheckSectionLibrary(), 1);
    SetLayout({{"K0+040", "K0+300"}});
    const double sections[] = {50.0, 260.0};
    // The route's point, forward direction and profile at a mileage: closed forms of the line.
    const auto route = [](double mileage, double& x, double& y, double& azimuth) {
        if (mileage <= 200.0) {
            x = kStartX + mileage;
            y = kStartY;
            azimuth = 0.0;
        } else {
            std::tie(x, y) = OnCircle(kOrigin + mileage, kRadius);
            azimuth = (mileage - 200.0) / kRadius;
        }
    };
    CArray<CVertex> cloud;
    const double step = 0.02, radius = 5.2;
    const int around = static_cast<int>(2.0 * std::numbers::pi * radius / step);
    int ring = 0;
    for (double section : sections) {
        for (double m = section - 0.1; m <= section + 0.1 + 1e-9; m += step, ++ring) {
            double x, y, azimuth;
            route(m, x, y, azimuth);
            const double h = 100.0 + 0.01 * m;
            for (int k = 0; k < around; ++k) {
                const int place = (ring % 2 ? around - 1 - k : k) + 97 * ring;
                const double theta = 2.0 * std::numbers::pi * (place % around) / around;
                const double across = radius * std::sin(theta);
                cloud.Add(CVertex(x - across * std::sin(azimuth), y + across * std::cos(azimuth),
                                  h + radius * std::cos(theta)));
            }
        }
    }
    CArray<double> stations;
    for (double section : sections)
        stations.Add(kOrigin + section);
    CArray<CSuiDao::CSdLxClPt> points;
    CString withoutOutline;
    m_tunnel.MeasuredPointsFromCloud(cloud, stations, kSplitStage, points, withoutOutline);
    EXPECT_EQ(withoutOutline, "");
    std::vector<std::string> found;
    for (const CSuiDao::CSdLxClPt& p : points)
        found.push_back(p.m_strName.str() + " " + p.m_strX.str() + " " + p.m_strY.str() + " " + p.m_strH.str() + " " +
                        p.m_strCode.str());
    EXPECT_EQ(found, PointsTriedOneByOne(m_tunnel, m_line, cloud, stations, kSplitStage));
    int perSection[2] = {};
    for (int i = 0; i < points.GetSize(); ++i) {
        const CSuiDao::CSdLxClPt& p = points[i];
        const int k = p.m_strName.Left(1) == "1" ? 0 : 1;
        ++perSection[k];
        double x, y, azimuth;
        route(sections[k], x, y, azimuth);
        const double px = std::stod(p.m_strX.str()), py = std::stod(p.m_strY.str()), ph = std::stod(p.m_strH.str());
        EXPECT_NEAR(std::hypot(px - x, py - y, ph - (100.0 + 0.01 * sections[k])), radius, 0.001) << i;
        double station = 0.0, offset = 0.0;
        ASSERT_TRUE(m_line.PointToStationOffset(px, py, &station, &offset));
        EXPECT_NEAR(station, kOrigin + sections[k], 0.05) << i;
        EXPECT_EQ(std::stod(p.m_strCode.str()), sections[k]);
        if (i + 1 < points.GetSize() && points[i + 1].m_strName.Left(1) == p.m_strName.Left(1)) {
            const double qx = std::stod(points[i + 1].m_strX.str()), qy = std::stod(points[i + 1].m_strY.str());
            const double qh = std::stod(points[i + 1].m_strH.str());
            EXPECT_GT(std::hypot(qx - px, qy - py, qh - ph), 0.099) << i;
        }
    }
    // Some 327 points lie 0.1 m apart around the circle.
    EXPECT_GT(perSection[0], 300);
    EXPECT_LE(perSection[0], 330);
    EXPECT_GT(perSection[1], 300);

    m_tunnel.m_arLxClPt[kSplitStage] = points;
    m_tunnel.m_nSplitMode = 2;
    ASSERT_EQ(Split(), 1) << Shown();
    EXPECT_EQ(Sections().size(), 2u);
}

// Every scan point tried against every section the plain way: within 0.05 m of the plane and
// 1.0 m of the outline, ordered along it (scan order at one place) and thinned to 0.1 m.
std::vector<std::string> PointsTriedOneByOne(CSuiDao& tunnel, CPmZdView& line, const CArray<CVertex>& cloud,
                                             const CArray<double>& stations, int stage)
{
    std::vector<std::string> rows;
    for (int k = 0; k < stations.GetSize(); ++k) {
        double offset = 0.0, x = 0.0, y = 0.0, h = 0.0, azimuth = 0.0;
        if (!(tunnel.EvaluateTunnelCentre(stations[k], offset, x, y, h, azimuth, 1) & CSuiDao::CentreLevelFound))
            continue;
        CSuiDao::CSdShjDmX* outline = nullptr;
        const int kind = tunnel.MatchDesignSection(stations[k], CString(), stage, outline);
        const std::unique_ptr<CSuiDao::CSdShjDmX> owned(kind == CSuiDao::CSdDmFx::OwnedOutline ? outline : nullptr);
        if (kind == CSuiDao::CSdDmFx::NoOutline || outline->m_arElement.IsEmpty())
            continue;
        std::vector<std::pair<double, int>> near;
        for (int i = 0; i < cloud.GetSize(); ++i) {
            const CVertex& p = cloud[i];
            const double dx = p.x - x, dy = p.y - y;
            if (!(std::fabs(dx * std::cos(azimuth) + dy * std::sin(azimuth)) <= 0.05))
                continue;
            double footOffset, footHeight, normal, direction;
            int element;
            const double along = outline->ProjectMeasuredPoint(-dx * std::sin(azimuth) + dy * std::cos(azimuth), p.z - h,
                                                               &footOffset, &footHeight, &normal, &direction, &element);
            if (along > -1e9 && std::fabs(normal) <= 1.0)
                near.emplace_back(along, i);
        }
        std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        double lastKept = -1e10;
        int n = 0;
        for (const auto& [along, i] : near)
            if (along - lastKept >= 0.1) {
                lastKept = along;
                const CVertex& p = cloud[i];
                std::string row = FormatInt(k + 1).str();
                row += "-";
                row += FormatInt(++n).str();
                for (double v : {p.x, p.y, p.z}) {
                    row += " ";
                    row += FormatDouble(v, 4).str();
                }
                row += " ";
                row += line.FormatStation(stations[k], 0, -100).str();
                rows.push_back(row);
            }
    }
    return rows;
}

// Random scans about sections on the straight, on the arc, before the layout and far from any
// point, for the sample outline and a circle: the grid and the single pass over the scan find
// exactly the points the plain way finds, in its order. Points lie near planes and outlines, on
// top of one another, far away, and with coordinates that are no numbers.
TEST_F(ContinuousSplit, TheScanGivesThePointsEveryPointTriedAloneGives)
{
    const double sections[] = {20.0, 60.0, 61.03, 150.0, 199.98, 210.5, 260.4, 299.9, 480.0};
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (const char* text : {static_cast<const char*>(nullptr), kSplitCircle}) {
        if (text)
            m_tunnel.m_arShjDmK[0].m_strStage[kSplitStage] = text;
        m_tunnel.m_bLibraryChecked = 0;
        ASSERT_EQ(m_tunnel.CheckSectionLibrary(), 1);
        for (int trial = 0; trial < 4; ++trial) {
            CArray<CVertex> cloud;
            CArray<double> stations;
            for (double mileage : sections) {
                const double station = kOrigin + mileage;
                stations.Add(station);
                double offset = 0.0, x = 0.0, y = 0.0, h = 0.0, azimuth = 0.0;
                if (!(m_tunnel.EvaluateTunnelCentre(station, offset, x, y, h, azimuth, 1) & CSuiDao::CentrePlanFound))
                    continue;
                for (int i = 0; i < 3000; ++i) {
                    const double along = (unit(random) - 0.5) * 0.2;
                    const double across = (unit(random) - 0.5) * 22.0, up = (unit(random) - 0.3) * 15.0;
                    cloud.Add(CVertex(x + along * std::cos(azimuth) - across * std::sin(azimuth),
                                      y + along * std::sin(azimuth) + across * std::cos(azimuth), h + up));
                }
            }
            const int scanned = cloud.GetSize();
            for (int i = 0; i < scanned / 10; ++i)
                cloud.Add(cloud[static_cast<int>(unit(random) * scanned)]);
            cloud.Add(CVertex(nan, kStartY, 100.0));
            cloud.Add(CVertex(kStartX + 60.0, nan, 100.0));
            cloud.Add(CVertex(kStartX + 60.0, kStartY, nan));
            cloud.Add(CVertex(inf, -inf, 100.0));
            cloud.Add(CVertex(-5000.0, 9000.0, 100.0));
            for (int i = cloud.GetSize() - 1; i > 0; --i)
                std::swap(cloud[i], cloud[static_cast<int>(unit(random) * (i + 1))]);

            CArray<CSuiDao::CSdLxClPt> points;
            CString withoutOutline;
            m_tunnel.MeasuredPointsFromCloud(cloud, stations, kSplitStage, points, withoutOutline);
            std::vector<std::string> found;
            for (const CSuiDao::CSdLxClPt& p : points) {
                std::string row = p.m_strName.str();
                for (const CString* field : {&p.m_strX, &p.m_strY, &p.m_strH, &p.m_strCode}) {
                    row += " ";
                    row += field->str();
                }
                found.push_back(row);
            }
            const std::vector<std::string> expected =
                PointsTriedOneByOne(m_tunnel, m_line, cloud, stations, kSplitStage);
            EXPECT_GT(expected.size(), 500u) << trial;
            EXPECT_EQ(found, expected) << (text ? text : "sample") << " " << trial;
            EXPECT_EQ(withoutOutline, m_line.FormatStation(kOrigin + 20.0) + "、" + m_line.FormatStation(kOrigin + 480.0));
        }
    }
}

// The grid is sized from a sample of the scan: here every sampled point lies in a small cluster
// about one section's centre, and the points near the planes, all beyond that cluster and one
// section's plane wholly so, fall in the ring of cells about the grid. They are found all the same.
TEST_F(ContinuousSplit, PointsBeyondTheSampledExtentOfTheScanAreFound)
{
    const double sections[] = {60.0, 150.0, 260.4};
    CArray<double> stations;
    double frames[3][4] = {};   // x, y, h, azimuth per section
    for (int k = 0; k < 3; ++k) {
        stations.Add(kOrigin + sections[k]);
        double offset = 0.0;
        ASSERT_TRUE(m_tunnel.EvaluateTunnelCentre(stations[k], offset, frames[k][0], frames[k][1], frames[k][2],
                                                  frames[k][3], 1) &
                    CSuiDao::CentreLevelFound);
    }
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Every tenth point is sampled for the extent (4096 samples of 40960 points): those are cluster points.
    CArray<CVertex> cloud;
    for (int i = 0; i < 40960; ++i) {
        if (i % 10 == 0 || unit(random) > 0.2) {
            cloud.Add(CVertex(frames[0][0] + (unit(random) - 0.5) * 0.6, frames[0][1] + (unit(random) - 0.5) * 0.6,
                              frames[0][2] + 6.0));
            continue;
        }
        const double* f = frames[static_cast<int>(unit(random) * 3)];
        const double along = (unit(random) - 0.5) * 0.2;
        const double across = (unit(random) - 0.5) * 22.0, up = (unit(random) - 0.3) * 15.0;
        cloud.Add(CVertex(f[0] + along * std::cos(f[3]) - across * std::sin(f[3]),
                          f[1] + along * std::sin(f[3]) + across * std::cos(f[3]), f[2] + up));
    }
    CArray<CSuiDao::CSdLxClPt> points;
    CString withoutOutline;
    m_tunnel.MeasuredPointsFromCloud(cloud, stations, kSplitStage, points, withoutOutline);
    std::vector<std::string> found;
    for (const CSuiDao::CSdLxClPt& p : points)
        found.push_back(p.m_strName.str() + " " + p.m_strX.str() + " " + p.m_strY.str() + " " + p.m_strH.str() + " " +
                        p.m_strCode.str());
    const std::vector<std::string> expected = PointsTriedOneByOne(m_tunnel, m_line, cloud, stations, kSplitStage);
    EXPECT_GT(expected.size(), 300u);
    EXPECT_EQ(found, expected);
}

} // namespace
