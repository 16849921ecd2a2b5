#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace Quorlin::Core {

/// A small generator that replays the same numbers for the same seed on every machine
/// (xoshiro256**), for code that must be reproduced exactly.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint64_t NextU64();
    /// An integer in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    std::int64_t Range64(std::int64_t min, std::int64_t max);
    /// A float in [0, 1).
    float Value();
    /// A double in [0, 1).
    double NextDouble();

private:
    std::uint64_t _state[4];
};

/// The process's one random source, and the seam that tests use: `Random::Seed(7)` makes it
/// repeatable, `Random::SetSource(...)` replaces it. Safe to use from any thread.
class Random {
public:
    /// An integer in [min, max); `min` when the range is empty.
    static int Range(int min, int max);
    /// A float in [0, 1).
    static float Value();
    static std::uint64_t NextU64();
    static void Fill(std::span<std::uint8_t> bytes);

    static void Seed(std::uint64_t seed);
    /// Every draw then comes from `source` (64 random bits per call); empty restores the default.
    static void SetSource(std::function<std::uint64_t()> source);
    /// Back to an unpredictable seed.
    static void Reset();
};

}  // namespace Quorlin::Core
