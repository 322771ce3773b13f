// Command 1025 on the ground-line and construction-line tables: the point texts rewritten from one
// ground-line format into another, all rows or none, and the table's format switched only after a
// conversion that went through.

#include "../app/started_program_fixture.h"
#include "data_view_fixture.h"

#include "app/process_objects.h"
#include "crosssection/construction_line.h"
#include "crosssection/ground_line_row.h"
#include "crosssection/ui/dmx_convert_dlg.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <QPlainTextEdit>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Runs the conversion command on tables laid out in the data-input view and compares cell texts,
// stored format, messages and undo steps. The rows and the source format must both be in place
// before Convert, which queues the dialog's answer and then sends the command. A format is a pair:
// offset type 0 counts from the centre, 1 from the previous point, 2 gives coordinates; height
// type 0 is the difference to the centre, 1 to the previous point, 2 an absolute elevation. The
// last test repeats the command in the started program, where the result must also reach the
// model.
class GroundLineConversion : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        // The command is reached through m_view, but code that looks for the current data view
        // uses this global, so both must name the same object. TearDown clears it before the base
        // class takes the fixture down.
        g_pDataView = &m_view;
        AcceptAnyStore("HDM_DMX");
        AcceptAnyStore("HDM_FQSHGX");
    }
    void TearDown() override
    {
        g_pDataView = nullptr;
        DataViewFixture::TearDown();
    }

    // Column 0 of the grid holds the row number, so the four texts of a row land in columns 1 to
    // 4: the left side is column 3, the right side column 4.
    void Rows(const char* key, const std::vector<std::vector<const char*>>& rows)
    {
        LayOut(key, {"桩号", "中桩高程", "左地面线", "右地面线"}, rows);
    }

    // Sets the pair of the ground-line table only; a construction line keeps its own pair in
    // m_arShgX.
    void SetFormat(int offsetType, int heightType)
    {
        m_sections.m_nGroundOffsetType = offsetType;
        m_sections.m_nGroundHeightType = heightType;
    }

    // Runs command 1025 and answers the dialog with this target format (and scope), pressing OK
    // once; the dialog's own end code is returned.
    int Convert(int offsetType, int heightType, int scope = CDmxConvertDlg::ScopeAllRows,
                std::function<void(CDmxConvertDlg&)> check = {})
    {
        // Stays -1 if the dialog never opens, which differs from all the end codes the tests
        // expect.
        int result = -1;
        Responder().AnswerDialog<CDmxConvertDlg>(IDOK, [&](CDmxConvertDlg& d) {
            // The check runs before the target is filled in, so it sees the dialog as the command
            // opened it.
            if (check)
                check(d);
            d.m_nDstOffsetType = offsetType;
            d.m_nDstHeightType = heightType;
            d.m_nScope = scope;
            // Copies the members into the controls, so that an OK handler reading the controls
            // back finds the chosen target and not the old one.
            d.UpdateData(FALSE);
            d.OnOK();
            // Must be read before EndDialog below, which would end the session itself. 0 means
            // that OK was refused and the dialog stayed open; IDCANCEL means that the conversion
            // was aborted and closed the dialog.
            result = d.IsModalSessionEnded() ? d.GetModalResult() : 0;
            if (!d.IsModalSessionEnded())
                d.EndDialog(IDCANCEL);
        });
        m_view.OnCommand(CDataView::IDC_CONVERT);
        Responder().VerifyAllAnswersUsed();
        return result;
    }

    CString Cell(int row, int col) { return m_view.m_List.GetCellText(row, col); }

    // The plan: a straight from (0, 0) towards azimuth atan2(800, 600), stations from 0.
    double ComputeInclinedPlan()
    {
        // The line is 1000 long with direction cosines 0.6 and 0.8, so station s lies at (0.6 s,
        // 0.8 s).
        m_line.m_arrJd.SetSize(2);
        m_line.m_arrJd[0].m_strName = "QD";
        m_line.m_arrJd[0].m_strStation = "0";
        m_line.m_arrJd[0].m_strX = "0";
        m_line.m_arrJd[0].m_strY = "0";
        m_line.m_arrJd[1].m_strName = "ZD";
        m_line.m_arrJd[1].m_strX = "600";
        m_line.m_arrJd[1].m_strY = "800";
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns double.
        EXPECT_TRUE(m_line.ComputePlan());
        return std::atan2(800.0, 600.0);
    }
};

TEST_F(GroundLineConversion, SameFormatsAreRefusedAndTheDialogStaysOpen)
{
    Rows("HDM_DMX", {{"100", "10", "1;1", "2;2"}});
    SetFormat(1, 0);
    // The source pair shown by the dialog comes from the table's stored format, set one line
    // above.
    EXPECT_EQ(Convert(1, 0, CDmxConvertDlg::ScopeAllRows, [](CDmxConvertDlg& d) {
                  EXPECT_EQ(d.m_nSrcOffsetType, 1);
                  EXPECT_EQ(d.m_nSrcHeightType, 0);
                  EXPECT_EQ(d.GetWindowText(), "横断面地面线数据格式转换");
                  EXPECT_TRUE(d.m_editHint->toPlainText().contains(QStringLiteral(u"项目设置中横断面地面线")));
              }),
              0);
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"原数据格式与拟转换的数据格式相同，不需转换。"}));
    EXPECT_EQ(Cell(0, 3), "1;1");
    EXPECT_EQ(m_sections.m_nGroundOffsetType, 1);
}

TEST_F(GroundLineConversion, RelativeOffsetsAndHeightsAreRewritten)
{
    // Each case has one row with centre elevation 100. In the last one the heights chain from the
    // centre: 100 + 1 = 101.0, then 101 - 2 = 99.0, while the offsets keep their type and so stay
    // "1". A closing bar adds no point and is gone from the result.
    struct Case {
        const char* name;
        int from[2], to[2];
        int decimals;
        const char* side;
        const char* converted;
    } const cases[] = {
        // Offsets 2 and 2 + 3, heights 100.1 and 100.3.
        {"previous point to centre", {1, 1}, {0, 0}, 3, "2;0.1|3;0.2", "2.000;0.100|5.000;0.300"},
        {"centre to previous point", {0, 0}, {1, 1}, 3, "2.000;0.100|5.000;0.300", "2.000;0.100|3.000;0.200"},
        // The offset keeps its type and its typed form.
        {"height alone", {0, 2}, {0, 0}, 2, "2;1", "2;-99.00"},
        {"trailing bar", {0, 2}, {0, 0}, 3, "5;1|", "5;-99.000"},
        {"previous point to absolute", {1, 1}, {1, 2}, 1, "1;1|1;-2", "1;101.0|1;99.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the digits of the values that are rewritten: with 2 the height 1 - 100 is written
        // "-99.00".
        m_line.m_nDistanceDecimals = c.decimals;
        Rows("HDM_DMX", {{"100", "100", c.side, ""}});
        SetFormat(c.from[0], c.from[1]);
        // Each round compares the complete message list, so messages of the round before must go
        // first.
        Responder().ClearEvents();
        EXPECT_EQ(Convert(c.to[0], c.to[1]), IDOK);
        EXPECT_EQ(Cell(0, 3), c.converted);
        // An empty side stays empty and does not stop its row from being counted as converted.
        EXPECT_EQ(Cell(0, 4), "");
        EXPECT_EQ(m_sections.m_nGroundOffsetType, c.to[0]);
        EXPECT_EQ(m_sections.m_nGroundHeightType, c.to[1]);
        EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"已成功转换1条数据"}));
    }
}

TEST_F(GroundLineConversion, OffsetsBecomeCoordinatesAcrossTheLineAndComeBack)
{
    const double azimuth = ComputeInclinedPlan();
    m_line.m_nCoordDecimals = 4;
    m_line.m_nDistanceDecimals = 3;
    // Station 100 lies at (60, 80).
    Rows("HDM_DMX", {{"100", "50", "3;1", "4;2"}});
    SetFormat(0, 0);
    // The later steps split the cells this conversion writes, so a failure here ends the test.
    ASSERT_EQ(Convert(2, 2), IDOK);

    // Worked by hand: the left point is 3 from (60, 80) along (0.8, -0.6), which gives (62.4,
    // 78.2); the right one is 4 along (-0.8, 0.6), which gives (56.8, 82.4). Heights are the
    // centre elevation 50 plus 1 and 2.
    const struct {
        int col;
        double offset;
        double height;
        double turn;  // left of the line a quarter turn back, right of it a quarter turn on
    } sides[] = {{3, 3, 51, -std::numbers::pi / 2}, {4, 4, 52, std::numbers::pi / 2}};
    for (const auto& side : sides) {
        CStringArray items;
        SplitString(Cell(0, side.col), items, ';');
        ASSERT_EQ(items.GetSize(), 3);
        EXPECT_NEAR(atof_c(items[0]), 60 + side.offset * std::cos(azimuth + side.turn), 1e-4);
        EXPECT_NEAR(atof_c(items[1]), 80 + side.offset * std::sin(azimuth + side.turn), 1e-4);
        EXPECT_NEAR(atof_c(items[2]), side.height, 1e-9);
    }

    // No new rows and no SetFormat: the way back works only because the first conversion stored
    // (2, 2) as the table's format.
    ASSERT_EQ(Convert(0, 0), IDOK);
    for (const auto& side : sides) {
        CStringArray items;
        SplitString(Cell(0, side.col), items, ';');
        ASSERT_EQ(items.GetSize(), 2);
        // The offset is measured again from coordinates rounded to four decimals and written with
        // three, hence the wider tolerance.
        EXPECT_NEAR(atof_c(items[0]), side.offset, 1e-3);
        EXPECT_NEAR(atof_c(items[1]), side.height - 50, 1e-9);
    }

    // Coordinates need the station on the plan, even when only the height type changes.
    Rows("HDM_DMX", {{"5000", "50", "1;2;3", ""}});
    // Station 5000 lies beyond the end of the plan at 1000.
    SetFormat(2, 2);
    Responder().ClearEvents();
    EXPECT_EQ(Convert(2, 0), IDCANCEL);
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"第1行桩号超出平面设计线范围。\n转换中止，数据未被转换。"}));
}

TEST_F(GroundLineConversion, AFaultyRowStopsTheWholeConversion)
{
    // With a plan present and station 100 on it, the coordinate cases are refused for their data
    // and not for their station.
    ComputeInclinedPlan();
    struct Case {
        const char* name;
        std::vector<std::vector<const char*>> rows;
        int from[2], to[2];
        // The text without its closing sentence, which is the same for all cases and is added in
        // the comparison. Rows are counted from 1 in it.
        const char* message;
    } const cases[] = {
        {"no station", {{"", "100", "1;1", ""}}, {0, 2}, {0, 0}, "第1行桩号必须输入。"},
        {"no centre elevation", {{"100", "", "", "1;1"}}, {0, 2}, {0, 1}, "第1行中桩高程必须输入。"},
        {"coordinates in an offset table", {{"100", "100", "1;2;3", ""}}, {0, 2}, {0, 0},
         "第1行左侧数据有误。您选择的原数据格式与实际数据格式不同。"},
        {"offsets in a coordinate table", {{"100", "100", "", "1;2"}}, {2, 2}, {0, 2},
         "第1行右侧数据有误。您选择的原数据格式中平距为“由坐标反算”，但实际数据不是坐标格式。"},
        {"row 3 of 5",
         {{"100", "100", "1;1", "1;1"}, {"110", "100", "", ""}, {"120", "100", "1;1", "1"},
          {"130", "100", "1;1", ""}, {"140", "100", "1;1", ""}},
         {0, 2}, {0, 0}, "第3行右侧数据有误。您选择的原数据格式与实际数据格式不同。"},
        // No point is converted from the digits before a bad character: "2x9;153.0" once became
        // "2.000;153.000", and the grid no longer showed the damage.
        {"a point of letters", {{"100", "100", "1;1|2x9;153.0", ""}}, {0, 2}, {1, 2},
         "第1行左侧数据有误：“2x9”不是有效的数值"},
        {"a height of letters", {{"100", "100", "", "1;abc"}}, {0, 2}, {0, 0},
         "第1行右侧数据有误：“abc”不是有效的数值"},
        // A bad character anywhere in the side is named before a point of another format.
        {"letters after a point of coordinates", {{"100", "100", "1;2;3|4;x", ""}}, {0, 2}, {0, 0},
         "第1行左侧数据有误：“x”不是有效的数值"},
        {"a centre of letters", {{"100", "153.2x9", "1;1", ""}}, {0, 2}, {0, 0},
         "第1行中桩高程“153.2x9”不是有效的数值"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows("HDM_DMX", c.rows);
        SetFormat(c.from[0], c.from[1]);
        // Counted after the rows are laid out, so that only a step added by the conversion could
        // change it.
        const int undoSteps = m_view.m_List.m_arrUndo.GetSize();
        Responder().ClearEvents();
        EXPECT_EQ(Convert(c.to[0], c.to[1]), IDCANCEL);
        EXPECT_EQ(Responder().Messages(), (std::vector<CString>{CString(c.message) + "\n转换中止，数据未被转换。"}));
        // Covers the rows before the faulty one too: in "row 3 of 5" the first row could be
        // converted, yet it must keep its text.
        for (int r = 0; r < static_cast<int>(c.rows.size()); ++r)
            for (int col = 1; col <= 4; ++col)
                EXPECT_EQ(Cell(r, col), c.rows[r][col - 1]) << r << "," << col;
        EXPECT_EQ(m_sections.m_nGroundOffsetType, c.from[0]);
        EXPECT_EQ(m_sections.m_nGroundHeightType, c.from[1]);
        // An aborted conversion leaves no undo step behind.
        EXPECT_EQ(m_view.m_List.m_arrUndo.GetSize(), undoSteps);
    }
}

TEST_F(GroundLineConversion, SelectedRowsAloneAreConvertedAndEmptyRowsCount)
{
    Rows("HDM_DMX", {{"100", "100", "1;101", ""}, {"110", "100", "", ""}, {"120", "100", "2;102", ""}});
    SetFormat(0, 2);

    // Nothing selected: nothing to convert, and the dialog stays for another choice.
    EXPECT_EQ(Convert(0, 0, CDmxConvertDlg::ScopeSelectedRows), 0);
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"请先选择拟转换的行，再进行转换"}));
    EXPECT_EQ(m_sections.m_nGroundHeightType, 2);

    // These two calls leave the first two rows selected, and the second of them has no points. The
    // message therefore counts 2, though one text changes.
    m_view.m_List.SelectCells(0, 0, 0);
    m_view.m_List.SelectCells(1, 0, 8);
    Responder().ClearEvents();
    EXPECT_EQ(Convert(0, 0, CDmxConvertDlg::ScopeSelectedRows), IDOK);
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"已成功转换2条数据"}));
    // 101 less the centre elevation 100; the offset keeps its type and with it the typed "1".
    EXPECT_EQ(Cell(0, 3), "1;1.000");
    EXPECT_EQ(Cell(1, 3), "");
    // The third row is outside the selection and keeps its text.
    EXPECT_EQ(Cell(2, 3), "2;102");
}

TEST_F(GroundLineConversion, AConstructionLineConvertsItsOwnFormat)
{
    m_sections.m_arShgX.SetSize(2);
    // The digit at the end of the table key picks this entry; entry 0 is only there to make the
    // index differ from the first.
    m_sections.m_arShgX[1].m_nOffsetType = 1;
    m_sections.m_arShgX[1].m_nHeightType = 1;
    // The ground line gets the same pair as the construction line, so a switch made on the wrong
    // table would show in the last two checks.
    SetFormat(1, 1);
    Rows("HDM_FQSHGX1", {{"100", "100", "2;0.1|3;0.2", ""}});
    ASSERT_EQ(Convert(0, 0, CDmxConvertDlg::ScopeAllRows,
                      [](CDmxConvertDlg& d) { EXPECT_EQ(d.GetWindowText(), "施工线数据格式转换"); }),
              IDOK);
    EXPECT_EQ(Cell(0, 3), "2.000;0.100|5.000;0.300");
    EXPECT_EQ(m_sections.m_arShgX[1].m_nOffsetType, 0);
    EXPECT_EQ(m_sections.m_arShgX[1].m_nHeightType, 0);
    EXPECT_EQ(m_sections.m_nGroundOffsetType, 1);
    EXPECT_EQ(m_sections.m_nGroundHeightType, 1);
}

using GroundLineConversionProgram = StartedProgramTest;

TEST_F(GroundLineConversionProgram, ConvertedRowsAndTheirFormatReachTheModel)
{
    ASSERT_TRUE(StartAndRefresh());
    CDataView& view = *g_pDataView;
    view.ShowDataType("HDM_DMX");
    g_pHdm->m_nGroundOffsetType = 1;
    g_pHdm->m_nGroundHeightType = 1;
    g_pPmZdView->m_nDistanceDecimals = 3;
    // Entered through the grid's end-of-edit handler, the way a user's typing arrives, and not set
    // directly in the cells.
    TypeCell(view.m_List, 0, 1, "100");
    TypeCell(view.m_List, 0, 2, "100");
    TypeCell(view.m_List, 0, 3, "2;0.1|3;0.2");
    // Taken after the typing, so the growth checked below belongs to the conversion alone.
    const int undoSteps = view.m_List.m_arrUndo.GetSize();

    // Unlike Convert, this leaves the pressing of OK to the responder; the members still have to
    // be copied to the controls first.
    Responder().AnswerDialog<CDmxConvertDlg>(IDOK, [](CDmxConvertDlg& d) {
        d.m_nDstOffsetType = 0;
        d.m_nDstHeightType = 0;
        d.UpdateData(FALSE);
    });
    ASSERT_TRUE(view.OnCommand(CDataView::IDC_CONVERT));
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(view.m_List.GetCellText(0, 3), "2.000;0.100|5.000;0.300");
    EXPECT_EQ(g_pHdm->m_nGroundOffsetType, 0);
    EXPECT_EQ(g_pHdm->m_nGroundHeightType, 0);
    EXPECT_GT(view.m_List.m_arrUndo.GetSize(), undoSteps);
    // Guards the access to element 0 in the next check.
    ASSERT_GE(g_pHdm->m_arDmx.GetSize(), 1);
    EXPECT_EQ(g_pHdm->m_arDmx[0].m_strGroundL, "2.000;0.100|5.000;0.300");
}

} // namespace
