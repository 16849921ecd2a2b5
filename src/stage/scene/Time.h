#pragma once

#include <cstdint>

namespace Quorlin::Stage {

/// The game's clocks, advanced by World::BeginFrame. The wall clock is the one seam for the
/// time of day (a test or the driver sets it).
class Time {
public:
    static float Delta();          ///< scaled seconds of this frame
    static float UnscaledDelta();  ///< real seconds of this frame
    static double Now();           ///< scaled seconds since start
    static double RealNow();       ///< real seconds since start
    static std::uint64_t Frame();  ///< frames since start
    static float Scale();
    static void SetScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// Milliseconds since the Unix epoch, UTC.
    static std::int64_t UtcMilliseconds();
    /// Replaces the wall clock; an empty function restores the system clock.
    static void SetWallClock(std::int64_t (*clock)());
    /// A flag that development builds and the driver turn on at run time.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    static void Advance(float realDelta);  ///< called by the world once per frame
    static void Reset();
};

}  // namespace Quorlin::Stage
