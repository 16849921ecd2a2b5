#pragma once

#include "base/Callback.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

/// One arrow of the "TutorialArrow" template: a rotator turned to the arrow's angle and a spacer
/// that carries the image `distance` units away from the pointed-at point.
class TutorialArrow : public Stage::Component {
    STAGE_COMPONENT(TutorialArrow)

public:
    void Setup(float angle, float distance);
    /// Fades in (0.333 s), then `onDone`.
    void Show(Core::Callback<void()> onDone);
    /// Fades out (0.333 s), destroys its object, then `onDone`.
    void HideAndSelfDestroy(Core::Callback<void()> onDone);
    /// Destroys its object at once.
    void Dispose();

    void Bind(Core::Fields& fields) override;

    static constexpr float FADE_DURATION = 0.333f;

private:
    Core::Ref<Stage::Node> _rotator;
    Core::Ref<Stage::Node> _spacer;
    Core::Ref<Stage::Image> _image;
};

}  // namespace Quorlin::Game
