// The tools' calculate command in the started program: the frame around every tool (compaction,
// stored rows, messages, the drawing flag), the plane tools whose rows share a leading group,
// the input cells each tool leaves editable, the view's set-up and its detail-survey dialog.

#include "../app/started_program_fixture.h"

#include "app/process_objects.h"
#include "drawn_entities.h"
#include "geometry/angle_text.h"
#include "platform/c_locale.h"
#include "platform/local_date.h"
#include "scripted_interaction.h"
#include "table/table_set_dlg.h"
#include "test_support.h"
#include "tools/ui/aux_view.h"
#include "tools/ui/sb_cl_set_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double kCalcPi = 3.14159265358979;
constexpr double kDegree = kCalcPi / 180.0;

class ToolCalculateTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(Start());
        m_view = g_pAuxView;
        ASSERT_NE(m_view, nullptr);
    }

    // Shows the tool with these rows typed into its table.
    void Show(const char* key, const std::vector<std::vector<const char*>>& rows)
    {
        m_view->m_arrToolRows[CAuxModel::FindTool(key)].RemoveAll();
        m_view->m_strToolKey.Empty();
        m_view->SelectTool(key);
        m_view->SetRowCount(static_cast<int>(rows.size()) + 1);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                m_view->SetCellText(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    }
    // Runs "计算" and returns the messages it showed.
    std::vector<CString> Calculate()
    {
        Responder().ClearEvents();
        m_view->OnCommand(CTableView::IDC_COMPUTE);
        return Responder().Messages();
    }
    CString Cell(int r, int c) const { return m_view->GetCellText(r, c); }
    double Number(int r, int c) const { return atof_c(Cell(r, c)); }
    double Angle(int r, int c) const { return ParseAngleText(Cell(r, c)); }

    CAuxView* m_view = nullptr;
};

} // namespace

TEST_F(ToolCalculateTest, FrameCompactsTheRowsStoresThemAndCollectsMessages)
{
    // No filled row: the user is told, the empty rows come back, and the drawing and the flag
    // stay as they were.
    for (const char* key : {"PMZBFSH", "ZHDX"}) {
        Show(key, {{}, {}});
        g_pDrawView->NewDrawing(1);
        g_pDrawView->AddLine("之前", 0, 0, 1, 1);
        m_view->m_bDrawn = 1;
        EXPECT_EQ(Calculate(), std::vector<CString>{"没有数据可以计算"});
        EXPECT_EQ(m_view->GetRowCount(), CString(key) == "ZHDX" ? 2 : 1);
        EXPECT_FALSE(m_view->IsCellReadOnly(1, 1));
        EXPECT_EQ(g_pDrawView->m_nLineCount, 1);
        EXPECT_EQ(m_view->m_bDrawn, 1);
    }

    // The blank row goes before the rows are numbered, so the message names row 2; the stored
    // rows are the compacted typed rows, results left out.
    Show("PMZBFSH", {{"A", "100", "200", "B", "50", "200"}, {}, {"", "100", "", "", "10", "10"}});
    m_view->SetCellText(2, 8, "旧");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(Calculate(), std::vector<CString>{
                                   "第2行的起点坐标应输入完整，\n或者同时不输，程序默认等于上一行"});
        ASSERT_EQ(m_view->GetRowCount(), 2);
        EXPECT_NEAR(Angle(1, 7), kCalcPi, 1e-12);
        EXPECT_EQ(Cell(1, 8), "50.0000");
        EXPECT_EQ(Cell(2, 7), "");
        EXPECT_EQ(m_view->m_bDrawn, 0);
        const CStringArray& stored = m_view->m_arrToolRows[CAuxModel::FindTool("PMZBFSH")];
        ASSERT_EQ(stored.GetSize(), 2);
        EXPECT_EQ(stored[0], "A,100,200,B,50,200");
        EXPECT_EQ(stored[1], ",100,,,10,10");
    }

    // "图形" after a run with a message leaves the table on show.
    Frame()->SwitchView("AUX");
    m_view->OnCommand(CTableView::IDC_GRAPHICS);
    EXPECT_EQ(Frame()->m_strCurrentView, "AUX");

    // The texts the geodetic tools write under their tables.
    m_view->m_set.nCoordSystem = 7;
    EXPECT_EQ(m_view->CoordSystemText(), "坐标系：");
    m_view->m_set.nCoordSystem = 4;
    EXPECT_EQ(m_view->CoordSystemText(), "坐标系：国家2000");
    EXPECT_EQ(m_view->MeridianText(117.3), "117 30 00");
    EXPECT_EQ(m_view->MeridianText(114.0), "114 00 00");
}

TEST_F(ToolCalculateTest, NumbersReadAlikeUnderACommaDecimalLocale)
{
    CommaLocaleScope comma;
    ASSERT_TRUE(comma.Available());
    Show("PMZBZHSH", {{"A", "100.5", "200.25", "90.3", "50.5", "B"}});
    EXPECT_TRUE(Calculate().empty());
    // 90°30' from (100.5, 200.25) over 50.5 m.
    EXPECT_NEAR(Number(1, 7), 100.5 + 50.5 * std::cos(90.5 * kDegree), 1e-4);
    EXPECT_NEAR(Number(1, 8), 200.25 + 50.5 * std::sin(90.5 * kDegree), 1e-4);
}

TEST_F(ToolCalculateTest, PlaneForwardAndInverse)
{
    struct Case {
        const char* key;
        std::vector<std::vector<const char*>> rows;
        std::vector<CString> messages;
        // Expected outputs of each row: X, Y for the forward tool, degrees and distance for the
        // inverse one; an empty row has none.
        std::vector<std::vector<double>> outputs;
    };
    const Case cases[] = {
        {"PMZBZHSH", {{"", "100", "200", "90", "50"}}, {}, {{100, 250}}},
        {"PMZBZHSH", {{"", "100", "200", "180", "50"}}, {}, {{50, 200}}},
        // 90.3 is 90°30', not 90.3°.
        {"PMZBZHSH", {{"", "100", "200", "90.3", "100"}}, {},
         {{100 + 100 * std::cos(90.5 * kDegree), 200 + 100 * std::sin(90.5 * kDegree)}}},
        // A row without its distance is skipped before its start point is read.
        {"PMZBZHSH", {{"", "0", "0", "0", "10"}, {"", "500", "500", "0", ""}, {"", "", "", "90", "10"}}, {},
         {{10, 0}, {}, {0, 10}}},
        {"PMZBZHSH", {{"", "", "", "0", "10"}}, {"第一行的起点坐标应输入完整，\n其它行可以不输，程序默认等于上一行"}, {{}}},
        // Row 1 skipped, and row 2 has no start point of its own nor one to take.
        {"PMZBZHSH", {{"", "1", "1", "", ""}, {"", "", "", "90", "10"}},
         {"第一行的起点坐标应输入完整，\n其它行可以不输，程序默认等于上一行"}, {{}, {}}},
        {"PMZBFSH", {{"", "100", "200", "", "50", "200"}}, {}, {{180, 50}}},
        {"PMZBFSH", {{"", "100", "200", "", "100", "200"}}, {}, {{0, 0}}},
        // Row 2 measures from row 1's start; row 3's half start stops the tool.
        {"PMZBFSH", {{"", "0", "0", "", "0", "10"}, {"", "", "", "", "10", "0"}, {"", "5", "", "", "1", "1"}},
         {"第3行的起点坐标应输入完整，\n或者同时不输，程序默认等于上一行"}, {{90, 10}, {0, 10}, {}}},
        {"PMZBFSH", {{"", "0", "", "", "0", "10"}},
         {"第一行的起点坐标应输入完整，\n其它行可以不输，程序默认等于上一行"}, {{}}},
        // A text that does not read whole stops the tool before any row is computed.
        {"PMZBZHSH", {{"", "100", "200", "90", "50"}, {"", "1OO", "200", "90", "50"}},
         {"平面坐标正算第2行处发现错误：\n  “1OO”不是有效的数值；"}, {{}, {}}},
        {"PMZBFSH", {{"", "0", "0", "", "0", "1e1"}}, {"平面坐标反算第1行处发现错误：\n  “1e1”不是有效的数值；"}, {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.rows[0][1] << " " << c.rows[0][3]);
        Show(c.key, c.rows);
        EXPECT_EQ(Calculate(), c.messages);
        const bool forward = CString(c.key) == "PMZBZHSH";
        for (size_t r = 0; r < c.outputs.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            if (c.outputs[r].empty()) {
                EXPECT_EQ(Cell(row, 7), "") << "row " << row;
                continue;
            }
            if (forward) {
                EXPECT_NEAR(Number(row, 7), c.outputs[r][0], 1e-4) << "row " << row;
                EXPECT_NEAR(Number(row, 8), c.outputs[r][1], 1e-4) << "row " << row;
            } else {
                EXPECT_NEAR(Angle(row, 7), c.outputs[r][0] * kDegree, 1e-12) << "row " << row;
                EXPECT_NEAR(Number(row, 8), c.outputs[r][1], 1e-4) << "row " << row;
            }
        }
    }
}

TEST_F(ToolCalculateTest, PolarStakeOutAndRotation)
{
    m_view->m_nDistanceDecimals = 2;
    Show("JZB", {{"100", "200", "150", "200", "P", "100", "250"},
                 {"1000", "2000", "1000", "2100", "", "", ""},
                 {"", "", "", "", "", "1100", "2000"},
                 {"", "", "", "", "", "1000", "2000"}});
    EXPECT_TRUE(Calculate().empty());
    EXPECT_NEAR(Angle(1, 8), 90 * kDegree, 1e-12);
    EXPECT_NEAR(Angle(1, 9), 90 * kDegree, 1e-12);
    EXPECT_EQ(Cell(1, 10), "50.0000");    // the coordinates' decimals, not the distances'
    EXPECT_EQ(Cell(2, 8), "");
    // Row 2's station and back sight serve row 3.
    EXPECT_NEAR(Angle(3, 8), 0.0, 1e-12);
    EXPECT_NEAR(Angle(3, 9), 270 * kDegree, 1e-12);
    EXPECT_NEAR(Angle(4, 9), 0.0, 1e-12);
    EXPECT_EQ(Cell(4, 10), "0.0000");
    Show("JZB", {{"0", "0", "1", "0", "", "1", "1"}, {"5", "", "", "", "", "1", "1"}});
    EXPECT_EQ(Calculate(), std::vector<CString>{
                               "第2行的设测站点、后视点坐标应输入完整，\n或者同时不输，程序默认等于上一行"});

    struct Case {
        std::vector<const char*> row;
        double x, y;
    };
    const Case rotations[] = {
        {{"500", "500", "90", "", "600", "500"}, 500, 600},    // clockwise on a plan with X up
        {{"0", "0", "90", "", "100", "0"}, 0, 100},
        {{"0", "0", "-90", "", "100", "0"}, 0, -100},
        {{"7", "8", "33.1530", "", "7", "8"}, 7, 8},
    };
    for (const Case& c : rotations) {
        SCOPED_TRACE(c.row[2]);
        Show("ZBXZH", {c.row});
        EXPECT_TRUE(Calculate().empty());
        EXPECT_NEAR(Number(1, 7), c.x, 1e-4);
        EXPECT_NEAR(Number(1, 8), c.y, 1e-4);
    }
    Show("ZBXZH", {{"0", "0", "90", "", "1", "1"}, {"", "", "45", "", "1", "1"}});
    EXPECT_EQ(Calculate(), std::vector<CString>{
                               "第2行的旋转中心点坐标与旋转角度应输入完整，\n或者同时不输，程序默认等于上一行"});
}

// Points placed by the test's own trigonometry and measured back through the tools.
TEST_F(ToolCalculateTest, ToolsAgreeWithIndependentGeometry)
{
    std::mt19937 random(157);
    std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
    std::uniform_real_distribution<double> turn(0.0, 2 * kCalcPi);
    std::uniform_real_distribution<double> length(0.5, 3000.0);
    constexpr int kCases = 200;
    struct Line {
        double x, y, azimuth, distance;
    };
    std::vector<Line> lines(kCases);
    const auto text = [](double v) {
        CString s;
        s.Format("%.12f", v);
        return s;
    };
    m_view->m_nCoordDecimals = 12;
    m_view->m_nDistanceDecimals = 12;
    m_view->m_nAngleDecimals = 8;
    m_view->m_nAngleUnit = 5;    // radians
    m_view->m_strToolKey.Empty();
    m_view->SelectTool("PMZBZHSH");
    m_view->SetRowCount(kCases + 1);
    for (int i = 0; i < kCases; ++i) {
        Line& l = lines[i];
        l = {coordinate(random), coordinate(random), turn(random), length(random)};
        const CString row[] = {"", text(l.x), text(l.y), FormatAngle(l.azimuth, 0, 8, 0), text(l.distance)};
        for (int c = 0; c < 5; ++c)
            m_view->SetCellText(i + 1, c + 1, row[c]);
    }
    ASSERT_TRUE(Calculate().empty());
    std::vector<CString> ends(kCases * 2);
    for (int i = 0; i < kCases; ++i) {
        ends[2 * i] = Cell(i + 1, 7);
        ends[2 * i + 1] = Cell(i + 1, 8);
        // The azimuth as typed, read back the way the tool reads it.
        lines[i].azimuth = ParseAngleText(FormatAngle(lines[i].azimuth, 0, 8, 0));
    }
    m_view->m_strToolKey.Empty();
    m_view->SelectTool("PMZBFSH");
    m_view->SetRowCount(kCases + 1);
    for (int i = 0; i < kCases; ++i) {
        const CString row[] = {"", text(lines[i].x), text(lines[i].y), "", ends[2 * i], ends[2 * i + 1]};
        for (int c = 0; c < 6; ++c)
            m_view->SetCellText(i + 1, c + 1, row[c]);
    }
    ASSERT_TRUE(Calculate().empty());
    for (int i = 0; i < kCases; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Number(i + 1, 8), lines[i].distance, 1e-9);
        EXPECT_NEAR(std::remainder(Number(i + 1, 7) - lines[i].azimuth, 2 * kCalcPi), 0.0, 1e-9);
    }

    // Polar stake-out against atan2 and hypot; rotation against the rotation matrix.
    std::vector<std::vector<double>> points(kCases);
    m_view->m_strToolKey.Empty();
    m_view->SelectTool("JZB");
    m_view->SetRowCount(kCases + 1);
    for (int i = 0; i < kCases; ++i) {
        points[i] = {coordinate(random), coordinate(random), coordinate(random), coordinate(random),
                     coordinate(random), coordinate(random)};
        for (int c : {0, 1, 2, 3})
            m_view->SetCellText(i + 1, c + 1, text(points[i][c]));
        m_view->SetCellText(i + 1, 6, text(points[i][4]));
        m_view->SetCellText(i + 1, 7, text(points[i][5]));
    }
    ASSERT_TRUE(Calculate().empty());
    for (int i = 0; i < kCases; ++i) {
        SCOPED_TRACE(i);
        const std::vector<double>& p = points[i];
        const double toPoint = std::atan2(p[5] - p[1], p[4] - p[0]);
        const double toBacksight = std::atan2(p[3] - p[1], p[2] - p[0]);
        EXPECT_NEAR(std::remainder(Number(i + 1, 8) - toPoint, 2 * kCalcPi), 0.0, 1e-9);
        EXPECT_NEAR(std::remainder(Number(i + 1, 9) - (toPoint - toBacksight), 2 * kCalcPi), 0.0, 1e-9);
        EXPECT_NEAR(Number(i + 1, 10), std::hypot(p[4] - p[0], p[5] - p[1]), 1e-9);
    }

    m_view->m_strToolKey.Empty();
    m_view->SelectTool("ZBXZH");
    m_view->SetRowCount(kCases + 1);
    std::vector<double> angles(kCases);
    for (int i = 0; i < kCases; ++i) {
        const CString typed = FormatAngle(turn(random) - kCalcPi, 0, 8, 1);
        angles[i] = ParseAngleText(typed);
        const CString row[] = {text(points[i][0]), text(points[i][1]), typed, "", text(points[i][4]),
                               text(points[i][5])};
        for (int c = 0; c < 6; ++c)
            m_view->SetCellText(i + 1, c + 1, row[c]);
    }
    ASSERT_TRUE(Calculate().empty());
    for (int i = 0; i < kCases; ++i) {
        SCOPED_TRACE(i);
        const std::vector<double>& p = points[i];
        // Clockwise by θ on a plan with X north and Y east.
        const double dx = p[4] - p[0], dy = p[5] - p[1];
        const double c = std::cos(angles[i]), s = std::sin(angles[i]);
        EXPECT_NEAR(Number(i + 1, 7), p[0] + c * dx - s * dy, 1e-9);
        EXPECT_NEAR(Number(i + 1, 8), p[1] + s * dx + c * dy, 1e-9);
    }
}

TEST_F(ToolCalculateTest, DrawingsOfThePlaneTools)
{
    struct Point {
        const char* name;
        int kind;
        double x, y;
    };
    struct Case {
        const char* key;
        std::vector<std::vector<const char*>> rows;
        std::vector<Point> points;    // control points in order
        const char* lineLayer;
        int lines;
    };
    const Case cases[] = {
        // The start taken from above is not drawn again.
        {"PMZBZHSH", {{"", "0", "0", "90", "10", ""}, {"", "", "", "0", "5", "E"}},
         {{"1起点", 1, 0, 0}, {"1终点", 0, 0, 10}, {"E", 0, 5, 0}}, "坐标正算", 2},
        {"PMZBFSH", {{"S", "0", "0", "", "0", "10"}, {"", "", "", "", "3", "4"}},
         {{"S", 1, 0, 0}, {"1终点", 1, 0, 10}, {"2终点", 1, 3, 4}}, "坐标反算", 2},
        // A row that sets up without a point still draws the station and the back sight.
        {"JZB", {{"0", "0", "10", "0", "P", "0", "5"}, {"1", "1", "2", "2", "", "", ""}},
         {{"测站", 1, 0, 0}, {"后视", 1, 10, 0}, {"P", 0, 0, 5}, {"测站", 1, 1, 1}, {"后视", 1, 2, 2}},
         "极坐标放样", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Show(c.key, c.rows);
        ASSERT_TRUE(Calculate().empty());
        EXPECT_EQ(m_view->m_bDrawn, 1);
        EXPECT_EQ(g_pDrawView->GetDrawingKind(), 14);
        EXPECT_TRUE(g_pDrawView->m_bFixedTextHeight);
        const auto& drawn = g_pDrawView->m_arrControlPoints;
        ASSERT_EQ(drawn.GetSize(), static_cast<int>(c.points.size()));
        for (size_t k = 0; k < c.points.size(); ++k) {
            EXPECT_EQ(drawn[k].m_strName, c.points[k].name) << k;
            EXPECT_EQ(drawn[k].m_nKind, c.points[k].kind) << k;
            EXPECT_NEAR(drawn[k].m_pt.x, c.points[k].x, 1e-9) << k;
            EXPECT_NEAR(drawn[k].m_pt.y, c.points[k].y, 1e-9) << k;
        }
        EXPECT_EQ(DrawnEntities(*g_pDrawView).Lines(c.lineLayer).size(), static_cast<size_t>(c.lines));
    }

    // The rotation: the centre marked for every row that gives it, each point before and after;
    // a rotated-points layer that exists keeps its colour.
    g_pDrawView->SetLayer("坐标旋转后", 1, 3, 0, 0);
    Show("ZBXZH", {{"0", "0", "90", "", "100", "0"}, {"0", "0", "90", "", "", ""}, {"", "", "", "Q", "0", "50"}});
    ASSERT_TRUE(Calculate().empty());
    const DrawnEntities entities(*g_pDrawView);
    EXPECT_EQ(entities.Marks("坐标旋转中心点").size(), 2u);
    const auto before = entities.Marks("坐标旋转前");
    const auto after = entities.Marks("坐标旋转后");
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(before[0]->m_strText1, "1");
    EXPECT_EQ(after[1]->m_strText1, "Q");
    EXPECT_NEAR(after[1]->m_pt.x, -50, 1e-9);
    EXPECT_NEAR(after[1]->m_pt.y, 0, 1e-9);
    EXPECT_EQ(entities.Layer("坐标旋转后")->m_nColor, 3);
}

TEST_F(ToolCalculateTest, InputCellsAreEditableAndOutputsProtected)
{
    m_view->m_set.strStationName = "S";
    for (const char* key : CAuxModel::kToolKeys) {
        SCOPED_TRACE(key);
        m_view->SelectTool(key);
        m_view->SetRowCount(3);
        m_view->OnDataChanged();
        const bool traverse = CString(key) == "ZHDX";
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= m_view->GetColCount(); ++c) {
                const bool editable = c <= (traverse && r > 1 ? 3 : m_view->m_nInputCols);
                EXPECT_EQ(!m_view->IsCellReadOnly(r, c), editable) << "row " << r << " column " << c;
            }
    }

    // An edit in the last row of the trigonometric heights takes the station, instrument and
    // target heights of the row above into its empty cells; never in row 1, never over a typed
    // cell nor in an earlier row.
    Show("SJGCH", {{"A", "B", "5", "100", "1.5", "2"}, {"", "C", "", "", "", "1.8"}});
    const auto editAt = [this](int row) {
        m_view->SelectCell(row, 2, 0);
        m_view->OnDataChanged();
    };
    editAt(1);
    EXPECT_EQ(Cell(2, 1), "");
    editAt(2);
    EXPECT_EQ(Cell(2, 1), "A");
    EXPECT_EQ(Cell(2, 5), "1.5");
    EXPECT_EQ(Cell(2, 6), "1.8");
    EXPECT_EQ(Cell(2, 3), "");
    m_view->SetCellText(2, 5, "");
    m_view->SetRowCount(6);
    editAt(3);
    EXPECT_EQ(Cell(3, 1), "");    // not the row being added
    editAt(5);
    EXPECT_EQ(Cell(5, 1), "");    // the row above it is empty
    EXPECT_EQ(Cell(2, 5), "");
}

TEST_F(ToolCalculateTest, TableSettingsRelabelAndRecalculate)
{
    Show("PMZBFSH", {{"", "100", "200", "", "50", "200"}});
    Calculate();
    for (const int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        Responder().AnswerDialog<CTableSetDlg>(answer, [](CTableSetDlg& d) { d.m_cbAngleUnit->setCurrentIndex(4); });
        m_view->OnCommand(CTableView::IDC_TABLE_SETTINGS);
        // Decimal degrees when confirmed; cancelled, the table is laid out and calculated anew.
        EXPECT_EQ(m_view->m_nAngleUnit, 4);
        EXPECT_EQ(m_view->m_arrColumns[7].m_strLine2, "( °)");
        EXPECT_EQ(Cell(1, 7), "180.000000");
    }
    Responder().VerifyAllAnswersUsed();
}

TEST_F(ToolCalculateTest, ViewSetUpAndDetailSurveyDialog)
{
    SetLocalDateSource([] { return CLocalDate{2031, 4, 9}; });
    m_view->OnInitialUpdate();
    SetLocalDateSource(nullptr);
    std::vector<CString> shown;
    std::vector<int> lefts;
    for (QPushButton* button : m_view->findChildren<QPushButton*>())
        if (button->isVisibleTo(m_view) && button->parent() == m_view)
            lefts.push_back(button->x());
    std::sort(lefts.begin(), lefts.end());
    for (int left : lefts)
        for (QPushButton* button : m_view->findChildren<QPushButton*>())
            if (button->isVisibleTo(m_view) && button->parent() == m_view && button->x() == left)
                shown.push_back(FromQString(button->text()));
    EXPECT_EQ(shown, (std::vector<CString>{"方案", "表格", "计算", "文本", "WORD", "EXCEL", "CAD", "图形",
                                           "撤消", "恢复"}));
    EXPECT_EQ(FromQString(m_view->GetButton(CTableView::IDC_PROJECT)->toolTip()), "计算方案");
    ASSERT_EQ(m_view->m_wndInPlaceCombo.count(), 22);
    EXPECT_EQ(FromQString(m_view->m_wndInPlaceCombo.itemText(21)), "日期：2031.04.09");

    // The detail dialog: OK without a station stays open; a changed mode gives eight columns.
    m_view->m_set.strStationName = "S0";
    m_view->m_set.nDetailMode = 0;
    m_view->SelectTool("SBCLDATA");
    ASSERT_EQ(m_view->GetColCount(), 10);
    Responder().ClearEvents();
    Responder().AnswerDialog<CSbClSetDlg>(IDOK, [](CSbClSetDlg& d) {
        EXPECT_EQ(d.m_cbObserveMode->currentText(), QStringLiteral("斜距+天顶距"));
        d.m_edStationName->clear();
        d.OnOK();
        EXPECT_FALSE(d.IsModalSessionEnded());
        d.m_edStationName->setText(QStringLiteral("S1"));
        d.m_edIndexError->setText(QStringLiteral("-12.5"));
        d.m_cbObserveMode->setCurrentIndex(1);
        EXPECT_EQ(d.m_tips.TextOf(d.m_edIndexError), "注意正负。本软件中计算方法为\r\n(盘左读数+盘右读数-360)/2");
    });
    m_view->OnCommand(CTableView::IDC_PROJECT);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"测站点名称必须输入"});
    EXPECT_EQ(m_view->m_set.strStationName, "S1");
    EXPECT_EQ(m_view->m_set.dIndexError, -12.5);
    EXPECT_EQ(m_view->GetColCount(), 8);

    Responder().AnswerDialog<CSbClSetDlg>(IDCANCEL, [](CSbClSetDlg& d) { d.m_cbObserveMode->setCurrentIndex(0); });
    m_view->OnCommand(CTableView::IDC_PROJECT);
    EXPECT_EQ(m_view->m_set.nDetailMode, 1);
    Responder().VerifyAllAnswersUsed();
}
