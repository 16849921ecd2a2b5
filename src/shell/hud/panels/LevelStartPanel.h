#pragma once

#include "shell/hud/panels/HudButtonPanel.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

/// The green play button that shows the current level number; it is also where boost flights
/// land. It stays ready for interaction from its first show until it shows again.
class LevelStartPanel : public HudButtonPanel {
    STAGE_COMPONENT(LevelStartPanel)

public:
    static Core::Ref<LevelStartPanel> Instance();

    Core::Ref<BaseButton> StartLevelButton() const { return _startLevelButton; }

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformBeforeHide() override;
    void PerformDispose() override;

private:
    void UpdateContent();
    void Unsubscribe();

    Core::Ref<BaseButton> _startLevelButton;
};

}  // namespace Quorlin::Game
