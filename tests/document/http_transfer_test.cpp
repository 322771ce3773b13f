// The update's transfers against a local HTTPS server: status handling, lengths, progress, text
// lines, redirects not followed, and addresses that are refused before any connection.

#include "document/http_transfer.h"
#include "https_test_server.h"
#include "test_support.h"

#include "platform/codepage.h"

#include <QSslCertificate>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Answer = CHttpsTestServer::Answer;

// GoogleTest builds a new fixture object for each test, so the server's request list and the
// target folder start fresh, and counts of requests cover one test only.
class HttpTransferTest : public ::testing::Test {
protected:
    // The limit is set through a free function, not on the fixture's members, so it is put back
    // here, also after a test that a failed ASSERT ended early.
    void TearDown() override { LimitSilenceForTests(0); }

    CString Url(const char* path) { return FromQString(m_server.Url(path)); }
    CString Target() { return FromQString(m_folder.filePath("a.upg")); }

    CHttpsTestServer m_server;
    QTemporaryDir m_folder;
};

// With the default -1 the length is announced, which the percentage checks rely on; the tests pass
// -2 for an answer that announces none. Stalls and cuts are set on the returned answer.
Answer Body(QByteArray body, QByteArray status = "200 OK", qint64 announced = -1)
{
    Answer answer;
    answer.body = std::move(body);
    answer.status = std::move(status);
    answer.announcedLength = announced;
    return answer;
}

TEST_F(HttpTransferTest, DownloadJudgesStatusAndLength)
{
    const QByteArray installer(5000, 'x');
    // All cases write to the same target, so their order matters: /nolength leaves the whole
    // installer there, and /empty and /cut after it pass only if a failing download does not leave
    // that earlier file standing.
    const struct {
        const char* path;
        Answer answer;
        const char* result;
        bool fileWhole;
    } cases[] = {
        {"/missing", Body("gone", "404 Not Found"), "网络文件不存在。", false},
        {"/error", Body("oops", "500 Internal Server Error"), "网络文件下载失败。", false},
        {"/nolength", Body(installer, "200 OK", -2), "", true},
        {"/empty", Body(""), "网络文件下载失败。", false},
        {"/cut", [&] { Answer a = Body(installer); a.cutAfter = 1000; return a; }(), "网络文件下载失败。", false},
        {"/whole", Body(installer), "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        m_server.Serve(c.path, c.answer);
        std::vector<int> percents;
        const CString result = DownloadUrlToFile(Url(c.path), Target(),
                                                 [&](const CString&, int percent) { percents.push_back(percent); });
        EXPECT_EQ(result, CString(c.result));
        EXPECT_EQ(ReadFileBytes(Target()) == installer.toStdString(), c.fileWhole);
        if (CString(c.path) == "/nolength") {
            EXPECT_TRUE(percents.empty()) << "no length, no progress";
        }
        if (CString(c.path) == "/whole") {
            ASSERT_FALSE(percents.empty());
            EXPECT_EQ(percents.back(), 100);
        }
    }
}

TEST_F(HttpTransferTest, ProgressShowsKilobytesAndPercentageAsTheBodyArrives)
{
    // The first half arrives, then the server stalls; the transfer ends when the test stops it.
    Answer half = Body(QByteArray(4096, 'y'));
    // 2048 of 4096 bytes are 2KB and 50 percent, the figures expected below. The speed depends on
    // timing, so the text is compared only by its start and its last four characters.
    half.stallAfter = 2048;
    m_server.Serve("/half", half);
    std::vector<std::pair<CString, int>> reports;
    QThread* worker = QThread::create([&] {
        DownloadUrlToFile(Url("/half"), Target(), [&](const CString& text, int percent) {
            reports.emplace_back(text, percent);
            // The callback interrupts the thread it runs on, which ends the stalled transfer. The
            // download needs a worker for this, as Qt ignores an interruption request for the main
            // thread.
            QThread::currentThread()->requestInterruption();
        });
    });
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
    delete worker;
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first.Left(CString("已下载:2KB 速度:").GetLength()), CString("已下载:2KB 速度:"));
    EXPECT_EQ(reports.back().first.Right(4), CString("KB/s"));
    EXPECT_EQ(reports.back().second, 50);
}

TEST_F(HttpTransferTest, ServerFallingSilentEndsTheTransferAsBroken)
{
    // Part of a body of no announced length, then nothing while the connection stays open.
    Answer silent = Body(QByteArray(4096, 'y'), "200 OK", -2);
    silent.stallAfter = 2048;
    m_server.Serve("/silent", silent);
    LimitSilenceForTests(500);
    // The dashes are preset so that an empty text afterwards proves that HttpGetText came back
    // with nothing and was not merely skipped.
    CString download = "-", text = "-", posted = "-";
    QThread* worker = QThread::create([&] {
        download = DownloadUrlToFile(Url("/silent"), Target());
        text = HttpGetText(Url("/silent"));
        posted = PostFormToFile(Url("/silent"), Target(), "request");
    });
    worker->start();
    const bool ended = worker->wait(15000);
    // An overdue worker is stopped and awaited before the delete: destroying a running QThread
    // aborts the program, and the lambda still writes to this function's locals. The ASSERT comes
    // after the delete so that a failure does not leak the thread.
    if (!ended) {
        worker->requestInterruption();
        worker->wait();
    }
    delete worker;
    ASSERT_TRUE(ended) << "the transfers still wait for the server";
    EXPECT_EQ(download, CString("网络文件下载失败。"));
    EXPECT_EQ(text, CString());
    EXPECT_EQ(posted, CString("网络文件下载失败。"));
}

TEST_F(HttpTransferTest, TextRequestsEndEveryLineWithCrLf)
{
    m_server.Serve("/text", Body("a\nb"));
    m_server.Serve("/crlf", Body("a\r\nb\r\n"));
    // A lone CR ends a line too: a, b and one empty line give three line ends, and the last CR
    // opens no further line.
    m_server.Serve("/cr", Body("a\rb\r\r"));
    EXPECT_EQ(HttpGetText(Url("/text")), CString("a\r\nb\r\n"));
    EXPECT_EQ(HttpGetText(Url("/crlf")), CString("a\r\nb\r\n"));
    EXPECT_EQ(HttpGetText(Url("/cr")), CString("a\r\nb\r\n\r\n"));
    EXPECT_EQ(HttpPostText(Url("/text"), "request"), CString("a\r\nb\r\n"));
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[3].method, QByteArray("POST"));
    EXPECT_EQ(requests[3].body, QByteArray("request"));
    EXPECT_TRUE(requests[3].headers.contains("Content-Type: text/plain"));
    for (const auto& request : requests) {
        EXPECT_TRUE(request.headers.contains("Accept: */*"));
        EXPECT_TRUE(request.headers.toLower().contains("cache-control: no-cache"));
    }
    // A broken answer is no answer.
    Answer cut = Body("a\nb\nc\n");
    // The two bytes that arrive form a complete line, a and its LF, yet the result must be empty
    // and not that line.
    cut.cutAfter = 2;
    m_server.Serve("/cut", cut);
    EXPECT_EQ(HttpGetText(Url("/cut")), CString());
}

// The update check once gathered whatever the server sent. An answer over the bound is refused
// and said, whether its length is announced or found on the way; one at the bound is taken.
TEST_F(HttpTransferTest, ATextAnswerLongerThanTheBoundIsRefused)
{
    // The bound counts received bytes, before line ends are added: an answer of exactly that many
    // letters is taken and comes back two characters longer, by the CR and LF put after its only
    // line.
    const QByteArray atBound(kLongestTextAnswer, 'a');
    const QByteArray huge(4 * kLongestTextAnswer, 'b');
    const CString saidTooLong = "服务器返回的数据超过1024KB，已停止接收。";
    const struct {
        const char* path;
        Answer answer;
        bool taken;
    } cases[] = {
        {"/bound", Body(atBound), true},
        {"/announced", Body(huge), false},
        {"/unannounced", Body(huge, "200 OK", -2), false},
        {"/one-more", Body(atBound + "\n", "200 OK", -2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        m_server.Serve(c.path, c.answer);
        // The preset text shows that the call writes refused itself: it must be emptied when the
        // answer is taken, not left alone. It is set again before the POST for the same reason.
        CString refused = "earlier";
        const CString text = HttpGetText(Url(c.path), &refused);
        EXPECT_EQ(text.GetLength(), c.taken ? kLongestTextAnswer + 2 : 0);
        EXPECT_EQ(refused, c.taken ? CString() : saidTooLong);
        refused = "earlier";
        EXPECT_EQ(HttpPostText(Url(c.path), "request", &refused).IsEmpty(), !c.taken);
        EXPECT_EQ(refused, c.taken ? CString() : saidTooLong);
    }
    // Other failures are no refusal of length.
    CString refused = "earlier";
    EXPECT_EQ(HttpGetText("http://example.invalid/", &refused), CString());
    EXPECT_EQ(refused, CString());
}

TEST_F(HttpTransferTest, PostToFileFollowsNoRedirect)
{
    Answer moved = Body("elsewhere", "302 Found");
    // The redirect points to an address that would answer with 200, so following it would show as
    // a second request and a written file.
    moved.extraHeaders = "Location: " + m_server.Url("/file").toLatin1() + "\r\n";
    m_server.Serve("/moved", moved);
    m_server.Serve("/file", Body("installer"));
    EXPECT_EQ(PostFormToFile(Url("/moved"), Target(), "request"), CString("连接服务器错误: 302"));
    EXPECT_FALSE(QFile::exists(m_folder.filePath("a.upg")));
    EXPECT_EQ(m_server.Requests().size(), 1u);

    EXPECT_EQ(PostFormToFile(Url("/file"), Target(), "request"), CString());
    EXPECT_EQ(ReadFileBytes(Target()), "installer");
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].headers.contains("Content-Type: application/x-www-form-urlencoded"));
}

TEST_F(HttpTransferTest, OnlyHttpsToATrustedServerIsReached)
{
    m_server.Serve("/text", Body("a"));
    // Only the scheme changes; host and port stay the server's, so an attempt to connect would be
    // counted.
    const CString plain = FromQString(m_server.Url("/text").replace("https:", "http:"));
    EXPECT_EQ(HttpGetText(plain), CString());
    EXPECT_EQ(HttpPostText(plain, "x"), CString());
    EXPECT_EQ(DownloadUrlToFile(plain, Target()), CString("网络连接失败。"));
    EXPECT_EQ(PostFormToFile(plain, Target(), "x"), CString("网络连接失败。"));
    EXPECT_EQ(m_server.ConnectionCount(), 0);

    // Without the test authority the server's certificate is refused.
    TrustCertificatesForTests({});
    EXPECT_EQ(HttpGetText(Url("/text")), CString());
    EXPECT_EQ(DownloadUrlToFile(Url("/text"), Target()), CString("网络连接失败。"));
    // A certificate is seen only once connected, so the proof here is that no request arrived; the
    // connection count is checked above, before this part.
    EXPECT_TRUE(m_server.Requests().empty());
}

} // namespace
