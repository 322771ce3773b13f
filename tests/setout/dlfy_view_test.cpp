// The setting-out view: a new project's settings, the compute dispatcher over its kind table, the
// extra stakes no computation placed, the scheme settings, the query and the button row, and
// curves typed in the grid and staked out from the running program.

#include "../app/started_program_fixture.h"
#include "../datainput/grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/station_text.h"
#include "app/data_view_font.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "app/tree.h"
#include "datainput/data_view.h"
#include "document/document_lock.h"
#include "geometry/clothoid.h"
#include "graphics/draw_view.h"
#include "instrument/ui/port_dlg.h"
#include "platform/codepage.h"
#include "platform/local_date.h"
#include "platform/window_message.h"
#include "setout/symmetric_curve.h"
#include "setout/ui/dlfy_set_dlg.h"
#include "setout/ui/dlfy_view.h"
#include "table/property_list.h"
#include "table/table_set_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The same expectations run on a fresh view and after ResetData, so the constructor and the reset
// must agree. Adding a setting with a default means extending expectDefaults and also the block
// that changes the values.
TEST(DlFyView, ANewProjectStartsFromTheModesDefaults)
{
    CDlFyView view;
    const auto expectDefaults = [&] {
        EXPECT_EQ(view.GetRowCount(), 0);
        EXPECT_DOUBLE_EQ(view.m_dStakeInterval, 5.0);
        EXPECT_EQ(view.m_nIncrementMode, 0);
        EXPECT_DOUBLE_EQ(view.m_dStationTolerance, 0.002);
        EXPECT_EQ(view.m_nAngleDecimals, 1);
        EXPECT_EQ(view.m_nCoordDecimals, 3);
        EXPECT_EQ(view.m_nStationDecimals, 3);
        EXPECT_EQ(view.m_nAngleUnit, 0);
        EXPECT_EQ(view.GetHeaderText(0), "　　　公路　　　段");
        EXPECT_EQ(view.GetHeaderText(1), "");
        EXPECT_DOUBLE_EQ(view.m_dSideAngle, kHalfPi);
        EXPECT_EQ(view.GetRowCount("DLFY_YQX"), 0);
    };
    expectDefaults();

    // Each value here differs from its default, otherwise a field that ResetData skipped would
    // still pass. Header 1 goes from "x" back to empty, while header 9, the distance decimals, the
    // extra stakes and the side count must survive the reset.
    view.CreateTable(3, 4, "t");
    view.m_dStakeInterval = 20.0;
    view.m_nIncrementMode = 1;
    view.m_dStationTolerance = 0.01;
    view.m_nAngleDecimals = 3;
    view.m_nCoordDecimals = 4;
    view.m_nStationDecimals = 1;
    view.m_nAngleUnit = 2;
    view.m_nDistanceDecimals = 5;
    view.SetHeaderText(1, "x");
    view.SetHeaderText(9, "计算：张");
    view.m_dSideAngle = 1.0;
    view.m_arYqx.SetSize(2);
    view.m_arExtraStakes.Add(100.0);
    view.m_nSideCount = 2;
    view.ResetData();
    expectDefaults();
    // What a project carries over.
    EXPECT_EQ(view.m_nDistanceDecimals, 5);
    EXPECT_EQ(view.GetHeaderText(9), "计算：张");
    EXPECT_EQ(view.m_arExtraStakes.GetSize(), 1);
    EXPECT_EQ(view.m_nSideCount, 2);
}

TEST(DlFyView, ButtonsStandInOneRowOfEqualPitch)
{
    CDlFyView view;
    view.OnInitialUpdate();
    // The two heights are globals shared with other tests, so they are saved here and put back at
    // the end. The checks between are EXPECTs, which do not leave the function, so the restoring
    // lines are still reached when one fails.
    const int textHeight = g_nTextHeight;
    const int rowHeight = g_nRowHeight;
    g_nTextHeight = 12;
    g_nRowHeight = 20;
    const char* const order[] = {"表格", "查询", "文本", "WORD", "EXCEL", "CAD", "全站仪", "图形"};
    const UINT ids[] = {CTableView::IDC_TABLE_SETTINGS, CTableView::IDC_CUSTOM_TABLE,
                        CTableView::IDC_EXPORT_TEXT, CTableView::IDC_EXPORT_WORD,
                        CTableView::IDC_EXPORT_EXCEL, CTableView::IDC_EXPORT_CAD,
                        CTableView::IDC_TOTAL_STATION, CTableView::IDC_GRAPHICS};
    // At width 330 the pitch is 40: the last button starts at 2 + 40 * 7 = 282 and ends at 320,
    // inside the view. At width 100 an even share would be about 12, but the pitch stays at 20, so
    // the last button starts at 142, beyond the right edge. Each button is 2 narrower than the
    // pitch and 2 lower than the row height of 20.
    for (const auto& [width, pitch] : {std::pair{330, 40}, std::pair{100, 20}}) {
        view.resize(width, 300);
        view.LayoutTable();
        for (int i = 0; i < 8; ++i) {
            const QPushButton* button = view.GetButton(ids[i]);
            EXPECT_EQ(FromQString(button->text()), order[i]);
            EXPECT_EQ(button->geometry(), QRect(2 + pitch * i, 2, pitch - 2, 18)) << width << " " << i;
        }
    }
    EXPECT_TRUE(view.GetButton(CTableView::IDC_PROJECT)->isHidden());
    EXPECT_TRUE(view.GetButton(CTableView::IDC_COMPUTE)->isHidden());
    EXPECT_FALSE(view.GetButton(CTableView::IDC_GRAPHICS)->isHidden());
    EXPECT_EQ(FromQString(view.GetButton(CTableView::IDC_CUSTOM_TABLE)->toolTip()),
              "根据坐标查询桩号或根据桩号查询坐标");
    g_nTextHeight = textHeight;
    g_nRowHeight = rowHeight;
}

TEST(DlFyView, TheQueryNeedsCoordinates)
{
    CDlFyView view;
    view.OnInitialUpdate();
    view.OnCommand(CTableView::IDC_CUSTOM_TABLE);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"只有采用(极)坐标计算且输入了交点的坐标时才能查询。"});
    // Setting the flag alone is enough to open the query, which shows that the gate is
    // m_bCoordinates and not the presence of a table or elements.
    view.m_bCoordinates = 1;
    // The answer has to be queued before OnQuery, because the dialog is modal and asks for its
    // scripted result while it is open.
    Responder().AnswerDialog("CDlFyInquireDlg", IDCANCEL);
    view.OnQuery();
    ASSERT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).size(), 1u);
    EXPECT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::Dialog)[0].caption, "查询");
}

// A computation that leaves the table of a stake-out with extra stakes.
struct ExtraStakeRun {
    // What the computation returns to Calculate: 1 for success, 0 for failure. Only after a
    // success are unplaced stakes marked in the table.
    int result;
    int filledRows;     // rows 1.. whose column 1 the computation filled
};

// Replaces the computation that Calculate("YQX", ...) reaches, slot 3. The run is captured by
// value because callers pass a temporary that is gone before the computation is called; the view
// is captured by reference and must outlive its own table of computations.
void InstallExtraStakeComputation(CDlFyView& view, const ExtraStakeRun& run)
{
    view.m_computations[3].compute = [&view, run](int) {
        // One side stake makes two table rows per stake: 100 owns rows 1 and 2, 250 owns rows 3
        // and 4. The stakes are added inside the computation because Calculate empties
        // m_arExtraStakes before calling it.
        view.m_nSideCount = 1;
        view.m_arExtraStakes.Add(100.0);
        view.m_arExtraStakes.Add(250.0);
        view.CreateTable(6, 8, "stakes");
        for (int r = 1; r <= run.filledRows; ++r)
            view.SetCellText(r, 1, "JZ");
        return run.result;
    };
}

TEST(DlFyView, ExtraStakesNoComputationPlacedAreListedAsNotFound)
{
    CDlFyView view;
    // Row 0 must exist in the kind's list, or Calculate refuses the request before it reaches the
    // installed computation.
    view.m_arYqx.SetSize(1);
    // The stake at 100 was found (rows 1 and 2), the one at 250 not (rows 3 and 4).
    InstallExtraStakeComputation(view, {1, 2});
    EXPECT_EQ(view.Calculate("YQX", 0), 1);
    EXPECT_EQ(view.GetCellText(1, 2), "");
    // The first blank row of the missing stake gets the name, the station and the remark. Station
    // 250 is written as kilometres plus metres with the default three decimals, K0+250.000. Row 5
    // belongs to no stake and has to stay blank.
    const char* const notFound[] = {"JZ", "K0+250.000", "未找到"};
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(view.GetCellText(3, c), notFound[c - 1]) << c;
    EXPECT_EQ(view.GetCellText(5, 1), "");

    // Before, a failed computation had its table marked behind the error it showed.
    InstallExtraStakeComputation(view, {0, 2});
    view.Calculate("YQX", 0);
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(view.GetCellText(3, c), "") << c;
}

// Runs each test against the started program, where the view works together with the frame, the
// drawing, the data grid and the left panel through their global pointers. The view pointer is
// borrowed from the program and is valid only after the start has succeeded.
class DlFyProgram : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        m_view = g_pDlFyView;
    }

    // Each kind's computation records its row and the state the dispatcher prepared.
    struct Call {
        // Index into m_computations, so a recorded call shows which slot the dispatcher chose and
        // not merely that some computation ran.
        int kind;
        int row;
        bool prepared;
    };

    // Replaces each computation with a recorder that appends to m_calls and reports success. The
    // state is sampled inside the call, since that is the moment a real computation would rely on
    // it; checking after Calculate returns would not prove the order.
    void InstallRecorders()
    {
        for (int i = 0; i < CDlFyView::ComputedKindCount; ++i)
            m_view->m_computations[i].compute = [this, i](int row) {
                const CDlFyView& v = *m_view;
                // Exact comparison of the doubles is intended: the dispatcher assigns these
                // constants and does no arithmetic on them.
                const bool prepared = v.GetRowCount() == 0 && v.m_arElements.IsEmpty() &&
                                      v.m_dRefAzimuth == -1000.0 && v.m_bCoordinates == 0 &&
                                      v.m_dSideAngle == kHalfPi && v.m_nSideCount == 0 &&
                                      v.m_arExtraStakes.IsEmpty() && v.m_strRefText.IsEmpty() &&
                                      g_pDrawView->m_nDrawingKind == 14;
                m_calls.push_back({i, row, prepared});
                return 1;
            };
    }

    // What an earlier computation leaves behind.
    void Dirty()
    {
        m_view->m_bCoordinates = 1;
        m_view->m_arElements.SetSize(3);
        m_view->m_dRefAzimuth = 1.0;
        m_view->m_dSideAngle = 0.5;
        m_view->m_nSideCount = 2;
        m_view->m_arExtraStakes.Add(5.0);
        m_view->m_strRefText = "ZY->JD";
        m_view->CreateTable(4, 6, "old");
        g_pDrawView->NewDrawing(10);
    }

    int PointNameColumn() const { return m_view->m_nPointColumns[0]; }
    bool TotalStationEnabled() const { return m_view->IsTotalStationEnabled(); }

    CDlFyView* m_view = nullptr;
    std::vector<Call> m_calls;
};

TEST_F(DlFyProgram, EveryKindIsDispatchedToItsComputation)
{
    InstallRecorders();
    int kind = 0;
    // The lists are visited in the order of the kinds, and the counter stops at ComputedKindCount
    // so that lists without a computation are left alone. Two rows make row 1 the last valid one,
    // row 2 the first beyond the end and -1 no selection.
    CDlFyView::ForEachKindList(*m_view, [&](auto& rows) {
        if (kind++ < CDlFyView::ComputedKindCount)
            rows.SetSize(2);
    });
    for (int i = 0; i < CDlFyView::ComputedKindCount; ++i) {
        const CString name = m_view->m_computations[i].kind;
        // Ties two tables kept separately: the short name in m_computations and the prefixed key
        // in kKindKeys must stand at the same index, for example YQX and DLFY_YQX. Inserting a
        // kind in only one of them fails here.
        EXPECT_EQ(CString("DLFY_") + name, CDlFyView::kKindKeys[i]);
        m_calls.clear();
        Dirty();
        EXPECT_EQ(m_view->Calculate(name, 1), 1) << name;
        ASSERT_EQ(m_calls.size(), 1u) << name;
        EXPECT_EQ(m_calls[0].kind, i);
        EXPECT_EQ(m_calls[0].row, 1);
        EXPECT_TRUE(m_calls[0].prepared) << name;
        EXPECT_EQ(m_view->m_strCalcKey, name);
        EXPECT_EQ(m_view->m_nCalcRow, 1);
        // The dispatcher also sets up what follows from the kind: the cone slope table has its
        // point names in column 1, the others in column 2, and the vertical curve alone switches
        // the total station off.
        EXPECT_EQ(PointNameColumn(), name == "ZHPFY" ? 1 : 2) << name;
        EXPECT_EQ(TotalStationEnabled(), name != "SHQX") << name;

        const CString missing = i < 3 ? "没有在数据窗口中选择需计算的行，或者选中的行没有数据!"
                                      : "请在数据输入窗口中选择或输入需计算的一行数据!";
        for (const int row : {-1, 2}) {
            // Starts from another view, so that finding DLFY_DATATABLE afterwards proves the
            // refused request itself brought the table forward.
            Frame()->SwitchView("DATA");
            Dirty();
            EXPECT_EQ(m_view->Calculate(name, row), 0) << name << " " << row;
            EXPECT_EQ(m_view->m_strErrorText, missing) << name;
            EXPECT_EQ(Frame()->m_strCurrentView, "DLFY_DATATABLE") << name;
            // A refused request is still remembered with its kind and its bad row, and the old
            // results are cleared all the same. Nothing of the earlier table may remain beside the
            // error text.
            EXPECT_EQ(m_view->m_strCalcKey, name);
            EXPECT_EQ(m_view->m_nCalcRow, row);
            EXPECT_EQ(m_view->m_dRefAzimuth, -1000.0);
            EXPECT_EQ(m_view->m_nSideCount, 0);
            EXPECT_TRUE(m_view->m_arElements.IsEmpty());
            EXPECT_EQ(m_view->GetRowCount(), 0);
        }
        // Still the single call from the valid row: neither -1 nor 2 got as far as the
        // computation. These refusals appear as error text in the view, so no message box is
        // expected after the loop either.
        EXPECT_EQ(m_calls.size(), 1u) << name;
    }
    EXPECT_TRUE(Responder().Messages().empty());

    // After the vertical curve the next clear gives the total station back.
    m_view->Calculate("SHQX", 0);
    EXPECT_FALSE(TotalStationEnabled());
    // An empty kind with row -1 is the plain clear. It returns 0, forgets the last request and
    // restores the total station that the vertical curve had disabled.
    EXPECT_EQ(m_view->Calculate("", -1), 0);
    EXPECT_TRUE(TotalStationEnabled());
    EXPECT_EQ(m_view->m_strCalcKey, "");
    EXPECT_EQ(m_view->m_nCalcRow, -1);

    Dirty();
    // An unknown kind takes a different path from a missing row: it reports through a message box,
    // leaves the error text empty and returns 1. Table and drawing are nevertheless cleared first.
    EXPECT_EQ(m_view->Calculate("ABC", 0), 1);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"未知的道路设计放样数据类型!"});
    EXPECT_EQ(m_view->m_strErrorText, "");
    EXPECT_EQ(m_view->GetRowCount(), 0);
    EXPECT_EQ(g_pDrawView->m_nDrawingKind, 14);
}

TEST_F(DlFyProgram, SchemeSettingsChangeNothingUnlessAccepted)
{
    InstallRecorders();
    m_view->m_arDchJbx.SetSize(3);
    // Gives the view a last request to repeat, kind DCHJBX with row 2. The record is emptied right
    // after, so that later counts contain only what the settings dialog triggers.
    m_view->Calculate("DCHJBX", 2);
    m_calls.clear();
    // Accepting the dialog writes this global, which outlives the view's own settings, so the test
    // keeps the old value and restores it at the end.
    const double spiralLimit = g_dSpiralLimit;

    // Locked, and the user keeps the lock: no dialog.
    SetDocumentLocked(true);
    Responder().ClearEvents();
    Responder().AnswerMessageBox(IDNO, "文件已锁定，请解锁后再使用本功能。\n是否解锁?");
    m_view->OnSettings();
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());
    EXPECT_TRUE(IsDocumentLocked());

    // Unlocked for the dialog, which is then cancelled: the lock comes back.
    Responder().AnswerMessageBox(IDYES);
    // The dialog is edited before it is cancelled. Without the typed 20 an interval of 5
    // afterwards would not show that cancelling discards the input.
    Responder().AnswerDialog<CDlFySetDlg>(IDCANCEL, [](CDlFySetDlg& dialog) {
        dialog.m_editStakeInterval->setText("20");
    });
    m_view->OnSettings();
    EXPECT_TRUE(IsDocumentLocked());
    EXPECT_DOUBLE_EQ(m_view->m_dStakeInterval, 5.0);
    EXPECT_TRUE(m_calls.empty());
    SetDocumentLocked(false);

    // Millimetres in the dialog, metres in the view; the last request is computed again.
    Responder().AnswerDialog<CDlFySetDlg>(IDOK, [](CDlFySetDlg& dialog) {
        EXPECT_EQ(FromQString(dialog.m_editStakeInterval->text()), "5");
        EXPECT_EQ(FromQString(dialog.m_editStationTolerance->text()), "2");
        dialog.m_editStakeInterval->setText("20.00");
        // The tolerance of 0.002 is shown as 2, and 3 comes back as 0.003; a precision of 0.1
        // becomes 0.0001. The stake interval is not scaled: 20.00 stays 20.
        dialog.m_editSpiralPrecision->setText("0.1");
        dialog.m_editStationTolerance->setText("3");
        dialog.m_cbIncrementMode->setCurrentIndex(1);
    });
    m_view->OnSettings();
    EXPECT_DOUBLE_EQ(m_view->m_dStakeInterval, 20.0);
    EXPECT_EQ(m_view->m_nIncrementMode, 1);
    EXPECT_DOUBLE_EQ(m_view->m_dStationTolerance, 0.003);
    EXPECT_DOUBLE_EQ(g_dSpiralLimit, 0.0001);
    ASSERT_EQ(m_calls.size(), 1u);
    // DCHJBX stands at index 4 of m_computations. Kind and row together show that the remembered
    // request was repeated, not just any computation.
    EXPECT_EQ(m_calls[0].kind, 4);
    EXPECT_EQ(m_calls[0].row, 2);

    // After a clear there is nothing to compute again.
    m_view->Calculate("", -1);
    Responder().AnswerDialog<CDlFySetDlg>(IDOK);
    m_view->OnSettings();
    EXPECT_EQ(m_calls.size(), 1u);
    g_dSpiralLimit = spiralLimit;
}

TEST_F(DlFyProgram, WholeStationsWantAWholeInterval)
{
    const CString refusal = "您选择的桩号递增方式是“整桩号”，此时桩号间隔不应含有小数。";
    bool stayedOpen = false;
    // OnOK is called from inside the running dialog to see whether it refuses to close. The
    // scripted IDCANCEL then ends the dialog that stayed open, so the view keeps its 5.
    Responder().AnswerDialog<CDlFySetDlg>(IDCANCEL, [&](CDlFySetDlg& dialog) {
        dialog.m_cbIncrementMode->setCurrentIndex(0);
        dialog.m_editStakeInterval->setText("5.50");
        dialog.OnOK();
        stayedOpen = !dialog.IsModalSessionEnded();
    });
    m_view->OnSettings();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{refusal});
    EXPECT_DOUBLE_EQ(m_view->m_dStakeInterval, 5.0);

    Responder().ClearEvents();
    // The increment mode is untouched and still 0 because the first dialog was cancelled. 20.00
    // passes the whole-interval rule: only zeros follow the point.
    Responder().AnswerDialog<CDlFySetDlg>(IDOK, [](CDlFySetDlg& dialog) {
        dialog.m_editStakeInterval->setText("20.00");
    });
    m_view->OnSettings();
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_DOUBLE_EQ(m_view->m_dStakeInterval, 20.0);
}

TEST_F(DlFyProgram, TheTableIsDressedOnFirstDisplayAndAnErrorIsBroughtIntoView)
{
    // A fixed date makes the last title text predictable, 2024.03.05. The source is reset
    // immediately after the update so that the replacement does not reach later tests.
    SetLocalDateSource([] { return CLocalDate{2024, 3, 5}; });
    m_view->OnInitialUpdate();
    SetLocalDateSource(nullptr);
    const QComboBox& titleTexts = m_view->m_wndInPlaceCombo;
    ASSERT_EQ(titleTexts.count(), 13);
    EXPECT_EQ(FromQString(titleTexts.itemText(1)), "　　　公路　　　段");
    EXPECT_EQ(FromQString(titleTexts.itemText(11)), "日期：");
    EXPECT_EQ(FromQString(titleTexts.itemText(12)), "日期：2024.03.05");
    const QPushButton* query = m_view->GetButton(CTableView::IDC_CUSTOM_TABLE);
    EXPECT_EQ(FromQString(query->text()), "查询");
    EXPECT_FALSE(query->icon().isNull());
    ASSERT_NE(g_pPortDlg, nullptr);
    EXPECT_EQ(g_pPortDlg->m_nPointNameConversion, 1);

    Frame()->SwitchView("DATA");
    // Empty text only clears the error and must not pull the user away from the data view; real
    // text stores the error and switches to the table.
    m_view->ShowError("");
    EXPECT_EQ(Frame()->m_strCurrentView, "DATA");
    m_view->ShowError("交点转角不能大于180度");
    EXPECT_EQ(Frame()->m_strCurrentView, "DLFY_DATATABLE");
    EXPECT_EQ(m_view->m_strErrorText, "交点转角不能大于180度");
    m_view->ShowError("");
    EXPECT_EQ(m_view->m_strErrorText, "");
}

TEST_F(DlFyProgram, TheSchemeDialogChecksWhatWasTyped)
{
    // Mode 0 demands a whole interval and mode 1 does not: 2.5 fails in the first and passes in
    // the second. The limits hold apart from that rule, so in mode 1 intervals of 0.05 and 1001
    // and tolerances of 0 and 150 are refused.
    const struct {
        int mode;
        const char* interval;
        const char* tolerance;
        bool accepted;
    } cases[] = {
        {0, "5", "2", true},      {0, "5.", "2", true},      {0, "5.0", "2", true},   {0, "5.000", "2", true},
        {0, "2.5", "2", false},   {0, "0.5", "2", false},    {1, "2.5", "2", true},   {1, "0.5", "2", true},
        {1, "0.05", "2", false},  {1, "1001", "2", false},   {1, "5", "0", false},    {1, "5", "150", false},
        // The whole-number rule reads the text as typed: a blank after the zeros keeps its point.
        {0, " 5.0", "2", true},   {0, "5.0 ", "2", false},   {1, "5.0 ", "2", true},
    };
    for (const auto& c : cases) {
        bool closed = false;
        Responder().ClearEvents();
        Responder().AnswerDialog<CDlFySetDlg>(IDCANCEL, [&](CDlFySetDlg& dialog) {
            // Each case sets all three fields, because an accepted case is stored in the view and
            // would otherwise supply the starting values of the next one.
            dialog.m_cbIncrementMode->setCurrentIndex(c.mode);
            dialog.m_editStakeInterval->setText(c.interval);
            dialog.m_editStationTolerance->setText(c.tolerance);
            dialog.OnOK();
            closed = dialog.IsModalSessionEnded();
        });
        m_view->OnSettings();
        // Closing and silence must go together: a refused input keeps the dialog open and shows a
        // message, an accepted one closes it without any.
        EXPECT_EQ(closed, c.accepted) << c.mode << " " << c.interval << " " << c.tolerance;
        EXPECT_EQ(Responder().Messages().empty(), c.accepted) << c.interval << " " << c.tolerance;
    }

    // The precision is the whole project's, in metres.
    const double spiralLimit = g_dSpiralLimit;
    Responder().AnswerDialog<CDlFySetDlg>(IDOK, [](CDlFySetDlg& dialog) {
        EXPECT_EQ(FromQString(dialog.m_editSpiralPrecision->text()), "0.1");
        dialog.m_editSpiralPrecision->setText("0.5");
        dialog.m_editStationTolerance->setText("5");
    });
    m_view->OnSettings();
    EXPECT_DOUBLE_EQ(g_dSpiralLimit, 0.0005);
    EXPECT_DOUBLE_EQ(m_view->m_dStationTolerance, 0.005);
    g_dSpiralLimit = spiralLimit;
}

TEST_F(DlFyProgram, TableSettingsComeBeforeTheRecomputation)
{
    g_pDataView->ShowDataType("DLFY_YQX");
    Responder().ClearEvents();
    // Accepting the table settings leads on to a computation of the shown kind. With only a blank
    // row in the grid it can only fail, and the resulting error text is the trace that it was
    // attempted.
    Responder().AnswerDialog<CTableSetDlg>(IDOK);
    m_view->OnCommand(CTableView::IDC_TABLE_SETTINGS);
    EXPECT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).size(), 1u);
    // The grid's only row is its blank one.
    EXPECT_EQ(m_view->m_strCalcKey, "YQX");
    EXPECT_EQ(m_view->m_strErrorText, "请在数据输入窗口中选择或输入需计算的一行数据!");
}

TEST_F(DlFyProgram, ChoosingAKindClearsAndComputingABlankRowSaysSo)
{
    // Old rows and an old polyline are put in place first, so that choosing the kind in the tree
    // visibly empties both the table and the drawing.
    m_view->CreateTable(3, 8, "old");
    g_pDrawView->AddPolyLine("中线");
    g_pLeftView->SelectMode(CLeftView::ModeLocalCurve);
    SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(CLeftView::ModeLocalCurve), 100);
    EXPECT_EQ(g_pDataView->m_strDataType, "DLFY_YQX");
    EXPECT_EQ(m_view->GetRowCount(), 0);
    EXPECT_TRUE(g_pDrawView->m_arrPolyLines.IsEmpty());
    EXPECT_EQ(FromQString(m_view->GetButton(CTableView::IDC_CUSTOM_TABLE)->text()), "查询");

    // One typed row, and the cursor on the blank row after it.
    g_pDataView->m_List.SetRowCount(2);
    g_pDataView->m_List.SetCellText(0, 1, "1000");
    // Row 0 holds data and row 1 does not. The computation follows the cursor and must report the
    // blank row instead of falling back to the typed one.
    g_pDataView->m_List.m_nCurRow = 1;
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_EQ(m_view->m_strErrorText, "请在数据输入窗口中选择或输入需计算的一行数据!");
    EXPECT_EQ(Frame()->m_strCurrentView, "DLFY_DATATABLE");
}

TEST_F(DlFyProgram, ASymmetricCurveTypedInTheGridIsStakedFromJd)
{
    g_pDataView->ShowDataType("DLFY_DCHJBX");
    CListEx& grid = g_pDataView->m_List;
    // JD station, deflection, Ls, R, T, E, JD's X and Y, the azimuth from ZH to JD.
    const char* const typed[] = {"1000", "30", "100", "500", "", "", "3000", "4000", "45"};
    // T and E are left untouched because they follow from the other values. Grid column 0 is not
    // typed into, hence the shift by one between column c and typed[c - 1].
    for (int c = 1; c <= 9; ++c)
        if (*typed[c - 1])
            TypeCell(grid, 0, c, typed[c - 1]);
    grid.SetCurCell(0, 1);
    // Row 1 of the property list names the point the instrument stands on and row 2 the point it
    // sights. Row 0, the method, keeps its polar default, which the title confirms.
    g_pLeftView->m_pPropertyList->SetItemText(1, 1, "JD");
    g_pLeftView->m_pPropertyList->SetItemText(2, 1, "ZH");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(m_view->m_strErrorText, "");
    EXPECT_EQ(m_view->m_strTitle, "对称基本型曲线极坐标法放样");

    CSymmetricCurve curve;
    CClothoid spiral;
    // Solves the same stored row independently of the table and uses its stations as the
    // reference. The solver returns an empty text on success, so it is checked before the chain is
    // read.
    ASSERT_EQ(SolveSymmetricCurve(m_view->m_arDchJbx[0], spiral, &curve), "");
    std::vector<CString> mainRows;
    for (int r = 1; r <= m_view->GetRowCount(); ++r) {
        const CString name = m_view->GetCellText(r, 1);
        // Keeps the main points only: two characters, the first not below 'A', such as HY. Table
        // rows count from 1 up to and including GetRowCount, with the header in row 0.
        if (name.GetLength() == 2 && name[0] >= 'A')
            mainRows.push_back(name + " " + m_view->GetCellText(r, 2));
    }
    const char* const names[] = {"ZH", "HY", "QZ", "YH", "HZ"};
    std::vector<CString> expected;
    for (int i = 0; i < 5; ++i)
        expected.push_back(CString(names[i]) + " " + FormatStationK(curve.chain[i].m_dStation, 3));
    EXPECT_EQ(mainRows, expected);
    // Worked by hand: the shift is 100² / (24 * 500) = 0.833 and the tangent offset 49.983, so T =
    // 500.833 * tan 15° + 49.983 = 184.181 and ZH lies at 1000 - 184.181 = 815.819. This fixed
    // value would catch an error shared by solver and table.
    EXPECT_EQ(expected[0], "ZH K0+815.819");

    const CDrawView& drawing = *g_pDrawView;
    const CDrawView::CPolyLine& tangents = drawing.m_arrPolyLines[0];
    EXPECT_EQ(drawing.m_arrLayers[tangents.m_nLayer].m_strName, "交点线");
    // The tangent line runs ZH, JD, HZ. Its ends are compared with the first and last points of
    // the chain, its middle with the typed JD.
    ASSERT_EQ(tangents.m_arrX.GetSize(), 3);
    EXPECT_NEAR(tangents.m_arrX[0], curve.chain[0].m_dX, 1e-9);
    EXPECT_NEAR(tangents.m_arrY[1], 4000.0, 1e-9);
    EXPECT_NEAR(tangents.m_arrX[2], curve.chain[4].m_dX, 1e-9);
    std::vector<CString> layers;
    for (int i = 0; i < drawing.m_nStationMarkCount; ++i)
        layers.push_back(drawing.m_arrLayers[drawing.m_arrStationMarks[i].m_nLayer].m_strName);
    for (const char* layer : {"交点", "曲线主点", "中桩", "测站"})
        EXPECT_NE(std::find(layers.begin(), layers.end(), CString(layer)), layers.end()) << layer;

    // The curve has coordinates: the station query opens.
    Responder().ClearEvents();
    Responder().AnswerDialog("CDlFyInquireDlg", IDCANCEL);
    m_view->OnCommand(CTableView::IDC_CUSTOM_TABLE);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).size(), 1u);
}

TEST_F(DlFyProgram, CurvesOfTwoIntersectionsAndConvexCurvesAreStakedFromBothEnds)
{
    // JDA station, baseline, the deflections at JDA and JDB, no spirals.
    g_pDataView->ShowDataType("DLFY_QJXQX");
    CListEx& grid = g_pDataView->m_List;
    // Equal deflections split the baseline evenly, so each tangent is 100 / 2 = 50 long and the
    // curve is symmetrical, which keeps the polygon easy to check.
    const char* const baseline[] = {"1000", "100", "30", "30"};
    for (int c = 1; c <= 4; ++c)
        TypeCell(grid, 0, c, baseline[c - 1]);
    grid.SetCurCell(0, 1);
    g_pLeftView->m_pPropertyList->SetItemText(0, 1, "切线支距法");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(m_view->m_strErrorText, "");
    EXPECT_EQ(m_view->m_strTitle, "切基线平曲线切线支距法放样");
    const auto referencesAt = [&](const char* name, int column) {
        std::vector<CString> references;
        for (int r = 1; r <= m_view->GetRowCount(); ++r)
            if (m_view->GetCellText(r, 1) == name)
                references.push_back(m_view->GetCellText(r, column));
        return references;
    };
    // The middle point GQ is listed twice because the curve is staked from both ends: once
    // referred to ZH and once to HZ.
    EXPECT_EQ(referencesAt("GQ", 5), (std::vector<CString>{"ZH->JDA", "HZ->JDB"}));
    EXPECT_EQ(m_view->GetCellText(1, 5), "ZH->JDA");
    EXPECT_EQ(m_view->GetCellText(m_view->GetRowCount(), 5), "HZ->JDB");
    const CDrawView& drawing = *g_pDrawView;
    const CDrawView::CPolyLine& polygon = drawing.m_arrPolyLines[0];
    EXPECT_EQ(drawing.m_arrLayers[polygon.m_nLayer].m_strName, "交点线");
    ASSERT_EQ(polygon.m_arrX.GetSize(), 4);
    // JDA is the origin and the first tangent lies along X. ZH is 50 behind it, JDB at 100 * cos
    // 30° = 86.603, and HZ a further 50 * cos 60° = 25 along, at 111.603.
    const double xs[] = {-50.0, 0.0, 100.0 * std::cos(kPi / 6.0), 100.0 * std::cos(kPi / 6.0) + 25.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(polygon.m_arrX[i], xs[i], 0.001) << i;
    // Captures the live drawing by reference, so the call after the second computation sees the
    // marks of the convex curve and not those of the first.
    const auto marksOn = [&](const char* layer) {
        std::vector<CString> texts;
        for (int i = 0; i < drawing.m_nStationMarkCount; ++i)
            if (drawing.m_arrLayers[drawing.m_arrStationMarks[i].m_nLayer].m_strName == layer)
                texts.push_back(drawing.m_arrStationMarks[i].m_strText1);
        return texts;
    };
    EXPECT_EQ(marksOn("交点"), (std::vector<CString>{"JDA", "JDB"}));

    // JD station, deflection, R: two equal spirals meeting at HH.
    g_pDataView->ShowDataType("DLFY_TXQX");
    TypeCell(grid, 0, 1, "1000");
    TypeCell(grid, 0, 2, "30");
    // Column 3 stays blank. With no arc between them, two equal spirals must each turn 15°, so R =
    // 100 already fixes their length at 2 * 100 * 0.2618 = 52.36.
    TypeCell(grid, 0, 4, "100");
    grid.SetCurCell(0, 1);
    g_pLeftView->m_pPropertyList->SetItemText(0, 1, "偏角法");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(m_view->m_strErrorText, "");
    EXPECT_EQ(m_view->m_strTitle, "凸形曲线偏角法放样");
    // The reference moves from column 5 to column 6 with the deflection angle method, so the
    // column passed here depends on the method chosen above.
    EXPECT_EQ(referencesAt("HH", 6), (std::vector<CString>{"ZH->JD", "HZ->JD"}));
    EXPECT_EQ(marksOn("曲线主点"), (std::vector<CString>{"ZH", "HH", "HH", "HZ"}));
}

TEST_F(DlFyProgram, AnSCurveTypedInTheGridIsStakedFromFourEnds)
{
    // JDA station, distance, the deflections at JDA and JDB, Ls1, R1, Ls2, Ls3, R2 (none), Ls4.
    g_pDataView->ShowDataType("DLFY_SXQX");
    CListEx& grid = g_pDataView->m_List;
    const char* const typed[] = {"1000", "250", "30", "-25", "60", "400", "40", "40", "", "60"};
    for (int c = 1; c <= 10; ++c)
        TypeCell(grid, 0, c, typed[c - 1]);
    grid.SetCurCell(0, 1);
    g_pLeftView->m_pPropertyList->SetItemText(0, 1, "切线支距法");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(m_view->m_strErrorText, "");
    EXPECT_EQ(m_view->m_strTitle, "S形曲线切线支距法放样");
    // Collects column 5 but skips repeats of the previous row, leaving one entry per section. The
    // order matters: HH occurs twice, first sighting JDA for the first curve and then JDB for the
    // second.
    std::vector<CString> sections;
    for (int r = 1; r <= m_view->GetRowCount(); ++r)
        if (sections.empty() || sections.back() != m_view->GetCellText(r, 5))
            sections.push_back(m_view->GetCellText(r, 5));
    EXPECT_EQ(sections, (std::vector<CString>{"ZH->JDA", "HH->JDA", "HH->JDB", "HZ->JDB"}));

    g_pLeftView->m_pPropertyList->SetItemText(0, 1, "极坐标法");
    g_pLeftView->m_pPropertyList->SetItemText(1, 1, "HH或GQ");
    g_pLeftView->m_pPropertyList->SetItemText(2, 1, "JDB");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(m_view->m_strErrorText, "");
    EXPECT_EQ(m_view->m_strTitle, "S形曲线极坐标法放样");
    const CDlFyView::CElement& hh = m_view->m_arElements[4];
    EXPECT_EQ(m_view->m_strRefText, "HH或GQ->JDB");
    // Exact equality, because the station is expected to be the element HH itself and not a point
    // recomputed near it.
    EXPECT_EQ(m_view->m_dStationX, hh.m_dX);
    EXPECT_EQ(m_view->m_dStationY, hh.m_dY);
    // HH lies on the line from JDA to JDB, so sighting JDB gives the direction of that line: the
    // first tangent at 0 turned by the 30° at JDA, which is pi / 6.
    EXPECT_NEAR(m_view->m_dRefAzimuth, kPi / 6.0, 1e-9);
}

TEST_F(DlFyProgram, AVerticalCurveTypedInTheGridGivesElevationsAndNoQuery)
{
    // Grade point station and elevation, the grades, R.
    g_pDataView->ShowDataType("DLFY_SHQX");
    CListEx& grid = g_pDataView->m_List;
    const char* const typed[] = {"1000", "100", "2", "-1", "4000"};
    for (int c = 1; c <= 5; ++c)
        TypeCell(grid, 0, c, typed[c - 1]);
    grid.SetCurCell(0, 1);
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(m_view->m_strErrorText, "");
    EXPECT_EQ(m_view->m_strTitle, "竖曲线高程计算表");
    EXPECT_EQ(m_view->GetCellText(1, 1), "SZY");
    EXPECT_FALSE(TotalStationEnabled());
    m_view->OnCommand(CTableView::IDC_CUSTOM_TABLE);
    // Nothing cleared the messages beforehand, so a list holding just this refusal also shows that
    // the computation itself raised no message box.
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"只有采用(极)坐标计算且输入了交点的坐标时才能查询。"});
}

TEST_F(DlFyProgram, AStraightAndAConeSlopeTypedInTheGridAreStakedOut)
{
    // Start station, start X and Y, azimuth, length, end X and Y.
    g_pDataView->ShowDataType("DLFY_ZHXFY");
    CListEx& grid = g_pDataView->m_List;
    // Azimuth and length are left blank and must follow from the two points: from (0, 0) to (0,
    // 100) the length is 100 and the azimuth 90°, with X along azimuth 0.
    const char* const straight[] = {"1000", "0", "0", "", "", "0", "100"};
    for (int c = 1; c <= 7; ++c)
        if (*straight[c - 1])
            TypeCell(grid, 0, c, straight[c - 1]);
    grid.SetCurCell(0, 1);
    g_pLeftView->m_pPropertyList->SetItemText(1, 1, "起点");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(m_view->m_strErrorText, "");
    EXPECT_EQ(m_view->m_strTitle, "直线放样计算表");
    EXPECT_EQ(m_view->GetCellText(1, 2), "K1+000.000");
    EXPECT_EQ(m_view->m_arZhxFy[0].m_str[0], "极坐标法");
    Responder().AnswerDialog("CDlFyInquireDlg", IDCANCEL);
    m_view->OnCommand(CTableView::IDC_CUSTOM_TABLE);
    EXPECT_TRUE(Responder().Messages().empty());

    // Centre X and Y, the A axis's azimuth and length, the B axis's angle and length, the spacing.
    g_pDataView->ShowDataType("DLFY_ZHPFY");
    const char* const cone[] = {"0", "0", "0", "10", "90", "10", "5"};
    for (int c = 1; c <= 7; ++c)
        TypeCell(grid, 0, c, cone[c - 1]);
    grid.SetCurCell(0, 1);
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(m_view->m_strErrorText, "");
    EXPECT_EQ(m_view->m_strTitle, "锥坡放样计算表");
    EXPECT_EQ(m_view->GetRowCount(), 6);
    EXPECT_EQ(std::vector<int>(m_view->m_nPointColumns, m_view->m_nPointColumns + 4), (std::vector<int>{1, -1, 2, 3}));
    EXPECT_TRUE(TotalStationEnabled());
    // The straight just computed did open the query. The refusal here shows that its coordinate
    // flag was cleared when the cone slope was computed.
    m_view->OnCommand(CTableView::IDC_CUSTOM_TABLE);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"只有采用(极)坐标计算且输入了交点的坐标时才能查询。"});
}

TEST_F(DlFyProgram, AnOldProjectsArcIsShownSavedInTodaysLayoutAndOpenedAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("old.kvf"));
    // Arc rows of this version have no end point.
    WriteFileBytes(path, CString("Tesselin文件\r\n700\r\n12001\r\n--------局部测设--------\r\n[圆曲线放样]\r\n"
                                 "极坐标法,1000,0,0,0,右,157.08,100,起点,,,,,\r\n[圆曲线放样结束]\r\n"
                                 "----------------------------\r\n")
                             .str());
    ASSERT_TRUE(g_pDoc->OnOpenDocument(path));
    CListEx& grid = g_pDataView->m_List;
    // Showing the type again fills the grid from the project's data, so each call reads what was
    // loaded and not what the grid held before.
    const auto cells = [&] {
        g_pDataView->ShowDataType("DLFY_YQXFY");
        std::vector<CString> row;
        for (int c = 1; c < grid.GetColumnCount(); ++c)
            row.push_back(grid.GetCellText(0, c));
        return row;
    };
    // Start station, start X and Y, end X and Y, start azimuth, length, radius, turn.
    const std::vector<CString> shown = {"1000", "0", "0", "", "", "0", "157.08", "100", "右"};
    EXPECT_EQ(cells(), shown);

    const CString saved = FromQString(folder.filePath("saved.kvf"));
    g_pDoc->m_bLocked = FALSE;
    Responder().ClearEvents();
    ASSERT_TRUE(g_pDoc->OnSaveDocument(saved));
    EXPECT_TRUE(Responder().Messages().empty());
    // Only the arc section is searched for, so the test does not depend on the rest of the file.
    // Compared with the old row, two empty fields now follow the start point.
    EXPECT_NE(ReadFileBytes(saved).find(CString("[圆曲线放样]\r\n极坐标法,1000,0,0,,,0,右,157.08,100,起点,,,,,\r\n").str()),
              std::string::npos);
    ASSERT_TRUE(g_pDoc->OnOpenDocument(saved));
    EXPECT_EQ(cells(), shown);

    // Without a computation in coordinates there is nothing to query.
    m_view->Calculate("", -1);
    m_view->OnCommand(CTableView::IDC_CUSTOM_TABLE);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"只有采用(极)坐标计算且输入了交点的坐标时才能查询。"});
}

} // namespace
