/*
 * Checks the two ways to hear log entries: a single replaceable listener, which must miss nothing
 * while threads write and it is being swapped, and the MessageReceived event, which reports
 * entries of the main thread. Both tests turn echo off first and on again at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "base/LogMessages.h"
#include "base/Ref.h"

using namespace Quorlin::Core;

TEST(Log, NoEntryIsLostWhileThreadsWriteAndTheListenerChanges) {
    std::atomic<int> errors{0}, exceptions{0};
    auto count = [&](std::string_view message, std::string_view, LogType type) {
        // The text is matched as well as the type, so unrelated entries do not disturb the totals.
        // The counters are atomic because several threads log at once.
        if (type == LogType::Error && message.starts_with("worker")) ++errors;
        if (type == LogType::Exception && message == "handler failed") ++exceptions;
    };
    Log::SetEcho(false);
    auto previous = Log::SetListener(count);
    constexpr int threadCount = 4;
    std::vector<std::thread> workers;
    workers.reserve(threadCount);
    for (int t = 0; t < threadCount; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < 500; ++i) Log::Error("worker {} entry {}", t, i);
        });
    for (int i = 0; i < 200; ++i) Log::SetListener(count);  // a fresh copy each time
    for (auto& worker : workers) worker.join();
    // Guard keeps the exception from leaving the call and logs its message as an Exception entry.
    Log::Guard([] { throw std::runtime_error("handler failed"); });
    Log::SetListener(previous);
    Log::SetEcho(true);
    // Four threads with 500 entries each make 2000.
    EXPECT_EQ(errors.load(), 2000);
    EXPECT_EQ(exceptions.load(), 1);
}
#include "base/LogMessages.h"

namespace {
struct LogWatcher : Object {
    void OnEntry(std::string_view message, std::string_view stack, LogType type) {
        entries.push_back(std::string(message) + "|" + std::string(stack) + "|" + std::to_string(int(type)));
        // A subscriber that logs while it is told (a send that fails) is not told its own line.
        if (echo) Log::Error("echo of {}", message);
    }
    std::vector<std::string> entries;
    bool echo = false;
};
}  // namespace

TEST(Log, MessageReceivedTellsMainThreadEntriesOnceAndNotItsOwnEcho) {
    Log::SetEcho(false);
    auto owner = MakeShared<LogWatcher>();
    auto& watcher = *owner;
    Log::MessageReceived().Add(&watcher, &LogWatcher::OnEntry);
    Log::Write(LogType::Warning, "x", "trace");
    std::thread([] { Log::Error("from a worker"); }).join();
    watcher.echo = true;
    Log::Write(LogType::Exception, "boom");
    Log::MessageReceived().Remove(&watcher, &LogWatcher::OnEntry);
    Log::Info("after");
    Log::SetEcho(true);
    // Each entry reads message|stack|type number, so "boom", written without a stack, has nothing
    // between its bars. The worker's line, the echo and "after" must all be missing.
    EXPECT_EQ(watcher.entries, (std::vector<std::string>{"x|trace|2", "boom||4"}));
}
