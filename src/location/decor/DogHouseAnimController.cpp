/*
 * Runs two endless routines, one per dog, that switch an animator flag off and on with random
 * waits between. Both start together on the first enable and then run independently, sharing
 * nothing but the parameter name.
 */
#include "location/decor/DogHouseAnimController.h"

#include "base/Random.h"
#include "stage/animation/Animator.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(DogHouseAnimController);

namespace {

/// A uniform float in [min, max], both ends included.
float RandomBetween(float min, float max) {
    // The shift by 40 leaves 24 bits, which a float holds exactly, so the unit runs from 0 to 1
    // inclusive. With min 2 and max 6, a unit of 0.5 gives 4.
    constexpr std::uint64_t kSteps = (1ull << 24) - 1;
    const float unit = static_cast<float>(Core::Random::NextU64() >> 40) / static_cast<float>(kSteps);
    return min + (max - min) * unit;
}

}  // namespace

void DogHouseAnimController::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _dog1, _dog2, _dog1AnimLengthMin, _dog1AnimLengthMax, _dog2AnimIdleLengthMin, _dog2AnimIdleLengthMax,
           _dog2AnimEatingLengthMin, _dog2AnimEatingLengthMax);
}

void DogHouseAnimController::OnEnable() {
    // Enabling can happen again; without this check a second pair of loops would drive the same
    // animators.
    if (_started) return;
    _started = true;
    StartRoutine(AnimateDog1());
    StartRoutine(AnimateDog2());
}

Core::Routine DogHouseAnimController::AnimateDog1() {
    while (true) {
        if (_dog1) _dog1->SetBool(ACTION_PARAM, false);
        co_await Core::WaitSeconds{RandomBetween(_dog1AnimLengthMin, _dog1AnimLengthMax)};
        if (_dog1) _dog1->SetBool(ACTION_PARAM, true);
        // Acting lasts a fifth of the resting range: 5 to 10 seconds of rest go with 1 to 2 of
        // action.
        co_await Core::WaitSeconds{RandomBetween(_dog1AnimLengthMin / 5, _dog1AnimLengthMax / 5)};
    }
}

Core::Routine DogHouseAnimController::AnimateDog2() {
    while (true) {
        if (_dog2) _dog2->SetBool(ACTION_PARAM, false);
        co_await Core::WaitSeconds{RandomBetween(_dog2AnimIdleLengthMin, _dog2AnimIdleLengthMax)};
        if (_dog2) _dog2->SetBool(ACTION_PARAM, true);
        co_await Core::WaitSeconds{RandomBetween(_dog2AnimEatingLengthMin, _dog2AnimEatingLengthMax)};
    }
}

}  // namespace Quorlin::Game
