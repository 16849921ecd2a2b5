#pragma once

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// The skip widget: its Skip button runs the step the game registered last with the skip
/// registry (a curtain, a confirmation, a tutorial step, a level round, a dialogue, a cutscene).
class SkipperWidget : public HUDWidget {
    STAGE_COMPONENT(SkipperWidget)

public:
    /// What a failing handler's error becomes: the tap ends with it, the registry unchanged.
    static constexpr const char* kSkipFailMessage = "skipper fail!";

    /// The skip widget while one is open.
    static Core::Ref<SkipperWidget> CurrentInstance();

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    /// Runs the latest handler; nothing when none is registered.
    void Skip();

private:
    void OnSkipClick(Core::Ref<BaseButton> button);
    void OnCloseClick(Core::Ref<BaseButton> button);
    void RefreshStatus();

    Core::Ref<BaseButton> _skipBtn;
    Core::Ref<BaseButton> _closeBtn;
    Core::Ref<Stage::Text> _statusText;
};

}  // namespace Quorlin::Game::HUDDebug
