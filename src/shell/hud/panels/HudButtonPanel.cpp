/*
 * Adds orientation placement and a readiness flag to the bottom panel's life cycle; the flag drops
 * at init and before a show, and rises after it.
 */
#include "shell/hud/panels/HudButtonPanel.h"

#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

void HudButtonPanel::Bind(Core::Fields& fields) {
    BottomSidePanel::Bind(fields);
    FIELDS(fields, _buttonTutorialMask);
    _layout.Bind(fields);
}

void HudButtonPanel::PerformInit() {
    BottomSidePanel::PerformInit();
    _isReadyForInteraction = false;
    _layout.Apply(GetNode());
}

bool HudButtonPanel::TakeOrientationLayout() { return _layout.ApplyIfTurned(GetNode()); }

void HudButtonPanel::PerformBeforeShow() {
    BottomSidePanel::PerformBeforeShow();
    _isReadyForInteraction = false;
}

void HudButtonPanel::PerformAfterShow() {
    BottomSidePanel::PerformAfterShow();
    // Raised before the event, so handlers reading IsReadyForInteraction see true.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

}  // namespace Quorlin::Game
