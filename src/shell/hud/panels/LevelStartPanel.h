#pragma once

#include "base/Event.h"
#include "shell/hud/panels/OrientationLayout.h"
#include "ui/panels/BottomSidePanel.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

/// The green play button that shows the current level number; it is also where boost flights
/// land. It stays ready for interaction from its first show until it shows again.
class LevelStartPanel : public BottomSidePanel {
    STAGE_COMPONENT(LevelStartPanel)

public:
    static Core::Ref<LevelStartPanel> Instance();

    Core::Ref<BaseButton> StartLevelButton() const { return _startLevelButton; }
    Core::Ref<Stage::Image> ButtonTutorialMask() const { return _buttonTutorialMask; }
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    Core::Event<> ReadyForInteractionEvent;

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformAfterShow() override;
    void PerformBeforeHide() override;
    void PerformDispose() override;

private:
    void UpdateContent();
    void Unsubscribe();

    Core::Ref<BaseButton> _startLevelButton;
    Core::Ref<Stage::Image> _buttonTutorialMask;
    OrientationLayout _layout;
    bool _isReadyForInteraction = false;
};

}  // namespace Quorlin::Game
