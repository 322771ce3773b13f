// The commands of the communication dialog against a scripted instrument: the upload list and
// the batch upload, the measurement requests and their replies, the stake-out dialogue, the
// download, saving the points and recording them. The instrument's bytes are the reference.

#include "port_dlg_fixture.h"

#include "instrument/instrument_commands.h"
#include "instrument/point_name_rules.h"
#include "platform/text_progress_ctrl.h"
#include "test_support.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cstring>

namespace {

using Rows = std::vector<CString>;

// The fixture opens the dialog once per test and drives its handlers directly. Requests are judged
// by the bytes m_instrument got, replies by the grid and the messages the responder kept.
class PortCommandsTest : public PortDialogTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the base one has to be called by hand.
        // A failed ASSERT on the next line keeps the test body from running without a window.
        PortDialogTest::SetUp();
        ASSERT_TRUE(m_port.Create(CPortDlg::IDD, nullptr));
    }

    // Writes the numbers as text, the way a user would type them. Rows count from 1; 0 as the
    // first row starts at the top, and 0 as the last row stands for the end of the table.
    void SetRows(int first, int last)
    {
        Window().m_editFirstRow->setText(QString::number(first));
        Window().m_editLastRow->setText(QString::number(last));
    }

    // The bytes the instrument got after offset.
    std::string ReceivedFrom(size_t offset) { return m_instrument.Received().substr(offset); }
    QString BarText() { return Window().m_progress->text(); }
    // Counts the transmissions in the log by their heading. An upload writes one such block per
    // record, so tests that want the count of one upload empty the log first.
    int SentBlocks() const
    {
        int blocks = 0;
        // The search resumes one byte after the last hit, so the same heading is not found twice;
        // Find gives -1 when none is left.
        for (int at = m_port.m_strLog.Find("发送："); at >= 0; at = m_port.m_strLog.Find("发送：", at + 1))
            ++blocks;
        return blocks;
    }
};

TEST_F(PortCommandsTest, UploadListTakesTheRowsAskedFor)
{
    // The last name of an accepted list is empty because the grid ends with a blank row. An end
    // row past the table, 9 of 3, is cut to the last row, while a start of 5 with end 0 becomes
    // the range 5 to 3 and is refused.
    const struct {
        int first, last;
        Rows names;
        const char* message;
    } cases[] = {
        {0, 0, {"P1", "P2", "P3", ""}, nullptr},
        {2, 9, {"P2", "P3", ""}, nullptr},
        {2, 2, {"P2", ""}, nullptr},
        {5, 0, {}, "当前表格从第5行到第3行无内容输出到全站仪。\n请正确设置开始行及结束行。"},
    };
    for (const auto& c : cases) {
        Responder().ClearEvents();
        SetRows(c.first, c.last);
        m_port.OnMakeUploadData();
        EXPECT_EQ(Responder().Messages(), c.message ? Rows{c.message} : Rows{}) << c.first;
        // A refused case has no list of its own to compare; what the grid holds then is checked
        // after the loop.
        if (c.message)
            continue;
        Rows names;
        for (int r = 0; r < Grid().GetRowCount(); ++r)
            names.push_back(Grid().GetCellText(r, CPortDlg::ColName));
        EXPECT_EQ(names, c.names) << c.first << "-" << c.last;
    }
    // A refused range leaves the list as it was, and the end row as typed.
    EXPECT_EQ(GridRows(), (Rows{"P2,110.000,210.000,11.000,", ",,,,"}));
    // The message speaks of row 3, but that resolved end is not written back into the field.
    EXPECT_EQ(Window().m_editLastRow->text(), "0");

    // With ten rows both 5 and 3 exist, so this range is refused for its order and not for running
    // past the table.
    MakeTable({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}, {"10"}});
    SetRows(5, 3);
    Responder().ClearEvents();
    m_port.OnMakeUploadData();
    EXPECT_EQ(Responder().Messages(), (Rows{"当前表格从第5行到第3行无内容输出到全站仪。\n请正确设置开始行及结束行。"}));

    // Neither of the two columns is a coordinate. This refusal leaves the grid without even its
    // blank row, whereas a refused range keeps the earlier list.
    m_table.CreateTable(2, 2, "无坐标");
    m_table.SetColumn(1, "点名", "");
    m_table.SetColumn(2, "备注", "");
    SetRows(1, 0);
    Responder().ClearEvents();
    m_port.OnMakeUploadData();
    EXPECT_EQ(Responder().Messages(), (Rows{"当前表格无坐标高程输出到全站仪。"}));
    EXPECT_EQ(Grid().GetRowCount(), 0);
}

TEST_F(PortCommandsTest, StationRulesStartAtAStationOfTheDeclaredColumn)
{
    // The middle row has no station, so a start at row 2 moves back to row 1, and the field is
    // rewritten to show it. The row without a station is still uploaded, with an empty name.
    MakeTable({{"K0+100", "1", "2", "3"}, {"", "4", "5", "6"}, {"K0+120", "7", "8", "9"}}, "桩号");
    Window().m_cbNameRule->setCurrentIndex(NameStation);
    SetRows(2, 0);
    m_port.OnMakeUploadData();
    EXPECT_EQ(Window().m_editFirstRow->text(), "1");
    EXPECT_EQ(GridRows(), (Rows{"K0+100,1,2,3,", ",4,5,6,", "K0+120,7,8,9,", ",,,,"}));
    // A start row past the table searches from its last row.
    SetRows(8, 0);
    m_port.OnMakeUploadData();
    // The table has three rows, so 8 is taken as 3; that row has a station of its own and the
    // search ends there.
    EXPECT_EQ(Window().m_editFirstRow->text(), "3");
    EXPECT_TRUE(Responder().Messages().empty());

    // The cells still hold stations, but no column is declared as theirs any more. The rule goes
    // by the declaration, not by the look of the text.
    m_table.m_nPointColumns[0] = 0;
    m_port.OnMakeUploadData();
    EXPECT_EQ(Responder().Messages(), (Rows{"您选择的点名转换规则是桩号转换，但表格中未发现桩号。"}));
}

TEST_F(PortCommandsTest, BatchUploadSendsEachRecordALineDelayApart)
{
    OpenPort();
    // Emptied after the port is opened, so that the log starts with the line of the click and the
    // blocks counted below belong to this upload alone.
    m_port.m_strLog.Empty();
    EXPECT_EQ(BarText(), "0%");
    m_port.OnBatchUpload();
    // The bar moves with the records the line took: the first went at once.
    EXPECT_EQ(Window().m_progress->GetPos(), 33);
    EXPECT_EQ(BarText(), ToQString("正在上传 1/3"));
    // Word 81 carries Y, 82 X and 83 the height, in tenths of a millimetre with 16 digits: Y
    // 200.000 becomes 0000000002000000. Word 11 holds 1 to 3 and not P1 to P3, since the name rule
    // in force here numbers the points.
    const std::string expected =
        "*11....+0000000000000001 81..16+0000000002000000 82..16+0000000001000000 83..16+0000000000100000 \r\n"
        "*11....+0000000000000002 81..16+0000000002100000 82..16+0000000001100000 83..16+0000000000110000 \r\n"
        "*11....+0000000000000003 81..16+0000000002200000 82..16+0000000001200000 83..16+0000000000120000 \r\n";
    // Has to hold before the arrival times are read, because they are asked for bytes of the
    // second and third records.
    ASSERT_TRUE(m_instrument.WaitForBytes(expected.size()));
    EXPECT_EQ(m_instrument.Received(), expected);
    // The instrument may read a line late on a busy machine (a sanitized build under a parallel
    // test run was seen 8 ms late), so half the delay is asked: sending without it gives no gap.
    const size_t line = expected.size() / 3;
    // The offsets are those of the first byte of a record, so each difference is the gap between
    // the starts of two neighbouring lines.
    EXPECT_GE(m_instrument.ArrivalOf(line) - m_instrument.ArrivalOf(0), 25);
    EXPECT_GE(m_instrument.ArrivalOf(2 * line) - m_instrument.ArrivalOf(line), 25);
    EXPECT_EQ(Window().m_progress->GetPos(), 100);
    EXPECT_EQ(BarText(), ToQString("上传完成 3/3"));
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle));
    EXPECT_EQ(m_port.m_strLog.Find("点击上传\r\n"), 0);
    EXPECT_EQ(SentBlocks(), 3);

    // Other brands take the records of the data file; a grid already built is sent as edited.
    m_port.m_strBrand = "南方/科力达";
    Window().m_cbNameRule->setCurrentIndex(NameAsTyped);
    // Index 1 is P2. Its X must go out as the typed 111.5, without padding to three decimals,
    // which shows that the grid is sent and not rebuilt from the table.
    Grid().SetCellText(1, CPortDlg::ColX, "111.5");
    size_t from = m_instrument.Received().size();
    m_port.OnBatchUpload();
    // The order in this format is name, attribute, Y, X, height, so the grid's X and Y change
    // places; an empty attribute keeps its comma.
    const std::string dat = "P1,,200.000,100.000,10.000\r\nP2,,210.000,111.5,11.000\r\nP3,,220.000,120.000,12.000\r\n";
    ASSERT_TRUE(m_instrument.WaitForBytes(from + dat.size()));
    EXPECT_EQ(ReceivedFrom(from), dat);

    // Stopped after the first record, no more go.
    from = m_instrument.Received().size();
    m_port.OnBatchUpload();
    // OnBatchUpload has already sent the first record when it returns, so the stop can hold back
    // just the two that wait for their delay.
    m_port.OnStopTransfer();
    m_instrument.Pump(200);
    EXPECT_EQ(ReceivedFrom(from), "P1,,200.000,100.000,10.000\r\n");
    // A stop by the user clears the bar. An upload broken off by the device leaves it standing at
    // what was sent.
    EXPECT_EQ(Window().m_progress->GetPos(), 0);
}

TEST_F(PortCommandsTest, UploadBrokenOffByALostDeviceShowsWhatWent)
{
    MakeTable({{"P1", "1", "2", "3"}, {"P2", "1", "2", "3"}, {"P3", "1", "2", "3"},
               {"P4", "1", "2", "3"}, {"P5", "1", "2", "3"}, {"P6", "1", "2", "3"}});
    // A long delay leaves ample time to hang up between the second record and the third.
    m_port.m_nLineDelay = 300;
    OpenPort();
    m_port.m_strLog.Empty();
    m_port.OnBatchUpload();
    // The words of this format are padded to a fixed width, so the length of one record serves for
    // all six.
    const size_t record = UploadRecord("徕卡", "1", "1", "2", "3", "").GetLength();
    ASSERT_TRUE(m_instrument.WaitForBytes(2 * record));
    m_instrument.Hangup();
    // Two messages are due: the port's own about the lost device, then the upload's account of how
    // far it got.
    m_instrument.Pump(1000, [] { return Responder().Messages().size() >= 2; });
    // Long enough for every record left, had the upload gone on.
    m_instrument.Pump(1500);
    const std::vector<CString> messages = Responder().Messages();
    // Fatal on purpose, since both messages are indexed below.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Find("警告:  ReadFile()"), 0);
    EXPECT_EQ(messages[1], CString("批量上传中断：共6个点，仪器收到前2个。\n请检查连接后重新上传。"));
    EXPECT_EQ(SentBlocks(), 2);
    // Two of six records are 33 percent; the bar and its text keep this state after the break.
    EXPECT_EQ(Window().m_progress->GetPos(), 33);
    EXPECT_EQ(BarText(), ToQString("上传中断 2/6"));
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle));
    EXPECT_FALSE(Window().m_btnStop->isEnabled());
}

TEST_F(PortCommandsTest, MeasurementOfALostDeviceEndsWithTheRemoval)
{
    OpenPort();
    // The pump below runs for 1000 ms, well past this time-out. If the removal did not end the
    // wait, a second message about the missing answer would follow.
    m_port.m_nReplyTimeoutMs = 500;
    m_port.OnMeasure();
    m_instrument.Hangup();
    m_instrument.Pump(1000);
    const std::vector<CString> messages = Responder().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Find("警告:  ReadFile()"), 0);
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle));
    EXPECT_EQ(BarText(), ToQString("连接已断开"));
}

TEST_F(PortCommandsTest, WhatARequestLeftUnreadIsNotTheNextReply)
{
    OpenPort();
    // Words ending in 00 count millimetres: 81 gives Y 2.000, 82 gives X 1.000 and 83 gives the
    // height 0.500.
    const std::string reply = "*110003+0000000000000003 81..00+0000000000002000 82..00+0000000000001000 "
                              "83..00+0000000000000500 \r\n";
    // In each case the bytes sent end in the middle of a line, so an unfinished piece is still
    // held when the next request starts.
    const struct {
        const char* ending;
        std::string left;   // what the instrument sends before the request ends
    } cases[] = {
        {"a time-out", "*110003+0000000000000003 81..00+00000000"},
        {"a refused reply", "@W127\r\n*110104+00000"},
        {"a recorded reply", reply + "*110104+00000"},
    };
    for (const auto& c : cases) {
        Responder().ClearEvents();
        m_port.m_nReplyTimeoutMs = 150;
        m_port.OnMeasure();
        m_instrument.Send(c.left);
        // The time-out and the refusal end in the idle state. The recorded reply stays in the
        // measuring state, so there the second grid row is the sign to go on.
        m_instrument.Pump(400, [&] { return m_port.m_nTransferState == CPortDlg::TransferIdle || Grid().GetRowCount() == 2; });
        // Long enough that the second request cannot time out while the test runs; what it shows
        // then depends on the bytes alone.
        m_port.m_nReplyTimeoutMs = 100000;
        m_port.OnMeasure();
        // The complete reply follows the unfinished piece directly. Joined to it, the line would
        // be unreadable and no point would come.
        m_instrument.Send(reply);
        m_instrument.Pump(500, [&] { return Grid().GetRowCount() == 2; });
        EXPECT_EQ(GridRows(), (Rows{"3,1.000,2.000,0.500,", ",,,,"})) << c.ending;
        const std::vector<CString> messages = Responder().Messages();
        // The time-out and the refusal each tell of themselves once, the recorded reply says
        // nothing.
        EXPECT_LE(messages.size(), 1u) << c.ending;
        // An unreadable line is quoted in its message, so a leftover glued to the front of the new
        // reply would show here as *1101.
        for (const CString& message : messages)
            EXPECT_EQ(message.Find("*1101"), -1) << c.ending;
        // Ends the request between cases, because a measurement that got its reply remains in the
        // measuring state.
        m_port.OnStopTransfer();
    }
}

TEST_F(PortCommandsTest, MeasurementSendsTheRequestOfTheBrandAndSeries)
{
    OpenPort();
    m_port.m_nReplyTimeoutMs = 100000;
    // The second text is for brands whose request goes out in two parts with a pause between. In
    // the literal with control characters, "\x01" stands apart from "CT" because C is a
    // hexadecimal digit and would otherwise be read as part of the escape.
    const struct {
        const char* brand;
        int series;
        std::string first;
        std::string second;
    } cases[] = {
        {"徕卡", 0, "GET/M/WI81/WI82/WI83\r\n", ""},
        {"徕卡", 1, "%R1Q,17017:2\r\n", ""},
        {"南方/科力达", 1, "Ed\r\n", ""},
        {"南方/科力达", 0, "Z34093\x03\r\n", "C067\x03\r\n"},
        {"拓普康", 1, "Z64088\x03\r\n", "C067\x03\r\n"},
        {"尼康", 0, std::string("\x01" "CT\x02?CDR\x03T\x04\r\n"), ""},
        {"宾得", 1, "d\r\n", ""},
    };
    for (const auto& c : cases) {
        // A row left from before shows that a new request clears the grid down to its blank row,
        // even before any reply.
        FillGrid({{"old", "1", "2", "3", ""}});
        m_port.m_strBrand = c.brand;
        m_port.m_nSeries = c.series;
        // What was received adds up over the whole test, so each case compares from its own
        // starting offset.
        const size_t from = m_instrument.Received().size();
        m_port.OnMeasure();
        EXPECT_EQ(Grid().GetRowCount(), 1) << c.brand;
        EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferMeasuring));
        ASSERT_TRUE(m_instrument.WaitForBytes(from + c.first.size() + c.second.size())) << c.brand;
        EXPECT_EQ(ReceivedFrom(from), c.first + c.second) << c.brand << c.series;
        // The pause is whole on the sending side; the instrument may read the first text late, so
        // half the pause is asked.
        if (!c.second.empty()) {
            EXPECT_GE(m_instrument.ArrivalOf(from + c.first.size()) - m_instrument.ArrivalOf(from), 50) << c.brand;
        }
        m_port.OnStopTransfer();
    }
    // Looks through all the bytes since the port was opened, so the request with control
    // characters must have come through in one piece.
    EXPECT_EQ(ReceivedFrom(0).find("\x01" "CT\x02?CDR\x03T\x04\r\n") != std::string::npos, true);

    // A brand without a measurement command is refused before the state changes, and the short
    // pump gives a stray request time to arrive.
    m_port.m_strBrand = "蔡司";
    const size_t from = m_instrument.Received().size();
    m_port.OnMeasure();
    EXPECT_EQ(Responder().Messages(), (Rows{"该仪器不支持本功能。"}));
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle));
    m_instrument.Pump(50);
    EXPECT_EQ(ReceivedFrom(from), "");
}

TEST_F(PortCommandsTest, RepliesBecomeTheMeasuredPoint)
{
    OpenPort();
    m_port.OnMeasure();
    EXPECT_EQ(BarText(), ToQString("正在等待仪器应答…"));
    // One GSI reply in three pieces: the point is taken once, when its line is whole.
    m_instrument.Send("*110001+0000000000000M12 81..00+0000000000");
    m_instrument.Pump(30);
    // The cut falls inside the number of word 82, so a parser taking what it has so far would read
    // a wrong coordinate.
    m_instrument.Send("512300 82..06+00000000345678");
    m_instrument.Pump(30);
    EXPECT_EQ(GridRows(), (Rows{",,,,"}));
    m_instrument.Send("91 83..00-0000000000001500 \r\n");
    m_instrument.Pump(300, [&] { return Grid().GetRowCount() == 2; });
    // The unit differs from word to word: 82 ends in 06, so 34567891 is 3456.7891, while 81 ends
    // in 00 and 512300 is 512.300. The minus sign of word 83 is kept.
    EXPECT_EQ(GridRows(), (Rows{"M12,3456.7891,512.300,-1.500,", ",,,,"}));
    // The reply does not end the measuring state, which is what OnRecordCompute looks for when the
    // point is recorded.
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferMeasuring));
    EXPECT_EQ(BarText(), "0%");
    EXPECT_GE(m_port.m_strLog.Find("接收：------------\r\n*110001"), 0);

    // GeoCOM: angle and distance from the station set up, the instrument oriented.
    m_port.m_nSeries = 1;
    // With angle 0, zenith angle pi/2 and distance 50, X is 100 + 50 and Y stays 200. The height
    // is 10 + 1.5 for the instrument - 2.0 for the prism, which gives 9.5.
    m_line.m_dSetupStationX = 100.0;
    m_line.m_dSetupStationY = 200.0;
    m_line.m_dSetupStationElevation = 10.0;
    m_line.m_strInstrumentHeight = "1.5";
    m_line.m_dPrismHeight = 2.0;
    m_port.OnMeasure();
    m_instrument.Send("%R1P,0,0:0,0.000000000000,1.570796326795,50.0000,0\r\n");
    m_instrument.Pump(300, [&] { return Grid().GetRowCount() == 2; });
    // This reply carries no point name, so the name cell stays empty.
    EXPECT_EQ(GridRows(), (Rows{",150.0000,200.0000,9.5000,", ",,,,"}));

    // A word cut short, an error, and then nothing at all.
    m_port.m_nSeries = 0;
    m_port.OnMeasure();
    // Word 82 has 11 digits where 16 belong. It must not be taken as 0.034; the whole line is
    // refused and quoted.
    m_instrument.Send("*110002+00000000000PT102 81..00+0000000000512300 82..00+00000000034\r\n");
    m_instrument.Pump(300, [] { return !Responder().Messages().empty(); });
    EXPECT_EQ(Responder().Messages(),
              (Rows{"仪器返回的数据无法识别：*110002+00000000000PT102 81..00+0000000000512300 82..00+00000000034"}));
    EXPECT_EQ(GridRows(), (Rows{",,,,"}));
    Responder().ClearEvents();
    m_port.OnMeasure();
    // An error answer of the instrument is handled as an unreadable reply and ends the request at
    // once, without waiting for the time-out.
    m_instrument.Send("@W127\r\n");
    m_instrument.Pump(300, [] { return !Responder().Messages().empty(); });
    EXPECT_EQ(Responder().Messages(), (Rows{"仪器返回的数据无法识别：@W127"}));
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle));
    Responder().ClearEvents();
    m_port.m_nReplyTimeoutMs = 150;
    m_port.OnMeasure();
    // The pump may run for 400 ms, so the 150 ms time-out falls well inside it.
    m_instrument.Pump(400, [] { return !Responder().Messages().empty(); });
    EXPECT_EQ(Responder().Messages(), (Rows{"仪器没有应答，请检查连接与通讯参数。"}));
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle));
    EXPECT_FALSE(Window().m_btnStop->isEnabled());
    EXPECT_EQ(BarText(), "0%");
}

// A device that never ends its line (noise, a wrong baud rate) was gathered without bound and
// searched from its start at every chunk; an instrument ending lines with CR alone was never heard.
TEST_F(PortCommandsTest, ALineLongerThanAnyReplyIsDroppedAndTheLinkGoesOn)
{
    OpenPort();
    m_port.OnMeasure();
    // 4096 chunks of 1 KB make 4 MB without a single line end. They are handed straight to
    // OnPortReceive, so no serial line slows the test.
    const std::string noise(1024, 'A');
    for (int chunk = 0; chunk < 4096; ++chunk)
        m_port.OnPortReceive(noise.data(), static_cast<int>(noise.size()));
    EXPECT_EQ(Responder().Messages(), (Rows{"仪器返回的数据过长，无法识别，已舍弃。"})) << "said once";
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle));
    // A timer still running would later add a message about a missing answer to a request that has
    // already ended.
    EXPECT_FALSE(Window().m_replyTimer->isActive());
    EXPECT_LT(m_port.m_strLog.GetLength(), 4096) << "the noise is not logged";

    // The noise's end, after a new request, ends nothing more; then a reply ended by CR alone, and one whose CR
    // LF comes in two chunks, are each one point.
    Responder().ClearEvents();
    m_port.OnMeasure();
    const auto receive = [&](const std::string& bytes) { m_port.OnPortReceive(bytes.data(), static_cast<int>(bytes.size())); };
    // The line being dropped ends only here, at its CR LF. Its tail must not count as the answer
    // to the new request, which goes on waiting.
    receive(noise + "\r\n");
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferMeasuring));
    receive("*110001+0000000000000M12 81..00+0000000000512300 82..06+0000000034567891 83..00-0000000000001500 \r");
    EXPECT_EQ(GridRows(), (Rows{"M12,3456.7891,512.300,-1.500,", ",,,,"}));
    m_port.OnMeasure();
    receive("*110002+0000000000000M13 81..00+0000000000512300 82..06+0000000034567891 83..00-0000000000001500 \r");
    // This LF belongs to the CR of the chunk before. It must not make an empty second line that
    // would be taken for a reply.
    receive("\n");
    EXPECT_EQ(GridRows(), (Rows{"M13,3456.7891,512.300,-1.500,", ",,,,"}));
    EXPECT_EQ(Responder().Messages(), Rows{});

    // A long session keeps its latest log.
    std::string lines;
    // The forty lines have 350 bytes, so 20000 chunks bring about 7 MB, several times the size at
    // which the log is cut.
    for (int k = 0; k < 40; ++k)
        lines += "line " + std::to_string(k) + "\r\n";
    for (int chunk = 0; chunk < 20000; ++chunk)
        receive(lines);
    // The log stays within 1 MB and above half of that, so a cut may not throw away everything and
    // what remains is the newest part.
    EXPECT_LE(m_port.m_strLog.GetLength(), 1 << 20);
    EXPECT_GT(m_port.m_strLog.GetLength(), 1 << 19);
    // The 25 characters are the last line with its CR LF, an empty line and the closing rule of
    // the block, so the cut never costs the end of the log.
    EXPECT_EQ(m_port.m_strLog.Right(25), "line 39\r\n\r\n------------\r\n");
}

TEST_F(PortCommandsTest, LeicaStakeOutDialogue)
{
    // Small and negative values test the padding: X 0.01 becomes 100 in word 82, and the height
    // -0.05 becomes 500 in word 83 with a minus in place of the plus.
    MakeTable({{"P1", "0.01", "34.5", "-0.05"}});
    OpenPort();
    // Each step waits for the instrument's question mark before the next one goes out. The name
    // request is recognised by its end, P1 and a blank, the coordinates by their beginning.
    for (const char* request : {"setout\r\n", "c\r\n", "P1 \r\n", "PUT/81", "PUT/82", "PUT/83"})
        m_instrument.Answer(request, "?\r\n");
    m_port.OnStakeOut();
    // After the answer to the height the dialog sends a question mark of its own, and that ends
    // the exchange.
    const std::string expected = "setout\r\nc\r\nPUT/11....+00000000000000P1 \r\n"
                                 "PUT/81..16+0000000000345000 \r\n"
                                 "PUT/82..16+0000000000000100 \r\n"
                                 "PUT/83..16-0000000000000500 \r\n?\r\n";
    ASSERT_TRUE(m_instrument.WaitForBytes(expected.size()));
    EXPECT_EQ(m_instrument.Received(), expected);
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferStakeOut));
    EXPECT_TRUE(Window().m_btnStop->isEnabled());
    // Stopping this dialogue also has to tell the instrument, with three more bytes, X and CR LF.
    m_port.OnStopTransfer();
    ASSERT_TRUE(m_instrument.WaitForBytes(expected.size() + 3));
    EXPECT_EQ(ReceivedFrom(expected.size()), "X\r\n");
    EXPECT_TRUE(Responder().Messages().empty());

    // The instrument that does not start its stake-out, and the one refusing the name.
    const struct {
        std::vector<std::pair<std::string, std::string>> replies;
        const char* message;
        std::string last;
    } refusals[] = {
        {{{"setout\r\n", "?\r\n"}, {"c\r\n", "E\r\n"}}, "启动徕卡放样错误，可能未正确连接", "c\r\n"},
        {{{"setout\r\n", "?\r\n"}, {"c\r\n", "?\r\n"}, {"P1 \r\n", "@w127\r\n"}}, "传输点名失败", "P1 \r\n"},
    };
    for (const auto& r : refusals) {
        Responder().ClearEvents();
        for (const auto& [request, reply] : r.replies)
            m_instrument.Answer(request, reply);
        const size_t from = m_instrument.Received().size();
        m_port.OnStakeOut();
        m_instrument.Pump(1000, [] { return !Responder().Messages().empty(); });
        // Gives any further request time to arrive, so that the check on the last one means the
        // dialogue really broke off there.
        m_instrument.Pump(100);
        EXPECT_EQ(Responder().Messages(), (Rows{r.message}));
        const std::string sent = ReceivedFrom(from);
        EXPECT_EQ(sent.substr(sent.size() - r.last.size()), r.last) << r.message;
    }
}

TEST_F(PortCommandsTest, DfStakeOutSendsTheRowAsItStands)
{
    OpenPort();
    m_port.m_strBrand = "南方/科力达";
    m_port.m_nSeries = 1;
    FillGrid({{"A", "12.5", "34.5", "45.2", ""}, {"B", "", "", "", ""}});
    const struct {
        int current;
        // The fields go in grid order, X before Y, and as typed. With no current cell the first
        // row is sent; index 2 lies after the two filled rows, so just the commas remain.
        const char* line;
    } cases[] = {{-1, "/Df 12.5,34.5,45.2\r\n"}, {2, "/Df ,,\r\n"}, {0, "/Df 12.5,34.5,45.2\r\n"}};
    for (const auto& c : cases) {
        Grid().SetCurCell(c.current, c.current < 0 ? -1 : 1);
        const size_t from = m_instrument.Received().size();
        m_port.OnStakeOut();
        ASSERT_TRUE(m_instrument.WaitForBytes(from + strlen(c.line)));
        EXPECT_EQ(ReceivedFrom(from), c.line) << c.current;
        m_port.OnStopTransfer();
    }
    // Unlike a measurement, which stays idle for a brand it cannot serve, the stake-out enters its
    // state here and leaves Stop enabled after the message.
    m_port.m_strBrand = "中纬/三鼎";
    m_port.OnStakeOut();
    EXPECT_EQ(Responder().Messages(), (Rows{"该仪器不支持本功能。"}));
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferStakeOut));
    EXPECT_TRUE(Window().m_btnStop->isEnabled());
}

// The instrument and the coordinate file read GBK alone: a name or attribute holding another
// character is named with its row before anything is sent or written, while GBK's euro sign goes
// as its byte and a name the rule replaces is no hindrance.
TEST_F(PortCommandsTest, NoInstrumentOrFileGetsACharacterGbkLacks)
{
    OpenPort();
    // The first character exists in GBK and the second does not, so the refusal has to pick out
    // the right one. The cases below keep a pointer into this string, which must therefore outlive
    // them.
    const CString name = FromQString(QStringLiteral(u"桩한"));
    const CString words = "含有GBK编码中没有的字符“" + FromQString(QStringLiteral(u"한")) + "”";
    FillGrid({{"A\x80", "1", "2", "3", ""}, {name, "4", "5", "6", ""}});
    m_port.m_strBrand = "南方/科力达";
    Window().m_cbNameRule->setCurrentIndex(NameAsTyped);
    // The row named is the grid index plus one. A bad attribute is reported with the good name of
    // its point, B.
    const struct {
        const char* name;
        CString attribute;
        CString refusal;
    } refused[] = {
        {name, "", "第2行(点名:" + name + ")处发现错误：“" + name + "”" + words + "，全站仪无法接收。"},
        {"B", name, "第2行(点名:B)处发现错误：“" + name + "”" + words + "，全站仪无法接收。"},
    };
    for (const auto& r : refused) {
        Responder().ClearEvents();
        Grid().SetCellText(1, CPortDlg::ColName, r.name);
        Grid().SetCellText(1, CPortDlg::ColAttribute, r.attribute);
        m_port.OnBatchUpload();
        // Row 1 is in order, yet it must not go out either: the rows are checked together before
        // the first record is sent.
        m_instrument.Pump(200);
        EXPECT_EQ(Responder().Messages(), (Rows{r.refusal}));
        EXPECT_EQ(m_instrument.Received(), "");
    }
    Grid().SetCellText(1, CPortDlg::ColAttribute, "");
    m_port.OnBatchUpload();
    // The name in the second row is B since the last refused case; the euro sign goes as the
    // single byte 80.
    std::string sent = "A\x80,,2,1,3\r\nB,,5,4,6\r\n";
    ASSERT_TRUE(m_instrument.WaitForBytes(sent.size()));
    Grid().SetCellText(1, CPortDlg::ColName, name);
    // With numbering the bad name is never sent, so the upload is allowed again and the points go
    // as 1 and 2.
    Window().m_cbNameRule->setCurrentIndex(NameSequence);
    m_port.OnBatchUpload();
    sent += "1,,2,1,3\r\n2,,5,4,6\r\n";
    ASSERT_TRUE(m_instrument.WaitForBytes(sent.size()));
    EXPECT_EQ(m_instrument.Received(), sent);

    // The stake-out sends the name as it stands, and so does saving.
    Responder().ClearEvents();
    m_port.m_strBrand = "徕卡";
    // Makes the row with the bad name the current one, since the stake-out takes its point from
    // there.
    Grid().SetCurCell(1, 1);
    m_port.OnStakeOut();
    m_instrument.Pump(200);
    EXPECT_EQ(Responder().Messages(), (Rows{refused[0].refusal}));
    EXPECT_EQ(m_instrument.Received(), sent);
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle));
    Responder().ClearEvents();
    // Saving checks the rows as well, but quotes the whole row and speaks of the file instead of
    // the instrument.
    m_port.OnSaveAs();
    EXPECT_EQ(Responder().Messages(), (Rows{"坐标数据“" + name + ",4,5,6,”" + words + "，文件无法保存该字符。"}));
}

TEST_F(PortCommandsTest, DownloadCollectsRecordsAndSavesThem)
{
    OpenPort();
    m_port.OnBatchDownload();
    EXPECT_EQ(BarText(), ToQString("请在仪器上开始发送数据"));
    // Among three good records stand a line of plain text, an empty line and a record whose word
    // 82 is cut to 11 digits. The empty one is not counted, hence two unread lines. Word 71
    // becomes the attribute, without its leading zeros.
    m_instrument.Send("*110001+0000000000000001 81..00+0000000000002000 82..00+0000000000001000 83..00+0000000000000500 \r\n"
                      "not a record\r\n"
                      "*110002+0000000000000002 81..00+0000000000002100 82..00+0000000000001100 \r\n"
                      "\r\n"
                      "*110004+0000000000000004 81..00+0000000000002300 82..00+00000000013\r\n"
                      "*110003+0000000000000003 81..00+0000000000002200 82..00+0000000000001200 71....+00000000000000AB \r\n");
    // Three points and the blank row make four. The third point comes in the last line, so by then
    // the damaged ones have been dealt with.
    m_instrument.Pump(500, [&] { return Grid().GetRowCount() == 4; });
    EXPECT_EQ(GridRows(), (Rows{"1,1.000,2.000,0.500,", "2,1.100,2.100,,", "3,1.200,2.200,,AB", ",,,,"}));
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferReceived));
    EXPECT_EQ(BarText(), ToQString("已接收3个点，2行无法识别"));
    // Lines not read are just counted on the bar during the download, so that a message does not
    // interrupt it.
    EXPECT_TRUE(Responder().Messages().empty());

    // Saving tells of the damaged lines, once for the download.
    QTemporaryDir folder;
    const CString path = FromQString(folder.filePath("points.dat"));
    // The second save writes the same file again but must not repeat the message.
    for (int round = 0; round < 2; ++round) {
        Responder().AnswerFileDialog(path);
        m_port.OnSaveAs();
    }
    // A height that was not received leaves its field empty instead of becoming 0.
    EXPECT_EQ(ReadFileBytes(path), "1,,2.000,1.000,0.500\r\n2,,2.100,1.100,\r\n3,AB,2.200,1.200,\r\n");
    EXPECT_EQ(Responder().Messages(), (Rows{"下载的数据中有2行无法识别，未被接收。第一行为：\nnot a record"}));

    // Saving to a file does not count as recording, so leaving the dialog still asks about the
    // points.
    Responder().AnswerMessageBox(IDNO, "从仪器接受有数据尚未记录");
    m_port.OnExit();
    EXPECT_FALSE(m_port.GetWindow());
    // Fails if the question was never asked, which the closed window alone would not show.
    Responder().VerifyAllAnswersUsed();
}

// Dashes are the instrument's "not measured": a point without its height is a point, one without
// a coordinate is a line not read, and the lines around it still count.
TEST_F(PortCommandsTest, ADownloadTakesPointsWhoseHeightIsDashes)
{
    OpenPort();
    // The dashes come after leading zeros or fill the whole word, and both mean the same. In the
    // first download the middle point has its height, so the gap must not spread to its
    // neighbours.
    const struct {
        const char* name;
        const char* lines;
        Rows rows;
        const char* count;
    } downloads[] = {
        {"dashed heights",
         "*110001+0000000000000001 81..00+0000000000002000 82..00+0000000000001000 83..10+00000000000----- \r\n"
         "*110002+0000000000000002 81..00+0000000000002100 82..00+0000000000001100 83..10+0000000000000500 \r\n"
         "*110003+0000000000000003 81..00+0000000000002200 82..00+0000000000001200 83..10+---------------- \r\n",
         {"1,1.000,2.000,,", "2,1.100,2.100,0.500,", "3,1.200,2.200,,", ",,,,"}, "已接收3个点"},
        {"a dashed coordinate",
         "*110001+0000000000000001 81..00+0000000000002000 82..00+00000000000----- 83..10+00000000000----- \r\n"
         "*110002+0000000000000002 81..00+0000000000002100 82..00+0000000000001100 83..10+00000000000----- \r\n",
         {"2,1.100,2.100,,", ",,,,"}, "已接收1个点，1行无法识别"},
    };
    // The second download starts on top of the first one's points and replaces them, so its grid
    // holds point 2 alone.
    for (const auto& d : downloads) {
        SCOPED_TRACE(d.name);
        m_port.OnBatchDownload();
        m_instrument.Send(d.lines);
        // Waits for the bar and not for a row count, because the bar also tells of lines that
        // added no row.
        m_instrument.Pump(500, [&] { return BarText() == ToQString(d.count); });
        EXPECT_EQ(GridRows(), d.rows);
        EXPECT_EQ(BarText(), ToQString(d.count));
    }
    // Saving names the line not read, and writes the point taken without its height.
    QTemporaryDir folder;
    const CString path = FromQString(folder.filePath("points.dat"));
    Responder().AnswerFileDialog(path);
    m_port.OnSaveAs();
    EXPECT_EQ(ReadFileBytes(path), "2,,2.100,1.100,\r\n");
    // The line is quoted without the blank that stood before its CR LF.
    EXPECT_EQ(Responder().Messages(),
              (Rows{"下载的数据中有1行无法识别，未被接收。第一行为：\n*110001+0000000000000001 81..00+0000000000002000 "
                    "82..00+00000000000----- 83..10+00000000000-----"}));
    Responder().AnswerMessageBox(IDNO, "从仪器接受有数据尚未记录");
    m_port.OnExit();
    Responder().VerifyAllAnswersUsed();
}

TEST_F(PortCommandsTest, AStoppedDownloadKeepsTheRowsItReceived)
{
    OpenPort();
    m_port.OnBatchDownload();
    EXPECT_TRUE(Window().m_btnStop->isEnabled());
    m_instrument.Send("*110001+0000000000000001 81..00+0000000000002000 82..00+0000000000001000 \r\n"
                      "*110002+0000000000000002 81..00+0000000000002100 82..00+0000000000001100 \r\n");
    m_instrument.Pump(500, [&] { return Grid().GetRowCount() == 3; });
    // A stopped download goes on to the received state and not to idle, because its points can
    // still be saved or recorded.
    m_port.OnStopTransfer();
    EXPECT_FALSE(Window().m_btnStop->isEnabled());
    EXPECT_EQ(BarText(), ToQString("下载已停止，已接收2个点"));
    // The port is still open, so this record does reach the dialog; after the stop it must not add
    // a row.
    m_instrument.Send("*110003+0000000000000003 81..00+0000000000002200 82..00+0000000000001200 \r\n");
    m_instrument.Pump(300);
    EXPECT_EQ(GridRows(), (Rows{"1,1.000,2.000,,", "2,1.100,2.100,,", ",,,,"}));
    // They are still to be recorded.
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferReceived));
    Responder().AnswerMessageBox(IDNO, "从仪器接受有数据尚未记录");
    m_port.OnExit();
    Responder().VerifyAllAnswersUsed();
}

TEST_F(PortCommandsTest, RecordingAfterAMeasurementShowsTheResultRow)
{
    FillGrid({{"M1", "1", "2", "3", ""}});
    // The state is set by hand, so no port or reply is needed. Without a measurement the call
    // changes nothing, even though the grid holds a point.
    for (int state : {CPortDlg::TransferIdle, CPortDlg::TransferStakeOut}) {
        m_port.m_nTransferState = state;
        m_port.OnRecordCompute();
        EXPECT_TRUE(Responder().Messages().empty());
        EXPECT_TRUE(Window().m_editResult->isHidden());
    }
    m_port.m_nTransferState = CPortDlg::TransferMeasuring;
    m_port.OnRecordCompute();
    EXPECT_FALSE(Window().m_editResult->isHidden());
    EXPECT_TRUE(Grid().isHidden());
    // The text shows the last row of the table, P3, and not the name M1 from the grid.
    EXPECT_EQ(m_port.ResultText(), CString("点名:P3\r\n\r\n坐标\r\n    X:120.000    Y:220.000\r\n\r\n高程H:12.000"));
    // Recording uses up the measurement, which is why the state is set again before each further
    // call below.
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle));

    // An error of the table takes the place of the result, so a point computed from incomplete
    // data is not shown.
    m_table.SetErrorText("缺少平面数据");
    m_port.m_nTransferState = CPortDlg::TransferMeasuring;
    m_port.OnRecordCompute();
    EXPECT_EQ(m_port.ResultText(),
              CString("当前计算模块存在错误，可能有以下原因，请确认当前计算模块在已输入的数据下能正常使用：\r\n\r\n缺少平面数据"));
    // Measuring again brings the grid back.
    m_port.m_nTransferState = CPortDlg::TransferIdle;
    // An empty grid in the measuring state means that nothing came, and recording says so.
    Grid().SetRows(0, [](int, CStringArray&) {});
    m_port.m_nTransferState = CPortDlg::TransferMeasuring;
    m_port.OnRecordCompute();
    EXPECT_EQ(Responder().Messages(), (Rows{"未接受到数据"}));
}

} // namespace
