// The serial port over a pseudo-terminal with a scripted instrument: the line settings the device
// takes, bytes both ways exactly and in order, a device that is missing or goes away, and a line
// held back by the instrument's flow control, which must never block the GUI thread.

#include "instrument/serial_port.h"
#include "scripted_instrument.h"
#include "scripted_interaction.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the port hands over.
class CRecordingOwner : public CSerialPortOwner {
public:
    // The length is passed on explicitly, since the data may contain zero bytes. Chunks are kept
    // beside the joined bytes so that their sizes can be checked.
    void OnPortReceive(const char* data, int length) override
    {
        chunks.emplace_back(data, static_cast<size_t>(length));
        bytes.append(data, static_cast<size_t>(length));
    }
    void OnPortClosed() override { ++closed; }
    void OnPortWriteFailed() override { ++lost; }

    std::vector<std::string> chunks;
    std::string bytes;
    int closed = 0;
    int lost = 0;
};

class SerialPortTest : public ::testing::Test {
protected:
    // The reader is started only after a successful opening. The defaults stand for 9600 baud,
    // eight data bits, no parity, one stop bit and no flow control.
    BOOL Open(UINT baud = 9600, BYTE parity = 0, BYTE dataBits = 8, BYTE stopBits = 0, UINT flow = 0)
    {
        const BOOL opened = m_port.OpenPort(&m_owner, m_instrument.Path(), baud, parity, dataBits, stopBits, flow);
        if (opened)
            m_port.StartThread();
        return opened;
    }

    CScriptedInstrument m_instrument;
    CRecordingOwner m_owner;
    // Declared after the owner and the instrument, so it is destroyed before the two objects it
    // works with.
    CSerialPort m_port;
};

struct LineCase {
    UINT baud;
    BYTE parity, dataBits, stopBits;
    UINT flow;
};

// Translates the port's codes into the flags they must produce. Parity 1 is odd, 2 even, 3 mark
// and 4 space; the last two add CMSPAR, and mark differs from space by PARODD. Stop code 2 means
// two stop bits. Flow 1 is XON/XOFF and 2 is RTS/CTS. So {115200, 2, 7, 2, 2} gives CS7, PARENB
// without PARODD, CSTOPB and CRTSCTS.
void ExpectLine(const termios& tio, const LineCase& c, bool sizeAndParity)
{
    EXPECT_EQ(cfgetospeed(&tio), c.baud == 9600 ? B9600 : c.baud == 4800 ? B4800 : B115200);
    if (sizeAndParity) {
        EXPECT_EQ(tio.c_cflag & CSIZE, c.dataBits == 8 ? CS8 : c.dataBits == 7 ? CS7 : CS5);
        EXPECT_EQ((tio.c_cflag & PARENB) != 0, c.parity != 0);
    }
    EXPECT_EQ((tio.c_cflag & PARODD) != 0, c.parity == 1 || c.parity == 3);
    EXPECT_EQ((tio.c_cflag & CMSPAR) != 0, c.parity >= 3);
    EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.stopBits == 2);
    EXPECT_EQ((tio.c_cflag & CRTSCTS) != 0, c.flow == 2);
    EXPECT_EQ((tio.c_iflag & IXON) != 0, c.flow == 1);
    EXPECT_EQ((tio.c_iflag & IXOFF) != 0, c.flow == 1);
    // The XON and XOFF characters are set only with software flow control; otherwise both are 0.
    EXPECT_EQ(tio.c_cc[VSTART], c.flow == 1 ? 0x11 : 0);
    EXPECT_EQ(tio.c_cc[VSTOP], c.flow == 1 ? 0x13 : 0);
    // Bytes pass unchanged: no line editing, echo or output processing.
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
}

const LineCase kLineCases[] = {
    {9600, 0, 8, 0, 1}, {115200, 2, 7, 2, 2}, {4800, 1, 8, 0, 0}, {9600, 3, 8, 0, 0}, {9600, 4, 5, 0, 0},
};

TEST(SerialLineSettings, CodesMapToTheLine)
{
    for (const LineCase& c : kLineCases) {
        termios tio {};
        tio.c_iflag = IXANY;
        ASSERT_TRUE(CSerialPort::LineSettings(tio, c.baud, c.parity, c.dataBits, c.stopBits, c.flow)) << c.baud;
        ExpectLine(tio, c, true);
    }
    termios tio {};
    // IXON is set beforehand to show that flow code 3 leaves the flow control the line already
    // has.
    tio.c_iflag = IXON;
    ASSERT_TRUE(CSerialPort::LineSettings(tio, 9600, 0, 8, 0, 3));
    EXPECT_NE(tio.c_iflag & IXON, 0u);
    // One wrong value each: stop code 1, a rate of 11, parity 5 and nine data bits.
    for (const LineCase& refused : {LineCase{9600, 0, 8, 1, 0}, LineCase{11, 0, 8, 0, 0}, LineCase{9600, 5, 8, 0, 0},
                                    LineCase{9600, 0, 9, 0, 0}})
        EXPECT_FALSE(CSerialPort::LineSettings(tio, refused.baud, refused.parity, refused.dataBits, refused.stopBits,
                                               refused.flow));
}

TEST_F(SerialPortTest, LineSettingsReachTheDevice)
{
    // A pseudo-terminal keeps everything but the character size and parity, which it fixes at
    // eight bits without parity.
    for (const LineCase& c : kLineCases) {
        // The port is not closed between the cases, so each opening after the first also replaces
        // one that is still in use.
        ASSERT_TRUE(Open(c.baud, c.parity, c.dataBits, c.stopBits, c.flow)) << c.baud;
        ExpectLine(m_instrument.LineSettings(), c, false);
    }
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(SerialPortTest, OpeningFailuresAreNamedAndLeaveThePortClosed)
{
    const char* const missing = "打开串口失败，该串口不存在，请重新设置正确的串口。\n"
                                "或者串口被其它程序占用，请关闭占用该串口的程序后重试。\n";
    // The cases fail at different steps: the first three find no device to open, /dev/null opens
    // but is no terminal with settings to read, and the last two are refused when the settings are
    // applied.
    const struct {
        CString port;
        BYTE stopBits;
        UINT baud;
        const char* message;
    } cases[] = {
        {"/dev/tesselin-no-such-port", 0, 9600, missing},
        {"abc", 0, 9600, missing},
        {"0", 0, 9600, missing},
        {"/dev/null", 0, 9600, "获取串口设置失败\n"},
        // One and a half stop bits and a rate the line has no clock for.
        {m_instrument.Path(), 1, 9600, "设置串口失败，请进行正确的设置。\n"},
        {m_instrument.Path(), 0, 11, "设置串口失败，请进行正确的设置。\n"},
    };
    for (const auto& c : cases) {
        Responder().ClearEvents();
        EXPECT_FALSE(m_port.OpenPort(&m_owner, c.port, c.baud, 0, 8, c.stopBits, 0)) << c.port;
        EXPECT_FALSE(m_port.IsOpen());
        EXPECT_FALSE(m_port.StartThread());
        // The last two cases get as far as the real device, and its exclusive hold must not remain
        // after the failure.
        EXPECT_FALSE(m_instrument.IsExclusive()) << c.port;
        const std::vector<CString> messages = Responder().Messages();
        ASSERT_EQ(messages.size(), 1u) << c.port;
        // The system's reason follows on a line of its own.
        EXPECT_EQ(messages[0].Left(CString(c.message).GetLength()), CString(c.message)) << c.port;
        EXPECT_GT(messages[0].GetLength(), CString(c.message).GetLength());
    }
    // The same device a second time while it is held.
    ASSERT_TRUE(Open());
    CSerialPort second;
    Responder().ClearEvents();
    // The refusal must not disturb the port that holds the device, which is checked below.
    EXPECT_FALSE(second.OpenPort(&m_owner, m_instrument.Path(), 9600, 0, 8, 0, 0));
    EXPECT_EQ(Responder().Messages().size(), 1u);
    EXPECT_TRUE(m_port.IsOpen());
}

TEST(SerialPortNames, NumbersAndPathsNameDevices)
{
    EXPECT_EQ(CSerialPort::DevicePath("1"), CString("/dev/ttyS0"));
    // Numbers count from 1 and devices from 0, so 100 is ttyS99 and the last one allowed.
    EXPECT_EQ(CSerialPort::DevicePath("100"), CString("/dev/ttyS99"));
    EXPECT_EQ(CSerialPort::DevicePath("/dev/ttyUSB0"), CString("/dev/ttyUSB0"));
    for (const char* refused : {"0", "101", "", "com3", "3a"})
        EXPECT_EQ(CSerialPort::DevicePath(refused), CString()) << refused;
}

TEST_F(SerialPortTest, BurstWithZeroBytesArrivesWholeInBoundedChunks)
{
    ASSERT_TRUE(Open());
    std::string burst(3000, '\0');
    // The pattern repeats after 251 bytes, which does not divide 1024, so a lost, doubled or
    // swapped full chunk changes the text. It also puts a zero byte at 0, 251, 502 and so on.
    for (size_t i = 0; i < burst.size(); ++i)
        burst[i] = static_cast<char>(i % 251);
    m_instrument.Send(burst);
    EXPECT_TRUE(m_instrument.Pump(3000, [&] { return m_owner.bytes.size() >= burst.size(); }));
    EXPECT_EQ(m_owner.bytes, burst);
    for (const std::string& chunk : m_owner.chunks)
        EXPECT_LE(chunk.size(), 1024u);
}

TEST_F(SerialPortTest, QueuedTextsArriveExactlyAndInOrder)
{
    ASSERT_TRUE(Open(9600, 0, 8, 0, 1));
    // Split after the first escape, because C is a hex digit and would be read as part of it.
    const CString first("\x01" "CT\x02?CDR\x03T\x04\r\n");
    const CString second("测站点P1,中桩\r\n");
    m_port.QueueText(first);
    m_port.QueueText(second);
    const std::string expected = std::string(first.GetString()) + second.GetString();
    EXPECT_TRUE(m_instrument.WaitForBytes(expected.size()));
    EXPECT_EQ(m_instrument.Received(), expected);
    EXPECT_EQ(m_port.PendingBytes(), 0);
}

TEST_F(SerialPortTest, RemovedDeviceClosesThePortAndSaysSoOnce)
{
    ASSERT_TRUE(Open());
    m_instrument.Hangup();
    m_instrument.Pump(500, [&] { return !m_port.IsOpen(); });
    // The first wait ends as soon as the port closes; this one gives a second report the time to
    // appear.
    m_instrument.Pump(200);
    EXPECT_FALSE(m_port.IsOpen());
    EXPECT_EQ(m_owner.closed, 1);
    const auto boxes = Responder().EventsOf(CScriptedInteraction::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, CString("数据传输遇到警告"));
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(boxes[0].text.Find("警告:  ReadFile() 因以下错误失败: \n"), 0);
    EXPECT_GE(boxes[0].text.Find("串口: " + m_instrument.Path() + "\n"), 0);
}

TEST_F(SerialPortTest, RemovalSeenInWritingIsTheSameRemoval)
{
    ASSERT_TRUE(Open());
    m_instrument.Hangup();
    // Before the reader's news arrives, the write finds the device gone.
    EXPECT_FALSE(m_port.QueueText("one\r\n"));
    EXPECT_FALSE(m_port.IsOpen());
    EXPECT_EQ(m_owner.closed, 1);
    // Lets the reader's own notice of the removal come in; it must not be counted or shown a
    // second time.
    m_instrument.Pump(200);
    EXPECT_EQ(m_owner.closed, 1);
    // A vanished device is reported as a closed port, not as a failed write as well.
    EXPECT_EQ(m_owner.lost, 0);
    const std::vector<CString> messages = Responder().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Find("警告:  WriteFile() 因以下错误失败: \n"), 0);
    EXPECT_FALSE(m_port.QueueText("two\r\n"));
}

TEST_F(SerialPortTest, FlowControlHoldsTextsWithoutBlocking)
{
    ASSERT_TRUE(Open(9600, 0, 8, 0, 1));
    m_instrument.Send("\x13");
    // Gives the line time to take the stop character before anything is queued.
    m_instrument.Pump(100);
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(50);
    for (const char* text : {"one\r\n", "two\r\n", "three\r\n"})
        m_port.QueueText(text);
    m_instrument.Pump(400);
    // About eight ticks fit into 400 ms; five leave room for a slow machine, while a write that
    // blocked would stop the clock.
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(m_instrument.Received(), "");
    m_instrument.Send("\x11");
    EXPECT_TRUE(m_instrument.WaitForBytes(15));
    EXPECT_EQ(m_instrument.Received(), "one\r\ntwo\r\nthree\r\n");
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(SerialPortTest, TextHeldBeyondItsTimeOutIsReportedAndThePortStaysOpen)
{
    ASSERT_TRUE(Open(9600, 0, 8, 0, 1));
    m_port.SetWriteTimeout(0, 300);
    m_instrument.Send("\x13");
    m_instrument.Pump(100);
    // Queued, it is not lost yet.
    EXPECT_TRUE(m_port.QueueText(CString(std::string(65536, 'a'))));
    // Ends with the first message, long after the 300 set above should have run out.
    EXPECT_TRUE(m_instrument.Pump(2000, [] { return !Responder().Messages().empty(); }));
    EXPECT_EQ(m_owner.lost, 1);
    const std::vector<CString> messages = Responder().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_GE(messages[0].Find("GetOverlappedResults() in WriteFile()，可能仪器接受速度太慢，请设置较长的延时。\n"), 0);
    EXPECT_TRUE(m_port.IsOpen());
    // The late text is dropped, not kept for another attempt, so the open port can go on with new
    // ones.
    EXPECT_EQ(m_port.PendingBytes(), 0);
}

// The reader ends with every close: what it read for an earlier opening never reaches the owner
// afterwards, however busy the line (run under the sanitizers, this also watches the threads).
TEST_F(SerialPortTest, ClosingWhileTheLineStreamsDeliversNothingLate)
{
    // Repeated because the outcome depends on timing: after 5 ms the reader may be at any point of
    // the 4096 bytes when the port closes.
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(Open());
        EXPECT_TRUE(m_instrument.IsExclusive());
        m_instrument.Send(std::string(4096, 'x'));
        m_instrument.Pump(5);
        m_port.ClosePort();
        // Another holder of the device must not keep it from the next opening.
        EXPECT_FALSE(m_instrument.IsExclusive());
        // Taken right after the close. The pump that follows runs the events still waiting, and
        // none of them may add to the owner's bytes.
        const size_t received = m_owner.bytes.size();
        m_instrument.Pump(10);
        EXPECT_EQ(m_owner.bytes.size(), received) << round;
    }
}

} // namespace
