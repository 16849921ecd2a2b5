/*
 * Keeps the play button's label on the player's current level number. Showing the panel subscribes
 * UpdateContent to the level controller and fills the label at once; hiding and disposing
 * unsubscribe, so a hidden panel catches up at its next show. The controller is not stored but
 * looked up through the player for each use.
 */
#include "shell/hud/panels/LevelStartPanel.h"

#include <string>

#include "framework/SceneInstance.h"
#include "library/core/LocaleLibrary.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelStartPanel);

namespace {

/// "Level 12": the word of the UI texts before the number, or the number alone without texts.
std::string LevelText(std::uint32_t order) {
    auto library = LocaleLibrary::Instance();
    const std::string word = library && library->Locale() ? library->Locale()->panels.levelInfo.title : "";
    return word.empty() ? std::to_string(order) : word + " " + std::to_string(order);
}

Core::Ref<LevelController> Levels() {
    // Gives an empty reference while there is no player, so callers test the result before using
    // it.
    auto player = Player::Instance();
    return player ? player->Levels() : Core::Ref<LevelController>();
}

}  // namespace

Core::Ref<LevelStartPanel> LevelStartPanel::Instance() { return Core::SceneInstance<LevelStartPanel>::Get(); }

void LevelStartPanel::Bind(Core::Fields& fields) {
    HudButtonPanel::Bind(fields);
    REQUIRED(fields, _startLevelButton);
}

void LevelStartPanel::PerformInit() {
    HudButtonPanel::PerformInit();
    // Set here, not in a constructor: instantiating a template for a check must not claim it.
    Core::SceneInstance<LevelStartPanel>::Set(*this);
}

void LevelStartPanel::PerformBeforeShow() {
    HudButtonPanel::PerformBeforeShow();
    // A show that follows another without a hide would otherwise subscribe a second time.
    Unsubscribe();
    if (auto levels = Levels()) levels->OnCurrentLevelChanged.Add(this, &LevelStartPanel::UpdateContent);
    // The event only reports later changes, so the present level has to be written here.
    UpdateContent();
}

void LevelStartPanel::PerformBeforeHide() {
    HudButtonPanel::PerformBeforeHide();
    Unsubscribe();
}

void LevelStartPanel::PerformDispose() {
    // Repeats the work of PerformBeforeHide for a panel disposed of while still shown.
    Unsubscribe();
    Core::SceneInstance<LevelStartPanel>::Clear(*this);
    HudButtonPanel::PerformDispose();
}

void LevelStartPanel::Unsubscribe() {
    if (auto levels = Levels()) levels->OnCurrentLevelChanged.Remove(this, &LevelStartPanel::UpdateContent);
}

void LevelStartPanel::UpdateContent() {
    auto levels = Levels();
    if (!levels || !_startLevelButton) return;
    // The label is no bound field but is found by type under the button at each update; a button
    // without a text is left as it is.
    if (auto label = _startLevelButton->GetNode().GetComponentInChildren<Stage::Text>(true))
        label->SetText(LevelText(levels->CurrentLevelOrder()));
}

}  // namespace Quorlin::Game
