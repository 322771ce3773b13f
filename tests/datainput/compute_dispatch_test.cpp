// The "计算" command: every data kind reaches its owner's routine with the arguments of the kind,
// and the computed values come back into the grid as hints or cell text.

#include "data_view_fixture.h"

#include "geometry/number_text.h"
#include "inspection/ui/jc_view.h"
#include "model/pending_entry_points.h"

#include <QApplication>

#include <functional>
#include <vector>

namespace {

class ComputeDispatch : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        m_sections.SetDefaults();
        m_bridges.m_aQl.SetSize(4);
        pending_entry_points::Clear();
    }

    void TearDown() override
    {
        pending_entry_points::Clear();
        DataViewFixture::TearDown();
    }

    // The key shown with rows grid rows and row current, its store accepting whatever the grid
    // holds; then, after prepare, 计算. What the owners were asked, one call after another.
    CString Compute(const CString& key, int rows = 3, int row = 1,
                    const std::function<void()>& prepare = {})
    {
        AcceptAnyStore(key);
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
        m_view.MarkLaidOut();
        // Data rows hold a text: the store keeps them and one blank row.
        CListEx& grid = m_view.m_List;
        if (grid.GetColumnCount() == 1)
            grid.InsertColumn(1, "数据", LVCFMT_LEFT, 80, 1);
        grid.SetRowCount(rows);
        for (int r = 0; r < rows - 1; ++r)
            grid.SetCellText(r, 1, "1");
        grid.m_nCurRow = row;
        m_line.m_strCurrentTable = "";
        m_line.m_nCurrentRow = -2;
        m_setOut.m_strCalcKey = "";
        pending_entry_points::Clear();
        if (prepare)
            prepare();
        m_view.OnCompute();
        return Calls();
    }

    CString Calls() const
    {
        CString calls;
        for (const CString& call : pending_entry_points::Log())
            calls += (calls.IsEmpty() ? "" : "; ") + call;
        if (!m_line.m_strCurrentTable.IsEmpty())
            calls += (calls.IsEmpty() ? "" : "; ") + CString("ShowCalcTable(") + m_line.m_strCurrentTable +
                     ", " + FormatInt(m_line.m_nCurrentRow) + ")";
        if (!m_setOut.m_strCalcKey.IsEmpty())
            calls += (calls.IsEmpty() ? "" : "; ") + CString("Calculate(") + m_setOut.m_strCalcKey + ", " +
                     FormatInt(m_setOut.m_nCalcRow) + ")";
        return calls;
    }
};

TEST_F(ComputeDispatch, EveryKindReachesItsOwnersRoutine)
{
    // Row 1 of three grid rows is current: a data row.
    const struct {
        const char* key;
        const char* calls;
    } cases[] = {
        {"PMZD_ZHCHX", "ShowCalcTable(PMZD_ZHCHX, -1)"},
        {"PMZD_ZBCHX", "ShowCalcTable(PMZD_ZBCHX, -1)"},
        {"PMZD_BKCHX", "CPmZdView::ShowCalcTable(\"PMZD_BKCHX\", -1); ShowCalcTable(PMZD_BKCHX, -1)"},
        {"PMZD_ZHXQJ1", "ShowCalcTable(PMZD_ZHXQJ1, -1)"},
        {"PMZD_ZHXQJ2", "ShowCalcTable(PMZD_ZHXQJ2, -1)"},
        {"PMZD_JZBFY", "ShowCalcTable(PMZD_JZBFY, 1)"},
        // The culvert body table is the model's own and, without a plan, builds nothing.
        {"PMZD_QH_BODY", ""},
        {"PMZD_DZHFY_D", "CPmZdView::ActivateCodedTable1(); ShowCalcTable(PMZD_DZHFY_D, -1)"},
        {"PMZD_DZHFY_LX", "CPmZdView::ActivateCodedTable2(1); ShowCalcTable(PMZD_DZHFY_LX, 1)"},
        {"PMZD_DZHFY_FZ", "ShowCalcTable(PMZD_DZHFY_FZ, 1)"},
        {"PMZD_JGWZB", "CPmZdView::ShowCalcTable(\"PMZD_JGWZB\", -1); ShowCalcTable(PMZD_JGWZB, -1)"},
        // The bridge drawings and tables are the model's own and leave no call.
        {"PMZD_QLDTMB", ""},
        {"PMZD_BJMQLJG_MB", ""},
        {"PMZD_BJMQLJG_FY", ""},
        {"PMZD_BRIDGE", ""},
        {"PMZD_BRIDGE3", ""},
        {"PMZD_DDFY", "CPmZdView::ShowCalcTable(\"PMZD_DDFY\", 1); ShowCalcTable(PMZD_DDFY, 1)"},
        // The terrain models' point drawings, query table and drawings are the model's own and
        // leave no call.
        {"TIN_PT_1", "CHdm::UpdateTerrainModel(0)"},
        {"TIN_CHX_1", "CHdm::QueryTerrainPoints(0)"},
        {"TIN_PT_2", "CHdm::UpdateTerrainModel(0)"},
        {"TIN_CHX_2", "CHdm::QueryTerrainPoints(1)"},
        {"TIN_CHX_TWO", ""},
        {"HDM_GRIDDEM_BOUNDARY", "CHdm::UpdateTerrainModel(1)"},
        // The ground-line drawing is the model's own and leaves no call.
        {"HDM_DMX", ""},
        // The deduction check is the model's own and leaves no call.
        {"HDM_FLKCHQJ", ""},
        // The design lines are the model's own and, without ground lines, stop before any capping.
        {"HDM_SJX", ""},
        // The template and wall sketches and the wall checks are the model's own and leave no
        // call.
        {"HDM_MBK", ""},
        {"HDM_DQK", ""},
        {"HDM_HMQK", ""},
        {"HDM_LDQSET", ""},
        {"HDM_RDQSET", ""},
        {"HDM_DQFY_L", "CHdm::ComputeWallStakeout(1, 1)"},
        {"HDM_DQFY_R", "CHdm::ComputeWallStakeout(1, 0)"},
        {"HDM_LHMQSET", ""},
        {"HDM_RHMQSET", ""},
        {"HDM_DZHFY_D", "CHdm::ComputeSideStakesSingle()"},
        {"HDM_DZHFY_LX", "CHdm::ComputeSideStakesRange(1)"},
        {"HDM_DZHFY", "CHdm::ComputeSectionPointsByOffset(1)"},
        {"HDM_DDFY", "CHdm::ComputeSectionPointsByCoordinates(1)"},
        {"HDM_CHQWJC", "CHdm::CheckExcavation()"},
        // The sheets the records view builds itself leave no call.
        {"LJFC_QZHY", ""},
        {"LJFC_PM", ""},
        {"LJFC_SHZH", ""},
        {"LJFC_HP", ""},
        {"LJFC_KD", ""},
        {"LJFC_QZHY_JL", ""},
        {"LJFC_PM_JL", ""},
        {"LJFC_SHZH_JL", ""},
        {"LJFC_HP_JL", ""},
        {"LJFC_KD_JL", ""},
        {"JGWJC_QZHY", ""},
        {"JGWJC_PM", ""},
        {"JGWJC_SHZH", ""},
        {"JGWJC_QZHY_JL", ""},
        {"JGWJC_PM_JL", ""},
        {"JGWJC_SHZH_JL", ""},
        // The construction-line sketch is the model's own and leaves no call.
        {"HDM_FQSHGX1", ""},
        {"SD_FSDSH", "CSuiDao::ComputeSideChambers(1)"},
        {"SD_LXJGWFY", "CSuiDao::ComputeStructurePointsAlongRange(1)"},
        {"SD_ZHXZBCHX", "CSuiDao::ComputePointsByStation()"},
        {"DLFY_ZHXFY", "Calculate(ZHXFY, 1)"},
        {"DLFY_YQXFY", "Calculate(YQXFY, 1)"},
        {"DLFY_HXXFY", "Calculate(HXXFY, 1)"},
        {"DLFY_YQX", "Calculate(YQX, 1)"},
        {"DLFY_DCHJBX", "Calculate(DCHJBX, 1)"},
        {"DLFY_ZHQX", "Calculate(ZHQX, 1)"},
        {"DLFY_TXQX", "Calculate(TXQX, 1)"},
        {"DLFY_QJXQX", "Calculate(QJXQX, 1)"},
        {"DLFY_XJDQX", "Calculate(XJDQX, 1)"},
        {"DLFY_SXQX", "Calculate(SXQX, 1)"},
        {"DLFY_YWFQX", "Calculate(YWFQX, 1)"},
        {"DLFY_YWLXX", "Calculate(YWLXX, 1)"},
        {"DLFY_SHQX", "Calculate(SHQX, 1)"},
        {"DLFY_ZHPFY", "Calculate(ZHPFY, 1)"},
        {"DLFY_YXNH", "CDlFyView::FitCircleCentre(1)"},
        // Stored, nothing computed (the single sections, the design sections, the centre line,
        // the embedded parts and the tunnel's result pages: checked, drawn and tabulated by the
        // tunnel model, which records nothing).
        {"PMZD_DUANLIAN", ""},
        {"SD_YP", ""},
        {"SD_FIT", ""},
        {"SD_DGZT_KZH", ""},
        {"SD_GPZT_KZH", ""},
        {"SD_LXCLDM3", ""},
        {"SD_LXDDCHX2", ""},
        {"SD_LXDMPYZB4", ""},
        {"SD_DDMPYZB", ""},
        {"SD_DCLDM", ""},
        {"SD_SHJDMK", ""},
        {"SD_SHJDMSET", ""},
        {"SD_ZHX", ""},
        {"SD_UPDOWN", ""},
        {"SD_ALERT", ""},
        {"HDM_XGHDM", ""},
        {"HDM_ZHDJK", ""},
        {"HDM_LC", ""},
        {"HDM_LCHT", ""},
        {"HDM_RCHT", ""},
        {"HDM_QCHBT", ""},
        {"HDM_LPSGLP", ""},
        {"HDM_RPSGLP", ""},
        {"HDM_TSHFLBL", ""},
        {"DLFY_JCHK", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compute(c.key), c.calls) << c.key;
    // The additional stations, the junctions, the control points, the lane widths and the
    // structures start a plan drawing.
    for (const char* key : {"PMZD_JZH", "PMZD_JCHK", "PMZD_KZD", "PMZD_LK", "PMZD_QLSD"}) {
        m_drawing.NewDrawing(17);
        EXPECT_EQ(Compute(key), CString()) << key;
        EXPECT_EQ(m_drawing.m_nDrawingKind, 10) << key;
    }
    // The crossfall rows start the superelevation drawing, the profile rows a profile drawing.
    m_drawing.NewDrawing(17);
    EXPECT_EQ(Compute("PMZD_HP"), CString());
    EXPECT_EQ(m_drawing.m_nDrawingKind, 16);
    for (const char* key : {"PMZD_ZDMDMX", "PMZD_ZDMSHJ"}) {
        m_drawing.NewDrawing(10);
        EXPECT_EQ(Compute(key), CString()) << key;
        EXPECT_EQ(m_drawing.m_nDrawingKind, 17) << key;
    }
    // The template tables and the template library start a template sketch.
    for (const char* key : {"HDM_MBK", "HDM_LTBP", "HDM_RTBP", "HDM_LWBP", "HDM_RWBP", "HDM_LGWTBP", "HDM_RGWTBP",
                            "HDM_LGWWBP", "HDM_RGWWBP", "HDM_LBG", "HDM_RBG", "HDM_LPSG", "HDM_RPSG", "HDM_LJSG",
                            "HDM_RJSG"}) {
        m_drawing.NewDrawing(10);
        EXPECT_EQ(Compute(key), CString()) << key;
        EXPECT_EQ(m_drawing.m_nDrawingKind, 19) << key;
    }
}

TEST_F(ComputeDispatch, ChecksAndTheBlankRowStopTheirBranch)
{
    // The blank row draws no template, wall or preview; a failed check draws nothing. A new
    // project's walls would fill the rows below the typed ones.
    m_sections.m_arDqMb.RemoveAll();
    m_drawing.NewDrawing(10);
    EXPECT_EQ(Compute("HDM_DQK", 3, 2), "");
    EXPECT_EQ(Compute("HDM_LDQSET", 3, 2), "");
    EXPECT_EQ(m_drawing.m_nDrawingKind, 10);
    // A faulty library draws no wall.
    m_sections.m_arDqMb.SetSize(1);
    EXPECT_EQ(Compute("HDM_DQK"), "");
    EXPECT_NE(m_drawing.m_nDrawingKind, 19);
    // Checked or split before: not again.
    m_tunnel.m_bStageResult[2][CSuiDao::StagePointsSplit] = 1;
    m_tunnel.m_arLxDmFx[2].SetSize(1);
    EXPECT_EQ(Compute("SD_LXCLDM2"), "");
    EXPECT_EQ(m_tunnel.m_bStageResult[2][CSuiDao::StagePointsSplit], 1);
    m_sections.m_bDesignLinesMade = 1;
    EXPECT_EQ(Compute("HDM_SJX"), "");
}

// A query or stake-out that is not built says so from the first showing of its node; 计算 on its
// empty table does not ask for rows, which would change nothing.
TEST_F(ComputeDispatch, UnbuiltWorkSaysSoBeforeAnyRowIsTyped)
{
    const int kRailTrack = 6;
    const struct {
        const char* key;
        int riroType;
        const char* said;
    } cases[] = {
        {"PMZD_ZHCHX", 0, "“定桩查询”尚未实现。"},
        {"PMZD_DDFY", 0, "“定点放样”尚未实现。"},
        {"PMZD_DZHFY_LX", kRailTrack, "“轨道定桩放样(连续)”尚未实现。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        m_line.m_BzhHdm.m_nRiroType = c.riroType;
        AcceptAnyStore(c.key);
        m_view.ShowDataType("");
        m_view.ShowDataType(c.key);
        ASSERT_EQ(m_view.m_List.GetRowCount(), 1);
        EXPECT_EQ(m_line.m_strHintText, c.said);
        m_line.SetHintText("");
        Responder().ClearEvents();
        m_view.OnComputeButton();
        EXPECT_TRUE(Responder().Messages().empty());
        EXPECT_EQ(m_line.m_strHintText, c.said);
    }
    // Rows are what a built query lacks.
    m_line.m_BzhHdm.m_nRiroType = 0;
    m_view.ShowDataType("");
    m_view.ShowDataType("PMZD_ZBCHX");
    Responder().ClearEvents();
    m_view.OnComputeButton();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"没有数据可以计算"});
}

TEST_F(ComputeDispatch, SelectsTheItemRowOnlyAfterAStoredKind)
{
    // The whole-line table shows items 0, 1, 2 in rows 1, 3, 5; its current row is the row it
    // selected last.
    auto showTable = [this] {
        m_line.CreateTable(6, 2, "表");
        for (int item = 0; item < 3; ++item)
            m_line.SetItemRow(item, 2 * item + 1);
        m_line.m_nCurRow = 0;
    };
    m_line.show();
    EXPECT_EQ(Compute("PMZD_DUANLIAN", 4, 2, showTable), "");
    EXPECT_EQ(m_line.m_nCurRow, 5);

    // The empty key stores nothing: the focus only.
    m_view.ShowDataType("");
    showTable();
    m_view.OnCompute();
    EXPECT_EQ(m_line.m_nCurRow, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Calls(), "");
}

TEST_F(ComputeDispatch, SectionOfARowIsTheNumberAboveIt)
{
    // Five prepared stakes, stake i with its centre ground at 10 i, where its drawn centre line
    // stands.
    const auto prepare = [this] {
        m_sections.m_arDmx.SetSize(5);
        m_sections.m_arDDmSj.SetSize(5);
        for (int i = 0; i < 5; ++i)
            m_sections.m_arDDmSj[i].m_dGroundElev = 10.0 * i;
        m_sections.m_nCalcFirst = 0;
        m_sections.m_nCalcLast = 4;
        m_sections.m_bPrepared = 1;
    };
    const auto drawnCentre = [this] {
        return m_drawing.m_nLineCount == 1 ? (m_drawing.m_arrLines[0].m_ptStart.x + m_drawing.m_arrLines[0].m_ptEnd.x) / 2
                                           : -1.0;
    };
    // Section 4 begins at row 2; row 4 is its third row.
    Compute("HDM_DMX2", 8, 4);
    CListEx& grid = m_view.m_List;
    for (int r = 0; r < 8; ++r)
        grid.SetCellText(r, 0, r == 0 ? "3" : r == 2 ? "4" : " ");
    prepare();
    m_view.OnCompute();
    EXPECT_EQ(drawnCentre(), 30.0);
    grid.SetCellText(0, 0, "");
    grid.m_nCurRow = 1;
    m_drawing.NewDrawing(18);
    prepare();
    m_view.OnCompute();
    EXPECT_EQ(m_drawing.m_nLineCount, 0);

    // Construction lines in several rows per section search the same way; the sketch names the
    // row it was given, as none of the line's rows has a stake.
    m_sections.m_nShgXInputMode = 1;
    m_sections.m_arShgX[1].m_arDmx.SetSize(8);
    Compute("HDM_FQSHGX1", 8, 4);
    for (int r = 0; r < 8; ++r)
        grid.SetCellText(r, 0, r == 2 ? "4" : "");
    m_view.OnCompute();
    EXPECT_EQ(m_drawing.m_strNoDrawingText, "第4条施工线数据存在错误或尚未输入完整：桩号必须输入");
    grid.m_nCurRow = 1;
    m_view.OnCompute();
    EXPECT_EQ(m_drawing.m_strNoDrawingText, "第2条施工线数据存在错误或尚未输入完整：桩号必须输入");
}

TEST_F(ComputeDispatch, DesignLineRowWithoutASectionSaysWhy)
{
    m_sections.m_bDesignLinesMade = 1;
    m_sections.m_arEditSjx.SetSize(7);
    m_sections.m_arEditSjx[2].m_nSection = 9;
    m_drawing.SetNoDrawingText("");
    // The row's section is capped, which stops at the preparation: the model holds no ground-line
    // rows.
    EXPECT_EQ(Compute("HDM_SJX", 8, 2), "");
    EXPECT_EQ(m_drawing.m_strNoDrawingText, "请输入横断面地面线数据");
    m_drawing.SetNoDrawingText("");
    EXPECT_EQ(Compute("HDM_SJX", 8, 5), "");
    EXPECT_EQ(m_drawing.m_strNoDrawingText,
              "第6行横断面没有在“横断面地面线”中输入地面线数据，或者位于桥梁隧道段内，或者不位于在项目设置中指定的计算区间内。");
}

TEST_F(ComputeDispatch, MeasuredPointStationsFillTheGridRowsOnly)
{
    CArray<CSuiDao::CSdLxClPt>& points = m_tunnel.m_arLxClPt[2];
    points.SetSize(12);
    for (int i = 0; i < 12; ++i)
        points[i].m_dStation = i == 3 ? -1e10 : m_line.m_dMileageOrigin + 100.0 + i;
    m_tunnel.m_bStageResult[2][CSuiDao::StagePointsSplit] = 1;
    CListEx& grid = m_view.m_List;
    Compute("SD_LXCLDM2", 10, 0, [&grid] {
        for (int col = 2; col <= 7; ++col)
            grid.InsertColumn(col, "数据", LVCFMT_LEFT, 80, col);
    });
    // The project's station decimals.
    EXPECT_EQ(grid.GetCellText(0, 6), "100.000");
    EXPECT_EQ(grid.GetCellText(3, 6), "");
    EXPECT_EQ(grid.GetCellText(8, 6), "108.000");
    EXPECT_EQ(grid.GetCellText(9, 6), "");
}

TEST_F(ComputeDispatch, WallHintsOnlyWhereTheRowLeavesTheValue)
{
    // Two of a new project's walls, with the fill heights 3 and 1 and no exposed height.
    m_sections.m_arDqSet[1].SetSize(1);
    CHdm::CDqSet& wall = m_sections.m_arDqSet[1][0];
    wall.m_strStartStation = "100";
    wall.m_strEndStation = "200";
    wall.m_strStartWall = "路堤墙衡重式36";
    wall.m_strEndWall = "路堤墙衡重式16";
    wall.m_strEndFillHeight = "9";
    CListEx& grid = m_view.m_List;
    Compute("HDM_RDQSET", 2, 0, [&grid] {
        for (int col = 2; col <= 8; ++col)
            grid.InsertColumn(col, "数据", LVCFMT_LEFT, 80, col);
    });
    EXPECT_EQ(grid.GetCellHint(0, 5), "3");
    EXPECT_EQ(grid.GetCellHint(0, 6), "");
    EXPECT_EQ(wall.m_EndWall.m_strFillHeight, "9");
    EXPECT_EQ(grid.GetCellHint(0, 7), "");
    EXPECT_EQ(grid.GetCellHint(0, 8), "");
}

} // namespace
