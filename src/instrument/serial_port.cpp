#include "instrument/serial_port.h"

#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/user_interaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct BaudRate {
    UINT baud;
    speed_t speed;
};
const BaudRate kBaudRates[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},         {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},       {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},     {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800},   {500000, B500000},
    {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

const char* const kOpenFailed = "打开串口失败，该串口不存在，请重新设置正确的串口。\n"
                                "或者串口被其它程序占用，请关闭占用该串口的程序后重试。";
const char* const kGetSettingsFailed = "获取串口设置失败";
const char* const kSetSettingsFailed = "设置串口失败，请进行正确的设置。";

CString SystemReason(int error)
{
    char buffer[256] = {};
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return CString(Utf8ToGbk(text));
}

// The opening messages carry the system's reason on a line of its own.
void ShowOpenFailure(const char* message, int error)
{
    AfxMessageBox(CString(message) + "\n" + SystemReason(error), MB_OK);
}

// The exclusive mode belongs to the terminal, not to our descriptor: while anyone else still holds
// the device it would outlive our close and refuse every later opening but root's, ours included.
void CloseExclusive(int fd)
{
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
}

} // namespace

bool CSerialPort::LineSettings(termios& tio, UINT baud, BYTE parity, BYTE dataBits, BYTE stopBits, UINT flowControl)
{
    const BaudRate* rate = std::find_if(std::begin(kBaudRates), std::end(kBaudRates),
                                        [baud](const BaudRate& r) { return r.baud == baud; });
    if (rate == std::end(kBaudRates) || dataBits < 5 || dataBits > 8 || parity > ParitySpace ||
        (stopBits != StopOne && stopBits != StopTwo))
        return false;
    const tcflag_t softwareFlow = tio.c_iflag & (IXON | IXOFF | IXANY);
    // Bytes pass as they are: no line editing, echo, signals or newline mapping either way.
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, rate->speed);
    cfsetospeed(&tio, rate->speed);
    const tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    tio.c_cflag = (tio.c_cflag & ~CSIZE) | sizes[dataBits - 5];
    tio.c_cflag &= ~(PARENB | PARODD | CMSPAR | CSTOPB);
    switch (parity) {
    case ParityOdd: tio.c_cflag |= PARENB | PARODD; break;
    case ParityEven: tio.c_cflag |= PARENB; break;
    case ParityMark: tio.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case ParitySpace: tio.c_cflag |= PARENB | CMSPAR; break;
    default: break;
    }
    if (stopBits == StopTwo)
        tio.c_cflag |= CSTOPB;
    switch (flowControl) {
    case FlowNone:
        tio.c_cflag &= ~CRTSCTS;
        tio.c_iflag &= ~(IXON | IXOFF | IXANY);
        tio.c_cc[VSTART] = 0;
        tio.c_cc[VSTOP] = 0;
        break;
    case FlowXonXoff:
        tio.c_cflag &= ~CRTSCTS;
        tio.c_iflag = (tio.c_iflag & ~IXANY) | IXON | IXOFF;
        tio.c_cc[VSTART] = 0x11;
        tio.c_cc[VSTOP] = 0x13;
        break;
    case FlowRtsCts:
        tio.c_cflag |= CRTSCTS;
        tio.c_iflag &= ~(IXON | IXOFF | IXANY);
        tio.c_cc[VSTART] = 0;
        tio.c_cc[VSTOP] = 0;
        break;
    default:
        // Any other code keeps the flow control the device had.
        tio.c_iflag |= softwareFlow;
        break;
    }
    return true;
}

CSerialPort::CSerialPort() = default;

CSerialPort::~CSerialPort()
{
    ClosePort();
}

CString CSerialPort::DevicePath(const CString& port)
{
    CString text = port;
    text.Trim();
    if (text.Left(1) == "/")
        return text;
    if (text.IsEmpty() || text.GetLength() > 3 || text.SpanIncluding("0123456789") != text)
        return CString();
    const int number = static_cast<int>(TakenNumber(text));
    if (number < 1 || number > 100)
        return CString();
    CString path;
    path.Format("/dev/ttyS%d", number - 1);
    return path;
}

CStringArray CSerialPort::SystemSerialDevices()
{
    // A terminal backed by hardware has a device link in sysfs; the numbered ports stand for the
    // built-in ones already.
    CStringArray devices;
    const QDir ttys(QStringLiteral("/sys/class/tty"));
    QStringList names = ttys.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    names.sort();
    for (const QString& name : names) {
        if (name.startsWith(QStringLiteral("ttyS")) || !QFileInfo::exists(ttys.filePath(name + "/device")))
            continue;
        devices.Add(FromQString(QStringLiteral("/dev/") + name));
    }
    return devices;
}

void CSerialPort::SetWriteTimeout(int perByteMs, int constantMs)
{
    m_nTimeoutPerByteMs = perByteMs;
    m_nTimeoutConstantMs = constantMs;
}

BOOL CSerialPort::OpenPort(CSerialPortOwner* owner, const CString& port, UINT baud, BYTE parity, BYTE dataBits,
                           BYTE stopBits, UINT flowControl)
{
    ClosePort();
    if (!m_pContext)
        m_pContext = std::make_unique<QObject>();
    m_pOwner = owner;
    m_strPort = port;

    const CString device = DevicePath(port);
    const int fd = device.IsEmpty() ? -1 : ::open(ToLinuxPath(device).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        ShowOpenFailure(kOpenFailed, device.IsEmpty() ? ENOENT : errno);
        return FALSE;
    }
    // Not shared: a second program (or a second opening here) is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        ShowOpenFailure(kOpenFailed, error);
        return FALSE;
    }
    ::ioctl(fd, TIOCEXCL);
    termios tio {};
    if (::tcgetattr(fd, &tio) != 0) {
        const int error = errno;
        CloseExclusive(fd);
        ShowOpenFailure(kGetSettingsFailed, error);
        return FALSE;
    }
    termios wanted = tio;
    termios applied {};
    int error = EINVAL;
    if (LineSettings(wanted, baud, parity, dataBits, stopBits, flowControl)) {
        // The call succeeds when any part of the settings took; a rate the line has no clock for
        // shows in reading them back.
        if (::tcsetattr(fd, TCSANOW, &wanted) != 0)
            error = errno;
        else if (::tcgetattr(fd, &applied) == 0 && cfgetospeed(&applied) == cfgetospeed(&wanted))
            error = 0;
    }
    if (error != 0) {
        CloseExclusive(fd);
        ShowOpenFailure(kSetSettingsFailed, error);
        return FALSE;
    }
    ::tcflush(fd, TCIOFLUSH);
    m_fd = fd;
    m_pWritable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    m_pWritable->setEnabled(false);
    QObject::connect(m_pWritable.get(), &QSocketNotifier::activated, m_pContext.get(), [this] { WritePending(); });
    m_pWriteClock = std::make_unique<QTimer>();
    m_pWriteClock->setSingleShot(true);
    QObject::connect(m_pWriteClock.get(), &QTimer::timeout, m_pContext.get(), [this] { OnWriteTimeout(); });
    return TRUE;
}

BOOL CSerialPort::StartThread()
{
    if (!IsOpen())
        return FALSE;
    StopThread();
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0)
        return FALSE;
    ++m_generation;
    m_reader = std::thread(&CSerialPort::ReadLoop, this, m_pContext.get(), m_fd, m_wakeFd, m_generation);
    return TRUE;
}

void CSerialPort::StopThread()
{
    if (m_reader.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
        m_reader.join();
    }
    if (m_wakeFd >= 0) {
        ::close(m_wakeFd);
        m_wakeFd = -1;
    }
    // What the ended reader sent and nobody took is of a port that is no more.
    ++m_generation;
}

void CSerialPort::ClosePort()
{
    StopThread();
    ClearWrites();
    if (m_pWritable)
        m_pWritable->setEnabled(false);
    if (m_pWriteClock)
        m_pWriteClock->stop();
    // Closing may come from inside the notifier's or the clock's own signal; at the program's end
    // no event loop is left to delete them later.
    if (QCoreApplication::instance()) {
        if (m_pWritable)
            m_pWritable.release()->deleteLater();
        if (m_pWriteClock)
            m_pWriteClock.release()->deleteLater();
    }
    m_pWritable.reset();
    m_pWriteClock.reset();
    if (m_fd >= 0) {
        CloseExclusive(m_fd);
        m_fd = -1;
    }
}

void CSerialPort::ReadLoop(QObject* context, int fd, int wakeFd, unsigned generation)
{
    // What is queued is read 1024 bytes at a time and handed over in one call, so that a busy
    // line wakes the GUI thread once per burst instead of once per chunk.
    constexpr qsizetype burstLimit = 64 * ReadChunkSize;
    pollfd waits[2] = {{wakeFd, POLLIN, 0}, {fd, POLLIN, 0}};
    for (;;) {
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (waits[0].revents != 0)
            return;
        if (waits[1].revents == 0)
            continue;
        QByteArray burst;
        burst.reserve(burstLimit);
        int error = 0;
        while (burst.size() < burstLimit) {
            const qsizetype size = burst.size();
            burst.resize(size + ReadChunkSize);
            const ssize_t n = ::read(fd, burst.data() + size, ReadChunkSize);
            burst.resize(size + std::max<qsizetype>(n, 0));
            if (n > 0)
                continue;
            // A device that went away answers every wait at once: end here instead of spinning.
            if (n == 0 || (errno != EINTR && errno != EAGAIN))
                error = n == 0 ? EIO : errno;
            break;
        }
        if (!burst.isEmpty())
            QMetaObject::invokeMethod(
                context, [this, generation, burst = std::move(burst)] { DeliverChunks(generation, burst); },
                Qt::QueuedConnection);
        if (error != 0) {
            QMetaObject::invokeMethod(
                context, [this, generation, error] { OnReadFailure(generation, error); }, Qt::QueuedConnection);
            return;
        }
    }
}

void CSerialPort::DeliverChunks(unsigned generation, const QByteArray& burst)
{
    // The owner may close the port while it handles a chunk: the rest is then no longer its.
    for (qsizetype at = 0; at < burst.size() && generation == m_generation && m_pOwner; at += ReadChunkSize)
        m_pOwner->OnPortReceive(burst.constData() + at, static_cast<int>(std::min<qsizetype>(ReadChunkSize, burst.size() - at)));
}

void CSerialPort::OnReadFailure(unsigned generation, int error)
{
    if (generation == m_generation)
        CloseOnLostDevice("ReadFile()", error);
}

void CSerialPort::CloseOnLostDevice(const char* failedCall, int error)
{
    // Closing ends the reader and makes what it still had to say of another opening.
    ClosePort();
    ReportError(failedCall, error);
    if (m_pOwner)
        m_pOwner->OnPortClosed();
}

BOOL CSerialPort::QueueText(const CString& text)
{
    if (!IsOpen())
        return FALSE;
    if (text.IsEmpty())
        return TRUE;
    m_writes.emplace_back(text.GetString(), text.GetLength());
    if (m_writes.size() > 1)
        return TRUE;
    const unsigned lostBefore = m_nLostTexts;
    StartWriteClock();
    WritePending();
    return IsOpen() && m_nLostTexts == lostBefore;
}

qsizetype CSerialPort::PendingBytes() const
{
    qsizetype bytes = -m_nFrontWritten;
    for (const QByteArray& text : m_writes)
        bytes += text.size();
    return bytes;
}

void CSerialPort::StartWriteClock()
{
    if (m_writes.empty()) {
        m_pWriteClock->stop();
        return;
    }
    const qint64 ms = qint64(m_nTimeoutPerByteMs) * m_writes.front().size() + m_nTimeoutConstantMs;
    m_pWriteClock->start(std::chrono::milliseconds(ms));
}

void CSerialPort::WritePending()
{
    while (IsOpen() && !m_writes.empty()) {
        const QByteArray& front = m_writes.front();
        const ssize_t n = ::write(m_fd, front.constData() + m_nFrontWritten, size_t(front.size() - m_nFrontWritten));
        if (n >= 0) {
            m_nFrontWritten += n;
            if (m_nFrontWritten == front.size()) {
                m_writes.pop_front();
                m_nFrontWritten = 0;
                StartWriteClock();
            } else if (n == 0) {
                break;
            }
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN)
            break;
        const int error = errno;
        if (error == EIO || error == ENXIO || error == ENODEV) {
            CloseOnLostDevice("WriteFile()", error);
            return;
        }
        // The text is lost; the next one may still go.
        DropFrontText("WriteFile()", error);
    }
    if (m_pWritable)
        m_pWritable->setEnabled(IsOpen() && !m_writes.empty());
}

void CSerialPort::DropFrontText(const char* failedCall, int error)
{
    ++m_nLostTexts;
    m_writes.pop_front();
    m_nFrontWritten = 0;
    StartWriteClock();
    ReportError(failedCall, error);
    if (m_pOwner)
        m_pOwner->OnPortWriteFailed();
}

void CSerialPort::OnWriteTimeout()
{
    if (m_writes.empty())
        return;
    DropFrontText("GetOverlappedResults() in WriteFile()，可能仪器接受速度太慢，请设置较长的延时。\n", ETIMEDOUT);
    WritePending();
}

void CSerialPort::ClearWrites()
{
    m_writes.clear();
    m_nFrontWritten = 0;
    if (m_pWriteClock)
        m_pWriteClock->stop();
}

void CSerialPort::ReportError(const char* failedCall, int error) const
{
    CString text;
    text.Format("警告:  %s 因以下错误失败: \n%s\n串口: %s\n", failedCall, SystemReason(error).GetString(),
                m_strPort.GetString());
    MessageBox(text, "数据传输遇到警告", MB_OK | MB_ICONSTOP);
}
