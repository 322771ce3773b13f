// Ground lines cut from a terrain model in the running program: which stations the stake table
// gives, deduction boundaries slotted in, typed stations filled in place, the targets, and runs
// that stop changing nothing.

#include "../app/started_program_fixture.h"
#include "scripted_interaction.h"

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "alignment/station_records.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/construction_line.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/tin_to_dmx_dlg.h"
#include "datainput/data_view.h"
#include "document/project_objects.h"
#include "geometry/plane_geometry.h"
#include "tin_models.h"

#include <QCheckBox>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr double kOrigin = 1000000.0;   // continuous mileage of K0+000
constexpr double kX0 = 1000.0, kY0 = 2000.0;

double Plane(double x, double y)
{
    return 100 + 0.02 * x + 0.05 * y;
}

class GroundLinesProgram : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
        // Due north from (1000, 2000) for 300 m; stakes every 20 m, the first and the last (295)
        // main points rather than whole stations.
        CPmZdView& plan = *g_pPmZdView;
        CArray<CPmZdView::CPmElement>& chain = plan.m_arrPmElement;
        chain.SetSize(2);
        chain[0].SetElement('Z', 1, kOrigin, kX0, kY0, 0.0, 300.0, 1e10, 1e10);
        chain[1].SetElement(' ', 1, kOrigin + 300.0, chain[0].m_dEndX, chain[0].m_dEndY, 0.0, 0.0, 1e10, 1e10);
        plan.m_bPlanDone = 1;
        plan.m_arrZh.RemoveAll();
        for (double s = 0; s <= 280; s += 20)
            AddStake(s, s == 0 ? 4 : 2);
        AddStake(295, 4);
        plan.m_bWholeLineDone = 1;
        tin_models::BuildGrid(Model().m_tin[0], 50, 30, 10, kX0 - 100, kY0 - 150, Plane);
        Model().m_bTinBuilt[0] = 1;
        g_pDoc->SetModifiedFlag(FALSE);
    }

    static void AddStake(double metres, int kind)
    {
        CZh zh;
        zh.station = kOrigin + metres;
        zh.kind = kind;
        zh.doneFlags = 0;
        g_pPmZdView->m_arrZh.Add(zh);
    }

    CHdm& Model() { return *g_pHdm; }

    // As the tree does before the command: the data-input view stores the table it shows and
    // shows none, so that rows set here are not stored over.
    static void LeaveTable() { g_pDataView->ShowDataType(""); }

    // Runs the command with the dialog confirmed after set changed the choices.
    void Run(const std::function<void(CTinToDmxDlg&)>& set, int model = 0)
    {
        Responder().AnswerDialog<CTinToDmxDlg::CWindow>(IDOK, [set](CTinToDmxDlg::CWindow& window) {
            set(window.m_choices);
            window.UpdateData(FALSE);
        });
        Model().GenerateGroundLinesFromTin(model);
    }

    static void StakeTable(CTinToDmxDlg& c)
    {
        c.m_nStationSource = 0;
        c.m_nTarget = 0;
        c.m_bProfileGround = FALSE;
        c.m_bLimitRange = FALSE;
        c.m_bWholeStationsOnly = TRUE;
        c.m_bAddDeductionStations = FALSE;
    }

    // The stations of the rows in metres from K0+000.
    static std::vector<double> Stations(const CArray<CHdm::CStrDmx>& rows)
    {
        std::vector<double> out;
        for (const CHdm::CStrDmx& row : rows)
            out.push_back(std::round((row.m_dStation - kOrigin) * 1000) / 1000);
        return out;
    }
};

TEST_F(GroundLinesProgram, StakeTableStations)
{
    struct Case {
        const char* what;
        std::function<void(CTinToDmxDlg&)> set;
        std::vector<double> stations;
        const char* message;
    };
    const std::vector<double> all = {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 295};
    const Case cases[] = {
        {"every whole station with the first and the last", [](CTinToDmxDlg&) {}, all, nullptr},
        {"an empty start is the first stake",
         [](CTinToDmxDlg& c) {
             c.m_bLimitRange = TRUE;
             c.m_strRangeEnd = "K0+100";
         },
         {0, 20, 40, 60, 80, 100}, nullptr},
        {"a start 0.001 after a stake keeps it",
         [](CTinToDmxDlg& c) {
             c.m_bLimitRange = TRUE;
             c.m_strRangeStart = "K0+040.001";
             c.m_strRangeEnd = "K0+100";
         },
         {40, 60, 80, 100}, nullptr},
        {"a start 0.0011 after it does not",
         [](CTinToDmxDlg& c) {
             c.m_bLimitRange = TRUE;
             c.m_strRangeStart = "K0+040.0011";
             c.m_strRangeEnd = "K0+100";
         },
         {60, 80, 100}, nullptr},
        {"equal ends",
         [](CTinToDmxDlg& c) {
             c.m_bLimitRange = TRUE;
             c.m_strRangeStart = "K0+100";
             c.m_strRangeEnd = "K0+100";
         },
         {}, "指定的桩号范围有误"},
        {"the kinds of the station table",
         [](CTinToDmxDlg& c) { c.m_bWholeStationsOnly = FALSE; }, all, nullptr},
        {"deduction boundaries",
         [](CTinToDmxDlg& c) { c.m_bAddDeductionStations = TRUE; },
         {0, 20, 40, 60, 80, 100, 120, 130, 140, 160, 180, 200, 220, 240, 260, 280, 295}, nullptr},
    };
    // One boundary on the first stake, one within the station tolerance of K0+100, one between rows.
    const char* ranges[][2] = {{"K0+000", "K0+020"}, {"K0+100.002", "K0+130"}};
    for (const auto& range : ranges) {
        CHdm::CFlKchQj row;
        row.m_strStartStation = range[0];
        row.m_strEndStation = range[1];
        Model().m_arFlKchQj.Add(row);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeaveTable();
        Model().m_arDmx.RemoveAll();
        Responder().ClearEvents();
        Run([&c](CTinToDmxDlg& choices) {
            StakeTable(choices);
            choices.m_strRangeStart.Empty();
            choices.m_strRangeEnd.Empty();
            c.set(choices);
        });
        EXPECT_EQ(Stations(Model().m_arDmx), c.stations);
        EXPECT_EQ(Responder().Messages(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{});
    }
    // The centre elevation is the plane's at the stake.
    ASSERT_FALSE(Model().m_arDmx.IsEmpty());
    const CHdm::CStrDmx& row = Model().m_arDmx[1];
    EXPECT_NEAR(atof(row.m_strCenterElev), Plane(kX0 + 20, kY0), 0.001);
    EXPECT_FALSE(row.m_strGroundL.IsEmpty());
}

TEST_F(GroundLinesProgram, TypedStationsAreFilledInPlace)
{
    const char* typed[][4] = {{"K0+050", "", "", ""}, {"", "1", "x", "y"}, {"K0+070", "9", "L", "R"}};
    for (const bool skipComplete : {true, false}) {
        SCOPED_TRACE(skipComplete);
        LeaveTable();
        Model().m_arDmx.SetSize(3);
        for (int i = 0; i < 3; ++i) {
            CHdm::CStrDmx& row = Model().m_arDmx[i];
            row.m_strStation = typed[i][0];
            row.m_strCenterElev = typed[i][1];
            row.m_strGroundL = typed[i][2];
            row.m_strGroundR = typed[i][3];
        }
        Run([skipComplete](CTinToDmxDlg& c) {
            StakeTable(c);
            c.m_nStationSource = 1;
            c.m_bSkipComplete = skipComplete;
        });
        EXPECT_NEAR(atof(Model().m_arDmx[0].m_strCenterElev), Plane(kX0 + 50, kY0), 0.001);
        EXPECT_EQ(Model().m_arDmx[1].m_strGroundL, "x");
        EXPECT_EQ(Model().m_arDmx[2].m_strGroundL == "L", skipComplete);
    }
}

// A typed station 0.3 m past a grid column, so that each side crosses every grid row and, 0.3 m
// from it, a diagonal. In the ground line's types each group is a point of the normal through
// the stake at the plane's height; the filter leaves out the crossings 0.3 m from the last kept.
TEST_F(GroundLinesProgram, GroupsLieOnTheNormalAtThePlanesHeight)
{
    CPmZdView& plan = *g_pPmZdView;
    plan.m_nDistanceDecimals = plan.m_nCoordDecimals = plan.m_nElevationDecimals = 8;
    constexpr double kAzimuth = 0.0;   // the route runs due north
    double sx = 0.0, sy = 0.0;
    PolarPoint(kX0, kY0, kAzimuth, 50.3, &sx, &sy);
    const double centre = Plane(sx, sy);
    struct Types {
        int distance;
        int height;
    };
    for (const bool filter : {false, true}) {
        // Left falls west from the stake's grid row, right rises east, the half width 45 m.
        const std::vector<double> left =
            filter ? std::vector<double>{10, 20, 30, 40} : std::vector<double>{0.3, 10, 10.3, 20, 20.3, 30, 30.3, 40, 40.3};
        const std::vector<double> right =
            filter ? std::vector<double>{9.7, 19.7, 29.7, 39.7} : std::vector<double>{9.7, 10, 19.7, 20, 29.7, 30, 39.7, 40};
        for (const Types types : {Types{0, 2}, Types{1, 1}, Types{2, 2}}) {
            SCOPED_TRACE(testing::Message() << "filter " << filter << " distance " << types.distance << " height "
                                            << types.height);
            LeaveTable();
            Model().m_nGroundOffsetType = types.distance;
            Model().m_nGroundHeightType = types.height;
            Model().m_arDmx.SetSize(1);
            Model().m_arDmx[0] = CHdm::CStrDmx();
            Model().m_arDmx[0].m_strStation = "K0+050.3";
            Run([filter](CTinToDmxDlg& c) {
                StakeTable(c);
                c.m_nStationSource = 1;
                c.m_dWidth = 45.0;
                c.m_bFilter = filter;
                c.m_dFilterDistance = 0.5;
                c.m_dFilterHeight = 0.2;
            });
            const CHdm::CStrDmx& row = Model().m_arDmx[0];
            EXPECT_NEAR(atof(row.m_strCenterElev), centre, 1e-6);
            for (const bool onLeft : {true, false}) {
                SCOPED_TRACE(onLeft ? "left" : "right");
                const double azimuth = kAzimuth + (onLeft ? -M_PI / 2 : M_PI / 2);
                std::vector<double> offsets;
                double offset = 0.0, z = centre;
                for (const tin_models::GroundGroup& group :
                     tin_models::GroundGroups(onLeft ? row.m_strGroundL : row.m_strGroundR)) {
                    ASSERT_EQ(group.size(), types.distance == 2 ? 3u : 2u);
                    double x = 0.0, y = 0.0;
                    if (types.distance == 2) {
                        offset = std::hypot(group[0] - sx, group[1] - sy);
                        PolarPoint(sx, sy, azimuth, offset, &x, &y);
                        EXPECT_NEAR(group[0], x, 1e-6);
                        EXPECT_NEAR(group[1], y, 1e-6);
                    } else {
                        offset = types.distance == 0 ? group[0] : offset + group[0];
                        PolarPoint(sx, sy, azimuth, offset, &x, &y);
                    }
                    z = types.height == 1 ? z + group.back() : group.back();
                    EXPECT_NEAR(z, Plane(x, y), 1e-6);
                    offsets.push_back(offset);
                }
                const std::vector<double>& expected = onLeft ? left : right;
                ASSERT_EQ(offsets.size(), expected.size());
                for (std::size_t i = 0; i < offsets.size(); ++i)
                    EXPECT_NEAR(offsets[i], expected[i], 1e-6);
            }
        }
    }
}

TEST_F(GroundLinesProgram, TargetsAndWhatAFinishedRunLeaves)
{
    // The ground lines with the profile: its rows are the lines' stations and centre elevations.
    g_pPmZdView->m_bGroundLineDone = 1;
    Run([](CTinToDmxDlg& c) {
        StakeTable(c);
        c.m_bProfileGround = TRUE;
    });
    const int m = Model().m_arDmx.GetSize();
    ASSERT_EQ(m, 16);
    ASSERT_EQ(g_pPmZdView->m_arrZdmDmx.GetSize(), m);
    for (int i = 0; i < m; ++i) {
        EXPECT_EQ(g_pPmZdView->m_arrZdmDmx[i].m_strStation, Model().m_arDmx[i].m_strStation);
        EXPECT_EQ(g_pPmZdView->m_arrZdmDmx[i].m_strElevation, Model().m_arDmx[i].m_strCenterElev);
    }
    // The compute that follows draws the current stake's ground lines, preparing the sections,
    // which computes the profile's ground line again from the new rows.
    EXPECT_EQ(g_pPmZdView->m_bGroundLineDone, 1);
    EXPECT_TRUE(g_pDoc->IsModified());
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeCrossSection);
    EXPECT_EQ(tree.GetSelectedItem(), g_pLeftView->m_crossSectionNodes.hGroundLine);

    // A construction line takes its own rows; the profile stays as it was though ticked.
    LeaveTable();
    Model().m_arShgX.SetSize(1);
    Model().m_arShgX[0].m_strName = "一期";
    Model().FillConstructionLineTree();
    const CArray<CPmZdView::CZdmDmx> profile = g_pPmZdView->m_arrZdmDmx;
    Responder().AnswerDialog<CTinToDmxDlg::CWindow>(IDOK, [](CTinToDmxDlg::CWindow& window) {
        StakeTable(window.m_choices);
        window.m_choices.m_bProfileGround = TRUE;
        window.m_choices.m_nTarget = 1;
        window.UpdateData(FALSE);
        EXPECT_FALSE(window.m_chkProfileGround->isEnabled());
    });
    Model().GenerateGroundLinesFromTin(0);
    EXPECT_EQ(Model().m_arShgX[0].m_arDmx.GetSize(), 16);
    EXPECT_EQ(g_pPmZdView->m_arrZdmDmx.GetSize(), profile.GetSize());
    EXPECT_EQ(tree.GetSelectedItem(), g_pLeftView->m_arrConstructionLineNodes[0]);

    // A model beside the route gives no line at all.
    tin_models::BuildGrid(Model().m_tin[0], 5, 5, 10, kX0 + 5000, kY0, Plane);
    LeaveTable();
    Model().m_arDmx.RemoveAll();
    Responder().ClearEvents();
    Run(StakeTable);
    EXPECT_TRUE(Model().m_arDmx.IsEmpty());
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0].Find("未生成地面线或施工线"), 0);
}

TEST_F(GroundLinesProgram, AStoppedRunChangesNothing)
{
    LeaveTable();
    Model().m_arDmx.SetSize(1);
    Model().m_arDmx[0].m_strStation = "K0+010";
    CPmZdView::CZdmDmx ground;
    ground.m_strStation = "K0+000";
    ground.m_strElevation = "150";
    g_pPmZdView->m_arrZdmDmx.Add(ground);
    Responder().AnswerMessageBox(IDYES, "你选择了同时生成纵断面地面线");
    Responder().AnswerMessageBox(IDNO, "如果按逐桩表重新生成");
    Run([](CTinToDmxDlg& c) {
        StakeTable(c);
        c.m_bProfileGround = TRUE;
    });
    ASSERT_EQ(g_pPmZdView->m_arrZdmDmx.GetSize(), 1);
    EXPECT_EQ(g_pPmZdView->m_arrZdmDmx[0].m_strElevation, "150");
    ASSERT_EQ(Model().m_arDmx.GetSize(), 1);
    EXPECT_EQ(Model().m_arDmx[0].m_strStation, "K0+010");
    EXPECT_FALSE(g_pDoc->IsModified());

    // Without a plan the command gives up on the model's points.
    g_pPmZdView->m_arrPmElement.SetSize(0);
    g_pPmZdView->m_arrJd.SetSize(0);
    g_pPmZdView->m_bPlanDone = 0;
    Responder().ClearEvents();
    Model().GenerateGroundLinesFromTin(0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"必须先输入全线测设中的平面数据"});
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeCrossSection);
    EXPECT_EQ(tree.GetSelectedItem(), g_pLeftView->m_crossSectionNodes.hTinPoints[0]);
}

} // namespace
