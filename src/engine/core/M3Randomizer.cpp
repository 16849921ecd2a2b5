/*
 * Advances one integer state and scales it to a fraction from which the other draws are made. Each
 * draw here takes exactly one step, so an added or dropped call shifts the results of later draws.
 */
#include "engine/core/M3Randomizer.h"

#include "engine/core/M3Exception.h"
#include "engine/core/mech/BaseMechApi.h"

namespace Quorlin::Engines {
namespace {

/// 2^-31, exact in single precision.
constexpr float STATE_SCALE = 1.0f / 2147483648.0f;
/// States close to 2^31 round up to 1 in single precision; they draw this instead.
constexpr float LARGEST_VALUE = 0.999999f;

}  // namespace

void M3Randomizer::SetSeed(std::int64_t seed) {
    if (seed < 0) throw M3Exception("M3Randomizer", "seed can not be negative");
    _currentSeed = seed;
}

// The product is taken in 64 bits; a state below `MODULUS` times `MULTIPLIER` stays under 2^46.
void M3Randomizer::Step() { _currentSeed = _currentSeed * MULTIPLIER % MODULUS; }

float M3Randomizer::GetValue() {
    Step();
    const float value = static_cast<float>(_currentSeed) * STATE_SCALE;
    // State 2147483646 converts to 2147483648 in single precision and would scale to exactly 1.
    return value >= 1.0f ? LARGEST_VALUE : value;
}

float M3Randomizer::GetFloat(float min, float max) { return (max - min) * GetValue() + min; }

int M3Randomizer::GetInt(int variantCount) { return static_cast<int>(GetValue() * static_cast<float>(variantCount)); }

int M3Randomizer::GetInt(int min, int max) {
    // For 1 to 6, a value of 0.5 gives 1 + 3 = 4.
    return min + static_cast<int>(GetValue() * static_cast<float>(max - min + 1));
}

// Probability 0 is never true and 1 always is, yet both still use up a draw.
bool M3Randomizer::GetBool(float trueProbability) { return GetValue() < trueProbability; }

void M3Randomizer::SaveState(BaseMechApiState& state) const { state.randomizerSeed = _currentSeed; }

void M3Randomizer::LoadState(const BaseMechApiState& state) { _currentSeed = state.randomizerSeed; }

}  // namespace Quorlin::Engines
