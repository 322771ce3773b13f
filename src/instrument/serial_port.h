#pragma once
// The link to a surveying instrument over a serial line. One reader thread waits on the device
// and hands every chunk that arrives (at most 1024 bytes, with its length, so zero bytes pass) to
// the GUI thread as a queued call; opening, writing and closing happen on the GUI thread alone,
// so the two threads share nothing but the open device. Writes never block: texts queue in order
// and go out as fast as the line takes them, each watched by a time-out of 1000 ms per byte plus
// 1000 ms, after which the rest of the text is dropped and reported. A device that goes away,
// seen in reading or in writing, closes the port and is reported once.

#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

#include <QByteArray>

#include <termios.h>

#include <chrono>
#include <deque>
#include <memory>
#include <thread>

class QObject;
class QSocketNotifier;
class QTimer;

// Who hears from the port, always on the GUI thread.
class CSerialPortOwner {
public:
    virtual ~CSerialPortOwner() = default;
    virtual void OnPortReceive(const char* data, int length) = 0;
    // The device went away; the port has closed and said so.
    virtual void OnPortClosed() {}
    // A text was lost on a port that stays open (a write refused or timed out); the port has said so.
    virtual void OnPortWriteFailed() {}
};

class CSerialPort {
public:
    enum { ReadChunkSize = 1024 };
    // Parity, data bits, stop bits and flow control as the settings dialog codes them.
    enum { ParityNone = 0, ParityOdd = 1, ParityEven = 2, ParityMark = 3, ParitySpace = 4 };
    enum { StopOne = 0, StopOneAndHalf = 1, StopTwo = 2 };
    enum { FlowNone = 0, FlowXonXoff = 1, FlowRtsCts = 2 };

    CSerialPort();
    ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Opens and configures the device the port text names (see DevicePath), purging both
    // buffers; a port already open is stopped and closed first. A failure is shown with its
    // reason and leaves the port closed.
    BOOL OpenPort(CSerialPortOwner* owner, const CString& port, UINT baud, BYTE parity, BYTE dataBits,
                  BYTE stopBits, UINT flowControl);
    // Starts the reader; FALSE when the port is not open.
    BOOL StartThread();
    // Ends the reader and waits for it; chunks it had sent and not yet delivered are dropped.
    void StopThread();
    void ClosePort();
    BOOL IsOpen() const { return m_fd >= 0; }
    // The port text of the last opening.
    const CString& GetPortText() const { return m_strPort; }

    // Appends the text to what the instrument is sent, after every text queued before it; FALSE
    // when the port is closed or the text, written at once, was lost.
    BOOL QueueText(const CString& text);
    // Bytes queued and not yet taken by the line.
    qsizetype PendingBytes() const;

    // The device a port text names: a whole number n from 1 to 100 is COMn, "/dev/ttyS<n-1>";
    // a text beginning with "/" is the device's path; anything else names none ("").
    static CString DevicePath(const CString& port);
    // The serial devices the system reports besides the numbered ports (USB adapters, Bluetooth
    // links ...), by path.
    static CStringArray SystemSerialDevices();

    // Sets a line's settings the way the settings dialog codes them, bytes passing unchanged;
    // false for a code no line takes (5 to 8 data bits, parity 0 to 4, one or two stop bits, a
    // standard rate). Flow control codes other than 0 to 2 keep the flow control the line had.
    static bool LineSettings(termios& tio, UINT baud, BYTE parity, BYTE dataBits, BYTE stopBits, UINT flowControl);

    // Tests shorten the write time-out.
    void SetWriteTimeout(int perByteMs, int constantMs);

private:
    // The reader thread: touches nothing of the port but its arguments.
    void ReadLoop(QObject* context, int fd, int wakeFd, unsigned generation);
    // Hands a burst read in one go to the owner, 1024 bytes at a time.
    void DeliverChunks(unsigned generation, const QByteArray& burst);
    void OnReadFailure(unsigned generation, int error);
    // The device is gone: the port closes, says why and tells its owner.
    void CloseOnLostDevice(const char* failedCall, int error);
    // The front text is lost: it goes, the next one's clock starts, and the loss is reported.
    void DropFrontText(const char* failedCall, int error);
    void WritePending();
    void StartWriteClock();
    void OnWriteTimeout();
    void ClearWrites();
    // The failed call and the system's reason for the error number, in the warning box.
    void ReportError(const char* failedCall, int error) const;

    CSerialPortOwner* m_pOwner = nullptr;
    CString m_strPort;
    int m_fd = -1;
    // Written by StopThread to wake the reader out of its wait.
    int m_wakeFd = -1;
    std::thread m_reader;
    // Tells apart the chunks of one opening from those of an earlier one.
    unsigned m_generation = 0;
    // Made at the first opening: no Qt object may exist before the application does.
    std::unique_ptr<QObject> m_pContext;
    std::unique_ptr<QSocketNotifier> m_pWritable;
    std::unique_ptr<QTimer> m_pWriteClock;
    std::deque<QByteArray> m_writes;
    qsizetype m_nFrontWritten = 0;
    // Texts lost so far, so that a caller knows whether its own went.
    unsigned m_nLostTexts = 0;
    int m_nTimeoutPerByteMs = 1000;
    int m_nTimeoutConstantMs = 1000;
};
