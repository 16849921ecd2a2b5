#pragma once

#include "base/Event.h"
#include "shell/hud/panels/OrientationLayout.h"
#include "ui/panels/BottomSidePanel.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

/// The base of the bottom HUD panels built round one button: the button's tutorial mask, the
/// panel's place in each orientation, and its readiness for interaction, which its show
/// completes.
class HudButtonPanel : public BottomSidePanel {
public:
    Core::Ref<Stage::Image> ButtonTutorialMask() const { return _buttonTutorialMask; }
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    Core::Event<> ReadyForInteractionEvent;

    void Bind(Core::Fields& fields) override;
    bool TakeOrientationLayout() override;

protected:
    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformAfterShow() override;

    bool _isReadyForInteraction = false;

private:
    Core::Ref<Stage::Image> _buttonTutorialMask;
    OrientationLayout _layout;
};

}  // namespace Quorlin::Game
