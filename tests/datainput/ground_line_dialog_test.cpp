// The ground-line dialog opened on a row of the data-input view's ground-line table: what it loads
// and proposes, what it writes back when the row is left, the rows it refuses without touching the
// grid, and its sort, centre-elevation and CAD commands on the point grids.

#include "data_view_fixture.h"

#include "alignment/profile_records.h"
#include "crosssection/ui/dmx_input_dlg.h"
#include "geometry/number_text.h"
#include "graphics/input_cad_dlg.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <vector>

namespace {

// Opens the ground-line dialog on a grid row by its command, calls its handlers while it runs, and
// compares the view's grid and the messages afterwards. ShowRows lays out the table, then Open
// selects the row, queues the answer and sends the command; it returns after the dialog has
// closed. Checks of the dialog's own state therefore stand in the callback, checks of what was
// written back after Open. The offset and height types must be set before Open, as the dialog
// takes them from the sections. Grid rows count from 0, the dialog's m_nRow from 1.
constexpr UINT kGroundLineDialog = 2134;

// Starts each test with a straight computed plan, offsets counted from the centre and absolute
// heights; tests of other formats overwrite the two types before they show their rows.
class GroundLineDialog : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_pDataView = &m_view;
        ComputeStraightPlan(m_line);
        m_sections.m_nGroundOffsetType = 0;
        m_sections.m_nGroundHeightType = 2;
    }
    void TearDown() override
    {
        // Cleared before the base class takes the fixture down, so the global does not outlive the
        // view it names.
        g_pDataView = nullptr;
        DataViewFixture::TearDown();
    }

    // The ground-line table with these rows (station, centre elevation, left, right).
    void ShowRows(const std::vector<std::vector<const char*>>& rows, const char* key = "HDM_DMX")
    {
        // Goes through an empty key first, so that a table already on show is left and entered
        // anew when a test calls this again with the same key.
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
        AcceptAnyStore(key);
        CListEx& grid = m_view.m_List;
        // One row more than the data: the table ends in an empty row, which is where a new stake
        // is entered.
        grid.SetRowCount(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                grid.SetCellText(r, c + 1, rows[r][c]);
        // Drops what the layout may have reported, so the message lists in the tests begin with
        // the dialog.
        Responder().ClearEvents();
    }

    // Runs the command on row, the dialog answered by fill and then the button answer.
    void Open(int row, int answer, std::function<void(CDmxInputDlg&)> fill)
    {
        // The command takes no row of its own; it works on the grid's current cell.
        m_view.m_List.SetCurCell(row, 3);
        // fill runs while the dialog is open, and the button follows it. With IDCANCEL the current
        // row is not written, but rows already left by navigation stay written.
        Responder().AnswerDialog<CDmxInputDlg>(answer, std::move(fill));
        ASSERT_TRUE(m_view.OnCommand(kGroundLineDialog));
        Responder().VerifyAllAnswersUsed();
    }

    CString Cell(int row, int col) const { return m_view.m_List.GetCellText(row, col); }

    // Includes column 0 with the row number, which JoinedRows leaves out, so a title list is one
    // longer than the values of a row.
    static std::vector<CString> ColumnTitles(CListEx& grid)
    {
        std::vector<CString> headings;
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            headings.push_back(grid.GetColumnTitle(c));
        return headings;
    }
};

using Texts = std::vector<CString>;

TEST_F(GroundLineDialog, TheEmptyLastRowProposesTheNextStation)
{
    // Without data only the empty last row exists, and with no stake before it the proposal is the
    // start of the plan.
    ShowRows({});
    Open(0, IDCANCEL, [](CDmxInputDlg& d) {
        EXPECT_EQ(d.m_strStation, "K0+000.000") << "the start of the first plan element";
        EXPECT_EQ(d.m_edStation->text(), QStringLiteral("K0+000.000"));
        // A lone ";" is one empty row with two value cells: a point grid keeps an empty row for
        // the next point.
        EXPECT_EQ(JoinedRows(d.m_listLeft), Texts{";"});
        EXPECT_EQ(JoinedRows(d.m_listRight), Texts{";"});
    });

    ShowRows({{"K0+100", "", "", ""}});
    Open(1, IDCANCEL, [](CDmxInputDlg& d) {
        EXPECT_EQ(d.m_nRow, 2);
        EXPECT_EQ(d.m_strStation, "K0+120.000") << "the previous stake plus the interval of 20 m";
    });

    ShowRows({{"K0+100", "", "", ""}, {"K0+110", "", "", ""}});
    // The typed form stays as well: a proposed station would read "K0+110.000".
    Open(1, IDCANCEL, [](CDmxInputDlg& d) { EXPECT_EQ(d.m_strStation, "K0+110") << "a typed station stays"; });
}

TEST_F(GroundLineDialog, PointsLoadWithoutBlanksAndStoreJoined)
{
    // The blanks around the values and the closing bar must vanish on loading: two points result,
    // followed by the usual empty row.
    ShowRows({{"K0+100", "100", " 3.5;-0.2 | 6;-1.1 |", ""}});
    Open(0, IDOK, [](CDmxInputDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "横断面地面线数据输入");
        EXPECT_EQ(ColumnTitles(d.m_listLeft), (Texts{"序号", "平距(m)", "高程H(m)"}));
        EXPECT_EQ(JoinedRows(d.m_listLeft), (Texts{"3.5;-0.2", "6;-1.1", ";"}));
        EXPECT_EQ(JoinedRows(d.m_listRight), Texts{";"});
    });
    EXPECT_EQ(Cell(0, 3), "3.5;-0.2|6;-1.1");
    // The empty row of the grid is not a point, so a side without points is stored as an empty
    // text and not as ";".
    EXPECT_EQ(Cell(0, 4), "");
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(GroundLineDialog, CoordinatePointsCarryThreeValues)
{
    m_sections.m_nGroundOffsetType = 2;
    m_sections.m_nGroundHeightType = 0;
    // The left side's second point lacks its height, which is filled in below before OK. On the
    // right a fourth value follows, which has no column and is lost when the row is stored.
    ShowRows({{"K0+100", "100", "100;-3;0.5|100;-6", "100;4;1;extra"}});
    Open(0, IDOK, [](CDmxInputDlg& d) {
        EXPECT_EQ(ColumnTitles(d.m_listLeft), (Texts{"序号", "X(m)", "Y(m)", "高差H(m)"}));
        EXPECT_EQ(JoinedRows(d.m_listRight), (Texts{"100;4;1", ";;"}));
        // Row 1, column 3 is the height of the second point, as column 0 holds the number.
        d.m_listLeft.SetCellText(1, 3, "-0.4");
    });
    EXPECT_EQ(Cell(0, 3), "100;-3;0.5|100;-6;-0.4");
    EXPECT_EQ(Cell(0, 4), "100;4;1");
}

TEST_F(GroundLineDialog, AnIncompletePointKeepsTheStakeAndWritesNothing)
{
    // The second left point has an offset but no height.
    ShowRows({{"K0+100", "100", "1;99|2;", "1;99"}, {"K0+120.000", "101", "", ""}});
    Open(0, IDCANCEL, [](CDmxInputDlg& d) {
        d.m_edStation->setText(QStringLiteral("K0+105"));
        d.m_edCenterElevation->setText(QStringLiteral("98"));
        // Leaving the row reads the controls first and checks afterwards: m_strStation already
        // holds the new text when the move is refused.
        d.OnNextRow();
        EXPECT_EQ(d.m_nRow, 1) << "the dialog stays on the stake";
        EXPECT_EQ(d.m_strStation, "K0+105");
    });
    EXPECT_EQ(Responder().Messages(), Texts{"左地面线第2行数据输入不完整"});
    EXPECT_EQ(Cell(0, 1), "K0+100") << "the cancelled row is not written, though the opener stores";
    EXPECT_EQ(Cell(0, 2), "100");
    // The incomplete point is still there as typed, so nothing was tidied in the grid either.
    EXPECT_EQ(Cell(0, 3), "1;99|2;");

    Responder().ClearEvents();
    Open(1, IDCANCEL, [](CDmxInputDlg& d) {
        // An emptied station is refused by OK as well; the dialog is then closed by the cancel
        // answer and the grid keeps its station.
        d.m_edStation->setText(QString());
        d.OnBnClickedOk();
    });
    EXPECT_EQ(Responder().Messages(), Texts{"桩号必须输入"});
    EXPECT_EQ(Cell(1, 1), "K0+120.000");
}

TEST_F(GroundLineDialog, RowNavigationStoresBeepsAndAppends)
{
    ShowRows({{"K0+100", "100", "1;99", "2;98"}});
    Open(0, IDCANCEL, [](CDmxInputDlg& d) {
        // There is no row before the first, so the dialog beeps and stays.
        d.OnPrevRow();
        EXPECT_EQ(Responder().BeepCount(), 1);
        EXPECT_EQ(d.m_nRow, 1);

        // Steps onto the empty last row, where the station is proposed as 100 + 20.
        d.OnNextRow();
        EXPECT_EQ(d.m_nRow, 2);
        EXPECT_EQ(d.m_strStation, "K0+120.000");
        EXPECT_EQ(g_pDataView->m_List.GetCurRow(), 1) << "the data-input grid follows the dialog";
        d.m_listLeft.SetCellText(0, 1, "3");
        d.m_listLeft.SetCellText(0, 2, "97");
        // Adds the empty row below the point; storing must leave it out, as the cell text "3;97"
        // shows.
        d.m_listLeft.InsertRow(1, "");

        // Moving on stores the second stake and puts a new one after it, proposed from the station
        // just stored.
        d.OnNextRow();
        EXPECT_EQ(d.m_nRow, 3);
        EXPECT_EQ(d.m_strStation, "K0+140.000");
        // Going back stores the third stake with only its station, and loads the second one again
        // from its stored text.
        d.OnPrevRow();
        EXPECT_EQ(d.m_nRow, 2);
        EXPECT_EQ(JoinedRows(d.m_listLeft), (Texts{"3;97", ";"}));
    });
    // One stake at the start, two added and the empty row make four. The dialog ended with cancel,
    // so the added stakes were written when their rows were left.
    ASSERT_EQ(m_view.m_List.GetRowCount(), 4) << "two stakes added and the empty row kept last";
    EXPECT_EQ(Cell(1, 1), "K0+120.000");
    EXPECT_EQ(Cell(1, 3), "3;97");
    EXPECT_EQ(Cell(2, 1), "K0+140.000");
    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_EQ(Responder().Messages(), Texts{});
}

TEST_F(GroundLineDialog, AConstructionLineReadsItsOwnTypesAndName)
{
    m_sections.m_arShgX.SetSize(1);
    // Differs from the ground line's pair of 0 and 2 set in SetUp, so the column titles and the
    // refusal to sort show which pair was read.
    m_sections.m_arShgX[0].m_nOffsetType = 1;
    m_sections.m_arShgX[0].m_nHeightType = 1;
    // The digit at the end of the key picks the construction line. The point "1;" has no height,
    // which makes OK refuse and leaves the dialog open for the sort.
    ShowRows({{"K0+100", "100", "1;", ""}}, "HDM_FQSHGX0");
    ASSERT_EQ(m_sections.m_nShgXShown, 0);
    Open(0, IDCANCEL, [](CDmxInputDlg& d) {
        EXPECT_EQ(d.m_nSection, 0);
        EXPECT_EQ(d.GetWindowText(), "横断面施工线数据输入");
        EXPECT_TRUE(d.m_stHint->text().startsWith(QStringLiteral("在分期施工管理中")));
        EXPECT_EQ(ColumnTitles(d.m_listLeft), (Texts{"序号", "平距(m)", "高差H(m)"}));
        d.OnBnClickedOk();
        d.OnSortLeft();
    });
    EXPECT_EQ(Responder().Messages(),
              (Texts{"左施工线第1行数据输入不完整", "施工线平距类型是相对前点，不能排序。"}));
}

TEST_F(GroundLineDialog, SortingBringsPointsOutwardFromTheCentre)
{
    // Out of order by offset; each height must move with its point, and the empty row must stay
    // last.
    ShowRows({{"K0+100", "100", "6;1|2.5;2|4;3", "1;1"}});
    Open(0, IDCANCEL, [](CDmxInputDlg& d) {
        d.OnSortLeft();
        EXPECT_EQ(JoinedRows(d.m_listLeft), (Texts{"2.5;2", "4;3", "6;1", ";"}));
    });

    // The plan runs along X through (100, 0) at K0+100; the distances are 5, 1 and 3 m.
    m_sections.m_nGroundOffsetType = 2;
    ShowRows({{"K0+100", "100", "100;-5;1|100;-1;2|100;-3;3", "100;1;1"}});
    Open(0, IDCANCEL, [](CDmxInputDlg& d) {
        d.OnSortLeft();
        // Ordered by distance from the centre and not by the value of Y: -1 comes before -3 and
        // -5.
        EXPECT_EQ(JoinedRows(d.m_listLeft), (Texts{"100;-1;2", "100;-3;3", "100;-5;1", ";;"}));
        // The right side holds a single point, which gives the first of the five messages below.
        d.OnSortRight();
        // Clears the Y of the second point; the refused sort then leaves the order as it was.
        d.m_listLeft.SetCellText(1, 2, "");
        d.OnSortLeft();
        EXPECT_EQ(JoinedRows(d.m_listLeft), (Texts{"100;-1;2", "100;;3", "100;-5;1", ";;"}));
        // The second left point is still incomplete here, yet the message is about the station:
        // the station is checked before the points.
        d.m_edStation->setText(QStringLiteral("K9+000"));
        d.OnSortLeft();
        // Beyond what any line can hold: the station is refused.
        d.m_edStation->setText(QStringLiteral("-2e9"));
        d.OnSortLeft();
        d.m_edStation->setText(QString());
        d.OnSortLeft();
    });
    // One message for each of the five refused calls, in the order of the calls.
    EXPECT_EQ(Responder().Messages(), (Texts{"不需排序。", "左地面线第2行坐标输入不完整", "桩号不在平曲线范围内",
                                             "桩号输入有误", "请先输入桩号。"}));

    m_sections.m_nGroundOffsetType = 1;
    ShowRows({{"K0+100", "100", "6;1|2.5;2", ""}});
    Open(0, IDCANCEL, [](CDmxInputDlg& d) {
        // Changes the control only; the member would follow if the sort read the controls before
        // refusing.
        d.m_edStation->setText(QStringLiteral("K0+200"));
        d.OnSortLeft();
        EXPECT_EQ(d.m_strStation, "K0+100") << "refused before the controls are read";
        EXPECT_EQ(JoinedRows(d.m_listLeft), (Texts{"6;1", "2.5;2", ";"}));
    });
    EXPECT_EQ(Responder().Messages(), Texts{"地面线平距类型是相对前点，不能排序。"});
}

TEST_F(GroundLineDialog, TheCentreElevationInterpolatesAcrossTheStake)
{
    // dL, hL, dR and hR repeat the first point of each side, the nearest to the centre, as numbers
    // for the expected value.
    struct Case {
        const char* left;
        const char* right;
        double dL, hL, dR, hR;
    };
    const Case cases[] = {
        {"2;101|5;103", "6;105", 2, 101, 6, 105},
        {"1;100", "3;104", 1, 100, 3, 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        ShowRows({{"K0+100", "", c.left, c.right}});
        // The elevation on the straight between the two nearest ground points, by hand.
        const double expected = c.hL + (c.hR - c.hL) * c.dL / (c.dL + c.dR);
        Open(0, IDOK, [](CDmxInputDlg& d) { d.OnGetCentreElevation(); });
        EXPECT_EQ(Cell(0, 2), FormatDouble(expected, 3));
    }
    EXPECT_EQ(Cell(0, 2), "101.000");

    // With both offsets 0 the formula above would divide by zero, so this needs a rule of its own:
    // (101 + 105) / 2 = 103.
    ShowRows({{"K0+100", "", "0;101", "0;105"}});
    Open(0, IDOK, [](CDmxInputDlg& d) { d.OnGetCentreElevation(); });
    EXPECT_EQ(Cell(0, 2), "103.000") << "both points on the centre give their mean";

    // Coordinates: the first points lie 2 m left and 6 m right of (100, 0).
    m_sections.m_nGroundOffsetType = 2;
    // The offsets have to be worked out from the coordinates first; then 101 + 4 * 2 / 8 = 102.
    ShowRows({{"K0+100", "", "100;-2;101", "100;6;105"}});
    Open(0, IDOK, [](CDmxInputDlg& d) { d.OnGetCentreElevation(); });
    EXPECT_EQ(Cell(0, 2), "102.000");
}

TEST_F(GroundLineDialog, TheCentreElevationComesFromTheProfileGroundLineFirst)
{
    m_line.m_arrZdmDmx.SetSize(2);
    // Lies 2 mm past the stake, so the match must allow a small difference in station.
    m_line.m_arrZdmDmx[0].m_dMileage = m_line.ParseStation("K0+100") + 0.002;
    m_line.m_arrZdmDmx[0].m_strElevation = "123.40";
    m_line.m_arrZdmDmx[1].m_dMileage = m_line.ParseStation("K0+200");
    m_line.m_arrZdmDmx[1].m_strElevation = "130";
    m_line.m_bGroundLineDone = 1;
    m_sections.m_nGroundHeightType = 0;
    // The second stake lies between the two profile points. No elevation is interpolated for it
    // from them; the command goes on to the cross-section points instead.
    ShowRows({{"K0+100", "", "", ""}, {"K0+150", "", "", ""}});
    Open(0, IDOK, [](CDmxInputDlg& d) { d.OnGetCentreElevation(); });
    EXPECT_EQ(Cell(0, 2), "123.40") << "copied as typed, whatever the height type";

    // Each call removes the cause of the refusal before it: first the height type, then the
    // missing points, so that the next check is reached.
    Open(1, IDCANCEL, [](CDmxInputDlg& d) {
        d.OnGetCentreElevation();
        d.m_nHeightType = 2;
        d.OnGetCentreElevation();
        // Only the offset is filled in, so the first left point has no height.
        d.m_listLeft.SetRows(1, [](int, CStringArray& cells) { cells[1] = "2"; });
        d.m_listRight.SetRows(1, [](int, CStringArray& cells) { cells[1] = "2", cells[2] = "1"; });
        d.OnGetCentreElevation();
        // The left point is still incomplete, so the message about the station shows that it is
        // read first.
        d.m_edStation->setText(QStringLiteral("-2e9"));
        d.OnGetCentreElevation();
    });
    EXPECT_EQ(Responder().Messages(),
              (Texts{"高差类型不是“绝对高程”，不能从横断面地面线中获取中桩高程。",
                     "请输入左右侧地面线数据后，再从地面线中获取中桩高程。", "左地面线第一行数据未输入完整",
                     "桩号输入有误。"}));
}

TEST_F(GroundLineDialog, ImportFromCadOrientsThePolylineFromTheCentre)
{
    // right is the point grid expected after the import. In the second case the points are taken
    // from the centre outwards: 99.5 - 100 = -0.5 at 5, then 98 - 99.5 = -1.5 another 5 on. A
    // single vertex is the centre point itself and empties the side, while no vertex at all leaves
    // the old points.
    struct Case {
        const char* name;
        int offsetType, heightType;
        std::vector<std::pair<double, double>> vertices;
        Texts right;
    };
    // Drawn inwards from the far end; rows hold the point next to the centre first. Heights by
    // hand: the centre elevation 100 plus the rise from the centre point at (0, 100).
    const Case cases[] = {
        {"relative to the centre", 0, 2, {{10, 98}, {5, 99.5}, {0, 100}}, {"5;99.5", "10;98", ";"}},
        {"relative to the previous point", 1, 1, {{10, 98}, {5, 99.5}, {0, 100}}, {"5;-0.5", "5;-1.5", ";"}},
        {"one vertex", 0, 0, {{3, 3}}, {";"}},
        {"no vertex leaves the side", 0, 0, {}, {"7;7", ";"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_sections.m_nGroundOffsetType = c.offsetType;
        m_sections.m_nGroundHeightType = c.heightType;
        ShowRows({{"K0+100", "100", "1;1", "7;7"}});
        // Queued before Open, because the import handler opens the CAD dialog while the
        // ground-line dialog is still running.
        Responder().AnswerDialog<CInputCadDlg>(IDOK, [&c](CInputCadDlg& cad) {
            for (const auto& [x, y] : c.vertices)
                AddCadPt(cad.m_arrVertices, x, y, CCadPt::kUnsetZ, 0.0, CString());
        });
        Open(0, IDCANCEL, [&c](CDmxInputDlg& d) {
            d.OnImportRightFromCad();
            EXPECT_EQ(JoinedRows(d.m_listRight), c.right);
            // The import into one side must not touch the other.
            EXPECT_EQ(JoinedRows(d.m_listLeft), (Texts{"1;1", ";"}));
        });
        EXPECT_EQ(Responder().Messages(), Texts{});
    }

    ShowRows({{"K0+100", "100", "1;1", ""}});
    // The types are still the 0 and 0 of the last case. This line is drawn from the centre
    // outwards; the offset to the left is written without a sign, as 4, and the rise is 101 - 100
    // = 1.
    Responder().AnswerDialog<CInputCadDlg>(IDOK, [](CInputCadDlg& cad) {
        AddCadPt(cad.m_arrVertices, 0, 100, CCadPt::kUnsetZ, 0.0, CString());
        AddCadPt(cad.m_arrVertices, -4, 101, CCadPt::kUnsetZ, 0.0, CString());
    });
    Open(0, IDOK, [](CDmxInputDlg& d) { d.OnImportLeftFromCad(); });
    EXPECT_EQ(Cell(0, 3), "4;1");

    m_sections.m_nGroundHeightType = 2;
    m_sections.m_nGroundOffsetType = 2;
    // Has no centre elevation, which the second refusal depends on. No CAD answer is queued, as
    // both calls are refused before that dialog would open.
    ShowRows({{"K0+100", "", "", ""}});
    Open(0, IDCANCEL, [](CDmxInputDlg& d) {
        d.OnImportLeftFromCad();
        // Changes the offset type in the open dialog, so the next call passes the first check and
        // meets the one for absolute heights.
        d.m_nOffsetType = 0;
        d.OnImportLeftFromCad();
    });
    EXPECT_EQ(Responder().Messages(),
              (Texts{"如从CAD导入，地面线平距类型不可为坐标反算方式。只能是“相对中桩”或“相对前点”，请更改设置后再导入",
                     "地面线高差类型为绝对高程，此时需先输入中桩高程"}));
}

TEST_F(GroundLineDialog, SeparatorsInsideValuesAreWrittenFullWidthAndNamed)
{
    ShowRows({{"K0+100", "100", "1;99", "2;98"}});
    Open(0, IDOK, [](CDmxInputDlg& d) {
        // A paste can put a plain separator into a cell; the in-place editors cannot.
        d.m_listLeft.SetCellText(0, 1, "1;5");
        d.m_listRight.SetCellText(0, 2, "9|8");
    });
    // The full-width sign keeps the stored text at two values, offset and height; with the plain
    // one it would split into three.
    EXPECT_EQ(Cell(0, 3), "1；5;99");
    EXPECT_EQ(Cell(0, 4), "2;9｜8");
    // One message for both sides, left before right; each cell is named by side, row counted from
    // 1 and column title.
    EXPECT_EQ(Responder().Messages(),
              Texts{"以下单元格的文字含有数据分隔符（分号、竖线），已分别替换为全角“；”“｜”：\r\n"
                    "左地面线第1行“平距(m)”\r\n右地面线第1行“高程H(m)”\r\n"});
}

} // namespace
