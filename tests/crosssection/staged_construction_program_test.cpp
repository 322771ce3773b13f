// Staged construction in the running program: a project opened, its sections capped by hand with
// the start and end construction lines typed into their tables, or capped by the capping run with
// both lines generated over the range by the construction-line dialog; then the tree's staged
// sections, sheets, table and construction-line sketches. The staged areas are checked against
// the shoelace areas of the polygons between the two lines.

#include "../app/navigation_tree_helpers.h"
#include "../app/started_program_fixture.h"
#include "../datainput/grid_typing.h"
#include "prepared_line_capped.h"
#include "scripted_interaction.h"
#include "shoelace_area.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/shgx_input_dlg.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "platform/c_locale.h"
#include "platform/codepage.h"
#include "platform/cstringarray.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

CString Exact(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

class StagedConstructionProgram : public StartedProgramTest {
protected:
    // Where the level h meets a side's design line, walked outward.
    static double Crossing(const CArray<CDataUnit>& design, double h)
    {
        for (int k = 0; k + 1 < design.GetSize(); ++k) {
            const CDataUnit& p = design[k];
            const CDataUnit& q = design[k + 1];
            if ((p.y - h) * (q.y - h) <= 0.0 && p.y != q.y)
                return p.x + (q.x - p.x) * (p.y - h) / (p.y - q.y);
        }
        ADD_FAILURE() << "no crossing at " << h;
        return 0.0;
    }

    void TypeRow(const char* key, int row, const CString& stake, const CString& centre, const CString& left,
                 const CString& right)
    {
        g_pDataView->ShowDataType(key);
        CListEx& grid = g_pDataView->m_List;
        TypeCell(grid, row, 1, stake);
        TypeCell(grid, row, 2, centre);
        TypeCell(grid, row, 3, left);
        TypeCell(grid, row, 4, right);
    }

    struct Stake {
        CString station;
        double expectedFill = 0.0;
    };

    // Lines 0 and 1 as start and end of the staged measure on capped sections; the staged sections
    // (1520), their sheets (1521) and the staged earthwork table (1530) then show each stake's fill
    // as expected and no cut.
    static void ExpectStagedFills(const std::vector<Stake>& stakes)
    {
        CHdm& model = *g_pHdm;
        CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeCrossSection);
        CDrawView& drawing = *g_pDrawView;
        const auto areaTexts = [&] {
            std::vector<CString> texts;
            for (int k = 0; k < drawing.m_nTextCount; ++k)
                if (drawing.m_arrTexts[k].m_strText.Find("At=") == 0)
                    texts.push_back(drawing.m_arrTexts[k].m_strText);
            return texts;
        };
        std::vector<CString> expectedTexts;
        for (const Stake& stake : stakes)
            expectedTexts.push_back("At=" + FormatDouble(stake.expectedFill, model.m_nAreaDecimals) + "  Aw=" +
                                    FormatDouble(0.0, model.m_nAreaDecimals));

        g_pLeftView->SelectTreeNode(FindNode(tree, {"横断面分期施工工程量", "分期施工计算成果", "施工线图形"}));
        ASSERT_TRUE(drawing.m_strNoDrawingText.IsEmpty()) << drawing.m_strNoDrawingText;
        ASSERT_EQ(model.m_bStagedDone, 1);
        ASSERT_EQ(model.m_nStagedLast - model.m_nStagedFirst + 1, static_cast<int>(stakes.size()));
        for (int i = model.m_nStagedFirst, k = 0; i <= model.m_nStagedLast; ++i, ++k) {
            SCOPED_TRACE(i);
            const double fill = stakes[static_cast<std::size_t>(k)].expectedFill;
            EXPECT_NEAR(model.m_arDDmSj[i].m_dStagedFillArea, fill, 1e-9 * fill);
            EXPECT_EQ(model.m_arDDmSj[i].m_dStagedCutArea, 0.0);
        }
        EXPECT_EQ(areaTexts(), expectedTexts);

        g_pLeftView->SelectTreeNode(FindNode(tree, {"横断面分期施工工程量", "分期施工计算成果", "施工线图形分页"}));
        ASSERT_TRUE(drawing.m_strNoDrawingText.IsEmpty()) << drawing.m_strNoDrawingText;
        EXPECT_EQ(areaTexts(), expectedTexts);

        g_pLeftView->SelectTreeNode(FindNode(tree, {"横断面分期施工工程量", "分期施工计算成果", "土石方量（表1）"}));
        std::size_t found = 0;
        for (int r = 1; r <= g_pPmZdView->GetRowCount(); ++r) {
            for (const Stake& stake : stakes) {
                if (g_pPmZdView->GetCellText(r, 1) != stake.station)
                    continue;
                ++found;
                EXPECT_EQ(g_pPmZdView->GetCellText(r, 3), FormatDouble(stake.expectedFill, model.m_nAreaDecimals));
            }
        }
        EXPECT_EQ(found, stakes.size());
    }
};

TEST_F(StagedConstructionProgram, StagedAreasBetweenTwoLinesReachTheDrawingsSheetsAndTable)
{
    ASSERT_TRUE(StartAndRefresh());
    OpenPreparedLineCapped(*Frame(), true);
    if (HasFatalFailure())
        return;
    CHdm& model = *g_pHdm;

    // Per stake: the start line level at h1 out to the slope, the end line level at h2 out to the
    // slope and down it to the start line's end.
    std::vector<Stake> stakes;
    int line = 0;
    for (int i = model.m_nCalcFirst; i <= model.m_nCalcLast; ++i, ++line) {
        CHdm::CDDmSj& section = model.m_arDDmSj[i];
        CArray<CDataUnit> design[2];
        double top = 1e10;
        double toe = -1e10;
        for (int side : {0, 1}) {
            model.GetSideDesignLine(i, side, design[side]);
            const int n = design[side].GetSize();
            ASSERT_GE(n, 2);
            for (int k = 0; k + 1 < n; ++k)
                top = std::min(top, design[side][k].y);
            toe = std::max(toe, design[side][n - 1].y);
        }
        const double h1 = toe + 1.0;
        const double h2 = top - 0.5;
        ASSERT_LT(h1 + 0.5, h2);
        CString start[2];
        CString end[2];
        Stake stake{g_pPmZdView->FormatStation(section.m_Zh.station, 1, -100)};
        for (int side : {0, 1}) {
            const double xs = Crossing(design[side], h1);
            const double xe = Crossing(design[side], h2);
            start[side] = Exact(xs) + ";" + Exact(h1);
            end[side] = Exact(xe) + ";" + Exact(h2) + "|" + start[side];
            stake.expectedFill += ShoelaceArea({{0.0, h1}, {xs, h1}, {xe, h2}, {0.0, h2}});
        }
        TypeRow("HDM_FQSHGX0", line, stake.station, Exact(h1), start[1], start[0]);
        TypeRow("HDM_FQSHGX1", line, stake.station, Exact(h2), end[1], end[0]);
        stakes.push_back(stake);
    }
    ASSERT_EQ(model.m_arShgX[0].m_arDmx.GetSize(), 3);
    ASSERT_EQ(model.m_arShgX[1].m_arDmx.GetSize(), 3);
    model.m_nMeasureStartLine = 0;
    model.m_nMeasureEndLine = 1;
    model.m_nStagedMeasure = 1;
    if (!model.m_bCapped)
        CapByHand(model, true);
    ExpectStagedFills(stakes);
    if (HasFatalFailure())
        return;

    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeCrossSection);
    CDrawView& drawing = *g_pDrawView;
    // The sketches of the start and end lines: every row over its capped section.
    for (const char* node : {"开始施工线图形", "结束施工线图形"}) {
        SCOPED_TRACE(node);
        g_pLeftView->SelectTreeNode(FindNode(tree, {"横断面分期施工工程量", "分期施工计算成果", "施工线图表", node}));
        ASSERT_TRUE(drawing.m_strNoDrawingText.IsEmpty()) << drawing.m_strNoDrawingText;
        int layer = -1;
        for (int k = 0; k < drawing.m_arrLayers.GetSize(); ++k)
            if (drawing.m_arrLayers[k].m_strName == "施工线")
                layer = k;
        const auto sketched = std::count_if(drawing.m_arrPolyLines.GetData(),
                                            drawing.m_arrPolyLines.GetData() + drawing.m_arrPolyLines.GetSize(),
                                            [&](const CDrawView::CPolyLine& p) { return p.m_nLayer == layer; });
        EXPECT_EQ(sketched, 6);
    }
}


// Line points "x;y|x;y…" in distance and elevation, after the centre point.
std::vector<std::pair<double, double>> GeneratedLinePoints(double centre, const CString& text)
{
    std::vector<std::pair<double, double>> points = {{0.0, centre}};
    CStringArray pairs;
    SplitString(text, pairs, '|');
    for (int k = 0; k < pairs.GetSize(); ++k) {
        CStringArray fields;
        SplitString(pairs[k], fields, ';');
        points.emplace_back(atof_c(fields[0]), atof_c(fields[1]));
    }
    return points;
}

// Where a polyline of rising x reaches x, by the segment that spans it.
double GeneratedLineHeightAt(const std::vector<std::pair<double, double>>& line, double x)
{
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const auto& [x0, y0] = line[k];
        const auto& [x1, y1] = line[k + 1];
        if (x0 <= x && x <= x1)
            return x1 == x0 ? y1 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
    ADD_FAILURE() << "no segment spans " << x;
    return 0.0;
}

TEST_F(StagedConstructionProgram, LinesGeneratedOverSectionsCappedByTheRunMeasureTheFillBetweenThem)
{
    ASSERT_TRUE(StartAndRefresh());
    OpenPreparedLineOnLevelGround(*Frame(), 4.0);
    if (HasFatalFailure())
        return;
    CHdm& model = *g_pHdm;
    ASSERT_EQ(model.CapSections(-1, FALSE), 1);
    ASSERT_EQ(model.m_nCalcLast - model.m_nCalcFirst, 2);
    for (int i = model.m_nCalcFirst; i <= model.m_nCalcLast; ++i) {
        for (int side : {0, 1}) {
            ASSERT_EQ(model.m_arDDmSj[i].IsCut(side), 0) << i << " " << side;
        }
    }
    // Written this finely, a generated line ends on the design line as closely as it was computed.
    g_pPmZdView->m_nDistanceDecimals = g_pPmZdView->m_nElevationDecimals = 10;

    // Both lines by the given crossfall of -3 % from the design centre, the start line 1.2 m and
    // the end line 0.5 m below it, over the whole range and both sides.
    const std::pair<const char*, const char*> runs[] = {{"HDM_FQSHGX0", "-1.2"}, {"HDM_FQSHGX1", "-0.5"}};
    for (int line : {0, 1}) {
        model.m_arShgX[line].m_nOffsetType = 0;
        model.m_arShgX[line].m_nHeightType = 2;
        model.m_nShgXShown = line;
        g_pDataView->ShowDataType(runs[line].first);
        g_pDataView->m_List.SetCurCell(0, 3);
        Responder().ClearEvents();
        Responder().AnswerDialog<CShgxInputDlg>(IDOK, [&](CShgxInputDlg& d) {
            d.m_rbModes[CShgxInputDlg::ModeStationRange]->click();
            d.OnModeChanged();
            d.m_cbStartStation->setEditText(ToQString("K0+100"));
            d.m_cbEndStation->setEditText(ToQString("K0+140"));
            d.m_edElevationConstant->setText(ToQString(runs[line].second));
            d.m_btnGenerateAll->click();
        });
        ASSERT_TRUE(g_pDataView->OnCommand(2135));
        ASSERT_TRUE(Responder().Messages().empty()) << Responder().Messages()[0];
        ASSERT_EQ(model.m_arShgX[line].m_arDmx.GetSize(), 3);
    }
    model.m_nMeasureStartLine = 0;
    model.m_nMeasureEndLine = 1;
    model.m_nStagedMeasure = 1;

    // Per side, the end line above the start line from the centre to where it meets the design
    // line; beyond it the end line follows the start line and nothing is measured.
    std::vector<Stake> stakes;
    for (int i = model.m_nCalcFirst, r = 0; i <= model.m_nCalcLast; ++i, ++r) {
        SCOPED_TRACE(i);
        const CHdm::CStrDmx& start = model.m_arShgX[0].m_arDmx[r];
        const CHdm::CStrDmx& end = model.m_arShgX[1].m_arDmx[r];
        Stake stake{g_pPmZdView->FormatStation(model.m_arDDmSj[i].m_Zh.station, 1, -100)};
        ASSERT_EQ(start.m_strStation, end.m_strStation);
        for (int side : {0, 1}) {
            const auto lower =
                GeneratedLinePoints(atof_c(start.m_strCenterElev), side ? start.m_strGroundL : start.m_strGroundR);
            const auto upper =
                GeneratedLinePoints(atof_c(end.m_strCenterElev), side ? end.m_strGroundL : end.m_strGroundR);
            const double reach = upper.back().first;
            ASSERT_LT(reach, lower.back().first);
            // The polygon lies inside the fill: the start line above the ground, the end line
            // under every vertex of the design line it passes.
            ASSERT_GT(lower.back().second, model.m_arDDmSj[i].m_dGroundElev);
            CArray<CDataUnit> design;
            ASSERT_TRUE(model.GetSideDesignLine(i, side, design));
            for (const CDataUnit& p : design) {
                if (p.x < reach) {
                    ASSERT_LE(GeneratedLineHeightAt(upper, p.x), p.y);
                }
            }
            std::vector<std::pair<double, double>> polygon;
            for (const auto& p : lower)
                if (p.first < reach)
                    polygon.push_back(p);
            polygon.emplace_back(reach, GeneratedLineHeightAt(lower, reach));
            polygon.insert(polygon.end(), upper.rbegin(), upper.rend());
            stake.expectedFill += ShoelaceArea(polygon);
        }
        stakes.push_back(stake);
    }
    ExpectStagedFills(stakes);
}

} // namespace
