// Inspection sheets in the running program: a project's sections capped by hand and layered, a
// record row typed into the data-input grid, and 计算 run by its id.

#include "../app/started_program_fixture.h"
#include "../crosssection/prepared_line_capped.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/section_record.h"
#include "document/project_objects.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "inspection/ui/fc_jc_helper_dlg.h"
#include "inspection/ui/jc_view.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// Each test works through the running program's global views. The sections come from an opened
// project, a row is typed into the grid of g_pDataView, IDC_COMPUTE is run on the frame, and the
// finished sheet is read from g_pJcView. Opening the project only adds the layer preset; the
// layering itself is made later, by showing a data type or by an explicit BuildLayering().
class LayeredSheetsProgram : public StartedProgramTest {
protected:
    // The project's sections layered in four layers of 0.2 m.
    void OpenLayeredProject()
    {
        ASSERT_TRUE(StartAndRefresh());
        OpenPreparedLineCapped(*Frame(), true);
        // A fatal failure in a called helper returns from that helper only, so it has to be asked
        // for here. The tests ask again after calling this method, for the same reason.
        if (HasFatalFailure())
            return;
        // The preset has to be in place before anything builds the layering, since the layer names
        // and widths the tests read come from it.
        g_pJcView->m_layerPresets.Add("4,0.2,96,按车道,不变");
        g_pLeftView->SelectMode(CLeftView::ModeInspection);
    }
    static CString Station(int section)
    {
        // The station is formatted by the program's own line view, so a typed text and the sheet's
        // cell can be compared as they stand.
        return g_pPmZdView->FormatStation(g_pJcView->m_sections[section].m_section->m_Zh.station, 1, -100);
    }
    static const CJcModel::CFcx& TopLayer(int section, bool left)
    {
        // Layer() is dereferenced unchecked: call this only once the layering is ready, and for a
        // section that has the layer.
        return *g_pJcView->m_sections[section].Layer(left, 0);
    }
    static std::vector<CString> RowCells(int row)
    {
        std::vector<CString> cells;
        // Sheet rows and columns count from 1, while the typed grid's rows count from 0. In the
        // returned vector, index k is therefore column k + 1.
        for (int c = 1; c <= g_pJcView->GetColCount(); ++c)
            cells.push_back(g_pJcView->GetCellText(row, c));
        return cells;
    }
};

// Both widths are 0.4 mm off the design, one short and one over. The shortfall fails and must read
// -0.4, not a rounded 0, while the excess passes and reads +0. That gives one of two, 50.0%.
TEST_F(LayeredSheetsProgram, AWidthRowTypedAndComputed)
{
    OpenLayeredProject();
    if (HasFatalFailure())
        return;
    CDataView& view = *g_pDataView;
    // Earlier events are dropped so that the message check below covers only the switch to the
    // width records.
    Responder().ClearEvents();
    view.ShowDataType("LJFC_KD");
    EXPECT_TRUE(Responder().Messages().empty()) << "the grid makes the layering it is laid out on";
    ASSERT_EQ(g_pJcView->m_layeringReady, 1);
    // The design widths can be read only now, after ShowDataType has made the layering.
    const double left = TopLayer(0, true).m_width, right = TopLayer(0, false).m_width;
    CListEx& grid = view.m_List;
    TypeCell(grid, 0, 1, g_pJcView->LayerNameFromIndex(0));
    // Seven decimals keep the 0.0004 m difference in the typed text; the three shown on the sheet
    // would lose it.
    TypeCell(grid, 0, 4, Station(0) + ";" + FormatDouble(left - 0.0004, 7) + ";" + FormatDouble(right + 0.0004, 7));
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));

    EXPECT_TRUE(g_pJcView->m_strErrorText.IsEmpty()) << g_pJcView->m_strErrorText;
    EXPECT_EQ(g_pJcView->m_strTitle, "路基宽度检测表");
    ASSERT_EQ(g_pJcView->GetRowCount(), 1);
    EXPECT_EQ(RowCells(1), (std::vector<CString>{Station(0), FormatDouble(left, 3), FormatDouble(left - 0.0004, 3),
                                                 "-0.4", FormatDouble(right, 3), FormatDouble(right + 0.0004, 3),
                                                 "+0", ""}));
    EXPECT_EQ(g_pJcView->m_strNotes[1], "检测数:2  合格数:1  合格率:50.0%");
}

TEST_F(LayeredSheetsProgram, ASpotCheckOfElevationsAndSlopesOneRowASlope)
{
    OpenLayeredProject();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(g_pJcView->BuildLayering());
    // The column positions checked below belong to layout 1, so the test stops if the setting
    // differs.
    ASSERT_EQ(g_pJcView->m_crossSlopeStyle, 1);
    CDataView& view = *g_pDataView;
    view.ShowDataType("LJFC_HP_JL");
    CCheckPt edge, centre;
    // The design points are taken from the same lookup the sheet relies on, so the test needs no
    // elevations of its own.
    ASSERT_TRUE(g_pJcView->PointOnLayer(0, 0, "左路基", edge));
    ASSERT_TRUE(g_pJcView->PointOnLayer(0, 0, "中桩", centre));
    // The left edge 5 mm low, the centre on its design, the right edge not measured.
    const CString data = Station(0) + ";左路基;" + FormatDouble(edge.z - 0.005, 7) + "|;中桩;" +
                         FormatDouble(centre.z, 7) + "|;右路基;";
    CListEx& grid = view.m_List;
    TypeCell(grid, 0, 1, g_pJcView->LayerNameFromIndex(0));
    TypeCell(grid, 0, 5, data);
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));

    EXPECT_TRUE(g_pJcView->m_strErrorText.IsEmpty()) << g_pJcView->m_strErrorText;
    EXPECT_EQ(g_pJcView->m_strTitle, "纵断高程与横坡检测表(监理抽检)");
    ASSERT_EQ(g_pJcView->GetRowCount(), 2);
    const std::vector<CString> left = RowCells(1), right = RowCells(2);
    EXPECT_EQ(left[1], "左");
    // Index 9 is the edge's deviation in millimetres: 0.005 m low gives -5.
    EXPECT_EQ(left[9], "-5");
    EXPECT_EQ(right[1], "右");
    EXPECT_TRUE(right[8].IsEmpty()) << "the right edge was not measured";
    EXPECT_TRUE(right[12].IsEmpty());
    // The edge and the centre make two elevations. Only the left pair is measured at both ends, so
    // there is one slope, although the sheet has two rows.
    EXPECT_EQ(g_pJcView->m_strNotes[1], "高程检测数:2  合格数:2  合格率:100.0%  ");
    EXPECT_EQ(g_pJcView->m_strNotes[2], "横坡检测数:1  合格数:1  合格率:100.0%");
}

// No layered project is opened, since a structure's points carry their own design coordinates.
TEST_F(LayeredSheetsProgram, AStructuresPlanPositionsTypedAndComputed)
{
    ASSERT_TRUE(StartAndRefresh());
    CDataView& view = *g_pDataView;
    view.ShowDataType("JGWJC_PM");
    CListEx& grid = view.m_List;
    TypeCell(grid, 0, 1, "桥1#墩");
    TypeCell(grid, 0, 2, "10");
    TypeCell(grid, 0, 3, "P1;1000.000;2000.000;1000.004;2000.003");
    EXPECT_EQ(grid.GetCellText(0, 8), "1");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_TRUE(g_pJcView->m_strErrorText.IsEmpty()) << g_pJcView->m_strErrorText;
    // The measured minus the design coordinates give +4 and +3 mm, and the distance is the root of
    // 16 + 9, which is 5.
    EXPECT_EQ(RowCells(1), (std::vector<CString>{"P1", "1000.000", "2000.000", "1000.004", "2000.003", "+4", "+3", "5", ""}));
    EXPECT_EQ(g_pJcView->m_strNotes[2], "放样点数:1  合格点数:1  合格率:100.0%");
}

TEST_F(LayeredSheetsProgram, ALayersStakeoutFromAStationOfTheControlTable)
{
    OpenLayeredProject();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(g_pJcView->BuildLayering());
    CPmZdView& line = *g_pPmZdView;
    const CZh& zh = g_pJcView->m_sections[0].m_section->m_Zh;
    // The point gets both its texts and its numbers, because the flag set below declares the
    // control points already worked out.
    for (const auto& [name, dx] : {std::pair<const char*, double>{"A", 30.0}, {"B", 80.0}}) {
        CPmZdView::CKzd point;
        point.m_strName = name;
        point.m_strX = FormatDouble(zh.x + dx, 3);
        point.m_strY = FormatDouble(zh.y + 20.0, 3);
        point.m_dX = zh.x + dx;
        point.m_dY = zh.y + 20.0;
        line.m_arrKzd.Add(point);
    }
    line.m_bControlPointsDone = 1;
    // Set before the sheet is computed, since the azimuth column looked up below belongs to the
    // angle and distance output.
    g_pJcView->m_showAngleDistance = 1;
    CDataView& view = *g_pDataView;
    view.ShowDataType("LJFC_QZHY");
    CListEx& grid = view.m_List;
    TypeCell(grid, 0, 1, g_pJcView->LayerNameFromIndex(0));
    TypeCell(grid, 0, 5, Station(0) + ";中桩");
    TypeCell(grid, 0, 6, "A");
    TypeCell(grid, 0, 7, "B");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));

    EXPECT_TRUE(g_pJcView->m_strErrorText.IsEmpty()) << g_pJcView->m_strErrorText;
    EXPECT_EQ(g_pJcView->m_strNotes[1], "测站:A  X=" + FormatDouble(zh.x + 30.0, 3) + "  Y=" + FormatDouble(zh.y + 20.0, 3) +
                                            "  后视:B  X=" + FormatDouble(zh.x + 80.0, 3) + "  Y=" +
                                            FormatDouble(zh.y + 20.0, 3));
    // Columns count from 1, so 0 can mean that the heading was not found.
    int azimuth = 0;
    for (int c = 1; c <= g_pJcView->GetColCount(); ++c)
        if (g_pJcView->m_arrColumns[c].m_strHeading == "计算方位角")
            azimuth = c;
    ASSERT_GT(azimuth, 0);
    EXPECT_FALSE(g_pJcView->GetCellText(1, azimuth).IsEmpty());
}

// The export runs inside the dialog, so its records remain although the dialog is then closed with
// IDCANCEL. With the stake-out box cleared, the plan position records are the first to grow and
// are the table shown.
TEST_F(LayeredSheetsProgram, GeneratedRecordsShowTheFirstGrownTable)
{
    OpenLayeredProject();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(g_pJcView->BuildLayering());
    // The answers are queued before CheckReadyForRecords() opens the dialog. The handler does its
    // work while the dialog is open, and Find() returning 0 means that the message begins with the
    // text.
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [](CFcJcHelperDlg& d) {
        for (const int id : {CFcJcHelperDlg::IDC_EXPORT_STAKEOUT, CFcJcHelperDlg::IDC_SPOT_CHECK, CFcJcHelperDlg::IDC_MEASURED})
            d.findChild<QCheckBox*>(QString::number(id))->setChecked(false);
        d.OnExportTables();
        EXPECT_EQ(Responder().Messages().back().Find("导出检测表完成，但未选择生成实测数据"), 0);
    });
    Responder().AnswerMessageBox(IDYES, "文件已锁定");
    ASSERT_TRUE(g_pJcView->CheckReadyForRecords());
    // An answer still waiting would mean that the dialog or the message box never came up.
    Responder().VerifyAllAnswersUsed();
    ASSERT_GT(g_pJcView->LayerRows(CJcModel::LayerPlan, false).GetSize(), 0);
    EXPECT_EQ(g_pDataView->m_strDataType, "LJFC_PM");
    EXPECT_EQ(g_pDataView->m_List.GetCurRow(), 0);
    EXPECT_TRUE(g_pDataView->m_List.IsCellSelected(0, 1)) << "its first new row selected";
    EXPECT_TRUE(g_pDoc->IsModified());
}

// The whole path is covered: control points, proposed set-ups, sampled spot checks, exported
// records, and then the sheet computed from the first of them. The generated measurements have to
// pass every rate on that sheet.
TEST_F(LayeredSheetsProgram, GeneratedRecordsWithMeasuredValuesComputeIntoAPassingSheet)
{
    OpenLayeredProject();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(g_pJcView->BuildLayering());
    // A station and its backsight beside the line, their elevations a little above the top layer,
    // so that they serve as the levelling's benchmarks too.
    const CZh& zh = g_pJcView->m_sections[0].m_section->m_Zh;
    CCheckPt centre;
    ASSERT_TRUE(g_pJcView->PointOnLayer(0, 0, "中桩", centre));
    for (const auto& [name, dx] : {std::pair<const char*, double>{"A", 30.0}, {"B", 80.0}}) {
        CPmZdView::CKzd point;
        point.m_strName = name;
        point.m_strX = FormatDouble(zh.x + dx, 3);
        point.m_strY = FormatDouble(zh.y + 20.0, 3);
        // The benchmark height is 1.2 m above the top layer's centre.
        point.m_strH = FormatDouble(centre.z + 1.2, 3);
        g_pPmZdView->m_arrKzd.Add(point);
    }
    // Only the texts of the points were filled in, so the flag is cleared to have their numbers
    // worked out from them.
    g_pPmZdView->m_bControlPointsDone = 0;
    // Every kind, both checks and measured values, as the dialog opens; set-ups proposed from the
    // control points and spot checks sampled by its buttons.
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [](CFcJcHelperDlg& d) {
        EXPECT_TRUE(d.findChild<QCheckBox*>(QString::number(CFcJcHelperDlg::IDC_MEASURED))->isChecked());
        // The order of the clicks matters: set-ups and samples have to exist before the export
        // uses them.
        for (const int id : {CFcJcHelperDlg::IDC_STATION_SETUP, CFcJcHelperDlg::IDC_SAMPLE_UNIFORM, CFcJcHelperDlg::IDC_EXPORT})
            d.findChild<QPushButton*>(QString::number(id))->click();
        EXPECT_EQ(Responder().Messages().back().Find("导出检测表完成，请切换到具体表格查看。"), 0);
    });
    Responder().AnswerMessageBox(IDYES, "文件已锁定");
    ASSERT_TRUE(g_pJcView->CheckReadyForRecords());
    Responder().VerifyAllAnswersUsed();
    for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind)
        for (const bool spotCheck : {false, true})
            EXPECT_GT(g_pJcView->LayerRows(CJcModel::LayerKind(kind), spotCheck).GetSize(), 0) << kind << spotCheck;

    ASSERT_EQ(g_pDataView->m_strDataType, "LJFC_QZHY") << "the stake-out records grew first";
    ASSERT_EQ(g_pDataView->m_List.GetCurRow(), 0);
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_TRUE(g_pJcView->m_strErrorText.IsEmpty()) << g_pJcView->m_strErrorText;
    EXPECT_GT(g_pJcView->GetRowCount(), 0);
    const CStringPairArray& texts = g_pJcView->m_pageTexts;
    int rates = 0;
    for (int i = 0; i < texts.GetSize(); ++i)
        if (texts.m_arrFirst[i].Find("合格率]") > 0) {
            ++rates;
            EXPECT_EQ(texts.m_arrSecond[i], "100.0%") << texts.m_arrFirst[i];
        }
    // Without this count the loop would pass on a sheet that has no rates at all.
    EXPECT_GT(rates, 0);
}

} // namespace
