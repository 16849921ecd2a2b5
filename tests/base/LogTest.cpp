#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/Log.h"

using namespace Quorlin::Core;

TEST(Log, NoEntryIsLostWhileThreadsWriteAndTheListenerChanges) {
    std::atomic<int> errors{0}, exceptions{0};
    auto count = [&](std::string_view message, std::string_view, LogType type) {
        if (type == LogType::Error && message.starts_with("worker")) ++errors;
        if (type == LogType::Exception && message == "handler failed") ++exceptions;
    };
    Log::SetEcho(false);
    auto previous = Log::SetListener(count);
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < 500; ++i) Log::Error("worker {} entry {}", t, i);
        });
    for (int i = 0; i < 200; ++i) Log::SetListener(count);  // a fresh copy each time
    for (auto& worker : workers) worker.join();
    Log::Guard([] { throw std::runtime_error("handler failed"); });
    Log::SetListener(previous);
    Log::SetEcho(true);
    EXPECT_EQ(errors.load(), 2000);
    EXPECT_EQ(exceptions.load(), 1);
}
