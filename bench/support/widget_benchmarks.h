#pragma once

#include <functional>

// Every benchmark program runs its benchmarks under one application object, made in main, so that
// it ends before the toolkit's own statics do at exit; offscreen it needs no screen. The widgets a
// benchmark source keeps between benchmarks must end before it: the source registers their release
// here where it makes them, or at the program's start where the release only empties its own
// pointers, so that a run of another benchmark makes nothing to release it. Main runs every
// release once the benchmarks have run.
bool ReleaseBeforeExit(std::function<void()> release);
