/*
 * Tracks closed tutorial steps directly in the player's save record, which ReloadData shares with
 * the document, so edits need no copying back. CloseStep and OpenStepForDebug dispatch a change
 * only when the list really changes; ClearAllDataForDebug does so even when the list was already
 * empty.
 */
#include "player/controllers/TutorialController.h"

#include <algorithm>

#include "player/save/PlayerData.h"
#include "player/save/TutorialData.h"

namespace Quorlin::Game::PlayerController::Controllers {

TutorialController::TutorialController() = default;
TutorialController::~TutorialController() = default;

void TutorialController::ReloadData(const Shared<Save::PlayerData>& data) { _tutorialData = data->tutorialData; }

// Drops only this controller's reference; the closed ids stay in the document.
void TutorialController::Clear() { _tutorialData.Reset(); }

bool TutorialController::IsStepClosed(std::int32_t stepId) const {
    if (!_tutorialData) return false;
    const auto& closed = _tutorialData->closedStepIds;
    return std::find(closed.begin(), closed.end(), stepId) != closed.end();
}

void TutorialController::CloseStep(std::int32_t stepId) {
    if (IsStepClosed(stepId)) return;
    auto& closed = _tutorialData->closedStepIds;
    closed.push_back(stepId);
    // With 1 and 5 stored, closing 3 gives 1, 5, 3 and then 1, 3, 5.
    std::sort(closed.begin(), closed.end());
    DispatchInternalDataChanged();
}

void TutorialController::ClearAllDataForDebug() {
    if (!_tutorialData) return;
    _tutorialData->closedStepIds.clear();
    DispatchInternalDataChanged();
}

void TutorialController::OpenStepForDebug(std::int32_t stepId) {
    if (!_tutorialData) return;
    if (std::erase(_tutorialData->closedStepIds, stepId) > 0) DispatchInternalDataChanged();
}

}  // namespace Quorlin::Game::PlayerController::Controllers
