/*
 * Runs the registered benchmarks under a single QApplication and turns a failed check into exit
 * status 1. Sources queue clean-up callbacks, which main calls in the order they were queued,
 * after the last benchmark and while the application still exists. The reporter passes results on
 * to the display and collects failures for main to print at the end.
 */
#include "widget_benchmarks.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The display the flags choose, which also keeps the name of every benchmark that failed its own
// check of a result (`SkipWithError`): google-benchmark reports those and still exits with 0.
class CheckedReporter : public benchmark::BenchmarkReporter {
public:
    explicit CheckedReporter(benchmark::BenchmarkReporter& shown) : m_shown(shown) {}

    bool ReportContext(const Context& context) override { return m_shown.ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.error_occurred)
                m_failed.push_back(run.benchmark_name() + ": " + run.error_message);
        m_shown.ReportRuns(runs);
    }

    void Finalize() override { m_shown.Finalize(); }

    const std::vector<std::string>& Failed() const { return m_failed; }

private:
    benchmark::BenchmarkReporter& m_shown;
    std::vector<std::string> m_failed;
};

// Built on first call, so a static initialiser in another source can register before main,
// whatever the initialisation order.
std::vector<std::function<void()>>& Releases()
{
    static std::vector<std::function<void()>> releases;
    return releases;
}

} // namespace

bool ReleaseBeforeExit(std::function<void()> release)
{
    Releases().push_back(std::move(release));
    return true;
}

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Created after Initialize, which parses the flags that select the display format.
    CheckedReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& release : Releases())
        release();
    for (const std::string& failed : reporter.Failed())
        std::cerr << "FAILED " << failed << "\n";
    return reporter.Failed().empty() ? 0 : 1;
}
