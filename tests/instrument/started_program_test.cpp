// The communication dialog in the started program: the data-input view's live measurement runs
// unseen and records what the instrument answers into the grid; its button opens the dialog
// modally; a new project starts the point names and the station set-up afresh.

#include "../app/started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "instrument/ui/port_dlg.h"
#include "instrument/ui/port_set_dlg.h"
#include "table/table_view.h"
#include "scripted_instrument.h"
#include "scripted_interaction.h"

#include <QComboBox>

namespace {

using StartedInstrumentTest = StartedProgramTest;

TEST_F(StartedInstrumentTest, LiveMeasurementRecordsTheReplyIntoTheDataGrid)
{
    ASSERT_TRUE(StartAndRefresh());
    CPortDlg& port = *g_pPortDlg;
    EXPECT_EQ(port.m_nPointNameConversion, 1);
    EXPECT_EQ(g_pPmZdView->m_dPrismHeight, 1.68);
    CScriptedInstrument instrument;
    g_pDataView->ShowDataType("HDM_DDFY");
    CListEx& grid = g_pDataView->m_List;
    const int rowsBefore = grid.GetRowCount();

    // The port is closed: the measurement asks for its settings first.
    const CString path = instrument.Path();
    Responder().AnswerDialog<CPortSetDlg>(IDOK, [path](CPortSetDlg& d) { d.m_cbPort->setEditText(ToQString(path)); });
    instrument.Answer("GET/M/WI81/WI82/WI83\r\n",
                      "81..00+0000000000512300 82..00+0000000003456789 83..00+0000000000012050 \r\n");
    ASSERT_TRUE(g_pDataView->OnCommand(CDataView::ID_REALTIME_MEASURE));
    ASSERT_TRUE(port.GetWindow());
    EXPECT_FALSE(port.GetWindow()->isVisible());
    EXPECT_EQ(port.GetStartMode(), CPortDlg::StartRealTimeMeasure);
    EXPECT_EQ(port.GetWindow()->m_startTimer->interval(), 100);
    instrument.Pump(2000, [&] { return !port.GetWindow(); });
    EXPECT_EQ(instrument.Received(), "GET/M/WI81/WI82/WI83\r\n");
    EXPECT_FALSE(port.GetWindow());
    ASSERT_EQ(grid.GetRowCount(), rowsBefore + 1);
    const int row = grid.GetRowCount() - 2;
    EXPECT_EQ(grid.GetCellText(row, 2), CString("3456.789"));
    EXPECT_EQ(grid.GetCellText(row, 3), CString("512.300"));
    EXPECT_EQ(grid.GetCellText(row, 4), CString("12.050"));
    EXPECT_EQ(port.m_nTransferState, int(CPortDlg::TransferIdle));

    // The button opens it modally for a download.
    int mode = -1;
    Responder().AnswerDialog<CPortDlg::CWindow>(IDCANCEL, [&](CPortDlg::CWindow&) { mode = port.GetStartMode(); });
    ASSERT_TRUE(g_pDataView->OnCommand(CDataView::IDC_TOTAL_STATION));
    EXPECT_EQ(mode, CPortDlg::StartDataView);
    Responder().VerifyAllAnswersUsed();

    // A new project: the rule is the sequence again and the station set-up is reset.
    port.m_nPointNameConversion = 0;
    g_pPmZdView->m_dPrismHeight = 2.0;
    Responder().SetDefaultMessageBoxAnswer(IDNO);
    App().OnFileNew();
    EXPECT_EQ(port.m_nPointNameConversion, 1);
    EXPECT_EQ(g_pPmZdView->m_dPrismHeight, 1.68);
}

TEST_F(StartedInstrumentTest, AStakeOutEndsWithItsProjectAndWithTheProgram)
{
    ASSERT_TRUE(StartAndRefresh());
    CScriptedInstrument instrument;
    const CString path = instrument.Path();
    Responder().AnswerDialog<CPortSetDlg>(IDOK, [path](CPortSetDlg& d) { d.m_cbPort->setEditText(ToQString(path)); });
    g_pPortDlg->OnPortSettings();
    ASSERT_TRUE(g_pPortDlg->IsPortOpen());
    Responder().SetDefaultMessageBoxAnswer(IDNO);
    CTableView& table = *g_pPmZdView;
    // Runs a stake-out of one point from the whole-line table; true once its dialogue is through.
    const auto startStakeOut = [&] {
        table.CreateTable(1, 4, "表");
        table.SetColumn(1, "点名", "");
        for (int c = 1; c <= 4; ++c)
            table.SetCellText(1, c, c == 1 ? "P1" : "1.5");
        table.SetPointColumns(1, 0, 2, 3, 4, 0, 0, 0, 0);
        table.SelectCell(1, 1, 0);
        for (const char* request : {"setout\r\n", "c\r\n", "P1 \r\n", "PUT/81", "PUT/82", "PUT/83"})
            instrument.Answer(request, "?\r\n");
        const size_t from = instrument.Received().size();
        table.OnCommand(CTableView::ID_REAL_TIME_STAKEOUT);
        return instrument.Pump(2000, [&] { return g_pPortDlg->IsStakingOutFrom(&table) &&
                                                  instrument.Received().size() > from &&
                                                  instrument.Received().compare(instrument.Received().size() - 3, 3, "?\r\n") == 0; });
    };
    const auto lastSent = [&] {
        instrument.Pump(300, [&] { return instrument.Received().size() >= 3 &&
                                          instrument.Received().compare(instrument.Received().size() - 3, 3, "X\r\n") == 0; });
        return instrument.Received().substr(instrument.Received().size() - 3);
    };

    ASSERT_TRUE(startStakeOut());
    App().OnFileNew();
    EXPECT_EQ(lastSent(), "X\r\n");
    EXPECT_FALSE(g_pPortDlg->GetWindow());

    ASSERT_TRUE(startStakeOut());
    App().ExitInstance();
    EXPECT_EQ(lastSent(), "X\r\n");
}

} // namespace
