#pragma once

#include "ui/panels/Panel.h"

namespace Quorlin::Game {

/// The base of the level HUD's panels: a panel that can move to another area of the level layout
/// when the screen turns, and takes its place there from then on.
class LevelHudPanel : public Panel {
public:
    /// Re-parents the panel under `area` and measures its places again there; a shown panel stays
    /// shown at its new place.
    void MoveToArea(Core::Ref<Stage::Node> area);

protected:
    LevelHudPanel();

private:
    class Animator;
    Core::Shared<Animator> _levelAnimator;
    explicit LevelHudPanel(Core::Shared<Animator> animator);
};

}  // namespace Quorlin::Game
