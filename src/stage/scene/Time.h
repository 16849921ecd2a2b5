#pragma once

#include <cstdint>
#include <functional>

namespace Quorlin::Stage {

/// The game's clocks, advanced by World::BeginFrame. The wall clock is the one seam for the
/// time of day (a test or the driver replaces it).
class Time {
public:
    using WallClock = std::function<std::int64_t()>;

    static float Delta();          ///< scaled seconds of this frame
    static float UnscaledDelta();  ///< real seconds of this frame
    static double Now();           ///< scaled seconds since start
    static double RealNow();       ///< real seconds since start
    static std::uint64_t Frame();  ///< frames begun since start
    static float Scale();
    /// Negative scales count as 0.
    static void SetScale(float scale);
    /// Frames per second the host loop aims at; 0 or less means as fast as the display allows.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// Milliseconds since the Unix epoch, UTC, from the wall clock.
    static std::int64_t UtcMilliseconds();
    /// Replaces the wall clock; an empty function restores the system clock.
    static void SetWallClock(WallClock clock);
    /// A flag that development builds and the driver turn on at run time.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    /// Called by the world once per frame; negative deltas count as 0.
    static void Advance(float realDelta);
    /// Clocks back to zero, scale 1 (tests, a reset of the stage). Keeps the wall clock.
    static void Reset();
};

}  // namespace Quorlin::Stage
