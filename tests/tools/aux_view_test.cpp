// The survey tools view in the started program: a new project's settings, the row store of every
// tool across selections, the tools' tables as the tree brings them up, the settings and drawing
// commands and the detail survey.

#include "../app/started_program_fixture.h"

#include "app/command_ids.h"
#include "app/data_view_font.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "document/project_objects.h"
#include "graphics/draw_view.h"
#include "geometry/angle_text.h"
#include "platform/c_locale.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"
#include "table/export_text_set_dlg.h"
#include "tools/ui/aux_set_dlg.h"
#include "tools/ui/aux_view.h"
#include "tools/ui/sb_cl_set_dlg.h"

#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

class AuxViewTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(Start());
        m_view = g_pAuxView;
        ASSERT_NE(m_view, nullptr);
    }

    // Picks the tool's node of the tools tree, as a click on it does.
    void ClickToolNode(DWORD_PTR code)
    {
        g_pLeftView->SelectMode(CLeftView::ModeTools);
        g_pLeftView->OnTreeItem(CLeftView::ModeTools, code);
    }

    void TypeRow(int row, std::initializer_list<const char*> cells)
    {
        int col = 1;
        for (const char* text : cells)
            m_view->SetCellText(row, col++, text);
    }

    CString Row(int row) const { return m_view->GetRowText(row); }

    CAuxView* m_view = nullptr;
};

} // namespace

TEST_F(AuxViewTest, NewProjectDefaultsAndResetDropTheRowsOnScreen)
{
    const CAuxView& v = *m_view;
    EXPECT_TRUE(v.m_strToolKey.IsEmpty());
    EXPECT_EQ(v.GetRowCount(), 0);
    EXPECT_EQ(v.m_set.nCoordSystem, 2);
    EXPECT_EQ(v.m_set.dCustomInvF, 298.257222101);
    EXPECT_EQ(v.m_set.dMeridianBefore, 114.0);
    EXPECT_EQ(v.m_set.dMeridianAfter, 111.0);
    EXPECT_EQ(v.m_set.bY500km, 1);
    EXPECT_EQ(v.m_set.nExpansionMethod, 4);
    EXPECT_EQ(v.m_set.dRefraction, 0.14);
    EXPECT_EQ(v.m_set.nDetailMode, 1);
    EXPECT_EQ(v.m_set.nDetailLabel, 1);
    const int decimals[] = {v.m_nAngleDecimals,     v.m_nDistanceDecimals, v.m_nHeightDiffDecimals,
                            v.m_nCoordDecimals,     v.m_nElevationDecimals, v.m_nStationDecimals,
                            v.m_nSlopeDecimals,     v.m_nLatLonDecimals};
    EXPECT_EQ(std::vector<int>(std::begin(decimals), std::end(decimals)),
              (std::vector<int>{2, 4, 4, 4, 4, 3, 3, 4}));

    // A reset drops the typed rows: they are not stored first.
    m_view->SelectTool("XYZTOBLH");
    TypeRow(1, {"P1", "1", "2", "3"});
    m_view->m_nHeightDiffDecimals = 7;
    m_view->m_set.nCoordSystem = 3;
    m_view->ResetData();
    EXPECT_TRUE(m_view->m_strToolKey.IsEmpty());
    EXPECT_EQ(m_view->GetRowCount(), 0);
    EXPECT_EQ(m_view->GetRowCount("XYZTOBLH"), 0);
    EXPECT_EQ(m_view->m_nHeightDiffDecimals, 4);
    EXPECT_EQ(m_view->m_set.nCoordSystem, 2);

    // A new project resets the view through the document.
    m_view->m_arrToolRows[0].Add("P1,1,2,3");
    m_view->m_set.strStationName = "K1";
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_NEW));
    EXPECT_EQ(m_view->GetRowCount("XYZTOBLH"), 0);
    EXPECT_TRUE(m_view->m_set.strStationName.IsEmpty());
}

TEST_F(AuxViewTest, RowsAreStoredAndRefilledAcrossSelections)
{
    // An empty store shows one blank row; starting an edit in the last row appends another.
    m_view->SetEditMode(FALSE, TRUE, FALSE);
    m_view->SelectTool("XYZTOBLH");
    ASSERT_EQ(m_view->GetRowCount(), 1);
    m_view->SelectCell(1, 1, 0);
    EXPECT_TRUE(m_view->BeginCellEdit());
    EXPECT_EQ(m_view->GetRowCount(), 2);
    EXPECT_FALSE(m_view->IsCellReadOnly(2, 4));
    EXPECT_TRUE(m_view->IsCellReadOnly(2, 5));

    // A blank middle row is kept as ",,,", the trailing blank row is not.
    m_view->SetRowCount(4);
    TypeRow(1, {"P1", "1", "2", "3"});
    TypeRow(3, {"P3", "4", "", "6"});
    m_view->SetCellText(3, 6, "computed");
    m_view->SelectTool("BLHTOXYZ");
    EXPECT_EQ(m_view->m_arrToolRows[0].GetSize(), 3);
    EXPECT_EQ(m_view->m_arrToolRows[0][1], ",,,");
    EXPECT_EQ(m_view->m_arrToolRows[0][2], "P3,4,,6");
    TypeRow(1, {"B1", "30", "114", "5"});

    // A -> B -> A shows A's rows and one blank row; B's went into B's store.
    m_view->SelectTool("XYZTOBLH");
    EXPECT_EQ(m_view->GetRowCount("BLHTOXYZ"), 1);
    ASSERT_EQ(m_view->GetRowCount(), 4);
    EXPECT_EQ(Row(1), "P1,1,2,3");
    EXPECT_EQ(Row(2), ",,,");
    EXPECT_EQ(Row(3), "P3,4,,6");
    EXPECT_EQ(Row(4), ",,,");
    EXPECT_EQ(m_view->GetCellText(3, 6), "");

    // The same tool again keeps the scroll position; a stale result gives way to the computed one.
    m_view->SetCellText(1, 5, "computed");
    m_view->SelectTool("XYZTOBLH");
    EXPECT_NE(m_view->GetCellText(1, 5), "computed");
    EXPECT_NE(m_view->GetCellText(1, 5), "");
    EXPECT_EQ(Row(1), "P1,1,2,3");

    struct Case {
        const char* key;
        std::vector<const char*> stored;
        int rows;
        std::vector<CString> shown;    // GetRowText of the rows, in order
    };
    const Case cases[] = {
        // The open traverse: two rows when empty; typed coordinates come back for row 1 only,
        // the others are computed (100 m at 0°30').
        {"ZHDX", {}, 2, {",,,,", ",,,,"}},
        {"ZHDX", {"A,0.3,100,1000,2000", "B,45,50,1070.7,2070.7"}, 3,
         {"A,0.3,100,1000,2000", "B,45,50,1099.9962,2000.8727", ",,,,"}},
        // A stake-out row of six fields had no stake-out point name.
        {"JZB", {"0,0,100,0,50,50"}, 2, {"0,0,100,0,,50,50", ",,,,,,"}},
        // Missing fields of a short row give empty cells.
        {"GSFSH", {"P,3000000"}, 2, {"P,3000000,", ",,"}},
        {"JDZHH", {"45"}, 2, {"45,,", ",,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        m_view->SelectTool("");    // the table on screen goes into its store before it is set
        const int tool = CAuxModel::FindTool(c.key);
        m_view->m_arrToolRows[tool].RemoveAll();
        for (const char* row : c.stored)
            m_view->m_arrToolRows[tool].Add(row);
        m_view->SelectTool(c.key);
        ASSERT_EQ(m_view->GetRowCount(), c.rows);
        for (int r = 1; r <= c.rows; ++r)
            EXPECT_EQ(Row(r), c.shown[r - 1]) << "row " << r;
    }

    // Rows are shown with their results only while every stored text is one its column takes;
    // a refused one, in any row, leaves every row as stored.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        m_view->SelectTool("");
        CStringArray& store = m_view->m_arrToolRows[CAuxModel::FindTool("PMZBZHSH")];
        store.RemoveAll();
        store.Add("P,100,200,90,50,Q");
        store.Add(refused ? "Q,1OO,200,90,50,R" : "Q,100,200,90,50,R");
        m_view->SelectTool("PMZBZHSH");
        EXPECT_EQ(Row(2), store[1]);
        EXPECT_EQ(m_view->GetCellText(1, 7).IsEmpty(), refused);
    }

    // An unknown key: its message, an empty table, and a following store stores nothing.
    Responder().ClearEvents();
    m_view->SelectTool("NOSUCHTOOL");
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0], "未知的数据类型");
    EXPECT_EQ(m_view->GetRowCount(), 0);
    EXPECT_EQ(m_view->StoreToolRows(), 0);
}

TEST_F(AuxViewTest, ToolTablesFromTheirTreeNodes)
{
    struct Case {
        DWORD_PTR code;
        const char* key;
        const char* title;
        int cols;
        int inputs;
        int spanCol;          // a column whose heading spans
        const char* heading;
        int span;
        int typedCol;
        int type;
        bool drawing;
    };
    const Case cases[] = {
        {10, "GSZHSH", "高斯投影正算", 5, 3, 2, "大地坐标", 2, 2, 7, true},
        {11, "GSFSH", "高斯投影反算", 5, 3, 2, "高斯平面坐标", 2, 3, 4, true},
        {20, "XYZTOBLH", "空间直角坐标转大地坐标", 7, 4, 5, "大地坐标", 3, 4, 4, true},
        {21, "BLHTOXYZ", "大地坐标转空间直角坐标", 7, 4, 5, "空间直角坐标", 3, 3, 7, true},
        {30, "ZBHD1", "换带与投影面变换计算", 5, 3, 4, "换带后", 2, 2, 4, true},
        {31, "ZBHD2", "换带与投影面变换计算（含大地高）", 7, 4, 5, "换带后", 3, 4, 4, true},
        {35, "ZBZHH4CSH", "四参数平面坐标转换正算表", 5, 3, 2, "转换前坐标", 2, 2, 4, true},
        {36, "ZBZHH4CSHFSH", "四参数平面坐标转换反算表", 5, 3, 2, "转换后坐标", 2, 3, 4, true},
        {37, "ZBZHH7CSH", "七参数坐标转换计算表", 7, 4, 5, "转换后坐标", 3, 4, 4, true},
        {40, "FXBCHGH", "方向边长改化计算", 10, 7, 9, "方向改正", 2, 7, 3, false},
        {50, "PMZBZHSH", "平面坐标正算", 8, 6, 6, "终点", 3, 5, 3, true},
        {60, "PMZBFSH", "平面坐标反算", 8, 6, 4, "终点", 3, 6, 4, true},
        {70, "JZB", "极坐标放样计算", 10, 7, 5, "放样点", 3, 5, 8, true},
        {73, "ZBXZH", "坐标旋转计算表", 8, 6, 1, "旋转中心点", 2, 3, 7, true},
        {80, "JJZHJ", "夹角与转角计算", 9, 6, 5, "点C", 2, 6, 4, true},
        {90, "SJGCH", "三角高程计算", 8, 6, 4, "斜距", 1, 3, 7, false},
        {100, "MJJSH", "面积计算", 3, 3, 2, "坐标", 2, 1, 8, true},
        {110, "ZHDX", "支导线计算", 5, 5, 4, "坐标", 2, 3, 3, true},
        {120, "JDZHH", "角度转换计算", 9, 3, 4, "转换后角度", 6, 2, 7, true},
        {200, "QFJH", "前方交会计算", 8, 6, 7, "待求点P", 2, 6, 7, true},
        {210, "CFJH", "侧方交会计算", 9, 7, 7, "待求点P", 3, 7, 7, true},
        {220, "FWJH", "方位交会计算", 8, 6, 4, "B点", 3, 3, 7, true},
        {230, "BCHJH", "边长交会计算", 8, 6, 1, "A点", 3, 6, 3, true},
        {240, "HFJH", "后方交会计算", 10, 8, 5, "C点", 2, 8, 7, true},
        {250, "BJHFJH", "边角后方交会计算", 9, 7, 7, "夹角APB", 1, 6, 3, true},
        {300, "SBCLDATA", "碎部测量记录", 8, 5, 6, "坐标", 2, 4, 4, true},
    };
    m_view->m_set.strStationName = "S";    // the detail survey asks for a station first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ClickToolNode(c.code);
        EXPECT_EQ(m_view->m_strToolKey, c.key);
        EXPECT_EQ(m_view->m_strTitle, c.title);
        EXPECT_EQ(m_view->GetColCount(), c.cols);
        EXPECT_EQ(m_view->m_nInputCols, c.inputs);
        const CTableView::CColumn& column = m_view->m_arrColumns[c.spanCol];
        EXPECT_EQ(column.m_strHeading, c.heading);
        EXPECT_EQ(column.m_nSpan, c.span);
        EXPECT_EQ(m_view->m_arrColumns[c.typedCol].m_nInputType, c.type);
        EXPECT_EQ(m_view->GetButton(CTableView::IDC_GRAPHICS)->isEnabled(), c.drawing);
        EXPECT_FALSE(m_view->IsCellReadOnly(1, c.inputs));
        if (c.cols > c.inputs) {
            EXPECT_TRUE(m_view->IsCellReadOnly(1, c.inputs + 1));
        }
    }

    // Row parts of the hints, and a hint in every row.
    m_view->m_arrToolRows[CAuxModel::FindTool("PMZBZHSH")].Add("A,1,2,0,10,B");
    ClickToolNode(50);
    EXPECT_EQ(m_view->GetColumnHint(2, 1), "输入起点坐标X");
    EXPECT_EQ(m_view->GetColumnHint(2, 2), "不输则默认等于上一行。");
    ClickToolNode(110);
    EXPECT_EQ(m_view->GetColumnHint(1, 1), "第一点应为已知点");
    EXPECT_EQ(m_view->GetColumnHint(1, 2), "");
    EXPECT_EQ(m_view->GetColumnHint(4, 2), "不需输入");
    EXPECT_TRUE(m_view->GetColumnCarry(2));
    ClickToolNode(11);
    EXPECT_EQ(m_view->GetColumnHint(3, 1), "y坐标不应包含带号");
    EXPECT_EQ(m_view->m_arrColumns[4].m_strLine2, "纬度(°' \")");

    // The settings that change a layout; the stored fields stay as they are.
    const int sj = CAuxModel::FindTool("SJGCH");
    m_view->m_arrToolRows[sj].Add("A,B,5,100,1.5,2");
    for (int type : {0, 1, 2}) {
        m_view->m_set.nDistanceType = type;
        ClickToolNode(90);
        EXPECT_EQ(m_view->GetColCount(), type == 1 ? 7 : 8);
        EXPECT_EQ(m_view->m_arrColumns[4].m_strHeading, type == 0 ? "斜距" : type == 1 ? "平距" : "视距");
        EXPECT_EQ(Row(1), "A,B,5,100,1.5,2");
    }
    for (int mode : {0, 1, 2}) {
        m_view->m_set.nDetailMode = mode;
        ClickToolNode(300);
        EXPECT_EQ(m_view->GetColCount(), mode == 1 ? 8 : 10);
        EXPECT_EQ(m_view->m_arrColumns[3].m_strHeading, mode == 0 ? "斜距" : mode == 1 ? "平距" : "视距");
    }
}

// Each input cell of each tool typed into as the user does: the keys go to the table, which opens
// the cell's editor; what the editor keeps shows the column's filter.
TEST_F(AuxViewTest, InputCellsTakeOnlyWhatTheirColumnAllows)
{
    struct Case {
        DWORD_PTR code;
        const char* types;    // the filter of input columns 1..n: 3 number, 4 signed, 7 angle, 8 text
    };
    const Case cases[] = {
        {10, "877"},     {11, "844"},     {20, "8444"},    {21, "8774"},     {30, "844"},
        {31, "8444"},    {35, "844"},     {36, "844"},     {37, "8444"},     {40, "4444443"},
        {50, "844738"},  {60, "844844"},  {70, "4444844"}, {73, "447844"},   {80, "444444"},
        {90, "887444"},  {100, "844"},    {110, "87344"},  {120, "474"},     {200, "447447"},
        {210, "4474477"}, {220, "447447"}, {230, "443443"}, {240, "44444477"}, {250, "4434437"},
        {300, "87344"},
    };
    // A sign, a space and a letter; nothing after the first key refused goes in.
    const char* const typed = "-1 2.5a";
    const auto keptBy = [typed](char type) -> CString {
        switch (type) {
        case '3': return "";
        case '4': return "-1";
        case '7': return "-1 2.5";
        default: return typed;
        }
    };
    m_view->m_set.strStationName = "S";
    m_view->SetEditMode(FALSE, TRUE, FALSE);
    for (const Case& c : cases) {
        ClickToolNode(c.code);
        SCOPED_TRACE(m_view->m_strToolKey);
        ASSERT_EQ(static_cast<int>(strlen(c.types)), m_view->m_nInputCols);
        for (int col = 1; col <= m_view->m_nInputCols; ++col) {
            m_view->SelectCell(1, col, 0);
            QWidget* target = m_view;
            for (const char* ch = typed; *ch; ++ch) {
                QKeyEvent press(QEvent::KeyPress, QChar(*ch).toUpper().unicode(), Qt::NoModifier,
                                QString(QChar(*ch)));
                QCoreApplication::sendEvent(target, &press);
                target = &m_view->m_wndInPlaceEdit;    // the first key opened the editor
            }
            ASSERT_TRUE(m_view->m_wndInPlaceEdit.isVisible()) << "column " << col;
            EXPECT_EQ(FromQString(m_view->m_wndInPlaceEdit.text()), keptBy(c.types[col - 1]))
                << "column " << col;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            QCoreApplication::sendEvent(&m_view->m_wndInPlaceEdit, &escape);
        }
    }
}

TEST_F(AuxViewTest, SettingsCommandOpensTheToolsDialogOfTheTool)
{
    const struct {
        const char* key;
        int group;
    } groups[] = {{"SJGCH", 14}, {"MJJSH", -1}, {"XYZTOBLH", 10}, {"ZBZHH7CSH", 16}};
    for (const auto& g : groups) {
        m_view->SelectTool(g.key);
        int seenGroup = 0;
        Responder().AnswerDialog<CAuxSetDlg>(IDCANCEL,
                                             [&](CAuxSetDlg& d) { seenGroup = d.m_nToolGroup; });
        m_view->OnCommand(CTableView::IDC_PROJECT);
        EXPECT_EQ(seenGroup, g.group) << g.key;
    }
    Responder().VerifyAllAnswersUsed();

    // Locked and No: nothing changes; OK keeps the typed rows and marks the project modified.
    m_view->SelectTool("MJJSH");
    TypeRow(1, {"A", "1", "2"});
    g_pDoc->m_bLocked = TRUE;
    g_pDoc->SetModifiedFlag(FALSE);
    Responder().AnswerMessageBox(IDNO, "文件已锁定");
    m_view->OnCommand(CTableView::IDC_PROJECT);
    EXPECT_TRUE(g_pDoc->m_bLocked);
    Responder().AnswerMessageBox(IDYES, "文件已锁定");
    Responder().AnswerDialog<CAuxSetDlg>(IDOK, [](CAuxSetDlg& d) { d.m_cbCoordSystem->setCurrentIndex(4); });
    m_view->OnCommand(CTableView::IDC_PROJECT);
    EXPECT_FALSE(g_pDoc->m_bLocked);
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_EQ(m_view->m_set.nCoordSystem, 4);
    EXPECT_EQ(Row(1), "A,1,2");

    // Cancel changes nothing; the detail survey has its own dialog.
    m_view->m_set.strStationName = "S0";
    m_view->SelectTool("SBCLDATA");
    Responder().ClearEvents();
    Responder().AnswerDialog<CSbClSetDlg>(IDCANCEL, [](CSbClSetDlg& d) { d.m_settings.nDetailMode = 0; });
    m_view->OnCommand(CTableView::IDC_PROJECT);
    EXPECT_EQ(m_view->m_set.nDetailMode, 1);
    // The dialog does not end on OK without a station name.
    Responder().AnswerDialog<CSbClSetDlg>(IDOK, [](CSbClSetDlg& d) {
        d.m_edStationName->clear();
        d.OnOK();
        EXPECT_FALSE(d.IsModalSessionEnded());
        d.m_edStationName->setText(QStringLiteral("S1"));
    });
    m_view->OnCommand(CTableView::IDC_PROJECT);
    EXPECT_EQ(m_view->m_set.strStationName, "S1");
    EXPECT_NE(std::find(Responder().Messages().begin(), Responder().Messages().end(),
                        CString("测站点名称必须输入")),
              Responder().Messages().end());
    Responder().VerifyAllAnswersUsed();
}

TEST_F(AuxViewTest, ButtonsAndClearingOfResults)
{
    m_view->resize(219, 300);
    m_view->LayoutButtons();
    EXPECT_EQ(m_view->GetButton(CTableView::IDC_TABLE_SETTINGS)->x(), 2 + 20);
    const int wide = g_nRowHeight + 4 * (g_nTextHeight + 3);
    m_view->resize(20 * wide, 300);
    m_view->LayoutButtons();
    EXPECT_EQ(m_view->GetButton(CTableView::ID_REDO)->x(), 2 + 9 * wide);

    m_view->SelectTool("PMZBFSH");
    m_view->SetRowCount(5);
    TypeRow(2, {"", "1"});
    m_view->SetCellText(2, 8, "old");
    m_view->SetCellText(4, 7, "old");
    TypeRow(5, {"A", "1", "2", "B", "3", "4"});
    m_view->ClearResults();
    ASSERT_EQ(m_view->GetRowCount(), 2);
    EXPECT_EQ(Row(1), ",1,,,,");
    EXPECT_EQ(m_view->GetCellText(1, 8), "");
    EXPECT_EQ(Row(2), "A,1,2,B,3,4");
}

// A table whose rows are valid comes up with its results, calculated without a word and without
// drawing, its blank rows where they were; one its calculation would refuse comes up as typed;
// an export calculates first and writes nothing the calculation refuses.
TEST_F(AuxViewTest, ToolTablesComeUpWithTheirResults)
{
    m_view->SelectTool("PMZBFSH");
    m_view->SetRowCount(4);
    TypeRow(1, {"A", "0", "0", "B", "3", "4"});
    TypeRow(3, {"", "", "", "C", "-6", "8"});
    m_view->SelectTool("MJJSH");
    m_view->SetRowCount(4);
    TypeRow(1, {"", "0", "0"});
    TypeRow(2, {"", "100", ""});
    TypeRow(3, {"", "0", "100"});
    m_view->SelectTool("ZBZHH4CSH");
    TypeRow(1, {"", "1", "2"});
    for (const char* key : {"PMZBFSH", "MJJSH", "ZBZHH4CSH"}) {
        SCOPED_TRACE(key);
        m_view->SelectTool("JDZHH");
        Responder().ClearEvents();
        m_view->SelectTool(key);
        EXPECT_TRUE(Responder().Events().empty());
        EXPECT_EQ(g_pDrawView->m_arrControlPoints.GetSize(), 0);
        EXPECT_EQ(m_view->m_bDrawn, 0);
    }
    // The plane inverse from (0, 0) to (3, 4) and, the start carried down, to (-6, 8).
    m_view->SelectTool("PMZBFSH");
    ASSERT_EQ(m_view->GetRowCount(), 4);
    EXPECT_EQ(atof_c(m_view->GetCellText(1, 8)), 5.0);
    EXPECT_EQ(Row(2), ",,,,,");
    EXPECT_EQ(m_view->GetCellText(2, 8), "");
    EXPECT_EQ(atof_c(m_view->GetCellText(3, 8)), 10.0);
    EXPECT_FALSE(m_view->IsCellReadOnly(2, 1));
    EXPECT_FALSE(m_view->IsCellReadOnly(4, 6));

    // A row typed since is exported with its result, as "计算" leaves the table (the blank row
    // gone).
    TypeRow(4, {"", "", "", "D", "0", "7"});
    Responder().AnswerDialog<CExportTextSetDlg>(IDCANCEL);
    m_view->OnCommand(CTableView::IDC_EXPORT_TEXT);
    Responder().VerifyAllAnswersUsed();
    ASSERT_EQ(m_view->GetRowCount(), 3);
    EXPECT_EQ(atof_c(m_view->GetCellText(3, 8)), 7.0);

    // The area with an incomplete row: as typed, no note; its export stops at the message.
    m_view->SelectTool("MJJSH");
    ASSERT_EQ(m_view->GetRowCount(), 4);
    EXPECT_EQ(m_view->m_strNotes[1], "");
    Responder().ClearEvents();
    m_view->OnCommand(CTableView::IDC_EXPORT_TEXT);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"数据输入不完整"});
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());
}

// Worked by hand from the station (1000, 1000), H0 50, i 1.5, and the observations of each row.
TEST_F(AuxViewTest, DetailSurveyFromPolarObservations)
{
    CAuxModel::CSettings& s = m_view->m_set;
    s.strStationName = "S";
    s.dStationX = 1000.0;
    s.dStationY = 1000.0;
    s.dStationH = 50.0;
    s.dInstrumentHeight = 1.5;
    s.strBacksightName = "B";
    s.dBacksightX = 1000.0;
    s.dBacksightY = 1100.0;    // +Y: the orientation is 90 degrees
    s.dBacksightH = 0.0;
    struct Case {
        int mode;
        int clockwise;
        double indexError;
        std::vector<const char*> cells;    // columns 1-5
        std::vector<const char*> results;  // result columns, "" where none
    };
    const Case cases[] = {
        // 90 degrees right of +Y is -X.
        {1, 1, 0, {"P", "90", "100", "2", "1.5"}, {"900.0000", "1000.0000", "52.0000"}},
        {1, 1, 0, {"P", "90", "100", "2", ""}, {"900.0000", "1000.0000", ""}},
        {1, 1, 0, {"P", "90", "100", "", "1.5"}, {"900.0000", "1000.0000", ""}},
        // A level sight: S = D and dh = i - v.
        {0, 1, 0, {"P", "0", "100", "90", "1"}, {"100.0000", "0.5000", "1000.0000", "1100.0000", "50.5000"}},
        // 95 degrees on a clockwise circle is 5 degrees down: S = 100 cos 5, dh = -S tan 5 + i - v.
        {0, 1, 0, {"P", "0", "100", "95", "1.5"}, {"99.6195", "-8.7156", "1000.0000", "1099.6195", "41.2844"}},
        // The same reading counter-clockwise is 5 degrees up.
        {0, 0, 0, {"P", "0", "100", "95", "1.5"}, {"99.6195", "8.7156", "1000.0000", "1099.6195", "58.7156"}},
        // Stadia at 30 degrees up: S = 0.75 D, dh = D sin 30 cos 30.
        {2, 1, 0, {"P", "0", "100", "60", "1.5"}, {"75.0000", "43.3013", "1000.0000", "1075.0000", "93.3013"}},
        // +30" of index error raises a clockwise level sight by 30".
        {0, 1, 30, {"P", "0", "1000", "90", "1.5"}, {"1000.0000", "0.1454", "1000.0000", "2000.0000", "50.1454"}},
        {0, 0, 30, {"P", "0", "1000", "90", "1.5"}, {"1000.0000", "-0.1454", "1000.0000", "2000.0000", "49.8546"}},
        // No circle reading: neither computed nor drawn.
        {0, 1, 0, {"P", "0", "100", "", "1.5"}, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        s.nDetailMode = c.mode;
        s.bClockwiseCircle = c.clockwise;
        s.dIndexError = c.indexError;
        m_view->m_arrToolRows[CAuxModel::FindTool("SBCLDATA")].RemoveAll();
        m_view->SelectTool("SBCLDATA");
        TypeRow(1, {c.cells[0], c.cells[1], c.cells[2], c.cells[3], c.cells[4]});
        m_view->OnCalculate();
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " reading " << c.cells[3]);
        EXPECT_EQ(m_view->m_bDrawn, 1);
        for (size_t k = 0; k < c.results.size(); ++k)
            EXPECT_EQ(m_view->GetCellText(1, 6 + static_cast<int>(k)), c.results[k]) << "column " << 6 + k;
        const bool computed = !CString(c.results[0]).IsEmpty();
        EXPECT_EQ(g_pDrawView->m_arrDetailPoints.GetSize(), computed ? 1 : 0);
        if (computed) {
            EXPECT_EQ(g_pDrawView->m_arrDetailPoints[0].m_strText2, c.results.back());
        }
    }
    // The back sight is labelled with its elevation, 0 included.
    ASSERT_EQ(g_pDrawView->m_arrControlPoints.GetSize(), 2);
    EXPECT_EQ(g_pDrawView->m_arrControlPoints[1].m_strLabel, "0.0000");

    // No station: the message, no cell, no entity, and "图形" leaves the table on screen.
    s.nDetailMode = 1;
    m_view->SelectTool("SBCLDATA");
    TypeRow(1, {"P", "90", "100", "2", "1.5"});
    s.strStationName.Empty();
    Responder().ClearEvents();
    m_view->OnCommand(CTableView::IDC_GRAPHICS);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请先在“项目设置”中设定测站数据。"});
    EXPECT_EQ(m_view->m_bDrawn, 0);
    EXPECT_EQ(m_view->GetCellText(1, 6), "");
    EXPECT_EQ(g_pDrawView->m_arrDetailPoints.GetSize(), 0);
    EXPECT_EQ(g_pDrawView->m_arrControlPoints.GetSize(), 0);
}
