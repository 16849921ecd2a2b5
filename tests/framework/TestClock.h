#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "stage/scene/Time.h"

namespace Quorlin::Testing {

/// Fixes the wall clock and the local time zone (a POSIX TZ text such as "XST-2", two hours
/// east of UTC) for its lifetime; the real seconds since start-up start at 0.
class TestClock {
public:
    explicit TestClock(std::int64_t utcMilliseconds, const char* zone = "UTC0") : _now(utcMilliseconds) {
        if (const char* old = std::getenv("TZ")) _previousZone = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
        Stage::Time::Reset();
        Stage::Time::SetWallClock([this] { return _now; });
    }
    ~TestClock() {
        Stage::Time::SetWallClock({});
        Stage::Time::Reset();
        if (_previousZone)
            ::setenv("TZ", _previousZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void Set(std::int64_t utcMilliseconds) { _now = utcMilliseconds; }

private:
    std::int64_t _now;
    std::optional<std::string> _previousZone;
};

}  // namespace Quorlin::Testing
