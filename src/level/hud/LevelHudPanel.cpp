#include "level/hud/LevelHudPanel.h"

#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"
#include "ui/panels/PanelAnimator.h"

namespace Quorlin::Game {

/// The standard animator that can forget where it measured the panel and measure again.
class LevelHudPanel::Animator : public Panel::PanelAnimator {
public:
    void Remeasure() {
        if (!_positionsSet || !_transform) return;
        // A running slide ends first, so the panel's state and callbacks come out as they would.
        _currentAnimation.Kill(true);
        // The move put the panel at its layout place: both offsets are measured from there. The
        // measure leaves it at its hidden place; a shown one goes back to its new place.
        _positionsSet = false;
        SetPositionsIfNeeded();
        if (ShownOrShowing()) PlaceAtCurrentAnchor();
    }
};

LevelHudPanel::LevelHudPanel() : LevelHudPanel(Core::MakeShared<Animator>()) {}

LevelHudPanel::LevelHudPanel(Core::Shared<Animator> animator)
    : Panel(Core::Shared<PanelAnimator>(animator)), _levelAnimator(std::move(animator)) {}

void LevelHudPanel::MoveToArea(Core::Ref<Stage::Node> area) {
    if (!area || GetNode().Parent().Get() == area.Get()) return;
    GetNode().SetParent(area, false);
    if (auto rect = GetNode().GetComponent<Stage::RectTransform>()) rect->Refresh();
    if (_levelAnimator) _levelAnimator->Remeasure();
}

}  // namespace Quorlin::Game
