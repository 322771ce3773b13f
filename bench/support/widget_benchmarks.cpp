#include "widget_benchmarks.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int RunWidgetBenchmarks(int argc, char** argv, const std::function<void()>& releaseWidgets)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (releaseWidgets)
        releaseWidgets();
    return 0;
}
