/*
 * Makes a step wait for the skins panel: loading finds it ready, subscribes for its readiness, or
 * reports the target unavailable when there is no panel.
 */
#include "tutorial/objects/SkinsPanelOfAnySceneController.h"

#include "location/decor/skins/SkinsPanel.h"

namespace Quorlin::Game {

bool SkinsPanelOfAnySceneController::PerformLoad(const std::string&) {
    _panel = SkinsPanel::Instance();
    if (!_panel) {
        DispatchUnavailable("no skins panel to point at");
        return false;
    }
    // A panel that is already ready takes the same path as the event, so both end in one dispatch.
    if (_panel->IsReadyForInteraction())
        OnPanelReady();
    else
        _panel->ReadyForInteractionEvent.Add(this, &SkinsPanelOfAnySceneController::OnPanelReady);
    return IsReadyForInteraction;
}

void SkinsPanelOfAnySceneController::OnPanelReady() {
    if (_panel) _panel->ReadyForInteractionEvent.Remove(this, &SkinsPanelOfAnySceneController::OnPanelReady);
    DispatchReadyForInteraction();
}

void SkinsPanelOfAnySceneController::Dispose() {
    if (_panel) _panel->ReadyForInteractionEvent.Remove(this, &SkinsPanelOfAnySceneController::OnPanelReady);
    _panel.Reset();
    TutorialObjectController::Dispose();
}

}  // namespace Quorlin::Game
