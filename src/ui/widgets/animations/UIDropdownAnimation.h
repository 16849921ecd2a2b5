#pragma once

#include <glm/vec2.hpp>

#include "base/Event.h"
#include "stage/tween/Tween.h"
#include "ui/widgets/animations/BaseUIElementAnimation.h"

namespace Quorlin::Stage {
class CanvasGroup;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The element drops in from above while it fades in, then settles with a small squash.
class UIDropdownAnimation : public BaseUIElementAnimation {
    STAGE_COMPONENT(UIDropdownAnimation)

public:
    static constexpr float SquashX = 1.05f;
    static constexpr float SquashY = 0.95f;

    /// Raised when the show has settled.
    Core::Event<> OnShown;

    void SetDelay(float delay) { _delay = delay; }
    void Prepare(float duration) override;

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

protected:
    void AnimateShow() override;
    void AnimateHide() override;

private:
    float _dropHeight = 60;
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    glm::vec2 _targetPosition{0.0f};
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game
