#pragma once

#include <cstdint>
#include <vector>

#include "devtools/hud/core/HUDWidget.h"
#include "devtools/kit/ChoiceButtons.h"

namespace Quorlin::Game {
class BaseButton;
enum class AdsSwitcherStateType : std::int32_t;
}  // namespace Quorlin::Game

namespace Quorlin::Game::HUDDebug {

/// The ads switch: adverts always succeed, are skipped or never come, while one of its three
/// buttons is chosen. Opening it and its own close button put the policy back to normal.
class AdsWidget : public HUDWidget {
    STAGE_COMPONENT(AdsWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    Core::Ref<BaseButton> closeBtn;
    /// 0 always succeed, 1 skip, 2 no ads.
    std::vector<Core::Ref<BaseButton>> adsStateButtons;

private:
    static void SetState(AdsSwitcherStateType state);
    void OnChoice(Core::Ref<BaseButton> button);
    void OnClose(Core::Ref<BaseButton> button);

    ChoiceButtons _choice;
};

}  // namespace Quorlin::Game::HUDDebug
