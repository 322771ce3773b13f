/*
 * Answers HTTPS requests on the loopback address from a worker object that lives on a thread of
 * its own, while the test's thread sets answers and reads back what was asked. The constructor
 * starts the thread, has the worker listen there and waits for the port, so Url works as soon as
 * the object exists. A connection's bytes gather until a whole request is in, which is then
 * recorded and answered by its path. The two threads share answers, requests and the connection
 * count under the worker's mutex.
 */
#include "https_test_server.h"

#include "document/http_transfer.h"

#include <QFile>
#include <QMutex>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QThread>

#include <map>

namespace {

QByteArray FixtureBytes(const char* name)
{
    QFile file(QStringLiteral(TESSELIN_TEST_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CHttpsTestServerWorker : public QObject {
public:
    quint16 Start()
    {
        m_server = new QSslServer(this);
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificate(QSslCertificate(FixtureBytes("update_test_server.pem")));
        ssl.setPrivateKey(QSslKey(FixtureBytes("update_test_server.key"), QSsl::Rsa));
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server->setSslConfiguration(ssl);
        QObject::connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            // One signal may stand for several waiting connections, so the queue is drained until
            // it yields null.
            while (auto* socket = static_cast<QSslSocket*>(m_server->nextPendingConnection())) {
                {
                    QMutexLocker lock(&m_mutex);
                    ++m_connections;
                }
                QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket] { Read(socket); });
                QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server->listen(QHostAddress::LocalHost);
        return m_server->serverPort();
    }

    void Read(QSslSocket* socket)
    {
        // A request may arrive in pieces, so its bytes wait here between calls. The erase below
        // ends this reference, which is why the body is copied out first. Only the worker's thread
        // touches the map, so it needs no lock.
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        CHttpsTestServer::Request request;
        request.headers = buffer.left(end);
        const QList<QByteArray> first = request.headers.split('\n').first().trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        qint64 length = 0;
        for (const QByteArray& line : request.headers.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        // With "GET /a HTTP/1.1" and "Host: x" as the headers, end is 24; without a length header,
        // 24 + 4 + 0 = 28 bytes make the request whole.
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        m_buffers.erase(socket);
        CHttpsTestServer::Answer answer;
        {
            // Recorded before the reply is written, so a client that has its reply finds its
            // request in Requests().
            QMutexLocker lock(&m_mutex);
            m_requests.push_back(request);
            const auto found = m_answers.find(request.path);
            if (found == m_answers.end())
                answer.status = "404 Not Found";
            else
                answer = found->second;
        }
        QByteArray reply = "HTTP/1.1 " + answer.status + "\r\nConnection: close\r\n" + answer.extraHeaders;
        if (answer.announcedLength == -1)
            reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        else if (answer.announcedLength >= 0)
            reply += "Content-Length: " + QByteArray::number(answer.announcedLength) + "\r\n";
        reply += "\r\n";
        // A ten-byte body with cutAfter 4 still announces 10 by default, then sends 4 and closes,
        // so the client sees a short transfer. If both limits are set, cutAfter gives the count
        // but stallAfter keeps the connection open.
        qint64 sent = answer.body.size();
        if (answer.stallAfter >= 0)
            sent = answer.stallAfter;
        if (answer.cutAfter >= 0)
            sent = answer.cutAfter;
        socket->write(reply + answer.body.left(sent));
        if (answer.stallAfter < 0)
            socket->disconnectFromHost();
    }

    QSslServer* m_server = nullptr;
    std::map<QSslSocket*, QByteArray> m_buffers;
    mutable QMutex m_mutex;
    std::map<QByteArray, CHttpsTestServer::Answer> m_answers;
    std::vector<CHttpsTestServer::Request> m_requests;
    int m_connections = 0;
};

CHttpsTestServer::CHttpsTestServer() : m_thread(std::make_unique<QThread>())
{
    TrustCertificatesForTests(QSslCertificate::fromData(FixtureBytes("update_test_authority.pem")));
    m_worker = new CHttpsTestServerWorker;
    m_worker->moveToThread(m_thread.get());
    m_thread->start();
    QMetaObject::invokeMethod(m_worker, [this] { m_port = m_worker->Start(); },
                              Qt::BlockingQueuedConnection);
}

CHttpsTestServer::~CHttpsTestServer()
{
    // The worker is deleted on its own thread, where its server and sockets live, and before quit,
    // because the blocking call needs that thread's event loop still running.
    QMetaObject::invokeMethod(m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    TrustCertificatesForTests({});
}

void CHttpsTestServer::Serve(const QByteArray& path, const Answer& answer)
{
    QMutexLocker lock(&m_worker->m_mutex);
    m_worker->m_answers[path] = answer;
}

QString CHttpsTestServer::Url(const QByteArray& path) const
{
    // The address it listens on, which the certificate names too: "localhost" may also name ::1,
    // where nothing listens.
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port) + QString::fromLatin1(path);
}

std::vector<CHttpsTestServer::Request> CHttpsTestServer::Requests() const
{
    QMutexLocker lock(&m_worker->m_mutex);
    return m_worker->m_requests;
}

int CHttpsTestServer::ConnectionCount() const
{
    QMutexLocker lock(&m_worker->m_mutex);
    return m_worker->m_connections;
}
