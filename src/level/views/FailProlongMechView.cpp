/*
 * Puts the engine's question of whether to continue to the player and sends the answer back. A
 * request hides the side panels and opens the overlay, whose callback passes the choice on as an
 * input action. The overlay closes only when the engine reports the decision done.
 */
#include "level/views/FailProlongMechView.h"

#include "engine/rules/api/MechApi.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/input/InputMech.h"
#include "level/hud/LevelBoostsPanel.h"
#include "level/hud/LevelSettingsPanel.h"
#include "level/overlays/LevelFailOverlay.h"
#include "level/views/PageMechs.h"
#include "shell/hud/GameUIController.h"

namespace Quorlin::Game {

void FailProlongMechView::PerformLoad() { _mech->listener = Core::Ref<Engines::IFailProlongMechListener>(this); }

void FailProlongMechView::PerformClear() {
    if (_mech) _mech->listener.Reset();
    _overlay.Reset();
}

void FailProlongMechView::OnProlongDecisionRequested() {
    if (auto boosts = LevelBoostsPanel::Instance()) boosts->Hide();
    if (auto settings = LevelSettingsPanel::Instance()) settings->Hide();
    auto hub = GameUIController::Instance();
    if (!hub) return;
    _overlay = hub->ShowLevelFailOverlay(
        Core::Callback<void(bool)>(this, &FailProlongMechView::OnLevelFailOverlayDecisionMade));
}

// The panels return only on a yes, while the answer goes to the engine either way. The overlay is
// left alone here, since OnProlongDecisionDone hides it.
void FailProlongMechView::OnLevelFailOverlayDecisionMade(bool prolongConfirmed) {
    if (prolongConfirmed) {
        if (auto boosts = LevelBoostsPanel::Instance()) boosts->Show();
        if (auto settings = LevelSettingsPanel::Instance()) settings->Show();
    }
    if (auto* input = PageMechs::Input())
        input->TryTriggerAction(Core::MakeShared<Engines::AnswerProlongAction>(prolongConfirmed));
}

void FailProlongMechView::OnProlongDecisionDone() {
    if (_overlay) _overlay->Hide();
    _overlay.Reset();
}

}  // namespace Quorlin::Game
