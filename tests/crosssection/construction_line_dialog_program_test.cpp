// The construction-line dialog in the running program, opened by the construction-line table's
// command 2135 and driven through its controls: what it shows of the row, what OK writes back,
// the enable rules, and the generation commands on hand-made capped sections, at one stake and
// over a range of stakes written straight into the table.

#include "../app/started_program_fixture.h"
#include "scripted_interaction.h"

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "alignment/station_records.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/construction_line.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/shgx_input_dlg.h"
#include "datainput/data_view.h"
#include "document/project_objects.h"
#include "geometry/number_text.h"
#include "graphics/input_cad_dlg.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// Named, not anonymous: the test sources are compiled in batches that share one scope.
namespace construction_line_dialog_test {

// Plan coordinates where chainage 0 lies. The line runs due north, so CapByHand gets a section's
// position by adding its chainage to kX0 and leaving kY0 as it is.
constexpr double kX0 = 1000.0, kY0 = 2000.0;
constexpr UINT kDialogCommand = 2135;
using Row = std::vector<const char*>;
using Rows = std::vector<Row>;

// The text is compared whole with what the dialog shows, so the line breaks have to stay as
// carriage return plus line feed.
const char* const kNotFound =
    "你所输入的桩号在已戴帽成功的横断面中没有找到，\r\n请检查该桩号是否位于指定的计算区间内，\r\n以及是否输入有该断面的横断面地面线。";

// y = 99.85 - (x - 7.5) / 1.5, the fill slope of every section below, met by y = a0 + a1 x.
std::pair<double, double> OnSlope(double a0, double a1)
{
    // The slope is rewritten as y = b0 + b1 x, with b0 = 104.85 and b1 = -0.6667, and set equal to
    // the given line. For a0 = 99 and a1 = -0.03 this gives x = 5.85 / 0.63667 = 9.188 and y =
    // 98.724. The result is a point of the section only while x lies between 7.5 and 13.275, where
    // the slope reaches the ground, and a1 must not equal b1.
    const double b0 = 99.85 + 7.5 / 1.5, b1 = -1.0 / 1.5;
    const double x = (b0 - a0) / (a1 - b1);
    return {x, a0 + a1 * x};
}

// Each test lays hand-made sections and table rows into the running program, queues what is to be
// done in the dialog, sends the command, and then compares the table, the model and the recorded
// messages. The plan comes from SetUp; the sections and rows have to be in place before RunDialog,
// because the dialog works on them while the command runs.
class ConstructionLineDialogProgram : public StartedProgramTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the global view and model objects used below belong
        // to the started program. ASSERT_TRUE ends SetUp at once if the start fails, before those
        // pointers are used.
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
        // Due north from (1000, 2000); stations are chainages.
        CPmZdView& plan = *g_pPmZdView;
        CArray<CPmZdView::CPmElement>& chain = plan.m_arrPmElement;
        chain.SetSize(2);
        chain[0].SetElement('Z', 1, 0.0, kX0, kY0, 0.0, 3000.0, 1e10, 1e10);
        // The closing element has no length and takes its start from the end fields of the first,
        // so the first has to be set before it.
        chain[1].SetElement(' ', 1, 3000.0, chain[0].m_dEndX, chain[0].m_dEndY, 0.0, 0.0, 1e10, 1e10);
        plan.m_bPlanDone = 1;
        // One chain of stations along the plan.
        plan.m_arrDlQj.SetSize(1);
        // Station and mileage share the same ends and the offset is 0, so a typed station equals
        // its chainage. The tests rely on this when they type 1000 for the section at chainage
        // 1000. A station past 3000, such as K9+000, is on no chain.
        plan.m_arrDlQj[0].m_dStartStation = plan.m_arrDlQj[0].m_dStartMileage = 0.0;
        plan.m_arrDlQj[0].m_dEndStation = plan.m_arrDlQj[0].m_dEndMileage = 3000.0;
        plan.m_arrDlQj[0].m_dOffset = 0.0;
        plan.m_bChainBreaksDone = 1;
        // With two decimals the section at 1100.004 is written to the table as 1100.
        plan.m_nStationDecimals = 2;
        Model().m_nShgXShown = 0;
    }

    static CHdm& Model() { return *g_pHdm; }
    static CListEx& Table() { return g_pDataView->m_List; }

    // Capped sections by hand at the chainages: design 100, ground 96, a template ending at
    // (7.5, 99.85) and a 1:1.5 fill slope down to the ground on both sides; a trough line at 99.4.
    static void CapByHand(const std::vector<double>& chainages)
    {
        CHdm& model = Model();
        // Shrinking to nothing first makes the next call build new sections, so nothing set on an
        // earlier one, such as its cap kind or a side line, carries over.
        model.m_arDDmSj.SetSize(0);
        model.m_arDDmSj.SetSize(static_cast<int>(chainages.size()));
        for (int i = 0; i < model.m_arDDmSj.GetSize(); ++i) {
            CHdm::CDDmSj& s = model.m_arDDmSj[i];
            s.m_Zh.station = chainages[i];
            s.m_Zh.x = kX0 + chainages[i];
            s.m_Zh.y = kY0;
            s.m_Zh.azimuth = 0.0;
            s.m_dDesignElev = 100.0;
            s.m_dGroundElev = 96.0;
            for (int side : {0, 1}) {
                Set(s.Surface(side), {{0.0, 100.0}, {7.5, 99.85}});
                // The slope falls 3.85 from 99.85 to the ground at 96, which at 1:1.5 takes 5.775
                // across and ends at 13.275. OnSlope repeats the same start and gradient, so the
                // two have to be changed together.
                Set(s.SideLine(side), {{7.5 + 3.85 * 1.5, 96.0}});
                // The trough line ends at 7.6, just outside the template edge at 7.5, and has its
                // own centre elevation of 99.4, which differs from the design elevation and so can
                // be told apart in the results.
                Set(s.Riro(side), {{0.0, 99.4}, {7.6, 99.25}});
                Set(s.Clear(side), {{0.0, 96.0}, {30.0, 96.0}});
            }
        }
        // The calculated range takes in every section just made, and the capped flag marks them as
        // finished. Both are set after the sections, as the last index comes from their number.
        model.m_nCalcFirst = 0;
        model.m_nCalcLast = model.m_arDDmSj.GetSize() - 1;
        model.m_bCapped = 1;
    }
    static void Set(CArray<CDataUnit>& line, std::initializer_list<std::pair<double, double>> points)
    {
        line.RemoveAll();
        for (const auto& [h, v] : points)
            line.Add(CDataUnit{h, v});
    }

    // The construction line's rows as the table shows them, then its blank row.
    static void ShowTable(const Rows& rows, int offsetType = 0, int heightType = 2)
    {
        // Leaving the table shown stores it: the rows are set after.
        g_pDataView->ShowDataType("");
        CHdm::CShgX& line = Model().m_arShgX[0];
        line.m_nOffsetType = offsetType;
        line.m_nHeightType = heightType;
        line.m_arDmx.RemoveAll();
        for (const Row& cells : rows) {
            // A row may give fewer than four cells, and the others keep the value they were built
            // with. It must not give more, as there are only four fields to point to.
            CHdm::CStrDmx row;
            CString* fields[] = {&row.m_strStation, &row.m_strCenterElev, &row.m_strGroundL, &row.m_strGroundR};
            for (size_t k = 0; k < cells.size(); ++k)
                *fields[k] = cells[k];
            line.m_arDmx.Add(row);
        }
        g_pDataView->ShowDataType("HDM_FQSHGX0");
        // Filling and showing the table may itself mark the document or record events. Both are
        // cleared last, so that what a test finds afterwards comes from the dialog.
        g_pDoc->SetModifiedFlag(FALSE);
        Responder().ClearEvents();
    }

    static std::vector<std::vector<CString>> TableRows()
    {
        // Column 0 is left out, and the blank row at the end is included. A table without data
        // therefore gives one row of four empty cells, not an empty list.
        std::vector<std::vector<CString>> rows;
        for (int r = 0; r < Table().GetRowCount(); ++r)
            rows.push_back({Table().GetCellText(r, 1), Table().GetCellText(r, 2), Table().GetCellText(r, 3),
                            Table().GetCellText(r, 4)});
        return rows;
    }

    // Runs 2135 on the row with the dialog answered by result after drive.
    static void RunDialog(int row, int result, const std::function<void(CShgxInputDlg&)>& drive)
    {
        // The command works on the current row, so the cell is chosen first. The answer also has
        // to be queued before the command, which opens the dialog and runs drive inside the call.
        // A failed assertion here leaves only this helper, and the calling test goes on.
        Table().SetCurCell(row, 3);
        Responder().AnswerDialog<CShgxInputDlg>(result, drive);
        ASSERT_TRUE(g_pDataView->OnCommand(kDialogCommand));
    }

    static std::vector<std::vector<CString>> GridRows(const CListEx& grid)
    {
        // Column 0, the running number, is skipped and the blank entry row is kept, so a grid with
        // one point gives two rows. The number of columns varies, being one more when points are
        // given by coordinates.
        std::vector<std::vector<CString>> rows;
        for (int r = 0; r < grid.GetRowCount(); ++r) {
            std::vector<CString> cells;
            for (int c = 1; c < const_cast<CListEx&>(grid).GetColumnCount(); ++c)
                cells.push_back(grid.GetCellText(r, c));
            rows.push_back(cells);
        }
        return rows;
    }
    static std::vector<CString> Headings(CListEx& grid)
    {
        // Starts at column 0, unlike GridRows, so the running number's heading is part of what is
        // compared.
        std::vector<CString> titles;
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            titles.push_back(grid.GetColumnTitle(c));
        return titles;
    }

    // Chooses the continuous mode with the reference elevation and the range, as the user would.
    static void ChooseRange(CShgxInputDlg& d, const char* start, const char* end, int reference = 0)
    {
        // The mode goes first, because the reference and the constant are disabled until the
        // continuous mode is chosen. OnModeChanged is called directly, so the enable states follow
        // the new reference without depending on a signal from a change made in code.
        d.m_rbModes[1]->click();
        d.m_cbReference->setCurrentIndex(reference);
        d.OnModeChanged();
        d.m_cbStartStation->setEditText(ToQString(start));
        d.m_cbEndStation->setEditText(ToQString(end));
    }
    // The tests use 2 to carry entered lines to the design line, 3 for the trough line and 5 for
    // CAD; those that choose none get the line by crossfall. Qt ignores a click on a disabled
    // button, so method 5 can be chosen only in the single-stake mode.
    static void ChooseMethod(CShgxInputDlg& d, int method) { d.m_rbMethods[method]->click(); }
};

using Strings = std::vector<CString>;
using Table2 = std::vector<std::vector<CString>>;

TEST_F(ConstructionLineDialogProgram, TheRowShowsInTheGridsAndComesBackAsTyped)
{
    struct Case {
        const char* name;
        int offsetType, heightType;
        Row row;
        Strings headings;
        Table2 left;
        // Counts the blank entry row too: the text "1;2||" is one point and two empty ones, which
        // makes 4 rows.
        int rightRows;
        const char* leftBack;
        const char* rightBack;
    };
    // The text need not come back as it was typed. A coordinate point without its third field
    // gains a separator, "1;2" becoming "1;2;". An empty point between others is kept as ";",
    // while empty points at the end are dropped, so "1;2||" returns as "1;2".
    const Case cases[] = {
        {"empty cells", 0, 2, {"", "", "", ""}, {"序号", "平距", "高程"}, {{"", ""}}, 1, "", ""},
        {"offsets and heights against the previous point", 0, 1, {"100", "20", "2.5;-0.3|4;-0.5", ""},
         {"序号", "平距", "高差"}, {{"2.5", "-0.3"}, {"4", "-0.5"}, {"", ""}}, 1, "2.5;-0.3|4;-0.5", ""},
        {"coordinates show a missing third field", 2, 2, {"100", "20", "1;2", "3;4;5"}, {"序号", "X", "Y", "高程"},
         {{"1", "2", ""}, {"", "", ""}}, 2, "1;2;", "3;4;5"},
        {"an empty point in between", 0, 2, {"100", "20", "1;2||3;4", "1;2||"}, {"序号", "平距", "高程"},
         {{"1", "2"}, {"", ""}, {"3", "4"}, {"", ""}}, 4, "1;2|;|3;4", "1;2"},
    };
    for (const Case& c : cases) {
        ShowTable({c.row}, c.offsetType, c.heightType);
        RunDialog(0, IDOK, [&](CShgxInputDlg& d) {
            EXPECT_EQ(Headings(d.m_listLeft), c.headings) << c.name;
            EXPECT_EQ(GridRows(d.m_listLeft), c.left) << c.name;
            EXPECT_EQ(d.m_listRight.GetRowCount(), c.rightRows) << c.name;
        });
        EXPECT_EQ(Table().GetCellText(0, 3), c.leftBack) << c.name;
        EXPECT_EQ(Table().GetCellText(0, 4), c.rightBack) << c.name;
        EXPECT_EQ(Model().m_arShgX[0].m_arDmx[0].m_strGroundL, c.leftBack) << c.name << ": stored";
        // OK in the single-stake mode marks the document even where the cells come back the same,
        // as in the case with empty cells.
        EXPECT_TRUE(g_pDoc->IsModified()) << c.name;
    }
}

TEST_F(ConstructionLineDialogProgram, WithoutTheShownLineTheCommandBeepsAndOpensNothing)
{
    ShowTable({{"100", "20", "1;2", ""}});
    // One past the last index, so no construction line answers to it. The table itself stays on
    // screen, and the command has to notice this before opening a dialog.
    Model().m_nShgXShown = Model().m_arShgX.GetSize();
    Table().SetCurCell(0, 3);
    ASSERT_TRUE(g_pDataView->OnCommand(kDialogCommand));
    EXPECT_EQ(Responder().BeepCount(), 1);
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());
}

TEST_F(ConstructionLineDialogProgram, TheChoicesEnableTheirControls)
{
    ShowTable({{"100", "20", "", ""}});
    RunDialog(0, IDOK, [](CShgxInputDlg& d) {
        // The template's states until the first change.
        EXPECT_FALSE(d.m_cbReference->isEnabled());
        EXPECT_FALSE(d.m_edElevationConstant->isEnabled());
        EXPECT_TRUE(d.m_cbStartStation->isEnabled());
        EXPECT_EQ(d.m_tooltip.TextOf(d.m_btnGenerateAll), "按选定的方式同时生成左右两侧施工线");

        // The continuous mode turns off what belongs to a single row, that is the stake, its
        // centre elevation, both grids and the CAD method, and turns on the range and the
        // reference.
        d.m_rbModes[1]->click();
        for (QWidget* w : std::initializer_list<QWidget*>{d.m_edStation, d.m_edCenterElevation, &d.m_listLeft,
                                                          &d.m_listRight, d.m_rbMethods[5]})
            EXPECT_FALSE(w->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{d.m_cbStartStation, d.m_cbEndStation, d.m_cbReference,
                                                          d.m_edElevationConstant})
            EXPECT_TRUE(w->isEnabled());

        d.m_cbCrossfallMode->setCurrentIndex(0);
        d.OnModeChanged();
        EXPECT_FALSE(d.m_edCrossfallLeft->isEnabled());
        EXPECT_FALSE(d.m_edCrossfallRight->isEnabled());
        // Disabling the field does not clear it: the crossfall is still there when the field is
        // enabled again.
        EXPECT_EQ(d.m_edCrossfallLeft->text(), "-3");

        // Back to the single stake first, because the CAD method cannot be clicked in the
        // continuous mode.
        d.m_rbModes[0]->click();
        ChooseMethod(d, 5);
        EXPECT_TRUE(d.m_btnGenerateAll->isEnabled());
        // The button is still enabled here and the refusal comes as a message, the first of the
        // two checked at the end. Only the OnModeChanged below disables the button.
        d.m_btnGenerateAll->click();
        d.m_cbCrossfallMode->setCurrentIndex(3);
        d.OnModeChanged();
        EXPECT_FALSE(d.m_btnGenerateAll->isEnabled());
        EXPECT_TRUE(d.m_edCrossfallLeft->isEnabled());

        d.m_edCrossfallLeft->setText("25");
        // 25 is outside -20 to 20, so OK gives a message and the dialog stays open. The valid
        // value is put back afterwards so that the queued OK can close it.
        d.OnOkClicked();
        EXPECT_FALSE(d.IsModalSessionEnded());
        d.m_edCrossfallLeft->setText("-3");
    });
    EXPECT_EQ(Responder().Messages(), (Strings{"只能左右侧施工线分开单独导入", "请输入一个 -20 至 20 之间的数字。"}));
}

TEST_F(ConstructionLineDialogProgram, OkAfterARangeWritesNothingBack)
{
    // The cells hold letters instead of points, so any rewriting from the grids would show.
    ShowTable({{"100", "20", "L", "R"}});
    RunDialog(0, IDOK, [](CShgxInputDlg& d) {
        // The mode in force when OK is pressed decides. The 9 typed into the grid is dropped
        // because the continuous mode is still chosen; FromCad returns to the single stake before
        // OK for this reason.
        d.m_rbModes[1]->click();
        d.m_listLeft.SetCellText(0, 1, "9");
    });
    EXPECT_EQ(TableRows()[0], (Strings{"100", "20", "L", "R"}));
    EXPECT_FALSE(g_pDoc->IsModified());
}

TEST_F(ConstructionLineDialogProgram, AtOneStake)
{
    CapByHand({1000.0, 1050.0});
    ShowTable({{"1000", "99", "", ""}});
    // A stake a ten-thousandth off the section is none.
    RunDialog(0, IDCANCEL, [](CShgxInputDlg& d) {
        // The single stake has to match far more closely than the ends of a range, where a section
        // at 1100.004 still counts as 1100.
        d.m_edStation->setText("1000.0001");
        d.m_btnGenerateLeft->click();
    });
    EXPECT_EQ(Responder().Messages(), Strings{kNotFound});

    // As the trough line: its centre becomes the centre construction elevation.
    Responder().ClearEvents();
    RunDialog(0, IDOK, [](CShgxInputDlg& d) {
        ChooseMethod(d, 3);
        d.m_btnGenerateLeft->click();
        EXPECT_EQ(d.m_edCenterElevation->text(), "99.4");
        // The trough line's first point, at offset 0, moves to the centre elevation, and only the
        // points beyond it enter the grid, with three decimals.
        EXPECT_EQ(GridRows(d.m_listLeft), (Table2{{"7.600", "99.250"}, {"", ""}}));
    });
    EXPECT_EQ(TableRows()[0], (Strings{"1000", "99.4", "7.600;99.250", ""}));

    // By crossfall, each side; both with no stake give the message once a side.
    Responder().ClearEvents();
    RunDialog(0, IDOK, [](CShgxInputDlg& d) {
        d.m_edCenterElevation->setText("99");
        d.m_btnGenerateAll->click();
        // The second click fails on both sides, but the lines made by the first stay in the grids.
        // The stake is typed again before OK because the row takes its station from this field.
        d.m_edStation->setText("");
        d.m_btnGenerateAll->click();
        d.m_edStation->setText("1000");
    });
    // From 99 at the centre with a crossfall of -3 percent the line meets the slope at
    // 9.188;98.724. The section is symmetrical, so both sides expect the same text.
    const auto end = OnSlope(99.0, -0.03);
    const CString expected = FormatDouble(end.first, 3) + ";" + FormatDouble(end.second, 3);
    EXPECT_EQ(TableRows()[0], (Strings{"1000", "99", expected, expected}));
    EXPECT_EQ(Responder().Messages(), (Strings{"您选择的是单桩号施工线输入，请先输入当前桩号",
                                               "您选择的是单桩号施工线输入，请先输入当前桩号"}));
}

TEST_F(ConstructionLineDialogProgram, FromCad)
{
    CapByHand({1000.0});
    ShowTable({{"1000", "99", "1;98", ""}});
    // Cancelled, or confirmed with no vertex: the side stays. Then a right side drawn leftward.
    Responder().AnswerDialog<CInputCadDlg>(IDCANCEL);
    // The answers are used up in the order they were queued: two for the left clicks, the third
    // for the first right click. The last right click is refused with a message before any CAD
    // dialog opens, so it needs no answer, and the check at the end of the test finds none left
    // over.
    Responder().AnswerDialog<CInputCadDlg>(IDOK, [](CInputCadDlg& cad) { cad.m_arrVertices.RemoveAll(); });
    Responder().AnswerDialog<CInputCadDlg>(IDOK, [](CInputCadDlg& cad) {
        cad.m_arrVertices.RemoveAll();
        // The vertex nearest the centre, (500, 10), stands for offset 0 at the centre elevation
        // 99. The others are measured from it and their order is turned round: (510, 9) gives
        // 10;98 and (520, 7) gives 20;96.
        for (const auto& [x, y] : std::initializer_list<std::pair<double, double>>{{520.0, 7.0}, {510.0, 9.0}, {500.0, 10.0}})
            AddCadPt(cad.m_arrVertices, x, y, CCadPt::kUnsetZ, 0.0, CString());
    });
    RunDialog(0, IDOK, [](CShgxInputDlg& d) {
        ChooseMethod(d, 5);
        d.m_btnGenerateLeft->click();
        d.m_btnGenerateLeft->click();
        EXPECT_EQ(GridRows(d.m_listLeft), (Table2{{"1", "98"}, {"", ""}}));
        d.m_btnGenerateRight->click();
        ChooseRange(d, "1000", "1000");
        d.m_btnGenerateRight->click();
        // OK writes the grids back only in the single-stake mode, so the mode is changed back
        // before the dialog closes.
        d.m_rbModes[0]->click();
    });
    EXPECT_EQ(TableRows()[0], (Strings{"1000", "99", "1;98", "10.000;98.000|20.000;96.000"}));
    EXPECT_EQ(Responder().Messages(), Strings{"您选择的是连续桩号施工线输入，不可使用从CAD导入功能。"});
    Responder().VerifyAllAnswersUsed();
}

TEST_F(ConstructionLineDialogProgram, OverARangeIntoAnEmptyTable)
{
    // 1020 lies inside an earthwork deduction; 1100.004 within the station tolerance of the end.
    CapByHand({990.0, 1000.0, 1002.5, 1020.0, 1050.0, 1100.004, 1110.0});
    Model().m_arDDmSj[3].m_nCapKind = -1;
    ShowTable({});
    RunDialog(0, IDOK, [](CShgxInputDlg& d) {
        ChooseRange(d, "K1+000", "K1+100");
        d.m_btnGenerateLeft->click();
    });
    const auto end = OnSlope(99.0, -0.03);
    const CString left = FormatDouble(end.first, 3) + ";" + FormatDouble(end.second, 3);
    // 990 and 1110 lie outside the range and 1020 is skipped, which leaves four rows in chainage
    // order. Their centre is 99, one below the design elevation of 100, with the constant left as
    // the dialog opened with it. The right cells stay empty because only the left was generated.
    EXPECT_EQ(TableRows(), (Table2{{"1000", "99.000", left, ""},
                                   {"1002.5", "99.000", left, ""},
                                   {"1050", "99.000", left, ""},
                                   {"1100", "99.000", left, ""},
                                   {"", "", "", ""}}));
    // Four rows are stored against five shown, as the blank entry row is not part of the model.
    EXPECT_EQ(Model().m_arShgX[0].m_arDmx.GetSize(), 4);
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_TRUE(g_pDataView->m_btnUndo.isEnabled());
    // One undo takes back the whole run, all four rows together, and leaves the blank row.
    Table().OnUndo();
    EXPECT_EQ(TableRows(), (Table2{{"", "", "", ""}}));
}

TEST_F(ConstructionLineDialogProgram, OverARangeIntoRowsThatHoldTheOtherSide)
{
    CapByHand({1000.0, 1025.0, 1050.0, 1100.0});
    // A section whose design line the line cannot meet yields nothing: an existing row stays, and
    // no row is left behind for one without.
    Model().m_arDDmSj[1].SideLine(1).RemoveAll();
    // Without its side line the section's design line ends at 7.5, at 99.85. The construction line
    // is at 97.775 there, well below it, so the two never meet. Index 1 is the side the left
    // button works on.
    Model().m_arDDmSj[3].SideLine(1).RemoveAll();
    // There is no row for 1025 and none may appear. The row for 1100 must keep even its centre
    // elevation of 7, while the two that succeed take 98 in place of 5 and 6. The right cells stay
    // in all three.
    ShowTable({{"1000", "5", "", "R1"}, {"1050", "6", "", "R2"}, {"1100", "7", "L3", "R3"}});
    RunDialog(0, IDOK, [](CShgxInputDlg& d) {
        ChooseRange(d, "1000", "1100");
        d.m_edElevationConstant->setText("-2");
        d.m_btnGenerateLeft->click();
    });
    // The design elevation of 100 less 2 gives a centre of 98, and the line meets the slope at
    // 10.759;97.677.
    const auto end = OnSlope(98.0, -0.03);
    const CString left = FormatDouble(end.first, 3) + ";" + FormatDouble(end.second, 3);
    EXPECT_EQ(TableRows(), (Table2{{"1000", "98.000", left, "R1"},
                                   {"1050", "98.000", left, "R2"},
                                   {"1100", "7", "L3", "R3"},
                                   {"", "", "", ""}}));
}

TEST_F(ConstructionLineDialogProgram, OverARangeRefusals)
{
    CapByHand({1000.0, 1050.0});
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        int reference;
        Strings messages;
        size_t rows;
    };
    // The first four cases stop with a message before the run starts. The last two start, write no
    // row and give no message, so the document still counts as modified. The one row expected each
    // time is the blank one.
    const Case cases[] = {
        {"an empty start", "", "1050", 0, {"您选择的是连续桩号施工线输入，请先输入起点桩号"}, 1},
        {"an empty end", "1000", "", 0, {"您选择的是连续桩号施工线输入，请输入终点桩号"}, 1},
        {"a start naming no station", "K9+000", "1050", 0, {"起点桩号不存在，请检查桩号及断链数据"}, 1},
        {"an end naming no station", "1000", "K9+000", 0, {"终点桩号不存在，请检查桩号及断链数据"}, 1},
        {"the start after the end", "1050", "1000", 0, {}, 1},
        {"an earlier line's elevation, the first line having none", "1000", "1050", 2, {}, 1},
    };
    for (const Case& c : cases) {
        ShowTable({});
        RunDialog(0, IDOK, [&](CShgxInputDlg& d) {
            ChooseRange(d, c.start, c.end, c.reference);
            d.m_btnGenerateLeft->click();
        });
        EXPECT_EQ(Responder().Messages(), c.messages) << c.name;
        EXPECT_EQ(TableRows().size(), c.rows) << c.name;
        // A run that started stores and computes even when it wrote nothing.
        EXPECT_EQ(g_pDoc->IsModified() != 0, c.messages.empty()) << c.name;
    }
}

TEST_F(ConstructionLineDialogProgram, AnEarlierLinesElevationStartsTheLine)
{
    CapByHand({1000.0, 1050.0});
    Model().m_arShgX[0].m_arDmx.RemoveAll();
    CHdm::CStrDmx earlier;
    earlier.m_strStation = "1050";
    earlier.m_strCenterElev = "99.5";
    Model().m_arShgX[0].m_arDmx.Add(earlier);
    // The same object is added again with new values, which leaves the earlier rows out of
    // chainage order, 1050 before 1000. The row for 1000 has no elevation to start from, so no row
    // is expected for that stake.
    earlier.m_strStation = "1000";
    earlier.m_strCenterElev = "";
    Model().m_arShgX[0].m_arDmx.Add(earlier);
    Model().m_nShgXShown = 1;
    g_pDataView->ShowDataType("HDM_FQSHGX1");
    RunDialog(0, IDOK, [](CShgxInputDlg& d) {
        ChooseRange(d, "1000", "1050", 2);
        d.m_edElevationConstant->setText("0.5");
        d.m_btnGenerateRight->click();
    });
    // The earlier line's 99.5 plus the constant 0.5 gives a centre of 100, and the line meets the
    // slope at 7.618;99.771.
    const auto end = OnSlope(100.0, -0.03);
    EXPECT_EQ(TableRows(), (Table2{{"1050", "100.000", "", FormatDouble(end.first, 3) + ";" + FormatDouble(end.second, 3)},
                                   {"", "", "", ""}}));
}

TEST_F(ConstructionLineDialogProgram, EnteredLinesOfTheTableAreCarriedToTheDesignLine)
{
    // Two sections are enough for every outcome: 1000 has one and its rows are carried, 1075 has
    // none, and the two rows at 1050 lack either the left line or the centre elevation. Rows that
    // cannot be carried stay exactly as they were typed.
    CapByHand({1000.0, 1050.0});
    // The last row goes back in chainage, behind a stake with no section.
    ShowTable({{"1000", "100", "20;-2", "R"}, {"1050", "100", "", "R"}, {"1075", "100", "20;-2", ""},
               {"1050", "", "20;-2", ""}, {"1000", "100", "20;-2", ""}},
              0, 0);
    RunDialog(0, IDOK, [](CShgxInputDlg& d) {
        ChooseMethod(d, 2);
        // The range is not used by this method.
        ChooseRange(d, "1050", "1050");
        d.m_btnGenerateLeft->click();
    });
    // Heights here are differences from the centre, so 20;-2 is a line falling from 100 to 98 over
    // 20, a gradient of -0.1. It is cut back to where it meets the slope, at 8.559 and 99.144, and
    // written as a difference again, -0.856.
    const auto end = OnSlope(100.0, -0.1);
    EXPECT_EQ(TableRows(), (Table2{{"1000", "100", FormatDouble(end.first, 3) + ";" + FormatDouble(end.second - 100.0, 3), "R"},
                                   {"1050", "100", "", "R"},
                                   {"1075", "100", "20;-2", ""},
                                   {"1050", "", "20;-2", ""},
                                   {"1000", "100", FormatDouble(end.first, 3) + ";" + FormatDouble(end.second - 100.0, 3), ""},
                                   {"", "", "", ""}}));
}

} // namespace construction_line_dialog_test
