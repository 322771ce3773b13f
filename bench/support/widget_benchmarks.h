#pragma once

#include <functional>

// Every benchmark program runs its benchmarks under one application object, made in main, so that
// it ends before the toolkit's own statics do at exit; offscreen it needs no screen. The widgets a
// benchmark source keeps between benchmarks must end before it: the source registers their release
// here, at its start, and main runs every release once the benchmarks have run.
bool ReleaseBeforeExit(std::function<void()> release);
