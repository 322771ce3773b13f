// 3-D points taken out of a CAD drawing into a point grid: the import rules, the three modes and
// the grid they fill; and the traverse read from a polyline picked in CAD.

#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "graphics/cad/cad_dispatch_ids.h"
#include "graphics/cad/ui/inport_cad_pt_dlg.h"
#include "graphics/cad/ui/inport_dx_dlg.h"
#include "graphics/cad_link.h"
#include "platform/codepage.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace {

// A point grid as the opener has it: "序号", name, X, Y, H and a remark, ending in an empty row.
void MakeTargetGrid(CListEx& grid, int filledRows, int emptyRows)
{
    // The column numbers the tests use follow this order: 1 is the name, 2 is X, 3 is Y and 4 is
    // H. Column 0 gets no text from this helper.
    const char* const headings[] = {"序号", "点名", "X", "Y", "H", "备注"};
    for (int c = 0; c < 6; ++c)
        grid.InsertColumn(c, headings[c], LVCFMT_LEFT, 60, -1);
    // The empty rows come after the filled ones. Their name cell stays blank, which is how
    // Imported() tells them from rows holding a point.
    grid.SetRowCount(filledRows + emptyRows);
    for (int r = 0; r < filledRows; ++r) {
        grid.SetCellText(r, 1, "P" + FormatInt(r + 1));
        grid.SetCellText(r, 2, "1");
        grid.SetCellText(r, 3, "2");
    }
}

// Takes the entity by value, so the caller's copy stays open.
CDxfEntity Closed(CDxfEntity entity)
{
    entity.closed = true;
    return entity;
}

// The dialog runs without a real modal loop: a test calls its handlers directly and then asks
// whether the session has ended. Members are destroyed in reverse order, so the dialog goes before
// the grid it points to, and the scope before the scripted program whose address it holds.
class CadPointImportTest : public ::testing::Test {
protected:
    // Leaves OnInitDialog to the tests, because some of them look at the state it sets up.
    void SetUp() override
    {
        MakeTargetGrid(m_target, 0, 1);
        m_dialog.m_pTargetGrid = &m_target;
        m_dialog.BeginModalSession();
    }

    // Keeps the document in the fixture, so the drawing stays open for the whole test.
    void Drawing(std::vector<CDxfEntity> entities) { m_document = m_cad.OpenDrawingOf(std::move(entities)); }

    // Uses click() and not setChecked(), because a Qt button emits clicked() only for a click, and
    // code that listens for that signal has to run when the mode changes.
    void Mode(QRadioButton* mode) { mode->click(); }

    // Rows of the rule grid: type, layer, remark; the grid keeps its trailing empty row.
    void RuleRows(const std::vector<std::vector<const char*>>& rows)
    {
        CListEx& grid = m_dialog.m_gridRules;
        grid.DeleteAllRows();
        // The extra row is the empty one that closes the grid. The texts go one column to the
        // right of their index, since column 0 holds no rule data.
        grid.SetRowCount(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < 3; ++c)
                grid.SetCellText(r, c + 1, rows[r][c]);
    }

    // The rows the import added to the target grid: name, X, Y, H.
    std::vector<std::vector<CString>> Imported(int firstRow = 0) const
    {
        std::vector<std::vector<CString>> rows;
        for (int r = firstRow; r < m_target.GetRowCount(); ++r) {
            // Rows without a name are skipped, so the empty row above the imported points and the
            // one below them don't show up in the result.
            if (m_target.GetCellText(r, 1).IsEmpty())
                continue;
            rows.push_back({m_target.GetCellText(r, 1), m_target.GetCellText(r, 2), m_target.GetCellText(r, 3),
                            m_target.GetCellText(r, 4)});
        }
        return rows;
    }

    // Declared before m_scope, whose initialiser takes its address. Swapping the two would hand
    // the scope a program that isn't constructed yet.
    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
    std::shared_ptr<CCadDocument> m_document;
    CListEx m_target;
    CInportCadPtDlg m_dialog;
};

// A repeat is dropped when type and layer equal those of the rule just before it; the remark
// doesn't count, as the "" and "x" of the second case show. Point, line, point therefore stays
// three rules. A row without a type makes no rule, and an unknown type makes one with an empty
// class name.
TEST_F(CadPointImportTest, RulesAreReadFromTheGridComparingOnlyTheRuleBefore)
{
    const struct {
        const char* what;
        std::vector<std::vector<const char*>> rows;
        std::vector<std::vector<const char*>> rules; // type, class, layer
    } cases[] = {
        {"one filled row", {{"多段线", "DGX", "等高线"}}, {{"多段线", "AcDbPolyline", "DGX"}}},
        {"a repeat on the next row", {{"文字", "GCD", ""}, {"文字", "GCD", "x"}}, {{"文字", "AcDbText", "GCD"}}},
        {"a repeat two rows on",
         {{"点", "", ""}, {"直线", "", ""}, {"点", "", ""}},
         {{"点", "AcDbPoint", ""}, {"直线", "AcDbLine", ""}, {"点", "AcDbPoint", ""}}},
        {"a layer without a type", {{"", "GCD", "高程点"}}, {}},
        {"types only sampling writes",
         {{"圆弧", "", ""}, {"多行文字", "0", ""}},
         {{"圆弧", "AcDbArc", ""}, {"多行文字", "AcDbMText", "0"}}},
        {"a type outside the table matches nothing", {{"填充", "", ""}}, {{"填充", "", ""}}},
    };
    m_dialog.OnInitDialog();
    // The return value says whether there is at least one rule, so a grid with nothing but its
    // empty row gives false.
    EXPECT_FALSE(m_dialog.ReadRulesFromGrid()) << "only the trailing empty row";
    for (const auto& c : cases) {
        RuleRows(c.rows);
        EXPECT_EQ(m_dialog.ReadRulesFromGrid(), !c.rules.empty()) << c.what;
        // Must be an ASSERT: the loop below indexes c.rules by the dialog's count and would run
        // past its end if the two sizes differed.
        ASSERT_EQ(m_dialog.m_arRules.GetSize(), static_cast<int>(c.rules.size())) << c.what;
        for (int i = 0; i < m_dialog.m_arRules.GetSize(); ++i) {
            EXPECT_EQ(m_dialog.m_arRules[i].m_strType, c.rules[i][0]) << c.what;
            EXPECT_EQ(m_dialog.m_arRules[i].m_strClassName, c.rules[i][1]) << c.what;
            EXPECT_EQ(m_dialog.m_arRules[i].m_strLayer, c.rules[i][2]) << c.what;
        }
    }
    // A class with no entry gives an empty text, not an error.
    EXPECT_EQ(CadTypeTextOfSample("AcDbHatch"), "");
    EXPECT_EQ(CadTypeTextOfSample("AcDbMText"), "文字");
}

// Picking samples rewrites the rule grid. Of the four rows typed in, the second 直线 and the row
// without a type disappear. The point sample finds its rule already there, and the two MText
// samples share a kind and layer, so they add one row. That leaves three rules and the empty row,
// four in total.
TEST_F(CadPointImportTest, SamplesAddOneRuleAKindAndLayerAndKeepTheHandEdits)
{
    Drawing({MakeCadEntity(DxfEntityType::MText, {{1, 1, 0, 0}}, "GC", "12.5"),
             MakeCadEntity(DxfEntityType::MText, {{5, 1, 0, 0}}, "GC", "13.5"),
             MakeCadEntity(DxfEntityType::Point, {{9, 9, 3, 0}}, "GCD")});
    m_dialog.OnInitDialog();
    Mode(m_dialog.m_rbSamples);
    RuleRows({{"直线", "", "手输"}, {"直线", "", "重复"}, {"", "DGX", "无类型"}, {"点", "GCD", ""}});
    m_cad.QueueSelection({0, 1, 2});

    m_dialog.OnPickSample();
    const CListEx& grid = m_dialog.m_gridRules;
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetCellText(0, 1), "直线");
    // The first of two equal rows survives with its remark, so 手输 stays and 重复 is gone.
    EXPECT_EQ(grid.GetCellText(0, 3), "手输");
    EXPECT_EQ(grid.GetCellText(1, 1), "点");
    EXPECT_EQ(grid.GetCellText(2, 1), "文字");
    EXPECT_EQ(grid.GetCellText(2, 2), "GC");
    EXPECT_EQ(grid.GetCellText(2, 3), "");
    EXPECT_TRUE(grid.IsRowEmpty(3));

    // A failed selection says so and leaves the grid as it was.
    m_cad.QueueCancel();
    // Clears what the successful pick may have logged, so that the comparison below sees the
    // messages of the cancelled one alone.
    Responder().ClearEvents();
    m_dialog.OnPickSample();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"选择样本失败"});
    EXPECT_EQ(grid.GetRowCount(), 4);
}

// New rows go after the last row of the grid, even if that row is empty, and a fresh empty row
// closes the grid. One empty row and one point therefore make three rows. The name is the 1-based
// row number, so the point in row 1 is called "2".
TEST_F(CadPointImportTest, PointsGoBelowEveryRowWithSurveyAxesAndTheProjectDecimals)
{
    m_dialog.OnInitDialog();
    AddCadPt(m_dialog.m_arPoints, 7.12345, 5.1, 12.3, 0.0, CString());
    m_dialog.FillTargetGrid();
    ASSERT_EQ(m_target.GetRowCount(), 3);
    EXPECT_EQ(m_target.GetCellText(0, 1), "") << "the empty row stays empty";
    // Survey X is the drawing's y and survey Y its x, so the two swap places here. 7.12345 is
    // rounded to three decimals, while 5.1 and 12.3 get no padding zeros.
    EXPECT_EQ(Imported(), (std::vector<std::vector<CString>>{{"2", "5.1", "7.123", "12.3"}}));
    EXPECT_TRUE(m_target.IsRowEmpty(2));

    // Ten rows filled, the grid's empty row and one more the opener added.
    CListEx filled;
    MakeTargetGrid(filled, 10, 2);
    m_dialog.m_pTargetGrid = &filled;
    // FillTargetGrid leaves m_arPoints as it was, so the first point is still in the list and is
    // written again. Twelve rows, two points and the closing row make 15.
    AddCadPt(m_dialog.m_arPoints, 1, 2, 3, 0.0, CString());
    m_dialog.FillTargetGrid();
    ASSERT_EQ(filled.GetRowCount(), 15);
    EXPECT_EQ(filled.GetCellText(12, 1), "13");
    EXPECT_EQ(filled.GetCellText(13, 1), "14");
    // The y of the second point. It shows that the points keep the order in which they were added.
    EXPECT_EQ(filled.GetCellText(13, 2), "2");
    EXPECT_TRUE(filled.IsRowEmpty(11));
    EXPECT_TRUE(filled.IsRowEmpty(14));
}

// One drawing goes through two modes of the same dialog. That works because an import that finds
// nothing leaves the session open, so the second attempt can follow without a new dialog.
TEST_F(CadPointImportTest, EachModeReadsItsKindsOfEntity)
{
    Drawing({MakeCadEntity(DxfEntityType::Text, {{100, 200, 0, 0}}, "GCD", "12.5"),
             MakeCadEntity(DxfEntityType::Text, {{110, 200, 0, 0}}, "GCD", "A12"),
             MakeCadEntity(DxfEntityType::Text, {{120, 200, 0, 0}}, "GCD", "12.5m"),
             MakeCadEntity(DxfEntityType::Insert, {{130, 200, 4, 0}}, "GCD", "GC200"),
             MakeCadEntity(DxfEntityType::Spline, {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}, "0")});
    m_dialog.OnInitDialog();

    // Batch mode takes elevations from geometry only: texts, blocks and splines give nothing,
    // and the user is told which were not read.
    Mode(m_dialog.m_rbBatch);
    // A queued selection serves one request, so the same five entities are queued again for the
    // second import.
    m_cad.QueueSelection({0, 1, 2, 3, 4});
    Responder().ClearEvents();
    m_dialog.OnSelectImport();
    EXPECT_FALSE(m_dialog.IsModalSessionEnded());
    EXPECT_EQ(m_dialog.GetStatusText(), "未开始导入。");
    // The classes are listed in the order they are met. The selection is handed out from its end,
    // so the spline comes first and the three texts last.
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"未导入有效三维坐标\n未读取的图元：AcDbSpline 1个，AcDbBlockReference 1个，AcDbText 3个。"});

    // By sample, a rule "文字" and the offsets move the numeric text only.
    Mode(m_dialog.m_rbSamples);
    // The empty layer matches any layer, here GCD. Of the three texts, "12.5" alone reads as a
    // number; "A12" and "12.5m" are passed over, and the block and the spline aren't of the rule's
    // type.
    RuleRows({{"文字", "", ""}});
    // The offsets apply to the drawing axes before the swap: x 100 + 1 = 101 ends up in column Y,
    // and y 200 - 2 = 198 in column X. The elevation comes from the text itself, 12.5, and not
    // from the entity's z of 0.
    m_dialog.m_edOffsetX->setText("1");
    m_dialog.m_edOffsetY->setText("-2");
    m_cad.QueueSelection({0, 1, 2, 3, 4});
    m_dialog.OnSelectImport();
    ASSERT_TRUE(m_dialog.IsModalSessionEnded());
    EXPECT_EQ(m_dialog.GetModalResult(), IDOK);
    EXPECT_EQ(Imported(), (std::vector<std::vector<CString>>{{"2", "198", "101", "12.5"}}));
    EXPECT_GE(m_cad.m_nMinimizations, 1);
}

// Points count as the same when their plan position agrees, whatever their elevation. The line
// shares (10, 10) with the square, so four corners plus two line ends give five rows and not six,
// and closing the square adds no second (0, 0).
TEST_F(CadPointImportTest, SharedAndClosingVerticesComeOnceWithTheFirstElevation)
{
    CDxfEntity square = MakeCadEntity(DxfEntityType::Polyline3d,
                                      {{0, 0, 1, 0}, {10, 0, 2, 0}, {10, 10, 3, 0}, {0, 10, 4, 0}});
    Drawing({Closed(square), MakeCadEntity(DxfEntityType::Line, {{10, 10, 9, 0}, {20, 10, 5, 0}})});
    m_dialog.OnInitDialog();
    Mode(m_dialog.m_rbBatch);
    m_cad.QueueSelection({0, 1});
    m_dialog.OnSelectImport();
    ASSERT_TRUE(m_dialog.IsModalSessionEnded());
    const auto rows = Imported();
    ASSERT_EQ(rows.size(), 5u) << "four corners and the far end of the line";
    // The selection hands entities out in reverse, so the line is read first.
    int corner = -1;
    for (int i = 0; i < 5; ++i)
        if (rows[static_cast<std::size_t>(i)][1] == "10" && rows[static_cast<std::size_t>(i)][2] == "10")
            corner = i;
    // Guards the index below, since corner stays -1 when no row matches.
    ASSERT_GE(corner, 0);
    // The line gives this corner 9 and the square gives it 3. The entity read first wins.
    EXPECT_EQ(rows[static_cast<std::size_t>(corner)][3], "9");
}

// Picking point by point is the mode the dialog opens in, so no mode is chosen here. Two picks at
// the same place stay two rows, unlike shared vertices in the other test.
TEST_F(CadPointImportTest, PickedPointsAreTakenAsTheyAre)
{
    Drawing({});
    m_dialog.OnInitDialog();
    // Esc before the first pick imports nothing.
    m_cad.QueueCancel();
    m_dialog.OnSelectImport();
    EXPECT_FALSE(m_dialog.IsModalSessionEnded());
    EXPECT_EQ(m_dialog.GetStatusText(), "未开始导入。");

    m_cad.QueuePoint(3, 4, 5);
    // Esc ends the picking. With two points already taken it finishes the import instead of
    // discarding them.
    m_cad.QueuePoint(3, 4, 5);
    m_cad.QueueCancel();
    m_dialog.OnSelectImport();
    ASSERT_TRUE(m_dialog.IsModalSessionEnded());
    EXPECT_EQ(Imported(), (std::vector<std::vector<CString>>{{"2", "4", "3", "5"}, {"3", "4", "3", "5"}}));
    // The prompts of both runs are in one list, so the test searches it. The count of 1 belongs to
    // the second pick, when one point has been taken.
    const auto counted = std::find_if(m_cad.m_prompts.begin(), m_cad.m_prompts.end(), [](const CString& prompt) {
        return prompt.Find("请拾取要导入的点(当前已导入1个):") >= 0;
    });
    EXPECT_NE(counted, m_cad.m_prompts.end());
}

// Tests both sides of the limit: exactly the limit imports without a question, one more asks. Each
// pass has its own dialog and grid, because the first pass ends its session and fills its grid.
TEST_F(CadPointImportTest, MoreThanTenThousandEntitiesAskFirst)
{
    for (const int count : {CInportCadPtDlg::kEntitiesWithoutQuestion, CInportCadPtDlg::kEntitiesWithoutQuestion + 1}) {
        std::vector<CDxfEntity> points;
        // Each point has its own x, so none is merged as a repeat and the row count can be
        // compared with the number of entities.
        for (int i = 0; i < count; ++i)
            points.push_back(MakeCadEntity(DxfEntityType::Point, {{1.0 * i, 0, 0, 0}}));
        Drawing(std::move(points));
        CListEx target;
        MakeTargetGrid(target, 0, 1);
        CInportCadPtDlg dialog;
        dialog.m_pTargetGrid = &target;
        dialog.BeginModalSession();
        dialog.OnInitDialog();
        dialog.m_rbBatch->click();
        if (count > CInportCadPtDlg::kEntitiesWithoutQuestion)
            Responder().AnswerMessageBox(IDNO, "要导入的图形数量为10001个，将全部导入，是否继续？");
        dialog.OnImportAll();
        // Fails if the queued No was not used, which proves that the question came up in the
        // larger case.
        Responder().VerifyAllAnswersUsed();
        EXPECT_EQ(dialog.IsModalSessionEnded(), count == CInportCadPtDlg::kEntitiesWithoutQuestion) << count;
        // After an import the grid holds its old empty row, the points and a new empty row, hence
        // count + 2. After a No it still has its single row.
        EXPECT_EQ(target.GetRowCount(), count == CInportCadPtDlg::kEntitiesWithoutQuestion ? count + 2 : 1) << count;
    }
}

// The failure hits while entity properties are being read. The import must turn it into one
// message, stay open for another try and still minimise CAD.
TEST_F(CadPointImportTest, AnAutomationErrorInImportAllIsReportedAndCadPutAway)
{
    Drawing({MakeCadEntity(DxfEntityType::Point, {{1, 2, 3, 0}})});
    m_dialog.OnInitDialog();
    Mode(m_dialog.m_rbBatch);
    m_cad.FailCall("Entity", CadDispId::EntityVisible, DISPATCH_PROPERTYGET, "图形正在重生成。");
    Responder().ClearEvents();
    m_dialog.OnImportAll();
    ASSERT_EQ(Responder().Messages().size(), 1u);
    // Searches for the text instead of comparing the whole message, so the wording around the
    // error is left open.
    EXPECT_NE(Responder().Messages()[0].Find("图形正在重生成。"), -1);
    EXPECT_FALSE(m_dialog.IsModalSessionEnded());
    EXPECT_EQ(m_dialog.GetStatusText(), "未开始导入。");
    EXPECT_GE(m_cad.m_nMinimizations, 1);
}

TEST_F(CadPointImportTest, ModesSetTheirControls)
{
    m_dialog.OnInitDialog();
    // Without the full stop that the status text has after an attempt that imported nothing, so
    // the two states can be told apart.
    EXPECT_EQ(m_dialog.GetStatusText(), "未开始导入");
    EXPECT_EQ(FromQString(m_dialog.m_btnRun->text()), "逐点导入");
    EXPECT_FALSE(m_dialog.m_btnImportAll->isEnabled());
    EXPECT_FALSE(m_dialog.m_edOffsetX->isEnabled());
    Mode(m_dialog.m_rbBatch);
    EXPECT_EQ(FromQString(m_dialog.m_btnRun->text()), "选择图形导入");
    EXPECT_TRUE(m_dialog.m_btnImportAll->isEnabled());
    EXPECT_FALSE(m_dialog.m_btnPickSample->isEnabled());
    Mode(m_dialog.m_rbSamples);
    EXPECT_TRUE(m_dialog.m_btnPickSample->isEnabled());
    EXPECT_TRUE(m_dialog.m_gridRules.isEnabled());
    EXPECT_FALSE(m_dialog.m_btnRecognise->isEnabled());
}

// The deviations outlive each dialog; every test leaves them as a fresh program has them.
class TraverseImportTest : public ::testing::Test {
protected:
    // GoogleTest calls this even after a failed ASSERT, so one failing test can't pass its
    // deviations on to the next.
    void TearDown() override
    {
        CInportDxDlg::s_dCoordDeviation = CInportDxDlg::s_dAngleDeviation = CInportDxDlg::s_dDistanceDeviation = 1.0;
    }

    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
};

// Lays out a five-station traverse, draws it as a polyline and expects the dialog to recover the
// angles and sides. The two end stations have no angle, and the last has no side, so those values
// are 0.
TEST_F(TraverseImportTest, APickedPolylineGivesBackTheTraverseItWasDrawnFrom)
{
    // Survey X north, Y east: a traverse laid out from chosen left angles and sides.
    const double leftAngles[] = {0.0, 2.5, 3.9, 1.2, 0.0};
    const double sides[] = {120.5, 98.25, 143.0, 87.75};
    std::vector<CDxfVertex> drawn;
    double x = 3500000.0, y = 500000.0, azimuth = 0.7;
    // Drawing x is east and drawing y is north, so a survey point goes in as {y, x}.
    drawn.push_back({y, x, 10.0, 0.0});
    for (int i = 0; i < 4; ++i) {
        // The next azimuth is the old one plus the left angle minus pi: 0.7 + 2.5 - pi = 0.058,
        // then 0.817, then -1.125, which has to be normalised. The first side uses the starting
        // azimuth as it is.
        if (i > 0)
            azimuth = NormalizedAngle(azimuth + leftAngles[i] - kPi);
        PolarPoint(x, y, azimuth, sides[i], &x, &y);
        drawn.push_back({y, x, 10.0, 0.0});
    }
    auto document = m_cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::Polyline3d, drawn)});
    m_cad.QueueSelection({0});

    CInportDxDlg dialog;
    dialog.BeginModalSession();
    dialog.OnInitDialog();
    dialog.OnOK();
    ASSERT_TRUE(dialog.IsModalSessionEnded());
    ASSERT_EQ(dialog.m_arUnits.GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        const CInportDxDlg::CDxUnit& unit = dialog.m_arUnits[i];
        // Coordinates are taken over unchanged and must match exactly. Angles and sides are worked
        // out from them again, hence the tolerance.
        EXPECT_EQ(unit.m_dX, drawn[static_cast<std::size_t>(i)].y) << i;
        EXPECT_EQ(unit.m_dY, drawn[static_cast<std::size_t>(i)].x) << i;
        EXPECT_EQ(unit.m_dZ, 10.0) << i;
        EXPECT_NEAR(unit.m_dAngle, leftAngles[i], 1e-9) << i;
        EXPECT_NEAR(unit.m_dDistance, i < 4 ? sides[i] : 0.0, 1e-9) << i;
    }
    // Running the traverse from its first two stations reproduces every station.
    double tx = dialog.m_arUnits[0].m_dX, ty = dialog.m_arUnits[0].m_dY;
    // Starts from the azimuth between the first two stations, since the traverse itself stores
    // none. Errors add up from station to station, so the tolerance is wider than above.
    double tazimuth = AzimuthOf(tx, ty, dialog.m_arUnits[1].m_dX, dialog.m_arUnits[1].m_dY);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            tazimuth = NormalizedAngle(tazimuth + dialog.m_arUnits[i].m_dAngle - kPi);
        PolarPoint(tx, ty, tazimuth, dialog.m_arUnits[i].m_dDistance, &tx, &ty);
        EXPECT_NEAR(tx, dialog.m_arUnits[i + 1].m_dX, 1e-6) << i;
        EXPECT_NEAR(ty, dialog.m_arUnits[i + 1].m_dY, 1e-6) << i;
    }
}

// A selected line with two vertices and a cancelled pick end the same way: the same message, no
// units and an open dialog. The second pass can therefore reuse the dialog of the first.
TEST_F(TraverseImportTest, NoUsablePolylineKeepsTheDialogOpen)
{
    auto document = m_cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::LwPolyline, {{0, 0, 0, 0}, {10, 0, 0, 0}})});
    CInportDxDlg dialog;
    dialog.BeginModalSession();
    dialog.OnInitDialog();
    for (const bool cancel : {false, true}) {
        if (cancel)
            m_cad.QueueCancel();
        else
            m_cad.QueueSelection({0});
        Responder().ClearEvents();
        dialog.OnOK();
        EXPECT_EQ(Responder().Messages(),
                  std::vector<CString>{"未拾取到有效的多段线（至少应有3个顶点），请重新拾取。"});
        EXPECT_FALSE(dialog.IsModalSessionEnded()) << cancel;
        EXPECT_EQ(dialog.m_arUnits.GetSize(), 0) << cancel;
    }
}

// The deviations live in static members, which a successful UpdateData(TRUE) fills; the first
// dialog needn't be closed for the next one to show them. The decimals belong to a single dialog,
// and here the list index equals the number of decimals.
TEST_F(TraverseImportTest, DeviationsAreCheckedAndKeptForTheNextOpening)
{
    CInportDxDlg first;
    first.m_nTraverseType = 2;
    first.m_nCoordDecimals = 4;
    first.m_nAngleDecimals = 1;
    first.BeginModalSession();
    first.OnInitDialog();
    // Holds whatever test ran before, because TearDown puts the three deviations back to 1.
    for (QComboBox* combo : {first.m_cbCoordDeviation, first.m_cbAngleDeviation, first.m_cbDistanceDeviation})
        EXPECT_EQ(FromQString(combo->currentText()), "1");
    EXPECT_EQ(first.m_cbCoordDecimals->currentIndex(), 4);
    EXPECT_EQ(first.m_cbAngleDecimals->currentIndex(), 1);
    EXPECT_FALSE(first.m_cbCoordDeviation->isEnabled());

    // The disabled coordinate deviation is still range-checked.
    first.m_cbCoordDeviation->setCurrentText("101");
    EXPECT_FALSE(first.UpdateData(TRUE));
    first.m_cbCoordDeviation->setCurrentText("0.2");
    first.m_cbAngleDeviation->setCurrentText("0.5");
    first.m_cbDistanceDecimals->setCurrentIndex(2);
    ASSERT_TRUE(first.UpdateData(TRUE));
    EXPECT_EQ(first.m_nDistanceDecimals, 2);

    CInportDxDlg next;
    next.m_nTraverseType = CInportDxDlg::TYPE_COORDINATE_TRAVERSE;
    next.BeginModalSession();
    next.OnInitDialog();
    // The second dialog was given no deviations, so 0.5 and 0.2 can have come only through the
    // shared values.
    EXPECT_EQ(FromQString(next.m_cbAngleDeviation->currentText()), "0.5");
    EXPECT_EQ(FromQString(next.m_cbCoordDeviation->currentText()), "0.2");
    EXPECT_TRUE(next.m_cbCoordDeviation->isEnabled());
}

} // namespace
