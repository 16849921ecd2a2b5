/*
 * Runs the subclass hooks at creation and destruction, and reports completion through a local
 * copy, so a callback may replace itself while it runs.
 */
#include "shell/hud/transitions/OverlayTransition.h"

namespace Quorlin::Game {

void OverlayTransition::OnCreated() {
    Prepare();
    RegisterListeners();
}

void OverlayTransition::OnDestroy() { RemoveListeners(); }

void OverlayTransition::OnCompleteShow() {
    auto callback = _onCompleteShowing;
    if (callback) callback();
}

void OverlayTransition::OnCompleteHide() {
    auto callback = _onCompleteHiding;
    if (callback) callback();
}

}  // namespace Quorlin::Game
