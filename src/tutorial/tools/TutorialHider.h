#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "tutorial/tools/TutorialHiderHole.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// Dims the whole interface to MAX_ALPHA with holes over the step's target. The holes are drawn
/// once per show into a mask texture of the screen's size; nothing runs per frame while dimming.
class TutorialHider : public Core::Object {
public:
    enum class State { Inactive = 0, FadeIn = 1, Active = 2, FadeOut = 3 };

    static constexpr float MAX_ALPHA = 0.7f;
    static constexpr float FULL_FADE_IN_DURATION = 0.2f;
    static constexpr float FULL_FADE_OUT_DURATION = 0.1f;

    /// Over the scene's dimming object (the tutorial references of AppContent).
    explicit TutorialHider(Core::Ref<Stage::Node> dimmingObject);
    ~TutorialHider();

    /// Repaints the holes; `onDone` runs once the dimming has faded in (at once when it is in).
    void Show(const std::vector<TutorialHiderHole>& holes, Core::Callback<void()> onDone);
    void TryHide();
    bool IsActive() const { return _currentState == State::Active; }
    State CurrentState() const { return _currentState; }
    void Dispose();

private:
    State _currentState = State::Inactive;
    // The dimming object, its raw image, the mask texture, the fade and the waiting callback are
    // the implementation's.
};

}  // namespace Quorlin::Game
