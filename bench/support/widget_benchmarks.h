#pragma once

#include <functional>

// Runs the benchmarks of a program whose benchmarks make widgets. The application object lives
// here, so that it ends before the toolkit's own statics do at exit; the widgets a program keeps
// between benchmarks must end before it, which releaseWidgets does. Offscreen it needs no screen.
int RunWidgetBenchmarks(int argc, char** argv, const std::function<void()>& releaseWidgets = {});
