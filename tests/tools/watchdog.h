#pragma once
// Runs a computation that must end on its own: one that is still running after the given time
// fails the test run at once instead of hanging the suite.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <utility>

template <class Work>
auto WithinSeconds(int seconds, Work&& work)
{
    auto result = std::async(std::launch::async, std::forward<Work>(work));
    if (result.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        std::fprintf(stderr, "A computation did not end within %d s.\n", seconds);
        std::fflush(stderr);
        std::_Exit(1);
    }
    return result.get();
}
