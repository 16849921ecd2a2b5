#pragma once

#include "base/Ref.h"
#include "base/Routine.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Animator;
}

namespace Quorlin::Game {

/// The two dogs of a dog house: each one rests and acts (the animator's "action") for random
/// times, forever, from the first time the house is shown.
class DogHouseAnimController : public Stage::Component {
    STAGE_COMPONENT(DogHouseAnimController)
public:
    static constexpr const char* ACTION_PARAM = "action";

    void Bind(Core::Fields& fields) override;
    void OnEnable() override;

private:
    Core::Routine AnimateDog1();
    Core::Routine AnimateDog2();

    Core::Ref<Stage::Animator> _dog1;
    Core::Ref<Stage::Animator> _dog2;
    float _dog1AnimLengthMin = 0;
    float _dog1AnimLengthMax = 0;
    float _dog2AnimIdleLengthMin = 0;
    float _dog2AnimIdleLengthMax = 0;
    float _dog2AnimEatingLengthMin = 0;
    float _dog2AnimEatingLengthMax = 0;
    bool _started = false;
};

}  // namespace Quorlin::Game
