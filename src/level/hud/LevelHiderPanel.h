#pragma once

#include <glm/vec3.hpp>

#include "framework/Juggler.h"
#include "level/hud/LevelHider.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BoostActionMechView;
class UiTransition;

/// The level's full-screen dimmer with cut-outs around what a hint points at, with the hint, the
/// boost's icon and description and an arrow. The HUD makes it once per loading run and keeps
/// it hidden; nothing shows it yet.
class LevelHiderPanel : public LevelHider, public Core::IUpdateHandler {
    STAGE_COMPONENT(LevelHiderPanel)

public:
    /// Hides at once, without animation, and deactivates the object.
    void ForceHide();
    void Hide() override;
    /// Keeps the hint's position the first time.
    void SetPositions();
    void SetOffset(glm::vec3 offset) override;
    void OnOffsetChanged();
    void InitSafeArea() {}
    /// The per-frame handler: it reads the mouse buttons and does nothing with them.
    void Update() override {}

    void Bind(Core::Fields& fields) override;

protected:
    void PerformDispose() override;

private:
    Core::Ref<Stage::Image> _image;
    Core::Ref<Stage::Node> _hint;
    Core::Ref<Stage::Image> _boostIco;
    Core::Ref<Stage::Text> _boostDescription;
    Core::Ref<Stage::Node> _arrow;
    Core::Ref<UiTransition> _animator;
    Stage::Tween _showTweener;
    Core::Ref<BoostActionMechView> _boostActionMechView;
    glm::vec3 _hintPosition{0.0f};
    bool _positionsSet = false;
};

}  // namespace Quorlin::Game
