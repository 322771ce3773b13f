// The design-line dialog opened on a cell of the design-line table: the cell as a grid and back,
// and the lines of the current row imported from polylines drawn in the CAD stand-in, the ditch
// beyond the slope edge included.

#include "data_view_fixture.h"
#include "scripted_cad_program.h"

#include "alignment/profile_records.h"
#include "crosssection/ui/hdm_sjx_dlg.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <QPlainTextEdit>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr UINT kDesignLineDialog = 2128;
using Texts = std::vector<CString>;
using SectionPoints = std::vector<std::pair<double, double>>;

// The reference point picked in CAD: where the section's centre line meets the design line, whose
// level at K0+100 is 100 on the flat profile.
constexpr double kCadCentreX = 1000.0;
constexpr double kCadCentreY = 500.0;
constexpr double kCentreLevel = 100.0;

class DesignLineDialog : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_pDataView = &m_view;
        ComputeStraightPlan(m_line);
        ComputeLevelProfile(m_line);
        // One left plate of 7.5 m at -2 %, none on the right.
        CPmZdView::CBzhHdm& plates = m_line.m_BzhHdm;
        CPmZdView::CBzhHdm::CBk lane;
        lane.m_strName = "左车道";
        lane.m_strKind = "车道";
        lane.m_dWidth = 7.5;
        lane.m_dCrossfall = -0.02;
        plates.m_arrLeft.RemoveAll();
        plates.m_arrLeft.Add(lane);
        plates.m_arrRight.RemoveAll();
        ASSERT_EQ(plates.CheckPlates(), 1) << plates.m_strError;
    }
    void TearDown() override
    {
        g_pDataView = nullptr;
        DataViewFixture::TearDown();
    }

    // The design-line table with one stake at K0+100 and these texts in columns 2 onwards.
    void ShowRow(std::vector<const char*> cells = {})
    {
        m_view.ShowDataType("");
        m_view.ShowDataType("HDM_SJX");
        AcceptAnyStore("HDM_SJX");
        CListEx& grid = m_view.m_List;
        grid.SetRowCount(2);
        grid.SetCellText(0, 1, "K0+100");
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            grid.SetCellText(0, c + 2, cells[c]);
        Responder().ClearEvents();
    }

    // Runs the dialog on cell (0, col); fill acts in it, then the button answer is pressed unless
    // the dialog ended. The dialog's end code.
    int Open(int col, int answer, std::function<void(CHdmSjxDlg&)> fill)
    {
        m_view.m_List.SetCurCell(0, col);
        Responder().AnswerDialog<CHdmSjxDlg>(answer, std::move(fill));
        EXPECT_TRUE(m_view.OnCommand(kDesignLineDialog));
        Responder().VerifyAllAnswersUsed();
        return Responder().EventsOf(CScriptedInteraction::Kind::Dialog).back().answer;
    }

    // A polyline given in section coordinates (offset, elevation), drawn where the picked
    // reference point puts the section in CAD.
    static CDxfEntity Polyline(const SectionPoints& points, const char* layer = "0")
    {
        std::vector<CDxfVertex> vertices;
        for (const auto& [offset, elevation] : points)
            vertices.push_back({offset + kCadCentreX, elevation - kCentreLevel + kCadCentreY, 0.0, 0.0});
        return MakeCadEntity(DxfEntityType::LwPolyline, vertices, layer);
    }

    // 从CAD导入 in the dialog of cell (0, col) with the drawing of these polylines, all selected;
    // the dialog's end code.
    int Import(int col, const std::vector<CDxfEntity>& polylines)
    {
        m_cad.OpenDrawingOf(polylines);
        m_cad.QueuePoint(kCadCentreX, kCadCentreY);
        std::vector<int> all;
        for (int i = 0; i < static_cast<int>(polylines.size()); ++i)
            all.push_back(i);
        m_cad.QueueSelection(all);
        return Open(col, IDCANCEL, [](CHdmSjxDlg& d) { d.OnImportFromCad(); });
    }

    CString Cell(int col) const { return m_view.m_List.GetCellText(0, col); }


    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
};

TEST_F(DesignLineDialog, TheCellRoundTripsThroughTheGrid)
{
    struct Case {
        const char* name;
        int col;
        const char* cell;
        Texts rows;
        const char* written;
    };
    const Case cases[] = {
        {"an empty cell", 2, "", {";;"}, ""},
        {"a trailing bar and an empty type", 2, "1.5;-6;边坡|-2%;12|", {"1.5;-6;边坡", "-2%;12;", ";;"}, "1.5;-6;边坡|-2%;12;"},
        {"blanks inside and around fields", 5, " 1 .5 ; -6 ", {"1.5;-6;", ";;"}, "1.5;-6;"},
        {"the point layout drops a third field", 3, "12;305.326;x", {"12;305.326", ";"}, "12;305.326"},
        {"other lines keep three fields", 8, "12;305.326;横断面挡墙|13;306", {"12;305.326;横断面挡墙", "13;306;", ";;"},
         "12;305.326;横断面挡墙|13;306;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> cells(7, "");
        cells[c.col - 2] = c.cell;
        ShowRow(cells);
        EXPECT_EQ(Open(c.col, IDOK, [&c](CHdmSjxDlg& d) {
                      EXPECT_EQ(d.m_bDesignLine, c.col == 2 || c.col == 5 || c.col == 8);
                      EXPECT_EQ(JoinedRows(d.m_grid), c.rows);
                  }),
                  IDOK);
        EXPECT_EQ(Cell(c.col), c.written);
    }

    ShowRow({"1.5;-6;边坡"});
    Open(2, IDOK, [](CHdmSjxDlg& d) {
        EXPECT_EQ(d.GetWindowText(), " 输入或导入横断面设计线");
        EXPECT_TRUE(d.m_editHint->toPlainText().startsWith(QStringLiteral("输入设计线。")));
        EXPECT_EQ(d.m_grid.GetColumnTitle(3), "类型");
        EXPECT_EQ(d.m_grid.m_arrColAttrib[3].m_arrChoices.GetSize(), 6);
        d.OnClear();
        EXPECT_EQ(JoinedRows(d.m_grid), Texts{";;"});
    });
    EXPECT_EQ(Cell(2), "");

    ShowRow({"1.5;-6;边坡"});
    Open(2, IDCANCEL, [](CHdmSjxDlg& d) { d.m_grid.SetCellText(0, 1, "9"); });
    EXPECT_EQ(Cell(2), "1.5;-6;边坡") << "退出 writes nothing";
}

TEST_F(DesignLineDialog, SeparatorsInsideValuesAreWrittenFullWidthAndNamed)
{
    ShowRow({"1.5;-6;边坡"});
    Open(2, IDOK, [](CHdmSjxDlg& d) { d.m_grid.SetCellText(0, 3, "边;坡|2"); });
    EXPECT_EQ(Cell(2), "1.5;-6;边；坡｜2");
    EXPECT_EQ(Responder().Messages(),
              Texts{"以下单元格的文字含有数据分隔符（分号、竖线），已分别替换为全角“；”“｜”：\r\n第1行“类型”\r\n"});
}

TEST_F(DesignLineDialog, TheEdgeLevelIsTheLastPlatesOrTheCentres)
{
    CZh station;
    station.station = m_line.ParseStation("K0+100");
    ASSERT_EQ(m_line.EvaluateStation(station, true, false), 1);
    EXPECT_NEAR(station.GetEdgeLevel(TRUE), kCentreLevel - 0.02 * 7.5, 1e-9);
    EXPECT_NEAR(station.GetEdgeLevel(FALSE), kCentreLevel, 1e-9) << "no plate on the right";
}

// The fields of a design-line text, one row a vector.
std::vector<CStringArray> DesignLineFields(const CString& text)
{
    CStringArray rows;
    SplitString(text, rows, '|');
    std::vector<CStringArray> fields;
    for (const CString& row : rows) {
        fields.emplace_back();
        SplitString(row, fields.back(), ';');
    }
    return fields;
}

TEST_F(DesignLineDialog, ADesignLineSplitsIntoPavementAndSlopeAtThePavementEdge)
{
    const SectionPoints outward = {{0, 100}, {-7.5, 99.85}, {-12, 96.85}};
    const SectionPoints inward = {{-12, 96.85}, {-7.5, 99.85}, {0, 100}};
    for (const SectionPoints& points : {outward, inward}) {
        ShowRow({"old", "", "", "right"});
        EXPECT_EQ(Import(2, {Polyline(points)}), IDOK);
        EXPECT_EQ(Cell(2), "-2%;7.5;路面线|1.5;-3;边坡");
        EXPECT_EQ(Cell(5), "right");
    }
    // The slopes against the rise over the run of the three points.
    const std::vector<CStringArray> rows = DesignLineFields(Cell(2));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(atof_c(rows[0][0]), (99.85 - 100.0) / 7.5 * 100.0, 1e-4);
    EXPECT_NEAR(atof_c(rows[1][0]), (12.0 - 7.5) / (99.85 - 96.85), 1e-4);

    // The right side has no plate: its nearest vertex is the centre, so it is all slope.
    ShowRow({"", "", "", ""});
    EXPECT_EQ(Import(2, {Polyline(outward), Polyline({{0, 100}, {4, 98}})}), IDOK);
    EXPECT_EQ(Cell(2), "-2%;7.5;路面线|1.5;-3;边坡");
    EXPECT_EQ(Cell(5), "2;-2;边坡");

    // Ending at the pavement edge, and vertices closer than 1 mm giving one row.
    ShowRow({""});
    EXPECT_EQ(Import(5, {Polyline({{0, 100}, {-7.5, 99.85}, {-7.5005, 99.8504}})}), IDOK);
    EXPECT_EQ(Cell(2), "-2%;7.5;路面线");

    ShowRow({"old"});
    EXPECT_EQ(Import(2, {Polyline({{0, 2e5}, {-10, 2e5}})}), IDOK);
    EXPECT_EQ(Cell(2), "old") << "no vertex within reach of the pavement edge";
}

// The cells hold points only, so a polyline with an arc is taken as its vertices only when the
// user agrees: asked alike for an LWPOLYLINE and a 2-D POLYLINE, once for a selection whichever
// polyline holds the arc, before any cell of the row changes.
TEST_F(DesignLineDialog, APolylineWithAnArcIsAskedAboutAndNoKeepsTheRow)
{
    const char* const question = "多段线含圆弧，导入的只是各顶点的坐标，圆弧段将成为顶点间的直线。\n"
                                 "按“是”仍导入顶点坐标，按“否”放弃导入。";
    const SectionPoints points = {{0, 100}, {-7.5, 99.85}, {-12, 96.85}};
    for (const DxfEntityType type : {DxfEntityType::LwPolyline, DxfEntityType::Polyline2d}) {
        SCOPED_TRACE(static_cast<int>(type));
        CDxfEntity arced = Polyline(points);
        arced.type = type;
        arced.points[1].bulge = 0.4; // the slope bowed 0.45 m off its chord
        ShowRow({"old", "", "", "right"});
        Responder().AnswerMessageBox(IDNO, question);
        EXPECT_EQ(Import(2, {Polyline({{0, 100}, {4, 98}}), arced}), IDCANCEL);
        EXPECT_EQ(Responder().Messages(), Texts{question});
        EXPECT_EQ(Cell(2), "old");
        EXPECT_EQ(Cell(5), "right");

        ShowRow({"old", "", "", "right"});
        Responder().AnswerMessageBox(IDYES, question);
        EXPECT_EQ(Import(2, {arced, Polyline({{0, 100}, {4, 98}})}), IDOK);
        EXPECT_EQ(Responder().Messages(), Texts{question});
        EXPECT_EQ(Cell(2), "-2%;7.5;路面线|1.5;-3;边坡");
        EXPECT_EQ(Cell(5), "2;-2;边坡");
    }
}

TEST_F(DesignLineDialog, TroughAndClearingLinesAreCutAtTheCentre)
{
    // The crossing lies on the straight between the two ends.
    const double crossing = 99.0 + (101.0 - 99.0) * (0.0 - -5.0) / (5.0 - -5.0);
    ASSERT_EQ(crossing, 100.0);
    ShowRow({"", "", "", "", "", ""});
    EXPECT_EQ(Import(3, {Polyline({{-5, 99}, {5, 101}})}), IDOK);
    EXPECT_EQ(Cell(3), "0;100|5;99");
    EXPECT_EQ(Cell(6), "0;100|5;101");
    EXPECT_EQ(Cell(4), "");

    ShowRow({"", "", "keep"});
    EXPECT_EQ(Import(7, {Polyline({{0.0004, 100}, {-3, 99}})}), IDOK);
    EXPECT_EQ(Cell(4), "0;100|3;99") << "the left line goes left, whichever column is current";
    EXPECT_EQ(Cell(7), "");

    ShowRow({"", "old"});
    EXPECT_EQ(Import(3, {Polyline({{-5, 99}, {-8, 98}})}), IDCANCEL);
    EXPECT_EQ(Cell(3), "old");
    EXPECT_EQ(Responder().Messages(),
              Texts{"拟导入的多段线应从断面中线开始绘制，或者穿过断面中线。如为截水沟，则应在导入其他设计线之后再导入。"});
}

TEST_F(DesignLineDialog, OtherLinesAreAppendedWithTheirLayer)
{
    m_line.m_nDistanceDecimals = 3;
    ShowRow({"", "", "", "", "", "", "5;100;砌护线|6;100"});
    EXPECT_EQ(Import(8, {Polyline({{-10, 95}, {-10, 98}, {-9.5, 98}}, "横断面挡墙")}), IDOK);
    EXPECT_EQ(Cell(8), "5;100;砌护线|6;100|-10;95;横断面挡墙|-10;98|-9.5;98");
    const CString prompt = "请选择要导入的多段线，同一断面如有多条其他线，可以同时拾取:";
    EXPECT_TRUE(std::any_of(m_cad.m_prompts.begin(), m_cad.m_prompts.end(),
                            [&](const CString& shown) { return shown.Find(prompt) >= 0; }));
}

TEST_F(DesignLineDialog, TheReferencePointIsPickedOnceADialogAndFailuresKeepItOpen)
{
    ShowRow({""});
    m_cad.OpenDrawingOf({Polyline({{0, 100}, {-7.5, 99.85}})});
    m_cad.QueueCancel();
    m_cad.QueuePoint(kCadCentreX, kCadCentreY);
    m_cad.QueueCancel();
    m_cad.QueueSelection({0});
    const int end = Open(2, IDCANCEL, [](CHdmSjxDlg& d) {
        d.OnImportFromCad();
        EXPECT_GT(d.m_dShiftX, 1e15) << "a failed pick leaves the shifts unset";
        d.OnImportFromCad();
        EXPECT_EQ(d.m_dShiftX, -kCadCentreX);
        d.OnImportFromCad();
    });
    EXPECT_EQ(end, IDOK);
    EXPECT_EQ(Cell(2), "-2%;7.5;路面线");
    EXPECT_EQ(Responder().Messages(), (Texts{"未拾取到断面中线与设计线的交点", "CAD中未拾取到有效多段线"}));
    EXPECT_EQ(std::count(m_cad.m_prompts.begin(), m_cad.m_prompts.end(), CString("请拾取断面中线与设计线的交点")), 2);

    ShowRow({""});
    Open(2, IDCANCEL, [](CHdmSjxDlg& d) {
        g_pDataView->m_List.SetCellText(0, 1, "K9+000");
        d.OnImportFromCad();
        g_pDataView->m_List.SetCellText(0, 1, "");
        d.OnImportFromCad();
    });
    EXPECT_EQ(Responder().Messages(), (Texts{"桩号超出平面或纵断面数据范围", "请先在表格中输入桩号"}));
}

TEST_F(DesignLineDialog, ADitchIsAppendedBeyondTheSlopeEdge)
{
    const char* const line = "-2%;7.5;路面线|1.5;-3;边坡";
    const SectionPoints ditch = {{15, 96.85}, {15.5, 96.35}, {16, 96.35}, {16.5, 96.85}};
    // The slope edge lies 7.5 + 1.5 * 3 m out, by hand.
    const double distance = 15.0 - (7.5 + 1.5 * 3.0);
    ASSERT_EQ(distance, 3.0);
    const SectionPoints reversed(ditch.rbegin(), ditch.rend());
    for (const SectionPoints& points : {ditch, reversed}) {
        ShowRow({"", "", "", line});
        EXPECT_EQ(Import(5, {Polyline(points)}), IDOK);
        EXPECT_EQ(Cell(5), CString(line) + "|1;-0.5;截水沟3|0%;0.5|1;0.5");
    }

    struct Case {
        const char* name;
        const char* right;
        SectionPoints ditch;
        const char* written;
        const char* message;
    };
    const Case cases[] = {
        {"inside the slope edge", line, {{11.5, 96}, {12, 95.5}, {12.5, 96}}, line,
         "拟导入为截水沟，但截水沟距坡口的距离不应小于0"},
        {"on the edge and below the pavement edge", line, {{12, 96.85}, {12.5, 96.35}, {13, 96.85}},
         "-2%;7.5;路面线|1.5;-3;边坡|1;-0.5;排水沟|1;0.5", nullptr},
        {"on the edge, not below", line, {{12, 100.5}, {12.5, 100}, {13, 100.5}},
         "-2%;7.5;路面线|1.5;-3;边坡|1;-0.5;截水沟0|1;0.5", nullptr},
        {"a missing height", "1.5;;边坡", {{15, 96}, {16, 95}}, "1.5;;边坡",
         "拟导入为截水沟，但当前表格中已有的数据有误，第1行高度或宽度不能为空"},
        {"a missing slope", "-2%;7.5;路面线|;-3;边坡", {{15, 96}, {16, 95}}, "-2%;7.5;路面线|;-3;边坡",
         "拟导入为截水沟，但当前表格中已有的数据有误，第2行坡度不能为空"},
        // Without a pavement row the slope edge is the pavement width, 0 on the right, plus 4.5.
        {"a zero height is skipped", ";0;边坡|1.5;-3;边坡", {{15, 96}, {16, 95}},
         ";0;边坡|1.5;-3;边坡|1;-1;截水沟10.5", nullptr},
        {"after an earlier ditch", "-2%;7.5;路面线|1.5;-3;边坡|1;-0.5;截水沟3|x;;", {{13, 96}, {14, 95}},
         "-2%;7.5;路面线|1.5;-3;边坡|1;-0.5;截水沟3|x;;|1;-1;截水沟1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowRow({"", "", "", c.right});
        EXPECT_EQ(Import(5, {Polyline(c.ditch)}), c.message ? IDCANCEL : IDOK);
        EXPECT_EQ(Cell(5), c.written);
        EXPECT_EQ(Responder().Messages(), c.message ? Texts{c.message} : Texts{});
    }

    // The side comes from the polyline, not from the current column.
    ShowRow({line, "", "", line});
    EXPECT_EQ(Import(5, {Polyline({{-15, 96.85}, {-15.5, 96.35}})}), IDOK);
    EXPECT_EQ(Cell(2), CString(line) + "|1;-0.5;截水沟3");
    EXPECT_EQ(Cell(5), line);
}

} // namespace
