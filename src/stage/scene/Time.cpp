#include "stage/scene/Time.h"

#include <algorithm>
#include <chrono>

namespace Quorlin::Stage {
namespace {

struct Clocks {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double realNow = 0;
    std::uint64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 60;
    bool development = false;
    Time::WallClock wallClock;
};

Clocks& State() {
    static Clocks clocks;
    return clocks;
}

std::int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

float Time::Delta() { return State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
double Time::Now() { return State().now; }
double Time::RealNow() { return State().realNow; }
std::uint64_t Time::Frame() { return State().frame; }
float Time::Scale() { return State().scale; }
void Time::SetScale(float scale) { State().scale = std::max(0.0f, scale); }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

std::int64_t Time::UtcMilliseconds() {
    auto& clock = State().wallClock;
    return clock ? clock() : SystemMilliseconds();
}

void Time::SetWallClock(WallClock clock) { State().wallClock = std::move(clock); }
bool Time::IsDevelopmentBuild() { return State().development; }
void Time::SetDevelopmentBuild(bool development) { State().development = development; }

void Time::Advance(float realDelta) {
    auto& s = State();
    s.unscaledDelta = std::max(0.0f, realDelta);
    s.delta = s.unscaledDelta * s.scale;
    s.now += s.delta;
    s.realNow += s.unscaledDelta;
    ++s.frame;
}

void Time::Reset() {
    auto& s = State();
    auto clock = std::move(s.wallClock);
    bool development = s.development;
    s = Clocks();
    s.wallClock = std::move(clock);
    s.development = development;
}

}  // namespace Quorlin::Stage
