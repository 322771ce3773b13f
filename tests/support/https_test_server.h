#pragma once
// A local HTTPS server on its own thread, under a certificate of the fixtures' test authority,
// which the transfers trust while the server lives. Each path answers as the test set it; the
// requests are recorded. Nothing leaves the machine.

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QThread;
class CHttpsTestServerWorker;

class CHttpsTestServer {
public:
    struct Answer {
        QByteArray status = "200 OK";
        QByteArray body;
        // The length announced; -1 announces the body's own, -2 none (the end is the close).
        qint64 announcedLength = -1;
        QByteArray extraHeaders;
        // Bytes of the body sent before the server stops sending; -1 sends it all.
        qint64 stallAfter = -1;
        // Sent so far, then the connection is closed.
        qint64 cutAfter = -1;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray headers;
        QByteArray body;
    };

    CHttpsTestServer();
    ~CHttpsTestServer();
    CHttpsTestServer(const CHttpsTestServer&) = delete;
    CHttpsTestServer& operator=(const CHttpsTestServer&) = delete;

    void Serve(const QByteArray& path, const Answer& answer);
    // "https://127.0.0.1:<port><path>".
    QString Url(const QByteArray& path) const;
    std::vector<Request> Requests() const;
    int ConnectionCount() const;

private:
    std::unique_ptr<QThread> m_thread;
    CHttpsTestServerWorker* m_worker = nullptr;
    quint16 m_port = 0;
};
