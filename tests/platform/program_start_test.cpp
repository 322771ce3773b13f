// The program starts into its window and ends cleanly when the session stops it.

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// True once the process catches the signal, that is, once its handlers are installed.
bool CatchesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask & (1ULL << (signal - 1)));
        }
    }
    return false;
}

} // namespace

TEST(ProgramStart, StopsCleanlyOnTerminationSignals)
{
    const QString program = QStringLiteral(TESSELIN_EXECUTABLE);
    ASSERT_TRUE(QFileInfo::exists(program)) << "build the tesselin target first: " << TESSELIN_EXECUTABLE;

    // The program keeps its profile and data where the test says, never in the user's own folders.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (int signal : {SIGTERM, SIGINT}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        process.setProcessEnvironment(environment);
        process.start(program, {});
        ASSERT_TRUE(process.waitForStarted(5000)) << process.errorString().toStdString();

        QDeadlineTimer ready(10000);
        while (!CatchesSignal(process.processId(), signal) && !ready.hasExpired() &&
               process.state() == QProcess::Running)
            QThread::msleep(20);
        ASSERT_EQ(process.state(), QProcess::Running) << "the program ended on its own";
        ASSERT_TRUE(CatchesSignal(process.processId(), signal)) << "no handler for signal " << signal;

        ::kill(static_cast<pid_t>(process.processId()), signal);
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
            FAIL() << "the program did not stop on signal " << signal;
        }
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "signal " << signal;
        EXPECT_EQ(process.exitCode(), 0) << "signal " << signal;
    }
}
