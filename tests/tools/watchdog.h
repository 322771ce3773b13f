#pragma once
// Runs a computation that must end on its own: one that is still running after the given time
// fails the test run at once instead of hanging the suite.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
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

// The same guard for work that must stay on the GUI thread: the test run fails at once when the
// scope is still open after the given time.
class ToolWatchdog {
public:
    explicit ToolWatchdog(int seconds)
        : m_thread([this, seconds] {
              std::unique_lock lock(m_mutex);
              if (!m_ended.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_done; })) {
                  std::fprintf(stderr, "A computation did not end within %d s.\n", seconds);
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          })
    {
    }
    ~ToolWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }
    ToolWatchdog(const ToolWatchdog&) = delete;
    ToolWatchdog& operator=(const ToolWatchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};
