#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class CutsceneHider;

/// Puts one full-screen cutscene hider over the scene for a while (a jump in the story). One per
/// loading run.
class HiderController : public Core::Object {
public:
    static constexpr const char* HIDER_TEMPLATE = "CutsceneHider";

    /// Makes the instance over a layer of the HUD; a second one throws.
    static Core::Shared<HiderController> Create(Core::Ref<Stage::Node> layer);
    explicit HiderController(Core::Ref<Stage::Node> layer);
    ~HiderController() override;
    static Core::Ref<HiderController> Instance();

    /// Hides the hider shown, shows a new one and hides it after `delay` seconds of real time.
    Core::Ref<CutsceneHider> CreateCutsceneHider(float delay);
    void Hide();
    void Dispose();
    Core::Ref<CutsceneHider> Hider() const { return _hider; }

private:
    Core::Ref<Stage::Node> _layer;
    Core::Ref<CutsceneHider> _hider;
    Stage::Tween _autoCloseTween;
};

}  // namespace Quorlin::Game
