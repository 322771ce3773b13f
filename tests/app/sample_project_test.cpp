// The sample project of samples/ is what the program writes today: typed afresh it gives the
// committed file. Opened, it shows the whole-line plan computed, and every node of every working
// mode shows its work from it; saved again it reads back unchanged.
//
// After a change that alters what the program writes, write the sample anew with
//   TESSELIN_WRITE_SAMPLE=1 build/tests/app_tests --gtest_filter='SampleProjectTest.*Committed*'

#include "navigation_tree_helpers.h"
#include "readme_unbuilt_work.h"
#include "sample_project.h"
#include "started_program_fixture.h"

#include "../tunnel/section_label_check.h"
#include "printed_layers.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "text_boxes.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/exchange/data_export.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/data_in_set_dlg.h"
#include "crosssection/section_record.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "geometry/data_unit.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "model/pending_entry_points.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/print_command.h"
#include "setout/ui/dlfy_view.h"
#include "table/list_ex.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Joined(const std::vector<CString>& messages)
{
    std::string text;
    for (const CString& message : messages)
        text += "\n  " + GbkToUtf8(message.str());
    return text;
}

// The texts of both drawing views that hold a control character (a line end a text kept, which
// a CAD file shows as a blank): how many, and the first three with the character's code.
std::string TextsWithControlCharacters()
{
    std::string found;
    int count = 0;
    for (const CDrawView* view : {g_pDrawView, g_pDrawView2})
        for (int i = 0; i < view->m_arrTexts.GetSize(); ++i) {
            const std::string_view text = view->m_arrTexts[i].m_strText.view();
            const auto control = std::find_if(text.begin(), text.end(),
                                              [](char c) { return static_cast<unsigned char>(c) < 0x20; });
            if (control != text.end() && ++count <= 3)
                found += "\n    \"" + GbkToUtf8(std::string(text)) + "\" (" +
                         std::to_string(static_cast<int>(*control)) + ")";
        }
    return count == 0 ? found : " " + std::to_string(count) + found;
}

class SampleProjectTest : public StartedProgramTest {
protected:
    // The sample typed into a new project and saved where asked.
    void TypeAndSave(const std::string& path)
    {
        ASSERT_TRUE(StartAndRefresh());
        const std::vector<CString> said = TypeSampleProject();
        EXPECT_TRUE(said.empty()) << "The program refused or remarked on the sample's data:" << Joined(said);
        ASSERT_TRUE(g_pDoc->SaveToFile(path.c_str(), FALSE));
    }

    // The program started on a copy of the committed sample, as the start command opens it.
    bool OpenACopyOfTheSample()
    {
        const QString copy = m_folder.filePath(QStringLiteral(u"示例公路.kvf"));
        return m_folder.isValid() && QFile::copy(QString::fromStdString(SampleProjectPath()), copy) &&
               Start({copy});
    }

    DataHomeScope m_dataHome;
    QTemporaryDir m_folder;
};

TEST_F(SampleProjectTest, TypedAfreshTheSampleIsTheCommittedFile)
{
    ASSERT_TRUE(m_folder.isValid());
    const std::string typed = m_folder.filePath("typed.kvf").toStdString();
    TypeAndSave(typed);
    if (std::getenv("TESSELIN_WRITE_SAMPLE")) {
        QFile::remove(QString::fromStdString(SampleProjectPath()));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(typed), QString::fromStdString(SampleProjectPath())));
    }
    EXPECT_EQ(FirstProjectDifference(SampleProjectPath(), typed), "")
        << "samples/ holds a sample the program no longer writes: write it anew (see this test's header)";
}

// The section at K0+020 is laid by hand: its slopes end on the ground, and it is cut as deep as
// the capped stakes beside it.
TEST_F(SampleProjectTest, ItsSectionLaidByHandIsCutLikeItsNeighbours)
{
    ASSERT_TRUE(OpenACopyOfTheSample());
    CHdm& model = *g_pHdm;
    ASSERT_TRUE(model.CapSections(-1, FALSE));
    const auto section = [&](double station) -> const CHdm::CDDmSj* {
        const double mileage = g_pPmZdView->ParseStation(FormatDouble(station, 3));
        for (const CHdm::CDDmSj& candidate : model.m_arDDmSj)
            if (std::fabs(candidate.m_Zh.station - mileage) < 1e-6)
                return &candidate;
        return nullptr;
    };
    const CHdm::CDDmSj* before = section(0.0);
    const CHdm::CDDmSj* edited = section(20.0);
    const CHdm::CDDmSj* after = section(40.0);
    ASSERT_TRUE(before && edited && after);
    EXPECT_GE(edited->m_nEditSjx, 0);
    EXPECT_TRUE(edited->m_strCapError.IsEmpty()) << GbkToUtf8(edited->m_strCapError.str());
    EXPECT_TRUE(edited->m_bCutL);
    EXPECT_FALSE(edited->m_bCutR);
    EXPECT_GE(edited->m_dCutArea, std::min(before->m_dCutArea, after->m_dCutArea));
    EXPECT_LE(edited->m_dCutArea, std::max(before->m_dCutArea, after->m_dCutArea));
    EXPECT_GT(edited->m_dFillArea, 0.5 * std::min(before->m_dFillArea, after->m_dFillArea));
    EXPECT_LT(edited->m_dFillArea, 2.0 * std::max(before->m_dFillArea, after->m_dFillArea));
    // The left cut slope and the right slope beyond the drain end within a centimetre of the ground.
    for (const CArray<CDataUnit>* line : {&edited->m_arSideL, &edited->m_arOuterR}) {
        ASSERT_FALSE(line->IsEmpty());
        const CDataUnit end = (*line)[line->GetSize() - 1];
        double ground = 0.0;
        int segment = -1;
        ASSERT_TRUE(CHdm::GetPolylineElevation(line == &edited->m_arSideL ? edited->m_arGroundL : edited->m_arGroundR,
                                               end.x, &ground, &segment, 0));
        EXPECT_NEAR(end.y, ground, 0.01) << end.x;
    }
}

// The plan for the structures' details draws the bridges of the bridge manager on their piers: a
// pier moved there and a bridge added there, not the spans typed with the structure table.
TEST_F(SampleProjectTest, TheDetailPlanStandsOnThePiersOfTheBridgeManager)
{
    ASSERT_TRUE(OpenACopyOfTheSample());
    CBridge& bridges = *g_pBridge;
    ASSERT_GE(bridges.m_aQl.GetSize(), 1);
    CBridge::CQl& valley = bridges.m_aQl[0];
    ASSERT_GE(valley.m_aDt.GetSize(), 2);
    valley.m_aDt[1].m_strStation = "1345";
    valley.m_bComputed = 0;
    CBridge::CQl brook;
    brook.m_strName = "小溪桥";
    for (int k = 0; k < 2; ++k) {
        CBridge::CQlDt abutment = valley.m_aDt[0];
        abutment.m_strName = k == 0 ? "0#台" : "1#台";
        abutment.m_strStation = k == 0 ? "2000" : "2016";
        brook.m_aDt.Add(abutment);
    }
    bridges.m_aQl.Add(brook);

    ASSERT_TRUE(g_pPmZdView->DrawPlanSheet(1));
    const auto marked = [](const CString& text1, const CString& text2) {
        for (const CDrawView::CDlZh& mark : g_pDrawView->m_arrStationMarks)
            if (mark.m_strText1 == text1 && (text2.IsEmpty() || mark.m_strText2 == text2))
                return true;
        return false;
    };
    EXPECT_TRUE(marked("黄泥沟大桥1#墩 偏距0", "K1+345.000"));
    EXPECT_FALSE(marked("黄泥沟大桥1#墩 偏距0", "K1+340.000"));
    EXPECT_TRUE(marked("小溪桥0#台 偏距0", "K2+000.000"));
    EXPECT_TRUE(marked("小溪桥1#台 偏距0", "K2+016.000"));
    // The structure table's marks of a bridge the manager holds are left to it.
    EXPECT_FALSE(marked("黄泥沟大桥 起点", ""));
    EXPECT_FALSE(marked("黄泥沟大桥 终点", ""));
}

// Every benchmark station of the sample's control points reads as a station, the one its
// coordinates give: computed, the column shows it in every row, with none typed over it.
TEST_F(SampleProjectTest, ItsControlPointsShowTheStationsTheirCoordinatesGive)
{
    ASSERT_TRUE(OpenACopyOfTheSample());
    g_pDataView->ShowDataType("PMZD_KZD");
    g_pDataView->m_List.SetCurCell(0, 1);
    g_pDataView->OnCompute();
    CPmZdView& line = *g_pPmZdView;
    ASSERT_GE(line.m_arrKzd.GetSize(), 5);
    for (int i = 0; i < line.m_arrKzd.GetSize(); ++i) {
        const CPmZdView::CKzd& point = line.m_arrKzd[i];
        EXPECT_EQ(g_pDataView->m_List.GetCellText(i, 6), "") << i;
        ASSERT_GT(point.m_dStation, -1e9) << i;
        EXPECT_EQ(g_pDataView->m_List.GetCellHint(i, 6), line.FormatStation(point.m_dStation, 1, -100)) << i;
        EXPECT_EQ(g_pDataView->m_List.GetCellHint(i, 6).Find("K"), 0) << i;
    }
}

// The bridge labels of both bridge drawings, as painted where they stand: each box clear of
// every other text, the station marks' among them, and of every line but its own leader; on the
// whole line's sheet no two texts at the bridge meet at all.
TEST_F(SampleProjectTest, BridgeLabelsStandClearOfTheStationLabelsAndTheRoadLines)
{
    ASSERT_TRUE(OpenACopyOfTheSample());
    Frame()->resize(1600, 1000);
    QApplication::processEvents();
    CDrawView& view = *g_pDrawView;
    const auto expectClear = [&view](const char* drawing, double viewScale, double outward, bool everyText) {
        const CDrawView::CDlZh* first = nullptr;
        std::vector<CString> labels;
        for (const CDrawView::CDlZh& mark : view.m_arrStationMarks)
            if (mark.m_nLayer >= 0 && view.m_arrLayers[mark.m_nLayer].m_strName == "墩台标注") {
                first = first ? first : &mark;
                labels.insert(labels.end(), {mark.m_strText1, mark.m_strText2});
            }
        ASSERT_NE(first, nullptr) << drawing;
        // Out along the leader, where the labels of the first pier stand.
        const double across = first->m_dAngle - std::acos(-1.0) / 2;
        const double reach = outward * (first->m_dLeader + 4.0);
        view.SetViewScale(viewScale);
        ASSERT_TRUE(view.CenterOn(first->m_pt.x + reach * std::cos(across), first->m_pt.y + reach * std::sin(across),
                                  FALSE));
        std::vector<CPoint> marked;
        for (const CDrawView::CDlZh& mark : view.m_arrStationMarks)
            marked.push_back(view.WorldToScreen(mark.m_pt));
        CRecordingDC dc(view.width(), view.height());
        view.DrawEntities(&dc);

        std::vector<PageShape> others;
        std::vector<PageShape> bridgeLabels;
        std::vector<PageShape> texts;
        for (const CRecordingDC::Primitive& text : dc.Of(CRecordingDC::Kind::Text)) {
            if (text.text.Find("比例") == 0)
                continue;
            const bool bridge = std::find(labels.begin(), labels.end(), text.text) != labels.end();
            (bridge ? bridgeLabels : others).push_back(TextBoxOf(text));
            texts.push_back(TextBoxOf(text));
        }
        ASSERT_GE(bridgeLabels.size(), 2u) << drawing;
        ASSERT_FALSE(others.empty()) << drawing;
        for (const CRecordingDC::Primitive& line : dc.m_primitives) {
            if (line.kind != CRecordingDC::Kind::Line && line.kind != CRecordingDC::Kind::Polyline)
                continue;
            // A leader or tick runs from its mark's point.
            if (std::find(marked.begin(), marked.end(), line.points[0]) != marked.end())
                continue;
            for (std::size_t k = 0; k + 1 < line.points.size(); ++k)
                others.push_back(SegmentOf(line, k));
        }
        for (std::size_t i = 0; everyText && i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(ShapesMeet(texts[i], texts[j])) << drawing << " texts " << i << " " << j;
        for (std::size_t i = 0; i < bridgeLabels.size(); ++i) {
            for (std::size_t j = i + 1; j < bridgeLabels.size(); ++j)
                EXPECT_FALSE(ShapesMeet(bridgeLabels[i], bridgeLabels[j])) << drawing << " labels " << i << " " << j;
            for (const PageShape& other : others)
                EXPECT_FALSE(ShapesMeet(bridgeLabels[i], other)) << drawing << " label " << i;
        }
    };

    ASSERT_TRUE(g_pPmZdView->DrawPlanSheet(1));
    expectClear("平面总图(桥涵详图)", 500, 0.0, true);
    ASSERT_EQ(g_pBridge->DrawBridgePlan(-1, 1, 1), 1);
    expectClear("桥梁总图", 50, 1.0, false);
}

// Both plan sheets of the sample as printed: the labels of the stations, the intersection points
// and the elements meet no other text and no line, the road's edges, the ticks and the leaders
// among them. The whole stations a main point's labels would cover give way to it; the extra
// station and the culvert at K0+450 both keep their labels.
TEST_F(SampleProjectTest, PlanSheetLabelsMeetNoOtherTextAndNoLine)
{
    ASSERT_TRUE(OpenACopyOfTheSample());
    CDrawView& view = *g_pDrawView;
    const auto expectClear = [&view](const char* drawing) {
        const auto marked = [&view](const char* station) {
            return std::count_if(view.m_arrStationMarks.begin(), view.m_arrStationMarks.begin() + view.m_nStationMarkCount,
                                 [station](const CDrawView::CDlZh& mark) { return mark.m_strText2 == station; });
        };
        for (const char* mainPoint : {"K0+977.671", "K2+319.168"})
            EXPECT_EQ(marked(mainPoint), 1) << drawing << " " << mainPoint;
        for (const char* givingWay : {"K0+980.000", "K2+320.000"})
            EXPECT_EQ(marked(givingWay), 0) << drawing << " " << givingWay;
        EXPECT_EQ(marked("K0+450.000"), 2) << drawing;
        std::vector<CString> labels;
        for (const CDrawView::CDlZh& mark : view.m_arrStationMarks)
            for (const CString* text : {&mark.m_strText1, &mark.m_strText2})
                if (!text->IsEmpty())
                    labels.push_back(*text);
        for (const CDrawView::CText& text : view.m_arrTexts)
            if (view.m_arrLayers[text.m_nLayer].m_strName == "曲线参数")
                labels.push_back(text.m_strText);
        CPrintedPageDC dc;
        view.DrawEntities(&dc);
        std::vector<PageShape> labelBoxes, otherTexts, lines;
        std::vector<CString> labelTexts;
        for (const CRecordingDC::Primitive& text : dc.Of(CRecordingDC::Kind::Text)) {
            const bool label = std::find(labels.begin(), labels.end(), text.text) != labels.end();
            (label ? labelBoxes : otherTexts).push_back(TextBoxOf(text));
            if (label)
                labelTexts.push_back(text.text);
        }
        for (const CRecordingDC::Primitive& line : dc.m_primitives)
            if (line.kind == CRecordingDC::Kind::Line || line.kind == CRecordingDC::Kind::Polyline)
                for (std::size_t k = 0; k + 1 < line.points.size(); ++k)
                    lines.push_back(SegmentOf(line, k));
        ASSERT_GT(labelBoxes.size(), 150u) << drawing;
        ASSERT_GT(lines.size(), 1000u) << drawing;
        int meetings = 0;
        const auto expectApart = [&](const PageShape& box, const PageShape& other, const CString& text) {
            if (ShapesMeet(box, other) && ++meetings <= 10)
                ADD_FAILURE() << drawing << ": \"" << GbkToUtf8(text.str()) << "\" at (" << box[0].x() << ", "
                              << box[0].y() << ")";
        };
        for (std::size_t i = 0; i < labelBoxes.size(); ++i) {
            for (std::size_t j = i + 1; j < labelBoxes.size(); ++j)
                expectApart(labelBoxes[i], labelBoxes[j], labelTexts[i] + " / " + labelTexts[j]);
            for (const std::vector<PageShape>* others : {&otherTexts, &lines})
                for (const PageShape& other : *others)
                    expectApart(labelBoxes[i], other, labelTexts[i]);
        }
        EXPECT_EQ(meetings, 0) << drawing;
    };

    ASSERT_TRUE(g_pPmZdView->DrawPlanPages());
    expectClear("平面分页图");
    ASSERT_TRUE(g_pPmZdView->DrawPlanSheet(0));
    expectClear("平面总图");
}

// Printed on one A4 page at their scales, the sample's 横断面图 (columns of sections about 12 m of
// paper long) shows the gap between two columns and its 平面总图 the middle of its 3 km line:
// each is told before anything prints.
TEST_F(SampleProjectTest, ItsWholeDrawingsOnOnePageAreToldWhatThePageLeavesOut)
{
    ASSERT_TRUE(OpenACopyOfTheSample());
    CTree& sections = *g_pLeftView->GetTree(CLeftView::ModeCrossSection);
    const struct {
        const char* drawing;
        std::function<void()> draw;
        const char* told;
    } cases[] = {
        {"横断面图",
         [&] {
             g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
             g_pLeftView->SelectTreeNode(FindNode(sections, {"横断面计算成果", "横断面图"}));
         },
         "打印出来的是一张白纸"},
        {"平面总图", [] { g_pPmZdView->DrawPlanSheet(0); }, "只打印出图形中间的一部分"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawing);
        c.draw();
        ASSERT_TRUE(g_pDrawView->m_strNoDrawingText.IsEmpty()) << g_pDrawView->m_strNoDrawingText;
        ASSERT_GT(g_pDrawView->m_arrLines.GetSize() + g_pDrawView->m_arrPolyLines.GetSize(), 0);
        Responder().ClearEvents();
        Responder().AnswerPrinter(FromQtPath(m_folder.filePath(QStringLiteral("page.pdf"))));
        Responder().AnswerMessageBox(IDCANCEL, c.told);
        ASSERT_TRUE(g_pDrawView->RunCommand(ID_FILE_PRINT_DIRECT));
        Responder().VerifyAllAnswersUsed();
    }
}

// The tunnel's section pages of the sample, reached through the tree, each stage's and the single
// sections': the labels as printed meet no other label, the outline or a span the areas leave
// out, each name stands outside the outline and each value inside, and the points a reader looks
// for keep both labels, the values of the single section's run ends beside its dashed span among
// them.
TEST_F(SampleProjectTest, TunnelSectionPagesKeepTheLabelsTheirReadersLookFor)
{
    ASSERT_TRUE(OpenACopyOfTheSample());
    g_pLeftView->SelectMode(CLeftView::ModeTunnel);
    CDrawView& view = *g_pDrawView;
    const auto show = [](int node) {
        SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(CLeftView::ModeTunnel), static_cast<LPARAM>(node));
        QApplication::processEvents();
    };
    using section_label_check::Listed;
    using section_label_check::SectionLabelFaults;
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage) {
        SCOPED_TRACE(stage);
        show(3002 + 100 * stage);
        ASSERT_EQ(view.m_nDrawingKind, 20);
        ASSERT_FALSE(g_pSuiDao->m_arLxDmFx[stage].IsEmpty());
        EXPECT_EQ(Listed(SectionLabelFaults(view, *g_pSuiDao, g_pSuiDao->m_arLxDmFx[stage])), "");
    }
    show(4020);
    ASSERT_EQ(view.m_nDrawingKind, 20);
    const PrintedLayers printed =
        PrintLayers(view, {"实测点名", "超欠挖值"}, [](const CString& layer) { return layer == "实测断面未计段"; });
    ASSERT_FALSE(printed.lines.empty());
    for (const char* endValue : {"-1.4", "0.1"})
        EXPECT_NE(std::find(printed.texts.begin(), printed.texts.end(), endValue), printed.texts.end()) << endValue;
    EXPECT_EQ(Listed(SectionLabelFaults(view, *g_pSuiDao, g_pSuiDao->m_arDClDmFx)), "");
}

// Every cell and note of a table.
std::string TableText(const CTableView& table)
{
    std::string text;
    for (int r = 1; r <= table.GetRowCount(); ++r)
        for (int c = 1; c <= table.GetColCount(); ++c)
            text += table.GetCellText(r, c).str() + "\t";
    for (const CString& note : table.m_strNotes)
        text += note.str() + "\n";
    return text;
}

// A table with a cell of text in one of its rows: a typed row or a result.
bool HasText(const CTableView& table)
{
    for (int r = 1; r <= table.GetRowCount(); ++r)
        for (int c = 1; c <= table.GetColCount(); ++c)
            if (!table.GetCellText(r, c).IsEmpty())
                return true;
    return false;
}

// A drawing with anything drawn in it.
bool HasEntities(const CDrawView& drawing)
{
    return drawing.m_arrLines.GetSize() + drawing.m_arrPolyLines.GetSize() + drawing.m_arrTexts.GetSize() +
               drawing.m_arrArcs.GetSize() + drawing.m_arrCircles.GetSize() + drawing.m_arrEllipses.GetSize() +
               drawing.m_arrControlPoints.GetSize() + drawing.m_arrStationMarks.GetSize() +
               drawing.m_arrDetailPoints.GetSize() + drawing.m_arrDimensions.GetSize() > 0;
}

// Whether a node left something to see in the view it shows: a table with text, or a drawing.
bool ShowsWork(const CString& view)
{
    const bool drawn = HasEntities(*g_pDrawView) || HasEntities(*g_pDrawView2);
    if (view == "PMZD_TABLE")
        return HasText(*g_pPmZdView);
    if (view == "JC_TABLE" || view == "JC_DATATABLE")
        return HasText(*g_pJcView);
    if (view == "PMZD_DATATABLE")
        return HasText(*g_pPmZdView) || drawn;
    // A kind of input data shows its rows in the grid, its drawing below.
    if (view == "PMZD_DATADRAW" || view == "DLFY_DATADRAW") {
        CListEx& grid = g_pDataView->m_List;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            for (int c = 1; c < grid.GetColumnCount(); ++c)
                if (!grid.GetCellText(r, c).IsEmpty())
                    return true;
        return drawn;
    }
    if (view == "DLFY_DATATABLE")
        return HasText(*g_pDlFyView);
    if (view == "DX")
        return HasText(*g_pDxView);
    if (view == "AUX")
        return HasText(*g_pAuxView);
    return drawn;
}

// Whether the node's work opened a window of its own (a dialog, a file or printer choice, a
// window beside the frame): what it does is there, not in a table or drawing. A window left open
// is closed.
bool OpenedAWindow()
{
    using Kind = CScriptedInteraction::Kind;
    bool opened = false;
    for (const CScriptedInteraction::Event& event : Responder().Events())
        if (event.kind != Kind::MessageBox && event.kind != Kind::MessageDlg && event.kind != Kind::Beep)
            opened = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != g_pMainFrame) {
            window->hide();
            opened = true;
        }
    return opened;
}

// Nodes whose whole result on the sample is a statement in the drawing's place.
bool SaysItsResult(const CString& caption)
{
    static const std::pair<const char*, const char*> kStatements[] = {
        {"查找错误横断面", "戴帽成功，未发现错误横断面"},
    };
    for (const auto& [node, statement] : kStatements)
        if (caption == node && g_pDrawView->GetShownText().Find(statement) >= 0)
            return true;
    return false;
}

// The nodes the walk does not judge, each by its mode and its path in the tree, grouped by the
// line of the README's list of what the program does not do that names their work.
struct CExcusedNodes {
    int mode;
    const char* readme;
    std::vector<std::string> paths;
};

const CExcusedNodes kExcusedNodes[] = {
    {CLeftView::ModeWholeLine,
     "the queries \"定桩查询\" and \"板块查询\", the stake-outs \"定桩放样(单桩号)\", \"定桩放样(连续)\",",
     {"查询与放样 > 板块查询",
      "查询与放样 > 定桩放样(单桩号)",
      "查询与放样 > 定桩放样(连续)"}},
    {CLeftView::ModeWholeLine,
     "\"定桩放样(分组)\", \"定点放样\", \"平面交叉口放样\", \"桥梁锥坡坡脚放样\" and \"锥坡超欠挖\", and the",
     {"查询与放样 > 平面交叉口放样",
      "查询与放样 > 桥梁锥坡坡脚放样",
      "查询与放样 > 锥坡超欠挖"}},
    {CLeftView::ModeWholeLine,
     "structure computations \"简易四边形结构计算\" and \"复杂结构计算\"; on a rail track likewise",
     {"查询与放样 > 简易四边形结构计算"}},
    {CLeftView::ModeWholeLine,
     "the culverts' \"八字墙\" and \"锥坡\" rows are kept with the project but neither computed nor",
     {"小桥涵 > 八字墙",
      "小桥涵 > 锥坡"}},
    {CLeftView::ModeCrossSection,
     "the terrain models' \"面积计算表1\" and \"面积计算表2\", \"查询数模高程\", and under \"方格网土石方\"",
     {"数模与方格网土石方 > 自然地形数模 > 面积计算表1",
      "数模与方格网土石方 > 自然地形数模 > 面积计算表2",
      "数模与方格网土石方 > 自然地形数模 > 查询数模高程",
      "数模与方格网土石方 > 设计地形数模 > 面积计算表1",
      "数模与方格网土石方 > 设计地形数模 > 面积计算表2",
      "数模与方格网土石方 > 设计地形数模 > 查询数模高程"}},
    {CLeftView::ModeCrossSection,
     "its \"土石方数量表\" and \"土石方数量图\" (the cross-sections' own \"土石方数量表\" is there); a",
     {"数模与方格网土石方 > 方格网土石方 > 土石方数量表",
      "数模与方格网土石方 > 方格网土石方 > 土石方数量图"}},
    {CLeftView::ModeCrossSection,
     "\"边坡数据表\" and \"边坡数据表（带坐标)\";",
     {"横断面计算成果 > 边坡数据表",
      "横断面计算成果 > 边坡数据表（带坐标)"}},
    {CLeftView::ModeCrossSection,
     "the wall tables and drawings \"挡墙工程数量统计表\", \"挡墙布置总平面图\", \"戴帽断面挡墙数据表\",",
     {"挡墙图表 > 挡墙工程数量统计表",
      "挡墙图表 > 挡墙布置总平面图",
      "挡墙图表 > 戴帽断面挡墙数据表"}},
    {CLeftView::ModeCrossSection,
     "\"左挡墙放样数据与详图\" and \"右挡墙放样数据与详图\";",
     {"挡墙图表 > 左挡墙放样数据与详图",
      "挡墙图表 > 右挡墙放样数据与详图"}},
    {CLeftView::ModeCrossSection,
     "the stake-outs \"定桩路基放样(单桩号)\", \"定桩路基放样(连续)\", \"定桩横断放样\" and \"定点横断放样\",",
     {"横断面放样与检测 > 定桩路基放样(单桩号)",
      "横断面放样与检测 > 定桩路基放样(连续)",
      "横断面放样与检测 > 定桩横断放样",
      "横断面放样与检测 > 定点横断放样"}},
    {CLeftView::ModeCrossSection,
     "and \"横断面超欠挖检测\";",
     {"横断面放样与检测 > 横断面超欠挖检测"}},
    {CLeftView::ModeCrossSection,
     "the construction lines' tables \"开始施工线原始数据表\", \"开始施工线三维坐标数据表1\",",
     {"横断面分期施工工程量 > 分期施工计算成果 > 施工线图表 > 开始施工线原始数据表",
      "横断面分期施工工程量 > 分期施工计算成果 > 施工线图表 > 开始施工线三维坐标数据表1"}},
    {CLeftView::ModeCrossSection,
     "\"开始施工线三维坐标数据表2\", \"开始施工线三维坐标数据表3\", \"结束施工线原始数据表\",",
     {"横断面分期施工工程量 > 分期施工计算成果 > 施工线图表 > 开始施工线三维坐标数据表2",
      "横断面分期施工工程量 > 分期施工计算成果 > 施工线图表 > 开始施工线三维坐标数据表3",
      "横断面分期施工工程量 > 分期施工计算成果 > 施工线图表 > 结束施工线原始数据表"}},
    {CLeftView::ModeCrossSection,
     "\"结束施工线三维坐标数据表1\", \"结束施工线三维坐标数据表2\" and \"结束施工线三维坐标数据表3\" (the",
     {"横断面分期施工工程量 > 分期施工计算成果 > 施工线图表 > 结束施工线三维坐标数据表1",
      "横断面分期施工工程量 > 分期施工计算成果 > 施工线图表 > 结束施工线三维坐标数据表2",
      "横断面分期施工工程量 > 分期施工计算成果 > 施工线图表 > 结束施工线三维坐标数据表3"}},
    {CLeftView::ModeTunnel,
     "\"隧道附属洞室\", \"连续隧道中边线及结构物放样\" and \"单桩号隧道中边线及结构物放样\";",
     {"隧道连续断面分析 > 隧道附属洞室",
      "隧道连续断面分析 > 连续隧道中边线及结构物放样",
      "隧道连续断面分析 > 单桩号隧道中边线及结构物放样"}},
    {CLeftView::ModeTunnel,
     "of the single sections \"断面图分页\";",
     {"隧道单断面分析 > 断面图分页"}},
    {CLeftView::ModeInspection,
     "Inspection records (\"检测资料\"): \"资料批量导出到EXCEL\", \"资料批量导出到模板\" and the ledger tables",
     {"结构物放样与检测 > 资料批量导出到EXCEL",
      "路基分层填筑 > 资料批量导出到EXCEL"}},
    {CLeftView::ModeInspection,
     "\"台帐表(按桩号)\", \"台帐表(按桩号简)\", \"台帐表(按层)\" and \"台帐表(按层简)\"; in the dialog of a",
     {"路基分层填筑 > 分层台帐 > 台帐表(按桩号简)",
      "路基分层填筑 > 分层台帐 > 台帐表(按层)",
      "路基分层填筑 > 分层台帐 > 台帐表(按层简)"}},
    {CLeftView::ModeLocalCurve,
     "Local curve setting-out (\"局部曲线测设\"): \"平面圆心与椭圆度检测计算\".",
     {"平面圆心与椭圆度检测计算"}},
};

// The pages every lining stage of the continuous sections has; a stage's node is named after it.
const CExcusedNodes kExcusedStagePages[] = {
    {CLeftView::ModeTunnel, "of each stage's sections \"断面分析分页图\", \"圆心与椭圆度检测图\", \"圆心与椭圆度检测分页图\",",
     {"断面分析分页图",
      "圆心与椭圆度检测图",
      "圆心与椭圆度检测分页图"}},
    {CLeftView::ModeTunnel, "\"断面测量放样计算表\", \"设计断面面积与方量统计表\" and \"隧道超欠挖方量统计表\" (its",
     {"断面测量放样计算表",
      "设计断面面积与方量统计表",
      "隧道超欠挖方量统计表"}},
};

struct CExcusedNode {
    int mode;
    std::string path;
    std::string readme;
};

// The nodes skipped, their paths and README words in UTF-8 as the tree's captions and the README
// are read.
std::vector<CExcusedNode> ExcusedNodes()
{
    std::vector<CExcusedNode> nodes;
    for (const CExcusedNodes& group : kExcusedNodes)
        for (const std::string& path : group.paths)
            nodes.push_back({group.mode, GbkToUtf8(path), GbkToUtf8(group.readme)});
    for (const char* stage : {"开挖", "初支", "二衬", "附一", "附二"})
        for (const CExcusedNodes& group : kExcusedStagePages)
            for (const std::string& page : group.paths)
                nodes.push_back({group.mode, GbkToUtf8("隧道连续断面分析 > " + std::string(stage) + "断面分析 > " + page),
                                 GbkToUtf8(group.readme)});
    return nodes;
}

// A node's captions from the root down, joined by " > ".
std::string PathText(const CTree& tree, const std::vector<int>& path)
{
    std::string text;
    HTREEITEM item = nullptr;
    for (int index : path) {
        item = item ? tree.GetChildItem(item) : tree.GetRootItem();
        for (int k = 0; k < index; ++k)
            item = tree.GetNextSiblingItem(item);
        text += (text.empty() ? "" : " > ") + GbkToUtf8(tree.GetItemText(item).str());
    }
    return text;
}


// The sample's ground lines written out in the three-line offset form and read back in by the
// import give the earthwork table they gave.
TEST_F(SampleProjectTest, ItsGroundLinesExportedAndImportedInThreeLinesGiveTheSameEarthwork)
{
    ASSERT_TRUE(OpenACopyOfTheSample());
    QApplication::processEvents();
    g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeCrossSection);
    const auto earthwork = [&] {
        g_pPmZdView->ResetTable();
        tree.SelectItem(nullptr);
        g_pLeftView->SelectTreeNode(FindNode(tree, {"横断面计算成果", "土石方数量表(简1)"}));
        return TableText(*g_pPmZdView);
    };
    const std::string before = earthwork();
    ASSERT_GT(g_pPmZdView->GetRowCount(), 10);

    g_pDataView->ShowDataType("HDM_DMX");
    CListEx& grid = g_pDataView->m_List;
    std::vector<CExportRow> rows;
    for (int row = 0; row + 1 < grid.GetRowCount(); ++row)
        rows.push_back(&grid.m_arrItems[row].m_arrText);
    ASSERT_GT(rows.size(), 10u);
    CDataExportChoice choice;
    choice.format = ExportGroundLineThreeLines;
    CStringArray titles;
    const CString path = FromQString(m_folder.filePath(QStringLiteral("ground.txt")));
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        WriteExportRows(file, choice, titles, rows);
    }
    Responder().ClearEvents();
    Responder().AnswerMessageBox(IDYES, "文件已锁定");
    Responder().AnswerMessageBox(IDNO, "当前表格中已有数据");
    Responder().AnswerDialog<CDataInSetDlg>(IDOK, [&](CDataInSetDlg& dialog) {
        dialog.m_strFile = path;
        dialog.m_nSeparator = CDataInSetDlg::SeparatorComma;
        dialog.m_nStartRow = 1;
        dialog.m_nFormat = 5;
        dialog.EndDialog(IDOK);
    });
    g_pDataView->OnCommand(CDataView::IDC_IMPORT);
    EXPECT_EQ(static_cast<size_t>(grid.GetRowCount()), rows.size() + 1);
    EXPECT_EQ(Responder().Messages().size(), 2u) << "the lock and the append questions only:" << Joined(Responder().Messages());
    EXPECT_EQ(earthwork(), before);
}

TEST_F(SampleProjectTest, OpenedItShowsThePlanAndEveryNodeItsWorkAndItIsSavedUnchanged)
{
    ASSERT_TRUE(OpenACopyOfTheSample());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(g_pPmZdView->m_bPlanDone) << "the whole-line plan is not computed on opening";
    EXPECT_EQ(Frame()->m_strCurrentView, "PMZD_DATADRAW");
    EXPECT_GT(g_pDrawView->m_arrPolyLines.GetSize(), 0) << "the plan is not drawn on opening";
    EXPECT_TRUE(Responder().Messages().empty()) << Joined(Responder().Messages());
    const std::string opened = m_folder.filePath("opened.kvf").toStdString();
    ASSERT_TRUE(g_pDoc->SaveToFile(opened.c_str(), FALSE));
    EXPECT_EQ(FirstProjectDifference(SampleProjectPath(), opened), "") << "the sample is not written back as it was read";

    Responder().SetCancelUnanswered(true);
    const std::string readme = UnbuiltWorkSection();
    ASSERT_FALSE(readme.empty());
    std::string faults;
    // Each node skipped, with whether the walk met it.
    std::map<std::pair<int, std::string>, bool> excused;
    for (const CExcusedNode& node : ExcusedNodes()) {
        excused[{node.mode, node.path}] = false;
        if (readme.find(node.readme) == std::string::npos)
            faults += "\n  \"" + node.path + "\" is excused by words the README does not hold: " + node.readme;
    }
    for (int mode = 0; mode < CLeftView::ModeHelp; ++mode)
        VisitEveryNode(mode, [&](CTree& tree, HTREEITEM node, const CWalkedNode& walked) {
            g_pDataView->ShowDataType("");
            const DWORD_PTR code = tree.GetItemData(node);
            if (code == 0 || tree.GetChildItem(node))
                return;
            // What an earlier node left must not count for this one.
            g_pDrawView->ClearDrawing();
            g_pDrawView2->ClearDrawing();
            for (CTableView* view : {static_cast<CTableView*>(g_pPmZdView), static_cast<CTableView*>(g_pJcView),
                                     static_cast<CTableView*>(g_pDlFyView)})
                view->ResetTable();
            pending_entry_points::Clear();
            Responder().ClearEvents();
            tree.SelectItem(nullptr);
            g_pLeftView->SelectTreeNode(node);
            const bool dispatchedLast =
                g_pLeftView->m_nDispatchedTree == mode && g_pLeftView->m_nDispatchedCode == code;
            if (dispatchedLast && !g_pDataView->m_strDataType.IsEmpty()) {
                g_pDataView->m_List.SetCurCell(0, 1);
                g_pDataView->OnCompute();
            }
            // A tool's table computes by its own "计算", and shows its results in it.
            std::string computed;
            if (mode == CLeftView::ModeTools && Frame()->m_strCurrentView == "AUX") {
                const std::string typed = TableText(*g_pAuxView);
                g_pAuxView->OnCommand(CTableView::IDC_COMPUTE);
                computed = TableText(*g_pAuxView) == typed ? "" : "computed";
            }
            const std::string path = PathText(tree, walked.path);
            const std::string where = "\n  mode " + std::to_string(mode) + " \"" + path + "\"";
            const std::string unclean = TextsWithControlCharacters();
            if (!unclean.empty())
                faults += where + " draws texts holding a control character:" + unclean;
            if (const auto skipped = excused.find({mode, path}); skipped != excused.end()) {
                skipped->second = true;
                return;
            }
            if (!Responder().Messages().empty())
                faults += where + " says:" + Joined(Responder().Messages());
            else if (mode == CLeftView::ModeTools && computed.empty())
                faults += where + " computes nothing";
            else if (!OpenedAWindow() && !ShowsWork(Frame()->m_strCurrentView) && !SaysItsResult(tree.GetItemText(node)))
                faults += where + " shows nothing (" + GbkToUtf8(Frame()->m_strCurrentView.str()) + ") " +
                          GbkToUtf8((g_pDrawView->GetShownText() + g_pPmZdView->m_strErrorText +
                                     g_pDlFyView->m_strErrorText + g_pJcView->m_strErrorText).str());
        });
    for (const auto& [node, met] : excused)
        if (!met)
            faults += "\n  mode " + std::to_string(node.first) + " \"" + node.second + "\" is excused but not in the tree";
    EXPECT_EQ(faults, "");

    // What the walk computed is saved, and read back it is saved the same.
    const std::string saved = m_folder.filePath("saved.kvf").toStdString();
    ASSERT_TRUE(g_pDoc->SaveToFile(saved.c_str(), FALSE));
    App().ExitInstance();
    m_objects.reset();
    ASSERT_TRUE(Start({QString::fromStdString(saved)}));
    const std::string again = m_folder.filePath("again.kvf").toStdString();
    ASSERT_TRUE(g_pDoc->SaveToFile(again.c_str(), FALSE));
    EXPECT_EQ(FirstProjectDifference(saved, again), "");
}

} // namespace
