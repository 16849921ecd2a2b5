#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Draws a short effect wherever the player taps and a trail under every finger, while the HUD
/// hub's tap-effect switch is on. It keeps its own pool of effect copies and times them with its
/// own tweens, so it works on every screen, not only inside a level.
class TapController : public Stage::Component {
    STAGE_COMPONENT(TapController)

public:
    static constexpr float kEffectSeconds = 0.5f;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Copies of the tap effect waiting to be used again (tests, diagnostics).
    std::size_t PooledTapEffects() const { return _goalFxPoolTap.size(); }
    std::size_t Trails() const { return _swipeEffectObjs.size(); }

private:
    static bool SwitchOn();
    glm::vec3 WorldPosition(glm::vec2 windowPixels) const;
    void PlayTapEffect(glm::vec2 windowPixels);
    Core::Ref<Stage::Node> TakeTapEffect();

    Core::Ref<Stage::Node> _tapEffect;
    Core::Ref<Stage::Node> _swipeEffect;
    std::vector<Core::Ref<Stage::Node>> _goalFxPoolTap;
    std::map<int, Core::Ref<Stage::Node>> _swipeEffectObjs;
};

}  // namespace Quorlin::Game
