#pragma once

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class InputField;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// Jumps the story to the typed quest: the quests before it are recorded as completed and the
/// game restarts softly into the jump.
class SetQuestWidget : public HUDWidget {
    STAGE_COMPONENT(SetQuestWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    void OnApply(Core::Ref<BaseButton> button = {});
    void OnClose(Core::Ref<BaseButton> button = {});

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<BaseButton> _applyBtn;
    Core::Ref<BaseButton> _cancelBtn;
    Core::Ref<Stage::InputField> _inputField;
};

}  // namespace Quorlin::Game::HUDDebug
