// The data-input view in the running program: rows typed into the plan grid reach the project
// file through the compute and save commands, and come back when it is opened; rows typed into
// owners whose section is still kept as read are named at the save.

#include "../app/started_program_fixture.h"
#include "../document/password_answer.h"
#include "grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/data_in_set_dlg.h"
#include "datainput/data_view.h"
#include "document/project_file_format.h"
#include "inspection/ui/jc_view.h"
#include "platform/cfile.h"
#include "setout/ui/dlfy_view.h"
#include "table/flat_splitter_wnd.h"
#include "table/property_list.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <initializer_list>
#include <string>

namespace {

using DataViewProgram = StartedProgramTest;

// Shows a kind with these data columns after "序号", as its layout would.
void ShowLaidOut(CDataView& view, const char* key, std::initializer_list<const char*> headings)
{
    view.ShowDataType(key);
    int col = 1;
    for (const char* heading : headings)
        view.m_List.InsertColumn(col, heading, LVCFMT_LEFT, 80, col), ++col;
    view.MarkLaidOut();
}

TEST_F(DataViewProgram, TypedPlanRowsAreComputedSavedAndOpened)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("plan.kvf"));

    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_PM");
    CListEx& grid = view.m_List;
    ASSERT_EQ(grid.GetColumnCount(), 10);

    // A right angle at JD1 with radius 100: tangents of 100 and an arc of 50π between them.
    const std::vector<std::vector<const char*>> rows = {
        {"QD", "0", "0", "0"},
        {"JD1", "", "500", "0", "", "100"},
        {"ZD", "", "500", "500"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (*rows[r][c])
                TypeCell(grid, r, c + 1, rows[r][c]);
    ASSERT_EQ(g_pPmZdView->m_arrJd.GetSize(), 3);
    EXPECT_EQ(g_pPmZdView->m_arrJd[1].m_strRadius, "100");
    EXPECT_TRUE(Frame()->isWindowModified()) << "the title marks the unsaved rows";
    auto expectHints = [&grid] {
        EXPECT_EQ(grid.GetCellHint(1, 2), "500");
        EXPECT_EQ(grid.GetCellHint(2, 2), "957.0796");
    };
    expectHints();

    grid.SetCellHint(2, 2, "");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_TRUE(g_pPmZdView->m_strLastReport.IsEmpty()) << g_pPmZdView->m_strLastReport;
    expectHints();

    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty());
    Responder().VerifyAllAnswersUsed();
    EXPECT_FALSE(Frame()->isWindowModified());
    EXPECT_EQ(Title(), CString("Tesselin13.5 - plan.kvf"));

    const std::string file = ReadFileBytes(path);
    const std::string block = CString("[交点数据]\r\nQD,0,0,0,,,,,\r\nJD1,,500,0,,100,,,\r\n"
                                      "ZD,,500,500,,,,,\r\n[交点数据结束]")
                                  .str();
    EXPECT_NE(file.find(block), std::string::npos);

    ASSERT_TRUE(App().OpenDocumentFile(nullptr));
    EXPECT_EQ(g_pPmZdView->m_arrJd.GetSize(), 0);
    ASSERT_TRUE(App().OpenDocumentFile(path));
    ASSERT_EQ(g_pPmZdView->m_arrJd.GetSize(), 3);
    view.ShowDataType("");
    view.ShowDataType("PMZD_PM");
    ASSERT_EQ(grid.GetRowCount(), 4);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            EXPECT_EQ(grid.GetCellText(r, c + 1), rows[r][c]) << r << "," << c + 1;
    expectHints();
}

// A double click anywhere on the data-input form maximises the data pane, the next one gives the
// default layout back with the current row in view.
TEST_F(DataViewProgram, DoubleClickTogglesTheMaximisedDataPane)
{
    ASSERT_TRUE(StartAndRefresh());
    CDataView& view = *g_pDataView;
    ShowLaidOut(view, "PMZD_JZH", {"桩号", "名称"});
    CListEx& grid = view.m_List;
    grid.SetRowCount(200);
    for (int r = 0; r < 199; ++r)
        grid.SetCellText(r, 1, "1");
    grid.SetCurCell(150, 1);
    auto doubleClick = [&grid] {
        QWidget* target = grid.viewport();
        const QPointF at(5, 5);
        QMouseEvent click(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &click);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    };
    doubleClick();
    EXPECT_EQ(Frame()->m_nLayoutState, 1);
    grid.EnsureVisible(0, FALSE);
    doubleClick();
    EXPECT_EQ(Frame()->m_nLayoutState, 0);
    CRect cell;
    grid.GetCellRect(150, 1, &cell);
    EXPECT_GT(cell.bottom, 0);
    EXPECT_LT(cell.top, grid.viewport()->height());
}

// Setting-out and cross-section rows reach their owners from the running program and are saved
// with their sections, without a word.
TEST_F(DataViewProgram, SetoutAndGroundRowsAreStoredAndSaved)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("kept.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;

    view.ShowDataType("DLFY_YQX");
    TypeCell(grid, 0, 1, "1200");
    TypeCell(grid, 0, 3, "500");
    TypeCell(grid, 1, 1, "1800");
    grid.SetCurCell(0, 1);
    g_pLeftView->m_pPropertyList->SetItemText(1, 1, "100；200");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(g_pDlFyView->m_arYqx.GetSize(), 2);
    const CDlFyView::CYqx& first = g_pDlFyView->m_arYqx[0];
    EXPECT_EQ(first.m_str[6], "100;200");
    EXPECT_EQ(first.m_str[1], "1200");
    EXPECT_EQ(first.m_str[3], "500");
    EXPECT_EQ(g_pDlFyView->m_arYqx[1].m_str[1], "1800");
    EXPECT_EQ(g_pDlFyView->m_arYqx[1].m_str[6], "");

    view.ShowDataType("HDM_DMX2");
    TypeCell(grid, 0, 1, "100");
    TypeCell(grid, 0, 3, "5");
    TypeCell(grid, 1, 3, "9");
    TypeCell(grid, 2, 1, "120");
    EXPECT_EQ(grid.GetCellText(0, 0), "1");
    EXPECT_EQ(grid.GetCellText(1, 0), " ");
    EXPECT_EQ(grid.GetCellText(2, 0), "2");
    ASSERT_EQ(g_pHdm->m_arDmx.GetSize(), 2);
    EXPECT_EQ(g_pHdm->m_arDmx[0].m_strGroundL, "5;|9;");

    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty());
    const std::string file = ReadFileBytes(path);
    EXPECT_NE(file.find(CString("[圆曲线]\r\n极坐标法,1200,,500,,,100;200,").str()), std::string::npos);
    EXPECT_NE(file.find(CString("[横断面地面线数据]\r\n100,5;|9;,").str()), std::string::npos);
}

TEST_F(DataViewProgram, TypedStructureInspectionKeepsItsIdThroughSaveAndOpen)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("inspection.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;

    view.ShowDataType("JGWJC_PM");
    TypeCell(grid, 0, 1, "桥1#墩");
    EXPECT_EQ(grid.GetCellText(0, 8), "1");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    const CArray<CJcView::CJgwJc>& rows = g_pJcView->StructureRows(CJcView::StructurePlan, false);
    ASSERT_EQ(rows.GetSize(), 1);
    EXPECT_EQ(rows[0].m_workElement, "桥1#墩");
    EXPECT_EQ(rows[0].m_id, 1);
    EXPECT_EQ(grid.GetCellText(0, 8), "1");

    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty()) << "the inspection records are saved";
    const std::string file = ReadFileBytes(path);
    EXPECT_NE(file.find(CString("[结构物平面位置检测数据]\r\n桥1#墩,").str()), std::string::npos);

    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_NEW));
    ASSERT_EQ(rows.GetSize(), 0);
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
    EXPECT_TRUE(Responder().Messages().empty());
    ASSERT_EQ(rows.GetSize(), 1);
    EXPECT_EQ(rows[0].m_workElement, "桥1#墩");
    EXPECT_EQ(rows[0].m_id, 1);
}

TEST_F(DataViewProgram, TypedTransitionLengthOfACompositeCurveKeepsTheRowsSettingOutValues)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;

    // Method, station point, backsight, side-stake angle, left and right offsets, extra stations.
    const int propertyStrings[] = {0, 10, 11, 15, 16, 17, 18};
    const char* values[2][7] = {
        {"偏角法", "HY", "JD", "80", "5;10", "6", "1100;1150"},
        {"切线支距法", "ZH", "QZ", "90", "7", "8;9", "2100"},
    };
    CArray<CDlFyView::CZhQx>& curves = g_pDlFyView->m_arZhQx;
    curves.SetSize(2);
    for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < 7; ++k)
            curves[r].m_str[propertyStrings[k]] = values[r][k];
        curves[r].m_str[1] = r == 0 ? "1200" : "2200";
        curves[r].m_str[2] = "-25.3020";
        curves[r].m_str[5] = "600";
    }

    view.ShowDataType("DLFY_ZHQX");
    ASSERT_EQ(grid.GetRowCount(), 3);
    ASSERT_EQ(grid.GetColumnTitle(4), "Ls1(m)");
    TypeCell(grid, 1, 4, "120");
    EXPECT_EQ(curves[1].m_str[4], "120");
    EXPECT_EQ(curves[0].m_str[4], "");
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(curves[r].m_str[propertyStrings[k]], values[r][k]) << r << " " << k;

    std::vector<std::vector<CString>> shown(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c < grid.GetColumnCount(); ++c)
            shown[r].push_back(grid.GetCellText(r, c));
    EXPECT_EQ(shown[1][0], "2200");
    EXPECT_EQ(shown[1][3], "120");
    view.ShowDataType("DLFY_YQX");
    view.ShowDataType("DLFY_ZHQX");
    ASSERT_EQ(grid.GetRowCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c < grid.GetColumnCount(); ++c)
            EXPECT_EQ(grid.GetCellText(r, c), shown[r][c - 1]) << r << " " << c;

    Responder().ClearEvents();
    const CString path = FromQString(folder.filePath("curves.kvf"));
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_NE(ReadFileBytes(path).find(CString("[综合曲线]\r\n偏角法,1200,-25.3020,,,600,,,,,HY,JD,").str()),
              std::string::npos);
}

TEST_F(DataViewProgram, PointTypedIntoAContinuationRowJoinsItsStake)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("ground.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;
    CHdm& sections = *g_pHdm;
    sections.m_nGroundOffsetType = 0;
    sections.m_nGroundHeightType = 2;
    const char* const stakes[3][4] = {
        {"100", "50", "1;49", "1;49.5|2;49.8"},
        {"120", "", "", ""},
        {"140", "51", "3;50", ""},
    };
    for (const auto& texts : stakes) {
        CHdm::CStrDmx stake;
        stake.m_strStation = texts[0];
        stake.m_strCenterElev = texts[1];
        stake.m_strGroundL = texts[2];
        stake.m_strGroundR = texts[3];
        sections.m_arDmx.Add(stake);
    }

    view.ShowDataType("HDM_DMX2");
    ASSERT_EQ(grid.GetRowCount(), 5);
    EXPECT_FALSE(view.m_btnConvert.isVisibleTo(&view));
    // Row 1 continues the first stake: its left point goes after that stake's first one.
    TypeCell(grid, 1, 3, "2");
    TypeCell(grid, 1, 4, "48.5");
    ASSERT_EQ(sections.m_arDmx.GetSize(), 3);
    EXPECT_EQ(sections.m_arDmx[0].m_strGroundL, "1;49|2;48.5");
    EXPECT_EQ(sections.m_arDmx[0].m_strGroundR, "1;49.5|2;49.8");
    EXPECT_EQ(sections.m_arDmx[2].m_strGroundL, "3;50");

    view.ShowDataType("HDM_DMX");
    EXPECT_EQ(grid.GetCellText(0, 3), "1;49|2;48.5");
    EXPECT_TRUE(view.m_btnConvert.isVisibleTo(&view));
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(sections.m_arDmx.GetSize(), 3);
    EXPECT_EQ(sections.m_arDmx[0].m_strGroundL, "1;49|2;48.5");
    EXPECT_EQ(sections.m_arDmx[1].m_strStation, "120");

    // Saved with a password and opened again, the rows come back; the ground rows stand plain.
    g_pDoc->m_strPassword = "K9";
    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_NE(ReadFileBytes(path).find(CString("\r\n100,1;49|2;48.5,1;49.5|2;49.8,50,,,,\r\n").str()),
              std::string::npos);
    ASSERT_TRUE(App().OpenDocumentFile(nullptr));
    EXPECT_TRUE(sections.m_arDmx.IsEmpty());
    AnswerPassword("K9");
    ASSERT_TRUE(App().OpenDocumentFile(path));
    ASSERT_EQ(sections.m_arDmx.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sections.m_arDmx[i].m_strStation, stakes[i][0]);
        EXPECT_EQ(sections.m_arDmx[i].m_strCenterElev, stakes[i][1]);
    }
    EXPECT_EQ(sections.m_arDmx[0].m_strGroundL, "1;49|2;48.5");
    EXPECT_EQ(sections.m_arDmx[0].m_strGroundR, "1;49.5|2;49.8");
    EXPECT_EQ(sections.m_arDmx[2].m_strGroundL, "3;50");
}

TEST_F(DataViewProgram, TypedJunctionsAndChainBreaksAreSavedAsStored)
{
    ASSERT_TRUE(StartAndRefresh());
    CommaLocaleScope comma;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("line.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;

    view.ShowDataType("PMZD_JCHK");
    Responder().ClearEvents();
    TypeCell(grid, 0, 1, "东,西");
    EXPECT_EQ(g_pPmZdView->m_arrJchk[0].m_strName, "东，西");
    EXPECT_EQ(grid.GetCellText(0, 1), "东，西");
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"以下单元格的文字含有数据分隔符（逗号、竖线）或换行，已分别替换为全角“，”“｜”或空格：\r\n"
                                   "第1行“交叉口名称”\r\n"});
    TypeCell(grid, 0, 2, "1500");

    view.ShowDataType("PMZD_DUANLIAN");
    TypeCell(grid, 0, 1, "12500.568");
    TypeCell(grid, 0, 2, "12488.235");
    EXPECT_EQ(grid.GetCellText(0, 3), "长链12.333m");

    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty());
    const std::string file = ReadFileBytes(path);
    EXPECT_NE(file.find(CString("[断链数据]\r\n12500.568,12488.235,\r\n[断链数据结束]").str()),
              std::string::npos);
    EXPECT_NE(file.find(CString("[交叉口数据]\r\n东，西,1500,\r\n[交叉口数据结束]").str()),
              std::string::npos);

    // A new project empties the grid before the navigation panel shows its first kind, so that
    // no row of this project is stored into it.
    ASSERT_TRUE(App().OpenDocumentFile(nullptr));
    EXPECT_EQ(grid.GetRowCount(), 1);
    view.StoreGridToDoc(FALSE);
    EXPECT_EQ(g_pPmZdView->m_arrDuanLian.GetSize(), 0);
    EXPECT_EQ(g_pPmZdView->m_arrJchk.GetSize(), 0);

    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
    view.ShowDataType("PMZD_DUANLIAN");
    EXPECT_EQ(grid.GetCellText(0, 1), "12500.568");
    EXPECT_EQ(grid.GetCellText(0, 2), "12488.235");
    EXPECT_EQ(grid.GetCellText(0, 3), "长链12.333m");   // the switch's compute stored it
    view.ShowDataType("PMZD_JCHK");
    EXPECT_EQ(grid.GetCellText(0, 1), "东，西");
    EXPECT_EQ(grid.GetCellText(0, 2), "1500");
}

// The import as the user runs it: command 1019 on the control points, the file appended after a
// typed row and saved, then imported again in place of the rows.
TEST_F(DataViewProgram, ImportedControlPointsAreStoredAndSaved)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("points.kvf"));
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;
    view.ShowDataType("PMZD_KZD");
    const char* const typed[] = {"K0", "1", "2", "3"};
    for (int c = 1; c <= 4; ++c)
        TypeCell(grid, 0, c, typed[c - 1]);
    ASSERT_EQ(g_pPmZdView->m_arrKzd.GetSize(), 1);

    const auto import = [this](int answer) {
        Responder().AnswerMessageBox(answer, "当前表格中已有数据");
        Responder().AnswerDialog<CDataInSetDlg>(IDOK, [](CDataInSetDlg& dialog) {
            dialog.m_strFile = TESSELIN_FIXTURES "/import/table_kzd.csv";
            dialog.m_nSeparator = CDataInSetDlg::SeparatorComma;
            dialog.m_nStartRow = 2;
            dialog.m_nFormat = 0;
            dialog.m_aColMap.RemoveAll();
            dialog.m_aColMap.Add(0);
            for (int n = 1; n <= 5; ++n)
                dialog.m_aColMap.Add(n);
            // Ends as OK would, past the dialog's own checks, which its tests cover.
            dialog.EndDialog(IDOK);
        });
        ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_IMPORT));
        Responder().VerifyAllAnswersUsed();
    };
    const std::string name = CString("控一").str();
    import(IDYES);
    ASSERT_EQ(g_pPmZdView->m_arrKzd.GetSize(), 4);
    EXPECT_EQ(g_pPmZdView->m_arrKzd[0].m_strName, "K0");
    EXPECT_EQ(g_pPmZdView->m_arrKzd[2].m_strName.str(), name);

    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_NE(ReadFileBytes(path).find(std::string("[") + CString("控制点数据").str() + "]\r\nK0,1,2,3,,\r\n"
                                       "KZ1,3000.123,5000.456,12.3,,\r\n" + name + ",3100.5,5100.25,13.1,"
                                       + CString("基岩").str() + ",\r\nKZ3,3200,5200,,,\r\n["
                                       + CString("控制点数据结束").str() + "]"),
              std::string::npos);

    import(IDNO);
    ASSERT_EQ(g_pPmZdView->m_arrKzd.GetSize(), 3);
    EXPECT_EQ(g_pPmZdView->m_arrKzd[0].m_strName, "KZ1");
    EXPECT_EQ(g_pPmZdView->m_arrKzd[1].m_strName.str(), name);
    EXPECT_EQ(grid.GetRowCount(), 4);
}

TEST_F(DataViewProgram, ShowingAKindGivesTheDataPaneAUsableHeight)
{
    ASSERT_TRUE(StartAndRefresh());
    CFlatSplitterWnd& rightColumn = *Frame()->m_wndSplitter2;
    CDataView& view = *g_pDataView;
    const int H = Frame()->m_wndSplitter->height();
    ASSERT_GT(H, 200);
    auto showWithPane = [&](int first) {
        rightColumn.SetRowInfo(0, first, 0);
        rightColumn.RecalcLayout();
        view.ShowDataType("");
        view.ShowDataType("PMZD_JCHK");
        return view.height();
    };
    EXPECT_EQ(showWithPane(5), 70);
    EXPECT_EQ(showWithPane(H - 10), H - 70);
    EXPECT_EQ(showWithPane(150), 150);
}

} // namespace
