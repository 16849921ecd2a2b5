#pragma once

#include "ui/panels/PanelAnimator.h"

namespace Quorlin::Game {

/// The base of the bottom HUD panels (play button, quest button); its animator builds the same
/// show as the standard one.
class BottomSidePanel : public Panel {
public:
    class BottomSidePanelAnimator : public Panel::PanelAnimator {
    protected:
        Stage::Sequence ProceedAnimateShow() override { return PanelAnimator::ProceedAnimateShow(); }
    };

protected:
    BottomSidePanel() : Panel(Core::MakeShared<BottomSidePanelAnimator>()) {}
};

}  // namespace Quorlin::Game
