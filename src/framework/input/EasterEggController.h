#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
struct Swipe;
}

namespace Quorlin::Core {

/// Watches swipes anywhere on the screen and raises OnEasterEggActivate when up, right, down,
/// left, up follow one another with no pause longer than STATE_TIMEOUT. A wrong direction or a
/// longer pause starts the sequence over; the wrong swipe does not count as its first step.
class EasterEggController : public Stage::Component {
    STAGE_COMPONENT(EasterEggController)
public:
    enum class State { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
    static constexpr float STATE_TIMEOUT = 3.0f;  ///< seconds of game time

    static Ref<EasterEggController> Instance();

    Event<> OnEasterEggActivate;

    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleFingerSwipe(const Stage::Swipe& swipe);
    Routine RunStateMachine();
    Routine SwipeStep(State direction);
    void CheckError();
    void RestartStateMachine();

    State _lastState = State::None;
    Stage::RoutineHandle _stateMachine;
    float _lastStateTime = -1;
};

}  // namespace Quorlin::Core
