// The communication dialog's frame: its layout by start mode and the start action, the status,
// stop and exit, the transfer log kept for the support, and the port and instrument settings.

#include "port_dlg_fixture.h"

#include "alignment/control_point_row.h"
#include "instrument/point_name_rules.h"
#include "instrument/ui/czh_set_dlg.h"
#include "platform/cwinapp.h"
#include "platform/menu.h"
#include "platform/file_paths.h"
#include "platform/program_paths.h"
#include "platform/text_progress_ctrl.h"
#include "test_support.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstring>

namespace {

// What a window looked like at one moment, copied out because a modal window is already gone when
// DoModal returns and the expectations are checked.
struct Layout {
    QString caption;
    bool uploadControls;
    bool downloadControls;
    bool startAction;
};

Layout LayoutOf(CPortDlg::CWindow& w)
{
    // True when all six upload controls are enabled together; a single disabled one makes it
    // false. The three download controls below are joined the same way.
    const bool upload = w.m_cbNameRule->isEnabled() && w.m_editFirstRow->isEnabled() && w.m_editLastRow->isEnabled() &&
                        w.m_btnUpload->isEnabled() && w.m_btnStakeOut->isEnabled() && w.m_btnMakeUploadData->isEnabled();
    const bool download = w.m_btnDownload->isEnabled() && w.m_btnMeasure->isEnabled() && w.m_btnRecordCompute->isEnabled();
    // The start action counts only while its single-shot timer is still pending, so the layout has
    // to be read before events run for 100 ms.
    return {w.windowTitle(), upload, download,
            w.m_startTimer->isActive() && w.m_startTimer->isSingleShot() && w.m_startTimer->interval() == 100};
}

TEST_F(PortDialogTest, EachStartModeLaysOutTheWindowAndRunsItsStartAction)
{
    // The start actions need an open line to send on. The same call writes the settings line that
    // the log is expected to begin with at the end.
    OpenPort();
    const struct {
        int mode;
        bool modal;
        const char* caption;
        bool upload;
        const char* sent;   // by the start action, 100 ms after the opening
    } cases[] = {
        {CPortDlg::StartBatchUpload, true, "全站仪通讯--数据上传", true, "*11....+0000000000000001 "},
        {CPortDlg::StartStakeOut, false, "全站仪通讯--数据上传", true, "setout\r\n"},
        {CPortDlg::StartDataView, true, "全站仪通讯--数据下载", false, ""},
        {CPortDlg::StartRealTimeMeasure, false, "全站仪通讯--数据下载", false, "GET/M/WI81/WI82/WI83\r\n"},
    };
    QWidget parent;
    for (const auto& c : cases) {
        // The instrument keeps its received bytes across the cases, so each case looks only at
        // what came after this offset.
        const size_t before = m_instrument.Received().size();
        m_port.SetStartMode(c.mode);
        Layout layout;
        const size_t dialogsBefore = Responder().EventsOf(CScriptedInteraction::Kind::Dialog).size();
        // Returns as soon as a byte arrives. The data view sends nothing and waits the full 400
        // ms, well past the 100 ms timer.
        const auto waitForStart = [&] {
            m_instrument.Pump(400, [&] { return m_instrument.Received().size() > before; });
        };
        if (c.modal) {
            // The answer has to be queued before DoModal, which does not return until the window
            // has ended. Its body runs while the window is up, the one time its layout and its
            // start action can be watched.
            Responder().AnswerDialog<CPortDlg::CWindow>(IDCANCEL, [&](CPortDlg::CWindow& w) {
                layout = LayoutOf(w);
                EXPECT_EQ(m_port.GetWindow(), &w);
                waitForStart();
            });
            m_port.DoModal(&parent);
            EXPECT_FALSE(m_port.GetWindow());
        } else {
            ASSERT_TRUE(m_port.Create(CPortDlg::IDD, &parent));
            layout = LayoutOf(Window());
            EXPECT_FALSE(Window().isVisible());
            EXPECT_FALSE(Window().isModal());
            EXPECT_EQ(Window().parentWidget(), &parent);
            waitForStart();
        }
        EXPECT_EQ(layout.caption, ToQString(c.caption)) << c.mode;
        EXPECT_EQ(layout.uploadControls, c.upload) << c.mode;
        EXPECT_EQ(layout.downloadControls, !c.upload) << c.mode;
        EXPECT_EQ(layout.startAction, c.mode != CPortDlg::StartDataView) << c.mode;
        // A modal window runs through the dialog seam, where the user sees it.
        EXPECT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).size() - dialogsBefore, c.modal ? 1u : 0u);
        EXPECT_EQ(m_instrument.Received().substr(before, strlen(c.sent)), c.sent) << c.mode;
        // The transfer is stopped before its window goes, and the short wait afterwards collects
        // whatever the stop still sends. Otherwise those bytes could land behind the next case's
        // offset and be taken for its start action.
        m_port.OnStopTransfer();
        m_port.DestroyWindow();
        m_instrument.Pump(50);
    }
    // The port, the settings and the log outlive every window.
    EXPECT_TRUE(m_port.IsPortOpen());
    // Position 0 means the log still starts with the line written by OpenPort, although four
    // windows have come and gone since.
    EXPECT_EQ(m_port.m_strLog.Find("串口设置："), 0);
}

TEST_F(PortDialogTest, StatusFollowsThePortAndTheRuleShowsInItsList)
{
    // A dialog object that never had a window shows the default rule, 1. The list of the real
    // window is expected to open on the same index.
    CPortDlg fresh;
    EXPECT_EQ(fresh.m_nPointNameConversion, 1);
    ASSERT_TRUE(m_port.Create(CPortDlg::IDD, nullptr));
    EXPECT_EQ(Window().m_status->text(), ToQString("串口未设置"));
    EXPECT_EQ(Window().m_cbNameRule->currentIndex(), 1);
    Window().m_cbNameRule->setCurrentIndex(3);
    // UpdateData(TRUE) carries the list's index into the member; selecting an entry in the list is
    // not relied on to do so by itself.
    Window().UpdateData(TRUE);
    EXPECT_EQ(m_port.m_nPointNameConversion, 3);

    OpenPort();
    EXPECT_EQ(Window().m_status->text(), ToQString("已打开：" + m_instrument.Path()));
    // A device that cannot be opened: the port is closed, and the status says so within a second.
    Responder().AnswerDialog<CPortSetDlg>(IDOK, [](CPortSetDlg& d) { d.m_cbPort->setEditText("/dev/tesselin-none"); });
    // The failed opening also gives up the port that was open before, so the status falls back to
    // its first text. The message is compared at position 0 only, since more text may follow the
    // reason.
    m_port.OnPortSettings();
    EXPECT_FALSE(m_port.IsPortOpen());
    EXPECT_EQ(Window().m_status->text(), ToQString("串口未设置"));
    EXPECT_EQ(Responder().Messages().back().Find("打开串口失败，该串口不存在"), 0);
}

TEST_F(PortDialogTest, StopEndsTheLeicaStakeOutOnTheInstrument)
{
    OpenPort();
    ASSERT_TRUE(m_port.Create(CPortDlg::IDD, nullptr));
    // The state is set by hand and no stake-out is running. The brand that must send nothing comes
    // first: any byte of its own would stand before the "X\r\n" of the second brand and break the
    // comparison of the whole received text.
    for (const char* brand : {"中纬/三鼎", "徕卡"}) {
        m_port.m_strBrand = brand;
        m_port.m_nTransferState = CPortDlg::TransferStakeOut;
        Window().m_btnStop->setEnabled(true);
        Window().ShowResultText(true);
        m_port.OnStopTransfer();
        EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle));
        EXPECT_FALSE(Window().m_btnStop->isEnabled());
        // The window was created but not shown, so isVisible would be false in either case;
        // isHidden tells whether the field itself was hidden.
        EXPECT_TRUE(Window().m_editResult->isHidden());
    }
    m_instrument.WaitForBytes(3, 500);
    EXPECT_EQ(m_instrument.Received(), "X\r\n");
}

// The labels of the table's context menu after a right click on its first cell.
std::vector<CString> ContextMenu(CTableView& table)
{
    // Painting and pending events are done with before the click point is taken from the cell's
    // rectangle.
    table.repaint();
    QApplication::processEvents();
    table.OnRButtonUp(0, table.CellRect(1, 1).CenterPoint());
    std::vector<CString> labels;
    // The labels are copied from the menu that the responder recorded. If an answer was queued
    // with AnswerMenu, the same click also carries out that command.
    for (const CMenu::Item& item : Responder().LastMenu())
        labels.push_back(item.label);
    return labels;
}

// Three ways to end a running stake-out are tried in turn: the menu of the table that started it,
// the closing of that table, and a new start. Each must send exactly one "X\r\n" right after the
// finished dialogue.
TEST_F(PortDialogTest, AStakeOutEndsWheneverItsWindowGoes)
{
    MakeTable({{"P1", "0.01", "34.5", "-0.05"}});
    m_table.resize(600, 300);
    m_table.show();
    m_table.SelectCell(1, 1, 0);
    OpenPort();
    // Scripts a reply for each of the six steps and waits for the whole dialogue to pass. Requests
    // are found as parts of the received text, so "P1 \r\n" matches the end of the name word and
    // "PUT/81" the beginning of a coordinate word. The returned size is the offset at which the
    // bytes of a later stop begin.
    const auto startStakeOut = [this](CTableView& table) {
        for (const char* request : {"setout\r\n", "c\r\n", "P1 \r\n", "PUT/81", "PUT/82", "PUT/83"})
            m_instrument.Answer(request, "?\r\n");
        const size_t from = m_instrument.Received().size();
        table.OnCommand(CTableView::ID_REAL_TIME_STAKEOUT);
        // The dialogue's last text is the "?" after the height.
        EXPECT_TRUE(m_instrument.Pump(1500, [&] {
            const std::string sent = m_instrument.Received().substr(from);
            return sent.size() > 3 && sent.compare(sent.size() - 3, 3, "?\r\n") == 0;
        }));
        EXPECT_TRUE(m_port.IsStakingOutFrom(&table));
        return m_instrument.Received().size();
    };
    // Waits until three bytes have come after the offset or 300 ms have passed. With fewer bytes
    // the result is shorter and the caller's comparison fails.
    const auto stopAfter = [this](size_t from) {
        m_instrument.Pump(300, [&] { return m_instrument.Received().size() >= from + 3; });
        return m_instrument.Received().substr(from, 3);
    };

    // The table that started it ends it from its context menu.
    size_t from = startStakeOut(m_table);
    const std::vector<CString> menu = ContextMenu(m_table);
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.back(), CString("停止全站仪放样"));
    // The next menu takes this answer, so the following call to ContextMenu is made for the
    // command it runs and its labels are dropped.
    Responder().AnswerMenu(CTableView::ID_STOP_STAKEOUT);
    ContextMenu(m_table);
    EXPECT_EQ(stopAfter(from), "X\r\n");
    EXPECT_FALSE(m_port.GetWindow());
    EXPECT_EQ(ContextMenu(m_table).back(), CString("全站仪实时放样"));

    // The table closing takes the window along, and the stake-out with it.
    auto* closing = new CTableView;
    closing->CreateTable(1, 4, "成果表");
    closing->SetColumn(1, "点名", "");
    for (int c = 1; c <= 4; ++c)
        closing->SetCellText(1, c, m_table.GetCellText(1, c));
    closing->SetPointColumns(1, 0, 2, 3, 4, 0, 0, 0, 0);
    closing->SelectCell(1, 1, 0);
    from = startStakeOut(*closing);
    delete closing;
    EXPECT_EQ(stopAfter(from), "X\r\n");
    EXPECT_FALSE(m_port.GetWindow());

    // The next opener replaces the window: the running stake-out is stopped before the new one.
    from = startStakeOut(m_table);
    // No replies are queued this time, so the new stake-out stops after its first request. That
    // gives 11 bytes after the offset: 3 for "X\r\n" and 8 for "setout\r\n".
    m_table.OnCommand(CTableView::ID_REAL_TIME_STAKEOUT);
    EXPECT_EQ(stopAfter(from), "X\r\n");
    m_instrument.Pump(500, [&] { return m_instrument.Received().size() >= from + 11; });
    EXPECT_EQ(m_instrument.Received().substr(from + 3), "setout\r\n");
    EXPECT_TRUE(Responder().Messages().empty());
}

// A stake-out the instrument did not start ends with its refusal: nothing is sent for it later, so
// the next one is answered step for step.
TEST_F(PortDialogTest, ARefusedStakeOutLeavesNothingForTheNext)
{
    MakeTable({{"P1", "0.01", "34.5", "-0.05"}});
    m_table.SelectCell(1, 1, 0);
    OpenPort();
    using Replies = std::vector<std::pair<std::string, std::string>>;
    const Replies accepted = {{"setout\r\n", "?\r\n"}, {"c\r\n", "?\r\n"}, {"P1 \r\n", "?\r\n"},
                              {"PUT/81", "?\r\n"},      {"PUT/82", "?\r\n"}, {"PUT/83", "?\r\n"}};
    // The full exchange for P1 with X 0.01, Y 34.5 and H -0.05. Word 81 carries Y and word 82
    // carries X. Each value is multiplied by 10000 and padded with zeros to 16 digits, so 34.5
    // becomes 0000000000345000, and the sign stands in front of the digits. The name is padded to
    // 16 characters in the same way.
    const std::string dialogue = "setout\r\nc\r\nPUT/11....+00000000000000P1 \r\n"
                                 "PUT/81..16+0000000000345000 \r\n"
                                 "PUT/82..16+0000000000000100 \r\n"
                                 "PUT/83..16-0000000000000500 \r\n?\r\n";
    // Longer than the 3000 ms a pump waits, so in the answered cases the message has to come from
    // the instrument's reply and not from the time-out.
    const int answered = 10000;
    const struct {
        Replies replies;
        const char* message;
        int replyTimeoutMs;
    } refusals[] = {
        {{{"setout\r\n", "E\r\n"}, {"c\r\n", "E\r\n"}}, "启动徕卡放样错误，可能未正确连接", answered},
        {{{"setout\r\n", "?\r\n"}, {"c\r\n", "?\r\n"}, {"P1 \r\n", "@w127\r\n"}}, "传输点名失败", answered},
        {{{"setout\r\n", "?\r\n"}, {"c\r\n", "?\r\n"}, {"P1 \r\n", "?\r\n"}, {"PUT/81", "?\r\n"},
          {"PUT/82", "?\r\n"}, {"PUT/83", "@w127\r\n"}},
         "传输高程失败", answered},
        {{{"setout\r\n", "?\r\n"}}, "仪器没有应答，请检查连接与通讯参数。", 300},
    };
    for (const auto& r : refusals) {
        // The events of the previous round are dropped, because the list of messages is compared
        // as a whole.
        Responder().ClearEvents();
        // Replies are served strictly from the front of the queue. A refusal has to use up its
        // script, since a leftover entry would hold back the accepted replies queued behind it.
        for (const auto& [request, reply] : r.replies)
            m_instrument.Answer(request, reply);
        m_port.m_nReplyTimeoutMs = r.replyTimeoutMs;
        m_table.OnCommand(CTableView::ID_REAL_TIME_STAKEOUT);
        EXPECT_TRUE(m_instrument.Pump(3000, [] { return !Responder().Messages().empty(); })) << r.message;
        EXPECT_EQ(Responder().Messages(), (std::vector<CString>{r.message}));
        EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle)) << r.message;
        EXPECT_FALSE(Window().m_btnStop->isEnabled()) << r.message;
        EXPECT_FALSE(m_port.IsStakingOutFrom(&m_table)) << r.message;

        // The next opener replaces the window.
        m_instrument.Pump(50);
        // Set back before the new start, so that the 300 ms of the last case cannot cut the
        // accepted dialogue short.
        m_port.m_nReplyTimeoutMs = answered;
        for (const auto& [request, reply] : accepted)
            m_instrument.Answer(request, reply);
        const size_t from = m_instrument.Received().size();
        m_table.OnCommand(CTableView::ID_REAL_TIME_STAKEOUT);
        EXPECT_TRUE(m_instrument.Pump(3000, [&] { return m_instrument.Received().size() >= from + dialogue.size(); }));
        // Opening anew takes the refused window away. Had it still counted as running, an "X\r\n"
        // would stand before "setout\r\n" and the texts would differ.
        EXPECT_EQ(m_instrument.Received().substr(from), dialogue) << r.message;
        // Still the one message of the refusal: the accepted stake-out adds none.
        EXPECT_EQ(Responder().Messages().size(), 1u) << r.message;
        EXPECT_TRUE(m_port.IsStakingOutFrom(&m_table));
        // This one started: it is stopped when its window goes.
        m_port.DestroyWindow();
        EXPECT_TRUE(m_instrument.WaitForBytes(from + dialogue.size() + 3));
        EXPECT_EQ(m_instrument.Received().substr(from + dialogue.size()), "X\r\n");
    }
}

TEST_F(PortDialogTest, AnOpeningSaysWhatStopsItOnceAndNotForARuleItDoesNotUse)
{
    OpenPort();
    m_port.m_nPointNameConversion = NameStation;
    QWidget parent;
    // The stake-out sends the name as it stands: no station is needed.
    m_port.m_nFirstRow = m_port.m_nLastRow = 2;
    m_port.SetStartMode(CPortDlg::StartStakeOut);
    // Only the first request gets a reply. Seeing "c\r\n" afterwards shows that the stake-out went
    // on past its opening, which is enough here.
    m_instrument.Answer("setout\r\n", "?\r\n");
    ASSERT_TRUE(m_port.Create(CPortDlg::IDD, &parent));
    EXPECT_TRUE(m_instrument.Pump(1000, [&] { return m_instrument.Received().find("c\r\n") != std::string::npos; }));
    EXPECT_EQ(m_instrument.Received().substr(0, 8), "setout\r\n");
    EXPECT_TRUE(Responder().Messages().empty());
    m_port.DestroyWindow();
    // Lets the bytes sent by the closing window arrive before the size is noted below.
    m_instrument.Pump(100);

    // The upload converts the names: its opening says once that the table has no stations.
    m_port.m_nFirstRow = 1;
    m_port.m_nLastRow = 0;
    m_port.SetStartMode(CPortDlg::StartBatchUpload);
    const size_t before = m_instrument.Received().size();
    // The 400 ms outlast the 100 ms start timer, so a second message from the start action would
    // show up in the list, and an upload started in spite of the message would show up in the
    // received size.
    Responder().AnswerDialog<CPortDlg::CWindow>(IDCANCEL, [&](CPortDlg::CWindow&) { m_instrument.Pump(400); });
    m_port.DoModal(&parent);
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"您选择的点名转换规则是桩号转换，但表格中未发现桩号。"}));
    EXPECT_EQ(m_instrument.Received().size(), before);
}

// The question depends on rows in the grid, not on the state alone: the state is the same in both
// halves, and only the filled grid is asked about.
TEST_F(PortDialogTest, ExitAsksOnlyWhenReceivedPointsWouldBeLost)
{
    ASSERT_TRUE(m_port.Create(CPortDlg::IDD, nullptr));
    m_port.m_nTransferState = CPortDlg::TransferMeasuring;
    FillGrid({{"M1", "1", "2", "3", ""}});
    Responder().AnswerMessageBox(IDCANCEL, "从仪器接受有数据尚未记录，是否进行记录？");
    m_port.OnExit();
    ASSERT_TRUE(m_port.GetWindow());
    // One point and the empty last row; Cancel leaves the window, the rows and the state as they
    // were.
    EXPECT_EQ(Grid().GetRowCount(), 2);
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferMeasuring));
    Responder().AnswerMessageBox(IDNO, "从仪器接受有数据尚未记录");
    m_port.OnExit();
    EXPECT_FALSE(m_port.GetWindow());
    // Both queued answers were taken, so the question came up at each of the two exits.
    Responder().VerifyAllAnswersUsed();

    // Only the empty row: nothing to lose.
    ASSERT_TRUE(m_port.Create(CPortDlg::IDD, nullptr));
    m_port.m_nTransferState = CPortDlg::TransferMeasuring;
    // Drops the recorded questions of the first half, so that an empty list means this exit asked
    // nothing.
    Responder().ClearEvents();
    m_port.OnExit();
    EXPECT_FALSE(m_port.GetWindow());
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(PortDialogTest, F1KeepsTheLogAsDigitsForTheSupport)
{
    DataHomeScope home;
    // With an empty log there is nothing to save, and the key only explains when to use it.
    m_port.OnSaveLogForSupport();
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"请先进行传输操作，确实出现无法解决的问题，再按F1键联系帮助。"}));

    OpenPort();
    m_port.SendCommand("Ed\r\n");
    Responder().ClearEvents();
    m_port.OnSaveLogForSupport();
    const CString path = CProgramPaths::UserDataFolder() + "vorncomm.tog";
    const std::string digits = ReadFileBytes(path);
    // Each byte of the log becomes three digits.
    ASSERT_EQ(digits.size(), size_t(m_port.m_strLog.GetLength()) * 3);
    std::string decoded;
    for (size_t i = 0; i < digits.size(); i += 3) {
        ASSERT_TRUE(isdigit(digits[i]) && isdigit(digits[i + 1]) && isdigit(digits[i + 2]));
        const int code = std::stoi(digits.substr(i, 3));
        ASSERT_EQ((code - 100) % 3, 0);
        // Reverses the encoding, which takes the byte as a signed number b and writes (b + 128) *
        // 3 + 100. The codes run from 100 to 865, so three digits are enough for any byte and no
        // separator is needed.
        decoded += static_cast<char>(static_cast<signed char>((code - 100) / 3 - 128));
    }
    EXPECT_EQ(decoded, std::string(m_port.m_strLog.GetString()));
    // The two ends of the range and a character between them: -128 gives 100, 127 gives 865 and
    // '0', which is 48, gives 628. The literal is split because a hex escape would otherwise take
    // in the following 0.
    EXPECT_EQ(CPortDlg::EncodeLog(CString("\x80\x7f" "0", 3)), CString("100865628"));
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_GE(Responder().Messages()[0].Find("vorncomm.tog"), 0);
    EXPECT_GE(Responder().Messages()[0].Find("联系技术支持"), 0);

    // A folder where the file should be: the reason is named.
    QDir().remove(ToQtPath(path));
    QDir().mkpath(ToQtPath(path));
    Responder().ClearEvents();
    m_port.OnSaveLogForSupport();
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0].Find("传输记录未能保存："), 0);
}

TEST_F(PortDialogTest, PortSettingsCheckTheBaudAndThePortAndAreKeptForTheNextRun)
{
    CWinApp app;
    app.SetRegistryKey("Orvane");
    // A null entry clears the whole section, so settings stored earlier do not reach the checks.
    // The last line of the test clears it again.
    app.WriteProfileString("全站仪通讯", nullptr, nullptr);
    const CString path = m_instrument.Path();
    const struct {
        const char* baud;
        // Null where no message is expected.
        const char* message;
        speed_t speed;
    } bauds[] = {{"abc", "波特率设置错误。已更改为默认值9600", B9600}, {"115200", nullptr, B115200}};
    for (const auto& b : bauds) {
        Responder().ClearEvents();
        Responder().AnswerDialog<CPortSetDlg>(IDOK, [&](CPortSetDlg& d) {
            d.m_cbPort->setEditText(ToQString(path));
            d.m_cbBaud->setEditText(b.baud);
        });
        m_port.OnPortSettings();
        EXPECT_EQ(Responder().Messages(), b.message ? std::vector<CString>{b.message} : std::vector<CString>{});
        // Read back from the device, so the rate is checked where it takes effect and not just in
        // the dialog's members.
        const termios tio = m_instrument.LineSettings();
        EXPECT_EQ(cfgetospeed(&tio), b.speed) << b.baud;
    }
    for (const char* refused : {"0", "101", "com1"}) {
        Responder().ClearEvents();
        Responder().AnswerDialog<CPortSetDlg>(IDOK, [&](CPortSetDlg& d) {
            d.m_cbPort->setEditText(refused);
            // OnOK is called by hand inside the answer, so that the refusal can be seen while the
            // dialog is still open. It then has to be ended with Cancel, or its session would go
            // on.
            d.OnOK();
            EXPECT_FALSE(d.IsModalSessionEnded()) << refused;
            d.EndDialog(IDCANCEL);
        });
        m_port.OnPortSettings();
        EXPECT_EQ(Responder().Messages().size(), 1u) << refused;
        // The port opened with 115200 stays in use after each refused entry.
        EXPECT_TRUE(m_port.IsPortOpen()) << refused;
    }
    // Cancel changes nothing.
    Responder().AnswerDialog<CPortSetDlg>(IDCANCEL, [](CPortSetDlg& d) { d.m_cbBaud->setEditText("1200"); });
    m_port.OnPortSettings();
    // 115200 is left from the second entry of the baud table; the 1200 typed before Cancel is not
    // taken over.
    EXPECT_EQ(m_port.m_nBaud, 115200);

    // The log line, and the settings back after a restart.
    m_port.m_strLog.Empty();
    Responder().AnswerDialog<CPortSetDlg>(IDOK, [&](CPortSetDlg& d) {
        d.m_cbPort->setEditText(ToQString(path));
        d.m_cbBaud->setEditText("9600");
    });
    m_port.m_nSeries = 0;
    m_port.m_nLineDelay = 500;
    m_port.OnPortSettings();
    EXPECT_EQ(m_port.m_strLog, "串口设置：仪器：徕卡, 0，延时：500,串口" + path +
                                   "，波特率：9600，数据位：8，停止位0，校验位0，流控制1\r\n");
    Responder().AnswerDialog<CPortSetDlg>(IDOK, [&](CPortSetDlg& d) {
        d.m_cbPort->setEditText(ToQString(path));
        d.m_cbBaud->setEditText("19200");
        d.m_cbParity->setCurrentIndex(2);
        d.m_cbFlowControl->setCurrentIndex(2);
    });
    m_port.OnPortSettings();
    // A new object has none of the values in memory, so what LoadSettings gives it must have come
    // from the store.
    CPortDlg restarted;
    restarted.LoadSettings();
    EXPECT_EQ(restarted.m_strPort, path);
    EXPECT_EQ(restarted.m_nBaud, 19200);
    EXPECT_EQ(restarted.m_nParity, 2);
    EXPECT_EQ(restarted.m_nFlowControl, 2);
    // Values no dialog gives read as the defaults.
    app.WriteProfileInt("全站仪通讯", "DataBits", 9);
    app.WriteProfileString("全站仪通讯", "Port", "com9");
    app.WriteProfileInt("全站仪通讯", "Series", 7);
    restarted.LoadSettings();
    EXPECT_EQ(restarted.m_nDataBits, 8);
    EXPECT_EQ(restarted.m_strPort, CString("1"));
    EXPECT_EQ(restarted.m_nSeries, 0);
    app.WriteProfileString("全站仪通讯", nullptr, nullptr);
}

TEST_F(PortDialogTest, InstrumentSettingsOfferEachBrandsSeriesAndTheStations)
{
    const struct {
        const char* brand;
        std::vector<CString> series;
    } brands[] = {
        {"徕卡", {"GSI-16", "GeoCOM (TPS1200+/TS15+/TM30)"}},
        {"中纬/三鼎", {"GSI-16"}},
        {"南方/科力达", {"300系列", "400/500系列", "360/600系列"}},
        {"北光博飞", {"BTS22", "BZQ22-HC/BTS3000/5000/6000"}},
        {"尼康", {"DTM330/350/352/500/800系列", "DTM300/400/700系列"}},
        {"拓普康", {"GTS-200/310/GPT-1000/3000系列", "GTS-700/710/600/800/GPT-6000系列"}},
        {"索佳", {"各种格式"}},
        {"宾得", {"型号1", "型号2"}},
        {"蔡司", {"R5格式", "M5格式"}},
        {"苏一光", {"200/500/600系列", "其他"}},
        {"瑞得", {"各种格式"}},
        {"科维", {"型号1", "型号2"}},
    };
    for (const auto& b : brands) {
        const CStringArray series = CCzhSetDlg::SeriesOf(b.brand);
        // The array is copied into a vector so that number, order and text of the entries are
        // compared at once.
        EXPECT_EQ(std::vector<CString>(series.GetData(), series.GetData() + series.GetSize()), b.series) << b.brand;
    }

    // Entry 0 stays blank, so the point under test is index 1 here but row 2 in the message, which
    // counts from 1.
    m_line.m_arrKzd.SetSize(2);
    m_line.m_arrKzd[1].m_strName = "D2";
    m_line.m_arrKzd[1].m_strX = "3000.5";
    // Begins with a number but does not end with it, so a reader that stops at the first odd
    // character would accept it as 500.25.
    m_line.m_arrKzd[1].m_strY = "500.25x";
    m_line.m_arrKzd[1].m_strH = "";
    m_port.m_strBrand = "南方/科力达";
    m_port.m_nSeries = 2;
    Responder().AnswerDialog<CCzhSetDlg>(IDOK, [this](CCzhSetDlg& d) {
        EXPECT_EQ(d.m_cbSeries->currentIndex(), 2);
        d.m_cbBrand->setCurrentIndex(0);
        // Called by hand after the new index is set. The series list now belongs to another brand,
        // so the old index 2 is dropped and nothing is selected; this -1 is what OK stores below.
        d.OnSelchangeBrand();
        EXPECT_EQ(d.m_cbSeries->currentIndex(), -1);
        // A control point whose coordinate does not read whole is named, not taken.
        d.m_cbStation->setCurrentIndex(1);
        d.OnSelchangeStation();
        EXPECT_EQ(Responder().Messages(),
                  std::vector<CString>{"控制点数据第2行(点名:D2)处发现错误：“500.25x”不是有效的数值"});
        // X by itself reads well, yet it is not filled in either: a point is taken whole or not at
        // all.
        EXPECT_NE(d.m_editStationX->text(), "3000.5");
        // Corrected while the dialog is open; choosing the station again reads the entry afresh.
        m_line.m_arrKzd[1].m_strY = "500.25";
        d.OnSelchangeStation();
        EXPECT_EQ(d.m_editStationX->text(), "3000.5");
        d.m_editInstrumentHeight->setText("1.55");
        d.m_editPrismHeight->setText("2");
    });
    m_port.OnInstrumentSettings();
    EXPECT_EQ(m_port.m_strBrand, CString("徕卡"));
    EXPECT_EQ(m_port.m_nSeries, -1);
    EXPECT_EQ(m_line.m_strSetupStationName, CString("D2"));
    EXPECT_EQ(m_line.m_dSetupStationX, 3000.5);
    EXPECT_EQ(m_line.m_dSetupStationY, 500.25);
    // The empty height is no error like the bad Y was; it is taken as 0.
    EXPECT_EQ(m_line.m_dSetupStationElevation, 0.0);
    EXPECT_EQ(m_line.m_strInstrumentHeight, CString("1.55"));
    EXPECT_EQ(m_line.m_dPrismHeight, 2.0);

    // Cancel keeps everything, also a brand changed in the dialog.
    Responder().AnswerDialog<CCzhSetDlg>(IDCANCEL, [](CCzhSetDlg& d) { d.m_cbBrand->setCurrentIndex(8); });
    m_port.OnInstrumentSettings();
    EXPECT_EQ(m_port.m_strBrand, CString("徕卡"));
    // The defaults remove the station name and put the prism height 2 back to 1.68.
    m_line.SetDefaultSettings();
    EXPECT_EQ(m_line.m_strSetupStationName, CString());
    EXPECT_EQ(m_line.m_dPrismHeight, 1.68);
}

} // namespace
