// The program starts into its window and ends cleanly when the session stops it, or at once after
// printing a file from the command line.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A sanitized program takes several times as long for every step, and checks for leaks at exit.
// GCC says so by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSlowdown = 5;
#else
constexpr int kSlowdown = 1;
#endif
#else
constexpr int kSlowdown = 1;
#endif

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

// Starts the program offscreen, its profile and data in the test's folder, never in the user's.
void StartProgram(QProcess& process, const QTemporaryDir& home, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSELIN_EXECUTABLE), arguments);
}

} // namespace

TEST(ProgramStart, StopsCleanlyOnTerminationSignals)
{
    const QString program = QStringLiteral(TESSELIN_EXECUTABLE);
    ASSERT_TRUE(QFileInfo::exists(program)) << "build the tesselin target first: " << TESSELIN_EXECUTABLE;

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (int signal : {SIGTERM, SIGINT}) {
        QProcess process;
        StartProgram(process, home, {});
        ASSERT_TRUE(process.waitForStarted(5000)) << process.errorString().toStdString();

        QDeadlineTimer ready(10000 * kSlowdown);
        while (!CatchesSignal(process.processId(), signal) && !ready.hasExpired() &&
               process.state() == QProcess::Running)
            QThread::msleep(20);
        ASSERT_EQ(process.state(), QProcess::Running) << "the program ended on its own";
        ASSERT_TRUE(CatchesSignal(process.processId(), signal)) << "no handler for signal " << signal;

        ::kill(static_cast<pid_t>(process.processId()), signal);
        if (!process.waitForFinished(5000 * kSlowdown)) {
            process.kill();
            process.waitForFinished();
            FAIL() << "the program did not stop on signal " << signal;
        }
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "signal " << signal;
        EXPECT_EQ(process.exitCode(), 0) << "signal " << signal;
    }
}

namespace {

// True while the program's main thread is blocked in poll, that is, while an event loop waits for
// input. Start-up and the way out never wait there: the first wait is a message box's.
bool WaitsForInput(qint64 pid)
{
    // A running thread reads as "running", a blocked one as the number of its system call.
    QFile file(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const long call = file.readLine().split(' ').value(0).toLong(&ok);
#ifdef SYS_poll
    if (ok && call == SYS_poll)
        return true;
#endif
    return ok && call == SYS_ppoll;
}

// The processor time the process has used so far, its threads included, in seconds.
double ProcessorSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the program's name, which may hold spaces, start with the third; the
    // fourteenth and fifteenth are the user and system time in clock ticks.
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ::sysconf(_SC_CLK_TCK);
}

// The processor time of the ended children this process has waited for, in seconds.
double EndedChildrenProcessorSeconds()
{
    rusage usage = {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Sends the signal once the program has put its message box up; true when the program then ends
// normally, without waiting for input again, within two seconds of its own processor time (or
// the sanitizers' multiple of them). Its processor time, not the clock's: on a loaded machine
// the clock measures the machine more than the program.
bool EndsOnSignalWithin2s(QProcess& process, int signal)
{
    const qint64 pid = process.processId();
    QDeadlineTimer ready(30000 * kSlowdown);
    while (!WaitsForInput(pid) && !ready.hasExpired() && process.state() == QProcess::Running)
        QThread::msleep(20);
    if (process.state() != QProcess::Running) {
        ADD_FAILURE() << "the program ended on its own";
        return false;
    }
    if (!WaitsForInput(pid)) {
        ADD_FAILURE() << "the program never put its message box up";
        process.kill();
        process.waitForFinished();
        return false;
    }
    const double before = EndedChildrenProcessorSeconds() + ProcessorSeconds(pid);
    ::kill(static_cast<pid_t>(pid), signal);
    // A program that ignores the signal waits for input again and stays there; the clock's limit
    // is only a backstop.
    QDeadlineTimer limit(30000 * kSlowdown);
    for (int waiting = 0; !process.waitForFinished(50);) {
        waiting = WaitsForInput(pid) ? waiting + 1 : 0;
        if (waiting == 10 || limit.hasExpired()) {
            process.kill();
            process.waitForFinished();
            return false;
        }
    }
    EXPECT_LT(EndedChildrenProcessorSeconds() - before, 2.0 * kSlowdown)
        << "processor seconds from the signal to the end";
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A message box at start runs its own event loop; the signal must end that loop and the program.
TEST(ProgramStart, SignalEndsTheProgramWhileAMessageBoxIsUp)
{
    for (int signal : {SIGTERM, SIGINT}) {
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcess process;
        StartProgram(process, home, {home.filePath(QStringLiteral("缺少的文件.kvf"))});
        ASSERT_TRUE(process.waitForStarted(5000)) << process.errorString().toStdString();
        EXPECT_TRUE(EndsOnSignalWithin2s(process, signal)) << "signal " << signal;
    }
}

// A damaged project opens modified, with its report up; the signal keeps the work in the
// modified-state backup and never writes the project file.
TEST(ProgramStart, SignalKeepsAModifiedProjectInItsBackupOnly)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QByteArray project = ReadAll(QStringLiteral(TESSELIN_FIXTURES "/whole_line_v600.kvf"));
    ASSERT_FALSE(project.isEmpty());
    // Lines outside every section: the file opens as damaged, and so modified.
    qsizetype third = 0;
    for (int i = 0; i < 3; ++i)
        third = project.indexOf("\r\n", third) + 2;
    project.insert(third, "\x01\x80q\xfe\r\nabc\r\n");
    const QString path = home.filePath(QStringLiteral("损坏.kvf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(project);
    file.close();

    QProcess process;
    StartProgram(process, home, {path});
    ASSERT_TRUE(process.waitForStarted(5000)) << process.errorString().toStdString();
    EXPECT_TRUE(EndsOnSignalWithin2s(process, SIGTERM));

    EXPECT_EQ(ReadAll(path), project);
    // What was read of a damaged file goes under the name its save proposes.
    const QDir backups(home.filePath(QStringLiteral("data/Orvane/Tesselin/自动备份")));
    const QStringList folders = backups.entryList({QStringLiteral("损坏（已损坏）_*")}, QDir::Dirs);
    ASSERT_EQ(folders.size(), 1) << backups.entryList().join(u' ').toStdString();
    const QString backup = backups.filePath(folders[0] + QStringLiteral("/损坏（已损坏）_2.kvf"));
    const QByteArray kept = ReadAll(backup);
    EXPECT_TRUE(kept.startsWith(project.left(project.indexOf("\r\n")))) << "no backup at "
                                                                        << backup.toStdString();
}

// Without a printer the print from the shell puts up why, instead of ending as if it had printed.
TEST(ProgramStart, PrintingAFileWithoutAPrinterSaysWhy)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString path = home.filePath(QStringLiteral("K1.kvf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Tesselin\xce\xc4\xbc\xfe\r\n13500\r\n12345\r\n");
    file.close();

    QProcess process;
    StartProgram(process, home, {QStringLiteral("-p"), path});
    ASSERT_TRUE(process.waitForStarted(5000)) << process.errorString().toStdString();
    EXPECT_TRUE(EndsOnSignalWithin2s(process, SIGTERM));
    EXPECT_FALSE(process.readAllStandardError().contains("QPainter::begin"));
}
