#pragma once

#include <vector>

#include "devtools/hud/core/HUDWidget.h"
#include "devtools/kit/ChoiceButtons.h"

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// The mystery case's lucky switch: the current and every later level is won (button 0) or lost
/// (button 1) while chosen; clearing the choice draws the current level's outcome by chance again.
class MysteryCaseLuckyWidget : public HUDWidget {
    STAGE_COMPONENT(MysteryCaseLuckyWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    Core::Ref<BaseButton> closeBtn;
    /// 0 winner, 1 loser.
    std::vector<Core::Ref<BaseButton>> mysteryCaseStateButtons;

private:
    static constexpr std::size_t kWinner = 0;
    static constexpr std::size_t kLoser = 1;

    void OnChoice(Core::Ref<BaseButton> button);
    void OnClose(Core::Ref<BaseButton> button);
    static void ClearOutcome();
    static void ForceOutcome(bool win);

    ChoiceButtons _choice;
};

}  // namespace Quorlin::Game::HUDDebug
