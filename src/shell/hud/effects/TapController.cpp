/*
 * Draws touch feedback on each update: a trail follows a held finger, and a short effect plays at
 * a tap. Trails are cloned per finger id and destroyed when the finger lifts, while tap effects
 * are returned to a pool and reused. The hub's ShowTapEffect switch stops new effects but not the
 * removal of trails.
 */
#include "shell/hud/effects/TapController.h"

#include "shell/hud/GameUIController.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Game {

STAGE_REGISTER(TapController);

void TapController::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _tapEffect, _swipeEffect);
}

void TapController::OnCreated() {
    // The effect nodes of the template are only patterns for the copies.
    if (_tapEffect) _tapEffect->SetActive(false);
    if (_swipeEffect) _swipeEffect->SetActive(false);
}

void TapController::OnDestroy() {
    _swipeEffectObjs.clear();
    _goalFxPoolTap.clear();
}

bool TapController::SwitchOn() {
    auto hub = GameUIController::Instance();
    return hub && hub->ShowTapEffect;
}

glm::vec3 TapController::WorldPosition(glm::vec2 windowPixels) const {
    auto hub = GameUIController::Instance();
    auto camera = hub ? hub->UICamera() : Core::Ref<Stage::Camera>();
    // Without a UI camera the window pixels serve as the position.
    if (!camera) return {windowPixels, 0};
    auto world = camera->ScreenToWorld(windowPixels);
    // Puts the effect one unit from the camera along z, whatever depth the conversion gave.
    world.z = camera->GetNode().Position().z + 1;
    return world;
}

void TapController::OnUpdate() {
    const bool on = SwitchOn();
    for (const auto& finger : Stage::Input::Fingers()) {
        if (finger.down && on && _swipeEffect && !_swipeEffectObjs.contains(finger.id)) {
            auto trail = _swipeEffect->Clone(NodeRef());
            trail->SetActive(true);
            trail->SetPosition(WorldPosition(finger.position));
            _swipeEffectObjs[finger.id] = trail;
        } else if (on && !finger.up) {
            // A finger pressed while the switch was off has no trail, and gets none if the switch
            // comes on during the drag.
            if (auto it = _swipeEffectObjs.find(finger.id); it != _swipeEffectObjs.end() && it->second)
                it->second->SetPosition(WorldPosition(finger.position));
        }
        // Tested apart from the branches above, so a finger that goes down and up in one update
        // has its new trail removed in the same pass.
        if (finger.up) {
            // A trail goes with its finger whatever the switch says now.
            if (auto it = _swipeEffectObjs.find(finger.id); it != _swipeEffectObjs.end()) {
                if (it->second) it->second->Destroy();
                _swipeEffectObjs.erase(it);
            }
        }
    }
    if (!on) return;
    for (const auto& tap : Stage::Input::Taps()) PlayTapEffect(tap.position);
}

Core::Ref<Stage::Node> TapController::TakeTapEffect() {
    while (!_goalFxPoolTap.empty()) {
        auto effect = _goalFxPoolTap.back();
        _goalFxPoolTap.pop_back();
        // A pooled node may have been destroyed meanwhile; empty references are dropped and the
        // search goes on.
        if (effect) return effect;
    }
    return _tapEffect ? _tapEffect->Clone(NodeRef()) : Core::Ref<Stage::Node>();
}

void TapController::PlayTapEffect(glm::vec2 windowPixels) {
    auto effect = TakeTapEffect();
    if (!effect) return;
    effect->SetPosition(WorldPosition(windowPixels));
    // Played by being active for its time, then back to the pool.
    effect->SetActive(false);
    // Turning the node off and on restarts it.
    effect->SetActive(true);
    Stage::Tween::DelayedCall(this, kEffectSeconds, [this, effect] {
        if (!effect) return;
        effect->SetActive(false);
        // Returned only after its time, so an effect still playing is not handed out again; quick
        // taps make further clones.
        _goalFxPoolTap.push_back(effect);
    });
}

}  // namespace Quorlin::Game
