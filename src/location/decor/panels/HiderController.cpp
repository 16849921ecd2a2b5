/*
 * Keeps at most one cutscene hider up and takes it down by timer or on request. The one instance
 * lives in a function-local slot: Create fills it, Instance hands out a reference, and Dispose
 * hides the hider and empties the slot.
 */
#include "location/decor/panels/HiderController.h"

#include <stdexcept>

#include "framework/tween/DOVirtualDbg.h"
#include "location/cutscenes/CutsceneHider.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

Core::Shared<HiderController>& HiderControllerSlot() {
    static Core::Shared<HiderController> instance;
    return instance;
}

constexpr const char* kAutoCloseTag = "HiderController::CreateCutsceneHider";

}  // namespace

HiderController::HiderController(Core::Ref<Stage::Node> layer) : _layer(std::move(layer)) {}

HiderController::~HiderController() = default;

Core::Shared<HiderController> HiderController::Create(Core::Ref<Stage::Node> layer) {
    if (HiderControllerSlot()) throw std::logic_error("there must be only one HiderController!");
    HiderControllerSlot() = Core::MakeShared<HiderController>(std::move(layer));
    return HiderControllerSlot();
}

Core::Ref<HiderController> HiderController::Instance() { return HiderControllerSlot(); }

Core::Ref<CutsceneHider> HiderController::CreateCutsceneHider(float delay) {
    Hide();
    auto assets = GameAssetsController::Instance();
    auto factory = assets ? assets->MainUi() : Core::Shared<IAssetFactory>();
    auto node = factory ? factory->InstantiateObject(HIDER_TEMPLATE, _layer, false) : Core::Ref<Stage::Node>();
    _hider = node ? node->GetComponent<CutsceneHider>() : Core::Ref<CutsceneHider>();
    // The timer is started even when no hider could be made, and its callback then finds nothing
    // to hide.
    _autoCloseTween = Core::DOVirtualDbg::DelayedCall(this, kAutoCloseTag, delay, [this] {
        _autoCloseTween = {};
        auto hider = _hider;
        _hider = {};
        if (hider) hider->Hide();
    });
    return _hider;
}

void HiderController::Hide() {
    if (_autoCloseTween.IsActive()) _autoCloseTween.Kill(false);
    _autoCloseTween = {};
    // The member is cleared before the call, so anything that call leads back to finds no hider
    // set.
    auto hider = _hider;
    _hider = {};
    if (hider) hider->Hide();
}

void HiderController::Dispose() {
    Hide();
    // An instance that is not in the slot must not empty it for the one that is.
    if (HiderControllerSlot().Get() != this) return;
    auto keep = HiderControllerSlot();  // released when this call returns
    // The slot may hold the last reference, and without `keep` the object would be destroyed
    // inside its own method.
    HiderControllerSlot() = {};
}

}  // namespace Quorlin::Game
