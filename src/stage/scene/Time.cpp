/*
 * Keeps the process-wide clocks in one static record that the accessors read and Advance moves
 * once per frame. Scaled and real time run side by side from the same delta, while the time of day
 * comes from a replaceable function.
 */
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

// A function-local static is built on first use, so the clocks work even when another file's
// static initialiser asks for them.
Clocks& ClockState() {
    static Clocks clocks;
    return clocks;
}

std::int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

float Time::Delta() { return ClockState().delta; }
float Time::UnscaledDelta() { return ClockState().unscaledDelta; }
double Time::Now() { return ClockState().now; }
double Time::RealNow() { return ClockState().realNow; }
std::uint64_t Time::Frame() { return ClockState().frame; }
float Time::Scale() { return ClockState().scale; }
void Time::SetScale(float scale) { ClockState().scale = std::max(0.0f, scale); }
int Time::TargetFrameRate() { return ClockState().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { ClockState().targetFrameRate = framesPerSecond; }

std::int64_t Time::UtcMilliseconds() {
    auto& clock = ClockState().wallClock;
    return clock ? clock() : SystemMilliseconds();
}

void Time::SetWallClock(WallClock clock) { ClockState().wallClock = std::move(clock); }
bool Time::IsDevelopmentBuild() { return ClockState().development; }
void Time::SetDevelopmentBuild(bool development) { ClockState().development = development; }

// With scale 0.5 a real delta of 0.02 gives a Delta of 0.01; Now grows by 0.01 and RealNow by
// 0.02. The frame number rises even for a zero delta, which lets routines waiting for the next
// frame go on while the game is paused by scale 0.
void Time::Advance(float realDelta) {
    auto& s = ClockState();
    s.unscaledDelta = std::max(0.0f, realDelta);
    s.delta = s.unscaledDelta * s.scale;
    s.now += s.delta;
    s.realNow += s.unscaledDelta;
    ++s.frame;
}

// The development flag survives along with the wall clock; the target frame rate goes back to 60.
void Time::Reset() {
    auto& s = ClockState();
    auto clock = std::move(s.wallClock);
    bool development = s.development;
    s = Clocks();
    s.wallClock = std::move(clock);
    s.development = development;
}

}  // namespace Quorlin::Stage
