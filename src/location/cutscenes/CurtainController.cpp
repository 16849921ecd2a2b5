/*
 * Keeps one curtain controller in a static slot and relays the curtain's events to the story.
 * Create builds the curtain from a UI template, Activate subscribes to its four events, and the
 * Dispatch methods raise the controller's own events in turn. Showing and hiding work without
 * Activate, but listeners hear nothing until then. Dispose unsubscribes, destroys the node and
 * empties the slot, after which Create may be called again.
 */
#include "location/cutscenes/CurtainController.h"

#include <stdexcept>

#include "location/cutscenes/CurrentLocation.h"
#include "location/cutscenes/SceneCurtain.h"
#include "location/screen/LocationScreen.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

// The slot holds a shared reference, so the controller lives until Dispose even if the caller of
// Create drops the result.
Core::Shared<CurtainController>& CurtainControllerSlot() {
    static Core::Shared<CurtainController> instance;
    return instance;
}

}  // namespace

Core::Shared<CurtainController> CurtainController::Create(Core::Ref<Stage::Node> layer) {
    if (CurtainControllerSlot()) throw std::logic_error("there must be only one CurtainController!");
    // A constructor that throws leaves the slot empty, so a later Create can try again.
    CurtainControllerSlot() = Core::MakeShared<CurtainController>(std::move(layer));
    return CurtainControllerSlot();
}

Core::Ref<CurtainController> CurtainController::Instance() { return CurtainControllerSlot(); }

CurtainController::CurtainController(Core::Ref<Stage::Node> layer) {
    auto factory = GameWindowManager::MainUiFactory();
    if (!factory) throw std::runtime_error("CurtainController: the main UI bundle is not loaded");
    auto node = factory->InstantiateObject(kTemplateName, std::move(layer), false);
    _curtain = node ? node->GetComponent<SceneCurtain>() : Core::Ref<SceneCurtain>();
    if (!_curtain) throw std::runtime_error("CurtainController: the template Curtain has no SceneCurtain");
    // Unlike the curtain, the separator is optional: without it GetSeparator returns an empty
    // reference.
    if (auto separator = node->Find(kSeparatorName)) _separator = separator->GetComponent<Stage::Image>();
}

CurtainController::~CurtainController() = default;

void CurtainController::ShowCurtain() {
    if (_curtain) _curtain->Show(showSkipBtn, false);
}

void CurtainController::ShowCurtainNow() {
    if (_curtain) _curtain->Show(showSkipBtn, true);
}

void CurtainController::HideCurtain() {
    if (_curtain) _curtain->Hide();
    if (auto screen = CurrentLocationScreen()) screen->StopTrackingCurrentSplitModeController();
}

void CurtainController::HideSkipButton() {
    if (_curtain) _curtain->HideSkipButton();
}

// Sets the flag too, so later shows offer the button; HideSkipButton leaves the flag as it is.
void CurtainController::ShowSkipButton() {
    showSkipBtn = true;
    if (_curtain) _curtain->ShowSkipButton();
}

void CurtainController::Activate() {
    if (_isActive || !_curtain) return;
    _isActive = true;
    _curtain->OnShow.Add(this, &CurtainController::DispatchShown);
    _curtain->OnHide.Add(this, &CurtainController::DispatchHided);
    _curtain->OnSkip.Add(this, &CurtainController::DispatchSkip);
    _curtain->OnNext.Add(this, &CurtainController::DispatchNext);
}

void CurtainController::Deactivate() {
    if (!_isActive) return;
    _isActive = false;
    if (!_curtain) return;
    _curtain->OnShow.Remove(this, &CurtainController::DispatchShown);
    _curtain->OnHide.Remove(this, &CurtainController::DispatchHided);
    _curtain->OnSkip.Remove(this, &CurtainController::DispatchSkip);
    _curtain->OnNext.Remove(this, &CurtainController::DispatchNext);
}

void CurtainController::Dispose() {
    Deactivate();
    if (_curtain) _curtain->GetNode().Destroy();
    _curtain = {};
    _separator = {};
    // The slot may hold the last shared reference, so this must stay the final statement: the
    // object can be destroyed here. The comparison protects the slot from a controller that was
    // not made by Create.
    if (CurtainControllerSlot().Get() == this) CurtainControllerSlot() = {};
}

void CurtainController::DispatchShown() { OnCurtainShown.Raise(); }

void CurtainController::DispatchHided() { OnCurtainHided.Raise(); }

void CurtainController::DispatchSkip() { OnSkip.Raise(); }

void CurtainController::DispatchNext() { OnNext.Raise(); }

}  // namespace Quorlin::Game
