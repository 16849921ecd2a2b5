#pragma once

#include <glm/vec3.hpp>

#include "base/fields/Fields.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Animator;
class Image;
class ParticleSystem;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class LivesPanel;

/// The heart that flies from the middle of the screen into the HUD's lives panel after lives
/// were bought, lighting the counter up again and shaking the panel.
class LivesBuyDoneAnim : public Stage::Component {
    STAGE_COMPONENT(LivesBuyDoneAnim)

public:
    static constexpr float kFlightDuration = 0.5f;
    static constexpr float kHeartScale = 0.38f;
    static constexpr float kTextsBackAt = 0.45f;
    static constexpr float kParticleAt = 0.5f;
    static constexpr float kHideAt = 1.2f;

    /// Deactivates itself and remembers the heart's colour; `livesPanel` is the HUD's.
    void Init(Core::Ref<LivesPanel> livesPanel);
    /// Starts over from the middle of the screen: resets and plays "Show".
    void Show();
    void Hide();
    /// The "Show" clip's end: the heart flies into the panel, which shakes once it has landed.
    void OnShowDone();
    /// The "Hide" clip's end.
    void OnHideDone();

    void Bind(Core::Fields& fields) override;

private:
    void Reset();

    Core::Ref<Stage::Animator> _animation;
    Core::Ref<Stage::Text> _counter;
    Core::Ref<Stage::ParticleSystem> _particle;
    Core::Ref<Stage::Node> _heart;
    Core::Ref<Stage::Image> _heartImage;
    Core::Color _color{1, 1, 1, 1};
    Core::Ref<LivesPanel> _livesPanel;
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game
