/*
 * Runs one HTTPS request to its end on the calling thread and hands the answer over as text or as
 * a file. The public calls check the address, build a request with MakeRequest and let CTransfer
 * spin a local event loop. TextRequest gathers the pieces in memory under a size limit, while
 * CFileTransfer writes them to disk. Both plug in through onHeaders and onPiece, where returning
 * false stops the transfer, and the outcome is read from CTransfer's fields once Run has returned.
 * The test settings are shared between threads, hence the mutex and the atomic.
 */
#include "document/http_transfer.h"

#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/import_text.h"
#include "platform/tick_clock.h"

#include <QSslCertificate>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <string_view>

namespace {

// Serves both as the reply's read buffer limit and as the largest piece handed on, so a large
// download passes through memory 16 KB at a time.
constexpr qint64 kTransferPiece = 16384;
std::atomic<int> g_silenceLimitForTests{0};

QMutex g_trustMutex;
QList<QSslCertificate> g_testAuthorities;

bool IsHttps(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// A tick count of 81250 gives "Agent81250", so the agent text varies from one file transfer to
// another.
QByteArray TickAgent()
{
    return QByteArray("Agent") + QByteArray::number(static_cast<qulonglong>(GetTickCount()));
}

QNetworkRequest MakeRequest(const QUrl& url, const QByteArray& agent)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, agent);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // A 302 therefore arrives as an ordinary answer with its own status, which both file downloads
    // refuse.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Pragma", "no-cache");
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Accept", "*/*");
    // Without it a server that stops sending, or a connection that Qt 6.4 loses track of after
    // falling back from one address of the host to another, is waited for forever.
    const int silenceLimit = g_silenceLimitForTests;
    request.setTransferTimeout(silenceLimit > 0 ? silenceLimit
                                                : QNetworkRequest::DefaultTransferTimeoutConstant);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    {
        // Transfers may run on several threads while a test replaces the list, so it is read under
        // the same mutex that guards the writing.
        QMutexLocker lock(&g_trustMutex);
        if (!g_testAuthorities.isEmpty())
            ssl.addCaCertificates(g_testAuthorities);
    }
    request.setSslConfiguration(ssl);
    return request;
}

// One request run to its end on the calling thread. The receiver sees the status and announced
// length once, before any body, and then the body in pieces; either may stop the transfer.
class CTransfer {
public:
    // Both are called from inside Run. An empty function accepts everything.
    std::function<bool(int status, qint64 length)> onHeaders;
    std::function<bool(const QByteArray& piece)> onPiece;

    bool cancelled = false;
    // Set for an interruption and for a receiver that returned false alike; cancelled is set for
    // the interruption only.
    bool stopped = false;
    // Nothing moved for the silence limit.
    bool timedOut = false;
    // Keeps onHeaders to one call, since metaDataChanged and every drain lead to the headers step.
    bool headersSeen = false;
    // The answer's HTTP status; 0 when no answer came (no connection, a certificate refused).
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;

    // Blocks until the reply has finished and leaves the outcome in the fields above. They are not
    // reset at the start, so an object serves one request.
    void Run(const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body)
    {
        QNetworkAccessManager manager;
        QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(
            QNetworkProxyQuery(request.url()));
        if (!proxies.isEmpty())
            manager.setProxy(proxies.first());
        QNetworkReply* reply = verb == "GET" ? manager.get(request)
                                             : manager.sendCustomRequest(request, verb, body);
        reply->setReadBufferSize(kTransferPiece);
        QEventLoop loop;
        // The flag is set before abort(), because abort() can emit finished at once and so
        // re-enter drain, which must then return without reading.
        auto stop = [&] {
            stopped = true;
            reply->abort();
        };
        auto headers = [&] {
            if (headersSeen)
                return;
            headersSeen = true;
            status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // No status means the connection failed before any answer, so there is nothing for the
            // receiver to judge.
            if (status == 0)
                return;
            // A length of 0 stands for "not announced", as with a chunked answer; the users of the
            // length test for more than 0.
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (onHeaders && !onHeaders(status, length.isValid() ? length.toLongLong() : 0))
                stop();
        };
        // Takes the headers step first, so the receiver has judged the status before it sees a
        // body. The loop tests stopped again for each piece, because the receiver may refuse the
        // one just given.
        auto drain = [&] {
            if (stopped)
                return;
            headers();
            while (!stopped && reply->bytesAvailable() > 0) {
                const QByteArray piece = reply->read(kTransferPiece);
                if (onPiece && !onPiece(piece))
                    stop();
            }
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, headers);
        QObject::connect(reply, &QIODevice::readyRead, &loop, drain);
        // Bytes can still be waiting when the reply finishes, so they are drained before the loop
        // is left.
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
            drain();
            loop.quit();
        });
        // An interruption request sends no signal, so it is polled every 20 ms; without the timer
        // a quiet connection would keep the thread until the silence limit.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
            if (QThread::currentThread()->isInterruptionRequested()) {
                cancelled = true;
                stop();
            }
        });
        watch.start(20);
        // For a reply that has already finished no further signal would come to end the loop, so
        // exec() would not return; its data is drained directly instead.
        if (!reply->isFinished())
            loop.exec();
        else
            drain();
        error = reply->error();
        errorText = reply->errorString();
        // Only the silence limit cancels a reply that was not stopped here.
        timedOut = !stopped && error == QNetworkReply::OperationCanceledError;
        // An error status is an answer, for the receiver to judge; only a broken transfer fails.
        const bool statusError = (error >= QNetworkReply::ContentAccessDenied &&
                                  error <= QNetworkReply::UnknownContentError) ||
                                 (error >= QNetworkReply::InternalServerError &&
                                  error <= QNetworkReply::UnknownServerError);
        // A 404 is reported as ContentNotFoundError, inside the first range. With the status known
        // it is cleared here, so Failed() is false and the caller decides what 404 means.
        if (status != 0 && statusError)
            error = QNetworkReply::NoError;
        delete reply;
    }

    // A receiver's refusal does not always show here: during the last drain the reply has already
    // finished, and abort() then sets no error. Callers therefore test their own tooLong or result
    // first.
    bool Failed() const { return cancelled || error != QNetworkReply::NoError || status == 0; }
};

// The progress text and percentage after `total` of `length` bytes, with the average speed over
// the time elapsed before the last piece.
class CProgressClock {
public:
    CProgressClock() { m_clock.start(); }

    void Report(const TransferProgress& progress, qint64 total, qint64 length)
    {
        if (progress && length > 0) {
            // With 1048576 of 4194304 bytes after 2000 ms this reports 1024KB, 512.0KB/s and 25
            // percent.
            const float speed = static_cast<float>(total) / (static_cast<float>(m_elapsed) / 1000.0f) / 1024.0f;
            CString text;
            text.Format("已下载:%dKB 速度:%1.1fKB/s", static_cast<int>(total / 1024), speed);
            progress(text, static_cast<int>(total * 100 / length));
        }
        m_elapsed = m_clock.elapsed();
        // Keeps the divisor of the speed above zero when pieces arrive within the first
        // millisecond.
        if (m_elapsed == 0)
            m_elapsed = 10;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_elapsed = 10;
};

// Text lines each ended by CR LF; the last line needs no line end of its own.
CString TextLines(const QByteArray& body)
{
    const std::string_view bytes(body.constData(), static_cast<size_t>(body.size()));
    CString text;
    // line.end leaves the line end out and line.next steps past it, so "A\nB" becomes
    // "A\r\nB\r\n". An empty body gives an empty text.
    for (size_t at = 0; at < bytes.size();) {
        const CTextLineEnd line = FindTextLineEnd(bytes, at);
        text += CString(bytes.data() + at, static_cast<int>(line.end - at));
        text += "\r\n";
        at = line.next;
    }
    return text;
}

// A refused address, a broken transfer, an answer too long and an empty body all return an empty
// string; only the answer too long also fills refused.
CString TextRequest(const QByteArray& verb, const CString& url, const QByteArray& body, CString* refused)
{
    if (refused)
        refused->Empty();
    const QUrl address(ToQString(url));
    if (!IsHttps(address))
        return CString();
    QNetworkRequest request = MakeRequest(address, "Tesselin");
    if (verb == "POST")
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    QByteArray answer;
    bool tooLong = false;
    CTransfer transfer;
    transfer.onHeaders = [&](int, qint64 length) {
        // An announced 1048576 bytes is still taken, 1048577 is refused before any body is read.
        tooLong = length > kLongestTextAnswer;
        return !tooLong;
    };
    transfer.onPiece = [&](const QByteArray& piece) {
        // Counted again on arrival, for answers without an announced length. The test precedes the
        // append, so answer never grows past the limit.
        tooLong = answer.size() + piece.size() > kLongestTextAnswer;
        if (!tooLong)
            answer += piece;
        return !tooLong;
    };
    transfer.Run(verb, request, body);
    // Tested before Failed(), since stopping the transfer usually leaves a cancel error that would
    // hide this reason.
    if (tooLong) {
        if (refused)
            refused->Format("服务器返回的数据超过%dKB，已停止接收。", kLongestTextAnswer / 1024);
        return CString();
    }
    // Part of an answer is no answer.
    if (transfer.Failed())
        return CString();
    return TextLines(answer);
}

// A transfer whose body is written to a file as it arrives. The file is created once the
// answer's status has passed; a status refused or a file that cannot be written ends it with
// `result`.
class CFileTransfer {
public:
    CFileTransfer(const CString& localPath, const TransferProgress& progress)
        : m_file(ToQtPath(localPath)), m_progress(progress) {}

    // judgeStatus returns an empty text to accept the status, or the reason to end with. The
    // handlers refer to the local clock, which is sound because transfer.Run returns before it
    // goes.
    void Run(const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body,
             const std::function<CString(int status)>& judgeStatus, const char* fileError)
    {
        CProgressClock clock;
        transfer.onHeaders = [&](int status, qint64 length) {
            result = judgeStatus(status);
            // Truncation waits for an accepted status, so a 404 leaves an existing local file
            // untouched.
            if (result.IsEmpty() && !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                result = fileError;
            announced = length;
            return result.IsEmpty();
        };
        transfer.onPiece = [&](const QByteArray& piece) {
            if (m_file.write(piece) != piece.size()) {
                result = fileError;
                return false;
            }
            total += piece.size();
            clock.Report(m_progress, total, announced);
            return true;
        };
        transfer.Run(verb, request, body);
        // A transfer that broke off leaves what had arrived in the file, so only the returned text
        // tells success.
        m_file.close();
    }

    // With 1000 bytes announced, 999 received is short; with no length announced nothing counts as
    // short.
    bool Short() const { return announced > 0 && total < announced; }

    CTransfer transfer;
    CString result;
    qint64 announced = 0;
    qint64 total = 0;

private:
    QFile m_file;
    // Held by reference, so the caller's callback must outlive this object.
    const TransferProgress& m_progress;
};

} // namespace

CString DownloadUrlToFile(const char* url, const char* localPath, const TransferProgress& progress)
{
    const QUrl address(ToQString(url));
    if (!IsHttps(address))
        return "网络连接失败。";
    CFileTransfer download(localPath, progress);
    download.Run("GET", MakeRequest(address, TickAgent()), QByteArray(), [](int status) {
        if (status == 404)
            return CString("网络文件不存在。");
        // An error page is not the file asked for.
        return status < 200 || status > 299 ? CString("网络文件下载失败。") : CString();
    }, "文件存储失败。");
    // A reason set by the handlers is the most exact one, and the stop it caused would otherwise
    // be reported as a general failure below.
    if (!download.result.IsEmpty())
        return download.result;
    if (download.transfer.status == 0 && !download.transfer.cancelled)
        return "网络连接失败。";
    // An empty body fails here, whereas PostFormToFile accepts one.
    if (download.transfer.Failed() || download.total == 0 || download.Short())
        return "网络文件下载失败。";
    return CString();
}

CString HttpGetText(CString url, CString* refused)
{
    return TextRequest("GET", url, QByteArray(), refused);
}

CString HttpPostText(CString url, CString body, CString* refused)
{
    return HttpPostBytes(url, body.GetString(), body.GetLength(), refused);
}

CString HttpPostBytes(CString url, const char* data, int length, CString* refused)
{
    return TextRequest("POST", url, QByteArray(data, length), refused);
}

CString PostFormToFile(CString url, CString localPath, CString body, const TransferProgress& progress)
{
    const QUrl address(ToQString(url));
    if (!IsHttps(address))
        return "网络连接失败。";
    QNetworkRequest request = MakeRequest(address, TickAgent());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    CFileTransfer download(localPath, progress);
    download.Run("POST", request, QByteArray(body.GetString(), body.GetLength()), [](int status) {
        CString refused;
        if (status != 200)
            refused.Format("连接服务器错误: %d", status);
        return refused;
    }, "无法创建本地文件");
    if (!download.result.IsEmpty())
        return download.result;
    // These cases come before Failed() to get the fixed message; what remains, such as a refused
    // connection, is reported in Qt's own words.
    if (download.transfer.cancelled || download.transfer.timedOut || download.Short())
        return "网络文件下载失败。";
    if (download.transfer.Failed())
        return FromQString(download.transfer.errorText.left(1023));
    return CString();
}

void TrustCertificatesForTests(const QList<QSslCertificate>& authorities)
{
    QMutexLocker lock(&g_trustMutex);
    // Replaces the earlier list; requests built from now on use it, and an empty list leaves the
    // system's authorities alone.
    g_testAuthorities = authorities;
}

void LimitSilenceForTests(int milliseconds)
{
    g_silenceLimitForTests = milliseconds;
}
