// The retaining-wall commands on a real line whose wall the test places: the end station from a
// length by station difference and along the wall, on a straight and on an arc against the
// closed form, and the layered-pour checks with the wall's change stations offered.

#include "data_view_fixture.h"

#include "alignment/pm_element.h"
#include "alignment/profile_records.h"
#include "alignment/station_records.h"
#include "app/get_one_data_dlg.h"
#include "app/list_input_dlg.h"

#include <cmath>
#include <functional>

namespace {

constexpr double kOrigin = 1000000.0;  // continuous mileage of K0+000
constexpr double kArcStart = 100.0;    // the line runs straight to here, then bends right
constexpr double kRadius = 200.0;

// A wall standing at a distance from the centre line that the test gives per station; a
// failure can be queued for stations beyond a mileage.
class PlayedWalls : public CHdm {
public:
    CString CheckWallTransition(CDqSet* row, BOOL left) override
    {
        m_checked = *row;
        m_checkedLeft = left;
        return m_strTransitionFault;
    }
    CString PlaceRetainingWall(CZh* station, BOOL, CDqSet*, CArray<CDataUnit>& outline, CArray<CDataUnit>&,
                               BOOL insertionPointOnly) override
    {
        EXPECT_TRUE(insertionPointOnly);
        if (station->station > m_dFailBeyond)
            return "获取挡墙模板错误，桩号:" + CString("test");
        CDataUnit point;
        point.x = m_distance(station->station - kOrigin);
        outline.RemoveAll();
        outline.Add(point);
        return CString();
    }

    CString m_strTransitionFault;
    CDqSet m_checked;
    BOOL m_checkedLeft = -1;
    std::function<double(double)> m_distance = [](double) { return 10.0; };
    double m_dFailBeyond = 1e20;
};

class WallCommands : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_pHdm = &m_walls;
        LayLine();
    }

    // Due north to K0+100, then a right arc of radius 200 for 300 m; level; the standard plates.
    void LayLine()
    {
        CArray<CPmZdView::CPmElement>& chain = m_line.m_arrPmElement;
        const auto add = [&](char kind, double length, double radius) {
            double station = kOrigin, x = 0, y = 0, azimuth = 0;
            if (chain.GetSize() > 0) {
                const CPmZdView::CPmElement& last = chain[chain.GetSize() - 1];
                station = last.m_dStartMileage + last.m_dLength;
                x = last.m_dEndX;
                y = last.m_dEndY;
                azimuth = last.m_dEndAzimuth;
            }
            CPmZdView::CPmElement element;
            ASSERT_TRUE(element.SetElement(kind, 1, station, x, y, azimuth, length, radius, radius).IsEmpty());
            chain.Add(element);
        };
        add('Z', kArcStart, 0);
        add('Y', 300, kRadius);
        add(' ', 0, 0);
        m_line.m_bPlanDone = 1;
        for (const char* station : {"0", "400"}) {
            CPmZdView::CZdmShj grade;
            grade.m_strStation = station;
            grade.m_strElevation = "100";
            m_line.m_arrZdmShj.Add(grade);
        }
        ASSERT_EQ(m_line.CheckProfileDesign(), 1);
        m_line.m_BzhHdm.SetDefaultsForType(1);
        m_line.m_BzhHdm.m_nRiroType = 1;
        ASSERT_EQ(m_line.m_BzhHdm.CheckPlates(), 1);
    }

    // One wall row of a side's placement table, current on its end station.
    void ShowWallRow(const char* key, const char* start, const char* end = "", const char* wall = "W1")
    {
        CHdm::CDqSet row;
        row.m_strStartStation = start;
        row.m_strEndStation = end;
        row.m_strStartWall = wall;
        row.m_strEndWall = "W2";
        row.m_strStartFillHeight = "3";
        g_pHdm->m_arDqSet[CString(key) == "HDM_LDQSET" ? 0 : 1].Add(row);
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
        m_view.m_List.SetCurCell(0, 2);
        m_doc.SetModifiedFlag(FALSE);
    }

    // Runs 2137 answering the length dialog; the prompt it showed.
    CString RunWithLength(const char* length)
    {
        CString prompt;
        Responder().AnswerDialog<CGetOneDataDlg>(IDOK, [&](CGetOneDataDlg& dialog) {
            prompt = dialog.m_strPrompt;
            dialog.m_cbValue->setEditText(length);
        });
        EXPECT_TRUE(m_view.OnCommand(CDataView::ID_WALL_LENGTH_TO_STATION));
        Responder().VerifyAllAnswersUsed();
        return prompt;
    }

    double EndMileage() { return m_line.ParseStation(m_view.m_List.GetCellText(0, 2)); }

    PlayedWalls m_walls;
    CHdm m_realWalls;
};

TEST_F(WallCommands, ByStationDifferenceTheEndIsStartPlusLength)
{
    m_walls.m_nWallLengthMode = 0;
    ShowWallRow("HDM_RDQSET", "150", "999");
    const CString prompt = RunWithLength("0.09");
    EXPECT_NE(prompt.Find("当前挡墙长度计算方式为：按桩号。"), -1);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请输入一个合理的挡墙长度"});
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "999");

    RunWithLength("0.1");
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "150.100");
    // A length read whole or not at all: the digits before a slip are no length.
    Responder().ClearEvents();
    RunWithLength("12.5m");
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请输入一个合理的挡墙长度"});
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "150.100");
    RunWithLength("12.5");
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "162.500");
    EXPECT_EQ(m_walls.m_arDqSet[1][0].m_strEndStation, "162.500");
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_walls.m_checkedLeft, -1);
}

TEST_F(WallCommands, AlongTheWallOnAStraightTheEndIsStartPlusLength)
{
    ShowWallRow("HDM_LDQSET", "20");
    const CString prompt = RunWithLength("12");
    EXPECT_NE(prompt.Find("按实际"), -1);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_NEAR(EndMileage(), kOrigin + 32, 0.0003);
    // The row checked is the one typed, with its start placed and the end a plain difference.
    EXPECT_EQ(m_walls.m_checkedLeft, TRUE);
    EXPECT_EQ(m_walls.m_checked.m_strStartFillHeight, "3");
    EXPECT_EQ(m_walls.m_checked.m_strEndStation, "32.000");
    EXPECT_NEAR(m_walls.m_checked.m_dStartStation, kOrigin + 20, 1e-9);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(WallCommands, AlongAWallInsideAnArcTheEndMovesAheadAsTheRadiiSay)
{
    ShowWallRow("HDM_RDQSET", "150");
    RunWithLength("30");
    EXPECT_NEAR(EndMileage(), kOrigin + 150 + 30 * kRadius / (kRadius - 10), 0.001);
    // Outside the arc, on the left, it falls back.
    ShowWallRow("HDM_LDQSET", "150");
    RunWithLength("30");
    EXPECT_NEAR(EndMileage(), kOrigin + 150 + 30 * kRadius / (kRadius + 10), 0.001);
}

TEST_F(WallCommands, AFailedPassLeavesTheCellAsItWas)
{
    // The first pass places the wall up to start + length only; the second starts beyond it.
    ShowWallRow("HDM_RDQSET", "150", "999");
    m_walls.m_dFailBeyond = kOrigin + 180.0001;
    RunWithLength("30");
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"获取挡墙模板错误，桩号:test"});
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "999");
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(WallCommands, AWallLineThatJumpsByMoreThanTheLengthStops)
{
    ShowWallRow("HDM_RDQSET", "20", "999");
    m_walls.m_distance = [](double metres) { return metres < 25.5 ? 10.0 : 40.0; };
    RunWithLength("12");
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"挡墙由长度计算桩号失败。请检查路幅宽度以及边沟、边坡等模板在该挡墙段内是否设置了不正确的突变。"});
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "999");
}

TEST_F(WallCommands, RowChecksComeBeforeTheLength)
{
    const struct {
        const char* start;
        const char* wall;
        int currentRow;
        const char* message;
    } cases[] = {
        {"150", "W1", 1, "请选择要计算挡墙桩号一行数据。"},
        {"", "W1", 0, "请先输入挡墙起点桩号。"},
        {"*50", "W1", 0, "挡墙起点桩号不存在，请检查该桩号及断链数据。"},
        {"150", "", 0, "请先选择起点处挡墙。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        m_walls.m_arDqSet[1].RemoveAll();
        ShowWallRow("HDM_RDQSET", c.start, "", c.wall);
        m_view.m_List.SetCurCell(c.currentRow, 2);
        Responder().ClearEvents();
        m_view.OnWallEndFromLength();
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
    }
    // A transition the model refuses is reported, and nothing else happens.
    m_walls.m_arDqSet[1].RemoveAll();
    ShowWallRow("HDM_RDQSET", "150", "999");
    m_walls.m_strTransitionFault = "起点处挡墙没能在挡墙库中找到，请重新选择。";
    Responder().ClearEvents();
    RunWithLength("10");
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"起点处挡墙没能在挡墙库中找到，请重新选择。"});
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "999");
}

TEST_F(WallCommands, ARealWallAtTheRiroEdgeEndsWhereThePlayedOneDid)
{
    // Embankment walls over the default vertical fill face stand at the riro edge, where the
    // played wall stood at its distance: outside the arc, on the left, and on the straight.
    g_pHdm = &m_realWalls;
    for (const char* name : {"W1", "W2"}) {
        CHdm::CDqMb wall;
        wall.m_strName = name;
        wall.m_strType = "路堤墙";
        wall.m_strOutline = "1000; -0.1 | 0; -1.5 | 1000; 0.875 | -0.25; 1.5 | 1000; -0.4";
        m_realWalls.m_arDqMb.Add(wall);
    }
    ASSERT_EQ(m_realWalls.CheckWallLibrary(), 1);
    CZh station;
    station.station = kOrigin + 150;
    ASSERT_EQ(m_line.EvaluateStation(station, false, false), 1);

    ShowWallRow("HDM_LDQSET", "150");
    RunWithLength("30");
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{});
    EXPECT_NEAR(EndMileage(), kOrigin + 150 + 30 * kRadius / (kRadius + station.leftWidth), 0.001);
    ShowWallRow("HDM_RDQSET", "20");
    RunWithLength("12");
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{});
    EXPECT_NEAR(EndMileage(), kOrigin + 32, 0.0003);

    // Inside the arc the wall ends beyond start + length, where the row typed has no wall yet.
    m_realWalls.m_arDqSet[1].RemoveAll();
    ShowWallRow("HDM_RDQSET", "150");
    RunWithLength("30");
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{});
    EXPECT_NEAR(EndMileage(), kOrigin + 150 + 30 * kRadius / (kRadius - station.rightWidth), 0.001);
    g_pHdm = &m_walls;
}

TEST_F(WallCommands, LayerChecksOfferTheWallsChangeStationsAsStretchLimits)
{
    CHdm::CDqSet left;
    left.m_dStartStation = kOrigin + 120;
    left.m_dEndStation = kOrigin + 180;
    m_walls.m_arDqSet[0].Add(left);
    CHdm::CDqSet right;
    right.m_dStartStation = kOrigin + 130;
    m_walls.m_arDqSet[1].Add(right);
    CHdm::CDqFyData stakeout;
    stakeout.m_strStartStation = "100";
    stakeout.m_strEndStation = "200";
    stakeout.m_strExtraStakes = "150;0.02;是|;0.1|100.0005|199.9995|150.0005|K";
    stakeout.m_strCheck = "1;2;0.5;;;是";
    m_walls.m_arDqFyData[0].Add(stakeout);
    m_view.ShowDataType("");
    m_view.ShowDataType("HDM_DQFY_L");
    m_view.m_List.SetCurCell(0, 4);
    m_doc.SetModifiedFlag(FALSE);

    Responder().AnswerDialog<CListInputDlg>(IDOK, [](CListInputDlg& dialog) {
        EXPECT_EQ(dialog.m_strTitle, "挡墙放样检测数据");
        EXPECT_EQ(dialog.m_nHelpPage, 208);
        EXPECT_EQ(dialog.m_strHelpBookmark, "DQXT");
        EXPECT_EQ(dialog.m_bKeepUsable, 1);
        const CArray<CListEx::CColAttrib>& columns = *dialog.m_pSubCols;
        ASSERT_EQ(columns.GetSize(), 6);
        const CStringArray& starts = columns[3].m_arrChoices;
        const CStringArray& ends = columns[4].m_arrChoices;
        EXPECT_EQ(std::vector<CString>(starts.begin(), starts.end()),
                  (std::vector<CString>{"100.000", "120.000", "150.000", "180.000"}));
        EXPECT_EQ(std::vector<CString>(ends.begin(), ends.end()),
                  (std::vector<CString>{"120.000", "150.000", "180.000", "200.000"}));
        EXPECT_EQ(columns[5].m_nType, 20);
        EXPECT_EQ(dialog.m_wndList.GetCellText(0, 3), "0.5");
        dialog.m_wndList.SetCellText(0, 4, "120.000");
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_WALL_LAYER_LINES));
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(m_view.m_List.GetCellText(0, 4), "1;2;0.5;120.000;;是");
    EXPECT_EQ(m_walls.m_arDqFyData[0][0].m_strCheck, "1;2;0.5;120.000;;是");
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(m_view.m_List.GetEnabledCommands() & 16);

    // A stretch whose end does not lie past its start offers no stations; Cancel changes nothing.
    m_view.m_List.SetCellText(0, 2, "90");
    m_doc.SetModifiedFlag(FALSE);
    Responder().AnswerDialog<CListInputDlg>(IDCANCEL, [](CListInputDlg& dialog) {
        EXPECT_EQ((*dialog.m_pSubCols)[3].m_arrChoices.GetSize(), 0);
    });
    m_view.OnWallLayerChecks();
    EXPECT_FALSE(m_doc.IsModified());
    m_view.m_List.m_nCurRow = -1;
    m_view.OnWallLayerChecks();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请选择要设置挡墙放样检测的一行数据。"});
}

} // namespace
