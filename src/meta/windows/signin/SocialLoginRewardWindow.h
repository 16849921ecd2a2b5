#pragma once

#include "base/Callback.h"
#include "library/rewards/Drops.h"
#include "net/social/ESocialService.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class BaseButton;
class HardCurrencyPanel;

/// The one-time gift for a signed-in player: the control record's `fbReward`, granted as the
/// window closes, however it closes, while the save has not received it yet.
class SocialLoginRewardWindow : public Window {
    STAGE_COMPONENT(SocialLoginRewardWindow)

public:
    /// The control record's reward.
    static Drops Reward();
    /// The amount the window shows: the first money item's, 0 with none.
    static int ShownAmount(const Drops& reward);

    /// `callback` runs as the window closes, after the reward was granted.
    void Load(ESocialService service, bool showCurrencyPanel, Core::Callback<void()> callback);
    void Close() override;
    void Bind(Core::Fields& fields) override;

protected:
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void AttachListeners() override;
    void DetachListeners() override;
    void ClearOnDestroy(bool restart) override;

private:
    void GrantOnce();
    void OnOkClick(Core::Ref<BaseButton> button);

    Core::Ref<HardCurrencyPanel> _hardCurrencyPanel;
    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _okButton;
    Core::Ref<Stage::Text> _rewardLabel;
    ESocialService _service = ESocialService::None;
    bool _showCurrencyPanel = false;
    Core::Callback<void()> _callback;
};

}  // namespace Quorlin::Game
