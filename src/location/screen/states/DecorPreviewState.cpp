/*
 * Highlights the decors that belong to a set of offered skins and waits for the back button.
 * SetDecors keeps the skins and starts the glow, while PerformEnter prepares the HUD, the
 * characters and the button. PerformExit stops the glow and uses the kept skins to mark their
 * decors for restoring.
 */
#include "location/screen/states/DecorPreviewState.h"

#include "library/records/decor/DecorSkinLibItem.h"
#include "location/characters/NpcsManager.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "location/decor/SceneDecorShowAnimationController.h"
#include "location/decor/panels/DecorPreviewBackPanel.h"
#include "shell/hud/GameUIController.h"
#include "shell/screens/ScreenManager.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

namespace {

// Gives an empty reference when the HUD, the panel or the button is missing, so callers need only
// one check.
Core::Ref<IconButton> BackButton() {
    auto hud = GameUIController::Instance();
    auto panel = hud ? hud->GetDecorPreviewBackPanel() : Core::Ref<DecorPreviewBackPanel>();
    return panel ? panel->Btn : Core::Ref<IconButton>();
}

}  // namespace

DecorPreviewState::DecorPreviewState()
    : BaseLocationState(TYPE), _sceneDecorController(SceneDecorController::Instance()) {}

void DecorPreviewState::SetDecors(std::vector<Core::Shared<DecorSkinLibItem>> skins) {
    _decorSkinLibItems = std::move(skins);
    std::vector<Core::Ref<Stage::Node>> variants;
    if (_sceneDecorController) {
        for (const auto& skin : _decorSkinLibItems) {
            auto decor = skin ? _sceneDecorController->FindDecor(skin->Decor().Get()) : Core::Ref<SceneDecor>();
            // Skins without a decor or a variant in the scene are passed over: three skins, one of
            // them with no decor found, give two nodes to glow.
            if (auto variant = decor ? decor->GetVariantForHighlight() : Core::Ref<Stage::Node>())
                variants.push_back(variant);
        }
    }
    SceneDecorShowAnimationController::Instance().AnimateHighlightings(variants);
}

void DecorPreviewState::PerformEnter() {
    if (_npcsManager) _npcsManager->Deactivate();
    // This block is lifted in PerformExit; the two calls must stay paired.
    if (_sceneDecorController) _sceneDecorController->BlockSelector(true);
    if (auto hud = GameUIController::Instance()) hud->SwitchToDecorPreview();
    if (auto button = BackButton()) button->AddClickListener(this, &DecorPreviewState::OnBackClick);
}

void DecorPreviewState::PerformExit() {
    if (auto button = BackButton()) button->RemoveClickListener(this, &DecorPreviewState::OnBackClick);
    SceneDecorShowAnimationController::Instance().StopHighlighting();
    if (_sceneDecorController) {
        // The list is read but not emptied, so Decors() still gives the skins after the exit.
        for (const auto& skin : _decorSkinLibItems)
            if (skin) _sceneDecorController->AddNeedRestoreDecors(skin->Decor());
        _sceneDecorController->BlockSelector(false);
    }
}

void DecorPreviewState::OnBackClick(Core::Ref<BaseButton>) {
    if (auto screens = ScreenManager::Instance()) screens->SwitchPreviousScreenFromPreviewOrDropSetLocationState();
}

}  // namespace Quorlin::Game
