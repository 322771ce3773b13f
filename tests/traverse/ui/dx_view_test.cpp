// The adjustment view's own parts: the button row, the input tables with their protected cells,
// the store back into the rows, and the result tables built by code.

#include "traverse/ui/dx_view.h"

#include "../traverse_rows.h"
#include "app/data_view_font.h"
#include "scripted_interaction.h"
#include "table/cus_table_set_dlg.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace traverse_test;

namespace {

// Builds a fresh view for each call, owned by the caller, so cases share no rows or undo steps.
// The two calls after the resize matter: a view that is only constructed still returns null from
// GetButton, as the bare view below shows.
std::unique_ptr<CDxView> ShownView(int width = 900)
{
    auto view = std::make_unique<CDxView>();
    view->resize(width, 400);
    view->OnInitialUpdate();
    view->ResetData();
    return view;
}

// The protection of columns 1 to 9 of a row: 'E' editable, 'P' protected.
CString Protection(const CDxView& view, int row)
{
    // The text is as long as the table is wide, so a table with more or fewer columns than
    // expected fails the comparison too. "EPPPPEEPE" reads as columns 2 to 5 and 8 protected, the
    // rest editable.
    CString text;
    for (int c = 1; c <= view.GetColCount(); ++c)
        text += view.IsCellReadOnly(row, c) ? 'P' : 'E';
    return text;
}

// Fills in names only; every observation and coordinate stays empty. Rows are counted from 0 in
// the model and from 1 in the table, so P1 is rows[2] and table row 3. In type 0, A and D are the
// orientation points, and B and C the stations at the ends.
void SevenRows(CDxView& view, int type)
{
    view.m_nTraverseType = type;
    std::vector<RowTexts> rows;
    const char* names[] = {"A", "B", "P1", "P2", "P3", "C", "D"};
    for (const char* name : names)
        rows.push_back({name});
    SetRows(view, rows);
}

} // namespace

TEST(DxView, ButtonsStepByTheFontAndTheWidth)
{
    struct Case { int width; int pitch; };
    const int widest = g_nRowHeight + 4 * (g_nTextHeight + 3);
    // Ten buttons starting at x = 2 must fit the width. At pitch 20 the last one runs from 182 to
    // 200, the full width of 200; at pitch 59 it ends at 590 of 600. A wide window does not
    // stretch the pitch beyond the font's own value.
    for (const Case& c : {Case{200, 20}, Case{600, std::min(widest, 59)}, Case{3000, widest}}) {
        auto view = ShownView(c.width);
        view->LayoutButtons();
        const UINT ids[] = {CTableView::IDC_TABLE_SETTINGS, CTableView::IDC_COMPUTE, CTableView::IDC_CUSTOM_TABLE,
                            CTableView::IDC_EXPORT_TEXT, CTableView::IDC_EXPORT_WORD, CTableView::IDC_EXPORT_EXCEL,
                            CTableView::IDC_EXPORT_CAD, CTableView::IDC_TOTAL_STATION, CTableView::ID_UNDO,
                            CTableView::ID_REDO};
        for (int k = 0; k < 10; ++k) {
            const QRect rect = view->GetButton(ids[k])->geometry();
            // The pitch includes a gap of 2 pixels: at pitch 20, button 1 covers x from 22 to 40
            // and button 2 starts at 42.
            EXPECT_EQ(rect, QRect(2 + k * c.pitch, 2, c.pitch - 2, g_nRowHeight - 2)) << c.width << " " << k;
        }
        // isVisibleTo asks whether the button would show if the view did, so the result does not
        // depend on the view being on screen.
        EXPECT_FALSE(view->GetButton(CTableView::IDC_PROJECT)->isVisibleTo(view.get()));
        EXPECT_TRUE(view->GetButton(CTableView::ID_UNDO)->isVisibleTo(view.get()));
        EXPECT_FALSE(view->GetButton(CTableView::IDC_CUSTOM_TABLE)->isEnabled());
    }
    // Before the buttons exist nothing is placed.
    CDxView bare;
    bare.LayoutButtons();
    EXPECT_EQ(bare.GetButton(CTableView::IDC_COMPUTE), nullptr);
}

TEST(DxView, TraverseTableCellsByType)
{
    struct Case { int type; std::vector<const char*> protection; };   // rows 1, 2, 4, 6, 7
    // The protection follows a row's place in the traverse. In type 0 the orientation rows 1 and 7
    // take no observations in columns 2 to 5, the end station in row 6 still takes an angle in
    // column 2 but no onward leg, and the point in row 4 takes no known values in columns 6 to 8.
    // Type 3 leaves these known values open in every row listed, since any point of a network may
    // be known.
    const Case cases[] = {
        {0, {"EPPPPEEPE", "EEEEEEEEE", "EEEEEPPPE", "EEPPPEEEE", "EPPPPEEPE"}},
        {1, {"EPEEEEEEE", "EEEEEPPPE", "EEEEEPPPE", "EEEEEPPPE", "EPPPPEEEE"}},
        {2, {"EPPPPEEEE", "EEEEEEEEE", "EEEEEPPPE", "EEEEEPPPE", "EPPPPPPPE"}},
        {3, {"EPEEEEEEE", "EEEEEEEEE", "EEEEEEEEE", "EEEEEEEEE", "EPPPPEEEE"}},
    };
    const char* titles[] = {"闭、附合导线数据输入", "无定向导线数据输入", "支导线数据输入", "特殊导线或网数据输入"};
    for (const Case& c : cases) {
        auto view = ShownView();
        SevenRows(*view, c.type);
        ASSERT_EQ(view->BuildTables(CDxView::kInputTable), 1);
        EXPECT_EQ(view->m_strTitle, CString(titles[c.type]));
        const int shownRows[] = {1, 2, 4, 6, 7};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Protection(*view, shownRows[k]), CString(c.protection[static_cast<size_t>(k)]))
                << "type " << c.type << " row " << shownRows[k];
        EXPECT_EQ(view->m_bAutoAppend, c.type == 2 || c.type == 3 ? 1 : 0);
    }
    auto view = ShownView();
    SevenRows(*view, 0);
    view->BuildTables(CDxView::kInputTable);
    // GetColumnHint takes the column first and the row second, the reverse of IsCellReadOnly and
    // GetCellText. The hint depends on both: column 1 asks for the orientation point in row 1 and
    // for the end station in row 6.
    EXPECT_EQ(view->GetColumnHint(1, 1), CString("输入导线起点处的定向点，如仅计算高程路线则本行可不输"));
    EXPECT_EQ(view->GetColumnHint(1, 6), CString("输入导线终点"));
    EXPECT_EQ(view->GetColumnHint(8, 6), CString("输入终点高程，与起点为同一点的闭合路线可不输"));
}

TEST(DxView, TrigonometricHeightsTakeTheSectionLengthFromTheSide)
{
    for (int unit : {0, 1}) {
        auto view = ShownView();
        SevenRows(*view, 0);
        view->m_nHeightType = 1;
        view->m_nHeightDistanceUnit = unit;
        view->rows[2].textSide = "1234.6";
        view->rows[2].textHeightDiff = "1.5";
        // This row has a side but no height difference, so its section length must stay empty in
        // table row 4.
        view->rows[3].textSide = "99";
        view->BuildTables(CDxView::kInputTable);
        // The side is in metres: 1234.6 is shown unchanged for unit 0, and as 1.2346 km rounded to
        // 1.235 for unit 1. The cell is protected because its value is derived from the side.
        EXPECT_EQ(view->GetCellText(3, 5), CString(unit == 0 ? "1234.6" : "1.235"));
        EXPECT_TRUE(view->IsCellReadOnly(3, 5));
        EXPECT_EQ(view->GetCellText(4, 5), CString());
        EXPECT_EQ(view->m_arrColumns[5].m_strLine2, CString(unit == 0 ? "长(m)" : "长(km)"));
    }
}

TEST(DxView, CoordinateTraverseAndLevellingTables)
{
    auto view = ShownView();
    view->m_nTraverseType = CDxModel::CoordinateTraverse;
    // P is given the values 5 and 6 although it is not an end, to show that column 6 leaves them
    // out.
    SetRows(*view, {{"A", "1", "2"}, {"P", "5", "6"}, {"Q"}, {"B", "3", "4"}});
    view->BuildTables(CDxView::kInputTable);
    EXPECT_EQ(view->m_strTitle, CString("坐标导线数据输入"));
    // The comparison with FALSE turns the integer result into a bool, so any nonzero value counts
    // as protected.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(view->IsCellReadOnly(r, 6) != FALSE, r != 1 && r != 4) << r;
    EXPECT_EQ(view->GetCellText(2, 6), CString());       // known coordinates only at the ends
    EXPECT_TRUE(view->IsCellReadOnly(1, 2));              // the start has no observation

    auto levelling = ShownView();
    levelling->m_nTraverseType = CDxModel::Levelling;
    // One row is fewer than the table shows: building it brings the count up to three.
    levelling->rows.SetSize(1);
    levelling->BuildTables(CDxView::kInputTable);
    view = std::move(levelling);
    EXPECT_EQ(view->GetRowCount(), 3);
    EXPECT_EQ(view->m_strTitle, CString("单面单程水准测量数据输入"));
}

TEST(DxView, StoreTakesTheTextsBackAndTrimsGrownRows)
{
    // The last row of a traverse has no leg: its angle and side go.
    auto view = ShownView();
    SevenRows(*view, 3);
    view->BuildTables(CDxView::kInputTable);
    // Columns 2 and 3 of the last row are protected in type 3, so these texts are set by code. The
    // store must clear both the shown cell and the model's field, or the two would disagree.
    view->SetCellText(7, 2, "90");
    view->SetCellText(7, 3, "100");
    view->SetCellText(3, 3, "250.5");
    view->StoreInputTable();
    EXPECT_EQ(view->GetCellText(7, 3), CString());
    EXPECT_TRUE(view->rows[6].textSide.IsEmpty());
    EXPECT_TRUE(view->rows[6].textAngle.IsEmpty());
    EXPECT_EQ(view->rows[2].textSide, CString("250.5"));
    EXPECT_EQ(view->isComputed, 0);

    // An open traverse grown to 8 rows, the last three without names.
    auto open = ShownView();
    open->m_nTraverseType = CDxModel::OpenTraverse;
    SetRows(*open, {{"A"}, {"B"}, {"P1"}, {"P2"}, {"P3"}, {""}, {""}, {""}});
    open->BuildTables(CDxView::kInputTable);
    // Counted after the table is built, so that the difference is the store's alone: taking the
    // texts back and trimming the rows together make one undo step.
    const int undoBefore = open->m_arrUndo.GetSize();
    open->StoreInputTable();
    EXPECT_EQ(open->GetRowCount(), 5);
    EXPECT_EQ(open->rows.GetSize(), 5);
    EXPECT_EQ(open->m_arrUndo.GetSize(), undoBefore + 1);

    // Three empty rows stay three.
    auto empty = ShownView();
    empty->m_nTraverseType = CDxModel::Network;
    SetRows(*empty, {{""}, {""}, {""}});
    empty->BuildTables(CDxView::kInputTable);
    empty->StoreInputTable();
    EXPECT_EQ(empty->rows.GetSize(), 3);

    // Switching type 0 to 4 keeps the names and known coordinates.
    auto switched = ShownView();
    SevenRows(*switched, 0);
    switched->rows[0].textX = "100";
    switched->rows[1].textAngle = "90";
    switched->BuildTables(CDxView::kInputTable);
    switched->StoreInputTable();
    switched->m_nTraverseType = CDxModel::CoordinateTraverse;
    // The table is rebuilt between the change of type and the second store, so that the store
    // reads cells laid out for the type now in force.
    switched->BuildTables(CDxView::kInputTable);
    switched->StoreInputTable();
    EXPECT_EQ(switched->rows[1].name, CString("B"));
    EXPECT_EQ(switched->rows[0].textX, CString("100"));
    EXPECT_EQ(switched->rows[1].textAngle, CString("90"));
}

// A levelling net A (0), P, B (1) of type 3 computed and shown: the height table keeps its end
// rows (real points of a network) and the accuracy table its note.
TEST(DxView, ResultTablesOfALevellingNet)
{
    auto view = ShownView();
    view->m_nTraverseType = CDxModel::Network;
    // The observed differences 0.6 and 0.42 add up to 1.02 against a known rise of 1, a misclosure
    // of 20 mm. The two sections are equally long, so each is corrected by -10 mm, giving 0.590
    // and 0.410 and the height 0.590 for P.
    SetRows(*view, {{"A", "", "", "0", "", "", "0.6", "1"}, {"P", "", "", "", "", "", "0.42", "1"},
                    {"B", "", "", "1"}});
    // Before a computation a result table computes first and builds nothing itself.
    EXPECT_EQ(view->BuildTables("GCHJSH"), 0);
    EXPECT_EQ(view->isComputed, 1);
    ASSERT_EQ(view->BuildTables("GCHJSH"), 1);
    EXPECT_EQ(view->m_strTitle, CString("水准路线平差计算表"));
    ASSERT_EQ(view->GetRowCount(), 3);
    const char* expected[3][6] = {{"A", "1", "0.6", "-10.00", "+0.590", "0.000"},
                                  {"P", "1", "0.42", "-10.00", "+0.410", "0.590"},
                                  {"B", "", "", "", "", "1.000"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(view->GetCellText(r + 1, c + 1), CString(expected[r][c])) << r << "," << c;
    EXPECT_TRUE(view->GetColumnCarry(3));
    EXPECT_TRUE(view->IsCellReadOnly(1, 1));

    ASSERT_EQ(view->BuildTables("JINGDU"), 1);
    // Two corrections of 10 mm with one redundant observation give a unit error of √200 = 14.14
    // mm. P is reached by two sections of weight 1, so its error is 14.14 / √2 = 10.00. A is a
    // known point and shows none.
    EXPECT_EQ(view->GetCellText(2, 8), CString("10.00"));
    EXPECT_EQ(view->GetCellText(1, 8), CString());

    // The plane table of a net without plane data is empty.
    ASSERT_EQ(view->BuildTables("PMJSH"), 1);
    // A return of 1 does not promise columns: the table counts as built even when it has nothing
    // to show.
    EXPECT_EQ(view->GetColCount(), 0);
}

TEST(DxView, TrimmingAndCustomTablesByType)
{
    struct Case { int type; int rows; };
    // A closed traverse loses its orientation rows, an open one its first, a network none.
    for (const Case& c : {Case{0, 5}, Case{2, 6}, Case{3, 7}}) {
        auto view = ShownView();
        SevenRows(*view, c.type);
        // Set by hand so that the tables are built at once from rows holding only names; this
        // checks the row counts, not computed values.
        view->isComputed = 1;
        ASSERT_EQ(view->BuildTables("KZD"), 1);
        EXPECT_EQ(view->GetRowCount(), c.rows) << c.type;
        EXPECT_EQ(view->m_strTitle, CString("控制点成果表"));
        // The error search table keeps all seven rows whatever the type, unlike the control point
        // table before it.
        ASSERT_EQ(view->BuildTables("SEEKERR"), 1);
        EXPECT_EQ(view->GetRowCount(), 7) << c.type;
    }

    auto view = ShownView();
    SevenRows(*view, 3);
    view->isComputed = 1;
    // A table not defined yet opens its dialog instead.
    Responder().AnswerDialog<CCusTableSetDlg>(IDCANCEL);
    EXPECT_EQ(view->BuildTables("CUSTABLE2"), 0);
    Responder().VerifyAllAnswersUsed();
    view->customTables[2].name = "边长表";
    // The ending LOW is not part of the column's key: it is stripped to "HBCH" and sets the
    // column's carry flag instead. The key lands in column 2 because column 1 holds the point
    // names.
    view->customTables[2].keys.Add("HBCHLOW");
    ASSERT_EQ(view->BuildTables("CUSTABLE2"), 1);
    EXPECT_EQ(view->m_strTitle, CString("边长表"));
    EXPECT_EQ(view->GetColumnKey(2), CString("HBCH"));
    EXPECT_TRUE(view->GetColumnCarry(2));
    // A number beyond the ten custom tables opens no dialog and gives an empty table with 1, where
    // an undefined table within the range gave 0.
    EXPECT_EQ(view->BuildTables("CUSTABLE12"), 1);
    EXPECT_EQ(view->GetColCount(), 0);
}

TEST(DxView, ResultColumnCatalogue)
{
    struct Entry { const char* key; const char* line1; const char* line2; int span; };
    // The span is the number of columns a group heading covers, and the members after the first
    // have an empty first line. "MX" with span 3 thus heads MX, MY and M.
    const Entry catalogue[] = {
        {"DM", "点名", "", 1},              {"ZDM", "至点", "", 1},
        {"X", "坐标", "X( m )", 2},         {"Y", "", "Y( m )", 1},
        {"H", "高程", "( m )", 1},          {"BZH", "备注", "", 1},
        {"MX", "点位中误差", "Mx(mm)", 3},  {"MY", "", "My(mm)", 1},
        {"M", "", "M(mm)", 1},              {"MA", "误差椭圆参数", "A(mm)", 3},
        {"MB", "", "B(mm)", 1},             {"MF", "", "F(°')", 1},
        {"MH", "高程中误", "差(mm)", 1},    {"QJD", "观测角度", "(°' \")", 1},
        {"VJD", "角度改正", "( \" )", 1},   {"HJD", "角度平差", "值(°' \")", 1},
        {"FW", "方位角", "(°' \")", 1},     {"MFW", "方位角中", "误差(\")", 1},
        {"QBCH", "边长观测", "值(m)", 1},   {"VBCH", "边长改正", "数(mm)", 1},
        {"HBCH", "边长平差", "值(m)", 1},   {"MBCH", "边长中误", "差(mm)", 1},
        {"FBCH", "边长相对", "中误差", 1},  {"DX", "坐标增量", "Δx(m)", 4},
        {"QDX", "改正前坐标增量", "Δx(m)", 2}, {"HDX", "改正后坐标增量", "Δx(m)", 2},
        {"VDX", "", "改正(mm)", 1},         {"DY", "", "Δy(m)", 1},
        {"QDY", "", "Δy(m)", 1},            {"HDY", "", "Δy(m)", 1},
        {"VDY", "", "改正(mm)", 1},         {"GJ", "距离", "( m )", 1},
        {"GCZH", "测站数", "", 1},          {"QGCH", "高差观测", "值(m)", 1},
        {"VGCH", "高差改正", "数(mm)", 1},  {"HGCH", "高差平差", "值(m)", 1},
        {"MDJ", "相邻点位", "误差(mm)", 1}, {"DJMG", "高程点间", "误差(mm)", 1},
    };
    auto view = ShownView();
    view->CreateTable(1, 3, "", FALSE);
    Responder().ClearEvents();
    for (const Entry& e : catalogue) {
        // "DX" spans four columns whatever follows it; "Y" alone has no group heading.
        view->SetColumnByKey(2, e.key);
        const CTableView::CColumn& column = view->m_arrColumns[2];
        EXPECT_EQ(column.m_strKey, CString(e.key));
        EXPECT_EQ(column.m_strHeading, CString(e.line1)) << e.key;
        EXPECT_EQ(column.m_strLine2, CString(e.line2)) << e.key;
        EXPECT_EQ(column.m_nSpan, e.span) << e.key;
        EXPECT_EQ(column.m_nMinChars, CString(e.key) == "BZH" ? 8 : 4) << e.key;
    }
    // An unknown key reports a message, so an empty list shows that every key in the catalogue was
    // recognised.
    EXPECT_TRUE(Responder().Messages().empty());

    // The scheme is read at the call.
    view->m_nTraverseType = CDxModel::OpenTraverse;
    view->m_nHeightDistanceUnit = 1;
    // With the scheme used in the loop above, "QDX" was headed "改正前坐标增量" and "GJ" had "( m )". An
    // open traverse drops the "before correction" wording, and distance unit 1 changes metres to
    // kilometres.
    view->SetColumnByKey(1, "QDX");
    view->SetColumnByKey(2, "GJ");
    EXPECT_EQ(view->m_arrColumns[1].m_strHeading, CString("坐标增量"));
    EXPECT_EQ(view->m_arrColumns[2].m_strLine2, CString("( km )"));

    // A key compared exactly: lower case is unknown, kept with reset headings.
    view->SetColumnByKey(3, "dm");
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"指定的数据类型不存在!"});
    EXPECT_EQ(view->m_arrColumns[3].m_strKey, CString("dm"));
    EXPECT_EQ(view->m_arrColumns[3].m_strHeading, CString());
    // Span 0 marks a column without a known heading; every key in the catalogue has at least 1.
    EXPECT_EQ(view->m_arrColumns[3].m_nSpan, 0);
}
